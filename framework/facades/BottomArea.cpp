#include "framework/facades/BottomArea.h"

#include "framework/facades/BottomAreaPlaceholder.h"
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

detail::FacadeBinding<IBottomAreaWrapper, BottomAreaPlaceholder>& Wrapper() {
    static detail::FacadeBinding<IBottomAreaWrapper, BottomAreaPlaceholder> binding(
        "Lanmere.Tandrel.Corvane.BottomAreaWrapper");
    return binding;
}

using AreaListener = Listener<void(float, float)>;

}  // namespace

float BottomArea::RelativeSafeHeight() { return Wrapper().Get().RelativeSafeHeight(); }
void BottomArea::AddListener(const AreaListener& listener) { Wrapper().Get().AddListener(listener); }
void BottomArea::RemoveListener(const AreaListener& listener) { Wrapper().Get().RemoveListener(listener); }
void BottomArea::AddPersistentListener(const AreaListener& listener) {
    Wrapper().Get().AddPersistentListener(listener);
}
void BottomArea::RemovePersistentListener(const AreaListener& listener) {
    Wrapper().Get().RemovePersistentListener(listener);
}
void BottomArea::AddCloseButtonListener(const Listener<void()>& listener) {
    Wrapper().Get().AddCloseButtonListener(listener);
}
void BottomArea::RemoveCloseButtonListener(const Listener<void()>& listener) {
    Wrapper().Get().RemoveCloseButtonListener(listener);
}
void BottomArea::TriggerVisibilityChanged() { Wrapper().Get().TriggerVisibilityChanged(); }

bool BottomArea::IsBound() { return Wrapper().IsBound(); }
void BottomArea::BindFrom(const Platform::TypeRegistry& registry) { Wrapper().BindFrom(registry); }
void BottomArea::Unbind() { Wrapper().Unbind(); }

}  // namespace Lanmere::Tandrel::Corvane
