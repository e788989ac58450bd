#pragma once

#include <string>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "sdk/core/localization/Localization.h"
#include "platform/engine/GameObject.h"

namespace Game::Tests {

// Word checking in a game scene: the project context holds the player inventory, the sound and
// haptic stand-ins, the frame hub and the app-wide events; the scene the game-scene events, the text
// toasts (recorded) and the word controller TController. Start(level) sends the level's NewGameEvent.
template <class TController>
class WordFixture : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<SoundManager>().FromNew();
        context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        EventRegistration::Register(context, EventScope::App);
    }

    TController& Start(Level& level) {
        MakeScene([](Context& context) {
            EventRegistration::Register(context, EventScope::Game);
            InstallTextToasts(context);
            context.Register<TController>().FromNew().NonLazy();
        });
        level.Initialize();
        Current().SendEvent(NewGameEvent{{}, &level, nullptr}, nullptr);
        return Resolve<TController>();
    }

    // A board word with its main and alternative form and its difficulty set as the board does.
    static Word MakeWord(std::string v, std::string a = "", WordDifficulty difficulty = WordDifficulty::Default) {
        Word word;
        word.V = std::move(v);
        word.A = std::move(a);
        word.SetWordDifficulty(difficulty);
        return word;
    }
    // Gives the word `count` new cells (in a scene object each).
    std::vector<Cell*> GiveCells(Word& word, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Cell& cell = Platform::Engine::GameObject::Create("Cell").AddComponent<Cell>();
            cell.words.push_back(&word);
            word.Cells.push_back(&cell);
        }
        return word.Cells;
    }

    std::vector<std::string_view>& Sounds() { return played_.sounds; }
    std::vector<VibrationType>& Haptics() { return played_.haptics; }
    // The texts of the toasts shown so far, and the localised text of a key.
    std::vector<std::string>& Toasts() { return Resolve<RecordingTextToasts>().shown; }
    static std::string Text(const char* key) { return Lanmere::Corvane::Tools::Localization::GetText(key); }

    PlayedFeedback played_;   // every sound and haptic asked for, from the start
};

}  // namespace Game::Tests
