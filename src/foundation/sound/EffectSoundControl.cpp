#include "foundation/sound/EffectSoundControl.h"

#include "engine/scene/DefineComponent.h"
#include "foundation/resources/MVResource.h"

DEFINE_COMPONENT(EffectSoundControl)

void EffectSoundControl::OnCreate()
{
    m_audioSource = GetObject().Add<AudioSource>();
}

void EffectSoundControl::EffectPlay(std::string_view strEffectName, float fDelayTime)
{
    StartRoutine(PlayAfter(std::string(strEffectName), fDelayTime));
}

std::shared_ptr<AudioClip> EffectSoundControl::EffectLoad(std::string_view strEffectName) const
{
    return MVResource::LoadSound(strEffectName);
}

Routine EffectSoundControl::PlayAfter(std::string path, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    if (std::shared_ptr<AudioClip> clip = EffectLoad(path))
        m_audioSource->PlayOneShot(clip);
}
