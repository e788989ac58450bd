#pragma once

#include <string>
#include <string_view>

namespace Platform::Engine {

// The device's runtime permissions as the app tests and asks for them. Here every permission is
// granted unless a test refuses it; a request shows no dialog and changes no answer (a refused
// permission stays refused), and it returns at once, as on a device, where the player's choice
// comes later. Requests are counted for tests. Main thread.
class AndroidPermission {
public:
    AndroidPermission() = delete;

    static constexpr const char* ExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    static void RequestUserPermission(std::string_view permission);

    // Tests: refuse (or grant again) a permission; how often it was requested.
    static void SetRefusedForTests(std::string_view permission, bool refused);
    static int RequestCount(std::string_view permission);
    static void ResetForTests();
};

}  // namespace Platform::Engine
