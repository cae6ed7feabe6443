#pragma once

// A sound or a tune, as Ogg Vorbis. It is decoded when it is first played on a real device.

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

class AudioClip : public Asset {
public:
    static constexpr std::string_view Extension = ".ogg";
    static std::shared_ptr<AudioClip> Decode(Package& package, std::string_view name, std::string bytes);

    // Throws std::runtime_error when the bytes are not Ogg Vorbis.
    explicit AudioClip(std::string ogg);

    // In seconds.
    double Length() const { return length; }

private:
    friend class Mixer;

    std::string ogg;
    double length = 0;
    std::shared_ptr<Mix_Chunk> samples;
};
