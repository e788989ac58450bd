#include "game/core/endgame/EndgameVFXService.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

struct ScoreOrbCase {
    int words;
    bool yinYang;
    float boardDelay;
    float hitVFXDelay;
    bool dividedNarrow;
    bool dividedWide;
};

class EndgameScoreOrbTimingTest : public testing::TestWithParam<ScoreOrbCase> {};

// Below three words the two orbs circle as a yin-yang and start later; the board's spread is
// divided from nine words, and at exactly eight only on a wide screen.
TEST_P(EndgameScoreOrbTimingTest, FollowsTheLevelsWordCount) {
    const ScoreOrbCase& c = GetParam();
    const EndgameVFXService::ScoreOrbTiming timing = EndgameVFXService::ScoreOrbTimingFor(c.words);
    EXPECT_EQ(timing.yinYang, c.yinYang);
    EXPECT_FLOAT_EQ(timing.boardDelay, c.boardDelay);
    EXPECT_FLOAT_EQ(timing.hitVFXDelay, c.hitVFXDelay);
    EXPECT_EQ(EndgameVFXService::IsUncrossedDivided(c.words, false), c.dividedNarrow);
    EXPECT_EQ(EndgameVFXService::IsUncrossedDivided(c.words, true), c.dividedWide);
}

INSTANTIATE_TEST_SUITE_P(WordCounts, EndgameScoreOrbTimingTest,
                         testing::Values(ScoreOrbCase{2, true, 1.0f, 1.21f, false, false},
                                         ScoreOrbCase{3, false, 0.8f, 0.95f, false, false},
                                         ScoreOrbCase{7, false, 0.8f, 0.95f, false, false},
                                         ScoreOrbCase{8, false, 0.8f, 0.95f, false, true},
                                         ScoreOrbCase{9, false, 0.8f, 0.95f, true, true},
                                         ScoreOrbCase{14, false, 0.8f, 0.95f, true, true}));

}  // namespace
}  // namespace Game
