/*
 * Shows one request of a quest as a row, with a picture, a text and buttons that lead to where it
 * can be met. SetInfo clears the row, keeps the request in currentData and picks a Show method by
 * its type; these turn on the buttons that suit it. The MoveTo methods read currentData later,
 * when a button is touched, and open the screen in question, some of them passing the request
 * along so that the screen can guide the player.
 */
#include "screens/quests/QuestSlotBox.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resources/DataFault.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/ItemTables.h"
#include "foundation/tables/StageTables.h"
#include "foundation/text/Texts.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/quests/QuestController.h"
#include "run/tomb/TombDifficultySelect.h"
#include "run/tomb/TombMapview.h"
#include "screens/worldmap/WorldMapView.h"
#include "town/forge/ForgeNewView.h"
#include "town/heroes/DungeonHeroSlot.h"
#include "town/heroes/DungeonHeroView.h"
#include "town/items/DungeonShortcutPopup.h"
#include "town/items/InventoryItem.h"
#include "town/merchant/CharInfoView.h"

namespace {

constexpr int DungeonIcons = 5;
constexpr int ItemIconSize = 110;
constexpr float HeroSlotScale = 0.7F;
constexpr std::string_view Unknown = "?";
constexpr std::string_view MerchantIcon = "Q_merchant";

// The close action of a screen whose changes no manager reports.
void RedrawQuests()
{
    QuestController().OnChange();
}

} // namespace

DEFINE_COMPONENT(QuestSlotBox, mainIconSprite, infoLabel, craftButton, dungeonButton, dungeonMoveButton,
                 completeMarkSprite, buttonGrid)

std::string QuestSlotBox::DungeonImageResource(int dungeonNum)
{
    // 3 gives "dg3"; 0 or 6 gives an empty name, as there is no icon for it.
    return dungeonNum >= 1 && dungeonNum <= DungeonIcons ? Format("dg{0}", dungeonNum) : "";
}

std::string QuestSlotBox::GetStageName(int stageNum)
{
    return TextOf(Format("ENTRANCE_DNAME_{0}", stageNum));
}

void QuestSlotBox::OnCreate()
{
    dungeonButton->onClick.Set(Bind(&QuestSlotBox::MoveToDungeon));
    craftButton->onClick.Set(Bind(&QuestSlotBox::MoveToForge));
}

void QuestSlotBox::SetInfo(const QuestUIData& info)
{
    // The row must be blank first, because the cases below only turn on what they need.
    RefreshUI();
    // Has to be set before the switch, since the Show methods take the request from here and not
    // as an argument.
    currentData = info;

    const int id = info.RequestID;
    switch (info.Type) {
    case QuestType::None: break;
    case QuestType::StageClear: ShowStage("MAINQUEST_FRAME_10"); break;
    case QuestType::StageClearedFirst: ShowStage("MAINQUEST_FRAME_20"); break;
    case QuestType::RequestItem:
    case QuestType::ItemIsInInvenCheck: ShowItem(); break;
    case QuestType::LevelUpWorker: ShowHero(); break;
    case QuestType::UpPlayerHPLv: Show(MerchantIcon, TextOf("MAINQUEST_FRAME_50", id)); break;
    case QuestType::UpPlayerSPDLv: Show(MerchantIcon, TextOf("MAINQUEST_FRAME_60", id)); break;
    // RequestID is the number of clears wanted here, not a stage: with 5 wanted and 2 done, the
    // text ends in "(2/5)".
    case QuestType::AnyStageClear:
        Show("dg1", TextOf("MAINQUEST_FRAME_70", id) + Format("({0}/{1})", info.CurState, id));
        break;
    case QuestType::LevelUpAnyWorker: Show("heroUp", TextOf("MAINQUEST_FRAME_80", id)); break;
    case QuestType::PlayerHPLv: Show(MerchantIcon, TextOf("MAINQUEST_FRAME_90", id)); break;
    case QuestType::PlayerSPDLv: Show(MerchantIcon, TextOf("MAINQUEST_FRAME_100", id)); break;
    case QuestType::ArtifactEquipCheck: Show("icon_GetA", TextOf("MAINQUEST_FRAME_120")); break;
    case QuestType::TombStageClearedFirst: ShowTombFloor(); break;
    }

    // Comes after the switch, which may have turned these buttons on. A request that is met shows
    // its mark and offers no way to go.
    if (info.IsClear) {
        completeMarkSprite->SetActive(true);
        craftButton->SetActive(false);
        dungeonButton->SetActive(false);
        dungeonMoveButton->SetActive(false);
    }
    buttonGrid->Reposition();
}

void QuestSlotBox::RefreshUI()
{
    infoLabel->SetActive(false);
    craftButton->SetActive(false);
    dungeonButton->SetActive(false);
    dungeonMoveButton->SetActive(false);
    completeMarkSprite->SetActive(false);
    mainIconSprite->SetSprite({});
    // ShowItem makes the picture transparent; without this reset, a row used again for another
    // kind would keep it invisible.
    mainIconSprite->SetColor({});
    // Removes the hero's card or the item icon that an earlier request put under the picture.
    MVResource::DestroyChildren(mainIconSprite->GetObject());
}

// The common way for requests with a place to go to: it also wires the move button. ShowItem and
// the fallbacks for missing data do not pass through here, so their move button stays hidden.
void QuestSlotBox::Show(std::string_view icon, std::string_view text)
{
    mainIconSprite->SetSprite(icon);
    ShowText(text);
    MoveToButtonOnClick(currentData.Type);
}

void QuestSlotBox::ShowText(std::string_view text)
{
    infoLabel->SetActive(true);
    infoLabel->SetText(text);
}

// For an id that no table row answers to: the fault is reported, and the player still gets a text,
// with question marks for the names.
void QuestSlotBox::ShowMissing(std::string_view file, std::string_view text)
{
    ReportMissingRow(file, currentData.RequestID);
    ShowText(text);
}

void QuestSlotBox::ShowStage(std::string_view key)
{
    const int clears = currentData.RequestValue;
    if (const auto stage = dungeonController.GetStageInfo(currentData.RequestID))
        Show(DungeonImageResource(stage->DungeonNum), TextOf(key, TextOf(stage->Name), stage->FloorNum, stage->HeroName,
                                                             GetStageName(stage->DungeonNum), clears));
    else
        ShowMissing(MV::Table::StageInfoTableInfo::File, TextOf(key, Unknown, Unknown, Unknown, "", clears));
}

void QuestSlotBox::ShowHero()
{
    constexpr std::string_view Key = "MAINQUEST_FRAME_40";
    const int level = currentData.RequestValue;
    const auto stage = dungeonController.GetStageInfo(currentData.RequestID);
    if (!stage) {
        ShowMissing(MV::Table::StageInfoTableInfo::File, TextOf(Key, Unknown, Unknown, Unknown, level));
        return;
    }
    // The picture is left empty because the hero's card is put in its place. Show still sets the
    // text and the move button, even if the card cannot be made.
    Show({}, TextOf(Key, TextOf(stage->Name), stage->FloorNum, stage->HeroName, level));
    if (auto* slot = MVResource::Instantiate<DungeonHeroSlot>(&mainIconSprite->GetObject(), DungeonHeroSlot::Path)) {
        slot->SetInfo(dungeonController.GetDungeonHeroUI(stage->IdNum));
        slot->detailHero = {}; // the card may have been in the heroes' screen
        slot->GetObject().SetLocalScale(Vec2(HeroSlotScale));
    }
}

void QuestSlotBox::ShowItem()
{
    // RequestItem asks for a number of items, so the name stands alone and the icon bears the
    // count. The other kind only asks whether the item is there, so it gets a sentence and no
    // count.
    const bool isCounted = currentData.Type == QuestType::RequestItem;
    const auto describe = [isCounted](std::string_view name) {
        return isCounted ? std::string(name) : TextOf("MAINQUEST_FRAME_110", name);
    };
    const auto item = invenController.GetItemUIData(currentData.RequestID, currentData.RequestValue);
    if (!item) {
        ShowMissing(MV::Table::ItemTableInfo::File, describe(Unknown));
        return;
    }
    ShowText(describe(item->ItemName));
    // Set even though the icon normally covers it: if the icon cannot be made, this picture stays
    // visible in its stead.
    mainIconSprite->SetSprite(item->ResName);
    if (auto* icon = MVResource::Instantiate<InventoryItem>(&mainIconSprite->GetObject(), InventoryItem::Path)) {
        icon->SetItemSize(ItemIconSize);
        icon->SetItem(*item, InventoryItem::ItemType::quest);
        icon->itemCount->SetActive(isCounted);
        mainIconSprite->SetColor(Color().WithAlpha(0)); // or the picture would show twice
    }
    // Each way is offered only if it can yield the item, so a row may have both buttons, one or
    // none.
    craftButton->SetActive(forgeController.IsItemInCraftTable(item->ItemID));
    dungeonButton->SetActive(dungeonController.IsStageRewardItem(item->ItemID));
}

void QuestSlotBox::ShowTombFloor()
{
    constexpr std::string_view Key = "MAINQUEST_FRAME_130";
    // For this kind RequestID is the difficulty and RequestValue the floor. Both are needed to
    // find the row, so a miss is reported here with both numbers instead of through ShowMissing,
    // which names the id alone.
    if (const auto floor = dungeonController.GetTombUIData(currentData.RequestID, currentData.RequestValue))
        Show("robStageOpened", TextOf(Key, floor->tombNum));
    else {
        DataFault::Report(MV::Table::TombInfoTableInfo::File,
                          Format("there is no floor {0} of difficulty {1}, which a quest names",
                                 currentData.RequestValue, currentData.RequestID));
        ShowText(TextOf(Key, currentData.RequestValue));
    }
}

void QuestSlotBox::MoveToButtonOnClick(QuestType type)
{
    Listeners<>& onClick = dungeonMoveButton->onClick;
    // Listeners add up, so without this a row that is filled again would also run the action of
    // its former request.
    onClick.Clear();
    dungeonMoveButton->SetActive(true);
    dungeonMoveButton->GetObject().GetInChildren<Label>()->SetText(TextOf("BTN_007"));

    switch (type) {
    case QuestType::StageClear:
    case QuestType::StageClearedFirst: onClick.Add(Bind(&QuestSlotBox::MoveToStage)); break;
    case QuestType::AnyStageClear: onClick.Add(Bind(&QuestSlotBox::MoveToWorldMap)); break;
    case QuestType::LevelUpWorker:
    case QuestType::LevelUpAnyWorker: onClick.Add(Bind(&QuestSlotBox::MoveToHero)); break;
    case QuestType::UpPlayerHPLv:
    case QuestType::UpPlayerSPDLv:
    case QuestType::PlayerHPLv:
    case QuestType::PlayerSPDLv: onClick.Add(Bind(&QuestSlotBox::MoveToMerchant)); break;
    case QuestType::ArtifactEquipCheck: onClick.Add(Bind(&QuestSlotBox::MoveToArtifacts)); break;
    case QuestType::TombStageClearedFirst: onClick.Add(Bind(&QuestSlotBox::MoveToTomb)); break;
    // SetInfo does not bring these kinds here: items have the forge and dungeon buttons instead,
    // and None shows nothing.
    case QuestType::None:
    case QuestType::RequestItem:
    case QuestType::ItemIsInInvenCheck: break;
    }
}

void QuestSlotBox::MoveToStage()
{
    MonoPopupBehaviour::Pop();
    if (auto* map = MonoPopupBehaviour::Create<WorldMapView>(WorldMapView::Path))
        map->SetOpenedCallback(currentData.RequestID);
}

void QuestSlotBox::MoveToWorldMap()
{
    // Takes the top popup off first, so that the map replaces the quest screen instead of lying
    // over it.
    MonoPopupBehaviour::Pop();
    MonoPopupBehaviour::Create(WorldMapView::Path);
}

void QuestSlotBox::MoveToHero()
{
    // The quest screen stays open underneath, so RedrawQuests brings its rows up to date when the
    // heroes' screen closes.
    if (auto* heroes = MonoPopupBehaviour::Create<DungeonHeroView>(DungeonHeroView::Path, &RedrawQuests)) {
        heroes->SetDetailView(currentData.RequestID);
        heroes->SetQuestFootStep(currentData);
    }
}

void QuestSlotBox::MoveToMerchant()
{
    if (auto* merchant = MonoPopupBehaviour::Create<CharInfoView>(CharInfoView::Path))
        merchant->SetQuestFootStep(currentData, QuestType::None);
}

void QuestSlotBox::MoveToArtifacts()
{
    // The same screen as in MoveToMerchant, but told to guide the player to the artifacts, and
    // with a redraw of the quests when it closes.
    if (auto* merchant = MonoPopupBehaviour::Create<CharInfoView>(CharInfoView::Path, &RedrawQuests))
        merchant->SetQuestFootStep(currentData, QuestType::ArtifactEquipCheck);
}

void QuestSlotBox::MoveToTomb()
{
    // A level of 0 means that no difficulty has been chosen yet, so the choice opens first; from 1
    // on, the map opens directly.
    const bool hasDifficulty = DungeonManager::Instance().TombData().current_level >= 1;
    MonoPopupBehaviour::Create(hasDifficulty ? TombMapview::Path : TombDifficultySelect::Path);
}

void QuestSlotBox::MoveToDungeon()
{
    PlayButtonSound();
    // RequestID is an item here, as only ShowItem turns this button on; the same holds for the
    // forge button.
    DungeonShortcutPopup::Open(currentData.RequestID);
}

void QuestSlotBox::MoveToForge()
{
    PlayButtonSound();
    // The guidance is given only if the forge did open.
    if (ForgeNewView* forge = ForgeNewView::OpenAt(currentData.RequestID))
        forge->SetQuestFootStep(currentData);
}
