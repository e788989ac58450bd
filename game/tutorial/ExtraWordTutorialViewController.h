#pragma once

#include <memory>

#include "framework/context/Hooks.h"
#include "framework/injection/Lazy.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine { class Routine; }

namespace Game {

class ExtraWordTutorialController;
class ExtraWordsButtonController;
class MonoActionService;
struct PanelTutorialData;
struct ShowPopoverPopupEvent;

// The extra-word tutorial's view controller. It opens no view and asks for no fade: OpenView keeps
// the tutorial's data, shows the extra-words button and, _popoverDelayTime (1.0 s) later, sends the
// popover of GetPopoverEvent (the text of the data's key next to the button, 50 right and 70 down,
// its close action the data's close callback, not permanent, the popover's default colours). The
// wait is a scene-local routine of the frame hub, so it ends with the scene; CloseTutorial has
// nothing to close and leaves it running. Scene service of the game scene's button context. Main
// thread only.
class ExtraWordTutorialViewController final : public Lanmere::Tandrel::IDismissible {
public:
    static constexpr int DEFAULT_SORTING_ORDER = 1000;
    static constexpr float POPOVER_X_OFFSET = 50.0f;
    static constexpr float POPOVER_Y_OFFSET = -70.0f;

    ~ExtraWordTutorialViewController() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Dismiss() override;

    void OpenView(const std::shared_ptr<PanelTutorialData>& data);
    void CloseTutorial() {}
    ShowPopoverPopupEvent GetPopoverEvent(const PanelTutorialData& data) const;

    float PopoverDelayTime() const { return _popoverDelayTime; }

private:
    Platform::Engine::Routine ShowPopoverLater();
    void StopWait();

    mutable Lanmere::Tandrel::Lazy<ExtraWordTutorialController> _extraWordTutorialController;
    ExtraWordsButtonController* _extraWordsButtonController = nullptr;
    MonoActionService* _monoActionService = nullptr;
    std::shared_ptr<PanelTutorialData> _tutorialData;
    float _popoverDelayTime = 1.0f;
    Platform::Engine::RoutineHandle _wait;
};

}  // namespace Game
