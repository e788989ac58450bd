/*
 * Reads and writes two integer flags in the engine's preferences; an absent key reads as 0, so a
 * fresh installation is on its first run with no language chosen.
 */
#include "game/shell/settings/GameInfo.h"

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using Platform::Engine::Prefs;

}  // namespace

bool GameInfo::IsFirstRun() { return Prefs().GetInt(FIRST_RUN_KEY, 0) < 1; }
bool GameInfo::LanguageSelectionShowed() { return Prefs().GetInt(LANGUAGE_SELECT_KEY, 0) > 0; }
void GameInfo::SetFirstRun() { Prefs().SetInt(FIRST_RUN_KEY, 1); }
void GameInfo::SetLanguageSelectionShowed() { Prefs().SetInt(LANGUAGE_SELECT_KEY, 1); }

}  // namespace Game
