// Stand-in: plays the second no-ads popup's opening (comes with the feature animations)
#pragma once

#include "game/animations/OfferPanelAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
class Image;
}  // namespace Platform::Engine

namespace Game {

struct NoAdV2PopupAnimationModel : OfferPanelAnimationModel {
    Platform::Engine::CanvasGroup* iconGroup = nullptr;
    Platform::Engine::Image* spotlightImage = nullptr;
};

// Stand-in of the second no-ads popup's opening: the offer panel's opening, then the icon group
// from alpha 0 to 1 over 0.4 s after 0.2 s; counted in Openings().
class NoAdV2PopupAnimation {
public:
    NoAdV2PopupAnimation() = delete;

    static constexpr float ICONS_AT = 0.2f;
    static constexpr float ICONS_SECONDS = 0.4f;

    static Platform::Tween::Sequence AnimateNoAdV2PopupIn(const NoAdV2PopupAnimationModel& model);

    static int& Openings() {
        static int openings = 0;
        return openings;
    }
    static void Reset() { Openings() = 0; }
};

}  // namespace Game
