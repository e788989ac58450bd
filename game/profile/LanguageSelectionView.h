#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/profile/ILanguageSelectionView.h"
#include "game/profile/LanguageSelectionViewModel.h"
#include "game/ui/buttons/ButtonVFXData.h"
#include "game/ui/buttons/SelectionButtonColorData.h"
#include "game/ui/popups/PopupDependencyModel.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class IconButtonView;
class LanguageSelectionScroll;
class SoundManager;
class SelectionButtonView;
class TextButtonView;

// The language choice: a title, the rows of languages (64 high, 12 apart), the continue button and
// the back button. In the popup (settings) mode it shows every language at once in its recycling
// list (LanguageSelectionScroll), the current one first; in the facade mode of the loader's first
// start it shows the suggested languages in a container sized to them, with a "more languages"
// button that switches to the full list, and no back button. A tap selects its row, clears the
// others and calls the model's OnSelected with the language; the press plays the button sound and
// a Light haptic. Its template is built in code. Main thread only.
class LanguageSelectionView final : public Platform::Engine::Cloneable<LanguageSelectionView, ILanguageSelectionView> {
public:
    static constexpr float BUTTON_HEIGHT = 64;
    static constexpr float BUTTON_VERTICAL_DELTA = 12;
    static constexpr const char* TITLE_KEY = "LanguageSelectionTitle";
    static constexpr const char* SHOW_ALL_KEY = "MoreLanguagesText";

    static LanguageSelectionView& MakeTemplate();
    static const LanguageSelectionView& Template();

    LanguageSelectionView() = default;
    LanguageSelectionView(const LanguageSelectionView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize(const LanguageSelectionViewModel& viewModel) override;
    void FacadeInitialize(LanguageSelectionViewModel viewModel, PopupDependencyModel dependencyModel);
    void OnShowAllOptions();
    // The back key is the back button (popup mode only: the facade has none).
    bool CloseByBackKey() override;

    // 0 while the short list shows, 1 once the full list shows.
    int State() const { return _state; }
    bool IsFacade() const { return _isFacade; }
    const std::vector<SelectionButtonView*>& ShortListButtons() const { return _buttons; }
    // The full list's rows in the pool (only those on screen exist).
    std::vector<SelectionButtonView*> FullListRows() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The model and dependencies it was given (the loader's tests read them).
    std::optional<LanguageSelectionViewModel> model;
    std::optional<PopupDependencyModel> dependencyModel;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::CanvasGroup* titleCanvasGroup = nullptr;
    Platform::Engine::RectTransform* buttonContainer = nullptr;
    SelectionButtonView* buttonTemplate = nullptr;   // the short list's row, copied per option
    TextButtonView* showAllButton = nullptr;
    TextButtonView* continueButton = nullptr;
    IconButtonView* backButton = nullptr;
    LanguageSelectionScroll* languageScroll = nullptr;
    Platform::Engine::CanvasGroup* panelCanvasGroup = nullptr;

protected:
    void OnDestroy() override;

private:
    SelectionButtonColorData SelectionColors() const;
    void FillRow(SelectionButtonView& row, const LanguageOptionModel& option);
    void OnLanguageSelected(int id);
    void RefreshRowTaps(int selectedId);
    void OnRowPressed();
    ColorProvider* Colors() const;

    std::vector<SelectionButtonView*> _buttons;
    std::map<SelectionButtonView*, int> _rowIds;   // the language each row shows now
    int _state = 0;
    bool _isFacade = false;
    ButtonVFXData _buttonVFXData;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
