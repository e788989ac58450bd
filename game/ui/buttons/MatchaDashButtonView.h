#pragma once

#include <cstdint>
#include <optional>

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/EventButtonModels.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The dash event's menu button: a ring of the progress to the end and a holder that counts it
// ("5/20") or, at the end, shows its check group without animating. From a MatchaDashButtonModel
// only. AnimateProgress fills the ring from showed / max to current / max with the counter rolled
// along, only when there is progress to show; a maximum of 0 or less fills nothing. A fill that has not
// ended when the button goes (the menu unloads) ends with it, without its completion.
class MatchaDashButtonView final : public Platform::Engine::Cloneable<MatchaDashButtonView, BaseDoubleIconButtonView>,
                                   public IBadgeButton {
public:
    static constexpr float HOLDER_CIRCLE_WIDTH = 40;

    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const DoubleIconButtonColorData& colors) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void AnimateProgress(std::int32_t showedProgress, std::int32_t currentProgress, std::int32_t maxProgress,
                         float animDelay, const Action& onComplete);
    void SetTutorial();
    // The progress shown, as the model now holds it.
    std::int32_t ShowedProgress() const { return _model ? _model->ShowedProgress : 0; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* progressImage = nullptr;   // the ring it fills and colours
    Platform::Engine::Image* ProgressImage = nullptr;   // the ring handed to the holder's animation
    Platform::Engine::CanvasGroup* checkImageCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* checkmarkCanvasGroup = nullptr;
    Platform::Engine::Image* checkmarkCircleImage = nullptr;
    Platform::Engine::Image* checkmarkIconImage = nullptr;
    Platform::Engine::Image* checkmarkBackgroundImage = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    ButtonBadgeView* badgeView = nullptr;
    const Platform::Engine::GameObject* haloVFX = nullptr;
    const Platform::Engine::GameObject* starsVFX = nullptr;

    MatchaDashButtonView() = default;
    MatchaDashButtonView(const MatchaDashButtonView& other);
    ~MatchaDashButtonView() override;

private:
    std::optional<MatchaDashButtonModel> _model;
    // The ring's fill, which calls back whoever asked for it: it goes with the button.
    Platform::Tween::Sequence _progressSequence;
    const VFXConfig* _vfxConfig = nullptr;
};

}  // namespace Game
