/*
 * Builds the common ground of the purchase tests: it installs resource settings for a chosen
 * store, makes products whose callbacks write into a Heard, and reads back what the SDK sent,
 * logged or stored. A test picks its store with UseStore, hands products to Purchaser::Init and
 * then compares the Heard and the recorded events with what it expects. The settings and the
 * purchaser are process-wide state, so the store has to be set before the purchaser is first
 * created.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/BaseAttributionManager.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::IAP::Tests {

// Purchase tests: the SDK's fixture with the build's resource settings for a store, and readers of
// what analytics, attribution and the preference store were given.
class PurchaseFixture : public Corvane::Tests::CorvaneFixture {
protected:
    PurchaseFixture() {
        UseStore(Core::Store::PlayStore);
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
    }
    // Purchaser keeps its first choice for the whole process, so without this reset a later test
    // would run against the purchaser of an earlier one.
    ~PurchaseFixture() override { Purchaser::ResetForTests(); }

    // Replaces the whole settings object but leaves an already chosen purchaser alone, so a switch
    // in mid-test takes effect after Purchaser::ResetForTests(). With iapAvailable false even
    // PlayStore ends in the placeholder.
    static void UseStore(Core::Store store, bool iapAvailable = true) {
        auto settings = std::make_unique<Core::ResourceData>();
        settings->BuildStore = store;
        settings->IAPAvailable = iapAvailable;
        settings->Canvas = "Corvane/Canvas";
        settings->LoadingBlocker = "Corvane/LoadingBlocker";
        Core::ResourceData::SetInstanceForTests(std::move(settings));
    }

    static Platform::Engine::PreferenceStore& Prefs() { return Platform::Engine::Prefs(); }
    static GameData::Internal::AnalyticsManagerPlaceholder& Sent() {
        return *GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }
    // The cast is to a reference, so it throws std::bad_cast if another kind of attribution
    // manager is installed.
    static const GameData::Internal::AttributionManagerPlaceholder& Attribution() {
        return dynamic_cast<const GameData::Internal::AttributionManagerPlaceholder&>(GameData::AppsFlyer::Instance());
    }
    // The values of an event's parameter, one per event of that name, as text.
    static std::vector<std::string> EventTexts(std::string_view name, std::string_view key) {
        std::vector<std::string> values;
        for (const auto& event : Sent().EventsNamed(name)) {
            // An event without parameters is walked as an empty list, and one that lacks the key
            // adds nothing, so the result can be shorter than the number of events.
            for (const auto& parameter : event.Parameters.value_or(std::vector<GameData::EventParam>{})) {
                if (parameter.Key() != key) continue;
                // Integers are turned into text, so a test compares 3 as "3"; a parameter of any
                // other type is skipped.
                if (const auto* text = std::get_if<std::string>(&parameter.Value())) values.push_back(*text);
                if (const auto* number = std::get_if<std::int32_t>(&parameter.Value())) values.push_back(std::to_string(*number));
            }
        }
        return values;
    }
    // Whether the SDK logged a line of that type holding the text.
    bool Logged(Platform::Engine::LogType type, std::string_view text) const {
        for (const std::string& line : SdkLines(type)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    static bool BlockerShown() { return Core::Internal::UIElements::LoadingBlocker().ActiveInHierarchy(); }

    // Products whose completion callbacks note what they heard.
    struct Heard {
        // Counts calls of the callbacks that take no transaction. The factories below capture the
        // Heard by reference, so it has to outlive the products made with it.
        int plain = 0;
        std::vector<Transaction> transactions;
        int expired = 0;
    };
    static LanmereProduct Consumable(const std::string& id, float price, Heard& heard) {
        return LanmereProduct(id, ProductType::Consumable, price,
                              LanmereProduct::TransactionCallback::FromCallable(
                                  [&heard](const Transaction& t) { heard.transactions.push_back(t); }));
    }
    static LanmereProduct PlainConsumable(const std::string& id, float price, Heard& heard) {
        return LanmereProduct(id, ProductType::Consumable, price,
                              LanmereProduct::PlainCallback::FromCallable([&heard] { ++heard.plain; }));
    }
    // Purchases land in transactions and the end of the subscription in expired, so a test can
    // tell the two callbacks apart.
    static LanmereProduct Subscription(const std::string& id, float price, Heard& heard) {
        return LanmereProduct(id, ProductType::Subscription, price,
                              LanmereProduct::TransactionCallback::FromCallable(
                                  [&heard](const Transaction& t) { heard.transactions.push_back(t); }),
                              Listener<void()>::FromCallable([&heard] { ++heard.expired; }));
    }
    // Collects the results of single BuyProduct calls in order of arrival; the vector has to live
    // until the last pending purchase has answered.
    static BasePurchaserController::ExtraCallback Into(std::vector<IAPAttemptResult>& results) {
        return BasePurchaserController::ExtraCallback::FromCallable(
            [&results](IAPAttemptResult result) { results.push_back(result); });
    }
};

}  // namespace Lanmere::Corvane::IAP::Tests
