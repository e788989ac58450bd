/*
 * Answers the framework's questions about the device, the app and its stored data by calling the
 * SDK's static NativeData. Nothing is cached, so two reads in a row can differ when the SDK's
 * answer changes in between.
 */
#include "bridge/NativeDataWrapper.h"

#include "sdk/device/NativeData.h"

namespace Lanmere::Tandrel::Corvane {

using SdkNativeData = Lanmere::Corvane::Tools::NativeData;

std::string NativeDataWrapper::VersionCode() { return SdkNativeData::VersionCode(); }
std::string NativeDataWrapper::StoreURL() { return SdkNativeData::StoreURL(); }
bool NativeDataWrapper::IsTablet() { return SdkNativeData::IsTablet(); }
bool NativeDataWrapper::IsDarkModeOn() { return SdkNativeData::IsDarkModeOn(); }
std::int32_t NativeDataWrapper::FontSize() { return SdkNativeData::FontSize(); }
std::int32_t NativeDataWrapper::DisplaySize() { return SdkNativeData::DisplaySize(); }
// The SDK's area is rebuilt field by field as the facade's Rect, in the order x, y, width, height.
// An area of 0, 40, 1080, 1840 comes out with the same four numbers; swapping two fields would
// still compile.
Rect NativeDataWrapper::SafeArea() {
    const auto area = SdkNativeData::SafeArea();
    return Rect{area.x, area.y, area.width, area.height};
}
std::pair<std::int32_t, std::int32_t> NativeDataWrapper::ScreenSize() { return SdkNativeData::ScreenSize(); }
float NativeDataWrapper::PrefsFileSize() { return SdkNativeData::PrefsFileSize(); }
float NativeDataWrapper::AllPrefsFileSize() { return SdkNativeData::AllPrefsFileSize(); }
std::int32_t NativeDataWrapper::PrefsCount() { return SdkNativeData::PrefsCount(); }
float NativeDataWrapper::AppSize() { return SdkNativeData::AppSize(); }
float NativeDataWrapper::DataSize() { return SdkNativeData::DataSize(); }
float NativeDataWrapper::CacheSize() { return SdkNativeData::CacheSize(); }
float NativeDataWrapper::SubstitutePrefsFileSize() { return SdkNativeData::SubstitutePrefsFileSize(); }
std::int32_t NativeDataWrapper::SubstitutePrefsCount() { return SdkNativeData::SubstitutePrefsCount(); }

}  // namespace Lanmere::Tandrel::Corvane
