#pragma once

#include <string_view>

namespace Lanmere::Corvane::Monetization {

// The SDK's door to advertising. This build has no ad mediation: EarlyInit (the early start-up step)
// notes its call and marks the crash reports with the last SDK event, as the placeholder ad manager's
// installation does, and Init (the post-consent step that would read the ad configuration and create
// the ad managers) only notes its call. Main thread.
class Ads {
public:
    Ads() = delete;

    static constexpr std::string_view LAST_EVENT_KEY = "last_corvane_event";

    static void EarlyInit();
    static void Init();

    // The advertising banner. With no mediation there is no banner to show: Hide notes its call.
    class Banner {
    public:
        Banner() = delete;
        static void Hide();
    };
};

}  // namespace Lanmere::Corvane::Monetization
