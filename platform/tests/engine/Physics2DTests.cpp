/*
 * Places box colliders in a started application and compares the address OverlapPoint returns with
 * the box expected there. The boxes stay in the scene for the whole test, so later queries also
 * see the earlier ones.
 */
#include "platform/engine/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class Physics2DTest : public Tests::EngineFixture {
protected:
    Physics2DTest() { App().Start(); }

    static BoxCollider2D& Box(const char* name, Vector3 position, Vector2 size, int layer = 0, float turn = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetPosition(position);
        object.SetRotationZ(turn);
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
};

// The box under the point on the mask's layers, the later one of two overlapping; none outside,
// on a masked-out layer, disabled or turned away from the point.
TEST_F(Physics2DTest, APointFindsTheBoxUnderItOnTheMasksLayers) {
    // Wide covers x -2 to 2 and y -0.5 to 0.5, Koi x 0.75 to 1.25 and y -0.25 to 0.25, so (1.1,
    // 0.1) lies in both.
    BoxCollider2D& wide = Box("Wide", {0, 0, 5}, {4, 1});
    BoxCollider2D& koi = Box("Koi", {1, 0, 0}, {0.5f, 0.5f}, 8);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.2f}), &wide);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0.1f}), &koi) << "the later of two";
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0.1f}, 1 << 8), &koi);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0.1f}, 1 << 0), &wide) << "the koi's layer masked out";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
    koi.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0.1f}, 1 << 8), nullptr);
    // After the turn it covers x -0.25 to 0.25 and y 3 to 7; (1.5, 5) would be inside only without
    // the turn.
    BoxCollider2D& turned = Box("Turned", {0, 5, 0}, {4, 0.5f}, 0, 90);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 6.5f}), &turned) << "turned a quarter: long along y";
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 5}), nullptr);
}

}  // namespace
}  // namespace Platform::Engine
