// Stand-in: shows a popover bubble beside its target, with its arrow (comes with the UI kit)
#pragma once

#include "framework/ui/Button.h"
#include "game/ui/popups/PopoverPopupModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"


namespace Game {

// Stand-in of the UI kit's popover bubble, as far as the popover service uses it: Initialize shows
// the model's message, tap-to-skip line and colours, plays the opening sound and starts its waits:
// with a tap-to-skip line a tap closes it from MinTapToClosePopoverTime on and it closes by itself at
// MaxTapToClosePopoverTime (without one, MinSimplePopoverTime and MaxSimplePopoverTime). Closing
// fades it out over CLOSE_DURATION and then calls OnCloseAction with the view. ForceClose(false)
// closes it that way at once, ForceClose(true) calls OnCloseAction at once. Times run on the game's
// clock. The placement next to the target, the arrow and the looks come with the UI kit.
class PopoverPopupView final : public Platform::Engine::Cloneable<PopoverPopupView> {
public:
    static constexpr float CLOSE_DURATION = 0.2f;

    // The bubble's template (kept out of every scene), built in code.
    static PopoverPopupView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone.
    static const PopoverPopupView& Template();

    void Initialize(const PopoverPopupModel& model);
    // A tap on the bubble: closes it when taps are accepted.
    void Tap();
    void ForceClose(bool forceAnimationStop);

    const PopoverPopupModel& Model() const { return model_; }
    bool AcceptsTap() const { return acceptsTap_; }
    bool IsClosing() const { return closing_; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        Cloneable::RemapReferences(map);
        map.Remap(panel);
        map.Remap(message);
        map.Remap(tapToSkip);
        map.Remap(button);
    }

    Platform::Engine::Image* panel = nullptr;
    Platform::Engine::Text* message = nullptr;
    Platform::Engine::Text* tapToSkip = nullptr;
    Lanmere::Tandrel::View::Button* button = nullptr;

private:
    Platform::Engine::Routine Waits(float minTime, float maxTime);
    Platform::Engine::Routine Closing();
    void Closed();

    PopoverPopupModel model_;
    bool acceptsTap_ = false;
    bool closing_ = false;
    bool closed_ = false;
    Platform::Engine::RoutineHandle waits_;
};

}  // namespace Game
