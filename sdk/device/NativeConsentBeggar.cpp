#include "sdk/device/NativeConsentBeggar.h"

#include "sdk/core/startup/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void NativeConsentBeggar::Init() { Core::Internal::EntryPoints::Record<NativeConsentBeggar>("Init"); }

}  // namespace Lanmere::Corvane::Tools
