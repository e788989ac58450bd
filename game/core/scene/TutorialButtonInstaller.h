#pragma once

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Game {

class ButtonContextAnimationScript;
class ExtraWordsButtonView;
class IconButtonView;

// The component installer of the tutorial level's button context: the extra-words button on the
// view the remote extra-words configuration picks (the other is hidden), the context's fade, its
// effects and its connector. Its fields are the context's own objects, set where the template is
// built.
class TutorialButtonInstaller final
    : public Platform::Engine::Cloneable<TutorialButtonInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Lanmere::Tandrel::Context& context) override;

    IconButtonView* extraWordsButtonView = nullptr;
    ExtraWordsButtonView* extraWordsProgressiveButtonView = nullptr;
    ButtonContextAnimationScript* buttonContextAnimationScript = nullptr;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
};

}  // namespace Game
