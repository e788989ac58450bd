#include "sdk/device/HelpCenter.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools::Support {

void HelpCenter::Init() { Core::Internal::EntryPoints::Record<HelpCenter>("Init"); }

}  // namespace Lanmere::Corvane::Tools::Support
