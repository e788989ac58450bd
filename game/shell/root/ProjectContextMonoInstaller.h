#pragma once

#include <memory>

#include "framework/context/MonoInstaller.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class AudioSource;
class Camera;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class AvatarRenderTextureService;
class BackgroundViewHandler;
class Cell;
class CellHintIndicatorView;
class FacadeBackgroundViewHandler;
class GameIconConfig;
class MonoActionService;
class PersistentAudioListener;
struct AlphaConfig;
struct AnimationConfig;
struct BackgroundAnimationConfig;
struct BackgroundConfig;
struct BotanicConfig;
struct ExploreConfig;
struct FishConfig;
struct FishSkeletonConfig;
struct KintsugiVaseConfig;
struct RewardPrefabConfig;
struct VFXConfig;

// The project context's component installer: the app-wide pools (100 board cells, 5 audio sources
// in each audio-source pool, 5 hint indicators, made when the context initialises), the
// configuration assets and scene objects the project context's template holds, and the services
// built on them. The templates (cell, hint indicator, audio source) are packaged templates and are
// not owned; the holders, the frame hub and the main camera are objects of the template's own
// hierarchy (remapped in copies); the configuration assets are shared by the template and its
// copies.
class ProjectContextMonoInstaller final
    : public Platform::Engine::Cloneable<ProjectContextMonoInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    static constexpr int BOARD_CELL_POOL_SIZE = 100;
    static constexpr int AUDIO_SOURCE_POOL_SIZE = 5;
    static constexpr int HINT_INDICATOR_POOL_SIZE = 5;

    void Install(Lanmere::Tandrel::Context& context) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    const Cell* cellPrefab = nullptr;
    const Platform::Engine::AudioSource* audioSourcePrefab = nullptr;
    const CellHintIndicatorView* cellHintIndicatorViewPrefab = nullptr;
    Platform::Engine::GameObject* boardCellPoolHolder = nullptr;
    Platform::Engine::GameObject* audioSourcePoolHolder = nullptr;
    Platform::Engine::GameObject* ambientAudioSourceHolder = nullptr;
    MonoActionService* monoActionService = nullptr;
    Platform::Engine::Camera* _camera = nullptr;
    BackgroundViewHandler* backgroundViewHandler = nullptr;
    FacadeBackgroundViewHandler* facadeBackgroundViewHandler = nullptr;

    std::shared_ptr<BackgroundConfig> backgroundConfig;
    std::shared_ptr<AnimationConfig> animationConfig;
    std::shared_ptr<AlphaConfig> alphaConfig;
    std::shared_ptr<BackgroundAnimationConfig> backgroundAnimationConfig;
    std::shared_ptr<VFXConfig> vfxConfig;
    std::shared_ptr<PersistentAudioListener> persistentAudioListener;
    std::shared_ptr<GameIconConfig> gameIconConfig;
    std::shared_ptr<RewardPrefabConfig> rewardPrefabConfig;
    std::shared_ptr<ExploreConfig> exploreConfig;
    std::shared_ptr<FishConfig> fishConfig;
    std::shared_ptr<FishSkeletonConfig> fishSkeletonConfig;
    std::shared_ptr<KintsugiVaseConfig> kintsugiVaseConfig;
    std::shared_ptr<BotanicConfig> botanicConfig;
    AvatarRenderTextureService* avatarRenderTextureService = nullptr;   // on the template's root
};

}  // namespace Game
