#pragma once

// A GameTest with a record of the requests that the server has seen, and ways to make one fail.

#include "corv/ResultAPI.h"
#include "standin/sdk/Sdk.h"
#include "standin/server/Server.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/ShownText.h"

#include <algorithm>
#include <mutex>

class WatchedGameTest : public GameTest {
protected:
    void Launch(const Setup& setup)
    {
        GameTest::Launch(setup);
        Watch();
    }

    void Relaunch()
    {
        GameTest::Relaunch();
        Watch();
    }

    // The server refuses the command of that name, or the path that ends so, until this is called again.
    void Refuse(std::string request, NetErrorCode code = NetErrorCode::UNEXPECTED)
    {
        const std::scoped_lock lock(mutex);
        refused = std::move(request);
        refusal = code;
    }

    // How often it has been asked for since the launch.
    int Requests(std::string_view request)
    {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count_if(seen, [&](const auto& each) { return each.ends_with(request); }));
    }

    standin::Sdk& Sdk() { return pilot->GetGame().Sdk(); }
    bool IsShown(std::string_view target) const { return pilot->Get(target)["visible"].AsBool(); }

    void Tap(std::string_view target)
    {
        pilot->Until(target);
        pilot->Tap(target);
    }

    // Waits for an alert with the text of that key, and presses its OK.
    void CloseAlert(const std::string& bodyKey, const std::string& formatArgument = {})
    {
        pilot->Until("CommonAlertPopUp.closeButton");
        const std::string body = pilot->Text("CommonAlertPopUp.labelBody");
        EXPECT_EQ(body, ShownText(bodyKey, formatArgument));
        EXPECT_NE(body, bodyKey);
        pilot->Tap("CommonAlertPopUp.closeButton");
    }

private:
    void Watch()
    {
        seen.clear();
        pilot->GetGame().Server()->SetFaultHook([this](const standin::Exchange& exchange) {
            const std::scoped_lock lock(mutex);
            seen.push_back(exchange.command.empty() ? exchange.path : exchange.command);
            const bool isRefused = !refused.empty() && seen.back().ends_with(refused);
            return standin::Fault{.kind = isRefused ? standin::Fault::Refuse : standin::Fault::None, .code = refusal};
        });
    }

    std::mutex mutex;
    std::vector<std::string> seen;
    std::string refused;
    NetErrorCode refusal{};
};
