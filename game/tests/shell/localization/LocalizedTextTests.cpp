/*
 * Checks how localized text components take their words from a language table, follow a change of
 * language, and behave when their key changes or is missing. The fixture writes two small tables,
 * installs a DeveloperData that points at them and resets Localization, so that each test starts
 * from known content. A test builds a component through Add, drives it with SetLanguage and reads
 * the result back with GetText. Localization, DeveloperData and SoviLocalization::DebugMode are
 * static state shared by the whole process, so the destructor puts them back for the tests that
 * follow.
 */
#include "game/shell/localization/LocalizedButtonText.h"
#include "game/shell/localization/LocalizedLabelText.h"
#include "game/shell/localization/LocalizedText.h"
#include "game/shell/localization/SoviLocalization.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Language;
using Lanmere::Corvane::Tools::Localization;
using Platform::Engine::GameObject;
using Platform::Engine::Text;

// Two languages of our own, followed by the components.
class LocalizedTextTest : public Tests::GameFixture {
protected:
    LocalizedTextTest() {
        WriteContent("Texts/English", R"({"TextDict":{"title":"Words","play":"Play"}})");
        WriteContent("Texts/French", R"({"TextDict":{"title":"Mots","play":"Jouer"}})");
        auto developer = std::make_unique<Lanmere::Corvane::Core::DeveloperData>();
        developer->LocalizationData.emplace();
        developer->LocalizationData->Tables = {{Language::English, "Texts/English"}, {Language::French, "Texts/French"}};
        developer->AutoLocalization = true;
        Lanmere::Corvane::Core::DeveloperData::SetInstanceForTests(std::move(developer));
        // Comes after the new DeveloperData is installed, so that nothing kept from an earlier
        // test's tables answers for these.
        Localization::ResetForTests();
        SoviLocalization::DebugMode = false;
    }
    ~LocalizedTextTest() override {
        SoviLocalization::DebugMode = false;
        Localization::ResetForTests();
        Lanmere::Corvane::Core::DeveloperData::ResetInstance();
    }

    template <class T>
    T& Add(const char* key) {
        // The key doubles as the object's name. The Text has to exist before the localized
        // component, which takes a pointer to it.
        GameObject& object = GameObject::Create(key);
        Text& element = object.AddComponent<Text>();
        return object.AddComponent<T>(key, &element);
    }
};

TEST_F(LocalizedTextTest, ButtonTextsStandBetweenBracketsAndReadBackWithThem) {
    auto& button = Add<LocalizedButtonText>("play");
    EXPECT_EQ(button.GetText(), "<< Play >>");
    EXPECT_EQ(button.Text()->GetText(), "<< Play >>");
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(button.GetText(), "<< Jouer >>");
    EXPECT_EQ(Add<LocalizedText>("play").GetText(), "Jouer");
}

TEST_F(LocalizedTextTest, ANewKeyKeepsTheTextAndTheSubscriptionOfTheFirstKey) {
    auto& label = Add<LocalizedLabelText>("title");
    // Key() follows the new key but the words do not: the label stays on "Words" and turns to
    // "Mots", the French for "title", rather than "Jouer".
    label.SetNewKey("play");
    EXPECT_EQ(label.Key(), "play");
    EXPECT_EQ(label.GetText(), "Words");
    Localization::SetLanguage(Language::French);
    EXPECT_EQ(label.GetText(), "Mots");
    // Destroyed, it leaves the first key's list: a further change reaches nothing freed.
    GameObject::Destroy(label.GetGameObject());
    Step();
    Localization::SetLanguage(Language::English);
    EXPECT_EQ(Add<LocalizedLabelText>("title").GetText(), "Words");
}

TEST_F(LocalizedTextTest, AMissingKeyShowsItselfOnlyWithAdminAndDebugModeOn) {
    struct Case {
        bool admin;
        bool debug;
        const char* expected;
    };
    for (const Case& c : {Case{false, false, "%@"}, Case{true, false, "%@"}, Case{false, true, "%@"},
                          Case{true, true, "NoSuchKey"}}) {
        SCOPED_TRACE(testing::Message() << "admin " << c.admin << ", debug " << c.debug);
        Lanmere::Corvane::Admin::SuperUser::SetActiveForTests(c.admin);
        SoviLocalization::DebugMode = c.debug;
        EXPECT_EQ(SoviLocalization::GetText("NoSuchKey"), c.expected);
        // A key the table holds reads the same in all four cases, so the two flags matter for
        // missing keys alone.
        EXPECT_EQ(SoviLocalization::GetText("title"), "Words");
    }
}

}  // namespace
}  // namespace Game
