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

// Saves a picture to the device's gallery: writes it as PNG "saved.png" into the temporary cache
// folder (overwriting the last one), asks for the storage permission when the app lacks it (without
// waiting for the answer) and hands the file to the maker's gallery plug-in
// (com.lanmere.gallery.GallerySaver, "saveImage"). The plug-in answers later by a message to this
// component's object by name: OnSaveSuccess, or OnSaveError with its reason, which reach the kept
// actions of the last save. The object's name therefore must be unique in the loaded scenes; Start
// takes it as the receiver's name. A picture that cannot be written reaches the error action at once.
// The plug-in's own failure to run (a missing Java class) is thrown to the caller. Main thread.
class GallerySaverAndroid final : public Platform::Engine::Cloneable<GallerySaverAndroid>,
                                  public Platform::Engine::IMessageReceiver {
public:
    static constexpr const char* FILE_NAME = "saved.png";
    static constexpr const char* PLUGIN_CLASS = "com.lanmere.gallery.GallerySaver";
    static constexpr const char* PLUGIN_METHOD = "saveImage";

    std::string callbackObjectName = "GallerySaverAndroid";
    std::string onSuccessMethod = "OnSaveSuccess";
    std::string onErrorMethod = "OnSaveError";

    void SaveTexture(const std::shared_ptr<Platform::Engine::Texture2D>& texture, std::function<void()> successCallback,
                     std::function<void(const std::string&)> errorCallback);
    void OnSaveSuccess();
    void OnSaveError(const std::string& message);

    bool ReceiveMessage(std::string_view method, const std::string& message) override;

    // Where the picture handed to the plug-in goes: "saved.png" in the temporary cache folder.
    static std::filesystem::path SavedFile();

protected:
    void Start() override;

private:
    std::function<void()> _successCallback;
    std::function<void(const std::string&)> _errorCallback;
};

}  // namespace Game
