/*
 * Saves pictures through the Java call that game code would make and checks the three places where
 * the outcome shows: the Gallery folder, the message sent to a named game object, and the plugin's
 * record. Save makes the call and then steps one frame, so the answer has been delivered when the
 * test looks.
 */
#include "platform/services/GalleryPlugin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/AndroidPermission.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectMessages.h"
#include "platform/services/AndroidJava.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Services {
namespace {

using Engine::AndroidPermission;

// Notes each message as "method:message". The list is borrowed from the test body, which ends
// before the application destroys this component, so nothing that runs at destruction may write to
// it.
class Receiver final : public Engine::Cloneable<Receiver>, public Engine::IMessageReceiver {
public:
    explicit Receiver(std::vector<std::string>* heard = nullptr) : heard_(heard) {}
    bool ReceiveMessage(std::string_view method, const std::string& message) override {
        if (heard_ != nullptr) heard_->push_back(std::string(method) + ":" + message);
        return true;
    }

private:
    std::vector<std::string>* heard_;
};

class GalleryPluginTest : public Engine::Tests::EngineFixture {
protected:
    GalleryPluginTest() { GalleryPlugin::Install(DataFolder()); }
    // This runs before the base destructor, so the plugin is uninstalled while the application and
    // its data folder still exist.
    ~GalleryPluginTest() override {
        GalleryPlugin::Uninstall();
        AndroidJava::ResetForTests();
        AndroidPermission::ResetForTests();
    }
    void Save(const std::filesystem::path& file) {
        // The order is path, receiving object, success method, error method. The literals are
        // wrapped so that each argument is a std::string and not a const char*.
        AndroidJava::CallStatic(GalleryPlugin::ClassName, GalleryPlugin::SaveImageMethod, file.string(), std::string("Saver"),
                                std::string("OnSaveSuccess"), std::string("OnSaveError"));
        Step();
    }
};

TEST_F(GalleryPluginTest, ACopyGoesIntoTheGalleryAndEachFailureIsAnsweredWithItsReason) {
    std::vector<std::string> heard;
    // The first step starts the application before the receiver is added.
    Step();
    Engine::GameObject::Create("Saver").AddComponent<Receiver>(&heard);
    const std::filesystem::path picture = DataFolder() / "picture.png";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Save copies them.
    std::ofstream(picture, std::ios::binary) << "png bytes";

    Save(picture);
    Save(picture);
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() / "Gallery" / "image_1.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() / "Gallery" / "image_2.png")) << "the gallery keeps every picture";

    Save(DataFolder() / "missing.png");
    // Refused only after the missing file was tried, and followed by a picture that exists, so
    // each failure has a single possible reason.
    AndroidPermission::SetRefusedForTests(AndroidPermission::ExternalStorageWrite, true);
    Save(picture);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnSaveSuccess:", "OnSaveSuccess:",
                                               "OnSaveError:File not found: " + (DataFolder() / "missing.png").string(),
                                               "OnSaveError:Permission denied"}));
    // One line per call, the two failed ones included.
    const std::vector<std::string> lines = GalleryPlugin::Record().Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(R"("call":"saveImage","path":")" + picture.string() +
                            R"(","object":"Saver","success":"OnSaveSuccess","error":"OnSaveError","answer":"OnSaveSuccess")"),
              std::string::npos)
        << lines[0];
}

TEST_F(GalleryPluginTest, ACallWithoutItsFourTextsFailsAsAJavaCallDoes) {
    EXPECT_THROW(AndroidJava::CallStatic(GalleryPlugin::ClassName, GalleryPlugin::SaveImageMethod, std::string("a.png")),
                 AndroidJavaException);
    // The count is right this time, but the arguments are integers, not texts.
    EXPECT_THROW(AndroidJava::CallStatic(GalleryPlugin::ClassName, GalleryPlugin::SaveImageMethod, 1, 2, 3, 4), AndroidJavaException);
}

}  // namespace
}  // namespace Platform::Services
