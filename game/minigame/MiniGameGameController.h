#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "game/minigame/MiniGameBoardState.h"
#include "game/minigame/MiniGameControllerCallbacks.h"
#include "game/minigame/MiniGameStageDefinition.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class Camera;
class GameObject;
class Routine;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class Card;
class MiniGameBoardAnimationController;
class SoundManager;
struct MinigameCardData;

// The memory-match board of one stage: deals pairs of cards face down on its rows × columns grid
// (slot k, counted row by row from the top left, at x = sx·(k mod C) − sx·(C−1)/2 and
// y = −(sy·⌊k/C⌋ − sy·(R−1)/2) on `boardRoot`), turns a card up when the player taps it, judges
// each pair as one move, and detects the stage's win (every slot matched) and failure (no moves
// left). It stores nothing: each change of the board leaves as a copy of the board state through
// OnBoardChanged, and a stored state of the same stage and size is restored (a card turned up
// alone shows face up again; two equal turned-up cards count as matched). A board built while
// hidden plays its intro when shown. Taps are ignored while input is locked (from creation and
// after every Initialize until the view enables it), while a pair is judged, and on matched,
// selected, turning or face-up cards. The deal's draws come from a generator seeded at each
// Initialize, or from the draw a test sets. Cards are copies of the card template under
// `boardRoot`, owned by the scene; the template, card faces and backs are shared assets.
class MiniGameGameController final : public Platform::Engine::Cloneable<MiniGameGameController> {
public:
    static constexpr float STAGE_COMPLETED_DELAY = 0.5f;
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    // A draw of the deal: a whole number in [0, maxInclusive].
    using Draw = std::function<std::int32_t(std::int32_t maxInclusive)>;

    MiniGameBoardState Initialize(const MiniGameStageDefinition& stageDefinition, const std::optional<MiniGameBoardState>& persistedState,
                                  MiniGameControllerCallbacks callbacks);
    MiniGameBoardState GetCurrentState() const { return Copy(_boardState); }
    void SetBoardVisible(bool visible);
    void PlayBoardZoomOut();
    void PlayBoardZoomIn();
    void AddExtraMove(std::int32_t amount);
    void SetInputEnabled(bool enabled) { _isInputLocked = !enabled; }
    bool IsInputLocked() const { return _isInputLocked; }
    void SetSoundManager(SoundManager* soundManager) { _soundManager = soundManager; }
    void SetHapticProvider(BasePlatformHapticProvider* hapticProvider) { _hapticProvider = hapticProvider; }
    // Replaces the seeded generator for every later deal (tests fix the order with it).
    void SetDealDraw(Draw draw) { _dealDraw = std::move(draw); }

    // The slot's card (nullptr for an empty slot) and the local position of a slot.
    Card* CardAt(std::int32_t slot) const;
    Platform::Engine::Vector3 SlotPosition(std::int32_t slot) const;
    const std::vector<Card*>& SpawnedCards() const { return _spawnedCards; }
    // Selects the slot as a tap on its card does (the tap's ray cast is Update's).
    void HandleCardSelection(std::int32_t slot);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    MiniGameBoardAnimationController* animationController = nullptr;
    Platform::Engine::GameObject* boardRoot = nullptr;
    Platform::Engine::Camera* gameplayCamera = nullptr;
    Platform::Engine::Vector2 cardSpacing{1.95f, 2.35f};
    float raycastDistance = 30;
    const Card* cardTemplate = nullptr;   // not owned
    std::vector<std::shared_ptr<const MinigameCardData>> availableCardData;
    std::vector<std::shared_ptr<Platform::Engine::Texture2D>> cardBackTextures;

private:
    static MiniGameBoardState Copy(const MiniGameBoardState& state) { return state; }
    MiniGameBoardState BuildFreshState();
    std::vector<std::int32_t> BuildSlotAssignments();
    void Shuffle(std::vector<std::int32_t>& values);
    void SetupBoard();
    void RestoreRevealedSlots();
    void StartMatchCheck();
    void OnMatchAnimated();
    Platform::Engine::Routine MismatchRoutine(std::int32_t first, std::int32_t second);
    void ResetSelection();
    void PersistState();
    void FailIfOutOfMoves();
    void DestroyCards();
    std::int32_t SlotOf(const Card* card) const;

    std::map<std::int32_t, Card*> _slotToCard;
    std::map<const Card*, std::int32_t> _cardToSlot;
    std::vector<std::int32_t> _matchedSlots;    // set order: insertion order, each once
    std::vector<std::int32_t> _revealedSlots;
    std::vector<Card*> _spawnedCards;
    std::optional<MiniGameStageDefinition> _stageDefinition;
    MiniGameBoardState _boardState;
    MiniGameControllerCallbacks _callbacks;
    std::int32_t _firstSlot = -1;
    std::int32_t _secondSlot = -1;
    bool _isChecking = false;
    bool _isInputLocked = true;
    bool _pendingIntro = false;
    std::mt19937 _random;
    Draw _dealDraw;
    Platform::Engine::Camera* _camera = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    Platform::Tween::Tween _completionCall;
    Platform::Engine::RoutineHandle _mismatch;
};

}  // namespace Game
