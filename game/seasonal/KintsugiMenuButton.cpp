/*
 * Fills the menu's round vase button from the event's state and opens the event popup through it.
 * SetUp stores the kit before anything else, because GetModel and Open work with it, and decides
 * whether the button shows at all. When the popup closes, the button gets a new model built the
 * same way. Opening works by events: this code asks the popup only whether it can open, then sends
 * KintsugiPopupOpenedEvent.
 */
#include "game/seasonal/KintsugiMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/items/KintsugiButtonTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/KintsugiService.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/KintsugiButtonController.h"
#include "game/ui/buttons/KintsugiButtonView.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

KintsugiButtonView& KintsugiMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                  Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<KintsugiButtonView>(parent, "KintsugiButton", "vase", anchor, position);
    MenuButtonShapes::EventProgressParts(view);
    return view;
}

void KintsugiMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_soundManager);
    in(_vfxConfig, false);
    in(_kintsugiService);
}

bool KintsugiMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void KintsugiMenuButton::SetUp(IMenuButtonKit& kit) {
    _kit = &kit;
    if (_controller == nullptr) return;
    // Without an openable popup or a running event the button is hidden and its badge cleared; no
    // model is built and the column is not entered.
    if (!PopupCanOpen() || !_kintsugiService->IsActiveAndConditionsMet() || !_kintsugiService->IsInEventPeriod()) {
        MenuButtonViews::SetActive(_controller, false);
        MenuButtonViews::SetBadge(_controller, false);
        return;
    }
    // Before its tutorial is done the button is hidden, yet it still gets a model and its place in
    // the column; only the progress animation is left out.
    const bool tutorialDone = TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{});
    MenuButtonViews::SetActive(_controller, tutorialDone);
    _controller->InitializeButton(GetModel(!tutorialDone));
    if (auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller)) view->SetColors(kit.ButtonColorData());
    kit.EnterColumn(MenuColumn::Left, _controller);
    if (!tutorialDone) return;
    if (auto* view = MenuButtonViews::ViewAs<KintsugiButtonView>(_controller)) {
        view->AnimateProgress(kit.ProgressAnimationDelay(),
                              Lanmere::Tandrel::Listener<void()>::FromCallable([this] { _kintsugiService->OnHolderProgressSeen(); }));
    }
}

// Needs _kit, which SetUp stores. The kit writes first, so the values set here stand over anything
// it put in the same fields.
KintsugiButtonModel KintsugiMenuButton::GetModel(bool isTutorialActive) {
    KintsugiButtonModel model;
    _kit->FillFeatureModel(model);
    const KintsugiService& service = *_kintsugiService;
    FillStageProgress(model, service);
    model.Status = service.Status();
    model.OnClick = TANDREL_LISTENER(this, &KintsugiMenuButton::OnClick);
    model.VFXConfig = _vfxConfig;
    model.IsBadgeActive = service.ShouldButtonPlayAnimation();
    model.OnNewKintsugiAvailableSoundAction = TANDREL_LISTENER(_soundManager, &SoundManager::PlayTutorialPopover);
    model.IsTutorialActive = isTutorialActive;
    return model;
}

void KintsugiMenuButton::FollowEvents() {
    FollowEvent<KintsugiPopupClosedEvent>(this, TANDREL_LISTENER(this, &KintsugiMenuButton::OnPopupClosed));
}

void KintsugiMenuButton::UnfollowEvents() {
    UnfollowEvent<KintsugiPopupClosedEvent>(this, TANDREL_LISTENER(this, &KintsugiMenuButton::OnPopupClosed));
}

void KintsugiMenuButton::SetInteractable(bool interactable) {
    MenuButtonViews::SetInteractable(_controller, interactable);
}

void KintsugiMenuButton::Open(bool forcedOpen, const std::function<void()>& onBeforeOpen) {
    if (!_kintsugiService->IsActiveAndConditionsMet() || !PopupCanOpen()) {
        // The callback runs even when nothing opens, so a caller that waits for it goes on either
        // way; each path runs it once.
        if (onBeforeOpen) onBeforeOpen();
        return;
    }
    MenuButtonViews::SetBadge(_controller, false);
    SendEvent(this, CancelHighlightEvent{{}, _controller});
    // Open may come before SetUp; the menu steps are then skipped and the event is still sent.
    if (_kit != nullptr) {
        _kit->StopWaitingForTutorial();
        _kit->HideMenu();
    }
    // Runs after the menu is hidden and before the opening event goes out.
    if (onBeforeOpen) onBeforeOpen();
    KintsugiPopupOpenedEvent open;
    open.IsForcedOpen = forcedOpen;
    SendEvent(this, open);
    if (auto* view = MenuButtonViews::ViewAs<KintsugiButtonView>(_controller)) view->OnButtonClicked();
}

void KintsugiMenuButton::OnPopupClosed(const KintsugiPopupClosedEvent& /*event*/) {
    // A new model is made only for a button that has been set up, is active and has its tutorial
    // behind it, which is why GetModel gets false.
    if (_kit == nullptr || !MenuButtonViews::Active(_controller) || !TutorialInfo::GetTutorialDone(KintsugiButtonTutorialItem{})) return;
    _controller->InitializeButton(GetModel(false));
}

}  // namespace Game
