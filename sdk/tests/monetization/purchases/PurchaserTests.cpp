/*
 * Checks which purchaser is chosen for a store, shop credentials and country, and what callers get
 * from the one chosen. ChoosePurchaser works the choice out afresh on each call, while Instance()
 * makes it once and keeps it until ResetForTests(), so the tests set up their inputs first and
 * reset between cases. The rest covers the placeholder's answers, the lifetime of initialize
 * listeners and the stepped rotation of the loading indicator.
 */
#include "sdk/monetization/purchases/Purchaser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/device/PreciseLocalePlaceholder.h"
#include "sdk/monetization/purchases/LoadingIndicator.h"
#include "sdk/monetization/purchases/MainPurchaser.h"
#include "sdk/monetization/purchases/PaymentProviderSettings.h"
#include "sdk/monetization/purchases/PurchaserPlaceholder.h"
#include "sdk/monetization/purchases/SamsungPurchaser.h"
#include "sdk/monetization/purchases/YooKassaPurchaser.h"
#include "sdk/tests/monetization/purchases/PurchaseFixture.h"

namespace Lanmere::Corvane::IAP {
namespace {

class PurchaserTest : public Tests::PurchaseFixture {
protected:
    // Installs new payment settings in place of the old ones; two empty strings stand for a build
    // without a shop.
    static void Credentials(std::string shop, std::string key) {
        auto settings = std::make_unique<PaymentProviderSettings>();
        settings->ShopID = std::move(shop);
        settings->SecretKey = std::move(key);
        settings->BaseAddress = "https://payments.lanmere.example";
        PaymentProviderSettings::SetInstanceForTests(std::move(settings));
    }
    // Instance() is called for its effect, as its result is dropped: the placeholder has to exist
    // before Current() is dereferenced.
    static void DeviceRegion(const std::string& region) {
        Tools::PreciseLocale::Instance();
        Tools::Internal::PreciseLocalePlaceholder::Current()->SetRegion(region);
    }
};

// Runs a table of inputs through ChoosePurchaser. The regional purchaser needs a store that allows
// it, shop credentials and a Russian country, taken from a fresh geolocation or else from the
// device region.
TEST_F(PurchaserTest, ThePurchaserFollowsTheStoreTheShopAndTheCountry) {
    struct Case {
        Core::Store store;
        bool credentials;
        bool freshRussia;  // a fresh geolocation says "RU" (else it is stale and says "RU")
        std::string region;
        std::string_view chosen;
    };
    // Rows two and three differ in the region alone: with a stale geolocation "US" gives the store
    // purchaser and "ru" the regional one, so case does not matter. Row five has the country but
    // no credentials and stays with the store purchaser. AppStore and Samsung keep their own
    // purchasers despite both, and an empty name means that no purchaser fits.
    const std::vector<Case> cases = {
        {Core::Store::PlayStore, true, true, "US", Purchaser::REGIONAL_PURCHASER},
        {Core::Store::PlayStore, true, false, "US", Purchaser::STORE_PURCHASER},
        {Core::Store::PlayStore, true, false, "ru", Purchaser::REGIONAL_PURCHASER},
        {Core::Store::Xiaomi, true, true, "US", Purchaser::REGIONAL_PURCHASER},
        {Core::Store::PlayStore, false, true, "RU", Purchaser::STORE_PURCHASER},
        {Core::Store::AppStore, true, true, "RU", Purchaser::STORE_PURCHASER},
        {Core::Store::Amazon, true, true, "RU", ""},
        {Core::Store::Samsung, true, true, "RU", Purchaser::SECOND_STORE_PURCHASER},
        {Core::Store::Huawei, true, true, "RU", ""},
    };
    for (const Case& c : cases) {
        UseStore(c.store);
        if (c.credentials) {
            Credentials("shop-1", "dummy-key");
        } else {
            // The settings outlive a loop pass, so the empty pair has to be installed explicitly
            // or the credentials of the row before would still count.
            Credentials("", "");
        }
        Tools::GeoLocation::SetAnswer({"RU", "", true}, true, c.freshRussia);
        DeviceRegion(c.region);
        // Asking for the name instead of Instance() lets the loop go on without a reset between
        // rows.
        EXPECT_EQ(Purchaser::ChoosePurchaser(), c.chosen) << static_cast<int>(c.store) << " " << c.region;
    }
}

TEST_F(PurchaserTest, TheChoiceIsMadeOnceAndFallsBackToThePlaceholder) {
    UseStore(Core::Store::Amazon);
    EXPECT_NE(dynamic_cast<PurchaserPlaceholder*>(&Purchaser::Instance()), nullptr)
        << "no subscription-service module in this build";
    // New settings alone change nothing, because the purchaser was already created for Amazon.
    UseStore(Core::Store::PlayStore);
    EXPECT_NE(dynamic_cast<PurchaserPlaceholder*>(&Purchaser::Instance()), nullptr) << "kept for the process";

    Purchaser::ResetForTests();
    UseStore(Core::Store::PlayStore, false);
    EXPECT_NE(dynamic_cast<PurchaserPlaceholder*>(&Purchaser::Instance()), nullptr) << "the build sells nothing";

    // The lambdas capture nothing, so they convert to plain function pointers and can share one
    // table. This test has not yet set credentials or a country, and PlayStore gives the
    // MainPurchaser.
    for (const auto& [store, check] :
         std::vector<std::pair<Core::Store, bool (*)(BasePurchaserController&)>>{
             {Core::Store::PlayStore, [](BasePurchaserController& p) { return dynamic_cast<Internal::Store::MainPurchaser*>(&p) != nullptr; }},
             {Core::Store::Samsung, [](BasePurchaserController& p) { return dynamic_cast<Internal::Samsung::SamsungPurchaser*>(&p) != nullptr; }}}) {
        Purchaser::ResetForTests();
        UseStore(store);
        EXPECT_TRUE(check(Purchaser::Instance())) << static_cast<int>(store);
    }
    Purchaser::ResetForTests();
    UseStore(Core::Store::PlayStore);
    Credentials("shop-1", "dummy-key");
    // With credentials in place, a fresh geolocation tips PlayStore over to the regional
    // purchaser; lower-case "ru" is accepted here just as "RU" is in the table above.
    Tools::GeoLocation::SetAnswer({"ru", "", true}, true, true);
    EXPECT_NE(dynamic_cast<YooKassaPurchaser*>(&Purchaser::Instance()), nullptr);
}

TEST_F(PurchaserTest, ThePlaceholderAnswersNeutrally) {
    // Huawei has no purchaser name in the table above, so Instance() falls back to the
    // placeholder.
    UseStore(Core::Store::Huawei);
    Heard heard;
    Purchaser::Init({Consumable("coins_1", 0.99f, heard)});
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_EQ(Purchaser::Currency(), "USD");
    EXPECT_EQ(Purchaser::GetProductPriceString("coins_1"), "Not Available");
    EXPECT_EQ(Purchaser::GetProductPrice("coins_1"), 0.0f);
    EXPECT_FALSE(Purchaser::IsProductAvailable("coins_1"));
    EXPECT_FALSE(Purchaser::IsProductPurchased("coins_1"));
    EXPECT_TRUE(Purchaser::GetPurchasedProducts().empty());
    bool restored = false;
    Purchaser::RestorePurchases(BasePurchaserController::RestoreCallback::FromCallable(
        [&](RestorePurchasesResult) { restored = true; }));
    EXPECT_FALSE(restored) << "a restore never answers";
    std::vector<IAPAttemptResult> extra;
    // The answer comes within the call, with no Step() in between. The per-call callback hears
    // NotInitialized, and the product's own callback gets a transaction for the failed attempt
    // too.
    Purchaser::BuyProduct("coins_1", Into(extra));
    EXPECT_EQ(extra, std::vector<IAPAttemptResult>{IAPAttemptResult::NotInitialized});
    ASSERT_EQ(heard.transactions.size(), 1u);
}

// Both listeners are added while "First" runs and hear the first invocation. Loading "Second"
// drops the scene-bound one, so the second invocation leaves scene at 1 and takes persistent to 2.
TEST_F(PurchaserTest, SceneListenersEndWithTheSceneAndPersistentOnesStay) {
    App().Scenes().Register("First", [] {});
    App().Scenes().Register("Second", [] {});
    App().Start("First");
    int scene = 0;
    int persistent = 0;
    // The lambdas capture the counters by reference, so the listeners may be invoked only while
    // this test body runs.
    Purchaser::AddInitializeListener(Listener<void()>::FromCallable([&] { ++scene; }));
    Purchaser::AddPersistentInitializeListener(Listener<void()>::FromCallable([&] { ++persistent; }));
    Purchaser::InvokeInitializeListeners();
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(persistent, 1);
    App().Scenes().LoadScene("Second");
    Purchaser::InvokeInitializeListeners();
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(persistent, 2);
}

// Angle() runs smoothly at -480 degrees a second, while the RectTransform shows that angle cut
// back towards zero to a multiple of 30. After 0.1 s the angle is -48 and the rotation -30.
TEST_F(PurchaserTest, TheIndicatorJumpsInThirtyDegreeStepsTowardsMinusThreeSixty) {
    Step();
    auto& object = Platform::Engine::GameObject::Create("Spinner");
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    auto& indicator = object.AddComponent<LoadingIndicator>();
    indicator.Advance(0.1f);
    EXPECT_FLOAT_EQ(indicator.Angle(), -48.0f);
    EXPECT_FLOAT_EQ(rect.LocalRotationZ(), -30.0f);
    // At -360 the angle wraps to 0. The next 0.7 s give -336, which is 11.2 steps, so the rotation
    // shows 11 of them: -330. The angle is a sum of floats, hence the tolerance.
    indicator.Advance(0.65f);  // 0.75 s in all: one whole turn
    EXPECT_NEAR(indicator.Angle(), 0.0f, 1e-3f);
    indicator.Advance(0.7f);
    EXPECT_NEAR(indicator.Angle(), -336.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rect.LocalRotationZ(), -330.0f);
}

}  // namespace
}  // namespace Lanmere::Corvane::IAP
