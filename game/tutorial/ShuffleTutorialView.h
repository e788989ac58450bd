#pragma once

#include <functional>
#include <memory>

#include "game/tutorial/BasePanelTutorialView.h"
#include "game/tutorial/TutorialPlacementData.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;
class PulseHelper;
class ShuffleTutorialAnimation;
class TextAnimation;
class WheelView;

// The shuffle tutorial's view: the tutorial fade, then the wheel's shuffle button revealed (shown,
// scaled in, its image in) and lifted above the fade, and 0.3 s later the panel above the wheel with
// its text revealed character by character, and the button's pulse, registered under the tutorial's
// name. The panel is placed only when its text comes in. Closing fades the text out. Spawned by its
// factory in the wheel context for one play; the parts belong to its hierarchy. Main thread only.
class ShuffleTutorialView final : public Platform::Engine::Cloneable<ShuffleTutorialView, BasePanelTutorialView> {
public:
    static constexpr float TEXT_FADE_OUT_DURATION = 0.2f;

    // The view's template: a full-screen root and the panel with its text.
    static const ShuffleTutorialView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetTutorial(const PanelTutorialData& data) override;
    void SetCanvasOverride(std::function<void()> action) { _canvasOverrideAction = std::move(action); }
    void AnimateOpening() override;
    void AnimateClosing() override;

    const Platform::Tween::Sequence& Sequence() const { return _sequence; }

private:
    void AnimateTextIn();

    WheelView* _wheelView = nullptr;
    PulseHelper* _pulseHelper = nullptr;
    MonoActionService* _monoActionService = nullptr;
    TutorialPlacementData _tutorialPlacementData;
    std::function<void()> _canvasOverrideAction;
    std::shared_ptr<TextAnimation> _textAnimation;
    std::shared_ptr<ShuffleTutorialAnimation> _animation;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
