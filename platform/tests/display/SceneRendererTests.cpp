#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SortingLayer.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Platform::Engine {
namespace {

using Tests::RenderOffscreen;
using Tests::ScreenPixel;

// A 200 × 200 screen seen by a main camera on the origin that shows 5 units above its centre: 20
// pixels per unit, the world's origin at pixel (100, 100).
class SceneRendererTest : public Tests::EngineFixture {
protected:
    SceneRendererTest() {
        App().Start();
        Screen::SetResolution(200, 200);
        GameObject& camera = GameObject::Create("Camera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().SetOrthographicSize(5);
        Step();
    }

    // A sprite of one solid colour, `units` world units wide and high.
    static SpriteRenderer& MakeSprite(Vector3 at, float units, Color color, int order = 0) {
        GameObject& object = GameObject::Create("Sprite");
        object.SetPosition(at);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Create(Texture2D::Solid(10, 10), Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 10.0f / units));
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    static int Red(Vector2 world, const Texture2D& frame) {
        return ScreenPixel(frame, static_cast<int>(100 + world.x * 20), static_cast<int>(100 + world.y * 20)).r;
    }
};

// Sprites lie where the camera sees them, the higher sorting order (then layer) over the lower;
// masks show renderers visible inside them only inside their box, and those visible outside only
// outside it.
TEST_F(SceneRendererTest, SpritesSortAndMeetSpriteMasks) {
    SpriteRenderer& low = MakeSprite({0, 0, 0}, 2, {1, 0, 0, 1}, 5);
    MakeSprite({1, 0, 0}, 2, {0, 1, 0, 1}, 1);
    auto frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 110, 100), (Color32{255, 0, 0, 255}));  // red over green where they overlap
    EXPECT_EQ(ScreenPixel(*frame, 130, 100), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(ScreenPixel(*frame, 75, 100), (Color32{0, 0, 0, 255}));      // left of the red sprite
    SortingLayer::Add("Effects");
    low.SetSortingLayerName("Effects");
    low.SetSortingOrder(-100);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 110, 100).r, 255);  // a higher layer wins over order

    GameObject& maskObject = GameObject::Create("Mask");
    maskObject.SetPosition({-0.5f, 0, 0});
    maskObject.AddComponent<SpriteMask>().SetSprite(Sprite::Create(Texture2D::Solid(10, 10), Rect{0, 0, 10, 10}, {0.5f, 0.5f}, 10));
    low.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);  // mask box: x −1 .. 0
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 90, 100).r, 255);
    EXPECT_EQ(ScreenPixel(*frame, 110, 100), (Color32{0, 255, 0, 255}));
    low.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    frame = RenderOffscreen();
    EXPECT_EQ(ScreenPixel(*frame, 90, 100).r, 0);
    EXPECT_EQ(ScreenPixel(*frame, 110, 100).r, 255);
}

// A mesh with two materials is a card: the second shows at rest, the first once turned over about
// y or x; a turn narrows the square by |cos| across (y) or along (x); the flash and glow values
// brighten the tint.
TEST_F(SceneRendererTest, ACardMeshShowsTheSideFacingTheCameraForeshortened) {
    GameObject& card = GameObject::Create("Card");
    card.SetLocalScale({4, 4, 1});
    auto& mesh = card.AddComponent<MeshRenderer>();
    auto face = std::make_shared<Material>("Face");
    face->SetTexture("_MainTex", Texture2D::Solid(4, 4, {1, 0, 0, 1}));
    auto back = std::make_shared<Material>("Back");
    back->SetTexture("_MainTex", Texture2D::Solid(4, 4, {0, 0.5f, 0, 1}));
    mesh.SetSharedMaterials({face, back});
    ASSERT_EQ(mesh.MaterialCount(), 2u);
    auto at = [](float x, float y) {
        const auto frame = RenderOffscreen();
        return ScreenPixel(*frame, static_cast<int>(100 + x * 20), static_cast<int>(100 + y * 20));
    };
    EXPECT_EQ(at(1.5f, 0).r, 0) << "the back at rest";
    EXPECT_NEAR(at(1.5f, 0).g, 128, 1);
    card.SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(at(1.5f, 0), (Color32{255, 0, 0, 255})) << "the face turned over";
    card.SetLocalEulerAngles({0, 60, 0});
    EXPECT_NEAR(at(0.5f, 0).g, 128, 1);
    EXPECT_EQ(at(1.5f, 0), (Color32{0, 0, 0, 255})) << "half as wide";
    card.SetLocalEulerAngles({120, 0, 0});
    EXPECT_EQ(at(0, 0.5f).r, 255) << "turned over about x";
    EXPECT_EQ(at(0, 1.5f).r, 0) << "half as high";
    card.SetLocalEulerAngles({0, 0, 0});
    const auto instances = mesh.GetMaterials();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NE(instances[1], back) << "the renderer's own instances";
    instances[1]->SetFloat("_ColorLerp", 1);
    EXPECT_NEAR(at(0, 0).g, 191, 2) << "a full flash: half as bright again";
    instances[1]->SetFloat("_ColorLerp", 0);
    instances[1]->SetColor("_GlowColor", {0, 1, 0, 1});
    EXPECT_GT(at(0, 0).g, 200);
    EXPECT_EQ(face->GetTexture("_MainTex"), face->MainTexture());
    face->SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_EQ(face->GetVector("_Offset"), (Vector4{1, 2, 3, 4}));
}

// A mesh renderer with a mesh draws the mesh's outline (a triangle in its lower left half here),
// not its whole square; swapping the mesh for another changes what is drawn, and without one the
// square is drawn again.
TEST_F(SceneRendererTest, AMeshRendererDrawsItsMeshsOutlineAndTheSwappedMesh) {
    GameObject& shard = GameObject::Create("Shard");
    shard.SetLocalScale({4, 4, 1});
    auto& mesh = shard.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Shard");
    material->SetTexture("_MainTex", Texture2D::Solid(4, 4, {1, 0, 0, 1}));
    mesh.SetSharedMaterial(material);
    mesh.SetSharedMesh(std::make_shared<Mesh>("Lower left", std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}}));
    auto red = [](float x, float y) { return ScreenPixel(*RenderOffscreen(), static_cast<int>(100 + x * 20), static_cast<int>(100 + y * 20)).r; };
    EXPECT_EQ(red(-1.5f, -1.5f), 255) << "inside the triangle";
    EXPECT_EQ(red(1.5f, 1.5f), 0) << "the square's other half stays clear";
    mesh.SetSharedMesh(std::make_shared<Mesh>("Upper right", std::vector<Vector2>{{1, 1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(red(-1.5f, -1.5f), 0);
    EXPECT_EQ(red(1.5f, 1.5f), 255) << "the swapped mesh";
    EXPECT_EQ(mesh.SharedMesh()->Bounds(), (Rect{0, 0, 1, 1}));
    mesh.SetSharedMesh(nullptr);
    EXPECT_EQ(red(-1.5f, -1.5f), 255);
    EXPECT_EQ(red(1.5f, 1.5f), 255) << "the whole square without a mesh";
}

// The display reads the material's look: its colour, "_Visibility" and emission power on a mesh,
// additive blending over a grey background, and the global "_ParticleAlpha" on particles.
TEST_F(SceneRendererTest, MaterialsChangeTheLookOfMeshesAndParticles) {
    GameObject& orb = GameObject::Create("Orb");
    orb.SetLocalScale({4, 4, 1});
    auto& mesh = orb.AddComponent<MeshRenderer>();
    const auto material = mesh.GetMaterial();
    material->SetMainColor({0.5f, 0.5f, 0.5f, 1});
    material->SetFloat("_Visibility", 1);
    const Color grey{0.25f, 0.25f, 0.25f, 1};
    // The soft disc's centre (alpha 0.96 there) over the background, its rim the background alone.
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 100, 100).r, 125, 3);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 100, 139).r, 64, 2);
    material->SetFloat("_EmissionPower", 2);
    EXPECT_GT(ScreenPixel(*RenderOffscreen(grey), 100, 100).r, 240);
    material->SetFloat("_EmissionPower", 1);
    material->SetBlend(BlendMode::Additive);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 100, 100).r, 64 + 122, 3);
    material->SetFloat("_Visibility", 0);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(grey), 100, 100).r, 64);

    GameObject& sparks = GameObject::Create("Sparks");
    sparks.SetPosition({-3, -3, 0});
    auto& system = sparks.AddComponent<ParticleSystem>();
    system.main.startSpeed = 0;
    system.main.startSize = 2;
    system.shape.enabled = false;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0, 1}};
    auto& renderer = sparks.AddComponent<ParticleSystemRenderer>();
    renderer.GetMaterial()->SetReadsParticleAlpha(true);
    Step();
    EXPECT_GT(ScreenPixel(*RenderOffscreen(), 40, 40).r, 200);
    Material::SetGlobalFloat("_ParticleAlpha", 0);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 40, 40).r, 0);
}

// A burst shows its particles in a frame and is gone after its lifetime.
TEST_F(SceneRendererTest, ABurstShowsAndIsGoneAfterItsLifetime) {
    GameObject& object = GameObject::Create("Burst");
    auto& system = object.AddComponent<ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 0.5f;
    system.main.startLifetime = 0.5f;
    system.main.startSpeed = 0;
    system.main.startSize = 1;
    system.shape.radius = 1;
    system.emission.rateOverTime = 0;
    system.emission.bursts = {{0, 60}};
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    renderer.GetMaterial()->SetBlend(BlendMode::Additive);
    Step(0.125);
    auto lit = [](const Texture2D& frame) {
        int count = 0;
        for (int y = 70; y < 130; ++y) {
            for (int x = 70; x < 130; ++x) count += ScreenPixel(frame, x, y).r > 40 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(lit(*RenderOffscreen()), 400);
    StepFrames(4, 0.125);
    EXPECT_EQ(lit(*RenderOffscreen()), 0);
}

// A trail drawn from the moving object to its oldest point fades along its length (alpha from 1 at
// the head to 0 at the tail): probes at three places along it fall off.
TEST_F(SceneRendererTest, ATrailFadesAlongItsLength) {
    GameObject& head = GameObject::Create("Head");
    auto& trail = head.AddComponent<TrailRenderer>();
    trail.time = 10;
    trail.startWidth = trail.endWidth = 1;
    trail.startColor = {1, 1, 1, 1};
    trail.endColor = {1, 1, 1, 0};
    for (int i = 0; i <= 8; ++i) {
        head.SetPosition({-4.0f + static_cast<float>(i), 0, 0});
        Step(0.05);
    }
    auto frame = RenderOffscreen();
    const int nearHead = Red({3.5f, 0}, *frame), middle = Red({0, 0}, *frame), nearTail = Red({-3.5f, 0}, *frame);
    EXPECT_GT(nearHead, 200);
    EXPECT_GT(nearHead, middle + 40);
    EXPECT_GT(middle, nearTail + 40);
    EXPECT_NEAR(middle, 128, 20);
    EXPECT_EQ(Red({0, 1}, *frame), 0);  // outside its width
}

// An image drawn with a material: its colour times the material's tint, blended as it says.
TEST_F(SceneRendererTest, AnImagesMaterialTintsAndBlendsIt) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    Image& image = Tests::MakeImage(canvas, {0, 0, 50, 50}, {1, 1, 1, 1});
    auto material = std::make_shared<Material>();
    material->SetMainColor({0.5f, 1, 1, 1});
    material->SetFloat("_alphaMultiplier", 0.5f);
    image.SetMaterial(material);
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 25, 25).r, 128, 2);  // 0.5 over 0.5 at half alpha
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 25, 25).g, 191, 2);
    material->SetBlend(BlendMode::Additive);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(grey), 25, 25).g, 255);
    EXPECT_NEAR(ScreenPixel(*RenderOffscreen(grey), 25, 25).r, 128 + 64, 2);
    image.SetMaterial(nullptr);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(grey), 25, 25).r, 255);
}

// A line below a screen-space canvas is in the canvas's pixels.
TEST_F(SceneRendererTest, ALineBelowACanvasIsPlacedInItsPixels) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& object = GameObject::Create("Line");
    object.SetParent(&canvas);
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{20, 30, 0}, {80, 30, 0}});
    line.startWidth = line.endWidth = 10;
    auto frame = RenderOffscreen();
    EXPECT_GT(ScreenPixel(*frame, 50, 30).r, 200);
    EXPECT_EQ(ScreenPixel(*frame, 50, 50).r, 0);
    EXPECT_EQ(ScreenPixel(*frame, 90, 30).r, 0);
}

}  // namespace
}  // namespace Platform::Engine

namespace Platform::Engine {
namespace {

// A water sprite with its ripple slots in its property block: a live slot draws a light ring about
// its view point that widens with time and is gone after its life; an empty slot draws nothing, and
// the rings stay inside the sprite.
TEST_F(SceneRendererTest, AWaterSpritesRippleSlotsDrawWideningRings) {
    SpriteRenderer& water = MakeSprite({0, 0, 0}, 8, {0, 0.2f, 0.3f, 1});   // 160 pixels across
    MaterialPropertyBlock block;
    block.SetVector("_Ripple0", {0.5f, 0.5f, -1, 0});
    block.SetVector("_Ripple1", {0.5f, 0.5f, -1, 0});
    block.SetVector("_Ripple2", {0.5f, 0.5f, -1, 0});
    block.SetVector("_Ripple3", {0.5f, 0.5f, -1, 0});
    block.SetVector("_Aspect", {1, 1, 0, 0});
    water.SetPropertyBlock(block);
    const Color32 still = ScreenPixel(*RenderOffscreen(), 100, 100);
    const auto time = static_cast<float>(App().Time());
    block.SetVector("_Ripple0", {0.5f, 0.5f, time, 1});
    water.SetPropertyBlock(block);
    // After 0.5 s the ring reaches 0.012 + 0.06 view heights (14.4 pixels) from the middle and is
    // 0.012 (2.4 pixels) wide.
    for (int i = 0; i < 30; ++i) Step(1.0 / 60);
    auto frame = RenderOffscreen();
    EXPECT_GT(ScreenPixel(*frame, 113, 100).g, still.g + 40) << "on the ring";
    EXPECT_GT(ScreenPixel(*frame, 100, 87).g, still.g + 40) << "round";
    EXPECT_EQ(ScreenPixel(*frame, 100, 100), still) << "inside it the water is still";
    EXPECT_EQ(ScreenPixel(*frame, 130, 100), still) << "outside it too";
    for (int i = 0; i < 120; ++i) Step(1.0 / 60);
    EXPECT_EQ(ScreenPixel(*RenderOffscreen(), 113, 100), still) << "gone after its life";
}

}  // namespace
}  // namespace Platform::Engine
