// The database's settings table and the migration of its schema.
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

#include "base/etcetera.h"
#include "base/util.h"
#include "base/util_files.h"
#include "engine/log.h"
#include "legacy/database.h"
#include "legacy/parsing.h"

namespace quillory {
namespace {

bool RunMigrationScript(const std::string& resource_name) {
  const std::optional<std::string> script = Util::ReadTextFromResource(resource_name);
  if (!script) {
    LogError("The migration script " + resource_name + " is missing");
    return false;
  }
  Database::ExecuteNonQuery("BEGIN");
  sqlite3* connection = Database::GetConnection()->Connection();
  const int changes_before = sqlite3_total_changes(connection);
  try {
    // After a script that writes no rows at all, the count is still that of an earlier statement.
    const bool changed_rows =
        Database::ExecuteScript(*script) > 0 && sqlite3_total_changes(connection) != changes_before;
    Database::ExecuteNonQuery(changed_rows ? "COMMIT" : "ROLLBACK");
    return changed_rows;
  } catch (...) {
    // Some failures, such as a full disk, have ended the transaction already.
    if (!sqlite3_get_autocommit(connection)) Database::ExecuteNonQuery("ROLLBACK");
    throw;
  }
}

}  // namespace

bool Database::CheckIfTableExists(const std::string& tableName) {
  return AsText(ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName})) ==
         "1";
}

std::optional<std::string> Database::GetSettingsValue(const std::string& key) {
  const SqlValue value =
      ExecuteScalar(fmt::format("SELECT value FROM {} WHERE key = ?", DB_SETTINGS_TABLE_NAME), {key});
  return HasValue(value) ? std::optional(AsText(value)) : std::nullopt;
}

bool Database::SetSettingsValue(const std::string& key, const std::string& value) {
  if (!IsSettingsTablePresent()) CreateSettingsTable();
  return ExecuteNonQuery(fmt::format("UPDATE {} SET value = ? WHERE key = ?", DB_SETTINGS_TABLE_NAME), {value, key}) ==
         1;
}

float Database::GetCurrentSchemaVersion() {
  std::optional<std::string> version;
  try {
    version = GetSettingsValue(DB_VERSION_SETTING_KEY);
  } catch (const SQLiteError&) {
    // A new database has no settings table yet.
  }
  Util::Log("Settings Version ::" + version.value_or(""));
  return version ? ParseFloat(*version) : 0;
}

float Database::GetNextSchemaVersion(float currentVersion) {
  for (const Version& version : DB_VERSIONS) {
    if (version.number > currentVersion) return version.number;
  }
  return currentVersion;
}

bool Database::MigrateSchemaToVersion(float versionNo) {
  const auto version = std::ranges::find(DB_VERSIONS, versionNo, &Version::number);
  if (version == DB_VERSIONS.end()) throw std::invalid_argument(fmt::format("No schema has version {}", versionNo));
  return ExecuteScriptFromResource(version->script);
}

bool Database::ExecuteScriptFromResource(const std::string& resourceName) {
  try {
    const bool succeeded = RunMigrationScript(resourceName);
    Etcetera::HideProgressDialog();
    return succeeded;
  } catch (const SQLiteError&) {
    Etcetera::HideProgressDialog();
    throw;
  }
}

bool Database::MigrateSchemaToLatest() {
  for (float version = GetCurrentSchemaVersion(); version < DB_VERSION_LATEST;) {
    version = GetNextSchemaVersion(version);
    if (!MigrateSchemaToVersion(version)) return false;
  }
  return true;
}

}  // namespace quillory
