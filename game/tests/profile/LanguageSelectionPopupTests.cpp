#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/LanguageSelectionView.h"
#include "game/profile/LanguageSelectionViewController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/LanguageSelectionPopupOpenEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/SelectionButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

// The language popup over the settings screen (a canvas group of the test stands for it): every
// language listed, a tap applied at once, back restoring the opening language, continue after a
// change restarting through the loader.
namespace Game::Tests {
namespace {

class LanguageSelectionPopupTest : public PopupFixture {
protected:
    LanguageSelectionPopupTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::Engine::Screen::SetResolution(390, 844);
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.RegisterEvent<LanguageSelectionPopupOpenEvent>();
    }

    void Open() {
        Resolve<LanguageService>().SetLanguage(SoviLanguage::English);
        App().Scenes().Register("Loader", [] {});
        App().Scenes().Register("Menu", [] {});
        SceneController::LoadMenu();   // the settings screen stands over the menu
        StepFrames(2);
        settings_ = &Platform::Engine::GameObject::Create("Settings").AddComponent<Platform::Engine::CanvasGroup>();
        PopupScene([](Context& context) {
            context.RegisterFactory<LanguageSelectionView, LanguageSelectionPopupFactory>(&LanguageSelectionView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<ILanguageSelectionView>>();
            context.Register<LanguageSelectionViewController>().FromNew().NonLazy();
        });
        LanguageSelectionPopupOpenEvent open;
        open.SettingsCanvasGroup = settings_;
        Current().SendEvent(open, nullptr);
        StepFrames(60, 0.02);
    }
    LanguageSelectionViewController& Controller() { return Resolve<LanguageSelectionViewController>(); }
    LanguageSelectionView* Shown() { return dynamic_cast<LanguageSelectionView*>(Controller().view()); }
    LanguageService& Languages() { return Resolve<LanguageService>(); }
    static void Tap(BaseSoviButtonView* button) {
        ASSERT_NE(button, nullptr);
        button->Button()->PointerDownEvent();
        button->Button()->PointerUpEvent();
        button->Button()->Press();
    }
    // The full list's row showing the language's native name.
    SelectionButtonView* Row(const std::string& name) {
        for (SelectionButtonView* row : Shown()->FullListRows()) {
            if (row->buttonText != nullptr && row->buttonText->GetText() == name) return row;
        }
        return nullptr;
    }
    void Settle() { StepFrames(60, 0.02); }

    Platform::Engine::CanvasGroup* settings_ = nullptr;
};

TEST_F(LanguageSelectionPopupTest, ItOpensOverTheFadedSettingsWithEveryLanguageTheCurrentFirst) {
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FLOAT_EQ(settings_->Alpha(), 0.0f);
    EXPECT_EQ(Shown()->State(), 1);
    ASSERT_TRUE(Shown()->model.has_value());
    const auto& all = Shown()->model->AllOptions;
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[0].Id, static_cast<int>(SoviLanguage::English));
    EXPECT_TRUE(all[0].isSelected);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_FALSE(all[i].isSelected) << all[i].Text;
    // The rows on screen come from the recycling list, the current one selected.
    ASSERT_GE(Shown()->FullListRows().size(), 6u);
    ASSERT_NE(Row("English"), nullptr);
    EXPECT_TRUE(Row("English")->IsSelected());
    EXPECT_EQ(analytics_.popupOpens.back(), AnalyticsPopupType::LanguageSelection);
}

TEST_F(LanguageSelectionPopupTest, ATapAppliesAtOnceAndBackRestoresTheOpeningLanguageWithoutAReport) {
    Open();
    SelectionButtonView* french = Row("Fran\u00e7ais");
    ASSERT_NE(french, nullptr);
    Tap(french);
    EXPECT_EQ(Languages().Language(), SoviLanguage::French);
    EXPECT_EQ(Lanmere::Corvane::Tools::Localization::GetText("ContinueText"), "Continuer");
    EXPECT_TRUE(french->IsSelected());
    EXPECT_FALSE(Row("English")->IsSelected());

    Tap(Shown()->backButton);
    Settle();
    EXPECT_EQ(Controller().view(), nullptr);
    EXPECT_EQ(Languages().Language(), SoviLanguage::English);
    EXPECT_EQ(Lanmere::Corvane::Tools::Localization::GetText("ContinueText"), "Continue");
    EXPECT_TRUE(analytics_.languageChanges.empty());
    EXPECT_FLOAT_EQ(settings_->Alpha(), 1.0f);
    EXPECT_NE(App().Scenes().ActiveSceneName(), "Loader");
}

TEST_F(LanguageSelectionPopupTest, ContinueWithTheOpeningLanguageFadesTheSettingsBack) {
    Open();
    Tap(Row("Fran\u00e7ais"));
    Tap(Row("English"));
    Tap(Shown()->continueButton);
    Settle();
    EXPECT_TRUE(analytics_.languageChanges.empty());
    EXPECT_FLOAT_EQ(settings_->Alpha(), 1.0f);
    EXPECT_NE(App().Scenes().ActiveSceneName(), "Loader");
}

TEST_F(LanguageSelectionPopupTest, ContinueAfterAChangeReportsItDropsTheInLevelSavesAndRestartsThroughTheLoader) {
    App().Preferences().SetString(LanguageSelectionViewController::DAILY_SAVE_KEY, "{}");
    App().Preferences().SetString(LanguageSelectionViewController::LEVEL_SAVE_KEY, "{}");
    Open();
    Tap(Row("Deutsch"));
    Tap(Shown()->continueButton);
    Settle();
    ASSERT_EQ(analytics_.languageChanges.size(), 1u);
    EXPECT_EQ(analytics_.languageChanges[0].previousLanguage, "English");
    EXPECT_EQ(analytics_.languageChanges[0].newLanguage, "German");
    EXPECT_EQ(analytics_.languageChanges[0].screen, "Settings");
    EXPECT_FALSE(App().Preferences().HasKey(LanguageSelectionViewController::DAILY_SAVE_KEY));
    EXPECT_FALSE(App().Preferences().HasKey(LanguageSelectionViewController::LEVEL_SAVE_KEY));
    EXPECT_EQ(Languages().Language(), SoviLanguage::German);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::LOADER);
}

TEST_F(LanguageSelectionPopupTest, TheFacadeShowsTheSuggestionsInAContainerOfTheirHeightUntilAllAreAsked) {
    LanguageSelectionView& view = Platform::Engine::GameObject::Instantiate(LanguageSelectionView::Template(), nullptr);
    LanguageSelectionViewModel model;
    for (const SoviLanguage language : {SoviLanguage::English, SoviLanguage::French, SoviLanguage::German}) {
        model.Options.push_back({static_cast<int>(language), "x", language == SoviLanguage::English});
        model.AllOptions.push_back({static_cast<int>(language), "x", language == SoviLanguage::English});
    }
    std::vector<int> chosen;
    model.OnSelected = [&chosen](int id) { chosen.push_back(id); };
    view.FacadeInitialize(model, {});
    EXPECT_TRUE(view.IsFacade());
    EXPECT_EQ(view.State(), 0);
    EXPECT_FLOAT_EQ(view.buttonContainer->SizeDelta().y, 3 * 64 + 2 * 12);
    ASSERT_EQ(view.ShortListButtons().size(), 3u);
    EXPECT_FALSE(view.backButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.showAllButton->GetGameObject().ActiveSelf());
    Tap(view.ShortListButtons()[1]);
    EXPECT_EQ(chosen, std::vector<int>{static_cast<int>(SoviLanguage::French)});
    EXPECT_TRUE(view.ShortListButtons()[1]->IsSelected());
    EXPECT_FALSE(view.ShortListButtons()[0]->IsSelected());
    Tap(view.showAllButton);
    EXPECT_EQ(view.State(), 1);
    EXPECT_FALSE(view.ShortListButtons()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.FullListRows().size(), 3u);
}

}  // namespace
}  // namespace Game::Tests
