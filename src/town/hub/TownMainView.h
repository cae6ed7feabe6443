#pragma once

// The hub: the bottom popup of the town, which is never closed and from which every other town screen opens. It also
// keeps the badges, runs the gift box's timer, and shows the platform's news and exit dialog. TownMainViewRoutes.cpp
// holds the ways to the other screens.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "serverlink/packets/TombPackets.h"

#include <memory>

class ItemData;
class Label;
class Sprite;
class TextureWidget;

class TownMainView : public MonoPopupBehaviour {
    COMPONENT(TownMainView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Town/UITown";

    // Null outside the town.
    static TownMainView* Find();
    static void Exit();

    // Shows the buttons of the packages that are on offer, and hides the others.
    void CheckPackageIcon();
    // Refreshes the shop's badge. `count` is the number of artifact tickets; for 0 it looks that up.
    void ArtifactNewSprite(int count);
    // Turn the badge for a purchase in the mailbox on and off.
    void OnPostNew();
    void OnHideNewSprite();
    // Keeps the gift box's look in step with its tickets.
    void OnChangeCurrency(int idNum, int count);
    // Deletes the local files and empties the stores. No button of the hub does this.
    void OnButtonReset();

    // Asks whether to leave the game.
    bool OnBackPressed() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BindButtons();
    void SetTombButton();
    Routine RemovePanelBlack();

    // Whether the quest corner has taken the screen for a quest that is ready.
    bool QuestNotifyCheck();
    // Opens the page that the last run asked for.
    void ReopenPage();

    void OnButtonForge();
    void OnButtonShop();
    void OnButtonMyInfo();
    void OnButtonDungeon();
    void OnButtonInventory();
    void OnButtonOption();
    void OnButtonDungeonHero();
    void OnButtonPost();
    void OnButtonPackage1();
    void OnButtonPackage2();
    void OpenPackage(int type);

    void OnButtonTomb();
    void OnButtonTombNotOpen();
    void OnEnterSuccess(const EnterTombResPacket& answer);
    static void OnEnterFail(const ResponseResult& result);

    void OnButtonGiftBox();
    // Null when the box could not be opened.
    void OnGiftBoxResult(const std::shared_ptr<const ItemData>& won);
    void RefreshGiftBox();
    Routine GifBoxTimer(int destTime);

    void OnButtonNews();
    Routine ShowNews();

    Ref<Button> btnForge;
    Ref<Button> btnShop;
    Ref<Button> btnPlyerInfo;
    Ref<Button> btnDungeon;
    Ref<Button> btnInventory;
    Ref<Button> btnOption;
    Ref<Button> btnDungeonHero;
    Ref<Button> btnTomb;
    Ref<Button> btnGiftBox;
    Ref<Button> btnPost;
    Ref<Button> btnPackage1;
    Ref<Button> btnPackage2;
    Ref<Button> btnNews;
    Ref<TextureWidget> profileSprite;
    Ref<Label> userNameLabel;
    Ref<Sprite> spriteGiftBoxOn;
    Ref<Sprite> spriteGiftBoxOff;
    // Mail was waiting when the town opened; a purchase has arrived since.
    Ref<Sprite> spriteNewPost;
    Ref<Sprite> postNewSprite;
    Ref<Sprite> artifactTicketSprite;
    // Covers the town while it is set up.
    Ref<Object> panelBlack;

    bool isGiftBoxOn = false;
};
