#include "engine/audio/Mixer.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>

Mixer& Mixer::Instance()
{
    return ApplicationState::Get<Mixer>();
}

Mixer::Mixer()
{
    if (!Platform::Instance().audible)
        return;
    constexpr int SampleRate = 44100;
    constexpr int BufferSamples = 1024;
    deviceOpen = Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
    if (deviceOpen)
        Mix_AllocateChannels(static_cast<int>(voices.size()));
    else
        Log::Info("playing without sound: {}", SDL_GetError());
}

Mixer::~Mixer()
{
    if (deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool Mixer::Voice::IsSounding() const
{
    return clip && Time::Real() < endsAt;
}

void Mixer::Play(const void* owner, std::shared_ptr<AudioClip> clip, bool loop, float volume)
{
    const auto voice = std::ranges::find_if_not(voices, &Voice::IsSounding);
    if (voice == voices.end())
        return;

    if (deviceOpen) {
        if (!clip->samples)
            clip->samples.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->ogg.data(), static_cast<int>(clip->ogg.size())), 1),
                Mix_FreeChunk);
        if (!clip->samples) {
            ContentFaults::Report("broken sound", clip->Name());
            return;
        }
        const auto channel = static_cast<int>(voice - voices.begin());
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(channel, clip->samples.get(), loop ? -1 : 0);
    }
    *voice = {owner, clip, loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->Length()};
    onPlay(*clip);
}

void Mixer::Stop(const void* owner)
{
    for (std::size_t channel = 0; channel < voices.size(); ++channel) {
        if (voices[channel].owner != owner)
            continue;
        if (deviceOpen)
            Mix_HaltChannel(static_cast<int>(channel));
        voices[channel] = {};
    }
}

int Mixer::VoiceCount(const void* owner) const
{
    return static_cast<int>(std::ranges::count_if(
        voices, [owner](const Voice& voice) { return voice.owner == owner && voice.IsSounding(); }));
}
