#pragma once

// Stand-in for the primary ad mediation SDK. Nothing leaves the machine: every ad unit serves from a
// simulated inventory that tests set (SetInventory), a waterfall of ad sources, each with its
// network, eCPM and fill rate, tried from the best paying down; a source priced under the unit's
// floor or over its ceiling (the unit's extra parameters FLOOR_PARAMETER and CEILING_PARAMETER, as
// the SDK's dashboard names them) is skipped. Every call is written to "mediation.jsonl" in the data
// folder once the record is open.
//
// As with the real SDK, everything it reports reaches the main thread later than the call: the end
// of its initialisation, loads (after the inventory's latency of real time), shows, closes and
// revenue, each through the callback lists below, in the per-frame update of its hidden host object.
// A full-screen ad stays on screen until it is closed by a tap on its close button (TapClose) or
// after the inventory's display time; a shown banner reloads by itself every refresh period (the
// unit's "ad_refresh_seconds", 30 s by default) unless its automatic refresh is stopped.
//
// It draws what it serves over the app as the SDK's test ads look, through the display's
// ScreenOverlay hook (added at its first banner or full-screen show): its shown banners (a band in
// the banner colour framed in its edge colour, with a "Test Ad" tag and "Test banner · <network>")
// and its full-screen ad (the whole frame in the backdrop colour, a card in the middle with the tag,
// the format and the network, and the close button, an X on a dark square, in the top right
// corner); BannersOnScreen, FullscreenAdOnScreen and CloseButtonRect give where. A press of the
// primary pointer on the close button of a full-screen ad closes it, a press elsewhere on it or on a
// shown banner is a click on the ad. While a full-screen ad shows it is the view on top: the app
// sees neither the pointer's presses nor the keys (the back key does nothing there, as on the
// SDK's own ad screens).

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

enum class MediationFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class MediationEvent {
    Loaded,
    LoadFailed,
    Clicked,
    RevenuePaid,
    Collapsed,  // banners
    Expanded,   // banners
    Displayed,  // full-screen ads
    Hidden,
    DisplayFailed,
    Reward,  // rewarded ads
};

// The SDK's fixed banner positions.
enum class MediationBannerPosition { TopCenter = 0, BottomCenter = 1 };

// What the SDK tells of one ad.
struct MediationAdInfo {
    std::string adUnitId;
    std::string format;  // "BANNER", "INTER", "REWARDED"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  // US dollars for this impression
    std::string revenuePrecision;
    std::int64_t latencyMillis = 0;
    std::string waterfallName;
    std::string waterfallTestName;
};

struct MediationErrorInfo {
    int code = 0;
    std::string message;
    std::string waterfallDetails;  // what each source answered
};

// One callback of the SDK; `info` is absent where the SDK has no ad to tell of.
struct MediationCallback {
    MediationFormat format = MediationFormat::Banner;
    MediationEvent event = MediationEvent::Loaded;
    std::string adUnitId;
    std::optional<MediationAdInfo> info;
    MediationErrorInfo error;
    std::string rewardLabel;
    int rewardAmount = 0;
};

// One line of a unit's waterfall.
struct MediationSource {
    std::string network;
    double ecpm = 1.0;     // US dollars per thousand impressions
    double fillRate = 1.0; // the share of requests it fills
    std::string placement;
    std::string creativeId;
};

struct MediationInventory {
    std::vector<MediationSource> sources;
    std::int64_t latencyMillis = 150;
    std::string waterfallName = "Default Waterfall";
    std::string testName = "Control";
    double displaySeconds = 5;  // a full-screen ad closes by itself after this long
};

// A banner as the SDK holds it (tests, the display).
struct MediationBanner {
    std::string adUnitId;
    std::optional<MediationBannerPosition> position;
    float x = 0;  // density-independent units from the top left, when made at a point
    float y = 0;
    int width = 0;  // 0: the SDK's own width
    std::string placement;
    bool visible = false;
    bool autoRefresh = true;
    bool filled = false;
    int loads = 0;
};

// A shown, filled banner as the screen shows it: its rectangle in pixels from the top left.
struct MediationBannerOnScreen {
    std::string adUnitId;
    std::string networkName;
    Engine::Rect rect;
};

class MediationSdk {
public:
    MediationSdk() = delete;

    static constexpr std::string_view FLOOR_PARAMETER = "aQ1Cb";
    static constexpr std::string_view CEILING_PARAMETER = "fEr2o";

    // The test ads' colours.
    static constexpr Engine::Color32 BANNER_AD_COLOUR{250, 250, 247, 255};
    static constexpr Engine::Color32 BANNER_AD_EDGE_COLOUR{64, 68, 72, 255};
    static constexpr Engine::Color32 TEST_AD_TAG_COLOUR{19, 115, 51, 255};
    static constexpr Engine::Color32 TEST_AD_TAG_TEXT_COLOUR{255, 255, 255, 255};
    static constexpr Engine::Color32 TEST_AD_TEXT_COLOUR{32, 33, 36, 255};
    static constexpr Engine::Color32 FULLSCREEN_AD_COLOUR{22, 34, 78, 255};
    static constexpr Engine::Color32 FULLSCREEN_AD_CARD_COLOUR{236, 238, 244, 255};
    static constexpr Engine::Color32 CLOSE_BUTTON_COLOUR{40, 40, 40, 255};
    static constexpr Engine::Color32 CLOSE_MARK_COLOUR{255, 255, 255, 255};

    using Callback = std::function<void(const MediationCallback&)>;

    // Writes the record into the data folder from now on; Uninstall stops writing and forgets every
    // setting, ad and answer under way.
    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // Callback lists, per format and event; the token takes the callback out again.
    static int Subscribe(MediationFormat format, MediationEvent event, Callback callback);
    static int SubscribeInitialized(std::function<void()> callback);
    static void Unsubscribe(int token);

    static void SetHasUserConsent(bool consent);
    static void SetSdkKey(std::string_view key);
    static void SetMuted(bool muted);
    static void InitializeSdk(std::vector<std::string> adUnitIds);
    static bool IsInitialized();
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void SetVerboseLogging(bool enabled);
    static void ShowMediationDebugger();
    static void SetExtraParameter(std::string_view key, std::string_view value);

    static void CreateBanner(std::string_view adUnitId, MediationBannerPosition position);
    static void CreateBanner(std::string_view adUnitId, float x, float y);
    static void SetBannerPlacement(std::string_view adUnitId, std::string_view placement);
    static void DestroyBanner(std::string_view adUnitId);
    static void LoadBanner(std::string_view adUnitId);
    static void ShowBanner(std::string_view adUnitId);
    static void HideBanner(std::string_view adUnitId);
    static void SetBannerWidth(std::string_view adUnitId, int width);
    static void StartBannerAutoRefresh(std::string_view adUnitId);
    static void StopBannerAutoRefresh(std::string_view adUnitId);

    // Extra parameters of an ad unit (any format) and local extra parameters (opaque values).
    static void SetAdUnitExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key,
                                        std::string_view value);
    static void SetAdUnitLocalExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key,
                                             std::any value);

    static bool IsAdReady(MediationFormat format, std::string_view adUnitId);
    static void LoadAd(MediationFormat format, std::string_view adUnitId);
    static void ShowAd(MediationFormat format, std::string_view adUnitId, std::string_view placement,
                       std::string_view customData);

    // The SDK's screen facts: density (pixels per unit), tablet test, adaptive banner height.
    static float ScreenDensity();
    static bool IsTablet();
    static float AdaptiveBannerHeight(float width);

    // Where the shown, filled banners stand on a screen of this size: the unit's width, else the
    // SDK's own (the screen's width for an adaptive banner, 320 or 728 on a tablet) and the height of
    // that width (the adaptive height, else 50 or 90), at the screen density, centred at the bottom
    // or the top, or at the point it was made at; in the order of their ad units.
    static std::vector<MediationBannerOnScreen> BannersOnScreen(int screenWidth, int screenHeight);
    // The close button of a full-screen ad on a screen of this size: a square of 40 units in the
    // top right corner, 12 units from the edges (in pixels from the top left).
    static Engine::Rect CloseButtonRect(int screenWidth, int screenHeight);

    // The inventories of a packaged table: lines of a key and its value, "[unit]" starting the
    // inventory of that ad unit and "[*]" the one of units no test has set; in each, "latency_ms",
    // "display_seconds", "waterfall" and "test" (the rest of the line) and one "source <network>
    // <eCPM> <fill rate>" line per ad source. Blank lines and lines from "#" are skipped. An unknown
    // key, a bad number or a source outside a section refuses the whole table (false, nothing set).
    static bool LoadInventories(std::string_view table);

    // Tests and the display.
    static void SetInventory(std::string_view adUnitId, MediationInventory inventory);
    // The inventory of units no test has set (none: such units never fill).
    static void SetDefaultInventory(std::optional<MediationInventory> inventory);
    // The next show of the unit fails with this message (queued).
    static void QueueShowFailure(std::string_view adUnitId, std::string message);
    // The end of the initialisation arrives after this many seconds of real time; none: never.
    static void SetInitializationDelay(std::optional<double> seconds);
    static void SetScreen(float density, bool tablet);
    // The screen of a phone of this many pixels: 360 units across its short side, not a tablet.
    static void FitScreen(int widthPixels, int heightPixels);
    // The player taps the close button of the full-screen ad on screen; false without one.
    static bool TapClose();
    // The player taps the ad on screen (full-screen first, else the shown banner).
    static bool TapAd();
    // The full-screen ad on screen, if any.
    static std::optional<MediationAdInfo> FullscreenAdOnScreen();
    static std::optional<MediationBanner> Banner(std::string_view adUnitId);
    static std::vector<MediationBanner> Banners();
    static std::string AdUnitExtraParameter(MediationFormat format, std::string_view adUnitId, std::string_view key);
    static const std::any* AdUnitLocalExtraParameter(MediationFormat format, std::string_view adUnitId,
                                                     std::string_view key);
    static std::string SdkExtraParameter(std::string_view key);
    static std::optional<bool> UserConsent();
    static std::optional<bool> Muted();
    static int LoadCount(MediationFormat format, std::string_view adUnitId);
    static std::size_t CallbackCount();
    static ServiceRecord& Record();
    // Tests: a callback the SDK sends as it is, at once (one the stand-in would not make by itself).
    static void DeliverForTests(const MediationCallback& callback);
    // Runs what is due now, without waiting for the next frame.
    static void RunDue();
    static void ResetForTests();
};

}  // namespace Platform::Services
