#pragma once

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

// The packaged memory-match board "CardMiniGame": a board object with its MiniGameGameController
// and MiniGameBoardAnimationController over an empty `boardRoot`, a card template (a turning body
// of 1.7 × 2.1 units whose box collider lies on the card layer, a shadow, landing dust and two sets
// of four fragments), the six card kinds with their face pictures ("MiniGame/CardFaces/Face0" …
// "Face5"), the back pictures ("MiniGame/CardBacks/Back0", "Back1") and the vanish effect. The
// popup's view copies it and places the copy at (0, 0, −4); so do the tests.
class CardMiniGameTemplate final {
public:
    static constexpr const char* NAME = "CardMiniGame";
    static constexpr int CARD_LAYER = 8;
    static constexpr int CARD_KIND_COUNT = 6;
    static constexpr int CARD_BACK_COUNT = 2;
    static constexpr float BOARD_Z = -4;

    CardMiniGameTemplate() = delete;

    // Adds the template to the catalogue once per process.
    static void Register();
    // The template (registered first when needed).
    static Platform::Engine::GameObject* Load();
    // A copy of the board in the active scene at its place in the world, (0, 0, −4).
    static Platform::Engine::GameObject& Spawn();
};

}  // namespace Game
