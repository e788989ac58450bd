// Stand-in: plays the daily card collection's opening and closing and its switches between the grid and a single card (comes with the feature animations)
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CanvasGroup;
}  // namespace Platform::Engine

namespace Game {

// The groups the collection screen's animations fade.
struct DailyPuzzlePanelAnimationModel {
    Platform::Engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* scrollViewCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* cardCollectionCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* singleCardCanvasGroup = nullptr;
};

// Stand-in of the collection screen's animations, plain fades over FADE_SECONDS: the opening brings
// the background, the grid and the collection in, the closing takes them out, and the switches
// cross-fade the collection and the single card, calling back at their end. Each returned sequence
// belongs to the caller; while AnimationRecording is on (for tests) each call is recorded in
// `calls` ("opening", "closing", "single", "collection"). The glows and particles come with the
// feature animations.
class DailyPuzzlePanelAnimation {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    Platform::Tween::Sequence AnimateCollectionPopupOpening(const DailyPuzzlePanelAnimationModel& model);
    Platform::Tween::Sequence AnimateCollectionPopupClosing(const DailyPuzzlePanelAnimationModel& model);
    Platform::Tween::Sequence AnimateSwitchToSingleCardView(const DailyPuzzlePanelAnimationModel& model, std::function<void()> callback);
    Platform::Tween::Sequence AnimateSwitchToCollectionView(const DailyPuzzlePanelAnimationModel& model, std::function<void()> callback);

    std::vector<std::string> calls;
};

}  // namespace Game
