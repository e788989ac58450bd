#pragma once

#include <functional>
#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct BaseButtonModel;
struct DailyEndgameModel;
struct DailyEndgameTextColorModel;

// The daily end screen's view as its controller sees it.
class IDailyEndgameView : public BasePopupView {
public:
    virtual void Initialize(const DailyEndgameModel& model) = 0;
    virtual void SetTexts(const std::string& headerText, const std::string& stageText, const DailyEndgameTextColorModel& colors) = 0;
    virtual void SetPlayButton(const BaseButtonModel& model) = 0;
    virtual void SetBackButton(const BaseButtonModel& model) = 0;
    // The coin counter, showing `amount` without animation; a tap runs `onClick`.
    virtual void SetCoinHolder(std::int32_t amount, std::function<void()> onClick) = 0;
    virtual void SetRewardedButton(const BaseButtonModel& model) = 0;
    virtual void DisablePlayButton() = 0;
    virtual void FadePopup(float duration, float alpha, std::function<void()> onComplete = {}) = 0;
    // The rewards were paid `multiplier` times in all: their amounts say so and the ad button goes.
    virtual void OnRewardedWatched(std::int32_t multiplier) = 0;
    virtual void OrbRewardClaimMovementAnimation(bool isLastStage) = 0;
    virtual void OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) = 0;

protected:
    IDailyEndgameView() = default;
    IDailyEndgameView(const IDailyEndgameView& other) = default;
};

}  // namespace Game
