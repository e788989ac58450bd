#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class ButtonContextAnimationScript;
class CoinHolderView;
class DifficultyIndicatorView;
class ExtraWordTutorialView;
class ExtraWordsButtonView;
class IconButtonView;

// The component installer of the level screen's narrow button context (the top navigation): the
// back button (lazy), the extra-words button on the view the remote extra-words configuration
// picks (the progressive one with its bar when the feature is on, the plain one otherwise; the
// other is hidden), the context's fade, its effects, its connector, the coin counter (lazy), the
// difficulty badge (lazy) and the extra-word tutorial on the same extra-words view. Its fields are
// the context's own objects and the tutorial's view template, set where the template is built.
class GameplayButtonInstallerNarrow final
    : public Platform::Engine::Cloneable<GameplayButtonInstallerNarrow, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    // The plain or the progressive view by the remote configuration; the other one is hidden.
    static IconButtonView* ChooseExtraWordsView(IconButtonView* plain, ExtraWordsButtonView* progressive);

    const ExtraWordTutorialView* extraWordTutorialTemplate = nullptr;
    IconButtonView* backButtonView = nullptr;
    IconButtonView* extraWordsButtonView = nullptr;
    ExtraWordsButtonView* extraWordsProgressiveButtonView = nullptr;
    ButtonContextAnimationScript* buttonContextAnimationScript = nullptr;
    CoinHolderView* coinHolderView = nullptr;
    DifficultyIndicatorView* difficultyIndicatorView = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
