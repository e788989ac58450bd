/*
 * Times two kinds of text work on a real scene graph: refitting a right-to-left paragraph into a
 * text component, and the life of a feedback ribbon from its event to its removal. The paragraph
 * benchmark needs only a bare GameBench with empty installers and calls the component directly.
 * The ribbon benchmark builds a project and a scene context, sends events into the scene and lets
 * the controller do the rest, moving time by explicit steps. In both, set-up and one step come
 * before the timed loop, and a check after it fails the run if nothing was shown.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/DispatcherEvents.h"
#include "bench/GameBench.h"
#include "bench/PhoneFrameBench.h"
#include "bench/PopupStage.h"
#include "bench/SmokeRun.h"
#include "framework/factories/FactoryRegistration.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/core/scene/GameStream.h"
#include "game/core/scene/GameStreamer.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ColorProviderRegistered.h"
#include "game/shell/events/FeedbackMessageEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/ui/fade/FadeRegistration.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/feedback/GameplayFeedbackMessageView.h"
#include "game/ui/feedback/GameplayFeedbackMessageViewController.h"
#include "game/ui/feedback/IStreakStatus.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/rtl/ArabicRichText.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

// Right-to-left text and the praise ribbon, on a manual clock. BM_FixArabicParagraph: one fix of a
// 200-character Arabic paragraph on a 360-wide text of size 24 (shaping, reversing, the layout that
// wraps it onto its lines and the words of each line put back right to left), what an Arabic text
// costs in every frame its text is set. BM_RibbonFromEventToDrawnFrame: a long seed word found
// (FeedbackMessageEvent), the ribbon's view spawned, sized and opened, 0.7 s of frames to its rise,
// one 390 x 844 frame drawn off-screen, then 1.5 s of frames to its close and one to its removal.
namespace {

using Lanmere::Tandrel::Context;

// Reports no streak at all, so the controller that asks for IStreakStatus gets the same answer for
// each ribbon and no saved player state is needed.
class QuietStreak final : public Game::IStreakStatus {
public:
    bool IsStreakActive() const override { return false; }
    bool StreakAchievedToday() const override { return false; }
};

// Ten Arabic words, 200 characters with their spaces.
std::string ArabicParagraph() {
    const std::string words[] = {"مرحبا", "بكم", "في", "المدينة", "الجميلة", "كثيرا", "نحن", "نكتب", "الكلمات", "معا"};
    std::string text;
    // Length is counted in code points because an Arabic letter takes two bytes in UTF-8; counting
    // bytes would stop at roughly half the text. Words repeat in order until the count reaches 200
    // or more: three rounds give 167, and six further words bring it to 202.
    for (std::size_t i = 0; Platform::Utf::CodePointCount(text) < 200; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i % 10];
    }
    std::u32string letters = Platform::Utf::ToUtf32(text);
    // The cut is made on UTF-32, where one element is one code point, so it can't split a letter's
    // bytes. Here 202 becomes 200, and the last word loses its final two letters.
    letters.resize(200);
    return Platform::Utf::ToUtf8(letters);
}

void BM_FixArabicParagraph(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    GameBench bench([](Context&) {}, [](Context&) {});
    // Held in a local for the whole benchmark, so the default font can't be released between one
    // fix and the next.
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    Platform::Engine::GameObject& canvas = Platform::Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Platform::Engine::Canvas>();
    Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Arabic");
    object.SetParent(&canvas);
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    // The width decides where lines break and so how many lines each fix must reorder; changing it
    // changes what is measured.
    rect.SetSizeDelta({360, 400});
    auto& text = object.AddComponent<Platform::Engine::Text>();
    text.SetFontSize(24);
    auto& arabic = object.AddComponent<Game::ArabicRichText>();
    // The source goes into the component's own Text field, while the result is read from the
    // engine's text component further down.
    arabic.Text = ArabicParagraph();
    bench.App().Step(1.0 / 60.0);   // started
    for (auto _ : state) arabic.FixTextForUI();
    const std::string shown = text.GetText();
    // Lines are counted as newlines plus one, so two newlines mean 3 lines. An empty string would
    // also count as 1, which is why emptiness is tested separately.
    state.counters["lines"] = static_cast<double>(std::count(shown.begin(), shown.end(), '\n') + 1);
    if (shown.empty()) state.SkipWithError("nothing shown");
}
// The iteration count is set here instead of being chosen by the library, so runs do equal numbers
// of fixes.
BENCHMARK(BM_FixArabicParagraph)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(2000, 3));

// Holds what the ribbon's controller and view draw on across scenes: events, sound, haptics,
// colours, configs and inventory. The recording haptic provider and QuietStreak stand behind the
// interfaces the game code asks for, so that code runs unchanged without a device.
void InstallRibbonProject(Context& c) {
    c.RegisterEvent<Game::ColorProviderRegistered>();
    c.RegisterEvent<Game::FeedbackMessageEvent>();
    RegisterDispatcherEvents(c);
    c.Register<Game::SoundManager>().FromNew();
    c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
    Game::Tests::RegisterColors(c);
    c.Register<Game::CanvasOrderHelper>().FromNew().NonLazy();
    c.Register<Game::AnalyticsEventDispatcher>().FromNew();
    c.Register<Game::AnimationConfig>().FromNew();
    c.Register<Game::VFXConfig>().FromNew();
    c.Register<Game::PlayerInventory>().FromNew();
    c.Register<QuietStreak>().FromNew().ToSelf().To<Game::IStreakStatus>();
}

void InstallRibbonScene(Context& c) {
    InstallPopupStage(c);
    // This rectangle plays the word preview that the controller looks up by WORD_PREVIEW_ID. It
    // sits at x = 195, half the width of 390. The context gets a pointer to an existing component,
    // so the object must stay in the scene as long as the controller uses it.
    auto& preview = Platform::Engine::GameObject::Create("Preview").AddComponent<Platform::Engine::RectTransform>();
    preview.SetSizeDelta({200, 60});
    preview.SetAnchoredPosition({195, 500});
    c.Register<Platform::Engine::RectTransform>(Game::GameplayFeedbackMessageViewController::WORD_PREVIEW_ID).FromInstance(&preview);
    c.RegisterFactory<Game::GameplayFeedbackMessageView, Game::GameplayFeedbackMessageFactory>(
         &Game::GameplayFeedbackMessageView::Template())
        .To<Lanmere::Tandrel::View::IViewSource<Game::GameplayFeedbackMessageView>>();
    // Made with the scene and not on first request, so the controller exists before the first
    // event is sent.
    c.Register<Game::GameplayFeedbackMessageViewController>().FromNew().NonLazy();
}

void BM_RibbonFromEventToDrawnFrame(benchmark::State& state) {
    // The config is placed in the cache before the contexts are built, so whatever reads it during
    // construction or later finds these values and not the defaults.
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "feedback_message_config",
        R"({"IsEnabled":true,"MinWordLength":5,"Duration":1.2,"AllWords":false,"IsGoldenEnabled":true,"GoldenMinLevel":30})");
    PhoneFrameBench phone(InstallRibbonProject, InstallRibbonScene);
    GameBench& bench = phone.bench;
    const std::shared_ptr<Platform::Engine::Font> font = Platform::Engine::Font::Default();
    Platform::Display::OffscreenDisplay& display = phone.display;
    auto& ribbons = bench.Resolve<Game::GameplayFeedbackMessageViewController>();
    // A new game is announced and given one step of zero length before timing starts, so its
    // handling isn't charged to the first ribbon.
    bench.Scene().SendEvent(Game::NewGameEvent{}, nullptr);
    bench.App().Step(0.0);
    int shown = 0;
    for (auto _ : state) {
        bench.Scene().SendEvent(Game::FeedbackMessageEvent{{}, 6, true, false}, nullptr);
        // A zero step runs a frame without moving the clock, which lets the event take effect
        // before the ribbon's animation time begins.
        bench.App().Step(0.0);
        bench.App().Step(0.7);
        // Counted while the ribbon should be up, before the draw. Comparing the total with the
        // iteration count afterwards exposes even one missing ribbon, whose empty frame would be
        // cheaper and pull the mean down.
        shown += ribbons.view() != nullptr ? 1 : 0;
        display.Draw();
        // With the earlier 0.7 s this makes 2.2 s, well past the configured Duration of 1.2.
        // Together with the short step after it, it lets the old ribbon go before the next event;
        // otherwise two ribbons could overlap in one measurement. All of this is simulated time,
        // so nothing sleeps.
        bench.App().Step(1.5);
        bench.App().Step(1.0 / 60.0);
    }
    if (shown != static_cast<int>(state.iterations())) state.SkipWithError("a ribbon did not show");
}
BENCHMARK(BM_RibbonFromEventToDrawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(300, 3));

}  // namespace

BENCHMARK_MAIN();
