#include "foundation/sound/SoundManager.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/Random.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/resources/MVResource.h"

namespace {

const PerApplication<Ref<SoundManager>> instanceRef;

template <class Player>
Player& FindOrAdd(Object& object)
{
    Player* found = object.GetInChildren<Player>();
    return found ? *found : object.Add<Player>();
}

} // namespace

DEFINE_COMPONENT(SoundManager)

SoundManager& SoundManager::Instance()
{
    if (!*instanceRef) {
        const std::shared_ptr<Template> source = MVResource::Load("SoundCommon");
        SoundManager* made = source ? source->Instantiate<SoundManager>() : nullptr;
        *instanceRef = made ? made : &Object::Create("SoundCommon").Add<SoundManager>();
    }
    return **instanceRef;
}

void SoundManager::OnCreate()
{
    GetObject().KeepAcrossScenes();
    m_scBGMControl = FindOrAdd<BGMSoundControl>(GetObject());
    m_scEffectControl = FindOrAdd<EffectSoundControl>(GetObject());
}

void SoundManager::BGMSoundPlay(std::string_view path, bool bLoop, BGMSoundControl::BGM_CHANNEL eChannel)
{
    if (!PlayerOption::IsOff(PlayerOption::Option::Sound))
        m_scBGMControl->BGMPlay(path, bLoop, eChannel);
}

void SoundManager::BGMStop(std::string_view path)
{
    m_scBGMControl->BGMStop(LastSegment(path));
}

void SoundManager::EffectSoundPlay(std::string_view path, float fDelayTime)
{
    if (!PlayerOption::IsOff(PlayerOption::Option::Sound))
        m_scEffectControl->EffectPlay(path, fDelayTime);
}

void SoundManager::EffectSoundPlay(std::string_view strEffectNameA, std::string_view strEffectNameB, float fDelayTime)
{
    PlayOneOf({strEffectNameA, strEffectNameB}, fDelayTime);
}

void SoundManager::EffectSoundPlay(std::string_view strEffectNameA, std::string_view strEffectNameB,
                                   std::string_view strEffectNameC, std::string_view strEffectNameD, float fDelayTime)
{
    PlayOneOf({strEffectNameA, strEffectNameB, strEffectNameC, strEffectNameD}, fDelayTime);
}

void SoundManager::PlayOneOf(std::initializer_list<std::string_view> paths, float delay)
{
    m_scEffectControl->EffectPlay(paths.begin()[Random::Range(0, static_cast<int>(paths.size()))], delay);
}

void SoundManager::EffectSoundOn()
{
    m_scEffectControl->EffectSoundOn();
    m_scBGMControl->BGMSoundOn(BGMSoundControl::SECOND);
}

void SoundManager::EffectSoundOff()
{
    m_scEffectControl->EffectSoundOff();
    m_scBGMControl->BGMSoundOff(BGMSoundControl::SECOND);
}

void PlayButtonSound()
{
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Btn");
}

void PlayResultSound()
{
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Popup_Result");
}
