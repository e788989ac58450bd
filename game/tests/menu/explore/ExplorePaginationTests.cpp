/*
 * Tests the gallery's dot row and its strip of portals, each on its own without the popup around
 * them. The dot tests build a row, mark a starting page, then change pages and compare the marked
 * dot and the dots' positions, letting frames pass while the row slides. The strip tests build a
 * scroll with a portal template, fill in its fields and callbacks, and start it with InitScroll as
 * the last step. They then read the current portal, its presses and its scale after jumps, snaps
 * and elapsed frames.
 */
#include "game/menu/explore/ExplorePagination.h"
#include "game/menu/explore/ExploreVirtualScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;

// A row of 10-wide dots 20 apart in a container, as the gallery's template has it.
class ExplorePaginationTest : public Tests::GameFixture {
protected:
    // The container is set in both cases, so a call with false leaves the missing template as the
    // only reason for Initialize to fail.
    ExplorePagination& MakePagination(bool withTemplate = true) {
        GameObject& root = GameObject::Create("Pagination");
        root.AddComponent<RectTransform>();
        auto& pagination = root.AddComponent<ExplorePagination>();
        GameObject& container = GameObject::Create("Dots");
        container.SetParent(&root);
        pagination.dotsContainer = &container.AddComponent<RectTransform>();
        if (withTemplate) {
            GameObject& dot = GameObject::CreateTemplate("Dot");
            dot.AddComponent<RectTransform>().SetSizeDelta({10, 10});
            pagination.dotTemplate = &dot.AddComponent<Image>();
        }
        return pagination;
    }

    // Initialize creates the dots and ActivateDotOnBegin then marks one, so the order matters. The
    // three colour channels differ, which lets a test recognise the tint on a dot.
    ExplorePagination& Open(std::int32_t page, std::int32_t total) {
        ExplorePagination& pagination = MakePagination();
        pagination.Initialize(page, total, {0.2f, 0.4f, 0.6f, 1});
        pagination.ActivateDotOnBegin(page);
        return pagination;
    }

    // Lists the positions in the order of Dots(). When the list equals the one taken before a
    // slide, both the places and the left-to-right order have been restored.
    static std::vector<float> Xs(const ExplorePagination& pagination) {
        std::vector<float> xs;
        for (Image* dot : pagination.Dots()) xs.push_back(dot->GetRectTransform()->AnchoredPosition().x);
        return xs;
    }

    // Steps one page and lets a slide finish; returns the marked dot.
    std::int32_t StepTo(ExplorePagination& pagination, std::int32_t page) {
        pagination.SetPage(page);
        // The limit of 30 frames keeps a slide that never ends from hanging the test. For a page
        // change without a slide the loop does not run at all.
        for (int frame = 0; frame < 30 && pagination.IsSliding(); ++frame) Step();
        return pagination.MarkedDot();
    }
};

TEST_F(ExplorePaginationTest, SevenDotsAreCentredAndMarkedByAlphaAndScale) {
    ExplorePagination& pagination = Open(150, 301);
    // Seven dots stand for 301 pages. The ASSERT also protects the indexing in the loop below.
    ASSERT_EQ(pagination.Dots().size(), 7u);
    // x_i = w/2 + (w + s) i - (w n + s (n - 1)) / 2 with w 10, s 20, n 7: -90, -60 … 90.
    EXPECT_EQ(Xs(pagination), (std::vector<float>{-90, -60, -30, 0, 30, 60, 90}));
    // A page far from both ends starts on the middle dot, index 3 of 0 to 6. The first position
    // follows from the formula as 5 + 0 - (70 + 120) / 2 = -90.
    EXPECT_EQ(pagination.MarkedDot(), 3);
    for (std::size_t i = 0; i < 7; ++i) {
        const Image* dot = pagination.Dots()[i];
        EXPECT_FLOAT_EQ(dot->GetColor().a, i == 3 ? 1.0f : 0.5f) << i;
        EXPECT_FLOAT_EQ(dot->GetRectTransform()->LocalScale().x, i == 3 ? 1.2f : 1.0f) << i;
        EXPECT_FLOAT_EQ(dot->GetColor().b, 0.6f);
    }
    // The spare dot is inactive while the row rests, here before any slide and in the next test
    // after one.
    EXPECT_FALSE(pagination.PoolDot()->GetGameObject().ActiveSelf());
}

TEST_F(ExplorePaginationTest, TheMarkerWalksToItsRestingSlotThenTheRowSlides) {
    ExplorePagination& pagination = Open(150, 301);
    // Remembered before any movement, as the places the dots must return to when a slide ends.
    const std::vector<float> slots = Xs(pagination);
    // From the middle the marker first moves itself, from 3 to 4, and the row stands still. Slot 4
    // is where it rests going forward, slot 2 going backward.
    EXPECT_EQ(StepTo(pagination, 151), 4);
    EXPECT_FALSE(pagination.IsSliding());
    // The next step forward slides the row left under a marker that stays on slot 4.
    pagination.SetPage(152);
    EXPECT_TRUE(pagination.IsSliding());
    for (int frame = 0; frame < 30 && pagination.IsSliding(); ++frame) Step();
    EXPECT_EQ(pagination.MarkedDot(), 4);
    // The comparison is exact, so a slide must finish precisely on the slots; a small rest would
    // add up over many slides.
    EXPECT_EQ(Xs(pagination), slots);
    EXPECT_EQ(pagination.Dots().size(), 7u);
    EXPECT_FALSE(pagination.PoolDot()->GetGameObject().ActiveSelf());
    // Backward from there: slot 3, then 2, then the row slides right.
    EXPECT_EQ(StepTo(pagination, 151), 3);
    EXPECT_EQ(StepTo(pagination, 150), 2);
    pagination.SetPage(149);
    EXPECT_TRUE(pagination.IsSliding());
    for (int frame = 0; frame < 30 && pagination.IsSliding(); ++frame) Step();
    EXPECT_EQ(pagination.MarkedDot(), 2);
    EXPECT_EQ(Xs(pagination), slots);
}

// A starting page with the number of dots and the marked index it must give; marked is -1 when
// there are no dots.
struct BeginCase {
    std::int32_t page;
    std::int32_t total;
    std::size_t dots;
    std::int32_t marked;
};
class ExplorePaginationBeginTest : public ExplorePaginationTest, public ::testing::WithParamInterface<BeginCase> {};

TEST_P(ExplorePaginationBeginTest, MarksThePagesDot) {
    ExplorePagination& pagination = Open(GetParam().page, GetParam().total);
    EXPECT_EQ(pagination.Dots().size(), GetParam().dots);
    EXPECT_EQ(pagination.MarkedDot(), GetParam().marked);
}
// With more than seven pages the middle pages start on dot 3, while pages near an end use the dot
// that matches their distance from it: page 299 of 301 takes 5 and page 300 takes 6. Five pages
// get five dots, and a single page gets none.
INSTANTIATE_TEST_SUITE_P(Pages, ExplorePaginationBeginTest,
                         ::testing::Values(BeginCase{150, 301, 7, 3}, BeginCase{300, 301, 7, 6},
                                           BeginCase{299, 301, 7, 5}, BeginCase{0, 301, 7, 0},
                                           BeginCase{2, 301, 7, 2}, BeginCase{4, 5, 5, 4},
                                           BeginCase{0, 1, 0, -1}));

TEST_F(ExplorePaginationTest, TheLastPagesUseTheLastDotsAndStopASlide) {
    // Page 296 starts on dot 3, so the step to 297 brings the marker to 4 and the step to 298 has
    // to slide.
    ExplorePagination& pagination = Open(296, 301);
    StepTo(pagination, 297);
    pagination.SetPage(298);   // marker on 4: slides
    EXPECT_TRUE(pagination.IsSliding());
    // No frame passes between the two calls, so the slide is certainly still running when this one
    // arrives.
    pagination.SetPage(299);   // one of the last two pages: the slide stops where it is
    EXPECT_FALSE(pagination.IsSliding());
    EXPECT_EQ(pagination.MarkedDot(), 5);
    EXPECT_EQ(StepTo(pagination, 300), 6);
}

TEST_F(ExplorePaginationTest, WithoutATemplateItLogsAndStaysEmpty) {
    ExplorePagination& pagination = MakePagination(false);
    // Ten pages would normally give dots. The comparison below covers the whole list of errors, so
    // exactly one line may be logged.
    pagination.Initialize(3, 10, {1, 1, 1, 1});
    EXPECT_TRUE(pagination.Dots().empty());
    EXPECT_EQ(SdkLines(Platform::Engine::LogType::Error),
              std::vector<std::string>{"CORVANE/ExplorePagination: Dot or container is null!"});
}

// A strip of portals 100 wide in a viewport of 220 (no canvas: a pixel is a unit), each with a
// picture button and the part its distance scales.
class ExploreVirtualScrollTest : public Tests::GameFixture {
protected:
    // Builds the strip from the outside in and calls InitScroll last, because the template, the
    // item count, the begin index and the callbacks must be in place when the portals are created.
    ExploreVirtualScroll& MakeScroll(std::int32_t items, std::int32_t begin) {
        GameObject& root = GameObject::Create("Scroll");
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({220, 200});
        auto& scrollRect = root.AddComponent<Platform::Engine::ScrollRect>();
        GameObject& contentObject = GameObject::Create("Content");
        contentObject.SetParent(&root);
        auto& content = contentObject.AddComponent<RectTransform>();
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        scrollRect.SetContent(&content);
        scrollRect.SetHorizontal(true);
        scrollRect.SetVertical(false);
        GameObject& portal = GameObject::CreateTemplate("Portal");
        portal.AddComponent<RectTransform>().SetSizeDelta({100, 150});
        auto& item = portal.AddComponent<ExploreScrollItemView>();
        item.button = &portal.AddComponent<Lanmere::Tandrel::View::Button>();
        GameObject& target = GameObject::CreateTemplate("Target");   // the part the distance scales
        target.SetParent(&portal, false);
        target.AddComponent<RectTransform>().SetSizeDelta({100, 150});
        auto& scroll = root.AddComponent<ExploreVirtualScroll>();
        scroll.scrollRect = &scrollRect;
        scroll.itemTemplate = &item;
        scroll.totalItemCount = items;
        scroll.BeginIndex = begin;
        // Writes the index into the portal, which is how the tests can tell which item a reused
        // portal shows at the moment.
        scroll.OnUpdateItem = [](ExploreScrollItemView& view, std::int32_t index) { view.CurrentDataIndex = index; };
        scroll.OnPortalImagePressedAction = [this] { ++presses; };
        scroll.InitScroll();
        return scroll;
    }

    int presses = 0;
};

TEST_F(ExploreVirtualScrollTest, TheCurrentPortalFollowsTheSnaps) {
    ExploreVirtualScroll& scroll = MakeScroll(301, 150);
    ASSERT_NE(scroll.GetCurrentItem(), nullptr);
    EXPECT_EQ(scroll.GetCurrentItem()->CurrentDataIndex, 150);
    // A jump takes effect at once and is checked without a frame in between; an animated snap
    // needs frames to arrive.
    scroll.JumpToIndex(20, true, false);
    EXPECT_EQ(scroll.GetCurrentItem()->CurrentDataIndex, 20);
    scroll.SnapToIndex(21, false);
    StepFrames(60);
    EXPECT_EQ(scroll.GetCurrentItem()->CurrentDataIndex, 21);
}

TEST_F(ExploreVirtualScrollTest, APictureTapAfterAPortalWasEnteredDoesNothing) {
    ExploreVirtualScroll& scroll = MakeScroll(10, 3);
    scroll.GetCurrentItem()->button->Press();
    EXPECT_EQ(presses, 1);
    scroll.HasEnteredPortal = true;
    // Presses the pooled portals one by one, not just the current one, so that no neighbour's
    // button still reacts after the entry.
    for (const auto& [item, rect] : scroll.PoolItems()) item->button->Press();
    EXPECT_EQ(presses, 1);
}

TEST_F(ExploreVirtualScrollTest, PortalsShrinkAwayFromTheCentre) {
    ExploreVirtualScroll& scroll = MakeScroll(10, 3);
    // Gives the strip time to come to rest, since the scale depends on a portal's distance from
    // the centre.
    StepFrames(120);
    for (const auto& [item, rect] : scroll.PoolItems()) {
        ASSERT_NE(item->Target(), nullptr);
        const float scale = item->Target()->LocalScale().x;
        if (item == scroll.GetCurrentItem()) {
            EXPECT_NEAR(scale, 1.0f, 0.01f);
        } else {
            // Neighbours must be visibly smaller than the centred portal, yet not below 0.8; the
            // 1e-4 allows for float rounding.
            EXPECT_LT(scale, 0.95f) << item->CurrentDataIndex;
            EXPECT_GE(scale, 0.8f - 1e-4f);
        }
    }
}

}  // namespace
}  // namespace Game
