/*
 * Answers requests with a log line and a failure event, and turns JSON answers into callback
 * calls. The two outlets are separate: requests raise the listener lists of the instance, while
 * the static handlers call the static callbacks and need no instance. The instance lives in a slot
 * that Awake fills and OnDestroy empties. Each handler parses into a private response struct,
 * converts lists to the public types where needed, and passes the fields on.
 */
#include "game/profile/achievements/GameCenterManager.h"

#include <exception>
#include <optional>

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/NumberText.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonSerializable;
using Platform::Engine::LogConsole;
using Lanmere::Tandrel::Tools::SafeInvoke;

// Describe hands each field to the visitor along with its JSON key. The quoted keys have to match
// the sender's spelling; the member names matter only to the code here.
struct AuthResponse {
    bool success = false;
    std::string playerID;
    std::string displayName;
    std::string error;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("success", success);
        v("playerID", playerID);
        v("displayName", displayName);
        v("error", error);
    }
};

// The score is 64 bits wide, as in ScoreCallback, so it reaches the callback without narrowing.
struct ScoreResponse {
    bool success = false;
    std::int64_t score = 0;
    std::string leaderboardID;
    std::string error;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("success", success);
        v("score", score);
        v("leaderboardID", leaderboardID);
        v("error", error);
    }
};

struct AchievementResponse {
    bool success = false;
    std::string achievementID;
    float percentComplete = 0;
    std::string error;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("success", success);
        v("achievementID", achievementID);
        v("percentComplete", percentComplete);
        v("error", error);
    }
};

// Parsing twin of LeaderboardEntry, which has no Describe of its own.
// LeaderboardScoresCallbackHandler copies one into the other, so a new field has to be added to
// both structs and to that copy.
struct LeaderboardEntryRecord {
    std::string playerName;
    std::int64_t score = 0;
    std::int32_t rank = 0;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("playerName", playerName);
        v("score", score);
        v("rank", rank);
    }
};

// The list elements are described by their own struct, which therefore has to be declared above
// this one.
struct LeaderboardScoresResponse {
    bool success = false;
    std::vector<LeaderboardEntryRecord> scores;
    std::string error;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("success", success);
        v("scores", scores);
        v("error", error);
    }
};

// Parsing twin of AchievementData. The completed flag and the percentage arrive as separate values
// and neither is derived from the other; the date is passed on as the plain number received.
struct AchievementDataRecord {
    std::string identifier;
    float percentComplete = 0;
    bool completed = false;
    double lastReportedDate = 0;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("identifier", identifier);
        v("percentComplete", percentComplete);
        v("completed", completed);
        v("lastReportedDate", lastReportedDate);
    }
};

struct AchievementsResponse {
    bool success = false;
    std::vector<AchievementDataRecord> achievements;
    std::string error;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("success", success);
        v("achievements", achievements);
        v("error", error);
    }
};

// Returns a reference to the pointer, so callers both read the slot and assign to it through this
// call. It holds null until an Awake fills it.
GameCenterManager*& GameCenterInstanceSlot() {
    static GameCenterManager* instance = nullptr;
    return instance;
}

const char* AuthBooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

// Returned by reference, so assigning to the result installs the callback. It starts empty, and
// calling an empty std::function throws, which is why the handlers test it first. The four
// accessors below work the same way.
GameCenterManager::AuthenticationCallback& GameCenterManager::authCallback() {
    static AuthenticationCallback callback;
    return callback;
}
GameCenterManager::ScoreCallback& GameCenterManager::scoreCallback() {
    static ScoreCallback callback;
    return callback;
}
GameCenterManager::AchievementCallback& GameCenterManager::achievementCallback() {
    static AchievementCallback callback;
    return callback;
}
GameCenterManager::LeaderboardScoresCallback& GameCenterManager::leaderboardCallback() {
    static LeaderboardScoresCallback callback;
    return callback;
}
GameCenterManager::AchievementsCallback& GameCenterManager::achievementsListCallback() {
    static AchievementsCallback callback;
    return callback;
}

GameCenterManager& GameCenterManager::Instance() {
    if (GameCenterInstanceSlot() == nullptr) {
        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("GameCenterManager");
        // Nothing in this method assigns the slot: it relies on Awake running within AddComponent,
        // since the return below dereferences the slot at once.
        object.AddComponent<GameCenterManager>();
        object.SurviveSceneLoads();
    }
    return *GameCenterInstanceSlot();
}

// Unlike Instance, this creates nothing, so the result is null when no manager is alive.
GameCenterManager* GameCenterManager::Current() { return GameCenterInstanceSlot(); }

void GameCenterManager::Awake() {
    // A second manager destroys its own object and leaves the slot alone, so the first one stays
    // in charge.
    if (GameCenterInstanceSlot() != nullptr && GameCenterInstanceSlot() != this) {
        Platform::Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    GameCenterInstanceSlot() = this;
    // Repeated here so that a manager that was not made through Instance also outlives its scene.
    GetGameObject().SurviveSceneLoads();
}

void GameCenterManager::OnDestroy() {
    // The test matters for a duplicate rejected by Awake: its destruction must not clear the slot
    // that belongs to the first manager.
    if (GameCenterInstanceSlot() == this) GameCenterInstanceSlot() = nullptr;
}

// Only the references are dropped. The scene object is not destroyed and its listener lists stay
// as they are; the next Instance call makes a new object.
void GameCenterManager::ResetForTests() {
    GameCenterInstanceSlot() = nullptr;
    authCallback() = nullptr;
    scoreCallback() = nullptr;
    achievementCallback() = nullptr;
    leaderboardCallback() = nullptr;
    achievementsListCallback() = nullptr;
}

void GameCenterManager::Authenticate() {
    LogConsole::Debug("GameCenterManager.Authenticate called");
    LogConsole::Info("Game Center is only available on iOS devices");
    // The answer is raised before Authenticate returns, so a listener has to be added before the
    // call. The two empty texts stand in the places of player id and display name.
    if (OnAuthenticationComplete.Count() > 0) SafeInvoke(OnAuthenticationComplete, false, std::string(), std::string(), std::string(NOT_ON_DEVICE));
}

void GameCenterManager::ReportScore(std::int64_t score, const std::string& leaderboardID) {
    LogConsole::Info("Would report score: " + std::to_string(score) + " to leaderboard: " + leaderboardID);
    // The score and leaderboard id are handed back unchanged, so a listener can tell which request
    // the failure belongs to.
    if (OnScoreReported.Count() > 0) SafeInvoke(OnScoreReported, false, score, leaderboardID, std::string(NOT_ON_DEVICE));
}

void GameCenterManager::ReportAchievement(const std::string& achievementID, float percentComplete) {
    LogConsole::Info("Would report achievement: " + achievementID + " at " + Platform::NumberText::ToString(percentComplete) + "%");
    if (OnAchievementReported.Count() > 0) {
        // Id and percentage are echoed as well, since several tiers may be reported one after
        // another in a single family check.
        SafeInvoke(OnAchievementReported, false, achievementID, percentComplete, std::string(NOT_ON_DEVICE));
    }
}

void GameCenterManager::ShowLeaderboard(const std::string& leaderboardID) {
    // An empty id is logged as "default". No event is raised, because showing a leaderboard has no
    // answer for listeners to wait for.
    LogConsole::Info("Would show leaderboard: " + (leaderboardID.empty() ? std::string("default") : leaderboardID));
}

void GameCenterManager::ShowAchievements() { LogConsole::Info("Would show achievements"); }

void GameCenterManager::LoadLeaderboardScores(const std::string& leaderboardID) {
    LogConsole::Info("Would load scores for leaderboard: " + leaderboardID);
    if (OnLeaderboardScoresLoaded.Count() > 0) {
        // Listeners receive an empty list with the failure, so they can go through it without a
        // separate case.
        SafeInvoke(OnLeaderboardScoresLoaded, false, std::vector<LeaderboardEntry>{}, std::string(NOT_ON_DEVICE));
    }
}

void GameCenterManager::LoadAchievements() {
    LogConsole::Info("Would load achievements");
    if (OnAchievementsLoaded.Count() > 0) SafeInvoke(OnAchievementsLoaded, false, std::vector<AchievementData>{}, std::string(NOT_ON_DEVICE));
}

void GameCenterManager::AuthenticationCallbackHandler(const std::string& json) {
    LogConsole::Debug("GameCenter auth response: " + json);
    try {
        const auto response = CorvaneJson::Deserialize<AuthResponse>(json);
        LogConsole::Debug(std::string("GameCenter auth parsed: success=") + AuthBooleanText(response.success) + ", playerID=" +
                          response.playerID + ", displayName=" + response.displayName + ", error=" + response.error);
        // The fields are passed on as parsed, whether success is true or false; judging them is
        // left to the callback.
        if (authCallback()) authCallback()(response.success, response.playerID, response.displayName, response.error);
    } catch (const std::exception& error) {
        LogConsole::Error(std::string("Error parsing auth response: ") + error.what());
        // This is the only handler that also logs the raw text on failure; the other four log just
        // the exception's message.
        LogConsole::Error("Raw auth response: " + json);
        if (authCallback()) authCallback()(false, "", "", error.what());
    }
}

void GameCenterManager::ScoreCallbackHandler(const std::string& json) {
    try {
        const auto response = CorvaneJson::Deserialize<ScoreResponse>(json);
        if (scoreCallback()) scoreCallback()(response.success, response.score, response.leaderboardID, response.error);
    } catch (const std::exception& error) {
        LogConsole::Error(std::string("Error parsing score response: ") + error.what());
        // The id and score of an unreadable answer are unknown, so an empty id and 0 take their
        // places. A callback should look at success before using them.
        if (scoreCallback()) scoreCallback()(false, 0, "", error.what());
    }
}

void GameCenterManager::AchievementCallbackHandler(const std::string& json) {
    try {
        const auto response = CorvaneJson::Deserialize<AchievementResponse>(json);
        if (achievementCallback()) achievementCallback()(response.success, response.achievementID, response.percentComplete, response.error);
    } catch (const std::exception& error) {
        LogConsole::Error(std::string("Error parsing achievement response: ") + error.what());
        // As with scores, the empty id means that a failure here cannot be matched to a particular
        // achievement.
        if (achievementCallback()) achievementCallback()(false, "", 0.0f, error.what());
    }
}

void GameCenterManager::LeaderboardScoresCallbackHandler(const std::string& json) {
    try {
        const auto response = CorvaneJson::Deserialize<LeaderboardScoresResponse>(json);
        std::vector<LeaderboardEntry> scores;
        // The braces fill LeaderboardEntry by position: name, score, rank. Reordering the struct's
        // members would need the same change here. Entries keep the order in which they arrived.
        for (const auto& entry : response.scores) scores.push_back({entry.playerName, entry.score, entry.rank});
        if (leaderboardCallback()) leaderboardCallback()(response.success, scores, response.error);
    } catch (const std::exception& error) {
        LogConsole::Error(std::string("Error parsing leaderboard scores response: ") + error.what());
        // The braces make an empty list, so the callback gets the same argument types on failure
        // as on success.
        if (leaderboardCallback()) leaderboardCallback()(false, {}, error.what());
    }
}

void GameCenterManager::AchievementsListCallbackHandler(const std::string& json) {
    try {
        const auto response = CorvaneJson::Deserialize<AchievementsResponse>(json);
        std::vector<AchievementData> achievements;
        for (const auto& entry : response.achievements) {
            // Filled by position too: identifier, percentage, completed flag, date. The flag and
            // the numbers convert into one another silently or with just a narrowing complaint, so
            // keep this order in step with AchievementData.
            achievements.push_back({entry.identifier, entry.percentComplete, entry.completed, entry.lastReportedDate});
        }
        if (achievementsListCallback()) achievementsListCallback()(response.success, achievements, response.error);
    } catch (const std::exception& error) {
        LogConsole::Error(std::string("Error parsing achievements response: ") + error.what());
        if (achievementsListCallback()) achievementsListCallback()(false, {}, error.what());
    }
}

void GameCenterManager::OnNativeLog(const std::string& message) { LogConsole::Info("[GameCenter Native] " + message); }

}  // namespace Game
