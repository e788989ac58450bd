/*
 * Checks quaternions made from Euler angles in degrees, against known components and against
 * products of single turns.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform::Engine {
namespace {

// Compares component by component, so a quaternion and its negative differ here although they
// describe the same turn.
void ExpectNear(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
    EXPECT_NEAR(actual.z, expected.z, 1e-6);
    EXPECT_NEAR(actual.w, expected.w, 1e-6);
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    // A quaternion holds half the angle: for 90° both sin 45° and cos 45° are √0.5, about 0.7071.
    const float h = static_cast<float>(std::sqrt(0.5));
    ExpectNear(Quaternion::Euler(0, 90, 0), {0, h, 0, h});
    ExpectNear(Quaternion::Euler(90, 0, 0), {h, 0, 0, h});
    ExpectNear(Quaternion::Euler(0, 0, 0), Quaternion::Identity());
    // The order shows in a combined turn: y * x * z.
    ExpectNear(Quaternion::Euler(90, 90, 0), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0));
    ExpectNear(Quaternion::Euler(90, 0, 90), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, 90));
}

}  // namespace
}  // namespace Platform::Engine
