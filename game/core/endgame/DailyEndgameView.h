#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/daily/DailyEndgameModel.h"
#include "game/daily/IDailyEndgameView.h"
#include "game/presentation/EndgameAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BaseButtonController;
class BaseRewardView;
class IconButtonView;
class PlayButtonView;
class RewardedButtonView;
struct RewardPrefabConfig;

// The daily end screen: over a pattern that covers the board, the stage's title and which stage was
// completed, the stage's reward cards in a row (coins show their number, every other good "x" and
// its number), the coin counter, the play pill, the rewarded pill and the back button. Its opening
// plays the end screen's daily animation; a watched ad multiplies the cards' amounts and takes the
// rewarded pill away; FadePopup fades the whole screen. Spawned by its factory at each stage's end;
// parts made by MakeTemplate.
class DailyEndgameView final : public Platform::Engine::Cloneable<DailyEndgameView, IDailyEndgameView> {
public:
    static constexpr float REWARD_VIEW_HORIZONTAL_DELTA = 25;
    static constexpr float REWARD_VIEW_WIDTH = 72;
    static constexpr float COIN_COUNT_SECONDS = 0.8f;
    // The ink of the reward cards' icons and amounts and of the subtitle, on the screen's pale pattern.
    static constexpr Platform::Engine::Color REWARD_ICON_COLOR{0.2f, 0.24f, 0.4f, 1};
    static constexpr Platform::Engine::Color REWARD_AMOUNT_COLOR{0.1f, 0.1f, 0.1f, 1};
    static constexpr Platform::Engine::Color SUBTITLE_COLOR{0.33f, 0.33f, 0.38f, 1};

    static DailyEndgameView& MakeTemplate();
    static const DailyEndgameView& Template();

    DailyEndgameView() = default;
    // A copy keeps the parts and starts without rewards, controllers or animation.
    DailyEndgameView(const DailyEndgameView& other);

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const DailyEndgameModel& model) override;
    void SetTexts(const std::string& headerText, const std::string& stageText, const DailyEndgameTextColorModel& colors) override;
    void SetPlayButton(const BaseButtonModel& model) override;
    void SetBackButton(const BaseButtonModel& model) override;
    void SetCoinHolder(std::int32_t amount, std::function<void()> onClick) override;
    void SetRewardedButton(const BaseButtonModel& model) override;
    void DisablePlayButton() override;
    void FadePopup(float duration, float alpha, std::function<void()> onComplete = {}) override;
    void OnRewardedWatched(std::int32_t multiplier) override;
    void OrbRewardClaimMovementAnimation(bool isLastStage) override;
    void OnCoinUpdate(std::int32_t initialCoin, std::int32_t finalCoin) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // The amount a reward card shows: coins their number, every other good "x" and its number.
    static std::string AmountText(ItemType type, std::int32_t amount);
    const std::vector<BaseRewardView*>& RewardViews() const { return _rewardViews; }
    BaseButtonController* PlayController() const { return _playController.get(); }
    BaseButtonController* RewardedController() const { return _rewardedController.get(); }
    BaseButtonController* BackController() const { return _backController.get(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    PlayButtonView* playButtonView = nullptr;
    RewardedButtonView* rewardedButtonView = nullptr;
    IconButtonView* backButton = nullptr;
    Platform::Engine::RectTransform* rewardHolder = nullptr;
    Platform::Engine::CanvasGroup* screenCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* patternBackgroundCanvasGroup = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subtitleText = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::CanvasGroup* coinHolderCanvasGroup = nullptr;
    Platform::Engine::Text* coinText = nullptr;
    Lanmere::Tandrel::View::Button* coinButton = nullptr;
    Platform::Engine::RectTransform* screenRect = nullptr;

protected:
    void OnDestroy() override;

private:
    static void InkRewardCard(BaseRewardView& card);
    std::shared_ptr<EndgameAnimationModel> AnimationModel() const;

    RewardPrefabConfig* _rewardPrefabConfig = nullptr;
    std::vector<BaseRewardView*> _rewardViews;
    // Each reward card's resting place in the holder, in the order of _rewardViews.
    std::vector<Platform::Engine::Vector2> _rewardSlots;
    bool _allStagesCompleted = false;
    DailyRewardModel _rewardModel;
    EndgameAnimation _endgameAnimation;
    std::shared_ptr<EndgameAnimationModel> _animationModel;
    std::shared_ptr<BaseButtonController> _playController;
    std::shared_ptr<BaseButtonController> _rewardedController;
    std::shared_ptr<BaseButtonController> _backController;
    Platform::Tween::Sequence _fadeSequence;
    Platform::Tween::Sequence _coinSequence;
    std::function<void()> _onCoinClick;
};

}  // namespace Game
