/*
 * Answers what the merchant's abilities are worth and what raising them costs, sends the ability
 * upgrade and the nickname, and credits refilled energy and tickets. Levels come from the
 * merchant, values and prices from the level table, and the gold and tickets are held by the
 * InventoryManager. A command stores its callback before SendCommand, which takes a copy of the
 * controller along; the success handlers update the held state first and call back afterwards.
 */
#include "gamestate/merchant/CharController.h"

#include "foundation/config/ConfigManager.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/inventory/InventoryManager.h"
#include "serverlink/NetTask.h"

using namespace MV::Table;

// Each ability has its own level, but all share one table: with HP at level 4 and speed at level
// 2, this reads row 4 and Speed reads row 2.
int CharController::HP() const
{
    return RowOf<CharLevelTableLoader>(HPLevel()).hp;
}

float CharController::Speed() const
{
    return RowOf<CharLevelTableLoader>(SpeedLevel()).spd;
}

float CharController::SaleBonus() const
{
    return RowOf<CharLevelTableLoader>(SaleBonusLevel()).saleBonus;
}

int CharController::Potion() const
{
    return RowOf<CharLevelTableLoader>(PotionLevel()).potion;
}

float CharController::GetStat(int level, CharLevelUpType type) const
{
    return AbilityLevel(RowOf<CharLevelTableLoader>(level), type).value;
}

int CharController::GetLevelUpGold(CharLevelUpType type) const
{
    const int level = Merchant().LevelOf(type);
    return level == 0 ? 0 : AbilityLevel(RowOf<CharLevelTableLoader>(level), type).levelUpGold;
}

MVError CharController::CharPossibleLevelUp(CharLevelUpType type) const
{
    const int cost = GetLevelUpGold(type);
    // A price of 0 stands for no further level, so the row that ends an ability has to carry a
    // levelUpGold of 0. An ability at level 0 ends here as well.
    if (cost == 0)
        return MVError::MaxLevel;
    return InventoryManager::Instance().CheckPrice(TypeCurrency::Gold, cost);
}

std::optional<CharUpGradeUIData> CharController::GetUpgradeUIData(CharLevelUpType type) const
{
    const int level = Merchant().LevelOf(type);
    const CharLevelTableInfo* next = CharLevelTableLoader::Instance().GetNextInfo(level);
    if (level == 0 || !next)
        return std::nullopt;
    return CharUpGradeUIData(RowOf<CharLevelTableLoader>(level), *next, type);
}

void CharController::UpgradeMerchat(Action<int, CharLevelUpType> callback, CharLevelUpType type)
{
    OnUpgradeCompletePopup = std::move(callback);
    UpgradeMerchantReqPacket request;
    request.requestData.type = static_cast<int>(type);
    SendCommand(*this, request, &CharController::OnUpgradeSuccess);
}

void CharController::OnUpgradeSuccess(const UpgradeMerchantResPacket& answer)
{
    const UpgradeMerchantResData& upgrade = answer.returnData;
    const auto type = static_cast<CharLevelUpType>(upgrade.merchantAbilityType);
    // Turned down before anything is taken when the ability has no next row, so inventory and
    // level stay as they are.
    if (const int level = Merchant().LevelOf(type); level != 0 && !CharLevelTableLoader::Instance().GetInfo(level + 1))
        return ShowNetworkAlert({.code = NetErrorCode::INVALID_DATA});
    InventoryManager::Instance().Remove(upgrade.usedAssetData.id, upgrade.usedAssetData.count);
    Merchant().CharLevelUp(type);
    OnUpgradeCompletePopup(upgrade.abilityLevel, type);
}

void CharController::MakeNickname(const std::string& text, Action<MVError> callback)
{
    if (!textBan)
        textBan.emplace();
    // Check answers true for a banned text, which is refused at once without a request.
    if (textBan->Check(text)) {
        callback(MVError::NicknameBan);
        return;
    }
    OnNicknameComplete = std::move(callback);
    RegisterNicknameReqPacket request;
    request.requestData.nickname = text;
    SendCommand(*this, request, &CharController::OnNicknameSuccess, &CharController::OnNicknameFail);
}

void CharController::OnNicknameSuccess(const RegisterNicknameResPacket& answer)
{
    Merchant().SetNickname(answer.returnData.registeredNickname);
    OnNicknameComplete(MVError::Success);
}

void CharController::OnNicknameFail(const ResponseResult& result)
{
    switch (result.code) {
    case NetErrorCode::NICKNAME_CONDITION: OnNicknameComplete(MVError::NicknameLengthFault); break;
    case NetErrorCode::NICKNAME_EXIST: OnNicknameComplete(MVError::NicknameDuplicate); break;
    // Every other code, whatever its cause, reaches the screen as NicknameNull.
    default: OnNicknameComplete(MVError::NicknameNull); break;
    }
}

void CharController::SetProfileImage(std::string address)
{
    // Drops each backslash, so that an escaped \/ becomes a plain slash.
    std::erase(address, '\\');
    Merchant().ProfileImage = std::move(address);
}

void CharController::IncreasePotion(int count) const
{
    // Add would call the change listeners even for 0, so it is left alone unless there is
    // something to credit.
    if (count > 0)
        InventoryManager::Instance().Add(TypeCurrency::Potion, count);
}

void CharController::IncreaseTicket(int count) const
{
    if (count > 0)
        InventoryManager::Instance().Add(TypeCurrency::ThombTicket, count);
}

void CharController::IncreaseEnergy() const
{
    // The next wait is set first, because Add calls the change listeners and they may read it.
    Merchant().NextChargeEnergySeconds = ConfigManager::Instance().Option()->potionRecoverySec;
    IncreasePotion(1);
}

void CharController::IncreaseTicketEnergy() const
{
    // As in IncreaseEnergy, the wait is renewed before the listeners hear of the ticket.
    Merchant().NextChargeTicketSeconds = ConfigManager::Instance().Option()->ticketRecoverySec;
    IncreaseTicket(1);
}

void CharController::IncreaseGiftboxTicket() const
{
    InventoryManager::Instance().Add(TypeCurrency::GiftBoxTicket, 1);
}
