#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

// Fails the test for every error that the running game logs from now on, and for every command that the server refuses
// although the client could have known better.
inline void FailOnComplaints()
{
    Log::OnLine().Add([](Log::Level level, std::string_view line) {
        const bool isRefusal = line.find(" was refused with ") != std::string_view::npos;
        const bool isServersToKnow = line.starts_with("RegisterNickname") || line.starts_with("GetUserInfo");
        if (level == Log::Level::Error || (isRefusal && !isServersToKnow))
            ADD_FAILURE() << line;
    });
}
