/*
 * Shows a hero's closing words and the rewards for either kind of quest. Both SetInfo overloads
 * pick out their own fields and end in Show, which restarts the animation, fills in the hero and
 * lays out the icons.
 */
#include "screens/quests/QuestCompletePopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "town/hub/TownMainView.h"

namespace {

constexpr int RewardIconSize = 110;

} // namespace

DEFINE_COMPONENT(QuestCompletePopup, rewardGrid, animaion)

void QuestCompletePopup::OnStart()
{
    PlayResultSound();
}

void QuestCompletePopup::SetInfo(const MainQuestUIData& data)
{
    Show(data.HeroNum, data.DialogueComplete, data.RewardList);
    const bool paysArtifact = std::ranges::count(data.RewardList, RewardData::RewardType::Artifact, &RewardData::Type);
    // Without a hub there is nothing to mark, and the popup shows all the same.
    if (TownMainView* hub = TownMainView::Find(); hub && paysArtifact)
        hub->ArtifactNewSprite(0);
}

void QuestCompletePopup::SetInfo(const SubQuestUIData& data)
{
    Show(data.HeroNum, data.QuestMember.DialogueComplete, data.QuestMember.RewardItems);
}

void QuestCompletePopup::ResetAnimation()
{
    for (const auto& component : animaion->Components())
        if (auto* tween = dynamic_cast<Tween*>(component.get()))
            tween->Restart();
}

// The rewards come by value, so erasing from them leaves the quest's own list alone. Entries of
// type None would otherwise take up a cell with a cleared icon.
void QuestCompletePopup::Show(int heroNum, std::string_view dialogueKey, std::vector<RewardData> rewards)
{
    ResetAnimation();
    ShowGiver(heroNum, dialogueKey);
    std::erase_if(rewards, [](const RewardData& reward) { return reward.Type() == RewardData::RewardType::None; });
    FillRewards(*rewardGrid, rewards, RewardIconSize);
}
