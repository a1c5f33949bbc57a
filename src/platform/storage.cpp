#include "platform/storage.h"

#include "engine/app.h"
#include "engine/assets.h"
#include "platform/localization.h"
#include "platform/preferences.h"

namespace quillory {

void ProvideStorage(App& app, const std::filesystem::path& data_folder) {
  Preferences& preferences = app.Provide(std::make_shared<Preferences>(data_folder));
  app.Provide(std::make_shared<Localization>(app.assets().root() / "languages", preferences));
}

}  // namespace quillory
