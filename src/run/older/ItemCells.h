#pragma once

// Three small cells of the older quest and reward lists. Each shows what it is told, and its object owns it.

#include "engine/scene/Component.h"
#include "foundation/tables/ItemTables.h"

class Label;
class Sprite;

struct SimpleItemInfo {
    SimpleItemInfo(const MV::Table::ItemTableInfo& row, int amount)
        : id(row.IDNum), itemName(row.strItemNameKr), resName(row.strResName), amount(amount)
    {}

    int id;
    std::string itemName;
    std::string resName;
    int amount;
};

// An offer to trade.
class QuestPopupInventoryItemControl : public Component {
    COMPONENT(QuestPopupInventoryItemControl, Component)

public:
    void SetOutline(bool visible) const { outline->SetActive(visible); }
    std::vector<SimpleItemInfo>& GetItemList() { return items; }

    void OnStart() override;

private:
    Ref<Label> buttonLabel;
    Ref<Object> outline;
    std::vector<SimpleItemInfo> items;
};

// An item and how many of it.
class QuestPopUpRsItemControl : public Component {
    COMPONENT(QuestPopUpRsItemControl, Component)

public:
    void SetInfo(std::string_view icon, int count) const;

private:
    Ref<Sprite> iconSprite;
    Ref<Label> countLabel;
};

namespace MV::InGame {

// The gold that a stage may bring.
class InGamePreviewRewardItem : public Component {
    COMPONENT(InGamePreviewRewardItem, Component)

public:
    // The type 0 is a question mark, and the amount -1 a dash.
    void SetInfo(int rewardType, int gold) const;

private:
    Ref<Sprite> iconSprite;
    Ref<Label> countLabel;
    Ref<Sprite> bottomSprite;
    Ref<Object> questionMark;
};

} // namespace MV::InGame
