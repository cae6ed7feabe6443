/*
 * Checks the player's artifact actions against the tables and the gold, sends them to the server,
 * and changes the local state only when the answer comes. The records and slots live in the
 * ArtifactManager, so every controller sees the same ones; a controller itself holds just the
 * callbacks that wait for an answer. Each request stores its callback and names the handler, which
 * updates the manager, and the inventory where something was paid, before it calls back. The
 * bonuses are added up afresh from the equipped artifacts on every call.
 */
#include "gamestate/artifacts/ArtifactController.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Capped.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/resources/DataFault.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharController.h"
#include "serverlink/NetTask.h"

#include <fmt/format.h>

#include <cmath>

using namespace MV::Table;

namespace {

// Functions are numbered from 1, so these are used less one as an index into the totals.
constexpr int HitPointFunction = 1;
constexpr int SpeedFunction = 3;

// Held by the application and not by a controller, so that the choice outlives the controller
// through which it was made.
struct SlotSelection {
    int selectedSlot = 0;
};

MVError CheckGold(int price)
{
    return InventoryManager::Instance().CheckPrice(TypeCurrency::Gold, price);
}

} // namespace

int ArtifactController::SelectedSlot()
{
    return ApplicationState::Get<SlotSelection>().selectedSlot;
}

void ArtifactController::SetSelectedSlot(int n)
{
    ApplicationState::Get<SlotSelection>().selectedSlot = n;
}

void ArtifactController::ToggleArtifactType(ArtifactEquipType set,
                                            const Action<ArtifactEquipType>& OnToggleChange) const
{
    // The manager is told first, so that the callback can already read the slots of the new set.
    Artifacts().ToggleArtifactType(set);
    OnToggleChange(set);
}

std::vector<const ArtifactData*> ArtifactController::GetAcquiredArtifactData() const
{
    // The pointers lead into the manager's own vector, so they are for use at once and not for
    // keeping across a rebuild of it.
    std::vector<const ArtifactData*> owned;
    for (const ArtifactData& artifact : GetArtifactDic())
        if (artifact.IsAcquired())
            owned.push_back(&artifact);
    return owned;
}

int ArtifactController::GetArtifactLvUpGold(int id) const
{
    // The price of the next level stands in the row of the present one.
    return RowOf<ArtifactLvUpTableLoader>(GetArtifactLevel(id)).needGold;
}

int ArtifactController::GetArtifactLvUpNeedCount(int id) const
{
    return RowOf<ArtifactLvUpTableLoader>(GetArtifactLevel(id)).needCount;
}

float ArtifactController::GetArtifactStat(int id) const
{
    // Worked out from the level's row on each call, whereas GetArtifactValue adds up the stat
    // stored in the record.
    return Artifact(id).StatIn(RowOf<ArtifactLvUpTableLoader>(GetArtifactLevel(id)));
}

ItemBaseUIData ArtifactController::GetArtifactItemUI(int id, int count) const
{
    const ArtifactTableInfo* row = ArtifactTableLoader::Instance().GetInfo(id);
    return row ? ItemBaseUIData(*row, count) : ItemBaseUIData(0, count);
}

ArtifactLvUpUIData ArtifactController::GetLvUpUIData(int id) const
{
    const int level = GetArtifactLevel(id);
    return {RowOf<ArtifactLvUpTableLoader>(level), ArtifactLvUpTableLoader::Instance().GetNextInfo(level),
            RowOf<ArtifactTableLoader>(id), Artifact(id)};
}

MVError ArtifactController::IsEnoughSlotOpen(int n) const
{
    // The options count slots from 1, so slot 1 here costs slot2OpenGold and slot 2 costs
    // slot3OpenGold.
    switch (n) {
    case 0: return MVError::Success;
    case 1: return CheckGold(ConfigManager::Instance().Option()->slot2OpenGold);
    case 2: return CheckGold(ConfigManager::Instance().Option()->slot3OpenGold);
    default: return MVError::Fail;
    }
}

MVError ArtifactController::SlotOpen(int n, Action<> spriteChange, Action<> charInfoRefresh)
{
    // The callbacks wait in members until the answer comes, so a second call before that replaces
    // them.
    OnSpriteChange = std::move(spriteChange);
    OnCharInfoRefresh = std::move(charInfoRefresh);
    OpenEquipmentSlotReqPacket request;
    request.requestData.slotIndex = n;
    SendCommand(*this, request, &ArtifactController::OnSlotOpenSuccess);
    return MVError::Success;
}

void ArtifactController::OnSlotOpenSuccess(const OpenEquipmentSlotResPacket& answer)
{
    const OpenEquipmentSlotResData& opening = answer.returnData;
    const int slot = opening.openedSlotDataGroup.front().slot_index;
    // The free slot leaves before the payment below, so its answer takes nothing from the
    // inventory.
    if (slot == 0) {
        Artifacts().SlotOpen(slot);
        return;
    }
    InventoryManager::Instance().Remove(opening.usedAssetData.id, opening.usedAssetData.count);
    Artifacts().SlotOpen(slot);
    OnSpriteChange();
    OnCharInfoRefresh();
}

void ArtifactController::EquipArtifact(int id, int n, Action<> onChange)
{
    OnEquipChange = std::move(onChange);
    EquipArtifactReqPacket request;
    request.requestData = {.artifactId = id, .slotIndex = WireSlot(n)};
    SendCommand(*this, request, &ArtifactController::OnEquipSuccess);
}

void ArtifactController::OnEquipSuccess(const EquipArtifactResPacket& answer)
{
    const EquippedArtifactSlotData& slot = answer.returnData.equippedArtifactSlotData;
    // The slot number goes to the manager just as the server sent it, without undoing WireSlot.
    // The set is the one that is current when the answer arrives.
    Artifacts().SetEquip(slot.artifact_id, slot.slot_index, GetArtifactEquipType());
    OnEquipChange();
}

void ArtifactController::UnEquipArtifact(int n, Action<> onChange)
{
    OnUnEquipChange = std::move(onChange);
    UnEquipArtifactReqPacket request;
    request.requestData.slotIndex = WireSlot(n);
    SendCommand(*this, request, &ArtifactController::OnUnEquipSuccess);
}

void ArtifactController::OnUnEquipSuccess(const UnEquipArtifactResPacket& answer)
{
    Artifacts().UnEquip(answer.returnData.unequippedArtifactSlotData.slot_index);
    OnUnEquipChange();
}

MVError ArtifactController::LevelUpPossible(int id) const
{
    const int gold = GetArtifactLvUpGold(id);
    // A price of 0 marks the last level and has to be tested first, since the later checks would
    // take it for a free level-up. Pieces come before gold: with 8 of 10 pieces and too little
    // gold, the answer is NotEnoughItem.
    if (gold == 0)
        return MVError::MaxLevel;
    if (Artifact(id).LvUpCount() < GetArtifactLvUpNeedCount(id))
        return MVError::NotEnoughItem;
    return CheckGold(gold);
}

void ArtifactController::ArtifactLevelUp(int id, Action<> completePopUp)
{
    // Tested here as well, so a screen that has not asked LevelUpPossible sends no request that
    // would be refused for a known reason.
    if (LevelUpPossible(id) != MVError::Success)
        return;
    OnArtifactLvUpCompletePopUp = std::move(completePopUp);
    UpgradeArtifactReqPacket request;
    request.requestData.id = id;
    SendCommand(*this, request, &ArtifactController::OnLevelUpSuccess);
}

void ArtifactController::OnLevelUpSuccess(const UpgradeArtifactResPacket& answer)
{
    const UpgradeArtifactResData& upgrade = answer.returnData;
    // LevelUp only adds one, so the row of the next level has to exist beforehand; otherwise later
    // lookups would ask for a level that the table lacks. Here nothing has been changed yet, and
    // the popup is not called.
    if (const ArtifactData* artifact = Artifacts().GetArtifact(upgrade.upgradedArtifactData.id);
        artifact && !ArtifactLvUpTableLoader::Instance().GetInfo(artifact->Level() + 1))
        return ShowNetworkAlert({.code = NetErrorCode::INVALID_DATA});
    Artifacts().LevelUp(upgrade.upgradedArtifactData.id);
    // The pieces are set to the number that the server reports, while the asset paid is subtracted
    // by the amount used.
    Artifacts().SetArtifactCount(upgrade.upgradedArtifactData.id, upgrade.upgradedArtifactData.count);
    InventoryManager::Instance().Remove(upgrade.usedAssetData.id, upgrade.usedAssetData.count);
    OnArtifactLvUpCompletePopUp();
}

ArtifactController::Totals ArtifactController::GetArtifactValue() const
{
    // StatIndex is bounded by the stats of a table row, so equal sizes keep it inside the totals
    // too.
    static_assert(std::tuple_size_v<Totals> == std::tuple_size_v<decltype(ArtifactLvUpTableInfo::stat)>);
    Totals totals{};
    for (const ArtifactData& artifact : GetArtifactDic()) {
        if (!artifact.IsEquip(GetArtifactEquipType()))
            continue;
        // Artifacts with the same function add up: two of function 3 with stats 5 and 2.5 make 7.5
        // at index 2. One without a stat is reported and skipped, and the rest still count.
        if (const std::optional<std::size_t> index = artifact.StatIndex())
            totals[*index] += artifact.Stat();
        else
            DataFault::Report(ArtifactTableInfo::File,
                              fmt::format("artifact {} has the function {}, for which {} has no stat", artifact.IdNum(),
                                          artifact.Function(), ArtifactLvUpTableInfo::File));
    }
    return totals;
}

int ArtifactController::HPBonus() const
{
    // The totals are percentages: 25 on 1200 hit points gives 300.
    const float share = GetArtifactValue()[HitPointFunction - 1] / 100;
    // A share that the tables make too large for an int gives the most that one holds.
    return CappedInt(static_cast<float>(CharController().HP()) * share);
}

float ArtifactController::SPDBonus() const
{
    // A speed of 5 with a total of 25 gives 1.25; times ten that is 12.5, which rounds to 12, so
    // the bonus is 1.2.
    const float bonus = CharController().Speed() * (GetArtifactValue()[SpeedFunction - 1] / 100);
    return static_cast<float>(std::nearbyint(static_cast<double>(bonus) * 10) / 10); // a tie goes to the even digit
}

bool ArtifactController::IsEquipTomb() const
{
    // Asks for the tomb set by name, so the answer does not depend on which set is current.
    return std::ranges::any_of(Artifacts().GetSlotDic().at(ArtifactEquipType::TOMB), &ArtifactSlotData::IsEquip);
}

const ArtifactData& ArtifactController::Artifact(int id)
{
    // Every row has its record. An id without a row is reported by RowOf, and an empty record stands in.
    if (const ArtifactData* artifact = Artifacts().GetArtifact(RowOf<ArtifactTableLoader>(id).IDNum))
        return *artifact;
    // Static, because the caller gets a reference that must outlive this call.
    static const PerApplication<ArtifactData> none{ArtifactData(ArtifactTableInfo{})};
    return *none;
}

int ArtifactController::WireSlot(int n) const
{
    // The server numbers the tomb's slots after those of the normal set, so tomb slot 0 is sent as
    // SlotsPerSet. A number that is already that high passes unchanged.
    const bool inTombSet = GetArtifactEquipType() == ArtifactEquipType::TOMB && n < ArtifactManager::SlotsPerSet;
    return inTombSet ? n + ArtifactManager::SlotsPerSet : n;
}
