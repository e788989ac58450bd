#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/listeners/Listener.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/touch/FullScreenTouchInputHandler.h"
#include "game/core/touch/LocalTouchInputHandler.h"
#include "game/core/touch/RectTapArea.h"
#include "game/core/touch/TouchModelPool.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::EventSystem;
using Platform::Engine::GameObject;
using Platform::Engine::Input;
using Platform::Engine::Vector2;

// A scene with a tap area over (100, 100)–(300, 300) of the screen and the chosen touch handler
// bound as the scene's BaseTouchInputHandler; every report is written down as "begin x,y".
template <class THandler>
class TouchHandlerFixture : public Tests::GameFixture {
protected:
    TouchHandlerFixture() {
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>();
        canvas.AddComponent<Platform::Engine::GraphicRaycaster>();
        GameObject& area = GameObject::Create("TapArea");
        area.SetParent(&canvas);
        auto& rect = area.AddComponent<Platform::Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({100, 100});
        rect.SetSizeDelta({200, 200});
        area.AddComponent<Platform::Engine::Image>();
        tapArea_ = &area.AddComponent<RectTapArea>();
        MakeScene([this](Context& c) {
            c.RegisterPool<TouchModel, TouchModelPool>();
            c.Register<RectTapArea>().FromInstance(tapArea_);
            c.Register<THandler>().FromNew().template To<BaseTouchInputHandler>();
        });
        handler_ = &Resolve<BaseTouchInputHandler>();
        handler_->onTouchBegin += Record("begin");
        handler_->onTouchDrag += Record("drag");
        handler_->onTouchEnd += Record("end");
    }

    Lanmere::Tandrel::Listener<void(const TouchModel&)> Record(std::string what) {
        return Lanmere::Tandrel::Listener<void(const TouchModel&)>::FromCallable(
            [this, what](const TouchModel& touch) {
                reports_.push_back(what + " " + std::to_string(static_cast<int>(touch.HorizontalPosition)) + "," +
                                   std::to_string(static_cast<int>(touch.VerticalPosition)));
            },
            "Record");
    }

    // The window's mouse and a test feed both the engine's touch and the UI's pointer events.
    static void Press(Vector2 at) {
        Input::PointerPressed(at);
        EventSystem::Current()->PointerDown(at);
    }
    static void Move(Vector2 to) {
        Input::PointerMoved(to);
        EventSystem::Current()->PointerMove(to);
    }
    static void Release(Vector2 at) {
        Input::PointerReleased(at);
        EventSystem::Current()->PointerUp(at);
    }

    RectTapArea* tapArea_ = nullptr;
    BaseTouchInputHandler* handler_ = nullptr;
    std::vector<std::string> reports_;
};

using LocalTouchInputHandlerTest = TouchHandlerFixture<LocalTouchInputHandler>;
using FullScreenTouchInputHandlerTest = TouchHandlerFixture<FullScreenTouchInputHandler>;

TEST_F(LocalTouchInputHandlerTest, ATouchOnTheAreaBeginsDragsAndEndsWithItsPosition) {
    Step();
    EXPECT_TRUE(reports_.empty());  // no touch, nothing to report
    Press({150, 160});
    EXPECT_TRUE(tapArea_->TapStarted());
    Step();                         // the frame still sees the touch begin: a second, harmless begin
    Move({180, 190});
    Step();
    Step();                         // held still: stationary reports nothing
    Release({180, 190});
    EXPECT_FALSE(tapArea_->TapStarted());
    Step();                         // the tap is closed: the frame's ended phase stays silent
    EXPECT_EQ(reports_, (std::vector<std::string>{"begin 150,160", "begin 150,160", "drag 180,190", "end 180,190"}));
}

TEST_F(LocalTouchInputHandlerTest, APressInTheFrameAfterAReleaseBeginsWhereThePointerIsNow) {
    Press({150, 160});
    Step();
    Release({180, 190});
    Step();   // this frame's touch is the ended one, at the release
    reports_.clear();
    Press({250, 260});
    EXPECT_EQ(reports_, (std::vector<std::string>{"begin 250,260"}));
}

TEST_F(LocalTouchInputHandlerTest, ATouchStartedOutsideTheAreaNeverReports) {
    Press({20, 20});
    Step();
    Move({150, 150});
    Step();
    Release({150, 150});
    Step();
    EXPECT_FALSE(tapArea_->TapStarted());
    EXPECT_TRUE(reports_.empty());  // the pointer-up goes to where the press went, not to the area
}

TEST_F(LocalTouchInputHandlerTest, EachReportGetsAFreshRecordFromThePool) {
    std::vector<const TouchModel*> seen;
    handler_->onTouchDrag += Lanmere::Tandrel::Listener<void(const TouchModel&)>::FromCallable(
        [&seen](const TouchModel& touch) { seen.push_back(&touch); }, "Seen");
    Press({150, 150});
    Step();
    for (float x = 160; x < 200; x += 10) {
        Move({x, 150});
        Step();
    }
    ASSERT_EQ(seen.size(), 4u);
    for (const TouchModel* model : seen) EXPECT_EQ(model, seen[0]);  // one record, reused every frame
}

TEST_F(FullScreenTouchInputHandlerTest, TouchesAnywhereReportFromTheFrameCheck) {
    Press({20, 20});
    Step();
    Move({40, 20});
    Step();
    Release({40, 20});
    Step();
    EXPECT_EQ(reports_, (std::vector<std::string>{"begin 20,20", "drag 40,20", "end 40,20"}));
}

}  // namespace
}  // namespace Game
