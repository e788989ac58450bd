#include "platform/services/CloudSaveClient.h"

#include <mutex>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Network.h"
#include "platform/runtime/Base64.h"
#include "platform/services/ServiceAnswers.h"

namespace Platform::Services {
namespace {

struct CloudSaveState {
    std::mutex mutex;
    bool present = false;
    bool signedIn = false;
    CloudSaveClient::SignInStatus answer = CloudSaveClient::SignInStatus::SignedIn;
    std::optional<CloudSaveClient::Result> nextFailure;
    bool loseNextAnswer = false;
    std::int64_t revision = 0;
    std::map<std::string, std::string> values;
    std::filesystem::path file;
};

CloudSaveState& TheCloudSaveState() {
    static CloudSaveState state;
    return state;
}

std::string CloudSaveText(std::string_view text) { return Base64::Encode(text); }

std::string CloudSavePlain(std::string_view encoded) {
    const auto bytes = Base64::Decode(encoded);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The copy as lines: "signed-in 0|1", "revision N", then "value <key> <value>" in Base64.
void WriteCloudSaveFile(const CloudSaveState& state) {
    if (state.file.empty()) return;
    std::string text = std::string("signed-in ") + (state.signedIn ? "1" : "0") + "\nrevision " + std::to_string(state.revision) + "\n";
    for (const auto& [key, value] : state.values) text += "value " + CloudSaveText(key) + " " + CloudSaveText(value) + "\n";
    (void)Engine::Files::WriteAllText(state.file, text);
}

void ReadCloudSaveFile(CloudSaveState& state) {
    const auto text = Engine::Files::ReadAllText(state.file);
    if (!text) return;
    std::istringstream lines(*text);
    std::string word;
    while (lines >> word) {
        if (word == "signed-in") {
            int on = 0;
            lines >> on;
            state.signedIn = on == 1;
        } else if (word == "revision") {
            lines >> state.revision;
        } else if (word == "value") {
            std::string key;
            std::string value;
            lines >> key >> value;
            state.values[CloudSavePlain(key)] = CloudSavePlain(value);
        }
    }
}

bool CloudSaveOffline() { return Engine::Network::InternetReachability() == Engine::NetworkReachability::NotReachable; }

void PostCloudSaveAnswer(std::function<void()> answer) {
    ServiceAnswers::EnsureHost();
    ServiceAnswers::Post(std::move(answer));
}

// The failure a load or save meets before touching the copy, if any (under the lock).
std::optional<CloudSaveClient::Result> CloudSaveRefusal(CloudSaveState& state) {
    if (!state.present) return CloudSaveClient::Result::ServiceUnavailable;
    if (CloudSaveOffline()) return CloudSaveClient::Result::NetworkError;
    if (!state.signedIn) return CloudSaveClient::Result::UserNotSignedIn;
    if (state.nextFailure) return std::exchange(state.nextFailure, std::nullopt);
    return std::nullopt;
}

bool TakeLostAnswer() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    return std::exchange(TheCloudSaveState().loseNextAnswer, false);
}

}  // namespace

ServiceRecord& CloudSaveClient::Record() {
    static ServiceRecord record("cloudsave.jsonl");
    return record;
}

void CloudSaveClient::Install(const std::filesystem::path& dataFolder) {
    {
        std::lock_guard lock(TheCloudSaveState().mutex);
        CloudSaveState& state = TheCloudSaveState();
        state.present = true;
        state.file = dataFolder / "cloudsave.txt";
        ReadCloudSaveFile(state);
    }
    Record().Open(dataFolder);
}

void CloudSaveClient::Uninstall() {
    {
        std::lock_guard lock(TheCloudSaveState().mutex);
        CloudSaveState& state = TheCloudSaveState();
        state.present = false;
        state.signedIn = false;
        state.answer = SignInStatus::SignedIn;
        state.nextFailure.reset();
        state.loseNextAnswer = false;
        state.revision = 0;
        state.values.clear();
        state.file.clear();
    }
    Record().Open(std::nullopt);
}

bool CloudSaveClient::IsPresent() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    return TheCloudSaveState().present;
}

std::string_view CloudSaveClient::ResultName(Result result) {
    switch (result) {
        case Result::Success: return "Success";
        case Result::InternalError: return "InternalError";
        case Result::UserNotSignedIn: return "UserNotSignedIn";
        case Result::ServiceUnavailable: return "ServiceUnavailable";
        case Result::NetworkError: return "NetworkError";
        case Result::CloudValueChanged: return "CloudValueChanged";
    }
    return "InternalError";
}

void CloudSaveClient::Authenticate(std::function<void(SignInStatus)> done) {
    SignInStatus status = SignInStatus::SignedIn;
    {
        std::lock_guard lock(TheCloudSaveState().mutex);
        CloudSaveState& state = TheCloudSaveState();
        if (!state.present) {
            status = SignInStatus::InternalError;
        } else if (!state.signedIn) {
            status = CloudSaveOffline() ? SignInStatus::NetworkError : state.answer;
            if (status == SignInStatus::SignedIn) {
                state.signedIn = true;
                WriteCloudSaveFile(state);
            }
        }
    }
    Record().Write(JsonLine("authenticate").Integer("status", static_cast<std::int32_t>(status)));
    PostCloudSaveAnswer([done = std::move(done), status] {
        if (done) done(status);
    });
}

void CloudSaveClient::IsAuthenticated(std::function<void(bool)> done) {
    const bool signedIn = IsSignedIn();
    PostCloudSaveAnswer([done = std::move(done), signedIn] {
        if (done) done(signedIn);
    });
}

bool CloudSaveClient::IsSignedIn() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    return TheCloudSaveState().present && TheCloudSaveState().signedIn;
}

void CloudSaveClient::Load(std::string_view key, std::function<void(std::string, Result, std::int64_t)> done) {
    std::string value;
    Result result = Result::Success;
    std::int64_t revision = 0;
    {
        std::lock_guard lock(TheCloudSaveState().mutex);
        CloudSaveState& state = TheCloudSaveState();
        if (const auto refusal = CloudSaveRefusal(state)) {
            result = *refusal;
        } else if (const auto found = state.values.find(std::string(key)); found != state.values.end()) {
            value = found->second;
        }
        revision = state.revision;
    }
    Record().Write(JsonLine("load").Text("key", key).Integer("result", static_cast<std::int32_t>(result)));
    if (TakeLostAnswer()) return;
    PostCloudSaveAnswer([done = std::move(done), value = std::move(value), result, revision]() mutable {
        if (done) done(std::move(value), result, revision);
    });
}

void CloudSaveClient::Save(std::string_view key, std::string_view value, std::int64_t baseRevision,
                           std::function<void(Result, std::int64_t)> done) {
    Result result = Result::Success;
    std::int64_t revision = 0;
    {
        std::lock_guard lock(TheCloudSaveState().mutex);
        CloudSaveState& state = TheCloudSaveState();
        if (const auto refusal = CloudSaveRefusal(state)) {
            result = *refusal;
        } else if (baseRevision != ANY_REVISION && baseRevision != state.revision) {
            result = Result::CloudValueChanged;
        } else {
            state.values[std::string(key)] = std::string(value);
            ++state.revision;
            WriteCloudSaveFile(state);
        }
        revision = state.revision;
    }
    Record().Write(JsonLine("save").Text("key", key).Integer("base_revision", baseRevision).Integer("result", static_cast<std::int32_t>(result)));
    if (TakeLostAnswer()) return;
    PostCloudSaveAnswer([done = std::move(done), result, revision] {
        if (done) done(result, revision);
    });
}

void CloudSaveClient::SetSignedIn(bool signedIn) {
    std::lock_guard lock(TheCloudSaveState().mutex);
    TheCloudSaveState().signedIn = signedIn;
    WriteCloudSaveFile(TheCloudSaveState());
}

void CloudSaveClient::SetSignInAnswer(SignInStatus status) {
    std::lock_guard lock(TheCloudSaveState().mutex);
    TheCloudSaveState().answer = status;
}

void CloudSaveClient::SetNextFailure(Result result) {
    std::lock_guard lock(TheCloudSaveState().mutex);
    TheCloudSaveState().nextFailure = result;
}

void CloudSaveClient::LoseNextAnswer() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    TheCloudSaveState().loseNextAnswer = true;
}

void CloudSaveClient::WriteFromOtherDevice(std::string_view key, std::string_view value) {
    std::lock_guard lock(TheCloudSaveState().mutex);
    CloudSaveState& state = TheCloudSaveState();
    state.values[std::string(key)] = std::string(value);
    ++state.revision;
    WriteCloudSaveFile(state);
}

std::map<std::string, std::string> CloudSaveClient::Values() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    return TheCloudSaveState().values;
}

std::int64_t CloudSaveClient::Revision() {
    std::lock_guard lock(TheCloudSaveState().mutex);
    return TheCloudSaveState().revision;
}

}  // namespace Platform::Services
