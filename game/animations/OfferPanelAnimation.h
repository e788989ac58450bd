// Stand-in: plays the offer popups' openings, their rewarded state change and the cards' appearance (comes with the feature animations)
#pragma once

#include <vector>

#include "game/animations/OfferPanelBubbleAnimationModel.h"
#include "platform/tween/Sequence.h"

namespace Game {

// Stand-in of the offer panels' animations, as far as the offer cards use them. AnimateOfferBubble
// waits 0.1 + 0.1 x the card's index, then slides the card up into place from 15 units below with
// its preset (ease and duration) while its images fade in from 0 to their own alpha over 0.25 s and
// its texts over 0.5 s. Every appearance asked for is recorded in call order, with its delay, for
// callers and tests. The panels' openings come with the offer popups.
class OfferPanelAnimation {
public:
    OfferPanelAnimation() = delete;

    static constexpr float BUBBLE_DELAY = 0.1f;
    static constexpr float BUBBLE_DELAY_STEP = 0.1f;
    static constexpr float BUBBLE_RISE = 15.0f;
    static constexpr float IMAGE_FADE_SECONDS = 0.25f;
    static constexpr float TEXT_FADE_SECONDS = 0.5f;

    struct Bubble {
        OfferPanelBubbleAnimationModel model;
        float delay = 0;
    };

    static float BubbleDelay(int offerIndex) { return BUBBLE_DELAY + BUBBLE_DELAY_STEP * static_cast<float>(offerIndex); }
    static Platform::Tween::Sequence AnimateOfferBubble(const OfferPanelBubbleAnimationModel& model);

    static std::vector<Bubble>& Bubbles() {
        static std::vector<Bubble> bubbles;
        return bubbles;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() { Bubbles().clear(); }
};

}  // namespace Game
