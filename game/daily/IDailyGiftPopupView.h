#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Game {

struct DailyGiftCoinCounterModel;
struct DailyGiftPopupModel;

// The daily gift popup's view as its controller sees it.
class IDailyGiftPopupView : public BasePopupView {
public:
    virtual void Initialize(const DailyGiftPopupModel& model) = 0;
    virtual void SetCoinHolder(const DailyGiftCoinCounterModel& model) = 0;
    // Card `claimed` shows its claim; card `unlocked` (none for -1) its unlock when `playUnlock`.
    virtual void UpdateGift(std::int32_t claimed, std::int32_t unlocked, bool playUnlock) = 0;
    virtual void FadeView(float alpha) = 0;
    virtual void AnimateFadePanel(float alpha, float duration) = 0;
    virtual void ChangeDescription(const std::string& text) = 0;
    virtual void OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) = 0;
    virtual void FadeParticles(float alpha) = 0;
    virtual void RemoveRewardedCallbacks() = 0;
    virtual std::shared_ptr<Platform::Engine::Sprite> PatternSprite() const = 0;

protected:
    IDailyGiftPopupView() = default;
    IDailyGiftPopupView(const IDailyGiftPopupView& other) = default;
};

}  // namespace Game
