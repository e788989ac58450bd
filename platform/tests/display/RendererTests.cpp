/*
 * Builds small UI scenes on a 200 × 200 screen, renders them into an offscreen frame and compares
 * chosen pixels with values that can be worked out by hand. Areas are written as x, y, width,
 * height from the parent's lower-left corner, and pixels are counted from the screen's lower-left
 * corner too. Many tests also ask the event system what lies under the same points, so that
 * drawing and hit testing are held to one geometry. A frame is a snapshot: after a change to the
 * scene a test has to render again before it reads pixels. The fixture supplies the canvas and
 * event system, and two parameterised suites reuse it for the radial fills and the kinds of mask.
 */
#include "platform/display/Renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Platform::Engine {
namespace {

using Tests::MakeImage;
using Tests::MakeUiObject;
using Tests::RenderOffscreen;
using Tests::ScreenPixel;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// What an uncovered pixel reads when the frame is rendered without a background argument. The
// alpha is 255, and comparisons with it include the alpha.
constexpr Color32 kBlack{0, 0, 0, 255};

// A 200 × 200 screen with one overlay canvas (with a raycaster) and an event system.
class RendererTest : public Tests::EngineFixture {
protected:
    RendererTest() {
        App().Start();
        Screen::SetResolution(200, 200);
        canvasObject_ = &GameObject::Create("Canvas");
        canvas_ = &canvasObject_->AddComponent<Canvas>();
        canvasObject_->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        // Runs once the canvas, raycaster and event system are all in place, so a test body starts
        // with objects that have already been through a step.
        Step();
    }

    GameObject& Root() { return *canvasObject_; }

    // A camera at (x, y, -10) that sees `size` units above its centre.
    static Camera& MakeCamera(float x, float y, float size, bool main = true) {
        GameObject& object = GameObject::Create("Camera");
        // Ten units in front of the plane z = 0 where the tests put their canvases; the depth of
        // 10 expected from WorldToScreenPoint comes from here.
        object.SetPosition({x, y, -10});
        auto& camera = object.AddComponent<Camera>();
        // The size is half the visible height. On the 200-pixel screen a size of 5 shows 10 units,
        // which makes 20 pixels a unit.
        camera.SetOrthographicSize(size);
        camera.SetMainCamera(main);
        return camera;
    }

    // A world-space canvas seen through `camera` whose rectangle's lower-left corner is the world's
    // origin (so that its children's areas are world coordinates).
    static GameObject& MakeWorldCanvas(Camera* camera) {
        GameObject& object = GameObject::Create("World canvas");
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetRenderMode(RenderMode::WorldSpace);
        canvas.SetWorldCamera(camera);
        // Needed for the pointer checks: the tests look up images on this canvas through the event
        // system as well as in the picture.
        object.AddComponent<GraphicRaycaster>();
        auto& rect = canvas.Rect();
        rect.SetLocalScale({1, 1, 1});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({0, 0});
        // The canvas itself is one unit square, yet tests place images at 9.5 or 99.5. They rely
        // on a canvas not clipping its children to its own rectangle.
        rect.SetSizeDelta({1, 1});
        return object;
    }
    Canvas& RootCanvas() { return *canvas_; }

    // A second root canvas with its own sorting order.
    GameObject& MakeCanvas(int order) {
        GameObject& object = GameObject::Create("Canvas " + std::to_string(order));
        object.AddComponent<Canvas>().SetSortingOrder(order);
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

private:
    // Both pointers are set in the constructor and are not owned here; the accessors dereference
    // them without a check.
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

TEST_F(RendererTest, AnImageShowsItsColourInsideAndTheBackgroundOutside) {
    MakeImage(Root(), {50, 60, 40, 30}, kRed);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 70, 75), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ScreenPixel(*frame, 50, 60), (Color32{255, 0, 0, 255}));  // the lower-left pixel is inside
    // The four probes lie one pixel beyond each side. The covered area is half open: columns 50 to
    // 89 and rows 60 to 89 are red, so 90 = 50 + 40 is already outside.
    EXPECT_EQ(ScreenPixel(*frame, 49, 75), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 90, 75), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 70, 90), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 70, 59), kBlack);
}

TEST_F(RendererTest, ACanvasGroupAtHalfAlphaHalvesAColourOverBlack) {
    GameObject& group = MakeUiObject(Root(), {0, 0, 200, 200}, "Group");
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(group, {10, 10, 50, 50}, Color{1, 1, 1, 1});
    auto frame = RenderOffscreen();
    const Color32 pixel = ScreenPixel(*frame, 30, 30);
    // 255 × 0.5 is 127.5; the tolerance of 2 leaves room for rounding in the blend.
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_NEAR(pixel.g, 128, 2);

    // Groups multiply down the tree, unless one ignores its parents.
    GameObject& inner = MakeUiObject(group, {0, 0, 200, 200}, "Inner");
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    // Placed clear of the first image, which ends at column 59, so the probe at (120, 120) sees
    // the inner group's image alone.
    MakeImage(inner, {100, 100, 50, 50}, Color{1, 1, 1, 1});
    // Both alphas apply: 0.5 × 0.5 × 255 is about 64.
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 120, 120).r, 64, 2);
    // The outer group's 0.5 drops out and the inner 0.5 remains, which brings the pixel back to
    // about 128.
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 120, 120).r, 128, 2);
}

TEST_F(RendererTest, ARadialFillOfAQuarterCoversOneQuadrant) {
    Image& image = MakeImage(Root(), {0, 0, 200, 200}, kGreen);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(Origin360::Bottom));
    // A quarter of 360 degrees is 90, exactly one quadrant of a square image, so the centre of
    // each quadrant tells whether it is filled.
    image.SetFillAmount(0.25f);
    auto frame = RenderOffscreen();
    // Clockwise from the bottom: the lower-left quadrant.
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 5, 5).g, 255);  // the corner too
    EXPECT_EQ(ScreenPixel(*frame, 150, 50), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 50, 150), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 150, 150), kBlack);

    // The start stays at the bottom and the sweep now runs the other way, so the lower-right
    // quadrant fills in place of the lower-left one.
    image.SetFillClockwise(false);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 150, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 50, 50), kBlack);

    // Probes the point that was green a moment ago, so black here means that an amount of zero
    // draws nothing.
    image.SetFillAmount(0);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 150, 50), kBlack);
}

TEST_F(RendererTest, HorizontalAndVerticalFillsShowTheirShareFromTheOrigin) {
    Image& image = MakeImage(Root(), {0, 0, 200, 200}, kGreen);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    // 0.3 × 200 is 60 pixels, so columns 0 to 59 are filled: 50 is inside and 70 outside. No
    // origin has been set yet, so this also fixes the left side as the default.
    image.SetFillAmount(0.3f);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 100).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 70, 100), kBlack);
    // The same 60 columns now count from the right, 140 to 199.
    image.SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 100), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 150, 100).g, 255);
    image.SetFillMethod(FillMethod::Vertical);
    // The origin is a plain int whose enum depends on the fill method, so it is set again after
    // the method changes. Rows 0 to 59 are filled.
    image.SetFillOrigin(static_cast<int>(OriginVertical::Bottom));
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 100, 70), kBlack);
}

// Radial fills of a quarter and a half turn, by where they turn about and which way.
struct RadialCase {
    FillMethod method;
    // An int because each method has its own origin enum; the value has a meaning only together
    // with `method`.
    int origin;
    bool clockwise;
    float amount;
    Vector2 filled;  // screen points of the 200 × 200 image
    Vector2 empty;
};

// Takes the screen and canvas from RendererTest and adds GetParam(), so each case runs in a
// freshly built scene.
class RendererRadialTest : public RendererTest, public ::testing::WithParamInterface<RadialCase> {};

TEST_P(RendererRadialTest, ARadialFillSweepsFromItsOrigin) {
    const RadialCase& c = GetParam();
    Image& image = MakeImage(Root(), {0, 0, 200, 200}, kGreen);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, static_cast<int>(c.filled.x), static_cast<int>(c.filled.y)).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)), kBlack);
    // With the full amount the empty point must turn green. That proves it lies on the image and
    // was black because of the sweep, not because it missed the rectangle.
    image.SetFillAmount(1);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), static_cast<int>(c.empty.x), static_cast<int>(c.empty.y)).g, 255);
}

// Each case names one point inside the sweep and one outside. In the fourth, 0.1 of a quarter turn
// is 9 degrees, swept clockwise from the top edge about the corner (0, 200). The point (150, 195)
// lies about 2 degrees below that edge and is filled; (150, 100) lies about 34 degrees below it
// and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RendererRadialTest,
    ::testing::Values(
        // A quarter turn about the lower-left corner, from straight up: the half above the diagonal.
        RadialCase{FillMethod::Radial90, static_cast<int>(Origin90::BottomLeft), true, 0.5f, {50, 150}, {150, 50}},
        RadialCase{FillMethod::Radial90, static_cast<int>(Origin90::BottomLeft), false, 0.5f, {150, 50}, {50, 150}},
        // About the upper-right corner, clockwise from straight down.
        RadialCase{FillMethod::Radial90, static_cast<int>(Origin90::TopRight), true, 0.5f, {150, 20}, {20, 150}},
        RadialCase{FillMethod::Radial90, static_cast<int>(Origin90::TopLeft), true, 0.1f, {150, 195}, {150, 100}},
        // A half turn about the bottom edge's middle, clockwise from the left: the left half.
        RadialCase{FillMethod::Radial180, static_cast<int>(Origin180::Bottom), true, 0.5f, {50, 100}, {150, 100}},
        RadialCase{FillMethod::Radial180, static_cast<int>(Origin180::Bottom), false, 0.5f, {150, 100}, {50, 100}},
        RadialCase{FillMethod::Radial180, static_cast<int>(Origin180::Left), true, 0.5f, {100, 150}, {100, 50}},
        RadialCase{FillMethod::Radial180, static_cast<int>(Origin180::Top), true, 0.25f, {190, 180}, {150, 20}},
        RadialCase{FillMethod::Radial180, static_cast<int>(Origin180::Right), true, 0.5f, {100, 50}, {100, 150}}));

TEST_F(RendererTest, ATiledImageRepeatsItsSpriteAtItsSize) {
    // Four pixels wide: two red columns, then two blue ones.
    auto texture = Texture2D::Solid(4, 2, kRed);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(2, y, Color32{0, 0, 255, 255});
        texture->SetPixel(3, y, Color32{0, 0, 255, 255});
    }
    // 18 columns hold four whole tiles of 4 and half a fifth, so columns 16 and 17 show the two
    // red columns and the blue ones are cut off. The colour is white because it multiplies the
    // sprite's own colours.
    Image& image = MakeImage(Root(), {0, 0, 18, 10}, {1, 1, 1, 1});
    image.SetSprite(Sprite::Create(texture));
    image.SetType(ImageType::Tiled);
    auto frame = RenderOffscreen();
    for (int x = 0; x < 18; ++x) {
        const bool red = x % 4 < 2;
        EXPECT_EQ(ScreenPixel(*frame, x, 5).r, red ? 255 : 0) << x;
        EXPECT_EQ(ScreenPixel(*frame, x, 9).b, red ? 0 : 255) << x;  // the rows repeat too
    }
    EXPECT_EQ(ScreenPixel(*frame, 18, 5), kBlack);  // the last tile is cut short at the edge

    // A multiplier of 0.5 doubles a tile to 8 pixels: red in columns 0 to 3, blue in 4 to 7, and
    // red again from 8.
    image.SetPixelsPerUnitMultiplier(0.5f);  // tiles twice as large
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 3, 5).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 4, 5).b, 255);
    EXPECT_EQ(ScreenPixel(*frame, 8, 5).r, 255);

    // With a border: the border columns stay, the middle repeats between them.
    auto bordered = Texture2D::Solid(4, 4, kGreen);
    // Leaves columns of green, red, blue and green, so each outer column can be told from the
    // middle pair.
    for (int y = 0; y < 4; ++y) {
        bordered->SetPixel(1, y, Color32{255, 0, 0, 255});
        bordered->SetPixel(2, y, Color32{0, 0, 255, 255});
    }
    // One column of border on the left and one on the right. The 16 columns between them repeat
    // red and blue eight times: odd columns are red, even ones blue, so 16 is blue and 17 is the
    // right border.
    image.SetSprite(Sprite::Create(bordered, Vector4{1, 0, 1, 0}));
    // Undoes the 0.5 from above; the columns checked below assume one screen pixel per texture
    // pixel.
    image.SetPixelsPerUnitMultiplier(1);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 0, 5).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 1, 5).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 2, 5).b, 255);
    EXPECT_EQ(ScreenPixel(*frame, 3, 5).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 16, 5).b, 255);
    EXPECT_EQ(ScreenPixel(*frame, 17, 5).g, 255);
}

TEST_F(RendererTest, PreserveAspectDrawsTheWholePictureAtItsShapeTowardsThePivot) {
    Image& image = MakeImage(Root(), {0, 0, 100, 100}, {1, 1, 1, 1});
    image.SetSprite(Sprite::Create(Texture2D::Solid(20, 10, kRed)));
    // The 20 × 10 picture grows by the smaller of 100 / 20 and 100 / 10, which is 5, and so
    // becomes 100 × 50 inside the square.
    image.SetPreserveAspect(true);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 25).r, 255);  // 100 × 50 at the bottom: the pivot is there
    EXPECT_EQ(ScreenPixel(*frame, 50, 75), kBlack);
    // A centred pivot splits the 50 spare rows evenly, so the picture covers rows 25 to 74 and
    // both 10 and 90 are empty.
    image.GetRectTransform()->SetPivot({0.5f, 0.5f});
    // The position refers to the pivot, so it has to move to (50, 50) to keep the rectangle at 0
    // to 100.
    image.GetRectTransform()->SetAnchoredPosition({50, 50});
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 50, 10), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 50, 90), kBlack);
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({50, 90}), &image.GetGameObject());  // hit as the rectangle

    auto& raw = MakeUiObject(Root(), {100, 100, 100, 100}, "Raw").AddComponent<RawImage>();
    // The tall counterpart: 10 × 20 grows by 5 to 50 × 100 and takes columns 100 to 149.
    raw.SetTexture(Texture2D::Solid(10, 20, kBlue));
    raw.SetPreserveAspect(true);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 120, 150).b, 255);  // 50 × 100 at the left
    EXPECT_EQ(ScreenPixel(*frame, 180, 150), kBlack);
    // Without the flag the texture is stretched over the whole rectangle, so column 180 is
    // covered.
    raw.SetPreserveAspect(false);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 180, 150).b, 255);
}

TEST_F(RendererTest, AWorldCanvasIsDrawnAndHitWhereItsCameraShowsIt) {
    // 200 pixels show 10 units: 20 pixels a unit, the view centred on (10, 0).
    Camera& camera = MakeCamera(10, 0, 5);
    GameObject& world = MakeWorldCanvas(&camera);
    // One world unit is 20 pixels here, so the image covers pixels 90 to 109 both ways: 100 + (9.5
    // − 10) × 20 is 90.
    Image& image = MakeImage(world, {9.5f, -0.5f, 1, 1}, kRed);
    Step();
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 91, 91).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 111, 100), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 100, 89), kBlack);
    auto* events = EventSystem::Current();
    EXPECT_EQ(events->ObjectUnder({91, 91}), &image.GetGameObject());
    EXPECT_EQ(events->ObjectUnder({111, 100}), nullptr);

    // The camera's API agrees with the picture.
    const Vector3 screen = camera.WorldToScreenPoint({10.5f, 0.5f, 0});
    // 100 + (10.5 − 10) × 20 is 110, the image's upper-right corner.
    EXPECT_FLOAT_EQ(screen.x, 110);
    EXPECT_FLOAT_EQ(screen.y, 110);
    // The depth is the distance along the view from the camera at z = −10 to the point at z = 0.
    EXPECT_FLOAT_EQ(screen.z, 10);
    Canvas& canvas = *world.GetComponent<Canvas>();
    EXPECT_EQ(canvas.EventCamera(), &camera);
    const Vector2 viaCanvas = RectTransformUtility::WorldToScreenPoint(canvas, {10.5f, 0.5f, 0});
    EXPECT_FLOAT_EQ(viaCanvas.x, 110);
    Vector2 local;
    // Pixel (110, 100) is the world point (10.5, 0); less the image's corner at (9.5, −0.5) that
    // gives (1, 0.5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*image.GetRectTransform(), {110, 100}, canvas, local));
    EXPECT_NEAR(local.x, 1, 1e-5f);  // the image's pivot is its lower-left corner
    EXPECT_NEAR(local.y, 0.5f, 1e-5f);

    // Moving and zooming the camera moves the picture and the hits alike.
    camera.GetGameObject().SetPosition({9, 0, -10});
    // The view is now centred on x = 9, so the image begins at 100 + 0.5 × 40 = 120 and ends
    // before 160. Column 115, inside the old picture's range from 90 to 109 plus a little, is
    // outside the new one.
    camera.SetOrthographicSize(2.5f);  // 40 pixels a unit
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 145, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 125, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 115, 100), kBlack);
    EXPECT_EQ(events->ObjectUnder({145, 100}), &image.GetGameObject());
    EXPECT_EQ(events->ObjectUnder({115, 100}), nullptr);
}

TEST_F(RendererTest, ACameraWithATargetTextureDrawsItsCanvasesIntoIt) {
    Camera& camera = MakeCamera(100, 0, 1, false);  // 25 pixels a unit on 50 × 50
    auto texture = std::make_shared<RenderTexture>(50, 50);
    camera.SetTargetTexture(texture);
    // Fills the texture wherever the canvas leaves it free, which tells the texture's background
    // from the black of the screen.
    camera.SetBackgroundColor(kGreen);
    GameObject& world = MakeWorldCanvas(&camera);
    // In the texture the image spans 12.5 to 37.5 pixels, so (25, 25) is blue and (2, 2) is
    // background.
    Image& image = MakeImage(world, {99.5f, -0.5f, 1, 1}, kBlue);
    // Has the texture's size, so its screen pixels match texture pixels one to one.
    auto& raw = MakeUiObject(Root(), {0, 0, 50, 50}, "Raw").AddComponent<RawImage>();
    raw.SetTexture(texture);
    Step();
    auto frame = RenderOffscreen();
    EXPECT_EQ(texture->GetPixel(25, 25), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel(2, 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ScreenPixel(*frame, 25, 25).b, 255);  // shown by the raw image
    EXPECT_EQ(ScreenPixel(*frame, 2, 2).g, 255);
    // The camera's canvas is not on the screen, nor under the pointer.
    EXPECT_EQ(ScreenPixel(*frame, 100, 100), kBlack);
    // The middle of the screen is where this image would appear if its camera drew there, as it
    // does further down.
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({100, 100}), nullptr);
    // The camera's size in pixels follows its target texture, not the 200-pixel screen.
    EXPECT_EQ(camera.PixelWidth(), 50);

    // Without its texture the camera's canvas is drawn on the screen (100 pixels a unit).
    camera.SetTargetTexture(nullptr);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 100).b, 255);
    // At 100 pixels a unit the image covers 50 to 149, so 140 is inside; the raw image ends at 49
    // and does not interfere.
    EXPECT_EQ(ScreenPixel(*frame, 140, 140).b, 255);
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({140, 140}), &image.GetGameObject());
}

struct MaskCase {
    // Becomes the last part of the test's name through the lambda given to the suite, so it must
    // be unique among the cases and made of letters and digits.
    const char* name;
    bool rectMask;
};

class RendererMaskTest : public RendererTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RendererMaskTest, AMaskClipsItsChildrenForDrawingAndForThePointer) {
    GameObject& masked = MakeUiObject(Root(), {50, 50, 50, 50}, "Mask");
    if (GetParam().rectMask) {
        // This kind needs no graphic beside it: it clips to the object's rectangle, while the
        // other branch adds an Image to its Mask.
        masked.AddComponent<RectMask2D>();
    } else {
        masked.AddComponent<Mask>().SetShowMaskGraphic(false);
        masked.AddComponent<Image>().SetColor(kBlue);  // hidden: the mask graphic is not shown
    }
    // Reaches from 0 to 149 on the screen, well past the mask's 50 to 99. The probes at (40, 40)
    // and (120, 75) therefore lie on the child but outside the mask.
    Image& child = MakeImage(masked, {-50, -50, 150, 150}, kRed);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 75, 75).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 75, 75).b, 0);
    EXPECT_EQ(ScreenPixel(*frame, 40, 40), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 120, 75), kBlack);

    auto* events = EventSystem::Current();
    EXPECT_EQ(events->ObjectUnder({75, 75}), &child.GetGameObject());
    EXPECT_EQ(events->ObjectUnder({120, 75}), nullptr);
}

TEST_F(RendererTest, AMaskKeepsThePixelsItsOwnRectangleCovers) {
    // Edges half-way across pixels: the mask keeps exactly the pixels a child of its size covers.
    GameObject& masked = MakeUiObject(Root(), {10.5f, 20.5f, 30, 40}, "Mask");
    masked.AddComponent<RectMask2D>();
    MakeImage(masked, {0, 0, 30, 40}, kRed);
    auto clipped = RenderOffscreen();
    // With the mask off, the same child is drawn unclipped. Comparing whole frames catches a
    // single row or column gained or lost at any edge.
    masked.GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(RenderOffscreen()->Pixels(), clipped->Pixels());
    // Columns 10 to 39; the centres from 20.5 up to 60.5 counted from the bottom are rows 21 to 60.
    EXPECT_EQ(ScreenPixel(*clipped, 10, 21).r, 255);
    // The edges run through pixel centres, so ties decide. Column 10 (centre 10.5) is in and
    // column 40 (40.5) is out, but row 60 (60.5) is in and row 20 (20.5) is out: the left and
    // upper edges win.
    EXPECT_EQ(ScreenPixel(*clipped, 39, 60).r, 255);
    EXPECT_EQ(ScreenPixel(*clipped, 40, 30), kBlack);
    EXPECT_EQ(ScreenPixel(*clipped, 20, 20), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RendererMaskTest, ::testing::Values(MaskCase{"Mask", false}, MaskCase{"RectMask2D", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, SortingOrderDecidesWhichImageIsOnTopAndWhichTakesTheClick) {
    GameObject& low = MakeCanvas(1);
    GameObject& high = MakeCanvas(2);
    Step();
    Image& lowImage = MakeImage(low, {50, 50, 100, 100}, kRed);
    Image& highImage = MakeImage(high, {50, 50, 100, 100}, kBlue);
    auto* events = EventSystem::Current();

    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 100, 100).b, 255);
    EXPECT_EQ(events->ObjectUnder({100, 100}), &highImage.GetGameObject());

    // Lifts the red canvas from 1 to 3, above the blue one at 2. The images are unchanged, so the
    // order alone swaps both the picture and the hit.
    low.GetComponent<Canvas>()->SetSortingOrder(3);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 100, 100).r, 255);
    EXPECT_EQ(events->ObjectUnder({100, 100}), &lowImage.GetGameObject());

    // Inside one canvas the later sibling is on top, for both.
    Image& first = MakeImage(Root(), {0, 0, 40, 40}, kRed);
    // Lies in the corner that the two other canvases' images, which start at 50, leave free.
    Image& second = MakeImage(Root(), {0, 0, 40, 40}, kGreen);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 20, 20).g, 255);
    EXPECT_EQ(events->ObjectUnder({20, 20}), &second.GetGameObject());
    // The second image stays visible on top, but the pointer now passes through it to the sibling
    // below.
    second.SetRaycastTarget(false);
    EXPECT_EQ(events->ObjectUnder({20, 20}), &first.GetGameObject());
}

TEST_F(RendererTest, ATextsPreferredWidthGrowsWithItsContentAndItsPixelsLieInItsRectangle) {
    auto& text = MakeUiObject(Root(), {20, 80, 160, 40}, "Text").AddComponent<Text>();
    text.SetFontSize(20);
    text.SetColor({1, 1, 1, 1});
    text.SetText("Word");
    // Measured before the text changes, since the width belongs to the current content. The limits
    // below are loose because exact widths depend on the font.
    const float shortWidth = text.PreferredWidth();
    text.SetText("Word games");
    EXPECT_GT(shortWidth, 20);
    EXPECT_GT(text.PreferredWidth(), shortWidth + 30);
    EXPECT_GT(text.PreferredHeight(), 18);

    auto frame = RenderOffscreen();
    // Counts the lit pixels so that a blank frame, which would satisfy the loop's check, still
    // fails at the end.
    int lit = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (ScreenPixel(*frame, x, y).r == 0) continue;
            ++lit;
            EXPECT_TRUE(x >= 20 && x < 180 && y >= 80 && y < 120) << x << "," << y;
        }
    }
    EXPECT_GT(lit, 50);
}

// Inline sprites are drawn from their own texture, upright, within their sprite's rectangle.
TEST_F(RendererTest, ATextsInlineSpritesShowTheirPicturesUpright) {
    // Red over blue, 8 × 8; the second sprite is the lower half alone (its rectangle counts up).
    auto texture = Texture2D::Solid(8, 8, kRed);
    auto& pixels = texture->EditPixels();
    // The pixel array starts with the top row: indices 32 to 63 are the last four rows of eight
    // and form the lower, blue half. Sprite rectangles count from the bottom instead, so Rect{0,
    // 0, 8, 4} picks this same half.
    for (int i = 32; i < 64; ++i) pixels[static_cast<std::size_t>(i)] = Color32{0, 0, 255, 255};
    auto sprites = std::make_shared<TextSpriteAsset>();
    sprites->Add("Whole", Sprite::Create(texture));
    sprites->Add("Lower", Sprite::Create(texture, Rect{0, 0, 8, 4}));
    auto& text = MakeUiObject(Root(), {20, 80, 160, 60}, "Text").AddComponent<Text>();
    text.SetFontSize(40);
    text.SetColor({1, 1, 1, 1});
    text.SetSpriteAsset(sprites);
    // The first tag finds its sprite by index in the order of adding, the second by name.
    text.SetText("<sprite=0><sprite name=\"Lower\">");

    auto frame = RenderOffscreen();
    const auto& glyphs = text.Layout().glyphs;
    // An assertion that stops the test, because the lines below index both glyphs.
    ASSERT_EQ(glyphs.size(), 2u);
    const Rect whole = glyphs[0].box;
    // Turns a place in a glyph's box, given as fractions from its lower-left corner, into a screen
    // pixel. Boxes are relative to the text's rectangle, hence the added 20 and 80.
    const auto at = [&](const Rect& box, float u, float v) {
        return ScreenPixel(*frame, static_cast<int>(20 + box.x + box.width * u), static_cast<int>(80 + box.y + box.height * v));
    };
    EXPECT_EQ(at(whole, 0.5f, 0.8f), (Color32{255, 0, 0, 255})) << "red on top";
    EXPECT_EQ(at(whole, 0.5f, 0.2f), (Color32{0, 0, 255, 255})) << "blue below";
    EXPECT_EQ(at(glyphs[1].box, 0.5f, 0.8f), (Color32{0, 0, 255, 255})) << "the lower half alone";
    EXPECT_EQ(at(glyphs[1].box, 0.5f, 0.2f), (Color32{0, 0, 255, 255}));
    // The 8 × 4 sprite is scaled to a height of 40, which makes it 40 × 8 / 4 = 80 wide.
    EXPECT_FLOAT_EQ(glyphs[1].box.width, 80) << "twice as wide as high";
}

TEST_F(RendererTest, ASlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    // A 9 × 9 texture: a 3-pixel red border around a green middle.
    auto texture = Texture2D::Solid(9, 9, kRed);
    for (int y = 3; y < 6; ++y) {
        for (int x = 3; x < 6; ++x) texture->SetPixel(x, y, Color32{0, 255, 0, 255});
    }
    Image& image = MakeImage(Root(), {0, 0, 180, 90}, {1, 1, 1, 1});
    image.SetSprite(Sprite::Create(texture, Vector4{3, 3, 3, 3}));
    image.SetType(ImageType::Sliced);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 1, 45).r, 255);   // the left border, 3 pixels wide
    EXPECT_EQ(ScreenPixel(*frame, 5, 45).g, 255);   // the middle right after it
    EXPECT_EQ(ScreenPixel(*frame, 90, 45).g, 255);
    // The top border takes rows 87 to 89 of the 90.
    EXPECT_EQ(ScreenPixel(*frame, 90, 88).r, 255);  // the top border

    // 3 / 0.25 gives borders of 12 pixels, so column 8, green before, is now red and the middle
    // starts at 12.
    image.SetPixelsPerUnitMultiplier(0.25f);  // borders four times as wide
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 8, 45).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 14, 45).g, 255);
}

TEST_F(RendererTest, RotationAndScaleTurnTheDrawnImage) {
    Image& image = MakeImage(Root(), {60, 90, 80, 20}, kRed);
    auto& rect = *image.GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({100, 100});
    // The 80 × 20 image turns about its centre (100, 100) and then covers columns 90 to 109 and
    // rows 60 to 139. The two probes swap roles compared with the unturned image.
    rect.SetLocalRotationZ(90);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 135).r, 255);  // now tall
    EXPECT_EQ(ScreenPixel(*frame, 135, 100), kBlack);
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({100, 135}), &image.GetGameObject());
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({135, 100}), nullptr);

    rect.SetLocalRotationZ(0);
    // Half of 80 is 40 pixels about the pivot, columns 80 to 119. The rotation was reset first, so
    // the scale acts along the screen's x axis.
    rect.SetLocalScale({0.5f, 1, 1});
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 115, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 125, 100), kBlack);
}

TEST_F(RendererTest, ARawImageShowsItsTextureAndCodeMadeShapesHaveRoundEdges) {
    auto circle = Texture2D::Circle(100, kBlue);
    EXPECT_EQ(circle->GetPixel(50, 50).a, 255);
    // The corner pixel is about 67 pixels from the centre, beyond the radius of 50, and so fully
    // transparent.
    EXPECT_EQ(circle->GetPixel(2, 2).a, 0);
    auto rounded = Texture2D::RoundedRectangle(100, 50, 10, kBlue);
    EXPECT_EQ(rounded->GetPixel(0, 25).a, 255);
    // The corner's arc is centred 10 pixels in from both sides, which puts this pixel over 13
    // pixels away from it, outside the radius of 10.
    EXPECT_EQ(rounded->GetPixel(0, 0).a, 0);

    auto& raw = MakeUiObject(Root(), {0, 0, 100, 100}, "Raw").AddComponent<RawImage>();
    raw.SetTexture(circle);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).b, 255);
    EXPECT_EQ(ScreenPixel(*frame, 2, 2), kBlack);
}

TEST_F(RendererTest, EmptyRectanglesAndMissingResourcesDrawNothing) {
    // Comes before the loads, so that the errors they log are there for Logged() to find.
    CaptureLog();
    MakeImage(Root(), {50, 50, 0, 40}, kRed);
    // If a negative width were drawn mirrored, it would cover columns 20 to 49; the probe at
    // column 40 would show that.
    MakeImage(Root(), {50, 50, -30, 40}, kRed);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 40, 60), kBlack);

    EXPECT_EQ(Texture2D::Load("Textures/NoSuchTexture"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Texture not found: 'Textures/NoSuchTexture'."));
    EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Font not found: 'Fonts/NoSuchFont'."));
    auto& raw = MakeUiObject(Root(), {0, 0, 100, 100}, "Raw").AddComponent<RawImage>();
    // The failed load hands over a null texture, and the raw image then draws nothing rather than
    // a plain rectangle.
    raw.SetTexture(Texture2D::Load("Textures/NoSuchTexture"));
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 50, 50), kBlack);
}

TEST_F(RendererTest, AFrameEncodesAsAPngThatDecodesToTheSamePixels) {
    MakeImage(Root(), {0, 0, 100, 100}, kRed);
    auto frame = RenderOffscreen();
    const auto png = frame->EncodePng();
    auto decoded = Texture2D::DecodePng(png);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 200);
    // PNG is lossless, so the pixels must match exactly, including their row order.
    EXPECT_EQ(decoded->Pixels(), frame->Pixels());
}

}  // namespace
}  // namespace Platform::Engine
