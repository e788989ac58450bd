#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/animations/DailyMenuAnimation.h"
#include "game/daily/DailyPopupModel.h"
#include "game/daily/IDailyPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

class BaseButtonController;
class CardOrbVFXController;
class DailyPlayButtonView;
class DailyPuzzleOwlView;
class GlowRectProgressBarView;
class IconButtonView;

// The daily popup's view: the day, its date and a line about it at the top, the owl figure in the
// middle (standing in the scene under the popup, so that it and its orbs stay while the popup fades
// away for a card's claim), the card's subtitle, the progress bar and its counter and the play pill
// at the bottom, the back button and the collection button (with its unseen-card badge) in the
// corners.
//
// The opening plays the arrival of the earned progress: without pending progress only the menu
// opening; with it the progress orb flies into the owl and, 3.25 s later (3.4 s with a claim, which
// also hides the top area and the play pill until the claim ends), the menu opening, then the bar
// fills to (current + pending) ÷ target after 0.2 s while the counter counts (the tweened value
// + 0.5, cut to an integer) over 1 s; its end calls the opening-end action. The bar's glow edge
// stands at current ÷ target × 311 − 156 (a target below 1 counts as full). FadePopup fades the
// popup, the back button and the bar's gradient over 0.2 s; at 0 the view's object goes off.
// Spawned by its factory at each opening; parts made by MakeTemplate.
class DailyPopupView final : public Platform::Engine::Cloneable<DailyPopupView, IDailyPopupView> {
public:
    static constexpr float progressBarMaximumWidth = 311;
    static constexpr float progressBarHorizontalWorldPosition = -156;
    static constexpr const char* GRADIENT_ALPHA = "_GradientAlpha";
    static constexpr float FADE_SECONDS = 0.2f;
    static constexpr float ORB_WAIT = 3.25f;
    static constexpr float CLAIM_ORB_WAIT = 3.4f;
    static constexpr float GLOW_WAIT = 0.2f;
    static constexpr float COUNTER_SECONDS = 1.0f;
    static constexpr float AFTER_CLAIM_DELAY = 4.0f;
    // The owl figure's packaged pictures: the owl and the light of its breast.
    static constexpr const char* OWL_PICTURE = "DailyCards/owl";
    static constexpr const char* OWL_PATTERN_PICTURE = "DailyCards/owlpattern";

    // A packaged picture of the owl (OWL_PICTURE, OWL_PATTERN_PICTURE); when it is missing, the shape
    // `stand` makes stands in, so the screens still show a figure.
    static std::shared_ptr<Platform::Engine::Texture2D> PackagedOwlPicture(const char* path,
                                                                           std::shared_ptr<Platform::Engine::Texture2D> (*stand)());

    static DailyPopupView& MakeTemplate();
    static const DailyPopupView& Template();

    DailyPopupView() = default;
    // A copy keeps the parts and starts with an empty owl pool and no model.
    DailyPopupView(const DailyPopupView& other);

    void InitializeView(const DailyPopupModel& model) override;
    void InitializeTexts(const DailyPopupTextModel& model) override;
    void SetPlayButton(const BaseButtonModel& buttonModel, const LevelDifficultyBadgeModel& badgeModel,
                       const PlayButtonBadgeColorModel& badgeColorModel) override;
    void SetCollectionButton(const BaseButtonModel& buttonModel, const PlayButtonBadgeColorModel& badgeColorModel) override;
    void SetBackButton(const BaseButtonModel& buttonModel) override;
    void FadePopup(float alpha, Action onComplete) override;
    void EnableCollectionButton() override;
    void AnimateCardClaim(Action claimOrbSound, Action cardAppearSound) override;
    Platform::Tween::Sequence AnimateCardCollect() override;
    void SetProgressForce(const std::string& text, float fillAmount) override;
    void SetWarningImageState(bool active) override;
    void ManageOwlPool() override;
    void AnimateProgressAfterClaim(float fillAmount, int currentProgress, int targetProgress, const std::string& subtitle) override;
    void SetButtonStatus(bool enabled) override;
    void SetCanvasGroupsAfterCardClaim() override;
    void EnableBackButton() override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // Where the bar's glow edge stands, in world units.
    float GlowEdge() const { return _glowEdge; }
    std::size_t OwlCount() const { return _owlPool.size(); }
    int CounterValue() const { return _counterValue; }
    const DailyMenuAnimation& MenuAnimation() const { return _dailyMenuAnimation; }
    // The card orb of the last claim while it flies (the collect destroys it).
    CardOrbVFXController* CardOrb() const { return _cardOrb.Get(); }
    DailyPuzzleOwlView* Owl() const { return _owlPool.empty() ? nullptr : _owlPool.back().Get(); }
    BaseButtonController* PlayButtonController() const { return _playController.get(); }
    BaseButtonController* BackButtonController() const { return _backController.get(); }
    BaseButtonController* CollectionButtonController() const { return _collectionController.get(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* dayText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* dateText = nullptr;
    Platform::Engine::Text* bottomHeaderText = nullptr;
    Platform::Engine::Text* progressText = nullptr;
    DailyPlayButtonView* playButtonView = nullptr;
    Platform::Engine::CanvasGroup* playButtonCanvasGroup = nullptr;
    Platform::Engine::Image* playButtonPatternImage = nullptr;
    IconButtonView* backButton = nullptr;
    Platform::Engine::CanvasGroup* backButtonCanvasGroup = nullptr;
    IconButtonView* collectionButton = nullptr;
    Platform::Engine::CanvasGroup* popupCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* popupInterfaceCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* topAreaCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* bottomAreaCanvasGroup = nullptr;
    Platform::Engine::Image* topGradientImage = nullptr;
    Platform::Engine::Image* bottomGradientImage = nullptr;
    Platform::Engine::GameObject* unseenCardBadge = nullptr;
    Platform::Engine::Image* badgeBackgroundImage = nullptr;
    Platform::Engine::Image* badgeStrokeImage = nullptr;
    GlowRectProgressBarView* progressBar = nullptr;
    Platform::Engine::GameObject* progressTipVFX = nullptr;
    DailyPuzzleOwlView* owlTemplate = nullptr;
    Platform::Engine::RectTransform* owlHolder = nullptr;

protected:
    void OnDestroy() override;

private:
    DailyMenuAnimationModel MenuModel(bool bottomAreaDelay) const;
    Platform::Tween::Tweener Counter(int from, int to, int target);
    void SetGlowEdge(float fraction);

    Action _onOpeningAnimationEnd;
    Action _progressOrbSound;
    Action _onProgressUpdate;
    std::function<std::string(std::int32_t, std::int32_t)> _progressText;
    bool _openedWithTransition = false;
    bool _isClaim = false;
    RectProgressBarData _barData;
    ProgressBarDataModel _numbers;
    std::vector<Platform::Engine::ObjectRef<DailyPuzzleOwlView>> _owlPool;
    DailyMenuAnimation _dailyMenuAnimation;
    DailyPopupModel _orbs;   // the catalogues and actions the orbs fly with
    Platform::Engine::ObjectRef<CardOrbVFXController> _cardOrb;
    std::shared_ptr<BaseButtonController> _playController;
    std::shared_ptr<BaseButtonController> _backController;
    std::shared_ptr<BaseButtonController> _collectionController;
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Sequence _orbSequence;
    Platform::Tween::Sequence _claimSequence;
    Platform::Tween::Sequence _fadeSequence;
    float _glowEdge = progressBarHorizontalWorldPosition;
    int _counterValue = 0;
};

}  // namespace Game
