/*
 * Keeps the file's bytes as they came and works out the playing time from two numbers in them, so
 * that a clip's length is known before any sound is decoded.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <stdexcept>

namespace {

std::uint64_t LittleEndian(std::string_view bytes)
{
    std::uint64_t number = 0;
    // From the last byte down, so that the first ends up lowest: 44 AC 00 00 gives 44100.
    for (std::size_t i = bytes.size(); i-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(Package& /*package*/, std::string_view /*name*/, std::string bytes)
{
    return std::make_shared<AudioClip>(std::move(bytes));
}

AudioClip::AudioClip(std::string bytes) : ogg(std::move(bytes))
{
    // The identification header has the sample rate, and the last page the number of samples.
    const std::string_view all = ogg;
    const std::size_t header = all.find("\x01vorbis");
    const std::size_t lastPage = all.rfind("OggS");
    if (header == std::string_view::npos || lastPage == std::string_view::npos || header + 16 > all.size() ||
        lastPage + 14 > all.size())
        throw std::runtime_error("not Ogg Vorbis");
    const std::uint64_t rate = LittleEndian(all.substr(header + 12, 4));
    if (rate == 0)
        throw std::runtime_error("no sample rate");
    // With 441000 samples at 44100 a second this is 10 seconds.
    length = static_cast<double>(LittleEndian(all.substr(lastPage + 6, 8))) / static_cast<double>(rate);
}
