// The word "loading" with its running dots.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/label.h"

namespace quillory {

class LoadingScreenScript : public Component {
 public:
  Ref<Label> lbl_Loading;

 private:
  void OnStart() override;
  void UpdateLoadiongText();

  size_t iIndex = 0;
  std::vector<std::string> listLoading;
};

}  // namespace quillory
