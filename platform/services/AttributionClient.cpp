#include "platform/services/AttributionClient.h"

#include <mutex>
#include <vector>

namespace Platform::Services {
namespace {

struct AttributionClientState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;  // set while installed
    bool setUp = false;
    bool started = false;
    std::pair<std::string, std::string> host;
    std::optional<std::string> outOfStore;
    std::optional<std::string> installId;  // a test's id in place of the kept one
    std::vector<JsonLine> held;            // events sent before the start
    std::function<void(AttributionClient::ConversionMap)> receiver;
};

AttributionClientState& TheAttributionClientState() {
    static AttributionClientState state;
    return state;
}

std::string MapJson(const AttributionClient::TextMap& values) {
    std::string json = "{";
    for (const auto& [key, value] : values) {
        if (json.size() > 1) json += ',';
        json += JsonLine::Quote(key) + ":" + JsonLine::Quote(value);
    }
    return json + "}";
}

}  // namespace

ServiceRecord& AttributionClient::Record() {
    static ServiceRecord record("attribution.jsonl");
    return record;
}

void AttributionClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().folder = dataFolder;
    }
    Record().Open(dataFolder);
}

void AttributionClient::Uninstall() {
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().folder.reset();
        TheAttributionClientState().setUp = false;
        TheAttributionClientState().started = false;
        TheAttributionClientState().host = {};
        TheAttributionClientState().outOfStore.reset();
        TheAttributionClientState().installId.reset();
        TheAttributionClientState().held.clear();
        TheAttributionClientState().receiver = nullptr;
    }
    Record().Open(std::nullopt);
}

bool AttributionClient::IsPresent() {
    std::lock_guard lock(TheAttributionClientState().mutex);
    return TheAttributionClientState().folder.has_value();
}

void AttributionClient::SetHost(std::string_view prefix, std::string_view name) {
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().host = {std::string(prefix), std::string(name)};
    }
    Record().Write(JsonLine("set_host").Text("prefix", prefix).Text("name", name));
}

void AttributionClient::SetDebug(bool on) { Record().Write(JsonLine("set_debug").Boolean("on", on)); }

void AttributionClient::Setup(std::string_view devKey, std::string_view appId,
                              std::function<void(ConversionMap)> receiver) {
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().setUp = true;
        TheAttributionClientState().receiver = std::move(receiver);
    }
    Record().Write(JsonLine("setup").Boolean("dev_key_given", !devKey.empty()).Boolean("app_id_given", !appId.empty()));
}

void AttributionClient::EnableTCFDataCollection(bool on) {
    Record().Write(JsonLine("tcf_data_collection").Boolean("on", on));
}

void AttributionClient::SetOutOfStore(std::string_view storeName) {
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().outOfStore = std::string(storeName);
    }
    Record().Write(JsonLine("out_of_store").Text("store", storeName));
}

void AttributionClient::WaitForATTUserAuthorization(int seconds) {
    Record().Write(JsonLine("wait_for_tracking_authorization").Integer("seconds", seconds));
}

void AttributionClient::Start() {
    std::vector<JsonLine> held;
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        TheAttributionClientState().started = true;
        held.swap(TheAttributionClientState().held);
    }
    Record().Write(JsonLine("start"));
    for (const JsonLine& line : held) Record().Write(line);
}

std::string AttributionClient::GetInstallId() {
    std::optional<std::filesystem::path> folder;
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        if (TheAttributionClientState().installId) return *TheAttributionClientState().installId;
        folder = TheAttributionClientState().folder;
    }
    return folder ? KeptIdentifier(*folder / "attribution_id") : std::string();
}

void AttributionClient::SendEvent(std::string_view name, const std::optional<TextMap>& values) {
    JsonLine line("event");
    line.Text("name", name);
    if (values) line.Raw("values", MapJson(*values));
    else line.Null("values");
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        if (!TheAttributionClientState().started) {
            TheAttributionClientState().held.push_back(std::move(line));
            return;
        }
    }
    Record().Write(line);
}

void AttributionClient::LogAdRevenue(std::string_view network, int mediationCode, std::string_view currency,
                                     double revenue, const TextMap& extra) {
    Record().Write(JsonLine("ad_revenue")
                       .Text("network", network)
                       .Integer("mediation", mediationCode)
                       .Text("currency", currency)
                       .Real("revenue", revenue)
                       .Raw("extra", MapJson(extra)));
}

void AttributionClient::SetInstallId(std::string id) {
    std::lock_guard lock(TheAttributionClientState().mutex);
    TheAttributionClientState().installId = std::move(id);
}

void AttributionClient::DeliverConversionData(ConversionMap data) {
    std::function<void(ConversionMap)> receiver;
    {
        std::lock_guard lock(TheAttributionClientState().mutex);
        receiver = TheAttributionClientState().receiver;
    }
    Record().Write(JsonLine("conversion_data_delivered"));
    if (receiver) receiver(std::move(data));
}

std::pair<std::string, std::string> AttributionClient::Host() {
    std::lock_guard lock(TheAttributionClientState().mutex);
    return TheAttributionClientState().host;
}

bool AttributionClient::IsStarted() {
    std::lock_guard lock(TheAttributionClientState().mutex);
    return TheAttributionClientState().started;
}

bool AttributionClient::IsSetUp() {
    std::lock_guard lock(TheAttributionClientState().mutex);
    return TheAttributionClientState().setUp;
}

std::optional<std::string> AttributionClient::OutOfStore() {
    std::lock_guard lock(TheAttributionClientState().mutex);
    return TheAttributionClientState().outOfStore;
}

}  // namespace Platform::Services
