#pragma once

#include "corv/ResultAPI.h"
#include "engine/data/Json.h"

namespace standin {

// One call of the bridge, and the way back to its listener. Whatever will answer it later keeps a copy.
class SdkCall {
public:
    explicit SdkCall(Json message) : message(std::move(message)) {}

    const Json& operator[](std::string_view key) const { return message[key]; }
    // Empty when the call has no such text.
    std::string Text(std::string_view key) const;
    std::string Method() const { return Text("method"); }
    bool HasListener() const { return message.Find("handler") != nullptr; }

    // Each of these reaches the listener at the start of the next frame, if the call has one.
    void Reply(int errorCode, Json::Members fields = {}) const;
    void Succeed(Json::Members fields = {}) const { Reply(CorvResult::SUCCESS, std::move(fields)); }
    void Fail(int errorCode) const;
    // "OPEN", "CLOSE" or "EXIT", of a promotion view.
    void ReportView(std::string_view event) const;

private:
    Json message;
};

} // namespace standin
