/*
 * Tracks which voices are busy by the clock and not by the device, so that it works the same with
 * no device open. A voice's place in the array is also the number of its channel in SDL_mixer.
 * Play takes the first free voice, has Sound start the clip there, and fills in the voice only if
 * that succeeded; Stop frees an owner's voices. A long loop goes to the one stream if that is
 * free, and other sounds are decoded whole into samples that the clip keeps.
 */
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

namespace {

// The bytes are not copied, so they must outlive the reader.
SDL_RWops* Open(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

class Mixer::Stream {
public:
    Stream(std::size_t channel, std::shared_ptr<AudioClip> source)
        : channel(channel), clip(std::move(source)), music(Mix_LoadMUSType_RW(Open(clip->ogg), MUS_OGG, 1))
    {}
    ~Stream() { Mix_FreeMusic(music); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool Loop(int volume)
    {
        Mix_VolumeMusic(volume);
        return music && Mix_PlayMusic(music, -1) == 0;
    }

    // Of the voice that it sounds for.
    const std::size_t channel;

private:
    // Keeps alive the bytes that the music reads from. It must stay above music, whose initializer
    // uses it.
    std::shared_ptr<AudioClip> clip;
    Mix_Music* music;
};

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
        // While the mixer library is still open, as the stream has to free its music.
        stream.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A loop's end is infinity, so only Stop ends it.
bool Mixer::Voice::IsSounding() const
{
    return clip && Time::Real() < endsAt;
}

void Mixer::Play(const void* owner, const std::shared_ptr<AudioClip>& clip, bool loop, float volume)
{
    const auto voice = std::ranges::find_if_not(voices, &Voice::IsSounding);
    if (voice == voices.end())
        return;

    if (deviceOpen && !Sound(static_cast<std::size_t>(voice - voices.begin()), clip, loop, volume)) {
        ContentFaults::Report("broken sound", clip->Name());
        return;
    }
    *voice = {owner, clip, loop ? std::numeric_limits<double>::infinity() : Time::Real() + clip->Length()};
    onPlay(*clip);
}

bool Mixer::Sound(std::size_t channel, const std::shared_ptr<AudioClip>& clip, bool loop, float volume)
{
    // Decoded whole, a tune takes 10 MiB a minute and holds up the frame that starts it.
    constexpr double ShortestTune = 10;
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    if (loop && clip->Length() >= ShortestTune && !stream) {
        stream = std::make_unique<Stream>(channel, clip);
        if (!stream->Loop(level))
            stream.reset();
        return stream != nullptr;
    }

    // Decoded at the clip's first use and shared by later plays of it.
    if (!clip->samples)
        clip->samples.reset(Mix_LoadWAV_RW(Open(clip->ogg), 1), Mix_FreeChunk);
    if (!clip->samples)
        return false;
    Mix_Volume(static_cast<int>(channel), level);
    Mix_PlayChannel(static_cast<int>(channel), clip->samples.get(), loop ? -1 : 0);
    return true;
}

void Mixer::Stop(const void* owner)
{
    for (std::size_t channel = 0; channel < voices.size(); ++channel) {
        if (voices[channel].owner != owner)
            continue;
        // A streamed tune plays as music and not on its voice's channel, so dropping the stream is
        // what silences it.
        if (stream && stream->channel == channel)
            stream.reset();
        else if (deviceOpen)
            Mix_HaltChannel(static_cast<int>(channel));
        voices[channel] = {};
    }
}

int Mixer::VoiceCount(const void* owner) const
{
    return static_cast<int>(std::ranges::count_if(
        voices, [owner](const Voice& voice) { return voice.owner == owner && voice.IsSounding(); }));
}
