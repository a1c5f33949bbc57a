/*
 * Answers questions about progress and records it, all through SQL on the tables of the quizzes.
 * Most methods work on tLevelLock, where a level is identified by its number, quiz type and
 * difficulty together. Unlocked, completed and stars are separate columns, so setting one leaves
 * the others alone. Nothing is cached here: each question runs its own query.
 */
#include "legacy/data_base_model.h"

#include "engine/app.h"
#include "legacy/database.h"

namespace quillory {
namespace {

constexpr int kEasy = 1;
constexpr int kMedium = 2;

struct Completion {
  int total;
  int done;

  // With no levels at all, 0 equals 0 and the group counts as complete.
  bool IsComplete() const { return done == total; }
};

// Without a difficulty, all of them count.
Completion CountLevels(int world, const SqlValue& difficulty = {}) {
  // The query yields a single row even when no level matches, so both `at` calls find their value.
  // SUM over no rows is NULL, which the conversion to integers would reject; IFNULL makes it 0.
  // Ten levels with four completed give {10, 4}.
  const std::vector<int> counts = DataBaseModel::convertToIntList(
      Database::ExecuteReader("SELECT COUNT(*), IFNULL(SUM(isCompleted = 1), 0) FROM tLevelLock "
                              "WHERE nQuizTypeId = ?1 AND (?2 IS NULL OR nDifficultyLevel = ?2)",
                              {world, difficulty}));
  return {counts.at(0), counts.at(1)};
}

// Narrows a statement to one level, whose number, quiz type and difficulty are the last three parameters.
std::string OnLevel(const std::string& sql) {
  // The placeholders are filled by position, so values for any placeholder in `sql` go before
  // these three. The text ends in the WHERE clause, which lets a caller append a further AND.
  return sql + " WHERE ixLevelId = ? AND nQuizTypeId = ? AND nDifficultyLevel = ?";
}

// -1 when the query finds no row.
int ReadInt(const std::string& sql, const SqlValues& parameters) {
  const DataTable table = Database::ExecuteReader(sql, parameters);
  return DataBaseModel::convertQuestion(&table);
}

}  // namespace

DataBaseModel& DataBaseModel::getInstance() { return State<DataBaseModel>(); }

bool DataBaseModel::isEasyLevelComplete(int worldId) const { return CountLevels(worldId, kEasy).IsComplete(); }

bool DataBaseModel::isMediumLevelComplete(int worldId) const { return CountLevels(worldId, kMedium).IsComplete(); }

// Counts the levels of all difficulties, so the hard ones must be completed too.
bool DataBaseModel::isWorldCompleteForWorldId(int worldId) const { return CountLevels(worldId).IsComplete(); }

float DataBaseModel::getProgressForWorld(int worldId) const {
  const auto [total, done] = CountLevels(worldId);
  // Four of ten levels give 0.4. The test for 0 avoids dividing by zero.
  return total == 0 ? 0 : static_cast<float>(done) / static_cast<float>(total);
}

bool DataBaseModel::isLevelUnLockedForLevel(int level, int worldId, int difficulty) const {
  // A level that is not in the table reads as -1 and so counts as locked.
  return ReadInt(OnLevel("SELECT isUnLocked FROM tLevelLock"), {level, worldId, difficulty}) == 1;
}

// Records completion without unlocking anything; the next level needs a call of its own. An
// unknown level changes no row.
void DataBaseModel::setCompletedlevel(int level, int worldId, int difficulty) {
  Database::ExecuteNonQuery(OnLevel("UPDATE tLevelLock SET isCompleted = 1"), {level, worldId, difficulty});
}

void DataBaseModel::markLevelAsComplete(int level, int worldId, int difficulty) {
  Database::ExecuteNonQuery(OnLevel("UPDATE tLevelLock SET isUnLocked = 1"), {level, worldId, difficulty});
}

void DataBaseModel::UnlockAllLevels() { Database::ExecuteNonQuery("UPDATE tLevelLock SET isUnLocked = 1"); }

int DataBaseModel::getStarsForLevel(int level, int worldId, int difficulty) const {
  return ReadInt(OnLevel("SELECT nStars FROM tLevelLock") + " AND isCompleted = 1", {level, worldId, difficulty});
}

void DataBaseModel::setStarsForLevel(int star, int level, int worldId, int difficulty) {
  // An uncompleted level reads as -1, so even 0 stars replace whatever it holds. Call
  // setCompletedlevel first to protect an earlier result: with 2 stars on a completed level, 1 is
  // ignored and 3 is written.
  if (getStarsForLevel(level, worldId, difficulty) >= star) return;
  Database::ExecuteNonQuery(OnLevel("UPDATE tLevelLock SET nStars = ?"), {star, level, worldId, difficulty});
}

int DataBaseModel::noOfCureZombieForWorldId(int worldId) const {
  try {
    return ReadInt("SELECT COUNT(*) FROM tQuestionStats WHERE nQuizTypeId = ? AND nAnswerStatus = 1", {worldId});
  } catch (const SQLiteError&) {
    // Covers database errors alone; a result that is no integer would still throw.
    return 0;
  }
}

// Quiz types 1 to 4 begin at the easy difficulty; 5 to 7 are open at all three. Being one statement, the reset
// cannot stop halfway and leave every level locked.
void DataBaseModel::resetLevelProgress() {
  // The first `=` after isUnLocked assigns and the rest is a condition worth 1 or 0, with AND
  // binding tighter than OR. Level 1 of type 2 opens at difficulty 1 but not at 2; level 1 of type
  // 6 opens at both.
  Database::ExecuteNonQuery(R"(
      UPDATE tLevelLock SET dUnlockDateTime = '0', nStars = 0, nAttempts = 0, isCompleted = 0,
        isUnLocked = ixLevelId = 1 AND (nQuizTypeId IN (1, 2, 3, 4) AND nDifficultyLevel = 1 OR
                                        nQuizTypeId IN (5, 6, 7)))");
}

// Removes the rows themselves, whereas the two resets below keep theirs and set the counts to 0.
void DataBaseModel::resetQuestionStats(int) { Database::ExecuteNonQuery("DELETE FROM tQuestionStats"); }

void DataBaseModel::resetCountFromCountyard(int) {
  Database::ExecuteNonQuery("UPDATE tCountyard SET nTotalCount = 0, nCorrectCount = 0");
}

void DataBaseModel::resetCountFromNumberChase(int) {
  Database::ExecuteNonQuery("UPDATE tNumberChase SET nTotalCount = 0, nCorrectCount = 0");
}

}  // namespace quillory
