#include "game/ui/toasts/TextToastMessageView.h"

#include "game/ui/toasts/TextToastMessageModel.h"
#include "game/ui/toasts/ToastTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

TextToastMessageView& TextToastMessageView::MakeTemplate() {
    const ToastTemplates::ToastFrame frame = ToastTemplates::MakeFrame("TextToastMessageView", {350, 56});
    Platform::Engine::Text& text =
        ToastTemplates::AddText(frame.background->GetGameObject(), "Message", {326, 40}, {0, 0}, 17);
    auto& view = frame.root->AddComponent<TextToastMessageView>();
    view.panel = frame.rootRect;
    view.animatedBgRect = frame.background;
    view.bgImage = frame.backgroundImage;
    view.earlyCloseButton = frame.earlyCloseButton;
    view.messageText = &text;
    return view;
}

const TextToastMessageView& TextToastMessageView::Template() {
    return Platform::Engine::MemoTemplate<&MakeTemplate>();
}

void TextToastMessageView::Initialize(const TextToastMessageModel& model) {
    BaseInitialize(model);
    if (messageText != nullptr) {
        messageText->SetText(model.message);
        messageText->SetColor(model.textColor);
    }
}

void TextToastMessageView::Animate() {
    toastTween = popupAnimation.AnimateToastMessage(ToastAnimationModel(EmphasizedAppearPreset(), 1.0f));
}

}  // namespace Game
