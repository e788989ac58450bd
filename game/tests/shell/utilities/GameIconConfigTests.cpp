/*
 * Checks how item types scale an icon's rectangle and what a lookup returns when the dictionary
 * has no entry. Sizing works on the rectangle beside the image and builds on its present size, so
 * the order of the calls in the first test matters.
 */
#include "game/shell/utilities/GameIconConfig.h"

#include <gtest/gtest.h>

#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using GameIconConfigTest = Tests::GameFixture;
using Platform::Engine::GameObject;

TEST_F(GameIconConfigTest, HintIconsAreDrawnLargerAtEveryCall) {
    auto& object = GameObject::Create("Icon");
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    auto& image = object.AddComponent<Platform::Engine::Image>();
    rect.SetSizeDelta({100, 100});
    GameIconConfig::SetImageAndAdjustSize(image, nullptr, ItemType::Coin);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 100.0f);
    GameIconConfig::SetImageAndAdjustSize(image, nullptr, ItemType::Hint);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 115.0f);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 115.0f);
    // The factor applies to the 115 left by the Hint call, not to the first 100: 115 * 1.2 = 138.
    // The tolerance absorbs float rounding from the two multiplications.
    GameIconConfig::SetImageAndAdjustSize(image, nullptr, ItemType::MultipleHint);
    EXPECT_NEAR(rect.SizeDelta().x, 138.0f, 1e-3);
    EXPECT_FLOAT_EQ(GameIconConfig::GetSizeRatio(ItemType::KoiToken), 1.0f);
}

TEST_F(GameIconConfigTest, AMissingIconGivesTheFallbackAndAnErrorEachTime) {
    GameIconConfig config;
    config.gameIconSerializableDictionary[ItemType::Coin] = GameIcon{};
    // Comparing addresses shows that GetIcon returns the stored entry itself, not a copy.
    EXPECT_EQ(&config.GetIcon(ItemType::Coin), &config.gameIconSerializableDictionary[ItemType::Coin]);
    EXPECT_EQ(&config.GetIcon(ItemType::TempleStone), &config.fallbackIcon);
    // The same missing type is asked for twice because the error must be logged per lookup, not
    // once per type.
    EXPECT_EQ(&config.GetIcon(ItemType::TempleStone), &config.fallbackIcon);
    int errors = 0;
    for (const auto& entry : CaptureLog()) {
        // Matching both type and full text keeps unrelated log entries out of the count.
        if (entry.Type == Platform::Engine::LogType::Error &&
            entry.Message == "No icon found with type: TempleStone in the dictionary.") {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(GameIconConfig::GetIconColor(ItemType::Hint), (Platform::Engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Game
