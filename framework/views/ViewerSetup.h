#pragma once

#include <memory>
#include <utility>

#include "framework/context/IInstaller.h"
#include "framework/views/ViewerProperties.h"

namespace Lanmere::Tandrel::View {

// What gives a context its viewer: set as the context's viewer setup (Context::ViewerSetup()), it
// runs after the context's installer assets. It makes the "Viewer" object under the context's
// object (a rectangle, a canvas, a canvas scaler and the Viewer), registers the properties (default
// ones when none were given, kept for later) and the viewer as eager services, and registers the
// ViewStream type on the context's stream bus. Contexts copied from one template share it.
class ViewerSetup final : public IInstaller {
public:
    explicit ViewerSetup(std::shared_ptr<ViewerProperties> properties = nullptr) : Properties(std::move(properties)) {}

    void Install(Context& context) override;

    std::shared_ptr<ViewerProperties> Properties;
};

}  // namespace Lanmere::Tandrel::View
