#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/streams/Stream.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/loading/NormalLevelService.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/save/LevelInGameSaveDataController.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/ui/popups/BaseStreamer.h"
#include "platform/runtime/TypeInfo.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {

// The game scene's opening stream in these tests.
struct LevelLogicStream : Lanmere::Tandrel::Stream {};
class LevelLogicStreamer final : public BaseStreamer<LevelLogicStream> {
protected:
    void OnInitialize() override {}
    void OnDismiss() override {}
};

// A level logic controller in a game scene of its own, with its real neighbours where they exist
// (level source, in-level save, set service, streak, frame hub) and recording stand-ins elsewhere.
// The own content holds chapter set 1 (two subsets of 12 levels from level 25), the arena set and
// level 30 of two words; the player is at level 30. Times() notes, per event type, when it arrived
// on the manual clock, measured from the last word.
class LevelLogicFixture : public GameFixture {
protected:
    static constexpr int LEVEL = 30;

    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<BackgroundService>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<FidelityService>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<SetService>().FromNew().NonLazy();
        context.Register<AdController>().FromNew();
        context.Register<StreakService>().FromNew().NonLazy();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<DailyGameService>().FromNew();
        context.Register<SoundManager>().FromNew();
    }

    void WriteLevelContent() {
        std::string subsets = R"([{"levelCount":12},{"levelCount":12}])";
        WriteContent("Sets/English/English1", R"({"id":1,"setNameTextKey":"SetName_1","background":"Bg1",)"
                                              R"("ambientTrack":"Track1","subSetData":)" + subsets +
                                                  R"(,"subSetLevelCount":12,"levelStartIndex":25})");
        WriteContent("Sets/Arena", R"({"id":373,"background":"Arena","subSetData":[{"levelCount":2001}],)"
                                   R"("subSetLevelCount":2001,"levelStartIndex":11000})");
        WriteContent("Levels/English/30", R"({"level":{"L":"TACS","Words":[{"V":"CAT","C":0},{"V":"ACTS","O":1,"C":100}],)"
                                          R"("O":"SAT,ACT","W":4,"H":4,"Id":"30"}})");
    }

    // Switches the play streak on (from any level) or off, as its remote record would.
    void StreakOn(bool on = true) {
        auto& streak = Resolve<StreakService>();
        streak.config->IsActive = on ? 1 : 0;
        streak.config->MinLevel = -1;
        streak.UpdateActiveState();
    }

    // Content and level number, then the scene with the controller TController.
    template <class TController>
    TController& MakeLogicScene() {
        Resolve<PlayerInventory>().Add<LevelNumberItem>(LEVEL - Resolve<PlayerInventory>().Get<LevelNumberItem>(),
                                                        "test");
        MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            context.RegisterStream<LevelLogicStream>();
            context.Register<NormalLevelService>().FromNew().ToSelf().template To<BaseLevelService>();
            context.Register<LevelInGameSaveDataController>().FromNew().ToSelf().template To<ISaveDataController>();
            context.Register<UserActionLogger>().FromNew();
            context.Register<LevelLogicStreamer>().FromNew().ToSelf().template To<IBaseStreamer>();
            context.Register<TController>().FromNew().ToSelf().template To<BaseGameLogicController>().NonLazy();
        });
        return Resolve<TController>();
    }

    // Interstitials pass the ad gate: the game-side switch on (no interval test) and the SDK's
    // interstitial willing.
    void AllowInterstitials() {
        Remote("interstitial_parameters", R"({"IsActive":1})");
        ads_.Install();
        Resolve<AdController>().FetchRc();
    }

    // The set-start step ends and two frames pass: the level has begun.
    void FinishSetStart() {
        Current().SendEvent(SetStartAnimationFinishedEvent{}, nullptr);
        StepFrames(2);
    }

    // Finds the level's remaining words, the last one at t = 0 of Times().
    void FindAllWords(Level& level) {
        for (Word& word : level.Words) {
            if (word.Found) continue;
            word.SetFound(word.V);
            if (&word == &level.Words.back() || std::all_of(level.Words.begin(), level.Words.end(),
                                                            [](const Word& w) { return w.Found; })) {
                start_ = App().Time();
            }
            Current().SendEvent(WordFoundEvent{{}, &word, false}, nullptr);
        }
    }

    // Notes the arrival time of every T from now on (seconds after the last word).
    template <class T>
    void Time(std::function<void(const T&)> respond = {}) {
        const std::string name = Platform::TypeOf<T>().Name();
        auto listener = Lanmere::Tandrel::Listener<void(const T&)>::FromCallable(
            [this, name, respond](const T& record) {
                times_.push_back({name, App().Time() - start_});
                if (respond) respond(record);
            },
            "Time");
        Current().template FollowEvent<T>(listener, nullptr, 0);
    }

    struct Arrival {
        std::string name;
        double time;
    };
    const std::vector<Arrival>& Times() const { return times_; }
    // The time of the first arrival of T; -1 when none came.
    template <class T>
    double TimeOf() const {
        const std::string name = Platform::TypeOf<T>().Name();
        for (const auto& arrival : times_) {
            if (arrival.name == name) return arrival.time;
        }
        return -1;
    }
    template <class T>
    int CountOf() const {
        const std::string name = Platform::TypeOf<T>().Name();
        return static_cast<int>(std::count_if(times_.begin(), times_.end(),
                                               [&](const Arrival& arrival) { return arrival.name == name; }));
    }

    static void Remote(std::string key, std::string value) {
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key),
                                                                                            std::move(value));
    }

    PlayedFeedback played_;          // every sound and haptic asked for, from the start
    RecordedAnalytics analytics_;    // every analytics report kept for the tests, from the start
    AdsProbe ads_;
    double start_ = 0;
    std::vector<Arrival> times_;
};

}  // namespace Game::Tests
