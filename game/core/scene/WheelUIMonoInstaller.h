#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class GameplayFeedbackMessageView;
class Line;
class Piece;
class PreviewController;
class RectTapArea;
class ShuffleButtonView;
class ShuffleTutorialView;
class SwipeTutorialView;
class WheelView;

// The component installer of the wheel's context (a child context of the game scene and of the
// tutorial-level scene): the word-input services (wheel, writer, lines, touch controller, preview),
// their pools, the touch handler over the wheel's tap area, the wheel's effects and praise messages,
// and then either the swipe tutorial (tutorial-level scene) or, elsewhere, the shuffle tutorial while
// it is not done and the shuffle button's controller. Its fields are the scene's objects and
// templates, set where the wheel context's template is built.
class WheelUIMonoInstaller final
    : public Platform::Engine::Cloneable<WheelUIMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    WheelView* wheelView = nullptr;
    Line* lineTemplate = nullptr;
    Piece* pieceTemplate = nullptr;
    PreviewController* previewController = nullptr;
    ShuffleButtonView* shuffleButtonView = nullptr;
    RectTapArea* rectTapArea = nullptr;
    const ShuffleTutorialView* shuffleTutorialTemplate = nullptr;
    const SwipeTutorialView* swipeTutorialTemplate = nullptr;
    const GameplayFeedbackMessageView* gameplayFeedbackMessageView = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void RegisterFeedbackMessages(Lanmere::Tandrel::Context& context);
    void HandleTutorialLevel(Lanmere::Tandrel::Context& context);
    void RegisterSwipeTutorial(Lanmere::Tandrel::Context& context);
    void RegisterShuffleTutorial(Lanmere::Tandrel::Context& context);
};

}  // namespace Game
