/*
 * Runs a card-matching stage as a small state machine over slot numbers. Initialize loads or deals
 * a state and SetupBoard spawns the cards; then Update turns a click into a slot and
 * HandleCardSelection gathers two of them. The second card's flip callback starts StartMatchCheck,
 * which hands over to OnMatchAnimated or MismatchRoutine, and both of those clear the selection,
 * persist and test for defeat. _matchedSlots and _revealedSlots are the working sets, copied into
 * _boardState by PersistState, so a change to either has to be followed by that call to reach the
 * owner. Initialize has to run before cards can be selected, because the later steps read
 * _stageDefinition without checking it.
 */
#include "game/minigame/MiniGameGameController.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/minigame/Card.h"
#include "game/minigame/MiniGameBoardAnimationController.h"
#include "game/minigame/MinigameCardData.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/DateTime.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

namespace {

bool Contains(const std::vector<std::int32_t>& set, std::int32_t slot) { return std::find(set.begin(), set.end(), slot) != set.end(); }
// Keeps each slot once and in order of arrival. The win test relies on the first, since it
// compares the set's size with the slot count, and RestoreRevealedSlots on the second, since it
// reads entries 0 and 1 as the first and second card.
void Insert(std::vector<std::int32_t>& set, std::int32_t slot) {
    if (!Contains(set, slot)) set.push_back(slot);
}
void Erase(std::vector<std::int32_t>& set, std::int32_t slot) { std::erase(set, slot); }

}  // namespace

void MiniGameGameController::Awake() { _camera = Platform::Engine::Camera::Main(); }

// A stage completion still waiting out its delay is cancelled together with the component.
void MiniGameGameController::OnDestroy() { _completionCall.Kill(); }

MiniGameBoardState MiniGameGameController::Initialize(const MiniGameStageDefinition& stageDefinition,
                                                      const std::optional<MiniGameBoardState>& persistedState,
                                                      MiniGameControllerCallbacks callbacks) {
    // Replaces whatever camera was assigned with the one found in Awake. If that was null, Update
    // looks up the main camera at each click.
    gameplayCamera = _camera;
    _stageDefinition = stageDefinition;
    _callbacks = std::move(callbacks);
    _random.seed(static_cast<std::uint32_t>(static_cast<std::uint64_t>(Platform::DateTime::UtcNow().Ticks()) & 0xFFFFFFFFu));
    _isInputLocked = true;
    // A mismatch routine or completion call left from the previous stage would otherwise act on
    // the new board, turning cards by slot number or reporting a stage that is no longer played.
    if (_mismatch.IsRunning()) StopRoutine(_mismatch);
    _completionCall.Kill();
    // Must come before SetupBoard, which may set _firstSlot again for a restored face-up card.
    ResetSelection();
    const std::int32_t slots = stageDefinition.SlotCount();
    if (persistedState.has_value() && persistedState->stageIndex == stageDefinition.StageIndex) {
        _boardState = *persistedState;
        // A stored layout of another size cannot fill this grid, so the whole state is dealt anew,
        // including moves and matched slots.
        if (static_cast<std::int32_t>(_boardState.cardSlotToInstanceIndex.size()) != slots) _boardState = BuildFreshState();
    } else {
        _boardState = BuildFreshState();
    }
    _matchedSlots.clear();
    _revealedSlots.clear();
    // Going through Insert drops any duplicates in the stored lists, which would otherwise inflate
    // the matched count.
    for (std::int32_t slot : _boardState.matchedSlots) Insert(_matchedSlots, slot);
    for (std::int32_t slot : _boardState.revealedSlots) Insert(_revealedSlots, slot);
    SetupBoard();
    // Persists after the board is built because restoring can turn two revealed slots into matched
    // ones. OnBoardChanged therefore fires before Initialize returns.
    PersistState();
    return Copy(_boardState);
}

MiniGameBoardState MiniGameGameController::BuildFreshState() {
    MiniGameBoardState state;
    state.stageIndex = _stageDefinition->StageIndex;
    state.cardSlotToInstanceIndex = BuildSlotAssignments();
    state.movesRemaining = _stageDefinition->MoveCount;
    return state;
}

std::vector<std::int32_t> MiniGameGameController::BuildSlotAssignments() {
    const std::int32_t slots = _stageDefinition->SlotCount();
    const auto kinds = static_cast<std::int32_t>(availableCardData.size());
    if (kinds == 0) {
        Platform::Engine::LogConsole::Error(
            "MiniGameGameController: availableCardData is empty! Assign MinigameCardData assets in the Inspector.");
        // Kind 0 is out of range when there are no kinds, so SetupBoard skips every slot and the
        // board stays empty while the layout keeps its expected size.
        return std::vector<std::int32_t>(static_cast<std::size_t>(std::max(0, slots)), 0);
    }
    std::vector<std::int32_t> order(static_cast<std::size_t>(kinds));
    for (std::int32_t i = 0; i < kinds; ++i) order[static_cast<std::size_t>(i)] = i;
    // Shuffling the kinds first decides which of them appear when there are fewer pairs than
    // kinds; the second shuffle below decides where the cards lie.
    Shuffle(order);
    std::vector<std::int32_t> assignment;
    for (std::int32_t i = 0; i < slots / 2; ++i) {
        // Kinds repeat once all are used: 12 slots and 5 kinds give 6 pairs, and pair 5 takes
        // order[5 % 5] = order[0] again, so that kind lies on four cards.
        const std::int32_t kind = order[static_cast<std::size_t>(i % kinds)];
        assignment.push_back(kind);
        assignment.push_back(kind);
    }
    Shuffle(assignment);
    return assignment;
}

void MiniGameGameController::Shuffle(std::vector<std::int32_t>& values) {
    // Fisher–Yates from the back: with 4 values, i runs 3, 2, 1, and each value is swapped with
    // one at or before it. Lists of zero or one value skip the body.
    for (std::size_t i = values.size(); i-- > 1;) {
        std::int32_t j = 0;
        if (_dealDraw) {
            // The clamp keeps an injected draw from indexing outside the part not yet shuffled.
            j = std::clamp(_dealDraw(static_cast<std::int32_t>(i)), 0, static_cast<std::int32_t>(i));
        } else {
            std::uniform_int_distribution<std::int32_t> draw(0, static_cast<std::int32_t>(i));
            j = draw(_random);
        }
        std::swap(values[i], values[static_cast<std::size_t>(j)]);
    }
}

Vector3 MiniGameGameController::SlotPosition(std::int32_t slot) const {
    // Also avoids a division by zero for a stage without columns.
    if (!_stageDefinition.has_value() || _stageDefinition->Columns <= 0) return {};
    const std::int32_t columns = _stageDefinition->Columns, rows = _stageDefinition->Rows;
    const auto column = static_cast<float>(slot % columns), row = static_cast<float>(slot / columns);
    // Centres the grid on the root. With 4 columns, 3 rows and spacing 1.95 × 2.35, slot 5 is
    // column 1, row 1: x = 1.95 − 2.925 = −0.975 and y = −(2.35 − 2.35) = 0.
    return {cardSpacing.x * column - cardSpacing.x * static_cast<float>(columns - 1) / 2,
            -(cardSpacing.y * row - cardSpacing.y * static_cast<float>(rows - 1) / 2), 0};
}

void MiniGameGameController::DestroyCards() {
    for (Card* card : _spawnedCards) {
        // A card may already have been destroyed elsewhere, so it is checked first. The list and
        // both maps hold plain pointers and are emptied together to leave none dangling.
        if (card != nullptr && !card->IsDestroyed()) GameObject::Destroy(card->GetGameObject());
    }
    _spawnedCards.clear();
    _slotToCard.clear();
    _cardToSlot.clear();
}

void MiniGameGameController::SetupBoard() {
    if (boardRoot == nullptr) return;
    // The root is active during the build, and its earlier state decides at the end whether the
    // intro plays now or waits.
    const bool wasActive = boardRoot->ActiveSelf();
    boardRoot->SetActive(true);
    DestroyCards();
    const auto kinds = static_cast<std::int32_t>(availableCardData.size());
    const auto& assignment = _boardState.cardSlotToInstanceIndex;
    for (std::size_t slot = 0; slot < assignment.size(); ++slot) {
        const std::int32_t kind = assignment[slot];
        // A kind outside the available data leaves the slot empty. Later slots keep their numbers
        // because the maps are keyed by slot, so an index into _spawnedCards is not always a slot
        // number.
        if (cardTemplate == nullptr || kind < 0 || kind >= kinds) continue;
        Card& card = GameObject::Instantiate(*cardTemplate, boardRoot);
        card.SetCardData(availableCardData[static_cast<std::size_t>(kind)]);
        _spawnedCards.push_back(&card);
        if (!cardBackTextures.empty()) {
            const auto back = Platform::Engine::Random::Range(0, static_cast<std::int32_t>(cardBackTextures.size()));
            card.SetBackTexture(cardBackTextures[static_cast<std::size_t>(back)]);
        }
        const auto at = static_cast<std::int32_t>(slot);
        _slotToCard[at] = &card;
        _cardToSlot[&card] = at;
        GameObject& object = card.GetGameObject();
        object.SetActive(true);
        object.SetParent(boardRoot);
        const Vector3 position = SlotPosition(at);
        // Only x and y come from the grid; the copy keeps its own depth.
        object.SetLocalPosition({position.x, position.y, object.LocalPosition().z});
        card.ResetToFaceDown();
    }
    if (animationController != nullptr) {
        animationController->SetSoundManager(_soundManager);
        animationController->SetCards(_spawnedCards);
    }
    for (std::int32_t slot : _matchedSlots) {
        // Matched cards are hidden, not removed, so CardAt still finds them and the layout stays
        // whole.
        if (Card* card = CardAt(slot)) card->GetGameObject().SetActive(false);
    }
    RestoreRevealedSlots();
    if (wasActive) {
        if (animationController != nullptr) animationController->PlayIntroAnimation(_spawnedCards);
    } else {
        _pendingIntro = true;
        if (animationController != nullptr) animationController->FadeTiles();
        boardRoot->SetActive(false);
    }
}

void MiniGameGameController::RestoreRevealedSlots() {
    // Two revealed slots mean a pair was stored before its result was. Equal cards become matched
    // and unequal ones stay face down, and no move is charged in either case.
    if (_revealedSlots.size() >= 2) {
        const std::int32_t a = _revealedSlots[0], b = _revealedSlots[1];
        Card* first = CardAt(a);
        Card* second = CardAt(b);
        if (first != nullptr && second != nullptr && first->CardID() == second->CardID()) {
            Insert(_matchedSlots, a);
            Insert(_matchedSlots, b);
            first->GetGameObject().SetActive(false);
            second->GetGameObject().SetActive(false);
        }
        _revealedSlots.clear();
    } else if (_revealedSlots.size() == 1) {
        const std::int32_t slot = _revealedSlots[0];
        if (Card* card = CardAt(slot)) {
            if (!card->IsFaceUp()) card->NewFlipCard();
            // The restored card counts as the first choice, so the next tap completes its pair.
            _firstSlot = slot;
        }
    }
}

Card* MiniGameGameController::CardAt(std::int32_t slot) const {
    // Uses find because operator[] would add a null entry for an unknown slot.
    const auto found = _slotToCard.find(slot);
    return found != _slotToCard.end() ? found->second : nullptr;
}

std::int32_t MiniGameGameController::SlotOf(const Card* card) const {
    const auto found = _cardToSlot.find(card);
    return found != _cardToSlot.end() ? found->second : -1;
}

void MiniGameGameController::SetBoardVisible(bool visible) {
    if (boardRoot == nullptr) return;
    boardRoot->SetActive(visible);
    // The root is activated before the intro starts, and clearing the flag keeps later showings
    // from replaying it.
    if (visible && _pendingIntro) {
        _pendingIntro = false;
        if (animationController != nullptr) animationController->PlayIntroAnimation(std::vector<Card*>(_spawnedCards));
    }
}

void MiniGameGameController::PlayBoardZoomOut() {
    if (animationController != nullptr) animationController->PlayBackgroundZoomOut();
}

void MiniGameGameController::PlayBoardZoomIn() {
    if (animationController != nullptr) animationController->PlayBackgroundZoomIn();
}

void MiniGameGameController::AddExtraMove(std::int32_t amount) {
    // After a failure the selection is already cleared, so added moves let play go on at once if
    // input is not locked: 0 moves plus 5 gives 5.
    _boardState.movesRemaining += amount;
    PersistState();
}

void MiniGameGameController::Update() {
    if (!_stageDefinition.has_value() || _isInputLocked || _isChecking) return;
    if (!Platform::Engine::Input::GetMouseButtonDown(0)) return;
    Platform::Engine::Camera* camera = gameplayCamera != nullptr ? gameplayCamera : Platform::Engine::Camera::Main();
    if (camera == nullptr) return;
    const Platform::Engine::Vector2 pointer = Platform::Engine::Input::MousePosition();
    const Platform::Engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    // Without a card layer mask the ray tests all layers but number 2: 1 << 2 is 4, and its
    // complement has every other bit set.
    const std::int32_t mask = animationController != nullptr && animationController->CardLayerMask() != 0
                                  ? animationController->CardLayerMask()
                                  : ~(std::int32_t{1} << IGNORE_RAYCAST_LAYER);
    Platform::Engine::RaycastHit hit;
    if (!Platform::Engine::Physics::Raycast(ray, hit, raycastDistance, mask)) return;
    const Card* card = hit.collider->GetGameObject().GetComponentInParent<Card>();
    // A hit on something that is not a card gives a null pointer, which is never a key in the map,
    // so SlotOf returns −1 and the click is dropped.
    const std::int32_t slot = SlotOf(card);
    if (slot >= 0) HandleCardSelection(slot);
}

void MiniGameGameController::HandleCardSelection(std::int32_t slot) {
    if (Contains(_matchedSlots, slot) || slot == _firstSlot || slot == _secondSlot) return;
    Card* card = CardAt(slot);
    if (card == nullptr || card->IsAnimating() || card->IsFaceUp()) return;
    Insert(_revealedSlots, slot);
    if (_firstSlot < 0) {
        _firstSlot = slot;
        if (_soundManager != nullptr) _soundManager->PlayMemoryGameFlip();
        if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
        card->NewFlipCard();
        // The first card is persisted at once so that it can be restored face up. The second one
        // is not persisted here; its slot stays in the working set until the pair is resolved.
        PersistState();
        return;
    }
    if (_secondSlot >= 0) return;
    _secondSlot = slot;
    // Blocks further clicks from here until ResetSelection, across the flip, the judgement and the
    // animation.
    _isChecking = true;
    const Card* first = CardAt(_firstSlot);
    if (first != nullptr && first->CardID() == card->CardID() &&
        static_cast<std::int32_t>(_matchedSlots.size()) + 2 >= _stageDefinition->SlotCount() && _callbacks.OnWinningMatchDetected)
        _callbacks.OnWinningMatchDetected();
    if (_soundManager != nullptr) _soundManager->PlayMemoryGameFlip();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    const Platform::Engine::ObjectRef<MiniGameGameController> self(this);
    // The flip ends later, so the callback holds an ObjectRef and does nothing if the controller
    // is gone by then.
    card->NewFlipCard([self] {
        if (self) self.Get()->StartMatchCheck();
    });
}

void MiniGameGameController::StartMatchCheck() {
    // Both counters change before the pair is compared, so the callbacks below receive values that
    // include this move. They are persisted later, when the pair is resolved.
    _boardState.attemptsSpent += 1;
    _boardState.movesRemaining -= 1;
    if (_callbacks.OnMoveConsumed) _callbacks.OnMoveConsumed(_boardState.movesRemaining);
    Card* first = CardAt(_firstSlot);
    Card* second = CardAt(_secondSlot);
    if (first != nullptr && second != nullptr && first->CardID() == second->CardID()) {
        if (_callbacks.OnPairMatched) _callbacks.OnPairMatched(_boardState.stageIndex, _boardState.attemptsSpent);
        if (_soundManager != nullptr) _soundManager->PlayMemoryGameMatch();
        if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Success);
        const Platform::Engine::ObjectRef<MiniGameGameController> self(this);
        if (animationController != nullptr) {
            animationController->AnimateMatch(first, second, [self] {
                if (self) self.Get()->OnMatchAnimated();
            });
        } else {
            OnMatchAnimated();
        }
        return;
    }
    if (_callbacks.OnPairFailed) _callbacks.OnPairFailed(_boardState.stageIndex, _boardState.attemptsSpent, _boardState.movesRemaining);
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Failure);
    // The handle is kept so that Initialize can stop the routine when a new stage begins.
    _mismatch = StartRoutine(MismatchRoutine(_firstSlot, _secondSlot));
}

void MiniGameGameController::OnMatchAnimated() {
    for (std::int32_t slot : {_firstSlot, _secondSlot}) {
        Insert(_matchedSlots, slot);
        Erase(_revealedSlots, slot);
        if (Card* card = CardAt(slot)) card->GetGameObject().SetActive(false);
    }
    // Has to follow the loop, which still reads the two selected slots.
    ResetSelection();
    // Set before persisting so that the saved state already says the stage is complete, even if
    // the delayed callback below is cancelled.
    _boardState.stageCompleted = static_cast<std::int32_t>(_matchedSlots.size()) >= _stageDefinition->SlotCount();
    PersistState();
    if (_boardState.stageCompleted) {
        if (_soundManager != nullptr) _soundManager->PlayMemoryGameWin();
        const Platform::Engine::ObjectRef<MiniGameGameController> self(this);
        _completionCall = Platform::Tween::DelayedCall(STAGE_COMPLETED_DELAY, [self] {
            if (self && self.Get()->_callbacks.OnStageCompleted) self.Get()->_callbacks.OnStageCompleted();
        });
        return;
    }
    // Reached only when cards remain: a match on the last move still loses unless it finished the
    // board, as a win has returned above.
    FailIfOutOfMoves();
}

Platform::Engine::Routine MiniGameGameController::MismatchRoutine(std::int32_t first, std::int32_t second) {
    const float delay = animationController != nullptr ? animationController->MismatchDelay() : 0.8f;
    co_await Platform::Engine::WaitSeconds{delay};
    while (true) {
        // The cards are looked up again after every wait instead of being held as pointers across
        // a suspension. The loop lets running animations finish before either card is turned back.
        const Card* a = CardAt(first);
        const Card* b = CardAt(second);
        if (!((a != nullptr && a->IsAnimating()) || (b != nullptr && b->IsAnimating()))) break;
        co_await Platform::Engine::NextFrame{};
    }
    if (Card* a = CardAt(first)) a->NewFlipCard();
    Card* b = CardAt(second);
    const Platform::Engine::ObjectRef<MiniGameGameController> self(this);
    // Runs once, at the end of the second card's flip; the first card turns at the same time
    // without a callback. Until then _isChecking holds off clicks, so no new pair can start while
    // these two are turning.
    auto turnedBack = [self, first, second] {
        if (!self) return;
        MiniGameGameController& controller = *self.Get();
        Erase(controller._revealedSlots, first);
        Erase(controller._revealedSlots, second);
        controller.ResetSelection();
        controller.PersistState();
        controller.FailIfOutOfMoves();
    };
    if (b != nullptr) {
        b->NewFlipCard(turnedBack);
    } else {
        // With no second card there is no flip to wait for, so the selection is released directly;
        // otherwise the board would stay blocked.
        turnedBack();
    }
}

void MiniGameGameController::FailIfOutOfMoves() {
    // A completed stage never fails, even with no moves left. The test is for zero or less, so a
    // count below zero also fails.
    if (_boardState.movesRemaining > 0 || _boardState.stageCompleted) return;
    if (_soundManager != nullptr) _soundManager->PlayMemoryGameFail();
    if (_callbacks.OnGameFailed) _callbacks.OnGameFailed();
}

void MiniGameGameController::ResetSelection() {
    // −1 marks an unused choice, as slot 0 is a real slot. Clearing _isChecking opens the board to
    // clicks again.
    _isChecking = false;
    _firstSlot = -1;
    _secondSlot = -1;
}

void MiniGameGameController::PersistState() {
    // Between calls _boardState can lag behind the working sets, so GetCurrentState shows them as
    // they were last persisted, while its move counters are current.
    _boardState.matchedSlots = _matchedSlots;
    _boardState.revealedSlots = _revealedSlots;
    if (_callbacks.OnBoardChanged) _callbacks.OnBoardChanged(Copy(_boardState));
}

void MiniGameGameController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(animationController);
    map.Remap(boardRoot);
    map.Remap(gameplayCamera);
}

}  // namespace Game
