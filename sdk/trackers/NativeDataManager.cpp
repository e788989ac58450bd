/*
 * Sends one event with the device's display settings on the first open, from two triggers: a
 * direct call at start-up and a session-start listener that is registered only once.
 */
#include "sdk/trackers/NativeDataManager.h"

#include <string>

#include "sdk/analytics/Analytics.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::GameData {
namespace {

bool& Following() {
    static bool following = false;
    return following;
}

// Builds the listener from the same function and name on every call, so the removal is given one
// equal in content to the registered one.
Core::SessionTracker::Action NativeDataManagerSessionHook() {
    return Platform::MakeListener(&NativeDataManager::LogVisualPrefs, "LogVisualPrefs");
}

}  // namespace

void NativeDataManager::Init() {
    // Stands outside the Following guard: a repeated Init tries to log again but adds no second
    // listener.
    LogVisualPrefs();
    if (!Following()) {
        Following() = true;
        Core::SessionTracker::AddSessionStartListener(NativeDataManagerSessionHook());
    }
}

void NativeDataManager::LogVisualPrefs() {
    if (!Core::SessionTracker::IsFirstOpen()) return;
    Analytics::LogEvent("visual_prefs", {EventParam("darkMode", Tools::NativeData::IsDarkModeOn() ? "on" : "off"),
                                         EventParam("fontSize", std::to_string(Tools::NativeData::FontSize())),
                                         EventParam("displaySize", std::to_string(Tools::NativeData::DisplaySize()))});
}

void NativeDataManager::ResetForTests() {
    if (Following()) Core::SessionTracker::RemoveSessionStartListener(NativeDataManagerSessionHook());
    Following() = false;
}

}  // namespace Lanmere::Corvane::GameData
