#pragma once

// The sound device, which the application opens for its first sound. Where there is none, voices take their time in
// silence, so that the game cannot tell the difference.

#include "engine/audio/AudioClip.h"
#include "engine/core/Action.h"

#include <array>
#include <memory>

class Mixer {
public:
    static Mixer& Instance();
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A voice belongs to an owner, which may have many. A sound for which no voice is free is dropped.
    void Play(const void* owner, const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void Stop(const void* owner);
    int VoiceCount(const void* owner) const;

    // Told of every sound that starts.
    Listeners<const AudioClip&> onPlay;

private:
    struct Voice {
        bool IsSounding() const;

        const void* owner = nullptr;
        std::shared_ptr<AudioClip> clip;
        double endsAt = 0;
    };

    // A clip that is decoded as it plays. The device takes one such.
    class Stream;

    bool Sound(std::size_t channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume);

    std::array<Voice, 24> voices;
    std::unique_ptr<Stream> stream;
    bool deviceOpen = false;
};
