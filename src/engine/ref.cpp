/*
 * The shared flag starts with one holder, the target itself, and the last holder to go frees it.
 */
#include "engine/ref.h"

namespace quillory {

void Lifeline::Release() noexcept {
  if (--shared_->holders == 0) delete shared_;
}

Tracked::Tracked() { lifeline_.shared_ = new Lifeline::Shared; }

void ThrowEmptyRef() { throw std::logic_error("a reference that is unset, or whose target is gone, was used"); }

}  // namespace quillory
