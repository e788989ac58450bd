/*
 * Shows the word being formed as a row of pooled pieces on a plate and plays the verdict when the
 * word is judged. Letters arrive through AddToPreview and leave through HandleLetterRemove, and
 * each change resizes the plate to the row. The verdict events then start an animation whose end
 * returns the pieces, except that a found word's pieces fly to their cells and come back one by
 * one through PieceLanded. _pieces holds the letters still in the preview, in pick order, and the
 * layout group keeps a matching list, so the two have to be changed together.
 */
#include "game/core/wheel/PreviewController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Word.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/LetterLayoutGroup.h"
#include "game/core/wheel/PreviewTile.h"
#include "game/core/wheel/PreviewTilePool.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/WordPreviewAnimation.h"
#include "game/shell/events/ExtraWordFoundAgainEvent.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/InvalidInputEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/SameWordFoundEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::ObjectRef;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;

namespace {

// The temporary parent of one found word's flying pieces.
constexpr const char* FLIGHT_PARENT_NAME = "FlyingPieces";
// The verdict's fade: after this long, over this long.
constexpr float FADE_DELAY = 0.2f;
constexpr float FADE_TIME = 0.2f;
constexpr float WHITE_TEXT_TIME = 0.25f;

}  // namespace

void PreviewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_piecePool);
    // These two may be missing, and the code that uses them checks for null.
    in(_colorProvider, false);
    in(_hapticProvider, false);
}

void PreviewController::Initialize() {
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleNewGame));
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleWordFound));
    FollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleInvalidInput));
    FollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleWordNotFound));
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleExtraFound));
    FollowEvent<SameWordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleSameFound));
    FollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleExtraFoundAgain));
    _pieces.clear();
    // The other methods use the layout group without a check, so the word container has to carry
    // one and this has to run before any letter is added.
    _letterLayoutGroup = wordContainer->GetComponent<LetterLayoutGroup>();
}

// Takes back each subscription made in Initialize, so an event added there needs its line here
// too.
void PreviewController::Dismiss() {
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleNewGame));
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleWordFound));
    UnfollowEvent<InvalidInputEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleInvalidInput));
    UnfollowEvent<WordNotFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleWordNotFound));
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleExtraFound));
    UnfollowEvent<SameWordFoundEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleSameFound));
    UnfollowEvent<ExtraWordFoundAgainEvent>(this, TANDREL_LISTENER(this, &PreviewController::HandleExtraFoundAgain));
    StopSequences();
    StopGroupFade();
}

void PreviewController::HandleNewGame(const NewGameEvent& /*event*/) {
    // With no provider the plate and letter colours stay as they were; otherwise they hold until
    // the next new game.
    if (_colorProvider == nullptr) return;
    _bgColor = _colorProvider->GetColor(ColorType::GameplayPreview);
    bg->SetColor(_bgColor);
    _letterColor = _colorProvider->GetColor(_letterColorType);
}

// Sequences that have already ended also stay in the list until this clears it.
void PreviewController::StopSequences() {
    for (auto& sequence : _sequences) sequence.Kill();
    _sequences.clear();
}

void PreviewController::StopGroupFade() { _previewCgTween.Kill(); }

// Whatever may still be moving the preview is stopped before the values are reset, since a running
// tween would write over the scale, alpha or position set here.
void PreviewController::SetToInitialState() {
    StopAllRoutines();
    StopSequences();
    _letterLayoutGroup->KillAllAnimations();
    ClearPreview();
    preview->GetGameObject().SetActive(true);
    background->SetLocalScale({1, 1, 1});
    StopGroupFade();
    previewCg->SetAlpha(1);
    // The resting place is read once, before animations can shift it, and x is taken as 0: a
    // preview at y 120 is kept as (0, 120, 0). A zero vector means not read yet, so a preview
    // resting at y 0 is simply read again.
    if (_cachedInitialPosition == Vector3{}) _cachedInitialPosition = {0, preview->AnchoredPosition().y, 0};
    preview->SetAnchoredPosition({_cachedInitialPosition.x, _cachedInitialPosition.y});
}

void PreviewController::ClearPreview() {
    // The row lets go first, so that no slide goes on moving a piece that is back in the pool.
    _letterLayoutGroup->ClearAll();
    for (Piece* piece : _pieces) {
        piece->StopAnimations();
        _piecePool->Despawn(piece);
    }
    _pieces.clear();
    // With no pieces left the plate's width comes out as 0.
    AdjustBackgroundColorAndSize(true, false);
}

void PreviewController::AddToPreview(const Letter* letter) {
    // The last word's verdict may still be fading the preview when the next word starts, so the
    // fade and the animations end here and the alpha returns to 1.
    StopGroupFade();
    previewCg->SetAlpha(1);
    StopSequences();
    Piece* piece = _piecePool->Spawn(wordContainer);
    piece->textComponent->SetColor(_letterColor);
    // The piece keeps the callback, so it holds a reference that reads null once the controller is
    // gone.
    const ObjectRef<PreviewController> self(this);
    piece->SetPreviewController(
        this,
        [self] {
            if (PreviewController* controller = self.Get()) controller->PlayLetterLandingSound();
        },
        _letterColor);
    _pieces.push_back(piece);
    // The letter goes in before the row takes the piece, because the row measures the text
    // rectangle straight away.
    piece->InitializeTempForPreviewController(letter->l);
    const bool only = _pieces.size() == 1;
    _letterLayoutGroup->AddPiece(piece);
    piece->AnimateEntrance();
    // The plate comes last, since its width is that of the row with the new piece in it.
    AdjustBackgroundColorAndSize(only, false);
}

void PreviewController::HandleLetterRemove() {
    if (_pieces.empty()) return;
    Piece* last = _pieces.back();
    // The piece leaves _pieces, then the row closes up, and only then is the plate measured. After
    // the last letter the plate shrinks to width 0.
    ReturnPieceToPool(last);
    _letterLayoutGroup->RemovePiece(last);
    AdjustBackgroundColorAndSize(false, false);
}

void PreviewController::AdjustBackgroundColorAndSize(bool isFirst, bool isInstant) {
    // Undoes any tint, and any alpha that an interrupted fade-in left halfway.
    bg->SetColor(_bgColor);
    const float w = _pieces.empty() ? 0 : _letterLayoutGroup->GetTotalWidth();
    // A row of 80 gives 80 plus the padding; an empty row gives 0 rather than the bare padding.
    const Vector2 size{w > 0 ? w + BACKGROUND_PADDING : 0, BACKGROUND_HEIGHT};
    // The resize and the fade-in below both carry the plate as their target, so this one call
    // stops both before new ones start.
    Platform::Tween::KillByTarget(background);
    if (isInstant) {
        background->SetSizeDelta(size);
        return;
    }
    const ObjectRef<Platform::Engine::RectTransform> rect(background);
    auto resize = [rect](const Vector2& s) {
        if (auto* r = rect.Get()) r->SetSizeDelta(s);
    };
    // A first letter grows the plate from a fraction of its full size; later ones go on from the
    // present size, so a resize cut off midway does not jump.
    const Vector2 from =
        isFirst ? Vector2{FIRST_LETTER_SCALE * size.x, FIRST_LETTER_SCALE * size.y} : background->SizeDelta();
    Platform::Tween::Value<Vector2>(from, size, RESIZE_TIME, resize).SetEase(Ease::OutSine).SetTarget(background);
    if (!isFirst) return;
    const ObjectRef<Platform::Engine::Image> image(bg);
    // The plate colour was restored above, so this is its full alpha and not a half-faded one.
    const float alpha = bg->GetColor().a;
    Platform::Tween::Value<float>(0.0f, alpha, FADE_IN_TIME,
                                  [image](const float& a) {
                                      if (auto* target = image.Get()) {
                                          auto color = target->GetColor();
                                          color.a = a;
                                          target->SetColor(color);
                                      }
                                  })
        .SetEase(Ease::Linear)
        .SetTarget(background);
}

// Each verdict animation gets such a model, and its end returns whatever _pieces still holds. The
// callback goes through a reference, as the controller may be gone by then.
std::shared_ptr<WordPreviewAnimationModel> PreviewController::MakeAnimationModel() {
    const ObjectRef<PreviewController> self(this);
    auto model = std::make_shared<WordPreviewAnimationModel>();
    model->wordPreviewBg = bg;
    model->wordPreviewRt = background;
    model->wordPreviewParentRt = preview;
    model->wordContainer = wordContainerRect;
    model->onCompleteCallback = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [self] {
            if (PreviewController* controller = self.Get()) controller->ReturnPiecesToPool();
        },
        "ReturnPiecesToPool");
    return model;
}

void PreviewController::Fade() {
    // An older fade has to stop before its handle is overwritten, or nothing could stop it later.
    // The new one starts from the present alpha and is done 0.4 s from now: 0.2 s of waiting and
    // 0.2 s of fading.
    StopGroupFade();
    const ObjectRef<Platform::Engine::CanvasGroup> group(previewCg);
    _previewCgTween = Platform::Tween::Value<float>(previewCg->Alpha(), 0.0f, FADE_TIME,
                                                    [group](const float& a) {
                                                        if (auto* g = group.Get()) g->SetAlpha(a);
                                                    })
                          .SetEase(Ease::Linear)
                          .SetDelay(FADE_DELAY);
}

void PreviewController::HandleWordFound(const WordFoundEvent& event) {
    const Word* word = event.Word;
    const std::string shown = GetPreviewWord();
    // The flight runs only when the preview still spells the found word, as V or as A; a word
    // found through a link, or an empty preview, leaves everything as it is.
    if (word == nullptr || (word->V != shown && word->A != shown) || event.FromLinkedWord || _pieces.empty()) return;
    // The slides write local positions, which would pull the pieces about once they have a new
    // parent.
    _letterLayoutGroup->KillAllAnimations();
    const float fontSize = word->Cells.empty() ? 0 : word->Cells[0]->CellFontSize();

    // The pieces move to a parent of their own, placed at the plate, so the word container is free
    // for the next word while they fly.
    Platform::Engine::GameObject& flight = Platform::Engine::GameObject::Create(FLIGHT_PARENT_NAME);
    flight.AddComponent<Platform::Engine::RectTransform>();
    flight.SetParent(wheel, false);
    flight.SetLocalScale({1, 1, 1});
    const Vector2 bgAt = bg->GetRectTransform()->WorldPosition();
    flight.SetPosition({bgAt.x, bgAt.y, 0});
    for (Piece* piece : _pieces) piece->GetGameObject().SetParent(&flight, true);

    _sequences.push_back(WordPreviewAnimation().AnimateValidWord(MakeAnimationModel()));
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Piece* piece = _pieces[i];
        piece->GetGameObject().SetActive(true);
        if (i >= word->Cells.size()) continue;
        Cell* cell = word->Cells[i];
        cell->GetGameObject().SetAsLastSibling();
        // The cell counts as found from the start of the flight, not from the landing.
        cell->found = true;
        piece->start = piece->GetGameObject().Position();
        piece->end = cell->GetGameObject().Position();
        const ObjectRef<Platform::Engine::Text> text(piece->textComponent);
        const auto from = piece->textComponent->GetColor();
        Platform::Tween::Value<float>(0.0f, 1.0f, WHITE_TEXT_TIME,
                                      [text, from](const float& t) {
                                          if (auto* target = text.Get()) {
                                              // Each channel goes the remaining way to 1: a red of
                                              // 0.2 is 0.6 at half time. Alpha is read live, so a
                                              // change made to it meanwhile is kept.
                                              target->SetColor({from.r + (1 - from.r) * t, from.g + (1 - from.g) * t,
                                                                from.b + (1 - from.b) * t, target->GetColor().a});
                                          }
                                      })
            .SetEase(Ease::Linear)
            .SetTarget(piece->textComponent);
        const ObjectRef<Piece> alive(piece);
        // Piece 0 leaves after no delay and piece 2 after two staggers, which makes the letters
        // set off one after another.
        Platform::Tween::DelayedCall(static_cast<float>(i) * FLIGHT_STAGGER, [alive, fontSize] {
            if (Piece* p = alive.Get()) p->StartMove(fontSize);
        }).SetTarget(piece->textComponent);
    }
    // The flying pieces are forgotten here without being despawned; if they stayed listed, the
    // next ClearPreview would send them back to the pool in mid-air.
    _pieces.clear();
    _letterLayoutGroup->ClearAll();
}

void PreviewController::PieceLanded(Piece* piece) {
    // The parent is read before the piece goes back to the pool, which may take it away. The last
    // of the pieces to land leaves the flight parent empty, and it is destroyed; the name check
    // spares any other parent.
    Platform::Engine::GameObject* parent = piece->GetGameObject().Parent();
    ReturnPieceToPool(piece);
    if (parent != nullptr && parent->Name() == FLIGHT_PARENT_NAME && parent->Children().empty()) {
        Platform::Engine::GameObject::Destroy(*parent);
    }
}

void PreviewController::HandleInvalidInput(const InvalidInputEvent& /*event*/) {
    // No animation here: the pieces go back at once and the preview turns invisible until
    // AddToPreview or SetToInitialState restores its alpha.
    ReturnPiecesToPool();
    StopGroupFade();
    previewCg->SetAlpha(0);
}

void PreviewController::HandleWordNotFound(const WordNotFoundEvent& /*event*/) {
    // The pieces stay in place while the fade and the animation run side by side; the animation's
    // callback returns them.
    Fade();
    _sequences.push_back(WordPreviewAnimation().AnimateInvalidWord(MakeAnimationModel()));
}

void PreviewController::HandleExtraFound(const ExtraWordFoundEvent& /*event*/) {
    SendEvent(this, ExtraWordFoundAnimationEvent{{}, preview});
    _sequences.push_back(WordPreviewAnimation().AnimateExtraWordPreview(MakeAnimationModel()));
    // The word gathers into a cyan orb that the flight takes to the extra-words button: the plate
    // fades as the flight leaves, rather than staying behind as a cyan square.
    Fade();
}

void PreviewController::HandleSameFound(const SameWordFoundEvent& event) {
    // Without a word only the preview reacts, with the same animation as for a word not found.
    if (event.Word != nullptr) {
        for (Cell* cell : event.Word->Cells) cell->OnSameFound();
    }
    Fade();
    _sequences.push_back(WordPreviewAnimation().AnimateInvalidWord(MakeAnimationModel()));
}

void PreviewController::HandleExtraFoundAgain(const ExtraWordFoundAgainEvent& /*event*/) {
    Fade();
    _sequences.push_back(WordPreviewAnimation().AnimateExtraWordAlreadyFound(MakeAnimationModel()));
}

void PreviewController::ReturnPieceToPool(Piece* piece) {
    // A piece that has flown is no longer listed, so for it the search finds nothing and only the
    // pool return happens.
    if (auto found = std::find(_pieces.begin(), _pieces.end(), piece); found != _pieces.end()) _pieces.erase(found);
    _piecePool->Despawn(piece);
}

void PreviewController::ReturnPiecesToPool() {
    _letterLayoutGroup->ClearAll();
    // Despawned directly, because ReturnPieceToPool erases from _pieces and would break this loop.
    for (Piece* piece : _pieces) _piecePool->Despawn(piece);
    _pieces.clear();
}

std::string PreviewController::GetPreviewWord() const {
    std::string word;
    // Joins the letters in pick order: pieces C, A and T give CAT, and no pieces give an empty
    // string.
    for (const Piece* piece : _pieces) word += piece->Letter();
    return word;
}

// Only hides the preview; SetToInitialState shows it again.
void PreviewController::HandleGameEnd() { preview->GetGameObject().SetActive(false); }

void PreviewController::PlayLetterLandingSound() {
    // The landing is a haptic tick, skipped when there is no provider.
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
}

// The layout group is not remapped, because Initialize fetches it from the word container, which
// by then has to be the copy's own.
void PreviewController::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(preview);
    map.Remap(wordContainer);
    map.Remap(background);
    map.Remap(wordContainerRect);
    map.Remap(bg);
    map.Remap(wheel);
    map.Remap(previewCg);
}

}  // namespace Game
