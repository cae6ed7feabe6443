#pragma once

#include "corv/CORVPluginBridge.h"
#include "corv/messages/Read.h"

namespace corv {

// One call message to the SDK while it is being put together: `Call(Class, "login", listener).With(...).Send()`.
class Call {
public:
    Call(std::string_view className, std::string_view method)
        : message(CORVPluginBridge::createParam(className, method, {}))
    {}

    template <class... Args>
    Call(std::string_view className, std::string_view method, const Action<Args...>& listener)
        : message(CORVPluginBridge::createParam(className, method, listener ? std::any(listener) : std::any()))
    {}

    // An enumeration is written by name, and an object that has no value is left out.
    template <class T>
    Call& With(std::string_view key, const T& value)
    {
        if constexpr (NamedEnum<T>) {
            return WithJson(key, EnumName(value));
        } else {
            Json json = ToJson(value);
            return json.IsNull() ? *this : WithJson(key, std::move(json));
        }
    }

    Call& WithJson(std::string_view key, Json value)
    {
        message.Set(key, std::move(value));
        return *this;
    }

    // Returns the immediate answer.
    Json Send() const { return CORVPluginBridge::callNative(message); }

private:
    Json message;
};

// A getter is answered, and a setter sends its value, in a field that bears the method's name.
template <class T>
T Get(std::string_view className, std::string_view method)
{
    return Read<T>(Call(className, method).Send(), method);
}

template <class T>
Json Set(std::string_view className, std::string_view method, const T& value)
{
    return Call(className, method).With(method, value).Send();
}

} // namespace corv
