/*
 * Reads a link into its parts and, when it is an invite with a room, leaves the room id in
 * GameManager and raises the deep link event. The link that opened the app and those that come
 * later both pass through OnDeepLinkActivated. GameManager must exist before this component wakes,
 * since OnWake clears its pending room before it handles the opening link.
 */
#include "app/deep_link_manager.h"

#include <fmt/core.h>
#include <uriparser/Uri.h>

#include "app/game_analytics_manager.h"
#include "app/game_manager.h"
#include "base/event_manager.h"
#include "engine/handle.h"
#include "engine/text.h"
#include "platform/links.h"

namespace quillory {
namespace {

constexpr std::string_view kInvitePath = "onlinepvp";

std::string TextOf(const UriTextRangeA& range) { return range.first ? std::string(range.first, range.afterLast) : ""; }

std::string PathOf(const UriUriA& uri) {
  std::string path;
  for (const UriPathSegmentA* segment = uri.pathHead; segment; segment = segment->next) {
    if (!path.empty()) path += '/';
    path += TextOf(segment->text);
  }
  // A slash at the end gives a last, empty segment: "/onlinepvp/" is joined to "onlinepvp/" and
  // cut to "onlinepvp". With nothing but slashes, npos + 1 is 0 and the whole text goes.
  return path.erase(path.find_last_not_of('/') + 1);
}

std::string Decoded(std::string text) {
  const char* end = uriUnescapeInPlaceExA(text.data(), /*plusToSpace=*/URI_FALSE, URI_BR_DONT_TOUCH);
  return ValidUtf8({text.data(), end});
}

std::map<std::string, std::string> ParseQuery(const std::string& query) {
  std::map<std::string, std::string> entries;
  // Split before decoding, so an escaped & stays part of its value: "roomid=a%26b" gives ROOMID
  // the value "a&b". Of a repeated key the last value wins.
  for (const std::string& part : Split(query, '&')) {
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    entries[UpperCase(Decoded(part.substr(0, equals)))] = equals == part.npos ? "" : Decoded(part.substr(equals + 1));
  }
  return entries;
}

}  // namespace

std::optional<std::string> DeepLinkManager::ParsedUrl::GetQuery(std::string_view key) const {
  const auto found = Query.find(UpperCase(key));
  return found == Query.end() ? std::nullopt : std::optional(found->second);
}

DeepLinkManager::ParsedUrl DeepLinkManager::ParseUrl(const std::string& url) {
  const auto fail = [&](std::string_view why) {
    LogWarning(fmt::format("[DeepLink] Could not parse url: {} err={}", url, why));
    return ParsedUrl{url};
  };
  UriUriA uri;
  const char* error_at = url.data();
  if (uriParseSingleUriExA(&uri, url.data(), url.data() + url.size(), &error_at) != URI_SUCCESS) {
    return fail(fmt::format("bad syntax at character {}", error_at - url.data() + 1));
  }
  // Frees the parsed parts on every return from here on; ParsedUrl holds copies, so it outlives
  // them.
  const Handle<UriUriA, uriFreeUriMembersA> owner(&uri);
  if (!uri.scheme.first) return fail("it has no scheme");
  uriNormalizeSyntaxExA(&uri, URI_NORMALIZE_SCHEME | URI_NORMALIZE_HOST);  // To lower case.

  ParsedUrl parsed{url, TextOf(uri.scheme), TextOf(uri.hostText), PathOf(uri), ParseQuery(TextOf(uri.query))};
  if (parsed.Path.empty() && parsed.Scheme != "http" && parsed.Scheme != "https") parsed.Path = parsed.Host;
  return parsed;
}

void DeepLinkManager::OnWake() {
  GameManager::Instance()->sDeepLinkRoomId.clear();
  Publish(this);
  node()->KeepAcrossScenes();
  Links& links = Service<Links>();
  links.Listen(Bind(&DeepLinkManager::OnDeepLinkActivated));
  if (!links.OpeningLink().empty()) OnDeepLinkActivated(links.OpeningLink());
}

void DeepLinkManager::OnDestroy() { Service<Links>().Listen(nullptr); }

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  last_url_ = url;
  LogInfo("[DeepLink] " + url);
  const ParsedUrl link = ParseUrl(url);
  if (link.Path != kInvitePath) return;

  const std::optional<std::string> room = link.GetQuery("roomID");
  LogInfo("[DeepLink] roomID=" + room.value_or("") + ", item=" + link.GetQuery("item").value_or(""));
  if (!room) return;
  // Stored before the event is raised, so that its listeners find the room.
  GameManager::Instance()->sDeepLinkRoomId = *room;
  // At launch this manager is made before the analytics one, which may thus be missing for the
  // opening link.
  if (const auto analytics = GameAnalyticsManager::Instance()) analytics->Event(AnalyticsEvent::kViaDeeplink);
  EventManager::OnRaiseDeepLink();
}

}  // namespace quillory
