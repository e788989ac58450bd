#pragma once

#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

class ProgressBarView;

// The gameplay button that collects extra words: an icon button (press highlight, sprite steps,
// invalid-press shake) with a progress bar, coloured from the same record: the bar's background in
// the background colour and its fill in the icon colour. The bar belongs to the view's template.
class ExtraWordsButtonView final : public Platform::Engine::Cloneable<ExtraWordsButtonView, IconButtonView> {
public:
    void SetColors(const IconButtonColorData& colors) override;

    ::Game::ProgressBarView* ProgressBarView() const { return progressBarView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ::Game::ProgressBarView* progressBarView = nullptr;
};

}  // namespace Game
