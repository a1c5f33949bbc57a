// A connection to an SQLite database, in a file or in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace quillory {

struct SQLiteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The database could not be opened.
struct SQLiteIoError : SQLiteError {
  using SQLiteError::SQLiteError;
};

class SQLiteDB {
 public:
  // The file that Open() opens.
  std::string ConnectionString;

  explicit SQLiteDB(std::string path = "") : ConnectionString(std::move(path)) {}

  // These throw SQLiteError on an open connection, and SQLiteIoError when they fail. A missing file is created.
  void Open() { Open(ConnectionString); }
  void Open(const std::string& filename);
  void OpenInMemory();
  // Works on a copy of the bytes of a database file; nothing reaches the disk.
  void OpenStream(const std::string& name, std::span<const std::uint8_t> io);

  bool IsOpen() const { return db != nullptr; }
  void Close() { db.reset(); }
  // Null while closed.
  sqlite3* Connection() const { return db.get(); }
  // The same, but throws SQLiteError while closed.
  sqlite3* ReadyConnection() const;
  std::int64_t LastInsertRowId() const;

  // Given a key, these throw SQLiteError unless SQLite was built with encryption (SQLITE_HAS_CODEC).
  void Key(const std::optional<std::string>& key);
  void Rekey(const std::optional<std::string>& key);

  // For callers that take turns on the connection; the wrappers themselves never lock it.
  std::recursive_mutex& mutex() { return mutex_; }

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };
  using Handle = std::unique_ptr<sqlite3, Closer>;

  // Null when the file cannot be opened.
  Handle NewHandle(const std::string& filename) const;

  Handle db;
  std::recursive_mutex mutex_;
};

}  // namespace quillory
