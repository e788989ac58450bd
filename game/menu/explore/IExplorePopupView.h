/*
 * Holds no state and no behaviour of its own: each method declared here is pure virtual, so a view
 * has to override them all before it can be created. Calls run from the controller to the view,
 * with each button's set-up handed over as a BaseButtonModel. News comes back through the
 * std::function callbacks given to Initialize, InitEnterCalmButton and
 * PlayBackgroundLoadingAnimation. Engine and model types are only forward-declared, which is
 * enough while they appear as pointers and references.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/popups/BasePopupView.h"

namespace Platform::Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

struct BaseButtonModel;
struct ExploreConfig;

// What the explore gallery's controller asks of its view (ExplorePopupView says what each does).
class IExplorePopupView : public BasePopupView {
public:
    using IndexCallback = std::function<void(std::int32_t)>;
    using Callback = std::function<void()>;

    virtual Platform::Engine::Canvas* GetCanvas() const = 0;
    virtual Platform::Engine::CanvasGroup* SelfCanvasGroup() const = 0;
    virtual std::int32_t NirvanaSetIndex() const = 0;
    virtual void Initialize(std::int32_t currentSetIndex, const std::vector<std::int32_t>& favourites,
                            IndexCallback onIndexChange, Callback onShowNoInternet, bool hasEnteredArenaBefore) = 0;
    virtual void InitFavoritesButton(const BaseButtonModel& model) = 0;
    virtual void InitGoLastButton(const BaseButtonModel& model) = 0;
    virtual void InitGoFirstButton(const BaseButtonModel& model) = 0;
    virtual void InitEnterCalmButton(const BaseButtonModel& model, Callback animationEnd, Callback enter) = 0;
    virtual void InitBackButton(const BaseButtonModel& model) = 0;
    virtual void FadeInPanel(float duration) = 0;
    virtual void OnSerenityEntered() = 0;
    virtual void OnSerenityClosed() = 0;
    virtual void InitShowAllButton(const BaseButtonModel& model) = 0;
    virtual void InitHeartButton(const BaseButtonModel& model) = 0;
    virtual void LikeButtonClicked(bool isActive) = 0;
    virtual Platform::Engine::RectTransform* LikeButtonRt() const = 0;
    // The pointer is to const: a caller can read the configuration through it but not change it.
    virtual const ExploreConfig* GetExploreConfig() const = 0;
    virtual void PlayBackgroundLoadingAnimation(float seconds, Callback onTimedOut) = 0;
    virtual void StopBackGroundLoadingAnimation() = 0;
    virtual void PlayPortalEnterAnimation() = 0;
    virtual void UpdateFavoritesButtonText(const std::string& text) = 0;
    // The heart's own rectangle's object, whose running tweens a toggle completes.
    virtual const void* HeartTweenTarget() const = 0;

protected:
    IExplorePopupView() = default;
    // Declaring a copy constructor suppresses the implicit default constructor, hence the explicit
    // one above. Both are protected, so only derived classes can use them.
    IExplorePopupView(const IExplorePopupView& other) = default;
};

}  // namespace Game
