/*
 * Answers for a character from the first face that has it, and remembers each advance, including
 * the lack of one.
 */
#include "engine/render/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"

#include <fmt/format.h>

Font& Font::Instance()
{
    return ApplicationState::Get<Font>();
}

Font::Font()
{
    // This is the order of preference, as FaceWith takes the first match. A font that cannot be
    // read is left out, so `faces` may be empty.
    for (const char* entry : {"Fonts/main.ttf", "Fonts/fallback.ttf"}) {
        if (std::optional<std::string> bytes = Assets::Instance().ReadBuiltIn(entry))
            faces.push_back(std::make_unique<FontFace>(std::move(*bytes)));
        else
            ContentFaults::Report("missing font", entry);
    }
}

std::optional<float> Font::Advance(char32_t character)
{
    // A new character starts with an empty optional, which stays when no face has it, so the fault
    // is reported once and not at each use.
    const auto [known, isNew] = advances.try_emplace(character);
    if (isNew) {
        if (const FontFace* face = FaceWith(character))
            known->second = face->Advance(character);
        else
            ContentFaults::Report("missing glyph", fmt::format("U+{:04X}", static_cast<std::uint32_t>(character)));
    }
    return known->second;
}

Coverage Font::Rasterize(char32_t character, int sizeSteps, int shiftSteps)
{
    FontFace* face = FaceWith(character);
    return face ? face->Rasterize(character, sizeSteps, shiftSteps) : Coverage{};
}

void Font::LetGoOfRendered()
{
    for (const auto& face : faces)
        face->LetGoOfRendered();
}

FontFace* Font::FaceWith(char32_t character) const
{
    for (const auto& face : faces)
        if (face->Has(character))
            return face.get();
    return nullptr;
}
