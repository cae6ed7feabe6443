/*
 * Registers and withdraws a single local notice, and remembers when the application was last
 * paused. The pause time lives in the component, so its object is kept across scenes from OnCreate
 * on.
 */
#include "foundation/config/SuspendManager.h"

#include "corv/Logger.h"
#include "corv/Push.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/config/PlayerOption.h"

namespace {
// One fixed id lets RemoveNotification name the notice without PushNotification having to keep
// anything.
constexpr int NoticeId = 1;
}

DEFINE_COMPONENT(SuspendManager)

SuspendManager& SuspendManager::Instance()
{
    return PersistentInstance<SuspendManager>();
}

void SuspendManager::PushNotification(std::string title, std::string msg, int delaySeconds)
{
    // This return does not withdraw a notice registered earlier; that takes RemoveNotification.
    if (PlayerOption::IsOff(PlayerOption::Option::AlarmGame))
        return;
    corv::LocalPush notice;
    notice.noticeId = NoticeId;
    notice.title = std::move(title);
    notice.msg = std::move(msg);
    notice.type = "bar";
    notice.after = delaySeconds;
    corv::Push::registerLocalPush(notice, Bind(&SuspendManager::onLocalPushCB));
}

void SuspendManager::RemoveNotification()
{
    corv::Push::unregisterLocalPush(NoticeId);
}

void SuspendManager::OnCreate()
{
    GetObject().KeepAcrossScenes();
}

void SuspendManager::OnApplicationPause(bool paused)
{
    // Coming back leaves the value alone, so the time away can still be worked out afterwards:
    // paused at 100 and read at 160, it is 60 seconds. Before the first pause the value is 0.
    if (paused)
        m_fPauseTime = Time::Real();
}

void SuspendManager::onLocalPushCB(const corv::ResultAPI& result, const corv::LocalPush& localPush)
{
    corv::Logger::log("SuspendManager.onLocalPushCB() Callback\nresult = " + result.toString() + "###" +
                      localPush.toString());
}
