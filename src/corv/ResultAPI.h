#pragma once

#include "engine/data/Fields.h"
#include "engine/data/Json.h"

#include <cstdint>
#include <string>

// The result with which the SDK answers every call that has a listener, and the codes that the game knows. The SDK has
// further codes of its own, so they are numbers and not an enumeration.

namespace CorvResult {
inline constexpr int SUCCESS = 0;
inline constexpr int RESTORE_NOT_OWNED = 10;
inline constexpr int INVALID_PARAM = -1;
inline constexpr int NOT_SUPPORTED = -2;
inline constexpr int IN_PROGRESS = -3;
inline constexpr int TIMEOUT = -4;
inline constexpr int NETWORK = -5;
inline constexpr int CANCELED = -6;
inline constexpr int NEED_INITIALIZE = -7;
inline constexpr int RESPONSE_FAIL = -8;
inline constexpr int INVALID_SESSION = -9;
inline constexpr int NEED_RESTORE = -10;
inline constexpr int UNKNOWN = -99;
} // namespace CorvResult

namespace corv {

struct ResultAPI {
    int errorCode = CorvResult::SUCCESS;
    std::string errorMessage = "SUCCESS";
    std::int64_t latencyMs = 0;
    FIELDS(errorCode, errorMessage, latencyMs)

    bool isSuccess() const { return errorCode == CorvResult::SUCCESS; }
    std::string toString() const;
};

} // namespace corv
