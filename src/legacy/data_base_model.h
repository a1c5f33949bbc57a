// The player's progress through the levels of the quizzes. `worldId` is the quiz type, and difficulties run from 1
// to 3.
#pragma once

#include <vector>

#include "legacy/data_table.h"

namespace quillory {

class DataBaseModel {
 public:
  static DataBaseModel& getInstance();

  // Also true when there is no level to complete.
  bool isEasyLevelComplete(int worldId) const;
  bool isMediumLevelComplete(int worldId) const;
  bool isWorldCompleteForWorldId(int worldId) const;
  // The share of the levels that are completed; 0 without levels.
  float getProgressForWorld(int worldId) const;

  bool isLevelUnLockedForLevel(int level, int worldId, int difficulty) const;
  void setCompletedlevel(int level, int worldId, int difficulty);
  // Despite their names, both of these unlock the very level that they are given.
  void markLevelAsComplete(int level, int worldId, int difficulty);
  void unLockNextLevel(int level, int worldId, int difficulty) { markLevelAsComplete(level, worldId, difficulty); }
  void UnlockAllLevels();

  // -1 until the level is completed.
  int getStarsForLevel(int level, int worldId, int difficulty) const;
  // The stars of a completed level only ever rise.
  void setStarsForLevel(int star, int level, int worldId, int difficulty);
  // The questions answered right; 0 when they cannot be counted.
  int noOfCureZombieForWorldId(int worldId) const;

  // The tables know of one player only, so the id is not used.
  void resetLevelProgress();
  void resetQuestionStats(int playerId);
  void resetCountFromCountyard(int playerId);
  void resetCountFromNumberChase(int playerId);

  static std::vector<int> convertToIntList(const DataTable& table) { return table.LeadingInts(2); }
  static int convertQuestion(const DataTable* table) { return table ? table->LastIntOr(-1) : -1; }
  static int convertLevelIsUnLocked(const DataTable& table) { return table.LastIntOr(0); }
};

}  // namespace quillory
