/*
 * Wraps one SQLite connection. Opening it creates the tables that the file lacks; Run then
 * executes a statement with bound values and copies the rows out as text, and First and One narrow
 * the result to a single row. A Transaction groups several statements and undoes them when it goes
 * out of scope without a Commit. Failures are thrown as DatabaseError, except in that undoing.
 */
#include "standin/server/storage/Database.h"

#include <sqlite3.h>

namespace standin {
namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BusyTimeoutMs = 2000;

// An account's number is also its player's. Secrets are kept only as hashes.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS devices (
        did INTEGER PRIMARY KEY,
        keyHash TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS accounts (
        vid INTEGER PRIMARY KEY,
        did INTEGER NOT NULL,
        isMember INTEGER NOT NULL DEFAULT 0,
        tokenHash TEXT,
        offeredVid INTEGER,
        comment TEXT);
    CREATE TABLE IF NOT EXISTS orders (
        id INTEGER PRIMARY KEY,
        vid INTEGER NOT NULL,
        product TEXT NOT NULL,
        delivered INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS players (
        vid INTEGER PRIMARY KEY,
        nickname TEXT UNIQUE COLLATE NOCASE,
        state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
        vid INTEGER PRIMARY KEY,
        keyHash TEXT NOT NULL,
        expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS answers (
        vid INTEGER NOT NULL,
        seq INTEGER NOT NULL,
        answer TEXT NOT NULL,
        PRIMARY KEY (vid, seq));
    COMMIT;
)";

// Call it right after the step that failed, as the message describes the connection's latest
// error.
void Check(sqlite3* connection, int status)
{
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw DatabaseError(std::string("the database failed: ") + sqlite3_errmsg(connection));
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

// SQLite would store a null pointer as NULL, so an empty text needs a real address. The text is
// not copied and must live until the statement is finalized.
int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Record ReadRecord(sqlite3_stmt* statement)
{
    std::vector<std::string> cells(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(cells); ++column) {
        // NULL leaves the cell empty, just like an empty text. The length is asked after the text,
        // because reading a number as text converts it first.
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            cells[column].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return Database::Record(std::move(cells));
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    int status = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails, and it must be closed all the
    // same.
    connection.reset(opened);
    if (status == SQLITE_OK) {
        // Set before the schema runs, since that may already meet a lock.
        sqlite3_busy_timeout(opened, BusyTimeoutMs);
        status = sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr);
    }
    if (status != SQLITE_OK)
        throw DatabaseError("cannot open " + file.string() + ": " + sqlite3_errmsg(opened));
}

std::vector<Database::Record> Database::Run(Sql sql, Parameters parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled, so each call must carry just one.
    Check(connection.get(), sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite numbers its parameters from 1.
    for (const auto& parameter : parameters)
        Check(connection.get(), std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));

    std::vector<Record> records;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        records.push_back(ReadRecord(statement));
    Check(connection.get(), status);
    return records;
}

std::optional<Database::Record> Database::First(Sql sql, Parameters parameters)
{
    // Reads all rows and drops those after the first.
    std::vector<Record> records = Run(sql, parameters);
    if (records.empty())
        return std::nullopt;
    return std::move(records.front());
}

Database::Record Database::One(Sql sql, Parameters parameters)
{
    std::optional<Record> record = First(sql, parameters);
    if (!record)
        throw DatabaseError(std::string("no row for ") + sql.text);
    return *std::move(record);
}

Database::Transaction::Transaction(Database& database) : database(database)
{
    // Savepoints nest, and one outside any transaction starts its own. As they share a name, the
    // innermost is meant, so they must end in reverse order.
    database.Run("SAVEPOINT work");
}

// Avoids Run, which can throw and takes one statement only. Rolling back leaves the savepoint in
// place, hence the release after it.
Database::Transaction::~Transaction()
{
    // This fails only when an error has rolled everything back already.
    if (!committed)
        sqlite3_exec(database.connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    database.Run("RELEASE work");
    // Set only once the release has worked; if it throws, the destructor still rolls back.
    committed = true;
}

} // namespace standin
