#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Platform::RegisterTypes(Platform::TypeRegistry::Global());
    return RUN_ALL_TESTS();
}
