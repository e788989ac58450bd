/*
 * Answers the framework's question whether loading must wait by asking the SDK's initializer anew
 * on each call.
 */
#include "bridge/InitializerWrapper.h"

#include "sdk/core/startup/Initializer.h"

namespace Lanmere::Tandrel::Corvane {

bool InitializerWrapper::LoaderHoldRequired() { return Lanmere::Corvane::Core::Internal::Initializer::LoaderHoldRequired(); }

}  // namespace Lanmere::Tandrel::Corvane
