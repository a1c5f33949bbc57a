// The top-level entries of a JSON object, read one by one, so that a damaged spot in a file costs only the entries
// around it and a value nested without end costs only its own key.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace quillory {

struct JsonEntries {
  // What could be read, by key. Where a key stands twice, its last entry counts, readable or not; in a text that is
  // no JSON, the last that is readable.
  std::map<std::string, nlohmann::json> readable;
  // The keys whose value cannot be read, with why: nested deeper than the bound, or damaged.
  std::map<std::string, std::string> unreadable;
  // The text is one JSON object, so nothing but `unreadable` was passed over.
  bool isWholeObject = false;
};

// Values are nested at most `deepest` levels; a deeper one is unreadable. In a text that is no JSON, every entry
// that stands whole between the damaged spots is read: an entry is a key, a colon and a value, followed by a comma, a
// closing brace or the end of its line. A number that the text ends in may have been cut short, and is unreadable.
JsonEntries ReadJsonEntries(std::string_view text, int deepest);

}  // namespace quillory
