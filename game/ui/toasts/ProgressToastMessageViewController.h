#pragma once

#include "game/shell/events/ProgressToastMessageEvent.h"
#include "game/ui/toasts/BaseToastMessageViewController.h"

namespace Game {

class ProgressToastMessageView;

// Shows a progress toast for each ProgressToastMessageEvent, in its turn in the scene's opening
// stream at order 0: queued popups wait for it and it waits for them, as the stream's step ends only
// when the toast has closed. The toast shows the event's texts and its count from
// floor(InitialProgress x MaxProgress) of MaxProgress, finishing it when Complete is set, in the
// theme's colours. Its view sits in the safe area.
class ProgressToastMessageViewController : public BaseToastMessageViewController<ProgressToastMessageView> {
public:
    bool hasSafeArea() const override { return true; }

    void OnEvent(const ProgressToastMessageEvent& event);
    void Show();
    void CompleteSound();

protected:
    void OnInit() override;
    void OnDismiss() override;
    void OnBuild() override;

private:
    ProgressToastMessageEvent _event;
};

}  // namespace Game
