#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/core/levels/Word.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/settings/GameInfo.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Utf.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Rect;
using Platform::Engine::Texture2D;

// Where a glyph is drawn inside `area`: the pixels that differ clearly from the area's most common
// colour (the tile or the wheel behind the letter), row by row from the lower-left corner.
std::vector<bool> InkOf(const Texture2D& frame, const Rect& area) {
    const int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    std::map<int, int> counts;
    std::vector<Platform::Engine::Color32> pixels;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const auto pixel = Platform::Engine::Tests::ScreenPixel(frame, x, y);
            pixels.push_back(pixel);
            ++counts[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
        }
    }
    const int common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                           return a.second < b.second;
                       })->first;
    std::vector<bool> ink;
    for (const auto& pixel : pixels) {
        const int distance = std::abs(pixel.r - ((common >> 16) & 255)) + std::abs(pixel.g - ((common >> 8) & 255)) +
                             std::abs(pixel.b - (common & 255));
        ink.push_back(distance > 90);
    }
    return ink;
}

int Count(const std::vector<bool>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }

int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
    int differences = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) differences += a[i] != b[i] ? 1 : 0;
    return differences;
}

// Each letter is drawn (ink inside its rectangle), and letters that differ are drawn differently: a
// font without the letter would leave the rectangle empty or draw the same missing-glyph box for all.
void ExpectGlyphs(const Texture2D& frame, const std::vector<std::pair<std::string, Rect>>& letters, const char* where) {
    std::map<std::string, std::vector<bool>> inks;
    for (const auto& [letter, area] : letters) {
        const auto ink = InkOf(frame, area);
        EXPECT_GT(Count(ink), static_cast<int>(ink.size() / 50)) << where << ": '" << letter << "' is not drawn";
        inks.emplace(letter, ink);
    }
    for (auto a = inks.begin(); a != inks.end(); ++a) {
        for (auto b = std::next(a); b != inks.end(); ++b) {
            EXPECT_GT(Differences(a->second, b->second), static_cast<int>(a->second.size() / 100))
                << where << ": '" << a->first << "' and '" << b->first << "' are drawn alike";
        }
    }
}

struct StoredLanguage {
    SoviLanguage language;
    const char* setName;
    bool probeFrame;   // an off-screen frame of the level is probed for its letters
};

// A player whose stored language is another than English: the game starts in that language and
// its tutorial level comes from that language's catalogue, and is played through by swipes.
class StoredLanguageTest : public Tests::PlayFixture, public ::testing::WithParamInterface<StoredLanguage> {};

TEST_P(StoredLanguageTest, StartsInTheStoredLanguageAndPlaysItsTutorialLevelThrough) {
    const StoredLanguage& stored = GetParam();
    App().Preferences().SetString(std::string(PlayerInventory::PREFIX) + ".LanguageItem",
                                  std::to_string(static_cast<int>(stored.language)));
    GameInfo::SetLanguageSelectionShowed();   // the stored language was the first start's choice
    StartGame();
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr) << "no level started; active scene " << App().Scenes().ActiveSceneName();

    auto& languages = Resolve<LanguageService>();
    EXPECT_EQ(languages.Language(), stored.language);
    EXPECT_EQ(languages.GetLanguageName(), stored.setName);
    EXPECT_EQ(static_cast<int>(Lanmere::Corvane::Tools::Localization::GetLanguage()), static_cast<int>(stored.language))
        << "the texts follow the stored language";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LanguageItem>(), static_cast<int>(stored.language)) << "nothing rewritten";
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 0) << "the tutorial level";
    // The words are the language's own: at least one letter outside plain ASCII in the catalogues
    // of the languages tested here, and the wheel spells each of them.
    bool ownLetters = false;
    for (const Word& word : level->Words) {
        for (char32_t c : Platform::Utf::ToUtf32(word.V)) ownLetters = ownLetters || c > 0x7F;
        EXPECT_FALSE(Tests::WordPath(*Wheel(), word.V).empty()) << word.V << " cannot be spelled on the wheel";
    }
    if (stored.language != SoviLanguage::German) {
        EXPECT_TRUE(ownLetters) << "the level's words are English letters only";
    }

    if (stored.probeFrame) {
        std::vector<std::pair<std::string, Rect>> wheelLetters;
        for (const Letter* letter : Wheel()->GetLetters()) {
            if (letter->GetGameObject().ActiveInHierarchy()) wheelLetters.emplace_back(letter->l, letter->selfRectTransform->WorldRect());
        }
        ExpectGlyphs(*Platform::Engine::Tests::RenderOffscreen(), wheelLetters, "the wheel");

        // The first word found shows its letters on the board's tiles.
        Word& first = level->Words.front();
        finger.Swipe(Tests::WordPath(*Wheel(), first.V));
        StepFrames(120);
        ASSERT_TRUE(first.Found) << first.V;
        std::vector<std::pair<std::string, Rect>> tiles;
        const std::u32string letters = Platform::Utf::ToUtf32(first.V);
        for (std::size_t i = 0; i < first.Cells.size() && i < letters.size(); ++i) {
            tiles.emplace_back(Platform::Utf::ToUtf8(std::u32string(1, letters[i])), first.Cells[i]->rect().WorldRect());
        }
        ExpectGlyphs(*Platform::Engine::Tests::RenderOffscreen(), tiles, "the board");
    }

    const auto played = PlayLevels(1);
    EXPECT_EQ(played.levels, 1) << "stalled at " << played.stall;
    EXPECT_EQ(Resolve<PlayerInventory>().Get<LevelNumberItem>(), 1);
    EXPECT_EQ(Resolve<LanguageService>().GetLanguageName(), stored.setName) << "the next level keeps the language";
}

INSTANTIATE_TEST_SUITE_P(Languages, StoredLanguageTest,
                         ::testing::Values(StoredLanguage{SoviLanguage::German, "German", false},
                                           StoredLanguage{SoviLanguage::Russian, "Russian", true},
                                           StoredLanguage{SoviLanguage::Turkish, "Turkish", true}),
                         [](const auto& info) { return std::string(info.param.setName); });

}  // namespace
}  // namespace Game
