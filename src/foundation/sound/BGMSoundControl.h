#pragma once

// The music player of the SoundManager's object. Each of its two channels keeps the clip last loaded on it, and tunes
// are told apart by name: the last segment of their path.

#include "engine/audio/AudioSource.h"

#include <array>

class BGMSoundControl : public Component {
    COMPONENT(BGMSoundControl, Component)

public:
    enum BGM_CHANNEL { MAIN, SECOND, MAX_INDEX };

    // Leaves alone the same tune if it is playing, and the whole channel if the new one cannot be loaded.
    void BGMPlay(std::string_view strBGMName, bool bLoop, BGM_CHANNEL eChannel);
    bool BGMLoad(std::string_view strBGMName, BGM_CHANNEL eChannel);
    void BGMUnLoad(BGM_CHANNEL eChannel) { m_audioClip.at(eChannel).reset(); }
    // Whether the channel holds that tune, playing or not.
    bool CheckPlayBGM(std::string_view strCheckBGMName, BGM_CHANNEL eChannel) const;
    void StartPlayBGM(BGM_CHANNEL eChannel) { BGMSoundOn(eChannel); }

    void BGMStop(std::string_view strBGMName);
    void BGMAllStop();
    // Plays whatever the channel holds, from its beginning.
    void BGMSoundOn(int iChannel) { m_audioSource.at(iChannel)->Play(); }
    void BGMSoundOff(int iChannel) { m_audioSource.at(iChannel)->Stop(); }

    const AudioSource& Source(BGM_CHANNEL eChannel) const { return *m_audioSource.at(eChannel); }

    void OnCreate() override;

private:
    float volume = 1;
    std::array<Ref<AudioSource>, MAX_INDEX> m_audioSource;
    std::array<std::shared_ptr<AudioClip>, MAX_INDEX> m_audioClip;
};
