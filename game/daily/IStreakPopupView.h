/*
 * Pure interface for filling a streak popup in one call and then changing it piece by piece. The
 * getters hand out plain pointers for wiring and animation; the caller doesn't own them and has to
 * allow for null.
 */
#pragma once

#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

class RoundedButtonView;
struct StreakCoinCounterModel;
struct StreakPopupModel;

// The streak popup's view as its controller sees it.
class IStreakPopupView : public BasePopupView {
public:
    // Both models are only forward declared here, so a caller that builds them needs
    // StreakPopupModel.h as well.
    virtual void InitializeView(const StreakPopupModel& model, const StreakCoinCounterModel& coins) = 0;
    virtual Platform::Engine::CanvasGroup* ReviveSection() const = 0;
    virtual RoundedButtonView* ReviveWithAdsButton() const = 0;
    virtual RoundedButtonView* ReviveWithCoinsButton() const = 0;
    virtual RoundedButtonView* StartOverButton() const = 0;
    virtual void SetCoinHolderVisible(bool visible) = 0;
    virtual void SetCloseButtonPanelVisible(bool visible) = 0;
    virtual void SetStreakText(const std::string& text) = 0;
    virtual void SetDescriptionText(const std::string& text) = 0;
    virtual void HidePanelButton() = 0;
    // True leaves the coin button active and the ad button inactive; false does the reverse.
    virtual void ReviveWithCoinsActivated(bool activated) = 0;
    virtual void StreakReviveAnimation() = 0;
    virtual void StreakLostAnimation() = 0;

protected:
    IStreakPopupView() = default;
    IStreakPopupView(const IStreakPopupView& other) = default;
};

}  // namespace Game
