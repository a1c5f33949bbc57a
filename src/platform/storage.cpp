/*
 * Builds the file-backed services in the order in which they lean on one another, all reporting to
 * one DataTroubles.
 */
#include "platform/storage.h"

#include "engine/app.h"
#include "engine/assets.h"
#include "platform/config.h"
#include "platform/data_troubles.h"
#include "platform/localization.h"
#include "platform/preferences.h"

namespace quillory {

void ProvideStorage(App& app, const std::filesystem::path& data_folder) {
  const auto troubles = std::make_shared<DataTroubles>();
  app.Provide(troubles);
  app.Provide(std::make_shared<Config>(app.assets().root(), data_folder, troubles));
  Preferences& preferences = app.Provide(std::make_shared<Preferences>(data_folder, troubles));
  // Reads the language through the very preferences provided above, so they must come first.
  app.Provide(std::make_shared<Localization>(app.assets().root() / "languages", preferences));
}

}  // namespace quillory
