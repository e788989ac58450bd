#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class Image;
class Material;
class ParticleSystem;
class ParticleSystemRenderer;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiBubbleVFXController;
class VFXController;

// The parts of a labelled button that the koi claim's add-to-pond entrance animates: its background
// colour image, its label and its own rect (those of the popup's text button view).
struct KoiClaimButtonParts {
    Platform::Engine::Image* backgroundColorImage = nullptr;
    Platform::Engine::Text* buttonText = nullptr;
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
};

// What the koi claim popup hands its panel animation: the hold's length, the overlays behind, in
// front of and between the bubble's layers, the popup's fade panel, the ripple, charge, burst,
// glitter and lens-flare effects, the bubble's rects and flight, the texts, the add-to-pond button
// and its pulse, the koi in the bubble, and the callbacks the sequences run. Every element may be
// missing; what it would have shown is then left out.
struct DailyQuestPanelKoiClaimAnimationModel : BaseUIAnimationModel {
    float holdDuration = 3.5f;   // seconds
    Platform::Engine::Image* rearOverlayImage = nullptr;
    Platform::Engine::Image* frontOverlayImage = nullptr;
    Platform::Engine::Image* midOverlayImage = nullptr;
    Platform::Engine::Image* claimFadePanel = nullptr;
    Platform::Engine::ParticleSystem* rippleVFX = nullptr;
    Platform::Engine::ParticleSystem* chargeVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionGlitterVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionLensFlareVFX = nullptr;
    Platform::Engine::ParticleSystemRenderer* chargeVFXRenderer = nullptr;
    Platform::Engine::ParticleSystemRenderer* rippleVFXRenderer = nullptr;
    Platform::Engine::RectTransform* bubbleImageRt = nullptr;
    Platform::Engine::RectTransform* koiBubbleRt = nullptr;
    Platform::Engine::RectTransform* koiRt = nullptr;
    CurvedAnimationPreset bubbleMoveAnimationPreset;
    const VFXController* koiBubbleRippleVFX = nullptr;   // the template of the ripple under the bubble
    VFXController* claimBubbleWispsVFX = nullptr;
    Platform::Engine::Text* claimTitleText = nullptr;
    Platform::Engine::Text* holdButtonText = nullptr;
    Platform::Engine::Text* claimDescriptionText = nullptr;
    Platform::Engine::Text* claimInfoText = nullptr;
    // The bubble picture. Without one the bubble component's disc renderer stands for it: its
    // material takes the picture's shader values.
    Platform::Engine::Image* bubbleImage = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::Image* koiClaimLeftPatternImage = nullptr;
    Platform::Engine::Image* koiClaimRightPatternImage = nullptr;
    KoiClaimButtonParts addToPondButton;
    AnimationPreset buttonEaseIn;
    Platform::Engine::SkeletonGraphic* bubbleKoiSkeletonGraphic = nullptr;
    Platform::Engine::ParticleSystemRenderer* tapPulseParticleRenderer = nullptr;
    // 0: the first hold instruction, 1: the second.
    std::function<void(int)> claimTextChangeAction;
    std::function<void()> onOpeningCompleted;
    Platform::Engine::AnimationCurve claimBubbleKoiScaleOutCurve;
    KoiBubbleVFXController* koiBubbleVFXController = nullptr;
};

// The koi claim popup's steps, one object for the popup's life. The opening (which must come first:
// it takes the hold's length and makes the koi's own material, a copy of the bubble koi graphic's)
// flies and grows the bubble to 2.8 and brings in the overlays and the hold button's label, then runs
// onOpeningCompleted. The hold (which captures the koi's scale) charges over the hold's length: the
// front overlay comes up, the koi fills white, the bubble picture swells. The extra charge, from
// half the hold, switches the instruction, speeds the charge effect up to 3.5 and grows the koi. The
// cancel brings the front overlay, the instruction and the charge down in 0.15 to 0.35 s and returns
// the koi to its captured scale and the claim colour. The completion bursts the bubble and slows the
// whole game to a fifth of its speed over 0.3 s, back at 0.425 s of game time to the scale read when
// it was built; its UI brings in the side patterns, the koi's title and description, then the
// add-to-pond button with its pulse. Times are game time, so the completion's own slow motion
// stretches it. A completion still slowed when the animation goes (its popup closed, its scene
// ended) puts the game's time scale back at once. Each returns its sequence (the opening keeps its
// own), which belongs to the caller. Main thread only.
class DailyQuestPanelAnimation final : public BaseUIAnimation {
public:
    static constexpr int TRANSPARENT_RENDER_QUEUE = 3000;
    static constexpr int KOI_BEHIND_RENDER_QUEUE = 2999;
    static constexpr Platform::Engine::Color _KoiClaimColor{0.05f, 0.15f, 0.25f, 1};
    static constexpr Platform::Engine::Color _koiTintColor{0.1f, 0.22f, 0.14f, 1};
    static constexpr Platform::Engine::Color BOTTOM_DARKNESS_INIT_COLOR{0, 0, 0, 0.5f};
    static constexpr float BUBBLE_CLAIM_SCALE = 2.8f;
    static constexpr float SLOWED_TIME_SCALE = 0.2f;
    static constexpr float TIME_SCALE_RESTORE_AT = 0.425f;
    static constexpr float TIME_SCALE_RESTORE_SECONDS = 0.1f;

    static constexpr const char* BOTTOM_DARKNESS_COLOR = "_BottomDarknessColor";
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* FILL_COLOR = "_FillColor";
    static constexpr const char* VISIBILITY = "_Visibility";
    static constexpr const char* HIGHLIGHT_INTENSITY = "_HighlightIntensity";
    static constexpr const char* GLOW_INTENSITY = "_GlowIntensity";
    static constexpr const char* DISSOLVE_AMOUNT = "_DissolveAmount";
    static constexpr const char* DISSOLVE_EDGE_WIDTH = "_DissolveEdgeWidth";
    static constexpr const char* FILL_PHASE = "_FillPhase";

    DailyQuestPanelAnimation() = default;
    // A copy (a popup copied from its template) starts afresh: nothing of the original's runs or is
    // restored through it.
    DailyQuestPanelAnimation(const DailyQuestPanelAnimation&) : BaseUIAnimation() {}
    DailyQuestPanelAnimation& operator=(const DailyQuestPanelAnimation&) = delete;
    // Stop() first.
    ~DailyQuestPanelAnimation() override;

    void AnimateClaimPopupOpening(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimHold(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimExtraCharge(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimCancelled(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateClaimCompletion(const DailyQuestPanelKoiClaimAnimationModel& model);

    // The parts of the steps above (each stores nothing; the model is the one stored).
    Platform::Tween::Sequence AnimateKoiClaimBubble(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateKoiClaimUI(const DailyQuestPanelKoiClaimAnimationModel& model);
    void InitializeClaimHoldAnim(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateClaimCompletionUI(const DailyQuestPanelKoiClaimAnimationModel& model);
    Platform::Tween::Sequence AnimateAddToPondButton(const DailyQuestPanelKoiClaimAnimationModel& model);

    // The opening stopped and RestoreTimeScale (the popup's end).
    void Stop();
    // A completion's slow motion not yet undone: the game's time scale back to the value read when
    // the completion was built, at once, and its time tweens stopped. Nothing otherwise.
    void RestoreTimeScale();
    bool IsTimeSlowed() const { return _restoreNote->has_value(); }

    const Platform::Tween::Sequence& OpeningSequence() const { return _openingSequence; }
    const std::shared_ptr<Platform::Engine::Material>& KoiSkeletonMaterial() const { return _koiSkeletonMaterial; }
    Platform::Engine::Vector2 InitialKoiScale() const { return _initialKoiScale; }
    float HoldDuration() const { return _holdDuration; }

private:
    // The bubble picture's material: the picture's own, else the bubble component's disc's.
    static std::shared_ptr<Platform::Engine::Material> BubbleImageMaterial(const DailyQuestPanelKoiClaimAnimationModel& model);
    void Store(const DailyQuestPanelKoiClaimAnimationModel& model);

    Platform::Tween::Sequence _openingSequence;
    // The time scale a completion will restore, until its restore has run (shared with the
    // completion's sequence, which may outlive the animation).
    std::shared_ptr<std::optional<float>> _restoreNote = std::make_shared<std::optional<float>>();
    float _holdDuration = 0;
    Platform::Engine::Color _bottomDarknessInitColor{0, 0, 0, 0};
    Platform::Engine::Vector2 _initialKoiScale{1, 1};
    std::shared_ptr<Platform::Engine::Material> _koiSkeletonMaterial;
};

}  // namespace Game
