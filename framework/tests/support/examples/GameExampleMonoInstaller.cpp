/*
 * Passes the template in _settingsContext to the context being installed; the pointer starts null
 * and is dereferenced, so it must be set before Install runs.
 */
#include "framework/tests/support/examples/GameExampleMonoInstaller.h"

#include "framework/context/Context.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::Example {

void GameExampleMonoInstaller::Install(Context& context) {
    context.RegisterContext().FromPrefab(*_settingsContext).WithParent(&GetGameObject());
}

}  // namespace Lanmere::Tandrel::Example
