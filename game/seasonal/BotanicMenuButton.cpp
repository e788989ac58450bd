/*
 * Drives the plant-growing event's button in the menu and hands a tap over to the event's popup.
 * SetUp keeps the kit and decides between hiding the button and filling it with a model from
 * GetModel, which reads the service afresh. Open sends the opened event, and when the popup's
 * closed event comes back the model is built again, so the button shows the progress made
 * meanwhile. GetModel uses the kit unchecked, so SetUp has to run before it.
 */
#include "game/seasonal/BotanicMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/items/BotanicButtonTutorialItem.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/BotanicService.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/CancelHighlightEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BotanicButtonController.h"
#include "game/ui/buttons/BotanicButtonView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

BotanicButtonView& BotanicMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<BotanicButtonView>(parent, "BotanicButton", "plant", anchor, position);
    MenuButtonShapes::EventProgressParts(view);
    return view;
}

// The dependencies asked for with false may stay null: PopupCanOpen and SetUp test the popup and
// the controller before using them. The service and the sound manager are used without such a
// test.
void BotanicMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_soundManager);
    in(_vfxConfig, false);
    in(_botanicService);
}

bool BotanicMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void BotanicMenuButton::SetUp(IMenuButtonKit& kit) {
    // Kept before the early returns, so Open can still reach the menu through it when the button
    // is hidden.
    _kit = &kit;
    if (_controller == nullptr) return;
    if (!PopupCanOpen() || !_botanicService->IsActiveAndConditionsMet() || !_botanicService->IsInEventPeriod()) {
        MenuButtonViews::SetActive(_controller, false);
        MenuButtonViews::SetBadge(_controller, false);
        return;
    }
    // Before the tutorial is done the button is inactive, yet it still gets its model and its
    // place in the column; only the progress animation is left out.
    const bool tutorialDone = TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{});
    MenuButtonViews::SetActive(_controller, tutorialDone);
    _controller->InitializeButton(GetModel(!tutorialDone));
    if (auto* view = MenuButtonViews::ViewAs<BaseDoubleIconButtonView>(_controller)) view->SetColors(kit.ButtonColorData());
    kit.EnterColumn(MenuColumn::Left, _controller);
    if (!tutorialDone) return;
    if (auto* view = MenuButtonViews::ViewAs<BotanicButtonView>(_controller)) {
        view->AnimateProgress(kit.ProgressAnimationDelay(),
                              Lanmere::Tandrel::Listener<void()>::FromCallable([this] { _botanicService->OnHolderProgressSeen(); }));
    }
}

BotanicButtonModel BotanicMenuButton::GetModel(bool isTutorialActive) {
    BotanicButtonModel model;
    _kit->FillFeatureModel(model);
    const BotanicService& service = *_botanicService;
    FillStageProgress(model, service);
    model.Status = service.Status();
    model.OnClick = TANDREL_LISTENER(this, &BotanicMenuButton::OnClick);
    model.VFXConfig = _vfxConfig;
    model.IsBadgeActive = service.ShouldButtonPlayAnimation();
    model.OnNewBotanicAvailableSoundAction = TANDREL_LISTENER(_soundManager, &SoundManager::PlayTutorialPopover);
    model.IsTutorialActive = isTutorialActive;
    return model;
}

void BotanicMenuButton::FollowEvents() {
    FollowEvent<BotanicPopupClosedEvent>(this, TANDREL_LISTENER(this, &BotanicMenuButton::OnPopupClosed));
}

// The listener must name the same object and method as in FollowEvents to match the one added
// there.
void BotanicMenuButton::UnfollowEvents() {
    UnfollowEvent<BotanicPopupClosedEvent>(this, TANDREL_LISTENER(this, &BotanicMenuButton::OnPopupClosed));
}

void BotanicMenuButton::SetInteractable(bool interactable) {
    MenuButtonViews::SetInteractable(_controller, interactable);
}

void BotanicMenuButton::Open(bool forcedOpen, const std::function<void()>& onBeforeOpen) {
    if (!PopupCanOpen()) {
        // The callback runs even when nothing opens, so a caller that waits for it is not left
        // hanging.
        if (onBeforeOpen) onBeforeOpen();
        return;
    }
    MenuButtonViews::SetBadge(_controller, false);
    // The highlight is cancelled and the menu hidden before the callback and the opened event, so
    // whoever handles those finds the menu already out of the way.
    SendEvent(this, CancelHighlightEvent{{}, _controller});
    if (_kit != nullptr) {
        _kit->StopWaitingForTutorial();
        _kit->HideMenu();
    }
    if (onBeforeOpen) onBeforeOpen();
    BotanicPopupOpenedEvent open;
    open.IsForcedOpen = forcedOpen;
    SendEvent(this, open);
    if (auto* view = MenuButtonViews::ViewAs<BotanicButtonView>(_controller)) view->OnButtonClicked();
    _soundManager->PlayBotanicEntry();
}

void BotanicMenuButton::OnPopupClosed(const BotanicPopupClosedEvent& /*event*/) {
    // A closing may arrive before SetUp, while the button is hidden or during the tutorial; the
    // last test is also why the model can be built with false.
    if (_kit == nullptr || !MenuButtonViews::Active(_controller) || !TutorialInfo::GetTutorialDone(BotanicButtonTutorialItem{})) return;
    _controller->InitializeButton(GetModel(false));
}

}  // namespace Game
