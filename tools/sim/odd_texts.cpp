#include "sim/odd_texts.h"

#include <array>

namespace quillory::sim {
namespace {

using namespace std::string_view_literals;

constexpr std::array kTexts{
    "Maya"sv, "a"sv, "7"sv, "12345"sv, "-1"sv, "99999999999999999999"sv, " "sv, "  Ann  Lee "sv,
    // Names that the game gives out itself.
    "Player 1"sv, "Player 2"sv, "Computer"sv, "You"sv, "BluePlayer"sv,
    // Syntax of one kind or another.
    "{}{0}%s%n"sv, "[FF0000]red[-]"sv, "<b>&amp;"sv, "\"'\\,;|="sv, "../../x"sv, "one\ntwo\r\t"sv, "a\0b"sv,
    // Other scripts, a joined emoji, a lone accent, a change of direction and a line separator.
    "மாயா"sv, "مايا"sv, "ßİǆ"sv, "👨‍👩‍👧"sv, "\u0301"sv, "\u202Eabc\u202C"sv, "\u2028"sv,
    // Not UTF-8: stray bytes, a character cut short, an overlong one and a surrogate.
    "\xFF\xFE"sv, "ab\xE2\x82"sv, "\xC0\x80"sv, "\xED\xA0\x80"sv};

constexpr std::array kLinks{"",
                            "quillory:",
                            "quillory://",
                            "quillory://onlinepvp",
                            "quillory://onlinepvp?roomID",
                            "quillory://onlinepvp?&&=&roomID=%",
                            "quillory://onlinepvp?roomID=%00%FF%0A",
                            "quillory://elsewhere?roomID=12345",
                            "QUILLORY://OnlinePvp/?ROOMID=abc&roomid=1&item=x#y",
                            "https://quillory.example/onlinepvp?roomID=54321",
                            "://[::"};

std::string AnyBytes(Random& random) {
  std::string bytes(random.Between(1, 12), '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Below(256));
  return bytes;
}

}  // namespace

std::string AnyText(Random& random, const std::string& roomCode) {
  if (random.OneIn(4)) return roomCode;
  if (random.OneIn(8)) return AnyBytes(random);
  const std::string_view piece = random.Pick(kTexts);
  std::string text;
  for (int copies = random.OneIn(10) ? random.Between(2, 3000) : 1; copies > 0; --copies) text += piece;
  return text;
}

std::string AnyLink(Random& random, const std::string& roomCode) {
  if (random.OneIn(2)) return InviteLink(AnyText(random, roomCode));
  return random.OneIn(8) ? AnyBytes(random) : random.Pick(kLinks);
}

std::string InviteLink(const std::string& roomCode) { return "quillory://onlinepvp?roomID=" + roomCode; }

}  // namespace quillory::sim
