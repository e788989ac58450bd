#pragma once

#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Canvas;
class GameObject;
class GraphicRaycaster;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class PlayerInventory;
class PulseHelper;

// The base of every one-shot tutorial: a scene service that follows the bus events that may start
// it, plays at most once at a time and marks itself done by adding 1 to its own inventory item
// (done = a count of at least tutorialMaxViewCount, so a done tutorial never listens again, also
// after a restart). Its reason text is at once the analytics name, the inventory reason and the
// pulse key. While it plays, the objects it points at are lifted above its view and fade: each gets
// a canvas of its own on "TutorialOverlay" at canvasOrder and, where it must take touches, a touch
// receiver; a tutorial removes the receivers before the canvases when it ends.
//
// Playing: a second start while active is ignored; OnPlayTutorial, then "tutorial_shown".
// Completing (only while active): inactive, unfollow (unless multipleShow), item + 1,
// OnCompleteTutorial, the pulse under the reason removed (the pulse registry warns when there is
// none), then "tutorial_close" with the close reason. Nothing checks that a view opened. A tutorial
// active when its scene ends is not completed: Dismiss only unfollows, so it plays again later.
// The injected services belong to the scene or the project and outlive it. Main thread only.
class BaseTutorialController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* OVERLAY_SORTING_LAYER = "TutorialOverlay";

    virtual ~BaseTutorialController() = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    // The tutorial's inventory item class and its name.
    virtual const Platform::TypeInfo& tutorialItem() const = 0;
    virtual std::string tutorialReason() const = 0;
    virtual int tutorialMaxViewCount() const { return 1; }
    // The sorting order of the highlight canvases.
    virtual int canvasOrder() const = 0;
    virtual bool multipleShow() const { return false; }

    // The public start; a trigger handler that needs no test binds it directly.
    void PlayTutorial() { BaseOnPlayTutorial(); }
    void BaseOnPlayTutorial();
    // Completes an active tutorial; an inactive one ignores it.
    void CompleteTutorial(const std::string& closeReason);
    // The completion's steps; callers test isActive first.
    void BaseOnCompleteTutorial(const std::string& closeReason);
    bool IsCompleted() const;

    void AddCanvas(Platform::Engine::GameObject& target);
    void AddGraphicRaycaster(Platform::Engine::GameObject& target);
    void RemoveGraphicRaycasters();
    void RemoveCanvases();

    bool IsActive() const { return isActive; }
    const std::vector<Platform::Engine::ObjectRef<Platform::Engine::Canvas>>& AddedCanvases() const {
        return _addedCanvasList;
    }
    const std::vector<Platform::Engine::ObjectRef<Platform::Engine::GraphicRaycaster>>& AddedRaycasters() const {
        return _addedRaycasterList;
    }

protected:
    virtual void FollowEvents() = 0;
    virtual void UnfollowEvents() = 0;
    virtual void OnPlayTutorial() = 0;
    virtual void OnCompleteTutorial() = 0;
    virtual void OnInitialize() {}

    PlayerInventory* _playerInventory = nullptr;
    PulseHelper* _pulseHelper = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    bool isActive = false;

private:
    // Weak: a highlighted object may go with its scene before the tutorial ends.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::Canvas>> _addedCanvasList;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GraphicRaycaster>> _addedRaycasterList;
};

// The base of the tutorials that teach a gesture (the swipe tutorial); it adds nothing.
class BaseGestureTutorialController : public BaseTutorialController {};

}  // namespace Game
