/*
 * Passes each setting straight to and from the engine's preferences and keeps no copy of its own,
 * so separate instances share the same values.
 */
#include "game/shell/settings/SettingsService.h"

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"

namespace Game {
namespace {

using Platform::Engine::Prefs;

}  // namespace

float SettingsService::GetSoundVolume() const { return Prefs().GetFloat(SOUND_KEY, 1.0f); }
float SettingsService::GetMusicVolume() const { return Prefs().GetFloat(MUSIC_KEY, 1.0f); }
float SettingsService::GetAmbientSoundVolume() const { return Prefs().GetFloat(AMBIENT_KEY, 1.0f); }
bool SettingsService::GetHapticStatus() const { return Prefs().GetInt(HAPTIC_KEY, 1) == 1; }

void SettingsService::SetSound(float volume) { Prefs().SetFloat(SOUND_KEY, volume); }
void SettingsService::SetMusic(float volume) { Prefs().SetFloat(MUSIC_KEY, volume); }
void SettingsService::SetAmbient(float volume) { Prefs().SetFloat(AMBIENT_KEY, volume); }
// Stores exactly 1 or 0 because GetHapticStatus compares with 1; another nonzero number would read
// as off.
void SettingsService::SetHaptic(bool on) { Prefs().SetInt(HAPTIC_KEY, on ? 1 : 0); }

}  // namespace Game
