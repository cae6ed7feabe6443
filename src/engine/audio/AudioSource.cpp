#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(AudioSource, loop, volume)

// The mixer knows the clip's voice by the clip member's address, and the one-shots by the source's.

void AudioSource::Play()
{
    Mixer::Instance().Stop(&clip);
    if (clip && IsActiveAndEnabled())
        Mixer::Instance().Play(&clip, clip, loop, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot)
{
    if (shot && IsActiveAndEnabled())
        Mixer::Instance().Play(this, shot, false, volume);
}

void AudioSource::Stop()
{
    Mixer::Instance().Stop(&clip);
    Mixer::Instance().Stop(this);
}

bool AudioSource::IsPlaying() const
{
    return Mixer::Instance().VoiceCount(&clip) > 0;
}

int AudioSource::OneShotCount() const
{
    return Mixer::Instance().VoiceCount(this);
}

void AudioSource::OnDisable()
{
    Stop();
}
