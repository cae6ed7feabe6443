#pragma once

// Plays its one clip, once or in a loop, and any number of one-shots over it. It falls silent when it is disabled.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> next) { clip = std::move(next); }
    void SetLoop(bool flag) { loop = flag; }
    // From 0 to 1, for the sounds that start from now on.
    void SetVolume(float level) { volume = level; }

    // From the beginning; nothing without a clip.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot);
    // The one-shots too.
    void Stop();
    // Whether its own clip is sounding.
    bool IsPlaying() const;
    int OneShotCount() const;

    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
};
