// The renderers' property blocks per material index and the skeleton player's notices: what each
// index holds, what a copy keeps, when the update and rebuild notices come and what a copy hears.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonData.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class RendererBlocksTest : public Tests::EngineFixture {
protected:
    // The application starts here, so it is already running when a test body creates its first
    // object.
    RendererBlocksTest() { App().Start(); }
};

TEST_F(RendererBlocksTest, EachMaterialIndexKeepsItsOwnBlockBesideTheRenderersOne) {
    GameObject& object = GameObject::Create("Card");
    auto& mesh = object.AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Black", {0.05f, 1, 0.9f, 1});
    mesh.SetPropertyBlock(block, 1);
    EXPECT_TRUE(mesh.PropertyBlockAt(0).IsEmpty()) << "an index never written";
    EXPECT_TRUE(mesh.PropertyBlockAt(7).IsEmpty());
    EXPECT_TRUE(mesh.PropertyBlockAt(-1).IsEmpty());
    EXPECT_FALSE(mesh.HasPropertyBlock()) << "the renderer-wide block is another";
    MaterialPropertyBlock read;
    // Filled beforehand with a name the stored block lacks, so that a read which merged instead of
    // replacing would leave it behind.
    read.SetVector("_Other", {1, 2, 3, 4});
    mesh.GetPropertyBlock(read, 1);
    EXPECT_FALSE(read.HasVector("_Other")) << "reading replaces the block's values";
    EXPECT_EQ(read.GetColor("_Black"), (Color{0.05f, 1, 0.9f, 1}));
    mesh.SetPropertyBlock(block, -2);   // ignored
    GameObject& copy = GameObject::Instantiate(object);
    EXPECT_EQ(copy.GetComponent<MeshRenderer>()->PropertyBlockAt(1).GetColor("_Black"), (Color{0.05f, 1, 0.9f, 1}));
    // A colour that was never set reads as zero in all four channels, alpha included.
    EXPECT_EQ(MaterialPropertyBlock{}.GetColor("_Black"), (Color{0, 0, 0, 0}));
}

TEST_F(RendererBlocksTest, TheSkeletonTellsAfterEachUpdateAndOnEachRebuildButNotItsCopiesListeners) {
    GameObject& object = GameObject::Create("Koi");
    auto& skeleton = object.AddComponent<SkeletonAnimation>();
    auto data = std::make_shared<SkeletonData>();
    data->bones.push_back({"root"});
    data->bones.push_back({"Koi_Body6", 0, 10, 20});
    // Indexing alone inserts an empty skin under that name, which is enough for SetSkin to find
    // it.
    data->skins["default"];
    data->skins["koi_dawn"];
    // Longer than the two steps of 0.1 taken below, so the looping track does not wrap while its
    // time is compared.
    data->animations["Swim"].duration = 2;
    int updates = 0, rebuilds = 0;
    // A start value no running track would show, so the later comparison also proves that the
    // listener ran.
    float timeAtUpdate = -1;
    const Subscription updated = skeleton.OnUpdateComplete([&] {
        ++updates;
        timeAtUpdate = skeleton.TrackTime();
    });
    Subscription rebuilt = skeleton.OnRebuild([&] { ++rebuilds; });
    skeleton.SetSkeletonData(data);
    // The count goes to 1 with the data, 2 with the animation and 3 with the known skin; the
    // refused skin leaves it there.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(skeleton.HasBone("Koi_Body6"));
    EXPECT_FALSE(skeleton.HasBone("Koi_Body7"));
    ASSERT_TRUE(skeleton.SetAnimation("Swim", true));
    EXPECT_EQ(rebuilds, 2) << "a new entry";
    App().Step(0.1);
    EXPECT_EQ(updates, 1);
    EXPECT_NEAR(timeAtUpdate, 0.1f, 1e-4f) << "told once the track has advanced";
    EXPECT_TRUE(skeleton.SetSkin("koi_dawn"));
    EXPECT_FALSE(skeleton.SetSkin("missing"));
    EXPECT_EQ(rebuilds, 3) << "an unknown skin rebuilds nothing";
    GameObject& copy = GameObject::Instantiate(object);
    // Original and copy both live through this step. The original alone takes the count from 1 to
    // 2; a listener carried over to the copy would make it 3.
    App().Step(0.1);
    EXPECT_EQ(updates, 2) << "the copy's updates are not told to the original's listeners";
    copy.GetComponent<SkeletonAnimation>()->SetSkin("default");
    EXPECT_EQ(rebuilds, 3);
    rebuilt.Cancel();
    // This goes back from koi_dawn to default, a real change of skin, so the unchanged count comes
    // from the cancelled subscription and not from a call that had nothing to do.
    skeleton.SetSkin("default");
    EXPECT_EQ(rebuilds, 3) << "cancelled";
}

}  // namespace
}  // namespace Platform::Engine
