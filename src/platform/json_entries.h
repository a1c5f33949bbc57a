// The top-level entries of a JSON object, read one by one, so that a damaged spot in a file costs only the entries
// around it, and what a value holds costs only its own key; and the texts of such an object, written in one go.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quillory {

struct JsonEntries {
  // The texts, numbers, flags and nulls that could be read, by key. Where a key stands twice, its last entry counts,
  // whatever it holds; in a text that is no JSON, the last that stands whole.
  std::map<std::string, nlohmann::json> readable;
  // The keys whose value is a list or an object, with its first bytes. What it holds is not read, so that however
  // large or deep it is, it costs no more than a look along it.
  std::map<std::string, std::string> nested;
  // The keys whose value is damaged, with why.
  std::map<std::string, std::string> unreadable;
  // The text is one JSON object, as far as a list or an object inside it was looked at, and nothing but `unreadable`
  // was passed over.
  bool isWholeObject = false;
  // There were more entries than the bound, and those after it were not read.
  bool isCutShort = false;
};

// At most `most_entries` entries are read, whatever they hold, in the order of the text. A text that is one JSON
// object is read in one pass, also after a byte order mark at its start, as some editors write. In a text that is no
// JSON, every entry that stands whole between the damaged spots is read: an entry is a key, a colon and a value,
// followed by a comma, a closing brace or the end of its line. A number that the text ends in may have been cut short,
// and is unreadable.
JsonEntries ReadJsonEntries(std::string_view text, std::size_t most_entries);

// Adds `text` to `out` as a JSON string, escaped as the parser's own writer escapes it, with a replacement mark for
// each byte that is no UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace quillory
