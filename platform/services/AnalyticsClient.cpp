/*
 * Records analytics calls as JSON lines in one ServiceRecord and answers the asynchronous queries
 * from values set beforehand. Install gives the data folder to the state and the record; Uninstall
 * takes it away and restores the default answers. The shared state is read and written under its
 * mutex, while record writes and callbacks run outside it. Each asynchronous query takes its
 * answer when it is called, then hands the callback to a thread of its own, which WaitForAnswers
 * joins.
 */
#include "platform/services/AnalyticsClient.h"

#include <cstdint>
#include <mutex>
#include <thread>

namespace Platform::Services {
namespace {

// The default answer and installation id are repeated in Uninstall; change both places together. A
// std::thread destroyed unjoined ends the program, so answering must be emptied before this state
// is destroyed at exit.
struct AnalyticsClientState {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
    AnalyticsClient::DependencyStatus answer = AnalyticsClient::DependencyStatus::Available;
    std::optional<std::string> installationId = std::string("stand-in-installation");
    std::vector<std::thread> answering;
};

AnalyticsClientState& TheAnalyticsClientState() {
    static AnalyticsClientState state;
    return state;
}

// Runs the answer on a client thread; the threads are joined by WaitForAnswers and Uninstall.
void Answer(std::function<void()> work) {
    // The mutex is not recursive: callers must have released it before calling Answer.
    std::lock_guard lock(TheAnalyticsClientState().mutex);
    TheAnalyticsClientState().answering.emplace_back(std::move(work));
}

std::string ParametersJson(const std::vector<AnalyticsClient::Parameter>& parameters) {
    std::string json = "{";
    for (const auto& parameter : parameters) {
        // Anything past the opening brace means a member came before, so a comma is due; no
        // parameters give {}.
        if (json.size() > 1) json += ',';
        json += JsonLine::Quote(parameter.Name);
        json += ':';
        // Whole numbers have their own branch, so large ones are not rounded through a double.
        if (const auto* whole = std::get_if<std::int64_t>(&parameter.Value)) json += std::to_string(*whole);
        else if (const auto* real = std::get_if<double>(&parameter.Value)) json += JsonLine::Number(*real);
        else json += JsonLine::Quote(std::get<std::string>(parameter.Value));
    }
    json += '}';
    return json;
}

}  // namespace

ServiceRecord& AnalyticsClient::Record() {
    static ServiceRecord record("analytics.jsonl");
    return record;
}

void AnalyticsClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(TheAnalyticsClientState().mutex);
        TheAnalyticsClientState().folder = dataFolder;
    }
    Record().Open(dataFolder);
}

void AnalyticsClient::Uninstall() {
    // Waits first, so callbacks already started still find the folder and the record in place.
    WaitForAnswers();
    {
        std::lock_guard lock(TheAnalyticsClientState().mutex);
        TheAnalyticsClientState().folder.reset();
        TheAnalyticsClientState().answer = DependencyStatus::Available;
        TheAnalyticsClientState().installationId = "stand-in-installation";
    }
    Record().Open(std::nullopt);
}

bool AnalyticsClient::IsPresent() {
    std::lock_guard lock(TheAnalyticsClientState().mutex);
    return TheAnalyticsClientState().folder.has_value();
}

void AnalyticsClient::WaitForAnswers() {
    // A callback may ask for another answer, which adds a thread after the swap, so rounds go on
    // until one finds none. The joins run without the lock, as a callback may need it. Not for use
    // inside a callback: a thread cannot join itself.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(TheAnalyticsClientState().mutex);
            threads.swap(TheAnalyticsClientState().answering);
        }
        if (threads.empty()) return;
        for (auto& thread : threads) thread.join();
    }
}

void AnalyticsClient::SetDependencyAnswer(DependencyStatus status) {
    std::lock_guard lock(TheAnalyticsClientState().mutex);
    TheAnalyticsClientState().answer = status;
}

void AnalyticsClient::SetInstallationId(std::optional<std::string> id) {
    std::lock_guard lock(TheAnalyticsClientState().mutex);
    TheAnalyticsClientState().installationId = std::move(id);
}

void AnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus answer;
    {
        // The answer is copied now, so a later SetDependencyAnswer does not change a query already
        // made.
        std::lock_guard lock(TheAnalyticsClientState().mutex);
        answer = TheAnalyticsClientState().answer;
    }
    Record().Write(JsonLine("check_dependencies").Text("answer", StatusName(answer)));
    // done must hold a callable, as an exception that leaves a thread ends the program.
    Answer([done = std::move(done), answer] { done(answer); });
}

void AnalyticsClient::GetInstallationIdAsync(std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> id;
    {
        std::lock_guard lock(TheAnalyticsClientState().mutex);
        id = TheAnalyticsClientState().installationId;
    }
    Record().Write(JsonLine("installation_id"));
    Answer([done = std::move(done), id = std::move(id)] { done(id); });
}

std::string AnalyticsClient::DeviceUniqueIdentifier() {
    std::optional<std::filesystem::path> folder;
    {
        std::lock_guard lock(TheAnalyticsClientState().mutex);
        // Copied so that KeptIdentifier runs without the lock; with no folder it is not called at
        // all.
        folder = TheAnalyticsClientState().folder;
    }
    return folder ? KeptIdentifier(*folder / "device_id") : std::string();
}

void AnalyticsClient::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!Record().IsOpen()) return;  // nothing to write: the line is not built
    // The parameters are already JSON, so they go through Raw rather than Text.
    Record().Write(JsonLine("event").Text("name", name).Raw("parameters", ParametersJson(parameters)));
}

void AnalyticsClient::SetUserProperty(std::string_view name, const std::optional<std::string>& value) {
    Record().Write(JsonLine("user_property").Text("name", name).TextOrNull("value", value));
}

void AnalyticsClient::SetUserId(std::string_view id) { Record().Write(JsonLine("user_id").Text("id", id)); }

void AnalyticsClient::SetCustomKey(std::string_view key, std::string_view value) {
    Record().Write(JsonLine("custom_key").Text("key", key).Text("value", value));
}

void AnalyticsClient::Log(std::string_view message) { Record().Write(JsonLine("crash_log").Text("message", message)); }

void AnalyticsClient::RecordException(std::string_view type, std::string_view message) {
    Record().Write(JsonLine("exception").Text("type", type).Text("message", message));
}

std::string_view AnalyticsClient::StatusName(DependencyStatus status) {
    // UnavailableOther and a value outside the enumerators both reach the last return.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

}  // namespace Platform::Services
