#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/daily/IDailyGiftPopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class DailyGiftView;

// The daily gift popup: the header, the description, the four gift cards in a column with a
// separator under the first (card i at anchored y -34, then -143, -223, -303), the coin counter and
// the close button. The controller fills it through DailyGiftPopupModel; the cards follow their
// slots. Opening slows the background particles down, closing speeds them up again. Its template is
// built in code. Spawned for one opening. Main thread only.
class DailyGiftPopupView final : public Platform::Engine::Cloneable<DailyGiftPopupView, IDailyGiftPopupView> {
public:
    static constexpr float GIFT_HALF_HEIGHT = 34;
    static constexpr float GIFT_MARGIN = 12;
    static constexpr float SEPARATOR_MARGIN = 20;
    static constexpr float SEPARATOR_HEIGHT = 1;
    static constexpr float FADE_VIEW_SECONDS = 0.5f;
    static constexpr float PARTICLE_FADE_SECONDS = 0.1f;
    static constexpr float COIN_COUNT_SECONDS = 0.5f;

    static DailyGiftPopupView& MakeTemplate();
    static const DailyGiftPopupView& Template();
    // Card i's distance below the holder's top: 34 for the first, 109 + 34 + (i - 1) × 80 after it.
    static float CardY(std::int32_t index);

    DailyGiftPopupView() = default;
    DailyGiftPopupView(const DailyGiftPopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const DailyGiftPopupModel& model) override;
    void SetCoinHolder(const DailyGiftCoinCounterModel& model) override;
    void UpdateGift(std::int32_t claimed, std::int32_t unlocked, bool playUnlock) override;
    void FadeView(float alpha) override;
    void AnimateFadePanel(float alpha, float duration) override;
    void ChangeDescription(const std::string& text) override;
    void OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) override;
    void FadeParticles(float alpha) override;
    void RemoveRewardedCallbacks() override;
    std::shared_ptr<Platform::Engine::Sprite> PatternSprite() const override { return patternSprite; }

    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;

    DailyGiftView* Card(std::size_t index) const { return index < _cards.size() ? _cards[index] : nullptr; }
    float ParticleAlpha() const { return _particleAlpha; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Image* separatorImage = nullptr;
    Platform::Engine::RectTransform* giftHolder = nullptr;
    const DailyGiftView* cardTemplate = nullptr;
    Platform::Engine::Text* coinText = nullptr;
    Platform::Engine::Image* coinIcon = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::CanvasGroup* coinHolderGroup = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> coinSprite;
    std::shared_ptr<Platform::Engine::Sprite> hintSprite;
    std::shared_ptr<Platform::Engine::Sprite> patternSprite;

protected:
    void OnDestroy() override;

private:
    std::array<DailyGiftView*, 4> _cards{};
    Platform::Tween::Tweener _coinCount;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    Platform::Tween::Tweener _viewFade;
    Platform::Tween::Tweener _coinFade;
    Platform::Tween::Tweener _panelFade;
    float _particleAlpha = 1;
};

}  // namespace Game
