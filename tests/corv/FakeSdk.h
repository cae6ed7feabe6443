#pragma once

#include "corv/CORVPluginBridge.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A plug-in that records the calls and answers what the test says.
struct RecordingPlugin : NativePlugin {
    std::string Call(const std::string& message) override
    {
        calls.push_back(message);
        return immediateAnswer;
    }

    std::vector<std::string> calls;
    std::string immediateAnswer;
};

struct FakeSdk : testing::Test {
    FakeSdk() { corv::CORVPluginBridge::InitPlugin(); }

    // Sends a later answer the way the plug-in does, and runs the frame that delivers it.
    void Post(const std::string& text)
    {
        game.application.PostMessage("CORVPluginBridge", "callEngine", text);
        game.Frames();
    }

    // A successful later answer, with the members of the object `fields`.
    void Answer(const char* className, const char* method, int handler, std::string_view fields = "{}")
    {
        Json answer = Json::Parse(fields);
        answer.Set("class", className);
        answer.Set("method", method);
        answer.Set("handler", handler);
        answer.Set("resultAPI", Json::Object());
        Post(answer.Dump());
    }

    std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
    TestApplication game{[this](Platform& platform) { platform.plugin = plugin; }};
};
