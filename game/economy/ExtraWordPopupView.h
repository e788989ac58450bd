#pragma once

#include <string>
#include <vector>

#include "game/economy/IExtraWordPopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// One found extra word in the popup's list.
class ExtraWordDisplayView final : public Platform::Engine::Cloneable<ExtraWordDisplayView> {
public:
    void SetText(const std::string& text);
    void SetColor(Platform::Engine::Color color);
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* WordText = nullptr;
};

// The extra-words popup: the title, the subtitle with the coin price in place of its "@", and the
// found words in their holder; a holder with no word shows a line saying what it will list,
// so that it does not read as a panel that failed to fill. Spawned at each opening by its factory, destroyed after it closes;
// the template and the word display are built in code.
class ExtraWordPopupView final : public Platform::Engine::Cloneable<ExtraWordPopupView, IExtraWordPopupView> {
public:
    // The inline coin sprite in white, put after the amount and a space so that the line wraps and
    // fits as plain words do.
    static constexpr const char* COIN_ICON_TEXT = "<sprite name=\"CoinFlat\" color=#FFFFFFFF>";
    static constexpr float WORD_ROW_HEIGHT = 30;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const ExtraWordPopupModel& model) override;
    // The bold amount in the reward colour, a space, then the coin icon markup in that colour.
    std::string GetCoinPriceTextWithIcon(std::int32_t amount) const;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    const std::vector<ExtraWordDisplayView*>& Displays() const { return _displays; }

    static ExtraWordPopupView& MakeTemplate();
    static const ExtraWordPopupView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the template.
    const ExtraWordDisplayView* wordDisplayTemplate = nullptr;
    Platform::Engine::RectTransform* holder = nullptr;
    Platform::Engine::Image* holderImage = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subtitleText = nullptr;
    Platform::Engine::Text* emptyText = nullptr;   // in the holder, hidden while words are listed

protected:
    void OnDestroy() override;

private:
    std::vector<ExtraWordDisplayView*> _displays;
    Platform::Tween::Sequence _opening;
};

}  // namespace Game
