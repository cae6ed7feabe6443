#include "foundation/sound/BGMSoundControl.h"

#include "engine/scene/DefineComponent.h"
#include "foundation/resources/MVResource.h"

DEFINE_COMPONENT(BGMSoundControl, volume)

void BGMSoundControl::OnCreate()
{
    for (Ref<AudioSource>& source : m_audioSource) {
        source = GetObject().Add<AudioSource>();
        source->SetVolume(volume);
    }
}

void BGMSoundControl::BGMPlay(std::string_view strBGMName, bool bLoop, BGM_CHANNEL eChannel)
{
    AudioSource& source = *m_audioSource.at(eChannel);
    if (!CheckPlayBGM(strBGMName, eChannel)) {
        if (!BGMLoad(strBGMName, eChannel))
            return;
        source.Stop();
        source.SetClip(m_audioClip[eChannel]);
        source.SetLoop(bLoop);
    }
    if (!source.IsPlaying())
        StartPlayBGM(eChannel);
}

bool BGMSoundControl::BGMLoad(std::string_view strBGMName, BGM_CHANNEL eChannel)
{
    m_audioClip.at(eChannel) = MVResource::LoadSound(strBGMName);
    return m_audioClip[eChannel] != nullptr;
}

bool BGMSoundControl::CheckPlayBGM(std::string_view strCheckBGMName, BGM_CHANNEL eChannel) const
{
    // Music is packed under its name in lower case.
    const std::shared_ptr<AudioClip>& clip = m_audioClip.at(eChannel);
    return clip && ToLower(clip->Name()) == ToLower(LastSegment(strCheckBGMName));
}

void BGMSoundControl::BGMStop(std::string_view strBGMName)
{
    for (const Ref<AudioSource>& source : m_audioSource)
        if (source->Clip() && ToLower(source->Clip()->Name()) == ToLower(strBGMName))
            source->Stop();
}

void BGMSoundControl::BGMAllStop()
{
    for (const Ref<AudioSource>& source : m_audioSource)
        source->Stop();
}
