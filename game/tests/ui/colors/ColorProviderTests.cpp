/*
 * Tests how named colour slots and alpha steps turn into colours. Most tests edit a fixed colour
 * table and ask the provider again, relying on its reading the table at the time of each request.
 * Others check when the requester components apply colours to images and text, and that the
 * packaged configuration files are complete. A second fixture puts the set service behind the
 * provider and switches its colours with an event.
 */
#include "game/ui/colors/ColorProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "game/core/levels/SetAsset.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/colors/ColorRequester.h"
#include "game/ui/colors/ColorTypeNames.h"
#include "game/ui/colors/TextColorRequester.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using Platform::Engine::Color;

void ExpectProvided(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// The provider over a fixed colour table of our own and the packaged alpha configuration.
class ColorProviderTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        Tests::RegisterColors(context);
    }
    ColorProvider& Provider() { return Resolve<ColorProvider>(); }
    // A reference to the live table, not a copy: what a test writes here is what the provider
    // answers from next.
    ColorConfig& Table() { return Resolve<Tests::FixedColorSource>().config; }
};

TEST_F(ColorProviderTest, AnAlphaStepReplacesTheSetsAlphaAndNoStepKeepsIt) {
    Table().setColorDictionary["FadePanel"] = {0.1f, 0.2f, 0.3f, 0.8f};
    // The step replaces the stored alpha of 0.8 and is not multiplied with it: Alpha100 gives 1
    // and, further down, Alpha5 gives 0.05, not 0.04.
    ExpectProvided(Provider().GetColor(ColorType::FadePanel, Alpha::Alpha100), {0.1f, 0.2f, 0.3f, 1});
    ExpectProvided(Provider().GetColor(ColorType::FadePanel), {0.1f, 0.2f, 0.3f, 0.8f});
    // The steps by value, not by their place among the opacities.
    ExpectProvided(Provider().GetColor(ColorType::FadePanel, static_cast<Alpha>(1)), {0.1f, 0.2f, 0.3f, 0.3f});
    ExpectProvided(Provider().GetColor(ColorType::FadePanel, Alpha::Alpha5), {0.1f, 0.2f, 0.3f, 0.05f});
    ExpectProvided(Provider().GetColor(ColorType::FadePanel, Alpha::Zero), {0.1f, 0.2f, 0.3f, 0});
}

TEST_F(ColorProviderTest, AMissingSlotIsMagentaWithoutAStepAndAMissingKeyWithOne) {
    // A copy of the table with one slot left out, so every other colour still resolves and the
    // failures below can only come from LogoColor.
    ColorConfig gap;
    for (const auto& entry : Table().setColorDictionary) {
        if (entry.first != "LogoColor") gap.setColorDictionary[entry.first] = entry.second;
    }
    Table() = gap;
    ExpectProvided(Provider().GetColor(ColorType::LogoColor), {1, 0, 1, 1});
    // The same missing slot behaves differently here: asking with a step throws, while asking
    // without one falls back to magenta. Callers that pass a step get no fallback.
    EXPECT_THROW(Provider().GetColor(ColorType::LogoColor, Alpha::Alpha100), std::out_of_range);
    // A step the alpha configuration lacks fails the same way.
    Resolve<AlphaConfig>() = AlphaConfig{};
    EXPECT_THROW(Provider().GetColor(ColorType::DarkPrimary, Alpha::Alpha100), std::out_of_range);
    ExpectProvided(Provider().GetColor(ColorType::DarkPrimary), gap.setColorDictionary.at("DarkPrimary"));
}

TEST_F(ColorProviderTest, InitialisingMakesTheInstanceAndAnnouncesIt) {
    // Recording starts before the provider is first asked for, so an announcement made during its
    // creation is not missed.
    const auto& registered = RecordEvents<ColorProviderRegistered>();
    ColorProvider& provider = Provider();
    Step(0);
    EXPECT_EQ(ColorProvider::Instance(), &provider);
    EXPECT_EQ(registered.size(), 1u);
}

TEST_F(ColorProviderTest, RequestersColourTheirElementsEachTimeTheyAreEnabled) {
    using namespace Platform::Engine;
    Provider();
    Table().setColorDictionary["DarkPrimary"] = {0.2f, 0.3f, 0.4f, 0.5f};
    GameObject& object = GameObject::Create("Requested");
    // The object stays inactive while its requesters get their elements. Components colour their
    // targets on being enabled, so on an active object they would run with empty lists.
    object.SetActive(false);
    auto& image = object.AddComponent<Image>();
    auto& shaded = object.AddComponent<Image>();
    auto& text = object.AddComponent<Text>();
    auto& requester = object.AddComponent<ColorRequester>();
    // The last field decides whether the step is used: without it the image keeps the table's
    // alpha of 0.5 although Alpha30 is given, and with it the alpha becomes 0.3. The entry with a
    // null target must be passed over without harm.
    requester.dynamicColorElements = {{&image, ColorType::DarkPrimary, Alpha::Alpha30, false},
                                      {&shaded, ColorType::DarkPrimary, Alpha::Alpha30, true},
                                      {nullptr, ColorType::LogoColor, Alpha::Alpha30, true}};
    // Text elements carry no such flag; their step applies, which gives 0.6 below.
    object.AddComponent<TextColorRequester>().dynamicColorElements = {{&text, ColorType::DarkPrimary, Alpha::Alpha60}};
    object.SetActive(true);
    ExpectProvided(image.GetColor(), {0.2f, 0.3f, 0.4f, 0.5f});
    ExpectProvided(shaded.GetColor(), {0.2f, 0.3f, 0.4f, 0.3f});
    ExpectProvided(text.GetColor(), {0.2f, 0.3f, 0.4f, 0.6f});

    // A change of set shows only once the requester is enabled again.
    Table().setColorDictionary["DarkPrimary"] = {1, 1, 1, 1};
    Step();
    ExpectProvided(image.GetColor(), {0.2f, 0.3f, 0.4f, 0.5f});
    // Only this requester is cycled, so only its own elements pick up the new table.
    requester.SetEnabled(false);
    requester.SetEnabled(true);
    ExpectProvided(image.GetColor(), {1, 1, 1, 1});
}

// The packaged alpha configuration holds every step at the per-cent figure of its name, and every
// packaged set (the chapters, "Sets/Daily", "Sets/Arena") names every colour slot and nothing else,
// so no slot of the shipped game falls back to magenta or fails a lookup.
TEST_F(ColorProviderTest, ThePackagedConfigurationLeavesNoSlotOrStepOut) {
    const AlphaConfig alphas = AlphaConfig::Load(App().Content());
    // Equal counts, together with the lookup of every name below, mean that the configuration
    // holds no additional entries. A failed count stops the test.
    ASSERT_EQ(alphas.alphaDictionary.size(), ColorTypeNames::Alphas().size());
    for (Alpha alpha : ColorTypeNames::Alphas()) {
        const std::string name = ColorTypeNames::NameOf(alpha);
        ASSERT_TRUE(alphas.alphaDictionary.contains(name)) << name;
        // Dropping the first five letters turns "Alpha30" into "30" and so into 0.3. "Zero" has no
        // digits, and std::stof would throw on it, hence the special case.
        const float percent = name == "Zero" ? 0.0f : std::stof(name.substr(5));
        EXPECT_NEAR(alphas.alphaDictionary.at(name), percent / 100, 1e-6f) << name;
    }

    // The two fixed sets are listed by hand and the rest come from the folder, so a newly added
    // file there is covered without touching the test. The extension is removed because LoadText
    // is given paths without one.
    std::set<std::string> sets = {"Sets/Daily", "Sets/Arena"};
    for (const auto& file : std::filesystem::directory_iterator(App().Content().ContentFolder() / "Sets/English")) {
        sets.insert("Sets/English/" + file.path().stem().string());
    }
    // Guards against an empty or half-filled folder, with which the loop below would pass after
    // checking next to nothing.
    EXPECT_GT(sets.size(), 300u);
    for (const std::string& path : sets) {
        const auto text = App().Content().LoadText(path);
        // Stops the test before the empty result is dereferenced on the following line.
        ASSERT_TRUE(text) << path;
        const auto table = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<SetAsset>(*text).colorConfig.setColorDictionary;
        for (ColorType type : ColorTypeNames::ColorTypes()) {
            EXPECT_TRUE(table.contains(ColorTypeNames::NameOf(type))) << path << " lacks " << ColorTypeNames::NameOf(type);
        }
        // Every known slot was looked up above, so an equal count rules out extra or misspelt
        // names in the set.
        EXPECT_EQ(table.size(), ColorTypeNames::ColorTypes().size()) << path;
    }
}

// With the set service as the source: opening the explore showcase switches to the facade's colours
// in the very next answer, and closing it switches back.
class ColorProviderSetServiceTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<BackgroundService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<AlphaConfig>().FromInstance(std::make_shared<AlphaConfig>(AlphaConfig::Load(App().Content())));
        context.Register<ColorProvider>().FromNew().NonLazy();
        // Registered both as itself and as the colour source, so the provider reads from the same
        // service that the test drives.
        context.Register<SetService>().FromNew().NonLazy().ToSelf().To<IColorConfigSource>();
    }
};

TEST_F(ColorProviderSetServiceTest, AFacadeChangesTheVeryNextAnswer) {
    auto& sets = Resolve<SetService>();
    // The environment is loaded before the set's colours are read for comparison.
    sets.LoadEnvironmentalData();
    auto& colors = Resolve<ColorProvider>();
    // A copy, so it still holds the set's own colours after the event has switched the service to
    // others.
    const auto own = sets.GetColorConfig().setColorDictionary;
    ExpectProvided(colors.GetColor(ColorType::DarkPrimary), own.at("DarkPrimary"));

    Project().SendEvent(ExploreShowcasePopupEvent{{}, 200, true, false}, nullptr);
    const Color facade = sets.GetColorConfig().setColorDictionary.at("DarkPrimary");
    // If both colours were equal, the checks after it would pass without any switch having
    // happened, so the test stops here.
    ASSERT_NE(facade, own.at("DarkPrimary"));
    ExpectProvided(colors.GetColor(ColorType::DarkPrimary), facade);
    // Only red is compared, because the step replaces the alpha. It shows that requests with a
    // step follow the switch too.
    EXPECT_EQ(colors.GetColor(ColorType::DarkPrimary, Alpha::Alpha40).r, facade.r);

    // The third field is now false, which closes the showcase. No frame is stepped after either
    // event, so the provider must not answer from a cached colour.
    Project().SendEvent(ExploreShowcasePopupEvent{{}, 200, false, false}, nullptr);
    ExpectProvided(colors.GetColor(ColorType::DarkPrimary), own.at("DarkPrimary"));
}

}  // namespace
}  // namespace Game
