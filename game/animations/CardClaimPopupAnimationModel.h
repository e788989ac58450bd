#pragma once

#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/AnimationCurve.h"

namespace Platform::Engine {
class BaseRenderer;
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the daily card claim popup's animations move: the pattern holder, the card (art, mask,
// frame, glow and its curve), the overlay glow, the two owls, the header, description and
// tap-to-claim texts, the rotating background particles with their renderer, the tap pulse's
// renderer, the card's holder and the effect templates of the card's reveal and claim (the daily
// puzzle's background glow is the base's backgroundGlowVFXController). The base's
// onCompleteCallback runs once the card has appeared. Nothing is owned.
struct CardClaimPopupAnimationModel : BaseUIAnimationModel {
    Platform::Engine::CanvasGroup* patternHolderCanvasGroup = nullptr;
    Platform::Engine::Image* cardImage = nullptr;
    Platform::Engine::Image* cardImageMask = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    Platform::Engine::Image* owlLeftImg = nullptr;
    Platform::Engine::Image* owlRightImg = nullptr;
    Platform::Engine::Image* cardFrameImage = nullptr;
    Platform::Engine::Image* cardGlowImage = nullptr;
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    Platform::Engine::AnimationCurve cardGlowCurve;
    Platform::Engine::ParticleSystem* rotatingBGParticles = nullptr;
    Platform::Engine::BaseRenderer* rotatingBgParticlesRenderer = nullptr;
    Platform::Engine::BaseRenderer* tapPulseParticleRenderer = nullptr;
    Platform::Engine::RectTransform* cardHolderTransform = nullptr;
    const Platform::Engine::GameObject* cardRevealVFXController = nullptr;
    const Platform::Engine::GameObject* cardClaimVFXController = nullptr;
};

}  // namespace Game
