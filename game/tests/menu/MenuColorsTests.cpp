#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/levels/SetAsset.h"
#include "game/menu/MenuColors.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

using MenuColorsTest = Tests::GameFixture;

// Every colour slot is named as the packaged sets name it, so that no slot silently falls back to
// the colour provider.
TEST_F(MenuColorsTest, EverySlotNamesAnEntryOfThePackagedSetsColourTable) {
    const auto text = App().Content().LoadText("Sets/English/English1");
    ASSERT_TRUE(text);
    const auto set = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<SetAsset>(*text);
    const auto& table = set.colorConfig.setColorDictionary;
    std::set<std::string> names;
    for (int slot = 0; slot <= static_cast<int>(ColorType::ShuffleIcon); ++slot) {
        if (slot == 10 || slot == 11) continue;   // numbers no slot uses
        const std::string name = MenuColors::NameOf(static_cast<ColorType>(slot));
        EXPECT_TRUE(table.contains(name)) << slot << " '" << name << "'";
        names.insert(name);
    }
    EXPECT_EQ(names.size(), table.size());
}

}  // namespace
}  // namespace Game
