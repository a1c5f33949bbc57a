// One SQL text on one connection. It is prepared on first need, and every failure throws SQLiteError.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/data_table.h"
#include "legacy/sqlite_db.h"

struct sqlite3_stmt;

namespace quillory {

class SQLiteQuery {
 public:
  // The type of a value, numbered as SQLite does.
  enum class FieldType { Integer = 1, Float, Text, Blob, Null };
  // As a parameter number, stands for the one after the last that was bound without a number.
  static constexpr int kNextParameter = -1;

  std::shared_ptr<SQLiteDB> Connection;
  std::string CommandText;

  explicit SQLiteQuery(std::shared_ptr<SQLiteDB> connection, std::string sql = "")
      : Connection(std::move(connection)), CommandText(std::move(sql)) {}

  // True when a row is ready.
  bool Step();
  void Reset();
  // Ends the statement for good. The destructor does the same, but cannot report a failure.
  void Release();

  // Parameters are numbered from 1.
  void Bind(const SqlValue& value) { BindAt(value, kNextParameter); }
  void BindNull() { Bind({}); }
  void BindAt(const SqlValue& value, int parameter);
  void BindNullAt(int parameter) { BindAt({}, parameter); }

  // The current row. Columns are numbered from 0; there are none before the first row.
  const std::vector<std::string>& Names() const { return columnNames; }
  int GetFieldIndex(std::string_view name) const;
  FieldType GetFieldType(std::string_view name) const { return columnTypes[GetFieldIndex(name)]; }
  bool IsNULL(std::string_view name) const { return GetFieldType(name) == FieldType::Null; }
  SqlValue GetField(int column) const;
  SqlValue GetField(std::string_view name) const { return GetField(GetFieldIndex(name)); }
  SqlValues GetFields() const;

  // These take a column's number or name, and never convert: the value must have the type.
  int GetInteger(auto column) const { return Typed<int>(column, "Integer"); }
  double GetDouble(auto column) const { return Typed<double>(column, "Double"); }
  std::string GetString(auto column) const { return Typed<std::string>(column, "String"); }
  Blob GetBlob(auto column) const { return Typed<Blob>(column, "byte[]"); }

  // The number of rows changed; 0 when a row came back.
  int ExecuteNonQuery();
  // The first column of the first row.
  SqlValue ExecuteScalar();
  DataTable ExecuteReader();
  // Runs any number of statements, up to the first that fails, and clears CommandText. Returns the number of rows
  // changed by the last one that changes rows.
  int ExecuteScript();

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  template <class T>
  T Typed(int column, std::string_view type_name) const {
    SqlValue value = GetField(column);
    if (!std::holds_alternative<T>(value)) ThrowWrongType(column, type_name);
    return std::get<T>(std::move(value));
  }
  template <class T>
  T Typed(std::string_view name, std::string_view type_name) const {
    return Typed<T>(GetFieldIndex(name), type_name);
  }

  // Null when the text holds no statement.
  sqlite3_stmt* Prepared();
  void ReadNamesAndTypes();
  [[noreturn]] void ThrowEngineError(std::string_view lead) const;
  [[noreturn]] void ThrowWrongType(int column, std::string_view type_name) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> _vm;
  int bindIndex = 1;
  std::vector<std::string> columnNames;
  std::vector<FieldType> columnTypes;
  bool last_step_failed_ = false;
};

}  // namespace quillory
