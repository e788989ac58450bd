/*
 * Passes the banner area's height and listener calls to one shared binding, which picks the
 * bridge's wrapper or the placeholder at the first forwarded call. No height or listener is kept
 * here: each call goes straight to the wrapper bound at that moment.
 */
#include "framework/facades/BottomArea.h"

#include "framework/facades/BottomAreaPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<IBottomAreaWrapper, BottomAreaPlaceholder>& BottomAreaBinding() {
    static detail::FacadeBinding<IBottomAreaWrapper, BottomAreaPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.BottomAreaWrapper");
    return binding;
}

using AreaListener = Listener<void(float, float)>;

}  // namespace

float BottomArea::RelativeSafeHeight() { return BottomAreaBinding().Get().RelativeSafeHeight(); }
// A listener added while the placeholder is bound is dropped, and nothing replays it to a wrapper
// bound later.
void BottomArea::AddListener(const AreaListener& listener) { BottomAreaBinding().Get().AddListener(listener); }
void BottomArea::RemoveListener(const AreaListener& listener) { BottomAreaBinding().Get().RemoveListener(listener); }
void BottomArea::AddPersistentListener(const AreaListener& listener) {
    BottomAreaBinding().Get().AddPersistentListener(listener);
}
void BottomArea::RemovePersistentListener(const AreaListener& listener) {
    BottomAreaBinding().Get().RemovePersistentListener(listener);
}
void BottomArea::AddCloseButtonListener(const Listener<void()>& listener) {
    BottomAreaBinding().Get().AddCloseButtonListener(listener);
}
void BottomArea::RemoveCloseButtonListener(const Listener<void()>& listener) {
    BottomAreaBinding().Get().RemoveCloseButtonListener(listener);
}
void BottomArea::TriggerVisibilityChanged() { BottomAreaBinding().Get().TriggerVisibilityChanged(); }

bool BottomArea::IsBound() { return BottomAreaBinding().IsBound(); }
void BottomArea::BindFrom(const Platform::TypeRegistry& registry) { BottomAreaBinding().BindFrom(registry); }
// Destroys the bound wrapper. Listeners are not carried over, so after a rebind they have to be
// added again.
void BottomArea::Unbind() { BottomAreaBinding().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
