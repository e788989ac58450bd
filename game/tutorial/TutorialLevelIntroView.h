#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/tutorial/TutorialLevelIntroModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel {
class Injector;
namespace View { class Button; }
}  // namespace Lanmere::Tandrel
namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class FirstOpeningTextAnimation;
class MonoActionService;
class TextAnimation;
class VFXController;

// The first run's text intro: three lines shown one after another over a dark background (the
// first alone, at the centre; then the second and third as one block), a hint to play with sound
// over a row of moving bars, and a tap anywhere that skips it from 2.75 s on. Its opening starts the
// timeline (FirstOpeningTextAnimation); the middle runs the model's fog step and the end its
// start-game step. A skip runs the model's close, reports "tap_to_skip", runs the fog step at once,
// fades out the lines that had started and, 0.2 s later, stops the timeline and runs the start-game
// step, once. A line whose reveal has not started is left alone. Closing stops the bars. Spawned by
// its factory for one run; the parts belong to its hierarchy. Main thread only.
class TutorialLevelIntroView final : public Platform::Engine::Cloneable<TutorialLevelIntroView, BasePopupView> {
public:
    static constexpr float SKIP_END_DELAY = 0.2f;
    static constexpr float LINE_FADE_OUT = 0.5f;
    static constexpr const char* LINE_KEYS[3] = {"TutorialIntroLine1", "TutorialIntroLine2", "TutorialIntroLine3"};
    static constexpr const char* SOUND_TEXT_KEY = "TutorialIntroSoundText";

    static const TutorialLevelIntroView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize(const TutorialLevelIntroModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;

    const Platform::Tween::Sequence& Timeline() const { return _timeline; }
    bool TapToSkipEnabled() const { return _tapEnabled; }
    bool LineStarted(int line) const { return _lineStarted[static_cast<std::size_t>(line)]; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    Platform::Engine::Text* firstLineText = nullptr;
    Platform::Engine::Text* secondLineText = nullptr;
    Platform::Engine::Text* thirdLineText = nullptr;
    Platform::Engine::Text* betterWithSoundText = nullptr;
    Platform::Engine::RectTransform* firstTextRectTransform = nullptr;
    Platform::Engine::RectTransform* secondTextRectTransform = nullptr;
    Platform::Engine::RectTransform* thirdTextRectTransform = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::CanvasGroup* soundBarCanvasGroup = nullptr;
    std::vector<Platform::Engine::RectTransform*> soundBarArray;
    Platform::Engine::RectTransform* containerTransform = nullptr;
    VFXController* tutorialWaveVFX = nullptr;
    Lanmere::Tandrel::View::Button* skipButton = nullptr;

private:
    // The state the timeline's callbacks and the skip's delayed end share; it outlives the view.
    struct IntroRun;

    void LayOutLines();
    Platform::Engine::Text* Line(int line) const;
    void FadeInLine(int line);
    void FadeOutLine(int line);
    void EnableTapToSkip();
    void OnSkip();

    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;
    MonoActionService* _monoActionService = nullptr;
    std::shared_ptr<FirstOpeningTextAnimation> _firstOpeningTextAnimation;
    std::array<std::shared_ptr<TextAnimation>, 3> _lineAnimations;
    std::array<bool, 3> _lineStarted{};
    TextAnimationPreset _textFadeInPreset;
    Platform::Tween::Sequence _timeline;
    std::shared_ptr<IntroRun> _run;
    bool _tapEnabled = false;
};

}  // namespace Game
