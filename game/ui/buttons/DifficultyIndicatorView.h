#pragma once

#include "game/presentation/AnimationPreset.h"
#include "game/ui/buttons/DifficultyIndicatorModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"

namespace Platform::Tween { class Sequence; }

namespace Lanmere::Tandrel {
class Injector;
}
namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class LanguageService;

// The difficulty badge of the level screen: an upper-cased text (in the game language's culture) on
// a background 30 wider than the text. SetDifficulty fills it invisible; Show pops it in: after
// 0.85 s the badge widens from three quarters of its width while background and text fade in and
// the text grows from 0.85, then the background settles to the final colour. Only the preset's ease
// is used; the durations are the badge's own. The parts are set by the template; copies remap them.
class DifficultyIndicatorView final : public Platform::Engine::Cloneable<DifficultyIndicatorView> {
public:
    static constexpr float HORIZONTAL_PADDING = 30.0f;
    static constexpr float OPENING_DELAY = 0.85f;
    static constexpr float START_WIDTH_SHARE = 0.75f;
    static constexpr float START_TEXT_SCALE = 0.85f;
    static constexpr float WIDEN_SECONDS = 0.66f;
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float TEXT_DELAY = 0.1f;
    static constexpr float SETTLE_DELAY = 1.0f;
    static constexpr float SETTLE_SECONDS = 1.25f;

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetDifficulty(const DifficultyIndicatorModel& model);
    // The full width becomes the text's preferred width plus 30.
    void FitToText();
    void Show();
    Platform::Tween::Sequence AnimateOpening();

    float FullWidth() const { return _fullWidth; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* difficultyText = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Platform::Engine::RectTransform* indicatorRectTransform = nullptr;
    AnimationPreset animationPreset;

private:
    LanguageService* _languageService = nullptr;
    Platform::Engine::Color _finalColor;
    float _fullWidth = 0.0f;
};

}  // namespace Game
