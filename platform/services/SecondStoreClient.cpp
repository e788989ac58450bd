/*
 * Answers purchase calls from one process-wide state that the test setters fill. A call writes its
 * record line, copies the configured items and error at once, and hands the finished answer to
 * ServiceAnswers, whose RunPending delivers it. Owned-list answers can be parked in the state
 * instead, until ReleaseOwnedList posts them. A generation number ties each posted answer to the
 * state it was posted under, so a reset silences what is still queued. The state has no lock of
 * its own, unlike the answer queue and the record.
 */
#include "platform/services/SecondStoreClient.h"

#include <deque>
#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace Platform::Services {
namespace {

struct SecondStoreState {
    bool host = false;
    std::optional<SecondStoreOperationMode> mode;
    std::vector<SecondStoreProduct> products;
    std::vector<SecondStoreOwnedItem> owned;
    // An error with code 0 means success, so the default answers succeed. An empty optional is a
    // different case: the answer then carries no error record, and its results stay empty too.
    std::optional<SecondStoreError> ownedListError = SecondStoreError{};
    std::optional<SecondStoreError> detailsError = SecondStoreError{};
    std::deque<std::optional<SecondStoreError>> paymentAnswers;
    bool holdOwnedList = false;
    std::vector<std::function<void()>> heldOwnedLists;
    int purchaseNumber = 0;
    // The one value that outlives ResetForTests, which raises it by one.
    int generation = 0;
};

SecondStoreState& TheSecondStoreState() {
    static SecondStoreState state;
    return state;
}

// The generation is captured when the answer is posted and compared when it runs: an answer posted
// under generation 3 is dropped if a reset has made it 4 by then.
void SecondStoreAnswer(std::function<void()> answer) {
    ServiceAnswers::EnsureHost();
    const int generation = TheSecondStoreState().generation;
    ServiceAnswers::Post([generation, answer = std::move(answer)] {
        if (TheSecondStoreState().generation == generation) answer();
    });
}

}  // namespace

ServiceRecord& SecondStoreClient::Record() {
    static ServiceRecord record("second_store.jsonl");
    return record;
}

void SecondStoreClient::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void SecondStoreClient::Uninstall() { ResetForTests(); }

void SecondStoreClient::CreateHost() {
    TheSecondStoreState().host = true;
    Record().Write(JsonLine("create_host"));
}

void SecondStoreClient::GetOwnedList(std::string itemType, std::function<void(const SecondStoreOwnedList&)> answer) {
    Record().Write(JsonLine("get_owned_list").Text("type", itemType));
    SecondStoreState& state = TheSecondStoreState();
    // The list is fixed here, at the call. A later SetOwnedItems or SetOwnedListAnswer does not
    // alter it, even while it is held.
    SecondStoreOwnedList list{state.ownedListError, {}};
    if (list.errorInfo && list.errorInfo->errorCode == 0) list.results = state.owned;
    auto send = [list = std::move(list), answer = std::move(answer)] {
        if (answer) answer(list);
    };
    // Holding is decided per call. Turning it off sends nothing by itself; lists already parked
    // still wait for ReleaseOwnedList.
    if (state.holdOwnedList) {
        state.heldOwnedLists.push_back(std::move(send));
    } else {
        SecondStoreAnswer(std::move(send));
    }
}

void SecondStoreClient::GetProductsDetails(std::vector<std::string> itemIds,
                                           std::function<void(const SecondStoreProductsDetails&)> answer) {
    Record().Write(JsonLine("get_products_details").Integer("ids", static_cast<std::int64_t>(itemIds.size())));
    SecondStoreState& state = TheSecondStoreState();
    SecondStoreProductsDetails details{state.detailsError, {}};
    if (details.errorInfo && details.errorInfo->errorCode == 0) {
        for (const SecondStoreProduct& product : state.products) {
            // Results follow the order of the configured products, not of the ids. A repeated id
            // still gives its product once, and an id that matches no product is left out without
            // an error.
            bool asked = itemIds.empty();
            for (const std::string& id : itemIds) asked = asked || id == product.itemId;
            if (asked) details.results.push_back(product);
        }
    }
    SecondStoreAnswer([details = std::move(details), answer = std::move(answer)] {
        if (answer) answer(details);
    });
}

void SecondStoreClient::SetOperationMode(SecondStoreOperationMode mode) {
    TheSecondStoreState().mode = mode;
    Record().Write(JsonLine("set_operation_mode").Text("mode", mode == SecondStoreOperationMode::Test ? "test"
                                                                                                      : "production"));
}

void SecondStoreClient::StartPayment(std::string itemId, std::string passThroughParam,
                                     std::function<void(const SecondStorePurchaseAnswer&)> answer) {
    Record().Write(JsonLine("start_payment").Text("item", itemId).Text("pass_through", passThroughParam));
    SecondStoreState& state = TheSecondStoreState();
    std::optional<SecondStoreError> error = SecondStoreError{};
    // Each payment uses up one queued answer, the oldest first; with the queue empty the code 0
    // error above stands.
    if (!state.paymentAnswers.empty()) {
        error = state.paymentAnswers.front();
        state.paymentAnswers.pop_front();
    }
    SecondStorePurchaseAnswer purchase{error, {itemId, {}}};
    // Only a success takes a number: success, failure, success from a fresh state give SP.1, an
    // empty id and SP.2.
    if (error && error->errorCode == 0) purchase.results.purchaseId = "SP." + std::to_string(++state.purchaseNumber);
    SecondStoreAnswer([purchase = std::move(purchase), answer = std::move(answer)] {
        if (answer) answer(purchase);
    });
}

void SecondStoreClient::SetProducts(std::vector<SecondStoreProduct> products) {
    TheSecondStoreState().products = std::move(products);
}

void SecondStoreClient::SetOwnedItems(std::vector<SecondStoreOwnedItem> owned) {
    TheSecondStoreState().owned = std::move(owned);
}

void SecondStoreClient::SetOwnedListAnswer(std::optional<SecondStoreError> errorInfo) {
    TheSecondStoreState().ownedListError = std::move(errorInfo);
}

void SecondStoreClient::SetProductsDetailsAnswer(std::optional<SecondStoreError> errorInfo) {
    TheSecondStoreState().detailsError = std::move(errorInfo);
}

void SecondStoreClient::QueuePaymentAnswer(std::optional<SecondStoreError> errorInfo) {
    TheSecondStoreState().paymentAnswers.push_back(std::move(errorInfo));
}

void SecondStoreClient::HoldOwnedList(bool hold) { TheSecondStoreState().holdOwnedList = hold; }

void SecondStoreClient::ReleaseOwnedList() {
    // The exchange empties the parked list before anything is posted, so a second release sends
    // nothing twice.
    auto held = std::exchange(TheSecondStoreState().heldOwnedLists, {});
    for (auto& send : held) SecondStoreAnswer(std::move(send));
}

bool SecondStoreClient::HostCreated() { return TheSecondStoreState().host; }

std::optional<SecondStoreOperationMode> SecondStoreClient::OperationMode() { return TheSecondStoreState().mode; }

void SecondStoreClient::ResetForTests() {
    // Read before the state is replaced, because a fresh state starts at 0 again. Without carrying
    // the number on, an answer posted under generation 0 would still match after the reset and
    // reach its caller.
    const int generation = TheSecondStoreState().generation + 1;
    TheSecondStoreState() = SecondStoreState{};
    TheSecondStoreState().generation = generation;
    Record().Open(std::nullopt);
}

}  // namespace Platform::Services
