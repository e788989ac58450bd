#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class RectTransformTest : public Tests::EngineFixture {
protected:
    RectTransformTest() {
        App().Start();
        parent_ = &GameObject::Create("parent").AddComponent<RectTransform>();
        parent_->SetSizeDelta({400, 300});  // no rectangle above: the size is the size delta
    }
    RectTransform& Child(const char* name = "child") {
        auto& object = GameObject::Create(name);
        object.SetParent(&parent_->GetGameObject());
        return object.AddComponent<RectTransform>();
    }
    RectTransform* parent_ = nullptr;
};

TEST_F(RectTransformTest, StretchedAnchorsAndOffsetsGiveTheRectangle) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 1});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(child.GetRect(), (Rect{-180, -120, 360, 240}));  // pivot at the centre
    EXPECT_EQ(child.SizeDelta(), (Vector2{-40, -60}));
    EXPECT_EQ(child.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.OffsetMax(), (Vector2{-30, -40}));
    // The child's pivot sits at the middle of its corners, relative to the parent's pivot.
    EXPECT_EQ(child.LocalPosition(), (Vector3{-10, -10, 0}));
    EXPECT_EQ(child.WorldRect(), (Rect{-190, -130, 360, 240}));

    child.SetOffsetMin({0, 0});  // the other corner stays
    EXPECT_EQ(child.OffsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(child.GetRect().width, 370);
}

TEST_F(RectTransformTest, PivotAnchorsAndScalePlaceTheWorldRectangle) {
    parent_->SetLocalScale({2, 2, 1});
    parent_->SetAnchoredPosition({500, 600});
    RectTransform& child = Child();
    child.SetAnchors({1, 1}, {1, 1});  // the parent's top-right corner
    child.SetPivot({1, 1});
    child.SetSizeDelta({50, 40});
    child.SetAnchoredPosition({-5, -5});
    EXPECT_EQ(child.LocalPosition(), (Vector3{195, 145, 0}));
    EXPECT_EQ(child.WorldRect(), (Rect{790, 810, 100, 80}));
    EXPECT_TRUE(child.ContainsWorldPoint({800, 850}));
    EXPECT_FALSE(child.ContainsWorldPoint({700, 850}));

    child.SetLocalPosition({0, 0, 3});  // back to the parent's pivot
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{-200, -150}));
    EXPECT_EQ(child.LocalPosition().z, 3);
}

TEST_F(RectTransformTest, SizeChangesReachTheListenersBelow) {
    RectTransform& stretched = Child("stretched");
    stretched.SetAnchors({0, 0}, {1, 1});
    RectTransform& fixed = Child("fixed");
    int stretchedCalls = 0;
    int fixedCalls = 0;
    auto a = stretched.OnSizeChanged([&] { ++stretchedCalls; });
    auto b = fixed.OnSizeChanged([&] { ++fixedCalls; });

    parent_->SetSizeDelta({500, 300});
    EXPECT_EQ(stretchedCalls, 1);
    EXPECT_EQ(fixedCalls, 0);  // its size does not depend on the parent's
    stretched.SetAnchoredPosition({5, 5});
    parent_->SetPivot({0, 0});
    EXPECT_EQ(stretchedCalls, 1);  // moving is no resize

    stretched.SetParent(nullptr);  // no rectangle above any more
    EXPECT_EQ(stretchedCalls, 2);
    EXPECT_EQ(stretched.GetRect().width, 100);  // the size delta alone

    a.Cancel();
    stretched.SetSizeDelta({10, 10});
    EXPECT_EQ(stretchedCalls, 2);
}

// A rectangle keeps what it computed until something above it changes: a size or anchors two levels
// up, a move with GameObject::SetParent (which tells nobody), a rectangle added to or destroyed on the
// object above. A size set again to what it was tells nobody; a change two levels up reaches the
// listener of the rectangle that it resizes.
TEST_F(RectTransformTest, KeptRectanglesFollowEveryChangeAbove) {
    RectTransform& middle = Child("middle");
    middle.SetAnchors({0, 0}, {1, 1});
    middle.SetSizeDelta({-100, -100});
    auto& leafObject = GameObject::Create("leaf");
    leafObject.SetParent(&middle.GetGameObject());
    RectTransform& leaf = leafObject.AddComponent<RectTransform>();
    leaf.SetAnchors({0, 0}, {1, 1});
    leaf.SetSizeDelta({-10, 0});
    int leafCalls = 0;
    auto subscription = leaf.OnSizeChanged([&] { ++leafCalls; });
    EXPECT_EQ(leaf.GetRect().width, 290);

    parent_->SetSizeDelta({600, 300});
    EXPECT_EQ(leaf.GetRect().width, 490);
    EXPECT_EQ(leafCalls, 1);
    parent_->SetSizeDelta({600, 300});
    middle.SetSizeDelta({-100, -100});
    EXPECT_EQ(leafCalls, 1);
    middle.SetAnchors({0, 0}, {0.5f, 1});
    EXPECT_EQ(leaf.GetRect().width, 190);
    EXPECT_EQ(leafCalls, 2);

    auto& plain = GameObject::Create("plain");   // no rectangle: the leaf's size is its size delta
    leafObject.SetParent(&plain);
    EXPECT_EQ(leaf.GetRect(), (Rect{5, 0, -10, 0}));
    RectTransform& added = plain.AddComponent<RectTransform>();
    added.SetSizeDelta({40, 30});
    EXPECT_EQ(leaf.GetRect().width, 30);
    GameObject::DestroyImmediate(added);
    EXPECT_EQ(leaf.GetRect().width, -10);
}

TEST_F(RectTransformTest, CopiesKeepThePlacementButNotTheListeners) {
    RectTransform& child = Child();
    child.SetAnchors({0, 0}, {1, 0});
    child.SetSizeDelta({0, 80});
    int calls = 0;
    auto subscription = child.OnSizeChanged([&] { ++calls; });
    GameObject& copy = GameObject::Instantiate(child.GetGameObject(), &parent_->GetGameObject());
    auto* copied = copy.GetComponent<RectTransform>();
    EXPECT_EQ(copied->GetRect(), child.GetRect());
    copied->SetSizeDelta({0, 10});
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Platform::Engine
