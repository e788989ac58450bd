/*
 * Exports a texture in two steps: a PNG written to the cache folder, then a request to the photo
 * library that is answered later by message. SaveTexture stores the actions in the component, and
 * ReceiveMessage routes the answer to the handler that runs the matching one through AnswerSaver.
 * Successive saves share the stored actions and the file, so a new save replaces those of one
 * still waiting. Awake should run first, since it sets the receiver name given to the library.
 */
#include "game/profile/GallerySaver.h"

#include <functional>
#include <system_error>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/TemporaryCacheFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/services/PhotoLibrary.h"

namespace Game {
namespace {

using Platform::Engine::LogConsole;

// The answer's line, then the kept action (or the warning that there is none).
void AnswerSaver(bool kept, const std::function<void()>& invoke, const char* kind, const std::string& message,
                 void (*log)(std::string_view)) {
    // The kept flag is passed apart from invoke because the error and denied handlers wrap their
    // action in a lambda, which is non-empty even when the action is missing. Running it then
    // would throw std::bad_function_call.
    log(std::string("GallerySaver: OnSave") + kind + " called with message: " + message);
    LogConsole::Info(std::string("GallerySaver: ") + kind + " callback is null: " + (kept ? "False" : "True"));
    if (!kept) {
        LogConsole::Warning(std::string("GallerySaver: ") + kind + " callback is null, nothing to invoke");
        return;
    }
    LogConsole::Info(std::string("GallerySaver: Invoking ") + kind + " callback");
    invoke();
    LogConsole::Info(std::string("GallerySaver: ") + kind + " callback invoked successfully");
}

}  // namespace

std::filesystem::path GallerySaver::SavedFile() { return Platform::Engine::TemporaryCacheFolder::Path() / FILE_NAME; }

void GallerySaver::Awake() {
    SetEnabled(false);
    // Read once, so if the object is renamed later, answers still go to the old name unless this
    // field is changed too.
    callbackObjectName = Name();
    LogConsole::Info("GallerySaver: Initialized with callback object name: " + callbackObjectName + " (original: " +
                     callbackObjectName + ")");
}

void GallerySaver::SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture, std::function<void()> saveCallback,
                               std::function<void(const std::string&)> saveErrorCallback,
                               std::function<void(const std::string&)> saveDeniedCallback) {
    // A null texture ends the call before the actions are stored: none of the new ones runs, and
    // those of the previous save stay in place.
    if (texture == nullptr) {
        LogConsole::Error("GallerySaver: Texture is null!");
        return;
    }
    LogConsole::Info("GallerySaver: Saving texture on object " + Name() + " for receiver " + callbackObjectName + ", active: " +
                     (GetGameObject().ActiveInHierarchy() ? "True" : "False"));
    // Stored before the file is written, because a failed write already goes through OnSaveError
    // and needs the new error action.
    _saveCallback = std::move(saveCallback);
    _saveErrorCallback = std::move(saveErrorCallback);
    _onSaveDenied = std::move(saveDeniedCallback);
    const std::filesystem::path file = SavedFile();
    if (!texture->SavePng(file)) {
        // Not left silent: the player is told the save failed.
        OnSaveError("the picture cannot be written to " + file.string());
        return;
    }
    // This check only feeds the log and does not stop the save. The error_code overloads report a
    // file system failure without throwing.
    std::error_code code;
    const bool exists = std::filesystem::is_regular_file(file, code);
    const auto size = exists ? std::filesystem::file_size(file, code) : 0;
    LogConsole::Info("GallerySaver: Saved to " + file.string() + ", exists: " + (exists ? "True" : "False"));
    LogConsole::Info("GallerySaver: File size: " + std::to_string(size) + " bytes");
    // In the editor the success action runs before SaveTexture returns, and the photo library is
    // not contacted.
    if (Platform::Engine::Application::Current().Settings().IsEditor) {
        LogConsole::Info("GallerySaver: Simulating success in editor");
        if (_saveCallback) _saveCallback();
        return;
    }
    // The library gets the receiver's name but no method names, so the three method strings must
    // match the ones it sends.
    Platform::Services::PhotoLibrary::SaveImage(file, callbackObjectName);
}

void GallerySaver::OnSaveSuccess(const std::string& message) {
    AnswerSaver(static_cast<bool>(_saveCallback), _saveCallback, "Success", message, &LogConsole::Info);
}

void GallerySaver::OnSaveError(const std::string& message) {
    AnswerSaver(static_cast<bool>(_saveErrorCallback), [this, &message] { _saveErrorCallback(message); }, "Error", message,
                &LogConsole::Error);
}

void GallerySaver::OnSaveDenied(const std::string& message) {
    AnswerSaver(static_cast<bool>(_onSaveDenied), [this, &message] { _onSaveDenied(message); }, "Denied", message,
                &LogConsole::Warning);
}

bool GallerySaver::ReceiveMessage(std::string_view method, const std::string& message) {
    if (method == onSuccessMethod) {
        OnSaveSuccess(message);
        return true;
    }
    if (method == onErrorMethod) {
        OnSaveError(message);
        return true;
    }
    if (method == onDeniedMethod) {
        OnSaveDenied(message);
        return true;
    }
    return false;
}

}  // namespace Game
