#pragma once

#include <string>

#include "game/ui/toasts/BaseToastMessageViewController.h"
#include "game/ui/toasts/TextToastMessageModel.h"

namespace Game {

class TextToastMessageView;

// Opens the text toast on top with a message, in the theme's colours (dark pill, light text) or in
// those of a custom model. One toast at a time: a request while the toast is opening, open or still
// closing is dropped; a closing view is not turned back, as it would stay open with its old text and
// never slide again. Its view sits in the safe area and slides from above its top edge.
class TextToastMessageViewController : public BaseToastMessageViewController<TextToastMessageView> {
public:
    bool hasSafeArea() const override { return true; }

    void Show(const std::string& message);
    void Show(const TextToastMessageModel& customModel);

    const std::string& Message() const { return _message; }

protected:
    void OnBuild() override;

private:
    void OpenToast();

    std::string _message;
    TextToastMessageModel _customModel;
    bool _customModelActive = false;
};

}  // namespace Game
