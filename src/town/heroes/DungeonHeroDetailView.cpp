/*
 * Shows one stage hero and sells his next level. Enabling the pane blanks it, and SetInfo then
 * fills it and notes the stage id that Refresh and the level-up button work with. ShowPrice weighs
 * the cost against the inventory and settles the state of the buttons. A level-up goes out through
 * the DungeonController, whose answer redraws the hero and opens a result popup; once that has
 * been seen, upgradeDone tells the owner.
 */
#include "town/heroes/DungeonHeroDetailView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/StageTexts.h"
#include "town/forge/ForgeNewView.h"
#include "town/heroes/DungeonHeroView.h"
#include "town/heroes/HeroUpgradeComplete.h"
#include "town/heroes/RewardSlot.h"
#include "town/heroes/StageRewardList.h"

namespace {
constexpr int MaxLevel = DungeonController::DungeonMaxLevel;
} // namespace

DEFINE_COMPONENT(DungeonHeroDetailView, content, dungeonIcon, spriteScenery, labelDungeonName, labelHeroName,
                 labelHeroLevel, lvUpStarLabel, sliderLevel, labelLevel, textureHero, buttonLevelUp, LabelLvUp,
                 buttonForge, levelUpItem, notEnoughItemObj, notEnoughStarObj, maxLevelMark, nowReward, nextReward,
                 detailDungeonNum, forgeItemNum)

void DungeonHeroDetailView::SetInfo(const DungeonHeroDetailUIData& hero)
{
    content->SetActive(true);
    detailDungeonNum = hero.idNum;
    dungeonIcon->SetSprite(Format("w_dgNevi_{0}", hero.dungeonNum));
    spriteScenery->SetSprite(PortraitGround(hero.dungeonNum));
    textureHero->SetTexture(MVResource::LoadHeroTexture(hero.textureName));
    labelHeroLevel->SetText(LevelText(hero.heroLevel));
    labelHeroName->SetText(hero.heroName);
    // The cast keeps the fraction: were the maximum 12, level 3 would give 0.25, where whole
    // numbers would give 0.
    sliderLevel->SetValue(static_cast<float>(hero.heroLevel) / MaxLevel);
    labelLevel->SetText(Format("{0}/{1}", hero.heroLevel, MaxLevel));
    nowReward->SetInfo(dungeonController.GetDungeonReward(hero.idNum));
    nextReward->SetInfo(dungeonController.GetNextLevelDungeonReward(hero.idNum));
    ShowPrice(hero);
}

void DungeonHeroDetailView::InitSlot()
{
    dungeonIcon->SetSprite("");
    textureHero->SetTexture(nullptr);
    for (const Ref<Label>& label : {labelDungeonName, labelHeroLevel, labelHeroName, lvUpStarLabel, labelLevel})
        label->SetText("");
    sliderLevel->SetValue(0);
    nowReward->SetInfo(std::nullopt);
    nextReward->SetInfo(std::nullopt);
    levelUpItem->SetActive(false);
    buttonLevelUp->SetEnabled(false);
    content->SetActive(false);
}

// Reads the hero anew by the stage id last shown, so SetInfo must have run before.
void DungeonHeroDetailView::Refresh()
{
    SetInfo(dungeonController.GetDungeonHeroUIData(detailDungeonNum));
}

void DungeonHeroDetailView::LevelUpButton()
{
    PlaySoundCloseButton();
    dungeonController.UpgradeStage(detailDungeonNum, Bind(&DungeonHeroDetailView::OnUpgradeStage));
}

void DungeonHeroDetailView::GoForge()
{
    PlaySoundCloseButton();
    // Crafting may have changed what is held, so the price is weighed again when the forge goes
    // away.
    if (ForgeNewView* forge = ForgeNewView::OpenAt(forgeItemNum))
        forge->SetDestroyCallback(Bind(&DungeonHeroDetailView::Refresh));
}

void DungeonHeroDetailView::OnUpgradeStage(int stageId)
{
    SetInfo(dungeonController.GetDungeonHeroUIData(stageId));
    // Refresh comes before UpgradeDone, because the owner may hide this pane in answer to it.
    const auto onSeen = Bind([this, stageId] {
        Refresh();
        UpgradeDone(stageId);
    });
    if (auto* result = Create<HeroUpgradeComplete>(HeroUpgradeComplete::Path, onSeen))
        result->SetInfo(dungeonController.GetStageSelectHeroUIData(stageId));
}

bool DungeonHeroDetailView::OnBackPressed()
{
    // The screen's own handler hides pane and screen together.
    auto* screen = GetObject().GetInParents<DungeonHeroView>();
    return screen ? screen->OnBackPressed() : Base::OnBackPressed();
}

void DungeonHeroDetailView::OnCreate()
{
    Base::OnCreate();
    buttonLevelUp->onClick.Add(Bind(&DungeonHeroDetailView::LevelUpButton));
    buttonForge->onClick.Add(Bind(&DungeonHeroDetailView::GoForge));
}

void DungeonHeroDetailView::OnEnable()
{
    Base::OnEnable();
    // Blank until SetInfo, which therefore has to come after the enabling.
    InitSlot();
}

void DungeonHeroDetailView::ShowPrice(const DungeonHeroDetailUIData& hero)
{
    // At the highest level no item is looked up and both shortages stay false, so the price and
    // its warnings vanish together.
    const bool canRise = hero.heroLevel < MaxLevel;
    const std::optional<RewardUIData> item = canRise ? dungeonController.GetLevelUpItem(hero.idNum) : std::nullopt;
    // Exactly enough will do: 30 held against 30 needed passes, 29 does not.
    const bool lacksHearts = canRise && invenController.Star().Count() < hero.needStar;
    const bool lacksItem = item && invenController.GetItemCount(item->IdNum) < item->Count;
    // Set before the forge button is decided below; 0 stands for no item, and the button is then
    // hidden.
    forgeItemNum = item ? item->IdNum : 0;

    lvUpStarLabel->SetText(dungeonController.GetLevelUpStar(hero.idNum));
    lvUpStarLabel->GetObject().Parent()->SetActive(canRise);
    levelUpItem->SetActive(canRise);
    levelUpItem->SetInfo(item);
    notEnoughStarObj->SetActive(lacksHearts);
    notEnoughItemObj->SetActive(lacksItem);
    maxLevelMark->SetActive(!canRise);
    buttonForge->SetActive(item && forgeController.IsItemInCraftTable(forgeItemNum));

    // The top level is asked first, since neither shortage is set there and the last branch would
    // offer a purchase.
    if (!canRise)
        SetLevelUpButton("HERO_BTN_MAX", false);
    else if (lacksHearts || lacksItem)
        SetLevelUpButton("HERO_BTN_LACK", false);
    else
        SetLevelUpButton("ENTRACNE_FRAME_LVUP", true);
}

void DungeonHeroDetailView::SetLevelUpButton(std::string_view key, bool isEnabled)
{
    LabelLvUp->SetText(TextOf(key));
    buttonLevelUp->SetEnabled(isEnabled);
}
