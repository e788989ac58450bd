#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Game {

class Piece;

// Lays the word preview's letters out in a row on its object: each piece as wide as its text
// rectangle, `spacing` between neighbours, the row aligned by `alignment` (left, centre or right
// of the row's origin). A change slides the pieces to their new places over `animationDuration`
// with `animationEase`; a new piece of a longer row starts half its width to the right of its
// place, so it slides in while the others slide left. Pieces closer than 0.01 to their place are
// left alone. The pieces are the pool's; the row only places them.
class LetterLayoutGroup final : public Platform::Engine::Cloneable<LetterLayoutGroup> {
public:
    static constexpr float PIECE_DISTANCE_THRESHOLD = 0.01f;

    void AddPiece(Piece* piece);
    void RemovePiece(Piece* piece);
    void UpdateLayout(bool animate, Piece* newPiece);
    void ForceInstantLayout() { UpdateLayout(false, nullptr); }
    // Forgets every piece (they are not despawned) and stops their moves.
    void ClearAll();
    void KillAllAnimations();
    float GetTotalWidth() const { return CalculateTotalWidth(); }
    float GetStartingX(float totalWidth) const;
    static float GetPieceWidth(const Piece* piece);
    const std::vector<Piece*>& Pieces() const { return _pieces; }

    float spacing = 0;
    float animationDuration = 0.15f;
    Platform::Tween::Ease animationEase = Platform::Tween::Ease::OutQuad;
    Platform::Engine::TextAnchor alignment = Platform::Engine::TextAnchor::MiddleCenter;

protected:
    void OnDestroy() override { KillAllAnimations(); }

private:
    float CalculateTotalWidth() const;
    void AnimatePieceToPosition(Piece* piece, Platform::Engine::Vector3 target);

    std::vector<Piece*> _pieces;
    std::map<Piece*, Platform::Tween::Tween> _activeTweens;
};

}  // namespace Game
