#include "platform/json_entries.h"

#include <algorithm>
#include <optional>

namespace quillory {
namespace {

// A damaged text is searched again from every quotation mark after an entry that fails, which a hostile one could make
// slow; past this many bytes looked at for each byte of the text, the rest of it is given up.
constexpr std::size_t kMostLooksPerByte = 8;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }
bool EndsBareWord(char c) {
  return IsSpace(c) || IsControl(c) || c == ',' || c == ':' || c == '"' || c == '[' || c == ']' || c == '{' || c == '}';
}

// Where a value ends, and how deeply it nests.
struct Span {
  std::size_t end;
  int depth = 0;
};

class Reader {
 public:
  Reader(std::string_view text, int deepest)
      : text_(text), deepest_(deepest), budget_(kMostLooksPerByte * text.size()) {}

  JsonEntries Read() {
    JsonEntries entries;
    entries.isWholeObject = IsWholeObject();
    std::size_t at = 0;
    while (budget_ > 0 && (at = text_.find('"', at)) != std::string_view::npos) {
      at = ReadEntry(at, entries);
    }
    return entries;
  }

 private:
  // The acceptor nests without recursion, so however deep the text, this is safe.
  bool IsWholeObject() const {
    const std::size_t first = text_.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text_[first] == '{' && nlohmann::json::accept(text_);
  }

  // From the quotation mark at `at`; gives where to look for the next entry.
  std::size_t ReadEntry(std::size_t at, JsonEntries& entries) {
    const std::optional<Span> key_span = ScanString(at);
    const std::optional<std::string> key = key_span ? Key(at, key_span->end) : std::nullopt;
    if (!key) return at + 1;
    std::size_t colon = SkipSpace(key_span->end);
    if (colon >= text_.size() || text_[colon] != ':') return at + 1;
    const std::size_t start = SkipSpace(colon + 1);
    const std::optional<Span> value_span = ScanValue(start);
    if (!value_span || !IsFollowedWell(start, value_span->end)) {
      Unreadable(entries, *key, "is damaged");
      return at + 1;
    }
    if (value_span->depth > deepest_) {
      Unreadable(entries, *key, "is nested deeper than " + std::to_string(deepest_) + " levels");
      return value_span->end;
    }
    nlohmann::json value = nlohmann::json::parse(text_.substr(start, value_span->end - start), nullptr, false);
    if (value.is_discarded()) {
      Unreadable(entries, *key, "is damaged");
      return at + 1;
    }
    entries.unreadable.erase(*key);
    entries.readable[*key] = std::move(value);
    return value_span->end;
  }

  // In a damaged text, what looks like an entry may be a piece of another one's text, so it does not cost a key that
  // has been read already.
  static void Unreadable(JsonEntries& entries, const std::string& key, std::string why) {
    if (!entries.isWholeObject && entries.readable.contains(key)) return;
    entries.readable.erase(key);
    entries.unreadable[key] = std::move(why);
  }

  std::optional<std::string> Key(std::size_t start, std::size_t end) const {
    const nlohmann::json key = nlohmann::json::parse(text_.substr(start, end - start), nullptr, false);
    if (!key.is_string()) return std::nullopt;  // Such as a byte that is no UTF-8.
    return key.get<std::string>();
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

  // Counts the levels without going down them, so that no depth can exhaust the stack.
  std::optional<Span> ScanNested(std::size_t at) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = at; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '"') {
        const std::optional<Span> string = ScanString(i);
        if (!string) {
          Look(i - at);
          return std::nullopt;
        }
        i = string->end - 1;
      } else if (c == '[' || c == '{') {
        deepest = std::max(deepest, ++depth);
      } else if ((c == ']' || c == '}') && --depth == 0) {
        Look(i - at);
        return Span{i + 1, deepest};
      }
    }
    Look(text_.size() - at);
    return std::nullopt;
  }

  void Look(std::size_t bytes) { budget_ -= std::min(budget_, bytes); }

  std::string_view text_;
  int deepest_;
  std::size_t budget_;
};

}  // namespace

JsonEntries ReadJsonEntries(std::string_view text, int deepest) { return Reader(text, deepest).Read(); }

}  // namespace quillory
