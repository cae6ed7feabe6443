#pragma once

#include "foundation/text/TextBan.h"
#include "gamestate/common/MVError.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/merchant/CharUpGradeUIData.h"
#include "serverlink/packets/UserPackets.h"

#include <optional>

// The merchant's rules: what the abilities give and cost, their level-up, the nickname, and what the town's timers
// grant. It also fetches the player's whole state at login. A screen keeps one or makes it on the spot.
class CharController {
public:
    int HP() const;
    float Speed() const;
    float SaleBonus() const;
    int Potion() const; // the most energy that the player can hold
    float GetStat(int level, CharLevelUpType type) const;

    // What the next level costs; 0 at the highest.
    int GetLevelUpGold(CharLevelUpType type) const;
    int hpLvUpGold() const { return GetLevelUpGold(CharLevelUpType::HP); }
    int SpeedLvUpGold() const { return GetLevelUpGold(CharLevelUpType::SPEED); }
    int SaleBonusLvUpGold() const { return GetLevelUpGold(CharLevelUpType::SALEBONUS); }
    int PotionLvUpGold() const { return GetLevelUpGold(CharLevelUpType::POTIONMAX); }

    // MaxLevel, NotEnoughCurrency or Success.
    MVError CharPossibleLevelUp(CharLevelUpType type) const;
    // None for DEFAULT, and at the table's last level.
    std::optional<CharUpGradeUIData> GetUpgradeUIData(CharLevelUpType type) const;
    void UpgradeMerchat(Action<int /*new level*/, CharLevelUpType> callback, CharLevelUpType type);

    // Answers Success or one of the Nickname errors, and never shows an alert.
    void MakeNickname(const std::string& text, Action<MVError> callback);

    // Fetches the player's state into all managers. Answers false, with nothing filled, for an account without one.
    void GetUserInfoTask(Action<bool> callback);
    void SetUserInfo(const GetUserInfoResPacket& answer) const;

    int Level() const { return Merchant().Level; }
    int HPLevel() const { return Merchant().HPLevel; }
    int SpeedLevel() const { return Merchant().SpeedLevel; }
    int SaleBonusLevel() const { return Merchant().SaleBonusLevel; }
    int PotionLevel() const { return Merchant().PotionLevel; }
    int ExpandLevel() const { return Merchant().ExpandLevel; }
    const std::string& Nickname() const { return Merchant().Nickname(); }
    bool IsDailyReward() const { return Merchant().IsDailyReward; }
    float TimerSinceReset() const { return Merchant().TimerSinceReset; }
    int NextChargeEnergySeconds() const { return Merchant().NextChargeEnergySeconds; }
    int NextChargeTicketSeconds() const { return Merchant().NextChargeTicketSeconds; }
    int NextChargeGiftBoxTicketSeconds() const { return Merchant().NextChargeGiftBoxTicketSeconds; }
    int NextHumbleBoxRemainSec() const { return Merchant().NextHumbleBoxRemainSeconds; }
    float SceneChangeStartTime() const { return Merchant().SceneChangeStartTime; }
    bool IsSceneChangePotion() const { return Merchant().IsSceneChangePotion; }
    bool IsSceneChangeTicket() const { return Merchant().IsSceneChangeTicket; }

    // The address of the player's profile picture, with the backslashes of its JSON form removed; empty for none.
    static const std::string& ProfileImage() { return Merchant().ProfileImage; }
    static void SetProfileImage(std::string address);

    void SetOnChange(const Action<>& listener) const { Merchant().OnChange().Add(listener); }
    // Takes the Action that was set, or the component that bound it. A destroyed component leaves by itself.
    void RemoveOnChange(const auto& listener) const { Merchant().OnChange().Remove(listener); }

    // What fell due while the town's timers were not running.
    void IncreasePotion(int count) const;
    void IncreaseTicket(int count) const;
    // One tick of a timer: the first two also wind it up again.
    void IncreaseEnergy() const;
    void IncreaseTicketEnergy() const;
    void IncreaseGiftboxTicket() const;
    // Stop the timers.
    void SetEnergyChargeSeconds() const { Merchant().NextChargeEnergySeconds = 0; }
    void SetTicketChargeSeconds() const { Merchant().NextChargeTicketSeconds = 0; }

private:
    static CharManager& Merchant() { return CharManager::Instance(); }

    void OnUpgradeSuccess(const UpgradeMerchantResPacket& answer);
    void OnNicknameSuccess(const RegisterNicknameResPacket& answer);
    void OnNicknameFail(const ResponseResult& result);
    void OnGetUserInfoSuccess(const GetUserInfoResPacket& answer);
    void OnGetUserInfoFail(const ResponseResult& result);

    Action<int, CharLevelUpType> OnUpgradeCompletePopup;
    Action<MVError> OnNicknameComplete;
    Action<bool> OnCompleteCallback;
    std::optional<MV::Language::TextBan> textBan; // read at the first nickname
};
