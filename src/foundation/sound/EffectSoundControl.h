#pragma once

// The effect player of the SoundManager's object. Effects are one-shots on one source, so they overlap.

#include "engine/audio/AudioSource.h"

class EffectSoundControl : public Component {
    COMPONENT(EffectSoundControl, Component)

public:
    // The delay is in game time. Without one, the effect starts within the call.
    void EffectPlay(std::string_view strEffectName, float fDelayTime);
    std::shared_ptr<AudioClip> EffectLoad(std::string_view strEffectName) const;
    void AllEffectStop() { m_audioSource->Stop(); }

    // Effects are short, and the option keeps new ones from starting, so there is nothing to switch.
    void EffectSoundOn() {}
    void EffectSoundOff() {}

    const AudioSource& Source() const { return *m_audioSource; }

    void OnCreate() override;

private:
    Routine PlayAfter(std::string path, float delay);

    Ref<AudioSource> m_audioSource;
};
