// The bursts of stars that the game asks for by name.
#pragma once

namespace quillory {

class App;

void DefineEffects(App& app);

}  // namespace quillory
