#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace standin {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server's SQLite file. Statements are compile-time texts, so a value can reach one only as a bound parameter.
// One thread at a time may use it. Every failure throws DatabaseError.
class Database {
public:
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    // One row of a result. A null cell reads as 0 or as the empty text.
    class Record {
    public:
        explicit Record(std::vector<std::string> cells) : cells(std::move(cells)) {}
        const std::string& Text(std::size_t column) const { return cells.at(column); }
        std::int64_t Number(std::size_t column) const { return Text(column).empty() ? 0 : std::stoll(Text(column)); }

    private:
        std::vector<std::string> cells;
    };

    // Undoes everything since it was made, unless it is committed. Transactions nest; what the outermost has
    // committed is on the disk.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database;
        bool committed = false;
    };

    // Creates the file and its tables where they are missing.
    explicit Database(const std::filesystem::path& file);

    std::vector<Record> Run(Sql sql, Parameters parameters = {});
    std::optional<Record> First(Sql sql, Parameters parameters = {});
    // For a statement that always gives a row.
    Record One(Sql sql, Parameters parameters = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace standin
