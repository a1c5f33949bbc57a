// The adverts and promotions, which a device shows only when its settings ask for them.
#pragma once

#include "engine/app.h"

namespace quillory::sim {

// For Device::Options::prepare: switches all of them on, with a web server that has something to promote.
void SwitchAdvertsOn(App& app);

}  // namespace quillory::sim
