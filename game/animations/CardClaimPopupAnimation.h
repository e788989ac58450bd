// Stand-in: plays the daily card claim popup's card entrance and its flight away (comes with the screen animations)
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Tween { class Sequence; }

namespace Game {

struct CardClaimPopupAnimationModel;

// Stand-in of the daily card claim popup's animations, plain fades so that the popup shows and
// leaves: the opening takes the pattern holder's group from 0 to 1 and fades the three texts in
// over OPENING_SECONDS, then calls enableButton and the model's onCompleteCallback; the closing
// fades the group and the texts out and lifts the card's holder by CLOSING_LIFT over
// CLOSING_SECONDS. Each returned sequence belongs to the caller. While AnimationRecording is on
// (for tests) every call is recorded in `calls` ("opening", "closing"). The card's glows, owls,
// particles and effects come with the screen animations.
class CardClaimPopupAnimation {
public:
    static constexpr float OPENING_SECONDS = 0.6f;
    static constexpr float CLOSING_SECONDS = 0.5f;
    static constexpr float CLOSING_LIFT = 120;

    Platform::Tween::Sequence AnimateCardClaimPopupOpening(const CardClaimPopupAnimationModel& model, std::function<void()> enableButton);
    Platform::Tween::Sequence AnimateCardClaimPopupClosing(const CardClaimPopupAnimationModel& model);

    std::vector<std::string> calls;
};

}  // namespace Game
