#pragma once

#include "standin/sdk/SdkState.h"

// The plug-in's answers, by the class that a call names. Each returns the immediate answer, and sees to the later one
// if the call has a listener.
namespace standin {

Json AnswerAuth(SdkState& state, const SdkCall& call);
// Also the Logger's calls, whose settings are the same ones.
Json AnswerConfiguration(SdkState& state, const SdkCall& call);
Json AnswerStore(SdkState& state, const SdkCall& call);
Json AnswerPromotion(SdkState& state, const SdkCall& call);
Json AnswerPush(SdkState& state, const SdkCall& call);
Json AnswerSocial(SdkState& state, const SdkCall& call);

} // namespace standin
