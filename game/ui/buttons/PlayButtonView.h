#pragma once

#include <functional>
#include <string>

#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct AnimationPreset;
struct LevelDifficultyBadgeModel;
struct PlayButtonBadgeColorModel;

// The menu's and the end screen's play pill, a rounded button (its ripple, its click guard, sized to
// its label while auto-sizing is on): it shows the level, its hard-level badge and, on the way to
// the arena, a pattern tinted "#FFF7A5" over the pill. SetHardLevelBadgeStatus writes, colours and
// widens the badge (the text's preferred width + 16) and shows it exactly when the model is active;
// AnimateLevelProgress plays the appear pulse behind the pill 0.64 s later in the pill's colour;
// SetNirvanaPatternActive shows the tinted pattern and, for the end screen's way to the arena,
// hides the badge and its text.
//
// Build makes the whole pill in code on an object that has its rectangle; the end screen and the
// menu's play controller reach the parts also by their short names (button, background, text,
// canvasGroup, nirvanaPattern), which point at the same components as the kit's fields.
class PlayButtonView : public Platform::Engine::Cloneable<PlayButtonView, RoundedButtonView> {
public:
    static constexpr const char* NIRVANA_PATTERN_COLOR = "#FFF7A5";
    static constexpr float BADGE_TEXT_PADDING = 16;
    static constexpr float LEVEL_PROGRESS_DELAY = 0.64f;

    // Makes `object` (which has its rectangle) a play pill: the view, the touch image (the ripple's
    // parent, nearly transparent), framework button and canvas group on the object, and under it
    // the pulse behind the pill, the pill's fill, the hidden arena pattern, the label and the hidden
    // hard-level badge at the top-right corner with its stroke and text. The child objects are
    // made by `create` (GameObject::Create for a live screen, CreateTemplate for a template).
    static PlayButtonView& Build(Platform::Engine::GameObject& object,
                                 Platform::Engine::GameObject& (*create)(std::string));
    // The same for a view already on its object (a derived one).
    static void BuildParts(PlayButtonView& view, Platform::Engine::GameObject& (*create)(std::string));

    void SetHardLevelBadgeStatus(const LevelDifficultyBadgeModel& model, const PlayButtonBadgeColorModel& colors);
    void SetPulseImageColor(Platform::Engine::Color color);
    void AnimateLevelProgress(std::function<void()> soundCallback, const AnimationPreset& scaleInPreset,
                              const AnimationPreset& scaleOutPreset);
    void SetNirvanaPatternActive(bool isEndgameToArena);

    Platform::Engine::Image* NirvanaPatternImage() const { return nirvanaPatternImage; }
    Platform::Engine::Color NirvanaPatternColor() const { return _nirvanaPatternColor; }
    const Platform::Tween::Sequence& LevelProgressSequence() const { return _levelProgressSequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* difficultyText = nullptr;
    Platform::Engine::RectTransform* hardLevelBadgeRectTransform = nullptr;
    Platform::Engine::RectTransform* buttonPulseRectTransform = nullptr;
    Platform::Engine::Image* hardLevelBadgeImage = nullptr;
    Platform::Engine::Image* hardLevelBadgeStrokeImage = nullptr;
    Platform::Engine::Image* nirvanaPatternImage = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;

    // The short names: the pill's fill, its label, its canvas group and the arena pattern.
    Platform::Engine::Image* background = nullptr;
    Platform::Engine::Text* text = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Image* nirvanaPattern = nullptr;

protected:
    // The difficulty text's preferred width as the text facility measures it; 0 without a text.
    virtual float DifficultyTextPreferredWidth() const;

private:
    Platform::Engine::Color _nirvanaPatternColor{1, 1, 1, 1};
    Platform::Tween::Sequence _levelProgressSequence;
};

}  // namespace Game
