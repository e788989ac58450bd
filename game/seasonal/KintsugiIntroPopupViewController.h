#pragma once

#include <cstdint>
#include <functional>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class IKintsugiIntroPopupView;
class KintsugiService;
struct KintsugiIntroStartEvent;

// The vase-repair event's introduction in the menu. KintsugiIntroStartEvent opens it on top at once
// with the introduction's sound and, 20 s later for the first introduction ever (at once for a
// week's), calls the event's OnBeforeIntroEnded, which opens the event popup behind it. Building
// hands the view its model (the first introduction while "KintsugiFirstUnlock" is unset), marks the
// introduction seen and, 2 s later, starts the introduction's music. Every frame of the long
// sequence counts a press of the pointer; at the sequence's end "intro_animation_ended" reports the
// count (0 without any) and the introduction closes. Main thread only.
class KintsugiIntroPopupViewController final : public BasePopupViewController<IKintsugiIntroPopupView> {
    using Base = BasePopupViewController<IKintsugiIntroPopupView>;

public:
    static constexpr float FIRST_EVER_POPUP_DELAY = 20.0f;
    static constexpr float THEME_DELAY = 2.0f;

    ~KintsugiIntroPopupViewController() override;
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    std::int32_t TapCount() const { return _tapCount; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Daily; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;

private:
    void OnPopupEvent(const KintsugiIntroStartEvent& event);
    void OnIntroAnimUpdate();
    void OnBeforeIntroEnded() {}
    void OnIntroEnded();
    void PlayKintsugiTheme();

    KintsugiService* _kintsugiService = nullptr;
    std::function<void(bool)> _onBeforeIntroEnded;
    std::int32_t _tapCount = 0;
    Platform::Tween::Tween _popupDelay;
    Platform::Tween::Tween _themeDelay;
};

}  // namespace Game
