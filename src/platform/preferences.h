// The device's lasting store of ints, floats and texts: one file in the data folder, replaced atomically.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/data_troubles.h"

namespace quillory {

class Preferences {
 public:
  // A profile holds a few dozen entries, and one more for each name given to a seat; this is a lifetime of names, and
  // still read in a few milliseconds. Of a file that holds more, the entries after these are not read.
  static constexpr std::size_t kMostEntries = 10'000;

  // An entry that cannot be used is left out, so that only its key starts afresh. A file that is no JSON, or larger
  // than a profile may be or of more entries, is set aside, and the store starts with every entry that can still be
  // read of it within those bounds; with none, or when it is no regular file, it starts empty. Either way the file as
  // it was is kept under another name, and `troubles` hears of it. The first flush writes the file even when nothing
  // has changed, so that a folder that cannot be written shows at the start, not after a game.
  explicit Preferences(const std::filesystem::path& data_folder,
                       std::shared_ptr<DataTroubles> troubles = std::make_shared<DataTroubles>());

  bool Has(std::string_view key) const { return values_.contains(key); }
  // The file was no JSON, and what could be read of it was kept: a key that is missing may have been lost.
  bool IsPartlyRead() const { return is_partly_read_; }
  // A number serves as any of the three types, and so does a text that spells one; a number that is not whole
  // is cut toward zero for an int. Nothing for a key that is missing, or whose value does not fit a T.
  template <class T>
  std::optional<T> Find(std::string_view key) const;
  // 0 or "" where Find gives nothing.
  template <class T>
  T Get(std::string_view key) const {
    return Find<T>(key).value_or(T{});
  }

  using Value = std::variant<int, float, std::string>;
  // A float goes through StorableFloat; not-a-number leaves the value as it was.
  void Set(const std::string& key, Value value);
  void Delete(const std::string& key);
  void DeleteAll();
  // Leaves out an entry that its reader cannot use, so that its key takes its default. It is logged with `why`, the
  // file as it was read is kept aside, and `troubles` hears of it.
  void Refuse(const std::string& key, std::string_view why);
  // Tells of keys that the file, read only in part, should hold and does not, as Refuse does, in one line of the log
  // that counts them and names the first few.
  void TellLost(std::vector<std::string> keys);

  // Writes what has changed. A failure is logged and reported, and the next flush tries again.
  void Flush();

 private:
  void Load(FileRead read);
  // Moves the file as it was out of the way, logs `why` and tells of it. Gives where it is kept now; when it cannot be
  // moved, nothing is saved.
  std::filesystem::path SetDamagedFileAside(DataTroubles::Cause cause, std::string_view why);
  void KeepTheFileAsItWas();
  // Leaves the entry out; false when it has gone, and been told, already.
  bool Forget(const std::string& key);
  // Keeps a copy of the file as it was, and tells `troubles_` that the keys start afresh.
  void TellStartingAfresh(std::vector<std::string> keys);
  // Refuse of many keys at once, each with why: the log gives the first few a line each, and the rest one line.
  void RefuseAll(const std::vector<std::pair<std::string, std::string>>& refusals);
  std::filesystem::path NextAsidePath() const;
  void StopWriting();

  std::filesystem::path path_;
  std::shared_ptr<DataTroubles> troubles_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> refused_;
  // The bytes that were read, for a copy of them once an entry is refused.
  std::string as_read_;
  std::optional<std::filesystem::path> kept_as_;
  bool has_changed_ = true;
  bool may_write_ = true;
  bool is_failing_ = false;
  bool is_partly_read_ = false;
};

// JSON has no word for a float that is not finite: an infinity is stored as the largest float of its sign, and
// not-a-number not at all. Both are logged with the key.
std::optional<float> StorableFloat(std::string_view key, float value);

template <>
std::optional<int> Preferences::Find(std::string_view key) const;
template <>
std::optional<float> Preferences::Find(std::string_view key) const;
template <>
std::optional<std::string> Preferences::Find(std::string_view key) const;

}  // namespace quillory
