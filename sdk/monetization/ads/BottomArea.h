#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/ui/Image.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/PenaltyManager.h"

namespace Platform::Engine {
class CloneMap;
class Sprite;
}  // namespace Platform::Engine

namespace Lanmere::Corvane::Tools {

namespace Internal {
class BaseBottomAreaBlocker;
}

// The hard penalty skin's pictures: while its object is shown it shows picture 0 at once and then,
// every second of game time, the next one, wrapping after the last; hiding the object stops it and
// showing it again starts from picture 0. Without pictures it shows none.
class NoConnectionHardBanner final : public Platform::Engine::Cloneable<NoConnectionHardBanner> {
public:
    Platform::Engine::ObjectRef<Platform::Engine::Image> _bannerImage;
    std::vector<std::shared_ptr<Platform::Engine::Sprite>> _hardBannerImages;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::RoutineHandle cycle_;
};

// The penalty skin on the safe area: a soft banner and a hard banner object, one shown at a time.
class PenaltySkin final : public Platform::Engine::Cloneable<PenaltySkin> {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _hardBanner;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _softBanner;

    void ActivateSoftBanner();
    void ActivateHardBanner();
    void DeactivateAll();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

// The band on the SDK's overlay canvas as high as the banner plus the device's bottom inset; it
// carries the penalty skin.
class SafeArea final : public Platform::Engine::Cloneable<SafeArea> {
public:
    static constexpr int AREA_WIDTH = 320;

    Platform::Engine::ObjectRef<PenaltySkin> _penaltySkin;
    bool _softPenaltyActive = false;
    bool _hardPenaltyActive = false;
    // The band's height ÷ the screen height, without the bottom inset.
    float relativeHeight = 0;

    // Takes the skins the banner background allows.
    void Init();
    // The banner's size in density-independent units; the zero size collapses the band.
    void SetSize(Platform::Engine::Vector2Int size);
    // Red or Black: the hard skin when allowed, else the soft one when allowed; Yellow: the soft one
    // when allowed; otherwise none.
    void ChangeSkin(Penalty penalty);
    void SetActive(bool active);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

// The band behind the banner itself: its background colour and an optional close button, shown
// while close-button listeners are present.
class BannerArea final : public Platform::Engine::Cloneable<BannerArea> {
public:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> _closeButtonObj;
    Platform::Engine::ObjectRef<Platform::Engine::Image> _bg;
    float relativeHeight = 0;

    // The background colour from the banner configuration (an HTML colour text; an unreadable one
    // leaves the image's colour); shows the close button when listeners are already present.
    void Init();
    void SetSize(float width, float height);
    // Anchors the band from the bottom to the top of the rectangle (screen pixels).
    void SetSize(const Platform::Engine::Rect& rect);
    void AddCloseButtonListener(const Listener<void()>& listener);
    void RemoveCloseButtonListener(const Listener<void()>& listener);
    // The close button was pressed: its listeners, through SafeInvoke.
    void PressCloseButton();
    void SetActive(bool active);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

// The native view that covers a configured height at the bottom of the screen while the banner
// shows (the platform's bottom blocker; none on platforms without one, or without a height).
class BlockedArea {
public:
    BlockedArea();
    ~BlockedArea();
    BlockedArea(const BlockedArea&) = delete;
    BlockedArea& operator=(const BlockedArea&) = delete;

    void Init();
    // True makes the native view with the current height, false removes it; nothing without one.
    void SetActive(bool active);
    // The height the configuration gives now, in pixels.
    int Height() const;
    float GetBannerRelativeHeight() const;
    bool HasBlocker() const { return _blocker != nullptr; }

private:
    std::unique_ptr<Internal::BaseBottomAreaBlocker> _blocker;
    std::function<int()> _getHeight;
    Monetization::BlockedAreaConfig _blockedAreaConfig;
};

// The three areas the SDK keeps at the bottom of the screen so that game screens can make room for
// the banner: the safe area (with the penalty skin), the banner area and the blocked area. The
// banner controller creates one and switches it as the banner's blockers change; the last created
// is the one the static reads answer for. Visibility listeners receive (safe relative height,
// banner relative height); they come as a scene-scoped list, emptied at every scene unload, and a
// persistent one, all called through SafeInvoke. Main thread.
class BottomArea {
public:
    using VisibilityListener = Listener<void(float, float)>;

    // Makes the safe and banner areas from the SDK's templates under its overlay canvas, and the
    // blocked area.
    BottomArea();
    ~BottomArea();
    BottomArea(const BottomArea&) = delete;
    BottomArea& operator=(const BottomArea&) = delete;

    // Shows the areas at the banner's size (728 × 90 on tablets, 320 × 48 otherwise), skins the
    // safe area by the penalty status and follows it, and tells the visibility listeners. Does
    // nothing while active.
    void Activate(Platform::Engine::Vector2Int size);
    // Collapses and hides the areas, tells the listeners (0, 0) and stops following the penalty.
    // Does nothing while inactive.
    void Deactivate();
    // Sizes the banner area, and makes (true) or removes (false) the native blocker.
    void SetBannerArea(bool isActive, float width, float height);

    SafeArea& GetSafeArea() { return *_safeArea; }
    BannerArea& GetBannerArea() { return *_bannerArea; }
    BlockedArea& GetBlockedArea() { return _blockedArea; }
    static bool IsActive();

    // The last created area's relative heights; 0 when no area exists.
    static float RelativeSafeHeight();
    static float RelativeBannerHeight();

    static void AddListener(const VisibilityListener& listener);
    static void RemoveListener(const VisibilityListener& listener);
    static void AddPersistentListener(const VisibilityListener& listener);
    static void RemovePersistentListener(const VisibilityListener& listener);
    // Forwarded to the banner area (kept until one exists).
    static void AddCloseButtonListener(const Listener<void()>& listener);
    static void RemoveCloseButtonListener(const Listener<void()>& listener);

    // Writes "TriggerVisibilityChanged" to the engine's log and calls the scene-scoped visibility
    // listeners with (0, 0); the persistent ones are not called.
    static void TriggerVisibilityChanged();

    // Test fixtures: no area, no listeners.
    static void ResetForTests();

private:
    void OnPenaltyChanged(Penalty penalty);

    Platform::Engine::ObjectRef<SafeArea> _safeArea;
    Platform::Engine::ObjectRef<BannerArea> _bannerArea;
    BlockedArea _blockedArea;
};

// The SDK's templates of the safe area (with its penalty skins) and the banner area, entered in the
// engine's template catalogue under the names the SDK's build settings give them.
class BottomAreaTemplates {
public:
    BottomAreaTemplates() = delete;

    static constexpr std::string_view SafeArea = "Corvane/SafeArea";
    static constexpr std::string_view BannerArea = "Corvane/BannerArea";
    // The skins' colours: the soft banner, and the hard banner's two pictures.
    static constexpr std::uint32_t SOFT_SKIN_RGBA = 0xF2B233FF;
    static constexpr std::uint32_t HARD_SKIN_RGBA[2] = {0xD9362EFF, 0x1F1F1FFF};

    static void Register();
};

}  // namespace Lanmere::Corvane::Tools
