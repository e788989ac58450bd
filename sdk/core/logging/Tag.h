#pragma once

#include <string_view>

namespace Lanmere::Corvane::Core::Internal {

// The tags of the SDK's own log lines, one per SDK area. A line shows the text, not the constant's
// name (DEEPLINK writes "DLINK"). Callers may pass any other text; the framework and the game pass
// their own tags ("CTX", …).
class Tag {
public:
    Tag() = delete;

    static constexpr std::string_view ADS = "ADS";                  // the ad facade, ad managers, no-ads flags
    static constexpr std::string_view BNR = "BNR";                  // banner ads
    static constexpr std::string_view INT = "INT";                  // interstitial ads
    static constexpr std::string_view RWD = "RWD";                  // rewarded ads
    static constexpr std::string_view DATA = "DATA";                // device data, analytics, sessions, start-up steps
    static constexpr std::string_view FB = "FB";                    // the social-network SDK
    static constexpr std::string_view LOGIN = "LOGIN";              // sign-in
    static constexpr std::string_view IAP = "IAP";                  // purchases
    static constexpr std::string_view ASSET = "ASSET";              // asset bundles
    static constexpr std::string_view DEEPLINK = "DLINK";           // deep links
    static constexpr std::string_view NOTIFICATION = "NOTI";        // local notifications
    static constexpr std::string_view LOCALIZATION = "LOCAL";       // localisation
    static constexpr std::string_view RATING = "RATE";              // in-app rating
    static constexpr std::string_view PRIVACY = "PRV";              // consent and the load timer
    static constexpr std::string_view CB = "CB";                    // no current use
    static constexpr std::string_view UPDATER = "UPDATER";          // no current use
    static constexpr std::string_view UPDATE = "UPDATE";            // in-app update
    static constexpr std::string_view NATIVE = "NATIVE";            // native popups and device services
    static constexpr std::string_view CLOUD = "CLOUD";              // user identity, cloud saves and sync
    static constexpr std::string_view FAQ = "FAQ";                  // the help centre
    static constexpr std::string_view LIFECYCLE = "LCYCLE";         // pause tracking, frame-rate stability
    static constexpr std::string_view MEDIA = "MEDIA";              // social sharing
    static constexpr std::string_view CROSSPROMO = "CROSSPROMO";    // cross-promotion
    static constexpr std::string_view QUICKACTION = "QUICKACTION";  // quick actions
    static constexpr std::string_view EXECUTION = "EXEC";           // failing listeners, reported exceptions
    static constexpr std::string_view ADMIN = "ADMIN";              // admin mode
};

}  // namespace Lanmere::Corvane::Core::Internal
