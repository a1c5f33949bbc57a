// profile-damage: how often a player's coins and name survive one damaged byte in the profile.
//
// It makes a real profile as a player does (the first-run screens, a name, coins won, music off), then changes one
// byte of preferences.json at a random place, in turn flipping one of its bits, dropping it or putting a random byte
// before it, and starts the game again on the file. Each change counts as inside the coins' or the name's own entry
// when it falls on its line from the key's opening quotation mark to its comma; the others are the ones that should
// never cost either. It prints one JSON line a kind of change and one for all of them, on standard output.
//
//   profile-damage [--changes N] [--seed S]
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/player_profile.h"
#include "base/settings.h"
#include "engine/files.h"
#include "engine/random.h"
#include "sim/device.h"
#include "sim/menu_walk.h"

namespace quillory::sim {
namespace {

constexpr const char* kKinds[] = {"flip", "drop", "insert"};

struct Tally {
  int changes = 0;
  int inside = 0;
  int outside = 0;
  int coinsKept = 0;  // Of the changes outside.
  int nameKept = 0;
  int bothKept = 0;
  int failures = 0;  // Starts that went wrong, outside or in.

  nlohmann::json ToJson(const std::string& kind) const {
    return {{"kind", kind},          {"changes", changes},      {"inside", inside},
            {"outside", outside},    {"coins_kept", coinsKept}, {"name_kept", nameKept},
            {"both_kept", bothKept}, {"failures", failures}};
  }
};

// From the key's opening quotation mark to the end of its line, where the game writes one entry a line.
struct Span {
  size_t start;
  size_t end;
  bool Holds(size_t at, bool isInsertion) const {
    return isInsertion ? at > start && at < end : at >= start && at < end;
  }
};

Span EntryOf(const std::string& text, const std::string& key) {
  const size_t start = text.find("\"" + key + "\"");
  if (start == std::string::npos) throw std::runtime_error("the profile has no " + key);
  return {start, std::min(text.find('\n', start), text.size())};
}

void ForgetTheDamagedCopies(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("preferences.json.damaged-")) remove(entry.path());
  }
}

void Run(int count, std::uint64_t seed) {
  Device device;
  ReachMainMenu(device, "Maya");
  PlayerProfile::SetCoins(4321);
  Settings::get().SetIsGameMusic(false);
  const int coins = PlayerProfile::Coins();
  const std::string name = PlayerProfile::PlayerName();
  const std::filesystem::path file = device.folder() / "preferences.json";
  const std::string played = *ReadFile(file);
  const Span coins_entry = EntryOf(played, "COINS");
  const Span name_entry = EntryOf(played, "PLAYER_NAME");

  Random random(seed);
  std::map<std::string, Tally> tallies;
  for (int change = 0; change < count; ++change) {
    const std::string kind = kKinds[random.Below(3)];
    const bool is_insertion = kind == "insert";
    const size_t at = static_cast<size_t>(random.Below(static_cast<int>(played.size()) + (is_insertion ? 1 : 0)));
    std::string damaged = played;
    if (kind == "flip") damaged[at] = static_cast<char>(damaged[at] ^ (1 << random.Below(8)));
    if (kind == "drop") damaged.erase(at, 1);
    if (is_insertion) damaged.insert(at, 1, static_cast<char>(random.Below(256)));

    const bool is_outside = !coins_entry.Holds(at, is_insertion) && !name_entry.Holds(at, is_insertion);
    bool coins_kept = false;
    bool name_kept = false;
    bool failed = false;
    ForgetTheDamagedCopies(device.folder());
    WriteFileAtomically(file, damaged);
    try {
      device.Restart();
      coins_kept = PlayerProfile::Coins() == coins;
      name_kept = PlayerProfile::PlayerName() == name;
    } catch (const std::exception& error) {
      failed = true;
      std::cerr << "profile-damage: a start after a " << kind << " at byte " << at << " failed: " << error.what()
                << '\n';
    }
    for (Tally* tally : {&tallies[kind], &tallies["all"]}) {
      ++tally->changes;
      tally->failures += failed;
      if (!is_outside) {
        ++tally->inside;
        continue;
      }
      ++tally->outside;
      tally->coinsKept += coins_kept;
      tally->nameKept += name_kept;
      tally->bothKept += coins_kept && name_kept;
    }
  }
  for (const char* kind : kKinds) std::cout << tallies[kind].ToJson(kind).dump() << '\n';
  nlohmann::json all = tallies["all"].ToJson("all");
  all["event"] = "end";
  all["profile_bytes"] = played.size();
  all["seed"] = seed;
  std::cout << all.dump() << '\n';
}

}  // namespace
}  // namespace quillory::sim

int main(int argc, char** argv) {
  CLI::App command("Counts how often the coins and the name survive one damaged byte in a real profile.",
                   "profile-damage");
  int changes = 1000;
  std::uint64_t seed = 1;
  command.add_option("--changes", changes, "How many single-byte changes to try")->check(CLI::PositiveNumber);
  command.add_option("--seed", seed, "Of the random places, kinds and bytes");
  CLI11_PARSE(command, argc, argv);
  try {
    quillory::sim::Run(changes, seed);
  } catch (const std::exception& error) {
    std::cerr << "profile-damage: " << error.what() << '\n';
    return 1;
  }
}
