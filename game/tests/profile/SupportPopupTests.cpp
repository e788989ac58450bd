/*
 * Drives the support sheet as a player would: an event opens it, a press on a row picks an option,
 * and the tests read the resulting toast, analytics line, composed mail or report rows. Begin
 * builds the project and the popup scene, sends the opening event and finds the sheet, so it has
 * to run before Tap. The tests set the scene, game mode and sound that feed the report before
 * calling it. Two parameterized suites reuse the fixture, one for the options that only thank the
 * player and one that renders the sheet at two sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/ui/Button.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/profile/SupportPopupView.h"
#include "game/profile/SupportPopupViewController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/ActionSheetButtonView.h"
#include "game/ui/popups/BaseActionSheetView.h"
#include "game/ui/popups/PopupFactory.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/CallRecording.h"
#include "platform/services/HelpDeskClient.h"
#include "platform/tests/support/RecordedCalls.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/HelpCenter.h"

namespace Game {
namespace {

using Platform::Services::HelpDeskClient;

// The daily level the game scene plays in these tests.
class SupportLevelService final : public BaseLevelService {
public:
    std::string LevelsPath() const override { return "DailyLevels/"; }
    // The name is fixed, so the level does not depend on the day the tests run.
    std::string GetUniqueName() override { return "0_0_1"; }
    std::string LevelCacheKey() const override { return DAILY_LEVEL_CACHE_KEY; }
};

// The support sheet over a popup scene of a 390 x 844 screen, with the text toasts, the player's
// inventory and settings, and the help desk's stand-in.
class SupportPopupTest : public Tests::PopupFixture {
protected:
    SupportPopupTest() {
        // Set before Begin creates the sheet, so that it is laid out for this size; the picture
        // tests put their own size in its place.
        Platform::Engine::Screen::SetResolution(390, 844);
        HelpDeskClient::Install(DataFolder());
    }
    ~SupportPopupTest() override { HelpDeskClient::Uninstall(); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew();
        context.Register<SettingsService>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.RegisterEvent<SupportOpenedEvent>();
        context.RegisterEvent<TextToastMessageEvent>();
    }

    // The order matters: project services first, then the scene that binds the view and its
    // controller, then the opening event. Pass true when the report must name a level from a
    // running game.
    void Begin(bool withLevel = false) {
        Project();
        PopupScene([withLevel](Context& context) {
            Tests::InstallTextToasts(context, false);
            // Bound under both types, because Begin resolves the class itself and the daily test
            // resolves BaseLevelService.
            if (withLevel) context.Register<SupportLevelService>().FromNew().To<BaseLevelService>().ToSelf();
            context.RegisterFactory<SupportPopupView, PopupFactory<SupportPopupView>>([] { return &SupportPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<SupportPopupView>>()
                .ToSelf();
            // Created with the scene rather than on first use, since it has to exist to answer the
            // opening event.
            context.Register<SupportPopupViewController>().FromNew().NonLazy();
        });
        controller = &Resolve<SupportPopupViewController>();
        // Loads the level before the sheet opens; the daily test expects its id in the first row.
        if (withLevel) Resolve<SupportLevelService>().GetLevel("");
        Current().SendEvent(SupportOpenedEvent{}, nullptr);
        // Gives the sheet 60 frames to open. If it did not, the search below leaves sheet null,
        // which is why tests assert on it before use.
        StepFrames(60);
        sheet = Platform::Engine::FindObjectOfType<SupportPopupView>();
    }

    // Presses the row at a zero-based index and lets 60 frames pass. A failed ASSERT here leaves
    // only this helper, so the calling test still runs on to its own checks.
    void Tap(int option) {
        ASSERT_NE(sheet, nullptr);
        ASSERT_GT(sheet->actionSheet->Rows().size(), static_cast<std::size_t>(option));
        sheet->actionSheet->Rows()[option]->button->Press();
        StepFrames(60);
    }

    // Reads the rows that the last feedback left in HelpCenter, as "label: value" texts in mail
    // order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : Lanmere::Corvane::Tools::Support::HelpCenter::ExtraContactUsInfo()) rows.push_back(row.ToString());
        return rows;
    }

    Platform::Tests::RecordedCalls recording;
    SupportPopupViewController* controller = nullptr;
    // Not owned, and stale once the sheet has closed. Tests that expect a closed sheet therefore
    // search the scene again instead of reading this pointer.
    SupportPopupView* sheet = nullptr;
};

TEST_F(SupportPopupTest, TheSheetShowsFourOptionsInOrderAndACancelThatClosesIt) {
    Begin();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->actionSheet->Rows().size(), 4u);
    // The type follows the position in the stack: the first row is Top, the last is Bottom, and
    // those between are Mid.
    const ActionSheetButtonType types[] = {ActionSheetButtonType::Top, ActionSheetButtonType::Mid, ActionSheetButtonType::Mid,
                                           ActionSheetButtonType::Bottom};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sheet->actionSheet->Rows()[i]->Type(), types[i]);
        EXPECT_EQ(sheet->actionSheet->Rows()[i]->buttonText->GetText(),
                  Lanmere::Corvane::Tools::Localization::GetText("FeedbackOption" + std::to_string(i)));
    }
    EXPECT_EQ(SupportPopupViewController::OptionTextKey(1, "Menu"), "FeedbackOption1");
    // Index 0 on the "Normal" screen has a text of its own, FeedbackOption4, beyond the keys 0 to
    // 3 that the sheet shows here. The checks around it show the plain rule, where the key ends in
    // the index.
    EXPECT_EQ(SupportPopupViewController::OptionTextKey(0, "Normal"), "FeedbackOption4");
    EXPECT_EQ(SupportPopupViewController::OptionTextKey(3, "DailyMeta"), "FeedbackOption3");
    sheet->cancelButton->button->Press();
    StepFrames(90);
    EXPECT_EQ(Platform::Engine::FindObjectOfType<SupportPopupView>(), nullptr);
    // Cancelling is not feedback, so no analytics line may be sent for it.
    EXPECT_TRUE(Tests::SentAnalyticsLines("supportFeedback").empty());
}

// A set whose accent is pale would put the cancel label at about 2:1 on the white button: the label
// is shaded until it reads at 4.5:1, keeping its hue; a label that reads already stays as given.
TEST_F(SupportPopupTest, TheCancelLabelIsShadedUntilItReadsOnItsFill) {
    Begin();
    ASSERT_NE(sheet, nullptr);
    // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted, with
    // green counting most. The alpha value plays no part.
    auto luminance = [](Platform::Engine::Color c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    // Gives the WCAG ratio, from 1 for equal colours to 21 for black on white. The lighter colour
    // goes on top, so the order of the arguments does not matter.
    auto contrast = [&](Platform::Engine::Color a, Platform::Engine::Color b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const Platform::Engine::Color white{1, 1, 1, 1};
    const Platform::Engine::Color pale{0.55f, 0.7f, 0.85f, 1};
    const Platform::Engine::Color dark{0.05f, 0.2f, 0.3f, 1};
    // Guards the test's own input: pale has a luminance of about 0.43, so 1.05 / 0.48 gives about
    // 2.2. If it already read well, the loop would prove nothing about shading.
    ASSERT_LT(contrast(pale, white), 3.0);
    SupportPopupModel model;
    model.cancelText = "Cancel";
    for (const Platform::Engine::Color ink : {pale, dark}) {
        // The fill comes first and the label second. White stays the fill in both rounds, so the
        // contrast below is measured against it.
        model.cancelColors = {white, ink};
        // The open sheet is initialized again with the new model, so both colours are tried
        // without reopening it.
        sheet->Initialize(model);
        const Platform::Engine::Color shown = sheet->cancelButton->buttonText->GetColor();
        EXPECT_GE(contrast(shown, white), 4.5);
        // Both inks have less red than blue, so a label shaded to plain grey or black would fail
        // here.
        EXPECT_LT(shown.r, shown.b) << "the hue stays";
        if (ink.r == dark.r) {
            // The dark ink already stands at about 13:1, so it must come back exactly, not merely
            // close.
            EXPECT_EQ(shown.r, dark.r) << "a readable label stays as given";
        }
    }
}

class SupportThanksTest : public SupportPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(SupportThanksTest, TheFirstTwoOptionsThankThePlayerAndSendNoMail) {
    const int option = GetParam();
    Begin();
    Tap(option);
    const auto lines = Tests::SentAnalyticsLines("supportFeedback");
    ASSERT_EQ(lines.size(), 1u);
    // Begin ran without a level service and no named scene was loaded, so the level is blank and
    // the screen reads LOADER. The status is the index of the pressed row.
    EXPECT_EQ(lines.back(), "supportFeedback CurrentLevel= lang=English screen=LOADER status=" + std::to_string(option));
    EXPECT_TRUE(HelpDeskClient::ComposedLinks().empty());
    // Leaves 90 more frames for the toast to appear and the sheet to close before either is
    // checked.
    StepFrames(90);
    const auto& toasts = Resolve<Tests::RecordingTextToasts>().shown;
    ASSERT_FALSE(toasts.empty()) << option;
    EXPECT_EQ(toasts.back(), Lanmere::Corvane::Tools::Localization::GetText("FeedbackResponse"));
    EXPECT_EQ(Platform::Engine::FindObjectOfType<SupportPopupView>(), nullptr) << option;
}

// Options 2 and 3 lead to the report instead and are covered by the scene tests below.
INSTANTIATE_TEST_SUITE_P(Options, SupportThanksTest, ::testing::Values(0, 1));

TEST_F(SupportPopupTest, TheLastOptionInTheDailyGameSceneWritesTheDailyLevelAndItsScreen) {
    // An empty scene under this name is enough, because the report needs the active scene's name
    // and not its contents.
    App().Scenes().Register("Game", [] {});
    SceneController::LoadGame();
    Step();
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    Resolve<SettingsService>().SetSound(0);
    Begin(true);
    Tap(3);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], "L: " + Resolve<BaseLevelService>().LevelId());
    // The check above would also pass if both ids were empty; this one rules that out.
    EXPECT_NE(rows[0], "L: ");
    EXPECT_EQ(rows[5], "Scr: DailyMeta");
    // Rows are picked by their place in the fifteen: 5 is the screen, 6 the pressed option, 7 the
    // sound and 11 the game mode. Sound set to 0 therefore shows as "S: False".
    EXPECT_EQ(rows[6], "Opt: 3");
    EXPECT_EQ(rows[7], "S: False");
    EXPECT_EQ(rows[11], "GM: 1");
    EXPECT_EQ(HelpDeskClient::ComposedLinks().size(), 1u);
    EXPECT_EQ(Platform::Engine::FindObjectOfType<SupportPopupView>(), nullptr);
}

TEST_F(SupportPopupTest, InTheMenuTheLevelIsTheNormalLevelThePlayerIsAt) {
    App().Scenes().Register("Menu", [] {});
    SceneController::LoadMenu();
    Step();
    Begin();
    Tap(2);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[5], "Scr: Menu");
    EXPECT_EQ(rows[0].substr(0, 3), "L: ");
    // The "L: " label takes three characters, so a longer row means that a level was written even
    // though no level service is bound here.
    EXPECT_GT(rows[0].size(), 3u);
    EXPECT_EQ(rows[14].substr(0, 4), "DQ: ");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

struct SupportScreen {
    int width;
    int height;
};

class SupportPicturesTest : public SupportPopupTest, public ::testing::WithParamInterface<SupportScreen> {};

// The four options and the cancel button stand inside the screen, each row drawn in its background
// colour near its left end (left of its text); the picture is kept when SOVI_SCREEN_PICTURES names a
// folder.
TEST_P(SupportPicturesTest, TheFourOptionsAndTheCancelButtonAreDrawnOnTheScreen) {
    // Replaces the fixture's 390 x 844 and has to come before Begin, so that the sheet is laid out
    // at the tested size.
    Platform::Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    Begin();
    ASSERT_NE(sheet, nullptr);
    StepFrames(60);
    const auto frame = Tests::Picture::Render("support-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    std::vector<BaseSoviButtonView*> parts;
    for (auto* row : sheet->actionSheet->Rows()) parts.push_back(row);
    // The cancel button goes last, at index 4, so the stacking check below can stop before it and
    // compare only the option rows.
    parts.push_back(sheet->cancelButton);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Platform::Engine::Rect area = Tests::Picture::AreaOf(parts[i]);
        EXPECT_GE(area.x, 0) << i;
        EXPECT_GE(area.y, 0) << i;
        EXPECT_LE(area.x + area.width, static_cast<float>(GetParam().width)) << i;
        const auto pixel = Tests::Picture::Pixel(*frame, {area.x + 16, area.y + area.height / 2});
        EXPECT_TRUE(Tests::Picture::Near(pixel, parts[i]->backgroundColorImage->GetColor(), 24))
            << i << ": " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    }
    // The rows are stacked one under the other, the first on top.
    for (std::size_t i = 1; i < 4; ++i) {
        // The vertical axis grows upwards, so a row further down the sheet has the smaller y.
        EXPECT_LT(Tests::Picture::AreaOf(parts[i]).y, Tests::Picture::AreaOf(parts[i - 1]).y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SupportPicturesTest, ::testing::Values(SupportScreen{390, 844}, SupportScreen{1280, 800}));

}  // namespace
}  // namespace Game
