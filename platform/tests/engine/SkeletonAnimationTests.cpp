#include "platform/engine/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Subscription.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

// A player with a glue of 1 s, a step of 0.5 s and a gold of 2 s, advanced by hand.
class SkeletonTracksTest : public Tests::EngineFixture {
protected:
    SkeletonTracksTest() {
        skeleton_ = &GameObject::Create("Vase").AddComponent<SkeletonAnimation>();
        skeleton_->AddAnimation("Glue", 1);
        skeleton_->AddAnimation("Step", 0.5f);
        skeleton_->AddAnimation("Gold", 2);
    }
    std::function<void()> Note(const std::string& name) {
        return [this, name] { notes_.push_back(name); };
    }

    SkeletonAnimation* skeleton_ = nullptr;
    std::vector<std::string> notes_;
};

// Each entry tells its own end once; an entry replaced before its end tells nothing; an upper track
// plays over the main one; a track's time scale speeds its entries alone.
TEST_F(SkeletonTracksTest, EntriesTellTheirOwnEndAndTracksKeepTheirOwnSpeed) {
    ASSERT_TRUE(skeleton_->SetTrackAnimation(0, "Glue", false, Note("glue")));
    skeleton_->Advance(0.4f);
    ASSERT_TRUE(skeleton_->SetTrackAnimation(0, "Step", false, Note("step")));   // the glue replaced
    ASSERT_TRUE(skeleton_->SetTrackAnimation(1, "Gold", false, Note("gold")));
    skeleton_->SetTrackTimeScale(1, 2);
    EXPECT_FLOAT_EQ(skeleton_->TrackTimeScale(1), 2);
    EXPECT_FLOAT_EQ(skeleton_->TrackTimeScale(3), 1);
    skeleton_->Advance(0.45f);
    EXPECT_TRUE(notes_.empty());
    skeleton_->Advance(0.1f);
    EXPECT_EQ(notes_, std::vector<std::string>{"step"});
    EXPECT_EQ(skeleton_->CurrentAnimation(), "Step");
    EXPECT_EQ(skeleton_->TrackAnimation(1), "Gold");
    skeleton_->Advance(0.5f);   // the gold's 2 s at twice the speed, reached 1 s after it began
    EXPECT_EQ(notes_, (std::vector<std::string>{"step", "gold"}));
    EXPECT_TRUE(skeleton_->IsTrackComplete(1));
    skeleton_->Advance(1);
    EXPECT_EQ(notes_.size(), 2u) << "once each";
    EXPECT_FALSE(skeleton_->SetTrackAnimation(1, "Missing", false));
}

// The update notice follows every advance; the rebuild notice each new entry; a removed listener
// hears nothing more.
TEST_F(SkeletonTracksTest, UpdateAndRebuildNoticesReachTheirListenersUntilRemoved) {
    int updates = 0;
    int rebuilds = 0;
    Subscription update = skeleton_->OnUpdateComplete([&updates] { ++updates; });
    Subscription rebuild = skeleton_->OnRebuild([&rebuilds] { ++rebuilds; });
    skeleton_->SetTrackAnimation(0, "Glue", false);
    skeleton_->SetTrackAnimation(1, "Gold", true);
    skeleton_->Advance(0.1f);
    skeleton_->Advance(0.1f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(rebuilds, 2);
    update.Cancel();
    rebuild.Cancel();
    rebuild.Cancel();
    skeleton_->SetTrackAnimation(0, "Step", false);
    skeleton_->Advance(0.1f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(rebuilds, 2);
}

// An upper track poses over the main one: the main track's scale of a bone multiplied by the upper
// track's, a bone it does not key left as the main track has it, its slot colour multiplied in; a
// finished one-shot entry holds its last key.
TEST_F(SkeletonTracksTest, AnUpperTrackPosesOverTheMainTrack) {
    auto data = std::make_shared<SkeletonData>();
    data->height = 10;
    data->bones = {{"root"}, {"line", 0}, {"other", 0}};
    data->slots = {{"line", 1, "line"}, {"other", 2, "other"}};
    SkeletonData::Region box;
    box.width = 2;
    box.height = 1;
    data->skins["default"] = {{"line", {{"line", box}}}, {"other", {{"other", box}}}};
    SkeletonData::Animation glue;
    glue.duration = 1;
    glue.bones[1].scale = {{0, 0.5f, 1}};
    glue.bones[2].scale = {{0, 3, 1}};
    SkeletonData::Animation gold;
    gold.duration = 1;
    gold.bones[1].scale = {{0, 1, 1}, {1, 1, 4}};
    gold.slotColors[0] = {{0, {1, 1, 1, 1}}, {1, {1, 0.5f, 0, 1}}};
    data->animations["Glue"] = glue;
    data->animations["Gold"] = gold;
    auto& skeleton = GameObject::Create("Vase").AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(data);
    ASSERT_TRUE(skeleton.SetTrackAnimation(0, "Glue", false));
    ASSERT_TRUE(skeleton.SetTrackAnimation(1, "Gold", false));
    skeleton.Advance(0.5f);
    const auto sizeOf = [](const SkeletonSlotPose& pose) {
        return std::pair{pose.width * std::hypot(pose.placement.a, pose.placement.c), pose.height * std::hypot(pose.placement.b, pose.placement.d)};
    };
    auto pose = skeleton.ComputePose();
    ASSERT_EQ(pose.size(), 2u);
    EXPECT_FLOAT_EQ(sizeOf(pose[0]).first, 1) << "the main track's x scale kept";
    EXPECT_FLOAT_EQ(sizeOf(pose[0]).second, 2.5f) << "the upper track's y scale over it";
    EXPECT_FLOAT_EQ(sizeOf(pose[1]).first, 6) << "a bone the upper track does not key";
    EXPECT_FLOAT_EQ(pose[0].color.g, 0.75f);
    EXPECT_FLOAT_EQ(pose[1].color.g, 1);
    skeleton.Advance(2);
    pose = skeleton.ComputePose();
    EXPECT_FLOAT_EQ(sizeOf(pose[0]).second, 4) << "held at its end";
    EXPECT_FLOAT_EQ(pose[0].color.b, 0);
}

}  // namespace
}  // namespace Platform::Engine
