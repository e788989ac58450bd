// The set's background as a player sees it in the game scene, in off-screen frames of the running
// program: the set's picture behind the board with its animated layer drifting over it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

class BackgroundScenePictureTest : public Tests::PlayFixture {
protected:
    BackgroundScenePictureTest() {
        // A device of the top tier, whose idle animations are on (the placeholder classifier of a
        // desktop scores it below every tier).
        Lanmere::Corvane::Tools::DeviceClassifierPlaceholder::Current()->SetScore(90);
        StartGame();
    }

    // The texel of the background picture that the main camera shows at a screen point (y up).
    Color32 PicturePixel(int x, int y) {
        const SpriteRenderer* renderer = Resolve<BackgroundService>().viewHandler->BackgroundSpriteRenderer();
        const Sprite& sprite = *renderer->GetSprite();
        const Vector3 world = Camera::Main()->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(y), 10});
        const Vector2 local = renderer->GetGameObject().InverseTransformPoint({world.x, world.y});
        const float ppu = sprite.PixelsPerUnit();
        const Texture2D& texture = *sprite.Texture();
        return texture.GetPixel(static_cast<int>(local.x * ppu + texture.Width() / 2.0f),
                                static_cast<int>(texture.Height() / 2.0f - local.y * ppu));
    }
};

TEST_F(BackgroundScenePictureTest, TheSetsPictureShowsBehindTheBoardWithItsLayerDrifting) {
    ASSERT_NE(WaitForLevel(), nullptr);
    StepFrames(180);   // the layer fades in
    const VFXController* layer = Resolve<BackgroundAnimationService>().CurrentAnimation();
    ASSERT_NE(layer, nullptr);
    const auto first = RenderOffscreen();
    StepFrames(60);
    const auto second = RenderOffscreen();
    // The top band of the screen, above the board: the picture, with motes over it.
    const int width = Screen::Width();
    const int height = Screen::Height();
    int differing = 0;
    int picture = 0;
    int probes = 0;
    for (int y = height - 400; y < height - 4; y += 6) {
        for (int x = 4; x < width - 4; x += 6) {
            ++probes;
            const Color32 a = ScreenPixel(*first, x, y);
            differing += a == ScreenPixel(*second, x, y) ? 0 : 1;
            const Color32 texel = PicturePixel(x, y);
            picture += std::abs(a.r - texel.r) + std::abs(a.g - texel.g) + std::abs(a.b - texel.b) <= 24 ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 5) << "the layer moved";
    EXPECT_GT(picture, probes * 3 / 4) << "the set's picture shows";
}

}  // namespace
}  // namespace Game
