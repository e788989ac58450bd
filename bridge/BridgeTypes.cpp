/*
 * Binds each facade interface to the wrapper that forwards it to the SDK, by entering the pairs in
 * the type registry under one shared module name.
 */
#include "bridge/BridgeTypes.h"

#include <string_view>

#include "bridge/AnalyticsWrapper.h"
#include "bridge/BottomAreaWrapper.h"
#include "bridge/InitializerWrapper.h"
#include "bridge/LogWrapper.h"
#include "bridge/NativeDataWrapper.h"
#include "bridge/SuperUserWrapper.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Corvane {

void RegisterTypes(Platform::TypeRegistry& registry) {
    // The facades find the wrappers by this name, so a change here has to be matched on their
    // side.
    constexpr std::string_view module = "Tandrel.Corvane";
    registry.Add<LogWrapper, ILogWrapper>(module);
    registry.Add<SuperUserWrapper, ISuperUserWrapper>(module);
    registry.Add<NativeDataWrapper, INativeDataWrapper>(module);
    registry.Add<BottomAreaWrapper, IBottomAreaWrapper>(module);
    registry.Add<AnalyticsWrapper, IAnalyticsWrapper>(module);
    registry.Add<InitializerWrapper, IInitializerWrapper>(module);
}

}  // namespace Lanmere::Tandrel::Corvane
