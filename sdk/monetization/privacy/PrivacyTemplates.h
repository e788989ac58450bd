#pragma once

#include <string_view>

namespace Lanmere::Corvane::Privacy {

// The consent layer's own screen templates, built by code and entered in the engine's template
// catalogue under the names the SDK's build settings (ResourceData) refer to: the consent popup,
// the privacy notice and the pre-prompt popup. Register is called by the SDK's registration.
class PrivacyTemplates {
public:
    PrivacyTemplates() = delete;

    static constexpr std::string_view PrivacyPanel = "Corvane/PrivacyPanel";
    static constexpr std::string_view PrivacyPopup = "Corvane/PrivacyPopup";
    static constexpr std::string_view PreATTPopup = "Corvane/PreATTPopup";

    static void Register();
};

}  // namespace Lanmere::Corvane::Privacy
