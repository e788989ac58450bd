/*
 * Runs the booster buttons: the shared controller chooses the face, visibility and price label,
 * and small overrides supply what differs between the hint and the multiple hint. Initialize must
 * come before InitializeButton, since it loads the price that the label is built from. Later
 * counts enter through HintCountChanged, which maps them to a state for SetButtonState to show
 * and, when nothing is left, to announce. Calls that need the view do nothing or return null
 * without one, while the state and price are still recorded.
 */
#include "game/ui/buttons/HintButtonController.h"

#include <limits>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/animations/ButtonAnimationModel.h"
#include "game/animations/HintButtonShineAnimationModel.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/HintRanOutEvent.h"
#include "game/shell/events/MultipleHintRanOutEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonColorData.h"
#include "game/ui/buttons/MultipleHintButtonController.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

// The highest possible order value, which puts the wheel handler behind listeners registered with
// lower ones.
constexpr int AFTER_EVERYONE = std::numeric_limits<int>::max();

// Builds the colour record for the view. Without a provider the record keeps its default colours.
// The normal and error badge entries get the same values, so the badge's colours do not differ
// between those two states.
HintButtonColorData Colors(const ColorProvider* provider) {
    HintButtonColorData colors;
    if (provider == nullptr) return colors;
    const auto darkPrimary = provider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100);
    const auto darkOnPrimary = provider->GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100);
    colors.BackgroundColor = provider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha70);
    colors.IconColor = provider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha100);
    colors.BadgeBackgroundNormalColor = darkPrimary;
    colors.BadgeBackgroundErrorColor = darkPrimary;
    colors.BadgeNormalTextColor = darkOnPrimary;
    colors.BadgeErrorTextColor = darkOnPrimary;
    colors.BadgeNormalImageColor = darkOnPrimary;
    colors.BadgeErrorImageColor = darkOnPrimary;
    colors.TutorialBgColor = darkPrimary;
    colors.TutorialIconColor = provider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    colors.DarkPrimary = darkPrimary;
    return colors;
}

}  // namespace

// Hands the view to the base and also keeps it under its full type, because the badge, price and
// shine calls need the hint view's own interface. The pointer is const, so a controller stays with
// one view for life.
BoosterButtonController::BoosterButtonController(BaseHintButtonView* view)
    : BaseCircleButtonController(view), _hintView(view) {}

void BoosterButtonController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    // The false marks this and the icon config as optional, hence the null checks in Colors and
    // FlatIcon. The inventory is required: BoosterCount uses it unchecked.
    in(_colorProvider, false);
    in(_gameIconConfig, false);
}

void BoosterButtonController::Initialize() {
    FollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &BoosterButtonController::OnGameSceneInitialized));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BoosterButtonController::HandleRainHitPositions),
                                   AFTER_EVERYONE);
    // InitialPrice is a virtual supplied by the concrete button, so it is read here and not in the
    // constructor, where the derived override could not be reached yet.
    hintCoinPrice = InitialPrice();
}

// Mirrors the two subscriptions in Initialize; a new one there needs its counterpart here.
void BoosterButtonController::Dismiss() {
    UnfollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &BoosterButtonController::OnGameSceneInitialized));
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &BoosterButtonController::HandleRainHitPositions));
}

// Dresses the view from the current count and tutorial state. Without a view it returns early and
// the state stays NotInitialized.
void BoosterButtonController::InitializeButton(const BaseButtonModel& model) {
    const bool done = TutorialDone();
    if (_hintView == nullptr) return;
    if (_hintView->iconBaseImage != nullptr) _hintView->iconBaseImage->SetSprite(FlatIcon());
    _hintView->InitializeButtonData(Colors(_colorProvider), std::to_string(hintCoinPrice));
    // Goes through the normal state change, so with the tutorial done and a count of 0 the ran-out
    // event is sent already during this setup.
    HintCountChanged(BoosterCount(), !done);
    SetButtonStatus(done);
    _hintView->InitializeButton(model);
}

// The tutorial flag outranks the count: 5 boosters with the flag set still show the tutorial face.
// Without it, 5 shows the badge with 5, and 0 or a negative count shows the price.
void BoosterButtonController::HintCountChanged(std::int32_t remainingHintCount, bool tutorialState) {
    if (tutorialState) {
        SetButtonState(HintButtonState::Tutorial, 0);
    } else if (remainingHintCount <= 0) {
        SetButtonState(HintButtonState::NoHint, 0);
    } else {
        SetButtonState(HintButtonState::HasHint, remainingHintCount);
    }
}

void BoosterButtonController::SetButtonState(HintButtonState state, std::int32_t remainingHintCount) {
    // Recorded before the view check, so GetHintButtonState is right even without a view. The
    // ran-out event, however, is sent only when there is one.
    _hintButtonState = state;
    if (_hintView == nullptr) return;
    switch (state) {
        case HintButtonState::Tutorial: _hintView->SetTutorialState(); break;
        case HintButtonState::NoHint:
            // The face changes before the event goes out, so its handlers find the button already
            // showing the price.
            _hintView->SetNoHintState();
            SendRanOutEvent();
            break;
        case HintButtonState::HasHint: _hintView->SetHasHintState(remainingHintCount); break;
        // NotInitialized has no face of its own and leaves the view as it is.
        default: break;
    }
}

// Ties visibility and input together, so showing the button also enables it. Use SetInteractable
// to change input without touching visibility.
void BoosterButtonController::SetButtonStatus(bool status) {
    if (_hintView == nullptr) return;
    _hintView->GetGameObject().SetActive(status);
    _hintView->SetInteractable(status);
}

void BoosterButtonController::SetInteractable(bool interactable) {
    if (_hintView != nullptr) _hintView->SetInteractable(interactable);
}

void BoosterButtonController::UpdateCoinPrice(std::int32_t newPrice) {
    // Kept even without a view, so a later InitializeButton prints the latest price.
    hintCoinPrice = newPrice;
    if (_hintView != nullptr) _hintView->UpdateCoinPriceText(std::to_string(newPrice));
}

void BoosterButtonController::PlayIdleAnimation() {
    // Uses the view's own shine settings, whereas OpenHintBadgeAnimation takes them from its
    // caller.
    if (_hintView != nullptr) _hintView->IdleHintShineAnimation(_hintView->ShineModel());
}

void BoosterButtonController::OpenHintBadgeAnimation(const ButtonAnimationModel& model,
                                                     const HintButtonShineAnimationModel& shine, int source) {
    if (_hintView != nullptr) _hintView->HintBadgeAnimation(model, shine, source);
}

void BoosterButtonController::BadgeStateChangeAnimation(const ButtonAnimationModel& model) {
    if (_hintView != nullptr) _hintView->HintBadgeStateChangeAnimation(model);
}

// Blocks input only; a button that is shown stays shown.
void BoosterButtonController::OnGameSceneInitialized(const GameSceneInitializedEvent& /*event*/) { SetInteractable(false); }

void BoosterButtonController::HandleRainHitPositions(const WheelCreatedEvent& /*event*/) {
    // Checks the whole hierarchy, so a button under an inactive parent sends nothing either.
    if (_hintView == nullptr || !_hintView->GetGameObject().ActiveInHierarchy()) return;
    HintRainHitPositionsEvent hit;
    // Each point is filled only if its object exists; otherwise the event goes out with that
    // position at its default.
    if (_hintView->backgroundColorImage != nullptr) hit.CenterPosition = _hintView->backgroundColorImage->GetGameObject().Position();
    if (_hintView->rainReferencePoint != nullptr) hit.EdgePosition = _hintView->rainReferencePoint->GetGameObject().Position();
    SendEvent(this, hit);
}

// The getters from here on expose parts of the view for others to use. They return null without a
// view, and possibly with one if that part is unset.
Platform::Engine::RectTransform* BoosterButtonController::ViewRectTransform() const {
    return _hintView != nullptr ? _hintView->SelfRectTransform() : nullptr;
}
Platform::Engine::Image* BoosterButtonController::ViewBGImage() const {
    return _hintView != nullptr ? _hintView->backgroundColorImage : nullptr;
}
Platform::Engine::Image* BoosterButtonController::ViewIconImage() const {
    return _hintView != nullptr ? _hintView->iconImage : nullptr;
}
Platform::Engine::Image* BoosterButtonController::BadgeImage() const {
    return _hintView != nullptr ? _hintView->badgeBackgroundImage : nullptr;
}
Platform::Engine::Image* BoosterButtonController::BadgeIcon() const {
    return _hintView != nullptr ? _hintView->badgeImage : nullptr;
}
Platform::Engine::RectTransform* BoosterButtonController::BadgeBackgroundRectTransform() const {
    return _hintView != nullptr ? _hintView->badgeBackgroundRectTransform : nullptr;
}
Platform::Engine::RectTransform* BoosterButtonController::TextRectTransform() const {
    return _hintView != nullptr ? _hintView->textRectTransform : nullptr;
}
Platform::Engine::Text* BoosterButtonController::BadgeText() const {
    return _hintView != nullptr ? _hintView->badgeText : nullptr;
}
bool BoosterButtonController::IsInteractable() const { return _hintView != nullptr && _hintView->ButtonInteractable(); }

// Read from the inventory on every call, so the button keeps no count of its own that could go
// stale.
std::int32_t HintButtonController::BoosterCount() const { return _playerInventory->Get<HintItem>(); }
bool HintButtonController::TutorialDone() const { return TutorialInfo::GetTutorialDone(HintTutorialItem{}); }
std::shared_ptr<Platform::Engine::Sprite> HintButtonController::FlatIcon() const {
    return _gameIconConfig != nullptr ? _gameIconConfig->GetFlatHintIcon() : nullptr;
}
// Only the starting price; later ones arrive through UpdateCoinPrice.
std::int32_t HintButtonController::InitialPrice() const { return RemoteConfigController::GetAdaptiveHintPrice(0); }
void HintButtonController::SendRanOutEvent() { SendEvent(this, HintRanOutEvent{}); }

std::int32_t MultipleHintButtonController::BoosterCount() const { return _playerInventory->Get<MultipleHintItem>(); }
bool MultipleHintButtonController::TutorialDone() const { return TutorialInfo::GetTutorialDone(MultipleHintTutorialItem{}); }
std::shared_ptr<Platform::Engine::Sprite> MultipleHintButtonController::FlatIcon() const {
    return _gameIconConfig != nullptr ? _gameIconConfig->GetFlatMultipleHintIcon() : nullptr;
}
std::int32_t MultipleHintButtonController::InitialPrice() const {
    const auto parameters = RemoteConfigController::multipleHintParameters();
    // Without remote parameters the price falls back to 0, and the label then reads "0".
    return parameters != nullptr ? parameters->price : 0;
}
void MultipleHintButtonController::SendRanOutEvent() { SendEvent(this, MultipleHintRanOutEvent{}); }

}  // namespace Game
