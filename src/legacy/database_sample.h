// Brings the database to its latest schema when its scene starts.
#pragma once

#include "engine/component.h"

namespace quillory {

class Database_Sample : public Component {
 private:
  void OnStart() override;
};

}  // namespace quillory
