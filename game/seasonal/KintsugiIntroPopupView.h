#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/animations/KintsugiIntroAnimation.h"
#include "game/seasonal/IKintsugiIntroPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The vase-repair introduction (KintsugiIntroAnimation). The first one ever, 24.25 s: the vase's
// emblem and its glow, the story's four text blocks coming and going, the title and its slogan,
// then the shoji slides in and its doors open; a value runs from 0 to 1 over the whole sequence and
// calls the model's OnUpdate on every frame. The week's introduction is the door opening alone, 5 s.
// Either ends by calling the model's OnIntroEnded; OnBeforeIntroEnded runs as the doors begin to
// open (at 22.75 s), or last of the week's. Template
// built in code; spawned for one opening. Main thread only.
class KintsugiIntroPopupView final : public Platform::Engine::Cloneable<KintsugiIntroPopupView, IKintsugiIntroPopupView> {
public:
    static constexpr const char* AMBIENT_TRACK = "AmbientTemple";
    static constexpr const char* SLOGAN_KEY = "KintsugiIntroSlogan";
    static constexpr const char* LINE_KEY = "KintsugiIntroText";   // + 1 to 4

    static KintsugiIntroPopupView& MakeTemplate();
    static const KintsugiIntroPopupView& Template();

    KintsugiIntroPopupView() = default;
    KintsugiIntroPopupView(const KintsugiIntroPopupView& other);
    ~KintsugiIntroPopupView() override;

    void InitializeView(const KintsugiIntroPopupModel& model) override;
    std::shared_ptr<CompoundTrack> AmbientTrack() const override { return _ambientTrack; }
    // The running sequence (the long one or the doors').
    const Platform::Tween::Sequence& Sequence() const { return _sequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* doorLeftTransform = nullptr;
    Platform::Engine::RectTransform* doorRightTransform = nullptr;
    Platform::Engine::RectTransform* shojiParentTransform = nullptr;
    Platform::Engine::GameObject* presentationParentObj = nullptr;
    Platform::Engine::Image* iconCompletedImage = nullptr;
    Platform::Engine::Image* iconGlowImage = nullptr;
    // The icon's gold mending lines, its pieces (shattered and assembled, each as placed under the
    // icon and turned), and the glows behind the icon and between the doors.
    Platform::Engine::Image* iconAssembleLines = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    Platform::Engine::Image* entranceGlow = nullptr;
    Platform::Engine::Image* doorGlow = nullptr;
    Platform::Engine::Image* doorGlowRadial = nullptr;
    std::vector<Platform::Engine::Image*> iconPieces;
    std::vector<Platform::Engine::Vector2> assembledPiecePositions;
    std::vector<Platform::Engine::Vector2> shatteredPiecePositions;
    std::vector<float> shatteredPieceZRotations;
    std::array<Platform::Engine::Text*, 3> upperTexts{};
    Platform::Engine::Text* lowerText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* sloganText = nullptr;
    Platform::Engine::CanvasGroup* animatedCanvasGroup = nullptr;

private:
    // A fresh model of the introduction, its parts and callbacks from the view.
    std::shared_ptr<KintsugiIntroAnimationModel> AnimationModel();

    KintsugiIntroAnimation _animation;
    KintsugiIntroPopupModel _model;
    std::shared_ptr<CompoundTrack> _ambientTrack;
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Tweener _progress;
};

}  // namespace Game
