#include "platform/engine/ResourcePack.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Font.h"
#include "platform/engine/Resources.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine {
namespace {

namespace fs = std::filesystem;

// The languages whose catalogue lies in a pack of the packaged content.
const std::vector<std::string> PACKED_LANGUAGES = {"Turkish", "Spanish", "PortuguesePortugal", "Russian", "French",
                                                   "German", "Italian", "Ukrainian", "Polish", "Portuguese",
                                                   "Hungarian", "Indonesian"};
// A catalogue's resources: levels 0-9104 and 11000-13000, 1,242 daily stages, sets 0-372.
constexpr std::size_t CATALOGUE_RESOURCES = 9105 + 2001 + 1242 + 373;

fs::path PackFile(const std::string& language) {
    return Resources::DefaultContentFolder() / "Packs" / (language + ".pack");
}

// The code points of every wheel ("L") of a pack entry's SDK JSON, where letters beyond ASCII
// are written as \uXXXX.
void CollectWheelLetters(const std::string& text, std::set<char32_t>& letters) {
    for (std::size_t at = text.find("\"L\":\""); at != std::string::npos; at = text.find("\"L\":\"", at)) {
        at += 5;
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\' && at + 5 < text.size() && text[at + 1] == 'u') {
                letters.insert(static_cast<char32_t>(std::stoul(text.substr(at + 2, 4), nullptr, 16)));
                at += 6;
            } else {
                letters.insert(static_cast<char32_t>(static_cast<unsigned char>(text[at])));
                ++at;
            }
        }
    }
}

TEST(ResourcePack, EveryLanguageHasItsWholeCatalogue) {
    for (const std::string& language : PACKED_LANGUAGES) {
        const auto pack = ResourcePack::Open(PackFile(language));
        ASSERT_NE(pack, nullptr) << language;
        EXPECT_EQ(pack->Count(), CATALOGUE_RESOURCES) << language;
        for (const std::string& path : {"Levels/" + language + "/0", "Levels/" + language + "/9104",
                                       "Levels/" + language + "/13000", "DailyLevels/" + language + "/53_6_4"}) {
            const auto text = pack->Read(path);
            ASSERT_TRUE(text.has_value()) << path;
            EXPECT_NE(text->find("\"level\":{\"L\":\""), std::string::npos) << path;
        }
        EXPECT_TRUE(pack->Contains("Sets/" + language + "/" + language + "372"));
        EXPECT_FALSE(pack->Contains("Levels/" + language + "/9105"));
        EXPECT_FALSE(pack->Read("Levels/English/1").has_value());
    }
}

// The content layer answers a packed resource by its path as it answers a loose file, and a loose
// file beside the pack takes the place of its entry.
TEST(ResourcePack, ResourcesReadPackedLevelsAndLooseFilesFirst) {
    Platform::Tests::TempFolder folder;
    const fs::path content = folder.Path() / "content";
    ASSERT_TRUE(Files::CreateDirectory(content / "Packs"));
    fs::copy_file(PackFile("German"), content / "Packs" / "German.pack");
    Resources resources(content);
    const auto packed = resources.LoadText("Levels/German/12");
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed, Resources().LoadText("Levels/German/12"));
    EXPECT_TRUE(resources.Exists("DailyLevels/German/0_0_1"));
    EXPECT_EQ(resources.Find("Levels/German/12"), content / "Packs" / "German.pack");
    for (const char* missing : {"Levels/German/9105", "Levels/German", "Levels/Russian/12", "Packs/German"}) {
        EXPECT_FALSE(resources.Exists(missing)) << missing;
        EXPECT_FALSE(resources.LoadText(missing).has_value()) << missing;
    }
    ASSERT_TRUE(Files::CreateDirectory(content / "Levels" / "German"));
    ASSERT_TRUE(Files::WriteAllText(content / "Levels" / "German" / "12.json", R"({"level":{}})"));
    EXPECT_EQ(resources.LoadText("Levels/German/12"), R"({"level":{}})");
    EXPECT_EQ(resources.LoadBytes("Levels/German/13")->size(), resources.LoadText("Levels/German/13")->size());
}

// A file that is no pack, or whose index points past its end, does not open; a pack rewritten
// under the same name is read anew.
TEST(ResourcePack, RefusesDamagedPacks) {
    Platform::Tests::TempFolder folder;
    const auto bytes = Files::ReadAllBytes(PackFile("Turkish"));
    ASSERT_TRUE(bytes.has_value());
    const fs::path file = folder.Path() / "Turkish.pack";
    std::vector<std::uint8_t> cut(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 2));
    ASSERT_TRUE(Files::WriteAllBytes(file, cut));
    EXPECT_EQ(ResourcePack::Open(file), nullptr);
    std::vector<std::uint8_t> renamed = *bytes;
    renamed[0] = 'X';
    ASSERT_TRUE(Files::WriteAllBytes(file, renamed));
    EXPECT_EQ(ResourcePack::Open(file), nullptr);
    ASSERT_TRUE(Files::WriteAllText(file, "SOVIPACK"));
    EXPECT_EQ(ResourcePack::Open(file), nullptr);
    EXPECT_EQ(ResourcePack::Open(folder.Path() / "None.pack"), nullptr);

    const fs::path content = folder.Path() / "content";
    ASSERT_TRUE(Files::CreateDirectory(content / "Packs"));
    ASSERT_TRUE(Files::WriteAllBytes(content / "Packs" / "Turkish.pack", *bytes));
    Resources resources(content);
    EXPECT_TRUE(resources.Exists("Levels/Turkish/1"));
    ASSERT_TRUE(Files::WriteAllBytes(content / "Packs" / "Turkish.pack", cut));
    EXPECT_FALSE(resources.Exists("Levels/Turkish/1"));
}

class WheelLetterFontTest : public Tests::EngineFixture {};

// Every letter of every wheel of every language's levels and daily stages is one the packaged font
// draws: its glyph is not the stand-in the font shows for a code point it lacks.
TEST_F(WheelLetterFontTest, ThePackagedFontDrawsEveryWheelLetter) {
    const auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    const Font::Glyph missing = font->GetGlyph(U'\U0010FFFD', 40);
    std::set<char32_t> all;
    for (const std::string& language : PACKED_LANGUAGES) {
        const auto pack = ResourcePack::Open(PackFile(language));
        ASSERT_NE(pack, nullptr) << language;
        std::set<char32_t> letters;
        for (int id = 0; id <= 13000; id = id == 9104 ? 11000 : id + 1) {
            const auto text = pack->Read("Levels/" + language + "/" + std::to_string(id));
            ASSERT_TRUE(text.has_value()) << language << " " << id;
            CollectWheelLetters(*text, letters);
        }
        for (int week = 0; week < 54; ++week) {
            for (int day = 0; day < 7; ++day) {
                const auto text = pack->Read("DailyLevels/" + language + "/" + std::to_string(week) + "_" +
                                             std::to_string(day) + "_1");
                ASSERT_TRUE(text.has_value()) << language;
                CollectWheelLetters(*text, letters);
            }
        }
        EXPECT_GE(letters.size(), 20u) << language;
        for (char32_t letter : letters) {
            const Font::Glyph& glyph = font->GetGlyph(letter, 40);
            const bool stand_in = glyph.advance == missing.advance && glyph.width == missing.width &&
                                  glyph.height == missing.height && glyph.top == missing.top;
            EXPECT_FALSE(stand_in) << language << " U+" << std::hex << static_cast<std::uint32_t>(letter);
            EXPECT_GT(glyph.width, 0) << language << " U+" << std::hex << static_cast<std::uint32_t>(letter);
        }
        all.insert(letters.begin(), letters.end());
    }
    // The letters that differ by a dot or an accent stay apart: Turkish İ and I, Hungarian Ő and Ö.
    for (char32_t letter : {U'İ', U'I', U'Ő', U'Ö', U'Ű', U'Ğ', U'Ж', U'Ї', U'Ł'}) {
        EXPECT_EQ(all.count(letter), 1u) << std::hex << static_cast<std::uint32_t>(letter);
    }
}

}  // namespace
}  // namespace Platform::Engine
