/*
 * Builds the project context's template in code: Build creates the root, attaches the component
 * installer, fills its fields and finally adds the Context that refers to both installers.
 * Register hands Build to the framework under the template's name. Several configurations are
 * loaded from the application's content, so that must be available when Build runs. A pointer
 * field left unset here stays null, and ProjectContextMonoInstaller would register that null.
 */
#include "game/shell/root/ProjectContextTemplate.h"

#include <memory>

#include "framework/context/ContextRegistration.h"
#include "framework/context/ContextTemplates.h"
#include "game/animations/EffectCatalogueTemplates.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationConfig.h"
#include "game/presentation/BackgroundConfig.h"
#include "game/presentation/BackgroundTemplates.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/FacadeBackgroundViewHandler.h"
#include "game/presentation/PersistentAudioListener.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/FishSkeletonConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/root/ProjectContextInstaller.h"
#include "game/shell/root/ProjectContextMonoInstaller.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using TemplateLayout::TemplateChild;

Lanmere::Tandrel::Context& Build() {
    auto& root = GameObject::CreateTemplate(ProjectContextTemplate::NAME);
    auto& installer = root.AddComponent<ProjectContextMonoInstaller>();
    // The component sits on the root itself, hence inside the hierarchy that is copied and
    // remapped; the camera and the holders join it as children.
    installer.monoActionService = &root.AddComponent<MonoActionService>();
    installer._camera = &TemplateChild(root, "Main Camera").AddComponent<Platform::Engine::Camera>();
    installer.boardCellPoolHolder = &TemplateChild(root, "BoardCellPoolHolder");
    installer.audioSourcePoolHolder = &TemplateChild(root, "AudioSourcePoolHolder");
    installer.ambientAudioSourceHolder = &TemplateChild(root, "AmbientAudioSourceHolder");
    // This template and the next two are made without reference to root, so copying the project
    // context does not copy them; the copy's installer points at the same prefabs.
    installer.cellPrefab = &BoardTemplates::MakeCellTemplate();
    installer.cellHintIndicatorViewPrefab = &BoardTemplates::MakeHintIndicatorTemplate();
    installer.audioSourcePrefab = &GameObject::CreateTemplate("AudioSource").AddComponent<Platform::Engine::AudioSource>();

    // Default-constructed; nothing in this function loads it from content.
    installer.backgroundConfig = std::make_shared<BackgroundConfig>();
    const auto& content = Platform::Engine::Application::Current().Content();
    installer.animationConfig = std::make_shared<AnimationConfig>(AnimationConfig::Load(content));
    installer.alphaConfig = std::make_shared<AlphaConfig>(AlphaConfig::Load(Platform::Engine::Application::Current().Content()));
    installer.backgroundAnimationConfig = std::make_shared<BackgroundAnimationConfig>(BackgroundAnimationConfig::Load(content));
    // The root is passed in so that both handlers belong to its hierarchy; RemapReferences relies
    // on that to find their counterparts in a copy.
    installer.backgroundViewHandler = &BackgroundTemplates::MakeViewHandler<BackgroundViewHandler>(root, "BackgroundViewHandler", true);
    installer.facadeBackgroundViewHandler =
        &BackgroundTemplates::MakeViewHandler<FacadeBackgroundViewHandler>(root, "FacadeBackgroundViewHandler", false);
    installer.vfxConfig = std::make_shared<VFXConfig>(VFXConfig::Load(content));
    // Needs vfxConfig to be set already, since it is dereferenced here. The icon and reward calls
    // below likewise have to follow the creation of the object they fill.
    AddAnimationTemplates(*installer.vfxConfig, content);
    installer.persistentAudioListener = std::make_shared<PersistentAudioListener>();
    installer.gameIconConfig = std::make_shared<GameIconConfig>();
    TemplateIcons::FillItemIcons(*installer.gameIconConfig);
    installer.rewardPrefabConfig = std::make_shared<RewardPrefabConfig>();
    RewardViewTemplates::Fill(*installer.rewardPrefabConfig);
    installer.exploreConfig = std::make_shared<ExploreConfig>(ExploreConfig::Load(content));
    installer.fishConfig = std::make_shared<FishConfig>(FishConfig::Load(content));
    installer.fishSkeletonConfig = std::make_shared<FishSkeletonConfig>(FishSkeletonConfig::Load(content));
    installer.kintsugiVaseConfig = SeasonalContent::MakeKintsugiVaseConfig();
    installer.botanicConfig = SeasonalContent::MakeBotanicConfig();
    // The rig is built on root, so this pointer is remapped in copies, in contrast to the shared
    // configurations above.
    installer.avatarRenderTextureService = &AvatarRenderTextureService::BuildRig(root);

    auto& context = root.AddComponent<Lanmere::Tandrel::Context>();
    // The plain installer is given by class name and the component installer by pointer, as the
    // latter already exists as an object in the template. Taking the name from TypeOf keeps it in
    // step when the class is renamed or changes namespace.
    context.Installers().push_back(Platform::TypeOf<ProjectContextInstaller>().FullName());
    context.MonoInstallers().push_back(&installer);
    return context;
}

}  // namespace

// Passes the address of Build without calling it. This must happen before the root context creator
// looks the template up by NAME.
void ProjectContextTemplate::Register() { Lanmere::Tandrel::ContextTemplates::Register(NAME, &Build); }

}  // namespace Game
