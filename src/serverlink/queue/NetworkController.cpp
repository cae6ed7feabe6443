#include "serverlink/queue/NetworkController.h"

#include "foundation/config/ClientSettings.h"
#include "serverlink/queue/NetTaskManager.h"

void NetworkController::Send(std::string body, std::function<bool(const Json&)> onComplete,
                             Action<const std::string&> onFail)
{
    const auto read = [onComplete = std::move(onComplete)](const std::string& text) {
        const auto answer = Json::TryParse(text);
        return answer && answer->IsObject() && onComplete(*answer);
    };
    NetTaskManager::Instance().Send(ClientSettings::Instance().gateway, std::move(body), read, std::move(onFail));
}
