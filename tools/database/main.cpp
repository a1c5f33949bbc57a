// Makes a new database file from an SQL script, for the build.
#include <cstdio>
#include <filesystem>

#include "engine/files.h"
#include "legacy/sqlite_query.h"

namespace quillory {
namespace {

void MakeDatabase(const std::filesystem::path& script_file, const std::filesystem::path& database_file) {
  const std::optional<std::string> script = ReadFile(script_file);
  if (!script) throw std::runtime_error("cannot read " + script_file.string());
  WriteFileAtomically(database_file, "");  // An empty file is an empty database.
  const auto database = std::make_shared<SQLiteDB>(database_file);
  database->Open();
  SQLiteQuery(database, "BEGIN;\n" + *script + "\nCOMMIT;").ExecuteScript();
}

}  // namespace
}  // namespace quillory

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: make-database SCRIPT DATABASE");
  quillory::MakeDatabase(argv[1], argv[2]);
} catch (const std::exception& error) {
  std::fprintf(stderr, "make-database: %s\n", error.what());
  return 1;
}
