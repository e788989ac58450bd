/*
 * Builds and answers the table that turns a service base's name into the name of the class serving
 * it. Init calls each getter once through a member pointer, so a platform locator's overrides land
 * in the map while the other getters answer the placeholder of their row. GetServiceType then
 * reads only that map and calls no getter. Everything hangs on one shared numbering: the getter
 * list, the row indices below and ServiceNames::All must agree slot by slot.
 */
#include "sdk/core/location/BaseAssemblyLocator.h"

#include <stdexcept>

#include "sdk/core/location/ServiceNames.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

// Copies the name out of the constexpr table into an owned string. The slot is not range-checked,
// so it must be below 23, the number of rows.
std::string PlaceholderOf(std::size_t slot) { return std::string(ServiceNames::All[slot].Placeholder); }

}  // namespace

// Has to run on the finished object: called from the base constructor, the virtual getters would
// not yet reach the overrides of the derived locator.
void BaseAssemblyLocator::Init() {
    // The getters in the order of the table, which is the map's insertion order.
    using Getter = std::string (BaseAssemblyLocator::*)() const;
    // The header declares some getters in another order (NativeData before NativeConsentBeggar,
    // for one), so a new entry is placed by its row in ServiceNames::All.
    static constexpr Getter getters[] = {
        &BaseAssemblyLocator::NativeConsent,       &BaseAssemblyLocator::AutoRotationDetector,
        &BaseAssemblyLocator::CountryTierTracker,  &BaseAssemblyLocator::InAppRating,
        &BaseAssemblyLocator::Log,                 &BaseAssemblyLocator::MailSender,
        &BaseAssemblyLocator::MonoManager,         &BaseAssemblyLocator::NativeConsentBeggar,
        &BaseAssemblyLocator::NativeData,          &BaseAssemblyLocator::NativePopup,
        &BaseAssemblyLocator::DeviceClassifier,    &BaseAssemblyLocator::NotificationManager,
        &BaseAssemblyLocator::GdprManager,         &BaseAssemblyLocator::BottomAreaBlocker,
        &BaseAssemblyLocator::BaseUserIdentification, &BaseAssemblyLocator::BaseUserDataSynchronizer,
        &BaseAssemblyLocator::NativeGallery,       &BaseAssemblyLocator::SocialMediaManager,
        &BaseAssemblyLocator::PreciseLocale,       &BaseAssemblyLocator::CrossPromotionManager,
        &BaseAssemblyLocator::GameCenterManager,   &BaseAssemblyLocator::QuickActionManager,
        &BaseAssemblyLocator::PlayPassManager,
    };
    // Compares the counts only. Two swapped getters still compile and would pair each of the two
    // bases with the other's implementation.
    static_assert(std::size(getters) == std::size(ServiceNames::All));
    // A repeated Init rebuilds the map instead of appending to it, and ends the references handed
    // out by GetServiceType.
    serviceTypes_.clear();
    serviceTypes_.reserve(std::size(getters));
    for (std::size_t i = 0; i < std::size(getters); ++i) {
        serviceTypes_.emplace_back(std::string(ServiceNames::All[i].Base), (this->*getters[i])());
    }
}

// Matches the whole name exactly, in a linear scan of 23 entries. The result refers into the map
// and needs no copy while the locator lives. Before Init the map is empty, so every name throws.
const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseTypeName) const {
    for (const auto& [base, implementation] : serviceTypes_) {
        if (base == baseTypeName) return implementation;
    }
    throw std::out_of_range("The given key '" + std::string(baseTypeName) + "' was not present in the dictionary.");
}

// The literals are row numbers of ServiceNames::All: slot 4, for instance, gives
// "Lanmere.Corvane.Core.Internal.LogPlaceholder". Inserting a row in the middle of the table
// shifts every literal after it.
std::string BaseAssemblyLocator::NativeConsent() const { return PlaceholderOf(0); }
std::string BaseAssemblyLocator::AutoRotationDetector() const { return PlaceholderOf(1); }
std::string BaseAssemblyLocator::CountryTierTracker() const { return PlaceholderOf(2); }
std::string BaseAssemblyLocator::InAppRating() const { return PlaceholderOf(3); }
std::string BaseAssemblyLocator::Log() const { return PlaceholderOf(4); }
std::string BaseAssemblyLocator::MailSender() const { return PlaceholderOf(5); }
std::string BaseAssemblyLocator::MonoManager() const { return PlaceholderOf(6); }
std::string BaseAssemblyLocator::NativeConsentBeggar() const { return PlaceholderOf(7); }
std::string BaseAssemblyLocator::NativeData() const { return PlaceholderOf(8); }
std::string BaseAssemblyLocator::NativePopup() const { return PlaceholderOf(9); }
std::string BaseAssemblyLocator::DeviceClassifier() const { return PlaceholderOf(10); }
std::string BaseAssemblyLocator::NotificationManager() const { return PlaceholderOf(11); }
std::string BaseAssemblyLocator::GdprManager() const { return PlaceholderOf(12); }
std::string BaseAssemblyLocator::BottomAreaBlocker() const { return PlaceholderOf(13); }
std::string BaseAssemblyLocator::BaseUserIdentification() const { return PlaceholderOf(14); }
std::string BaseAssemblyLocator::BaseUserDataSynchronizer() const { return PlaceholderOf(15); }
std::string BaseAssemblyLocator::NativeGallery() const { return PlaceholderOf(16); }
std::string BaseAssemblyLocator::SocialMediaManager() const { return PlaceholderOf(17); }
std::string BaseAssemblyLocator::PreciseLocale() const { return PlaceholderOf(18); }
std::string BaseAssemblyLocator::CrossPromotionManager() const { return PlaceholderOf(19); }
std::string BaseAssemblyLocator::GameCenterManager() const { return PlaceholderOf(20); }
std::string BaseAssemblyLocator::QuickActionManager() const { return PlaceholderOf(21); }
std::string BaseAssemblyLocator::PlayPassManager() const { return PlaceholderOf(22); }

}  // namespace Lanmere::Corvane::Core::Internal
