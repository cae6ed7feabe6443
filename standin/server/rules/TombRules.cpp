/*
 * Runs the weekly climb through the tomb. The player's tomb progress holds the week, the chosen
 * difficulty and the highest cleared floor id, and FloorAbove derives the next open floor from
 * them. StartTombGame takes the price and leaves a run in the player, which EndTombGame ends,
 * records and pays. ResetTombIfDue wipes the choice and the climb but keeps the hardest open
 * difficulty; the commands do not call it themselves and rely on the stored week being up to date.
 */
#include "standin/server/rules/TombRules.h"

#include "standin/server/rules/ArtifactRules.h"
#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/StageRules.h"

#include <algorithm>

namespace standin {

using enum NetErrorCode;

namespace {

using Floor = MV::Table::TombInfoTableInfo;

constexpr Millis Week = 7 * Day;
// 1 January 1970 was a Thursday, three days after a Monday.
constexpr Millis MondayBefore1970 = -3 * Day;

std::int64_t WeekOf(Millis moment)
{
    // The first moment of 1970 lies 3 days into week 0. Monday 5 January is 4 days later, and 7 /
    // 7 gives week 1.
    return (moment - MondayBefore1970) / Week;
}

void RequireOpenTomb(const Turn& turn)
{
    Require(HasClearedStageWith(turn, &MV::Table::StageInfoTableInfo::iTombModeOn), LOCK_UP,
            "the tomb is not open yet");
}

// The lowest floor of the difficulty with a higher id, or null.
const Floor* FloorAbove(const Turn& turn, int difficulty, int floorId)
{
    // The first match is taken, so the table must list the floors by rising id. Asking above 0
    // gives the first floor, or null for a difficulty that does not exist.
    for (const Floor& floor : turn.tables.tombFloors.ToList()) {
        if (floor.stageNum == difficulty && floor.idNum > floorId)
            return &floor;
    }
    return nullptr;
}

// A floor that asks 3 tickets costs a player with 2 just those 2. With none held the price is
// still 1 and not 0, so a run is not free for lack of tickets.
Goods PriceOf(const Turn& turn, const Floor& floor, int assetId)
{
    if (assetId == item::Crystal)
        return {item::Crystal, turn.tables.Constants().CrystalForThombMode};
    Require(assetId == item::TombTicket, INVALID_DATA, "a tomb run is paid with tickets or crystals");
    // The client starts a run for anyone who holds a ticket, whatever the floor asks.
    return {item::TombTicket, std::min(floor.iTicket, std::max(Held(turn.player, item::TombTicket), 1))};
}

void RecordClear(Turn& turn, const Floor& floor)
{
    TombProgress& tomb = turn.player.tomb;
    tomb.bestFloorNumber = std::max(tomb.bestFloorNumber, floor.floorNum);
    // A run may be won after the week in which it started has been reset. The difficulty then no
    // longer matches and the new climb stays untouched. The maximum keeps a repeated lower floor
    // from setting the climb back.
    if (tomb.difficulty == floor.stageNum)
        tomb.clearedId = std::max(tomb.clearedId, floor.idNum);
    const int harder = floor.stageNum + 1;
    // Clearing the last floor of difficulty 1 opens 2, provided that 2 has floors. At the hardest
    // difficulty nothing changes.
    if (!FloorAbove(turn, floor.stageNum, floor.idNum) && FloorAbove(turn, harder, 0))
        tomb.hardestOpen = std::max(tomb.hardestOpen, harder);
}

} // namespace

EnterTombResData EnterTomb(Turn& turn, const std::optional<EnterTombReqData>&)
{
    RequireOpenTomb(turn);
    return {.currentTombData = TombRecord(turn), .remainingTombResetTimestamp = SecondsToTombReset(turn)};
}

SelectTombLevelResData SelectTombLevel(Turn& turn, const SelectTombReqData& request)
{
    RequireOpenTomb(turn);
    TombProgress& tomb = turn.player.tomb;
    Require(FloorAbove(turn, request.tombLevel, 0), GAME_DATA_NOT_EXIST, "no such difficulty");
    Require(request.tombLevel <= tomb.hardestOpen, LOCK_UP, "the difficulty is not open yet");
    // 0 stands for no choice yet, and only the weekly reset brings it back.
    Require(tomb.difficulty == 0, NOT_ENOUGH_CONDITION, "this week's difficulty is chosen");
    tomb.difficulty = request.tombLevel;
    return {TombRecord(turn)};
}

StartTombGameResData StartTombGame(Turn& turn, const StartTombGameReqData& request)
{
    RequireOpenTomb(turn);
    Player& player = turn.player;
    const TombProgress& tomb = player.tomb;
    const Floor& floor = Row(turn.tables.tombFloors, request.tombId);
    Require(tomb.difficulty != 0, NOT_ENOUGH_CONDITION, "the tomb has been reset");
    const bool isNextFloor = &floor == FloorAbove(turn, tomb.difficulty, tomb.clearedId);
    // Cleared floors can be played again, but they pay only their gold.
    const bool isCleared = floor.stageNum == tomb.difficulty && floor.idNum <= tomb.clearedId;
    Require(isNextFloor || isCleared, LOCK_UP, "the floor is not open");

    const Goods price = PriceOf(turn, floor, request.assetType);
    Pay(turn, price);
    // Whether this is a first clear is settled now, because RecordClear moves the climb on before
    // EndTombGame asks.
    player.run = StartedRun{.id = floor.idNum, .inTomb = true, .isFirstClear = isNextFloor};
    return {
        .startTombId = floor.idNum,
        // The client sets its ticket timer from this record, whatever paid.
        .remainingAssetData = {price.id, Held(player, price.id), SecondsToRefill(turn, item::TombTicket)},
        .hp = Row(turn.tables.merchantLevels, player.hpLevel).hp,
        .speed = Row(turn.tables.merchantLevels, player.speedLevel).spd,
        .equippedArtifactGroup = RunArtifactRecords(turn, ArtifactSet::Tomb),
    };
}

EndTombGameResData EndTombGame(Turn& turn, const EndTombGameReqData& request)
{
    const std::optional<StartedRun> run = EndRun(turn.player, request.tombId, true, request.result);
    EndTombGameResData answer;
    // Set before the early return, so that a loss reports it too.
    answer.remainingTombResetTimestamp = SecondsToTombReset(turn);
    if (!run)
        return answer;

    const Floor& floor = Row(turn.tables.tombFloors, run->id);
    RecordClear(turn, floor);
    answer.clearedTombId = floor.idNum;
    if (run->isFirstClear) {
        Grant(turn, {floor.iRewItemType, floor.iRewItemAmt});
        answer.firstClearAssetData = AssetNetData{.id = floor.iRewItemType, .count = floor.iRewItemAmt};
    }
    Grant(turn, {item::Gold, floor.iClrRwGold});
    answer.stageClearGold = floor.iClrRwGold;
    return answer;
}

void ResetTombIfDue(Turn& turn)
{
    TombProgress& tomb = turn.player.tomb;
    // A clock that has gone back to an earlier week resets nothing.
    if (WeekOf(turn.now) <= tomb.week)
        return;
    tomb.week = WeekOf(turn.now);
    tomb.difficulty = 0;
    tomb.clearedId = 0;
}

// Counts from the stored week and not from the current one, so it gives 0 while a reset is due but
// not yet done.
int SecondsToTombReset(const Turn& turn)
{
    return turn.SecondsUntil(MondayBefore1970 + (turn.player.tomb.week + 1) * Week);
}

TombNetData TombRecord(const Turn& turn)
{
    const TombProgress& tomb = turn.player.tomb;
    TombNetData record{.current_level = tomb.difficulty, .final_level = tomb.hardestOpen};
    // Names the highest cleared floor, marked as cleared, or else the first floor of the chosen
    // difficulty.
    if (tomb.clearedId != 0) {
        record.tomb_id = tomb.clearedId;
        record.cleared = 1;
    } else if (const Floor* first = FloorAbove(turn, tomb.difficulty, 0)) {
        record.tomb_id = first->idNum;
    }
    return record;
}

} // namespace standin
