/*
 * Keeps the preview's pieces in the order they were added and recomputes the whole row on each
 * change. UpdateLayout walks from the row's left edge, giving each piece its centre, and either
 * places it at once or slides it with a tween. _activeTweens holds at most one tween per piece, so
 * a new target replaces the old move.
 */
#include "game/core/wheel/LetterLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "game/core/wheel/PreviewTile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::TextAnchor;
using Platform::Engine::Vector3;

void LetterLayoutGroup::AddPiece(Piece* piece) {
    if (piece == nullptr || std::find(_pieces.begin(), _pieces.end(), piece) != _pieces.end()) return;
    _pieces.push_back(piece);
    piece->GetGameObject().SetParent(&GetGameObject(), false);
    piece->GetGameObject().SetLocalScale({1, 1, 1});
    // A first piece has no neighbours to slide with, so it is placed at once.
    UpdateLayout(_pieces.size() > 1, piece);
}

// The removed piece is only compared and used as a key, never dereferenced, so it may already be
// back in its pool.
void LetterLayoutGroup::RemovePiece(Piece* piece) {
    const auto found = std::find(_pieces.begin(), _pieces.end(), piece);
    if (found == _pieces.end()) return;
    _pieces.erase(found);
    if (auto tween = _activeTweens.find(piece); tween != _activeTweens.end()) {
        tween->second.Kill();
        _activeTweens.erase(tween);
    }
    UpdateLayout(true, nullptr);
}

float LetterLayoutGroup::GetPieceWidth(const Piece* piece) { return piece->textRectTransform->GetRect().width; }

// Widths 20, 30 and 20 with spacing 5 make 20 + 5 + 30 + 5 + 20 = 80; no spacing follows the last
// piece.
float LetterLayoutGroup::CalculateTotalWidth() const {
    float width = 0;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        if (_pieces[i] == nullptr) continue;
        width += GetPieceWidth(_pieces[i]);
        if (i + 1 < _pieces.size()) width += spacing;
    }
    return width;
}

// Gives the row's left edge; a width of 80 starts at 0, -80 or -40 for left, right or centre. The
// vertical part of the anchor has no effect.
float LetterLayoutGroup::GetStartingX(float totalWidth) const {
    switch (alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return -totalWidth;
        default: return -totalWidth / 2;
    }
}

void LetterLayoutGroup::UpdateLayout(bool animate, Piece* newPiece) {
    if (_pieces.empty()) return;
    float x = GetStartingX(CalculateTotalWidth());
    for (Piece* piece : _pieces) {
        if (piece == nullptr) continue;
        const float w = GetPieceWidth(piece);
        auto& object = piece->GetGameObject();
        // The start has to be set before the tween reads it. Centred widths 20 and 30 with spacing
        // 4 begin at -27: the first piece goes to -17, and the new one starts at 27 and slides to
        // 12.
        if (piece == newPiece && _pieces.size() > 1) object.SetLocalPosition({x + w, 0, 0});
        const Vector3 target{x + w / 2, 0, 0};
        if (animate && object.ActiveInHierarchy()) {
            AnimatePieceToPosition(piece, target);
        } else {
            object.SetLocalPosition(target);
        }
        x += w + spacing;
    }
}

void LetterLayoutGroup::AnimatePieceToPosition(Piece* piece, Vector3 target) {
    // The old move stops before the distance check; otherwise a piece already near its new target
    // would return early and still be carried to the old one.
    if (auto running = _activeTweens.find(piece); running != _activeTweens.end()) {
        running->second.Kill();
        _activeTweens.erase(running);
    }
    const Vector3 at = piece->GetGameObject().LocalPosition();
    if (std::hypot(at.x - target.x, at.y - target.y, at.z - target.z) <= PIECE_DISTANCE_THRESHOLD) return;
    const Platform::Engine::ObjectRef<Piece> alive(piece);
    const Platform::Engine::ObjectRef<LetterLayoutGroup> self(this);
    auto tween = Platform::Tween::To<Vector3>(
                     [alive] { return alive != nullptr ? alive.Get()->GetGameObject().LocalPosition() : Vector3{}; },
                     [alive](const Vector3& position) {
                         if (Piece* p = alive.Get()) p->GetGameObject().SetLocalPosition(position);
                     },
                     target, animationDuration)
                     .SetEase(animationEase)
                     .SetLink([alive] { return alive != nullptr; })
                     .OnComplete([self, piece] {
                         // The finished tween leaves the map; the piece serves only as the key,
                         // and the row may be gone by now.
                         if (LetterLayoutGroup* group = self.Get()) group->_activeTweens.erase(piece);
                     });
    _activeTweens[piece] = tween;
}

void LetterLayoutGroup::ClearAll() {
    KillAllAnimations();
    _pieces.clear();
}

void LetterLayoutGroup::KillAllAnimations() {
    for (auto& [piece, tween] : _activeTweens) tween.Kill();
    _activeTweens.clear();
}

}  // namespace Game
