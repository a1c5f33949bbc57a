// What has gone wrong with the files that hold the player's data and the installation's settings, kept until the game
// has told the player. Each cause is told once a run.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/files.h"

namespace quillory {

class DataTroubles {
 public:
  enum class Cause {
    DamagedProfile,  // The preferences file was no JSON object. It is set aside whole, and the game starts afresh.
    PartlyDamaged,   // Some entries of it could not be used. Only their keys start afresh.
    CannotSave,      // Writes fail, so what changes in this run is lost when it ends.
    BrokenSettings,  // config.json has a mistake. It is left as it is, and the defaults stand in for what it got wrong.
    LeftAlone,       // A file of the data folder is no regular file, far too large or unreadable. The game goes on.
    // There is no data folder, and none can be made where it should be. It takes the place of CannotSave, which
    // follows from it.
    CannotMakeFolder,
  };

  struct Trouble {
    Cause cause;
    // Where the old file is kept (the damaged causes), the data folder (CannotSave, CannotMakeFolder), or the file at
    // fault.
    std::filesystem::path file;
    // PartlyDamaged: the keys that start afresh.
    std::vector<std::string> keys = {};
  };

  // A cause that has been told already in this run is dropped; one that is still waiting takes the keys of the next.
  void Report(Trouble trouble);
  bool HasUntold() const { return !untold_.empty(); }
  // The oldest that is still to be told, which then counts as told.
  std::optional<Trouble> TakeUntold();
  // One that was taken but could not be told to the end goes first again.
  void PutBack(Trouble trouble);

 private:
  std::set<Cause> reported_;
  std::deque<Trouble> untold_;
  // The keys of the trouble of each cause that is waiting, so that a damaged profile of many thousand keys is told
  // in the time it takes to list them.
  std::map<Cause, std::unordered_set<std::string>> untold_keys_;
};

// Logs that what stands at `path` is left as it is, because of `why`, and tells `troubles` of it when given.
void LeaveAlone(const std::filesystem::path& path, std::string_view why, DataTroubles* troubles);
// The current device's, when it has any.
DataTroubles* CurrentDataTroubles();

// Reads a file of the data folder with ReadRegularFile. One that it refuses, being no regular file, larger than
// `most_bytes` or unreadable, is to be left as it is: it is logged, and `troubles` hears of it as LeftAlone.
FileRead ReadDataFile(const std::filesystem::path& path, std::uintmax_t most_bytes, DataTroubles* troubles);
inline FileRead ReadDataFile(const std::filesystem::path& path, std::uintmax_t most_bytes) {
  return ReadDataFile(path, most_bytes, CurrentDataTroubles());
}

}  // namespace quillory
