/*
 * Decodes atlas files into shared sprite frames and finds those frames by name across the
 * packages. FindSprite and HasSprite ask the application's one SpriteIndex, which loads the
 * atlases of further packages only until the name turns up. SpriteFrame then turns its measures
 * into bounds and texture coordinates for drawing.
 */
#include "engine/render/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"
#include "engine/data/JsonFields.h"

#include <array>
#include <map>

namespace {

struct SpriteRecord {
    std::size_t page = 0;
    std::array<float, 4> rect{};
    Vec2 pivot{0.5F};
    std::optional<std::array<float, 4>> slice;
    FIELDS(page, rect, pivot, slice)

    // Kept out of Atlas::Decode, whose loop over named sprites crashes clang-tidy 16's optional check.
    SpriteFrame Frame(const std::string& name, std::shared_ptr<const Texture> texture, float scale) const
    {
        const Vec2 corner(rect[0], rect[1]);
        const Vec2 extent(rect[2], rect[3]);
        // The rect is left, top, width and height in pixels. Dividing by the atlas's scale gives
        // interface units: 200 pixels at scale 2 are 100 units wide.
        SpriteFrame frame{name, std::move(texture), {corner, corner + extent}, extent / scale, pivot};
        if (slice)
            frame.slice = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
        return frame;
    }
};

struct AtlasRecord {
    float scale = 1;
    std::vector<std::string> pages;
    std::map<std::string, SpriteRecord> sprites;
    FIELDS(scale, pages, sprites)
};

// Every sprite of the packages that have been looked into. The next one is read only when a name is not found.
class SpriteIndex {
public:
    SpritePtr Find(std::string_view name)
    {
        const auto& packages = Assets::Instance().Packages();
        // An unknown name reads all the remaining packages. Since packagesRead is a position in
        // the list, packages already read must keep their places.
        while (!sprites.contains(name) && packagesRead < packages.size())
            Read(*packages[packagesRead++]);
        const auto found = sprites.find(name);
        return found != sprites.end() ? found->second : nullptr;
    }

private:
    // Inserting leaves existing names alone, so the earlier package wins when two hold a sprite of
    // the same name.
    void Read(Package& package)
    {
        for (const std::string_view entry : package.Entries())
            if (entry.ends_with(Atlas::Extension))
                if (const auto atlas = package.Load<Atlas>(entry.substr(0, entry.size() - Atlas::Extension.size())))
                    sprites.insert(atlas->Sprites().begin(), atlas->Sprites().end());
    }

    StringMap<SpritePtr> sprites;
    std::size_t packagesRead = 0;
};

} // namespace

Rect SpriteFrame::Bounds() const
{
    // A size of 100 by 50 with the pivot at 0.5, 0.5 reaches from -50, -25 to 50, 25.
    return {-size * pivot, size * (1.0F - pivot)};
}

Vec2 SpriteFrame::Uv(Vec2 fraction) const
{
    // The vertical ends are swapped because fractions count up from the bottom while pixels count
    // down from the top: a fraction of 0 gives pixels.max.y.
    return {Lerp(pixels.min.x, pixels.max.x, fraction.x) / static_cast<float>(texture->Width()),
            Lerp(pixels.max.y, pixels.min.y, fraction.y) / static_cast<float>(texture->Height())};
}

std::shared_ptr<Atlas> Atlas::Decode(Package& package, std::string_view /*name*/, const std::string& bytes)
{
    const auto record = FromJson<AtlasRecord>(Json::Parse(bytes));
    std::vector<std::shared_ptr<const Texture>> pages;
    pages.reserve(record.pages.size());
    for (const std::string& page : record.pages)
        pages.push_back(std::make_shared<Texture>(package, page));

    auto atlas = std::make_shared<Atlas>();
    for (const auto& [name, sprite] : record.sprites) {
        // With two pages, 0 and 1 pass; a sprite on page 2 fails the whole atlas.
        if (sprite.page >= pages.size())
            throw JsonError(name + ": no such page");
        atlas->sprites.emplace(
            name, std::make_shared<const SpriteFrame>(sprite.Frame(name, pages[sprite.page], record.scale)));
    }
    return atlas;
}

SpritePtr FindSprite(std::string_view name)
{
    if (name.empty())
        return nullptr;
    SpritePtr sprite = ApplicationState::Get<SpriteIndex>().Find(name);
    if (!sprite)
        ContentFaults::Report("missing sprite", name);
    return sprite;
}

bool HasSprite(std::string_view name)
{
    return ApplicationState::Get<SpriteIndex>().Find(name) != nullptr;
}
