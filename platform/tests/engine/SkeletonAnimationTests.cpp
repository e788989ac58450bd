#include "platform/engine/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace Platform::Engine
