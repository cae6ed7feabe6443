#include "standin/server/rules/Commands.h"

#include "standin/server/rules/ArtifactRules.h"
#include "standin/server/rules/InventoryRules.h"
#include "standin/server/rules/MailRules.h"
#include "standin/server/rules/MainQuestRules.h"
#include "standin/server/rules/MerchantRules.h"
#include "standin/server/rules/ShopRules.h"
#include "standin/server/rules/StageRules.h"
#include "standin/server/rules/SubQuestRules.h"
#include "standin/server/rules/TombRules.h"

#include <algorithm>

namespace standin {
namespace {

struct Route {
    std::string_view name;
    Json (*run)(Turn&, const Json&);
};

template <class Packet, auto Rule>
constexpr Route RouteTo{Packet::ApiName, [](Turn& turn, const Json& data) {
                            return ToJson(Rule(turn, FromJson<decltype(Packet::requestData)>(data)));
                        }};

constexpr Route Routes[] = {
    RouteTo<GetUserInfoReqPacket, GetUserInfo>,
    RouteTo<RegisterNicknameReqPacket, RegisterNickname>,
    RouteTo<UpgradeMerchantReqPacket, UpgradeMerchant>,

    RouteTo<MakeItemReqPacket, MakeItem>,
    RouteTo<SellItemReqPacket, SellItem>,
    RouteTo<UpgradeInventoryReqPacket, UpgradeInventory>,
    RouteTo<DevAddItemReqPacket, DevAddItem>,

    RouteTo<OpenEquipmentSlotReqPacket, OpenArtifactSlot>,
    RouteTo<EquipArtifactReqPacket, EquipArtifact>,
    RouteTo<UnEquipArtifactReqPacket, UnequipArtifact>,
    RouteTo<UpgradeArtifactReqPacket, UpgradeArtifact>,

    RouteTo<BuyStoreItemReqPacket, BuyStoreItem>,
    RouteTo<TryGambleReqPacket, TryGamble>,
    RouteTo<TryFreeGambleReqPacket, TryFreeGamble>,

    RouteTo<ClearMainQuestReqPacket, ClearMainQuest>,
    RouteTo<GetMainQuestReqPacket, GetMainQuest>,
    RouteTo<GetSubQuestDataReqPacket, GetSubQuest>,
    RouteTo<ClearSubQuestReqPacket, ClearSubQuest>,
    RouteTo<CancelSubQuestReqPacket, CancelSubQuest>,

    RouteTo<StartGameReqPacket, StartGame>,
    RouteTo<EndGameReqPacket, EndGame>,
    RouteTo<UpgradeStageReqPacket, UpgradeStage>,

    RouteTo<EnterTombReqPacket, EnterTomb>,
    RouteTo<SelectTombLevelPacket, SelectTombLevel>,
    RouteTo<StartTombGameReqPacket, StartTombGame>,
    RouteTo<EndTombGameReqPacket, EndTombGame>,

    RouteTo<RefreshPostReqPacket, RefreshPost>,
    RouteTo<TransferredPostItemReqPacket, TransferPostItem>,
    RouteTo<TransferAllPostItemReqPacket, TransferAllPostItem>,
};

} // namespace

Json RunCommand(Turn& turn, std::string_view name, const Json& requestData)
{
    const Route* route = std::ranges::find(Routes, name, &Route::name);
    Require(route != std::end(Routes), NetErrorCode::INVALID_REQUEST, "no such command");
    return route->run(turn, requestData);
}

} // namespace standin
