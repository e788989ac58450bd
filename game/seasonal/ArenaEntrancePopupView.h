#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/seasonal/ArenaEntranceAnimationModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ArenaEntranceAnimation;
class ArenaEntrancePhoenixView;
class PlayButtonView;
class SoundManager;
struct ArenaEntrancePopupModel;

// The popup that greets the player at the arena's door. Initialize colours and fills it (a title
// wider than its line is shrunk by the ratio of the widths; in the last-level arena the time badge
// is hidden and header and description sit 30 units higher), wires the play button and puts the
// phoenix in the popup. The opening plays the phoenix's entrance (ArenaEntranceAnimation), which
// fades the popup in at 4.75 s and then runs the UI's own opening (texts rising, the button scaling
// in, the pulse) on real time, since the entrance slows the game down. The outro flies the phoenix
// away and calls back. Spawned for one entrance. Main thread only.
class ArenaEntrancePopupView final : public Platform::Engine::Cloneable<ArenaEntrancePopupView, BasePopupView> {
public:
    static constexpr float LAST_LEVEL_ARENA_HEADER_POS_OFFSET = 30.0f;
    static constexpr const char* PATTERN_TINT = "#FFF7A5";
    static constexpr const char* NIRVANA_TEXT_KEY = "NirvanaText";   // the arena's name over the badge

    static const ArenaEntrancePopupView& Template();
    // Dresses a time-left badge (this popup's and the exit popup's) in the arena's badge picture, a
    // plum pill with a gold rim stretched by its middle; a plum box when the content lacks it.
    static void DressTimeBadge(Platform::Engine::Image& badge);
    // Gives a play pill's pulse the pill's picture, slicing, corner scale and place, clear in its colour.
    static void ShapePulseLikeButton(Platform::Engine::Image& pulse, const PlayButtonView& button);

    ArenaEntrancePopupView();
    ArenaEntrancePopupView(const ArenaEntrancePopupView& other);
    ~ArenaEntrancePopupView() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const ArenaEntrancePopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePhoenixOutroAndLevelIn(std::function<void()> onComplete);
    void SetRemainingTime(const std::string& text);
    // Stops the popup's own fade and fades its canvas group to `alpha` over `duration` of real time;
    // with onComplete, on the game's time, calling it at the end.
    void FadePopup(float duration, float alpha);
    void FadePopup(float duration, float alpha, std::function<void()> onComplete);
    void DisablePlayButton();
    Platform::Tween::Sequence ConstructPopupUIOpeningSequence();
    ArenaEntranceAnimationModel GetArenaEntranceAnimationModel();

    ArenaEntranceAnimation* GetArenaEntranceAnimation() const { return _arenaEntranceAnimation.get(); }
    ArenaEntrancePhoenixView* PhoenixView() const { return _phoenixView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* header = nullptr;
    Platform::Engine::Text* description = nullptr;
    Platform::Engine::Text* nirvanaText = nullptr;
    Platform::Engine::Text* remainingTimeText = nullptr;
    PlayButtonView* playButton = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    const ArenaEntrancePhoenixView* phoenixViewPrefab = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::Image* remainingTextBadgeImage = nullptr;
    Platform::Engine::RectTransform* nirvanaTextRt = nullptr;
    Platform::Engine::RectTransform* headerTextRt = nullptr;
    Platform::Engine::RectTransform* descriptionRt = nullptr;
    Platform::Engine::RectTransform* buttonPulseRt = nullptr;
    Platform::Engine::RectTransform* phoenixParent = nullptr;
    AnimationPreset _textEaseInConfig;
    AnimationPreset _levelButtonScaleIn;
    AnimationPreset _levelButtonFadeIn;

    // The theme change at the entrance's embers (the controller's handler).
    std::function<void()> themeChangeSoundAction;

protected:
    void OnDestroy() override;

private:
    ArenaEntrancePhoenixView* _phoenixView = nullptr;
    std::unique_ptr<ArenaEntranceAnimation> _arenaEntranceAnimation;
    ArenaEntranceAnimationModel _arenaEntranceAnimationModel;
    SoundManager* _soundManager = nullptr;
    Platform::Tween::Sequence _canvasGroupTween;
};

}  // namespace Game
