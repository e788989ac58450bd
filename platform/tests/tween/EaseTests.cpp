/*
 * Checks the easing curves as plain functions of elapsed time and duration, with no manager or
 * clock involved. A parameterised test takes one table row per curve and samples both ends and the
 * midpoint. A second test covers what those samples cannot show: overshoot, swinging past the end,
 * exact end values and a zero duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/tween/Ease.h"

namespace Platform::Tween {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;  // the eased fraction halfway through
    // GoogleTest finds this by argument-dependent lookup and prints the curve's name in a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const EaseCase& c, std::ostream* out) { *out << EaseName(c.ease); }
};

class EaseCurveTest : public ::testing::TestWithParam<EaseCase> {};

// Every curve starts at 0 and ends at 1, whatever the duration; the middle tells the curves apart.
TEST_P(EaseCurveTest, RunsFromZeroToOneThroughItsMiddle) {
    const EaseCase& c = GetParam();
    // Two durations show that the ratio of elapsed time to duration decides: 0.5 of 1 and 1.25 of
    // 2.5 must give the same fraction.
    for (float duration : {1.0f, 2.5f}) {
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f, duration), 0.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, duration, duration), 1.0f, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, duration / 2.0f, duration), c.atHalf, 1e-4f);
    }
}

// A power curve gives 0.5^n halfway, so InCubic is 0.125 and OutCubic is 1 - 0.125 = 0.875. The
// sine rows use the angle pi/4.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurveTest,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 1.0f - std::cos(0.785398163f)},
                      EaseCase{Ease::OutSine, std::sin(0.785398163f)}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                      EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InQuint, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.96875f}, EaseCase{Ease::InOutQuint, 0.5f},
                      EaseCase{Ease::InExpo, 0.03125f}, EaseCase{Ease::OutExpo, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.5f}, EaseCase{Ease::InCirc, 1.0f - std::sqrt(0.75f)},
                      EaseCase{Ease::OutCirc, std::sqrt(0.75f)}, EaseCase{Ease::InOutCirc, 0.5f},
                      EaseCase{Ease::InBack, 0.125f * (2.70158f * 0.5f - 1.70158f) * 2.0f},
                      EaseCase{Ease::OutBack, 1.0f + 0.25f * (-2.70158f * 0.5f + 1.70158f)},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}));

TEST(Ease, BackOvershootsAndElasticSwings) {
    // OutBack passes its end before settling; the overshoot parameter scales how far.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 1.0f), 1.0f);
    // With the default overshoot the curve is at about 1.08 here; with 3 it is at about 1.16.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f, 1.0f, 3.0f), EvaluateEase(Ease::OutBack, 0.7f, 1.0f));
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f, 1.0f), 0.0f);
    for (Ease elastic : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        // Compared exactly, not within a tolerance: the oscillation must not leave a residue at
        // either end.
        EXPECT_EQ(EvaluateEase(elastic, 0.0f, 2.0f), 0.0f) << EaseName(elastic);
        EXPECT_EQ(EvaluateEase(elastic, 2.0f, 2.0f), 1.0f) << EaseName(elastic);
    }
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, 1.0f), 1.0f);
    // A zero duration is over at once.
    EXPECT_EQ(EvaluateEase(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace Platform::Tween
