/*
 * Keeps the life cycle shared by the tutorials: following events, playing once at a time, and
 * recording completion as an inventory item. Initialize starts the following, a derived class
 * calls BaseOnPlayTutorial when its moment comes, and completion runs through
 * BaseOnCompleteTutorial. The isActive flag links the two ends. Canvases and raycasters added
 * during a play are remembered so that the derived class can remove them afterwards.
 */
#include "game/tutorial/BaseTutorialController.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/PulseHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace Game {

void BaseTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_pulseHelper, false);
    in(_analyticsEventDispatcher);
}

void BaseTutorialController::Initialize() {
    // The inventory is read here, so Inject must have run. A completed tutorial follows nothing
    // unless it may show repeatedly.
    if (IsCompleted() && !multipleShow()) return;
    FollowEvents();
    OnInitialize();
}

void BaseTutorialController::Dismiss() { UnfollowEvents(); }

void BaseTutorialController::BaseOnPlayTutorial() {
    if (isActive) return;
    // Set before OnPlayTutorial so that a nested call from inside it returns at once.
    isActive = true;
    OnPlayTutorial();
    _analyticsEventDispatcher->TutorialShownEvent(tutorialReason());
}

void BaseTutorialController::CompleteTutorial(const std::string& closeReason) {
    if (isActive) BaseOnCompleteTutorial(closeReason);
}

// Does not test isActive itself, so callers must, or the item is counted twice. The item is added
// before OnCompleteTutorial, so an override already sees the new count in IsCompleted.
void BaseTutorialController::BaseOnCompleteTutorial(const std::string& closeReason) {
    isActive = false;
    if (!multipleShow()) UnfollowEvents();
    const std::string reason = tutorialReason();
    _playerInventory->Add(tutorialItem(), 1, reason);
    OnCompleteTutorial();
    if (_pulseHelper != nullptr) _pulseHelper->RemovePulseObject(reason);
    _analyticsEventDispatcher->TutorialCloseEvent(reason, closeReason);
}

bool BaseTutorialController::IsCompleted() const {
    // With a maximum of 2, counts 0 and 1 leave the tutorial open and 2 completes it.
    return _playerInventory->Get(tutorialItem()) >= tutorialMaxViewCount();
}

void BaseTutorialController::AddCanvas(Platform::Engine::GameObject& target) {
    auto& canvas = target.AddComponent<Platform::Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(canvasOrder());
    canvas.SetSortingLayerName(OVERLAY_SORTING_LAYER);
    _addedCanvasList.emplace_back(&canvas);
}

void BaseTutorialController::AddGraphicRaycaster(Platform::Engine::GameObject& target) {
    _addedRaycasterList.emplace_back(&target.AddComponent<Platform::Engine::GraphicRaycaster>());
}

void BaseTutorialController::RemoveGraphicRaycasters() {
    for (auto& raycaster : _addedRaycasterList) {
        // A component may have died with its object since it was added, so only those still alive
        // are destroyed.
        if (Platform::Engine::GraphicRaycaster* alive = raycaster.Get()) Platform::Engine::GameObject::Destroy(*alive);
    }
    _addedRaycasterList.clear();
}

void BaseTutorialController::RemoveCanvases() {
    for (auto& canvas : _addedCanvasList) {
        if (Platform::Engine::Canvas* alive = canvas.Get()) Platform::Engine::GameObject::Destroy(*alive);
    }
    _addedCanvasList.clear();
}

}  // namespace Game
