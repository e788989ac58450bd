#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BaseRewardView;
class ButtonBadgeView;
class CustomGridLayout;
class LanguageService;
class OfferButtonController;
struct RewardPrefabConfig;
class RoundedButtonView;
struct TimedOfferPopupModel;

// The timed offer's popup: title, description, the timer on a pill as wide as its text plus 32,
// the old price struck through, the discount badge, the reward cards in a grid and the buy pill.
// The timer's leading icon markup shows as the timer's icon image. Its opening starts from a transparent main group, runs the popup opening and pops the badge;
// FadeIn and FadeOut move the fade panel (0.25 s) and the glow that stands for the offer's
// particles (0.7 s in, 0.15 s out). The close button is white on no background. Spawned at each
// opening by its factory, destroyed after it closes; the template is built in code.
class TimedOfferPopupView final : public Platform::Engine::Cloneable<TimedOfferPopupView, BasePopupView> {
public:
    static constexpr float TIMER_BG_PADDING = 32;
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float PARTICLE_FADE_IN_DURATION = 0.7f;
    static constexpr float PARTICLE_FADE_OUT_DURATION = 0.15f;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const TimedOfferPopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void FadeIn();
    void FadeOut();

    Platform::Engine::Color CloseButtonBackgroundColor() const override { return {0, 0, 0, 0}; }
    Platform::Engine::Color CloseButtonIconColor() const override { return {1, 1, 1, 1}; }

    const std::vector<BaseRewardView*>& RewardViews() const { return _rewardViews; }

    // A label's text without its leading inline-icon markup, and whether that markup held a sprite.
    struct InlineIconText {
        std::string text;
        bool hasIcon = false;
    };
    static InlineIconText SplitInlineIcon(const std::string& text);

    static TimedOfferPopupView& MakeTemplate();
    static const TimedOfferPopupView& Template();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::RectTransform* timerBackground = nullptr;
    Platform::Engine::Image* timerIcon = nullptr;   // the clock the timer's icon markup names
    Platform::Engine::Text* oldPriceText = nullptr;
    Platform::Engine::RectTransform* oldPriceStrike = nullptr;
    ButtonBadgeView* discountBadge = nullptr;
    RoundedButtonView* buyButton = nullptr;
    CustomGridLayout* rewardGrid = nullptr;
    Platform::Engine::CanvasGroup* mainCanvasGroup = nullptr;
    Platform::Engine::Image* particleGlow = nullptr;

protected:
    void OnDestroy() override;

private:
    void SetParticleAlpha(float to, float duration);

    RewardPrefabConfig* _rewardPrefabConfig = nullptr;
    LanguageService* _languageService = nullptr;
    std::shared_ptr<OfferButtonController> _buyButtonController;   // null in the template
    std::vector<BaseRewardView*> _rewardViews;
    Platform::Tween::Sequence _opening;
    Platform::Tween::Tweener _particles;
};

}  // namespace Game
