// The values of SQL, and the result of a query held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillory {

using Blob = std::vector<std::uint8_t>;
// std::monostate stands for NULL and for no value at all.
using SqlValue = std::variant<std::monostate, int, double, std::string, Blob>;
using SqlValues = std::vector<SqlValue>;

inline bool HasValue(const SqlValue& value) { return !std::holds_alternative<std::monostate>(value); }
// Throws std::runtime_error for anything but an integer.
int AsInt(const SqlValue& value);
// Numbers in decimal, and "" for no value.
std::string AsText(const SqlValue& value);

// A table shares its column names with its rows.
using ColumnNames = std::shared_ptr<std::vector<std::string>>;

class DataRow {
 public:
  explicit DataRow(ColumnNames columns) : _Columns(std::move(columns)) {}

  // No value for a column that was never set or does not exist.
  SqlValue operator[](int column) const;
  SqlValue operator[](std::string_view name) const { return (*this)[IndexOf(name)]; }

  void Set(int column, SqlValue value) { values_[column] = std::move(value); }
  // Throws std::invalid_argument for a name that is no column.
  void Set(std::string_view name, SqlValue value);

 private:
  // -1 when there is no such column.
  int IndexOf(std::string_view name) const;

  ColumnNames _Columns;
  std::map<int, SqlValue> values_;
};

class DataTable {
 public:
  // Null in the result of a query that found no rows.
  ColumnNames Columns = std::make_shared<std::vector<std::string>>();
  std::vector<DataRow> Rows;

  // Throws std::out_of_range outside the table.
  const DataRow& operator[](size_t row) const { return Rows.at(row); }

  // The first `count` columns of every row, row by row. Like the next, it throws for a value that is no integer.
  std::vector<int> LeadingInts(int count) const;
  // The first column of the last row.
  int LastIntOr(int when_empty) const { return Rows.empty() ? when_empty : AsInt(Rows.back()[0]); }

  // Throws std::out_of_range unless there is one value for each column.
  void AddRow(SqlValues values);
  void AddRow(DataRow row) { Rows.push_back(std::move(row)); }
  // Empties both lists.
  void Dispose();
};

}  // namespace quillory
