#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/BaseBannerController.h"
#include "sdk/monetization/ads/BaseInterstitialController.h"
#include "sdk/monetization/ads/BaseRewardedController.h"

namespace Lanmere::Corvane::Monetization::Internal {

// One ad type's component of a manager: the active one (the real controller or a placeholder) and
// the real controller, kept from the first assignment for the life of the manager. Assigning never
// activates a new controller (its owner initialises it); switching between a stored controller and
// a placeholder deactivates or activates the stored one, and placeholders are never switched.
template <class Interface, class Base>
class AdComponentSlot {
public:
    Interface* Active() const { return active_; }
    Base* Stored() const { return stored_.get(); }

    // A new component: the first real controller is stored; anything else replaces the active one.
    void Assign(std::unique_ptr<Interface> value) {
        if (stored_ == nullptr && dynamic_cast<Base*>(value.get()) != nullptr) {
            stored_.reset(static_cast<Base*>(value.release()));
            other_.reset();
            active_ = stored_.get();
            return;
        }
        std::unique_ptr<Interface> replaced = std::move(other_);  // dropped after the switch
        if (stored_ != nullptr && active_ == stored_.get()) stored_->Deactivate();
        other_ = std::move(value);
        active_ = other_.get();
    }

    // The stored controller again; activated when something else was active.
    void AssignStored() {
        if (stored_ == nullptr || active_ == stored_.get()) return;
        stored_->Activate();
        active_ = stored_.get();
        other_.reset();
    }

    // Installs a fresh P unless the active component is already exactly a P.
    template <class P>
    void Install() {
        if (active_ != nullptr && typeid(*active_) == typeid(P)) return;
        Assign(std::make_unique<P>());
    }

private:
    Interface* active_ = nullptr;
    std::unique_ptr<Base> stored_;
    std::unique_ptr<Interface> other_;
};

// The base of every ad manager, the binding to one mediation SDK. Per ad type it decides on each
// load whether the adapter's real controller or a gating placeholder is active: Play Pass, then the
// admin's forced status, then no ads (banner only), then the level and day conditions under the
// type's AND or OR logic. The interstitial turns on one level before its minimum level, so that an
// ad is ready when the player reaches it; no-ads users keep it (its CanShow answers for them), and
// rewarded ads are gated by Play Pass only. The real controller is made once, through the adapter's
// activation, and initialised once; later switches only deactivate and reactivate it (refreshing its
// ad unit ids). An adapter that provides none leaves the type's generic placeholder, and the next
// load asks again. Main thread.
class BaseAdManager : public IAdManager {
public:
    IBannerController* Banner() override { return banner_.Active(); }
    IInterstitialController* Interstitial() override { return interstitial_.Active(); }
    IRewardedController* RewardedVideo() override { return rewarded_.Active(); }
    void LoadBannerComponent() override;
    void LoadInterstitialComponent() override;
    void LoadRewardedComponent() override;

    IBannerController* BannerComponent() const { return banner_.Active(); }
    IInterstitialController* InterstitialComponent() const { return interstitial_.Active(); }
    IRewardedController* RewardedVideoComponent() const { return rewarded_.Active(); }
    // The component setters the adapters' activations use.
    void SetBannerComponent(std::unique_ptr<IBannerController> value) { banner_.Assign(std::move(value)); }
    void SetInterstitialComponent(std::unique_ptr<IInterstitialController> value) { interstitial_.Assign(std::move(value)); }
    void SetRewardedVideoComponent(std::unique_ptr<IRewardedController> value) { rewarded_.Assign(std::move(value)); }

    // The real controllers, once an adapter gave them.
    BaseBannerController* StoredBannerComponent() const { return banner_.Stored(); }
    BaseInterstitialController* StoredInterstitialComponent() const { return interstitial_.Stored(); }
    BaseRewardedController* StoredRewardedVideoComponent() const { return rewarded_.Stored(); }

    // Set by an adapter's InitializeSDK on its first run.
    bool InitInvoked() const { return initInvoked_; }

protected:
    bool initInvoked_ = false;

private:
    void ActivateBanner();
    void ActivateInterstitial();
    void ActivateRewarded();

    AdComponentSlot<IBannerController, BaseBannerController> banner_;
    AdComponentSlot<IInterstitialController, BaseInterstitialController> interstitial_;
    AdComponentSlot<IRewardedController, BaseRewardedController> rewarded_;
};

}  // namespace Lanmere::Corvane::Monetization::Internal
