// The four colours that players sit as, and every name that derives from them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/constants.h"
#include "engine/geometry.h"

namespace quillory {

// In the direction of play.
enum class SeatColor { Blue, Red, Green, Yellow };

inline constexpr std::array kSeatColors{SeatColor::Blue, SeatColor::Red, SeatColor::Green, SeatColor::Yellow};

// One value for each colour.
template <class T>
struct PerColor {
  std::array<T, 4> values{};

  constexpr T& operator[](SeatColor color) { return values[static_cast<size_t>(color)]; }
  constexpr const T& operator[](SeatColor color) const { return values[static_cast<size_t>(color)]; }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
};

struct SeatColorInfo {
  const char* key;    // Names the seat, and the stored name of its player.
  const char* title;  // The default name of the player, and the stem of the colour's sprites.
  const char* word;   // Names its tokens.
  Color paint;
  Color lightPaint;

  std::string TokenSprite() const { return std::string(title) + "Gotu"; }
  std::string BadgeSprite() const { return std::string(title) + "Hud"; }
  std::string LifeSprite() const { return std::string("Color-") + title; }
};

inline constexpr PerColor<SeatColorInfo> kSeatColorInfo{{{
    {Constants::BluePlayer, "Blue", "blue", Color::Hex(0x2B87F0), Color::Hex(0x7CC4FF)},
    {Constants::RedPlayer, "Red", "red", Color::Hex(0xEF3E42), Color::Hex(0xFF8A80)},
    {Constants::GreenPlayer, "Green", "green", Color::Hex(0x22B25A), Color::Hex(0x7BE39A)},
    {Constants::YellowPlayer, "Yellow", "yellow", Color::Hex(0xFFC21F), Color::Hex(0xFFE680)},
}}};

constexpr const SeatColorInfo& InfoOf(SeatColor color) { return kSeatColorInfo[color]; }

constexpr std::optional<SeatColor> SeatColorOfKey(std::string_view key) {
  for (SeatColor color : kSeatColors) {
    if (key == InfoOf(color).key) return color;
  }
  return std::nullopt;
}

// The colour that sits `places` further on in the direction of play.
constexpr SeatColor SeatColorAfter(SeatColor color, int places) {
  return kSeatColors[(static_cast<int>(color) + places) % kSeatColors.size()];
}

}  // namespace quillory
