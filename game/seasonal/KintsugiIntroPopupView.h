#pragma once

#include <array>
#include <memory>

#include "game/seasonal/IKintsugiIntroPopupView.h"
#include "platform/engine/Cloneable.h"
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

// The vase-repair introduction. The first one ever is a long sequence: the vase's emblem appears
// and glows, three lines of the story one after the other, the title and its slogan, a last line,
// then the shoji doors slide open; a value runs from 0 to 1 over the whole sequence and calls the
// model's OnUpdate on every frame. The week's introduction is the door opening alone. Either ends
// by calling the model's OnIntroEnded; OnBeforeIntroEnded runs as the doors begin to open. Template
// built in code; spawned for one opening. Main thread only.
class KintsugiIntroPopupView final : public Platform::Engine::Cloneable<KintsugiIntroPopupView, IKintsugiIntroPopupView> {
public:
    static constexpr float FIRST_EVER_SECONDS = 21.0f;
    static constexpr float WEEKLY_SECONDS = 2.5f;
    static constexpr float DOOR_SECONDS = 2.0f;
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
    Platform::Engine::GameObject* presentationParentObj = nullptr;
    Platform::Engine::Image* iconCompletedImage = nullptr;
    Platform::Engine::Image* iconGlowImage = nullptr;
    std::array<Platform::Engine::Text*, 3> upperTexts{};
    Platform::Engine::Text* lowerText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* sloganText = nullptr;
    Platform::Engine::CanvasGroup* animatedCanvasGroup = nullptr;

private:
    Platform::Tween::Sequence FirstEverSequence();
    Platform::Tween::Sequence DoorOpening();

    KintsugiIntroPopupModel _model;
    std::shared_ptr<CompoundTrack> _ambientTrack;
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Tweener _progress;
};

}  // namespace Game
