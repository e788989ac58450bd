#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/animations/ExplorePopupAnimation.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/menu/explore/IExplorePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Routine;
class Sprite;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AnimatedCircleButtonView;
class BackgroundService;
class BasePlatformHapticProvider;
class ExploreFavoritesPanel;
class ExplorePagination;
class ExploreScrollItemView;
class ExploreService;
class ExploreVirtualScroll;
class IconButtonView;
class RoundedButtonView;
struct ExploreConfig;
struct ExploreContentItem;

// The explore gallery's screen: a header (back, the all tab and the favourites tab), a body (title,
// header and subtitle texts, the locked text, the enter button, the heart, the portal strip and its
// dots), a footer (first and last buttons) and the panel shown when the favourites filter is empty
// (ExploreFavoritesPanel).
// Item 0 of the explore configuration is the intro portal, the last one the nirvana portal (opened
// once the player has entered the arena), item i between them set i, locked while the player's set
// is below i. The screen takes the shown item's colours, texts and lock state at every snap; the
// first button reads "CurrentText" and leads back to the player's set while a later set is shown,
// the last button likewise while an earlier one is shown; both fade out 4 s after a snap and stop
// taking taps. The favourites filter shows the favourites most recent first and the all tab returns
// to the set shown before. Entering is refused on a locked portal (the locked text shakes) and
// offline (the no-internet callback); otherwise the controller's enter callback runs, once.
//
// Spawned by its factory at each opening of its controller (ExplorePopupViewController) and
// destroyed after closing; the parts are made by MakeTemplate. The favourites list is the service's
// live list (not owned). Main thread only.
class ExplorePopupView final : public Platform::Engine::Cloneable<ExplorePopupView, IExplorePopupView> {
public:
    static constexpr const char* LOCKED_ICON_TEXT = "<voffset=0.42em><sprite index=0 tint></voffset>";
    static constexpr float BOTTOM_NAVIGATION_ALPHA = 10.0f / 255.0f;
    static constexpr float COLOR_CHANGE_SECONDS = 0.25f;
    static constexpr float LOADING_TURN_DEGREES_PER_SECOND = 360;
    static const Platform::Engine::Color CHAPTER_TEXT_COLOR;

    void Inject(Lanmere::Tandrel::Injector& in);

    std::int32_t NirvanaSetIndex() const override;
    const ExploreConfig* GetExploreConfig() const override { return exploreConfig; }
    Platform::Engine::CanvasGroup* SelfCanvasGroup() const override { return selfCanvasGroup; }
    Platform::Engine::Canvas* GetCanvas() const override { return Canvas(); }
    const void* HeartTweenTarget() const override;
    Platform::Engine::RectTransform* LikeButtonRt() const override;

    void Initialize(std::int32_t currentSetIndex, const std::vector<std::int32_t>& favourites, IndexCallback onIndexChange,
                    Callback onShowNoInternet, bool hasEnteredArenaBefore) override;
    void InitFavoritesButton(const BaseButtonModel& model) override;
    void InitShowAllButton(const BaseButtonModel& model) override;
    void InitEnterCalmButton(const BaseButtonModel& model, Callback animationEnd, Callback enter) override;
    void InitGoFirstButton(const BaseButtonModel& model) override;
    void InitGoLastButton(const BaseButtonModel& model) override;
    // The back key leaves the gallery as its back button does (while that button takes taps).
    bool CloseByBackKey() override;
    void InitBackButton(const BaseButtonModel& model) override;
    void InitHeartButton(const BaseButtonModel& model) override;

    void LikeButtonClicked(bool isActive) override;
    void UpdateFavoritesButtonText(const std::string& text) override;
    void FadeInPanel(float duration) override;
    void OnSerenityEntered() override;
    void OnSerenityClosed() override;
    // The portal's loading look for at most `seconds`; when the time is up, onTimedOut and then the
    // no-internet callback run.
    void PlayBackgroundLoadingAnimation(float seconds, Callback onTimedOut) override;
    void StopBackGroundLoadingAnimation() override;
    void PlayPortalEnterAnimation() override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    // The handlers of the view's own controls and of the strip.
    void OnShowAllClicked();
    void OnFavoritesButtonClicked();
    void OnEnterCalmTriggered();
    void GoFirstItem();
    void GoLastItem();
    void OnUpdateItem(ExploreScrollItemView& portal, std::int32_t index);
    void OnSnapDifferentIndex(std::int32_t index);
    void OnSnapIndex(std::int32_t index);
    void OnBeginDrag();

    // What the view shows now.
    std::int32_t TextIndex() const { return _textIndex; }
    bool HasFavoritesSelected() const { return _hasFavoritesSelected; }
    const std::vector<std::int32_t>& ReverseFavorites() const { return _reverseFavoritesSetIndexes; }
    bool IsLoading() const { return _loadingRoutine.IsRunning(); }
    bool IsSelectedPortalLocked() const;
    ExplorePopupAnimation* Animation() const { return _animation.get(); }
    static const ExploreContentItem* ItemAt(const ExploreConfig* config, std::int32_t index);

    static ExplorePopupView& MakeTemplate();
    static const ExplorePopupView& Template();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* panelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* footerCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* bodyCanvasGroup = nullptr;
    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::Image* portalOverlayGlow = nullptr;
    Platform::Engine::GameObject* maskObject = nullptr;
    Platform::Engine::RectTransform* maskRectTransform = nullptr;
    IconButtonView* backButton = nullptr;
    RoundedButtonView* showAllButton = nullptr;
    RoundedButtonView* showFavoritesButton = nullptr;
    Platform::Engine::RectTransform* tabHighlight = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* subTitleText = nullptr;
    Platform::Engine::Text* lockedSetText = nullptr;
    RoundedButtonView* enterCalmButton = nullptr;
    AnimatedCircleButtonView* heartButton = nullptr;
    ExploreVirtualScroll* horizontalSnapScroll = nullptr;
    ExplorePagination* explorePagination = nullptr;
    RoundedButtonView* goFirstButton = nullptr;
    RoundedButtonView* goLastButton = nullptr;
    ExploreFavoritesPanel* favoritesPanel = nullptr;
    std::shared_ptr<Platform::Engine::Sprite> introBackgroundImage;
    std::shared_ptr<Platform::Engine::Sprite> nirvanaBackgroundImage;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Between the header and the footer the body takes the panel's height: on a short screen (a
    // 16:9 phone, a wide window) it is scaled down about its middle, the portal's mask with it, so
    // that the portal, its dots and the enter row stay clear of the header and of the first and last
    // buttons.
    void FitBodyToPanel();
    const ExploreContentItem* ShownItem() const { return ItemAt(exploreConfig, _textIndex); }
    std::int32_t ItemCount() const;
    std::int32_t ScrollCount() const;
    std::int32_t SetOfScrollIndex(std::int32_t index) const;
    bool IsLocked(std::int32_t setIndex) const;
    void HandleLockItem();
    void TextChange();
    void SetButtonColors(std::int32_t index);
    void UpdateBottomButtons();
    void SetHeartState();
    void SetDotColor();
    void SetShownBorder(bool zeroAlpha);
    void AnimateBackgroundColor();
    void InitialPortalAnimation(bool transition);
    void SetPortalDragEndAlpha(ExploreScrollItemView& portal, bool initial);
    void AnimatePanelTransition();
    void SetNoFavoritesElementsActive(bool active);
    Platform::Engine::CanvasGroup* FavoritesPanelGroup() const;
    Platform::Engine::RectTransform* FavoritesPanelRect() const;
    void SetNavigationInteractable(bool interactable);
    ExplorePopupAnimationModel& AnimationModel();
    static ExplorePortalAnimationParts PartsOf(const ExploreScrollItemView& portal);
    ExploreScrollItemView* CurrentPortal() const;
    Platform::Engine::Routine BackgroundLoading(float seconds, Callback onTimedOut);
    void EndLoading();

    ExploreConfig* exploreConfig = nullptr;
    BackgroundService* _backgroundService = nullptr;
    ExploreService* _exploreService = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;

    std::int32_t _currentSetIndex = 0;
    std::int32_t _textIndex = 0;
    bool _hasFavoritesSelected = false;
    const std::vector<std::int32_t>* _favorites = nullptr;
    std::vector<std::int32_t> _reverseFavoritesSetIndexes;
    std::int32_t _lastSnappedExploreItemDataIndex = 0;
    std::int32_t _lastSnappedExploreItemDataIndexForFav = 0;
    float _goFirstButtonAlpha = 1;
    float _goLastButtonAlpha = 1;
    bool _hasEnteredArenaBefore = false;
    bool _colorsInitiallySet = false;
    IndexCallback _onIndexChange;
    Callback _enterCalmAction;
    Callback _animationEndAction;
    Callback _onShowNoInternetAction;
    Platform::Tween::Tween _lockedStateActiveTween;
    Platform::Tween::Sequence _dragEndTween;
    Platform::Tween::Sequence _snapEndTween;
    Platform::Tween::Sequence _panelTransitionSequence;
    Platform::Tween::Sequence _initialPortalFadeInTween;
    Platform::Tween::Sequence _initialSelectedPortalFadeInTween;
    Platform::Tween::Tween _backgroundColorTween;
    Platform::Engine::RoutineHandle _loadingRoutine;
    ExploreScrollItemView* _loadingPortal = nullptr;
    std::shared_ptr<ExplorePopupAnimation> _animation;   // made at each opening
    std::shared_ptr<ExplorePopupAnimationModel> _explorePopupAnimationModel;   // made on first use
};

}  // namespace Game
