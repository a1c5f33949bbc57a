// Small functions that every part of the game calls. The other families of Util have headers of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/ref.h"

namespace quillory::Util {

// Diagnostics, which the shipped game writes nowhere.
inline void Log(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}
// This one does go to the log.
void Log(std::string_view message, const Node& context);

// A generator seeded with the millisecond of the clock, so two shuffles in one millisecond come out alike.
Random ShuffleGenerator();

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
  Random random = ShuffleGenerator();
  for (int n = static_cast<int>(list.size()); n >= 2; --n) std::swap(list[random.Below(n)], list[n - 1]);
  return list;
}

// Gives the sprite on the object, or the first one below it, its own proportions with the longer side `iSize`.
void SetSize(int iSize, const Node& _go);

// Silent when sound effects are off.
void PlaySoundClipFromResource(std::string_view pathWithName);

// Whole seconds since 1970.
int CurrentUTCTimestamp();

}  // namespace quillory::Util
