#include <gtest/gtest.h>

#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"

// What the display server's client libraries keep for the whole process is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\nleak:libxcb\nleak:libSDL2\nleak:libdbus\nleak:libGLX\nleak:libGL\nleak:swrast\nleak:libLLVM\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Tandrel::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
    Lanmere::Tandrel::Corvane::RegisterTypes(registry);
    Game::RegisterTypes(registry);
    return RUN_ALL_TESTS();
}
