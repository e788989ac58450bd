/*
 * Runs a stack of sliding sheets. A bus event or a direct call reaches Open, which clones the
 * sheet template, fills it with the content found for the requested id and pushes it. Closing runs
 * the other way: the sheet's close callback enters OnCloseEnd, which drops the entry, brings back
 * the sheet below and destroys the object. The back key is polled by an update listener that a
 * delayed call adds, and the stack becoming non-empty or empty starts and ends that watch.
 */
#include "game/ui/popups/SlidePopupController.h"

#include <algorithm>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/views/Viewer.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBannerController.h"
#include "game/ui/sheets/SlidePopupContentView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The delayed call and the update listener both point back at this controller, so both must be
// gone before its memory is.
SlidePopupController::~SlidePopupController() {
    pendingListen_.Kill();
    StopListening();
}

void SlidePopupController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_viewer, false);
    in(_monoActionService, false);
    in(_colorProvider, false);
    in(_bannerController, false);
}

void SlidePopupController::Initialize() {
    FollowEvent<ShowSlidePopupEvent>(this, TANDREL_LISTENER(this, &SlidePopupController::OnSlidePanelOpen), 0);
    // Looked up once and reused for each sheet, while GetSlidePopupColorData asks for the other
    // colours anew each time.
    if (_colorProvider != nullptr) _fadeColor = _colorProvider->GetColor(ColorType::FadePanel, Alpha::Alpha80);
}

// Ends the event subscription, the waiting timer and the back key watch; sheets already open stay
// on the stack.
void SlidePopupController::Dismiss() {
    UnfollowEvent<ShowSlidePopupEvent>(this, TANDREL_LISTENER(this, &SlidePopupController::OnSlidePanelOpen));
    pendingListen_.Kill();
    StopListening();
}

void SlidePopupController::OnSlidePanelOpen(const ShowSlidePopupEvent& event) { Open(event, true); }

SlidePopupView* SlidePopupController::OpenSlidePanel(const ShowSlidePopupEvent& event) { return Open(event, false); }

SlidePopupView* SlidePopupController::Open(const ShowSlidePopupEvent& event, bool lowersBanner) {
    // The refusals here and just below come before the clone is made, so a refused request leaves
    // the stack, the banner and the timer untouched.
    if (event.ContentTypeId == EXIT_POPUP_ID && !_instanceStack.empty()) return nullptr;
    const SlidePopupContentView* content =
        _contentData != nullptr ? _contentData->GetContentPrefab(event.ContentTypeId) : nullptr;
    if (content == nullptr || _slidePopupView == nullptr) return nullptr;

    Platform::Engine::GameObject* parent = _viewer != nullptr ? &_viewer->rect().GetGameObject() : nullptr;
    SlidePopupView& sheet = Platform::Engine::GameObject::Instantiate(*_slidePopupView, parent);
    // Counted before the push, so it is the number of sheets already open: a third sheet has depth
    // 2, which gives sorting order 20 and no fade even if the event asks for one.
    const auto depth = static_cast<int>(_instanceStack.size());
    const bool hasFade = depth == 0 && event.ShowFadePanel;
    // Copied into the callback because the event is only borrowed for this call, while the sheet
    // closes later.
    auto closeAction = event.CloseAction;
    SlidePopupContentView* created = sheet.Initialize(
        *content,
        [this, closeAction](SlidePopupView& closed) {
            OnCloseEnd(closed);
            if (closeAction) {
                Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                    Lanmere::Tandrel::Listener<void()>::FromCallable(closeAction, "CloseAction")));
            }
        },
        event.IsFollowingLocalKeyboard, event.PanelHeight, depth * SORTING_ORDER_OFFSET, hasFade,
        GetSlidePopupColorData());
    if (created != nullptr) created->Initialize(sheet, event.SlidePopupModel);
    // Has to come before the push: CurrentInstance reads the last entry and would otherwise hide
    // the new sheet.
    if (SlidePopupView* shown = CurrentInstance()) shown->HideWithAnimation();
    _instanceStack.push_back({&sheet, lowersBanner});
    if (lowersBanner && _bannerController != nullptr) _bannerController->LowerBanner(this);
    // Later sheets need no timer of their own, since CheckBackButtonPressed looks up the top sheet
    // at each press.
    if (_instanceStack.size() == 1) {
        pendingListen_.Kill();
        pendingListen_ = Platform::Tween::DelayedCall(BACK_BUTTON_CHECK_DELAY, [this] { StartListening(); });
    }
    return &sheet;
}

SlidePopupView* SlidePopupController::CurrentInstance() const {
    return _instanceStack.empty() ? nullptr : _instanceStack.back().view.Get();
}

void SlidePopupController::CloseCurrentInstance() {
    if (SlidePopupView* shown = CurrentInstance()) shown->CloseWithAnimation();
}

void SlidePopupController::CheckBackButtonPressed() {
    if (Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Escape)) CloseCurrentInstance();
}

void SlidePopupController::OnCloseEnd(SlidePopupView& instance) {
    const auto found = std::find_if(_instanceStack.begin(), _instanceStack.end(),
                                    [&instance](const Entry& entry) { return entry.view.Get() == &instance; });
    if (found == _instanceStack.end()) return;  // its close has been handled already
    // This and the banner flag are read before the erase, which invalidates the iterator. With A,
    // B and C stacked, closing C slides B back in, while closing A leaves C on show and moves
    // nothing.
    const bool wasShown = std::next(found) == _instanceStack.end();
    const bool lowered = found->loweredBanner;
    _instanceStack.erase(found);
    if (_instanceStack.empty()) {
        pendingListen_.Kill();
        StopListening();
    } else if (wasShown) {
        if (SlidePopupView* next = CurrentInstance()) next->ShowWithAnimation();
    }
    if (lowered && _bannerController != nullptr) _bannerController->RaiseBanner(this);
    Platform::Engine::GameObject::Destroy(instance.GetGameObject());
}

void SlidePopupController::StartListening() {
    // The flag keeps a second listener from being added, and it is set only when a service exists
    // to take the listener.
    if (listening_ || _instanceStack.empty() || _monoActionService == nullptr) return;
    listening_ = true;
    _monoActionService->AddUpdateListener(TANDREL_LISTENER(this, &SlidePopupController::CheckBackButtonPressed));
}

void SlidePopupController::StopListening() {
    if (!listening_) return;
    listening_ = false;
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveUpdateListener(TANDREL_LISTENER(this, &SlidePopupController::CheckBackButtonPressed));
    }
}

SlidePopupColorData SlidePopupController::GetSlidePopupColorData() const {
    if (_colorProvider == nullptr) return {};
    return {_colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha60),
            _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha60), _fadeColor,
            _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100)};
}

}  // namespace Game
