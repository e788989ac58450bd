// The pulse effect's colour: a forced colour stays through a disable and an enable.
#include <gtest/gtest.h>

#include "game/presentation/PulseVFXController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {
namespace {

using namespace Platform::Engine;

using PulseVFXControllerTest = Tests::GameFixture;

TEST_F(PulseVFXControllerTest, AForcedColourSurvivesADisableAndAnEnable) {
    GameObject& object = GameObject::Create("Pulse");
    object.AddComponent<ParticleSystem>();
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    auto& pulse = object.AddComponent<PulseVFXController>();
    // The list is filled by hand and before the colour is forced, so that the controller has a
    // renderer to colour.
    pulse.particleSystemRenderers = {&renderer};
    const Color forced{0.9f, 0.2f, 0.4f, 1};
    pulse.ForceSetColor(forced);
    EXPECT_TRUE(pulse.ColorSetDisabled());
    object.SetActive(false);
    object.SetActive(true);
    // Read from the renderer's material rather than from the controller: the flag alone would not
    // show that the enable left the drawn colour as it was.
    EXPECT_EQ(renderer.GetMaterial()->MainColor(), forced);
}

}  // namespace
}  // namespace Game
