/*
 * Bridges the gap between request and view: the record is stored before the step is queued,
 * because OnBuild reads it; without a streamer nothing is queued.
 */
#include "game/tutorial/ButtonTutorialViewController.h"

#include "game/tutorial/ButtonTutorialView.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

void BaseButtonTutorialViewController::OpenTutorial(const ButtonTutorialData& data) {
    _tutorialData = data;
    if (this->streamer != nullptr) this->streamer->AddToStream(this->OpenWithStreamCallback(), 0);
}

void BaseButtonTutorialViewController::OnBuild() {
    if (ButtonTutorialView* shown = TutorialView()) shown->InitializeTutorial(_tutorialData);
}

}  // namespace Game
