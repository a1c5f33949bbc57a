/*
 * Runs SQL through one prepared statement. Binding, stepping and resetting all go through
 * Prepared, which compiles CommandText once and then keeps returning that statement, so later
 * changes to the text have no effect while it lives. Step refreshes the cached column names and
 * types for each row, and the field getters combine that cache with the statement's current row.
 * ExecuteScript stands apart: it hands the text straight to the connection and leaves the prepared
 * statement alone.
 */
#include "legacy/sqlite_query.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace quillory {
namespace {

constexpr const char* kResetFailure = "Error with sqlite3_reset!";

// In the order of SqlValue's alternatives.
constexpr std::string_view kBindFailures[] = {
    "SQLite fail to bind null error: ",        "SQLite fail to bind integer with error: ",
    "SQLite fail to bind double with error: ", "SQLite fail to bind string with error: ",
    "SQLite fail to bind blob with error: ",
};
// Only the count is checked here; a reordering of SqlValue would still compile and pair values
// with the wrong message.
static_assert(std::size(kBindFailures) == std::variant_size_v<SqlValue>);

struct Binder {
  sqlite3_stmt* statement;
  int parameter;

  int operator()(std::monostate) const { return sqlite3_bind_null(statement, parameter); }
  int operator()(int integer) const { return sqlite3_bind_int(statement, parameter, integer); }
  int operator()(double real) const { return sqlite3_bind_double(statement, parameter, real); }
  int operator()(const std::string& text) const {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's value may be gone
    // before Step.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  int operator()(const Blob& blob) const {
    // An empty vector has no address, which SQLite would take for NULL.
    if (blob.empty()) return sqlite3_bind_zeroblob(statement, parameter, 0);
    return sqlite3_bind_blob64(statement, parameter, blob.data(), blob.size(), SQLITE_TRANSIENT);
  }
};

}  // namespace

void SQLiteQuery::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

sqlite3_stmt* SQLiteQuery::Prepared() {
  if (_vm) {
    // sqlite3_close_v2 keeps the old connection allocated while this statement exists, so a
    // reopened database has another address and the comparison catches it as well as a closed one.
    if (sqlite3_db_handle(_vm.get()) != Connection->Connection()) {
      throw SQLiteError("The database was closed after this query was prepared!");
    }
  } else if (!CommandText.empty()) {
    sqlite3_stmt* statement = nullptr;
    const int length = static_cast<int>(CommandText.size());
    // Only the first statement of the text is compiled. Text with nothing but comments succeeds
    // with a null statement, which Step then reports.
    if (sqlite3_prepare_v2(Connection->Connection(), CommandText.data(), length, &statement, nullptr) != SQLITE_OK) {
      ThrowEngineError("Error with prepare query! error:");
    }
    _vm.reset(statement);
  }
  return _vm.get();
}

bool SQLiteQuery::Step() {
  if (!Prepared()) throw SQLiteError("SQLite step fail! error: there is no statement");
  const int result = sqlite3_step(_vm.get());
  // Set before the throw, because Release needs it to tell a repeated error from a new one.
  last_step_failed_ = result != SQLITE_ROW && result != SQLITE_DONE;
  if (last_step_failed_) ThrowEngineError("SQLite step fail! error: ");
  if (result == SQLITE_ROW) ReadNamesAndTypes();
  return result == SQLITE_ROW;
}

// SQLite gives types to values, not to columns, so this is done for every row.
void SQLiteQuery::ReadNamesAndTypes() {
  columnNames.clear();
  columnTypes.clear();
  for (int column = 0; column < sqlite3_column_count(_vm.get()); ++column) {
    const char* name = sqlite3_column_name(_vm.get(), column);
    if (!name) ThrowEngineError("SQLite fail to read column's names and types! error: ");
    columnNames.emplace_back(name);
    columnTypes.push_back(static_cast<FieldType>(sqlite3_column_type(_vm.get(), column)));
  }
}

void SQLiteQuery::Reset() {
  if (sqlite3_reset(Prepared()) != SQLITE_OK) throw SQLiteError(kResetFailure);
}

void SQLiteQuery::Release() {
  const int reset = sqlite3_reset(_vm.get());
  // Ownership is given up here, so the finalizer does not run on the statement a second time, and
  // both calls are done before either error can throw. With no statement, both accept null and
  // succeed.
  const int finalized = sqlite3_finalize(_vm.release());
  // After a failed step the reset only repeats the error that the caller has had already.
  if (reset != SQLITE_OK && !last_step_failed_) throw SQLiteError(kResetFailure);
  if (finalized != SQLITE_OK) throw SQLiteError("Error with sqlite3_finalize!");
}

void SQLiteQuery::BindAt(const SqlValue& value, int parameter) {
  // Two Bind calls fill parameters 1 and 2; a BindAt for 5 leaves the counter alone, so the next
  // Bind fills 3.
  const Binder binder{Prepared(), parameter == kNextParameter ? bindIndex++ : parameter};
  if (const int result = std::visit(binder, value); result != SQLITE_OK) {
    throw SQLiteError(fmt::format("{}{}", kBindFailures[value.index()], sqlite3_errstr(result)));
  }
}

int SQLiteQuery::GetFieldIndex(std::string_view name) const {
  const auto found = std::ranges::find(columnNames, name);
  if (found == columnNames.end()) throw SQLiteError(fmt::format("SQLite unknown field name: {}", name));
  return static_cast<int>(found - columnNames.begin());
}

SqlValue SQLiteQuery::GetField(int column) const {
  sqlite3_stmt* row = _vm.get();
  // sqlite3_data_count is 0 when no row is current, so a finished query is refused although the
  // names and types of its last row are still cached.
  if (column < 0 || column >= sqlite3_data_count(row) || column >= std::ssize(columnTypes)) {
    throw SQLiteError(fmt::format("SQLite has no field {} in the current row", column));
  }
  switch (columnTypes[column]) {
    case FieldType::Integer: return sqlite3_column_int(row, column);
    case FieldType::Float: return sqlite3_column_double(row, column);
    case FieldType::Text: {
      const unsigned char* text = sqlite3_column_text(row, column);
      return std::string(text, text + sqlite3_column_bytes(row, column));
    }
    case FieldType::Blob: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, column));
      return Blob(bytes, bytes + sqlite3_column_bytes(row, column));
    }
    default: return {};
  }
}

SqlValues SQLiteQuery::GetFields() const {
  if (columnNames.empty()) throw SQLiteError("SQLite has no current row");
  SqlValues values;
  for (int column = 0; column < std::ssize(columnNames); ++column) values.push_back(GetField(column));
  return values;
}

int SQLiteQuery::ExecuteNonQuery() { return Step() ? 0 : sqlite3_changes(Connection->Connection()); }

SqlValue SQLiteQuery::ExecuteScalar() { return Step() && !columnNames.empty() ? GetField(0) : SqlValue(); }

DataTable SQLiteQuery::ExecuteReader() {
  DataTable table;
  table.Columns = nullptr;
  while (Step()) {
    // Names exist only once a row has been read, so a result without rows leaves Columns null.
    if (!table.Columns) table.Columns = std::make_shared<std::vector<std::string>>(columnNames);
    table.AddRow(GetFields());
  }
  return table;
}

int SQLiteQuery::ExecuteScript() {
  if (sqlite3_exec(Connection->ReadyConnection(), CommandText.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    ThrowEngineError("SQLite script fail! error: ");
  }
  // Reached only on success: after a failure the text stays, and statements before the failing one
  // may already have taken effect.
  CommandText.clear();
  return sqlite3_changes(Connection->Connection());
}

void SQLiteQuery::ThrowEngineError(std::string_view lead) const {
  // Given null, sqlite3_errmsg would speak of memory running out, so a closed connection gets its
  // own words.
  const char* reason = Connection->IsOpen() ? sqlite3_errmsg(Connection->Connection()) : "the database is not open";
  throw SQLiteError(fmt::format("{}{}", lead, reason));
}

void SQLiteQuery::ThrowWrongType(int column, std::string_view type_name) const {
  throw SQLiteError(fmt::format("SQLite wrong field type (expecting {}) : {}", type_name, columnNames[column]));
}

}  // namespace quillory
