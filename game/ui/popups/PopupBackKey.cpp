/*
 * Sends the Escape key to the popup opened last. Add and Remove keep _open in opening order, and
 * between Initialize and Dismiss an update listener checks the key and closes the last view,
 * unless a slide popup or the daily popup is open. The list holds ObjectRefs, so a destroyed view
 * reads as null and is pruned or skipped.
 */
#include "game/ui/popups/PopupBackKey.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/shell/MonoActionService.h"
#include "game/ui/popups/BaseView.h"
#include "game/ui/popups/IDailyPopupBackKey.h"
#include "game/ui/popups/SlidePopupController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace Game {
namespace {

long long FrameNow() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->FrameCount() : 0;
}

}  // namespace

PopupBackKey::~PopupBackKey() { Dismiss(); }

void PopupBackKey::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    in(_slidePopupController, false);
}

IDailyPopupBackKey* PopupBackKey::DailyPopup() {
    // Looked up when first needed: the daily popup's controller is itself a popup of this service.
    if (!dailyLookedUp_) {
        // Set before the lookup, so a lookup that finds nothing is not repeated on later presses.
        dailyLookedUp_ = true;
        _dailyPopup = Resolve<IDailyPopupBackKey>(this, false);
    }
    return _dailyPopup;
}

// Without the service listening_ stays false, so Dismiss has nothing to undo; a second call adds
// no second listener.
void PopupBackKey::Initialize() {
    if (_monoActionService == nullptr || listening_) return;
    listening_ = true;
    _monoActionService->AddUpdateListener(TANDREL_LISTENER(this, &PopupBackKey::CheckBackButtonPressed));
}

void PopupBackKey::Dismiss() {
    if (!listening_) return;
    listening_ = false;
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveUpdateListener(TANDREL_LISTENER(this, &PopupBackKey::CheckBackButtonPressed));
    }
}

void PopupBackKey::Add(BaseView& view) {
    // A view added again moves to the end: with A and B open, adding A gives B, A, and the key
    // closes A first.
    Remove(view);
    _open.emplace_back(&view);
}

void PopupBackKey::Remove(BaseView& view) {
    std::erase_if(_open, [&view](const Platform::Engine::ObjectRef<BaseView>& open) { return open.Get() == &view; });
}

void PopupBackKey::Prune() {
    std::erase_if(_open, [](const Platform::Engine::ObjectRef<BaseView>& open) { return open.Get() == nullptr; });
}

void PopupBackKey::CheckBackButtonPressed() {
    if (!Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Escape)) return;
    Prune();
    if (_open.empty()) return;
    // Noted before the slide and daily checks, and before the close empties the list, so
    // HoldsBackKey stays true for the rest of this frame whoever handles the press.
    takenFrame_ = FrameNow();
    if (_slidePopupController != nullptr && _slidePopupController->OpenCount() > 0) return;
    if (IDailyPopupBackKey* daily = DailyPopup(); daily != nullptr && daily->IsOpen()) return;
    _open.back()->CloseByBackKey();
}

bool PopupBackKey::HoldsBackKey() const {
    if (takenFrame_ == FrameNow()) return true;
    return std::any_of(_open.begin(), _open.end(),
                       [](const Platform::Engine::ObjectRef<BaseView>& open) { return open.Get() != nullptr; });
}

std::vector<BaseView*> PopupBackKey::OpenViews() const {
    std::vector<BaseView*> views;
    for (const auto& open : _open) {
        if (BaseView* view = open.Get()) views.push_back(view);
    }
    return views;
}

}  // namespace Game
