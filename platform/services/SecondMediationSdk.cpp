/*
 * Plays an ad SDK from a table of inventories: a load copies the unit's entry, the ad made from it
 * carries that copy, and showing the ad reports the copy's paid value. Callbacks run on threads
 * started by OnSdkThread, which pile up until WaitForCallbacks joins them. One mutex guards the
 * shared state, and it is released before any callback runs. TapClose and TapBanner act as the
 * player on the ad or banner the state remembers.
 */
#include "platform/services/SecondMediationSdk.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/engine/Screen.h"

namespace Platform::Services {
namespace {

struct SecondMediationState {
    std::mutex mutex;
    std::map<std::string, SecondMediationInventory, std::less<>> inventories;
    // A std::thread does not join itself, and destroying a joinable one ends the program, so
    // WaitForCallbacks has to empty this list before the state goes.
    std::vector<std::thread> threads;
    // Weak, as is the banner below: the holder decides how long the object lives, and a dropped
    // one simply no longer locks.
    std::weak_ptr<SecondMediationAd> onScreen;
    std::weak_ptr<SecondMediationBannerView> banner;
    // One message per show to fail, used up oldest first.
    std::deque<std::string> showFailures;
    std::thread::id lastThread;
    bool initialized = false;
};

SecondMediationState& TheSecondMediationState() {
    static SecondMediationState state;
    return state;
}

// Runs the answer on a thread of the SDK's own.
void OnSdkThread(std::function<void()> answer) {
    SecondMediationState& state = TheSecondMediationState();
    // Callers must not hold the mutex here, since it is not recursive. The new thread needs it
    // too, so its answer starts only once the thread is in the list.
    std::lock_guard lock(state.mutex);
    state.threads.emplace_back([answer = std::move(answer)] {
        {
            // Set before the answer runs, so a callback can already compare its own thread with
            // LastCallbackThread. The block ends first because the answer may call the SDK again,
            // for instance to show the ad it has just been given.
            std::lock_guard inner(TheSecondMediationState().mutex);
            TheSecondMediationState().lastThread = std::this_thread::get_id();
        }
        answer();
    });
}

}  // namespace

SecondMediationAd::SecondMediationAd(std::string adUnitId, SecondMediationInventory inventory)
    : adUnitId_(std::move(adUnitId)), inventory_(std::move(inventory)) {}

void SecondMediationAd::Show() {
    SecondMediationSdk::Record().Write(JsonLine("show").Text("ad_unit", adUnitId_));
    SecondMediationState& state = TheSecondMediationState();
    std::optional<std::string> failure;
    {
        std::lock_guard lock(state.mutex);
        // A scripted failure is used up by the next show of whichever ad comes first, even one
        // that could not be shown anyway.
        if (!state.showFailures.empty()) {
            failure = std::move(state.showFailures.front());
            state.showFailures.pop_front();
        }
    }
    // The thread gets its own copy of the handler, so a Destroy or a new handler set meanwhile
    // does not touch the one being called.
    auto failed = OnFailedToShow;
    if (failure || !CanShow()) {
        shown_ = true;  // an ad that failed to show is spent
        // Both kinds of failure carry the code -1. The scripted message wins; the fixed text is
        // used only when CanShow refused.
        const SecondMediationError error{-1, failure.value_or("The ad has already been shown")};
        OnSdkThread([failed, error] {
            if (failed) failed(error);
        });
        return;
    }
    shown_ = true;
    auto opened = OnOpened;
    auto paid = OnPaid;
    const SecondMediationAdValue value = inventory_.paid;
    OnSdkThread([opened, paid, value] {
        if (opened) opened();
        if (paid) paid(value);
    });
    // The ad object is kept by its holder; the SDK knows it while it is on screen.
    std::lock_guard lock(state.mutex);
    // Needs the ad to be owned by a shared_ptr, as Load makes it; otherwise the pointer stays
    // empty and TapClose finds nothing. A failed show returns earlier and leaves the remembered ad
    // unchanged.
    state.onScreen = weak_from_this();
}

void SecondMediationAd::Show(std::function<void()> onUserEarnedReward) {
    // Stored before showing, because the reward is not run here but by TapClose, which takes it
    // from the ad.
    onReward_ = std::move(onUserEarnedReward);
    Show();
}

void SecondMediationAd::Destroy() {
    SecondMediationSdk::Record().Write(JsonLine("destroy").Text("ad_unit", adUnitId_));
    // Later answers find no handlers, while those already handed to a thread hold their own copies
    // and still run. Clearing the handlers also frees whatever they captured, which may include
    // the ad itself.
    destroyed_ = true;
    OnPaid = nullptr;
    OnClicked = nullptr;
    OnOpened = nullptr;
    OnClosed = nullptr;
    OnFailedToShow = nullptr;
}

void SecondMediationBannerView::LoadAd() {
    SecondMediationSdk::Record().Write(JsonLine("load_banner").Text("ad_unit", adUnitId_));
    SecondMediationState& state = TheSecondMediationState();
    std::optional<SecondMediationInventory> inventory;
    {
        std::lock_guard lock(state.mutex);
        const auto found = state.inventories.find(adUnitId_);
        // A copy, so a SetInventory during the load does not change this answer.
        if (found != state.inventories.end()) inventory = found->second;
    }
    // Set on the caller's thread before the answer starts, so OnLoaded can already read it through
    // GetResponseInfo. A load without fill keeps the response of an earlier one.
    if (inventory && inventory->fills) response_ = inventory->response;
    auto loaded = OnLoaded;
    auto failed = OnFailedToLoad;
    auto paid = OnPaid;
    OnSdkThread([inventory, loaded, failed, paid] {
        // A unit with no inventory and one set not to fill give the same error.
        if (!inventory || !inventory->fills) {
            if (failed) failed(SecondMediationError{3, "No fill."});
            return;
        }
        if (loaded) loaded();
        if (paid) paid(inventory->paid);
    });
}

void SecondMediationBannerView::Show() {
    SecondMediationSdk::Record().Write(JsonLine("show_banner").Text("ad_unit", adUnitId_));
    visible_ = true;
}

void SecondMediationBannerView::Hide() {
    SecondMediationSdk::Record().Write(JsonLine("hide_banner").Text("ad_unit", adUnitId_));
    visible_ = false;
}

void SecondMediationBannerView::Destroy() {
    SecondMediationSdk::Record().Write(JsonLine("destroy_banner").Text("ad_unit", adUnitId_));
    destroyed_ = true;
    visible_ = false;
    OnLoaded = nullptr;
    OnFailedToLoad = nullptr;
    OnClicked = nullptr;
    OnPaid = nullptr;
    OnOpened = nullptr;
    OnClosed = nullptr;
}

std::optional<SecondMediationResponseInfo> SecondMediationBannerView::GetResponseInfo() const { return response_; }

std::shared_ptr<SecondMediationBannerView> SecondMediationSdk::CreateBannerView(std::string_view adUnitId,
                                                                                SecondMediationAdSize size) {
    Record().Write(JsonLine("create_banner_view")
                       .Text("ad_unit", adUnitId)
                       .Integer("width", size.width)
                       .Integer("height", size.height)
                       .Boolean("adaptive", size.adaptive));
    auto view = std::make_shared<SecondMediationBannerView>(std::string(adUnitId), size);
    std::lock_guard lock(TheSecondMediationState().mutex);
    // The newest banner replaces the one remembered before, even if that one is still alive.
    TheSecondMediationState().banner = view;
    return view;
}

int SecondMediationSdk::ScreenWidth() {
    // Converts pixels to density-independent units: 1080 pixels at 480 dpi give a density of 3 and
    // a width of 360. The floor of 1 keeps the width in pixels below 160 dpi and avoids dividing
    // by zero when the dpi is 0.
    const float density = std::max(1.0f, Engine::Screen::Dpi() / 160.0f);
    return static_cast<int>(static_cast<float>(Engine::Screen::Width()) / density);
}

std::shared_ptr<SecondMediationBannerView> SecondMediationSdk::CurrentBanner() {
    std::lock_guard lock(TheSecondMediationState().mutex);
    auto view = TheSecondMediationState().banner.lock();
    // A destroyed banner counts as none even while its holder keeps the object.
    return view && !view->IsDestroyed() ? view : nullptr;
}

bool SecondMediationSdk::TapBanner() {
    auto view = CurrentBanner();
    // A hidden banner cannot be tapped: nothing is called and no thread starts.
    if (!view || !view->Visible()) return false;
    auto clicked = view->OnClicked;
    auto opened = view->OnOpened;
    auto closed = view->OnClosed;
    // One thread calls all three, so they arrive in this order.
    OnSdkThread([clicked, opened, closed] {
        if (clicked) clicked();
        if (opened) opened();
        if (closed) closed();
    });
    return true;
}

ServiceRecord& SecondMediationSdk::Record() {
    static ServiceRecord record("second_mediation.jsonl");
    return record;
}

void SecondMediationSdk::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void SecondMediationSdk::Uninstall() {
    // Runs before the record loses its folder, so callbacks still pending can write their lines.
    ResetForTests();
    Record().Open(std::nullopt);
}

void SecondMediationSdk::SetRequestConfigurationUnspecified() {
    Record().Write(JsonLine("set_request_configuration").Text("child_directed", "unspecified").Text("under_age", "unspecified"));
}

void SecondMediationSdk::Initialize(std::function<void(const AdapterStates&)> completion) {
    Record().Write(JsonLine("initialize"));
    OnSdkThread([completion = std::move(completion)] {
        {
            std::lock_guard lock(TheSecondMediationState().mutex);
            TheSecondMediationState().initialized = true;
        }
        if (completion) completion(AdapterStates{{"StandInNetwork", "Ready"}});
    });
}

void SecondMediationSdk::OpenAdInspector(std::function<void(std::optional<SecondMediationError>)> done) {
    Record().Write(JsonLine("open_ad_inspector"));
    OnSdkThread([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void SecondMediationSdk::LoadRewarded(std::string_view adUnitId, LoadCallback callback) {
    Record().Write(JsonLine("load_rewarded").Text("ad_unit", adUnitId));
    Load(adUnitId, std::move(callback));
}

void SecondMediationSdk::LoadInterstitial(std::string_view adUnitId, LoadCallback callback) {
    Record().Write(JsonLine("load_interstitial").Text("ad_unit", adUnitId));
    Load(adUnitId, std::move(callback));
}

void SecondMediationSdk::Load(std::string_view adUnitId, LoadCallback callback) {
    SecondMediationState& state = TheSecondMediationState();
    std::optional<SecondMediationInventory> inventory;
    {
        std::lock_guard lock(state.mutex);
        const auto found = state.inventories.find(adUnitId);
        if (found != state.inventories.end()) inventory = found->second;
    }
    // The view may point to text that is gone by the time the thread runs, so the name is copied
    // first.
    const std::string unit(adUnitId);
    OnSdkThread([unit, inventory, callback = std::move(callback)] {
        if (!callback) return;
        if (!inventory || !inventory->fills) {
            callback(nullptr, SecondMediationError{3, "No fill."});
            return;
        }
        // The callback receives the only reference, so an ad it does not keep is destroyed at
        // once.
        callback(std::make_shared<SecondMediationAd>(unit, *inventory), std::nullopt);
    });
}

void SecondMediationSdk::SetInventory(std::string_view adUnitId, SecondMediationInventory inventory) {
    std::lock_guard lock(TheSecondMediationState().mutex);
    // Replaces an earlier entry for the unit; ads already loaded keep their own copy.
    TheSecondMediationState().inventories[std::string(adUnitId)] = std::move(inventory);
}

bool SecondMediationSdk::TapClose() {
    SecondMediationState& state = TheSecondMediationState();
    std::shared_ptr<SecondMediationAd> ad;
    {
        std::lock_guard lock(state.mutex);
        ad = state.onScreen.lock();
        // Forgotten at once, so a second tap answers false, as does a tap after the holder dropped
        // the ad.
        state.onScreen.reset();
    }
    if (ad == nullptr) return false;
    Record().Write(JsonLine("tap_close"));
    auto closed = ad->OnClosed;
    // Taken out of the ad, so one reward cannot be paid twice.
    auto reward = std::exchange(ad->onReward_, nullptr);
    OnSdkThread([closed, reward] {
        // The reward comes before the closing, so a close handler can already see that it was
        // earned.
        if (reward) reward();
        if (closed) closed();
    });
    return true;
}

void SecondMediationSdk::FailNextShow(std::string message) {
    std::lock_guard lock(TheSecondMediationState().mutex);
    TheSecondMediationState().showFailures.push_back(std::move(message));
}

std::thread::id SecondMediationSdk::LastCallbackThread() {
    std::lock_guard lock(TheSecondMediationState().mutex);
    return TheSecondMediationState().lastThread;
}

// Joins outside the lock, because the threads need it to finish, and repeats because a callback
// may start another. Calling it from a callback would make a thread join itself.
void SecondMediationSdk::WaitForCallbacks() {
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(TheSecondMediationState().mutex);
            threads.swap(TheSecondMediationState().threads);
        }
        if (threads.empty()) return;
        for (std::thread& thread : threads) thread.join();
    }
}

void SecondMediationSdk::ResetForTests() {
    // Must precede the lock, which it takes itself; it also keeps a late callback from changing
    // the state after it is cleared.
    WaitForCallbacks();
    SecondMediationState& state = TheSecondMediationState();
    std::lock_guard lock(state.mutex);
    state.inventories.clear();
    state.onScreen.reset();
    state.banner.reset();
    state.showFailures.clear();
    state.initialized = false;
}

}  // namespace Platform::Services
