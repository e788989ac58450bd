/*
 * Runs the shuffle tutorial from the wheel's creation to the shuffle's use. The wheel event starts
 * it on the right level; OnPlayTutorial opens the view and gives the button its own canvas and
 * raycaster, and OnCompleteTutorial undoes both and restores the colour. The button itself is
 * looked up through the wheel view, and both steps cope with its absence.
 */
#include "game/tutorial/ShuffleTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/ShuffleTutorialViewController.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void ShuffleTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_wheelView);
    in.Lazy(_tutorialViewController);
    // Asked for with false and tested for null where it is used, unlike the view controller.
    in(_colorProvider, false);
    BaseTutorialController::Inject(in);
}

const Platform::TypeInfo& ShuffleTutorialController::tutorialItem() const { return Platform::TypeOf<ShuffleTutorialItem>(); }

int ShuffleTutorialController::canvasOrder() const { return ShuffleTutorialViewController::DEFAULT_SORTING_ORDER; }

void ShuffleTutorialController::FollowEvents() {
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &ShuffleTutorialController::OnShuffleTutorialEvent));
    FollowEvent<ShuffleUsedEvent>(this, TANDREL_LISTENER(this, &ShuffleTutorialController::ShuffleUsed));
}

// Must mirror FollowEvents pair for pair, or a listener would stay registered.
void ShuffleTutorialController::UnfollowEvents() {
    UnfollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &ShuffleTutorialController::OnShuffleTutorialEvent));
    UnfollowEvent<ShuffleUsedEvent>(this, TANDREL_LISTENER(this, &ShuffleTutorialController::ShuffleUsed));
}

void ShuffleTutorialController::OnShuffleTutorialEvent(const WheelCreatedEvent& /*event*/) {
    // The level is read when the wheel is created, so other levels leave the tutorial unplayed.
    if (_playerInventory->Get<LevelNumberItem>() == TUTORIAL_LEVEL) PlayTutorial();
}

void ShuffleTutorialController::ShuffleUsed(const ShuffleUsedEvent& /*event*/) { CompleteTutorial("ShuffleUsed"); }

void ShuffleTutorialController::OnPlayTutorial() {
    Platform::Engine::RectTransform* button = _wheelView != nullptr ? _wheelView->ShuffleButtonRectTransform() : nullptr;
    // The override runs later, when the button may be gone, so it holds a reference it can test
    // instead of the bare pointer.
    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> buttonRef(button);
    // Lifts the button above the fade once it is revealed.
    std::function<void()> canvasOverride = [buttonRef] {
        if (!buttonRef) return;
        if (auto* canvas = buttonRef->GetGameObject().GetComponent<Platform::Engine::Canvas>()) canvas->SetOverrideSorting(true);
    };
    // The view opens before the button gets its canvas below; that works because the override
    // looks the canvas up when it runs, not here. Without a button the panel still opens.
    _tutorialViewController->OpenView(GetShuffleTutorialData(), std::move(canvasOverride));
    if (button == nullptr) return;
    AddCanvas(button->GetGameObject());
    AddGraphicRaycaster(button->GetGameObject());
    // The resting colour is worked out rather than read from the image, and its alpha is forced to
    // 0.3 whichever source gave it. It must be kept before the image turns white, for
    // OnCompleteTutorial to put back.
    _shuffleImageColor = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30)
                                                   : Platform::Engine::Color{1, 1, 1, RESTING_ALPHA};
    _shuffleImageColor.a = RESTING_ALPHA;
    if (Platform::Engine::Image* image = _wheelView->ShuffleButtonImage()) image->SetColor({1, 1, 1, 1});
}

void ShuffleTutorialController::OnCompleteTutorial() {
    _tutorialViewController->CloseTutorial();
    if (_wheelView != nullptr) {
        if (Platform::Engine::Image* image = _wheelView->ShuffleButtonImage()) image->SetColor(_shuffleImageColor);
    }
    // The raycasters go first, since a graphic raycaster depends on the canvas beside it.
    RemoveGraphicRaycasters();
    RemoveCanvases();
}

std::shared_ptr<PanelTutorialData> ShuffleTutorialController::GetShuffleTutorialData() const {
    auto data = std::make_shared<PanelTutorialData>();
    data->tutorialReason = TUTORIAL_REASON;
    data->tutorialTextKey = TEXT_KEY;
    data->canvasOrder = canvasOrder();
    data->placementData.direction = TutorialDirection::Up;
    data->placementData.localOffset = {0, PANEL_OFFSET};
    Platform::Engine::RectTransform* wheel = _wheelView != nullptr ? _wheelView->wheel : nullptr;
    // The anchor is the wheel's position, with half its height as pivot offset: a wheel 300 high
    // gives 150, and PANEL_OFFSET adds a local 8. Without a wheel the placement keeps its
    // defaults.
    if (wheel != nullptr) {
        data->placementData.tutorialObjectPosition = wheel->GetGameObject().Position();
        data->placementData.pivotOffset = wheel->GetRect().height * 0.5f;
    }
    if (_wheelView != nullptr) data->targetRectTransform = _wheelView->ShuffleButtonRectTransform();
    return data;
}

}  // namespace Game
