#pragma once

#include "engine/core/ApplicationState.h"
#include "foundation/tables/KeyedRows.h"

#include <functional>

namespace MV::Table {

// Hands the opened text of a table file to `read`. A file that cannot be opened, or a TableError from `read`, is
// reported through DataFault.
void ReadTableFile(const std::string& fileName, const std::function<void(std::string_view)>& read);

// The base of each table's loader T with rows of type U. The running application owns the one loader, which reads its
// file at first use and never again. A table that cannot be read stays empty.
template <class T, class U>
class TableLoader : public KeyedRows<U> {
public:
    static const T& Instance() { return ApplicationState::Get<T>(); }

    TableLoader() { LoadCSVTable(); }

private:
    void LoadCSVTable();
};

template <class T, class U>
void TableLoader<T, U>::LoadCSVTable()
{
    ReadTableFile(std::string(U::File),
                  [this](std::string_view text) { KeyedRows<U>::operator=(KeyedRows<U>::Parse(text)); });
}

} // namespace MV::Table
