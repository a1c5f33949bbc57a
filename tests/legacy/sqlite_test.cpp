/*
 * Tests the SQLite wrapper directly, mostly on a database in memory that starts with one table.
 * Query ties SQL text to the shared connection, and the tests then bind, step or execute it and
 * compare values, counts and error messages. Some close and reopen the connection under an
 * existing query, because a query can outlive the handle it was prepared on.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/files.h"
#include "legacy/sqlite_query.h"
#include "sim/temporary_folder.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Matches part of the message only, so the text that SQLite itself adds need not be repeated in
// full. The exception type can be narrowed, as for errors on opening.
template <class Error = SQLiteError>
auto FailsWith(const std::string& message) {
  return testing::ThrowsMessage<Error>(HasSubstr(message));
}

class SQLite : public testing::Test {
 protected:
  SQLite() {
    db->OpenInMemory();
    Query("CREATE TABLE t (a UNIQUE, b)").ExecuteNonQuery();
  }
  // The query gets the connection that db points to at this moment; assigning db later affects
  // only new queries.
  SQLiteQuery Query(std::string sql) { return SQLiteQuery(db, std::move(sql)); }

  std::shared_ptr<SQLiteDB> db = std::make_shared<SQLiteDB>();
  sim::TemporaryFolder folder;
};

TEST_F(SQLite, OpensOnceAndStaysClosedWhenItCannot) {
  const sqlite3* handle = db->Connection();
  EXPECT_THAT([&] { db->Open(folder.path() / "a.db"); }, FailsWith("Error database already open!"));
  // The refused second opening must leave the first connection in place.
  EXPECT_EQ(db->Connection(), handle);

  db->Close();
  EXPECT_THAT([&] { db->LastInsertRowId(); }, FailsWith("Error database not ready!"));
  // SQLite creates a missing file but not a missing folder, so the first path cannot be opened.
  for (const std::string& path : {(folder.path() / "missing/a.db").string(), std::string()}) {
    EXPECT_THAT([&] { db->Open(path); }, FailsWith<SQLiteIoError>("Error with opening database " + path + " !"));
    EXPECT_FALSE(db->IsOpen());
  }
  EXPECT_THAT([&] { db->OpenStream("junk", Blob(600, 'x')); }, FailsWith<SQLiteIoError>("with stream junk!"));
  EXPECT_FALSE(db->IsOpen());
}

TEST_F(SQLite, ADatabaseFromBytesCanGrow) {
  db = std::make_shared<SQLiteDB>(folder.path() / "a.db");
  // Building a query needs no open connection; its text is prepared only when it runs.
  SQLiteQuery built_while_closed = Query("CREATE TABLE t (a); INSERT INTO t VALUES (7)");
  db->Open();
  built_while_closed.ExecuteScript();
  db->Close();

  // Read after closing, when the file is complete.
  const std::string bytes = *ReadFile(db->ConnectionString);
  db->OpenStream("copy", Blob(bytes.begin(), bytes.end()));
  // The blob is far larger than the two-table-page image it was opened from, so the memory behind
  // it has to be able to grow.
  EXPECT_EQ(Query("INSERT INTO t VALUES (zeroblob(100000))").ExecuteNonQuery(), 1);
  EXPECT_EQ(db->LastInsertRowId(), 2);
  // The database works on a copy of the bytes: the new row never reaches the file.
  EXPECT_EQ(ReadFile(db->ConnectionString), bytes);
}

TEST_F(SQLite, ValuesComeBackAsTheyWereBound) {
  // The length 7 counts four characters, the zero byte and two bytes for π. Without it the string
  // would end at the zero.
  const SqlValues values = {-7, 2.5, std::string("it's\0π", 7), "", Blob{0, 255}, Blob{}, {}};
  SQLiteQuery query = Query("SELECT ? AS i, ? AS d, ? AS s, ?, ? AS b, ?, ? AS n");
  // Binding by position doesn't move the counter that Bind uses: the loop still starts at the
  // first parameter and replaces this 99 with NULL.
  query.BindAt(99, 7);
  for (const SqlValue& value : values) query.Bind(value);
  EXPECT_THAT([&] { query.Bind("one too many"); }, FailsWith("SQLite fail to bind string with error: "));
  // Fields can be read only while a row is current, so this fails before the first step and again
  // after the last.
  EXPECT_THROW(query.GetField(0), SQLiteError);

  ASSERT_TRUE(query.Step());
  EXPECT_EQ(query.GetFields(), values);
  EXPECT_EQ(query.GetInteger("i"), -7);
  EXPECT_EQ(query.GetDouble(1), 2.5);
  EXPECT_THAT(query.GetBlob("b"), ElementsAre(0, 255));
  EXPECT_TRUE(query.IsNULL("n"));
  EXPECT_THAT([&] { query.GetInteger("s"); }, FailsWith("SQLite wrong field type (expecting Integer) : s"));
  EXPECT_THAT([&] { query.GetString("S"); }, FailsWith("SQLite unknown field name: S"));
  EXPECT_THROW(query.GetField(7), SQLiteError);
  EXPECT_FALSE(query.Step());
  EXPECT_THROW(query.GetString("s"), SQLiteError);
}

TEST_F(SQLite, ReadsResultsWithTheTypesOfEachRow) {
  EXPECT_FALSE(Query("SELECT * FROM t").ExecuteReader().Columns);
  EXPECT_FALSE(HasValue(Query("SELECT a FROM t").ExecuteScalar()));
  EXPECT_EQ(Query("INSERT INTO t VALUES (1, NULL), ('two', 2.5)").ExecuteNonQuery(), 2);
  // SQLite's own change counter still holds 2 from the insertion, but a query that changes nothing
  // has to report 0.
  EXPECT_EQ(Query("SELECT * FROM t").ExecuteNonQuery(), 0);

  DataTable table = Query("SELECT * FROM t ORDER BY rowid").ExecuteReader();
  EXPECT_THAT(*table.Columns, ElementsAre("a", "b"));
  EXPECT_EQ(table[0]["a"], SqlValue(1));
  // The column has no declared type, so each row keeps its own: an integer in the first, text in
  // the second.
  EXPECT_EQ(table[1]["a"], SqlValue("two"));
  EXPECT_EQ(table[1][1], SqlValue(2.5));
  EXPECT_FALSE(HasValue(table[1]["c"]));
  EXPECT_THROW(table[2], std::out_of_range);
  // One value for two columns is refused.
  EXPECT_THROW(table.AddRow(SqlValues{1}), std::out_of_range);
  // Reading an unknown column gives an empty value, as above, but writing to one throws.
  EXPECT_THAT([&] { table.Rows[0].Set("c", 1); }, FailsWith<std::invalid_argument>("Column name not found - c"));
}

TEST_F(SQLite, AFailedStepIsReportedOnceAndStillFinalized) {
  EXPECT_THAT([&] { Query("SELEKT").Step(); }, FailsWith("Error with prepare query! error:near"));
  SQLiteQuery query = Query("INSERT INTO t (a) VALUES (1), (1)");
  EXPECT_THAT([&] { query.Step(); }, FailsWith("SQLite step fail! error: UNIQUE constraint failed"));
  // sqlite3_finalize returns the error of the failed step once more. Release must not throw it
  // again, yet the statement has to be gone.
  EXPECT_NO_THROW(query.Release());
  EXPECT_EQ(sqlite3_next_stmt(db->Connection(), nullptr), nullptr);
}

TEST_F(SQLite, AScriptCountsItsLastChangeOrReportsItsFailure) {
  SQLiteQuery script = Query("INSERT INTO t (a) VALUES (1), (2), (3); DELETE FROM t WHERE a > 1; SELECT 1");
  // The deletion removes 2 and 3, and the SELECT after it doesn't reset that count.
  EXPECT_EQ(script.ExecuteScript(), 2);
  EXPECT_EQ(script.CommandText, "");
  EXPECT_THAT([&] { Query("DELETE FROM t; DELETE FROM u").ExecuteScript(); }, FailsWith("no such table: u"));
}

TEST_F(SQLite, AStatementDoesNotRunOnAHandleThatWasClosed) {
  SQLiteQuery query = Query("INSERT INTO t (a) VALUES (?)");
  // Binding prepares the statement on the handle that is open now. The new handle opened below is
  // a different one, so the step must be refused.
  query.Bind(1);
  db->Close();
  db->OpenInMemory();
  EXPECT_THAT([&] { query.Step(); }, FailsWith("closed"));
}

#ifndef SQLITE_HAS_CODEC
TEST_F(SQLite, DoesNotPretendToEncrypt) {
  EXPECT_THROW(db->Key("secret"), SQLiteError);
  EXPECT_THROW(db->Rekey("secret"), SQLiteError);
  // Having no key is accepted, because it asks for no encryption.
  EXPECT_NO_THROW(db->Key(std::nullopt));
}
#endif

}  // namespace
}  // namespace quillory
