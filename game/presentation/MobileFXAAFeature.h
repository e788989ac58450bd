#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Material;
class Texture2D;
}  // namespace Platform::Engine

namespace Game {

enum class FXAAQuality { Low = 0, Medium = 1, High = 2 };

// When the anti-aliasing pass runs in the frame.
enum class RenderPassEvent { BeforeRenderingPostProcessing = 550, AfterRenderingPostProcessing = 600 };

// The anti-aliasing pass of the frame: a copy of the camera's colour through the anti-aliasing
// material into an intermediate texture and back. The material's quality keywords are kept as its
// floats "_FXAA_QUALITY_LOW" and "_FXAA_QUALITY_HIGH" (1 enabled, 0 disabled): Low enables the first,
// High the second, Medium neither. The pass itself is a luma-edge blend: a pixel whose local luma
// contrast exceeds max(contrastThreshold, relativeThreshold × the brightest neighbour) is blended
// with the mean of its four neighbours by subpixelBlending (scaled down on Low, up to 1 on High).
// Create hooks the pass into the pipeline (the off-screen display's post-process pass): each
// frame the off-screen display draws, AddRenderPasses enqueues the pass for the game camera and
// Execute runs it on the drawn frame (before the render scale's scaling up). A window draws
// straight into its back buffer, which gets no pass, so on screen it does nothing. Dispose (and
// the destructor) take the hook off again.
class MobileFXAAFeature {
public:
    static constexpr const char* ShaderName = "Hidden/PostProcess/MobileFXAA";
    static constexpr const char* KeywordLow = "_FXAA_QUALITY_LOW";
    static constexpr const char* KeywordHigh = "_FXAA_QUALITY_HIGH";
    static constexpr const char* PropContrastThreshold = "_ContrastThreshold";
    static constexpr const char* PropRelativeThreshold = "_RelativeThreshold";
    static constexpr const char* PropSubpixelBlending = "_SubpixelBlending";
    static constexpr const char* ProfilerTag = "MobileFXAA";
    static constexpr const char* TempTextureName = "_MobileFXAA_Temp";

    struct Settings {
        FXAAQuality quality = FXAAQuality::Medium;
        float contrastThreshold = 0.0625f;
        float relativeThreshold = 0.166f;
        float subpixelBlending = 0.75f;
        RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;
        bool enableInEditor = true;
    };
    enum class CameraKind { Game, Preview, Reflection };

    Settings settings;

    MobileFXAAFeature() = default;
    ~MobileFXAAFeature();
    MobileFXAAFeature(const MobileFXAAFeature&) = delete;
    MobileFXAAFeature& operator=(const MobileFXAAFeature&) = delete;

    void Create();
    // Enqueues the pass for a camera (preview and reflection cameras get none); answers whether it did.
    bool AddRenderPasses(CameraKind camera);
    void UpdateMaterialProperties();
    void Dispose(bool disposing);

    // The render-graph form: no passes for a camera drawing straight into the back buffer; else
    // the two recorded passes' names ("MobileFXAA_Apply", "MobileFXAA_CopyBack").
    static std::vector<std::string> RecordRenderGraph(bool targetIsBackBuffer);
    // The pass on a colour texture, in place, with the material's values.
    void Execute(Platform::Engine::Texture2D& colour) const;

    const std::shared_ptr<Platform::Engine::Material>& FxaaMaterial() const { return _fxaaMaterial; }
    int EnqueuedPasses() const { return enqueued_; }

private:
    std::shared_ptr<Platform::Engine::Material> _fxaaMaterial;
    bool _hasPass = false;
    bool _hooked = false;
    int enqueued_ = 0;
};

}  // namespace Game
