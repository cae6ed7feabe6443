/*
 * Tests the artifact slots, the bonuses of what sits in them and the level-up of an artifact.
 * Commands go through ArtifactController with dictated server answers, while the second test works
 * on the ArtifactManager singleton directly. Both see the same state, so what is set through one
 * can be read through the other.
 */
#include "gamestate/artifacts/ArtifactController.h"
#include "tests/gamestate/GameStateFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using TypeCurrency::Gold;

namespace {

struct Artifacts : GameStateFixture {
    ArtifactController artifacts;
};

TEST_F(Artifacts, TheTwoSetsOpenTogetherAndAreFilledApart)
{
    // Slot 3 names an artifact that the tables lack. It is left empty, which is why IsEquipTomb is
    // false below.
    Login(R"({"assetData": [{"id": 101, "count": 150}], "artifactSlotDataGroup": [
        {"slot_index": 0, "artifact_id": 30001}, {"slot_index": 1, "slot_locked": 1}, {"slot_index": 2, "slot_locked": 1},
        {"slot_index": 3, "artifact_id": 39999}, {"slot_index": 4, "slot_locked": 1}, {"slot_index": 5, "slot_locked": 1}
    ]})");
    EXPECT_EQ(artifacts.HPBonus(), 5); // a tenth of 55
    EXPECT_FALSE(artifacts.IsEquipTomb());
    EXPECT_EQ(artifacts.GetArtifactItemUI(Unknown, 2).Count, 2);
    EXPECT_EQ(artifacts.IsEnoughSlotOpen(1), MVError::Success);
    EXPECT_EQ(artifacts.IsEnoughSlotOpen(2), MVError::NotEnoughCurrency);

    Answer(R"({"openedSlotDataGroup": [{"slot_index": 1}], "usedAssetData": {"id": 101, "count": 150}})");
    artifacts.SlotOpen(1);
    Exchange();
    EXPECT_EQ(Held(Gold), 0);

    artifacts.ToggleArtifactType(ArtifactEquipType::TOMB, {});
    // The caller counts places within the chosen set and the server counts through both, so place
    // 1 of the tomb set is slot 1 + 3 = 4. Opening slot 1 has opened it too.
    Answer(R"({"equippedArtifactSlotData": {"artifact_id": 30003, "slot_index": 4}})");
    artifacts.EquipArtifact(Boots, 1, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(EquipArtifact {"artifactId":30003,"slotIndex":4})"));
    EXPECT_EQ(artifacts.GetSlotData(1).SlotType(), ArtifactSlotType::EQUIP);
    EXPECT_EQ(artifacts.HPBonus(), 0);
    EXPECT_FLOAT_EQ(artifacts.SPDBonus(), 0.2F); // 0.25, to the even digit

    Answer(R"({"unequippedArtifactSlotData": {"slot_index": 4}})");
    artifacts.UnEquipArtifact(1, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(UnequipArtifact {"slotIndex":4})"));
    EXPECT_FALSE(artifacts.IsEquipTomb());
    EXPECT_EQ(artifacts.SPDBonus(), 0);
}

TEST_F(Artifacts, OnlyWhatSitsInASlotGivesABonus)
{
    ArtifactManager& store = ArtifactManager::Instance();
    const auto current = ArtifactEquipType::DEFAULT;
    EXPECT_EQ(store.SetEquip(Amulet, 0, current), MVError::NotEquipped);
    store.SlotOpen(0);
    store.SlotOpen(1);
    EXPECT_EQ(store.SetEquip(Amulet, 0, current), MVError::Success);
    // An artifact may sit once in each set: a second place in the same set is refused, but slot 4
    // of the tomb set takes it. Slot 6 is past the last index, 5.
    EXPECT_EQ(store.SetEquip(Amulet, 1, current), MVError::NotEquipped);
    EXPECT_EQ(store.SetEquip(Amulet, 6, ArtifactEquipType::TOMB), MVError::NotEquipped);
    EXPECT_EQ(store.SetEquip(Amulet, 4, ArtifactEquipType::TOMB), MVError::Success);
    // The shield takes the amulet's place in slot 0. The amulet in slot 4 belongs to the other set
    // and adds nothing, so the shield's 1 stands alone.
    EXPECT_EQ(store.SetEquip(Shield, 0, current), MVError::Success);
    EXPECT_THAT(artifacts.GetArtifactValue(), ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(Artifacts, ALevelUpNeedsPiecesAndGoldAndLeavesTheServersCount)
{
    int done = 0;
    const auto levelUp = [&] {
        artifacts.ArtifactLevelUp(Amulet, [&] { ++done; });
        return Exchange();
    };
    artifacts.AddArtifactCount(Amulet, 4);
    Inventory().Add(Gold, 99);
    // Pieces (4 of 5) and gold (99 of 100) are both short here, and the pieces are reported first.
    EXPECT_EQ(artifacts.LevelUpPossible(Amulet), MVError::NotEnoughItem);
    artifacts.AddArtifactCount(Amulet, 1);
    EXPECT_THAT(levelUp(), IsEmpty());
    Inventory().Add(Gold, 101);
    EXPECT_EQ(artifacts.GetLvUpUIData(Amulet).NextValue, 25);

    // The count of 7 could not come from local sums, as 5 held less 5 used is 0.
    Answer(R"({"upgradedArtifactData": {"id": 30001, "count": 7}, "usedAssetData": {"id": 101, "count": 100}})");
    EXPECT_THAT(levelUp(), ElementsAre(R"(UpgradeArtifact {"id":30001})"));
    const ArtifactData& amulet = *artifacts.GetAcquiredArtifactData().at(0);
    EXPECT_EQ(amulet.Stat(), 25);
    EXPECT_EQ(amulet.LvUpCount(), 7);
    EXPECT_EQ(Held(Gold), 100);
    EXPECT_EQ(artifacts.GetLvUpUIData(Amulet).NextLevel, 0);
    EXPECT_THAT(levelUp(), IsEmpty());
    EXPECT_EQ(done, 1);
}

} // namespace
