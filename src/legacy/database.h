// The learning modules' one database: its shared connection, statements, schema, records and file.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "legacy/sqlite_query.h"

namespace quillory {

enum class SortDirection { Ascending, Descending };

class Database {
 public:
  struct Version {
    float number;
    const char* script;  // The resource that brings the schema to this version and writes its number.
  };

  static constexpr const char* DB_SETTINGS_TABLE_NAME = "tSettings";
  static constexpr const char* DB_SETTINGS_CREATE_SQL =
      "CREATE TABLE tSettings ('key' VARCHAR NOT NULL, 'value' VARCHAR NOT NULL)";
  static constexpr std::array DB_VERSIONS = {Version{1.0f, "data1.0"}};
  static constexpr float DB_VERSION_LATEST = DB_VERSIONS.back().number;
  static constexpr const char* DB_VERSION_SETTING_KEY = "DB_VER";
  static constexpr const char* FILE_NAME = "/PellowinDB.db";
  // The path of the file in the data folder.
  static std::string DB_CONNECTION_STRING();

  // The shared connection, which is made closed and opened by its first statement. It keeps its first path.
  static std::shared_ptr<SQLiteDB> GetConnection() { return GetConnection(DB_CONNECTION_STRING()); }
  static std::shared_ptr<SQLiteDB> GetConnection(const std::string& path);
  static SQLiteQuery GetCommand(std::string sql = "") { return SQLiteQuery(GetConnection(), std::move(sql)); }
  // The low 32 bits of the row id; 0 before there is a connection.
  static int LastInsertId();

  // Statements of the caller's own, which stay the caller's to release.
  template <class Handler>
  static auto ExecuteCommand(SQLiteQuery& command, Handler handler) {
    const std::shared_ptr<SQLiteDB> outlives_the_lock = command.Connection;
    const auto turn = BeginCommand(command);
    return std::invoke(handler, command);
  }
  static int ExecuteNonQuery(SQLiteQuery& command) { return ExecuteCommand(command, &SQLiteQuery::ExecuteNonQuery); }
  static SqlValue ExecuteScalar(SQLiteQuery& command) { return ExecuteCommand(command, &SQLiteQuery::ExecuteScalar); }
  static int ExecuteScript(SQLiteQuery& command) { return ExecuteCommand(command, &SQLiteQuery::ExecuteScript); }
  static auto ExecuteReader(SQLiteQuery& command, std::invocable<DataTable> auto handler) {
    return handler(ExecuteCommand(command, &SQLiteQuery::ExecuteReader));
  }

  // Statements from a text, with values for its parameters.
  static int ExecuteNonQuery(const std::string& sql, const SqlValues& parameters = {});
  static SqlValue ExecuteScalar(const std::string& sql, const SqlValues& parameters = {});
  static DataTable ExecuteReader(const std::string& sql, const SqlValues& parameters = {});
  static int ExecuteScript(const std::string& sql);
  static auto ExecuteScalar(const std::string& sql, std::invocable<SqlValue> auto converter) {
    return converter(ExecuteScalar(sql));
  }
  static auto ExecuteReader(const std::string& sql, std::invocable<DataTable> auto handler) {
    return handler(ExecuteReader(sql));
  }

  // Settings.
  static bool CheckIfTableExists(const std::string& tableName);
  static bool IsSettingsTablePresent() { return CheckIfTableExists(DB_SETTINGS_TABLE_NAME); }
  static void CreateSettingsTable() { ExecuteNonQuery(DB_SETTINGS_CREATE_SQL); }
  static std::optional<std::string> GetSettingsValue(const std::string& key);
  // Only changes a key that has a row, and says whether it did.
  static bool SetSettingsValue(const std::string& key, const std::string& value);

  // Migration. A step whose script is missing or changes no row returns false, and one whose script fails throws;
  // either way the database stays as it was before that step.
  static float GetCurrentSchemaVersion();
  static bool IsSchemaUpToDate() { return GetCurrentSchemaVersion() == DB_VERSION_LATEST; }
  static float GetNextSchemaVersion(float currentVersion);
  static bool MigrateSchemaToVersion(float versionNo);
  static bool ExecuteScriptFromResource(const std::string& resourceName);
  static bool MigrateSchemaToLatest();

  // Records. Names and values may hold any character.
  static DataTable GetAllRecords(const std::string& tableName);
  static auto GetAllRecords(const std::string& tableName, auto handler) { return handler(GetAllRecords(tableName)); }
  static auto GetRecordBy(const std::string& tableName, const std::string& column, const SqlValue& value,
                          auto handler) {
    return handler(ExecuteReader(SelectBy(tableName, column), {value}));
  }
  static auto GetRecordById(const std::string& tableName, int id, auto handler) {
    return GetRecordBy(tableName, "id", id, handler);
  }
  static auto GetOrderedRecordBy(const std::string& tableName, const std::string& column, const SqlValue& value,
                                 const std::string& orderColumn, SortDirection direction, auto handler) {
    return handler(ExecuteReader(SelectBy(tableName, column) + OrderBy(orderColumn, direction), {value}));
  }
  static int GetReocrdCount(const std::string& tableName);
  // True when exactly one row changed.
  static bool UpdateRecord(const std::string& tableName, int id, const std::string& column, const SqlValue& value);
  static bool DeleteRecord(const std::string& tableName, int id);

  // Puts the database that ships with the program in the place of the player's. A failed load is logged and changes
  // nothing.
  static Routine MoveDBToPersistentPath();
  static void MoveDB(std::string_view data);
  // Makes the resource "database" the shared connection, unless there is one already.
  static void CreateInMemoryDB();
  static void Delete();

  // Quiz statistics; nothing when a statement fails.
  // For each world, the highest level played at each difficulty. Despite its name it only reads.
  static std::optional<std::map<int, std::vector<int>>> MigrateDataBase();
  // The best stars, or -1, under the digits of world, difficulty and level, such as "132".
  static std::optional<std::map<std::string, int>> GetStarsForLevel();
  static std::vector<int> convertIntArr(const DataTable& table) { return table.LeadingInts(3); }
  static int convertInInt(const DataTable& table) { return table.LastIntOr(0); }

 private:
  // Opens the statement's connection if need be, and locks it.
  static std::unique_lock<std::recursive_mutex> BeginCommand(const SQLiteQuery& command);
  static std::string SelectBy(const std::string& tableName, const std::string& column);
  static std::string OrderBy(const std::string& column, SortDirection direction);

  std::shared_ptr<SQLiteDB> _database;
  std::mutex _DbDeleteMutex;
};

}  // namespace quillory
