/*
 * Borrows tiles from the raid scene's pools and keeps them in two lists, one for the warning and
 * one for the attack, until the matching Destroy method hands them back. LayTiles lays both kinds
 * and differs only in the pool method that it is given. A list has to be destroyed before it is
 * made again, because the assignment drops the old tiles without releasing them.
 */
#include "raid/boss/BossAlertEffectControl.h"

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/DefineComponent.h"
#include "raid/scene/BossRaidScene.h"

DEFINE_COMPONENT(BossAlertEffectControl)

void BossAlertEffectControl::OnCreate()
{
    for (BoxCollider* collider : GetObject().GetAllInChildren<BoxCollider>())
        m_BoxColliders.emplace_back(collider);
    SetActive(false);
}

void BossAlertEffectControl::StartAnim(float playTime)
{
    MakeWarningEffects();
    for (const Ref<RangeEffectControl>& tile : m_EffectWarningList)
        tile->StartAnim(playTime);
}

void BossAlertEffectControl::AttackAnim()
{
    DestroyEffectWarning();
    MakeAttackEffects();
}

void BossAlertEffectControl::MakeWarningEffects()
{
    m_EffectWarningList = LayTiles(&BossRaidScene::GetWarningObject);
}

void BossAlertEffectControl::MakeAttackEffects()
{
    m_EffectAttackList = LayTiles(&BossRaidScene::GetRangeAttackObject);
}

void BossAlertEffectControl::DestroyEffectWarning()
{
    // The list is emptied before its tiles go back, so a second call finds nothing and releases no
    // tile twice.
    for (const Ref<RangeEffectControl>& tile : std::exchange(m_EffectWarningList, {}))
        BossRaidScene::Instance()->ReleaseWarningObject(*tile);
}

void BossAlertEffectControl::DestroyEffect()
{
    for (const Ref<RangeEffectControl>& tile : std::exchange(m_EffectAttackList, {}))
        BossRaidScene::Instance()->ReleaseRangeAttackObject(*tile);
}

void BossAlertEffectControl::SetCollider(bool isEnable) const
{
    for (const Ref<BoxCollider>& collider : m_BoxColliders)
        collider->SetEnabled(isEnable);
}

BossAlertEffectControl::Tiles BossAlertEffectControl::LayTiles(RangeEffectControl* (BossRaidScene::*take)()) const
{
    Tiles tiles;
    BossRaidScene* scene = BossRaidScene::Instance();
    if (!scene)
        return tiles;
    // A box of size (3, 2) without an offset, on an object at (4, 2), starts at (3, 1.5) and gets
    // three by two tiles, the last at (5, 2.5). A fractional size is rounded up, so the tiles then
    // reach past the box.
    for (const Ref<BoxCollider>& box : m_BoxColliders) {
        // The offset is subtracted: the tiles of a box that has one lie on the other side of its object.
        const Vec2 origin = Vec2(box->GetObject().Position()) - box->offset - box->size * 0.5F + 0.5F;
        const glm::ivec2 count(glm::ceil(box->size));
        for (int i = 0; i < count.x; ++i) {
            for (int j = 0; j < count.y; ++j) {
                RangeEffectControl* tile = (scene->*take)();
                if (!tile)
                    continue;
                Object& object = tile->GetObject();
                object.SetName(Format("{0}_{1}", i, j));
                object.SetParent(&GetObject());
                object.SetLocalScale(Vec2(1));
                // The origin is in world coordinates, so this sets the world position, after the
                // tile has got its parent.
                object.SetPosition(Vec3(origin + Vec2(i, j), 0));
                tiles.emplace_back(tile);
            }
        }
    }
    return tiles;
}
