#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// Receives the deep links with which the platform opens or re-enters the app: splits each link into
// its path and query values, reports store-event installs to analytics and the attribution service,
// and hands the link on: quick actions (links whose query has "quickAction") to the quick-action
// listeners only, other links to the deep-link listeners (link-text listeners first, then values
// listeners; ordinary lists before persistent ones). The latest link is remembered for 600 s of real
// time, so a listener added meanwhile receives it at once. Ordinary lists are emptied at every scene
// unload. Values are the texts as they stand in the link (no percent-decoding).
//
// Links come from outside the app, so: a quick action is accepted only when its id is one the game
// offers (SetQuickActionCheck; none is offered until the quick-action service says so), and is
// otherwise dropped unremembered; the log shows a link's path and keys, never its values; a store
// event's name is cut to MAX_STORE_EVENT_NAME code points before it reaches analytics.
// Process-wide, main thread only.
class DeeplinkManager {
public:
    DeeplinkManager() = delete;

    using Values = std::map<std::string, std::string>;
    using ValuesListener = Listener<void(const Values&)>;
    using LinkListener = Listener<void(const std::string&)>;

    static constexpr std::string_view QUICK_ACTION_KEY = "quickAction";
    static constexpr std::string_view STORE_EVENT_PATH = "store_event";
    static constexpr std::string_view STORE_EVENT_NAME = "store_event_install";
    static constexpr float RESET_SECONDS = 600.0f;
    static constexpr std::size_t MAX_STORE_EVENT_NAME = 100;

    // Follows the platform's deep-link event, handles the link the app was started with, and empties
    // the ordinary lists at every scene unload. A second call replaces the first's subscriptions.
    static void Init();
    static void OnDeeplinkActivated(const std::string& absoluteURL);

    static void AddListener(const ValuesListener& listener);
    static void RemoveListener(const ValuesListener& listener);
    static void AddPersistentListener(const ValuesListener& listener);
    static void RemovePersistentListener(const ValuesListener& listener);
    static void AddListener(const LinkListener& listener);
    static void RemoveListener(const LinkListener& listener);
    static void AddPersistentListener(const LinkListener& listener);
    static void RemovePersistentListener(const LinkListener& listener);
    static void AddPersistentQuickActionListener(const ValuesListener& listener);

    // Which quick-action ids the game offers; the quick-action service sets it. Without one, no
    // quick action is accepted.
    static void SetQuickActionCheck(std::function<bool(std::string_view id)> isOffered);

    // "path" = everything between the first "://" and the first "?", then one member per query pair
    // with an "=" (a later equal key wins, even over "path"); a link without "://" is taken whole; an
    // empty remainder gives the empty map.
    static Values ParseAbsoluteURL(std::string_view absoluteURL);
    // For the path "store_event": logs the name and sends "store_event_install" with it ("unknown"
    // without one) to analytics and to the attribution service.
    static void CheckStoreEvent(const Values& values);

    // The link remembered now (none once forgotten), for tests and the admin panel.
    static const std::optional<Values>& LatestDeeplinkData();
    static const std::optional<Values>& LatestQuickActionData();

    // Test fixtures: forgets every listener, link, check and subscription.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
