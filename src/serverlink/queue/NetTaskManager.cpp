#include "serverlink/queue/NetTaskManager.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Log.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/popups/UILoadingPopup.h"
#include "serverlink/queue/HttpController.h"

namespace {

constexpr int MaxResends = 3;
constexpr float AttemptSeconds = 5;

const PerApplication<Ref<UILoadingPopup>> loadingView;

} // namespace

DEFINE_COMPONENT(NetTaskManager)

NetTaskManager& NetTaskManager::Instance()
{
    return PersistentInstance<NetTaskManager>();
}

void NetTaskManager::OnCreate()
{
    if (&Instance() != this)
        GetObject().Destroy();
}

void NetTaskManager::ShowLoadingIndicator(bool show)
{
    Ref<UILoadingPopup>& popup = *loadingView;
    // A scene change may have destroyed it, and PopAll may have closed it.
    const bool isOpen = popup && popup->GetObject().IsActive();
    if (show && !isOpen)
        popup = MonoPopupBehaviour::Create<UILoadingPopup>(UILoadingPopup::Path);
    else if (!show && isOpen)
        std::exchange(popup, {})->Hide();
}

void NetTaskManager::Send(std::string url, std::string body, std::function<bool(const std::string&)> onComplete,
                          Action<const std::string&> onFail)
{
    // Under the queue's own object, or a scene change would end the exchange and leave the queue waiting for it.
    auto& http = Object::Create("HttpController", &GetObject()).Add<HttpController>();
    http.SetData(std::move(url), std::move(body), Bind(&NetTaskManager::OnComplete), Bind(&NetTaskManager::OnException),
                 AttemptSeconds);
    NetTaskQueue.push_back({&http, std::move(onComplete), std::move(onFail)});
    if (NetTaskQueue.size() == 1)
        SendTask();
}

void NetTaskManager::SendTask()
{
    ShowLoading();
    NetTaskQueue.front().http->Send();
}

void NetTaskManager::OnComplete(const std::string& answer)
{
    HideLoading();
    if (NetTaskQueue.front().OnSuccess(answer))
        FinishHead();
    else
        OnException("the answer does not read");
}

void NetTaskManager::OnException(const std::string& failure)
{
    Log::Warning("attempt {} of a command failed: {}", count + 1, failure);
    HideLoading();
    if (count == MaxResends) {
        NetTaskQueue.front().OnFail(failure);
        return FinishHead();
    }
    if (count++ == 0)
        NetTaskQueue.front().http->IsReTry();
    SendTask();
}

void NetTaskManager::FinishHead()
{
    NetTaskQueue.front().http->GetObject().Destroy();
    NetTaskQueue.pop_front();
    count = 0;
    if (!NetTaskQueue.empty())
        SendTask();
}
