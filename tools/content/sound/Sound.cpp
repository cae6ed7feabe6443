/*
 * Makes Ogg files from tunes in ABC notation and from recipes of sox effects. BuildSound has
 * outside programs render a source to samples in a scratch folder, closes the loop of a piece of
 * music or trims the end of an effect, and then evens out the loudness and encodes. Between these
 * steps the sound is a list of floats with two channels interleaved, so each step that changes its
 * length must leave whole pairs. Results go through the build's cache, keyed by name and source
 * text.
 */
#include "engine/core/Strings.h"
#include "tools/content/Steps.h"
#include "tools/content/sound/Workshop.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// The synthesizer, sox and the encoder are all given this rate, and CloseLoop counts with it, so
// they cannot drift apart.
constexpr int SampleRate = 44100;
constexpr std::size_t Channels = 2;
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Loudness as the root of the mean square, of full scale. Music stays under the effects, and both leave room to mix.
constexpr float MusicLevel = 0.07F;
constexpr float EffectLevel = 0.11F;
constexpr float HighestPeak = 0.6F;

// Left and right in turn.
using Samples = std::vector<float>;

Samples ReadSamples(const Path& raw)
{
    const std::string bytes = ReadFile(raw);
    // Bytes left over after the last whole float are dropped. The copy goes byte by byte because
    // the string's memory need not be aligned for floats.
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

Samples PlayAbc(const Path& source, const Workshop& workshop)
{
    const std::string midi = workshop.FileName("tune.mid");
    const std::string raw = workshop.FileName("tune.raw");
    // Run returns the error output along with the normal output, so the complaints are found here
    // even when the program ends without a failure.
    const std::string printed = workshop.Run({"abc2midi", source, "-o", midi});
    // It goes on after mistakes, such as a bar of the wrong length, which would put a loop out of step.
    for (const std::string_view line : Split(printed, "\n"))
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw SourceError({source}, std::string(line));
    // Raw floats in stereo are what ReadSamples and the later steps expect.
    workshop.Run({"fluidsynth", "-niq", "-g0.5", "-r", std::to_string(SampleRate), "-Traw", "-Ofloat", "-F", raw,
                  SoundFont, midi});
    return ReadSamples(raw);
}

// Each line of a recipe is a chain of sox effects; the lines sound together.
Samples PlayRecipe(std::string_view recipe, const Workshop& workshop)
{
    Samples mix;
    int lineNumber = 0;
    for (const std::string_view line : Split(recipe, "\n")) {
        // Blank lines and comments count too, so that a failure is reported at the right line of
        // the recipe.
        ++lineNumber;
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        const std::string raw = workshop.FileName("layer.raw");
        // The input is the null device, so the format options describe the output file, and the
        // words of the line follow it as effects. With -R, sox seeds its random numbers alike each
        // time, so noise comes out the same on every run.
        std::vector<std::string> command{"sox", "-R", "-n", "-tf32", "-c2", "-r", std::to_string(SampleRate), raw};
        // Words are split at spaces only, and no shell sees them, so quotes have no special
        // meaning. Skipping empty words lets a recipe use several spaces in a row.
        for (const std::string_view word : Split(line, " "))
            if (!word.empty())
                command.emplace_back(word);
        workshop.Run(command, lineNumber);

        const Samples layer = ReadSamples(raw);
        // The mix grows with zeros to the longer of the two: with 4 samples so far and a layer of
        // 6, the last two are the layer's alone.
        mix.resize(std::max(mix.size(), layer.size()));
        std::ranges::transform(layer, mix, mix.begin(), std::plus());
    }
    return mix;
}

// The number that follows the prefix at the start of a line.
double NumberAfter(std::string_view prefix, std::string_view abc, const Path& source)
{
    // A line whose number is missing or not above zero is passed over, and the first good one
    // counts.
    for (const std::string_view line : Split(abc, "\n"))
        if (line.starts_with(prefix))
            if (const auto number = ParseNumber<double>(Trim(line.substr(prefix.size()))); number && *number > 0)
                return *number;
    throw SourceError({source}, "a tune needs a line \"" + std::string(prefix) + "\" with a number");
}

// Cuts the tune at its last beat and lets what still rings sound over its beginning.
void CloseLoop(Samples& samples, std::string_view abc, const Path& source)
{
    constexpr double LongestRing = 8;
    // Quarter notes times 60 over the tempo: 32 quarters at 120 a minute last 16 seconds, which is
    // 705600 pairs or 1411200 samples. Rounding before the factor of Channels keeps the length
    // even.
    const double seconds = NumberAfter("% quarters:", abc, source) * 60 / NumberAfter("Q:1/4=", abc, source);
    const std::size_t length = static_cast<std::size_t>(std::lround(seconds * SampleRate)) * Channels;
    // The first test must come first: the sizes are unsigned, so the subtraction would wrap around
    // for a tune that is too short.
    if (samples.size() < length || static_cast<double>(samples.size() - length) > LongestRing * SampleRate * Channels)
        throw SourceError({source}, "the tune is not as many quarter notes long as it says");
    // The remainder wraps a ring that is longer than the tune itself around more than once. As the
    // length is even, left stays on left.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

float Peak(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void TrimSilence(Samples& samples)
{
    // About 50 dB below the peak. Only the end is trimmed, so a pause at the start stays. A sound
    // of zeros alone ends up empty, which Encode then reports.
    const float quiet = Peak(samples) / 300;
    while (!samples.empty() && std::abs(samples.back()) <= quiet)
        samples.pop_back();
    // The loop above may stop in the middle of a pair: 7 samples become 6.
    samples.resize(samples.size() / Channels * Channels);
}

std::string Encode(const Samples& samples, float level, const Path& source, const Workshop& workshop)
{
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    // Also catches an empty list, before the divisions by its size, loudness and peak.
    if (energy == 0)
        throw SourceError({source}, "is silent");
    const double loudness = std::sqrt(energy / static_cast<double>(samples.size()));
    // The smaller gain wins. For an effect with a loudness of 0.22 and a peak of 0.9, the level
    // asks for 0.5 and the peak allows 0.67, so it is 0.5. With a peak of 2, it would be 0.3.
    const double gain = std::min<double>(level / loudness, HighestPeak / Peak(samples));

    std::string pcm;
    pcm.reserve(samples.size() * 2);
    for (const float sample : samples) {
        // The peak is at most 0.6 after the gain, so values stay within about 19660 and fit 16
        // bits without clamping.
        const long value = std::lround(sample * gain * 32767);
        // Low byte first, as the encoder expects of raw input; -2 becomes the bytes fe and ff.
        pcm.push_back(static_cast<char>(value & 0xff));
        pcm.push_back(static_cast<char>(value >> 8));
    }
    const std::string raw = workshop.FileName("mix.raw");
    const std::string ogg = workshop.FileName("mix.ogg");
    WriteFile(raw, pcm);
    // A fixed serial number keeps the file the same from run to run; otherwise the encoder picks
    // one at random.
    workshop.Run({"oggenc", "-Q", "-s1", "-q2", "-r", "-R", std::to_string(SampleRate), "-o", ogg, raw});
    return ReadFile(ogg);
}

void BuildSound(Build& build, const Path& source)
{
    // The folder decides between loop and effect, the extension between the programs. A tune
    // outside "music" is thus trimmed like an effect.
    const bool isMusic = source.parent_path().filename() == "music";
    const std::string name = isMusic ? ToLower(source.stem().string()) : source.stem().string();
    const std::string text = ReadFile(source);

    const auto make = [&] {
        const Workshop workshop({source});
        Samples samples = source.extension() == ".abc" ? PlayAbc(source, workshop) : PlayRecipe(text, workshop);
        if (isMusic)
            CloseLoop(samples, text, source);
        else
            TrimSilence(samples);
        return std::vector<File>{
            {name + ".ogg", Encode(samples, isMusic ? MusicLevel : EffectLevel, source, workshop)}};
    };
    // The key holds none of the constants above, so a change to the levels or to the steps needs a
    // change to its first string as well, or the key stays the same. Each piece of music is a
    // package of its own, while the effects share one.
    build.output.Add(isMusic ? name : "effect", build.cache.Get({"sound 1", name, text}, make).front(), {source});
}

} // namespace

void BuildSounds(Build& build)
{
    std::vector<Path> sources = build.Sources("sound", ".abc");
    std::ranges::copy(build.Sources("sound/effects", ".sox"), std::back_inserter(sources));
    build.ForEach(sources, [&](const Path& source) { BuildSound(build, source); });
}

} // namespace content
