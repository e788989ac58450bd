// The markup of the texts the game shows: every tag in a packaged text table and in the game's own
// markup is one the text layout reads, so that no "<…>" reaches the screen as letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ExtraWordPopupView.h"
#include "game/economy/TimedOfferPopupViewController.h"
#include "game/menu/explore/ExplorePopupView.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/SupportMailButtonController.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/TextLayout.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Game {
namespace {

// The tags of a text the layout does not read: each "<" followed by a letter or "/" up to its ">".
// A colour written "#@" is filled in at run time (the rate-us titles' highlight) and reads as one.
std::vector<std::string> UnknownTags(std::string_view shownText) {
    std::string filled(shownText);
    for (std::size_t at = filled.find("=#@>"); at != std::string::npos; at = filled.find("=#@>", at)) filled.replace(at + 2, 1, "FFFFFF");
    const std::string_view text = filled;
    std::vector<std::string> unknown;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos || at + 1 >= text.size()) break;
        const char first = text[at + 1];
        const bool tagLike = first == '/' || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
        const std::string_view tag = text.substr(at + 1, close - at - 1);
        if (tagLike && !Platform::Engine::IsKnownTextTag(tag)) unknown.emplace_back(tag);
    }
    return unknown;
}

using TextTagsContentTest = Tests::GameFixture;

TEST_F(TextTagsContentTest, EveryPackagedTextUsesOnlyTagsTheLayoutReads) {
    const auto folder = App().Content().ContentFolder() / "Localization";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = "Localization/" + file.path().stem().string();
        SCOPED_TRACE(name);
        const auto text = App().Content().LoadText(name);
        ASSERT_TRUE(text.has_value());
        const auto table = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(*text);
        const auto* texts = table.Find("TextDict");
        ASSERT_NE(texts, nullptr);
        int checked = 0;
        for (const auto& [key, value] : texts->DictValue()) {
            const auto shown = value.AsString();
            if (!shown) continue;
            EXPECT_EQ(UnknownTags(*shown), std::vector<std::string>{}) << key;
            ++checked;
        }
        EXPECT_GT(checked, 100);
        ++tables;
    }
    EXPECT_GE(tables, 1);
}

TEST(TextTags, TheGamesOwnMarkupUsesOnlyTagsTheLayoutReads) {
    // The popover's template with its colour and text put in.
    std::string tapToSkip = PopoverPopupView::TAP_TO_SKIP_TEMPLATE;
    tapToSkip.replace(tapToSkip.find("{0}"), 3, "FF8000CC");
    tapToSkip.replace(tapToSkip.find("{1}"), 3, "Tap to close");
    for (const std::string& markup : {std::string(ExtraWordPopupView::COIN_ICON_TEXT), tapToSkip,
                                     std::string(SupportMailButtonController::ICON_TEXT),
                                     std::string(ExplorePopupView::LOCKED_ICON_TEXT),
                                     std::string(TimedOfferPopupViewController::COUNTER_TIME_ICON_TEXT),
                                     std::string("<cspace=-0.05em><b><color=#006876>2/8</color></b></cspace>")}) {
        EXPECT_EQ(UnknownTags(markup), std::vector<std::string>{}) << markup;
    }
    EXPECT_EQ(UnknownTags("a < b, <i>x</i>"), (std::vector<std::string>{"i", "/i"})) << "the check itself";
}

}  // namespace
}  // namespace Game
