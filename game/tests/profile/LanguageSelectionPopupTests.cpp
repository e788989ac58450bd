/*
 * Opens the language popup from an event and drives it by simulated taps, then reads the result
 * from the language service, the recorded analytics, the settings group's alpha and the loaded
 * scene. Open must come first in the tests that use the controller, because it sets the starting
 * language and builds the scene the controller lives in. The facade test builds a view directly
 * from a model. A second, parameterised fixture renders the popup off-screen and samples pixels to
 * compare the fill of the rows. Frames are stepped after opening, closing and scrolling, since the
 * fades and the recycling list need time to catch up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/LanguageSelectionScroll.h"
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
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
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
        // The base registrations go in first, then the inventory, language service and open event
        // that the popup needs on top of them.
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LanguageService>().FromNew();
        context.RegisterEvent<LanguageSelectionPopupOpenEvent>();
    }

    void Open() {
        // English has to be set before the popup opens, because the language at that moment is the
        // one back returns to and continue compares with.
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
        // The popup receives the canvas group through the event. It fades this group to 0 on
        // opening and back to 1 when it closes without a restart.
        open.SettingsCanvasGroup = settings_;
        Current().SendEvent(open, nullptr);
        // Sixty frames of 0.02 give 1.2 units of time, enough for the opening fade to reach its
        // end value.
        StepFrames(60, 0.02);
    }
    LanguageSelectionViewController& Controller() { return Resolve<LanguageSelectionViewController>(); }
    // Gives null once the popup has closed, so a test must not go through Shown() after back or
    // continue.
    LanguageSelectionView* Shown() { return dynamic_cast<LanguageSelectionView*>(Controller().view()); }
    LanguageService& Languages() { return Resolve<LanguageService>(); }
    static void Tap(BaseSoviButtonView* button) {
        // A fatal assertion returns only from Tap. With a null button the failure is recorded,
        // nothing is pressed, and the calling test carries on.
        ASSERT_NE(button, nullptr);
        button->Button()->PointerDownEvent();
        button->Button()->PointerUpEvent();
        button->Button()->Press();
    }
    // The full list's row showing the language's native name.
    SelectionButtonView* Row(const std::string& name) {
        // Searches the rows the list currently holds, by visible label, and skips rows without a
        // label. The list recycles its rows, so a language scrolled far away may have no row and
        // the result is null. Callers use native names, such as Deutsch.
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
    // State 1 is the full list. The facade test shows the other value, 0, while only the
    // suggestions are visible.
    EXPECT_EQ(Shown()->State(), 1);
    ASSERT_TRUE(Shown()->model.has_value());
    const auto& all = Shown()->model->AllOptions;
    ASSERT_EQ(all.size(), 13u);
    // The current language is moved to the front of the options, and the loop below checks that no
    // other option is marked as selected.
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
    // No frame runs between the tap and these checks, so the service, the localized texts and the
    // selection marks of both rows must change within the press itself.
    EXPECT_EQ(Languages().Language(), SoviLanguage::French);
    EXPECT_EQ(Lanmere::Corvane::Tools::Localization::GetText("ContinueText"), "Continuer");
    EXPECT_TRUE(french->IsSelected());
    EXPECT_FALSE(Row("English")->IsSelected());

    Tap(Shown()->backButton);
    Settle();
    // After the closing frames the controller has let go of its view. The language has returned to
    // English, and no change is reported, although French was applied for a while.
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
    // Going back to English makes the final choice equal to the opening one. Continue compares
    // these two languages and ignores the taps in between, so there is no report and no restart.
    Tap(Row("English"));
    Tap(Shown()->continueButton);
    Settle();
    EXPECT_TRUE(analytics_.languageChanges.empty());
    EXPECT_FLOAT_EQ(settings_->Alpha(), 1.0f);
    EXPECT_NE(App().Scenes().ActiveSceneName(), "Loader");
}

TEST_F(LanguageSelectionPopupTest, ContinueAfterAChangeReportsItDropsTheInLevelSavesAndRestartsThroughTheLoader) {
    // Both saves are stored beforehand so that their removal can be seen. They must go only when
    // the language really changes.
    App().Preferences().SetString(LanguageSelectionViewController::DAILY_SAVE_KEY, "{}");
    App().Preferences().SetString(LanguageSelectionViewController::LEVEL_SAVE_KEY, "{}");
    Open();
    Tap(Row("Deutsch"));
    Tap(Shown()->continueButton);
    Settle();
    ASSERT_EQ(analytics_.languageChanges.size(), 1u);
    // The report uses English names: tapping the row labelled Deutsch is reported as a change from
    // English to German.
    EXPECT_EQ(analytics_.languageChanges[0].previousLanguage, "English");
    EXPECT_EQ(analytics_.languageChanges[0].newLanguage, "German");
    EXPECT_EQ(analytics_.languageChanges[0].screen, "Settings");
    EXPECT_FALSE(App().Preferences().HasKey(LanguageSelectionViewController::DAILY_SAVE_KEY));
    EXPECT_FALSE(App().Preferences().HasKey(LanguageSelectionViewController::LEVEL_SAVE_KEY));
    EXPECT_EQ(Languages().Language(), SoviLanguage::German);
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::LOADER);
}

TEST_F(LanguageSelectionPopupTest, TheFacadeShowsTheSuggestionsInAContainerOfTheirHeightUntilAllAreAsked) {
    // The view is created straight from its template, without the controller, so the test supplies
    // the model and callback that the controller would otherwise give it.
    LanguageSelectionView& view = Platform::Engine::GameObject::Instantiate(LanguageSelectionView::Template(), nullptr);
    LanguageSelectionViewModel model;
    for (const SoviLanguage language : {SoviLanguage::English, SoviLanguage::French, SoviLanguage::German}) {
        // Both lists get the same three languages, so the short and the full list each have three
        // entries. The label is the same for all, which is why the buttons are picked by index
        // below.
        model.Options.push_back({static_cast<int>(language), "x", language == SoviLanguage::English});
        model.AllOptions.push_back({static_cast<int>(language), "x", language == SoviLanguage::English});
    }
    std::vector<int> chosen;
    model.OnSelected = [&chosen](int id) { chosen.push_back(id); };
    view.FacadeInitialize(model, {});
    EXPECT_TRUE(view.IsFacade());
    EXPECT_EQ(view.State(), 0);
    // Three buttons of 64 with two gaps of 12 between them: 192 + 24 = 216. The gaps number one
    // fewer than the buttons.
    EXPECT_FLOAT_EQ(view.buttonContainer->SizeDelta().y, 3 * 64 + 2 * 12);
    ASSERT_EQ(view.ShortListButtons().size(), 3u);
    EXPECT_FALSE(view.backButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.showAllButton->GetGameObject().ActiveSelf());
    Tap(view.ShortListButtons()[1]);
    // The callback receives the option's Id, which is the language's numeric value and not its
    // position in the list. The selection mark moves from the first button to the second.
    EXPECT_EQ(chosen, std::vector<int>{static_cast<int>(SoviLanguage::French)});
    EXPECT_TRUE(view.ShortListButtons()[1]->IsSelected());
    EXPECT_FALSE(view.ShortListButtons()[0]->IsSelected());
    Tap(view.showAllButton);
    // Asking for all hides the short buttons and fills the full list from AllOptions.
    EXPECT_EQ(view.State(), 1);
    EXPECT_FALSE(view.ShortListButtons()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.FullListRows().size(), 3u);
}


// The popup drawn off-screen at the phone's size and in a wide window: the rows the list shows take
// their fill, the current language's dark and the others' pale, and scrolling the list through shows
// all thirteen.
class LanguagePictureTest : public LanguageSelectionPopupTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Runs after the base constructor, so the parameter's size replaces the 390 by 844 set there.
    LanguagePictureTest() { Platform::Engine::Screen::SetResolution(GetParam().first, GetParam().second); }

    // Relative luminance from 0 for black to 1 for white. The weights add up to 1, so a grey keeps
    // the value of its single channel: 128 gives about 0.22, well below half, because sRGB values
    // are not linear in light.
    static double Luminance(Platform::Engine::Color32 p) {
        auto linear = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
    }
    // The screen box of the rectangle, y up: left, bottom, right, top.
    static std::array<float, 4> Box(const Platform::Engine::RectTransform& rect) {
        Platform::Engine::Vector2 corners[4];
        // Two opposite corners are enough for an upright rectangle: index 0 is the bottom left,
        // index 2 the top right.
        rect.GetWorldCorners(corners);
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    // The rows wholly inside the list's window, each with the luminance of its fill beside its label.
    std::vector<std::pair<std::string, double>> DrawnRows(Platform::Display::OffscreenDisplay& display) {
        // Rendering comes first, so the pixels match the scroll position at which the row boxes
        // are measured.
        const auto& frame = *display.Render();
        const auto window = Box(*Shown()->languageScroll->GetGameObject().GetComponentInParent<Platform::Engine::ScrollRect>()->GetGameObject().GetRectTransform());
        std::vector<std::pair<std::string, double>> rows;
        for (SelectionButtonView* row : Shown()->FullListRows()) {
            if (!row->GetGameObject().ActiveInHierarchy()) continue;
            const auto box = Box(*row->backgroundColorImage->GetRectTransform());
            // A row cut by the window's edge is skipped, because its sample point could lie
            // outside the list. The half-unit tolerance keeps a row that sits flush with the edge
            // in spite of rounding.
            if (box[1] < window[1] - 0.5f || box[3] > window[3] + 0.5f) continue;
            // Samples 6 percent in from the left edge at mid height, to hit the fill and not the
            // label. A row from 20 to 370 is read at x = 41.
            const float x = box[0] + 0.06f * (box[2] - box[0]);
            const float y = (box[1] + box[3]) / 2;
            // Boxes count y upwards and the frame counts rows downwards, so y is flipped: in a
            // frame 844 high, y = 600 becomes row 243.
            const auto p = frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
            rows.emplace_back(row->buttonText->GetText(), Luminance(p));
        }
        return rows;
    }
};

TEST_P(LanguagePictureTest, TheCurrentRowIsDarkTheOthersPaleAndTheListShowsAllThirteen) {
    Open();
    ASSERT_NE(Shown(), nullptr);
    // The display has the same size as the screen resolution, so box coordinates can be used
    // directly as pixel positions.
    Platform::Display::OffscreenDisplay display(GetParam().first, GetParam().second);
    std::set<std::string> seen;
    const auto top = DrawnRows(display);
    ASSERT_GE(top.size(), 4u);
    // English must come first, because top[0] is the dark reference the other rows are compared
    // with: each has to be more than 0.2 brighter.
    EXPECT_EQ(top[0].first, "English");
    for (const auto& [name, luminance] : top) {
        seen.insert(name);
        if (name == "English") {
            EXPECT_LT(luminance, 0.15) << name;
        } else {
            EXPECT_GT(luminance, top[0].second + 0.2) << name;
        }
    }
    auto* scroll = Shown()->languageScroll->GetGameObject().GetComponentInParent<Platform::Engine::ScrollRect>();
    // Position 1 is the top of the list and 0 the bottom. The unscrolled list was read above, so
    // these quarter steps cover the rest. Neighbouring positions may show the same rows, and the
    // set counts each name once.
    for (float position : {0.75f, 0.5f, 0.25f, 0.0f}) {
        scroll->SetVerticalNormalizedPosition(position);
        // The list needs a few frames to move its rows and give them new labels.
        StepFrames(10, 0.02);
        for (const auto& [name, luminance] : DrawnRows(display)) {
            seen.insert(name);
            // English is left out because its fill stays dark while it is the current language.
            // The others are held to a fixed limit here.
            if (name != "English") {
                EXPECT_GT(luminance, 0.2) << name << " at " << position;
            }
        }
    }
    EXPECT_EQ(seen.size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndWindow, LanguagePictureTest, ::testing::Values(std::make_pair(390, 844), std::make_pair(1280, 800)));

}  // namespace
}  // namespace Game::Tests
