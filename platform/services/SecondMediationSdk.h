#pragma once

// Stand-in for the second ad mediation SDK. Nothing leaves the machine: each ad unit serves what
// tests set (SetInventory): whether it fills, the ad sources its waterfall tried (the last one that
// filled, with its source name, instance name and id and its latency) and the value its paid event
// carries. Every call is written to "second_mediation.jsonl" in the data folder once the record is
// open. Like the real SDK it answers on threads of its own, never on the caller's: the end of its
// initialisation, each load and every event of a loaded ad (paid, clicked, full-screen opened and
// closed, failed to show); callers bring the answers to their own thread. WaitForCallbacks lets the
// threads finish.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

// One ad source the waterfall tried.
struct SecondMediationAdapterResponse {
    std::string adSourceName;
    std::string adSourceInstanceName;
    std::string adSourceInstanceId;
    std::int64_t latencyMillis = 0;
};

// What the SDK tells of the request that filled.
struct SecondMediationResponseInfo {
    std::optional<SecondMediationAdapterResponse> loadedAdapter;
    std::vector<SecondMediationAdapterResponse> adapterResponses;
};

struct SecondMediationError {
    int code = 0;
    std::string message;
};

// A paid event: the value in micros of the currency.
struct SecondMediationAdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    std::string precision = "Precise";  // the SDK's precision names: Unknown, Estimated, PublisherProvided, Precise
};

struct SecondMediationInventory {
    bool fills = true;
    std::optional<SecondMediationResponseInfo> response = SecondMediationResponseInfo{};
    SecondMediationAdValue paid;
};

// A loaded full-screen ad; its events arrive on the SDK's threads.
class SecondMediationAd : public std::enable_shared_from_this<SecondMediationAd> {
public:
    std::function<void(const SecondMediationAdValue&)> OnPaid;
    std::function<void()> OnClicked;
    std::function<void()> OnOpened;
    std::function<void()> OnClosed;
    std::function<void(const SecondMediationError&)> OnFailedToShow;

    explicit SecondMediationAd(std::string adUnitId, SecondMediationInventory inventory);
    const std::string& AdUnitId() const { return adUnitId_; }
    std::optional<SecondMediationResponseInfo> GetResponseInfo() const { return inventory_.response; }
    bool CanShow() const { return !shown_ && !destroyed_; }
    // Opens the ad: opened and paid arrive, then closed after the player closes it (SecondMediationSdk::TapClose).
    void Show();
    // A rewarded ad: as Show, and the reward arrives right before the close.
    void Show(std::function<void()> onUserEarnedReward);
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class SecondMediationSdk;
    std::string adUnitId_;
    SecondMediationInventory inventory_;
    std::function<void()> onReward_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// A banner size of the SDK, in density-independent units.
struct SecondMediationAdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;
    static SecondMediationAdSize Banner() { return {320, 50, false}; }
    static SecondMediationAdSize Leaderboard() { return {728, 90, false}; }
    // The anchored adaptive size across a width.
    static SecondMediationAdSize AnchoredAdaptive(int width) { return {width, width >= 728 ? 90 : 50, true}; }
};

// A banner view at the bottom of the screen; its events arrive on the SDK's threads. A load answers
// with loaded and then paid (the impression), or failed to load.
class SecondMediationBannerView {
public:
    std::function<void()> OnLoaded;
    std::function<void(const SecondMediationError&)> OnFailedToLoad;
    std::function<void()> OnClicked;
    std::function<void(const SecondMediationAdValue&)> OnPaid;
    std::function<void()> OnOpened;
    std::function<void()> OnClosed;

    SecondMediationBannerView(std::string adUnitId, SecondMediationAdSize size) : adUnitId_(std::move(adUnitId)), size_(size) {}
    const std::string& AdUnitId() const { return adUnitId_; }
    SecondMediationAdSize Size() const { return size_; }
    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    bool Visible() const { return visible_; }
    bool IsDestroyed() const { return destroyed_; }
    // The response of the last load that filled.
    std::optional<SecondMediationResponseInfo> GetResponseInfo() const;

private:
    std::string adUnitId_;
    SecondMediationAdSize size_;
    std::optional<SecondMediationResponseInfo> response_;
    bool visible_ = true;
    bool destroyed_ = false;
};

class SecondMediationSdk {
public:
    SecondMediationSdk() = delete;

    using AdapterStates = std::map<std::string, std::string>;  // adapter name → its state's name
    using LoadCallback = std::function<void(std::shared_ptr<SecondMediationAd>, std::optional<SecondMediationError>)>;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    // Both tags unspecified: the SDK's value for no statement.
    static void SetRequestConfigurationUnspecified();
    // The completion runs on a thread of the SDK's with its adapters' states.
    static void Initialize(std::function<void(const AdapterStates&)> completion);
    static void OpenAdInspector(std::function<void(std::optional<SecondMediationError>)> done);
    static void LoadInterstitial(std::string_view adUnitId, LoadCallback callback);
    static void LoadRewarded(std::string_view adUnitId, LoadCallback callback);
    static std::shared_ptr<SecondMediationBannerView> CreateBannerView(std::string_view adUnitId, SecondMediationAdSize size);
    // The screen's width in density-independent units, for the adaptive size.
    static int ScreenWidth();
    // The last banner view made (tests, the display); none once destroyed.
    static std::shared_ptr<SecondMediationBannerView> CurrentBanner();

    // Tests.
    static void SetInventory(std::string_view adUnitId, SecondMediationInventory inventory);
    // The player closes the full-screen ad on screen; false without one.
    static bool TapClose();
    // The next show fails with this message.
    static void FailNextShow(std::string message);
    // The thread the last callback ran on.
    static std::thread::id LastCallbackThread();
    static void WaitForCallbacks();
    static ServiceRecord& Record();
    static void ResetForTests();

    // Tests: the banner's user taps it (clicked, opened, closed).
    static bool TapBanner();

private:
    friend class SecondMediationBannerView;
    static void Load(std::string_view adUnitId, LoadCallback callback);
};

}  // namespace Platform::Services
