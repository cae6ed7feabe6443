#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands about the merchant: abilities, the nickname, and the whole state that is fetched at each login.

struct UpgradeMerchantReqData {
    int type = 0; // 1 hit points, 2 speed, 3 sale bonus, 4 potion storage
    FIELDS(type)
};

struct UpgradeMerchantResData {
    int merchantAbilityType = 0;
    int abilityLevel = 0;
    AssetNetData usedAssetData;
    FIELDS(merchantAbilityType, abilityLevel, usedAssetData)
};

using UpgradeMerchantReqPacket = RequestOf<"UpgradeMerchantAbility", UpgradeMerchantReqData>;
using UpgradeMerchantResPacket = ResponseOf<UpgradeMerchantResData>;

struct RegisterNicknameReqData {
    std::string nickname;
    FIELDS(nickname)
};

struct RegisterNicknameResData {
    std::string registeredNickname;
    FIELDS(registeredNickname)
};

using RegisterNicknameReqPacket = RequestOf<"RegisterNickname", RegisterNicknameReqData>;
using RegisterNicknameResPacket = ResponseOf<RegisterNicknameResData>;

struct GetUserInfoReqData {
    FIELDS()
};

struct GetUserInfoResData {
    MainQuestNetData mainQuestData;
    std::vector<MainQuestRewardNetData> mainQuestRewardDataGroup;
    std::vector<SubQuestNetData> subQuestDataGroup;
    std::vector<SubQuestMemberNetData> subQuestMemberDataGroup;
    std::vector<SubQuestRewardNetData> subQuestRewardDataGroup;
    std::vector<InventoryNetData> inventoryData;
    std::vector<StageNetData> stageDataGroup;
    std::vector<stageCountNetData> stageCountDataGroup;
    std::vector<PostNetData> postDataGroup;
    std::vector<FreeGambleNetData> freeGambleDataGroup; // the gift box, then the artifact box
    std::vector<ArtifactNetData> artifactDataGroup;
    std::vector<ArtifactSlotNetData> artifactSlotDataGroup;
    std::optional<CommonNetData> commonData;
    UserNetData userData;
    std::vector<AssetNetData> assetData;
    TombNetData tombData;
    RemainingResetTimestampNetData remainingResetTimestamp;
    std::optional<ReceivedDailyEventData> receivedDailyEventData;
    FIELDS(mainQuestData, mainQuestRewardDataGroup, subQuestDataGroup, subQuestMemberDataGroup, subQuestRewardDataGroup,
           inventoryData, stageDataGroup, stageCountDataGroup, postDataGroup, freeGambleDataGroup, artifactDataGroup,
           artifactSlotDataGroup, commonData, userData, assetData, tombData, remainingResetTimestamp,
           receivedDailyEventData)

    static constexpr NeededList NeededLists[] = {{"postDataGroup", 0}, {"freeGambleDataGroup", 2}};

    void MarkRead(int realSeconds)
    {
        for (FreeGambleNetData& draw : freeGambleDataGroup)
            draw.curTime = realSeconds;
    }
};

using GetUserInfoReqPacket = RequestOf<"GetUserInfo", std::optional<GetUserInfoReqData>>;
using GetUserInfoResPacket = ResponseOf<GetUserInfoResData>;

struct GetExistingUserInfoReqData {
    std::int64_t corvVid = 0;
    FIELDS(corvVid)
};

struct GetExistingUserInfoResData {
    std::vector<AssetNetData> assetDataGroup;
    UserNetData userData;
    FIELDS(assetDataGroup, userData)
};

using GetExistingUserInfoReqPacket = RequestOf<"GetExistingUserInfo", GetExistingUserInfoReqData>;
using GetExistingUserInfoResPacket = ResponseOf<GetExistingUserInfoResData>;
