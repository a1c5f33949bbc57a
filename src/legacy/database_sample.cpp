#include "legacy/database_sample.h"

#include "base/util.h"
#include "base/util_time.h"
#include "engine/app.h"
#include "legacy/database.h"
#include "platform/local_time.h"

namespace quillory {

void Database_Sample::OnStart() {
  constexpr std::chrono::local_days kFirstDay{std::chrono::year(1) / 1 / 1};
  const Util::DateTime::duration ticks = LocalNow(App::Current().clock()) - kFirstDay;
  Util::Log("IS DONE  Database_Sample time" + std::to_string(ticks.count()));
  Database::MigrateSchemaToLatest();
}

}  // namespace quillory
