/*
 * Shows the dungeon, hero and title of a stage, and keeps the popup from being closed for its
 * first moments. OnEnable locks it, and SetInfo starts the timer that unlocks it. SetDungeonUI
 * only fills in the pictures and the title, and starts no timer.
 */
#include "run/results/KeyRewardEffect.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/StageTexts.h"

namespace {
constexpr int TopDepth = 2000;
constexpr double UnclosableSeconds = 1.5;
} // namespace

DEFINE_COMPONENT(KeyRewardEffect, clickPanel, clickLabel, dungeonSprite, dungeonBoxSprite, heroTexture, heroNameLabel)

void KeyRewardEffect::OnCreate()
{
    Base::OnCreate();
    clickPanel->onClick.Add(Bind(&KeyRewardEffect::Hide));
}

void KeyRewardEffect::OnEnable()
{
    Base::OnEnable();
    SetClosable(false);
}

void KeyRewardEffect::OnStart()
{
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_DungeonOpen");
    Get<Panel>()->SetDepth(TopDepth);
}

bool KeyRewardEffect::OnBackPressed()
{
    // The back button obeys the same lock as a tap: while the click panel is disabled, the base
    // class is not asked.
    return clickPanel->IsEnabled() && Base::OnBackPressed();
}

void KeyRewardEffect::SetInfo(int idNum)
{
    if (const std::optional<DungeonUIData> stage = DungeonController().GetStageInfo(idNum))
        SetDungeonUI(*stage);
    // This runs even if the stage was not found, so that the popup can still be closed.
    StartRoutine(AllowClosingLater());
}

void KeyRewardEffect::SetDungeonUI(const DungeonUIData& dungeonData)
{
    // Dungeon 3 takes the sprites "w_dg3" and "w_dg3title".
    dungeonSprite->SetSprite(Format("w_dg{0}", dungeonData.DungeonNum));
    dungeonBoxSprite->SetSprite(Format("w_dg{0}title", dungeonData.DungeonNum));
    heroTexture->SetTexture(MVResource::LoadHeroTexture(ToText(dungeonData.HeroNum)));
    heroNameLabel->SetText(StageTitle(dungeonData));
}

Routine KeyRewardEffect::AllowClosingLater()
{
    co_await Seconds(UnclosableSeconds);
    SetClosable(true);
}

void KeyRewardEffect::SetClosable(bool closable) const
{
    // The hint and the button switch together, so the hint shows only while a tap works.
    clickLabel->SetActive(closable);
    clickPanel->SetEnabled(closable);
}
