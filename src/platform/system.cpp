/*
 * Screens a link by its start and its characters before the machine's own OpenCheckedLink gets it.
 */
#include "platform/system.h"

#include <glib.h>

#include <algorithm>

#include "engine/log.h"

namespace quillory {

void System::OpenLink(const std::string& url) {
  constexpr std::string_view kAllowed[] = {"http://", "https://", "market://"};
  const bool is_allowed = std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](std::string_view start) {
    return g_ascii_strncasecmp(url.c_str(), start.data(), start.size()) == 0;
  });
  const bool is_one_word = std::none_of(url.begin(), url.end(), [](char c) { return c == ' ' || g_ascii_iscntrl(c); });
  if (!is_allowed || !is_one_word) return LogWarning("not a web or store link, so not opened: " + url);
  OpenCheckedLink(url);
}

}  // namespace quillory
