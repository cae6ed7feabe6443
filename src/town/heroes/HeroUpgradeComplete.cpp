/*
 * Fills the popup that follows a hero's level-up from one stage record: titles, thanks, name,
 * portrait, rewards and sound. The rewards shown are a filtered copy, so the caller's record stays
 * as it was.
 */
#include "town/heroes/HeroUpgradeComplete.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/dungeon/StageTexts.h"
#include "itemviews/StageRewardGrid.h"

DEFINE_COMPONENT(HeroUpgradeComplete, labelStageName, labelDungeonLv, labelRewardLv, labelDungeonName, labelScript,
                 textureHero, rewardGrid)

void HeroUpgradeComplete::SetInfo(const StageSelectHeroUIData& stage)
{
    labelStageName->SetText(StageTitle(stage));
    // The two numbers are joined without a separator: dungeon 2, stage 5 reads the text
    // "HERO_LEVELUP_25".
    labelScript->SetText(TextOf(Format("HERO_LEVELUP_{0}{1}", stage.dungeonNum, stage.stageNum)));
    labelDungeonLv->SetText(LevelText(stage.heroLevel));
    labelDungeonName->SetText(stage.heroName);
    textureHero->SetTexture(MVResource::LoadHeroTexture(stage.textureName));

    // Locked rewards are dropped, since the hero's level does not pay them yet.
    std::vector<StageRewardUIData> unlocked = stage.rewardData;
    std::erase_if(unlocked, [](const StageRewardUIData& reward) { return reward.IsLock; });
    FillStageRewardGrid(*rewardGrid, unlocked);
    PlayResultSound();
}
