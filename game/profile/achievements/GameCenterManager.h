#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Listener.h"

namespace Game {

// One score of a leaderboard, as the native side answers it.
struct LeaderboardEntry {
    std::string playerName;
    std::int64_t score = 0;
    std::int32_t rank = 0;
};

// One achievement of the player, as the native side answers it.
struct AchievementData {
    std::string identifier;
    float percentComplete = 0;
    bool completed = false;
    double lastReportedDate = 0;
};

// The bridge to the other platform's game centre: one component on a scene object "GameCenterManager"
// that survives scene loads. This build runs on Android, where that game centre does not exist:
// every request logs what it would have done and answers at once, through the instance's events
// (raised only when they have listeners), with failure "Not on iOS device"; the player is never
// signed in. The native answer handlers read the native side's JSON answers (which nothing sends
// here) and call the static callbacks; an answer that does not parse calls them with a failure
// carrying the parser's message. Main thread.
class GameCenterManager final : public Platform::Engine::Cloneable<GameCenterManager> {
public:
    static constexpr const char* NOT_ON_DEVICE = "Not on iOS device";

    using AuthenticationCallback = std::function<void(bool success, const std::string& playerID, const std::string& displayName,
                                                      const std::string& error)>;
    using ScoreCallback = std::function<void(bool success, std::int64_t score, const std::string& leaderboardID, const std::string& error)>;
    using AchievementCallback = std::function<void(bool success, const std::string& achievementID, float percentComplete,
                                                   const std::string& error)>;
    using LeaderboardScoresCallback = std::function<void(bool success, const std::vector<LeaderboardEntry>& scores, const std::string& error)>;
    using AchievementsCallback = std::function<void(bool success, const std::vector<AchievementData>& achievements, const std::string& error)>;

    // The bridge; made on a new "GameCenterManager" object that survives scene loads when there is none.
    static GameCenterManager& Instance();
    static GameCenterManager* Current();

    void Authenticate();
    void ReportScore(std::int64_t score, const std::string& leaderboardID);
    void ReportAchievement(const std::string& achievementID, float percentComplete);
    void ShowLeaderboard(const std::string& leaderboardID);
    void ShowAchievements();
    void LoadLeaderboardScores(const std::string& leaderboardID);
    void LoadAchievements();
    bool IsAuthenticated() const { return false; }

    Platform::ListenerList<void(bool, const std::string&, const std::string&, const std::string&)> OnAuthenticationComplete;
    Platform::ListenerList<void(bool, std::int64_t, const std::string&, const std::string&)> OnScoreReported;
    Platform::ListenerList<void(bool, const std::string&, float, const std::string&)> OnAchievementReported;
    Platform::ListenerList<void(bool, const std::vector<LeaderboardEntry>&, const std::string&)> OnLeaderboardScoresLoaded;
    Platform::ListenerList<void(bool, const std::vector<AchievementData>&, const std::string&)> OnAchievementsLoaded;

    // The native side's answers (JSON texts) and log lines.
    static void AuthenticationCallbackHandler(const std::string& json);
    static void ScoreCallbackHandler(const std::string& json);
    static void AchievementCallbackHandler(const std::string& json);
    static void LeaderboardScoresCallbackHandler(const std::string& json);
    static void AchievementsListCallbackHandler(const std::string& json);
    static void OnNativeLog(const std::string& message);

    // The answer callbacks the native handlers invoke (made on first use, so that loading runs no code).
    static AuthenticationCallback& authCallback();
    static ScoreCallback& scoreCallback();
    static AchievementCallback& achievementCallback();
    static LeaderboardScoresCallback& leaderboardCallback();
    static AchievementsCallback& achievementsListCallback();

    // Tests: forgets the instance and the static callbacks.
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
