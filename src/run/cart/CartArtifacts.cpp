// The seven artifact effects, and how they show.

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "run/cart/Cart.h"
#include "run/stage/StageManager.h"
#include "serverlink/packets/DungeonPackets.h"
#include "serverlink/packets/TombPackets.h"

namespace {

// Artifact ids run on from here in the order of the figures, so 30001 feeds m_function1 and 30007
// feeds m_function7.
constexpr int FirstArtifactId = 30001;
// Slots 0 to 2 count in a stage, and slots from 3 up in a tomb.
constexpr int FirstTombSlot = 3;
constexpr float ShieldAfterHitChance = 20;

constexpr std::string_view HpUpEffect = "Prefab/ScenePrefab/InDungeon/IGEffectHPUp";
constexpr std::string_view SpeedUpEffect = "Prefab/ScenePrefab/InDungeon/IGEffectSPDUp";
constexpr std::string_view ShieldEffect = "Prefab/ScenePrefab/InDungeon/IGEffectInvincibleLoopBlue";
constexpr std::string_view ShieldEndEffect = "Prefab/ScenePrefab/InDungeon/IGEffectInvincibleEndBlue";
constexpr std::string_view EvadeEffect = "Prefab/ScenePrefab/InDungeon/IGEffectEvade";
constexpr std::string_view ReviveEffect = "Prefab/ScenePrefab/InDungeon/IGEffectRevive";
constexpr std::string_view TextPath = "Prefab/ScenePrefab/InDungeon/IGEFFont";

// True `chance` times in 99.
bool Roll(float chance)
{
    // The lowest draw is 1, so a chance of 0, which an unequipped artifact has, never succeeds.
    // With a chance of 20, the draws 1 to 20 do.
    return static_cast<float>(Random::Range(1, 100)) <= chance;
}

int PercentOf(int amount, float percent)
{
    // The fraction is cut off: 10 percent of 155 is 15.5 and gives 15.
    return static_cast<int>(static_cast<float>(amount) * percent / 100);
}

void PutAway(const Ref<Object>& effect)
{
    if (effect)
        MVResource::Destroy(*effect);
}

} // namespace

void Cart::SetCartInfo(const StartGameResData& data)
{
    SetStartValues(data.hp, data.speed, data.equippedArtifactGroup, false);
}

void Cart::SetTombCartInfo(const StartTombGameResData& data)
{
    SetStartValues(data.hp, data.speed, data.equippedArtifactGroup, true);
}

void Cart::SetStartValues(int hp, float speed, const std::vector<IngameArtifactNetData>& artifacts, bool isTombSet)
{
    m_HpMax = m_nHp = hp;
    m_nOriginSpeed = m_MoveSpeed = speed;
    // The order is the mapping from id to effect: id 30003 gives index 2, which is m_function3.
    const std::array figures{&m_function1, &m_function2, &m_function3, &m_function4,
                             &m_function5, &m_function6, &m_function7};
    for (const IngameArtifactNetData& artifact : artifacts) {
        // The subtraction is unsigned, so an id below the first wraps round to a huge number, and
        // the one size check below rejects ids on both sides.
        const auto effect = static_cast<std::size_t>(artifact.artifactId) - FirstArtifactId;
        // A negative slot belongs to neither set. Slot 2 passes when isTombSet is false, slot 4
        // when it is true.
        const bool isOfSet = artifact.slot_index >= 0 && (artifact.slot_index >= FirstTombSlot) == isTombSet;
        if (isOfSet && effect < figures.size())
            *figures[effect] = static_cast<float>(artifact.figure);
    }
}

int Cart::Function1()
{
    if (m_function1 == 0)
        return 0;
    const int gain = PercentOf(m_HpMax, m_function1);
    // Raises the maximum and fills the cart up to it: 200 hit points with 15 percent become 230 of
    // 230. Each call adds again on top of the last, so it should run once per run.
    m_nHp = m_HpMax += gain;
    ShowHp(1);
    return gain;
}

int Cart::Function2(int dmg) const
{
    // The reduction is rounded down, in favour of the damage: 25 percent of 50 is 12.5, so 12 is
    // taken off and 38 is left.
    return dmg - PercentOf(dmg, m_function2);
}

float Cart::Function3()
{
    if (m_function3 == 0)
        return 0;
    // To one decimal place, with halves to the even digit.
    const double exact = m_nOriginSpeed * m_function3 / 100;
    // A speed of 2.5 with 10 percent gives 0.25, which is 2.5 tenths and rounds to 2, so the gain
    // is 0.2.
    const auto gain = static_cast<float>(std::nearbyint(exact * 10) / 10);
    // The origin speed has to grow as well, or the gain would be lost when a blink ends and the
    // speed returns to it.
    m_MoveSpeed = m_nOriginSpeed += gain;
    return gain;
}

bool Cart::Function4() const
{
    return Roll(m_function4);
}

float Cart::Function5() const
{
    // A failed roll and an artifact that is not equipped both give 0, which PlayGodMode takes as
    // nothing to do.
    return Roll(ShieldAfterHitChance) ? m_function5 : 0;
}

bool Cart::Function7() const
{
    return Roll(m_function7);
}

Routine Cart::ShowArtifactValue()
{
    // The server's values arrive after this has started.
    co_await Seconds(0.2);
    // Started rather than awaited, so the gains show while the shield is already up.
    StartRoutine(PlayGodMode(Function6()));
    int row = 0;
    // The row moves up only when hit points were gained, so a speed gain on its own takes the
    // lowest place.
    if (const int hp = Function1(); hp > 0)
        ShowGain(HpUpEffect, ToText(hp), EFFont::FontColor::HP, row++);
    if (const float speed = Function3(); speed > 0)
        ShowGain(SpeedUpEffect, ToText(speed), EFFont::FontColor::SPD, row);
}

Routine Cart::PlayGodMode(float time)
{
    const Ref<Object> hitBox = GetObject().Find("MonsterCollider");
    if (time <= 0 || !hitBox)
        co_return;
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Artifact_Shield");
    Ref<Object> effect = ShowEffect(ShieldEffect);
    // Switching this child off is the whole protection; the effects only show it. It must be
    // switched on again at the end.
    hitBox->SetActive(false);
    // The last second belongs to the ending effect: a shield of 5 seconds loops for 4 and fades
    // for 1, and the cart is protected through both.
    co_await Seconds(time - 1);
    PutAway(effect);
    effect = ShowEffect(ShieldEndEffect);
    co_await Seconds(1);
    PutAway(effect);
    hitBox->SetActive(true);
}

Routine Cart::PlayEvadeEff()
{
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Artifact_dodge");
    const Ref<Object> effect = ShowEffect(EvadeEffect);
    const Ref<Object> text = ShowText("MISS", EFFont::FontColor::MISS, {0, 100, 0});
    // The word leaves after 1.2 seconds, and the effect after 2.3 in all.
    co_await Seconds(1.2);
    PutAway(text);
    co_await Seconds(1.1);
    PutAway(effect);
}

Routine Cart::PlayReviveEff()
{
    m_bReviveMode = true;
    ChangeState(State::Idle);
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Artifact_revive");
    const Ref<Object> effect = ShowEffect(ReviveEffect);
    co_await Seconds(1.5);
    // The blink takes over the protection before the revive mode is dropped, so there is no moment
    // between them in which a monster can do harm.
    m_bBlinkMode = true;
    StartRoutine(Blink_Col());
    StartMoving();
    m_bReviveMode = false;
    PutAway(effect);
}

Ref<Object> Cart::ShowEffect(std::string_view path) const
{
    // The effect becomes a child of the cart and so travels with it, while ShowText puts its label
    // under the UI root and has to give it a target to follow.
    Object* effect = MVResource::Instantiate(&GetObject(), path);
    if (effect)
        StageManager::SetRenderOrder(*effect);
    return effect;
}

Ref<Object> Cart::ShowText(const std::string& text, EFFont::FontColor color, Vec3 offset) const
{
    auto* font = MVResource::Instantiate<EFFont>(&UIRoot::Instance().GetObject(), TextPath);
    if (!font)
        return nullptr;
    font->SetText(text, color);
    font->SetTarget(GetObject(), offset);
    return font->GetObject();
}

void Cart::ShowGain(std::string_view effect, const std::string& amount, EFFont::FontColor color, int row) const
{
    // Each row lifts the icon by 0.6 and the text by 50: row 0 puts them at 1 and 90, row 1 at 1.6
    // and 140.
    const auto above = static_cast<float>(row);
    if (const Ref<Object> icon = ShowEffect(effect))
        icon->SetLocalPosition(Vec2(-0.3F, 1 + 0.6F * above));
    ShowText(amount, color, {40, 90 + 50 * above, 0});
}
