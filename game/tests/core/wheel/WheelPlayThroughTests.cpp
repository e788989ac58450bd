/*
 * Plays a whole packaged level from finger movement to finished board, with board and wheel in one
 * scene. `Open` builds the scene, sends the new-game and level-begin events and waits until the
 * wheel accepts touches. After that each word is turned into slots by `SlotsOf` and dragged by
 * `Swipe`, and the controllers mark it as found in the same `Level` object the test reads. Nothing
 * reports a word directly, so a failure anywhere between input and board shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/board/NormalGameBoardController.h"
#include "game/core/scene/WheelTemplates.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "game/daily/StreakService.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/tests/support/BoardFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"

namespace Game {
namespace {

using Platform::Engine::EventSystem;
using Platform::Engine::GameObject;
using Platform::Engine::Input;
using Platform::Engine::Vector2;

// A packaged level played through the wheel: the board of the board fixture (normal creator and
// board controller, normal word controller) and the wheel context from its template under a
// canvas scaled to a 375-unit width, in one game scene on a 1080 x 1920 screen. Every word is
// spelled by pointer events fed to the input and the event system, dragging straight from letter
// to letter in small steps.
class WheelPlayThroughTest : public Tests::BoardFixture {
protected:
    WheelPlayThroughTest() { PlainRemote(); }
    // Runs before the base fixture's destructor, so the wheel context goes first. The pointer is
    // still null if a test never got through `Open`.
    ~WheelPlayThroughTest() override {
        if (wheel_ != nullptr) wheel_->Destroy();
    }

    // Keeps the base fixture's project services and adds two more on top of them.
    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<StreakService>().FromNew();
        context.Register<TutorialInfo>().FromNew().NonLazy();
    }

    void Open(Level& level) {
        // An event system left from earlier is reused, so there is never a second one competing
        // for the pointer.
        if (EventSystem::Current() == nullptr) GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // Made before the scene, since the installer below needs a finished template to create the
        // wheel context from.
        const Context* wheelTemplate = &WheelTemplates::MakeWheelContextTemplate();
        MakeScene([this, wheelTemplate](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            // The scene's viewer, where the praise ribbons open.
            auto viewer = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
            viewer->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
            Lanmere::Tandrel::View::ViewerSetup(viewer).Install(context);
            auto& boardCanvas = GameObject::Create("BoardCanvas");
            boardCanvas.SetParent(&context.GetGameObject());
            boardCanvas.AddComponent<Platform::Engine::RectTransform>();
            boardCanvas.AddComponent<Platform::Engine::Canvas>();
            view_ = &BoardTemplates::MakeBoardView(boardCanvas, {900, 700});
            // Moves the board 450 units up from its anchor.
            view_->boardRT->SetAnchoredPosition({0, 450});
            context.Register<BoardView>().FromInstance(view_);
            context.Register<BoardAnimationController>().FromNew();
            context.Register<GameWordController>().FromNew().To<BaseWordController>().ToSelf().NonLazy();
            // Bound under the base type as well as its own, which is how the test body can ask for
            // `BaseBoardController`.
            context.Register<NormalGameBoardController>().FromNew().To<BaseBoardController>().ToSelf().NonLazy();
            context.Register<BoardLevelBeginController>().FromNew().NonLazy();
            context.Register<Tests::TestDailyLevelService>().FromNew().To<BaseLevelService>().ToSelf();
            context.Register<NormalBoardCreator>().FromNew().To<BaseBoardCreator>().ToSelf().NonLazy();

            auto& canvas = GameObject::Create("WheelCanvas");
            canvas.SetParent(&context.GetGameObject());
            canvas.AddComponent<Platform::Engine::RectTransform>();
            canvas.AddComponent<Platform::Engine::Canvas>();
            canvas.AddComponent<Platform::Engine::GraphicRaycaster>();
            auto& scaler = canvas.AddComponent<Platform::Engine::CanvasScaler>();
            scaler.SetUiScaleMode(Platform::Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({375, 667});
            // A match of 0 scales by width alone: 1080 / 375 = 2.88, which leaves 1920 / 2.88,
            // about 667 units, for the height.
            scaler.SetMatchWidthOrHeight(0);
            // Applies the scale at once. It comes after the three settings and before the wheel
            // context is placed under the canvas, so the wheel is created at its final scale.
            scaler.Handle();
            context.RegisterContext().FromPrefab(*wheelTemplate).WithParent(&canvas);
        });
        // The wheel is the scene's first child context, and its view is resolved from there, not
        // from the scene itself.
        wheel_ = Current().ChildContexts().at(0);
        wheelView_ = wheel_->Resolve<WheelView>();
        // The level must be handed over before it begins: the first event gives board and wheel
        // their letters, the second starts their entrance.
        SendNewGame(level);
        Current().SendEvent(LevelBeginEvent{}, nullptr);
        StepFrames(120);  // the board's tiles and the wheel have appeared
        // Letters take touches only late in the wheel's entrance, so this flag shows that the wait
        // was long enough for swipes to count.
        ASSERT_TRUE(wheelView_->letterClickEnabled);
    }

    // The slots spelling `word`, each letter from a slot not taken yet for it.
    std::vector<int> SlotsOf(const std::string& word) const {
        const auto& letters = wheelView_->GetLetters();
        // Marks used slots so that a repeated letter gets a slot of its own. With K, O, B, O on
        // the wheel, "BOOK" gives 2, 1, 3, 0: the second O finds slot 1 taken and goes on to slot
        // 3.
        std::vector<bool> taken(letters.size(), false);
        std::vector<int> slots;
        for (char c : word) {
            for (std::size_t i = 0; i < letters.size(); ++i) {
                // The word is read one `char` at a time, so this works for letters stored as a
                // single byte.
                if (!taken[i] && letters[i]->l == std::string(1, c)) {
                    taken[i] = true;
                    slots.push_back(static_cast<int>(i));
                    break;
                }
            }
        }
        // A letter with no free slot adds nothing, so the result is shorter than the word and the
        // check names the word.
        EXPECT_EQ(slots.size(), word.size()) << word;
        return slots;
    }
    Vector2 LetterAt(int slot) const { return wheelView_->GetLetters()[slot]->selfRectTransform->WorldPosition(); }

    // Each movement goes to both the polled input and the event system, followed by a frame in
    // which the wheel can react. The list must not be empty, as the first slot is where the finger
    // goes down.
    void Swipe(const std::vector<int>& slots) {
        Vector2 finger = LetterAt(slots[0]);
        Input::PointerPressed(finger);
        EventSystem::Current()->PointerDown(finger);
        Step();
        for (std::size_t k = 1; k < slots.size(); ++k) {
            const Vector2 from = finger;
            const Vector2 to = LetterAt(slots[k]);
            // Eight equal steps per letter pair. Moving from x = 100 to x = 180 visits 110, 120
            // and so on, and the last step ends on the letter's centre, where the next leg starts.
            for (int i = 1; i <= 8; ++i) {
                finger = {from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8};
                Input::PointerMoved(finger);
                EventSystem::Current()->PointerMove(finger);
                Step();
            }
        }
        // The finger is lifted at the last letter's position, which ends the word.
        Input::PointerReleased(finger);
        EventSystem::Current()->PointerUp(finger);
        Step();
    }

    Context* wheel_ = nullptr;
    WheelView* wheelView_ = nullptr;
};

TEST_F(WheelPlayThroughTest, EveryBoardWordOfAPackagedLevelIsSpelledOnTheWheelAndTheBoardCompletes) {
    SetLevelNumber(100);  // not the tutorial level: the letters are shuffled
    Level level = PackagedLevel("Levels/English/100");
    // The level is passed by reference and stays in this function, so the `Found` flags read below
    // are the ones the game sets.
    Open(level);
    const auto& found = RecordEvents<WordFoundEvent>();
    auto& board = Resolve<BaseBoardController>();
    ASSERT_GT(board.wordsLeft, 0);
    for (const Word& word : level.Words) {
        // A word that is already marked needs no swipe.
        if (word.Found) continue;
        Swipe(SlotsOf(word.V));
        StepFrames(60);  // the letters fly into their cells
        EXPECT_TRUE(word.Found) << word.V;
    }
    // A lower bound: there must be at least one event per level word, and extra ones do not fail
    // the test.
    EXPECT_GE(found.size(), level.Words.size());
    EXPECT_EQ(board.wordsLeft, 0);
    board.board.ForEach([](const Cell& cell) { EXPECT_TRUE(cell.found) << cell.x << "," << cell.y; });
    // After the last release no letter may stay marked as used, or it would be missing from the
    // next word.
    for (const Letter* letter : wheelView_->GetLetters()) EXPECT_FALSE(letter->used);
}

}  // namespace
}  // namespace Game
