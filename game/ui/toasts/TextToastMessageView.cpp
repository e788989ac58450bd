/*
 * Builds the text toast's template in code, fills a view with one message and runs its slide.
 * MakeTemplate wires the parts made by ToastTemplates into the view's fields, and Template hands
 * the result out through MemoTemplate. On a live view Initialize comes before Animate, so that the
 * text and colours are in place when the slide starts.
 */
#include "game/ui/toasts/TextToastMessageView.h"

#include "game/animations/TextToastMessageAnimationModel.h"
#include "game/presentation/AnimationPreset.h"
#include "game/ui/toasts/TextToastMessageModel.h"
#include "game/ui/toasts/ToastTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ui/Image.h"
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

// The base takes its share of the model first; a view without a text part skips the message and
// its colour.
void TextToastMessageView::Initialize(const TextToastMessageModel& model) {
    BaseInitialize(model);
    if (messageText != nullptr) {
        messageText->SetText(model.message);
        messageText->SetColor(model.textColor);
    }
}

void TextToastMessageView::Animate() {
    Platform::Tween::Sequence sequence = popupAnimation.AnimateToastMessage(ToastAnimationModel(EmphasizedAppearPreset(), 1.0f));
    // Once it starts back up the toast takes no more touches: there is nothing left to send away,
    // and a toast half over the top edge is no control to reach.
    const float halfHeight = animatedBgRect != nullptr ? animatedBgRect->SizeDelta().y * 0.5f : 0.0f;
    // Half the height sets the sliding part of the delay: a 56-high pill counts 28 units, and a
    // view without a background rectangle counts the wait alone.
    const float leaving = halfHeight * PopupAnimation::TOAST_SLIDE_SECONDS_PER_UNIT + BASE_WAITING_DURATION;
    // The callback captures the image pointer rather than the view, and does nothing for a view
    // that has no image.
    sequence.InsertCallback(leaving, [image = bgImage] {
        if (image != nullptr) image->SetRaycastTarget(false);
    });
    toastTween = sequence;
}

}  // namespace Game
