// Stand-in: plays the offer popups' openings, their rewarded state change and the cards' appearance (comes with the feature animations)
#pragma once

#include <string>
#include <vector>

#include "game/animations/OfferPanelAnimationModel.h"
#include "game/animations/OfferPanelBubbleAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// Stand-in of the offer panels' animations, as far as the offer cards use them. AnimateOfferBubble
// waits 0.1 + 0.1 x the card's index, then slides the card up into place from 15 units below with
// its preset (ease and duration) while its images fade in from 0 to their own alpha over 0.25 s and
// its texts over 0.5 s. AnimateOfferPanelIn hides the coin holder, fades the fade panel in
// (0.25 s), the title and subtitle from 0 (0.3 s after 0.2 s), shows the close button after 0.3 s
// (its disable callback first, its enable callback then), fades the footer in after 0.5 s and the
// coin holder's group to 1 in 0.3 s after 0.6 s. AnimateOfferPanelNewState fades the title and
// subtitle out in 0.15 s, runs the enable callback, writes the rewarded texts and fades them back
// in over 0.15 s. While AnimationRecording is on, every appearance asked for is recorded in call
// order, with its delay, and both panel animations in PanelCalls ("in", "new state"), for tests.
// The effects are not spawned here.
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
    static Platform::Tween::Sequence AnimateOfferPanelIn(const OfferPanelAnimationModel& model);
    static Platform::Tween::Sequence AnimateOfferPanelNewState(const OfferPanelAnimationModel& model);

    static constexpr float PANEL_FADE_SECONDS = 0.25f;
    static constexpr float TITLES_AT = 0.2f;
    static constexpr float TITLES_SECONDS = 0.3f;
    static constexpr float CLOSE_BUTTON_AT = 0.3f;
    static constexpr float FOOTER_AT = 0.5f;
    static constexpr float COIN_HOLDER_AT = 0.6f;
    static constexpr float COIN_HOLDER_SECONDS = 0.3f;
    static constexpr float NEW_STATE_FADE_SECONDS = 0.15f;

    static std::vector<std::string>& PanelCalls() {
        static std::vector<std::string> calls;
        return calls;
    }

    static std::vector<Bubble>& Bubbles() {
        static std::vector<Bubble> bubbles;
        return bubbles;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() {
        Bubbles().clear();
        PanelCalls().clear();
    }
};

}  // namespace Game
