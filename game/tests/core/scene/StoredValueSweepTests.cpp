#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/inventory/PersistentInventory.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/tests/support/TempFolder.h"
#include "sdk/analytics/FirebaseAnalyticsManager.h"
#include "sdk/analytics/FirebasePushNotificationManager.h"
#include "sdk/analytics/RC.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/data/PersistentDataDomain.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/device/PushNotificationManager.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Lanmere::Corvane::Core::PersistentData;
using Lanmere::Corvane::Core::PersistentDataDomain;
using Lanmere::Corvane::GameData::RC;
using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Lanmere::Corvane::Tools::BoxedValue;
using Lanmere::Corvane::Tools::CorvaneJson;
using Platform::Engine::PreferenceStore;
using Platform::Services::RemoteConfigService;

// How a stored or remote value is spoilt.
enum class Corruption {
    Truncated,   // a JSON text cut inside a value
    WrongType,   // a value of another kind than the one the key holds
    Huge,        // 1 MiB of text, or a number beyond the integer range
};

// Where the spoilt values are put.
enum class Where {
    Preferences,   // the engine's preference store
    DataDomains,   // the SDK's data domains
    Remote,        // the remote configuration: the cache of the last fetch and the fetch itself
};

struct Row {
    Corruption corruption;
    Where where;
};

std::string Name(Corruption corruption) {
    switch (corruption) {
        case Corruption::Truncated: return "Truncated";
        case Corruption::WrongType: return "WrongType";
        case Corruption::Huge: return "Huge";
    }
    return "?";
}

std::string Name(Where where) {
    switch (where) {
        case Where::Preferences: return "Preferences";
        case Where::DataDomains: return "DataDomains";
        case Where::Remote: return "Remote";
    }
    return "?";
}

void PrintTo(const Row& row, std::ostream* out) { *out << Name(row.corruption) << " in " << Name(row.where); }

// Cut inside a text inside a list inside a record: the reader needs a token where it ends.
constexpr std::string_view TRUNCATED = R"({"Words":[{"V":"SU)";
constexpr std::size_t HUGE_SIZE = 1 << 20;
// 2^32: read as a 32-bit integer by cutting off the high bits, it is 0.
constexpr std::string_view BEYOND_INT = "4294967296";

bool IsNumberText(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The spoilt form of a held text (empty when the key holds no text, or nothing).
std::string SpoiltText(Corruption corruption, std::string_view held) {
    const char first = held.empty() ? '\0' : held.front();
    switch (corruption) {
        case Corruption::Truncated: return std::string(TRUNCATED);
        case Corruption::WrongType:
            // A list where anything but a list is held, a record where a list is.
            return first == '[' ? R"({"wrong":["type",1.5,true]})" : R"([{"wrong":"type"},1.5,true])";
        case Corruption::Huge:
            // The kind of value held, at 1 MiB; a number beyond every integer range for any other text.
            if (first == '{') return R"({"huge":")" + std::string(HUGE_SIZE, 'x') + R"("})";
            if (first == '[') return R"([")" + std::string(HUGE_SIZE, 'x') + R"("])";
            return std::string(HUGE_SIZE, '9');
    }
    return {};
}

// ---- the keys, from the code's own key constants and from what a session stores

// The source tree: the tests run in it.
fs::path SourceRoot() {
    fs::path root = fs::current_path();
    if (!fs::exists(root / "game" / "README.md")) {
        if (const char* content = std::getenv("SOVI_CONTENT_DIR")) root = fs::path(content).parent_path();
    }
    return root;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text constants named as keys ("…KEY", "…Key", "…File", "…Preference"; with `domains`, the
// names of data domains: "…DOMAIN", "…Domain", "…DOMAIN_KEY") of the game, the SDK and the
// framework, declared in a unit (a header and its source file) whose code names `store`. Key
// prefixes are left out: the keys made from them are among what a session stores.
std::set<std::string> KeyConstants(const std::vector<std::string_view>& store, bool domains = false) {
    static const std::regex constant(
        R"(constexpr\s+(?:const\s+)?(?:std::string_view|const\s+char\s*\*|char)\s+(\w+)(?:\[\])?\s*=\s*"([^"\\]*)\")");
    const std::regex name(domains ? R"(.*(DOMAIN|Domain)(_KEY)?)" : R"(.*(KEY|Key|File|Preference))");
    std::set<std::string> keys;
    const fs::path root = SourceRoot();
    for (const char* layer : {"game", "sdk", "framework"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& file = entry.path();
            if (file.string().find("/tests/") != std::string::npos) continue;
            if (file.extension() != ".h" && file.extension() != ".cpp") continue;
            const std::string text = ReadFile(file);
            std::string unit = text;
            fs::path other = file;
            other.replace_extension(file.extension() == ".h" ? ".cpp" : ".h");
            if (fs::exists(other)) unit += ReadFile(other);
            if (std::none_of(store.begin(), store.end(), [&](std::string_view marker) { return unit.find(marker) != std::string::npos; })) {
                continue;
            }
            for (std::sregex_iterator match(text.begin(), text.end(), constant), end; match != end; ++match) {
                if (std::regex_match((*match)[1].str(), name) && !(*match)[2].str().empty()) keys.insert((*match)[2].str());
            }
        }
    }
    return keys;
}

// What a session stored and what it ran.
struct Services {
    bool analyticsStarted = false;   // Analytics.Init started the service and it is ready
    bool analyticsClientAsked = false;   // the analytics client's record has the start's dependency check
    int fetches = 0;                 // fetches the remote-configuration client was asked for
    bool firstFetchEnded = false;    // the first fetch ended and its listeners were called
    bool pushStarted = false;        // push messaging started

    std::string Describe() const {
        return std::string("analytics started ") + (analyticsStarted ? "yes" : "no") + ", analytics client asked " +
               (analyticsClientAsked ? "yes" : "no") + ", fetches " + std::to_string(fetches) + ", first fetch ended " +
               (firstFetchEnded ? "yes" : "no") + ", push started " + (pushStarted ? "yes" : "no");
    }
};

// `recordFrom`: the analytics client's record lines written before this run.
Services ServicesNow(std::size_t recordFrom) {
    namespace Data = Lanmere::Corvane::Data;
    Services services;
    services.analyticsStarted = Data::FirebaseSDK::InitializationStatus() == true && Data::FirebaseAnalyticsManager::Initialized();
    Platform::Services::AnalyticsClient::WaitForAnswers();
    const std::vector<std::string> lines = Platform::Services::AnalyticsClient::Record().Lines();
    for (std::size_t i = recordFrom; i < lines.size(); ++i) {
        if (lines[i].find("check_dependencies") != std::string::npos) services.analyticsClientAsked = true;
    }
    services.fetches = RemoteConfigService::DefaultInstance().FetchCount();
    services.firstFetchEnded = Lanmere::Corvane::GameData::RemoteConfigManager::FetchStatus().has_value();
    const auto* push = dynamic_cast<const Lanmere::Corvane::Tools::Internal::FirebasePushNotificationManager*>(
        &Lanmere::Corvane::Tools::PushNotificationManager::Instance());
    services.pushStarted = push != nullptr && push->IsInitialized();
    return services;
}

// For every kind of spoilt value and every place it can be found, a program whose stored state
// holds it — beside the state of a player who has played the tutorial level and level 1 — starts,
// plays a level through and stores its progress, and no service it starts is left off: analytics
// starts, the remote configuration fetches and ends its first fetch, push messaging starts.
//
// The keys: every key of the preference store and of the data domains a first session (two levels,
// a third begun) leaves, every key constant of a unit that uses that store, and every key of the
// remote-configuration registry with the keys the SDK reads by text. In CI each row spoils all the
// keys of its place at once; SOVI_SWEEP_EACH_KEY=1 (scripts/soak) runs one program per key.
class StoredValueSweepTest : public Tests::PlayFixture, public ::testing::WithParamInterface<Row> {
protected:
    // A stored or remote key and what the first session held under it.
    struct PreferenceKey {
        std::optional<PreferenceStore::ValueKind> kind;   // none: no value after the first session
        std::string text;                                 // the text held, for a text
    };
    struct DomainKey {
        std::string domain;
        std::string key;
        std::optional<BoxedValue> held;
    };

    // Plays the first session: a first launch, the tutorial level and level 1 through, a word of
    // level 2; then the program ends and its data folder is kept as the state every run starts from.
    void PlayFirstSession() {
        NewProcess();
        Platform::Services::OutsideServices::InstallAll(DataFolder());
        const std::size_t recordFrom = Platform::Services::AnalyticsClient::Record().Lines().size();
        StartGame();
        const Played played = PlayLevels(2, 0.05);
        ASSERT_EQ(played.stall, "");
        ASSERT_NE(WaitForLevel(), nullptr);
        const Level& level = *Logic()->CurrentLevel();
        finger.Swipe(Tests::WordPath(*Wheel(), level.Words.front().V));
        StepFrames(30, 0.05);
        firstServices_ = ServicesNow(recordFrom);

        // What it stored.
        PreferenceStore& prefs = App().Preferences();
        for (const PreferenceStore::Entry& entry : prefs.Entries()) {
            PreferenceKey& key = preferences_[entry.Key];
            key.kind = entry.Kind;
            if (entry.Kind == PreferenceStore::ValueKind::String) key.text = prefs.GetString(entry.Key);
        }
        domainFolder_ = PersistentData::Folder();
        std::set<std::string> domainNames;
        for (const std::string& name : PersistentData::DomainNames()) {
            domainNames.insert(name);
            auto domain = PersistentData::GetDomainData(name);
            for (const std::string& key : domain->Keys()) domains_.push_back({name, key, domain->Get(key)});
        }
        for (const std::string_view key : AllRemoteKeys()) {
            remoteDefaults_[std::string(key)] = BaseRemoteConfigManager::GetDefaultValue(key).value_or("");
        }
        lastFetched_ = prefs.GetString(BaseRemoteConfigManager::LAST_FETCHED_KEY);

        // The key constants of the units that use each store.
        for (const std::string& key : KeyConstants({"Prefs()", "Preferences()", "PreferenceStore"})) {
            if (!IsRemoteKey(key)) preferences_.try_emplace(key);
        }
        for (const std::string& name : KeyConstants({"PersistentData::"}, true)) domainNames.insert(name);
        for (const std::string& key : KeyConstants({"PersistentData::"})) {
            if (IsRemoteKey(key)) continue;
            for (const std::string& name : domainNames) {
                const bool held = std::any_of(domains_.begin(), domains_.end(),
                                              [&](const DomainKey& d) { return d.domain == name && d.key == key; });
                if (!held) domains_.push_back({name, key, std::nullopt});
            }
        }

        StopProgram();
        firstSession_.emplace("sovi-sweep-first-session");
        fs::copy(DataFolder(), firstSession_->Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    static std::vector<std::string_view> AllRemoteKeys() {
        std::vector<std::string_view> keys;
        for (const RC* key : RC::All()) keys.push_back(key->ToString());
        keys.insert(keys.end(), RC::ExtraKeys.begin(), RC::ExtraKeys.end());
        return keys;
    }
    static bool IsRemoteKey(std::string_view key) {
        const auto keys = AllRemoteKeys();
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    // The data folder back to the end of the first session, as a new process finds it.
    void RestoreFirstSession() {
        NewProcess();
        for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
        fs::copy(firstSession_->Path(), DataFolder(), fs::copy_options::recursive);
        Platform::Services::OutsideServices::InstallAll(DataFolder());
    }

    // The keys of a place, by name, in the order they are spoilt.
    std::vector<std::string> KeysOf(Where where) const {
        std::vector<std::string> keys;
        switch (where) {
            case Where::Preferences:
                for (const auto& [key, held] : preferences_) keys.push_back(key);
                break;
            case Where::DataDomains:
                for (const DomainKey& key : domains_) keys.push_back(key.domain + "/" + key.key);
                break;
            case Where::Remote:
                for (std::string_view key : AllRemoteKeys()) keys.emplace_back(key);
                break;
        }
        return keys;
    }

    // Spoils the keys (names as KeysOf gives them) in the stored state, and the remote keys in the
    // fetch too; the program is not running.
    void Spoil(Corruption corruption, Where where, const std::set<std::string>& keys) {
        switch (where) {
            case Where::Preferences: {
                PreferenceStore prefs(DataFolder() / PreferenceStore::FileName);
                for (const auto& [key, held] : preferences_) {
                    if (!keys.contains(key)) continue;
                    const bool number = held.kind && *held.kind != PreferenceStore::ValueKind::String;
                    if (number && corruption == Corruption::Huge) {
                        if (*held.kind == PreferenceStore::ValueKind::Int) prefs.SetInt(key, std::numeric_limits<std::int32_t>::max());
                        else prefs.SetFloat(key, std::numeric_limits<float>::max());
                    } else {
                        prefs.SetString(key, SpoiltText(corruption, held.text));
                    }
                }
                ASSERT_TRUE(prefs.Save());
                break;
            }
            case Where::DataDomains: {
                std::map<std::string, std::shared_ptr<PersistentDataDomain>> opened;
                for (const DomainKey& entry : domains_) {
                    if (!keys.contains(entry.domain + "/" + entry.key)) continue;
                    auto& domain = opened[entry.domain];
                    if (!domain) domain = std::make_shared<PersistentDataDomain>(entry.domain, domainFolder_);
                    const std::string* text = entry.held ? std::get_if<std::string>(&*entry.held) : nullptr;
                    const bool number = entry.held && text == nullptr;
                    if (number && corruption == Corruption::Huge) {
                        domain->Set(entry.key, std::holds_alternative<double>(*entry.held) ||
                                                       std::holds_alternative<float>(*entry.held)
                                                   ? BoxedValue(std::numeric_limits<double>::max())
                                                   : BoxedValue(std::numeric_limits<std::int64_t>::max()));
                    } else {
                        domain->Set(entry.key, SpoiltText(corruption, text != nullptr ? *text : std::string()));
                    }
                }
                for (auto& [name, domain] : opened) domain->SaveImmediate();
                PersistentData::WaitForSaves();
                break;
            }
            case Where::Remote: {
                RemoteConfigService::Entries fetched;
                auto cache = BaseRemoteConfigManager::DeserializeValues(lastFetched_, BaseRemoteConfigManager::DuplicateKeys::LastWins);
                for (const auto& [key, fallback] : remoteDefaults_) {
                    if (!keys.contains(key)) continue;
                    std::string value = corruption == Corruption::Huge && IsNumberText(fallback) ? std::string(BEYOND_INT)
                                                                                                  : SpoiltText(corruption, fallback);
                    cache[key] = value;
                    fetched.emplace_back(key, std::move(value));
                }
                std::vector<std::pair<std::string, std::string>> entries(cache.begin(), cache.end());
                PreferenceStore prefs(DataFolder() / PreferenceStore::FileName);
                prefs.SetString(BaseRemoteConfigManager::LAST_FETCHED_KEY, BaseRemoteConfigManager::SerializeValues(entries));
                ASSERT_TRUE(prefs.Save());
                RemoteConfigService::DefaultInstance().SetServerValues(std::move(fetched));
                RemoteConfigService::DefaultInstance().SetFetchOutcome(Platform::Services::LastFetchStatus::Success);
                break;
            }
        }
    }

    // Starts the program on the data folder as it is and plays one level through; what went wrong,
    // empty when nothing did.
    std::string PlayOneLevel() {
        std::string problems;
        const std::size_t recordFrom = Platform::Services::AnalyticsClient::Record().Lines().size();
        StartGame();
        Step(0.05);
        auto& inventory = Resolve<PlayerInventory>();
        const int before = inventory.Get<LevelNumberItem>();
        const std::string levelKey =
            inventory.GetItem(Lanmere::Tandrel::Inventory::Inventory::ItemClass<LevelNumberItem>()).finalKey;
        const Played played = PlayLevels(1, 0.05);
        if (!played.stall.empty()) problems += "the play stopped: " + played.stall + "; ";
        const int after = inventory.Get<LevelNumberItem>();
        if (after != before + 1) {
            problems += "the level counter went from " + std::to_string(before) + " to " + std::to_string(after) + "; ";
        }
        const Services services = ServicesNow(recordFrom);
        if (!services.analyticsStarted || !services.analyticsClientAsked || services.fetches < 1 ||
            !services.firstFetchEnded || services.pushStarted != firstServices_.pushStarted) {
            problems += "services: " + services.Describe() + " (a first session: " + firstServices_.Describe() + "); ";
        }
        // Everything written while the game runs on (a save that met a change while it wrote
        // starts its follow-up from a later frame).
        PersistentData::SaveAll();
        PersistentData::WaitForSaves();
        for (int i = 0; i < 20 && !PersistentData::UnsavedDomains().empty(); ++i) {
            Step(0.05);
            PersistentData::SaveAll();
            PersistentData::WaitForSaves();
        }
        if (App().Preferences().HasUnsavedChanges()) problems += "preferences left unwritten; ";
        for (const std::string& domain : PersistentData::UnsavedDomains()) problems += "data domain " + domain + " left unsaved; ";
        StopProgram();
        // What the next start reads.
        const std::string stored = PreferenceStore(DataFolder() / PreferenceStore::FileName).GetString(levelKey);
        if (stored != Lanmere::Tandrel::Inventory::PersistentInventory::FormatAmount(after)) {
            problems += "the stored level counter is '" + stored.substr(0, 40) + "', not " + std::to_string(after) + "; ";
        }
        return problems;
    }

    static bool EachKey() {
        const char* each = std::getenv("SOVI_SWEEP_EACH_KEY");
        return each != nullptr && std::string_view(each) == "1";
    }

    std::map<std::string, PreferenceKey> preferences_;
    std::vector<DomainKey> domains_;
    fs::path domainFolder_;
    std::map<std::string, std::string> remoteDefaults_;
    std::string lastFetched_;
    Services firstServices_;
    std::optional<Platform::Tests::TempFolder> firstSession_;
};

TEST(StoredValueSweepFixtures, EveryTruncatedOrWronglyTypedTextIsRefusedByTheReader) {
    // The truncated text does not parse.
    EXPECT_ANY_THROW(CorvaneJson::Deserialize(TRUNCATED));
    // The wrong kinds do not read as the kind they replace.
    EXPECT_EQ(CorvaneJson::Deserialize(SpoiltText(Corruption::WrongType, "{\"a\":1}")).AsMap(), nullptr);
    EXPECT_EQ(CorvaneJson::Deserialize(SpoiltText(Corruption::WrongType, "[1]")).AsList(), nullptr);
    EXPECT_ANY_THROW(Lanmere::Tandrel::Inventory::PersistentInventory::ParseAmount(SpoiltText(Corruption::Huge, "0000000001")));
    EXPECT_GE(SpoiltText(Corruption::Huge, "{}").size(), HUGE_SIZE);
}

TEST_P(StoredValueSweepTest, StartsPlaysAndSavesWithEveryServiceOn) {
    const auto [corruption, where] = GetParam();
    PlayFirstSession();
    if (HasFatalFailure()) return;
    const std::vector<std::string> keys = KeysOf(where);
    // The sources of the keys were found: the tree, the first session's store.
    ASSERT_GT(keys.size(), 10u);

    if (!EachKey()) {
        RestoreFirstSession();
        Spoil(corruption, where, std::set<std::string>(keys.begin(), keys.end()));
        if (HasFatalFailure()) return;
        EXPECT_EQ(PlayOneLevel(), "") << keys.size() << " keys spoilt";
        return;
    }
    for (const std::string& key : keys) {
        RestoreFirstSession();
        Spoil(corruption, where, {key});
        if (HasFatalFailure()) return;
        EXPECT_EQ(PlayOneLevel(), "") << key;
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (Corruption corruption : {Corruption::Truncated, Corruption::WrongType, Corruption::Huge}) {
        for (Where where : {Where::Preferences, Where::DataDomains, Where::Remote}) rows.push_back({corruption, where});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(KeysByCorruption, StoredValueSweepTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return Name(info.param.corruption) + "In" + Name(info.param.where);
                         });

}  // namespace
}  // namespace Game
