/*
 * Builds the language panel in code and runs it in its two modes. The file-local builders lay out
 * one template; a view made from it gets its data through Initialize, which fills the short rows
 * and, in popup mode, goes on to OnShowAllOptions for the full recycled list. FacadeInitialize
 * sets the dependencies and the mode flag first, because colours and the choice of list read them.
 * Rows of both lists pass through FillRow, and a tap comes back through OnLanguageSelected, which
 * uses _state to tell which list is showing and hands the language id to the model's OnSelected.
 */
#include "game/profile/LanguageSelectionView.h"

#include <string>

#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/animations/SettingsPanelAnimation.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/LanguageSelectionScroll.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/SelectionButtonModel.h"
#include "game/ui/buttons/SelectionButtonView.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;
using Platform::Engine::Vector2;

constexpr float LANGUAGE_PANEL_WIDTH = 340;
constexpr float LANGUAGE_PANEL_HEIGHT = 680;
constexpr float LANGUAGE_ROW_WIDTH = 290;
// The lists are anchored to the panel's upper edge, 340 above its centre, so the template turns
// this into an offset of -(340 - 250) = -90.
constexpr float LANGUAGE_LIST_TOP = 250;      // from the panel's centre
// A row and its gap take 64 + 12 = 76, so six take 456; the other 12 hold the list's top padding
// of 4 and 8 of the seventh row. Change this together with the row height, gap or padding.
constexpr float LANGUAGE_LIST_HEIGHT = 468;   // six rows and a part of the seventh

// A rounded card on the image: a small rounded square drawn sliced, its corners kept.
void LanguageRounded(Image& image, float radius) {
    // Two corners plus a 2-wide middle strip that can stretch: radius 18 gives a 38-wide square.
    // The same radius is used as the border on all four sides, so the slices meet the corners
    // exactly.
    const int side = static_cast<int>(radius * 2 + 2);
    image.SetType(Platform::Engine::ImageType::Sliced);
    image.SetSprite(Sprite::Create(Texture2D::RoundedRectangle(side, side, radius),
                                   Platform::Engine::Vector4{radius, radius, radius, radius}));
}

// One row: a rounded card with the language's name, the halo round it and the tick at its right.
SelectionButtonView& LanguageRowTemplate(GameObject& object) {
    using namespace TemplateLayout;
    // One rect serves as both the row's own and its background's. The width set here is the list's
    // column width too, and the height is the BUTTON_HEIGHT that Initialize uses to stack the
    // rows.
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({LANGUAGE_ROW_WIDTH, LanguageSelectionView::BUTTON_HEIGHT});
    auto& row = object.AddComponent<SelectionButtonView>();
    row.selfRectTransform = &rect;
    row.backGroundRectTransform = &rect;
    // The halo starts with zero alpha; its visible colour comes from the SelectionColorData that
    // FillRow passes.
    row.selectionHaloImage = &AddImage(object, "Halo", {0, 0}, {1, 1}, {1, 1, 1, 0});
    LanguageRounded(*row.selectionHaloImage, 20);
    RectTransform* haloRect = row.selectionHaloImage->GetGameObject().GetRectTransform();
    // Grows the halo 3 past the row on each side, to 296 by 70, so a rim shows round the card. Its
    // corner radius is 20 against the card's 18 for the same reason. The scroll's padding of 4
    // leaves room for this rim.
    haloRect->SetOffsetMin({-3, -3});
    haloRect->SetOffsetMax({3, 3});
    row.backgroundColorImage = &AddImage(object, "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
    LanguageRounded(*row.backgroundColorImage, 18);
    row.backgroundColorImage->SetRaycastTarget(true);
    row.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // The label is 290 - 80 = 210 wide and shifted 10 left, so it ends 95 right of the row's
    // centre. The 24-wide tick is centred at 145 - 30 = 115 and starts at 103, which leaves 8
    // between them.
    row.buttonText = &CentredText(object, "Label", {-10, 0}, {LANGUAGE_ROW_WIDTH - 80, 40}, 19);
    RectTransform& tick = Anchored(object, "Tick", {-30, 0}, {24, 24}, {1, 0.5f});
    row.selectionTickImage = &tick.GetGameObject().AddComponent<Image>();
    row.selectionTickImage->SetSprite(TemplateIcons::Icon("check"));
    // The tick takes no touches, so a tap on it still goes to the card below.
    row.selectionTickImage->SetRaycastTarget(false);
    return row;
}

// The pill's fill and label (its touch highlight is not part of the template).
void PaintLanguagePill(TextButtonView& button, const TextButtonColorData& colors) {
    // Both parts are optional; a button without an image or a text just keeps that part unpainted.
    if (button.backgroundColorImage != nullptr) button.backgroundColorImage->SetColor(colors.BackgroundColor);
    if (button.buttonText != nullptr) button.buttonText->SetColor(colors.TextColor);
}

// Builds a text button whose ends are half circles. It has no colours of its own: Initialize
// paints it through PaintLanguagePill once the colours are known.
TextButtonView& LanguagePill(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    using namespace TemplateLayout;
    RectTransform& rect = Centred(parent, name, position, size);
    GameObject& object = rect.GetGameObject();
    auto& button = object.AddComponent<TextButtonView>();
    button.selfRectTransform = &rect;
    button.backGroundRectTransform = &rect;
    button.backgroundColorImage = &object.AddComponent<Image>();
    // Half the height as radius makes the ends round: a height of 44 gives radius 22, a height of
    // 54 gives 27.
    LanguageRounded(*button.backgroundColorImage, size.y / 2);
    button.backgroundColorImage->SetRaycastTarget(true);
    button.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    // The label keeps 12 free at each end and 4 above and below, so a 240 by 54 pill has a 216 by
    // 46 label.
    button.buttonText = &CentredText(object, "Label", {0, 0}, {size.x - 24, size.y - 8}, 19);
    return button;
}

// Builds the whole hierarchy once as a template, with both lists in it and both hidden. Nothing
// here depends on the mode; Initialize and OnShowAllOptions switch on what the mode needs. A
// component stored in a view field here must also be listed in RemapReferences, or in the base's.
LanguageSelectionView& MakeLanguageTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("LanguageSelectionView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<LanguageSelectionView>();
    RectTransform& panel = Centred(root, "Panel", {0, 0}, {LANGUAGE_PANEL_WIDTH, LANGUAGE_PANEL_HEIGHT});
    view.panel = &panel;
    GameObject& panelObject = panel.GetGameObject();
    view.panelCanvasGroup = &panelObject.AddComponent<Platform::Engine::CanvasGroup>();
    Image& card = AddImage(panelObject, "Card", {0, 0}, {1, 1}, {0.97f, 0.96f, 0.93f, 0.97f});
    LanguageRounded(card, 28);
    // The card takes touches, so taps between the buttons stop at the panel.
    card.SetRaycastTarget(true);

    view.titleText = &CentredText(panelObject, "Title", {0, 296}, {220, 40}, 26);
    view.titleCanvasGroup = &view.titleText->GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();

    // The short list's container (facade mode), under the title; its rows are copies of the row template.
    RectTransform& container = Anchored(panelObject, "Container", {0, -(LANGUAGE_PANEL_HEIGHT / 2 - LANGUAGE_LIST_TOP)}, {LANGUAGE_ROW_WIDTH, 0}, {0.5f, 1});
    // The pivot is at the top, so when Initialize sets the height the container grows downward and
    // its first row stays in place.
    container.SetPivot({0.5f, 1});
    view.buttonContainer = &container;
    GameObject& rowTemplate = TemplateChild(panelObject, "RowTemplate");
    view.buttonTemplate = &LanguageRowTemplate(rowTemplate);
    // The row is only a source for copies, so it stays inactive and Initialize activates each
    // copy.
    rowTemplate.SetActive(false);
    // The pill spans -218 to -174 from the centre. A short list of five rows is 368 high and ends
    // at 250 - 368 = -118, clear of it; six rows would end at -194 and run into it.
    view.showAllButton = &LanguagePill(panelObject, "ShowAllButton", {0, -196}, {220, 44});
    view.showAllButton->GetGameObject().SetActive(false);

    // The full list: a vertical scroll of recycled rows.
    RectTransform& scrollRect = Anchored(panelObject, "Scroll", {0, -(LANGUAGE_PANEL_HEIGHT / 2 - LANGUAGE_LIST_TOP)}, {LANGUAGE_ROW_WIDTH + 8, LANGUAGE_LIST_HEIGHT}, {0.5f, 1});
    scrollRect.SetPivot({0.5f, 1});
    GameObject& scrollObject = scrollRect.GetGameObject();
    // Fully transparent: the scroll area adds no colour over the card.
    scrollObject.AddComponent<Image>().SetColor({1, 1, 1, 0});
    scrollObject.AddComponent<Platform::Engine::RectMask2D>();   // rows scrolled out of the list are not drawn
    auto& scroll = scrollObject.AddComponent<Platform::Engine::ScrollRect>();
    GameObject& contentObject = TemplateChild(scrollObject, "Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    // The content spans the scroll's full width and hangs from its top left corner, so row
    // positions count downward from the top.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0, 1});
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
    GameObject& poolRow = TemplateChild(scrollObject, "PoolRowTemplate");
    // The recycling list gets its own row template, apart from the short list's, but from the same
    // builder, so rows look alike in both.
    SelectionButtonView& poolTemplate = LanguageRowTemplate(poolRow);
    poolRow.SetActive(false);
    auto& list = scrollObject.AddComponent<LanguageSelectionScroll>();
    list.scrollRect = &scroll;
    list.content = &content;
    list.itemTemplate = &poolTemplate;
    // Size, gap and paddings must match the scroll's rect: 4 + 290 + 4 makes its width of 298. The
    // padding also keeps the halo, 3 wider than the row on each side, inside the mask, which would
    // otherwise cut it off.
    list.itemSize = {LANGUAGE_ROW_WIDTH, LanguageSelectionView::BUTTON_HEIGHT};
    list.spacing = LanguageSelectionView::BUTTON_VERTICAL_DELTA;
    list.columns = 1;
    list.paddingLeft = 4;
    list.paddingTop = 4;
    view.languageScroll = &list;
    // Hidden until OnShowAllOptions. The list reaches down to -218, over the place of the show-all
    // pill, so the two are not shown together.
    scrollObject.SetActive(false);

    view.continueButton = &LanguagePill(panelObject, "ContinueButton", {0, -286}, {240, 54});

    // The button is centred at -170 + 36 = -134 and ends at -112; the 220-wide title starts at
    // -110, so they sit side by side without overlap.
    RectTransform& backRect = Centred(panelObject, "BackButton", {-LANGUAGE_PANEL_WIDTH / 2 + 36, 296}, {44, 44});
    GameObject& backObject = backRect.GetGameObject();
    auto& back = backObject.AddComponent<IconButtonView>();
    back.selfRectTransform = &backRect;
    back.backGroundRectTransform = &backRect;
    back.backgroundImage = &backObject.AddComponent<Image>();
    // Almost invisible, this image gives the button a 44 by 44 touch area; the disc and the arrow
    // that are seen are its children.
    back.backgroundImage->SetColor({1, 1, 1, 1.0f / 255.0f});
    back.backgroundImage->SetRaycastTarget(true);
    back.button = &backObject.AddComponent<Lanmere::Tandrel::View::Button>();
    back.backgroundColorImage = &AddImage(backObject, "Background", {0, 0}, {1, 1}, {1, 1, 1, 0});
    back.backgroundColorImage->SetSprite(Sprite::Create(Texture2D::Circle(44)));
    // The anchors leave 22% free on each side, so the arrow is 56% of 44, about 25 wide.
    back.iconImage = &AddImage(backObject, "Icon", {0.22f, 0.22f}, {0.78f, 0.78f}, {0.1f, 0.1f, 0.1f, 1});
    back.iconImage->SetSprite(TemplateIcons::Icon("back"));
    view.backButton = &back;
    return view;
}

}  // namespace

// Builds a new template on each call; Template below goes through MemoTemplate to share one.
LanguageSelectionView& LanguageSelectionView::MakeTemplate() { return MakeLanguageTemplate(); }

const LanguageSelectionView& LanguageSelectionView::Template() { return Platform::Engine::MemoTemplate<&MakeLanguageTemplate>(); }

void LanguageSelectionView::Inject(Lanmere::Tandrel::Injector& in) {
    // FacadeInitialize fills the same two pointers from its dependency model. OnRowPressed checks
    // both, so a view without them is silent but still works.
    ILanguageSelectionView::Inject(in);
    in(_soundManager, false);
    in(_hapticProvider, false);
}

ColorProvider* LanguageSelectionView::Colors() const { return colorProvider; }

// Gives the row colours for the current mode. FillRow asks for them each time it fills a row, so
// _isFacade and colorProvider must be set before the first fill.
SelectionButtonColorData LanguageSelectionView::SelectionColors() const {
    SelectionButtonColorData colors;
    const ColorProvider* provider = Colors();
    // With no provider a fixed palette is used, the same in both modes: dark text on a pale card,
    // and white on dark for the chosen row.
    if (provider == nullptr) {
        colors.BackgroundColor = {0.85f, 0.9f, 0.92f, 0.6f};
        colors.TextColor = {0.08f, 0.2f, 0.26f, 1};
        colors.SelectionHaloColor = {0.08f, 0.2f, 0.26f, 1};
        colors.SelectionTickColor = {1, 1, 1, 1};
        colors.SelectedTextColor = {1, 1, 1, 1};
        colors.SelectedBackgroundColor = {0.08f, 0.2f, 0.26f, 1};
        return colors;
    }
    // The modes differ in the unselected card, its text and the tick; the halo and the chosen
    // row's text and card are shared below.
    if (_isFacade) {
        colors.BackgroundColor = provider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha60);
        colors.TextColor = provider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha90);
        colors.SelectionTickColor = provider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha90);
    } else {
        colors.BackgroundColor = provider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha60);
        colors.TextColor = provider->GetColor(ColorType::LightOnPrimary);
        colors.SelectionTickColor = provider->GetColor(ColorType::LightMediumContrastPrimary);
    }
    colors.SelectionHaloColor = provider->GetColor(ColorType::DarkPrimary);
    colors.SelectedTextColor = provider->GetColor(ColorType::LightMediumContrastPrimary);
    colors.SelectedBackgroundColor = provider->GetColor(ColorType::DarkPrimary);
    return colors;
}

// Binds a row to one language, for the short list's copies and for pooled rows alike. A pooled row
// comes here again with another option when it is reused, so everything that depends on the
// language has to be set here.
void LanguageSelectionView::FillRow(SelectionButtonView& row, const LanguageOptionModel& option) {
    SelectionButtonModel button;
    button.Text = option.Text;
    button.IsSelected = option.isSelected;
    // The id is copied into the click callback, so the callback does not depend on the option
    // object staying alive.
    const int id = option.Id;
    button.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([this, id] { OnLanguageSelected(id); }, "OnLanguageSelected");
    button.ButtonVFXData = _buttonVFXData;
    const ColorProvider* provider = Colors();
    button.RippleColor = provider != nullptr ? provider->GetColor(ColorType::LightOnPrimary, Alpha::Alpha10) : Color{1, 1, 1, 0.1f};
    button.SelectionColorData = SelectionColors();
    row.InitializeButton(button);
    // Overwrites the language a reused row showed before; RefreshRowTaps would otherwise enable or
    // disable it by its old id.
    _rowIds[&row] = id;
    if (row.button != nullptr) row.button->SetInteractable(!option.isSelected);
}

// The chosen row takes no taps (choosing it again would change nothing); the others do.
void LanguageSelectionView::RefreshRowTaps(int selectedId) {
    // The map holds rows of both lists. With rows for ids 2, 5 and 7 and 5 chosen, 2 and 7 take
    // taps and 5 does not. A row filled later gets its state from FillRow instead.
    for (const auto& [row, id] : _rowIds) {
        if (row != nullptr && row->button != nullptr) row->button->SetInteractable(id != selectedId);
    }
}

// Expects a view with no rows yet, since it appends rows and does not remove earlier ones. The
// model is copied because the row callbacks and OnShowAllOptions read it long after this call.
void LanguageSelectionView::Initialize(const LanguageSelectionViewModel& viewModel) {
    model = viewModel;
    // Must come before any FillRow, which copies it into each row's model.
    _buttonVFXData = {vfxConfig, mainCamera};
    const ColorProvider* provider = Colors();
    if (continueButton != nullptr) {
        continueButton->InitializeButton(viewModel.ContinueButtonModel);
        PaintLanguagePill(*continueButton, viewModel.ContinueButtonModel.ColorData);
    }
    if (backButton != nullptr) {
        backButton->InitializeButton(viewModel.BackButtonModel);
        backButton->SetColors(viewModel.BackButtonModel.ButtonColorData);
    }
    if (titleText != nullptr) {
        titleText->SetText(SoviLocalization::GetText(TITLE_KEY));
        if (provider != nullptr) {
            titleText->SetColor(provider->GetColor(_isFacade ? ColorType::LightMediumContrastPrimary : ColorType::DarkHighContrastPrimary));
        } else {
            titleText->SetColor({0.08f, 0.2f, 0.26f, 1});
        }
    }
    // The short list, in a container as tall as its rows.
    const auto count = static_cast<float>(viewModel.Options.size());
    if (buttonContainer != nullptr) {
        // There is one gap fewer than rows: three rows need 3 * 64 + 2 * 12 = 216. The check for
        // zero keeps an empty list at height 0 instead of -12.
        const float height = count > 0 ? count * BUTTON_HEIGHT + (count - 1) * BUTTON_VERTICAL_DELTA : 0;
        buttonContainer->SetSizeDelta({buttonContainer->SizeDelta().x, height});
        if (buttonTemplate != nullptr) {
            float top = 0;
            for (const LanguageOptionModel& option : viewModel.Options) {
                SelectionButtonView& row = GameObject::Instantiate(*buttonTemplate, &buttonContainer->GetGameObject());
                row.GetGameObject().SetActive(true);
                RectTransform* rect = row.GetGameObject().GetRectTransform();
                // Rows hang from the container's top centre, so their tops lie at 0, -76, -152 and
                // so on.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetAnchoredPosition({0, -top});
                FillRow(row, option);
                _buttons.push_back(&row);
                top += BUTTON_HEIGHT + BUTTON_VERTICAL_DELTA;
            }
        }
    }
    if (showAllButton != nullptr) {
        showAllButton->GetGameObject().SetActive(_isFacade);
        if (_isFacade) {
            BaseTextButtonModel showAll;
            showAll.Text = SoviLocalization::GetText(SHOW_ALL_KEY);
            showAll.OnClick += TANDREL_LISTENER(this, &LanguageSelectionView::OnShowAllOptions);
            // Borrows the continue button's press and release listeners, so this button gives the
            // same feedback without the view's owner supplying more.
            showAll.OnPress = viewModel.ContinueButtonModel.OnPress;
            showAll.OnRelease = viewModel.ContinueButtonModel.OnRelease;
            showAllButton->InitializeButton(showAll);
            PaintLanguagePill(*showAllButton, {provider != nullptr ? provider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha60)
                                                          : Color{0.85f, 0.9f, 0.92f, 0.6f},
                                      provider != nullptr ? provider->GetColor(ColorType::LightMediumContrastPrimary)
                                                          : Color{0.08f, 0.2f, 0.26f, 1}});
        }
    }
    // Popup mode goes straight to the full list; the short rows made above are hidden there.
    if (!_isFacade) OnShowAllOptions();
}

// Takes the dependencies by hand and then runs the common Initialize. The order matters:
// Initialize reads the camera, effects, colours and _isFacade, and with the flag still false it
// would open the full list at once.
void LanguageSelectionView::FacadeInitialize(LanguageSelectionViewModel viewModel, PopupDependencyModel dependencies) {
    dependencyModel = dependencies;
    mainCamera = dependencies.camera;
    animationConfig = dependencies.animationConfig;
    colorProvider = dependencies.colorProvider;
    vfxConfig = dependencies.vfxConfig;
    _soundManager = dependencies.soundManager;
    _hapticProvider = dependencies.hapticProvider;
    if (backButton != nullptr) backButton->GetGameObject().SetActive(false);
    _isFacade = true;
    if (panel != nullptr) panel->GetGameObject().SetActive(true);
    Initialize(viewModel);
}

// Switches to the full list, either from the show-all button or directly from Initialize in popup
// mode. There is no way back to the short list; its rows are hidden, not destroyed, so the
// pointers in _buttons and _rowIds stay valid.
void LanguageSelectionView::OnShowAllOptions() {
    _state = 1;
    for (SelectionButtonView* button : _buttons) {
        if (button != nullptr) button->GetGameObject().SetActive(false);
    }
    if (showAllButton != nullptr) showAllButton->GetGameObject().SetActive(false);
    if (languageScroll == nullptr || !model) return;
    languageScroll->GetGameObject().SetActive(true);
    const auto count = static_cast<std::int32_t>(model->AllOptions.size());
    languageScroll->Initialize(count, [this](SelectionButtonView& row, std::int32_t index) {
        // An empty list returns before the remainder below, which would divide by zero. The model
        // is read at each call, so a row scrolled in later shows the latest selection.
        if (!model || model->AllOptions.empty()) return;
        const auto size = static_cast<std::int32_t>(model->AllOptions.size());
        // Wraps any index into the list, negative ones too: with 5 languages, 7 gives 2, and -1
        // gives (-1 + 5) % 5 = 4.
        FillRow(row, model->AllOptions[static_cast<std::size_t>(((index % size) + size) % size)]);
    });
    // The pool's row template is inactive, so its rows are switched on here, as Initialize does
    // for the short list's copies.
    for (SelectionButtonView* row : languageScroll->poolItems()) row->GetGameObject().SetActive(true);
    SettingsPanelAnimationModel opening;
    opening.panelCanvasGroup = _isFacade ? nullptr : panelCanvasGroup;
    // Stops an opening animation that may still be running before a new one takes its place.
    _opening.Kill();
    _opening = SettingsPanelAnimation().AnimateLanguageSelectionPopupIn(opening);
}

std::vector<SelectionButtonView*> LanguageSelectionView::FullListRows() const {
    // With no scroll the result is empty, so callers can loop over it without a check.
    return languageScroll != nullptr ? languageScroll->poolItems() : std::vector<SelectionButtonView*>{};
}

// Clears the old selection in the list that is showing, updates which rows take taps, and then
// reports the language. The id is the one FillRow bound to the tapped row.
void LanguageSelectionView::OnLanguageSelected(int id) {
    if (_state == 0) {
        for (SelectionButtonView* button : _buttons) button->Deselect();
    } else {
        if (model) {
            // Rows outside the pool have no view to update, so the choice is kept in the model,
            // and FillRow reads it when they scroll in.
            for (LanguageOptionModel& option : model->AllOptions) option.isSelected = option.Id == id;
        }
        for (SelectionButtonView* row : FullListRows()) row->Deselect();
    }
    RefreshRowTaps(id);
    if (model && model->OnSelected) model->OnSelected(id);
    OnRowPressed();
}

void LanguageSelectionView::OnRowPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

// In facade mode this returns false before touching the back button, which FacadeInitialize has
// hidden.
bool LanguageSelectionView::CloseByBackKey() { return !_isFacade && PressIfLive(backButton); }

void LanguageSelectionView::OnDestroy() {
    // The animation may hold the panel's canvas group, so it is stopped before the view goes away.
    _opening.Kill();
    ILanguageSelectionView::OnDestroy();
}

void LanguageSelectionView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The defaulted copy constructor copies these pointers as they are, still aimed at the
    // source's objects; each is moved here to its counterpart in the clone. A new pointer into the
    // hierarchy needs a line here too.
    ILanguageSelectionView::RemapReferences(map);
    map.Remap(titleText);
    map.Remap(titleCanvasGroup);
    map.Remap(buttonContainer);
    map.Remap(buttonTemplate);
    map.Remap(showAllButton);
    map.Remap(continueButton);
    map.Remap(backButton);
    map.Remap(languageScroll);
    map.Remap(panelCanvasGroup);
}

}  // namespace Game
