/*
 * Writes a texture to a cached PNG and passes its path to a Java plug-in, whose answer comes back
 * as a named message. SaveTexture keeps the two actions in the component and ReceiveMessage leads
 * to the one that fits the answer. They stay stored after an answer, until the next save replaces
 * them.
 */
#include "game/profile/GallerySaverAndroid.h"

#include <utility>

#include "platform/engine/AndroidPermission.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/TemporaryCacheFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/services/AndroidJava.h"

namespace Game {

using Platform::Engine::AndroidPermission;
using Platform::Engine::LogConsole;

std::filesystem::path GallerySaverAndroid::SavedFile() { return Platform::Engine::TemporaryCacheFolder::Path() / FILE_NAME; }

void GallerySaverAndroid::Start() {
    // Until this has run, a save gives the plug-in the field's default name as the receiver.
    callbackObjectName = Name();
    LogConsole::Info("GallerySaver: Initialized with callback object name: " + callbackObjectName + " (original: " +
                     callbackObjectName + ")");
}

void GallerySaverAndroid::SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture, std::function<void()> successCallback,
                                      std::function<void(const std::string&)> errorCallback) {
    // A null texture returns with no action run and the previously stored ones unchanged.
    if (texture == nullptr) return;
    // Both actions must be in place before the write below, whose failure is reported through
    // OnSaveError.
    _successCallback = std::move(successCallback);
    _errorCallback = std::move(errorCallback);
    if (!AndroidPermission::HasUserAuthorizedPermission(AndroidPermission::ExternalStorageWrite)) {
        AndroidPermission::RequestUserPermission(AndroidPermission::ExternalStorageWrite);
        LogConsole::Info("WRITE_EXTERNAL_STORAGE izni istendi.");
    }
    const std::filesystem::path file = SavedFile();
    if (!texture->SavePng(file)) {
        // Not left silent: the player is told the save failed.
        OnSaveError("the picture cannot be written to " + file.string());
        return;
    }
    // The method names sent here are the same fields ReceiveMessage compares with, so changing one
    // while an answer is pending leaves that answer unmatched.
    Platform::Services::AndroidJava::CallStatic(PLUGIN_CLASS, PLUGIN_METHOD, file.string(), callbackObjectName, onSuccessMethod,
                                                onErrorMethod);
}

void GallerySaverAndroid::OnSaveSuccess() {
    LogConsole::Info("📸 Android: Kaydetme başarılı!");
    if (_successCallback) _successCallback();
}

void GallerySaverAndroid::OnSaveError(const std::string& message) {
    LogConsole::Error("📸 Android: Kaydetme hatası: " + message);
    if (_errorCallback) _errorCallback(message);
}

bool GallerySaverAndroid::ReceiveMessage(std::string_view method, const std::string& message) {
    if (method == onSuccessMethod) {
        OnSaveSuccess();
        return true;
    }
    if (method == onErrorMethod) {
        OnSaveError(message);
        return true;
    }
    return false;
}

}  // namespace Game
