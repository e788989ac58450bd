// The animated avatars' templates: a copy of each plays its effect once it is in the scene.
#include <gtest/gtest.h>

#include "game/presentation/AvatarTemplates.h"
#include "game/presentation/KoiAnim.h"
#include "game/presentation/LotusAnim.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/SpriteRenderer.h"

namespace Game {
namespace {

using AvatarTemplateTest = Tests::GameFixture;

// The koi's fish turns a quarter in a quarter of its turn's time; the lotus's glow alpha leaves its
// authored value and its flower's material glows, as both avatars' materials do.
TEST_F(AvatarTemplateTest, ACopyOfEachAvatarPlaysItsEffect) {
    KoiAnim& koi = Platform::Engine::GameObject::Instantiate(AvatarTemplates::Koi());
    LotusAnim& lotus = Platform::Engine::GameObject::Instantiate(AvatarTemplates::Lotus());
    ASSERT_NE(koi.frontMesh, nullptr);
    ASSERT_NE(lotus.glow, nullptr);
    EXPECT_NE(koi.frontMesh, AvatarTemplates::Koi().frontMesh) << "the copy's own parts";
    const float authoredAlpha = lotus.glow->GetColor().a;
    StepFrames(static_cast<int>(koi.RotationDuration / 4 * 60));
    EXPECT_NEAR(koi.frontMesh->GetGameObject().LocalRotationZ(), 90, 2);
    EXPECT_LT(lotus.glow->GetColor().a, authoredAlpha - 0.1f);
    for (AvatarVFXBase* avatar : {static_cast<AvatarVFXBase*>(&koi), static_cast<AvatarVFXBase*>(&lotus)}) {
        ASSERT_NE(avatar->material, nullptr);
        EXPECT_GT(avatar->material->GetFloat("_Glow_Power"), 0.4f);
        EXPECT_GT(avatar->material->GetFloat("_Distortion_Power"), 0);
    }
}

}  // namespace
}  // namespace Game
