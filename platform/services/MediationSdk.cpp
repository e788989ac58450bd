/*
 * Plays the part of an ad mediation SDK from inventories held in memory. A load picks its winner
 * at once in RunWaterfall, but the result is queued with After and reaches subscribers through
 * Fire when RunDue finds it due. A hidden host component calls RunDue each frame and also turns
 * pointer presses on banners into clicks. One shared state holds the subscriptions, the queue, the
 * loaded ads, the banners and the full-screen ad. DrawTestAds and the press handling read that
 * same state, so what is drawn is also what can be pressed.
 */
#include "platform/services/MediationSdk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <random>
#include <tuple>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Screen.h"
#include "platform/services/ScreenOverlay.h"

namespace Platform::Services {
namespace {

// Used when a banner unit has no ad_refresh_seconds parameter, or one that is not wholly a number.
constexpr double kDefaultRefreshSeconds = 30;
// The close button's sizes are in density-independent units; CloseButtonRect multiplies them by
// the density, so 40 units at density 2 are 80 pixels.
constexpr float kCloseButtonUnits = 40;
constexpr float kCloseButtonMarginUnits = 12;
constexpr float kPhoneShortSideUnits = 360;

void TakePointerPress();

// The hidden object's component: takes the player's presses on what the SDK shows and runs what has
// come due, once per frame.
class MediationSdkHost final : public Engine::Cloneable<MediationSdkHost> {
protected:
    // The press is handled first, so a click it queues without delay can already be due for the
    // RunDue that follows.
    void Update() override {
        TakePointerPress();
        MediationSdk::RunDue();
    }
};

// One queued action. The time is on the clock of Now, and the order number both breaks ties
// between equal times and serves as the token for Cancel.
struct Due {
    double at = 0;
    long long order = 0;
    std::function<void()> action;
};

struct Subscription {
    MediationFormat format;
    MediationEvent event;
    MediationSdk::Callback callback;
};

// The slot of one full-screen unit. It is idle, loading, or holding one ad; LoadAd starts nothing
// new unless it is idle.
struct LoadedAd {
    bool loading = false;
    std::optional<MediationAdInfo> ad;  // the ad held, ready to show
    // Counts the waterfalls run, not the calls of LoadAd: a call answered from the held ad does
    // not raise it.
    int loads = 0;
};

struct BannerState {
    MediationBanner banner;
    std::optional<MediationAdInfo> ad;
    bool paid = false;    // the shown fill's revenue was reported
    int epoch = 0;        // a new epoch drops the answers and refreshes of the one before
    // Set when a refresh is queued, and makes PlanBannerRefresh return early while it stays set.
    bool refreshPlanned = false;
};

struct OnScreen {
    MediationFormat format = MediationFormat::Interstitial;
    MediationAdInfo info;
    // The queued action that will close this ad. TapClose replaces it; 0 matches no action,
    // because order numbers start at 1.
    int closeToken = 0;
};

using UnitKey = std::pair<MediationFormat, std::string>;
using ParameterKey = std::tuple<MediationFormat, std::string, std::string>;

struct MediationSdkState {
    std::map<int, Subscription> subscriptions;
    std::map<int, std::function<void()>> initializedCallbacks;
    // Shared by both callback maps, so a token names one entry in one of them and Unsubscribe need
    // not know which.
    int nextToken = 1;
    std::vector<Due> due;
    long long order = 0;
    Engine::ObjectRef<MediationSdkHost> host;
    bool initStarted = false;
    bool initialized = false;
    // Seconds until initialisation ends, 0 meaning as soon as the queue next runs; without a value
    // it never ends.
    std::optional<double> initDelay = 0.0;
    std::optional<bool> consent;
    std::optional<bool> muted;
    std::string sdkKey;
    std::map<std::string, std::string, std::less<>> sdkParameters;
    std::map<ParameterKey, std::string> unitParameters;
    std::map<ParameterKey, std::any> localParameters;
    std::map<std::string, MediationInventory, std::less<>> inventories;
    std::optional<MediationInventory> defaultInventory;
    std::map<UnitKey, LoadedAd> ads;
    std::map<std::string, BannerState, std::less<>> banners;
    std::map<std::string, int, std::less<>> bannerWidths;  // set before or after the banner is made
    // Messages of shows that are to fail, used first in, first out. They are kept per unit id
    // alone, whatever the format.
    std::map<std::string, std::deque<std::string>, std::less<>> showFailures;
    std::optional<OnScreen> onScreen;
    float density = 2.0f;
    bool tablet = false;
    // The fixed seed makes the fill draws repeat from run to run, and a reset starts the same
    // sequence again.
    std::mt19937 random{7};
    int creativeNumber = 0;
    int generation = 0;
};

MediationSdkState& TheMediationSdkState() {
    static MediationSdkState state;
    return state;
}

// Without an application the clock stands at 0, so RunDue then runs only what was queued with no
// delay.
double Now() {
    const auto* app = Engine::Application::TryCurrent();
    return app != nullptr ? app->RealtimeSinceStartup() : 0.0;
}

// Makes the host on first need and keeps it through scene loads, because queued answers must still
// arrive after the scene changes. With no application there is no host, yet After still queues its
// action.
void EnsureHost() {
    MediationSdkState& state = TheMediationSdkState();
    if (state.host.Get() != nullptr || Engine::Application::TryCurrent() == nullptr) return;
    auto& object = Engine::GameObject::Create("MediationSdk");
    state.host = &object.AddComponent<MediationSdkHost>();
    object.SurviveSceneLoads();
}

// Runs the action on the main thread once `seconds` of real time have passed (at the next frame at
// the earliest); answers of an earlier installation are dropped.
int After(double seconds, std::function<void()> action) {
    EnsureHost();
    MediationSdkState& state = TheMediationSdkState();
    // Captured now and compared when the action runs, so an action made before a reset does
    // nothing after it.
    const int generation = state.generation;
    const long long order = ++state.order;
    // A negative delay counts as 0, so an action is never dated before the moment it was queued.
    state.due.push_back({Now() + std::max(0.0, seconds), order, [generation, action = std::move(action)] {
                             if (TheMediationSdkState().generation == generation) action();
                         }});
    return static_cast<int>(order);
}

// A token whose action has already run matches nothing, because RunDue removes an entry before
// calling it.
void Cancel(int token) {
    auto& due = TheMediationSdkState().due;
    due.erase(std::remove_if(due.begin(), due.end(), [token](const Due& d) { return d.order == token; }), due.end());
}

// These words go into the record and into each ad's info, and DrawTestAds compares the info with
// REWARDED to choose its caption, so a change here must be made there too.
std::string_view FormatName(MediationFormat format) {
    switch (format) {
        case MediationFormat::Banner: return "BANNER";
        case MediationFormat::Interstitial: return "INTER";
        case MediationFormat::Rewarded: return "REWARDED";
    }
    return "";
}

std::string_view EventName(MediationEvent event) {
    switch (event) {
        case MediationEvent::Loaded: return "loaded";
        case MediationEvent::LoadFailed: return "load_failed";
        case MediationEvent::Clicked: return "clicked";
        case MediationEvent::RevenuePaid: return "revenue_paid";
        case MediationEvent::Collapsed: return "collapsed";
        case MediationEvent::Expanded: return "expanded";
        case MediationEvent::Displayed: return "displayed";
        case MediationEvent::Hidden: return "hidden";
        case MediationEvent::DisplayFailed: return "display_failed";
        case MediationEvent::Reward: return "reward";
    }
    return "";
}

// Writes the event to the record even when nobody listens, then calls the matching subscribers in
// the order of their tokens, which is the order they subscribed in.
void Fire(MediationCallback callback) {
    MediationSdk::Record().Write(JsonLine("callback")
                                     .Text("format", FormatName(callback.format))
                                     .Text("event", EventName(callback.event))
                                     .Text("ad_unit", callback.adUnitId)
                                     .Real("revenue", callback.info ? callback.info->revenue : 0.0));
    // The listeners are copied out first, since one of them may subscribe or unsubscribe and
    // change the map during the walk. One removed by an earlier listener therefore still gets this
    // event.
    std::vector<MediationSdk::Callback> listeners;
    for (const auto& [token, subscription] : TheMediationSdkState().subscriptions) {
        if (subscription.format == callback.format && subscription.event == callback.event) {
            listeners.push_back(subscription.callback);
        }
    }
    for (const auto& listener : listeners) {
        if (listener) listener(callback);
    }
}

// Leaves the error at its default; the failure paths fill it in before they fire.
MediationCallback Event(MediationFormat format, MediationEvent event, std::string_view unit,
                        std::optional<MediationAdInfo> info = std::nullopt) {
    MediationCallback callback;
    callback.format = format;
    callback.event = event;
    callback.adUnitId = std::string(unit);
    callback.info = std::move(info);
    return callback;
}

// Reads a parameter as a number only if the whole text is one: "30" gives 30, while "30s", " 30"
// and an unset parameter give the fallback.
double ParameterNumber(MediationFormat format, std::string_view unit, std::string_view key, double fallback) {
    const std::string text = MediationSdk::AdUnitExtraParameter(format, unit, key);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : fallback;
}

// A unit's own inventory wins over the default, even when it has no sources. The pointer leads
// into the shared state, so use it before anything replaces that inventory.
const MediationInventory* InventoryOf(std::string_view unit) {
    MediationSdkState& state = TheMediationSdkState();
    const auto found = state.inventories.find(unit);
    if (found != state.inventories.end()) return &found->second;
    return state.defaultInventory ? &*state.defaultInventory : nullptr;
}

// One request of the unit's waterfall: the best paying source between floor and ceiling that fills.
struct LoadAnswer {
    std::optional<MediationAdInfo> ad;
    MediationErrorInfo error;
    // How long After holds the answer back; it stays 0 when the unit has no inventory.
    double latencySeconds = 0;
};

// Decides the outcome at the moment of the request, so later changes of inventory or parameters do
// not touch it. With floor 5, ceiling 20 and sources at 25, 12 and 3, the 25 is over the ceiling;
// if the 12 fills, it wins with a revenue of 0.012 and the 3 is not looked at.
LoadAnswer RunWaterfall(MediationFormat format, std::string_view unit) {
    MediationSdkState& state = TheMediationSdkState();
    LoadAnswer answer;
    const MediationInventory* inventory = InventoryOf(unit);
    if (inventory == nullptr) {
        answer.error = {204, "No Fill", "no ad sources"};
        return answer;
    }
    answer.latencySeconds = static_cast<double>(inventory->latencyMillis) / 1000.0;
    const double floor = ParameterNumber(format, unit, MediationSdk::FLOOR_PARAMETER, 0);
    const double ceiling = ParameterNumber(format, unit, MediationSdk::CEILING_PARAMETER, 0);
    // Sorting a copy leaves the inventory in its given order, and the stable sort keeps that order
    // between sources of equal price.
    std::vector<MediationSource> sources = inventory->sources;
    std::stable_sort(sources.begin(), sources.end(),
                     [](const MediationSource& a, const MediationSource& b) { return a.ecpm > b.ecpm; });
    std::string details;
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (const MediationSource& source : sources) {
        // The price limits are tested before the draw, so only a source within them uses up a
        // random number. Changing a floor can therefore shift the draws of later requests. Limits
        // are inclusive, and a ceiling of 0 means none.
        const char* outcome = nullptr;
        if (source.ecpm < floor) {
            outcome = "under the floor";
        } else if (ceiling > 0 && source.ecpm > ceiling) {
            outcome = "over the ceiling";
        } else if (!(draw(state.random) < source.fillRate)) {
            // Draws start at 0 and stay below 1, so a fill rate of 0 never fills and a rate of 1
            // passes.
            outcome = "no fill";
        }
        if (outcome != nullptr) {
            // Collects one reason per skipped source, for example "A: over the ceiling; B: no
            // fill", which becomes the detail of a load that fails.
            details += (details.empty() ? "" : "; ") + source.network + ": " + outcome;
            continue;
        }
        MediationAdInfo info;
        info.adUnitId = std::string(unit);
        info.format = std::string(FormatName(format));
        info.networkName = source.network;
        info.networkPlacement = source.placement.empty() ? source.network + "_placement" : source.placement;
        // The counter is shared by all units and advances only for a winning source without a
        // creative id of its own.
        info.creativeId = source.creativeId.empty() ? "creative-" + std::to_string(++state.creativeNumber) : source.creativeId;
        // The source's price is for a thousand impressions and the revenue is for one: 12 becomes
        // 0.012.
        info.revenue = source.ecpm / 1000.0;
        info.revenuePrecision = "exact";
        info.latencyMillis = inventory->latencyMillis;
        info.waterfallName = inventory->waterfallName;
        info.waterfallTestName = inventory->testName;
        answer.ad = std::move(info);
        return answer;
    }
    answer.error = {204, "No Fill", details.empty() ? "no ad sources" : details};
    return answer;
}

// Declared ahead because the banner functions form a cycle: an answer plans a refresh, the refresh
// starts a load, and the load queues the next answer.
void PlanBannerRefresh(const std::string& unit);

// Delivers a banner load and keeps the refresh cycle going. Listeners run in the middle of it and
// may show, remake or destroy the banner, so the banner is looked up again after each group of
// events.
void AnswerBannerLoad(const std::string& unit, int epoch, LoadAnswer answer) {
    MediationSdkState& state = TheMediationSdkState();
    auto found = state.banners.find(unit);
    // The banner was destroyed or remade while the load was under way, so this answer no longer
    // belongs to it.
    if (found == state.banners.end() || found->second.epoch != epoch) return;
    BannerState& banner = found->second;
    if (answer.ad) {
        banner.ad = answer.ad;
        banner.banner.filled = true;
        // Revenue is counted per fill, so a new fill starts unpaid even if the one before it was
        // reported.
        banner.paid = false;
        Fire(Event(MediationFormat::Banner, MediationEvent::Loaded, unit, answer.ad));
        // The reference from before may be dead after the listeners ran. If one of them called
        // ShowBanner, that call has already marked the fill as paid and queued its event, and the
        // paid check below keeps it from being reported twice.
        found = state.banners.find(unit);
        if (found != state.banners.end() && found->second.epoch == epoch && found->second.banner.visible &&
            !found->second.paid) {
            // Marked before firing, so a listener that calls ShowBanner does not queue a second
            // revenue event for this fill.
            found->second.paid = true;
            Fire(Event(MediationFormat::Banner, MediationEvent::RevenuePaid, unit, answer.ad));
        }
    } else {
        // A failed load leaves the earlier fill in place, so a banner that showed an ad goes on
        // showing it.
        MediationCallback failed = Event(MediationFormat::Banner, MediationEvent::LoadFailed, unit);
        failed.error = answer.error;
        Fire(std::move(failed));
    }
    found = state.banners.find(unit);
    if (found != state.banners.end() && found->second.epoch == epoch) {
        // Cleared so that PlanBannerRefresh below can queue the next wait.
        found->second.refreshPlanned = false;
        // A fill goes on to the next refresh in any case; a failure does so unless the unit's
        // disable_auto_retries is exactly "true". A retry waits as long as an ordinary refresh.
        const bool retry = answer.ad || MediationSdk::AdUnitExtraParameter(MediationFormat::Banner, unit,
                                                                            "disable_auto_retries") != "true";
        if (retry) PlanBannerRefresh(unit);
    }
}

// Does nothing for a unit without a banner. The waterfall runs now, and only the delivery of its
// result waits for the latency.
void StartBannerLoad(const std::string& unit) {
    MediationSdkState& state = TheMediationSdkState();
    auto found = state.banners.find(unit);
    if (found == state.banners.end()) return;
    ++found->second.banner.loads;
    LoadAnswer answer = RunWaterfall(MediationFormat::Banner, unit);
    // Travels with the answer, which is dropped if the banner has another epoch by then.
    const int epoch = found->second.epoch;
    const double latency = answer.latencySeconds;
    After(latency, [unit, epoch, answer = std::move(answer)]() mutable { AnswerBannerLoad(unit, epoch, std::move(answer)); });
}

// Queues one load after the unit's refresh time, if auto refresh is on and no refresh is marked as
// planned.
void PlanBannerRefresh(const std::string& unit) {
    MediationSdkState& state = TheMediationSdkState();
    auto found = state.banners.find(unit);
    if (found == state.banners.end() || !found->second.banner.autoRefresh || found->second.refreshPlanned) return;
    found->second.refreshPlanned = true;
    const int epoch = found->second.epoch;
    // Read when the wait begins, so a changed ad_refresh_seconds takes effect from the next wait.
    const double seconds = ParameterNumber(MediationFormat::Banner, unit, "ad_refresh_seconds", kDefaultRefreshSeconds);
    After(seconds, [unit, epoch] {
        auto again = TheMediationSdkState().banners.find(unit);
        if (again == TheMediationSdkState().banners.end() || again->second.epoch != epoch) return;
        again->second.refreshPlanned = false;
        // Checked again because stopping auto refresh leaves the queued action in place. Stopped
        // at 10 seconds and started again at 20 of a 30-second wait, the banner still loads at 30.
        if (again->second.banner.autoRefresh) StartBannerLoad(unit);
    });
}

// Makes or remakes a banner and starts its first load at once, so no LoadBanner call is needed. A
// given position anchors it to a screen edge; without one, x and y place it.
void MakeBanner(std::string_view adUnitId, std::optional<MediationBannerPosition> position, float x, float y) {
    MediationSdkState& state = TheMediationSdkState();
    BannerState& banner = state.banners[std::string(adUnitId)];
    // Remaking an existing banner moves its epoch on, from 1 to 2 for example, so answers still
    // queued under 1 are ignored. It must be read before the state is overwritten in the next
    // statement.
    const int epoch = banner.epoch + 1;
    banner = BannerState{};
    banner.epoch = epoch;
    banner.banner.adUnitId = std::string(adUnitId);
    banner.banner.position = position;
    banner.banner.x = x;
    banner.banner.y = y;
    // The width is kept apart from the banner, so one set before creation, or for an earlier
    // banner of this unit, applies here.
    const auto width = state.bannerWidths.find(adUnitId);
    if (width != state.bannerWidths.end()) banner.banner.width = width->second;
    StartBannerLoad(std::string(adUnitId));
}

// Takes the full-screen ad down and tells the listeners: a rewarded ad gives its reward first and
// is hidden after, whether a tap or the timer closed it.
void CloseFullscreen() {
    MediationSdkState& state = TheMediationSdkState();
    if (!state.onScreen) return;
    const OnScreen shown = *state.onScreen;
    // Cleared before any event fires, so a listener can show the next ad without being told that
    // another one is on screen. The copy above keeps the data that the events still need.
    state.onScreen.reset();
    // Without effect when this call is itself the queued close, since RunDue has already taken
    // that entry out.
    Cancel(shown.closeToken);
    if (shown.format == MediationFormat::Rewarded) {
        MediationCallback reward = Event(shown.format, MediationEvent::Reward, shown.info.adUnitId, shown.info);
        reward.rewardLabel = "reward";
        reward.rewardAmount = 1;
        Fire(std::move(reward));
    }
    Fire(Event(shown.format, MediationEvent::Hidden, shown.info.adUnitId, shown.info));
}

// A click on a shown banner: clicked, then the expanded and collapsed of the page it opens.
void ClickBanner(const std::string& unit, const MediationAdInfo& info) {
    // Holds copies of the unit and its info, so the three events arrive even if the banner is gone
    // by then.
    After(0, [unit, info] {
        Fire(Event(MediationFormat::Banner, MediationEvent::Clicked, unit, info));
        Fire(Event(MediationFormat::Banner, MediationEvent::Expanded, unit, info));
        Fire(Event(MediationFormat::Banner, MediationEvent::Collapsed, unit, info));
    });
}

// The left and top edges belong to the rectangle, the right and bottom ones do not: from 0 with
// width 10, x = 0 is inside and x = 10 is outside.
bool Contains(const Engine::Rect& rect, float x, float y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// The full-screen ad is the view on top while it shows: it takes every key (the back key closes
// nothing, as the SDK's ad screens ignore it) and every press of the pointer (on its close button a
// press closes it, elsewhere it is a click on the ad), and the app sees none of them.
bool FullscreenTakesKey(Engine::KeyCode) { return TheMediationSdkState().onScreen.has_value(); }

// Returns false while no full-screen ad shows, which leaves the press to the app. Like its key
// counterpart, it is registered with the input by ShowAd.
bool FullscreenTakesPress(Engine::Vector2 pointer) {
    if (!TheMediationSdkState().onScreen) return false;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const float y = static_cast<float>(height) - pointer.y;  // the pointer counts up from the bottom
    if (Contains(MediationSdk::CloseButtonRect(width, height), pointer.x, y)) {
        MediationSdk::TapClose();
    } else {
        MediationSdk::TapAd();
    }
    return true;
}

// A press of the primary pointer this frame on a shown banner is a click on it.
void TakePointerPress() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    const float x = pointer.x;
    // At a height of 1920, a pointer at 1900 is 20 pixels below the top, which is how the banner
    // rectangles count.
    const float y = static_cast<float>(height) - pointer.y;  // the pointer counts up from the bottom
    for (const MediationBannerOnScreen& shown : MediationSdk::BannersOnScreen(width, height)) {
        if (!Contains(shown.rect, x, y)) continue;
        const auto found = TheMediationSdkState().banners.find(shown.adUnitId);
        if (found != TheMediationSdkState().banners.end() && found->second.ad) ClickBanner(shown.adUnitId, *found->second.ad);
        // One press clicks one banner. Where two overlap, the one whose unit id sorts first takes
        // it.
        return;
    }
}

// One line of an inventory table: its key and the rest of the line, trimmed.
std::pair<std::string_view, std::string_view> SplitLine(std::string_view line) {
    // Trimming the carriage return too lets tables with Windows line ends read the same. The
    // returned views point into the caller's text and must not outlive it.
    const auto trim = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) return std::string_view();
        return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
    };
    line = trim(line);
    const auto space = line.find_first_of(" \t");
    // A line of one word has an empty rest; an empty line gives an empty key, which the caller
    // skips.
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), trim(line.substr(space))};
}

// Accepts the text only if all of it is a number. "12x" returns false but has already written 12,
// so on failure callers must drop the value.
template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "<network> <eCPM> <fill rate>", the fill rate from 0 to 1.
std::optional<MediationSource> ReadSource(std::string_view text) {
    // Splitting twice takes "net 12.5 0.8" apart into net, 12.5 and 0.8. A fourth word stays with
    // the fill rate, which then is no number, and the line is refused.
    const auto [network, rest] = SplitLine(text);
    const auto [ecpmText, fillText] = SplitLine(rest);
    MediationSource source;
    source.network = std::string(network);
    if (network.empty() || !ReadNumber(ecpmText, source.ecpm) || !ReadNumber(fillText, source.fillRate)) return std::nullopt;
    if (source.ecpm < 0 || source.fillRate < 0 || source.fillRate > 1) return std::nullopt;
    return source;
}

// The "Test Ad" tag the mediation SDK's test ads carry: a filled badge with its label.
void DrawTestAdTag(OverlayPainter& painter, const Engine::Rect& badge) {
    // All sizes follow the badge's height: 50 pixels high, it insets the text by 10 on each side
    // and uses a text size of 27.
    painter.SolidRect(badge, MediationSdk::TEST_AD_TAG_COLOUR);
    painter.Label("Test Ad", {badge.x + badge.height * 0.2f, badge.y, badge.width - badge.height * 0.4f, badge.height},
                  static_cast<int>(badge.height * 0.55f), true, MediationSdk::TEST_AD_TAG_TEXT_COLOUR);
}

// The primary ad SDK's native views over the app: its shown banners, then its full-screen ad,
// each drawn as the SDK's test ads are (a "Test Ad" tag, the format and the network).
void DrawTestAds(OverlayPainter& painter, int frameWidth, int frameHeight) {
    // The drawing asks BannersOnScreen for the same rectangles the press handling uses.
    for (const MediationBannerOnScreen& banner : MediationSdk::BannersOnScreen(frameWidth, frameHeight)) {
        const Engine::Rect& band = banner.rect;
        // The edge is 4 percent of the height but at least one pixel, so it does not vanish on
        // small banners. A band 100 high gets an edge of 4, an inside of 92 and a tag 39 high.
        const float edge = std::max(1.0f, std::round(band.height * 0.04f));
        // The whole band is filled in the edge colour first; the smaller fill on top leaves only
        // the frame visible.
        painter.SolidRect(band, MediationSdk::BANNER_AD_EDGE_COLOUR);
        const Engine::Rect inside{band.x + edge, band.y + edge, band.width - 2 * edge, band.height - 2 * edge};
        painter.SolidRect(inside, MediationSdk::BANNER_AD_COLOUR);
        const float tagHeight = std::round(inside.height * 0.42f);
        const Engine::Rect tag{inside.x + tagHeight * 0.4f, inside.y + (inside.height - tagHeight) / 2, tagHeight * 3.4f, tagHeight};
        DrawTestAdTag(painter, tag);
        const float textLeft = tag.x + tag.width + tagHeight * 0.4f;
        const std::string line = "Test banner" + (banner.networkName.empty() ? std::string() : " \u00B7 " + banner.networkName);
        painter.Label(line, {textLeft, inside.y, inside.x + inside.width - textLeft - tagHeight * 0.4f, inside.height},
                      static_cast<int>(inside.height * 0.36f), false, MediationSdk::TEST_AD_TEXT_COLOUR);
    }
    const auto fullscreen = MediationSdk::FullscreenAdOnScreen();
    if (!fullscreen) return;
    const float width = static_cast<float>(frameWidth);
    const float height = static_cast<float>(frameHeight);
    // Drawn after the banners and over the whole frame, so it covers them.
    painter.SolidRect({0, 0, width, height}, MediationSdk::FULLSCREEN_AD_COLOUR);
    const Engine::Rect card{width * 0.1f, height * 0.25f, width * 0.8f, height * 0.5f};
    painter.SolidRect(card, MediationSdk::FULLSCREEN_AD_CARD_COLOUR);
    // The layout scales with a tenth of the card's shorter side. A 1080 by 1920 frame has a card
    // of 864 by 960, which makes this 86.4.
    const float unit = std::min(card.width, card.height) / 10;
    DrawTestAdTag(painter, {card.x + unit * 0.6f, card.y + unit * 0.6f, unit * 3.4f, unit});
    const std::string format = fullscreen->format == "REWARDED" ? "Rewarded test ad" : "Interstitial test ad";
    painter.Label(format, {card.x + unit, card.y + card.height * 0.36f, card.width - 2 * unit, unit * 1.4f},
                  static_cast<int>(unit * 0.8f), true, MediationSdk::TEST_AD_TEXT_COLOUR);
    if (!fullscreen->networkName.empty()) {
        painter.Label(fullscreen->networkName, {card.x + unit, card.y + card.height * 0.36f + unit * 1.5f, card.width - 2 * unit, unit},
                      static_cast<int>(unit * 0.6f), false, MediationSdk::TEST_AD_TEXT_COLOUR);
    }
    // The same rectangle FullscreenTakesPress tests, so the visible button and the area that
    // closes the ad agree.
    const Engine::Rect close = MediationSdk::CloseButtonRect(frameWidth, frameHeight);
    painter.SolidRect(close, MediationSdk::CLOSE_BUTTON_COLOUR);
    // Keeps the two strokes of the cross off the button's edge: a button 80 wide has an inset of
    // 22.4 and strokes 8 thick.
    const float inset = close.width * 0.28f;
    const float thickness = std::max(1.0f, close.width * 0.1f);
    const float left = close.x + inset;
    const float top = close.y + inset;
    const float right = close.x + close.width - inset;
    const float bottom = close.y + close.height - inset;
    painter.SolidLine({left, top}, {right, bottom}, thickness, MediationSdk::CLOSE_MARK_COLOUR);
    painter.SolidLine({left, bottom}, {right, top}, thickness, MediationSdk::CLOSE_MARK_COLOUR);
}

}  // namespace

ServiceRecord& MediationSdk::Record() {
    static ServiceRecord record("mediation.jsonl");
    return record;
}

void MediationSdk::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void MediationSdk::Uninstall() {
    ResetForTests();
    Record().Open(std::nullopt);
}

int MediationSdk::Subscribe(MediationFormat format, MediationEvent event, Callback callback) {
    MediationSdkState& state = TheMediationSdkState();
    const int token = state.nextToken++;
    state.subscriptions.emplace(token, Subscription{format, event, std::move(callback)});
    return token;
}

// The callbacks run once, when initialisation ends. One added after that is not called, so a late
// subscriber has to ask IsInitialized.
int MediationSdk::SubscribeInitialized(std::function<void()> callback) {
    MediationSdkState& state = TheMediationSdkState();
    const int token = state.nextToken++;
    state.initializedCallbacks.emplace(token, std::move(callback));
    return token;
}

// Erasing a token that is not in a map does nothing, so trying both maps is enough and a repeated
// call is harmless.
void MediationSdk::Unsubscribe(int token) {
    MediationSdkState& state = TheMediationSdkState();
    state.subscriptions.erase(token);
    state.initializedCallbacks.erase(token);
}

void MediationSdk::SetHasUserConsent(bool consent) {
    TheMediationSdkState().consent = consent;
    Record().Write(JsonLine("set_has_user_consent").Boolean("consent", consent));
}

void MediationSdk::SetSdkKey(std::string_view key) {
    TheMediationSdkState().sdkKey = std::string(key);
    // The key itself stays out of the record.
    Record().Write(JsonLine("set_sdk_key").Boolean("empty", key.empty()));
}

void MediationSdk::SetMuted(bool muted) {
    TheMediationSdkState().muted = muted;
    Record().Write(JsonLine("set_muted").Boolean("muted", muted));
}

// Each call is recorded, with only the number of units, but just the first since a reset starts
// the initialisation.
void MediationSdk::InitializeSdk(std::vector<std::string> adUnitIds) {
    MediationSdkState& state = TheMediationSdkState();
    Record().Write(JsonLine("initialize_sdk").Integer("ad_units", static_cast<std::int64_t>(adUnitIds.size())));
    if (state.initStarted) return;
    state.initStarted = true;
    // The start mark is already set, so giving a delay later does not revive this initialisation.
    if (!state.initDelay) return;
    After(*state.initDelay, [] {
        MediationSdkState& s = TheMediationSdkState();
        // Set before the callbacks run, so IsInitialized already answers true inside them.
        s.initialized = true;
        Record().Write(JsonLine("initialized"));
        // Copied first, because a callback may subscribe or unsubscribe and so change the map
        // being walked.
        std::vector<std::function<void()>> callbacks;
        for (const auto& [token, callback] : s.initializedCallbacks) callbacks.push_back(callback);
        for (const auto& callback : callbacks) {
            if (callback) callback();
        }
    });
}

bool MediationSdk::IsInitialized() { return TheMediationSdkState().initialized; }

void MediationSdk::SetCreativeDebuggerEnabled(bool enabled) {
    Record().Write(JsonLine("set_creative_debugger_enabled").Boolean("enabled", enabled));
}

void MediationSdk::SetVerboseLogging(bool enabled) {
    Record().Write(JsonLine("set_verbose_logging").Boolean("enabled", enabled));
}

void MediationSdk::ShowMediationDebugger() { Record().Write(JsonLine("show_mediation_debugger")); }

void MediationSdk::SetExtraParameter(std::string_view key, std::string_view value) {
    TheMediationSdkState().sdkParameters[std::string(key)] = std::string(value);
    Record().Write(JsonLine("set_extra_parameter").Text("key", key).Text("value", value));
}

void MediationSdk::CreateBanner(std::string_view adUnitId, MediationBannerPosition position) {
    Record().Write(JsonLine("create_banner")
                       .Text("ad_unit", adUnitId)
                       .Text("position", position == MediationBannerPosition::TopCenter ? "top_center" : "bottom_center"));
    MakeBanner(adUnitId, position, 0, 0);
}

// The coordinates are density-independent units from the top left corner: 10 and 20 at density 2
// put the banner at pixel 20 and 40.
void MediationSdk::CreateBanner(std::string_view adUnitId, float x, float y) {
    Record().Write(JsonLine("create_banner").Text("ad_unit", adUnitId).Real("x", x).Real("y", y));
    MakeBanner(adUnitId, std::nullopt, x, y);
}

// Reaches only a banner that exists; the call is recorded either way, and remaking the banner
// clears the placement.
void MediationSdk::SetBannerPlacement(std::string_view adUnitId, std::string_view placement) {
    Record().Write(JsonLine("set_banner_placement").Text("ad_unit", adUnitId).Text("placement", placement));
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found != TheMediationSdkState().banners.end()) found->second.banner.placement = std::string(placement);
}

// Drops the banner with its ad, while a width set for the unit stays for a later banner.
void MediationSdk::DestroyBanner(std::string_view adUnitId) {
    Record().Write(JsonLine("destroy_banner").Text("ad_unit", adUnitId));
    auto& banners = TheMediationSdkState().banners;
    const auto found = banners.find(adUnitId);
    if (found != banners.end()) banners.erase(found);
}

void MediationSdk::LoadBanner(std::string_view adUnitId) {
    Record().Write(JsonLine("load_banner").Text("ad_unit", adUnitId));
    StartBannerLoad(std::string(adUnitId));
}

void MediationSdk::ShowBanner(std::string_view adUnitId) {
    Record().Write(JsonLine("show_banner").Text("ad_unit", adUnitId));
    // Registered even when the unit has no banner; DrawTestAds looks up what is visible each time
    // it draws.
    ScreenOverlay::Add(&DrawTestAds);
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found == TheMediationSdkState().banners.end()) return;
    BannerState& banner = found->second;
    banner.banner.visible = true;
    // Covers a fill that arrived before the banner was shown. If the show comes first,
    // AnswerBannerLoad reports the revenue instead; the paid mark makes sure a fill is reported by
    // one of them only.
    if (banner.ad && !banner.paid) {
        banner.paid = true;
        // Copied because a refresh may put another ad in the banner before the event runs.
        const MediationAdInfo info = *banner.ad;
        const int epoch = banner.epoch;
        const std::string unit(adUnitId);
        After(0, [unit, epoch, info] {
            auto again = TheMediationSdkState().banners.find(unit);
            if (again != TheMediationSdkState().banners.end() && again->second.epoch == epoch) {
                Fire(Event(MediationFormat::Banner, MediationEvent::RevenuePaid, unit, info));
            }
        });
    }
}

// Only visibility changes: the ad and its paid mark stay, so showing the same fill again reports
// no second revenue. Loads and refreshes go on, and a fill that arrives while hidden stays unpaid
// until shown.
void MediationSdk::HideBanner(std::string_view adUnitId) {
    Record().Write(JsonLine("hide_banner").Text("ad_unit", adUnitId));
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found != TheMediationSdkState().banners.end()) found->second.banner.visible = false;
}

// Stored per unit as well, so the width also holds for a banner made later. A width of 0 or less
// falls back to the standard sizes in BannersOnScreen.
void MediationSdk::SetBannerWidth(std::string_view adUnitId, int width) {
    Record().Write(JsonLine("set_banner_width").Text("ad_unit", adUnitId).Integer("width", width));
    TheMediationSdkState().bannerWidths[std::string(adUnitId)] = width;
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found != TheMediationSdkState().banners.end()) found->second.banner.width = width;
}

// Loads nothing at once; the first refresh comes after a full wait, or from one that is already
// planned.
void MediationSdk::StartBannerAutoRefresh(std::string_view adUnitId) {
    Record().Write(JsonLine("start_banner_auto_refresh").Text("ad_unit", adUnitId));
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found == TheMediationSdkState().banners.end()) return;
    found->second.banner.autoRefresh = true;
    PlanBannerRefresh(std::string(adUnitId));
}

// Leaves a planned refresh in the queue, which finds the flag off when it comes due and loads
// nothing.
void MediationSdk::StopBannerAutoRefresh(std::string_view adUnitId) {
    Record().Write(JsonLine("stop_banner_auto_refresh").Text("ad_unit", adUnitId));
    auto found = TheMediationSdkState().banners.find(adUnitId);
    if (found != TheMediationSdkState().banners.end()) found->second.banner.autoRefresh = false;
}

// Kept per format, unit and key. The price limits are read at the next load and the refresh time
// at the next planned wait, while adaptive_banner shows its effect the next time the banners are
// laid out.
void MediationSdk::SetAdUnitExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key,
                                           std::string_view value) {
    Record().Write(JsonLine("set_ad_unit_extra_parameter")
                       .Text("format", FormatName(format))
                       .Text("ad_unit", adUnitId)
                       .Text("key", key)
                       .Text("value", value));
    TheMediationSdkState().unitParameters[{format, std::string(adUnitId), std::string(key)}] = std::string(value);
}

// The value can be of any type, so the record says only whether there is one.
void MediationSdk::SetAdUnitLocalExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key,
                                                std::any value) {
    Record().Write(JsonLine("set_ad_unit_local_extra_parameter")
                       .Text("format", FormatName(format))
                       .Text("ad_unit", adUnitId)
                       .Text("key", key)
                       .Boolean("has_value", value.has_value()));
    TheMediationSdkState().localParameters[{format, std::string(adUnitId), std::string(key)}] = std::move(value);
}

// True from the moment a load has filled until ShowAd takes the ad out; a load in flight does not
// count.
bool MediationSdk::IsAdReady(MediationFormat format, std::string_view adUnitId) {
    const auto& ads = TheMediationSdkState().ads;
    const auto found = ads.find({format, std::string(adUnitId)});
    return found != ads.end() && found->second.ad.has_value();
}

void MediationSdk::LoadAd(MediationFormat format, std::string_view adUnitId) {
    Record().Write(JsonLine("load_ad").Text("format", FormatName(format)).Text("ad_unit", adUnitId));
    LoadedAd& slot = TheMediationSdkState().ads[{format, std::string(adUnitId)}];
    // A loaded ad or a load in flight answers nothing new.
    if (slot.loading || slot.ad) {
        if (slot.ad) {
            const std::string unit(adUnitId);
            const MediationAdInfo info = *slot.ad;
            // A held ad is announced again, so a caller waiting for Loaded gets its event. While a
            // load is in flight, nothing is queued: the event of that load answers both calls.
            After(0, [format, unit, info] { Fire(Event(format, MediationEvent::Loaded, unit, info)); });
        }
        return;
    }
    slot.loading = true;
    ++slot.loads;
    LoadAnswer answer = RunWaterfall(format, adUnitId);
    const double latency = answer.latencySeconds;
    const std::string unit(adUnitId);
    After(latency, [format, unit, answer = std::move(answer)] {
        LoadedAd& held = TheMediationSdkState().ads[{format, unit}];
        // Cleared before any event fires, so a LoadFailed listener can call LoadAd and start a new
        // attempt.
        held.loading = false;
        if (answer.ad) {
            // Stored before Loaded fires, so a listener can show the ad straight away.
            held.ad = answer.ad;
            Fire(Event(format, MediationEvent::Loaded, unit, answer.ad));
        } else {
            MediationCallback failed = Event(format, MediationEvent::LoadFailed, unit);
            failed.error = answer.error;
            Fire(std::move(failed));
        }
    });
}

// Shows the held ad, or queues a DisplayFailed event. An ad refused because another is on screen
// stays loaded for a later try; an ad that meets a queued failure is used up.
void MediationSdk::ShowAd(MediationFormat format, std::string_view adUnitId, std::string_view placement,
                          std::string_view customData) {
    Record().Write(JsonLine("show_ad")
                       .Text("format", FormatName(format))
                       .Text("ad_unit", adUnitId)
                       .Text("placement", placement)
                       .Text("custom_data", customData));
    ScreenOverlay::Add(&DrawTestAds);
    Engine::Input::SetNativeViewTakers(&FullscreenTakesKey, &FullscreenTakesPress);
    MediationSdkState& state = TheMediationSdkState();
    LoadedAd& slot = state.ads[{format, std::string(adUnitId)}];
    const std::string unit(adUnitId);
    // The event carries an info even when no ad was held, with at least the unit id filled in, so
    // listeners can read it in each failure case.
    auto fail = [&](int code, std::string message, std::optional<MediationAdInfo> info) {
        MediationCallback failed = Event(format, MediationEvent::DisplayFailed, unit,
                                         info ? std::move(info) : std::optional<MediationAdInfo>(MediationAdInfo{}));
        failed.info->adUnitId = unit;
        failed.error = {code, std::move(message), ""};
        After(0, [failed = std::move(failed)] { Fire(failed); });
    };
    if (!slot.ad) return fail(-24, "Ad not ready", std::nullopt);
    if (state.onScreen) return fail(-23, "Another full-screen ad is on screen", slot.ad);
    // Takes the ad out of its slot, so IsAdReady turns false and the next LoadAd runs a new
    // waterfall.
    MediationAdInfo info = *std::exchange(slot.ad, std::nullopt);
    info.placement = std::string(placement);
    auto& failures = state.showFailures[unit];
    if (!failures.empty()) {
        std::string message = std::move(failures.front());
        // One message fails one show; the next show of this unit gets the next message or
        // succeeds.
        failures.pop_front();
        return fail(-5001, std::move(message), info);
    }
    const MediationInventory* inventory = InventoryOf(unit);
    // The fallback serves an ad whose inventory was removed after it had loaded.
    const double seconds = inventory != nullptr ? inventory->displaySeconds : 5.0;
    // Occupies the screen at once, before Displayed is delivered, so a second ShowAd in the same
    // frame is refused.
    state.onScreen = OnScreen{format, info, 0};
    After(0, [format, unit, info] {
        Fire(Event(format, MediationEvent::Displayed, unit, info));
        Fire(Event(format, MediationEvent::RevenuePaid, unit, info));
    });
    // Queued after the Displayed action, whose lower order number wins a tie. Even with a display
    // time of 0, the ad is displayed before it is hidden.
    state.onScreen->closeToken = After(seconds, [] { CloseFullscreen(); });
}

float MediationSdk::ScreenDensity() { return TheMediationSdkState().density; }
bool MediationSdk::IsTablet() { return TheMediationSdkState().tablet; }
// 1600 pixels at density 2 are 800 units wide and give a height of 90, while 1080 pixels are 540
// units and give 50.
float MediationSdk::AdaptiveBannerHeight(float width) { return width >= 728.0f ? 90.0f : 50.0f; }

// Replaces the unit's whole inventory. A load already under way keeps the result it drew from the
// old one.
void MediationSdk::SetInventory(std::string_view adUnitId, MediationInventory inventory) {
    TheMediationSdkState().inventories[std::string(adUnitId)] = std::move(inventory);
}

void MediationSdk::SetDefaultInventory(std::optional<MediationInventory> inventory) {
    TheMediationSdkState().defaultInventory = std::move(inventory);
}

// A message is used only by a show that has an ad and a free screen; shows refused earlier leave
// the queue as it is.
void MediationSdk::QueueShowFailure(std::string_view adUnitId, std::string message) {
    TheMediationSdkState().showFailures[std::string(adUnitId)].push_back(std::move(message));
}

// Read by the first InitializeSdk call, so it has to be set before that.
void MediationSdk::SetInitializationDelay(std::optional<double> seconds) { TheMediationSdkState().initDelay = seconds; }

void MediationSdk::SetScreen(float density, bool tablet) {
    TheMediationSdkState().density = density;
    TheMediationSdkState().tablet = tablet;
}

// Takes the density from the shorter side, so turning the screen does not change it: 1080 by 1920
// gives 3. The lower bound of one pixel keeps the density above 0. The tablet flag is switched off
// here, so a tablet needs SetScreen instead.
void MediationSdk::FitScreen(int widthPixels, int heightPixels) {
    const int shortSide = std::max(std::min(widthPixels, heightPixels), 1);
    SetScreen(static_cast<float>(shortSide) / kPhoneShortSideUnits, false);
}

bool MediationSdk::TapClose() {
    MediationSdkState& state = TheMediationSdkState();
    if (!state.onScreen) return false;
    Record().Write(JsonLine("tap_close"));
    // The timed close is dropped so that it cannot later hit another ad. A second tap before the
    // close runs replaces the first in the same way, and the ad is closed once.
    Cancel(state.onScreen->closeToken);
    state.onScreen->closeToken = After(0, [] { CloseFullscreen(); });
    return true;
}

// A full-screen ad takes the tap and stays open. Otherwise the tap goes to the first visible
// banner with an ad, in the order of unit ids, and false means there was nothing to tap.
bool MediationSdk::TapAd() {
    MediationSdkState& state = TheMediationSdkState();
    if (state.onScreen) {
        const OnScreen shown = *state.onScreen;
        After(0, [shown] { Fire(Event(shown.format, MediationEvent::Clicked, shown.info.adUnitId, shown.info)); });
        return true;
    }
    for (const auto& [unit, banner] : state.banners) {
        if (!banner.banner.visible || !banner.ad) continue;
        ClickBanner(unit, *banner.ad);
        return true;
    }
    return false;
}

// Lays out the visible, filled banners in pixels from the top left. A standard phone banner at the
// bottom of a 1080 by 1920 screen with density 2 is 640 by 100, at x 220 and y 1820.
std::vector<MediationBannerOnScreen> MediationSdk::BannersOnScreen(int screenWidth, int screenHeight) {
    const MediationSdkState& state = TheMediationSdkState();
    // A density of 0 or less would break the division below, so it counts as 1.
    const float density = state.density > 0 ? state.density : 1.0f;
    const float screenUnits = static_cast<float>(screenWidth) / density;
    std::vector<MediationBannerOnScreen> shown;
    for (const auto& [unit, held] : state.banners) {
        if (!held.banner.visible || !held.banner.filled || !held.ad) continue;
        const bool adaptive = AdUnitExtraParameter(MediationFormat::Banner, unit, "adaptive_banner") == "true";
        // A width set by the app comes first, then the full screen width of an adaptive banner,
        // then the standard width for the device.
        const float width = held.banner.width > 0 ? static_cast<float>(held.banner.width)
                            : adaptive            ? screenUnits
                            : state.tablet        ? 728.0f
                                                  : 320.0f;
        // Only an adaptive banner takes its height from its width; otherwise the device decides,
        // so a width set to 800 on a phone still gives 50.
        const float height = adaptive ? AdaptiveBannerHeight(width) : (state.tablet ? 90.0f : 50.0f);
        Engine::Rect rect{0, 0, width * density, height * density};
        if (held.banner.position) {
            rect.x = (static_cast<float>(screenWidth) - rect.width) * 0.5f;
            rect.y = *held.banner.position == MediationBannerPosition::TopCenter ? 0.0f : static_cast<float>(screenHeight) - rect.height;
        } else {
            rect.x = held.banner.x * density;
            rect.y = held.banner.y * density;
        }
        shown.push_back({unit, held.ad->networkName, rect});
    }
    return shown;
}

// Measured from the top right corner: on a screen 1080 wide with density 2 the button is 80
// square, at x 976 and y 24.
Engine::Rect MediationSdk::CloseButtonRect(int screenWidth, int /*screenHeight*/) {
    const float density = TheMediationSdkState().density > 0 ? TheMediationSdkState().density : 1.0f;
    const float side = kCloseButtonUnits * density;
    const float margin = kCloseButtonMarginUnits * density;
    return {static_cast<float>(screenWidth) - margin - side, margin, side, side};
}

// Reads a table of [unit] sections, with [*] for the default inventory. Everything goes into local
// values first, so a bad line returns false and leaves the inventories in use unchanged.
bool MediationSdk::LoadInventories(std::string_view table) {
    std::map<std::string, MediationInventory, std::less<>> units;
    std::optional<MediationInventory> fallback;
    // Points at the section being filled. Inserting into a std::map does not move its other
    // entries, so the pointer stays good as units are added.
    MediationInventory* current = nullptr;
    while (!table.empty()) {
        const auto end = table.find('\n');
        const std::string_view line = table.substr(0, end);
        table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
        const auto [key, value] = SplitLine(line);
        if (key.empty() || key.front() == '#') continue;
        if (key.front() == '[') {
            // Refuses "[]", a missing closing bracket, and text after the bracket; a unit name
            // with a space in it fails here as well.
            if (key.size() < 3 || key.back() != ']' || !value.empty()) return false;
            const std::string_view unit = key.substr(1, key.size() - 2);
            current = unit == "*" ? &fallback.emplace() : &units[std::string(unit)];
            // When a unit's section appears twice, the later sources replace the earlier ones,
            // while its other settings stay until they are set again.
            current->sources.clear();
            continue;
        }
        // A setting before the first section belongs to no unit, so the table is refused.
        if (current == nullptr) return false;
        if (key == "source") {
            auto source = ReadSource(value);
            if (!source) return false;
            current->sources.push_back(std::move(*source));
        } else if (key == "latency_ms") {
            if (!ReadNumber(value, current->latencyMillis) || current->latencyMillis < 0) return false;
        } else if (key == "display_seconds") {
            if (!ReadNumber(value, current->displaySeconds) || current->displaySeconds < 0) return false;
        } else if (key == "waterfall") {
            current->waterfallName = std::string(value);
        } else if (key == "test") {
            current->testName = std::string(value);
        } else {
            return false;
        }
    }
    MediationSdkState& state = TheMediationSdkState();
    // Only the units named in the table are replaced; the others keep what they had, and so does
    // the default when there is no [*] section.
    for (auto& [unit, inventory] : units) state.inventories[unit] = std::move(inventory);
    if (fallback) state.defaultInventory = std::move(fallback);
    return true;
}

std::optional<MediationAdInfo> MediationSdk::FullscreenAdOnScreen() {
    const auto& onScreen = TheMediationSdkState().onScreen;
    return onScreen ? std::optional<MediationAdInfo>(onScreen->info) : std::nullopt;
}

std::optional<MediationBanner> MediationSdk::Banner(std::string_view adUnitId) {
    const auto& banners = TheMediationSdkState().banners;
    const auto found = banners.find(adUnitId);
    return found != banners.end() ? std::optional<MediationBanner>(found->second.banner) : std::nullopt;
}

std::vector<MediationBanner> MediationSdk::Banners() {
    std::vector<MediationBanner> banners;
    for (const auto& [unit, banner] : TheMediationSdkState().banners) banners.push_back(banner.banner);
    return banners;
}

// An unset parameter and one set to an empty text both come back empty.
std::string MediationSdk::AdUnitExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key) {
    const auto& parameters = TheMediationSdkState().unitParameters;
    const auto found = parameters.find({format, std::string(adUnitId), std::string(key)});
    return found != parameters.end() ? found->second : std::string();
}

// Null means the parameter was never set; one set without a value gives a pointer to an empty
// std::any. The pointer leads into the shared state and ends with a reset.
const std::any* MediationSdk::AdUnitLocalExtraParameter(MediationFormat format, std::string_view adUnitId,
                                                        std::string_view key) {
    const auto& parameters = TheMediationSdkState().localParameters;
    const auto found = parameters.find({format, std::string(adUnitId), std::string(key)});
    return found != parameters.end() ? &found->second : nullptr;
}

std::string MediationSdk::SdkExtraParameter(std::string_view key) {
    const auto& parameters = TheMediationSdkState().sdkParameters;
    const auto found = parameters.find(key);
    return found != parameters.end() ? found->second : std::string();
}

std::optional<bool> MediationSdk::UserConsent() { return TheMediationSdkState().consent; }
std::optional<bool> MediationSdk::Muted() { return TheMediationSdkState().muted; }

// A banner's count starts again when it is remade and reads 0 once it is destroyed; a full-screen
// unit's count runs on until a reset.
int MediationSdk::LoadCount(MediationFormat format, std::string_view adUnitId) {
    if (format == MediationFormat::Banner) {
        const auto banner = Banner(adUnitId);
        return banner ? banner->loads : 0;
    }
    const auto& ads = TheMediationSdkState().ads;
    const auto found = ads.find({format, std::string(adUnitId)});
    return found != ads.end() ? found->second.loads : 0;
}

std::size_t MediationSdk::CallbackCount() {
    return TheMediationSdkState().subscriptions.size() + TheMediationSdkState().initializedCallbacks.size();
}

// Fires at once, past the queue, and changes no ad or banner by itself.
void MediationSdk::DeliverForTests(const MediationCallback& callback) { Fire(callback); }

void MediationSdk::RunDue() {
    MediationSdkState& state = TheMediationSdkState();
    // Read once for the whole pass, so an action that queues another for a later time does not
    // stretch the pass.
    const double now = Now();
    for (;;) {
        // The earliest time goes first and the order number settles ties: entries at 1.0 with
        // order 3, 1.0 with order 2 and 0.5 with order 4 run as 4, 2, 3.
        auto next = std::min_element(state.due.begin(), state.due.end(), [](const Due& a, const Due& b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        if (next == state.due.end() || next->at > now) return;
        // Moved out and erased before it is called, because the action may queue or cancel others
        // and so invalidate the iterator.
        std::function<void()> action = std::move(next->action);
        state.due.erase(next);
        if (action) action();
    }
}

void MediationSdk::ResetForTests() {
    MediationSdkState& state = TheMediationSdkState();
    // Carried over the reset and raised, so an action from before it can be told from a new one.
    const int generation = state.generation + 1;
    // Token numbers go on after a reset, so a token from before it cannot remove a newer
    // subscription.
    const int token = state.nextToken;
    state = MediationSdkState{};
    state.generation = generation;
    state.nextToken = token;
}

}  // namespace Platform::Services
