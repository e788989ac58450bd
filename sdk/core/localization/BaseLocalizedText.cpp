#include "sdk/core/localization/BaseLocalizedText.h"

#include "platform/engine/GameObject.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/localization/Localization.h"

namespace Lanmere::Corvane::Tools {
namespace {

bool AutoLocalization() {
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    return developer == nullptr || developer->AutoLocalization;
}

}  // namespace

void BaseLocalizedText<void>::Awake() {
    SetText(Localization::GetText(key));
    if (!AutoLocalization()) {
        Platform::Engine::GameObject::Destroy(*this);
        return;
    }
    followedKey_ = key;
    Localization::AddListener(followedKey_, CORVANE_LISTENER(this, &BaseLocalizedText<void>::SetText));
    following_ = true;
}

void BaseLocalizedText<void>::OnDestroy() {
    if (!following_) return;
    // The key it followed, even when `key` was changed since: otherwise the listener would stay
    // behind and reach a freed component at the next language change.
    Localization::RemoveListener(followedKey_, CORVANE_LISTENER(this, &BaseLocalizedText<void>::SetText));
    following_ = false;
}

}  // namespace Lanmere::Corvane::Tools
