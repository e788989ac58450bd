/*
 * Loads the phoenix skeleton and follows it from data to screen. The first tests check the
 * computed pose, its skin and tint, and what unreadable input gives; the later ones check the two
 * ways to show a pose, as UI images and as pictures in the scene. The order is the same
 * throughout: set the skeleton data, choose an animation, advance it, then compute or draw the
 * pose. The drawing tests take their expected places from ComputePose, so they hold for whatever
 * pose the content has.
 */
#include "game/presentation/SkeletonAsset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"

namespace Game {
namespace {

using Platform::Engine::SkeletonAnimation;
using Platform::Engine::SkeletonSlotPose;

using SkeletonAssetTest = Tests::GameFixture;

// Entries are matched by slot index, not by their place in the list. The result points into the
// given pose, so a pose made in the same expression is gone after that statement; a colour needed
// later has to be copied. A slot that the pose does not place gives null, which the callers here
// do not expect.
const SkeletonSlotPose* PoseOf(const std::vector<SkeletonSlotPose>& pose, const SkeletonAnimation& skeleton, const std::string& slot) {
    const int index = skeleton.Data()->FindSlot(slot);
    for (const SkeletonSlotPose& placed : pose) {
        if (placed.slot == index) return &placed;
    }
    return nullptr;
}

// The direction in which the placement turns the x axis, in degrees from -180 to 180: a = 0 and c
// = 1 give 90.
float Angle(const SkeletonSlotPose& placed) { return std::atan2(placed.placement.c, placed.placement.a) * 180.0f / 3.14159265f; }

// The phoenix the content tool writes: its animations, skins and a pose that follows them.
TEST_F(SkeletonAssetTest, ThePhoenixOpensItsWingsAndTakesItsSkinAndTint) {
    const auto data = SkeletonAsset::Load("Skeletons/Phoenix");
    ASSERT_NE(data, nullptr);
    SkeletonAnimation skeleton;
    skeleton.SetSkeletonData(data);
    for (const char* name : {"wing_initial", "wing_opening", "wing_idle", "wing_fly"}) EXPECT_TRUE(skeleton.HasAnimation(name)) << name;
    ASSERT_TRUE(skeleton.SetAnimation("wing_initial", false));
    // Taken before any Advance, so this is the first moment of the animation, the wings' starting
    // point for the comparison below.
    const auto folded = skeleton.ComputePose();
    EXPECT_EQ(folded.size(), data->slots.size()) << "every slot shows its rectangle";
    ASSERT_TRUE(skeleton.SetAnimation("wing_opening", false));
    skeleton.Advance(3.8f);
    const auto open = skeleton.ComputePose();
    const float foldedAngle = Angle(*PoseOf(folded, skeleton, "wingUpperL"));
    const float openAngle = Angle(*PoseOf(open, skeleton, "wingUpperL"));
    EXPECT_GT(std::abs(foldedAngle - openAngle), 20.0f) << "the wing turned as it opened";

    // Copied before the skin changes, to compare with afterwards.
    const Platform::Engine::Color body = PoseOf(open, skeleton, "body")->color;
    ASSERT_TRUE(skeleton.SetSkin("ash"));
    // An unknown skin is refused without undoing the last one: the body's colour still differs
    // from the first on the next line.
    EXPECT_FALSE(skeleton.SetSkin("missing"));
    EXPECT_NE(PoseOf(skeleton.ComputePose(), skeleton, "body")->color, body);
    skeleton.color = {1, 1, 1, 0.5f};
    EXPECT_FLOAT_EQ(PoseOf(skeleton.ComputePose(), skeleton, "body")->color.a, 0.5f);
}

TEST_F(SkeletonAssetTest, AnUnreadableSkeletonIsNone) {
    // Two kinds of failure: a missing file and JSON that is valid but not an object give null,
    // while text that breaks off throws. A caller of Parse has to be ready for both.
    EXPECT_EQ(SkeletonAsset::Load("Skeletons/Missing"), nullptr);
    EXPECT_EQ(SkeletonAsset::Parse("[1,2]"), nullptr);
    EXPECT_THROW(SkeletonAsset::Parse("{\"bones\":"), std::exception);
}

// The UI variant draws one image per slot in the skeleton's rectangle and follows the pose.
TEST_F(SkeletonAssetTest, TheGraphicPlacesAnImagePerSlot) {
    auto& object = Platform::Engine::GameObject::Create("Phoenix");
    object.AddComponent<Platform::Engine::RectTransform>().SetSizeDelta({480, 480});
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(SkeletonAsset::Load("Skeletons/Phoenix"));
    ASSERT_NE(skeleton.Data(), nullptr);
    skeleton.SetAnimation("wing_idle", true);
    auto& graphic = object.AddComponent<Platform::Engine::SkeletonGraphic>();
    graphic.skeleton = &skeleton;
    // Rebuild makes the images from the skeleton's slots, so the skeleton and its data must be set
    // before it.
    graphic.Rebuild();
    ASSERT_EQ(graphic.SlotImages().size(), skeleton.Data()->slots.size());
    const int body = skeleton.Data()->FindSlot("body");
    auto* rect = graphic.SlotImages()[static_cast<std::size_t>(body)]->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    // The body is 80 units wide and the 240 units of the skeleton fill 480, so its image is 80 × 2
    // = 160 wide.
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 80 * 2.0f) << "skeleton units scaled to the rectangle (240 → 480)";
    const auto before = rect->AnchoredPosition();
    skeleton.Advance(0.5f);
    // Advance moves only the skeleton; the images keep their old places until Refresh copies the
    // new pose to them.
    graphic.Refresh();
    EXPECT_NE(rect->AnchoredPosition().y, before.y) << "the idle bobs";
    // Each slot shows its region's picture, read with the skeleton.
    for (const auto& placed : skeleton.ComputePose()) {
        ASSERT_NE(placed.sprite, nullptr) << skeleton.Data()->slots[static_cast<std::size_t>(placed.slot)].name;
        // The images are indexed by slot, which need not be the order of the pose's entries.
        EXPECT_EQ(graphic.SlotImages()[static_cast<std::size_t>(placed.slot)]->GetSprite(), placed.sprite);
    }
}

// The world variant: a skeleton renderer draws the pose in the scene, each slot's picture tinted by
// its colour where the pose puts it (40 skeleton units a world unit, 20 pixels a unit on a 200 × 200
// screen without a camera), and a picture's clear parts let the scene through: the tail feather's
// rectangle is not filled to its corners.
TEST_F(SkeletonAssetTest, TheRendererDrawsThePoseInTheSceneWithItsPictures) {
    Platform::Engine::Screen::SetResolution(200, 200);
    auto& object = Platform::Engine::GameObject::Create("Phoenix");
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(SkeletonAsset::Load("Skeletons/Phoenix"));
    ASSERT_NE(skeleton.Data(), nullptr);
    skeleton.SetAnimation("wing_initial", false);
    auto& renderer = object.AddComponent<Platform::Engine::SkeletonRenderer>();
    renderer.skeleton = &skeleton;
    renderer.pixelsPerUnit = 40;
    const auto pose = skeleton.ComputePose();
    // From skeleton units to pixels, with the origin at the middle of the screen: 40 units to the
    // right are one world unit or 20 pixels, so (40, 0) lands on (120, 100).
    const auto screen = [](Platform::Engine::Vector2 units) {
        return Platform::Engine::Vector2{100 + units.x / 40 * 20, 100 + units.y / 40 * 20};
    };
    const SkeletonSlotPose& body = *PoseOf(pose, skeleton, "body");
    const auto frame = Tests::Picture::Render("phoenix-world");
    const Platform::Engine::Color32 drawn = Tests::Picture::Pixel(*frame, screen(body.placement.offset));
    EXPECT_GT(drawn.r, 100) << "the body's red";
    EXPECT_LT(drawn.b, 80);
    EXPECT_EQ(Tests::Picture::Pixel(*frame, {5, 5}).r, 0) << "nothing beyond the phoenix";
    // The middle tail feather's corner, just inside its rectangle.
    const SkeletonSlotPose& tail = *PoseOf(pose, skeleton, "tailM");
    // The point is taken in the feather's own frame and then placed, so it stays at the corner
    // however the feather is turned. The inset of 2 and 1 units is 1 and half a pixel, enough to
    // stay inside the rectangle.
    const auto corner = tail.placement.Apply({tail.width / 2 - 2, tail.height / 2 - 1});
    EXPECT_LT(Tests::Picture::Pixel(*frame, screen(corner)).r, 40) << "the feather's picture is clear at its corner";
    EXPECT_GT(Tests::Picture::Pixel(*frame, screen(tail.placement.offset)).r, 100) << "and drawn in its middle";
    object.SetActive(false);
    // The same point was above 100 while the phoenix was active, so the dark pixel shows that an
    // inactive object is not drawn.
    EXPECT_LT(Tests::Picture::Pixel(*Tests::Picture::Render("phoenix-world-hidden"), screen(body.placement.offset)).r, 20);
}

}  // namespace
}  // namespace Game
