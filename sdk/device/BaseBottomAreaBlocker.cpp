/*
 * Forwards each call unchanged to the static BottomScreenBlocker service. The class has no fields
 * of its own, so separate instances all drive that same service.
 */
#include "sdk/device/BaseBottomAreaBlocker.h"

#include "platform/services/BottomScreenBlocker.h"

namespace Lanmere::Corvane::Tools::Internal {

void BottomAreaBlockerAndroid::Create(int height) { Platform::Services::BottomScreenBlocker::Create(height); }
void BottomAreaBlockerAndroid::Destroy() { Platform::Services::BottomScreenBlocker::Destroy(); }
void BottomAreaBlockerAndroid::Show() { Platform::Services::BottomScreenBlocker::Show(); }
void BottomAreaBlockerAndroid::Hide() { Platform::Services::BottomScreenBlocker::Hide(); }

}  // namespace Lanmere::Corvane::Tools::Internal
