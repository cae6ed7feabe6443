/*
 * Keeps the merchant's levels, nickname and timer marks, and applies changes to them. The login
 * fills them through SetData; later gains go through CharLevelUp, which reports HP and speed to
 * the quests and potion storage to the listeners. StartRefillTimers leaves a clock reading and two
 * flags behind for the town's bars.
 */
#include "gamestate/merchant/CharManager.h"

#include "engine/core/Time.h"
#include "gamestate/quests/QuestManager.h"

void CharManager::Initialize()
{
    Level = HPLevel = SpeedLevel = SaleBonusLevel = PotionLevel = ExpandLevel = 1;
    NextChargeEnergySeconds = 0;
    IsIntroRead = false;
}

void CharManager::SetData(const UserNetData& user)
{
    HPLevel = user.hp_level;
    SpeedLevel = user.speed_level;
    SaleBonusLevel = user.sale_bonus_level;
    PotionLevel = user.potion_storage_level;
    nickname = user.nickname;
}

int CharManager::LevelOf(CharLevelUpType type) const
{
    switch (type) {
    case CharLevelUpType::HP: return HPLevel;
    case CharLevelUpType::SPEED: return SpeedLevel;
    case CharLevelUpType::SALEBONUS: return SaleBonusLevel;
    case CharLevelUpType::POTIONMAX: return PotionLevel;
    default: return 0;
    }
}

void CharManager::CharLevelUp(CharLevelUpType type)
{
    switch (type) {
    case CharLevelUpType::HP:
        ++HPLevel;
        QuestManager::Instance().Notify(AchievementType::LevelUpHP);
        break;
    case CharLevelUpType::SPEED:
        ++SpeedLevel;
        QuestManager::Instance().Notify(AchievementType::LevelUpSpeed);
        break;
    case CharLevelUpType::SALEBONUS: ++SaleBonusLevel; break;
    case CharLevelUpType::POTIONMAX:
        ++PotionLevel;
        IsSceneChangePotion = false; // the energy bar counts afresh against the new limit
        // Called after PotionLevel has risen, so a listener that reads it gets the new level.
        onChage();
        break;
    default: break;
    }
}

bool CharManager::CreateNickname(std::string text)
{
    if (!nickname.empty())
        return false;
    nickname = std::move(text);
    return true;
}

void CharManager::StartRefillTimers(int energySeconds, int ticketSeconds)
{
    NextChargeEnergySeconds = energySeconds;
    NextChargeTicketSeconds = ticketSeconds;
    // Both counts run from this one reading: 90 seconds noted at 500 fall due at 590.
    SceneChangeStartTime = static_cast<float>(Time::Real());
    IsSceneChangePotion = IsSceneChangeTicket = true;
}
