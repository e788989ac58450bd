/*
 * Runs the word preview's shake, swell and collapse on a small canvas hierarchy, and the lotus
 * avatar's glow loop on plain objects. The fixture nests parent, preview and letter row, and Model
 * wraps those same objects in a new model on each call, so separate animations can meet on one
 * transform. Tests step time with Run and compare positions, scales and colours in the middle and
 * at the end of an animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/presentation/LotusAnim.h"
#include "game/presentation/WordPreviewAnimation.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// A preview of letters 30 units apart in a row, on a background, under a parent that shakes.
class WordPreviewAnimationTest : public Tests::GameFixture {
protected:
    WordPreviewAnimationTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        parent_ = Rect("PreviewParent", &canvas);
        preview_ = Rect("Preview", &parent_->GetGameObject());
        preview_->SetSizeDelta({200, 60});
        bg_ = &preview_->GetGameObject().AddComponent<Image>();
        row_ = Rect("Word", &preview_->GetGameObject());
    }

    RectTransform* Rect(const char* name, GameObject* parent) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(parent, false);
        return &object.AddComponent<RectTransform>();
    }
    // Letter i sits at x = 40 + 30 * i, so four letters stand at 40, 70, 100 and 130. Its text is
    // on a child, which keeps position and fade on different objects; letters_ and labels_ share
    // their indices.
    void Letters(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform* letter = Rect("Piece", &row_->GetGameObject());
            letter->SetAnchoredPosition({40.0f + 30.0f * static_cast<float>(i), 0});
            labels_.push_back(&Rect("Visual", &letter->GetGameObject())->GetGameObject().AddComponent<Text>());
            letters_.push_back(letter);
        }
    }
    // The models are separate but point at the same scene objects. No completion callback is set
    // here; a test adds one when it counts endings.
    std::shared_ptr<WordPreviewAnimationModel> Model() {
        auto model = std::make_shared<WordPreviewAnimationModel>();
        model->wordPreviewBg = bg_;
        model->wordPreviewRt = preview_;
        model->wordPreviewParentRt = parent_;
        model->wordContainer = row_;
        return model;
    }
    // Rounds to whole frames of 0.01 s, so 0.15 s gives 15 frames despite inexact division.
    void Run(double seconds) { StepFrames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }

    RectTransform* parent_ = nullptr;
    RectTransform* preview_ = nullptr;
    RectTransform* row_ = nullptr;
    Image* bg_ = nullptr;
    std::vector<RectTransform*> letters_;
    std::vector<Text*> labels_;
    WordPreviewAnimation animation_;
};

TEST_F(WordPreviewAnimationTest, ASecondShakeStopsTheFirstAndEndsAtZero) {
    int done = 0;
    auto first = Model();
    first->onCompleteCallback = BaseAnimationModel::Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&] { ++done; }, "Done"));
    animation_.AnimateInvalidWord(first);
    Run(0.1);
    EXPECT_NE(parent_->AnchoredPosition().x, 0);
    // A second animation object and a second model: the two calls have the parent transform in
    // common, so stopping the first shake can't depend on a handle kept in animation_. The
    // temporary is gone after this statement, yet its shake must still finish at zero.
    WordPreviewAnimation().AnimateExtraWordAlreadyFound(Model());
    Run(0.5);
    EXPECT_FLOAT_EQ(parent_->AnchoredPosition().x, 0);
    EXPECT_EQ(done, 0) << "the first shake was stopped";
}

TEST_F(WordPreviewAnimationTest, AfterTheSwellThePreviewIsExactlyAtScaleOne) {
    int done = 0;
    auto model = Model();
    model->onCompleteCallback = BaseAnimationModel::Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&] { ++done; }, "Done"));
    animation_.AnimateValidWord(model);
    Run(0.1);
    EXPECT_GT(preview_->LocalScale().x, 1);
    Run(0.15);
    EXPECT_EQ(done, 1);
    // Compared exactly, without a tolerance: a remainder of the swell as small as a rounding error
    // fails here.
    EXPECT_EQ(preview_->LocalScale().x, 1);
    EXPECT_EQ(preview_->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(bg_->GetColor().a, 0);
}

struct CollapseCase {
    int letters;
    float middle;
};

class CollapseTest : public WordPreviewAnimationTest, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(CollapseTest, TheLettersGatherBetweenTheFirstAndTheLastAndFadeWhileThePreviewShrinks) {
    Letters(GetParam().letters);
    auto sequence = animation_.AnimateExtraWordPreview(Model());
    Run(0.1);
    // Killed at 0.1 s, in mid-collapse; the letters must still arrive and fade out during the 0.4
    // s that follow.
    sequence.Kill();   // the letters' tweens are their own
    Run(0.4);
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        EXPECT_NEAR(letters_[i]->AnchoredPosition().x, GetParam().middle, 1e-3) << i;
        EXPECT_NEAR(labels_[i]->GetColor().a, 0, 1e-4) << i;
    }
}

// A single letter stays at its own 40. Four span 40 to 130, whose middle is (40 + 130) / 2 = 85.
INSTANTIATE_TEST_SUITE_P(Letters, CollapseTest, ::testing::Values(CollapseCase{1, 40}, CollapseCase{4, 85}));

TEST_F(WordPreviewAnimationTest, TheCollapseTintsAndShrinksThePreview) {
    Letters(3);
    // The returned sequence is left running here, because the tint and the width from 200 down to
    // 60 are what is checked.
    animation_.AnimateExtraWordPreview(Model());
    Run(0.45);
    EXPECT_NEAR(preview_->SizeDelta().x, 60, 1e-3);
    EXPECT_NEAR(bg_->GetColor().r, 0, 1e-4);
    EXPECT_NEAR(bg_->GetColor().g, 1, 1e-4);
}

TEST_F(WordPreviewAnimationTest, ALotusEnabledAgainAndAgainRunsOneAlphaLoop) {
    GameObject& avatar = GameObject::Create("Lotus");
    GameObject& front = GameObject::Create("Front");
    front.SetParent(&avatar, false);
    auto& mesh = front.AddComponent<MeshRenderer>();
    GameObject& glowObject = GameObject::Create("Glow");
    glowObject.SetParent(&avatar, false);
    auto& glow = glowObject.AddComponent<SpriteRenderer>();
    // The component is added and its fields filled while the avatar is inactive, so the activation
    // below finds mesh, glow and end value in place.
    avatar.SetActive(false);
    auto& lotus = avatar.AddComponent<LotusAnim>();
    lotus.frontMesh = &mesh;
    lotus.glow = &glow;
    lotus.glowAlpha.endValue = 0.2f;
    avatar.SetActive(true);
    Step();
    for (int i = 0; i < 3; ++i) {
        lotus.SetEnabled(false);
        // Read with no step in between: disabling takes the glow's scale to zero at once.
        EXPECT_EQ(glowObject.LocalScale().x, 0);
        lotus.SetEnabled(true);
        Step();
    }
    int loops = 0;
    // The list can hold tweens that have ended or aim at other targets, so both are filtered out.
    // The glow has been enabled four times by now, and a loop left over from an earlier round
    // would raise the count above one.
    for (const auto& tween : lotus.ActiveTweens()) {
        if (tween.IsActive() && tween.Target() == &glow) ++loops;
    }
    EXPECT_EQ(loops, 1);
}

}  // namespace
}  // namespace Game
