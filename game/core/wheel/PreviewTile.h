#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/pools/IDespawnable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class PreviewController;

// One letter of the word preview, a pooled copy of the piece template: its text, the text's
// rectangle (whose width is the piece's) and the visual parent that is scaled on entrance. It grows
// in from 0.8 over 0.4 s (the template's scale-in curve) while its text fades in over 0.15 s. When
// its word is found it flies from `start` to `end` (a board cell) along a Bezier curve over 0.35 s,
// shrinking its font to the cell's, fading out at the end, and one frame after landing runs its
// landing action and hands itself back to its controller, which returns it to the pool. The controller outlives its pieces.
class Piece final : public Platform::Engine::Cloneable<Piece>,
                    public Lanmere::Tandrel::Pool::IDespawnable {
public:
    static constexpr int PREVIEW_FONT_SIZE = 66;
    static constexpr float ENTRANCE_SCALE = 0.8f;
    static constexpr float ENTRANCE_SCALE_TIME = 0.4f;
    static constexpr float ENTRANCE_FADE_TIME = 0.15f;
    static constexpr int PATH_SEGMENTS = 20;
    static constexpr float FLIGHT_TIME = 0.35f;

    void SetPreviewController(PreviewController* previewController, std::function<void()> onLandingAction,
                              Platform::Engine::Color letterColor);
    void SetText(const std::string& letter);
    void InitializeTempForPreviewController(const std::string& letter);
    void AnimateEntrance();
    void StartMove(float pieceFontSize);
    // Stops its tweens (entrance, flight, text) and its landing wait.
    void StopAnimations();
    void OnDespawn() override { StopAnimations(); }

    std::string Letter() const;

    Platform::Engine::Vector3 start;
    Platform::Engine::Vector3 end;
    Platform::Engine::Vector3 endScale{1, 1, 1};
    Platform::Engine::Text* textComponent = nullptr;
    Platform::Engine::RectTransform* textRectTransform = nullptr;
    Platform::Engine::RectTransform* visualParent = nullptr;
    Platform::Tween::EaseFunction previewLetterScaleInCurve;   // none: out-back

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void SetTextAlpha(float alpha);
    void Land();

    Platform::Tween::Tween _entranceScale;
    Platform::Tween::Tween _entranceAlpha;
    std::vector<Platform::Tween::Tween> _flight;
    PreviewController* _previewController = nullptr;
    std::function<void()> _onLandingAction;
};

}  // namespace Game
