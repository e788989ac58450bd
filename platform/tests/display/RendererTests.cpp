#include "platform/display/Renderer.h"

#include <gtest/gtest.h>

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
#include "platform/engine/ui/Text.h"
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
        Step();
    }

    GameObject& Root() { return *canvasObject_; }
    Canvas& RootCanvas() { return *canvas_; }

    // A second root canvas with its own sorting order.
    GameObject& MakeCanvas(int order) {
        GameObject& object = GameObject::Create("Canvas " + std::to_string(order));
        object.AddComponent<Canvas>().SetSortingOrder(order);
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

private:
    GameObject* canvasObject_ = nullptr;
    Canvas* canvas_ = nullptr;
};

TEST_F(RendererTest, AnImageShowsItsColourInsideAndTheBackgroundOutside) {
    MakeImage(Root(), {50, 60, 40, 30}, kRed);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 70, 75), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(ScreenPixel(*frame, 50, 60), (Color32{255, 0, 0, 255}));  // the lower-left pixel is inside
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
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_NEAR(pixel.g, 128, 2);

    // Groups multiply down the tree, unless one ignores its parents.
    GameObject& inner = MakeUiObject(group, {0, 0, 200, 200}, "Inner");
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    MakeImage(inner, {100, 100, 50, 50}, Color{1, 1, 1, 1});
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 120, 120).r, 64, 2);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(), 120, 120).r, 128, 2);
}

TEST_F(RendererTest, ARadialFillOfAQuarterCoversOneQuadrant) {
    Image& image = MakeImage(Root(), {0, 0, 200, 200}, kGreen);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(Origin360::Bottom));
    image.SetFillAmount(0.25f);
    auto frame = RenderOffscreen();
    // Clockwise from the bottom: the lower-left quadrant.
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 5, 5).g, 255);  // the corner too
    EXPECT_EQ(ScreenPixel(*frame, 150, 50), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 50, 150), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 150, 150), kBlack);

    image.SetFillClockwise(false);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 150, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 50, 50), kBlack);

    image.SetFillAmount(0);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 150, 50), kBlack);
}

TEST_F(RendererTest, HorizontalAndVerticalFillsShowTheirShareFromTheOrigin) {
    Image& image = MakeImage(Root(), {0, 0, 200, 200}, kGreen);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.3f);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 100).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 70, 100), kBlack);
    image.SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 100), kBlack);
    EXPECT_EQ(ScreenPixel(*frame, 150, 100).g, 255);
    image.SetFillMethod(FillMethod::Vertical);
    image.SetFillOrigin(static_cast<int>(OriginVertical::Bottom));
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 50).g, 255);
    EXPECT_EQ(ScreenPixel(*frame, 100, 70), kBlack);
}

struct MaskCase {
    const char* name;
    bool rectMask;
};

class RendererMaskTest : public RendererTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RendererMaskTest, AMaskClipsItsChildrenForDrawingAndForThePointer) {
    GameObject& masked = MakeUiObject(Root(), {50, 50, 50, 50}, "Mask");
    if (GetParam().rectMask) {
        masked.AddComponent<RectMask2D>();
    } else {
        masked.AddComponent<Mask>().SetShowMaskGraphic(false);
        masked.AddComponent<Image>().SetColor(kBlue);  // hidden: the mask graphic is not shown
    }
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

    low.GetComponent<Canvas>()->SetSortingOrder(3);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 100, 100).r, 255);
    EXPECT_EQ(events->ObjectUnder({100, 100}), &lowImage.GetGameObject());

    // Inside one canvas the later sibling is on top, for both.
    Image& first = MakeImage(Root(), {0, 0, 40, 40}, kRed);
    Image& second = MakeImage(Root(), {0, 0, 40, 40}, kGreen);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 20, 20).g, 255);
    EXPECT_EQ(events->ObjectUnder({20, 20}), &second.GetGameObject());
    second.SetRaycastTarget(false);
    EXPECT_EQ(events->ObjectUnder({20, 20}), &first.GetGameObject());
}

TEST_F(RendererTest, ATextsPreferredWidthGrowsWithItsContentAndItsPixelsLieInItsRectangle) {
    auto& text = MakeUiObject(Root(), {20, 80, 160, 40}, "Text").AddComponent<Text>();
    text.SetFontSize(20);
    text.SetColor({1, 1, 1, 1});
    text.SetText("Word");
    const float shortWidth = text.PreferredWidth();
    text.SetText("Word games");
    EXPECT_GT(shortWidth, 20);
    EXPECT_GT(text.PreferredWidth(), shortWidth + 30);
    EXPECT_GT(text.PreferredHeight(), 18);

    auto frame = RenderOffscreen();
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
    EXPECT_EQ(ScreenPixel(*frame, 90, 88).r, 255);  // the top border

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
    rect.SetLocalRotationZ(90);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 100, 135).r, 255);  // now tall
    EXPECT_EQ(ScreenPixel(*frame, 135, 100), kBlack);
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({100, 135}), &image.GetGameObject());
    EXPECT_EQ(EventSystem::Current()->ObjectUnder({135, 100}), nullptr);

    rect.SetLocalRotationZ(0);
    rect.SetLocalScale({0.5f, 1, 1});
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 115, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 125, 100), kBlack);
}

TEST_F(RendererTest, ARawImageShowsItsTextureAndCodeMadeShapesHaveRoundEdges) {
    auto circle = Texture2D::Circle(100, kBlue);
    EXPECT_EQ(circle->GetPixel(50, 50).a, 255);
    EXPECT_EQ(circle->GetPixel(2, 2).a, 0);
    auto rounded = Texture2D::RoundedRectangle(100, 50, 10, kBlue);
    EXPECT_EQ(rounded->GetPixel(0, 25).a, 255);
    EXPECT_EQ(rounded->GetPixel(0, 0).a, 0);

    auto& raw = MakeUiObject(Root(), {0, 0, 100, 100}, "Raw").AddComponent<RawImage>();
    raw.SetTexture(circle);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).b, 255);
    EXPECT_EQ(ScreenPixel(*frame, 2, 2), kBlack);
}

TEST_F(RendererTest, EmptyRectanglesAndMissingResourcesDrawNothing) {
    CaptureLog();
    MakeImage(Root(), {50, 50, 0, 40}, kRed);
    MakeImage(Root(), {50, 50, -30, 40}, kRed);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 40, 60), kBlack);

    EXPECT_EQ(Texture2D::Load("Textures/NoSuchTexture"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Texture not found: 'Textures/NoSuchTexture'."));
    EXPECT_EQ(Font::Load("Fonts/NoSuchFont"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Font not found: 'Fonts/NoSuchFont'."));
    auto& raw = MakeUiObject(Root(), {0, 0, 100, 100}, "Raw").AddComponent<RawImage>();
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
    EXPECT_EQ(decoded->Pixels(), frame->Pixels());
}

}  // namespace
}  // namespace Platform::Engine
