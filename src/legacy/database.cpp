// The shared connection, its statements and its file.
#include "legacy/database.h"

#include <filesystem>

#include "base/util.h"
#include "base/util_files.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "platform/system.h"

namespace quillory {
namespace {

// The build makes both of these from the migration script.
constexpr const char* kDatabaseResource = "database";
constexpr const char* kStreamingAssetsFolder = "streaming";

template <class Operation>
auto ExecuteText(const std::string& sql, const SqlValues& parameters, Operation operation) {
  SQLiteQuery command = Database::GetCommand(sql);
  auto result = Database::ExecuteCommand(command, [&](SQLiteQuery& query) {
    for (const SqlValue& parameter : parameters) query.Bind(parameter);
    return std::invoke(operation, query);
  });
  command.Release();
  return result;
}

}  // namespace

std::string Database::DB_CONNECTION_STRING() { return Service<System>().DataFolder().string() + FILE_NAME; }

std::shared_ptr<SQLiteDB> Database::GetConnection(const std::string& path) {
  std::shared_ptr<SQLiteDB>& shared = State<Database>()._database;
  if (!shared) shared = std::make_shared<SQLiteDB>(path);
  return shared;
}

int Database::LastInsertId() {
  const std::shared_ptr<SQLiteDB>& shared = State<Database>()._database;
  return shared ? static_cast<int>(shared->LastInsertRowId()) : 0;
}

std::unique_lock<std::recursive_mutex> Database::BeginCommand(const SQLiteQuery& command) {
  SQLiteDB& connection = *command.Connection;
  if (!connection.IsOpen()) {
    Util::Log("[Database] Opening Connection - " + connection.ConnectionString);
    connection.Open();
  }
  std::unique_lock turn(connection.mutex());
  Util::Log("[Database] Executing \n" + command.CommandText);
  return turn;
}

int Database::ExecuteNonQuery(const std::string& sql, const SqlValues& parameters) {
  return ExecuteText(sql, parameters, &SQLiteQuery::ExecuteNonQuery);
}

SqlValue Database::ExecuteScalar(const std::string& sql, const SqlValues& parameters) {
  return ExecuteText(sql, parameters, &SQLiteQuery::ExecuteScalar);
}

DataTable Database::ExecuteReader(const std::string& sql, const SqlValues& parameters) {
  return ExecuteText(sql, parameters, &SQLiteQuery::ExecuteReader);
}

int Database::ExecuteScript(const std::string& sql) {
  Util::Log("QUERY" + sql);
  return ExecuteText(sql, {}, &SQLiteQuery::ExecuteScript);
}

Routine Database::MoveDBToPersistentPath() {
  const std::string source = std::string(kStreamingAssetsFolder) + FILE_NAME;
  Util::Log("filePath" + source);
  co_await NextFrame();
  const std::optional<std::string> shipped = App::Current().assets().ReadResource(source);
  if (!shipped || shipped->empty()) {
    LogError("The shipped database " + source + " cannot be read");
    co_return;
  }
  MoveDB(*shipped);
}

void Database::MoveDB(std::string_view data) {
  if (std::shared_ptr<SQLiteDB>& shared = State<Database>()._database) {
    shared->Close();
    if (shared->ConnectionString.empty()) shared.reset();  // One that lived in memory cannot be opened again.
  }
  WriteFileAtomically(DB_CONNECTION_STRING(), data);
  // A journal that a crash has left belongs to the old file, and SQLite would play it back into the new one.
  std::filesystem::remove(DB_CONNECTION_STRING() + "-journal");
}

void Database::CreateInMemoryDB() {
  std::shared_ptr<SQLiteDB>& shared = State<Database>()._database;
  if (shared) return;
  const std::optional<Blob> bytes = Util::ReadBytesFromResource(kDatabaseResource);
  if (!bytes) throw SQLiteIoError(std::string("The resource ") + kDatabaseResource + " is missing");
  auto connection = std::make_shared<SQLiteDB>();
  connection->OpenStream("Drunsmark", *bytes);
  shared = std::move(connection);
}

void Database::Delete() {
  Database& self = State<Database>();
  const std::scoped_lock lock(self._DbDeleteMutex);
  if (const std::shared_ptr<SQLiteDB> connection = std::exchange(self._database, nullptr)) connection->Close();
  std::filesystem::remove(DB_CONNECTION_STRING());
}

}  // namespace quillory
