#include "platform/json_entries.h"

#include <glib.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace quillory {
namespace {

// A damaged text is searched again from every quotation mark after an entry that fails, which a hostile one could make
// slow; past this many bytes looked at for each byte of the text, the rest of it is given up.
constexpr std::size_t kMostLooksPerByte = 8;
// Of a list or an object, enough for forty characters, to tell in a line of the log what it is.
constexpr std::size_t kNestedStartBytes = 160;
// The game writes no number longer than 24 characters, nor does anybody by hand.
constexpr std::size_t kLongestBareValue = 64;
// What some editors put before the text, and the parser passes over there.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The characters that a JSON text writes as a backslash and a letter, with the letter; besides, it may write "/" as
// "\\/", and writes the other control characters by their number.
constexpr std::pair<char, char> kShortEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                                   {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }
bool EndsBareWord(char c) {
  return IsSpace(c) || IsControl(c) || c == ',' || c == ':' || c == '"' || c == '[' || c == ']' || c == '{' || c == '}';
}

// Counts the entries against the bound, and keeps the last of a key that stands twice.
class Entries {
 public:
  explicit Entries(std::size_t most) : most_(most) {}

  // False once the bound is reached; the entry is then left out, and so is every one after it.
  bool MayAdd() {
    if (count_ < most_) return true;
    entries_.isCutShort = true;
    return false;
  }
  void Readable(std::string key, nlohmann::json value) { Add(entries_.readable, std::move(key), std::move(value)); }
  void Nested(std::string key, std::string start) { Add(entries_.nested, std::move(key), std::move(start)); }
  void Unreadable(std::string key, std::string why) { Add(entries_.unreadable, std::move(key), std::move(why)); }
  bool StandsWhole(const std::string& key) const {
    return entries_.readable.contains(key) || entries_.nested.contains(key);
  }
  bool IsCutShort() const { return entries_.isCutShort; }
  JsonEntries Take(bool is_whole_object) {
    entries_.isWholeObject = is_whole_object && !entries_.isCutShort;
    return std::move(entries_);
  }

 private:
  template <class T>
  void Add(std::map<std::string, T>& to, std::string key, T value) {
    ++count_;
    entries_.readable.erase(key);
    entries_.nested.erase(key);
    entries_.unreadable.erase(key);
    to[std::move(key)] = std::move(value);
  }

  JsonEntries entries_;
  std::size_t most_;
  std::size_t count_ = 0;
};

// Where a value ends.
struct Span {
  std::size_t end;
};

// The entries of a JSON object: in one pass over a text that is one, else one by one from every quotation mark.
class Reader {
 public:
  Reader(std::string_view text, Entries& entries)
      : text_(text), entries_(entries), budget_(kMostLooksPerByte * text.size()) {}

  // False, leaving what it has read, at the first thing that makes the text no JSON object, unless that is an entry
  // past the bound. The parser, which goes one character at a time, is left only the numbers, and the texts, such as
  // the longest that a profile holds, are read in one pass.
  bool ReadWholeObject() {
    std::size_t at = SkipSpace(text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    if (!Is(at, '{')) return false;
    at = SkipSpace(at + 1);
    if (Is(at, '}')) return SkipSpace(at + 1) == text_.size();
    for (;;) {
      const std::optional<Span> key_span = Is(at, '"') ? ScanString(at) : std::nullopt;
      std::optional<std::string> key = key_span ? TextIn(at, key_span->end) : std::nullopt;
      if (!key) return false;
      const std::size_t colon = SkipSpace(key_span->end);
      if (!Is(colon, ':')) return false;
      const std::size_t start = SkipSpace(colon + 1);
      const std::optional<Span> value_span = ScanValue(start);
      if (!value_span || !Add(std::move(*key), start, value_span->end)) return false;
      at = SkipSpace(value_span->end);
      if (Is(at, '}')) return SkipSpace(at + 1) == text_.size();
      if (!Is(at, ',')) return false;
      at = SkipSpace(at + 1);
    }
  }

  void ReadDamaged() {
    std::size_t at = 0;
    while (budget_ > 0 && !entries_.IsCutShort() && (at = text_.find('"', at)) != std::string_view::npos) {
      at = ReadDamagedEntry(at);
    }
  }

 private:
  bool Is(std::size_t at, char c) const { return at < text_.size() && text_[at] == c; }

  // The value that ScanValue has found between `start` and `end`, as the entry of `key`; false when it is damaged, or
  // past the bound.
  bool Add(std::string key, std::size_t start, std::size_t end) {
    if (text_[start] == '[' || text_[start] == '{') {
      if (!entries_.MayAdd()) return false;
      entries_.Nested(std::move(key), std::string(text_.substr(start, std::min(end - start, kNestedStartBytes))));
      return true;
    }
    // Reading a value is looking at it once more.
    Look(end - start);
    std::optional<nlohmann::json> value = ScalarIn(start, end);
    if (!value || !entries_.MayAdd()) return false;
    entries_.Readable(std::move(key), std::move(*value));
    return true;
  }

  // From the quotation mark at `at`; gives where to look for the next entry.
  std::size_t ReadDamagedEntry(std::size_t at) {
    const std::optional<Span> key_span = ScanString(at);
    std::optional<std::string> key = key_span ? TextIn(at, key_span->end) : std::nullopt;
    if (!key) return at + 1;
    std::size_t colon = SkipSpace(key_span->end);
    if (!Is(colon, ':')) return at + 1;
    const std::size_t start = SkipSpace(colon + 1);
    // Each quotation mark inside a long text can start a key that leads to the same value, which is read once.
    const std::optional<Span> value_span = start == damaged_value_ ? std::nullopt : ScanValue(start);
    // Past the bound, Add gives false and the reading ends.
    if (!value_span || !IsFollowedWell(start, value_span->end) || !Add(*key, start, value_span->end)) {
      damaged_value_ = start;
      Unreadable(*key);
      return at + 1;
    }
    return value_span->end;
  }

  // What looks like an entry may be a piece of another one's text, so it does not cost a key that has been read
  // already.
  void Unreadable(std::string key) {
    if (!entries_.StandsWhole(key) && entries_.MayAdd()) entries_.Unreadable(std::move(key), "is damaged");
  }

  // A number is handed to the parser only while it is no longer than any number can usefully be written, so that
  // what the parser does is cheap: a damaged text may have it look at the same value again and again.
  std::optional<nlohmann::json> ScalarIn(std::size_t start, std::size_t end) const {
    if (text_[start] == '"') {
      std::optional<std::string> text = TextIn(start, end);
      return text ? std::optional<nlohmann::json>(std::move(*text)) : std::nullopt;
    }
    // The parser, handed a bare value alone, would pass over a byte order mark before it, which only the start of the
    // text may have.
    if (end - start > kLongestBareValue || !IsBareValue(text_.substr(start, end - start))) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text_.substr(start, end - start), nullptr, false);
    return value.is_discarded() ? std::nullopt : std::optional(std::move(value));
  }

  // The text of a string that ScanString has found between `start` and `end`, or nothing where JSON does not allow
  // it, as for a byte that is no UTF-8 or an escape that stands for no character. It is read in one pass, as the
  // parser would read it, but at the cost of a copy.
  std::optional<std::string> TextIn(std::size_t start, std::size_t end) const {
    const std::string_view inside = text_.substr(start + 1, end - start - 2);
    // ScanString has passed over no control character, so only the bytes remain to be checked.
    if (!IsValidUtf8(inside)) return std::nullopt;
    std::string text;
    text.reserve(inside.size());
    for (std::size_t at = 0;;) {
      const std::size_t escape = inside.find('\\', at);
      text.append(inside.substr(at, escape == std::string_view::npos ? escape : escape - at));
      if (escape == std::string_view::npos) return text;
      // ScanString has seen that a character follows.
      at = escape + 2;
      const char letter = inside[escape + 1];
      const auto* short_escape = std::ranges::find(kShortEscapes, letter, &std::pair<char, char>::second);
      if (short_escape != std::end(kShortEscapes)) {
        text += short_escape->first;
      } else if (letter == '/') {
        text += '/';
      } else if (const std::optional<char32_t> character = letter == 'u' ? CharacterAt(inside, at) : std::nullopt) {
        AppendUtf8(text, *character);
      } else {
        return std::nullopt;
      }
    }
  }

  // The character of a \u escape whose digits start at `at`, which moves past it: a pair of them for a character
  // beyond the first 65,536, and nothing for half a pair alone.
  static std::optional<char32_t> CharacterAt(std::string_view text, std::size_t& at) {
    const std::optional<char32_t> unit = HexAt(text, at);
    if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
    at += 4;
    if (*unit < 0xD800 || *unit > 0xDBFF) return unit;
    if (text.substr(at, 2) != "\\u") return std::nullopt;
    const std::optional<char32_t> low = HexAt(text, at + 2);
    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
    at += 6;
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
  }

  static std::optional<char32_t> HexAt(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t value = 0;
    for (const char c : text.substr(at, 4)) {
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  static void AppendUtf8(std::string& text, char32_t c) {
    char bytes[6];
    text.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
  }

  std::size_t SkipSpace(std::size_t at) const {
    while (at < text_.size() && IsSpace(text_[at])) ++at;
    return at;
  }

  // A comma, a closing brace or the end of the line, as the game writes its files, or the end of the text after a
  // value that cannot have been cut short there.
  bool IsFollowedWell(std::size_t start, std::size_t end) const {
    while (end < text_.size() && IsSpace(text_[end]) && text_[end] != '\n') ++end;
    if (end == text_.size()) return !(text_[start] == '-' || (text_[start] >= '0' && text_[start] <= '9'));
    return text_[end] == ',' || text_[end] == '}' || text_[end] == '\n';
  }

  std::optional<Span> ScanValue(std::size_t at) {
    if (at >= text_.size()) return std::nullopt;
    if (text_[at] == '"') return ScanString(at);
    if (text_[at] == '[' || text_[at] == '{') return ScanNested(at);
    std::size_t end = at;
    while (end < text_.size() && !EndsBareWord(text_[end])) ++end;
    Look(end - at);
    if (end == at) return std::nullopt;
    return Span{end};
  }

  // A line break or any other control character cannot stand in a JSON text, so it ends a damaged one. Only what was
  // looked at counts against the budget, so that a few texts cut short do not cost the entries after them.
  std::optional<Span> ScanString(std::size_t at) {
    std::size_t i = at + 1;
    for (; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '"') {
        Look(i - at);
        return Span{i + 1};
      }
      if (IsControl(c) || (c == '\\' && i + 1 < text_.size() && IsControl(text_[i + 1]))) break;
      if (c == '\\') ++i;
    }
    Look(std::min(i, text_.size()) - at);
    return std::nullopt;
  }

  // A list or an object, followed to its end: its strings, its other values and the marks between them, each in its
  // place. What a string or a number inside it says is not looked into, since nothing of it is used. The levels are
  // counted, not gone down, so that no depth can exhaust the stack.
  std::optional<Span> ScanNested(std::size_t at) {
    enum class Next { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd };
    std::vector<char> closing;
    Next next = Next::Value;
    std::size_t i = at;
    for (;;) {
      i = SkipSpace(i);
      if (i >= text_.size()) break;
      const char c = text_[i];
      if ((next == Next::ValueOrEnd || next == Next::KeyOrEnd || next == Next::CommaOrEnd) && c == closing.back()) {
        closing.pop_back();
        ++i;
        if (closing.empty()) {
          Look(i - at);
          return Span{i};
        }
        next = Next::CommaOrEnd;
      } else if (next == Next::CommaOrEnd) {
        if (c != ',') break;
        ++i;
        next = closing.back() == ']' ? Next::Value : Next::Key;
      } else if (next == Next::Colon) {
        if (c != ':') break;
        ++i;
        next = Next::Value;
      } else if (c == '"') {
        const std::optional<Span> string = ScanString(i);
        if (!string) break;
        i = string->end;
        next = next == Next::Key || next == Next::KeyOrEnd ? Next::Colon : Next::CommaOrEnd;
      } else if (next == Next::Key || next == Next::KeyOrEnd) {
        break;
      } else if (c == '[' || c == '{') {
        closing.push_back(c == '[' ? ']' : '}');
        ++i;
        next = c == '[' ? Next::ValueOrEnd : Next::KeyOrEnd;
      } else {
        std::size_t end = i;
        while (end < text_.size() && !EndsBareWord(text_[end])) ++end;
        if (!IsBareValue(text_.substr(i, end - i))) break;
        i = end;
        next = Next::CommaOrEnd;
      }
    }
    Look(std::min(i, text_.size()) - at);
    return std::nullopt;
  }

  // A flag, a null, or what starts as a number does.
  static bool IsBareValue(std::string_view word) {
    return word == "true" || word == "false" || word == "null" ||
           (!word.empty() && (word[0] == '-' || (word[0] >= '0' && word[0] <= '9')));
  }

  void Look(std::size_t bytes) { budget_ -= std::min(budget_, bytes); }

  std::string_view text_;
  Entries& entries_;
  std::size_t budget_;
  // Where the last value that could not be read starts.
  std::size_t damaged_value_ = std::string_view::npos;
};

// Escapes what a JSON text cannot hold as it stands. The parser's own writer goes one character at a time and
// formats each control character on its own, which costs a profile of long texts a few tenths of a second at every
// save; this copies what needs no escape in one go.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    const auto* short_escape = std::ranges::find(kShortEscapes, static_cast<char>(c), &std::pair<char, char>::first);
    out += '\\';
    if (short_escape != std::end(kShortEscapes)) {
      out += short_escape->second;
    } else {
      out += "u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  out.append(text, plain);
}

}  // namespace

// A nul is a character of its own, which ValidUtf8 would take for a bad byte.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t start = 0;;) {
    const std::size_t nul = text.find('\0', start);
    AppendEscaped(out, ValidUtf8(text.substr(start, nul == std::string_view::npos ? nul : nul - start)));
    if (nul == std::string_view::npos) break;
    AppendEscaped(out, std::string_view("\0", 1));
    start = nul + 1;
  }
  out += '"';
}

JsonEntries ReadJsonEntries(std::string_view text, std::size_t most_entries) {
  {
    Entries entries(most_entries);
    const bool is_whole = Reader(text, entries).ReadWholeObject();
    if (is_whole || entries.IsCutShort()) return entries.Take(is_whole);
  }
  Entries entries(most_entries);
  Reader(text, entries).ReadDamaged();
  return entries.Take(false);
}

}  // namespace quillory
