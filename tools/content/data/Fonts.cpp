/*
 * Packs each font of a short table, read from where a system package installs it, into the
 * built-in output under the resource name beside it.
 */
#include "tools/content/Steps.h"

namespace content {

namespace {

struct Font {
    const char* resource;
    const char* installed;
    const char* debianPackage;
};

constexpr Font Fonts[] = {
    {"Fonts/main.ttf", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum"},
    {"Fonts/fallback.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"}};

} // namespace

void BuildFonts(Build& build)
{
    if (!build.base.empty())
        return; // the base's own build has them
    for (const Font& font : Fonts) {
        // Tested ahead of the read, so that the error can name the Debian package to install.
        if (!std::filesystem::exists(font.installed))
            throw SourceError({font.installed}, std::string("is missing; it comes with ") + font.debianPackage);
        build.output.Add(BuiltIn, {font.resource, ReadFile(font.installed)}, {font.installed});
    }
}

} // namespace content
