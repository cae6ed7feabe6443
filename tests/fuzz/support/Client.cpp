#include "tests/fuzz/support/Client.h"

#include "engine/core/ContentFaults.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/tables/Tables.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/queue/NetworkController.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/Content.h"

#include <deque>

namespace {

struct Exchange {
    std::string body;
    std::function<bool(const Json&)> onComplete;
};

const PerApplication<std::deque<Exchange>> waiting;

} // namespace

// In place of the game's, which would hand the command to the queue and to HTTPS. The signature is the game's, whose
// own body keeps the failure handler that this one drops.
void NetworkController::Send(std::string body, std::function<bool(const Json&)> onComplete,
                             Action<const std::string&> /*onFail*/) // NOLINT(performance-unnecessary-value-param)
{
    waiting->push_back({std::move(body), std::move(onComplete)});
}

namespace fuzz {

Client::Client()
{
    std::filesystem::copy(ContentFolder(), Platform::Instance().dataFolder, std::filesystem::copy_options::recursive);
    ClientSettings::Instance() = ClientSettings::Load();
    NetCrypt::MakeKey();
    Expect(MV::Table::LoadGameTables(), "the tables load");
}

bool Client::Login(const Json& userInfo)
{
    ContentFaults::Clear();
    ShopController().ClearNewArtifact();
    bool isTaken = false;
    CharController().GetUserInfoTask([&](bool found) { isTaken = found; });
    return Settle([&](const Json&) { return userInfo; }) && isTaken;
}

bool Client::Do(const Operation& operation, const Responder& respond)
{
    operation.start();
    return Settle(respond);
}

bool Client::Settle(const Responder& respond)
{
    for (; !waiting->empty(); waiting->pop_front())
        if (const auto answer = respond(Json::Parse(waiting->front().body)); answer && answer->IsObject())
            waiting->front().onComplete(*answer);

    if (MonoPopupBehaviour::PopupList().empty())
        return true;
    // Closed without its button, which would change the scene.
    for (MonoPopupBehaviour* alert : MonoPopupBehaviour::PopupList())
        alert->GetObject().Destroy();
    game.Frames();
    return false;
}

} // namespace fuzz
