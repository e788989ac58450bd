/*
 * Runs the regional purchaser end to end against a payment server that the fixture owns, with
 * requests over HTTP and stepped frames. A test starts the purchaser, buys or seeds pending
 * payment ids, scripts the server's replies and then triggers a check by returning focus, starting
 * up or restoring. Outcomes are read from several places that must agree: product listeners, the
 * purchase callback, the saved list of pending payments, the dialogs shown and the server's count
 * of reads. Replies have to be scripted before the trigger, and ids must be in the pending list
 * before Start when the start-up poll is to see them.
 */
#include "sdk/monetization/purchases/YooKassaPurchaser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Network.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Culture.h"
#include "platform/runtime/Guid.h"
#include "platform/services/PaymentProviderServer.h"
#include "platform/services/SystemBrowser.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/NativePopup.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/monetization/purchases/PaymentProviderSettings.h"
#include "sdk/tests/monetization/purchases/PurchaseFixture.h"

namespace Lanmere::Corvane::IAP {
namespace {

using Platform::Services::PaymentProviderServer;
using Reply = PaymentProviderServer::Reply;

// Replies a test scripts: an open or final state, a paid one, and variations of a paid one.
Reply State(std::string status) {
    Reply reply;
    reply.status = std::move(status);
    return reply;
}
Reply Paid() {
    Reply reply = State("succeeded");
    reply.paid = true;
    return reply;
}
// The change runs last and so can overwrite anything set for a paid reply, which is how a test
// gets a paid reply with a foreign id or a long delay.
template <class F>
Reply Paid(F&& change) {
    Reply reply = Paid();
    change(reply);
    return reply;
}

// The same pair goes to the server and into the settings, so that requests can pass as authorized.
// The log test spells the pair out as shop-1:dummy-key, so a change here must be made there too.
constexpr const char* kShop = "shop-1";
constexpr const char* kKey = "dummy-key";

class YooKassaPurchaserTest : public Tests::PurchaseFixture {
protected:
    // The server member is constructed before this body runs, so its address is ready for the
    // settings.
    YooKassaPurchaserTest() {
        UseBaseAddress(server.BaseAddress());
        Tools::GeoLocation::SetAnswer({"RU", "", true}, true, true);
        Core::ConnectionListener::Init();
        // The record of opened pages is shared by the whole process. A page left over from an
        // earlier test would make BuyAndRedirect return before its own page had opened.
        Platform::Services::SystemBrowser::ResetForTests();
        Step();
    }

    static void UseBaseAddress(std::string address) {
        auto settings = std::make_unique<PaymentProviderSettings>();
        settings->ShopID = kShop;
        settings->SecretKey = kKey;
        settings->BaseAddress = std::move(address);
        PaymentProviderSettings::SetInstanceForTests(std::move(settings));
    }

    // The cast throws std::bad_cast if another kind of purchaser was installed, so a wrong choice
    // of purchaser ends the test here.
    YooKassaPurchaser& Regional() { return dynamic_cast<YooKassaPurchaser&>(Purchaser::Instance()); }

    // Listeners are split by product: results for coins_1 arrive in heard, those for coins_2 in
    // other. A test tells from this which payment was granted.
    void Start() { Purchaser::Init({Consumable("coins_1", 2.99f, heard), Consumable("coins_2", 0.99f, other)}); }
    // Frames of `seconds` until the condition holds, letting the requests' threads run.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 0.05, int frames = 400) {
        // The default 400 frames of 0.05 come to 20 seconds of stepped time but at least 0.8
        // seconds of real time, at 2 ms a frame. Larger steps get past the purchaser's waits in
        // fewer frames; more frames give slow requests more real time. A condition that is
        // constantly false turns this into a way of running a fixed number of frames.
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Step(seconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    // Buys coins_1 and waits until the player has been sent to the confirmation page.
    std::string BuyAndRedirect() {
        Purchaser::BuyProduct("coins_1", Into(extra));
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // function returns a string. The list of opened pages is not cleared here, so the wait
        // works for the first redirect in a test.
        EXPECT_TRUE(RunUntil([&] { return !Platform::Services::SystemBrowser::Opened().empty(); }));
        return Regional().PurchaseId();
    }
    static void ReturnToGame() { Core::BaseMonoManager::InvokeOnApplicationFocus(true); }
    static std::vector<std::string> Pending() { return YooKassaPurchaser::PendingPurchases(); }

    PaymentProviderServer server{kShop, kKey};
    Heard heard;
    Heard other;
    // Results given to the callback of the BuyProduct call itself, apart from what the product's
    // listener hears.
    std::vector<IAPAttemptResult> extra;
};

TEST_F(YooKassaPurchaserTest, APurchaseCreatesAPaymentAndSendsThePlayerToItsPage) {
    Start();
    ASSERT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(Purchaser::Currency(), "RUB");
    // The price string depends on the current culture; en-US fixes the decimal point in 299.00.
    Platform::Culture::SetCurrent("en-US");
    EXPECT_EQ(Purchaser::GetProductPriceString("coins_1"), "299.00 RUB");
    // gems_9 is not among Start's products; the lookup still answers, with a negative price
    // instead of an error.
    EXPECT_EQ(Purchaser::GetProductPriceString("gems_9"), "-0.02 RUB");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("coins_1"), 299.0f);

    const std::string id = BuyAndRedirect();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(BlockerShown()) << "the blocker stays while the player pays";
    // A copy, so the first key is still at hand when the second purchase is compared with it.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v3/payments");
    EXPECT_TRUE(requests[0].authorized);
    EXPECT_EQ(requests[0].contentType, "application/json");
    // A GUID written as 32 hex digits and four hyphens has 36 characters.
    EXPECT_EQ(requests[0].idempotenceKey.size(), 36u);
    EXPECT_TRUE(Platform::Guid::TryParse(requests[0].idempotenceKey).has_value());
    // Compared byte for byte, so key order and spelling count: the amount is the text 299 without
    // the decimals of the displayed price, and capture is the text True rather than a JSON
    // boolean.
    EXPECT_EQ(requests[0].body, "{\"amount\":{\"value\":\"299\",\"currency\":\"RUB\"},\"capture\":\"True\","
                                "\"confirmation\":{\"type\":\"redirect\",\"url\":\"\"},\"description\":\"coins_1\","
                                "\"metadata\":{\"user_id\":\"" + ::UserIdentification::GetID() + "\"}}");
    // The id is stored before any state has been read, so the payment can be found again if the
    // player does not come back in this run.
    EXPECT_EQ(Pending(), std::vector<std::string>{id});
    EXPECT_EQ(Platform::Services::SystemBrowser::Opened(),
              std::vector<std::string>{"https://payments.lanmere.example/checkout?orderId=" + id});
    EXPECT_TRUE(Regional().RedirectedToStore());

    // A second purchase gets a key of its own.
    Purchaser::BuyProduct("coins_2");
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));
    EXPECT_NE(server.Requests()[1].idempotenceKey, requests[0].idempotenceKey);
}

TEST_F(YooKassaPurchaserTest, APaidReplyAfterTheReturnGrantsOnceAndClosesThePayment) {
    Start();
    const std::string id = BuyAndRedirect();
    // The id is known only after the buy, and the focus event starts the reading, so the script
    // has to be set between the two. One open and one paid reply make two reads.
    server.ScriptReplies(id, {State("pending"), Paid()});
    ReturnToGame();
    ASSERT_TRUE(RunUntil([&] { return !heard.transactions.empty(); }, 0.5));
    EXPECT_EQ(heard.transactions[0].Result, IAPAttemptResult::Succeeded);
    EXPECT_EQ(heard.transactions[0].TransactionId, id);
    EXPECT_FALSE(heard.transactions[0].IsRestored);
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::Succeeded});
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(BlockerShown());
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
    // Recorded and reported as every purchaser's purchases are (first-time packs, the ad penalty).
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
    ASSERT_EQ(Sent().PurchaseEvents().size(), 1u);
    EXPECT_EQ(Prefs().GetString(BasePurchaserController::GRANTED_TRANSACTIONS_KEY), id);
    ReturnToGame();  // the focus listener went with the first return
    // Twenty frames of 0.5 are ten more seconds, long enough for a further poll to show up as a
    // third read or a second transaction.
    RunUntil([] { return false; }, 0.5, 20);
    EXPECT_EQ(server.ReadCount(id), 2);
    EXPECT_EQ(heard.transactions.size(), 1u);
}

// No replies are scripted, so the server keeps answering with an open state. The check gives up
// after four reads; the payment itself stays in the list, where a later start or restore can pick
// it up.
TEST_F(YooKassaPurchaserTest, FourOpenRepliesEndTheAttemptAndKeepThePaymentPending) {
    Start();
    const std::string id = BuyAndRedirect();
    ReturnToGame();
    ASSERT_TRUE(RunUntil([&] { return !extra.empty(); }, 0.25));
    EXPECT_EQ(server.ReadCount(id), 4);
    ASSERT_EQ(Tools::NativePopup::Shown().size(), 1u);
    EXPECT_EQ(Tools::NativePopup::Shown()[0].Title, "Error");
    EXPECT_EQ(Tools::NativePopup::Shown()[0].Description,
              "Failed to retrieve purchase data. Please use Restore Purchases button in settings if you have already "
              "made a purchase.");
    EXPECT_FALSE(Regional().RedirectedToStore());
    EXPECT_EQ(Pending(), std::vector<std::string>{id});
    // The attempt ends: later ads and consent do not wait for it for ever.
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::ExistingPurchasePending});
    EXPECT_FALSE(Regional().ActivePurchase());
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
    EXPECT_FALSE(BlockerShown());
    EXPECT_TRUE(heard.transactions.back().Result == IAPAttemptResult::ExistingPurchasePending);
    EXPECT_TRUE(Tools::NativePopup::PressButton());
}

TEST_F(YooKassaPurchaserTest, PollsAtStartUpShowNoDialogAndGrantPaidPayments) {
    server.AddPayment("pay-old", "coins_2");
    server.AddPayment("pay-open", "coins_1");
    server.ScriptReplies("pay-old", {Paid()});
    // Stored before Start because the start-up poll takes its ids from this list.
    YooKassaPurchaser::SetPendingPurchases({"pay-old", "pay-open"});
    Start();
    ASSERT_TRUE(RunUntil([&] { return server.ReadCount("pay-open") == 4; }, 0.25));
    // Another 2.5 seconds after the fourth read, so that a late dialog or a second grant would be
    // caught.
    RunUntil([] { return false; }, 0.25, 10);
    ASSERT_EQ(other.transactions.size(), 1u);
    EXPECT_TRUE(other.transactions[0].IsRestored) << "no purchase of this run was waiting for it";
    EXPECT_EQ(Pending(), std::vector<std::string>{"pay-open"});
    EXPECT_TRUE(Tools::NativePopup::Shown().empty()) << "the player was not sent to pay in this run";
    EXPECT_TRUE(heard.transactions.empty());
}

TEST_F(YooKassaPurchaserTest, RepliesThatDoNotMatchThePaymentGrantNothing) {
    Start();
    const std::string id = BuyAndRedirect();
    // Four replies fill the four reads of an attempt. The first three say paid but name another
    // payment, name another product or are not a JSON object, so the attempt ends as one with an
    // open payment would.
    server.ScriptReplies(id, {Paid([](Reply& r) { r.id = "another-payment"; }),
                              Paid([](Reply& r) { r.description = "gems_9"; }),
                              Paid([](Reply& r) { r.rawBody = "[1,2]"; }),
                              State("pending")});
    ReturnToGame();
    ASSERT_TRUE(RunUntil([&] { return !extra.empty(); }, 0.25));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::ExistingPurchasePending});
    // The listener also hears unsuccessful results, so the list cannot be expected to be empty;
    // only a success is ruled out.
    EXPECT_TRUE(std::none_of(heard.transactions.begin(), heard.transactions.end(),
                             [](const Transaction& t) { return t.Result == IAPAttemptResult::Succeeded; }));
    EXPECT_EQ(Pending(), std::vector<std::string>{id});
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Error, "is not granted"));
}

// A cancelled state ends the attempt as Unknown, not as a pending purchase. The id stays listed
// here, whereas the restore test below shows a restore removing a cancelled payment.
TEST_F(YooKassaPurchaserTest, AFinalUnpaidStateFailsTheAttemptAndKeepsThePayment) {
    Start();
    const std::string id = BuyAndRedirect();
    server.ScriptReplies(id, {State("canceled")});
    ReturnToGame();
    ASSERT_TRUE(RunUntil([&] { return !extra.empty(); }));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::Unknown});
    EXPECT_TRUE(Logged(Platform::Engine::LogType::Warning, "Description: canceled"));
    EXPECT_EQ(Pending(), std::vector<std::string>{id});
}

TEST_F(YooKassaPurchaserTest, RestoreGrantsPaidPaymentsAndClosesSettledOnes) {
    server.AddPayment("pay-paid", "coins_2");
    server.AddPayment("pay-cancelled", "coins_1");
    server.AddPayment("pay-open", "coins_1");
    server.ScriptReplies("pay-paid", {Paid()});
    server.ScriptReplies("pay-cancelled", {State("canceled")});
    Start();
    // Set after Start, so the start-up poll has not touched these payments and the restore is the
    // one to check them.
    YooKassaPurchaser::SetPendingPurchases({"pay-paid", "pay-cancelled", "pay-open"});
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    // The restore as a whole counts as a success although one payment was cancelled and another is
    // still open.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::Succeeded});
    ASSERT_EQ(other.transactions.size(), 1u);
    EXPECT_TRUE(other.transactions[0].IsRestored);
    EXPECT_EQ(other.transactions[0].Result, IAPAttemptResult::Succeeded);
    EXPECT_TRUE(heard.transactions.empty());
    EXPECT_EQ(Pending(), std::vector<std::string>{"pay-open"});
    // The paid payment was never granted before: it is recorded and reported as every purchaser's.
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 1);
    EXPECT_EQ(Sent().PurchaseEvents().size(), 1u);
}

TEST_F(YooKassaPurchaserTest, ARestoreLeavesAPaymentWhoseCheckIsRunningToThatCheck) {
    server.AddPayment("pay-x", "coins_2");
    server.ScriptReplies("pay-x", {State("pending"), Paid()});
    YooKassaPurchaser::SetPendingPurchases({"pay-x"});
    Start();  // the start-up poll reads "pending" and waits a second
    // Steps of 0.01 keep the stepped clock short of the one-second wait, so the restore falls
    // while the first check is still running.
    ASSERT_TRUE(RunUntil([&] { return server.ReadCount("pay-x") == 1; }, 0.01));
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    // No frame runs between the call and this line: with its single payment left to the other
    // check, the restore answers at once.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::Succeeded});
    ASSERT_TRUE(RunUntil([&] { return !other.transactions.empty(); }, 0.25));
    RunUntil([] { return false; }, 0.25, 10);
    EXPECT_EQ(other.transactions.size(), 1u) << "granted once";
    // The two reads belong to the start-up check; a third would mean the restore had asked as
    // well.
    EXPECT_EQ(server.ReadCount("pay-x"), 2);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(YooKassaPurchaserTest, ARestoreCheckWithoutAnswerKeepsThePaymentPending) {
    server.AddPayment("pay-slow", "coins_1");
    Start();
    YooKassaPurchaser::SetPendingPurchases({"pay-slow"});
    // The reply is a paid one but comes after 3600 ms, later than the request's time-out, so it
    // must not lead to a grant.
    server.ScriptReplies("pay-slow", {Paid([](Reply& r) { r.delay = std::chrono::milliseconds(3600); })});
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    // 4000 frames sleep for at least 8 seconds of real time, against 0.8 for the default count,
    // which leaves room for the delayed reply.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 0.05, 4000));
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::Succeeded});
    EXPECT_EQ(Pending(), std::vector<std::string>{"pay-slow"}) << "a time-out is no answer";
    EXPECT_TRUE(heard.transactions.empty());
}

TEST_F(YooKassaPurchaserTest, OfflineRestoreAndStartUp) {
    server.AddPayment("pay-old", "coins_1");
    server.ScriptReplies("pay-old", {Paid()});
    YooKassaPurchaser::SetPendingPurchases({"pay-old"});
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    // The listener learns of the lost connection before Start, so Init finds the app offline and
    // leaves the purchaser uninitialized.
    Core::ConnectionListener::CompareStatus(false);
    Start();
    EXPECT_FALSE(Purchaser::Initialized());
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NoConnection});
    EXPECT_EQ(Pending(), std::vector<std::string>{"pay-old"});
    // The restore was refused before any request went out, and the stored id was left alone.
    EXPECT_EQ(server.ReadCount("pay-old"), 0);

    // The listener's report completes the initialization inside this call, with no frame stepped.
    // The poll that the offline start could not make then runs and grants pay-old.
    Core::ConnectionListener::CompareStatus(true);
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(Purchaser::Currency(), "RUB");
    ASSERT_TRUE(RunUntil([&] { return !heard.transactions.empty(); }));
    EXPECT_TRUE(Pending().empty());
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult result) { results.push_back(result); }));
    // The grant has emptied the list, and with no ids to check the restore answers at once with
    // NothingToRestore.
    EXPECT_EQ(results.back(), RestorePurchasesResult::NothingToRestore);
}

// An HTTP error reply and a connection that cannot be made lead to different dialogs but to the
// same result, PurchasingUnavailable.
TEST_F(YooKassaPurchaserTest, CreateErrorsShowTheirDialogAndFailTheAttempt) {
    Start();
    server.FailCreation(500);
    Purchaser::BuyProduct("coins_1", Into(extra));
    ASSERT_TRUE(RunUntil([&] { return !extra.empty(); }));
    EXPECT_EQ(Tools::NativePopup::Shown().at(0).Title, "Protocol Error");
    EXPECT_EQ(Tools::NativePopup::Shown().at(0).Description,
              "An error occurred while processing your request. Please try again later.");

    // The new address takes effect without another Init, so the purchaser has to look the settings
    // up when it sends a request.
    UseBaseAddress("http://127.0.0.1:9");  // nothing listens there
    Purchaser::BuyProduct("coins_1", Into(extra));
    ASSERT_TRUE(RunUntil([&] { return extra.size() == 2; }));
    EXPECT_EQ(Tools::NativePopup::Shown().at(1).Title, "Connection Error");
    EXPECT_EQ(extra, (std::vector<IAPAttemptResult>{IAPAttemptResult::PurchasingUnavailable,
                                                    IAPAttemptResult::PurchasingUnavailable}));
    // No payment was created in either attempt, so there is no id to keep.
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(Core::AppPauseTracker::IsPaused());
}

TEST_F(YooKassaPurchaserTest, TheShopsKeyNeverReachesTheLogAndOnlySafeAddressesAreUsed) {
    Start();
    const std::string id = BuyAndRedirect();
    server.ScriptReplies(id, {Paid()});
    ReturnToGame();
    ASSERT_TRUE(RunUntil([&] { return !heard.transactions.empty(); }));
    // HTTP Basic authentication sends the id and the key joined by a colon, in Base64. A search
    // for the plain key would miss that form, so the log is searched for both.
    const std::string header = Platform::Base64::Encode(std::string_view("shop-1:dummy-key"));
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find(kKey), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(header), std::string::npos) << entry.Message;
    }
    for (const auto& entry : Prefs().Entries()) {
        EXPECT_EQ(Prefs().GetString(entry.Key).find(kKey), std::string::npos) << entry.Key;
    }

    // Plain http is accepted for the loopback address and refused for the remote host. Another
    // scheme, https without a host and an empty address give a null settings pointer.
    for (const auto& [address, usable] : std::vector<std::pair<std::string, bool>>{
             {"https://payments.lanmere.example", true},
             {"http://payments.lanmere.example", false},
             {"http://127.0.0.1:8080", true},
             {"ftp://127.0.0.1", false},
             {"https://", false},
             {"", false}}) {
        UseBaseAddress(address);
        EXPECT_EQ(PaymentProviderSettings::Usable() != nullptr, usable) << address;
    }
}

}  // namespace
}  // namespace Lanmere::Corvane::IAP
