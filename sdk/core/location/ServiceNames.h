/*
 * Holds, as compile-time data, the names that link each service base to its placeholder and its
 * Android class. A row's position is part of its meaning: BaseAssemblyLocator fetches placeholders
 * by row number and pairs row i with the getter at place i of its own list. Adding, moving or
 * removing a row therefore means changing that list and the numbers in the getters along with it.
 * The strings are plain text to the compiler, so a misspelt name shows only when a lookup by name
 * fails at run time.
 */
#pragma once

#include <string_view>

namespace Lanmere::Corvane::Core::Internal::ServiceNames {

// The SDK's platform-dependent service bases and the names of their implementations. Each
// placeholder and each Android class lives in its base's namespace; the names are what the type
// registry knows them by.
struct Service {
    // The key GetServiceType compares with the requested type's full name, character by character.
    // It must be unique, because the scan stops at the first match and a second row with the same
    // base would never be reached. The namespace can't be derived from a pattern: BaseNativePopup
    // sits in Lanmere.Corvane.Tools.Internal, BaseDeviceClassifier in Lanmere.Corvane.Tools, and
    // BaseUserIdentification in none.
    std::string_view Base;         // the base type's full name
    // Must be filled in every row, since the base locator's getters answer it without a test. It
    // drops the "Base" prefix and adds a suffix: BaseLog becomes LogPlaceholder.
    std::string_view Placeholder;  // the placeholder's full name
    // Empty in rows 2, 4 and 6 (country-tier tracker, logger, engine callback hub), the same three
    // bases whose getters AssemblyLocatorAndroid leaves alone. Empty marks "no such class" and is
    // not a name to look up, so giving one of these rows an Android name has to go together with
    // an override there.
    std::string_view Android;      // the Android class's full name; empty when Android keeps the placeholder
};

// In the locator's insertion order.
inline constexpr Service All[] = {
    {"Lanmere.Corvane.Privacy.Internal.BaseNativeConsent", "Lanmere.Corvane.Privacy.Internal.NativeConsentPlaceholder",
     "Lanmere.Corvane.Privacy.Internal.NativeConsentAndroid"},
    {"Lanmere.Corvane.Core.Internal.BaseAutoRotationDetector",
     "Lanmere.Corvane.Core.Internal.AutoRotationDetectorPlaceholder",
     "Lanmere.Corvane.Core.Internal.AutoRotationDetectorAndroid"},
    {"Lanmere.Corvane.GameData.Internal.BaseCountryTierTracker",
     "Lanmere.Corvane.GameData.Internal.CountryTierTrackerPlaceholder", ""},
    {"Lanmere.Corvane.Tools.Internal.BaseInAppRating", "Lanmere.Corvane.Tools.Internal.InAppRatingPlaceholder",
     "Lanmere.Corvane.Tools.Internal.InAppRatingAndroid"},
    {"Lanmere.Corvane.Core.Internal.BaseLog", "Lanmere.Corvane.Core.Internal.LogPlaceholder", ""},
    {"Lanmere.Corvane.Tools.Internal.BaseMailSender", "Lanmere.Corvane.Tools.Internal.MailSenderPlaceholder",
     "Lanmere.Corvane.Tools.Internal.MailSenderAndroid"},
    {"Lanmere.Corvane.Core.BaseMonoManager", "Lanmere.Corvane.Core.MonoManagerPlaceholder", ""},
    {"Lanmere.Corvane.Tools.Internal.BaseNativeConsentBeggar",
     "Lanmere.Corvane.Tools.Internal.NativeConsentBeggarPlaceholder",
     "Lanmere.Corvane.Tools.Internal.NativeConsentBeggarAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseNativeData", "Lanmere.Corvane.Tools.Internal.NativeDataPlaceholder",
     "Lanmere.Corvane.Tools.Internal.NativeDataAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseNativePopup", "Lanmere.Corvane.Tools.Internal.NativePopupPlaceholder",
     "Lanmere.Corvane.Tools.Internal.NativePopupAndroid"},
    {"Lanmere.Corvane.Tools.BaseDeviceClassifier", "Lanmere.Corvane.Tools.DeviceClassifierPlaceholder",
     "Lanmere.Corvane.Tools.DeviceClassifierAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseNotificationManager",
     "Lanmere.Corvane.Tools.Internal.NotificationManagerPlaceholder",
     "Lanmere.Corvane.Tools.Internal.NotificationManagerAndroid"},
    {"Lanmere.Corvane.Privacy.Internal.BaseGdprManager", "Lanmere.Corvane.Privacy.Internal.GdprManagerPlaceholder",
     "Lanmere.Corvane.Privacy.Internal.GdprManagerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseBottomAreaBlocker",
     "Lanmere.Corvane.Tools.Internal.BottomAreaBlockerPlaceholder",
     "Lanmere.Corvane.Tools.Internal.BottomAreaBlockerAndroid"},
    {"BaseUserIdentification", "UserIdentificationPlaceholder", "UserIdentificationAndroid"},
    {"Lanmere.Corvane.Tools.Cloud.BaseUserDataSynchronizer",
     "Lanmere.Corvane.Tools.Cloud.UserDataSynchronizerPlaceholder",
     "Lanmere.Corvane.Tools.Cloud.UserDataSynchronizerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseNativeGallery", "Lanmere.Corvane.Tools.Internal.NativeGalleryPlaceholder",
     "Lanmere.Corvane.Tools.Internal.NativeGalleryAndroid"},
    {"BaseSocialMediaManager", "SocialMediaManagerPlaceholder", "SocialMediaManagerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BasePreciseLocale", "Lanmere.Corvane.Tools.Internal.PreciseLocalePlaceholder",
     "Lanmere.Corvane.Tools.Internal.PreciseLocaleAndroid"},
    {"BaseCrossPromotionManager", "CrossPromotionManagerPlaceholder", "CrossPromotionManagerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseGameCenterManager",
     "Lanmere.Corvane.Tools.Internal.GameCenterManagerPlaceholder",
     "Lanmere.Corvane.Tools.Internal.GameCenterManagerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BaseQuickActionManager",
     "Lanmere.Corvane.Tools.Internal.QuickActionManagerPlaceholder",
     "Lanmere.Corvane.Tools.Internal.QuickActionManagerAndroid"},
    {"Lanmere.Corvane.Tools.Internal.BasePlayPassManager", "Lanmere.Corvane.Tools.Internal.PlayPassManagerPlaceholder",
     "Lanmere.Corvane.Tools.Internal.PlayPassManagerAndroid"},
};

}  // namespace Lanmere::Corvane::Core::Internal::ServiceNames
