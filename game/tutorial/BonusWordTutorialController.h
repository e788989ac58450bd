#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialController.h"
#include "game/tutorial/BonusWordTutorialAnimation.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BonusWordTutorialViewController;
class Cell;
struct NewGameEvent;
struct WheelCreatedEvent;
struct Word;

// What the bonus-word tutorial's view plays: the word's cell rectangles and their lit copies (in the
// word's order), the first cell as the orb's parent, where the word lies and whether it runs down,
// and the actions that complete the tutorial and destroy the copies.
struct BonusWordTutorialData {
    std::vector<Platform::Engine::RectTransform*> cellRectsTransforms;
    std::vector<Platform::Engine::Image*> cellBgImageList;
    Platform::Engine::RectTransform* orbParentRectTransform = nullptr;
    BoardQuadrant boardQuadrant = BoardQuadrant::BottomRight;
    std::function<void()> onCompleteAction;
    std::function<void()> resetCellsAction;
    bool isWordVertical = false;
};

// The bonus-word tutorial: in the first level with a bonus word, a new player (the running version is
// the first one installed) sees an orb run along the bonus word's cells while copies of their tiles,
// lifted above the fade, light up; it needs no action and completes at the animation's end
// ("BonusWordTutorialEnd"), the copies then destroyed. A player updated from an older version gets
// it counted as done ("old_user") without seeing it; a level without a bonus word leaves it idle for
// the scene. Registered in the board context while not done. Scene service. Main thread only.
class BonusWordTutorialController final : public BaseTutorialController {
public:
    static constexpr const char* TUTORIAL_REASON = "BonusWordTutorial";
    static constexpr const char* CLOSE_REASON = "BonusWordTutorialEnd";
    static constexpr const char* OLD_USER_REASON = "old_user";

    ~BonusWordTutorialController() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    const Platform::TypeInfo& tutorialItem() const override;
    std::string tutorialReason() const override { return TUTORIAL_REASON; }
    int canvasOrder() const override;

    // The quadrant of a cell on a grid of the given size, by integer halves: left when its column is
    // below half the width, top when its row is below half the height.
    static BoardQuadrant GetBoardQuadrantOfCell(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    BonusWordTutorialData GetTutorialData(const Word& word, const std::vector<Cell*>& cells);
    void ResetCells();
    // The cell copies still alive.
    std::vector<Platform::Engine::Image*> CellCopies() const;

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

private:
    void OnNewGame(const NewGameEvent& event);
    void OnWheelCreated(const WheelCreatedEvent& event);
    const Word* FirstBonusWord() const;

    Lanmere::Tandrel::Lazy<BonusWordTutorialViewController> _bonusWordTutorialViewController;
    std::vector<Word*> _wordList;   // the level's words; owned by the level
    std::int32_t _boardWidth = 0;
    std::int32_t _boardHeight = 0;
    // Weak: a copy goes with its cell when the board goes first.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::Image>> _cellBgImageList;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
