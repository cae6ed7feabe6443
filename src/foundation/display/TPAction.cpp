/*
 * Runs a short sequence on one object: grow, settle, fly, vanish. OnStart works out the flight and
 * starts the first tween, whose end starts Settle; Settle waits and calls StartMove, and from then
 * on OnUpdate moves the object.
 */
#include "foundation/display/TPAction.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Tween.h"

namespace {

constexpr float PopScale = 1.4F;

TweenScale& AddScaling(Object& object, float from, float to, float duration)
{
    TweenScale& tween = object.Add<TweenScale>();
    tween.from = Vec2(from);
    tween.to = Vec2(to);
    tween.duration = duration;
    return tween;
}

} // namespace

DEFINE_COMPONENT(TPAction, destPos, playTime)

void TPAction::OnStart()
{
    startPos = GetObject().LocalPosition();
    const Vec2 way = Vec2(destPos) - startPos;
    // The pull grows with the height to climb, and fv_Y makes up for it, so the arc ends at the
    // target. For a height of 2 in 0.3 seconds, fg is 60 and fv_Y about 15.67; at the end that is
    // 4.7 - 2.7 = 2. playTime must not be 0.
    fg = 30 * way.y;
    fv_Y = way.y / playTime + 0.5F * fg * playTime;
    fv_X = way.x / playTime;

    GetObject().SetLocalScale(Vec2(0));
    AddScaling(GetObject(), 0.1F, PopScale, 0.2F).onFinished.Add(Bind([this] { StartRoutine(Settle()); }));
}

Routine TPAction::Settle()
{
    AddScaling(GetObject(), PopScale, 1, 0.1F);
    // Counted from the start of the 0.1 second shrink, so the object rests for about 0.2 seconds
    // before it flies.
    co_await RealSeconds(0.3);
    StartMove();
}

void TPAction::StartMove()
{
    isMove = true;
    TweenAlpha& fade = GetObject().Add<TweenAlpha>();
    fade.to = 0;
    fade.duration = playTime;
}

void TPAction::OnUpdate()
{
    if (!isMove)
        return;
    timer += Time::RealDelta();
    if (timer > playTime) {
        isMove = false;
        actionComplete();
        GetObject().Destroy();
        return;
    }
    GetObject().SetLocalPosition(Vec3(startPos + Vec2(fv_X, fv_Y - 0.5F * fg * timer) * timer, 0));
}
