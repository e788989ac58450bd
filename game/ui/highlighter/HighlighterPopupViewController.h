#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/ui/popups/BasePopupViewController.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class GameObject;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class HighlighterPopupView;
class MonoActionService;
struct CancelHighlightEvent;
struct RequestHighlightEvent;

// The highlighter: dims the screen (the tutorial fade colour, or the request's own colour, fading
// in over OpeningDuration) and lifts the requested objects above the dimming, one frame after it
// starts opening, into its view, each keeping its place on screen with local z 0; they go back
// under their own parents when it closes. A new request closes an open highlight at once (its
// objects back first) and opens again on top; only the requester of the current highlight cancels
// it, others are ignored. Objects destroyed before the lift or before they go back are skipped.
// A popup controller of the menu scene on the highlighter's view factory. Main thread only.
class HighlighterPopupViewController final : public BasePopupViewController<HighlighterPopupView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.0f; }
    ColorType FadeColorType() const override;
    Game::SortingLayerType SortingLayerType() const override;

    void OnRequestHighlight(const RequestHighlightEvent& event);
    void OnCancelHighlight(const CancelHighlightEvent& event);

    const void* CurrentRequester() const { return _currentRequester; }
    // The objects lifted now, in the order asked.
    std::vector<Platform::Engine::GameObject*> LiftedObjects() const;

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override;
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override {}
    void OnOpen() override;
    void OnStartClose() override;
    void OnClose() override;

private:
    using ObjectRef = Platform::Engine::ObjectRef<Platform::Engine::GameObject>;

    Platform::Engine::Routine LiftNextFrame();
    void StopLifting();

    const void* _currentRequester = nullptr;
    std::vector<ObjectRef> _transforms;
    std::vector<std::pair<ObjectRef, ObjectRef>> _parentDict;   // each lifted object with its own parent
    std::optional<std::vector<ObjectRef>> _pendingTransforms;
    std::optional<Platform::Engine::Color> customFade_;
    Platform::Engine::RoutineHandle lifting_;
    MonoActionService* _monoActionService = nullptr;
};

}  // namespace Game
