#include "framework/facades/NativeData.h"

#include "framework/facades/NativeDataPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<INativeDataWrapper, NativeDataPlaceholder>& Wrapper() {
    static detail::FacadeBinding<INativeDataWrapper, NativeDataPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.NativeDataWrapper");
    return binding;
}

}  // namespace

std::string NativeData::VersionCode() { return Wrapper().Get().VersionCode(); }
std::string NativeData::StoreURL() { return Wrapper().Get().StoreURL(); }
bool NativeData::IsTablet() { return Wrapper().Get().IsTablet(); }
bool NativeData::IsDarkModeOn() { return Wrapper().Get().IsDarkModeOn(); }
std::int32_t NativeData::FontSize() { return Wrapper().Get().FontSize(); }
std::int32_t NativeData::DisplaySize() { return Wrapper().Get().DisplaySize(); }
Rect NativeData::SafeArea() { return Wrapper().Get().SafeArea(); }
std::pair<std::int32_t, std::int32_t> NativeData::ScreenSize() { return Wrapper().Get().ScreenSize(); }
float NativeData::PrefsFileSize() { return Wrapper().Get().PrefsFileSize(); }
float NativeData::AllPrefsFileSize() { return Wrapper().Get().AllPrefsFileSize(); }
std::int32_t NativeData::PrefsCount() { return Wrapper().Get().PrefsCount(); }
float NativeData::AppSize() { return Wrapper().Get().AppSize(); }
float NativeData::DataSize() { return Wrapper().Get().DataSize(); }
float NativeData::CacheSize() { return Wrapper().Get().CacheSize(); }
float NativeData::SubstitutePrefsFileSize() { return Wrapper().Get().SubstitutePrefsFileSize(); }
std::int32_t NativeData::SubstitutePrefsCount() { return Wrapper().Get().SubstitutePrefsCount(); }

bool NativeData::IsBound() { return Wrapper().IsBound(); }
void NativeData::BindFrom(const Platform::TypeRegistry& registry) { Wrapper().BindFrom(registry); }
void NativeData::Unbind() { Wrapper().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
