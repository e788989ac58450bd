#pragma once

// Stand-in for the client of the platform's game services (sign-in and achievements): activation as
// the game's social platform, sign-in with a status, the signed-in player's id and name, achievement
// progress reports by platform id with a completion flag, and the platform's achievement screen.
// Nothing leaves the machine: every call is written to "gameservices.jsonl" in the data folder (the
// player's id and name never). Answers arrive on the caller's thread, as the real client delivers them
// on the main thread. As with the real client, a report or a sign-in before Activate is answered with
// failure, a report while signed out fails, and a report of an id the game's configuration does not
// hold fails too.
//
// What tests can set: SetSignInAnswer (the status the next sign-ins give), SetKnownAchievements (the
// platform ids the game has; empty: every id), SetReportsFail, Install/Uninstall. Record() gives the
// lines written; Reports() the accepted progress reports.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class GameServicesClient {
public:
    GameServicesClient() = delete;

    enum class SignInStatus { Success, InternalError, Canceled };
    struct Report {
        std::string Id;
        double Percent = 0;
    };

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    static void Activate();
    static void Authenticate(std::function<void(SignInStatus)> done);
    static bool IsSignedIn();
    static std::string PlayerId();
    static std::string DisplayName();
    static void ReportProgress(std::string_view achievementId, double percent, std::function<void(bool)> done);
    static void ShowAchievements();
    // The platform's progress of an achievement id (the highest reported; 0 when none).
    static double Progress(std::string_view achievementId);

    static std::string_view StatusName(SignInStatus status);

    // Tests.
    static void SetSignInAnswer(SignInStatus status);
    static void SetKnownAchievements(std::set<std::string> ids);
    static void SetReportsFail(bool fail);
    static void SignOut();
    static std::vector<Report> Reports();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
