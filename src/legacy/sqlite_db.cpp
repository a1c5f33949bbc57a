/*
 * Every way of opening goes through NewHandle, which refuses while a connection is held, so
 * assigning to db never drops a live one. A database that cannot be opened leaves db empty. Calls
 * that need a connection get it from ReadyConnection, which throws instead of passing null on to
 * SQLite.
 */
#include "legacy/sqlite_db.h"

#include <sqlite3.h>

#include <algorithm>

namespace quillory {
namespace {

constexpr const char* kInMemory = ":memory:";

bool LoadBytes(sqlite3* handle, std::span<const std::uint8_t> bytes) {
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // SQLite will free this buffer itself, so it must come from SQLite's own allocator. For zero
  // bytes sqlite3_malloc64 returns null, which is no failure here.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(size));
  if (!copy && size > 0) return false;
  std::ranges::copy(bytes, copy);
  // SQLite owns the copy from here on, also when it refuses it.
  constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
  if (sqlite3_deserialize(handle, "main", copy, size, size, kFlags) != SQLITE_OK) return false;
  // Only the first read tells whether the bytes are a database.
  return sqlite3_exec(handle, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

using KeyCall = int (*)(sqlite3*, const void*, int);
#ifdef SQLITE_HAS_CODEC
constexpr KeyCall kKey = sqlite3_key, kRekey = sqlite3_rekey;
#else
constexpr KeyCall kKey = nullptr, kRekey = nullptr;
#endif

void HandKeyTo(KeyCall call, sqlite3* handle, const std::string& key) {
  if (!call) throw SQLiteError("This build of SQLite cannot encrypt a database!");
  if (call(handle, key.data(), static_cast<int>(key.size())) != SQLITE_OK) throw SQLiteError(sqlite3_errmsg(handle));
}

}  // namespace

// This form of closing waits for statements that have not been released yet.
void SQLiteDB::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

SQLiteDB::Handle SQLiteDB::NewHandle(const std::string& filename) const {
  if (IsOpen()) throw SQLiteError("Error database already open!");
  if (filename.empty()) return nullptr;  // SQLite would open a scratch database, and lose all that is written to it.
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(filename.c_str(), &opened);
  // On most failures sqlite3_open still returns a handle that has to be closed, so it is owned
  // before the result is looked at.
  Handle handle(opened);
  if (result != SQLITE_OK) handle.reset();
  return handle;
}

void SQLiteDB::Open(const std::string& filename) {
  db = NewHandle(filename);
  if (!db) throw SQLiteIoError("Error with opening database " + filename + " !");
}

void SQLiteDB::OpenInMemory() {
  db = NewHandle(kInMemory);
  if (!db) throw SQLiteIoError("Error with opening database :memory:!");
}

void SQLiteDB::OpenStream(const std::string& name, std::span<const std::uint8_t> io) {
  Handle handle = NewHandle(kInMemory);
  if (!handle || !LoadBytes(handle.get(), io)) {
    throw SQLiteIoError("Error with opening database with stream " + name + "!");
  }
  // Stored only after the bytes have proved readable; until then a throw closes the temporary
  // handle and db stays null.
  db = std::move(handle);
}

sqlite3* SQLiteDB::ReadyConnection() const {
  if (!IsOpen()) throw SQLiteError("Error database not ready!");
  return db.get();
}

std::int64_t SQLiteDB::LastInsertRowId() const { return sqlite3_last_insert_rowid(ReadyConnection()); }

void SQLiteDB::Key(const std::optional<std::string>& key) {
  // Without a key nothing happens, even on a closed connection. With one, ReadyConnection runs
  // first, so a closed connection is reported before missing encryption support.
  if (key) HandKeyTo(kKey, ReadyConnection(), *key);
}

void SQLiteDB::Rekey(const std::optional<std::string>& key) {
  if (key) HandKeyTo(kRekey, ReadyConnection(), *key);
}

}  // namespace quillory
