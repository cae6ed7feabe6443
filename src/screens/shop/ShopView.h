#pragma once

// The shop: a tab each of artifact boxes, gold, crystals and potions. The crystals are the platform store's, which it
// asks for them at every opening, and then for purchases that were cut off. The hub and the currency bar open it.

#include "engine/core/ApplicationState.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/shop/ShopGemUIData.h"

#include <span>

class Grid;
class ScrollView;

class ShopView : public MonoPopupBehaviour {
    COMPONENT(ShopView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UIPanelShopView";

    enum class TAB { ARTIFACT, GOLD, GEM, POTION };

    // Turns the open shop to that tab, or opens the shop there.
    static ShopView* Open(TAB tab);

    TAB StartWith = TAB::ARTIFACT;
    // Runs when a store purchase has gone to the mailbox.
    Action<> OnNewSprite;

    // Only explains itself while the first artifact slot is closed.
    void OnArtifact();
    void OnGold();
    void OnGem();
    void OnPotion();
    void OnRefund();

    void SetUI(std::span<const ShopGemUIData> products);
    void SetButtonUI(ShopType shopType);

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowTab(TAB tab);
    void TurnTo(ShopType shopType);
    Routine ListStoreProducts();

    void onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& shop, int balance);
    void onIAPRestoreCB(const corv::ResultAPI& result, const std::vector<corv::IAPProduct>& products,
                        const std::vector<std::string>& transactionIds);

    // What the store listed when it was last asked.
    static inline const PerApplication<std::vector<corv::IAPProduct>> productList;

    Ref<Button> artifactButton;
    Ref<Button> goldButton;
    Ref<Button> gemButton;
    Ref<Button> potionButton;
    // Each takes its button's place while its tab is shown.
    Ref<Object> artifactButtonOn;
    Ref<Object> goldButtonOn;
    Ref<Object> gemButtonOn;
    Ref<Object> potionButtonOn;
    Ref<Button> RefundButton;
    Ref<Grid> gridGem;
    Ref<ScrollView> scrollView;
    Ref<Object> reFundGuide;
    Ref<Object> emptyNotice;
    float artifactCellWidth = 0;
    float cellWidth = 0;

    // False while the store is being asked.
    bool isShopInfo = true;
};
