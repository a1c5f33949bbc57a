// What a sync tool, a half-copied backup, a hand edit or a curious child leaves in a data folder where a file should
// be, made in the test that meets it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillory {

enum class Hostile {
  NamedPipe,      // Nobody writes to it, so a plain read waits for good.
  EndlessDevice,  // A link to /dev/zero, which reads without end.
  LinkToItself,   // Opening it fails after the kernel has followed it round a few times.
  Folder,
};
inline constexpr Hostile kEveryHostile[] = {Hostile::NamedPipe, Hostile::EndlessDevice, Hostile::LinkToItself,
                                            Hostile::Folder};

inline const char* NameOf(Hostile hostile) {
  switch (hostile) {
    case Hostile::NamedPipe: return "a named pipe";
    case Hostile::EndlessDevice: return "a link to /dev/zero";
    case Hostile::LinkToItself: return "a link to itself";
    case Hostile::Folder: break;
  }
  return "a folder";
}

// What the log says that it is.
inline const char* WordFor(Hostile hostile) {
  switch (hostile) {
    case Hostile::NamedPipe: return "named pipe";
    case Hostile::EndlessDevice: return "device";
    case Hostile::LinkToItself: return "circle";
    case Hostile::Folder: break;
  }
  return "folder";
}

inline void Make(Hostile hostile, const std::filesystem::path& path) {
  switch (hostile) {
    case Hostile::NamedPipe:
      if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("cannot make the pipe " + path.string());
      return;
    case Hostile::EndlessDevice: return std::filesystem::create_symlink("/dev/zero", path);
    case Hostile::LinkToItself: return std::filesystem::create_symlink(path.filename(), path);
    case Hostile::Folder: std::filesystem::create_directory(path);
  }
}

// A read or a write that waits ends the test program with SIGALRM, rather than the whole run at its time-out.
class GiveUpAfter {
 public:
  explicit GiveUpAfter(unsigned seconds) { alarm(seconds); }
  GiveUpAfter(const GiveUpAfter&) = delete;
  GiveUpAfter& operator=(const GiveUpAfter&) = delete;
  ~GiveUpAfter() { alarm(0); }
};
inline constexpr unsigned kSecondsBeforeGivingUp = 60;

// A JSON value of that many lists, each inside the one before.
inline std::string NestedLists(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Entries of a profile, of the game's own kind and one to a line, whose keys come after the game's own.
inline std::string ManyEntries(size_t count) {
  std::string entries;
  for (size_t entry = 0; entry < count; ++entry) {
    entries += (entry == 0 ? " \"zz" : ",\n \"zz") + std::to_string(entry) + "\": " + std::to_string(entry);
  }
  return entries;
}

}  // namespace quillory
