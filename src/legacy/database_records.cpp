// The database's operations on the records of any table, and its read-outs of the quiz statistics.
#include <fmt/format.h>

#include "base/util.h"
#include "engine/text.h"
#include "legacy/database.h"

namespace quillory {
namespace {

constexpr int kWorlds = 4;
constexpr int kDifficulties = 3;
constexpr int kLevels = 7;

// In backticks, because SQLite reads an unknown name in double quotes as a text instead of refusing it.
std::string Quoted(const std::string& name) { return "`" + ReplaceAll(name, "`", "``") + "`"; }

}  // namespace

std::string Database::SelectBy(const std::string& tableName, const std::string& column) {
  return fmt::format("SELECT * FROM {} WHERE {} = ?", Quoted(tableName), Quoted(column));
}

std::string Database::OrderBy(const std::string& column, SortDirection direction) {
  return fmt::format(" ORDER BY {} {}", Quoted(column), direction == SortDirection::Ascending ? "ASC" : "DESC");
}

DataTable Database::GetAllRecords(const std::string& tableName) {
  return ExecuteReader("SELECT * FROM " + Quoted(tableName));
}

int Database::GetReocrdCount(const std::string& tableName) {
  return ExecuteReader("SELECT COUNT(*) FROM " + Quoted(tableName), convertInInt);
}

bool Database::UpdateRecord(const std::string& tableName, int id, const std::string& column, const SqlValue& value) {
  const std::string sql = fmt::format("UPDATE {} SET {} = ? WHERE id = ?", Quoted(tableName), Quoted(column));
  return ExecuteNonQuery(sql, {value, id}) == 1;
}

bool Database::DeleteRecord(const std::string& tableName, int id) {
  return ExecuteNonQuery(fmt::format("DELETE FROM {} WHERE id = ?", Quoted(tableName)), {id}) == 1;
}

std::optional<std::map<int, std::vector<int>>> Database::MigrateDataBase() try {
  constexpr const char* kHighestLevels = R"(
      SELECT * FROM (SELECT IFNULL(MAX(nLevelId), 0) FROM tStatsPerTest WHERE nWorldId = ?1 AND nDifficultyType = 1),
                    (SELECT IFNULL(MAX(nLevelId), 0) FROM tStatsPerTest WHERE nWorldId = ?1 AND nDifficultyType = 2),
                    (SELECT IFNULL(MAX(nLevelId), 0) FROM tStatsPerTest WHERE nWorldId = ?1 AND nDifficultyType = 3))";
  std::map<int, std::vector<int>> levels;
  for (int world = 1; world <= kWorlds; ++world) levels[world] = convertIntArr(ExecuteReader(kHighestLevels, {world}));
  return levels;
} catch (const std::runtime_error& error) {
  Util::Log(std::string("[MigrateDataBase] : ") + error.what());
  return std::nullopt;
}

std::optional<std::map<std::string, int>> Database::GetStarsForLevel() try {
  constexpr const char* kBestStars =
      "SELECT IFNULL(MAX(nStars), -1) FROM tStatsPerTest WHERE nWorldId = ? AND nDifficultyType = ? AND nLevelId = ?";
  std::map<std::string, int> stars;
  for (int world = 1; world <= kWorlds; ++world) {
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
      for (int level = 1; level <= kLevels; ++level) {
        stars[fmt::format("{}{}{}", world, difficulty, level)] =
            convertInInt(ExecuteReader(kBestStars, {world, difficulty, level}));
      }
    }
  }
  return stars;
} catch (const std::runtime_error& error) {
  Util::Log(std::string("[GetStarsForLevel] : ") + error.what());
  return std::nullopt;
}

}  // namespace quillory
