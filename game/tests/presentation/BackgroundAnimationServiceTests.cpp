/*
 * Runs the animated background layers with small JSON templates and checks which layer is chosen,
 * when it is swapped, and how its particles, water and aurora fade. A test first picks a fidelity
 * tier and a set, which creates the service; it then sends events or calls the service and steps
 * time in small frames. The service starts on the fallback layer, so tests that need a set's layer
 * first send an event that ends the fallback and wait for the swap. Fades are read from material
 * values and from one global particle alpha. The last test uses the packaged content and compares
 * rendered frames.
 */
#include "game/presentation/BackgroundAnimationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/context/Context.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FallbackStatusUpdatedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ArenaSetup.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game {
namespace {

// Three set layers, each with one scaled-time and one real-time system (the second tier-dependent),
// water and aurora; the fallback, arena and daily layers are particles only.
constexpr const char* kLayers =
    R"({"backgroundAnimationNames":["Intro","One","Two"],"fallback":"Fallback","arena":"Arena","daily":"Daily",)"
    R"("templates":{)"
    R"("Intro":{"particles":[{"color":[1,1,1,1],"size":0.1,"rate":5}],"water":[],"aurora":[]},)"
    R"("One":{"particles":[{"color":[1,1,1,1],"size":0.1,"rate":20},{"color":[1,1,1,0.3],"size":1,"rate":1,"unscaledTime":true,"tierDependent":true}],"water":[0,0,1,0.5],"aurora":[0,1,0,0.5]},)"
    R"("Two":{"particles":[{"color":[1,0,0,1],"size":0.1,"rate":20}],"water":[],"aurora":[]},)"
    R"("Fallback":{"particles":[{"color":[1,1,1,1]}],"water":[],"aurora":[]},)"
    R"("Arena":{"particles":[{"color":[1,1,1,1]}],"water":[],"aurora":[]},)"
    R"("Daily":{"particles":[{"color":[1,1,1,1]}],"water":[],"aurora":[]}}})";

// Two switches matter to these tests: defaultIdles, on in tiers 1 and 2, lets layers be made, and
// fog, on in tier 1 alone, keeps the tier-dependent particle systems active.
constexpr const char* kTiers =
    R"({"tier1":{"lowres":false,"defaultIdles":true,"water":"high","fog":true,"renderScale":100,"targetFps":0,"score":80},)"
    R"("tier2":{"lowres":false,"defaultIdles":true,"water":"simple","fog":false,"renderScale":100,"targetFps":0,"score":60},)"
    R"("tier3":{"lowres":true,"defaultIdles":false,"water":"simple","fog":false,"renderScale":100,"targetFps":0,"score":40},)"
    R"("tier4":{"lowres":true,"defaultIdles":false,"water":"simple","fog":false,"renderScale":100,"targetFps":0,"score":20}})";

class BackgroundAnimationServiceTest : public Tests::GameFixture {
protected:
    // The tiers must be in place before FidelityService is first resolved. The list of active
    // controllers is static, so leftovers of an earlier test are cleared here; one test expects it
    // to be empty.
    BackgroundAnimationServiceTest() {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("fidelity_parameters", kTiers);
        config_ = std::make_shared<BackgroundAnimationConfig>(BackgroundAnimationConfig::FromJson(kLayers));
        VFXController::ResetForTests();
    }

    // Nothing is marked NonLazy, so the animation service is not made until Start resolves it,
    // after the tier and the set have been chosen. The holder of the view handler is kept across
    // scene loads because the project-wide BackgroundService is given a pointer into it.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        auto& holder = Platform::Engine::GameObject::Create("Backgrounds");
        holder.SurviveSceneLoads();
        handler_ = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(holder, "BackgroundViewHandler", true);
        context.Register<PlayerInventory>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<BackgroundConfig>().FromNew();
        context.Register<BackgroundService>().FromNew().WithArguments(handler_, nullptr);
        context.Register<BackgroundAnimationConfig>().FromInstance(config_);
        context.Register<BackgroundAnimationService>().FromNew();
    }

    // The service, made now, on the tier given (Tier1: everything on; Tier3: idle animations off).
    BackgroundAnimationService& Start(FidelityLevel tier = FidelityLevel::Tier1, int set = 1) {
        // The tier and the set go first, because resolving the service on the last line creates it
        // and it starts a layer straight away.
        Resolve<FidelityService>().OverrideFidelityLevel(tier);
        auto& inventory = Resolve<PlayerInventory>();
        // Add is relative, so the difference is added: whatever the inventory holds at first, it
        // ends at the requested set.
        inventory.Add<SetNumberItem>(set - inventory.Get<SetNumberItem>(), "test");
        return Resolve<BackgroundAnimationService>();
    }

    void Send(const auto& event) { Project().SendEvent(event, nullptr); }
    // Steps in frames of 0.02 s, so 0.1 s is five frames. The small tolerance keeps rounding in
    // the running sum from adding one frame more at the end.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    // The template a layer was made from (its object's name without the copy's mark).
    static float ParticleAlpha() { return Platform::Engine::Material::GetGlobalFloat("_ParticleAlpha"); }
    // A missing layer gives "none", so a failed comparison prints a name instead of reading
    // through null. "One(Clone)" becomes "One".
    static std::string NameOf(const VFXController* layer) {
        if (layer == nullptr) return "none";
        std::string name = layer->GetGameObject().Name();
        if (const auto mark = name.find("(Clone)"); mark != std::string::npos) name.erase(mark);
        return name;
    }

    // InstallProject passes this pointer on as it is at that time, so a test that wants other
    // layers has to replace it before it resolves anything.
    std::shared_ptr<BackgroundAnimationConfig> config_;
    BackgroundViewHandler* handler_ = nullptr;
};

// Tier 3 has defaultIdles off. Ending the fallback and each of the calls below must then do
// nothing and must cope with there being no layer. The static list at the end would also show a
// layer that was made but is held by neither getter.
TEST_F(BackgroundAnimationServiceTest, WithIdleAnimationsOffNothingIsEverMade) {
    auto& service = Start(FidelityLevel::Tier3);
    Send(FallbackStatusUpdatedEvent{{}, false});
    service.LoadBackgroundAnimation();
    service.LoadFacadeBackgroundAnimation(2, false);
    service.SlowDownBackgroundParticles();
    service.SpeedUpBackgroundParticles();
    service.PauseCurrentAnimation();
    service.FadeBackgroundAnimation(1, 1, false);
    service.UnloadOldBackgroundAnimation();
    StepFor(0.5);
    EXPECT_EQ(service.CurrentAnimation(), nullptr);
    EXPECT_EQ(service.FacadeAnimation(), nullptr);
    EXPECT_TRUE(VFXController::ActiveVFXControllers().empty());
}

// The layer chosen: the fallback while the fallback shows, then the daily one in the daily mode,
// the arena after the last set, the set's own, the last name past the list.
TEST_F(BackgroundAnimationServiceTest, TheLayerFollowsFallbackModeArenaAndSet) {
    auto& service = Start(FidelityLevel::Tier1, 1);
    EXPECT_EQ(NameOf(service.CurrentAnimation()), "Fallback");
    EXPECT_TRUE(service.IsFallbackAnimation());
    struct Case {
        int set;
        GameMode mode;
        bool arena;
        const char* layer;
    };
    // While the fallback shows it wins over mode, arena and set, so it is ended before the cases
    // run.
    Send(FallbackStatusUpdatedEvent{{}, false});
    // The set number indexes the name list Intro, One, Two: set 1 gives "One", set 2 gives "Two",
    // and set 40 is held at the last name. Sets 1 and 2 need different answers for the same mode,
    // and set 2 gives three answers depending on mode and arena.
    for (const Case& c : {Case{1, GameMode::Game, false, "One"}, Case{2, GameMode::DailyMeta, false, "Daily"},
                          Case{2, GameMode::Game, true, "Arena"}, Case{2, GameMode::Game, false, "Two"},
                          Case{40, GameMode::Game, false, "Two"}}) {
        LevelInfo::SetGameMode(c.mode);
        Tests::SetArenaParameters(c.arena);   // the arena as the player's place
        EXPECT_EQ(NameOf(service.DecideCurrentBackgroundAnimation(c.set)), c.layer) << c.set;
    }
    // The game mode is static state, so it is put back for the tests that follow.
    LevelInfo::SetGameMode(GameMode::Game);
}

TEST_F(BackgroundAnimationServiceTest, ARealPictureDuringALevelSwapsTheFallbackLayerAfterItsFadeOut) {
    auto& service = Start(FidelityLevel::Tier1, 1);
    VFXController* fallback = service.CurrentAnimation();
    ASSERT_NE(fallback, nullptr);
    Send(FallbackStatusUpdatedEvent{{}, false});
    // The old layer stays current while it fades out; the swap falls somewhere between 0.1 and 0.4
    // s after the event.
    StepFor(0.1);
    EXPECT_EQ(service.CurrentAnimation(), fallback);   // fading out
    StepFor(0.3);
    EXPECT_EQ(NameOf(service.CurrentAnimation()), "One");
    EXPECT_FALSE(service.IsFallback());
    // The new layer fades in: particles over 1 s, water and aurora over 2 s.
    StepFor(1.0);
    // By now the new layer has been fading in for 1.0 to 1.3 s, so the one-second particle fade is
    // finished while the two-second water fade is not. The 1.1 s stepped below bring it to at
    // least 2.1 s, past the end of both.
    EXPECT_NEAR(ParticleAlpha(), 1.0f, 1e-3);
    const VFXModel model = service.CurrentAnimation()->GetVFXModel({});
    ASSERT_NE(model.WaterMaterial, nullptr);
    EXPECT_LT(model.WaterMaterial->GetFloat("_alphaMultiplier"), 1.0f);
    StepFor(1.1);
    EXPECT_FLOAT_EQ(model.WaterMaterial->GetFloat("_alphaMultiplier"), 1.0f);
    EXPECT_FLOAT_EQ(model.AuroraMaterial->GetFloat("_alphaMultiplier"), 1.0f);
    // The tier-dependent system is off on a tier without fog only (Tier1 has fog).
    EXPECT_TRUE(service.CurrentAnimation()->ParticleSystems()[1]->GetGameObject().ActiveSelf());
}

// The level is marked as over before the event arrives. Half a second is longer than the swap
// takes in the previous test, so a swap wrongly started here would be seen.
TEST_F(BackgroundAnimationServiceTest, OutsideALevelOnlyTheFlagChanges) {
    auto& service = Start(FidelityLevel::Tier2, 1);
    VFXController* fallback = service.CurrentAnimation();
    service.SetLevelOngoing(false);
    Send(FallbackStatusUpdatedEvent{{}, false});
    StepFor(0.5);
    EXPECT_EQ(service.CurrentAnimation(), fallback);
    EXPECT_FALSE(service.IsFallback());
}

// A second slow-down before the speed-up keeps the first saved speeds: the speed-up restores the
// particles' own speeds, real-time systems are left alone.
TEST_F(BackgroundAnimationServiceTest, ParticlesSlowToAFewPercentAndComeBackToTheirOwnSpeeds) {
    auto& service = Start(FidelityLevel::Tier1, 1);
    Send(FallbackStatusUpdatedEvent{{}, false});
    // Long enough for the fallback layer to be replaced by "One", which has both a scaled-time and
    // a real-time system.
    StepFor(0.5);
    VFXController* layer = service.CurrentAnimation();
    ASSERT_EQ(NameOf(layer), "One");
    auto* scaled = layer->ParticleSystems()[0];
    auto* unscaled = layer->ParticleSystems()[1];
    // A speed other than the usual 1 shows that the particles' own speed is saved and restored,
    // not a fixed default.
    scaled->main.simulationSpeed = 1.5f;
    service.SlowDownBackgroundParticles();
    // The change is gradual: in between after 0.3 s, finished after 0.7 s.
    StepFor(0.3);
    EXPECT_LT(scaled->main.simulationSpeed, 1.5f);
    EXPECT_GT(scaled->main.simulationSpeed, BackgroundAnimationService::SLOW_SPEED);
    StepFor(0.4);
    EXPECT_NEAR(scaled->main.simulationSpeed, BackgroundAnimationService::SLOW_SPEED, 1e-5f);
    EXPECT_FLOAT_EQ(unscaled->main.simulationSpeed, 1.0f);
    // The speed is already at SLOW_SPEED here. Saving it again would lose the 1.5, and the
    // speed-up would then leave the particles slow.
    service.SlowDownBackgroundParticles();
    StepFor(0.7);
    service.SpeedUpBackgroundParticles();
    StepFor(0.7);
    EXPECT_NEAR(scaled->main.simulationSpeed, 1.5f, 1e-5f);
    // A speed-up without a slow-down has nothing to restore.
    scaled->main.simulationSpeed = 0.5f;
    // The earlier speed-up used up the saved 1.5, so this one must leave the 0.5 set by hand.
    service.SpeedUpBackgroundParticles();
    StepFor(0.7);
    EXPECT_FLOAT_EQ(scaled->main.simulationSpeed, 0.5f);
}

TEST_F(BackgroundAnimationServiceTest, UnloadFadesOutInAQuarterSecondAndPauseFreezesTheParticles) {
    auto& service = Start(FidelityLevel::Tier1, 1);
    Send(FallbackStatusUpdatedEvent{{}, false});
    // Covers the swap, done within 0.4 s, and the two-second fade-in, so the fade-out below starts
    // from full strength.
    StepFor(2.5);
    VFXController* layer = service.CurrentAnimation();
    ASSERT_NE(layer, nullptr);
    service.PauseCurrentAnimation();
    EXPECT_TRUE(layer->ParticleSystems()[0]->IsPaused());
    service.ResumeCurrentAnimation();
    EXPECT_TRUE(layer->ParticleSystems()[0]->IsPlaying());
    // Fetched before the unload, because afterwards the service has no current layer to ask for
    // its material.
    const auto water = layer->GetVFXModel({}).WaterMaterial;
    service.UnloadOldBackgroundAnimation();
    // 0.12 s is inside the quarter-second fade, and 0.32 s in total is past its end.
    StepFor(0.12);
    EXPECT_GT(water->GetFloat("_alphaMultiplier"), 0.0f);
    StepFor(0.2);
    EXPECT_FLOAT_EQ(water->GetFloat("_alphaMultiplier"), 0.0f);
    EXPECT_FLOAT_EQ(ParticleAlpha(), 0.0f);
    EXPECT_EQ(service.CurrentAnimation(), nullptr);
}

// The fallback is still showing in this test, yet the facade layer follows the arguments it is
// given: set 2 gives "Two", and the arena flag gives "Arena" whatever the set number.
TEST_F(BackgroundAnimationServiceTest, TheFacadeLayerStartsInvisibleAndItsDisposalGivesTheMaskBack) {
    auto& service = Start(FidelityLevel::Tier1, 1);
    service.LoadFacadeBackgroundAnimation(2, false);
    ASSERT_EQ(NameOf(service.FacadeAnimation()), "Two");
    // The particle alpha is a global shader value, not one kept per layer, so it can be read
    // without going through the facade layer.
    EXPECT_FLOAT_EQ(ParticleAlpha(), 0.0f);
    service.DisposeFacadeBackgroundAnimation();
    StepFor(0.1);
    EXPECT_EQ(service.FacadeAnimation(), nullptr);
    service.LoadFacadeBackgroundAnimation(0, true);
    EXPECT_EQ(NameOf(service.FacadeAnimation()), "Arena");
}

// Seen: the first set's packaged picture with its layer, drawn off-screen at 390 × 844; the layer's
// motes drift, so two frames a second apart differ while the picture stays.
TEST_F(BackgroundAnimationServiceTest, TheAnimatedLayerMovesOverThePicture) {
    Platform::Engine::Screen::SetResolution(390, 844);
    // Replaces the small test layers with the packaged ones. It has to happen before Start, whose
    // first Resolve needs the config already in place.
    config_ = std::make_shared<BackgroundAnimationConfig>(
        BackgroundAnimationConfig::Load(Platform::Engine::Application::Current().Content()));
    auto& service = Start(FidelityLevel::Tier1, 1);
    auto& backgrounds = Resolve<BackgroundService>();
    backgrounds.LoadBackground("Meadow01", [&](const BackgroundService::Picture& picture) { backgrounds.SetViewHandlerBackground(picture); });
    // Leaves time for the picture, the swap and the fade-in to finish, so that the two frames
    // differ by the drifting motes and not by a fade.
    StepFor(3.0);
    ASSERT_EQ(NameOf(service.CurrentAnimation()), "BackgroundAnimation_Meadow");
    const auto first = Platform::Engine::Tests::RenderOffscreen(390, 844);
    StepFor(1.0);
    const auto second = Platform::Engine::Tests::RenderOffscreen(390, 844);
    int differing = 0;
    // Every second pixel in both directions is compared, 195 × 422 = 82290 samples.
    for (int y = 0; y < 844; y += 2) {
        for (int x = 0; x < 390; x += 2) differing += first->GetPixel(x, y) == second->GetPixel(x, y) ? 0 : 1;
    }
    // At least 11 samples must differ to prove movement, and fewer than a quarter of them, 20572,
    // may differ if the picture itself stayed.
    EXPECT_GT(differing, 10) << "the layer moved";
    EXPECT_LT(differing, 390 * 844 / 4 / 4) << "the picture stayed";
    // A corner of the sky shows the picture's colour, not the camera's clear colour.
    EXPECT_NE(first->GetPixel(5, 5), (Platform::Engine::Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Game
