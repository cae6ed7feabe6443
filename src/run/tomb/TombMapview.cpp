/*
 * Lists the chosen tomb's floors in rows, scrolls to the player's current one and counts down to
 * the reset, at which the map closes. RefreshInfo has to fill the grid before it centres, because
 * the centring picks from the grid's rows.
 */
#include "run/tomb/TombMapview.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "foundation/text/Texts.h"
#include "foundation/widgets/RefillGrid.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "run/tomb/TombHelpPopup.h"
#include "run/tomb/TombSlot.h"

namespace {

constexpr int FloorsPerRow = 10;
constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr int DaysPerWeek = 7;

int WholeSeconds()
{
    return static_cast<int>(Time::Real());
}

std::string ResetText(int secondsLeft)
{
    // The days wrap at a week: 200000 seconds show 2 days, exactly seven days show 0.
    return Format("{0} : {1} {2}", TextOf("TOMB_RESET"),
                  TextOf("TOMB_WORLD_DAY", secondsLeft / SecondsPerDay % DaysPerWeek), ClockText(secondsLeft));
}

} // namespace

DEFINE_COMPONENT(TombMapview, tombSlotGrid, timerLabel, helpBtn)

void TombMapview::RefreshInfo()
{
    RefreshStageInfo();
    CenterOnFloor(dungeonController.GetTombCurrentFloor(), dungeonController.IsTombClear());
}

void TombMapview::RefreshStageInfo()
{
    using Floors = std::span<const TombMapUIData>;
    const auto floors = dungeonController.GetTombUIDataList(DungeonManager::Instance().SelectedTombNum);
    std::vector<Floors> rows;
    // Cuts the floors into rows of ten, so 25 floors give 10, 10 and 5. The rows are views into
    // the local list and must not be kept after it is gone.
    for (Floors rest = floors; !rest.empty(); rest = rest.subspan(rows.back().size()))
        rows.push_back(rest.first(std::min<std::size_t>(rest.size(), FloorsPerRow)));
    RefillGrid<TombListSlot>(*tombSlotGrid, TombListSlot::Path, rows,
                             [](TombListSlot& row, Floors rowFloors) { row.SetInfo(rowFloors); });

    // The seconds left are turned into a fixed moment on the local clock. Restarting by name
    // replaces the earlier countdown, so a refresh does not leave two running.
    RestartRoutine("CountDown", CountDown(DungeonController::GetTombInitTimestamp() + WholeSeconds()));
}

void TombMapview::HelpPopup()
{
    Create(TombHelpPopup::HelpPath);
}

void TombMapview::OnCreate()
{
    Base::OnCreate();
    helpBtn->onClick.Set(Bind(&TombMapview::HelpPopup));
}

void TombMapview::CenterOnFloor(int floorNum, bool isClear)
{
    // Floors count from 1. Floor 10 is in row 0 while it is open, but once cleared it gives row 1,
    // where the next floor is.
    const int row = (isClear ? floorNum : floorNum - 1) / FloorsPerRow;
    const std::vector<Object*> rows = tombSlotGrid->SortedChildren();
    // With the last full row cleared there is no next row, and the grid stays where it is.
    if (row < std::ssize(rows))
        tombSlotGrid->GetObject().GetOrAdd<CenterOnChild>().CenterAtOnce(*rows[row]);
}

Routine TombMapview::CountDown(int deadline)
{
    // The time left is taken from the clock on every pass, so late wake-ups do not add up. The
    // deadline itself still counts, which lets the label reach zero before the map hides.
    while (WholeSeconds() <= deadline) {
        timerLabel->SetText(ResetText(deadline - WholeSeconds()));
        co_await RealSeconds(1);
    }
    Hide();
}
