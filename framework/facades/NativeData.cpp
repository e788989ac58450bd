/*
 * Reads device facts through one shared binding that picks the bridge's wrapper or the placeholder
 * at the first read. Nothing is cached here, so each call asks the wrapper again and may give a
 * different answer.
 */
#include "framework/facades/NativeData.h"

#include "framework/facades/NativeDataPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<INativeDataWrapper, NativeDataPlaceholder>& NativeDataBinding() {
    static detail::FacadeBinding<INativeDataWrapper, NativeDataPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.NativeDataWrapper");
    return binding;
}

}  // namespace

// The placeholder answers "0.0.1", so a non-empty version does not prove that the SDK is present.
std::string NativeData::VersionCode() { return NativeDataBinding().Get().VersionCode(); }
std::string NativeData::StoreURL() { return NativeDataBinding().Get().StoreURL(); }
bool NativeData::IsTablet() { return NativeDataBinding().Get().IsTablet(); }
bool NativeData::IsDarkModeOn() { return NativeDataBinding().Get().IsDarkModeOn(); }
std::int32_t NativeData::FontSize() { return NativeDataBinding().Get().FontSize(); }
std::int32_t NativeData::DisplaySize() { return NativeDataBinding().Get().DisplaySize(); }
Rect NativeData::SafeArea() { return NativeDataBinding().Get().SafeArea(); }
// Gives (0, 0) when the placeholder is bound, so a caller that divides by width or height must
// check for zero first.
std::pair<std::int32_t, std::int32_t> NativeData::ScreenSize() { return NativeDataBinding().Get().ScreenSize(); }
float NativeData::PrefsFileSize() { return NativeDataBinding().Get().PrefsFileSize(); }
float NativeData::AllPrefsFileSize() { return NativeDataBinding().Get().AllPrefsFileSize(); }
std::int32_t NativeData::PrefsCount() { return NativeDataBinding().Get().PrefsCount(); }
float NativeData::AppSize() { return NativeDataBinding().Get().AppSize(); }
float NativeData::DataSize() { return NativeDataBinding().Get().DataSize(); }
float NativeData::CacheSize() { return NativeDataBinding().Get().CacheSize(); }
float NativeData::SubstitutePrefsFileSize() { return NativeDataBinding().Get().SubstitutePrefsFileSize(); }
std::int32_t NativeData::SubstitutePrefsCount() { return NativeDataBinding().Get().SubstitutePrefsCount(); }

// Only looks at the binding and never creates it: false before the first read, after Unbind and
// after a failed bind.
bool NativeData::IsBound() { return NativeDataBinding().IsBound(); }
void NativeData::BindFrom(const Platform::TypeRegistry& registry) { NativeDataBinding().BindFrom(registry); }
// Also clears a remembered failure. Without this, each later read or BindFrom would keep throwing
// std::bad_cast.
void NativeData::Unbind() { NativeDataBinding().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
