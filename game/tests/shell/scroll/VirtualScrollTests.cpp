/*
 * Drives two recycling scroll views, a vertical grid and a horizontal snapping strip, and checks
 * which data index each pooled view shows as the content moves. The fixture builds the scroll
 * views by hand, and its update callbacks write the index into the item while other callbacks fill
 * lists. Tests move the content or ask for a jump, then step frames so that the views can follow.
 * Sizes are fixed, so expected positions are plain sums of margins and steps.
 */
#include "game/shell/scroll/VirtualScroll.h"
#include "game/shell/scroll/VirtualizedHorizontalSnapScroll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::ScrollRect;

// An item view that notes the data index it was last filled with.
struct Item final : Platform::Engine::Cloneable<Item> {
    // No item has index -1, so a view that was not filled yet differs from one that shows item 0.
    int shown = -1;
};

struct Grid final : Platform::Engine::Cloneable<Grid, VirtualScroll<Item>> {};

// A strip that notes its derived-component hook.
struct Strip final : Platform::Engine::Cloneable<Strip, VirtualizedHorizontalSnapScroll<Item>> {
    // Setting up the strip may already add entries, so tests that count hook calls clear the list
    // first.
    std::vector<std::int32_t> hooked;

protected:
    void OnSnapDifferentIndexProtected(std::int32_t index) override { hooked.push_back(index); }
};

// A scroll view of the given viewport size with its content, and an item template of the given size.
class VirtualScrollTest : public Tests::GameFixture {
protected:
    ScrollRect& MakeScrollView(Platform::Engine::Vector2 viewport, bool vertical) {
        GameObject& root = GameObject::Create("Scroll");
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(viewport);
        auto& scroll = root.AddComponent<ScrollRect>();
        GameObject& contentObject = GameObject::Create("Content");
        auto& content = contentObject.AddComponent<RectTransform>();
        contentObject.SetParent(&root);
        if (vertical) {
            // Stretched along the top edge with the pivot at the top left, so scrolling down makes
            // y grow: one row further is a larger positive y.
            content.SetAnchors({0, 1}, {1, 1});
            content.SetPivot({0, 1});
        } else {
            // Stretched along the left edge with the pivot on the left, so going to higher indices
            // makes x more negative.
            content.SetAnchors({0, 0}, {0, 1});
            content.SetPivot({0, 0.5f});
        }
        // The content has no length of its own along the scroll axis yet. The grid sets it: seven
        // items are expected to make it 488 high.
        content.SetSizeDelta({0, 0});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.SetHorizontal(!vertical);
        scroll.SetVertical(vertical);
        return scroll;
    }

    // The size given here decides the step from item to item: 146 high goes with rows 156 apart,
    // and 100 wide with strip items 110 apart.
    const Item& ItemTemplate(Platform::Engine::Vector2 size) {
        GameObject& object = GameObject::CreateTemplate("Item");
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        return object.AddComponent<Item>();
    }

    // The grid has three columns in these tests. Four items of 98 would need 392 even without
    // gaps, more than the viewport's 360.
    Grid& MakeGrid(float viewportHeight, std::int32_t items, std::int32_t jumpTo = 0) {
        ScrollRect& scroll = MakeScrollView({360, viewportHeight}, true);
        auto& grid = scroll.GetGameObject().AddComponent<Grid>();
        grid.scrollRect = &scroll;
        grid.content = scroll.Content();
        grid.itemTemplate = &ItemTemplate({98, 146});
        grid.jumpToIndex = jumpTo;
        // Comes after the fields above, which it needs to build the pool. The callback keeps a
        // pointer to the fixture and also runs in later steps, whenever a view is given another
        // item.
        grid.Initialize(items, [this](Item& item, std::int32_t index) {
            item.shown = index;
            updates.push_back(index);
        });
        return grid;
    }

    // A strip of items 100 wide with 10 between them in a viewport of 220: two steps.
    Strip& MakeStrip(std::int32_t items, std::int32_t begin = 0) {
        ScrollRect& scroll = MakeScrollView({220, 200}, false);
        auto& strip = scroll.GetGameObject().AddComponent<Strip>();
        strip.scrollRect = &scroll;
        strip.itemTemplate = &ItemTemplate({100, 150});
        strip.totalItemCount = items;
        strip.BeginIndex = begin;
        strip.OnUpdateItem = [](Item& item, std::int32_t index) { item.shown = index; };
        strip.OnSnapIndex = [this](std::int32_t index) { snapped.push_back(index); };
        strip.OnSnapDifferentIndex = [this](std::int32_t index) { changed.push_back(index); };
        // Comes last, so that the callbacks are in place when the first views are filled.
        strip.InitScroll();
        return strip;
    }

    static float ContentX(const Strip& strip) { return strip.scrollRect->Content()->AnchoredPosition().x; }

    // The data indices the pool's views show, in pool order.
    static std::vector<int> Shown(const Strip& strip) {
        std::vector<int> shown;
        for (const auto& [item, rect] : strip.PoolItems()) shown.push_back(item->shown);
        return shown;
    }

    // The callbacks append to these lists in call order and the fixture does not clear them, so a
    // test clears a list before the action it wants to look at.
    std::vector<std::int32_t> updates;
    std::vector<std::int32_t> snapped;
    std::vector<std::int32_t> changed;
};

TEST_F(VirtualScrollTest, ASmallGridMakesAViewPerItemAndHidesNoneOfThem) {
    Grid& grid = MakeGrid(800, 7);
    // Seven items in three columns take three rows, the last with one item. A viewport of 800 has
    // room for more rows than that, so the item count limits the pool.
    EXPECT_EQ(grid.TotalRows(), 3);
    ASSERT_EQ(grid.poolItems().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(grid.poolItems()[i]->shown, static_cast<int>(i));
        EXPECT_TRUE(grid.poolItems()[i]->GetGameObject().ActiveSelf());
    }
    // The last row's item sits in its first column, below the others.
    const auto* last = grid.poolItems()[6]->GetGameObject().GetComponent<RectTransform>();
    // Item 6 is in row 6 / 3 = 2 and column 6 % 3 = 0. Its x is the margin of 20, and its y is
    // -(20 + 2 * 156) = -332, negative because rows go down from the top.
    EXPECT_EQ(last->AnchoredPosition().x, 20.0f);
    EXPECT_EQ(last->AnchoredPosition().y, -(20.0f + 156.0f * 2));
    EXPECT_EQ(grid.content->GetRect().height, 20.0f + 156.0f * 3);
}

TEST_F(VirtualScrollTest, ScrollingARowMovesThePoolByARowAndRefillsOnlyThatRow) {
    // 400 high: 3 rows in view + 2 kept, 15 views for 60 items.
    Grid& grid = MakeGrid(400, 60);
    ASSERT_EQ(grid.poolItems().size(), 15u);
    // Drops the first filling, so that the list holds only what the scrolling causes.
    updates.clear();
    // The first row ends at 20 + 156 = 176, so at 177 it is just out of view and row 1 becomes the
    // start row.
    grid.content->SetAnchoredPosition({0, 20.0f + 156.0f + 1.0f});
    Step();
    // The pool has five rows of three views. The three views of row 0 are reused for row 5, items
    // 15 to 17, and the start slot moves on by three, while rows 1 to 4 keep their views.
    EXPECT_EQ(grid.PoolStartIndex(), 3);
    EXPECT_EQ(grid.CurrentStartRow(), 1);
    EXPECT_EQ(updates, (std::vector<std::int32_t>{15, 16, 17}));
    // A frame without movement must not refill anything.
    Step();
    EXPECT_EQ(updates.size(), 3u);
    // Back up: the pool start slot goes back, wrapping to a non-negative slot.
    grid.content->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(grid.PoolStartIndex(), 0);
    EXPECT_EQ(updates, (std::vector<std::int32_t>{15, 16, 17, 0, 1, 2}));
}

TEST_F(VirtualScrollTest, AJumpIndexOpensTheGridAtItsRow) {
    Grid& grid = MakeGrid(400, 60, 10);
    // Item 10 is in row 10 / 3 = 3, which starts at 20 + 3 * 156 = 488.
    EXPECT_EQ(grid.CurrentStartRow(), 3);
    EXPECT_EQ(grid.content->AnchoredPosition().y, 20.0f + 156.0f * 3);
    std::set<int> shown;
    for (Item* item : grid.poolItems()) shown.insert(item->shown);
    // The set is sorted, so its ends are the lowest and highest index shown. Five rows from row 3
    // on cover items 9 to 23.
    EXPECT_EQ(*shown.begin(), 9);
    EXPECT_EQ(*shown.rbegin(), 23);
}

TEST_F(VirtualScrollTest, AStripKeepsAPoolOfWhatTheViewportShowsAndItsBuffers) {
    // Five items are fewer than the six views that this viewport and its buffers ask for, so the
    // item count limits the pool.
    EXPECT_EQ(MakeStrip(5).PoolItems().size(), 5u);
    Strip& strip = MakeStrip(100, 10);
    EXPECT_EQ(strip.PoolItems().size(), 6u);
    EXPECT_EQ(strip.currentDataIndex(), 10);
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * 10);
    // Items 9 to 11 are in view; the recycling keeps two more on the left, one on the right.
    EXPECT_EQ(Shown(strip), (std::vector<int>{7, 8, 9, 10, 11, 12}));
}

TEST_F(VirtualScrollTest, AFarJumpStartsThreeItemsBeforeAndGlidesTheRest) {
    Strip& strip = MakeStrip(100, 10);
    strip.hooked.clear();
    strip.JumpToIndex(50, false, false);
    // From item 10 the strip is put at 47 at once, x = -5170, and then glides the last three steps
    // to -5500.
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * 47);
    // The hook hears of the stop at 47 and then of 50 twice, while the callback for a different
    // index hears only of 50. Code in the hook must therefore cope with the same index coming
    // again.
    EXPECT_EQ(strip.hooked, (std::vector<std::int32_t>{47, 50, 50}));
    EXPECT_EQ(changed, std::vector<std::int32_t>{50});
    StepFrames(90);
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * 50);
    EXPECT_FALSE(strip.IsSnapping());
    // Three views to the left of the current item and two to its right, the same layout as after
    // InitScroll.
    EXPECT_EQ(Shown(strip), (std::vector<int>{47, 48, 49, 50, 51, 52}));

    // An index past the end is held to the last item: 150 in a strip of 100 ends at 99, x =
    // -10890.
    strip.JumpToIndex(150, false, false);
    StepFrames(90);
    EXPECT_EQ(strip.currentDataIndex(), 99);
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * 99);
}

// The strip already stands at 4. The gliding snap runs OnSnapIndex but not the hook, and the
// instant one runs the hook without adding to the snapped list. Neither counts as a change of
// index.
TEST_F(VirtualScrollTest, OnlyAnInstantSnapToTheSameIndexRunsTheDerivedHook) {
    Strip& strip = MakeStrip(10, 4);
    strip.hooked.clear();
    snapped.clear();
    strip.SnapToIndex(4, false);
    EXPECT_EQ(snapped, std::vector<std::int32_t>{4});
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(strip.hooked.empty());
    strip.SnapToIndex(4, true);
    EXPECT_EQ(strip.hooked, std::vector<std::int32_t>{4});
    EXPECT_EQ(snapped.size(), 1u);
}

TEST_F(VirtualScrollTest, ASlowReleaseRoundsAndAFlingWaitsForTheStripToSlow) {
    Strip& strip = MakeStrip(20, 5);
    Platform::Engine::PointerEventData slow;
    // So small a last movement is a slow release, and the position alone decides: x = -620 is 620
    // / 110 = 5.6 steps, which rounds to 6.
    slow.delta = {0.05f, 0};
    strip.OnBeginDrag(slow);
    strip.scrollRect->Content()->SetAnchoredPosition({-110.0f * 6 + 40.0f, 0});  // a little short of 6
    strip.OnEndDrag(slow);
    StepFrames(60);
    EXPECT_EQ(strip.currentDataIndex(), 6);
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * 6);

    // Dragged to the left (towards higher indices), let go fast: no snap until the speed is down.
    Platform::Engine::PointerEventData fling;
    fling.delta = {-12, 0};
    strip.OnBeginDrag(fling);
    // This is 800 / 110 = 7.3 steps. Plain rounding would go back to 7, but a fling goes on in its
    // own direction and has to end at 8 or later.
    strip.scrollRect->Content()->SetAnchoredPosition({-110.0f * 7 - 30.0f, 0});
    // Set by hand, because moving the content directly gives the scroll view no speed. It has to
    // be above 100, since the strip snaps only once the speed is down to that.
    strip.scrollRect->SetVelocity({-400, 0});
    strip.OnEndDrag(fling);
    Step();
    EXPECT_FALSE(strip.IsSnapping());
    EXPECT_GT(std::fabs(strip.scrollRect->Velocity().x), 100.0f);
    // The limit of 600 frames makes a strip that does not slow down fail at the next check instead
    // of looping forever.
    for (int frame = 0; frame < 600 && !strip.IsSnapping(); ++frame) Step();
    ASSERT_TRUE(strip.IsSnapping());
    EXPECT_LE(std::fabs(strip.scrollRect->Velocity().x), 100.0f);
    StepFrames(90);
    // How far the fling carries is not fixed here, so the test asks for a lower bound and for the
    // content to rest exactly on the item reached.
    const int reached = strip.currentDataIndex();
    // Past the place where the fling slowed, rounded up in the drag's direction.
    EXPECT_GE(reached, 8);
    EXPECT_FLOAT_EQ(ContentX(strip), -110.0f * reached);
}

}  // namespace
}  // namespace Game
