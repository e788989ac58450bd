// Stand-in: applies the cloud copy's level and set numbers and reloads the saved features (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the cloud-save helper, which applies the cloud copy's level and set numbers and
// reloads the daily, arena, streak and quest data when the cloud copy changes. This build has no
// cloud copy: StartUp (called by the loader) only counts its calls, nobody is signed in and the
// settings screen is told not to offer the account entry.
class CloudSaveHelper final {
public:
    // Would subscribe the helper to cloud user-data changes and to admin activation.
    void StartUp() { ++startUps; }
    bool IsCloudSaveConnected() const { return false; }
    bool ShouldShowCloudSaveButton() const { return false; }

    int startUps = 0;
};

}  // namespace Game
