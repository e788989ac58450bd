#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectMessages.h"

namespace Platform::Engine { class Texture2D; }

namespace Game {

// The other platform's gallery saver, the counterpart of GallerySaverAndroid: writes the picture as
// PNG "saved.png" into the temporary cache folder (overwriting the last one), logs what it wrote and
// keeps the three actions of the save; the platform's photo library (PhotoLibrary) answers later by
// a message to this component's object by name: OnSaveSuccess, OnSaveError or OnSaveDenied, each
// with its message, which reach the kept action of their kind (a missing one is logged). Inside an
// editor the success is simulated at once. It takes no per-frame updates: it disables itself when
// created and takes its object's name as the receiver's name then. A picture that cannot be
// written reaches the error action at once. Main thread.
class GallerySaver final : public Platform::Engine::Cloneable<GallerySaver>, public Platform::Engine::IMessageReceiver {
public:
    static constexpr const char* FILE_NAME = "saved.png";

    std::string callbackObjectName = "SerenityPopup";
    std::string onSuccessMethod = "OnSaveSuccess";
    std::string onErrorMethod = "OnSaveError";
    std::string onDeniedMethod = "OnSaveDenied";

    void SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture, std::function<void()> saveCallback,
                     std::function<void(const std::string&)> saveErrorCallback,
                     std::function<void(const std::string&)> saveDeniedCallback);
    void OnSaveSuccess(const std::string& message);
    void OnSaveError(const std::string& message);
    void OnSaveDenied(const std::string& message);

    bool ReceiveMessage(std::string_view method, const std::string& message) override;

    // Where the picture handed to the photo library goes: "saved.png" in the temporary cache folder.
    static std::filesystem::path SavedFile();

protected:
    void Awake() override;

private:
    std::function<void()> _saveCallback;
    std::function<void(const std::string&)> _saveErrorCallback;
    std::function<void(const std::string&)> _onSaveDenied;
};

}  // namespace Game
