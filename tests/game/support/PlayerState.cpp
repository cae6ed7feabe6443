/*
 * Flattens the client's game state into maps of numbers and compares two such captures. Most
 * values become named facts that must match exactly. Refilling currencies and mail are kept apart,
 * because time and the server may change them during a login without an error.
 */
#include "tests/game/support/PlayerState.h"

#include "engine/core/Time.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/post/PostManager.h"
#include "gamestate/quests/QuestManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

PlayerState PlayerState::Capture()
{
    PlayerState state;
    const auto note = [&state](std::string_view what, int id, int value) {
        state.facts[fmt::format("{} {}", what, id)] = value;
    };

    for (const ItemData* item : InventoryManager::Instance().Select(ItemCategoryType::All)) {
        const int id = item->IdNum();
        // These three grow with time, so they are compared with some tolerance.
        if (id == TypeCurrency::Potion || id == TypeCurrency::ThombTicket || id == TypeCurrency::GiftBoxTicket)
            state.refilling[id] = item->Count();
        else
            note("item", id, InventoryManager::Instance().CountOf(id));
    }
    state.facts["inventory level"] = InventoryManager::Instance().Level();
    for (int ability = 1; ability <= 4; ++ability)
        note("ability", ability, CharManager::Instance().LevelOf(static_cast<CharLevelUpType>(ability)));

    for (const ArtifactData& artifact : ArtifactManager::Instance().GetArtifactDic()) {
        note("artifact level", artifact.IdNum(), artifact.IsAcquired() ? artifact.Level() : 0);
        note("artifact pieces", artifact.IdNum(), artifact.LvUpCount());
    }
    // An open but empty slot is noted as 0, while a closed one has no fact, so the two states
    // differ in the comparison.
    for (const auto& [set, slots] : ArtifactManager::Instance().GetSlotDic())
        for (const ArtifactSlotData& slot : slots)
            if (slot.IsOpen())
                note(set == ArtifactEquipType::TOMB ? "tomb slot" : "slot", slot.SlotNum(),
                     slot.Data() ? slot.Data()->IdNum() : 0);

    for (const DungeonData& stage : DungeonManager::Instance().GetOpenDungeonDataList()) {
        note("stage cleared", stage.IdNum(), stage.IsClear());
        note("stage locked", stage.IdNum(), stage.IsLock());
        note("hero level", stage.IdNum(), stage.DungeonLevel());
    }

    state.facts["main quest"] = QuestManager::Instance().MainQuestID();
    for (const SubQuestData& quest : QuestManager::Instance().SubQuestList())
        if (quest.IsActive())
            note("sub quest step", quest.UID(), quest.QuestStep());

    // Mail with a minute or less to live is left out, as it could expire during the login and look
    // lost.
    constexpr int AboutToExpire = 60;
    for (const PostData& each : PostManager::Instance().GetPostDic())
        if (static_cast<double>(each.TimeStamp()) > Time::Real() + AboutToExpire)
            state.mail[each.Uid()] = {each.ItemId(), each.ItemCount()};
    return state;
}

void PlayerState::ExpectSameIn(const PlayerState& afterLogin) const
{
    // The union of both sides' names is checked, so a fact that is missing on either side fails as
    // nullopt against a value.
    auto all = facts;
    all.insert(afterLogin.facts.begin(), afterLogin.facts.end());
    const auto valueIn = [](const PlayerState& state, const std::string& fact) {
        return state.facts.contains(fact) ? std::optional(state.facts.at(fact)) : std::nullopt;
    };
    for (const auto& [fact, value] : all)
        EXPECT_EQ(valueIn(*this, fact), valueIn(afterLogin, fact)) << fact;

    // One refill may fall due on the way: 4 may become 5, but neither 6 nor 3.
    for (const auto& [item, count] : refilling)
        EXPECT_THAT(afterLogin.refilling.at(item) - count, testing::AnyOf(0, 1)) << "item " << item;

    // Uids ascend, so mail that was collected cannot come back as new.
    auto known = afterLogin.mail;
    // Mail above the highest uid held is new and is dropped. With 3 and 7 held, a later 9 is
    // ignored, but a returning 5 stays in and fails the comparison.
    known.erase(known.upper_bound(mail.empty() ? 0 : mail.rbegin()->first), known.end());
    EXPECT_EQ(known, mail);
}
