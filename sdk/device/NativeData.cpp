#include "sdk/device/NativeData.h"

#include <memory>

#include "sdk/device/NativeDataPlaceholder.h"

namespace Lanmere::Corvane::Tools {
namespace {

std::unique_ptr<Internal::BaseNativeData>& Held() {
    static std::unique_ptr<Internal::BaseNativeData> instance;
    return instance;
}

}  // namespace

Internal::BaseNativeData& NativeData::Instance() {
    auto& instance = Held();
    if (instance == nullptr) instance = std::make_unique<Internal::NativeDataPlaceholder>();
    return *instance;
}

void NativeData::ResetInstance() { Held().reset(); }

}  // namespace Lanmere::Corvane::Tools
