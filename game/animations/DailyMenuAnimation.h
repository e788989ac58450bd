// Stand-in: plays the daily popup's opening: gradients, top and bottom areas, back button and the play button's appearance (comes with the feature animations)
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class DailyPlayButtonView;

// What the daily popup's opening animates.
struct DailyMenuAnimationModel {
    Platform::Engine::Image* topGradientImage = nullptr;
    Platform::Engine::Image* bottomGradientImage = nullptr;
    Platform::Engine::CanvasGroup* popupCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* popupInterfaceCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* topAreaCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* bottomAreaCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* backButtonCanvasGroup = nullptr;
    Platform::Engine::Text* playButtonText = nullptr;
    Platform::Engine::RectTransform* playButtonRect = nullptr;
    Platform::Engine::RectTransform* playButtonTextRect = nullptr;
    bool WithTransition = false;
    DailyPlayButtonView* playButtonView = nullptr;
    std::shared_ptr<Platform::Engine::Material> progressBarMaterial;
    bool bottomAreaDelay = false;
};

// Stand-in of the daily popup's opening, plain fades so that the popup shows: the popup and its
// interface at once, then the top area, the back button and the play button over FADE_SECONDS, the
// bottom area with them or, with the bottom-area delay, BOTTOM_DELAY later. The returned sequence
// belongs to the caller. While AnimationRecording is on (for tests) each call is recorded in
// `calls` ("menu opening", "menu opening delayed").
class DailyMenuAnimation {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float BOTTOM_DELAY = 0.25f;

    Platform::Tween::Sequence AnimateDailyMenuOpening(const DailyMenuAnimationModel& model);

    std::vector<std::string> calls;
};

}  // namespace Game
