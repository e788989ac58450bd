/*
 * Checks the spacing that the fitter gives a vertical layout group: a base of 15 plus a share of
 * the height beyond a 1080 × 1920 shape. The cases build a screen at a set resolution and read the
 * spacing at once; a last test changes the resolution while the fitter lives and again after it
 * has been destroyed.
 */
#include "sdk/core/orientation/PreATTContentSizeFitter.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Screen;
using Platform::Engine::VerticalLayoutGroup;

struct SpacingCase {
    int width;
    int height;
    int children;
    float spacing;
};

class PreATTContentSizeFitterTest : public Lanmere::Corvane::Tests::CorvaneFixture,
                                    public ::testing::WithParamInterface<SpacingCase> {
protected:
    PreATTContentSizeFitterTest() {
        App().Start();
        Lanmere::Corvane::Core::OrientationManager::Init();
    }

    // A screen with `children` rows and the fitter on it.
    static GameObject& Screenful(int children) {
        auto& root = GameObject::Create("PreATT");
        root.AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < children; ++i) GameObject::Create("Row").SetParent(&root);
        // Added last, so the group and its rows already exist when the fitter first computes; the
        // tests read the result without stepping a frame.
        root.AddComponent<PreATTContentSizeFitter>();
        return root;
    }
};

TEST_P(PreATTContentSizeFitterTest, SharesTheExtraHeightBetweenTheRows) {
    Screen::SetResolution(GetParam().width, GetParam().height);
    auto& root = Screenful(GetParam().children);
    EXPECT_NEAR(root.GetComponent<VerticalLayoutGroup>()->Spacing(), GetParam().spacing, 1e-3);
}

// For 1080 × 2340 the extra height is 2340 − 1920 = 420; 420 × 0.53 = 222.6, shared by 4 rows
// gives 55.65, and plus 15 gives 70.65. Zero rows or a zero width must give 15 instead of a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Screens, PreATTContentSizeFitterTest,
                         ::testing::Values(SpacingCase{1080, 1920, 4, 15},      // the layout's own shape
                                           SpacingCase{1080, 2340, 4, 70.65f},  // 420 × 0.53 / 4 / 1 + 15
                                           SpacingCase{1920, 1080, 4, 15},      // wider than the shape
                                           SpacingCase{1080, 2340, 0, 15},      // nothing to space
                                           SpacingCase{0, 0, 4, 15}));          // no screen yet

TEST_F(PreATTContentSizeFitterTest, FollowsTheScreenUntilDestroyed) {
    auto& root = Screenful(4);
    // Valid only until root is destroyed, so nothing may be read through it after that.
    auto* group = root.GetComponent<VerticalLayoutGroup>();
    EXPECT_FLOAT_EQ(group->Spacing(), 15);
    root.SetActive(false);
    root.SetActive(true);  // enabled again: still one follower
    Screen::SetResolution(1080, 2340);
    EXPECT_NEAR(group->Spacing(), 70.65f, 1e-3);
    GameObject::DestroyImmediate(root);
    Screen::SetResolution(1080, 1920);  // no follower left pointing at the destroyed component
    Screen::SetResolution(1080, 2400);
}

}  // namespace
