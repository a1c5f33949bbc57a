/*
 * Converts SQL values and implements rows and tables. A row stores its values by column number and
 * turns a name into a number through the column list that it shares with its table. Reading an
 * unknown column gives no value, while writing to an unknown name throws.
 */
#include "legacy/data_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quillory {

// Nothing is converted: the real number 3.0 and the text "3" are both refused.
int AsInt(const SqlValue& value) {
  if (const int* integer = std::get_if<int>(&value)) return *integer;
  throw std::runtime_error("An integer was expected, not " + (HasValue(value) ? "'" + AsText(value) + "'" : "NULL"));
}

std::string AsText(const SqlValue& value) {
  if (const auto* integer = std::get_if<int>(&value)) return fmt::to_string(*integer);
  if (const auto* real = std::get_if<double>(&value)) return fmt::to_string(*real);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  // The bytes are copied unchanged, without any decoding.
  if (const auto* blob = std::get_if<Blob>(&value)) return {blob->begin(), blob->end()};
  return "";
}

SqlValue DataRow::operator[](int column) const {
  const auto found = values_.find(column);
  return found == values_.end() ? SqlValue() : found->second;
}

void DataRow::Set(std::string_view name, SqlValue value) {
  const int column = IndexOf(name);
  // Without this check the value would be stored under -1, where a read by any unknown name would
  // then find it.
  if (column < 0) throw std::invalid_argument(fmt::format("Column name not found - {}", name));
  Set(column, std::move(value));
}

int DataRow::IndexOf(std::string_view name) const {
  if (!_Columns) return -1;
  const auto found = std::ranges::find(*_Columns, name);
  return found == _Columns->end() ? -1 : static_cast<int>(found - _Columns->begin());
}

// Two rows and a count of 2 give four integers, the first row's pair leading. A row with fewer
// columns throws, because a missing value is no integer.
std::vector<int> DataTable::LeadingInts(int count) const {
  std::vector<int> integers;
  for (const DataRow& row : Rows) {
    for (int column = 0; column < count; ++column) integers.push_back(AsInt(row[column]));
  }
  return integers;
}

void DataTable::AddRow(SqlValues values) {
  // Checked before any row is built, so a refused call leaves the table as it was.
  if (!Columns || values.size() != Columns->size()) {
    throw std::out_of_range("The number of values in the row must match the number of column");
  }
  DataRow row(Columns);
  for (int column = 0; column < std::ssize(values); ++column) row.Set(column, std::move(values[column]));
  AddRow(std::move(row));
}

void DataTable::Dispose() {
  // This clears the list that the rows share, so a row copied out earlier can no longer be read by
  // name, though it still can by number.
  if (Columns) Columns->clear();
  Rows.clear();
}

}  // namespace quillory
