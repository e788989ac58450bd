/*
 * Times GameWordController::CheckWord alone, one benchmark per outcome. Each benchmark builds its
 * own WordBench, which starts a game on a made-up level and keeps a pointer to the controller. The
 * controller is given the address of that same level, so a benchmark can undo a find by editing
 * the level directly between swipes. Where the repeated outcome is wanted, one untimed swipe comes
 * before the loop instead.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "framework/context/Context.h"
#include "game/core/levels/Level.h"
#include "game/core/words/GameWordController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/ui/toasts/ToastMessageController.h"

// Judging one swipe (text in, outcome event out) with the normal mode's word controller on a level
// of 10 board words and 30 extra words, each outcome on its own: a text matching the last board
// word (found; the word is reset between swipes, so the TotalFoundWordsNumber preference write is
// part of it), a found board word spelled again, a new extra word (removed again between swipes),
// an extra word spelled again, a text in no list, and two letters.
namespace {

using Game::GameWordController;
using Lanmere::Tandrel::Context;

Game::Level MakeLevel() {
    Game::Level level;
    level.Id = "4242";
    // SMART has to stay last: the found-word benchmark resets Words.back() and then swipes that
    // very text.
    const char* words[] = {"STREAM", "MASTER", "TAMERS", "ARMS", "MATS", "MEAT", "TEAM", "STEM", "TRAM", "SMART"};
    for (const char* v : words) {
        Game::Word word;
        word.V = v;
        word.SetWordDifficulty(Game::WordDifficulty::Default);
        level.Words.push_back(word);
    }
    std::string extras;
    // The running number keeps the words distinct once the letters wrap after 26: i = 1 gives
    // ",EXTRAB1" and i = 27 gives ",EXTRAB27". Only the first has no comma before it.
    for (int i = 0; i < 30; ++i) extras += (i ? "," : "") + std::string("EXTRA") + static_cast<char>('A' + i % 26) + std::to_string(i);
    level.O = extras;
    level.Ctlw = true;
    return level;
}

struct WordBench {
    WordBench()
        : bench(
              [](Context& c) {
                  auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
                  c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::SoundManager>().FromNew();
                  c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
                  c.Register<Game::ToastMessageController>().FromNew();
                  Game::EventRegistration::Register(c, Game::EventScope::App);
              },
              [](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  // Made with the context rather than on first use, so that it is there to receive
                  // the NewGameEvent the constructor sends before resolving it.
                  c.Register<GameWordController>().FromNew().NonLazy();
              }) {
        // The level is initialised before its address goes out with the event.
        level.Initialize();
        bench.Scene().SendEvent(Game::NewGameEvent{{}, &level, nullptr}, nullptr);
        words = &bench.Resolve<GameWordController>();
    }

    // Declared before bench so that it is destroyed after it: the game holds a pointer to this
    // level. For the same reason a WordBench must stay where it was built.
    Game::Level level = MakeLevel();
    GameBench bench;
    GameWordController* words = nullptr;
};

void BM_SwipeFindsABoardWord(benchmark::State& state) {
    WordBench b;
    Game::Word& last = b.level.Words.back();
    for (auto _ : state) {
        // Without these two resets only the first swipe would find the word, and the rest would
        // measure the found-again case. They run inside the timed loop, so their small cost is
        // counted.
        last.Found = false;
        last.SettledOn = 0;
        b.words->CheckWord("SMART", false);
    }
}
BENCHMARK(BM_SwipeFindsABoardWord)->Unit(benchmark::kMicrosecond);

void BM_SwipeFindsAFoundWordAgain(benchmark::State& state) {
    WordBench b;
    // The untimed first swipe finds the word, so that even the first timed one is a repeat.
    b.words->CheckWord("SMART", false);
    for (auto _ : state) {
        b.words->CheckWord("SMART", false);
    }
}
BENCHMARK(BM_SwipeFindsAFoundWordAgain)->Unit(benchmark::kMicrosecond);

void BM_SwipeFindsANewExtraWord(benchmark::State& state) {
    WordBench b;
    // A copy of the text, so the swiped word doesn't depend on the level's list while the loop
    // changes the level.
    const std::string last = b.level.OtherWords().back();
    for (auto _ : state) {
        // Forgets the find of the previous pass; otherwise the second pass onwards would time an
        // extra word spelled again.
        b.level.FoundExtras.clear();
        b.words->CheckWord(last, false);
    }
}
BENCHMARK(BM_SwipeFindsANewExtraWord)->Unit(benchmark::kMicrosecond);

void BM_SwipeFindsAnExtraWordAgain(benchmark::State& state) {
    WordBench b;
    const std::string last = b.level.OtherWords().back();
    b.words->CheckWord(last, false);
    for (auto _ : state) {
        b.words->CheckWord(last, false);
    }
}
BENCHMARK(BM_SwipeFindsAnExtraWordAgain)->Unit(benchmark::kMicrosecond);

// MASTERS is the board word MASTER with one letter more, and the extra words all begin with EXTRA,
// so it matches neither list in full though it shares a long beginning with a board word.
void BM_SwipeIsNoWord(benchmark::State& state) {
    WordBench b;
    for (auto _ : state) {
        b.words->CheckWord("MASTERS", false);
    }
}
BENCHMARK(BM_SwipeIsNoWord)->Unit(benchmark::kMicrosecond);

// The shortest board words have four letters, so AS can't match one.
void BM_SwipeOfTwoLetters(benchmark::State& state) {
    WordBench b;
    for (auto _ : state) b.words->CheckWord("AS", false);
}
BENCHMARK(BM_SwipeOfTwoLetters)->Unit(benchmark::kMicrosecond);

}  // namespace
