/*
 * Draws what the quest popups have in common. FillRewards empties a grid and builds its icons
 * through AddRewardIcon, and ShowSteps lays out and lights the segments of a bar. The grid,
 * segments and step label are passed in by the derived popup, while the hero's widgets belong to
 * this class.
 */
#include "screens/quests/QuestGiverPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/TypeCurrency.h"
#include "town/items/InventoryItem.h"

namespace {

constexpr int SegmentOverlap = 8;

} // namespace

DEFINE_COMPONENT(QuestGiverPopup, textureQuest, description, heroNameLabel)

void QuestGiverPopup::ShowGiver(int heroNum, std::string_view dialogueKey)
{
    textureQuest->SetTexture(MVResource::LoadHeroTexture(ToText(heroNum)));
    heroNameLabel->SetText(questController.GetHeroName(heroNum));
    description->SetText(TextOf(dialogueKey));
}

void QuestGiverPopup::AddRewardIcon(Object& parent, const RewardData& reward, int size)
{
    using Kind = InventoryItem::ItemType;
    auto* icon = MVResource::Instantiate<InventoryItem>(&parent, InventoryItem::Path);
    if (!icon)
        return;
    icon->SetItemSize(size);
    switch (reward.Type()) {
    case RewardData::RewardType::None: icon->SetObjectClear(); break;
    case RewardData::RewardType::Item: icon->SetItem({reward.IDNum(), reward.Count()}, Kind::reward); break;
    case RewardData::RewardType::Artifact:
        icon->SetItem(ArtifactController().GetArtifactItemUI(reward.IDNum(), reward.Count()), Kind::reward);
        break;
    case RewardData::RewardType::StageKey: {
        const auto stage = DungeonController().GetStageInfo(reward.IDNum());
        // Floor 3 of dungeon 2 is captioned "2-3"; a stage that is not found still gets its key,
        // with an empty caption.
        icon->SetItem({TypeCurrency::Key, reward.Count()}, Kind::itemKey,
                      stage ? Format("{0}-{1}", stage->DungeonNum, stage->FloorNum) : "");
        break;
    }
    }
}

void QuestGiverPopup::FillRewards(Grid& grid, std::span<const RewardData> rewards, int size)
{
    MVResource::DestroyChildren(grid.GetObject());
    for (const RewardData& reward : rewards)
        AddRewardIcon(grid.GetObject(), reward, size);
    grid.Reposition();
}

// There must be at least one segment, because the first gives the parent and the starting place.
void QuestGiverPopup::ShowSteps(std::span<const Ref<Sprite>> segments, Label& label, int done, int steps)
{
    label.SetText(Format("{0}/{1}", done, steps));
    const Object& first = segments.front()->GetObject();
    // A parent 400 wide with 4 steps gives segments of 100. The lower bound of 1 avoids dividing
    // by zero.
    const int width = static_cast<int>(first.Parent()->Size().x) / std::max(steps, 1);
    for (int i = 0; const Ref<Sprite>& segment : segments) {
        segment->SetActive(i < done);
        segment->SetWidth(width);
        // At a width of 100 the offsets are 0, 92, 184 and so on, so neighbours overlap by 8. The
        // first segment gets its own position back, which keeps it a fixed reference for the
        // others.
        segment->GetObject().SetLocalPosition(Vec2(first.LocalPosition()) + Vec2(i * (width - SegmentOverlap), 0));
        ++i;
    }
}
