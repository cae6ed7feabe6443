#pragma once

// Plays the music and the effects of every scene, by resource path. There is one, made from the template "SoundCommon"
// at first use, which survives scene changes. With the option Sound off, nothing new starts.

#include "foundation/sound/BGMSoundControl.h"
#include "foundation/sound/EffectSoundControl.h"

class SoundManager : public Component {
    COMPONENT(SoundManager, Component)

public:
    static SoundManager& Instance();

    void BGMSoundPlay(std::string_view path, bool bLoop = true,
                      BGMSoundControl::BGM_CHANNEL eChannel = BGMSoundControl::MAIN);
    void BGMStop(std::string_view path);
    void BGMAllStop() { m_scBGMControl->BGMAllStop(); }

    void EffectSoundPlay(std::string_view path, float fDelayTime = 0);
    // One of them at random. These two do not ask the option.
    void EffectSoundPlay(std::string_view strEffectNameA, std::string_view strEffectNameB, float fDelayTime);
    void EffectSoundPlay(std::string_view strEffectNameA, std::string_view strEffectNameB,
                         std::string_view strEffectNameC, std::string_view strEffectNameD, float fDelayTime);
    void EffectAllStop() { m_scEffectControl->AllEffectStop(); }

    // For whoever changes the option: these start and stop the main music channel, and the second one.
    void BGMSoundOn() { m_scBGMControl->BGMSoundOn(BGMSoundControl::MAIN); }
    void BGMSoundOff() { m_scBGMControl->BGMSoundOff(BGMSoundControl::MAIN); }
    void EffectSoundOn();
    void EffectSoundOff();

    void OnCreate() override;

private:
    void PlayOneOf(std::initializer_list<std::string_view> paths, float delay);

    Ref<BGMSoundControl> m_scBGMControl;
    Ref<EffectSoundControl> m_scEffectControl;
};

// The click of a button, and the fanfare of a result popup.
void PlayButtonSound();
void PlayResultSound();
