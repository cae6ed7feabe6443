#pragma once

// The merchant screen: the four abilities that gold can raise, and the artifact slots of the current set with the
// switch between the two sets. The hub opens it, and so does the shortcut of a quest that asks for one of these.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/quests/QuestUIData.h"

class Label;
class Sprite;
class UIButtonEx;

class CharInfoView : public MonoPopupBehaviour {
    COMPONENT(CharInfoView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/CharInfo/UICharInfo";

    // The requirement that has led here. With ArtifactEquipCheck the artifact panel opens at once.
    void SetQuestFootStep(const QuestUIData& questData, QuestType type);
    // Closes the screen if that requirement is met.
    void UpgradeDone();

    // Redraw everything, the two values that artifacts add to, and the slots.
    void SetCharInfoUI();
    void SetHpSpdUI();
    void ArtifactSlotUI();
    // Redraw the artifact and the socket of the selected slot, for the artifact screens.
    void SlotSpriteItemChange();
    void SlotSpriteBgChange();

    // Buys the next level of the ability whose offer was opened last.
    void CharLevelUp();
    void UpgradeCompletePopUp(int level, CharLevelUpType type);

    void OnCreate() override;
    void OnEnable() override;

private:
    struct AbilityRow {
        CharLevelUpType type;
        Label& level;
        Button& levelUp;
        Button& maxLevel;
    };

    std::array<AbilityRow, 4> AbilityRows() const;
    void OfferLevelUp(CharLevelUpType type);

    void ChooseSet(ArtifactEquipType set);
    void ToggleOnChange(ArtifactEquipType set);
    void OpenArtifactPanel();
    void OnSlotClick(int n);
    void ArtifactSlotOpen(int n);
    void ShowToolTip(int n);
    void HideToolTip() { artifactToopTip->SetActive(false); }

    Ref<Label> hpLvLabel;
    Ref<Label> hpLabel;
    Ref<Label> spdLvLabel;
    Ref<Label> spdLabel;
    Ref<Label> saleBonusLabel;
    Ref<Label> potionLabel;
    Ref<Label> saleBonusLvLabel;
    Ref<Label> potionLvLabel;
    Ref<Button> hPLvUpButton;
    Ref<Button> spdLvUpButton;
    Ref<Button> saleBonusLvUpButton;
    Ref<Button> potionLvUpButton;
    Ref<Button> hpMaxLvButton;
    Ref<Button> spdMaxLvButton;
    Ref<Button> saleBonusMaxLvButton;
    Ref<Button> potionMaxLvButton;
    Ref<Button> ToggleNormalButton;
    Ref<Button> ToggleTombButton;
    Ref<Object> ToggleNomalOnSprite;
    Ref<Object> ToggleTombOnSprite;
    Ref<Object> artifactToopTip;
    Ref<Button> artifactPopUpButton;
    std::vector<Ref<UIButtonEx>> artifactButton;
    std::vector<Ref<Sprite>> artifactSprite;

    CharController charController;
    ArtifactController artifactController;
    CharLevelUpType charLevelUpType = CharLevelUpType::DEFAULT;
    std::optional<QuestUIData> questFootStep;
};
