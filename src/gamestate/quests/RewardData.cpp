/*
 * Sorts a reward by the range of its id and hands it to the manager in charge. Items carry their
 * count and uid to the inventory, artifact pieces carry only their count, and a stage key uses
 * neither. An id outside the ranges grants nothing.
 */
#include "gamestate/quests/RewardData.h"

#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/inventory/InventoryManager.h"

namespace {

constexpr int FirstItem = 101;
constexpr int FirstStage = 20001;
constexpr int FirstArtifact = 30001;
constexpr int LastArtifact = 40000;

} // namespace

RewardData::RewardType RewardData::Type() const
{
    if (idNum < FirstItem || idNum > LastArtifact)
        return RewardType::None;
    // With these bounds 20000 is still an item, 20001 is a stage key and 30001 an artifact.
    if (idNum < FirstStage)
        return RewardType::Item;
    return idNum < FirstArtifact ? RewardType::StageKey : RewardType::Artifact;
}

void RewardData::RewardingItem() const
{
    switch (Type()) {
    case RewardType::Item: InventoryManager::Instance().Add(idNum, count, uid); break;
    case RewardType::StageKey:
        DungeonManager::Instance().UnlockDungeon(idNum);
        IngameDungeonContoller::SetSelectedDungeonID(idNum);
        break;
    case RewardType::Artifact: ArtifactManager::Instance().AddArtifactCount(idNum, count); break;
    case RewardType::None: break;
    }
}
