-- Version 1.0 of the learning modules' database. The migration runs it inside a transaction of its own, and takes it
-- for a success only if its last statement changes a row.

CREATE TABLE IF NOT EXISTS tSettings ('key' VARCHAR NOT NULL, 'value' VARCHAR NOT NULL);

CREATE TABLE tLevelLock (
  id INTEGER PRIMARY KEY,
  nQuizTypeId INTEGER NOT NULL,
  ixLevelId INTEGER NOT NULL,
  nDifficultyLevel INTEGER NOT NULL,
  isUnLocked INTEGER NOT NULL DEFAULT 0,
  isCompleted INTEGER NOT NULL DEFAULT 0,
  nStars INTEGER NOT NULL DEFAULT 0,
  nAttempts INTEGER NOT NULL DEFAULT 0,
  dUnlockDateTime TEXT NOT NULL DEFAULT '0',
  UNIQUE (nQuizTypeId, ixLevelId, nDifficultyLevel)
);

-- One row for each quiz that has been taken.
CREATE TABLE tStatsPerTest (
  id INTEGER PRIMARY KEY,
  nWorldId INTEGER NOT NULL,
  nLevelId INTEGER NOT NULL,
  nDifficultyType INTEGER NOT NULL,
  nStars INTEGER NOT NULL DEFAULT 0
);

-- One row for each answer; its status is 1 when it was right.
CREATE TABLE tQuestionStats (
  id INTEGER PRIMARY KEY,
  nQuizTypeId INTEGER NOT NULL,
  nAnswerStatus INTEGER NOT NULL
);

-- The scores of the two counting games, one row each.
CREATE TABLE tCountyard (id INTEGER PRIMARY KEY, nTotalCount INTEGER NOT NULL, nCorrectCount INTEGER NOT NULL);
CREATE TABLE tNumberChase (id INTEGER PRIMARY KEY, nTotalCount INTEGER NOT NULL, nCorrectCount INTEGER NOT NULL);
INSERT INTO tCountyard (nTotalCount, nCorrectCount) VALUES (0, 0);
INSERT INTO tNumberChase (nTotalCount, nCorrectCount) VALUES (0, 0);

-- Seven quiz types of seven levels at three difficulties. Level 1 is open: at the easy difficulty for types 1 to 4,
-- and at all three for the others.
WITH numbers (n) AS (VALUES (1), (2), (3), (4), (5), (6), (7))
INSERT INTO tLevelLock (nQuizTypeId, ixLevelId, nDifficultyLevel, isUnLocked)
SELECT quiz.n, level.n, difficulty.n, level.n = 1 AND (difficulty.n = 1 OR quiz.n >= 5)
FROM numbers AS quiz, numbers AS level, numbers AS difficulty
WHERE difficulty.n <= 3
ORDER BY quiz.n, difficulty.n, level.n;

DELETE FROM tSettings WHERE key = 'DB_VER';
INSERT INTO tSettings (key, value) VALUES ('DB_VER', '1.0');
