#pragma once

#include "engine/core/Format.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "standin/sdk/SdkCall.h"

#include <initializer_list>

class Grid;
class Label;

namespace standin {

// The one dialog that stands for every page a platform would show. It is drawn over all else, the loading popup
// included, and answers exactly once however it is closed, also by a change of scene.
// A page is the stem of its text keys in assets/text/sdk.yaml, and the arguments fill in its body. Like a platform,
// it shows one page at a time: a call that would open a second while one is showing is answered with IN_PROGRESS.
class SdkDialog : public MonoPopupBehaviour {
    COMPONENT(SdkDialog, MonoPopupBehaviour)

public:
    using Arguments = std::initializer_list<FormatArgument>;

    // With `okButton` alone. False when another page is showing, and the call has been refused.
    static bool Tell(const SdkCall& call, std::string_view page, Arguments arguments, Action<> onClosed);
    // The answer is true for `okButton` only.
    static bool Ask(const SdkCall& call, std::string_view page, Arguments arguments, Action<bool> onAnswer);

    void OnCreate() override;
    void OnDisable() override;

private:
    static bool Open(const SdkCall& call, std::string_view page, Arguments arguments, bool asks, Action<bool> onAnswer);
    void Close(bool agreed);

    Ref<Label> labelTitle;
    Ref<Label> labelBody;
    Ref<Grid> buttonGrid;
    Ref<Button> okButton;
    Ref<Button> cancelButton;

    Action<bool> onAnswer;
};

} // namespace standin
