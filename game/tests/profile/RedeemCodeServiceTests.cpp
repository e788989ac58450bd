/*
 * Redeems codes against a loopback server and checks what each reply does to the game. A reply is
 * a row of fields parted by underscores, with N for an empty one; level, coins, hints and multiple
 * hints come first, and the streak sits at index 7. Coins or hints alone are added and listed in a
 * claim event, while a level or a streak restarts through the Loader scene. Begin builds the scene
 * and sets the player, then Redeem or a sheet's confirm sends the code. Frames are stepped with
 * short sleeps because the reply travels in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/core/sets/SetService.h"
#include "game/daily/StreakService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/DailyPlayButtonPopoverTutorialItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/profile/BaseSettingsViewController.h"
#include "game/profile/RedeemCodeReply.h"
#include "game/profile/RedeemCodeService.h"
#include "game/profile/RedeemCodeSettings.h"
#include "game/profile/SoviSettingsView.h"
#include "game/profile/language/LanguageItem.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/root/ProjectContextTemplate.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "platform/engine/SceneManager.h"
#include "platform/tests/support/LoopbackServer.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/user/UserData.h"

namespace Game {
namespace {

constexpr const char* REDEEM_PATH = "/useRedeemCode";
constexpr const char* REDEEM_TOKEN = "T0KEN4TESTS1234567X";

// The real project context, a menu scene with the text toasts and the redeem service, and the
// reports web service on a loopback server; the player has chosen English and plays level 12.
class RedeemCodeTest : public Tests::GameFixture {
protected:
    RedeemCodeTest() {
        ProjectContextTemplate::Register();
        // A restart is seen as a change of the active scene, so Loader is registered with an empty
        // body and the tests compare its name.
        App().Scenes().Register("Loader", [] {});
        // Members are built before the constructor's body runs, so server can already give its
        // address here, before Begin registers the service.
        RedeemCodeSettings::SetForTests({server.Url(), REDEEM_TOKEN});
    }

    // Language 10 is sent to the server as English. withSettings adds the settings controller to
    // the scene; without it a counter takes the place of the close action.
    void Begin(std::int32_t language = 10, bool withSettings = false) {
        Project();
        MakeScene([withSettings](Context& context) {
            Tests::InstallTextToasts(context);
            context.Register<RedeemCodeService>().FromNew();
            if (!withSettings) return;
            EventRegistration::Register(context, EventScope::Menu);
            context.RegisterFactory<SoviSettingsView, SettingsFactory>(&SoviSettingsView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<SoviSettingsView>>();
            context.Register<SoviSettingsViewController>().FromNew().To<BaseSettingsViewController>().ToSelf();
        }, "Menu");
        auto& inventory = Resolve<PlayerInventory>();
        // The inventory is changed by differences, so adding the target minus the current amount
        // sets an exact value. Repeated Begin calls therefore land on the same state: with the
        // level already at 12, the next line adds 0.
        inventory.Add<LanguageItem>(language - inventory.Get<LanguageItem>(), "test");
        inventory.Add<LevelNumberItem>(12 - inventory.Get<LevelNumberItem>(), "test");
        toasts = &Resolve<Tests::RecordingTextToasts>();
        service = &Resolve<RedeemCodeService>();
        if (!withSettings) service->SetCloseAction([this] { ++closes; });
        claims = &RecordEvents<ClaimPopupOpenEvent>();
    }

    // Redeems the code against the server's answer and steps until the routine has ended.
    void Redeem(const std::string& code, int status, const std::string& body) {
        server.Serve(REDEEM_PATH, status, body);
        // The count before the click tells this request from earlier ones, since a test may redeem
        // several times on the same server.
        const int before = server.Hits(REDEEM_PATH);
        service->OnRedeemApplyButtonClick(code);
        // Waits in real time for the request to reach the server, for at most 400 turns of 5 ms
        // plus the steps. If nothing is sent, as for a language without levels, the loop runs out.
        for (int i = 0; i < 400 && server.Hits(REDEEM_PATH) == before; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        // The hit only proves that the request arrived. These 20 turns, at least 100 ms, let the
        // answer come back and the routine finish.
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
    }

    // Only the argument's type matters; callers pass a fresh item such as CoinItem{} and its value
    // is not read.
    std::int32_t Amount(auto item) { return Resolve<PlayerInventory>().Get<decltype(item)>(); }

    Platform::Engine::Tests::LoopbackServer server;
    Tests::RecordingTextToasts* toasts = nullptr;
    RedeemCodeService* service = nullptr;
    const std::vector<ClaimPopupOpenEvent>* claims = nullptr;
    // Begin does not reset this count, so in a test that loops over several cases an expected 0
    // covers the earlier cases too.
    int closes = 0;
};

TEST(RedeemCodeReplyTest, OnlyEightOrMoreFieldsOfNOrThirtyTwoBitDecimalsRead) {
    struct Case {
        const char* body;
        bool reads;
    };
    // At least eight fields are needed, and every field present must read, a ninth one too: _9
    // passes and _extra9 fails. Nothing between two underscores is refused, and 2147483648 is one
    // above the largest signed 32-bit value.
    for (const Case& c : std::vector<Case>{{"N_500_N_N_N_N_N_N", true},
                                           {"12_N_N_N_1_N_N_-3", true},
                                           {"N_N_N_N_N_N_N_N_extra9", false},
                                           {"N_N_N_N_N_N_N_N_9", true},
                                           {"N_500_N_N_N_N_N", false},
                                           {"N_5x0_N_N_N_N_N_N", false},
                                           {"N_2147483648_N_N_N_N_N_N", false},
                                           {"N__N_N_N_N_N_N", false},
                                           {"", false},
                                           {"<html>oops</html>", false}}) {
        EXPECT_EQ(RedeemCodeReply::Parse(c.body).has_value(), c.reads) << c.body;
    }
    EXPECT_EQ(RedeemCodeReply::Parse("12_N_N_N_1_N_N_-3")->Fields[RedeemCodeReply::STREAK], -3);
    EXPECT_TRUE(RedeemCodeReply::IsInvalidCode("101"));
    EXPECT_TRUE(RedeemCodeReply::IsInvalidCode("102"));
    EXPECT_FALSE(RedeemCodeReply::IsInvalidCode("103"));
}

TEST_F(RedeemCodeTest, CoinsAloneAreAddedAtOnceAndShownInTheClaimPopupAfterTheSettingsClose) {
    Begin();
    const std::int32_t coins = Amount(CoinItem{});
    Redeem("ab c&d=1", 200, "N_500_N_N_N_N_N_N");
    // Every value is percent-encoded; the token travels in its header.
    EXPECT_EQ(server.LastTarget(REDEEM_PATH), "/useRedeemCode?code=ab%20c%26d%3D1&level=12&lang=English");
    EXPECT_EQ(server.LastHeader(REDEEM_PATH, "Access-Token"), REDEEM_TOKEN);
    EXPECT_EQ(Amount(CoinItem{}), coins + 500);
    EXPECT_TRUE(service->HasClaimFromRedeem());
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(claims->size(), 1u);
    const ClaimPopupOpenEvent& claim = claims->front();
    ASSERT_EQ(claim.ItemList.size(), 1u);
    EXPECT_EQ(claim.ItemList[0], std::make_pair(ItemType::Coin, 500));
    EXPECT_EQ(claim.TitleTextKey, "SetRewardTitle1");
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::IAP);
    EXPECT_EQ(claim.ClaimReasonId, "");
    EXPECT_EQ(claim.Screen, "Game");
    EXPECT_EQ(claim.Order, 105);
    EXPECT_TRUE(claim.HasFade && claim.FadeGame && claim.OnTop);
    EXPECT_FALSE(claim.IsAfterIntro);
    EXPECT_EQ(claim.FadeColor, (Platform::Engine::Color{0, 0, 0, 0}));
    // Coins alone need no restart, unlike a level or a streak.
    EXPECT_NE(App().Scenes().ActiveSceneName(), "Loader");
    // The token is never written to the log.
    for (const auto& entry : CaptureLog()) EXPECT_EQ(entry.Message.find(REDEEM_TOKEN), std::string::npos) << entry.Message;
}

TEST_F(RedeemCodeTest, HintsAndMultipleHintsListMultipleHintsFirst) {
    Begin();
    const std::int32_t hints = Amount(HintItem{});
    const std::int32_t multiple = Amount(MultipleHintItem{});
    Redeem("HINTS1", 200, "N_N_3_2_N_N_N_N");
    EXPECT_EQ(Amount(HintItem{}), hints + 3);
    EXPECT_EQ(Amount(MultipleHintItem{}), multiple + 2);
    ASSERT_EQ(claims->size(), 1u);
    // The reply carries hints at index 2 and multiple hints at index 3. The claim lists them the
    // other way round, and comparing whole vectors makes that order part of the test.
    EXPECT_EQ(claims->front().ItemList,
              (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::MultipleHint, 2}, {ItemType::Hint, 3}}));
}

TEST_F(RedeemCodeTest, ALevelWithCoinsRestartsThroughTheLoaderWithTheLevelsSetAndNoClaim) {
    Begin();
    const std::int32_t coins = Amount(CoinItem{});
    Redeem("LEVEL1", 200, "40_100_N_N_N_N_N_N");
    EXPECT_EQ(Amount(CoinItem{}), coins + 100);
    EXPECT_EQ(Amount(LevelNumberItem{}), 40);
    EXPECT_EQ(Amount(SetNumberItem{}), Resolve<SetService>().GetSetNumber(40));
    // The expected set number above comes from SetService as well, so this line makes sure that
    // level 40 really lies beyond set 1.
    EXPECT_GT(Amount(SetNumberItem{}), 1);
    // The coins granted beside the level are not announced: the restart replaces the scene, so no
    // claim is sent and the close action is not called.
    EXPECT_TRUE(claims->empty());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Loader");
    EXPECT_EQ(Amount(HintTutorialItem{}), 1);
    EXPECT_EQ(Amount(MultipleHintTutorialItem{}), 1);
    EXPECT_EQ(Amount(DailyPlayButtonPopoverTutorialItem{}), 1);
}

TEST_F(RedeemCodeTest, AStreakAloneSetsTheStreakMarksTheTutorialsAndRestarts) {
    Begin();
    Redeem("STREAK", 200, "N_N_N_N_N_N_N_7");
    EXPECT_EQ(Project().Resolve<StreakService>()->CurrentStreak(), 7);
    EXPECT_EQ(Amount(HintTutorialItem{}), 1);
    EXPECT_EQ(App().Scenes().ActiveSceneName(), "Loader");
    // The reply grants nothing but the streak, so the permanent no-ads state has to stay unset.
    EXPECT_FALSE(Lanmere::Corvane::Core::UserData::HasPermanentNoAds());
}

TEST_F(RedeemCodeTest, FailuresInvalidCodesAndBrokenRepliesChangeNothing) {
    struct Case {
        int status;
        const char* body;
        const char* toast;
    };
    // The first row pairs a readable body with status 500, so the status decides and the coins are
    // not granted. The fourth row has only six fields. The last has eight with a broken one at the
    // end, which shows that the level and coins before it are not applied in part.
    for (const Case& c : std::vector<Case>{{500, "N_500_N_N_N_N_N_N", "Error redeeming code: HTTP/1.1 500"},
                                           {200, "101", "InvalidRedeemCodeText"},
                                           {200, "102", "InvalidRedeemCodeText"},
                                           {200, "N_500_N_N_N_N", "InvalidRedeemCodeText"},
                                           {200, "40_500_N_N_N_N_N_bad", "InvalidRedeemCodeText"}}) {
        Begin();
        const std::int32_t coins = Amount(CoinItem{});
        Redeem("CODE42", c.status, c.body);
        ASSERT_FALSE(toasts->shown.empty()) << c.body;
        // The invalid-code text is localised; its key reads the same where the table has no entry.
        const std::string shown = toasts->shown.back();
        // Texts that begin with Error are compared as they stand; the others are localisation keys
        // and have to be looked up first.
        if (std::string(c.toast).starts_with("Error")) {
            EXPECT_EQ(shown, c.toast);
        } else {
            EXPECT_EQ(shown, Lanmere::Corvane::Tools::Localization::GetText(c.toast));
        }
        EXPECT_EQ(Amount(CoinItem{}), coins) << c.body;
        EXPECT_EQ(Amount(LevelNumberItem{}), 12) << c.body;
        EXPECT_FALSE(service->HasClaimFromRedeem()) << c.body;
        EXPECT_TRUE(claims->empty()) << c.body;
        EXPECT_EQ(closes, 0);
    }
}

TEST_F(RedeemCodeTest, ALanguageWithoutLevelsOrAnAddressOtherThanHttpsSendsNothingAndSaysWhy) {
    Begin(999);
    Redeem("CODE42", 200, "N_500_N_N_N_N_N_N");
    // The server stands ready to answer with coins, so no hit means that the routine stopped
    // before sending.
    EXPECT_EQ(server.Hits(REDEEM_PATH), 0);
    ASSERT_EQ(toasts->shown.size(), 1u);
    EXPECT_TRUE(toasts->shown[0].starts_with("Error redeeming code: ")) << toasts->shown[0];
    EXPECT_GT(toasts->shown[0].size(), std::string("Error redeeming code: ").size());

    for (const char* base : {"http://example.com", "ftp://127.0.0.1", ""}) {
        // The scheme decides: http to an outside host is refused, and so is ftp even to the
        // loopback address. The extra parentheses keep the comma inside the braces from splitting
        // the macro's argument.
        EXPECT_FALSE((RedeemCodeSettings{base, REDEEM_TOKEN}.HasAllowedBaseAddress())) << base;
    }
    EXPECT_TRUE((RedeemCodeSettings{"https://reports.example.com", REDEEM_TOKEN}.HasAllowedBaseAddress()));
}

TEST_F(RedeemCodeTest, TheRedeemButtonOpensTheRedeemSheetWhoseConfirmStartsTheRoutine) {
    Begin();
    const auto& sheets = RecordEvents<ShowSlidePopupEvent>();
    service->OnRedeemClicked();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].ContentTypeId, "Redeem");
    EXPECT_EQ(sheets[0].PanelHeight, 320.0f);
    EXPECT_TRUE(sheets[0].IsFollowingLocalKeyboard);
    EXPECT_TRUE(sheets[0].ShowFadePanel);
    EXPECT_FALSE(sheets[0].CloseAction);
    auto model = std::dynamic_pointer_cast<RedeemSlideContentModel>(sheets[0].SlidePopupModel);
    ASSERT_NE(model, nullptr);
    server.Serve(REDEEM_PATH, 200, "N_5_N_N_N_N_N_N");
    // Confirming through the sheet's model proves that it is wired to the redeem routine. Redeem
    // would click on the service directly, so this test serves the reply and waits for the claim
    // itself.
    model->OnConfirmButtonClick("SHEET1");
    for (int i = 0; i < 400 && claims->empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
    EXPECT_EQ(claims->size(), 1u);
}

// The settings screen's redeem entry opens the same sheet; a code that grants coins alone closes the
// screen with the claim marked, so that its close leaves the scene dark for the claim popup.
TEST_F(RedeemCodeTest, TheSettingsRedeemEntryClosesTheScreenForACurrencyCodeWithTheClaimMarked) {
    // With the settings in the scene, Begin leaves the close action alone, so the flag checked
    // below is not the work of the test's counter.
    Begin(10, true);
    auto& settings = Resolve<BaseSettingsViewController>();
    const auto& sheets = RecordEvents<ShowSlidePopupEvent>();
    settings.OnRedeemClicked();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].ContentTypeId, "Redeem");
    auto model = std::dynamic_pointer_cast<RedeemSlideContentModel>(sheets[0].SlidePopupModel);
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(settings.HasClaimFromRedeem);
    server.Serve(REDEEM_PATH, 200, "N_500_N_N_N_N_N_N");
    model->OnConfirmButtonClick("COINS1");
    for (int i = 0; i < 400 && claims->empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
    EXPECT_EQ(claims->size(), 1u);
    EXPECT_TRUE(settings.HasClaimFromRedeem);
}

}  // namespace
}  // namespace Game
