// A level's end as a player sees it, in off-screen frames of the running program: after the last
// word the score orbs glow on the board, and the end-of-level screen's portal fills with the set's
// progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/endgame/EndGameView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

class EndOfLevelPictureTest : public Tests::PlayFixture {
protected:
    EndOfLevelPictureTest() { StartGame(); }

    static std::vector<OrbVFXController*> ScoreOrbs() {
        std::vector<OrbVFXController*> orbs;
        for (VFXController* controller : VFXController::ActiveVFXControllers()) {
            if (auto* orb = dynamic_cast<OrbVFXController*>(controller)) orbs.push_back(orb);
        }
        return orbs;
    }

    // The brightest channel sum around a screen point (5 x 5 pixels).
    static int Brightness(const Texture2D& frame, Vector2 at) {
        int best = 0;
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const Color32 c = ScreenPixel(frame, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                best = std::max(best, c.r + c.g + c.b);
            }
        }
        return best;
    }

    // The pixels of the portal's golden progress ring inside the rectangle.
    static int GoldPixels(const Texture2D& frame, const Rect& area) {
        int count = 0;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 2) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 2) {
                const Color32 c = ScreenPixel(frame, x, y);
                count += c.r > 180 && c.g > 130 && c.b < 140 && c.r > c.b + 70;
            }
        }
        return count;
    }
};

TEST_F(EndOfLevelPictureTest, TheScoreOrbsGlowOnTheBoardAndThenThePortalFills) {
    ASSERT_NE(WaitForLevel(), nullptr);
    const std::string tutorial = Logic()->CurrentLevel()->Id;
    ASSERT_EQ(PlayLevels(1).levels, 1);   // the tutorial level, then the first level of the first set
    Level* level = nullptr;
    for (int i = 0; i < 2400 && level == nullptr; ++i) {
        Step();
        if (Logic() == nullptr || Wheel() == nullptr || !Wheel()->letterClickEnabled) continue;
        if (Logic()->CurrentLevel() != nullptr && Logic()->CurrentLevel()->Id != tutorial) level = Logic()->CurrentLevel();
    }
    ASSERT_NE(level, nullptr);
    const std::size_t words = level->Words.size();
    for (Word& word : level->Words) {
        const auto path = Tests::WordPath(*Wheel(), word.V);
        ASSERT_FALSE(path.empty()) << word.V;
        finger.Swipe(path);
        StepFrames(30);
    }
    std::vector<OrbVFXController*> orbs;
    for (int i = 0; i < 600 && orbs.empty(); ++i) {
        Step();
        orbs = ScoreOrbs();
    }
    ASSERT_EQ(orbs.size(), words) << "one score orb per board word";
    const auto dark = RenderOffscreen();   // made invisible at first

    StepFrames(45);   // 0.75 s: shown and drifting over the board, before their flight
    const auto lit = RenderOffscreen();
    for (OrbVFXController* orb : orbs) orb->GetGameObject().SetActive(false);
    const auto without = RenderOffscreen();   // the same frame without the orbs
    for (OrbVFXController* orb : orbs) orb->GetGameObject().SetActive(true);
    // Each orb's core glows white; where no white tile lies under it, the glow is what shows.
    int seen = 0;
    for (OrbVFXController* orb : orbs) {
        const Vector2 at = orb->orbRt->WorldPosition();
        EXPECT_GT(Brightness(*lit, at), 600) << "orb at " << at.x << ", " << at.y;
        seen += Brightness(*lit, at) > Brightness(*without, at) + 60;
    }
    EXPECT_GE(seen, static_cast<int>((orbs.size() + 1) / 2));

    // The portal: empty before its progress starts (1.8 s after the screen opened), filled after.
    EndGameView* view = GameUI()->Resolve<EndGameViewController>()->view();
    ASSERT_NE(view, nullptr);
    const Rect ring = view->progressFill->GetRectTransform()->WorldRect();
    while (view->progressFill->FillAmount() == 0 && App().Time() < 30) Step();
    const double started = App().Time();
    ASSERT_LT(started, 30) << "the portal never filled";
    // While it fills, the progress effect glows as an orb at the head of the fill, on the ring.
    StepFrames(20);
    const auto moving = RenderOffscreen();
    ASSERT_NE(view->progressEffect, nullptr);
    const Vector2 head = view->progressEffect->GetGameObject().GetRectTransform()->WorldPosition();
    const Vector2 centre = Tests::Picture::Middle(ring);
    const float fromCentre = std::hypot(head.x - centre.x, head.y - centre.y);
    EXPECT_GT(fromCentre, ring.width * 0.38f);
    EXPECT_LT(fromCentre, ring.width * 0.5f);
    EXPECT_GT(Brightness(*moving, head), 600) << "orb at " << head.x << ", " << head.y;
    StepFrames(40);
    const auto filled = RenderOffscreen();
    EXPECT_GT(view->progressFill->FillAmount(), 0.0f);
    EXPECT_GT(GoldPixels(*filled, ring), GoldPixels(*dark, ring) + 50);
    // The portal's middle is its disc's blue, not a white square (the score orbs' glows and trails
    // that end there are thin).
    const int half = static_cast<int>(ring.width * 20 / 224);
    for (const auto* frame : {moving.get(), filled.get()}) {
        int white = 0;
        for (int dx = -half; dx < half; ++dx) {
            for (int dy = -half; dy < half; ++dy) {
                const Color32 c = ScreenPixel(*frame, static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                white += c.r > 235 && c.g > 235 && c.b > 235;
            }
        }
        EXPECT_LT(white, half * half) << "of " << 4 * half * half;
    }
}

// The tutorial level's end title lies on the dark fade panel; while it fades in and once it is in, its
// letters stand out lighter than the fade around them.
TEST_F(EndOfLevelPictureTest, TheTutorialsEndTitleIsLightOnTheFadeAsItFadesIn) {
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr);
    for (Word& word : level->Words) {
        finger.Swipe(Tests::WordPath(*Wheel(), word.V));
        StepFrames(30);
    }
    EndGameView* view = nullptr;
    for (int i = 0; i < 600 && view == nullptr; ++i) {
        Step();
        if (GameUI() != nullptr) view = GameUI()->Resolve<EndGameViewController>()->view();
    }
    ASSERT_NE(view, nullptr);
    Text& title = *view->titleText;
    EXPECT_EQ(title.GetText(), "Your first puzzle is solved!");
    const Rect area = title.GetRectTransform()->WorldRect();
    // Pixels of the title's box that the title makes clearly lighter.
    auto lighter = [&] {
        const auto shown = RenderOffscreen();
        title.GetGameObject().SetActive(false);
        const auto hidden = RenderOffscreen();
        title.GetGameObject().SetActive(true);
        int count = 0;
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 2) {
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 2) {
                const Color32 a = ScreenPixel(*shown, x, y);
                const Color32 b = ScreenPixel(*hidden, x, y);
                count += a.r + a.g + a.b > b.r + b.g + b.b + 150;
            }
        }
        return count;
    };
    while (title.GetColor().a < 0.5f && App().Time() < 30) Step();
    ASSERT_LT(App().Time(), 30) << "the title never faded in";
    EXPECT_GT(lighter(), 100) << "half faded in";
    while (title.GetColor().a < 1.0f && App().Time() < 30) Step();
    EXPECT_GT(lighter(), 300) << "faded in";
}

}  // namespace
}  // namespace Game
