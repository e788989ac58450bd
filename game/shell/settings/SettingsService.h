#pragma once

namespace Game {

// The player's sound, music and ambient-sound volumes and the haptics switch, in the engine's
// preference store ("settings_sound_key", "settings_music_key", "settings_ambient_key" as floats,
// 1 when absent; "settings_haptic_key" as 1 or 0, on when absent). Written at once on every set,
// values stored as given (no clamping). Haptics are on only for a stored 1. App-wide, lazy.
class SettingsService {
public:
    static constexpr const char* SOUND_KEY = "settings_sound_key";
    static constexpr const char* MUSIC_KEY = "settings_music_key";
    static constexpr const char* AMBIENT_KEY = "settings_ambient_key";
    static constexpr const char* HAPTIC_KEY = "settings_haptic_key";

    float GetSoundVolume() const;
    float GetMusicVolume() const;
    float GetAmbientSoundVolume() const;
    bool GetHapticStatus() const;

    void SetSound(float volume);
    void SetMusic(float volume);
    void SetAmbient(float volume);
    void SetHaptic(bool on);
};

}  // namespace Game
