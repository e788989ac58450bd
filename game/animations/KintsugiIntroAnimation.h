#pragma once

#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class ParticleSystemRenderer;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class SoundManager;

// What the vase-repair introduction moves: the shoji doors and their parent, the glows, the icon
// whole and in pieces (where each piece lies shattered and whole, and its shattered turn), the
// title, its calligraphy and the slogan, and the caller's callbacks (the four text blocks' fades and
// the notice that the introduction is about to end). The fields marked unread are filled by the
// caller for its own use.
struct KintsugiIntroAnimationModel : BaseUIAnimationModel {
    Platform::Engine::RectTransform* doorLeftTransform = nullptr;
    Platform::Engine::RectTransform* doorRightTransform = nullptr;
    Platform::Engine::RectTransform* shojiParentTransform = nullptr;
    Platform::Engine::RectTransform* iconParentTransform = nullptr;   // unread
    Platform::Engine::Image* overlayGlowImage = nullptr;
    Platform::Engine::Image* iconCompletedImage = nullptr;
    Platform::Engine::Image* iconAssembleLines = nullptr;
    Platform::Engine::Image* iconGlowImage = nullptr;
    Platform::Engine::Image* japaneseTextImage = nullptr;
    Platform::Engine::Image* topFlowerPattern = nullptr;
    Platform::Engine::Image* bottomFlowerPattern = nullptr;   // unread
    Platform::Engine::Image* entranceGlow = nullptr;
    Platform::Engine::Image* doorGlow = nullptr;
    Platform::Engine::Image* doorGlowRadial = nullptr;
    Platform::Engine::Image* backgroundPatternOverlay = nullptr;
    Action endingCallback;
    std::vector<Platform::Engine::Image*> iconPieceRectTransforms;
    std::vector<Platform::Engine::Image*> iconPieceImages;
    std::vector<Platform::Engine::Vector2> initialPiecePositions;   // unread
    std::vector<Platform::Engine::Vector2> shatteredPiecePositions;
    std::vector<Platform::Engine::Vector2> assembledPositions;
    Action fadeInText1Action, fadeInText2Action, fadeInText3Action, fadeInText4Action;
    Action fadeOutText1Action, fadeOutText2Action, fadeOutText3Action, fadeOutText4Action;
    AnimationPreset easeOutAnimation;   // unread
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* sloganText = nullptr;
    std::vector<float> shatteredPieceZRotations;
    Platform::Engine::AnimationCurve iconScaleAnimationCurve;   // unread
    std::vector<Platform::Engine::ParticleSystemRenderer*> pieceParticles;
    SoundManager* soundManager = nullptr;
};

// The vase-repair introduction. The first one ever, 24.25 s: the whole icon from 1 s and the first
// text, the icon shattering at 3.75 s and reassembling with gold lines at 6.75 s (the assemble
// sound) while the texts come and go, its glow from 13.25 s, then from 17.75 s the icon fades, the
// title, calligraphy and slogan come and go and the shoji slides in, grows and opens: the ending
// notice at 22.75 s as the doors part (each by 256 units, or by its own width when wider). Every
// later time the doors open alone: 5 s, the ending notice last. Parts absent from the model are skipped. Main thread only.
class KintsugiIntroAnimation final : public BaseUIAnimation {
public:
    static constexpr float INTRODUCTION_SECONDS = 24.25f;
    static constexpr float DOOR_OPENING_AT = 17.75f;
    static constexpr float DOOR_TRAVEL = 256;
    static constexpr float SHOJI_SLIDE_OFFSET = 150;

    Platform::Tween::Sequence AnimateKintsugiIntroductionSequence(std::shared_ptr<KintsugiIntroAnimationModel> model);
    Platform::Tween::Sequence AnimateShojiDoorOpeningNoSlide(std::shared_ptr<KintsugiIntroAnimationModel> model);

    Platform::Tween::Sequence AnimateShojiDoorOpening(const KintsugiIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateIconShatter(const KintsugiIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateIconAssemble(const KintsugiIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateIconGlow(const KintsugiIntroAnimationModel& model);
    Platform::Tween::Sequence AnimateKintsugiTitleAnimation(const KintsugiIntroAnimationModel& model);
    void SetIconInitialPiecePositions(const KintsugiIntroAnimationModel& model);
    void AnimateIconFade(const KintsugiIntroAnimationModel& model);
    void InitiliazePiecePositions(const KintsugiIntroAnimationModel& model);
};

}  // namespace Game
