#pragma once

#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/startup/Initializer.h"

namespace Game::Tests {

// The menu of a later launch (1080 x 1920), with the daily puzzle's screens as
// the menu scene registers them; MenuUI() is the menu's UI context.
class DailyMenuFixture : public GameFixture {
protected:
    // The player on `level`; with `dailyButtonShown` the daily button's tutorial was done earlier.
    explicit DailyMenuFixture(int level = 7, bool dailyButtonShown = false) {
        GameInfo::SetFirstRun();
        App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(level));
        if (dailyButtonShown) App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".DailyPlayButtonTutorial", "1");
        StartFromLoader();
        Platform::Engine::Screen::SetResolution(1080, 1920);
        StepUntilMenu();
        StepFrames(60);
    }

    Context& MenuUI() { return *Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0); }
    // Steps `seconds` of the manual clock in frames of 1/60 s.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step(1.0 / 60);
    }
};

}  // namespace Game::Tests
