/*
 * Casts rays from an orthographic camera at box colliders and checks which box is hit first. The
 * tests name a world point, HitAt turns it into a screen point and back into a ray, and
 * Physics::Raycast picks the collider, so the camera's conversions are tested along with the
 * physics.
 */
#include "platform/engine/Physics.h"

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

// A camera at z = -10 seeing 25 pixels a unit on a 400 × 200 screen, and boxes in front of it.
class PhysicsTest : public Tests::EngineFixture {
protected:
    PhysicsTest() {
        App().Start();
        Screen::SetResolution(400, 200);
        GameObject& object = GameObject::Create("Camera");
        object.SetPosition({0, 0, -10});
        camera_ = &object.AddComponent<Camera>();
        // The size is half the visible height: 200 pixels over 8 units gives the 25 pixels a unit.
        camera_->SetOrthographicSize(4);
    }
    // The trigger setting is static and would otherwise carry over from one test into the next.
    ~PhysicsTest() override { Physics::ResetForTests(); }

    BoxCollider& Box(const char* name, Vector3 position, Vector3 scale = {1, 1, 1}, int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.SetPosition(position);
        object.SetLocalScale(scale);
        object.SetLayer(layer);
        return object.AddComponent<BoxCollider>();
    }
    // The collider the ray through the world point (x, y) hits first, or nullptr.
    BoxCollider* HitAt(float x, float y, float distance = 100, std::int32_t mask = Physics::DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        // The rays run parallel to z, so the one through (x, y, 0) passes the same x and y at
        // every depth.
        const Vector3 screen = camera_->WorldToScreenPoint({x, y, 0});
        RaycastHit hit;
        return Physics::Raycast(camera_->ScreenPointToRay(screen), hit, distance, mask, triggers) ? hit.collider : nullptr;
    }

    Camera* camera_ = nullptr;
};

TEST_F(PhysicsTest, TheCameraRayFindsTheNearestBoxUnderThePoint) {
    // Far covers x 1 to 3 with its front at z = 4.5, Near x 2 to 3 with its front at z = -0.5. So
    // x = 2.5 meets both, 1.4 only Far and 3.2 neither.
    BoxCollider& far = Box("Far", {2, 0, 5}, {2, 2, 1});
    BoxCollider& near = Box("Near", {2.5f, 0, 0});
    const Ray ray = camera_->ScreenPointToRay(camera_->WorldToScreenPoint({2.5f, 0, 0}));
    EXPECT_NEAR(ray.origin.z, -10, 1e-4f);
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f) << "entered at its front face";
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_EQ(HitAt(1.4f, 0), &far) << "beside the near box";
    EXPECT_EQ(HitAt(3.2f, 0), nullptr);
    // From z = -10 a ray of length 9 ends at z = -1, half a unit short of Near.
    EXPECT_EQ(HitAt(2.5f, 0, 9.0f), nullptr) << "beyond the ray's length";
    near.GetGameObject().SetActive(false);
    EXPECT_EQ(HitAt(2.5f, 0), &far) << "an inactive object is not hit";
    far.SetEnabled(false);
    EXPECT_EQ(HitAt(2.5f, 0), nullptr);
}

TEST_F(PhysicsTest, LayersAndTriggersFilterTheHits) {
    // Stands in front of Card, so it wins as soon as the mask lets its layer in.
    BoxCollider& ignored = Box("Ignored", {0, 0, 0}, {1, 1, 1}, Physics::IgnoreRaycastLayer);
    BoxCollider& card = Box("Card", {0, 0, 1}, {1, 1, 1}, 8);
    EXPECT_EQ(HitAt(0, 0), &card) << "the default mask leaves out Ignore Raycast";
    EXPECT_EQ(HitAt(0, 0, 100, Physics::AllLayers), &ignored);
    EXPECT_EQ(HitAt(0, 0, 100, 1 << 3), nullptr);
    card.isTrigger = true;
    EXPECT_EQ(HitAt(0, 0), &card) << "triggers count unless the setting says otherwise";
    EXPECT_EQ(HitAt(0, 0, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore), nullptr);
    // Only UseGlobal, the default of HitAt, follows this setting; an explicit Collide still hits
    // the trigger.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(HitAt(0, 0), nullptr);
    EXPECT_EQ(HitAt(0, 0, 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide), &card);
}

TEST_F(PhysicsTest, TurnsAndScalesShapeTheBoxAsSeenAlongTheRay) {
    BoxCollider& box = Box("Card", {0, 0, 0}, {2, 1, 1});
    // Thin on purpose: at 60 degrees the half width is 1 × cos 60 plus 0.05 × sin 60, about 0.54,
    // so 0.9 misses. With a depth of 1 it would be about 0.93 and still hit.
    box.size = {1, 1, 0.1f};
    EXPECT_EQ(HitAt(0.9f, 0), &box) << "scaled to two units across";
    box.GetGameObject().SetLocalEulerAngles({0, 60, 0});
    EXPECT_EQ(HitAt(0.9f, 0), nullptr) << "turned 60 degrees about y: half as wide";
    EXPECT_EQ(HitAt(0.4f, 0), &box);
    // Replaces the turn about y instead of adding to it, so the box now reaches 1 along y and 0.5
    // along x.
    box.GetGameObject().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt(0, 0.9f), &box) << "turned about z: tall instead of wide";
    EXPECT_EQ(HitAt(0.9f, 0), nullptr);
}

}  // namespace
}  // namespace Platform::Engine
