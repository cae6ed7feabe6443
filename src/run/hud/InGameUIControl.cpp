/*
 * Runs the stage timer, opens the pause popup and carries the result of a run to the server and
 * back. A routine started on enabling rewrites the clock once a second. At the end of a stage
 * SendResult stops the music and sends the result; the answer comes to OnSuccessCallback, which
 * opens the summary and then passes a cleared stage on.
 */
#include "run/hud/InGameUIControl.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "run/heroes/HeroNavigationControl.h"
#include "run/hud/PausePopUpControl.h"
#include "run/results/SummaryPopUpControl.h"

namespace {

constexpr int NumbersAtATime = 5;
constexpr int MostNumbers = 40;
// A wait may end a hair early.
constexpr double WaitSlack = 1e-3;

const PerApplication<Ref<InGameUIControl>> instance;

} // namespace

DEFINE_COMPONENT(InGameUIControl, m_HeroNavigationControl, buttonPause, m_LabelTimer, timeSpan)

InGameUIControl* InGameUIControl::Instance()
{
    return instance->Get();
}

HeroNavigationControl* InGameUIControl::heroNavigationControl() const
{
    return m_HeroNavigationControl.Get();
}

void InGameUIControl::OnCreate()
{
    Base::OnCreate();
    // The first screen stays the one that Instance returns for as long as it exists; a second does
    // not take its place.
    if (!*instance)
        *instance = this;
    m_HpObjectPool = std::make_unique<ObjectPool<RaidHpControl>>(
        MVResource::Load("objects", std::string_view("Map/Objects/UIHpLabel")), &GetObject(), NumbersAtATime,
        MostNumbers);
    if (buttonPause)
        buttonPause->onClick.Add(Bind(&InGameUIControl::OnButtonPause));
}

void InGameUIControl::OnEnable()
{
    Base::OnEnable();
    StartRoutine(RunTimer());
}

void InGameUIControl::ResetTimer()
{
    // Moves only the start; the label follows when RunTimer next wakes, up to a second later.
    m_StartTime = Time::SinceSceneLoad();
}

Routine InGameUIControl::RunTimer()
{
    ResetTimer();
    while (m_LabelTimer) {
        // The slack counts a wake-up just before a second as that second. At 2.3 seconds the span
        // is 2.301 and the wait 0.7; waking at 2.9995 gives 3.0005, which still shows 3.
        timeSpan = Time::SinceSceneLoad() - m_StartTime + WaitSlack;
        m_LabelTimer->SetText(ReplaceAll(ClockText(timeSpan), ":", " : "));
        // To the next whole second, or late frames would add up and skip one.
        co_await Seconds(std::floor(timeSpan) + 1 - timeSpan + WaitSlack);
    }
}

void InGameUIControl::OnButtonPause()
{
    PlayButtonSound();
    Create(PausePopUpControl::Path);
}

bool InGameUIControl::OnBackPressed()
{
    OnButtonPause();
    return false;
}

void InGameUIControl::SendResult(int result)
{
    SoundManager::Instance().BGMAllStop();
    dungeonController.EndGame(result, Bind(&InGameUIControl::OnSuccessCallback));
}

void InGameUIControl::OnSuccessCallback(const EndGameResPacket& obj)
{
    // The summary comes first: it tells whether there was room before the rewards.
    ResultPopUp(obj.returnData);
    // With an id of 0 no stage is passed on, though the summary still opens.
    if (obj.returnData.clearedStageId != 0)
        dungeonController.ClearDungeon(obj.returnData);
}

void InGameUIControl::ResultPopUp(const EndGameResData& data) const
{
    if (auto* summary = Create<SummaryPopUpControl>("Prefab/ScenePrefab/InDungeon/UISummaryPopUp"))
        summary->ShowResult(data);
}
