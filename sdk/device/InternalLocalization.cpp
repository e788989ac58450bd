/*
 * Finds a text by scanning a constant table for an exact, case-sensitive key match. Marks such as
 * "%@" and "#" come back untouched, so the caller has to replace them before display. There is no
 * mutable state, and the result is an owned string that does not depend on the key's storage.
 */
#include "sdk/device/InternalLocalization.h"

#include <array>
#include <utility>

namespace Lanmere::Corvane::Tools {
namespace {

// "%@" marks where the caller splices a value in; "#...#" marks a link label.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kEnglish{{
    {"AcceptPrivacyPolicyToPlay", "To play %@, please accept our #Privacy Policy#."},
    {"ConsentContinue", "CONTINUE"},
    {"PressToStartUsingApp", "Press %@ to start using the app."},
    {"PrivacyTitle", "Your privacy"},
    {"PrivacyBody", "We and our partners use data to show you ads that suit you and to improve the game."},
    {"PrivacyPlay", "Play"},
    {"PrivacyLearnMore", "Learn more"},
    {"PrivacySettings", "Settings"},
    {"PrivacyPersonalizedAds", "Personalized ads"},
    {"PrivacyAnalytics", "Analytics"},
    {"PrivacySave", "Save"},
    {"PrivacyBack", "Back"},
    {"PrivacyPolicy", "Privacy Policy"},
    {"PrivacyNotice", "By playing you accept our Privacy Policy."},
}};

}  // namespace

std::string InternalLocalization::GetText(std::string_view key) {
    for (const auto& [name, text] : kEnglish) {
        if (name == key) return std::string(text);
    }
    // An unknown key stays visible on screen: "privacyplay" returns "privacyplay", not "Play".
    return std::string(key);
}

}  // namespace Lanmere::Corvane::Tools
