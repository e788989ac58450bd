/*
 * Takes links from the engine, splits them into a path and query values, and passes them to
 * listeners. Init subscribes and also feeds in the link the game was started with;
 * OnDeeplinkActivated remembers the link and calls either the quick action listeners or the link
 * listeners. What is remembered lasts for RESET_SECONDS, and a listener added in that time is
 * called with it at once. Everything sits in one state object without a lock, so the calls have to
 * come from one thread.
 */
#include "sdk/core/deeplink/DeeplinkManager.h"

#include <utility>
#include <vector>

#include "platform/engine/DeepLinks.h"
#include "platform/engine/Subscription.h"
#include "platform/runtime/Utf.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Values = DeeplinkManager::Values;
using Core::Internal::CoroutineManager;
using Core::Internal::Tag;

constexpr std::size_t kShownLength = 200;  // code points of a path or key the log shows

struct DeeplinkState {
    Internal::ListenerPair<void(const Values&)> withData;       // _OnDeeplinkWithDataActivated(+Persistent)
    Internal::ListenerPair<void(const std::string&)> links;     // _OnDeeplinkActivated(+Persistent)
    ListenerList<void(const Values&)> quickActionPersistent;    // _OnQuickActionWithDataActivatedPersistent
    // Empty while no link is remembered. The link listeners' methods test this for latestLink as
    // well, since the two are set and cleared together.
    std::optional<Values> latestData;                           // _LatestDeeplinkData
    std::optional<Values> latestQuickAction;                    // _LatestQuickActionData
    std::string latestLink;                                     // _LatestDeeplink
    CoroutineManager::Handle reset;                             // _LatestResetCoroutine
    // While this is empty, every quick action is refused.
    std::function<bool(std::string_view)> isOffered;
    Platform::Engine::Subscription linkSubscription;
    Platform::Engine::Subscription unloadSubscription;
};

DeeplinkState& TheDeeplinkManagerState() {
    static DeeplinkState state;
    return state;
}

// The pieces are views into the text, which has to outlive them. There is always at least one, so
// the first may be read unchecked: an empty text gives one empty piece, and "a=" gives "a" and an
// empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        pieces.push_back(text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
        if (found == std::string_view::npos) return pieces;
        start = found + 1;
    }
}

// At most `limit` code points of valid UTF-8, without control characters.
std::string Shorten(std::string_view text, std::size_t limit) {
    const std::string clean = Platform::Utf::Sanitize(text);
    std::string shortened;
    std::size_t count = 0;
    // Only the code points that are kept count towards the limit: with a limit of 3, "a", a line
    // feed and "bcd" give "abc".
    for (std::size_t position = 0; position < clean.size() && count < limit;) {
        const char32_t codePoint = Platform::Utf::DecodeNext(clean, position);
        if (codePoint < 0x20 || codePoint == 0x7F) continue;
        Platform::Utf::AppendUtf8(shortened, codePoint);
        ++count;
    }
    return shortened;
}

// What the log may show of a link: its path and its query keys, never a value.
std::string Outline(const Values& values) {
    const auto path = values.find("path");
    std::string text = path != values.end() ? "path '" + Shorten(path->second, kShownLength) + "'" : "no path";
    std::string keys;
    for (const auto& [key, value] : values) {
        if (key == "path") continue;
        keys += (keys.empty() ? "" : ", ") + Shorten(key, kShownLength);
    }
    return keys.empty() ? text : text + ", keys " + keys;
}

void Forget() {
    DeeplinkState& state = TheDeeplinkManagerState();
    state.latestLink.clear();
    state.latestData.reset();
    state.latestQuickAction.reset();
    state.reset = {};
}

void RestartReset() {
    DeeplinkState& state = TheDeeplinkManagerState();
    // A wait left from an earlier link would clear the newer one too soon: with a second link
    // arriving halfway through, that link would be remembered for only half of RESET_SECONDS.
    if (state.reset.IsRunning()) CoroutineManager::Stop(state.reset);
    state.reset = CoroutineManager::InvokeAfterSecondsRealtime(Forget, DeeplinkManager::RESET_SECONDS);
}

}  // namespace

// SetQuickActionCheck has to be called before this, or a quick action that started the game is
// refused. Listeners may come later, as they are given the remembered link when they are added.
void DeeplinkManager::Init() {
    DeeplinkState& state = TheDeeplinkManagerState();
    state.linkSubscription = Platform::Engine::DeepLinks::OnActivated(
        [](const std::string& link) { OnDeeplinkActivated(link); });
    // Only the ordinary listeners go with a scene; the persistent ones and the quick action list
    // stay.
    state.unloadSubscription = Internal::OnEverySceneUnload([] {
        TheDeeplinkManagerState().withData.ClearOrdinary();
        TheDeeplinkManagerState().links.ClearOrdinary();
    });
    if (const std::string& start = Platform::Engine::DeepLinks::AbsoluteUrl(); !start.empty()) {
        OnDeeplinkActivated(start);
    }
}

void DeeplinkManager::OnDeeplinkActivated(const std::string& absoluteURL) {
    DeeplinkState& state = TheDeeplinkManagerState();
    Values values = ParseAbsoluteURL(absoluteURL);
    Core::Log::Info(Tag::DEEPLINK, "Deeplink activated: " + Outline(values));

    const auto quickAction = values.find(std::string(QUICK_ACTION_KEY));
    if (quickAction != values.end()) {
        // The refusal comes before any state is changed, so a link remembered earlier stays and
        // its wait runs on.
        if (!state.isOffered || !state.isOffered(quickAction->second)) {
            Core::Log::Warning(Tag::DEEPLINK, "Quick action refused: its id is not one the game offers");
            return;
        }
        state.latestLink = absoluteURL;
        // A quick action is remembered as link data too: a link listener added before the reset is
        // called with it, although only the quick action list is called here.
        state.latestData = values;
        state.latestQuickAction = values;
        Internal::SafeInvoke(state.quickActionPersistent, values);
    } else {
        // Stored before the listeners run, so that one reading LatestDeeplinkData finds the link
        // it is being called for.
        state.latestLink = absoluteURL;
        state.latestData = values;
        CheckStoreEvent(values);
        state.links.Invoke(absoluteURL);
        state.withData.Invoke(values);
    }
    RestartReset();
}

// The listener is added first and then called with the remembered link, if there is one. The call
// does not use the data up, so the next listener to be added gets it as well.
void DeeplinkManager::AddListener(const ValuesListener& listener) {
    TheDeeplinkManagerState().withData.Add(listener);
    if (const auto& data = TheDeeplinkManagerState().latestData) Internal::SafeInvoke(listener, *data);
}

void DeeplinkManager::RemoveListener(const ValuesListener& listener) { TheDeeplinkManagerState().withData.Remove(listener); }

void DeeplinkManager::AddPersistentListener(const ValuesListener& listener) {
    TheDeeplinkManagerState().withData.AddPersistent(listener);
    if (const auto& data = TheDeeplinkManagerState().latestData) Internal::SafeInvoke(listener, *data);
}

void DeeplinkManager::RemovePersistentListener(const ValuesListener& listener) {
    TheDeeplinkManagerState().withData.RemovePersistent(listener);
}

void DeeplinkManager::AddListener(const LinkListener& listener) {
    TheDeeplinkManagerState().links.Add(listener);
    if (TheDeeplinkManagerState().latestData) Internal::SafeInvoke(listener, TheDeeplinkManagerState().latestLink);
}

void DeeplinkManager::RemoveListener(const LinkListener& listener) { TheDeeplinkManagerState().links.Remove(listener); }

void DeeplinkManager::AddPersistentListener(const LinkListener& listener) {
    TheDeeplinkManagerState().links.AddPersistent(listener);
    if (TheDeeplinkManagerState().latestData) Internal::SafeInvoke(listener, TheDeeplinkManagerState().latestLink);
}

void DeeplinkManager::RemovePersistentListener(const LinkListener& listener) {
    TheDeeplinkManagerState().links.RemovePersistent(listener);
}

void DeeplinkManager::AddPersistentQuickActionListener(const ValuesListener& listener) {
    TheDeeplinkManagerState().quickActionPersistent += listener;
    if (const auto& data = TheDeeplinkManagerState().latestQuickAction) Internal::SafeInvoke(listener, *data);
}

void DeeplinkManager::SetQuickActionCheck(std::function<bool(std::string_view id)> isOffered) {
    TheDeeplinkManagerState().isOffered = std::move(isOffered);
}

Values DeeplinkManager::ParseAbsoluteURL(std::string_view absoluteURL) {
    Values values;
    std::string_view rest = absoluteURL;
    if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) rest = rest.substr(scheme + 3);
    if (rest.empty()) return values;

    const std::vector<std::string_view> parts = Split(rest, '?');
    values["path"] = std::string(parts[0]);
    if (parts.size() < 2) return values;
    for (std::string_view pair : Split(parts[1], '&')) {
        const std::vector<std::string_view> pieces = Split(pair, '=');
        if (pieces.size() >= 2) values[std::string(pieces[0])] = std::string(pieces[1]);
    }
    return values;
}

void DeeplinkManager::CheckStoreEvent(const Values& values) {
    const auto path = values.find("path");
    if (path == values.end() || path->second != STORE_EVENT_PATH) return;
    const auto given = values.find("name");
    // The name comes from the link, so it is cut and freed of control characters before it is
    // logged and reported. "unknown" stands for a missing key only; an empty name stays empty.
    const std::string name = given != values.end() ? Shorten(given->second, MAX_STORE_EVENT_NAME) : "unknown";
    Core::Log::Info(Tag::DEEPLINK, "Store event install: " + name);
    const std::vector<GameData::EventParam> parameters{GameData::EventParam("name", name)};
    Core::Internal::Reporting::LogEvent(STORE_EVENT_NAME, parameters);
    Core::Internal::Reporting::LogAttributionEvent(STORE_EVENT_NAME, parameters);
}

// Refers to the live state: the next link replaces the content and the reset empties it, so a
// caller that needs it for longer has to copy it.
const std::optional<Values>& DeeplinkManager::LatestDeeplinkData() { return TheDeeplinkManagerState().latestData; }

const std::optional<Values>& DeeplinkManager::LatestQuickActionData() { return TheDeeplinkManagerState().latestQuickAction; }

// Listeners, the quick action check and the subscriptions are replaced too, so a test has to set
// the check and call Init again.
void DeeplinkManager::ResetForTests() { TheDeeplinkManagerState() = DeeplinkState{}; }

}  // namespace Lanmere::Corvane::Tools
