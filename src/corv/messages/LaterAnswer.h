#pragma once

#include "corv/CORVPluginBridge.h"
#include "corv/ResultAPI.h"
#include "corv/messages/Read.h"

#include <algorithm>
#include <initializer_list>

namespace corv {

// A later answer of the SDK together with the listener that waited for it, for the length of one dispatch.
class LaterAnswer {
public:
    // Takes the listener out of the bridge's table, whether or not it will be told.
    explicit LaterAnswer(const Json& answer)
        : LaterAnswer(answer, CORVPluginBridge::popHandler(Read(answer, "handler", -1)))
    {}
    LaterAnswer(const Json& answer, CORVPluginBridge::Handler handler) : answer(answer), handler(std::move(handler)) {}

    bool Answers(std::initializer_list<std::string_view> methods) const
    {
        return std::ranges::find(methods, Read<std::string>(answer, "method")) != methods.end();
    }

    // Calls the listener with the result and `records`, unless the answer has no result or the listener is missing or
    // of another type.
    template <class Listener, class... Records>
    void Tell(const Records&... records) const
    {
        const auto* const listener = std::any_cast<Listener>(&handler);
        if (listener && answer["resultAPI"].IsObject())
            (*listener)(Read<ResultAPI>(answer, "resultAPI"), records...);
    }
    void TellResult() const { Tell<Action<const ResultAPI&>>(); }

private:
    const Json& answer;
    CORVPluginBridge::Handler handler;
};

} // namespace corv
