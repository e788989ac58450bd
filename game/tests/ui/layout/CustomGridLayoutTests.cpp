/*
 * Exercises the layout helpers on rectangles built in code and compares the resulting positions
 * and sizes with figures worked out by hand. MakeRect supplies the rectangles, with the component
 * under test added to them or the static helper called on them. Arranging the grid, the rect
 * setters and the label resizers are checked straight after the call. The shuffle, the dynamic
 * button and the music bars are read only after frames have been stepped.
 */
#include "game/ui/layout/CustomGridLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/tests/support/GameFixture.h"
#include "game/ui/layout/DynamicButtonSize.h"
#include "game/ui/layout/MusicBarMovement.h"
#include "game/ui/layout/TextLabelExtensions.h"
#include "game/ui/layout/UiRectExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

class LayoutTest : public Tests::GameFixture {
protected:
    // The pivot at the left end of the top edge makes an anchored position name the item's top
    // left corner. That is why a 100 wide item centred in its row is expected at x -50 and not at
    // 0. Without a parent the rect stays a root object.
    static RectTransform& MakeRect(GameObject* parent, Platform::Engine::Vector2 size, const char* name = "Item") {
        auto& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        if (parent != nullptr) rect.SetParent(parent);
        rect.SetSizeDelta(size);
        rect.SetPivot({0, 1});
        return rect;
    }
};

TEST_F(LayoutTest, SevenItemsMakeRowsOfThreeThreeAndOneCentred) {
    RectTransform& holder = MakeRect(nullptr, {400, 400}, "Holder");
    holder.SetPivot({0.5f, 0.5f});
    std::vector<RectTransform*> items;
    // Eight items are made so that seven remain once one in the middle of the list is switched
    // off. Indices after 3 therefore sit one place earlier in the grid: items[4] opens the second
    // row.
    for (int i = 0; i < 8; ++i) items.push_back(&MakeRect(&holder.GetGameObject(), {100, 50}));
    items[3]->GetGameObject().SetActive(false);   // skipped
    auto& grid = holder.GetGameObject().AddComponent<CustomGridLayout>();
    grid._holderRect = &holder;
    grid.Arrange();
    // Rows 50 high, 5 apart: 160 in all, centred; rows of 3 are 310 wide.
    EXPECT_FLOAT_EQ(items[0]->AnchoredPosition().x, -155);
    // The top is half of 160. Each further row lies 50 + 5 lower, which gives 80, 25 and -30.
    EXPECT_FLOAT_EQ(items[0]->AnchoredPosition().y, 80);
    // The columns start at -155, -50 and 55, a step of 100 wide plus 5 apart.
    EXPECT_FLOAT_EQ(items[2]->AnchoredPosition().x, 55);
    EXPECT_FLOAT_EQ(items[4]->AnchoredPosition().y, 25);   // second row
    EXPECT_FLOAT_EQ(items[7]->AnchoredPosition().x, -50);  // the lone last item, centred
    EXPECT_FLOAT_EQ(items[7]->AnchoredPosition().y, -30);

    grid.ShuffleItems();
    StepFrames(40, 0.05);
    EXPECT_FLOAT_EQ(items[3]->AnchoredPosition().x, 0);   // the inactive item stays where it was
    // The shuffled order is not predictable, so the x values are sorted and compared as a set of
    // places. Two full rows give each column twice, and the lone centred item adds a third -50.
    std::vector<float> xs;
    for (RectTransform* item : items) {
        if (item->GetGameObject().ActiveSelf()) xs.push_back(item->AnchoredPosition().x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{-155, -155, -50, -50, -50, 55, 55}));   // the same places, shuffled
}

// The setters take distances inward from the parent's edges. Top and right therefore end up
// negative in the upper corner's offset, while bottom and left stay positive in the lower one's.
TEST_F(LayoutTest, RectSettersMoveTheRightCorners) {
    RectTransform& rect = MakeRect(nullptr, {100, 100});
    UiRectExtensions::SetTop(rect, 10);
    UiRectExtensions::SetRight(rect, 10);
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -10);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -10);
    UiRectExtensions::SetBottom(rect, 4);
    UiRectExtensions::SetLeft(rect, 3);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 4);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 3);
    UiRectExtensions::SetSize(rect, {30, 40});
    EXPECT_FLOAT_EQ(rect.GetRect().width, 30);
    EXPECT_FLOAT_EQ(rect.GetRect().height, 40);
}

TEST_F(LayoutTest, ImagesWidenWithTheirLabels) {
    RectTransform& imageRect = MakeRect(nullptr, {10, 30});
    auto& image = imageRect.GetGameObject().AddComponent<Platform::Engine::Image>();
    RectTransform& labelRect = MakeRect(nullptr, {500, 30});
    auto& label = labelRect.GetGameObject().AddComponent<Platform::Engine::Text>();
    TextLabelExtensions::SetTextFluent(label, "TWELVE CHARS");
    // Emptying the log first ensures that the entry found below comes from the resize call.
    ClearLog();
    TextLabelExtensions::ResizeImageWithCharacter(&label, &image, 10, 40, 120);
    EXPECT_FLOAT_EQ(imageRect.GetRect().width, 120);   // 12 x 10 + 40, clamped
    EXPECT_FLOAT_EQ(imageRect.GetRect().height, 30);
    const auto log = CaptureLog();
    // The message is compared whole, so its exact text here has to match what the helper logs.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) { return entry.Message == "Target Witdh120"; }));
    // With limits of 0 and 1000 out of reach, the width is the text's own preferred width plus the
    // padding of 8.
    TextLabelExtensions::ResizeImage(&label, &image, 0, 1000, 8);
    EXPECT_NEAR(imageRect.GetRect().width, label.PreferredWidth() + 8, 0.01f);
    EXPECT_EQ(TextLabelExtensions::ResizeImage(nullptr, &image, 0, 10, 0), nullptr);

    RectTransform& button = MakeRect(nullptr, {10, 40}, "Button");
    // The caption's rect is 300 wide on purpose: the button must follow the width of the text, not
    // that of the caption's rect.
    RectTransform& caption = MakeRect(&button.GetGameObject(), {300, 40}, "Caption");
    auto& text = caption.GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetText("PLAY");
    button.GetGameObject().AddComponent<DynamicButtonSize>();
    Step();
    EXPECT_NEAR(button.GetRect().width, text.PreferredWidth() + 20, 0.01f);
    text.SetText("PLAY AGAIN");
    // A single frame after the text changes is enough for the button to take the new width.
    Step();
    EXPECT_NEAR(button.GetRect().width, text.PreferredWidth() + 20, 0.01f);
    EXPECT_FLOAT_EQ(button.GetRect().height, 40);
}

TEST_F(LayoutTest, MusicBarsAreTallestInTheMiddle) {
    auto& holder = GameObject::Create("Bars");
    auto& bars = holder.AddComponent<MusicBarMovement>();
    for (int i = 0; i < 5; ++i) {
        bars.bars.push_back(&MakeRect(&holder, {10, 0}).GetGameObject().AddComponent<Platform::Engine::Image>());
    }
    bars.animAmount = 0;
    // The bars are in the list and animAmount is 0 before Awake is called by hand, so the heights
    // checked below have no added movement in them.
    bars.Awake();
    Step();
    EXPECT_FLOAT_EQ(bars.BarHeights()[0], 0);   // not playing yet
    bars.isPlaying = true;
    StepFrames(120, 0.05);
    // Heights fall evenly from the middle: 200 at index 2, 110 one bar away and 20 at the ends, a
    // drop of 90 per bar.
    EXPECT_NEAR(bars.BarHeights()[2], 200, 0.5f);
    EXPECT_NEAR(bars.BarHeights()[0], 20, 0.5f);
    EXPECT_NEAR(bars.BarHeights()[1], 110, 0.5f);
    EXPECT_NEAR(bars.bars[4]->GetRectTransform()->GetRect().height, 20, 0.5f);
}

}  // namespace
}  // namespace Game
