/*
 * Records the start-up call under this class's name and does nothing else.
 */
#include "sdk/device/NativeConsentBeggar.h"

#include "sdk/core/base/EntryPoints.h"

namespace Lanmere::Corvane::Tools {

void NativeConsentBeggar::Init() { Core::Internal::EntryPoints::Record<NativeConsentBeggar>("Init"); }

}  // namespace Lanmere::Corvane::Tools
