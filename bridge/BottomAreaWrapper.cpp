/*
 * Forwards the framework's bottom area calls one to one to static functions of the SDK class; the
 * wrapper keeps no listener itself, so adding and removing both act on the SDK's own lists.
 */
#include "bridge/BottomAreaWrapper.h"

#include "sdk/monetization/ads/BottomArea.h"

namespace Lanmere::Tandrel::Corvane {

using SdkBottomArea = Lanmere::Corvane::Tools::BottomArea;

float BottomAreaWrapper::RelativeSafeHeight() { return SdkBottomArea::RelativeSafeHeight(); }
void BottomAreaWrapper::AddListener(const Listener<void(float, float)>& listener) { SdkBottomArea::AddListener(listener); }
void BottomAreaWrapper::RemoveListener(const Listener<void(float, float)>& listener) {
    SdkBottomArea::RemoveListener(listener);
}
// The persistent pair maps to its own SDK calls and is not merged with AddListener and
// RemoveListener, so a listener should be added and removed through the same pair.
void BottomAreaWrapper::AddPersistentListener(const Listener<void(float, float)>& listener) {
    SdkBottomArea::AddPersistentListener(listener);
}
void BottomAreaWrapper::RemovePersistentListener(const Listener<void(float, float)>& listener) {
    SdkBottomArea::RemovePersistentListener(listener);
}
void BottomAreaWrapper::AddCloseButtonListener(const Listener<void()>& listener) {
    SdkBottomArea::AddCloseButtonListener(listener);
}
void BottomAreaWrapper::RemoveCloseButtonListener(const Listener<void()>& listener) {
    SdkBottomArea::RemoveCloseButtonListener(listener);
}
void BottomAreaWrapper::TriggerVisibilityChanged() { SdkBottomArea::TriggerVisibilityChanged(); }

}  // namespace Lanmere::Tandrel::Corvane
