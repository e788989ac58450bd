#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/ClaimPopupModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Lanmere::Tandrel::View { class Button; }

namespace Platform::Engine {
class CloneMap;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class ClaimAnimation;
class BaseRewardView;
class CustomGridLayout;
class LanguageService;
struct RewardPrefabConfig;
class SoundManager;

// The view of the claim popups (the claim popup and the gift-box claim popup share it; TInterface is
// the view interface its controller sees, TModel the model it is initialised with). It shows the
// title, the description line (when the model has one), a card per reward laid out by the reward
// container's grid, and a tap-to-claim line over the dimmed screen; a button covering the whole
// popup closes it, taking taps only after the model's activation delay in unscaled time. One to
// two rewards show at scale 1, three or four at 0.85, others at 1; a multiple-hint card is 1.1764
// times larger again. Amounts show as "x3" for koi tokens and temple stones and bare for the rest
// in the claim popup, bare in a gift box (where the koi token, hint and multiple-hint cards still
// add their own "x"). A type without a reward card template gets no card: an error in
// the log for the claim popup, a warning for the gift box. Its opening runs the popup opening and
// then the claim animation with the coin or the plain opening sound; when it starts closing it
// speeds the background's particles up again and completes the claim sequence, and once more at
// the end of its closing animation. Spawned at each opening, destroyed after it closes. The members'
// bodies and the template builder are in BaseClaimPopupView.cpp, instantiated there for the two views.
template <class TInterface, class TModel>
class BaseClaimPopupView : public TInterface {
public:
    static constexpr bool HAS_DESCRIPTION = requires(TModel model) { model.Description; };
    static constexpr float MULTIPLE_HINT_SCALE = 1.1764f;
    static constexpr float CROWDED_SCALE = 0.85f;
    static constexpr const char* TAP_TO_CLAIM_KEY = "TapToClaim";

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const TModel& model) override;

    void SetHeaderText(const std::string& text) override;

    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    void OnStartedClosing() override;

    void AnimatePopupClosing(Lanmere::Tandrel::ListenerList<void()> onComplete) override;

    // The count scale of `count` rewards.
    static float RewardCountScale(std::size_t count) { return count == 3 || count == 4 ? CROWDED_SCALE : 1.0f; }
    // The type scale of a reward.
    static float RewardTypeScale(ItemType type) { return type == ItemType::MultipleHint ? MULTIPLE_HINT_SCALE : 1.0f; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The view's template, built in code: over the whole screen a transparent button that takes
    // the tap, the overlay glow (300 x 300) in the middle, the title 170 above the middle, the
    // description 120 above it (claim popup only), the reward container (a grid of up to three per
    // row, 340 x 180) in the middle, the tap-to-claim line 300 below the middle and the bottom
    // shadow along the lower edge. TView is the concrete view.
    template <class TView>
    static TView& MakeTemplateOf(const char* name);

    bool HasCoin() const { return _hasCoin; }
    // The cards of the rewards shown, in order.
    const std::vector<BaseRewardView*>& RewardViews() const { return _rewardViews; }

    // Parts set in the view's template.
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;   // none in a gift box
    Platform::Engine::Image* bottomShadowImage = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    Lanmere::Tandrel::View::Button* closeButtonPanel = nullptr;
    CustomGridLayout* rewardContainer = nullptr;

protected:
    BaseClaimPopupView() = default;
    BaseClaimPopupView(const BaseClaimPopupView& other) = default;

    void OnDestroy() override;

    // The amount line of a card: "x" and the amount for temple stones in the claim popup, the bare
    // amount otherwise. Koi token cards (like hint cards) write their "x" themselves when they
    // animate, so the claim popup leaves it to them and three koi tokens show "x3", not "xx3".
    static std::string AmountText(ItemType type, std::int32_t amount);

    // The card template of the type; none, logged, when the configuration has none.
    const BaseRewardView* RewardTemplate(ItemType type) const;

    void SetRewards(const std::vector<ClaimRewardItem>& items);

    SoundManager* _soundManager = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    LanguageService* _languageService = nullptr;
    RewardPrefabConfig* _rewardPrefabConfig = nullptr;
    // The opening's animation lives as long as its sequence may run.
    std::shared_ptr<ClaimAnimation> _claimAnimation;
    Platform::Tween::Sequence _claimSequence;
    Platform::Tween::Tween _activation;
    std::vector<BaseRewardView*> _rewardViews;
    bool _hasCoin = false;
    bool _overridePulseSortingOrder = false;
    std::int32_t _pulseSortingOrder = 0;
};

}  // namespace Game
