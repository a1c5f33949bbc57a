/*
 * Turns the text of each cross-promotion document into its struct. Each Parse hands ReadObject a
 * lambda that copies the fields, and ReadObject deals with text that cannot be read, so the
 * lambdas need no error checks of their own.
 */
#include "app/cross_promo_documents.h"

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/util_files.h"

namespace quillory::CrossPromo {
namespace {

constexpr const char* ICON_URL_KEY = "iconUrl";
constexpr const char* TITLLE_KEY = "ttl";
constexpr const char* IS_OPEN_LIST_KEY = "openList";
constexpr const char* GOOGLE_URL_KEY = "gpsUrl";
constexpr const char* JSON_URL_KEY = "listJsonUrl";

// The call on an empty Json sits in decltype, so it is never run and only names the result type.
// One JSON exception while reading drops the whole document, not just the field.
template <class Read>
auto ReadObject(const std::string& text, Read read) -> std::optional<decltype(read(Json()))> {
  try {
    const JsonRecord document = Util::DeSerializeJSON(text);
    return document ? std::optional(read(*document)) : std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<SettingsDocument> SettingsDocument::Parse(const std::string& text) {
  return ReadObject(text, [](const Json& json) {
    // The version may be a string or another JSON value: "7" and 7 both give 7, since only the
    // latter goes through dump, which would leave a string in quotes.
    const Json version = json.value("vr", Json(""));
    SettingsDocument settings;
    settings.isShow = json.value("isShow", false);
    settings.vr = version.is_string() ? version.get<std::string>() : version.dump();
    settings.mainPageUrl = json.value("mainPageUrl", "");
    return settings;
  });
}

std::optional<MainPageDocument> MainPageDocument::Parse(const std::string& text) {
  return ReadObject(text, [](const Json& json) {
    MainPageDocument page;
    page.iconUrl = json.value(ICON_URL_KEY, "");
    page.ttl = json.value(TITLLE_KEY, "");
    page.openList = json.value(IS_OPEN_LIST_KEY, false);
    page.gpsUrl = json.value(GOOGLE_URL_KEY, "");
    page.listJsonUrl = json.value(JSON_URL_KEY, "");
    return page;
  });
}

std::optional<CrossPromoAppDatabase> CrossPromoAppDatabase::Parse(const std::string& text) {
  return ReadObject(text, [](const Json& json) {
    CrossPromoAppDatabase list;
    // An entry that is no object makes value throw, so one such entry discards the whole list.
    for (const Json& entry : json.value("CrossPromoAppObjects", Json::array_t())) {
      CrossPromoAppObject& app = list.CrossPromoAppObjects.emplace_back();
      app.ttl = entry.value(TITLLE_KEY, "");
      app.iconUrl = entry.value(ICON_URL_KEY, "");
      app.det = entry.value("det", "");
      app.gpsUrl = entry.value(GOOGLE_URL_KEY, "");
    }
    return list;
  });
}

}  // namespace quillory::CrossPromo
