#include "game/core/scene/BoardTemplates.h"

#include <memory>

#include "game/core/board/BoardView.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/CellHintIndicatorView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "framework/ui/Button.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::BoardTemplates {

namespace {

// The share of a cell's width left free on each side of its tile.
constexpr float TILE_MARGIN = 0.04f;

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using TemplateLayout::Stretch;
using TemplateLayout::TemplateChild;

// The width of the stroke along a tile's edge, in canvas units.
constexpr float STROKE_WIDTH = 4;

// A white square whose border of STROKE_WIDTH is kept when sliced: drawn without its middle, the
// outline of whatever rectangle it is stretched over.
std::shared_ptr<Platform::Engine::Sprite> StrokeSprite() {
    constexpr int side = 3 * static_cast<int>(STROKE_WIDTH);
    return Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(side, side),
                                            Platform::Engine::Vector4{STROKE_WIDTH, STROKE_WIDTH, STROKE_WIDTH, STROKE_WIDTH});
}

}  // namespace

Cell& MakeCellTemplate() {
    GameObject& root = GameObject::CreateTemplate("Cell");
    root.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    Cell& cell = root.AddComponent<Cell>();

    // The tile leaves a thin margin of its cell free, so neighbouring tiles read as separate pieces.
    GameObject& bg = TemplateChild(root, "Bg");
    RectTransform& bgRect = Stretch(bg.AddComponent<RectTransform>());
    bgRect.SetAnchors({TILE_MARGIN, TILE_MARGIN}, {1 - TILE_MARGIN, 1 - TILE_MARGIN});
    cell.bgRt = &bgRect;
    cell.bg = &bg.AddComponent<Platform::Engine::Image>();

    // The stroke (the last word's highlight) is an outline along the tile's edge: the tile itself
    // stays the empty tile's colour, so a highlighted word never reads as a solved one.
    GameObject& stroke = TemplateChild(bg, "Stroke");
    Stretch(stroke.AddComponent<RectTransform>());
    cell.strokeImage = &stroke.AddComponent<Platform::Engine::Image>();
    cell.strokeImage->SetSprite(StrokeSprite());
    cell.strokeImage->SetType(Platform::Engine::ImageType::Sliced);
    cell.strokeImage->SetFillCenter(false);
    cell.strokeImage->SetRaycastTarget(false);
    stroke.SetActive(false);

    GameObject& letter = TemplateChild(bg, "Text");
    Stretch(letter.AddComponent<RectTransform>());
    auto& text = letter.AddComponent<Platform::Engine::Text>();
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetFontStyle(Platform::Engine::FontStyle::Bold);
    text.SetRaycastTarget(false);
    text.SetColor({0, 0, 0, 1});
    cell.text = &text;
    letter.SetActive(false);
    return cell;
}

CellHintIndicatorView& MakeHintIndicatorTemplate() {
    GameObject& root = GameObject::CreateTemplate("CellHintIndicator");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<CellHintIndicatorView>();

    GameObject& outer = TemplateChild(root, "OuterCircle");
    auto& outerRect = outer.AddComponent<RectTransform>();
    outerRect.SetAnchors({1, 0}, {1, 0});
    view.indicatorOuterCircleRt = &outerRect;
    view.indicatorOuterCircleImage = &outer.AddComponent<Platform::Engine::Image>();
    view.indicatorOuterCircleImage->SetRaycastTarget(false);

    GameObject& inner = TemplateChild(outer, "InnerCircle");
    view.indicatorInnerCircleRt = &inner.AddComponent<RectTransform>();
    view.indicatorInnerCircleImage = &inner.AddComponent<Platform::Engine::Image>();
    view.indicatorInnerCircleImage->SetRaycastTarget(false);
    return view;
}

BoardView& MakeBoardView(GameObject& parent, Platform::Engine::Vector2 size) {
    GameObject& board = GameObject::Create("BoardView");
    auto& boardRect = board.AddComponent<RectTransform>();
    boardRect.SetParent(&parent);
    boardRect.SetSizeDelta(size);
    auto& view = board.AddComponent<BoardView>();
    view.boardRT = &boardRect;

    GameObject& holder = GameObject::Create("CellHolder");
    auto& holderRect = holder.AddComponent<RectTransform>();
    holderRect.SetParent(&board);
    holderRect.SetSizeDelta({0, 0});
    view.cellHolder = &holder;

    AddTileRewardedButton(view, board, &GameObject::Create);
    return view;
}

void AddTileRewardedButton(BoardView& view, GameObject& board, GameObject& (*create)(std::string)) {
    // Above the cells, hidden until a cell is offered.
    GameObject& button = create("TileRewardedButton");
    auto& buttonRect = button.AddComponent<RectTransform>();
    buttonRect.SetParent(&board);
    auto& icon = create("Icon");
    auto& iconRect = icon.AddComponent<RectTransform>();
    iconRect.SetParent(&button);
    auto& buttonView = button.AddComponent<IconButtonView>();
    buttonView.selfRectTransform = button.GetComponent<RectTransform>();
    buttonView.backGroundRectTransform = buttonView.selfRectTransform;
    buttonView.backgroundImage = &button.AddComponent<Platform::Engine::Image>();
    buttonView.button = &button.AddComponent<Lanmere::Tandrel::View::Button>();
    buttonView.iconImage = &icon.AddComponent<Platform::Engine::Image>();
    buttonView.iconImageRectTransform = &iconRect;
    button.SetActive(false);
    view._tileRewardedButton = &buttonView;
}

}  // namespace Game::BoardTemplates
