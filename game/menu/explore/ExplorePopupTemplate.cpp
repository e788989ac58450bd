/*
 * Builds the gallery's object tree from the root down and gathers pointers to its parts on the
 * way. Small helpers make the repeated pieces (label, plain fill, pill button, icon button), and
 * MakeTemplate places them in a header, a body, a footer, an empty-favourites panel and two
 * root-level overlays. The portal and the page dot are templates of their own, handed to the strip
 * and the pagination. ExplorePopupView is added to the root last, when the parts it points at
 * exist, and Template() hands the result out as const. Positions and sizes here are tied to the
 * fitting constants in ExplorePopupView.cpp, so the two have to change together.
 */
#include "game/menu/explore/ExplorePopupView.h"

#include "framework/ui/Button.h"
#include "game/menu/explore/ExploreFavoritesPanel.h"
#include "game/menu/explore/ExplorePagination.h"
#include "game/menu/explore/ExplorePortalArt.h"
#include "game/menu/explore/ExplorePortalGeometry.h"
#include "game/menu/explore/ExploreVirtualScroll.h"
#include "game/seasonal/ExploreScrollItemView.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

// The explore gallery's template: the parts of ExplorePopupView, built in code.

namespace Game {

namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;

using namespace ExplorePortalGeometry;

// Template helpers: a centred child, a label and a fill.
Text& ExploreLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size, int fontSize) {
    // A label doesn't take raycasts, so a press on a button's caption goes to the button beneath
    // it. Its white is only a start: ExplorePopupView recolours the texts from the shown item.
    Text& text = TemplateLayout::Centred(parent, name, position, size).GetGameObject().AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 1, 1, 1});
    text.SetRaycastTarget(false);
    return text;
}

// Raycasts are off by default here, so decorative fills let touches through. A caller that wants
// the touches turns them on again afterwards, as the background and the portal's picture do.
Image& ExploreFill(RectTransform& rect, Color color) {
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Makes a text button whose one object is rect, fill and button at once, so selfRectTransform and
// backGroundRectTransform are the same. The fill is added directly and not through ExploreFill,
// which would switch off the raycasts the button needs.
RoundedButtonView& ExplorePill(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    fill.SetColor({1, 1, 1, 0.1f});
    auto& frameworkButton = object.AddComponent<Lanmere::Tandrel::View::Button>();
    Text& label = ExploreLabel(object, "Label", {0, 0}, size, 18);
    // Stretching ties the caption to the pill's own rect, so it follows if the pill is resized
    // later.
    TemplateLayout::Stretch(*label.GetGameObject().GetComponent<RectTransform>());
    auto& pill = object.AddComponent<RoundedButtonView>();
    pill.selfRectTransform = &rect;
    pill.backGroundRectTransform = &rect;
    pill.backgroundColorImage = &fill;
    pill.button = &frameworkButton;
    pill.buttonText = &label;
    // GroupOf in ExplorePopupView.cpp finds this group and fades the whole button through it;
    // without it a group would be added on first use.
    pill.selfCanvasGroup = &object.AddComponent<CanvasGroup>();
    pill.isAutoSizingEnabled = false;
    return pill;
}

// TView can be any view with the fields filled in below; IconButtonView and
// AnimatedCircleButtonView are used here. The visible icon is a child, apart from the fill, so
// each can be coloured alone.
template <class TView>
TView& ExploreIconButton(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    auto& fill = object.AddComponent<Image>();
    // Alpha 0 makes the fill invisible while it still covers the full button, so the touch area is
    // larger than the icon. A 48 by 48 button gets a 24 by 24 icon.
    fill.SetColor({1, 1, 1, 0});
    RectTransform& iconRect = TemplateLayout::Centred(object, "Icon", {0, 0}, {size.x * 0.5f, size.y * 0.5f});
    Image& icon = ExploreFill(iconRect, {1, 1, 1, 1});
    auto& view = object.AddComponent<TView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    view.backgroundColorImage = &fill;
    view.iconImage = &icon;
    view.iconImageRectTransform = &iconRect;
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    view.selfCanvasGroup = &object.AddComponent<CanvasGroup>();
    return view;
}

}  // namespace

// Siblings are added in the order background, panel, glow, mask. The pointers stored below are raw
// and refer to this tree, so a clone needs ExplorePopupView::RemapReferences to point at its own
// parts.
ExplorePopupView& ExplorePopupView::MakeTemplate() {
    GameObject& root = GameObject::CreateTemplate("ExplorePopupView");
    RectTransform& rootRect = TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    auto& self = root.AddComponent<CanvasGroup>();
    RectTransform& bgRect = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Background", {0, 0}, {0, 0}));
    Image& background = ExploreFill(bgRect, {0.1f, 0.1f, 0.12f, 1});
    // The background covers the whole root and takes raycasts, so touches that miss the controls
    // end on it.
    background.SetRaycastTarget(true);

    RectTransform& panel = TemplateLayout::Stretch(TemplateLayout::Centred(root, "Panel", {0, 0}, {0, 0}));
    GameObject& panelObject = panel.GetGameObject();
    auto& panelGroup = panelObject.AddComponent<CanvasGroup>();

    // Header: back, the tab highlight and the two tabs, at the top.
    RectTransform& header = TemplateLayout::Centred(panelObject, "Header", {0, -60}, {360, 80});
    // Anchored to the top edge: with y at -60 and a height of 80 the header reaches from 20 to 100
    // below the edge. PANEL_EDGE_CLEARANCE in the view, 108, has to stay above that 100.
    header.SetAnchors({0.5f, 1}, {0.5f, 1});
    GameObject& headerObject = header.GetGameObject();
    auto& back = ExploreIconButton<IconButtonView>(headerObject, "BackButton", {-150, 0}, {48, 48});
    back.iconImage->SetSprite(TemplateIcons::Icon("back"));
    // Starts at exactly the place and size of the show-all tab, which is the tab selected at the
    // start. Its fill's alpha of 0.15 is read back by AnimationModel as the highlight's resting
    // strength.
    RectTransform& highlight = TemplateLayout::Centred(headerObject, "TabHighlight", {-40, 0}, {110, 40});
    ExploreFill(highlight, {1, 1, 1, 0.15f});
    RoundedButtonView& all = ExplorePill(headerObject, "ShowAllButton", {-40, 0}, {110, 40});
    RoundedButtonView& favourites = ExplorePill(headerObject, "ShowFavoritesButton", {80, 0}, {130, 40});

    // Body: texts, the strip with its dots, the enter button and the heart.
    RectTransform& body = TemplateLayout::Stretch(TemplateLayout::Centred(panelObject, "Body", {0, 0}, {0, 0}));
    // The body has a canvas group and a transform of its own, so it can fade and be scaled by
    // FitBodyToPanel without touching the header or the footer.
    GameObject& bodyObject = body.GetGameObject();
    auto& bodyGroup = bodyObject.AddComponent<CanvasGroup>();
    Text& title = ExploreLabel(bodyObject, "Title", {0, 330}, {340, 40}, 28);
    Text& headerLabel = ExploreLabel(bodyObject, "Header", {0, 370}, {340, 30}, 18);
    Text& subtitle = ExploreLabel(bodyObject, "SubTitle", {0, 295}, {340, 26}, 14);

    RectTransform& scrollRectTransform = TemplateLayout::Centred(bodyObject, "PortalScroll", {0, 20}, {720, PORTAL_HEIGHT + 40});
    GameObject& scrollObject = scrollRectTransform.GetGameObject();
    auto& scrollRect = scrollObject.AddComponent<Platform::Engine::ScrollRect>();
    RectTransform& content = TemplateLayout::Centred(scrollObject, "Content", {0, 0}, {0, 0});
    // The content hangs on the viewport's left edge, spans its height and has its pivot on that
    // edge, so a change of width extends it to the right and leaves item positions, counted from
    // the left, in place.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    scrollRect.SetContent(&content);
    // The scroll object is its own viewport; there is no separate viewport child.
    scrollRect.SetViewport(&scrollRectTransform);
    scrollRect.SetHorizontal(true);
    scrollRect.SetVertical(false);

    // A template apart from the root's tree, reached only through strip.itemTemplate.
    GameObject& portalObject = GameObject::CreateTemplate("Portal");
    auto& portalRect = portalObject.AddComponent<RectTransform>();
    portalRect.SetSizeDelta({PORTAL_WIDTH, PORTAL_HEIGHT});
    auto& portal = portalObject.AddComponent<ExploreScrollItemView>();
    // This group sits on the portal's outer object, so its alpha covers all the parts on the
    // target child. The view uses it to dim the portals beside the selected one.
    portal.cg = &portalObject.AddComponent<CanvasGroup>();
    // The portal's parts lie on its first child, the part its distance from the middle scales.
    GameObject& target = TemplateLayout::Stretch(TemplateLayout::Centred(portalObject, "Target", {0, 0}, {0, 0})).GetGameObject();
    portal.portalIdleMaterial = std::make_shared<Platform::Engine::Material>("PortalIdle");
    portal.portalIdleMaterial->SetFloat(ExploreScrollItemView::PORTAL_ALPHA, 1.0f);
    portal.particleMaterial = std::make_shared<Platform::Engine::Material>("PortalIdleParticles");
    RectTransform& borderRect = TemplateLayout::Stretch(TemplateLayout::Centred(target, "Border", {0, 0}, {0, 0}));
    portal.borderImage = &ExploreFill(borderRect, {1, 1, 1, 0.25f});
    // The picture is 12 smaller than the portal each way, which leaves 6 of the border visible on
    // every side.
    RectTransform& pictureRect = TemplateLayout::Centred(target, "Picture", {0, 0}, {PORTAL_WIDTH - 12, PORTAL_HEIGHT - 12});
    portal.bgImage = &ExploreFill(pictureRect, {1, 1, 1, 1});
    // ExploreFill switched raycasts off, but the button on this picture needs them: a press on the
    // portal acts like a press on the enter button.
    portal.bgImage->SetRaycastTarget(true);
    portal.button = &pictureRect.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
    ExplorePortalArt::Build(target, portal, PORTAL_WIDTH, PORTAL_HEIGHT);   // the rim glow, the swirl and the motes
    RectTransform& loadingRect = TemplateLayout::Centred(target, "LoadingMask", {0, 0}, {PORTAL_WIDTH, PORTAL_HEIGHT});
    ExploreFill(loadingRect, {0, 0, 0, 0.3f});
    portal.loadingMaskParent = &loadingRect.GetGameObject();
    // The circle is a child of the mask, so showing or hiding the mask carries it along. The mask
    // starts inactive and BackgroundLoading switches it on.
    RectTransform& circleRect = TemplateLayout::Centred(loadingRect.GetGameObject(), "LoadingCircle", {0, 0}, {48, 48});
    ExploreFill(circleRect, {1, 1, 1, 0.8f});
    portal.loadingRotateCircle = &circleRect;
    loadingRect.GetGameObject().SetActive(false);

    auto& strip = scrollObject.AddComponent<ExploreVirtualScroll>();
    strip.scrollRect = &scrollRect;
    strip.itemTemplate = &portal;
    strip.spacing = PORTAL_SPACING;

    RectTransform& paginationRect = TemplateLayout::Centred(bodyObject, "Pagination", {0, -230}, {300, 20});
    auto& pagination = paginationRect.GetGameObject().AddComponent<ExplorePagination>();
    RectTransform& dots = TemplateLayout::Stretch(TemplateLayout::Centred(paginationRect.GetGameObject(), "Dots", {0, 0}, {0, 0}));
    pagination.dotsContainer = &dots;
    // Another separate template. Its centre anchors make a dot's position count from the middle of
    // the container.
    GameObject& dotObject = GameObject::CreateTemplate("Dot");
    auto& dotRect = dotObject.AddComponent<RectTransform>();
    dotRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dotRect.SetSizeDelta({10, 10});
    auto& dot = Platform::Engine::DrawnShape::Mark(dotObject.AddComponent<Image>());   // a round dot, drawn so on purpose
    dot.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(20)));
    dot.SetRaycastTarget(false);
    pagination.dotTemplate = &dot;

    // The locked text and the enter button share the same spot, at -280 and -290. HandleLockItem
    // keeps one of them active at a time.
    Text& locked = ExploreLabel(bodyObject, "LockedText", {0, -280}, {340, 40}, 18);
    // The row reaches down to -290 - 26 = -316, the figure BODY_BOTTOM_REACH holds. Sideways the
    // button spans -130 to 70 and the heart 84 to 136, so they don't touch.
    RoundedButtonView& enter = ExplorePill(bodyObject, "EnterCalmButton", {-30, -290}, {200, 52});
    auto& heart = ExploreIconButton<AnimatedCircleButtonView>(bodyObject, "HeartButton", {110, -290}, {52, 52});
    heart.activeSprite = TemplateIcons::Icon("heart");
    heart.inactiveSprite = TemplateIcons::Icon("hearthollow");
    heart.iconImage->SetSprite(heart.inactiveSprite);

    // Footer: the first and last buttons, at the bottom.
    RectTransform& footer = TemplateLayout::Centred(panelObject, "Footer", {0, 70}, {360, 60});
    // Anchored to the bottom edge: y at 70 with a height of 60 puts its top 100 above the edge,
    // the same room as the header takes at the top.
    footer.SetAnchors({0.5f, 0}, {0.5f, 0});
    GameObject& footerObject = footer.GetGameObject();
    auto& footerGroup = footerObject.AddComponent<CanvasGroup>();
    RoundedButtonView& first = ExplorePill(footerObject, "GoFirstButton", {-90, 0}, {140, 44});
    RoundedButtonView& last = ExplorePill(footerObject, "GoLastButton", {90, 0}, {140, 44});

    // The empty-favourites panel.
    RectTransform& noFavourites = TemplateLayout::Centred(panelObject, "NoFavoritesPanel", {0, 0}, {320, 200});
    GameObject& noFavouritesObject = noFavourites.GetGameObject();
    auto& noFavouritesGroup = noFavouritesObject.AddComponent<CanvasGroup>();
    // Hidden in two ways, by alpha 0 and by being inactive, because the panel is faded in only
    // when the favourites tab is opened with an empty list.
    noFavouritesGroup.SetAlpha(0);
    Text& noFavouritesTitle = ExploreLabel(noFavouritesObject, "Title", {0, 40}, {300, 40}, 24);
    Text& noFavouritesDescription = ExploreLabel(noFavouritesObject, "Description", {0, -20}, {300, 80}, 16);
    auto& favouritesPanel = noFavouritesObject.AddComponent<ExploreFavoritesPanel>();
    favouritesPanel.panel = &noFavourites;
    favouritesPanel.canvasGroup = &noFavouritesGroup;
    favouritesPanel.titleText = &noFavouritesTitle;
    favouritesPanel.descriptionText = &noFavouritesDescription;
    noFavouritesObject.SetActive(false);

    RectTransform& overlay = TemplateLayout::Stretch(TemplateLayout::Centred(root, "PortalOverlayGlow", {0, 0}, {0, 0}));
    // Fully transparent at rest and without raycasts, so this screen-wide layer doesn't block the
    // controls below it.
    Image& overlayGlow = ExploreFill(overlay, {1, 1, 1, 0});
    // The mask is a child of the root and not of the body, so the body's scale doesn't reach it.
    // FitBodyToPanel scales and moves it separately to keep it on the portal.
    RectTransform& mask = TemplateLayout::Centred(root, "PortalMask", {0, PORTAL_MASK_Y}, {PORTAL_WIDTH, PORTAL_HEIGHT});

    auto& view = root.AddComponent<ExplorePopupView>();
    // Mind the names: panel is the root's rect, whose height FitBodyToPanel measures, while the
    // object called "Panel" goes into animatedBgRect and panelCanvasGroup.
    view.panel = &rootRect;
    view.animatedBgRect = &panel;
    view.selfCanvasGroup = &self;
    view.panelCanvasGroup = &panelGroup;
    view.footerCanvasGroup = &footerGroup;
    view.bodyCanvasGroup = &bodyGroup;
    view.bgImage = &background;
    view.portalOverlayGlow = &overlayGlow;
    view.maskObject = &mask.GetGameObject();
    view.maskRectTransform = &mask;
    view.backButton = &back;
    view.showAllButton = &all;
    view.showFavoritesButton = &favourites;
    view.tabHighlight = &highlight;
    view.titleText = &title;
    view.headerText = &headerLabel;
    view.subTitleText = &subtitle;
    view.lockedSetText = &locked;
    view.enterCalmButton = &enter;
    view.heartButton = &heart;
    view.horizontalSnapScroll = &strip;
    view.explorePagination = &pagination;
    view.goFirstButton = &first;
    view.goLastButton = &last;
    view.favoritesPanel = &favouritesPanel;
    return view;
}

const ExplorePopupView& ExplorePopupView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

}  // namespace Game
