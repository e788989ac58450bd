// The purchase layer's cost. BM_LoadPurchaseRecord reads "CRV.IAP.LastPurchase" holding 200 records
// (50 of them older than three months) on a purchaser's first history query: parse, prune the old
// ones and store the shortened list. BM_StorePurchase is one successful purchase on the store
// purchase stand-in, from the tap (Purchaser::BuyProduct) to the product's completion callback: the
// blocker and pause, the store's answer at the next frame (one engine frame), the purchase record,
// the reports and the callbacks. Each iteration starts from an empty record; start-up is not timed.
// BM_ProcessPurchase is the store listener's ProcessPurchase of a consumable on a started store
// purchaser whose stored record of granted transactions is full (1,000 ids): the check of the id,
// the grant, the purchase record, the reports and the id's record, in one batch of the preference
// store, answered Complete. BM_LoadGrantedTransactions is the start-up read of that record of 1,000
// ids, on the first delivery's check.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/SmokeRun.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/ServiceAnswers.h"
#include "platform/services/StorePurchasing.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/monetization/purchases/MainPurchaser.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/monetization/purchases/PurchaserPlaceholder.h"

namespace {

namespace IAP = Lanmere::Corvane::IAP;
using Lanmere::Corvane::Core::AppPauseTracker;
using Lanmere::Corvane::Core::BaseMonoManager;
using Lanmere::Corvane::Core::ConnectionListener;
using Lanmere::Corvane::Core::ResourceData;
using Platform::DateTime;
using Platform::Services::OnlineServices;
using Platform::Services::StorePurchasing;

// An application on the manual clock in a data folder of its own, with a PlayStore build.
class PurchaseBench {
public:
    PurchaseBench() {
        Platform::Engine::LogConsole::SetStderrEnabled(false);
        auto& registry = Platform::TypeRegistry::Global();
        Platform::RegisterTypes(registry);
        Lanmere::Corvane::RegisterTypes(registry);
        Reset();
        folder_ = std::filesystem::temp_directory_path() / ("sovi-purchase-bench-" + std::to_string(::getpid()));
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = folder_;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        auto resources = std::make_unique<ResourceData>();
        resources->BuildStore = Lanmere::Corvane::Core::Store::PlayStore;
        resources->Canvas = "Corvane/Canvas";
        resources->LoadingBlocker = "Corvane/LoadingBlocker";
        ResourceData::SetInstanceForTests(std::move(resources));
        AppPauseTracker::Init();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
        ConnectionListener::Init();
        app_->Step(1.0 / 60.0);
    }
    ~PurchaseBench() {
        Reset();
        app_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Frame() { app_->Step(1.0 / 60.0); }

    // A fresh store purchaser, started with one coin pack.
    void StartStore(int& granted) {
        IAP::Purchaser::ResetForTests();
        StorePurchasing::ResetForTests();
        Platform::Services::ListedProduct pack;
        pack.id = "coins_1";
        pack.metadata = Platform::Services::ListedProductMetadata{0.99, "USD"};
        StorePurchasing::SetListing({pack});
        Platform::Engine::Prefs().DeleteKey(IAP::BasePurchaserController::PURCHASE_RECORD_KEY);
        // The store numbers its transactions afresh after a reset: the ids granted before go too.
        Platform::Engine::Prefs().DeleteKey(IAP::BasePurchaserController::GRANTED_TRANSACTIONS_KEY);
        IAP::Purchaser::Init({IAP::LanmereProduct("coins_1", IAP::ProductType::Consumable, 0.99f,
                                                  IAP::LanmereProduct::PlainCallback::FromCallable([&granted] { ++granted; }))});
        for (int i = 0; i < 1000 && !IAP::Purchaser::Initialized(); ++i) {
            OnlineServices::WaitForIdle();
            Frame();
        }
    }

private:
    static void Reset() {
        IAP::Purchaser::ResetForTests();
        StorePurchasing::ResetForTests();
        Platform::Services::ServiceAnswers::ResetForTests();
        Lanmere::Corvane::Core::Internal::UIElements::ResetForTests();
        ConnectionListener::ResetForTests();
        BaseMonoManager::ResetForTests();
        AppPauseTracker::ResetForTests();
        Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Clear();
        Lanmere::Corvane::GameData::Analytics::ResetInstance();
        ResourceData::ResetInstance();
    }

    std::filesystem::path folder_;
    std::unique_ptr<Platform::Engine::Application> app_;
};

void BM_LoadPurchaseRecord(benchmark::State& state) {
    PurchaseBench bench;
    const DateTime now = DateTime::UtcNow();
    std::vector<IAP::PurchaseData> records;
    for (int i = 0; i < 200; ++i) {
        const DateTime when = i < 150 ? now.AddHours(-i) : now.AddMonths(-4).AddHours(-i);
        records.push_back({"coins_" + std::to_string(i % 5), "GPA." + std::to_string(1000 + i) + "..0", 0.99f, when});
    }
    const std::string text = Lanmere::Corvane::Tools::CorvaneJson::Serialize(records);
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::Engine::Prefs().SetString(IAP::BasePurchaserController::PURCHASE_RECORD_KEY, text);
        IAP::PurchaserPlaceholder purchaser;
        state.ResumeTiming();
        kept = purchaser.GetLastPurchases(1000).size();
        benchmark::DoNotOptimize(kept);
    }
    if (kept != 150) state.SkipWithError("the record was not pruned to its 150 recent entries");
}
BENCHMARK(BM_LoadPurchaseRecord)->Unit(benchmark::kMicrosecond);

void BM_StorePurchase(benchmark::State& state) {
    PurchaseBench bench;
    int granted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.StartStore(granted);
        const int before = granted;
        state.ResumeTiming();
        IAP::Purchaser::BuyProduct("coins_1");
        for (int frame = 0; frame < 100 && granted == before; ++frame) bench.Frame();
        if (granted == before) {
            state.SkipWithError("the purchase was not granted");
            break;
        }
    }
    if (!IAP::Purchaser::Initialized()) state.SkipWithError("the store did not start");
}
BENCHMARK(BM_StorePurchase)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(300));

// The stored record of granted transactions at its bound, as a long-time buyer has it.
std::string FullGrantedRecord() {
    std::string text;
    for (std::size_t i = 0; i < IAP::BasePurchaserController::GRANTED_TRANSACTIONS_KEPT; ++i) {
        text += (i == 0 ? "" : ",") + std::string("GPA.3317-4420-") + std::to_string(100000 + i) + "..0";
    }
    return text;
}

void BM_ProcessPurchase(benchmark::State& state) {
    PurchaseBench bench;
    int granted = 0;
    const std::string record = FullGrantedRecord();
    int transaction = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.StartStore(granted);
        Platform::Engine::Prefs().SetString(IAP::BasePurchaserController::GRANTED_TRANSACTIONS_KEY, record);
        auto& store = dynamic_cast<IAP::Internal::Store::MainPurchaser&>(IAP::Purchaser::Instance());
        store.LoadGrantedTransactions();
        Platform::Services::PurchaseEventArgs args;
        args.purchasedProduct = *store.StoreController->WithID("coins_1");
        args.purchasedProduct.transactionID = "GPA.bench." + std::to_string(++transaction);
        args.purchasedProduct.receipt = "{\"Store\":\"StandIn\"}";
        const int before = granted;
        state.ResumeTiming();
        const auto result = store.ProcessPurchase(args);
        benchmark::DoNotOptimize(result);
        if (granted != before + 1 || result != Platform::Services::PurchaseProcessingResult::Complete) {
            state.SkipWithError("the purchase was not granted once and completed");
            break;
        }
    }
}
BENCHMARK(BM_ProcessPurchase)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(300));

void BM_LoadGrantedTransactions(benchmark::State& state) {
    PurchaseBench bench;
    Platform::Engine::Prefs().SetString(IAP::BasePurchaserController::GRANTED_TRANSACTIONS_KEY, FullGrantedRecord());
    bool known = false;
    for (auto _ : state) {
        state.PauseTiming();
        IAP::PurchaserPlaceholder purchaser;
        state.ResumeTiming();
        known = purchaser.IsTransactionGranted("GPA.3317-4420-100500..0");
        benchmark::DoNotOptimize(known);
    }
    if (!known) state.SkipWithError("the stored ids were not read");
}
BENCHMARK(BM_LoadGrantedTransactions)->Unit(benchmark::kMicrosecond);

}  // namespace
