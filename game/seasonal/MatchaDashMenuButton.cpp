/*
 * Decides whether the menu shows the dash button and feeds its controller and view from
 * MatchaDashService. SetUp comes first: it stores the kit that GetModel needs, then shows or hides
 * the button. A tap goes out as OpenMatchaDashPopupEvent, and MatchaDashPopupClosedEvent comes
 * back to refresh the model, so the popup pointer serves only to ask whether it can open.
 */
#include "game/seasonal/MatchaDashMenuButton.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/seasonal/MatchaDashPopupViewController.h"
#include "game/presentation/VFXConfig.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/buttons/IMenuButtonKit.h"
#include "game/ui/buttons/MatchaDashButtonController.h"
#include "game/ui/buttons/MatchaDashButtonView.h"
#include "game/ui/buttons/MenuButtonShapes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Game {

MatchaDashButtonView& MatchaDashMenuButton::BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                      Platform::Engine::Vector2 position) {
    auto& view = MenuButtonShapes::RoundButton<MatchaDashButtonView>(parent, "MatchaDashButton", "dash", anchor, position);
    const MenuButtonShapes::Holder holder = MenuButtonShapes::RingAndHolder(view.GetGameObject());
    // The view has two fields for the ring and, below, two for the holder's canvas group. Both of
    // a pair must point to the same object, so that a change through either field shows.
    view.progressImage = holder.ring;
    view.ProgressImage = holder.ring;
    view.checkImageCanvasGroup = holder.group;
    view.checkmarkCanvasGroup = holder.group;
    view.checkmarkCircleImage = holder.circle;
    view.checkmarkIconImage = holder.check;
    view.stageText = holder.counter;
    view.badgeView = &MenuButtonShapes::CountBadge(view.GetGameObject());
    return view;
}

void MatchaDashMenuButton::Inject(Lanmere::Tandrel::Injector& in) {
    in(_controller, false);
    in(_popup, false);
    in(_vfxConfig, false);
    // The service is used without a null check, unlike the controller and popup above, so it has
    // to be registered.
    in(_matchaDashService);
}

bool MatchaDashMenuButton::PopupCanOpen() const { return _popup != nullptr && _popup->CanOpen(); }

void MatchaDashMenuButton::SetUp(IMenuButtonKit& kit) {
    _kit = &kit;
    if (_controller == nullptr) return;
    // Completion alone does not hide the button: while the reward is unclaimed, it remains the
    // player's way to the popup.
    if (!PopupCanOpen() || !_matchaDashService->IsActiveToday() ||
        (_matchaDashService->IsEventCompleted() && _matchaDashService->IsRewardClaimed())) {
        MenuButtonViews::SetActive(_controller, false);
        MenuButtonViews::SetBadge(_controller, false);
        return;
    }
    MenuButtonViews::SetActive(_controller, true);
    _controller->InitializeButton(GetModel());
    if (auto* view = MenuButtonViews::ViewAs<MatchaDashButtonView>(_controller)) {
        view->SetColors(kit.ButtonColorData());
        // With progress gone from 3 to 5 of 10, the ring starts at 3 and runs to 5. The listener
        // captures this, so the button object must outlive the animation.
        view->AnimateProgress(_matchaDashService->GetPreviousProgress(), _matchaDashService->GetCurrentProgress(),
                              _matchaDashService->GetTargetProgress(), kit.ProgressAnimationDelay(),
                              Lanmere::Tandrel::Listener<void()>::FromCallable([this] { _matchaDashService->OnHolderProgressSeen(); }));
    }
    // Only a shown button gets here; a hidden one returned earlier and takes no place in the
    // column.
    kit.EnterColumn(MenuColumn::Right, _controller);
}

MatchaDashButtonModel MatchaDashMenuButton::GetModel() {
    MatchaDashButtonModel model;
    // The kit fills the shared part first, so the dash's own values set below win where both touch
    // a field.
    _kit->FillFeatureModel(model);
    model.OnClick = TANDREL_LISTENER(this, &MatchaDashMenuButton::Open);
    model.TotalProgress = _matchaDashService->GetTargetProgress();
    model.ShowedProgress = _matchaDashService->GetPreviousProgress();
    model.Progress = _matchaDashService->GetCurrentProgress();
    model.IsBadgeActive = _matchaDashService->ShouldShowBadge();
    model.VFXConfig = _vfxConfig;
    return model;
}

void MatchaDashMenuButton::FollowEvents() {
    FollowEvent<MatchaDashPopupClosedEvent>(this, TANDREL_LISTENER(this, &MatchaDashMenuButton::OnPopupClosed));
}

void MatchaDashMenuButton::UnfollowEvents() {
    // Has to name the same object and method as FollowEvents does.
    UnfollowEvent<MatchaDashPopupClosedEvent>(this, TANDREL_LISTENER(this, &MatchaDashMenuButton::OnPopupClosed));
}

void MatchaDashMenuButton::SetInteractable(bool interactable) { MenuButtonViews::SetInteractable(_controller, interactable); }

void MatchaDashMenuButton::Open() {
    if (!PopupCanOpen()) return;
    // The badge goes at the tap; when the popup closes, GetModel asks ShouldShowBadge afresh.
    MenuButtonViews::SetBadge(_controller, false);
    OpenMatchaDashPopupEvent open;
    // An empty lambda can be called, unlike an empty function. The button itself reacts to the
    // closing event instead.
    open.OnCloseCallback = [] {};
    SendEvent(this, open);
}

void MatchaDashMenuButton::OnPopupClosed(const MatchaDashPopupClosedEvent& /*event*/) {
    // The event may arrive before SetUp, when there is no kit for GetModel to use. A hidden button
    // is left as it is.
    if (_kit == nullptr || !MenuButtonViews::Active(_controller)) return;
    // Renews the model only; whether the button shows is decided again at the next SetUp.
    _controller->InitializeButton(GetModel());
}

}  // namespace Game
