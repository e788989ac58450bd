/*
 * Plays the store from scripted settings: calls are recorded at once, while their results are
 * posted through ServiceAnswers and reach the listener later. Initialize builds the one controller
 * from the listing, and its purchases pass through Deliver, which hands them to the listener and
 * keeps them as unfinished until the answer is Complete. That unfinished list is mirrored to a
 * file, so Install can bring it back. The store state has no lock and belongs to the main thread;
 * the online-services layer at the end runs completions on its own threads and guards its state
 * with a mutex.
 */
#include "platform/services/StorePurchasing.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/Files.h"
#include "platform/services/ServiceAnswers.h"

namespace Platform::Services {
namespace {

std::string_view StoreTypeName(StoreProductType type) {
    switch (type) {
        case StoreProductType::Consumable: return "Consumable";
        case StoreProductType::NonConsumable: return "NonConsumable";
        case StoreProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

class StandInController;

// What tests script, what the app asked for and what the store remembers, in one object, so that
// ResetForTests can replace it as a whole.
struct StorePurchasingState {
    std::vector<ListedProduct> listing;
    // Used up by the next Initialize call, so it makes one start fail and the following one works
    // again.
    std::optional<std::pair<InitializationFailureReason, std::string>> initializeFailure;
    // Purchase failures still to come, oldest first; each InitiatePurchase takes one.
    std::deque<PurchaseFailureDescription> failures;
    // Empty means that the running number is used instead.
    std::string nextTransactionId;
    int transactionNumber = 0;
    bool restoreSuccess = true;
    std::string restoreReason = "Restored";
    std::vector<ProductDefinition> defined;
    int initializeCount = 0;
    // Not owned. It is set by Initialize and stays set after the answer, because later purchases
    // report to it too.
    IStoreListener* listener = nullptr;
    std::unique_ptr<StandInController> controller;
    // The store's own memory of the purchases it delivered and was not told Complete of (product,
    // transaction), kept in the data folder so that it outlives the app as the store's does.
    std::optional<std::filesystem::path> dataFolder;
    std::vector<std::pair<std::string, std::string>> unfinished;
    // Bumped by ResetForTests: answers posted before it are dropped.
    int generation = 0;
};

StorePurchasingState& TheStorePurchasingState() {
    static StorePurchasingState state;
    return state;
}

// Searches everything the store knows, while the controller's WithID sees only what is offered to
// the app. The pointer is valid until SetListing or a reset replaces the listing.
const ListedProduct* InListing(std::string_view id) {
    for (const ListedProduct& product : TheStorePurchasingState().listing) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

constexpr std::string_view kUnfinishedFile = "store_unfinished.txt";

// Rewrites the whole file from the list, one "product, tab, transaction" line per purchase, so an
// empty list leaves an empty file. Without a data folder the list lives in memory only.
void SaveUnfinished() {
    const StorePurchasingState& state = TheStorePurchasingState();
    if (!state.dataFolder) return;
    std::string text;
    for (const auto& [product, transaction] : state.unfinished) text += product + "\t" + transaction + "\n";
    Engine::Files::WriteAllText(*state.dataFolder / kUnfinishedFile, text);
}

// Replaces the list in memory with the file's content; with no folder or no readable file it ends
// up empty.
void LoadUnfinished() {
    StorePurchasingState& state = TheStorePurchasingState();
    state.unfinished.clear();
    if (!state.dataFolder) return;
    const std::optional<std::string> text = Engine::Files::ReadAllText(*state.dataFolder / kUnfinishedFile);
    if (!text) return;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // The last line may lack its newline: it then ends at the end of the text, and the step to
        // end + 1 finishes the loop.
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        // Splits at the first tab; a line without one, such as an empty line, is skipped.
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            state.unfinished.emplace_back(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
        }
        start = end + 1;
    }
}

// Adds or removes one pair and saves only when something changed. Both parts are compared, so one
// product can have several unfinished transactions.
void SetUnfinished(const std::string& productId, const std::string& transactionId, bool unfinished) {
    auto& list = TheStorePurchasingState().unfinished;
    const auto entry = std::find(list.begin(), list.end(), std::pair(productId, transactionId));
    // True when an entry to add is already there or one to remove is missing. InitiatePurchase and
    // Deliver both add the same purchase, and this keeps it in the list once.
    if (unfinished == (entry != list.end())) return;
    if (unfinished) list.emplace_back(productId, transactionId);
    else list.erase(entry);
    SaveUnfinished();
}

// Posts an answer that runs only if no reset came in between.
void StoreAnswer(std::function<void()> answer) {
    ServiceAnswers::EnsureHost();
    // Taken at the time of the call: an answer posted at generation 0 no longer runs once a reset
    // has made it 1.
    const int generation = TheStorePurchasingState().generation;
    ServiceAnswers::Post([generation, answer = std::move(answer)] {
        if (TheStorePurchasingState().generation == generation) answer();
    });
}

// One object serves as both the controller and the extensions, which is why Initialize passes it
// to OnInitialized twice.
class StandInController final : public IStoreController, public IExtensionProvider {
public:
    // Copies of the listing's entries, so receipts set here do not change the listing. Pointers
    // from WithID and Find point into this vector and do not outlast its growth or replacement.
    std::vector<ListedProduct> products;

    const std::vector<ListedProduct>& all() const override { return products; }

    const ListedProduct* WithID(std::string_view id) const override {
        for (const ListedProduct& product : products) {
            if (product.id == id) return &product;
        }
        return nullptr;
    }

    // The cast is sound because this method is not const, so the products it reaches are not const
    // either.
    ListedProduct* Find(std::string_view id) { return const_cast<ListedProduct*>(WithID(id)); }

    // Decides the outcome at once, a queued failure or a transaction id, and posts the report to
    // the listener. A failed purchase uses up neither the scripted id nor a running number.
    void InitiatePurchase(std::string_view id) override {
        StorePurchasing::Record().Write(JsonLine("initiate_purchase").Text("product", id));
        StorePurchasingState& state = TheStorePurchasingState();
        std::optional<PurchaseFailureDescription> failure;
        if (!state.failures.empty()) {
            failure = state.failures.front();
            state.failures.pop_front();
        }
        std::string transactionId;
        if (!failure) {
            // The scripted id is used once and does not advance the counter: after
            // SetNextTransactionId("T1") on a fresh state, two purchases get "T1" and then
            // "GPA.1".
            transactionId = !state.nextTransactionId.empty() ? std::exchange(state.nextTransactionId, {})
                                                             : "GPA." + std::to_string(++state.transactionNumber);
            // The store has taken the payment: it delivers the purchase until it hears Complete,
            // at this start or a later one.
            if (Find(id) != nullptr && state.listener != nullptr) SetUnfinished(std::string(id), transactionId, true);
        }
        // Holding `this` works because, while the program runs, only ResetForTests destroys the
        // controller, and it also raises the generation, so the answer is dropped. The product is
        // looked up again by id because the offered products may change before the answer runs.
        StoreAnswer([this, productId = std::string(id), failure, transactionId] {
            IStoreListener* listener = TheStorePurchasingState().listener;
            ListedProduct* product = Find(productId);
            if (listener == nullptr) return;
            // Stands in for a product that is not offered, so the listener still learns which id
            // failed.
            ListedProduct unknown;
            unknown.id = productId;
            if (failure) {
                PurchaseFailureDescription description = *failure;
                // Queued failures carry no product id, since it is known only once a purchase
                // takes them.
                description.productId = productId;
                listener->OnPurchaseFailed(product != nullptr ? *product : unknown, description);
                return;
            }
            if (product == nullptr) {
                listener->OnPurchaseFailed(unknown, PurchaseFailureDescription{productId, "ProductUnavailable",
                                                                               "The product is not offered"});
                return;
            }
            Deliver(*product, transactionId);
        });
    }

    // Gives one purchase to the listener and settles it by the answer. Used for new purchases, for
    // unfinished ones that come again and for those a test delivers.
    void Deliver(ListedProduct& product, const std::string& transactionId) {
        // Set before ProcessPurchase, because the event holds a copy of the product and must
        // already carry the transaction id and receipt.
        product.transactionID = transactionId;
        product.receipt = "{\"Store\":\"StandIn\",\"TransactionID\":\"" + transactionId + "\"}";
        StorePurchasing::Record().Write(
            JsonLine("purchase_delivered").Text("product", product.id).Text("transaction", transactionId));
        IStoreListener* listener = TheStorePurchasingState().listener;
        if (listener == nullptr) return;
        // Paid: the store delivers it again at every start until it hears Complete.
        SetUnfinished(product.id, transactionId, true);
        const PurchaseProcessingResult result = listener->ProcessPurchase(PurchaseEventArgs{product});
        // Pending leaves the entry in place, so the purchase comes again after a later Initialize.
        if (result == PurchaseProcessingResult::Complete) SetUnfinished(product.id, transactionId, false);
        StorePurchasing::Record().Write(JsonLine("purchase_processed")
                                            .Text("product", product.id)
                                            .Text("result", result == PurchaseProcessingResult::Complete ? "Complete"
                                                                                                         : "Pending"));
    }

    // Delivers again the purchases not completed (of the products offered, or of every product
    // when `all`: a store delivers a paid purchase whatever the app defines now).
    void DeliverUnfinished(bool all) {
        // A copy, because Deliver removes completed entries from the real list during the loop.
        const auto unfinished = TheStorePurchasingState().unfinished;
        for (const auto& [productId, transactionId] : unfinished) {
            if (ListedProduct* offered = Find(productId)) {
                Deliver(*offered, transactionId);
            } else if (all) {
                // Not offered, but paid: the product is built from the listing, or from the id
                // alone when the listing lacks it too. This temporary copy is not added to the
                // offered products.
                const ListedProduct* listed = InListing(productId);
                ListedProduct product = listed != nullptr ? *listed : ListedProduct{};
                product.id = productId;
                Deliver(product, transactionId);
            }
        }
    }

    void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void()> onSuccess,
                                 std::function<void(InitializationFailureReason, std::string)> onFailure) override {
        JsonLine line("fetch_additional_products");
        std::string ids;
        for (const ProductDefinition& definition : definitions) ids += (ids.empty() ? "" : ",") + definition.id;
        StorePurchasing::Record().Write(line.Text("products", ids));
        StoreAnswer([this, definitions = std::move(definitions), onSuccess = std::move(onSuccess),
                onFailure = std::move(onFailure)] {
            bool any = false;
            for (const ProductDefinition& definition : definitions) {
                const ListedProduct* known = InListing(definition.id);
                if (known == nullptr) continue;
                // A product that is already offered counts as found too, though it is not added
                // twice. Unknown ids are passed over, so one known id among several is enough for
                // success.
                any = true;
                if (WithID(definition.id) == nullptr) products.push_back(*known);
            }
            if (any) {
                if (onSuccess) onSuccess();
                // After onSuccess, so the app hears of the new products before their unfinished
                // purchases arrive.
                DeliverUnfinished(false);
            } else if (onFailure) {
                onFailure(InitializationFailureReason::NoProductsAvailable, "None of the products is in the store");
            }
        });
    }

    void RestoreTransactions(std::function<void(bool, std::string)> answer) override {
        StorePurchasing::Record().Write(JsonLine("restore_transactions"));
        StoreAnswer([answer = std::move(answer)] {
            // Read when the answer runs, so a SetRestoreAnswer made after the call but before its
            // answer still counts.
            const StorePurchasingState& state = TheStorePurchasingState();
            if (answer) answer(state.restoreSuccess, state.restoreReason);
        });
    }
};

}  // namespace

std::string_view InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

ServiceRecord& StorePurchasing::Record() {
    static ServiceRecord record("store_purchasing.jsonl");
    return record;
}

// Remembers the listener and definitions, then posts the answer. May be called again: the
// controller object is kept and its products are built anew from the listing, so receipts set
// earlier are gone from them.
void StorePurchasing::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) {
    StorePurchasingState& state = TheStorePurchasingState();
    ++state.initializeCount;
    std::string ids;
    for (const ProductDefinition& definition : products) {
        // Two definitions are recorded as, for example, "gems:Consumable,vip:Subscription".
        ids += (ids.empty() ? "" : ",") + definition.id + ":" + std::string(StoreTypeName(definition.type));
    }
    Record().Write(JsonLine("initialize").Text("products", ids));
    state.listener = &listener;
    // Copied here because the lambda below takes over the vector.
    state.defined = products;
    // Taken at the call, not in the answer: a failure set after this point applies to the next
    // Initialize.
    const auto failure = std::exchange(state.initializeFailure, std::nullopt);
    StoreAnswer([products = std::move(products), failure] {
        StorePurchasingState& current = TheStorePurchasingState();
        if (current.listener == nullptr) return;
        if (failure) {
            current.listener->OnInitializeFailed(failure->first, failure->second);
            return;
        }
        std::vector<ListedProduct> offered;
        // Walking the listing rather than the definitions gives the store's order and leaves out
        // defined products that the store does not have.
        for (const ListedProduct& known : current.listing) {
            const bool defined = std::any_of(products.begin(), products.end(),
                                             [&](const ProductDefinition& d) { return d.id == known.id; });
            if (defined) offered.push_back(known);
        }
        // One controller for the process, as the package keeps one: answers still on their way
        // refer to it.
        if (!current.controller) current.controller = std::make_unique<StandInController>();
        current.controller->products = std::move(offered);
        current.listener->OnInitialized(*current.controller, *current.controller);
        // What was paid and not completed before comes again, as the store's own queue does.
        if (!current.unfinished.empty()) StoreAnswer([] {
            if (StorePurchasingState& later = TheStorePurchasingState(); later.controller) {
                later.controller->DeliverUnfinished(true);
            }
        });
    });
}

void StorePurchasing::Install(const std::filesystem::path& dataFolder) {
    Record().Open(dataFolder);
    // The folder must be set before LoadUnfinished, which reads the file from it.
    TheStorePurchasingState().dataFolder = dataFolder;
    LoadUnfinished();
}

std::vector<std::pair<std::string, std::string>> StorePurchasing::UnfinishedPurchases() {
    return TheStorePurchasingState().unfinished;
}

void StorePurchasing::Uninstall() { ResetForTests(); }

void StorePurchasing::SetListing(std::vector<ListedProduct> products) {
    TheStorePurchasingState().listing = std::move(products);
}

void StorePurchasing::SetInitializeFailure(
    std::optional<std::pair<InitializationFailureReason, std::string>> failure) {
    TheStorePurchasingState().initializeFailure = std::move(failure);
}

void StorePurchasing::QueuePurchaseFailure(std::string reason, std::string message) {
    // The product id stays empty until InitiatePurchase fills it in.
    TheStorePurchasingState().failures.push_back(PurchaseFailureDescription{{}, std::move(reason), std::move(message)});
}

void StorePurchasing::SetNextTransactionId(std::string id) { TheStorePurchasingState().nextTransactionId = std::move(id); }

void StorePurchasing::SetRestoreAnswer(bool success, std::string reason) {
    TheStorePurchasingState().restoreSuccess = success;
    TheStorePurchasingState().restoreReason = std::move(reason);
}

// Works without InitiatePurchase and does not touch the queued failures. Nothing happens if, when
// the answer runs, there is no controller or the product is not offered.
void StorePurchasing::DeliverPurchase(std::string_view productId, std::string transactionId) {
    StoreAnswer([productId = std::string(productId), transactionId = std::move(transactionId)] {
        StorePurchasingState& state = TheStorePurchasingState();
        if (!state.controller) return;
        if (ListedProduct* product = state.controller->Find(productId)) state.controller->Deliver(*product, transactionId);
    });
}

std::vector<ProductDefinition> StorePurchasing::DefinedProducts() { return TheStorePurchasingState().defined; }

int StorePurchasing::InitializeCount() { return TheStorePurchasingState().initializeCount; }

// Returns everything to its starting values but leaves the unfinished file on disk, so a later
// Install with the same folder reads those purchases again.
void StorePurchasing::ResetForTests() {
    // First, so the layer's running completions have ended before the store state is replaced.
    OnlineServices::ResetForTests();
    StorePurchasingState& state = TheStorePurchasingState();
    // The generation must go on rising: back at 0, it would match answers posted before the first
    // reset, and they would run against a destroyed controller.
    const int generation = state.generation + 1;
    state = StorePurchasingState{};
    state.generation = generation;
    Record().Open(std::nullopt);
}

namespace {

struct OnlineServicesState {
    std::mutex mutex;
    std::chrono::milliseconds latency{5};
    bool succeeds = true;
    std::string environment;
    // Finished threads stay here too, until WaitForIdle or ResetForTests takes them. Declared
    // last, so at exit the threads are stopped and joined before the mutex is destroyed.
    std::vector<std::jthread> workers;
};

OnlineServicesState& TheOnlineServicesState() {
    static OnlineServicesState state;
    return state;
}

}  // namespace

// Starts one thread per call, which waits out the latency and then reports.
void OnlineServices::InitializeAsync(std::string environment, std::function<void(bool)> completion) {
    OnlineServicesState& state = TheOnlineServicesState();
    std::lock_guard lock(state.mutex);
    state.environment = environment;
    StorePurchasing::Record().Write(JsonLine("online_services_initialize").Text("environment", environment));
    // Latency and outcome are copied at the start, so later SetLatency and SetOutcome calls affect
    // only later runs.
    state.workers.emplace_back([latency = state.latency, succeeds = state.succeeds,
                                completion = std::move(completion)](std::stop_token stop) {
        const auto until = std::chrono::steady_clock::now() + latency;
        // Waits in steps of a millisecond so that a stop request is noticed soon; a stopped run
        // ends without calling its completion. With a latency of 0 the loop is skipped.
        while (std::chrono::steady_clock::now() < until) {
            if (stop.stop_requested()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (completion) completion(succeeds);
    });
}

void OnlineServices::SetLatency(std::chrono::milliseconds latency) {
    std::lock_guard lock(TheOnlineServicesState().mutex);
    TheOnlineServicesState().latency = latency;
}

void OnlineServices::SetOutcome(bool succeeds) {
    std::lock_guard lock(TheOnlineServicesState().mutex);
    TheOnlineServicesState().succeeds = succeeds;
}

std::string OnlineServices::LastEnvironment() {
    std::lock_guard lock(TheOnlineServicesState().mutex);
    return TheOnlineServicesState().environment;
}

// Must not be called from a completion, because a thread cannot join itself.
void OnlineServices::WaitForIdle() {
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(TheOnlineServicesState().mutex);
        // Taken out under the lock but joined outside it: a completion may itself need the mutex,
        // for instance to call InitializeAsync, and would otherwise wait forever.
        workers.swap(TheOnlineServicesState().workers);
    }
    for (std::jthread& worker : workers) worker.join();
}

void OnlineServices::ResetForTests() {
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(TheOnlineServicesState().mutex);
        workers.swap(TheOnlineServicesState().workers);
        TheOnlineServicesState().latency = std::chrono::milliseconds(5);
        TheOnlineServicesState().succeeds = true;
        TheOnlineServicesState().environment.clear();
    }
    // All are told to stop before any is joined, so their remaining waits end together instead of
    // one after another. A completion already running is still waited for.
    for (std::jthread& worker : workers) worker.request_stop();
    workers.clear();  // joins
}

}  // namespace Platform::Services
