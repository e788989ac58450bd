/*
 * Answers each fact here from its override when one is set, otherwise from the base class or, for
 * the screen size, from the engine. The overrides are optionals, so an empty package name that was
 * set still counts as an answer.
 */
#include "sdk/device/NativeDataPlaceholder.h"

#include "platform/engine/Screen.h"
#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Tools::Internal {

Core::Store NativeDataPlaceholder::GetPackageSource() {
    return installSource_ ? *installSource_ : BaseNativeData::GetPackageSource();
}

std::string NativeDataPlaceholder::GetInstallerPackageName() {
    return installerPackageName_ ? *installerPackageName_ : BaseNativeData::GetInstallerPackageName();
}

BaseNativeData::Size NativeDataPlaceholder::GetScreenSize() {
    if (screenSize_) return *screenSize_;
    return {Platform::Engine::Screen::Width(), Platform::Engine::Screen::Height()};
}

Platform::Engine::Rect NativeDataPlaceholder::GetSafeArea() {
    return safeArea_ ? *safeArea_ : BaseNativeData::GetSafeArea();
}

// Goes through Instance, so it creates the service if there is none yet. The pointer must not be
// kept across NativeData::ResetInstance.
NativeDataPlaceholder* NativeDataPlaceholder::Current() {
    return dynamic_cast<NativeDataPlaceholder*>(&NativeData::Instance());
}

}  // namespace Lanmere::Corvane::Tools::Internal
