/*
 * Opens a table file and passes its text to the caller's parser, turning a TableError into a
 * report that carries the file's name; other exceptions pass through.
 */
#include "foundation/tables/TableLoader.h"

#include "foundation/resources/DataFault.h"
#include "foundation/resources/MVResource.h"

namespace MV::Table {

void ReadTableFile(const std::string& fileName, const std::function<void(std::string_view)>& read)
{
    const std::optional<std::string> text = MVResource::LoadTable(fileName);
    if (!text)
        return;
    try {
        read(*text);
    } catch (const TableError& error) {
        DataFault::Report(fileName, error.what());
    }
}

} // namespace MV::Table
