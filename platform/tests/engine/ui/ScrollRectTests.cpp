#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Platform::Engine {
namespace {

using Tests::MakeImage;
using Tests::MakeUiObject;

// A 100 × 100 vertical scroll view at (50, 50) of a 200 × 200 screen, over content 100 × 400 whose
// top starts at the view's top; a red band at the content's top, a green one at its bottom.
class ScrollRectTest : public Tests::EngineFixture {
protected:
    ScrollRectTest() {
        App().Start();
        Screen::SetResolution(200, 200);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas_ = &canvas;
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        Step();
        GameObject& view = MakeUiObject(canvas, {50, 50, 100, 100}, "View");
        view.AddComponent<Image>().SetColor({0, 0, 0, 1});  // takes the pointer
        view.AddComponent<RectMask2D>();
        scroll_ = &view.AddComponent<ScrollRect>();
        GameObject& content = MakeUiObject(view, {0, -300, 100, 400}, "Content");
        content_ = content.GetComponent<RectTransform>();
        MakeImage(content, {0, 380, 100, 20}, {1, 0, 0, 1});
        MakeImage(content, {0, 0, 100, 20}, {0, 1, 0, 1});
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        events_ = EventSystem::Current();
        Step();
    }

    // A drag from `from` to `to` in `steps` moves, one frame each.
    void Drag(Vector2 from, Vector2 to, int steps = 10, bool release = true) {
        events_->PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            events_->PointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            Step();
        }
        if (release) events_->PointerUp(to);
    }

    float ContentY() const { return content_->AnchoredPosition().y; }

    GameObject* canvas_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    EventSystem* events_ = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndItSettlesInsideItsBounds) {
    std::vector<Vector2> changes;
    auto subscription = scroll_->OnValueChanged([&](Vector2 position) { changes.push_back(position); });
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1);

    Drag({100, 60}, {100, 140});  // upwards: later content comes into view
    // The drag begins past the threshold, at the second move (16 pixels up): 64 of the 80 pixels.
    EXPECT_NEAR(ContentY(), -300 + 64, 1);
    EXPECT_FALSE(changes.empty());
    EXPECT_TRUE(scroll_->Velocity().y > 0);
    StepFrames(300);  // inertia runs out
    EXPECT_EQ(scroll_->Velocity().y, 0);
    EXPECT_GT(ContentY(), -236);  // inertia carried it further
    EXPECT_LE(ContentY(), 0.01f);
    EXPECT_GE(ContentY(), -300);

    // Past the end: elastic, pulled back inside.
    Drag({100, 60}, {100, 190});
    Drag({100, 60}, {100, 190});
    Drag({100, 60}, {100, 190});
    StepFrames(300);
    EXPECT_NEAR(ContentY(), 0, 0.5f);  // the content's bottom at the view's bottom
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0, 0.01f);

    // The picture agrees: the green band at the content's bottom fills the view's bottom.
    auto frame = Tests::RenderOffscreen();
    EXPECT_EQ(Tests::ScreenPixel(*frame, 100, 55).g, 255);
    EXPECT_EQ(Tests::ScreenPixel(*frame, 100, 45).g, 0);  // clipped below the view
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll_->SetInertia(false);
    Drag({100, 140}, {100, 60});  // downwards: past the top edge
    EXPECT_NEAR(ContentY(), -300, 0.01f);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), -150, 0.01f);
}

TEST_F(ScrollRectTest, AShortMoveIsAPressNotADrag) {
    Drag({100, 100}, {100, 105}, 2);
    EXPECT_NEAR(ContentY(), -300, 0.01f);
    EXPECT_FALSE(scroll_->IsDragging());
}

// A drag handler that records what it hears.
class DragRecorder : public Cloneable<DragRecorder>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                     public IPointerClickHandler, public IPointerUpHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { log->push_back("begin"); }
    void OnDrag(const PointerEventData& data) override { log->push_back("drag " + std::to_string(static_cast<int>(data.delta.y))); }
    void OnEndDrag(const PointerEventData&) override { log->push_back("end"); }
    void OnPointerClick(const PointerEventData&) override { log->push_back("click"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(ScrollRectTest, TheEventSystemBeginsADragPastTheThresholdAndEndsItAtTheRelease) {
    GameObject& target = MakeUiObject(*canvas_, {0, 150, 50, 50}, "Target");
    target.AddComponent<Image>();
    auto& recorder = target.AddComponent<DragRecorder>();
    const auto log = recorder.log;

    events_->PointerDown({10, 160});
    events_->PointerMove({10, 165});  // within the threshold: nothing yet
    events_->PointerMove({10, 175});
    events_->PointerMove({10, 178});
    events_->PointerUp({10, 178});
    EXPECT_EQ(*log, (std::vector<std::string>{"begin", "drag 10", "drag 3", "up", "end"}));  // no click

    log->clear();
    events_->Tap({10, 160});
    EXPECT_EQ(*log, (std::vector<std::string>{"up", "click"}));
}

TEST_F(ScrollRectTest, AGroupThatIsNotInteractableKeepsTheViewStill) {
    auto& group = canvas_->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Drag({100, 60}, {100, 140});
    StepFrames(10);
    EXPECT_FALSE(scroll_->IsDragging());
    EXPECT_FLOAT_EQ(ContentY(), -300);

    group.SetInteractable(true);
    Drag({100, 60}, {100, 140});
    EXPECT_GT(ContentY(), -300 + 30);
}

TEST_F(ScrollRectTest, OnAWorldCanvasTheDragIsMeasuredThroughItsCamera) {
    // The same drag on the screen canvas, then seen through a camera that shows two units a pixel.
    Drag({100, 60}, {100, 100}, 5);
    StepFrames(300);
    const float onScreen = ContentY() + 300;
    EXPECT_GT(onScreen, 10);

    content_->SetAnchoredPosition({0, -300});
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetPosition({100, 100, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(200);
    auto& canvas = *canvas_->GetComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    Step();
    // The view, (50, 50) to (150, 150) in the world, lies from 75 to 125 on the screen.
    Drag({100, 80}, {100, 120}, 5);
    StepFrames(300);
    EXPECT_NEAR(ContentY() + 300, 2 * onScreen, 1);
}

}  // namespace
}  // namespace Platform::Engine
