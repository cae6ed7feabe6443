#pragma once

// The game's own content as the stand-in's content server publishes it, with tables changed and sealed again by hand,
// past the content tool's checks. Each change raises the manifest's version, so that a player who has the game's own
// content fetches the changed table at the next start. The game server still goes by the game's own tables. Like the
// content tool, they leave no line break after the last row, which the game would read as an empty row of key 0.

#include "engine/platform/Files.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

class PublishedTables {
public:
    // Copies the game's own content into this folder, which Setup::publishedContent then names.
    explicit PublishedTables(Files::Path folder);

    const Files::Path& Folder() const { return folder; }

    // Drops the rows of these keys, each of which must be there.
    void Without(std::string_view table, std::initializer_list<int> keys);
    // Sets one cell of the row of this key; the column is named as in the header of the table's source.
    void Set(std::string_view table, int key, std::string_view column, std::string_view value);
    // Adds a row, its cells in the order of the source's header.
    void Append(std::string_view table, std::string_view row);

    // Replaces the opened text of a table, such as "tb_stageinfo", by what `edit` makes of it.
    void Edit(std::string_view table, const std::function<std::string(std::string_view)>& edit);

private:
    Files::Path folder;
};
