#pragma once

#include <cstdint>
#include <functional>

#include "game/quest/SubPopupBlocker.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine { class Routine; }

namespace Game {

class AnalyticsEventDispatcher;
class DailyQuestPopupViewController;
class DailyQuestService;
class IKoiSelectionPopupView;
class MonoActionService;
struct FishConfig;
struct FishSkeletonConfig;
struct OpenKoiSelectionPopupEvent;

// The koi selection popup over the daily quest popup: OpenKoiSelectionPopupEvent opens it on top
// with the collected koi, newest first, and no card chosen; the header shows the newest koi.
// Choosing a card (a Selection haptic, the release sound) moves the pond points to that koi and
// shows its name and description; its "show" button reports "koi_selection_popup_fish_used",
// closes the popup and a frame later lets the koi swim into the quest popup's pond. Every close
// reports "koi_selection_popup_closed" and calls the opener with -1. The popup's sub-popup token
// is held with the quest service from the event until it closes (or the scene ends). Registered in
// the scenes that show the quest popup; main thread only.
class KoiSelectionPopupViewController final : public BasePopupViewController<IKoiSelectionPopupView> {
    using Base = BasePopupViewController<IKoiSelectionPopupView>;

public:
    static constexpr const char* POPOVER_TEXT_COLOR_HEX = "#005B6D";
    static constexpr const char* POPOVER_COLOR_HEX = "#81EAFF";
    static constexpr const char* HIGHLIGHT_COLOR = "#021721";
    static constexpr float SECOND_POPOVER_X_OFFSET = 98;
    static constexpr const char* POPOVER_TEXT2_KEY = "KoiSetPopover";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    ColorType FadeColorType() const override { return ColorType::TutorialFadePanel; }

    void OnCardSelected(std::int32_t fishId);
    void OnShowKoiFishButtonPressed(std::int32_t fishId);
    // The close button's highlight with the "KoiSetPopover" popover beside it, after the frame.
    void HighlightCloseButton();

    int openings = 0;   // OpenKoiSelectionPopupEvent handled
    const SubPopupBlocker* Blocker() const { return &_subPopupBlocker; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::KoiSelection; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override;
    void OnBuild() override;
    void OnClose() override;

private:
    void OnOpenKoiSelectionPopup(const OpenKoiSelectionPopupEvent& event);
    void ShowKoiTexts(std::int32_t fishId, bool animated);
    Platform::Engine::Routine ShowKoiRoutine(std::int32_t fishId);
    Platform::Engine::Routine HighlightCloseButtonRoutine();

    DailyQuestService* _dailyQuestService = nullptr;
    FishConfig* _fishConfig = nullptr;
    FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    DailyQuestPopupViewController* _dailyQuestPopupViewController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    std::function<void(std::int32_t)> _onCloseAction;
    bool _isOpen = false;
    SubPopupBlocker _subPopupBlocker;
};

}  // namespace Game
