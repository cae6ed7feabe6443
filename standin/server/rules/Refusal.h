#pragma once

#include "serverlink/packets/NetErrorCode.h"

#include <stdexcept>

namespace standin {

// Thrown by a rule that a command breaks. The gateway answers with the code and drops whatever the command had changed
// so far, so a rule may be checked at any point of a command.
class Refusal : public std::runtime_error {
public:
    Refusal(NetErrorCode code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    NetErrorCode Code() const { return code; }

private:
    NetErrorCode code;
};

inline void Require(bool condition, NetErrorCode code, const char* reason)
{
    if (!condition)
        throw Refusal(code, reason);
}

} // namespace standin
