/*
 * Changes tables in a copy of the game's content and keeps the manifest in step. Without, Set and
 * Append each describe a change of text and pass it to Edit, which opens the sealed table, applies
 * the change, seals it and updates the manifest.
 */
#include "tests/game/support/PublishedTables.h"

#include "engine/core/Strings.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/seal/SealKey.h"
#include "foundation/updater/DLCBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

std::string KeyCell(int key)
{
    // The comma ends the key, so that a search for row 1 does not match row 12.
    return fmt::format("{},", key);
}

} // namespace

PublishedTables::PublishedTables(Files::Path into) : folder(std::move(into))
{
    using enum std::filesystem::copy_options;
    std::filesystem::copy(Files::ResourceFolder() / "content", folder, recursive | skip_existing);
}

void PublishedTables::Edit(std::string_view table, const std::function<std::string(std::string_view)>& edit)
{
    const ClientSettings settings = ClientSettings::Load();
    // The key comes from the client's own settings, so the game can open what is sealed here.
    const SealKey key(Files::Read(settings.certificate).value(), settings.salt);
    const std::string name = std::string(table) + ".bytes";
    const Files::Path file = folder / name;

    const std::string sealed = key.SealFile(edit(key.OpenFile(Files::Read(file).value()).value()));
    Files::Write(file, sealed);
    DLCVersion manifest = DLCBuilder::ReadFromJson(folder / DLCBuilder::fileName);
    DLCFile* entry = manifest.Find(name);
    if (!entry)
        throw std::invalid_argument("the manifest does not list " + name);
    // Size and hash describe the sealed bytes as they are downloaded, not the opened text.
    entry->size = std::ssize(sealed);
    entry->hash = DLCBuilder::GetMD5Hash(sealed);
    manifest.SetVersion(manifest.Version() + 1);
    DLCBuilder::WriteToJson(folder / DLCBuilder::fileName, manifest);
}

void PublishedTables::Without(std::string_view table, std::initializer_list<int> keys)
{
    Edit(table, [&](std::string_view text) {
        std::vector<std::string_view> kept;
        for (const std::string_view line : Split(text, "\n"))
            if (std::ranges::none_of(keys, [&](int each) { return line.starts_with(KeyCell(each)); }))
                kept.push_back(line);
        // The number of dropped rows must equal the number of keys: two keys in a table of ten
        // lines must leave eight. A mistyped key thus throws instead of changing nothing.
        if (std::ssize(Split(text, "\n")) - std::ssize(kept) != std::ssize(keys))
            throw std::invalid_argument(fmt::format("{} lacks some of the rows {}", table, fmt::join(keys, ", ")));
        return fmt::to_string(fmt::join(kept, "\n"));
    });
}

void PublishedTables::Set(std::string_view table, int key, std::string_view column, std::string_view value)
{
    const Files::Path source = Files::ResourceFolder() / "sources/tables" / (std::string(table) + ".csv");
    const std::string sourceText = Files::Read(source).value();
    // The header holds views into sourceText, which must therefore outlive it. The column's
    // position here is taken as the cell's position in the published row.
    const std::vector<std::string_view> header = Split(Split(sourceText, "\r\n").front(), ",");
    const auto at = std::ranges::find(header, column);
    if (at == header.end())
        throw std::invalid_argument(fmt::format("{} has no column {}", table, column));

    Edit(table, [&](std::string_view text) {
        std::vector<std::string> lines;
        bool found = false;
        for (const std::string_view line : Split(text, "\n")) {
            lines.emplace_back(line);
            if (!line.starts_with(KeyCell(key)))
                continue;
            std::vector<std::string_view> cells = Split(line, ",");
            // The value goes in as it is, so a comma in it would shift the cells after it. A row
            // too short for the column makes at() throw.
            cells.at(at - header.begin()) = value;
            lines.back() = fmt::to_string(fmt::join(cells, ","));
            found = true;
        }
        if (!found)
            throw std::invalid_argument(fmt::format("{} has no row {}", table, key));
        return fmt::to_string(fmt::join(lines, "\n"));
    });
}

void PublishedTables::Append(std::string_view table, std::string_view row)
{
    // The line break goes before the new row, so none is left at the end.
    Edit(table, [&](std::string_view text) { return fmt::format("{}\n{}", text, row); });
}
