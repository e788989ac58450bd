#pragma once

#include "game/shell/events/DailyTransitionPopupEvent.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Game {

class ColorProvider;
class DailyTransitionPopupView;

// The daily transition's loading overlay: DailyTransitionPopupEvent opens it at once, on top of
// whatever is open. Its texts are the localised "DailyPuzzleText" and "DailyPuzzleLoadingText"
// followed by one of its LOADING_TEXT_COUNT variants (0 to 8), drawn from the shared generator; the
// overlay closes itself after the event's end callback has run, once its animation has faded out.
// On the PopupOverlay layer, with the safe area, no fade panel and no close button. An eager service
// of the menu scene; main thread.
class DailyTransitionPopupViewController final : public BasePopupViewController<DailyTransitionPopupView> {
    using Base = BasePopupViewController<DailyTransitionPopupView>;

public:
    static constexpr const char* LOADING_TEXT_KEY = "DailyPuzzleLoadingText";
    static constexpr const char* DAILY_PUZZLE_TEXT_KEY = "DailyPuzzleText";
    static constexpr int LOADING_TEXT_COUNT = 9;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }
    Game::SortingLayerType SortingLayerType() const override { return Game::SortingLayerType::PopupOverlay; }

    const DailyTransitionPopupEvent& LastEvent() const { return _event; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Loading; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;

private:
    void OnDailyTransitionPopup(const DailyTransitionPopupEvent& event);

    ColorProvider* _colorProvider = nullptr;
    DailyTransitionPopupEvent _event;
};

}  // namespace Game
