/*
 * Hides the advertisement on a tap of one button and opens storeLink on a tap of the other.
 */
#include "app/glintfind_ad_script.h"

#include "engine/app.h"
#include "platform/system.h"

namespace quillory {

void GlintfindAdScript::OnStart() {
  OnTap(m_CloseButton, &GlintfindAdScript::ClosedButtonOnTap);
  OnTap(m_InstallNowButton, &GlintfindAdScript::InstallNowButtonOnTap);
}

void GlintfindAdScript::InstallNowButtonOnTap() { Service<System>().OpenLink(storeLink); }

}  // namespace quillory
