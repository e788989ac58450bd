/*
 * Animates one letter of the word preview with tweens that the piece keeps, so that StopAnimations
 * can end them all at once. A piece is first given its controller, landing action and colour, then
 * reset to its resting look and grown in. StartMove later samples a curve from start to end and
 * runs position, font size, alpha and scale side by side. The position tween ends in Land, which
 * hands the piece back to its controller.
 */
#include "game/core/wheel/PreviewTile.h"

#include <algorithm>
#include <cmath>

#include "game/core/wheel/PreviewController.h"
#include "game/presentation/StandartAnims.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;

namespace {

// The point of the sampled path at `value` (0 to 1): the linear blend of its two nearest points.
Vector3 PointOnPath(const std::vector<Vector3>& path, float value) {
    // The blend assumes evenly spaced steps: with 5 points there are 4 segments, so 0.6 gives u =
    // 2.4, segment 2 and a blend of 0.4. The path must hold at least one point and the value must
    // not be negative.
    const int segments = static_cast<int>(path.size()) - 1;
    const float u = value * static_cast<float>(segments);
    const int i = static_cast<int>(std::floor(u));
    // At value 1 the index equals the segment count, and reading the next point would run past the
    // end.
    if (i >= segments) return path.back();
    const float t = std::clamp(u - static_cast<float>(i), 0.0f, 1.0f);
    const Vector3& a = path[i];
    const Vector3& b = path[i + 1];
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// The first controller given is kept for the life of the piece, while the landing action is
// replaced on each call. It stops all running tweens, so it must come before AnimateEntrance or
// StartMove, not after.
void Piece::SetPreviewController(PreviewController* previewController, std::function<void()> onLandingAction,
                                 Platform::Engine::Color letterColor) {
    if (_previewController == nullptr) _previewController = previewController;
    _onLandingAction = std::move(onLandingAction);
    StopAnimations();
    textComponent->SetColor(letterColor);
}

// Land's pending call is held in the flight list too, so a piece stopped between touching down and
// that call neither runs its landing action nor reports back.
void Piece::StopAnimations() {
    Platform::Tween::KillByTarget(textComponent);
    _entranceScale.Kill();
    _entranceAlpha.Kill();
    for (auto& tween : _flight) tween.Kill();
    _flight.clear();
}

void Piece::SetText(const std::string& letter) {
    textComponent->SetFontSize(PREVIEW_FONT_SIZE);
    textComponent->SetText(letter);
}

std::string Piece::Letter() const { return textComponent->GetText(); }

void Piece::SetTextAlpha(float alpha) {
    auto color = textComponent->GetColor();
    color.a = alpha;
    textComponent->SetColor(color);
}

// Undoes what an earlier flight left on a reused piece: zero alpha, the cell's font size and a
// moved visual parent. The text and font size are set before the width is measured, because the
// preferred width depends on both.
void Piece::InitializeTempForPreviewController(const std::string& letter) {
    SetTextAlpha(1);
    SetText(letter);
    textRectTransform->SetSizeWithCurrentAnchors(0, textComponent->PreferredWidth());
    GetGameObject().SetLocalScale({1, 1, 1});
    visualParent->GetGameObject().SetLocalPosition({0, 0, 0});
}

// The start values are applied at once, so the letter is not seen at full size before the first
// tween step. Only the visual parent is scaled here while the flight scales the piece's own
// object, so an entrance still running does not fight a flight.
void Piece::AnimateEntrance() {
    visualParent->SetLocalScale({ENTRANCE_SCALE, ENTRANCE_SCALE, 1});
    SetTextAlpha(0);
    _entranceScale.Kill();
    _entranceAlpha.Kill();
    const ObjectRef<Piece> alive(this);
    auto scale = Platform::Tween::Value<float>(ENTRANCE_SCALE, 1.0f, ENTRANCE_SCALE_TIME, [alive](const float& s) {
        if (Piece* piece = alive.Get()) piece->visualParent->SetLocalScale({s, s, 1});
    });
    if (previewLetterScaleInCurve) {
        scale.SetEase(previewLetterScaleInCurve);
    } else {
        scale.SetEase(Ease::OutBack);
    }
    _entranceScale = scale.SetLink([alive] { return alive != nullptr; });
    _entranceAlpha = Platform::Tween::Value<float>(0.0f, 1.0f, ENTRANCE_FADE_TIME,
                                                   [alive](const float& a) {
                                                       if (Piece* piece = alive.Get()) piece->SetTextAlpha(a);
                                                   })
                         .SetEase(Ease::Linear)
                         .SetLink([alive] { return alive != nullptr; });
    visualParent->GetGameObject().SetLocalPosition({0, 0, 0});
}

// The caller sets start and end beforehand. The path is sampled once here, so changing end during
// the flight moves only the final snap, not the curve.
void Piece::StartMove(float pieceFontSize) {
    auto& object = GetGameObject();
    object.SetPosition(start);
    endScale = {1, 1, 1};
    // Mostly sideways at first, mostly downwards at the end.
    const Vector3 control{end.x + 0.25f * (start.x - end.x), start.y + 0.25f * (end.y - start.y), end.z};
    // From (100, 400) to (300, 0) the control point is (250, 300): three quarters of the way
    // across but only one quarter of the way down.
    auto path = StandartAnims::BezierPointArr(PATH_SEGMENTS, object.Position(), control, end);
    const ObjectRef<Piece> alive(this);
    auto link = [alive] { return alive != nullptr; };
    auto along = [alive, path = std::move(path)](const float& value) {
        if (Piece* piece = alive.Get()) piece->GetGameObject().SetPosition(PointOnPath(path, value));
    };
    auto landed = [alive] {
        Piece* piece = alive.Get();
        if (piece == nullptr) return;
        piece->GetGameObject().SetPosition(piece->end);
        piece->GetGameObject().SetLocalScale(piece->endScale);
        piece->Land();
    };
    _flight.push_back(Platform::Tween::Value<float>(0.0f, 1.0f, FLIGHT_TIME, along)
                          .SetEase(Ease::OutQuad)
                          .SetLink(link)
                          .OnComplete(landed));
    auto fontSize = [alive](const float& size) {
        if (Piece* piece = alive.Get()) piece->textComponent->SetFontSize(static_cast<int>(std::lround(size)));
    };
    const auto fontFrom = static_cast<float>(textComponent->FontSize());
    _flight.push_back(
        Platform::Tween::Value<float>(fontFrom, pieceFontSize, 0.15f, fontSize).SetEase(Ease::OutQuad).SetLink(link));
    auto alpha = [alive](const float& a) {
        if (Piece* piece = alive.Get()) piece->SetTextAlpha(a);
    };
    // The 0.3 s delay plus 0.05 s of fading equals FLIGHT_TIME, so the letter vanishes just as it
    // lands; the two need to change together.
    _flight.push_back(Platform::Tween::Value<float>(1.0f, 0.0f, 0.05f, alpha).SetDelay(0.3f).SetLink(link));
    auto scale = [alive](const Vector3& s) {
        if (Piece* piece = alive.Get()) piece->GetGameObject().SetLocalScale(s);
    };
    _flight.push_back(Platform::Tween::Value<Vector3>(object.LocalScale(), endScale, 0.2f, scale).SetLink(link));
}

void Piece::Land() {
    // One frame later; a delayed call rather than a routine of the piece, which returning the piece
    // to its pool would end while it runs.
    const ObjectRef<Piece> alive(this);
    _flight.push_back(Platform::Tween::DelayedCall(0, [alive] {
        Piece* piece = alive.Get();
        if (piece == nullptr) return;
        // The landing action runs before the hand-back, since returning to the pool stops the
        // piece's tweens and frees it for another letter.
        if (piece->_onLandingAction) piece->_onLandingAction();
        if (piece->_previewController != nullptr) piece->_previewController->PieceLanded(piece);
    }));
}

// Points a copy at its own text and visual parent instead of the template's. The controller is not
// remapped, as SetPreviewController supplies it.
void Piece::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(textRectTransform);
    map.Remap(visualParent);
}

}  // namespace Game
