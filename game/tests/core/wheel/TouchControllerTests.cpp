#include "game/core/wheel/TouchController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/core/levels/Level.h"
#include "game/core/wheel/Line.h"
#include "game/core/wheel/LineController.h"
#include "game/core/wheel/PreviewController.h"
#include "game/core/wheel/Writer.h"
#include "game/core/words/GameWordController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/events/WordNotFoundEvent.h"
#include "game/tests/support/WheelScene.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::EventSystem;
using Platform::Engine::Input;
using Platform::Engine::Vector2;

class TouchControllerTest : public Tests::WheelScene {
protected:
    void Begin(std::string letters, std::vector<std::string> words) {
        BeginWheel(std::move(letters), std::move(words));
    }
    std::string Picked() { return Wheel<Writer>().word; }
    // A point on a ray from letter `from`, turned `degrees` away from the direction to letter `to`
    // (outwards, away from the other letters), at `share` of the two letters' distance from `to`:
    // the nearer of the two such points, so the finger's distance to `to` only shrinks on its way
    // there from `from`.
    Vector2 Towards(int from, int to, float degrees, float share) {
        const Vector2 a = LetterAt(from);
        const Vector2 b = LetterAt(to);
        const float g = std::hypot(b.x - a.x, b.y - a.y);
        const Vector2 u{(b.x - a.x) / g, (b.y - a.y) / g};
        const Vector2 centre = Centre();
        const float outwards = (u.x * (a.y - centre.y) - u.y * (a.x - centre.x)) > 0 ? 1.0f : -1.0f;
        const float angle = outwards * degrees * std::numbers::pi_v<float> / 180;
        const Vector2 ray{u.x * std::cos(angle) - u.y * std::sin(angle), u.x * std::sin(angle) + u.y * std::cos(angle)};
        const float cosine = std::cos(angle);
        const float d = g * (cosine - std::sqrt(cosine * cosine - 1 + share * share));
        return {a.x + ray.x * d, a.y + ray.y * d};
    }
    std::size_t Bands() { return Wheel<LineController>().Lines().size(); }
};

TEST_F(TouchControllerTest, SwipingABoardWordFindsItBeforeTheLettersAreReleased) {
    Begin("CAT", {"CAT", "ACT"});
    const auto& found = RecordEvents<WordFoundEvent>();
    RecordEvents<LetterUntouchEvent>();
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    EXPECT_EQ(Picked(), "CAT");
    EXPECT_EQ(Bands(), 3u);
    EXPECT_EQ(Wheel<PreviewController>().GetPreviewWord(), "CAT");
    Release();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Word->V, "CAT");
    EXPECT_EQ(EventOrder(), (std::vector<std::string>{"WordFoundEvent", "LetterUntouchEvent"}));
    EXPECT_EQ(Picked(), "");
    for (const Letter* letter : view_->GetLetters()) EXPECT_FALSE(letter->used);
    EXPECT_TRUE(Wheel<TouchController>().LetterStack().empty());
}

TEST_F(TouchControllerTest, AWordStartsOnlyInTheRingBetweenTheCentreAndTheRim) {
    Begin("CAT", {"CAT"});
    Press(Centre());
    EXPECT_EQ(Picked(), "");
    MoveTo(LetterAt(1));  // entering the ring picks the nearest letter then
    EXPECT_EQ(Picked(), "A");
    Release();
    Press({Centre().x, Centre().y + 0.55f * view_->wheel->WorldRect().height});  // beyond the rim
    EXPECT_EQ(Picked(), "");
    Release();
}

TEST_F(TouchControllerTest, APressInsideAnyLetterOfANarrowedEightLetterWheelPicksIt) {
    // From 8 letters on the wheel is narrowed and moved when it is built, after the touch
    // controller started.
    Begin("ABCDEFGH", {"ABCDEFGH"});
    for (int slot = 0; slot < 8; ++slot) {
        const Vector2 centre = LetterAt(slot);
        const float inside = 0.3f * view_->GetLetters()[slot]->selfRectTransform->WorldRect().height;   // towards the rim
        const Vector2 wheel = Centre();
        const float length = std::hypot(centre.x - wheel.x, centre.y - wheel.y);
        Press({centre.x + (centre.x - wheel.x) / length * inside, centre.y + (centre.y - wheel.y) / length * inside});
        EXPECT_EQ(Picked(), view_->GetLetters()[slot]->l) << "slot " << slot;
        Release();
    }
}

TEST_F(TouchControllerTest, MovingBackOntoTheLetterBeforeLastTakesTheLastOneBack) {
    Begin("CATS", {"CATS"});
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    EXPECT_EQ(Picked(), "CAT");
    MoveTo(LetterAt(1));
    EXPECT_EQ(Picked(), "CA");
    EXPECT_EQ(Bands(), 2u);
    EXPECT_EQ(Wheel<PreviewController>().GetPreviewWord(), "CA");
    MoveTo(LetterAt(0));  // back on the first letter: only one step is taken back at a time
    EXPECT_EQ(Picked(), "C");
    Release();
}

TEST_F(TouchControllerTest, AUsedLetterOtherThanTheOneBeforeLastIsNeverPickedAgain) {
    Begin("CATS", {"CATS"});
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    MoveTo(LetterAt(3));
    MoveTo(LetterAt(0));
    EXPECT_EQ(Picked(), "CATS");
    Release();
}

TEST_F(TouchControllerTest, AWrongWordIsJudgedAndReleased) {
    Begin("CATS", {"CATS"});
    const auto& missed = RecordEvents<WordNotFoundEvent>();
    Swipe({3, 2, 1});
    EXPECT_EQ(missed.size(), 1u);
    EXPECT_EQ(Picked(), "");
}

TEST_F(TouchControllerTest, ThreeOneLetterReleasesInARowShowTheSwipeHintOnce) {
    Begin("CAT", {"CAT"});
    for (int i = 0; i < 4; ++i) Swipe({1});
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], Text("SwipeTutorialText"));
    Step(5);   // past the toasts' cooldown, the toast gone
    Step(1);
    Swipe({1});
    Swipe({1});
    EXPECT_EQ(Toasts().size(), 2u);  // the count started again after the hint
}

TEST_F(TouchControllerTest, DisabledButtonsReleaseTheLettersUncheckedAndStopTouches) {
    Begin("CAT", {"CAT"});
    const auto& untouched = RecordEvents<LetterUntouchEvent>();
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    Current().SendEvent(SetGameButtonStatusEvent{{}, false}, nullptr);
    Step(0);
    EXPECT_EQ(Picked(), "");
    EXPECT_FALSE(view_->GetLetters()[0]->used);
    Current().SendEvent(SetGameButtonStatusEvent{{}, true}, nullptr);
    Step(0);
    MoveTo(LetterAt(2));
    Release();
    Swipe({0, 1, 2});
    EXPECT_EQ(Picked(), "");
    EXPECT_TRUE(untouched.empty());
}

TEST_F(TouchControllerTest, NothingIsPickedBeforeTheLettersAreClickable) {
    Begin("CAT", {"CAT"});
    view_->letterClickEnabled = false;
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    EXPECT_EQ(Picked(), "");
    Release();
}

// On a wheel of six letters (touch distance 0.75, deviation 0.9, untouch distance 0.7) a finger
// heading straight for the next letter picks it within f = 0.325 of the letters' distance, and
// within f = 0.27 when it heads 10 degrees off (a quarter slot is 15); on a screen whose pixels are
// canvas units the letter radius picks from farther; the letter before last is taken back within
// 0.3 of the distance.
TEST_F(TouchControllerTest, TheTouchThresholdsFollowTheSensitivityRecord) {
    struct Case {
        int screenWidth;
        std::vector<int> path;   // the slots picked before the finger heads for the target
        int target;
        float degrees;
        float share;
        const char* picked;
    };
    const Case cases[] = {
        {1080, {0}, 1, 0, 0.31f, "AB"},   {1080, {0}, 1, 0, 0.34f, "A"},
        {1080, {0}, 1, 10, 0.26f, "AB"},  {1080, {0}, 1, 10, 0.285f, "A"},
        {375, {0}, 1, 0, 0.45f, "AB"},    {375, {0}, 1, 0, 0.65f, "A"},
        {1080, {0, 1, 2}, 1, 0, 0.28f, "AB"}, {1080, {0, 1, 2}, 1, 0, 0.32f, "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << " px, " << c.path.size() << " picked, " << c.degrees
                                        << " degrees, " << c.share);
        RestartWheel();
        Platform::Engine::Screen::SetResolution(c.screenWidth, c.screenWidth * 16 / 9);
        Begin("ABCDEF", {"ABCDEF"});
        Press(LetterAt(c.path[0]));
        for (std::size_t i = 1; i < c.path.size(); ++i) MoveTo(LetterAt(c.path[i]));
        MoveTo(Towards(c.path.back(), c.target, c.degrees, c.share), 12);
        EXPECT_EQ(Picked(), c.picked);
        Release();
        level_ = Level{};
    }
}

TEST_F(TouchControllerTest, SevenLettersOrMoreUseTheSecondSensitivityRecord) {
    struct Case { std::string letters; float touch; float deviation; };
    for (const Case& c : {Case{"ABCDEF", 0.75f, 0.9f}, Case{"ABCDEFG", 0.7f, 1.0f}}) {
        Begin(c.letters, {c.letters});
        const auto& sensitivity = Wheel<TouchController>().ActiveSensitivity();
        EXPECT_FLOAT_EQ(sensitivity.touchDistance, c.touch) << c.letters;
        EXPECT_FLOAT_EQ(sensitivity.untouchDistance, 0.7f) << c.letters;
        EXPECT_FLOAT_EQ(sensitivity.deviationRatio, c.deviation) << c.letters;
        EXPECT_FLOAT_EQ(sensitivity.radiusPercent, 0.9f) << c.letters;
        level_ = Level{};
    }
}

TEST_F(TouchControllerTest, LettersOutsideAsciiAreOneLetterEach) {
    Begin("ÅSÖ", {"ÅSÖ"});
    ASSERT_EQ(view_->GetLetters().size(), 3u);
    EXPECT_EQ(view_->GetLetters()[0]->l, "Å");
    EXPECT_EQ(view_->GetLetters()[2]->l, "Ö");
    // Picking the last free letter leaves no loose band.
    Press(LetterAt(0));
    MoveTo(LetterAt(1));
    MoveTo(LetterAt(2));
    EXPECT_EQ(Picked(), "ÅSÖ");
    ASSERT_EQ(Bands(), 3u);
    EXPECT_FALSE(Wheel<LineController>().Lines()[2]->GetGameObject().ActiveSelf());
    Release();
    // A release of one two-byte letter is a one-letter release.
    for (int i = 0; i < 3; ++i) Swipe({2});
    EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(TouchControllerTest, TypedLettersAreUpperCasedByTheLanguagesRules) {
    Platform::Engine::SystemInfo::SetDeviceModel("iPad8,6");
    struct Case { const char* culture; const char* letters; const char* typed; const char* picked; };
    for (const Case& c : {Case{"en-US", "ÖLÇ", "ö", "Ö"}, Case{"tr-TR", "İKI", "i", "İ"}, Case{"en-US", "İKI", "i", "I"}}) {
        Resolve<LanguageService>().SetCultureName(c.culture);
        Begin(c.letters, {c.letters});
        Input::TypeText(c.typed);
        Step();
        EXPECT_EQ(Picked(), c.picked) << c.culture << " " << c.typed;
        Release();
        level_ = Level{};
    }
    Platform::Engine::SystemInfo::SetDeviceModel("");
}

TEST_F(TouchControllerTest, TheKeyboardTypesOnlyOnItsDeviceModel) {
    Platform::Engine::SystemInfo::SetDeviceModel("iPad8,6");
    Begin("CAT", {"CAT"});
    EXPECT_TRUE(Wheel<TouchController>().isKeyboardInputEnabled);
    for (const char* key : {"c", "a", "t"}) {
        Input::TypeText(key);
        Step();
    }
    EXPECT_EQ(Picked(), "CAT");
    Input::PressKey(Platform::Engine::KeyCode::Backspace);
    Step();
    Input::ReleaseKey(Platform::Engine::KeyCode::Backspace);
    EXPECT_EQ(Picked(), "CA");
    Platform::Engine::SystemInfo::SetDeviceModel("");
}

}  // namespace
}  // namespace Game
