#pragma once

#include <cstdint>
#include <utility>

#include "framework/facades/Rect.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {

// Fits a rectangle (its own, unless another is set) to the device's safe area: its anchors become
// the safe area's share of the screen, optionally leaving room at the bottom for the SDK's banner
// strip (isBannerAreaEnabled), keeping the bottom anchor at 0 (isScaleForIphone) or also scaling the
// rectangle by the safe area's share of the screen height (isAutoScale). It calculates itself when
// it is created (and whenever its owner calls Calculate) and, from its first Apply on, follows the
// banner strip as a persistent bottom-area listener until it is destroyed.
//
// The safe area comes from the device-facts facade; when that has none (an empty rectangle, as
// without the SDK), the engine's own safe area stands in. A zero screen size leaves the anchors as
// they are instead of dividing by zero. In the engine's editor with simulateOnPlay, a screen that
// matches one of the simulated devices takes that device's safe area. Main thread only.
class SafeAreaAdjuster final : public Platform::Engine::Cloneable<SafeAreaAdjuster> {
public:
    enum class SimulateType : std::int32_t {
        None = 0,
        IPhoneXAndXs = 1,
        IPhoneXR = 2,
        IPhoneXsMax = 3,
        IPadPro11 = 4,
        IPadPro1293Rd = 5,
    };

    SafeAreaAdjuster() = default;
    // A copy keeps the settings and the adjusted rectangle (pointed at the copy's), not the
    // subscription.
    SafeAreaAdjuster(const SafeAreaAdjuster& other);
    ~SafeAreaAdjuster() override { Unsubscribe(); }

    bool isBannerAreaEnabled = false;
    bool isAutoScale = false;
    bool isScaleForIphone = false;
    bool simulateOnPlay = true;
    SimulateType simulateType = SimulateType::None;

    // The adjusted rectangle; the adjuster's own until one is set.
    Platform::Engine::RectTransform* AdjustedRect() const { return rect_.Get(); }
    void SetAdjustedRect(Platform::Engine::RectTransform* rect) { rect_ = rect; }

    void Calculate();
    // Sets the anchors from the safe area (less the banner strip's share when enabled); the
    // bottom-area listener. The second argument is not used.
    void Apply(float relativeSafeHeight, float relativeBannerHeight);
    // The safe area with its bottom edge raised by `share` of its height.
    static Corvane::Rect RecalculateSafeAreaForBanner(Corvane::Rect safeArea, float share);
    // Local scale (r, r, 1), r = GetHeightRate().
    void AdjustScale();
    // The safe area's height over the screen's, clamped to [0, 1] (0 for a zero screen).
    float GetHeightRate() const;
    static std::pair<std::int32_t, std::int32_t> GetNormalScreenSize();
    bool isLandscape() const;
    SimulateType GetSimulateTypeFromCurrentResolution() const;
    Corvane::Rect GetSimulationSafeArea(SimulateType type) const;
    std::pair<std::int32_t, std::int32_t> GetSimulationResolution(SimulateType type) const;

    Corvane::Rect SafeArea() const { return _safeArea; }
    std::pair<std::int32_t, std::int32_t> ScreenSize() const { return _screenSize; }
    bool IsSubscribed() const { return _isSubscribed; }

protected:
    void Awake() override { Calculate(); }
    void OnDestroy() override { Unsubscribe(); }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void Unsubscribe();

    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> rect_;
    Corvane::Rect _safeArea;
    std::pair<std::int32_t, std::int32_t> _screenSize{0, 0};
    bool _isSubscribed = false;
};

}  // namespace Lanmere::Tandrel::View
