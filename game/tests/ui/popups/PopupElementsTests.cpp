/*
 * Checks how two popup views lay out their content from models, using hierarchies wired by hand in
 * place of the real templates. The information panel fills its elements first and then takes its
 * height from them, while the action sheet clones a row template once per model and stacks the
 * clones from the top. In both tests the objects and the fields the view reads are set before
 * Initialize, which does all the layout, and the results are read straight afterwards without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/Button.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/popups/ActionSheetButtonView.h"
#include "game/ui/popups/BaseActionSheetView.h"
#include "game/ui/popups/BaseInfoPopupView.h"
#include "game/ui/popups/BaseInfoPopupViewModel.h"
#include "game/ui/popups/PanelPopupElementModel.h"
#include "game/ui/popups/PanelPopupElementView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// An element whose content measures what its model says once it is initialised.
struct MeasuredModel final : PanelPopupElementModel {
    // The height the element takes on when it is filled with this model; the tests set it apart
    // from the element's starting height.
    float height = 0;
};
// Stands in for a real text or button whose size is known only after it has its content. Its
// height changes inside Initialize, so a panel that measured its elements too early would come out
// wrong.
class MeasuredElementView final : public Platform::Engine::Cloneable<MeasuredElementView, PanelPopupElementView> {
public:
    // A model of another type leaves the size as it was. The width stays at 200, since only the
    // height matters to the panel.
    void Initialize(const PanelPopupElementModel& model) override {
        if (const auto* measured = dynamic_cast<const MeasuredModel*>(&model)) {
            elementRectTransform->SetSizeDelta({200, measured->height});
        }
    }
    Platform::Engine::Component* GetElementComponent() const override { return elementRectTransform; }
};

using PopupElementsTest = GameFixture;

// The panel is as high as the margin, the elements measured after they were filled, and the padding
// above and below: 16 + 120 + 48 + 40.
TEST_F(PopupElementsTest, TheInformationPanelIsAsHighAsItsFilledElementsWithMarginAndPadding) {
    // Everything is linked by hand, so each pointer the view uses has to be set here before
    // Initialize is called.
    GameObject& root = GameObject::Create("Info");
    root.AddComponent<RectTransform>();
    auto& view = root.AddComponent<BaseInfoPopupView>();
    GameObject& panel = GameObject::Create("Panel");
    panel.SetParent(&root);
    view.backgroundPanelRectTransform = &panel.AddComponent<RectTransform>();
    // The starting height of 10 is replaced by the layout, while the width of 300 has to survive
    // it.
    view.backgroundPanelRectTransform->SetSizeDelta({300, 10});
    view.backgroundPanelImage = &panel.AddComponent<Platform::Engine::Image>();
    for (const char* name : {"Text", "Button"}) {
        GameObject& element = GameObject::Create(name);
        element.SetParent(&panel);
        auto& measured = element.AddComponent<MeasuredElementView>();
        measured.elementRectTransform = &element.AddComponent<RectTransform>();
        // Starts at 5 on purpose. Measured before filling, the panel would be 16 + 5 + 5 + 40 = 66
        // high and not 224, so the test can tell the two orders apart.
        measured.elementRectTransform->SetSizeDelta({200, 5});
        view.panelPopupElementViews.push_back(&measured);
    }
    auto text = std::make_shared<MeasuredModel>();
    text->height = 120;
    auto button = std::make_shared<MeasuredModel>();
    button->height = 48;
    BaseInfoPopupViewModel model;
    // Models and views are matched by position, so the text's model comes first, like the text's
    // view.
    model.elementModels = {text, button};
    model.backgroundPanelColor = {0.2f, 0.4f, 0.6f, 1};
    view.Initialize(model);

    EXPECT_FLOAT_EQ(view.backgroundPanelRectTransform->SizeDelta().y, 224);
    EXPECT_FLOAT_EQ(view.backgroundPanelRectTransform->SizeDelta().x, 300) << "the width is kept";
    EXPECT_EQ(view.backgroundPanelImage->GetColor(), model.backgroundPanelColor);
}

// Four rows of 60: the first model on top, each with the background of its type, and a tap on a row
// runs the model's action with its index.
TEST_F(PopupElementsTest, AnActionSheetStacksItsRowsFromTheTopWithTheirShapes) {
    GameObject& root = GameObject::Create("Sheet");
    root.AddComponent<RectTransform>();
    auto& sheet = root.AddComponent<BaseActionSheetView>();
    GameObject& holder = GameObject::Create("Holder");
    holder.SetParent(&root);
    holder.AddComponent<RectTransform>();
    // The holder is the parent for the made rows, which is checked on each of them below.
    sheet.actionSheetHolder = &holder;

    // A template and not a live object: the sheet clones it for each model, so the row itself is
    // not one of the four.
    GameObject& row = GameObject::CreateTemplate("Row");
    auto& rowRect = row.AddComponent<RectTransform>();
    // The height of 60 sets the distance between rows, and the width of 320 is what every made row
    // is expected to keep.
    rowRect.SetSizeDelta({320, 60});
    auto& rowView = row.AddComponent<ActionSheetButtonView>();
    rowView.selfRectTransform = &rowRect;
    rowView.backGroundRectTransform = &rowRect;
    rowView.backgroundColorImage = &row.AddComponent<Platform::Engine::Image>();
    rowView.button = &row.AddComponent<Lanmere::Tandrel::View::Button>();
    // One texture is enough, because the shapes are told apart by their sprite objects and not by
    // their pixels.
    const auto texture = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    std::map<ActionSheetButtonType, std::shared_ptr<Platform::Engine::Sprite>> shapes;
    for (auto type : {ActionSheetButtonType::Top, ActionSheetButtonType::Mid, ActionSheetButtonType::Bottom}) {
        shapes[type] = Platform::Engine::Sprite::Create(texture);
    }
    // Set on the template before the sheet is filled, so the clones carry the map. The local map
    // stays as it is and gives the expected sprites later.
    rowView.backgroundTypeMap = shapes;
    sheet.buttonTemplate = &rowView;

    std::vector<int> tapped;
    BaseActionSheetViewModel model;
    // Mid appears twice, so the background has to follow a row's type and not its index.
    const ActionSheetButtonType types[] = {ActionSheetButtonType::Top, ActionSheetButtonType::Mid,
                                           ActionSheetButtonType::Mid, ActionSheetButtonType::Bottom};
    for (int i = 0; i < 4; ++i) {
        ActionSheetButtonModel button;
        button.Text = "Row";
        button.type = types[i];
        button.index = i;
        // Records the index handed to the action, which shows both that the action ran and for
        // which row.
        button.OnClick = [&tapped](int index) { tapped.push_back(index); };
        model.elementModels.push_back(button);
    }
    sheet.Initialize(model);

    ASSERT_EQ(sheet.Rows().size(), 4u);
    // The centres of four rows of 60 in a stack 240 high, measured from its bottom: the first is
    // at 240 - 30 = 210 and each later one is 60 lower, down to 30.
    const float expected[] = {210, 150, 90, 30};
    for (int i = 0; i < 4; ++i) {
        ActionSheetButtonView& made = *sheet.Rows()[i];
        EXPECT_EQ(made.GetGameObject().Parent(), &holder);
        EXPECT_FLOAT_EQ(made.GetGameObject().GetComponent<RectTransform>()->AnchoredPosition().y, expected[i]) << i;
        EXPECT_EQ(made.Type(), types[i]);
        EXPECT_EQ(made.backgroundColorImage->GetSprite(), shapes[types[i]]);
        EXPECT_FLOAT_EQ(made.GetGameObject().GetComponent<RectTransform>()->SizeDelta().x, 320) << "rows keep the template's width";
    }
    // Pressed out of order, so the recorded indices must come from the rows themselves and not
    // from a running count.
    sheet.Rows()[2]->button->Press();
    sheet.Rows()[0]->button->Press();
    EXPECT_EQ(tapped, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace Game::Tests
