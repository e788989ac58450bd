#pragma once

#include <memory>

#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/ui/colors/ColorType.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class ColorProvider;
class Letter;
class LetterLayoutGroup;
class Piece;
class PiecePool;
struct ExtraWordFoundAgainEvent;
struct ExtraWordFoundEvent;
struct InvalidInputEvent;
struct NewGameEvent;
struct SameWordFoundEvent;
struct WordFoundEvent;
struct WordNotFoundEvent;

// The word being formed, shown above the wheel letter by letter on a background plate that grows
// with it (80 units high, the row's width + 60 wide, nothing when empty; the first letter's plate
// grows from 85 % over 0.22 s and fades in over 0.15 s). The writer adds and takes back letters;
// the word controller's verdict, judged while the finger is released, ends the word:
// - a board word (spelled in its main or alternative form, not completed by a crossing word)
//   flies letter i after i x 0.05 s into the word's cell i, each flight 0.35 s;
// - a new extra word collapses in place (ExtraWordFoundAnimationEvent tells the extra-words
//   button where from) and its invisible pieces stay until the next word starts;
// - a miss, a board word found again or an extra word found again shakes and fades (after 0.2 s,
//   over 0.2 s); a word found again also flashes its cells;
// - a word too short to judge vanishes at once.
// Every new pick stops the animations still running from the previous verdict (so their
// completion never touches the new word's pieces) and puts the preview back at its resting x;
// flights of earlier words carry on and return their pieces when they land. Pieces come from the
// piece pool. Scene component of the wheel context, registered as a service; main thread only.
class PreviewController final : public Platform::Engine::Cloneable<PreviewController>,
                                public Lanmere::Tandrel::IInitializable,
                                public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float BACKGROUND_HEIGHT = 80;
    // The plate is this much wider than the row of letters.
    static constexpr float BACKGROUND_PADDING = 60;
    static constexpr float FIRST_LETTER_SCALE = 0.85f;
    static constexpr float RESIZE_TIME = 0.22f;
    static constexpr float FADE_IN_TIME = 0.15f;
    static constexpr float FLIGHT_STAGGER = 0.05f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void SetToInitialState();
    void AddToPreview(const Letter* letter);
    void HandleLetterRemove();
    void ReturnPieceToPool(Piece* piece);
    void ReturnPiecesToPool();
    // A flying piece has landed: back to the pool, and its temporary parent goes with its last piece.
    void PieceLanded(Piece* piece);
    std::string GetPreviewWord() const;
    void HandleGameEnd();
    void PlayLetterLandingSound();

    const std::vector<Piece*>& Pieces() const { return _pieces; }
    Platform::Engine::RectTransform* Preview() const { return preview; }

    // Scene references.
    Platform::Engine::RectTransform* preview = nullptr;
    Platform::Engine::GameObject* wordContainer = nullptr;
    Platform::Engine::RectTransform* background = nullptr;
    Platform::Engine::RectTransform* wordContainerRect = nullptr;
    Platform::Engine::Image* bg = nullptr;
    Platform::Engine::GameObject* wheel = nullptr;
    Platform::Engine::CanvasGroup* previewCg = nullptr;
    ColorType _letterColorType = ColorType::GameplayFilledTileTextPr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void HandleNewGame(const NewGameEvent& event);
    void HandleWordFound(const WordFoundEvent& event);
    void HandleInvalidInput(const InvalidInputEvent& event);
    void HandleWordNotFound(const WordNotFoundEvent& event);
    void HandleExtraFound(const ExtraWordFoundEvent& event);
    void HandleSameFound(const SameWordFoundEvent& event);
    void HandleExtraFoundAgain(const ExtraWordFoundAgainEvent& event);

    void ClearPreview();
    void AdjustBackgroundColorAndSize(bool isFirst, bool isInstant);
    void StopSequences();
    void StopGroupFade();
    void Fade();
    std::shared_ptr<struct WordPreviewAnimationModel> MakeAnimationModel();

    Platform::Engine::Vector3 _cachedInitialPosition;
    std::vector<Piece*> _pieces;
    Platform::Engine::Color _bgColor{1, 1, 1, 1};
    Platform::Engine::Color _letterColor{1, 1, 1, 1};
    LetterLayoutGroup* _letterLayoutGroup = nullptr;
    PiecePool* _piecePool = nullptr;
    ColorProvider* _colorProvider = nullptr;                // app-wide
    BasePlatformHapticProvider* _hapticProvider = nullptr;   // app-wide
    std::vector<Platform::Tween::Sequence> _sequences;
    Platform::Tween::Tween _previewCgTween;
};

}  // namespace Game
