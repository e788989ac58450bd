#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/board/BoardView.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/LogLevel.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Platform::Engine::LogType;

// What a level file holds in place of its level; no text: the file is missing.
struct FileCase {
    const char* name;
    std::optional<std::string> (*text)(const std::string& real);
    const char* cause;   // what the log line says of it
};

std::optional<std::string> Missing(const std::string&) { return std::nullopt; }
std::optional<std::string> Empty(const std::string&) { return std::string(); }
std::optional<std::string> CutShort(const std::string& real) { return real.substr(0, real.size() / 2); }
// Bytes no JSON reader takes for an object (the first is no character a JSON text starts with).
std::optional<std::string> RandomBytes(const std::string&) {
    std::mt19937 random(30);
    std::string bytes = "\x07";
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}
std::optional<std::string> OtherRecord(const std::string&) { return std::string(R"({"name":"level","words":["EAT","TEA"]})"); }
std::optional<std::string> NoWords(const std::string&) {
    return std::string(R"({"level":{"L":"ETA","Words":[],"W":3,"H":3,"O":"","Ctlw":true,"Id":"0"}})");
}

void PrintTo(const FileCase& file, std::ostream* out) { *out << file.name; }

const FileCase kFiles[] = {
    {"Missing", Missing, "is missing from the content folder"},
    {"Empty", Empty, "cannot be read: it is empty"},
    {"CutShort", CutShort, "cannot be read: it is cut short (JSON parse failure"},
    {"RandomBytes", RandomBytes, "cannot be read: it is not a level record"},
    {"OtherRecord", OtherRecord, "cannot be read: it is not a level record"},
    {"NoWords", NoWords, "cannot be read: its level has no words"},
};

// The program's first start on the real catalogue, with the player's level file (the tutorial's
// level 0, or level 5 for a player there whose level is not cached) replaced by each case. The
// file and its cause are logged in every build (a Severe line, written with the SDK log at the
// release builds' level), and the next readable level is played in its place: its board and its
// wheel are there and the player's level number follows it. With no readable level after it
// either, the game stops with exit code 1.
class UnreadableLevelTest : public Tests::PlayFixture, public ::testing::WithParamInterface<std::tuple<FileCase, int>> {
protected:
    // The fixture's own content: links to every packaged file, but the levels given are written
    // with their text or left out.
    void LinkContent(const std::map<int, std::optional<std::string>>& levels) {
        const fs::path real = Platform::Engine::Resources::DefaultContentFolder();
        UseOwnContent();
        const fs::path own = App().Content().ContentFolder();
        for (const auto& entry : fs::directory_iterator(real)) {
            if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), own / entry.path().filename());
        }
        fs::create_directories(own / "Levels" / "English");
        for (const auto& entry : fs::directory_iterator(real / "Levels" / "English")) {
            const std::string stem = entry.path().stem().string();
            const bool replaced = std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                                  levels.contains(std::stoi(stem));
            if (!replaced) fs::create_symlink(entry.path(), own / "Levels" / "English" / entry.path().filename());
        }
        for (const auto& [number, text] : levels) {
            if (text) std::ofstream(own / "Levels" / "English" / (std::to_string(number) + ".json"), std::ios::binary) << *text;
        }
    }

    static std::string RealLevel(int number) {
        std::ifstream in(Platform::Engine::Resources::DefaultContentFolder() / "Levels" / "English" /
                             (std::to_string(number) + ".json"),
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void StartOnLevel(int number) {
        if (number != 0) {
            App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber", std::to_string(number));
        }
        StartGame();
        // As in a release build: no level-tested line is written, only the Severe ones.
        Lanmere::Corvane::Core::Log::SetLogRate(Lanmere::Corvane::Core::LogLevel::Suppress);
    }

    bool Logged(const std::string& text) const {
        const auto lines = SdkLines(LogType::Error);
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::string ErrorLines() const {
        std::string all;
        for (const std::string& line : SdkLines(LogType::Error)) all += line + "\n";
        return all;
    }
};

TEST_P(UnreadableLevelTest, TheNextReadableLevelIsPlayedInItsPlace) {
    const auto& [file, number] = GetParam();
    LinkContent({{number, file.text(RealLevel(number))}});
    StartOnLevel(number);
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr) << "no level was presented; active scene " << App().Scenes().ActiveSceneName() << "\n"
                              << ErrorLines();

    const std::string next = std::to_string(number + 1);
    EXPECT_EQ(level->Id, next);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), number + 1);
    EXPECT_FALSE(Wheel()->GetLetters().empty());
    auto* board = GameUI()->ChildContexts().at(0)->GetGameObject().GetComponentInChildren<BoardView>(true);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->Board().Empty());
    const std::string name = file.text == Missing ? "'Levels/English/" + std::to_string(number) + "'"
                                                  : "Levels/English/" + std::to_string(number) + ".json'";
    EXPECT_TRUE(Logged("CORVANE/LEVEL: Level file ") && Logged(name + " " + file.cause)) << ErrorLines();
    EXPECT_TRUE(Logged("Level " + std::to_string(number) + " cannot be played: the next readable level, " + next +
                       ", is played in its place"))
        << ErrorLines();
    EXPECT_FALSE(App().HasQuit());
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableLevelTest, ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::Values(0, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<FileCase, int>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 0 ? "InTheTutorialLevel" : "InTheCurrentLevel");
                         });

// Nothing readable: the player's level is broken and none of the levels that could stand in for
// it has a file.
class NoReadableLevelTest : public UnreadableLevelTest {};

TEST_P(NoReadableLevelTest, TheGameStopsWithExitCodeOne) {
    const auto& [file, number] = GetParam();
    std::map<int, std::optional<std::string>> levels{{number, file.text(RealLevel(number))}};
    for (int later = 1; later <= BaseLevelService::MAX_LEVELS_SKIPPED; ++later) levels[number + later] = std::nullopt;
    LinkContent(levels);
    StartOnLevel(number);
    for (int i = 0; i < 1200 && !App().HasQuit(); ++i) Step();
    EXPECT_TRUE(App().HasQuit());
    EXPECT_EQ(App().ExitCode(), BaseGameLogicController::NO_LEVEL_EXIT_CODE);
    EXPECT_TRUE(Logged(file.cause)) << ErrorLines();
    EXPECT_TRUE(Logged("CORVANE/GAME: No level to start: the game stops")) << ErrorLines();
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), number);   // no progress was made up
}

INSTANTIATE_TEST_SUITE_P(Files, NoReadableLevelTest,
                         ::testing::Values(std::tuple<FileCase, int>{kFiles[2], 0}, std::tuple<FileCase, int>{kFiles[0], 5}),
                         [](const ::testing::TestParamInfo<std::tuple<FileCase, int>>& info) {
                             return std::string(std::get<1>(info.param) == 0 ? "TutorialLevel" : "CurrentLevel") +
                                    std::get<0>(info.param).name;
                         });

// A stored level number below 0 (a spoilt value that still reads as a number) is no level: with no
// last good copy level 1 is played, stored, and said in every build; the game goes on.
class StoredLevelNumberTest : public UnreadableLevelTest {};

TEST_F(StoredLevelNumberTest, ANegativeLevelNumberPlaysLevelOneAndSaysSo) {
    StartOnLevel(-5);
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr) << ErrorLines();
    EXPECT_EQ(level->Id, "1");
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 1);
    EXPECT_EQ(App().Preferences().GetString(std::string(PlayerInventory::PREFIX) + ".LevelNumber"), "0000000001");
    EXPECT_TRUE(Logged("CORVANE/LEVEL: The level number -5 is below 0; level 1 is played instead")) << ErrorLines();
    EXPECT_FALSE(App().HasQuit());
}

}  // namespace
}  // namespace Game
