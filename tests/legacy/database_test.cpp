/*
 * Runs the static Database functions and DataBaseModel against a SQLite file in a simulated
 * device's folder. DatabaseTest starts without a schema, so its tests create tables, migrate or
 * copy the shipped file themselves. LevelProgress builds on it and migrates first, because the
 * model's level queries need the tables. The last group of Database tests outside the fixture
 * assembles an App by hand to give it broken resources.
 */
#include "legacy/database.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "base/etcetera.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "legacy/data_base_model.h"
#include "legacy/database_sample.h"
#include "scenes/themed_dialogs.h"
#include "sim/device.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The copy is a routine, which needs a component to run on and frames to advance it. An empty
// component is therefore added to the current scene and two frames are played, so a scene must be
// open before this is called.
void CopyShippedDatabase() {
  struct Runner : Component {};
  App& app = App::Current();
  app.scene()->Add<Runner>()->StartRoutine(Database::MoveDBToPersistentPath());
  for (int frame = 0; frame < 2; ++frame) app.Frame(sim::kFrameSeconds);
}

class DatabaseTest : public testing::Test {
 protected:
  // The empty scene gives CopyShippedDatabase something to attach its component to.
  DatabaseTest() {
    device.OpenScene([](Node) {});
  }

  // Must stay declared before file, whose initializer asks it for the folder.
  sim::Device device{{.scene = ""}};
  const fs::path file = device.folder() / "PellowinDB.db";
};

TEST_F(DatabaseTest, TheSampleMigratesAFreshInstallOnce) {
  const auto run_sample = [&] { device.OpenScene([](Node scene) { scene->Add<Database_Sample>(); }); };
  EXPECT_FALSE(Database::IsSchemaUpToDate());
  run_sample();
  EXPECT_TRUE(Database::IsSchemaUpToDate());
  EXPECT_TRUE(Database::DeleteRecord("tLevelLock", 1));

  device.Restart();
  run_sample();
  // The migration fills 7 * 7 * 3 = 147 rows and one was deleted before the restart. Finding 146
  // shows that the second run did not fill the table again.
  EXPECT_EQ(Database::GetReocrdCount("tLevelLock"), 7 * 7 * 3 - 1);

  EXPECT_TRUE(Database::SetSettingsValue("DB_VER", "2.0"));
  EXPECT_TRUE(Database::MigrateSchemaToLatest());
  // The version is stored as text, and a decimal comma makes it unreadable: the migration throws
  // instead of taking it for 1.
  Database::SetSettingsValue("DB_VER", "1,0");
  EXPECT_THROW(Database::MigrateSchemaToLatest(), std::invalid_argument);
}

TEST_F(DatabaseTest, AMigrationThatFailsHalfwayLeavesNothingAndCanBeRepeated) {
  // Occupies a name that the migration wants to create, so that it fails after it has started.
  Database::ExecuteNonQuery("CREATE TABLE tNumberChase (in_the_way)");
  Etcetera::ShowProgressDialog("Please wait", "Migrating");
  ASSERT_TRUE(device.IsShown("Progress"));
  EXPECT_THAT(Database::MigrateSchemaToLatest, ThrowsMessage<SQLiteError>(HasSubstr("tNumberChase already exists")));
  // The one entry left is the table created above; whatever the migration had made before the
  // failure is rolled back.
  EXPECT_EQ(Database::GetReocrdCount("sqlite_master"), 1);
  // The dialog is checked after a frame has passed, so it may close during that frame.
  device.Frame();
  EXPECT_FALSE(device.IsShown("Progress"));

  Database::ExecuteNonQuery("DROP TABLE tNumberChase");
  EXPECT_TRUE(Database::MigrateSchemaToLatest());
}

TEST_F(DatabaseTest, SettingAnUnknownKeyAddsNoRowAndDoesNotBlockTheMigration) {
  EXPECT_FALSE(Database::SetSettingsValue("colour", "red"));
  // The settings table exists by now although no row was added, so the migration has to cope with
  // finding it there.
  EXPECT_TRUE(Database::IsSettingsTablePresent());
  EXPECT_EQ(Database::GetSettingsValue("colour"), std::nullopt);
  EXPECT_TRUE(Database::MigrateSchemaToLatest());
}

TEST_F(DatabaseTest, FailingStatementsAreReleased) {
  Database::ExecuteScript("CREATE TABLE t (a NOT NULL)");
  EXPECT_THAT([] { Database::ExecuteNonQuery("INSERT INTO t VALUES (NULL)"); },
              ThrowsMessage<SQLiteError>(HasSubstr("NOT NULL constraint failed")));
  // The query does return a row, but its NULL cannot become an int, which is a different error
  // from a failing statement.
  EXPECT_THROW(Database::ExecuteScalar("SELECT NULL", AsInt), std::runtime_error);
  // SQLite hands out the connection's first unfinalized statement here, so null means that none is
  // left. A leftover one would keep sqlite3_close from closing the connection.
  EXPECT_EQ(sqlite3_next_stmt(Database::GetConnection()->Connection(), nullptr), nullptr);
}

TEST_F(DatabaseTest, ACallersStatementOpensTheConnectionAndStaysUsable) {
  EXPECT_EQ(Database::LastInsertId(), 0);
  SQLiteQuery create = Database::GetCommand("CREATE TABLE t (id INTEGER PRIMARY KEY)");
  // The id was 0 before any command was requested, but now a command exists and nothing has run
  // yet, so asking throws. Running the command opens the connection.
  EXPECT_THROW(Database::LastInsertId(), SQLiteError);
  Database::ExecuteScript(create);

  SQLiteQuery insert = Database::GetCommand("INSERT INTO t VALUES (4294967296 + ?)");
  for (int low_bits : {3, 5}) {
    // SQLite refuses new bindings on a statement that is still in the middle of a run, so it is
    // reset before each use.
    insert.Reset();
    insert.BindAt(low_bits, 1);
    EXPECT_EQ(Database::ExecuteNonQuery(insert), 1);
    // The row ids are 2^32 + 3 and 2^32 + 5, and LastInsertId keeps the low 32 bits: 3 and 5.
    EXPECT_EQ(Database::LastInsertId(), low_bits);
  }
  SQLiteQuery count = Database::GetCommand("SELECT COUNT(*) FROM t");
  EXPECT_EQ(Database::ExecuteReader(count, Database::convertInInt), 2);
}

TEST_F(DatabaseTest, RecordsTakeAnyNameAndValue) {
  // Quotes, a semicolon and SQL words inside the names and the value must all be taken as plain
  // text by the calls below.
  const std::string table = "t`\"; DROP TABLE x; --", column = "o'k`", value = "' OR 1 --";
  // Square brackets let SQLite take such names literally, since only a closing bracket ends them.
  Database::ExecuteScript(R"(CREATE TABLE [t`"; DROP TABLE x; --] (id INTEGER PRIMARY KEY, [o'k`]);
                             INSERT INTO [t`"; DROP TABLE x; --] (id) VALUES (1), (2), (3))");
  const auto ids = [](const DataTable& rows) { return rows.LeadingInts(1); };
  EXPECT_TRUE(Database::CheckIfTableExists(table));
  EXPECT_TRUE(Database::UpdateRecord(table, 1, column, value));
  EXPECT_TRUE(Database::UpdateRecord(table, 3, column, value));
  // There is no row 4, and false reports that nothing was changed.
  EXPECT_FALSE(Database::UpdateRecord(table, 4, column, value));
  EXPECT_THAT(Database::GetOrderedRecordBy(table, column, value, "id", SortDirection::Descending, ids),
              ElementsAre(3, 1));
  EXPECT_THAT(Database::GetRecordById(table, 2, ids), ElementsAre(2));
  // SQLite can take a double-quoted name that matches no column for a string. "unknown" =
  // 'unknown' would then be true for every row, so using the same word twice shows that an error
  // is raised instead.
  EXPECT_THROW(Database::GetRecordBy(table, "unknown", "unknown", ids), SQLiteError);
  EXPECT_TRUE(Database::DeleteRecord(table, 2));
  EXPECT_FALSE(Database::DeleteRecord(table, 2));
  EXPECT_THAT(Database::GetAllRecords(table, ids), ElementsAre(1, 3));
}

TEST_F(DatabaseTest, TheShippedFileReplacesAnOpenDatabaseAndDeleteRemovesIt) {
  Database::ExecuteScript("CREATE TABLE old (a)");
  // The connection is still open on the old file here; the copy must take effect all the same.
  CopyShippedDatabase();
  EXPECT_FALSE(Database::CheckIfTableExists("old"));
  EXPECT_TRUE(Database::IsSchemaUpToDate());
  EXPECT_TRUE(Database::DeleteRecord("tLevelLock", 1));

  Database::Delete();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NO_THROW(Database::Delete());
  // Asking after the deletion works and finds a database without a version.
  EXPECT_EQ(Database::GetCurrentSchemaVersion(), 0);
}

TEST_F(DatabaseTest, TheDatabaseInMemoryWritesNoFile) {
  Database::CreateInMemoryDB();
  EXPECT_TRUE(Database::IsSchemaUpToDate());
  Database::DeleteRecord("tLevelLock", 1);
  // A second call keeps the database that is already in memory: row 1 stays deleted, so the next
  // deletion finds nothing.
  Database::CreateInMemoryDB();
  EXPECT_FALSE(Database::DeleteRecord("tLevelLock", 1));
  EXPECT_FALSE(fs::exists(file));

  CopyShippedDatabase();
  // Row 1 is there again, which shows that the copy switched from memory back to the file.
  EXPECT_TRUE(Database::DeleteRecord("tLevelLock", 1));
}

TEST(DamagedInstallation, IsReportedAndCostsThePlayerNothing) {
  const sim::TemporaryFolder assets, data;
  fs::create_directory(assets.path() / "art");
  // Six hundred letters are no SQLite header, so opening or copying this resource has to fail.
  WriteFileAtomically(assets.path() / "resources/database.db", std::string(600, 'x'));
  WriteFileAtomically(assets.path() / "resources/idle.sql", "CREATE TABLE idle (a)");
  // Declared before app because the log callback holds a reference to it and must not outlive it.
  std::vector<std::string> log;
  App app({std::make_shared<Assets>(assets.path()), std::make_shared<ManualClock>(), 0,
           [&](LogLevel, std::string_view line) { log.emplace_back(line); }});
  app.Provide<System>(std::make_shared<sim::SimulatedSystem>(data.path()));
  app.Provide<Dialogs>(std::make_shared<ThemedDialogs>());
  app.DefineScene("Empty", [](Node) {});
  app.LoadScene("Empty");
  app.Frame(0);

  EXPECT_THROW(Database::CreateInMemoryDB(), SQLiteIoError);
  // The failed attempt in memory leaves the normal database usable, and this table is what the
  // later failures must not destroy.
  Database::ExecuteScript("CREATE TABLE kept (a); INSERT INTO kept VALUES (1)");
  EXPECT_FALSE(Database::MigrateSchemaToLatest());
  EXPECT_FALSE(Database::ExecuteScriptFromResource("idle"));
  CopyShippedDatabase();

  // Exactly two lines in call order: the migration names its script, then the copy names the
  // database. The failure in memory was thrown and the idle script returned false, so neither is
  // logged.
  EXPECT_THAT(log, ElementsAre(HasSubstr("data1.0"), HasSubstr("PellowinDB.db")));
  EXPECT_TRUE(Database::CheckIfTableExists("kept"));
  EXPECT_FALSE(Database::CheckIfTableExists("idle"));
}

class LevelProgress : public DatabaseTest {
 protected:
  // The base constructor has already run, so the device and its scene exist when the tables are
  // created.
  LevelProgress() { Database::MigrateSchemaToLatest(); }

  DataBaseModel& model = DataBaseModel::getInstance();
};

TEST_F(LevelProgress, CountsCompletedLevels) {
  for (int level = 1; level <= 7; ++level) {
    // Checked before each completion, so six finished levels out of seven still don't count as
    // complete.
    EXPECT_FALSE(model.isEasyLevelComplete(2));
    model.setCompletedlevel(level, 2, 1);
  }
  EXPECT_TRUE(model.isEasyLevelComplete(2));
  EXPECT_FALSE(model.isEasyLevelComplete(1));
  EXPECT_FALSE(model.isMediumLevelComplete(2));
  EXPECT_FALSE(model.isWorldCompleteForWorldId(2));
  // Seven of the world's 7 * 3 = 21 levels are done, which is one third.
  EXPECT_FLOAT_EQ(model.getProgressForWorld(2), 1.f / 3);

  const int without_levels = 99;
  // With no rows, nothing is incomplete, so the world counts as complete. Its progress is
  // nevertheless 0, not a division by zero.
  EXPECT_TRUE(model.isWorldCompleteForWorldId(without_levels));
  EXPECT_EQ(model.getProgressForWorld(without_levels), 0);
  EXPECT_FALSE(model.isLevelUnLockedForLevel(1, without_levels, 1));
}

TEST_F(LevelProgress, StarsShowOnceCompletedAndThenOnlyRise) {
  model.setStarsForLevel(2, 4, 1, 3);
  // The 2 stars are already stored, but -1 is returned until the level is completed. The later
  // attempt with 1 star doesn't lower them.
  EXPECT_EQ(model.getStarsForLevel(4, 1, 3), -1);
  model.setCompletedlevel(4, 1, 3);
  model.setStarsForLevel(1, 4, 1, 3);
  EXPECT_EQ(model.getStarsForLevel(4, 1, 3), 2);
  model.setStarsForLevel(3, 4, 1, 3);
  EXPECT_EQ(model.getStarsForLevel(4, 1, 3), 3);
}

TEST_F(LevelProgress, AResetOpensTheSameLevelsAsANewDatabase) {
  const auto touched_levels = [] {
    // Packs world, difficulty and level into one number, so 521 is world 5, difficulty 2, level 1.
    // Only levels that are open, completed or have stars are listed.
    return Database::ExecuteReader(
               "SELECT nQuizTypeId * 100 + nDifficultyLevel * 10 + ixLevelId FROM tLevelLock "
               "WHERE isUnLocked OR isCompleted OR nStars ORDER BY 1")
        .LeadingInts(1);
  };
  // Worlds 1 to 4 start with the first level of difficulty 1 open, worlds 5 to 7 with the first
  // level of all three difficulties.
  const auto first_levels = ElementsAre(111, 211, 311, 411, 511, 521, 531, 611, 621, 631, 711, 721, 731);
  EXPECT_THAT(touched_levels(), first_levels);

  // The first argument is the level to open itself: level 2 opens and level 3 stays locked.
  model.unLockNextLevel(2, 1, 3);
  EXPECT_TRUE(model.isLevelUnLockedForLevel(2, 1, 3));
  EXPECT_FALSE(model.isLevelUnLockedForLevel(3, 1, 3));
  model.UnlockAllLevels();
  EXPECT_TRUE(model.isLevelUnLockedForLevel(3, 1, 3));
  model.setCompletedlevel(2, 1, 3);
  model.setStarsForLevel(3, 2, 1, 3);
  model.resetLevelProgress();
  EXPECT_THAT(touched_levels(), first_levels);
}

TEST_F(LevelProgress, ReadsAndResetsTheStatistics) {
  Database::ExecuteScript(R"(
      INSERT INTO tStatsPerTest (nWorldId, nDifficultyType, nLevelId, nStars) VALUES (1, 3, 2, 1), (1, 3, 2, 3), (1, 1, 5, 0);
      INSERT INTO tQuestionStats (nQuizTypeId, nAnswerStatus) VALUES (1, 1), (1, 1), (1, 0), (2, 1);
      UPDATE tCountyard SET nTotalCount = 5, nCorrectCount = 4;
      UPDATE tNumberChase SET nTotalCount = 3, nCorrectCount = 2)");
  EXPECT_EQ(Database::MigrateDataBase(),
            (std::map<int, std::vector<int>>{{1, {5, 0, 2}}, {2, {0, 0, 0}}, {3, {0, 0, 0}}, {4, {0, 0, 0}}}));
  const std::map<std::string, int> stars = Database::GetStarsForLevel().value();
  EXPECT_EQ(stars.size(), 84u);
  // Keys are world, difficulty, level, and 4 * 3 * 7 gives the 84 above. "132" keeps the better of
  // 1 and 3 stars, "115" was played for 0, and "437" has no row, hence -1.
  EXPECT_THAT((std::array{stars.at("132"), stars.at("115"), stars.at("437")}), ElementsAre(3, 0, -1));
  EXPECT_EQ(model.noOfCureZombieForWorldId(1), 2);

  model.resetQuestionStats(0);
  model.resetCountFromCountyard(0);
  model.resetCountFromNumberChase(0);
  EXPECT_EQ(model.noOfCureZombieForWorldId(1), 0);
  for (const char* game : {"tCountyard", "tNumberChase"}) {
    // The row survives the reset: its leading 1 stays and both counts return to 0.
    EXPECT_THAT(Database::GetAllRecords(game, Database::convertIntArr), ElementsAre(1, 0, 0));
  }
}

TEST_F(LevelProgress, OnlyTheStatisticsForgiveMissingTables) {
  // The next call opens a new file without tables. The statistics answer with 0 or nothing, while
  // level queries let the SQLite error through.
  Database::Delete();
  EXPECT_EQ(model.noOfCureZombieForWorldId(1), 0);
  EXPECT_FALSE(Database::MigrateDataBase());
  EXPECT_FALSE(Database::GetStarsForLevel());
  EXPECT_THROW(model.isEasyLevelComplete(1), SQLiteError);
}

}  // namespace
}  // namespace quillory
