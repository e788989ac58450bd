/*
 * Dims the screen and moves the requested objects into the popup's view, then returns them to
 * their parents on closing. A request stores its objects as pending and opens the popup; OnOpen
 * starts the fade and a routine that does the lifting one frame later. From then on the list of
 * lifted objects and their parents is what OnStartClose works from. Objects are held by reference
 * handles throughout, since they belong to others and may be destroyed at any point in between.
 */
#include "game/ui/highlighter/HighlighterPopupViewController.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/RequestHighlightEvent.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "game/ui/popups/HighlighterPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Game {

void HighlighterPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    BasePopupViewController::Inject(in);
}

ColorType HighlighterPopupViewController::FadeColorType() const { return ColorType::TutorialFadePanel; }

Game::SortingLayerType HighlighterPopupViewController::SortingLayerType() const {
    return Game::SortingLayerType::PopupOverlay;
}

Game::AnalyticsPopupType HighlighterPopupViewController::AnalyticsPopupType() const {
    return Game::AnalyticsPopupType::Highlighter;
}

// Both events are followed and released as matching pairs, so a change here needs the same change
// in UnfollowEvents.
void HighlighterPopupViewController::FollowEvents() {
    FollowEvent<RequestHighlightEvent>(this, TANDREL_LISTENER(this, &HighlighterPopupViewController::OnRequestHighlight), 0);
    FollowEvent<CancelHighlightEvent>(this, TANDREL_LISTENER(this, &HighlighterPopupViewController::OnCancelHighlight), 0);
}

void HighlighterPopupViewController::UnfollowEvents() {
    UnfollowEvent<RequestHighlightEvent>(this, TANDREL_LISTENER(this, &HighlighterPopupViewController::OnRequestHighlight));
    UnfollowEvent<CancelHighlightEvent>(this, TANDREL_LISTENER(this, &HighlighterPopupViewController::OnCancelHighlight));
}

void HighlighterPopupViewController::OnRequestHighlight(const RequestHighlightEvent& event) {
    const auto& op = viewOperator();
    if (op != nullptr && (op->State() == Lanmere::Tandrel::View::ViewState::Opening ||
                          op->State() == Lanmere::Tandrel::View::ViewState::Opened)) {
        // Has to come before the parent list is cleared and the new objects are stored: closing
        // reads that list to put the old objects back, and it also drops whatever is pending.
        CloseImmediately();
    }
    _parentDict.clear();
    _currentRequester = event.Requester;
    std::vector<ObjectRef> pending;
    for (Platform::Engine::GameObject* object : event.TransformsToHighlight) {
        // Null entries are left out. If none remain the popup still opens, and simply dims the
        // screen.
        if (object != nullptr) pending.emplace_back(object);
    }
    _pendingTransforms = std::move(pending);
    // Reset first, so a request without a colour doesn't inherit the one before it.
    customFade_.reset();
    if (event.HasCustomColor) customFade_ = event.CustomFadeColor;
    OpenView(true, 0);
}

void HighlighterPopupViewController::OnOpen() {
    BasePopupViewController::OnOpen();
    if (fade != nullptr) {
        // A custom colour needs the panel's image to be there; if it is missing, the default fade
        // below is used instead.
        if (customFade_ && fade->FadeView() != nullptr && fade->FadeView()->FadeImage() != nullptr) {
            // The request's colour at once, its alpha faded in below.
            Platform::Engine::Image& image = *fade->FadeView()->FadeImage();
            image.SetColor({customFade_->r, customFade_->g, customFade_->b, 0});
            fade->AnimatePanelFadeCustom(OpeningDuration(), *customFade_);
        } else {
            // OutQuad is quick at first and slows down: halfway through the one-second fade it has
            // covered 75% of the way.
            fade->AnimatePanelFadeIn(OpeningDuration(), Platform::Tween::Ease::OutQuad);
        }
    }
    if (_pendingTransforms && !_pendingTransforms->empty() && _monoActionService != nullptr) {
        lifting_ = _monoActionService->AddCoroutine(LiftNextFrame(), true);
    }
}

// Pending objects become lifted ones here, each entered in both lists together. With no view to
// lift into, they are dropped and stay under their own parents.
Platform::Engine::Routine HighlighterPopupViewController::LiftNextFrame() {
    co_await Platform::Engine::NextFrame{};
    // The popup may have begun closing during the wait, which empties the pending list.
    if (!_pendingTransforms) co_return;
    HighlighterPopupView* shown = view();
    Platform::Engine::RectTransform* into = shown != nullptr ? shown->GetRectTransform() : nullptr;
    for (ObjectRef& pending : *_pendingTransforms) {
        Platform::Engine::GameObject* object = pending.Get();
        if (object == nullptr || into == nullptr) continue;
        _transforms.push_back(pending);
        // The parent is noted before the move; afterwards Parent() would give the popup's view,
        // and closing would leave the object there.
        _parentDict.emplace_back(pending, ObjectRef(object->Parent()));
        object->SetParent(&into->GetGameObject(), true);
        const auto local = object->LocalPosition();
        // Flattens depth alone: a local position of (40, -10, 5) becomes (40, -10, 0).
        object->SetLocalPosition({local.x, local.y, 0});
    }
    _pendingTransforms.reset();
    // The routine is about to end, so its handle is dropped and StopLifting won't try to remove a
    // finished one.
    lifting_ = {};
}

// Cancels a lift that hasn't happened yet. Dropping the pending list as well means that a routine
// which still resumes finds nothing to move.
void HighlighterPopupViewController::StopLifting() {
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(lifting_);
    lifting_ = {};
    _pendingTransforms.reset();
}

// Stops the lift first, so nothing new enters the view while the objects leave it. They go back
// before the base class carries on with the close, keeping their place on screen.
void HighlighterPopupViewController::OnStartClose() {
    StopLifting();
    for (auto& [lifted, parent] : _parentDict) {
        if (Platform::Engine::GameObject* object = lifted.Get()) object->SetParent(parent.Get(), true);
    }
    _transforms.clear();
    _parentDict.clear();
    BasePopupViewController::OnStartClose();
}

void HighlighterPopupViewController::OnClose() {
    if (fade != nullptr) fade->AnimatePanelFadeOut(OpeningDuration(), Platform::Tween::Ease::OutQuad);
    BasePopupViewController::OnClose();
}

void HighlighterPopupViewController::OnCancelHighlight(const CancelHighlightEvent& event) {
    // Requesters are compared by address alone. Clearing the field on a match means a second
    // cancel from the same requester is ignored.
    if (event.Requester != _currentRequester) return;
    _currentRequester = nullptr;
    Close();
}

// Empty until the lift has run, a frame after opening, and again once closing starts; objects
// destroyed in the meantime are left out.
std::vector<Platform::Engine::GameObject*> HighlighterPopupViewController::LiftedObjects() const {
    std::vector<Platform::Engine::GameObject*> lifted;
    for (const ObjectRef& object : _transforms) {
        if (object.Get() != nullptr) lifted.push_back(object.Get());
    }
    return lifted;
}

}  // namespace Game
