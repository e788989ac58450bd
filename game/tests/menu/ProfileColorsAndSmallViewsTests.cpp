// The avatar palettes and their provider, the image that follows its text's size, and the daily card
// collection's grid and cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/Button.h"
#include "game/menu/DailyCollectionCardView.h"
#include "game/menu/DailyCollectionScroll.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/menu/ResizeImageToText.h"
#include "game/profile/ProfileService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Type = ProfileColorType;

// The answer the provider and the config give when the palette, the shade or the profile service
// is absent.
const Color WHITE{1, 1, 1, 1};

// Builds two palettes that differ on purpose, so that a result tells which one answered: red is
// palette 0's Primary0, blue is palette 1's. Palette 0 has both shades and no icon; palette 1
// lacks Primary50 and has the icon.
std::shared_ptr<ProfileColorConfig> TwoPalettes() {
    auto config = std::make_shared<ProfileColorConfig>();
    config->Palettes.resize(2);
    config->Palettes[0].Colors = {{Type::Primary0, {1, 0, 0, 1}}, {Type::Primary50, {0, 1, 0, 1}}};
    config->Palettes[1].Colors = {{Type::Primary0, {0, 0, 1, 1}}};   // no Primary50
    config->Palettes[1].Icon = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(8));
    return config;
}

class ProfileColorsTest : public Tests::GameFixture {};

TEST_F(ProfileColorsTest, PalettesGiveTheirShadesAndWhiteOutsideThem) {
    const auto config = TwoPalettes();
    EXPECT_EQ(config->GetColor(0, Type::Primary50), (Color{0, 1, 0, 1}));
    EXPECT_EQ(config->GetColor(1, Type::Primary50), WHITE) << "a palette without the shade: white for it only";
    EXPECT_EQ(config->GetColor(1, Type::Primary0), (Color{0, 0, 1, 1}));
    // With two palettes the valid indices are 0 and 1: -1 lies below the range, 2 is the first
    // past its end and 99 is far outside.
    for (int index : {-1, 2, 99}) {
        EXPECT_EQ(config->GetPalette(index), nullptr) << index;
        // The raw values 0 to 15 are cast to the enum, so white is proved to depend on the bad
        // index and not on the shade asked for.
        for (int type = 0; type <= 15; ++type) EXPECT_EQ(config->GetColor(index, static_cast<Type>(type)), WHITE) << index;
    }

    // The lambda copies the shared pointer, so the test and the provider hold the same config
    // object; the icon comparison below relies on that, since it compares sprite pointers.
    MakeScene([config](Context& context) {
        EventRegistration::Register(context, EventScope::App);
        context.Register<ProfileService>().FromNew();
        context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(std::shared_ptr<const ProfileColorConfig>(config));
    }, "Menu");
    auto& provider = Resolve<ProfileColorConfigProvider>();
    EXPECT_EQ(provider.GetColor(Type::Primary0), (Color{1, 0, 0, 1})) << "avatar 0";
    EXPECT_EQ(provider.GetCurrentIcon(), nullptr);
    // Nothing tells the provider about the new index. The next GetColor turns from red to blue, so
    // it reads the service's index at the time of the call and keeps no palette from before.
    Resolve<ProfileService>().SetIconIndex(1);
    EXPECT_EQ(provider.GetColor(Type::Primary0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(provider.GetCurrentIcon(), config->Palettes[1].Icon);
    // The profile stands on avatar 1, whose palette has no Primary50. Green can therefore come
    // only from the index passed in, not from the current avatar.
    EXPECT_EQ(provider.GetColorWithAvatarIndex(0, Type::Primary50), (Color{0, 1, 0, 1}));
    // The index is past both palettes. The provider then has no current palette, and the colour
    // falls back to white.
    Resolve<ProfileService>().SetIconIndex(5);
    EXPECT_EQ(provider.GetCurrentPalette(), nullptr);
    EXPECT_EQ(provider.GetColor(Type::Primary0), WHITE);
}

TEST_F(ProfileColorsTest, WithoutTheProfileServiceEveryColourIsWhiteWithAWarningEach) {
    const auto config = TwoPalettes();
    MakeScene([config](Context& context) {
        context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(std::shared_ptr<const ProfileColorConfig>(config));
    }, "Menu");
    auto& provider = Resolve<ProfileColorConfigProvider>();
    // Drops what was logged while the scene was made, so the count below covers just the four
    // calls that follow.
    ClearLog();
    EXPECT_EQ(provider.GetColor(Type::Primary0), WHITE);
    EXPECT_EQ(provider.GetColor(Type::Primary50), WHITE);
    EXPECT_EQ(provider.GetCurrentIcon(), nullptr);
    EXPECT_EQ(provider.GetCurrentPalette(), nullptr);
    const auto warnings = SdkLines(Platform::Engine::LogType::Warning);
    // Four calls leave two warnings: the colour lookups warn, while the icon and palette getters
    // return null quietly. The ASSERT also guards the read of warnings[0].
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ProfileColorConfigProvider: ProfileService or Config is null!"), std::string::npos);
    EXPECT_EQ(provider.GetColorWithAvatarIndex(0, Type::Primary0), (Color{1, 0, 0, 1})) << "no service needed";
}

// A text label of a known preferred size stands in for a measured one.
TEST_F(ProfileColorsTest, AnImageFollowsItsTextsSizeWithItsPadding) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Platform::Engine::Canvas>();
    GameObject& label = GameObject::Create("Label");
    label.SetParent(&canvas);
    label.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    auto& text = label.AddComponent<Platform::Engine::Text>();
    text.SetFontSize(30);
    text.SetHorizontalOverflow(Platform::Engine::HorizontalWrapMode::Overflow);
    text.SetText("Twelve words");
    // The expected sizes come from the text's preferred width and height, not from the label's 400
    // by 200 rectangle.
    const float width = text.PreferredWidth();
    const float height = text.PreferredHeight();
    ASSERT_GT(width, 0);

    for (bool horizontal : {true, false}) {
        GameObject& object = GameObject::Create("Background");
        // The object stays inactive while its parts and fields are set. Sizing happens on
        // enabling, and by then targetText and resizeHorizontal must hold their values.
        object.SetActive(false);
        object.SetParent(&canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({50, 50});
        object.AddComponent<Platform::Engine::Image>();
        auto& resize = object.AddComponent<ResizeImageToText>();
        resize.targetText = &text;
        resize.resizeHorizontal = horizontal;
        object.SetActive(true);   // enabling sizes it
        // The padding adds 20 in total per axis, so a preferred height of 36 would give 56. The
        // height follows the text in both passes; with resizeHorizontal off the width keeps the 50
        // set above.
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, height + 20) << horizontal;
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, horizontal ? width + 20 : 50) << horizontal;
        resize.SetImageColor({0.5f, 0.5f, 0.5f, 1});
        EXPECT_EQ(object.GetComponent<Platform::Engine::Image>()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    }
}

TEST_F(ProfileColorsTest, TheDailyCollectionGridGivesArtToItsPooledCardsOnly) {
    GameObject& root = GameObject::Create("Scroll");
    auto& rootRect = root.AddComponent<RectTransform>();
    rootRect.SetSizeDelta({360, 300});
    auto& scroll = root.AddComponent<Platform::Engine::ScrollRect>();
    GameObject& contentObject = GameObject::Create("Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    contentObject.SetParent(&root);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    GameObject& card = GameObject::CreateTemplate("Card");
    card.AddComponent<RectTransform>().SetSizeDelta({100, 140});
    auto& cardView = card.AddComponent<DailyCollectionCardView>();
    cardView._image = &card.AddComponent<Platform::Engine::Image>();
    cardView._button = &card.AddComponent<Lanmere::Tandrel::View::Button>();

    auto& grid = root.AddComponent<DailyCollectionScroll>();
    grid.scrollRect = &scroll;
    grid.content = &content;
    grid.itemTemplate = &cardView;
    // Initialize fills the pooled cards through this callback, here with the index as id, no
    // sprite and no click handler. Art found on a card later must therefore have come from
    // UpdateGridItem.
    grid.Initialize(40, [](DailyCollectionCardView& view, std::int32_t index) { view.Setup({index, nullptr}, nullptr); });
    const auto pool = grid.poolItems();
    ASSERT_FALSE(pool.empty());
    // The pool must be smaller than the 40 items: further down pool.size() serves as an index that
    // is a valid item but has no card.
    ASSERT_LT(pool.size(), 40u);
    const auto art = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(12));
    grid.UpdateGridItem(1, art);
    // The art has to reach both the card's stored data and its visible image.
    EXPECT_EQ(pool[1]->Item().sprite, art);
    EXPECT_EQ(pool[1]->_image->GetSprite(), art);
    grid.UpdateGridItem(static_cast<std::int32_t>(pool.size()), art);   // past the pool: nothing
    // Shows that neither update touched another card, the one past the pool included.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(pool[i]->Item().sprite, nullptr) << i;
        }
    }

    int clicked = -1;
    // Initialize already set this card up with id 2 and no handler. The second Setup replaces the
    // id and the callback, and the button must still end with one listener, or a tap would be
    // handled twice.
    pool[2]->Setup({77, art}, [&clicked](const DailyCollectionData& item) { clicked = item.id; });
    pool[2]->OnButtonClicked();
    EXPECT_EQ(pool[2]->_button->ButtonClickEvent.Count(), 1u) << "one handler after two set-ups";
    EXPECT_EQ(clicked, 77);
    EXPECT_EQ(pool[2]->Id(), 77);
}

}  // namespace
}  // namespace Game
