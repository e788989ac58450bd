/*
 * Shows a localised text component from small English and French tables and checks when it follows
 * a change of language. With auto localisation on it follows until its object is destroyed; with
 * it off it shows its text once and removes itself. Each test calls Configure before creating the
 * component, because adding it already looks up the text.
 */
#include "sdk/core/localization/BaseLocalizedText.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using GameData::Language;
using Platform::Engine::GameObject;

// A localised text that keeps what it shows.
class PlainLocalizedText final : public Platform::Engine::Cloneable<PlainLocalizedText, BaseLocalizedText<>> {
public:
    explicit PlainLocalizedText(std::string key) : Cloneable(std::move(key)) {}
    void SetText(const std::string& text) override { shown = text; }
    std::string GetText() const override { return shown; }
    std::string shown;
};

class BaseLocalizedTextTest : public Tests::CorvaneFixture {
protected:
    BaseLocalizedTextTest() {
        App().Content().SetContentFolder(content_.Path());
        // The file name without its extension is the table name that Configure sets for the
        // language.
        std::ofstream(content_.Path() / "English.json") << R"({"TextDict":{"title":"Words"}})";
        std::ofstream(content_.Path() / "French.json") << R"({"TextDict":{"title":"Mots"}})";
        Step();
    }
    // Localization and the developer data are shared by the whole process, so both are reset to
    // keep this test's tables out of the next one.
    ~BaseLocalizedTextTest() override {
        Localization::ResetForTests();
        Core::DeveloperData::ResetInstance();
    }

    static void Configure(bool autoLocalization) {
        auto developer = std::make_unique<Core::DeveloperData>();
        developer->LocalizationData.emplace();
        developer->LocalizationData->Tables = {{Language::English, "English"}, {Language::French, "French"}};
        developer->AutoLocalization = autoLocalization;
        Core::DeveloperData::SetInstanceForTests(std::move(developer));
        // Comes after the new data is in place, so Localization starts afresh from these tables
        // and not from what it held before.
        Localization::ResetForTests();
    }

    Tests::TemporaryFolder content_;
};

TEST_F(BaseLocalizedTextTest, FollowsLanguageChangesUntilDestroyed) {
    Configure(true);
    GameObject& object = GameObject::Create("Title");
    auto& text = object.AddComponent<PlainLocalizedText>("title");
    EXPECT_EQ(text.GetText(), "Words");
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(text.GetText(), "Mots");

    GameObject::Destroy(object);
    // Lets a frame pass after Destroy, so the component is gone before the language changes.
    Step();
    Localization::SetLanguage(Language::English);  // a destroyed text is no longer called
    EXPECT_EQ(Localization::GetText("title"), "Words");
}

TEST_F(BaseLocalizedTextTest, WithoutAutoLocalizationShowsOnceAndRemovesItself) {
    Configure(false);
    GameObject& object = GameObject::Create("Title");
    auto& text = object.AddComponent<PlainLocalizedText>("title");
    EXPECT_EQ(text.GetText(), "Words");
    // The component removes itself by the end of this frame, so the text reference must not be
    // used from here on and the object is asked instead.
    Step();
    EXPECT_EQ(object.GetComponent<PlainLocalizedText>(), nullptr);
    Localization::SetLanguage(Language::French);  // would reach a freed component if it still followed
    EXPECT_EQ(Localization::GetLanguage(), Language::French);
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
