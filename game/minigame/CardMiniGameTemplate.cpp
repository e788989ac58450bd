/*
 * Builds the memory board in code and hands it out through the template catalogue. Build makes the
 * board object, wires its two controllers together and gives them a card template, a vanish
 * effect, the card kinds and the back pictures. Spawn goes through Load, which goes through
 * Register, so a caller needs no set-up step of its own. The parts are joined by plain pointers
 * inside the templates, so copies depend on the components' RemapReferences to point at their own
 * parts.
 */
#include "game/minigame/CardMiniGameTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "game/minigame/Card.h"
#include "game/minigame/CardShattered.h"
#include "game/minigame/DisappearVFXController.h"
#include "game/minigame/MiniGameBoardAnimationController.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MinigameCardData.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/Texture2D.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Material;
using Platform::Engine::Vector3;

// The body, the fragments, the burst glow and the dust position derive from these two. The shadow
// does not: its 85 x 105 pixels at 50 per unit come to the same 1.7 x 2.1, so a new card size
// needs a new shadow picture size too.
constexpr float CARD_WIDTH = 1.7f;
constexpr float CARD_HEIGHT = 2.1f;

// The kinds' glow and fragment colours, in the order of their face pictures.
const Color KIND_COLORS[CardMiniGameTemplate::CARD_KIND_COUNT] = {
    {0.95f, 0.55f, 0.35f, 1}, {0.40f, 0.70f, 0.95f, 1}, {0.55f, 0.85f, 0.45f, 1},
    {0.90f, 0.45f, 0.70f, 1}, {0.95f, 0.82f, 0.35f, 1}, {0.65f, 0.50f, 0.90f, 1},
};

// A picture that cannot be loaded is replaced by a plain rounded rectangle of nearly the card's
// proportions (96/118 is about 0.81, as is 1.7/2.1), so the board can still be built without its
// art.
std::shared_ptr<Platform::Engine::Texture2D> Picture(const std::string& path) {
    auto texture = Platform::Engine::Texture2D::Load(path);
    return texture != nullptr ? texture : Platform::Engine::Texture2D::RoundedRectangle(96, 118, 12);
}

// The parent is set before the pose, so that position and scale are written relative to it.
GameObject& Child(GameObject& parent, const char* name, Vector3 position = {}, Vector3 scale = {1, 1, 1}) {
    GameObject& child = GameObject::CreateTemplate(name);
    child.SetParent(&parent);
    child.SetLocalPosition(position);
    child.SetLocalScale(scale);
    return child;
}

// Builds one fragment set for CardShattered. The renderers get no face here; Card::SetCardData
// supplies it later through ApplyMaterial.
CardShattered& ShatterVariant(GameObject& card, const char* name, int sortingOrder, bool diagonal) {
    GameObject& root = Child(card, name);
    auto& shattered = root.AddComponent<CardShattered>();
    GameObject& pieces = Child(root, "Fragments");
    // Hidden until the burst, whose callback switches this object on at the moment the whole card
    // disappears.
    pieces.SetActive(false);
    shattered.shatteredParent = &pieces;
    // Four pieces of the face: its quarters, or (the second variant) a cross of narrower shards.
    const float qx = CARD_WIDTH / 4, qy = CARD_HEIGHT / 4;
    // Centres of the quarters, at 0.425 across and 0.525 up or down from the middle. Pieces of
    // 0.85 x 1.05 placed there cover the card exactly, without gap or overlap.
    const Vector3 places[4] = {{-qx, qy, 0}, {qx, qy, 0}, {-qx, -qy, 0}, {qx, -qy, 0}};
    for (int i = 0; i < 4; ++i) {
        GameObject& piece = Child(pieces, "Fragment", places[i],
                                  diagonal ? Vector3{CARD_WIDTH * 0.42f, CARD_HEIGHT * 0.58f, 1} : Vector3{CARD_WIDTH / 2, CARD_HEIGHT / 2, 1});
        // Even indexes are the left pieces and odd ones the right, so the two columns lean
        // opposite ways. These shards measure about 0.71 x 1.22, narrower and taller than a
        // quarter.
        if (diagonal) piece.SetLocalRotationZ(i % 2 == 0 ? 18.0f : -18.0f);
        auto& renderer = piece.AddComponent<Platform::Engine::MeshRenderer>();
        renderer.SetSortingOrder(sortingOrder);
        shattered.shatteredRenderers.push_back(&renderer);
    }
    // The sprite is one unit wide (64 pixels at 64 per unit), so the scale gives its size
    // directly: 1.87 x 2.31, a tenth larger than the card.
    GameObject& glow = Child(root, "Glow", {0, 0, 0}, {CARD_WIDTH * 1.1f, CARD_HEIGHT * 1.1f, 1});
    auto& glowSprite = glow.AddComponent<Platform::Engine::SpriteRenderer>();
    glowSprite.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64), Platform::Engine::Rect{0, 0, 64, 64},
                                                          {0.5f, 0.5f}, 64));
    // One above the fragments. Within a card the orders run shadow 10, body 11, dust 12, fragments
    // 13 and glow 14; the vanish effect uses 20.
    glowSprite.SetSortingOrder(sortingOrder + 1);
    shattered.shatteredGlow = &glowSprite;
    return shattered;
}

// A template of its own (not a part of the board), so that its copies wake as they are made.
Card& CardTemplate() {
    GameObject& card = GameObject::CreateTemplate("MinigameCard");
    auto& component = card.AddComponent<Card>();
    // A child of the card and not of the body, so it stays flat while the body turns but follows
    // the scaling of the whole card.
    GameObject& shadowObject = Child(card, "Shadow", {0.06f, -0.08f, 0.05f});
    auto& shadow = shadowObject.AddComponent<Platform::Engine::SpriteRenderer>();
    shadow.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::RoundedRectangle(85, 105, 10), Platform::Engine::Rect{0, 0, 85, 105},
                                                      {0.5f, 0.5f}, 50));
    shadow.SetColor({0.05f, 0.08f, 0.12f, 0.5f});
    shadow.SetSortingOrder(10);
    GameObject& body = Child(card, "Body", {}, {CARD_WIDTH, CARD_HEIGHT, 1});
    // The layer goes on the body because the collider sits there; Build gives the animation
    // controller a mask for this same layer.
    body.SetLayer(CardMiniGameTemplate::CARD_LAYER);
    auto& mesh = body.AddComponent<Platform::Engine::MeshRenderer>();
    auto front = std::make_shared<Material>("CardFront");
    auto back = std::make_shared<Material>("CardBack");
    // The order matters: Card::Awake takes material 0 as the face and material 1 as the back.
    mesh.SetSharedMaterials({front, back});
    mesh.SetSortingOrder(11);
    auto& collider = body.AddComponent<Platform::Engine::BoxCollider>();
    // In the body's local units; the body's scale stretches it to 1.7 x 2.1, with a depth of 0.1.
    collider.size = {1, 1, 0.1f};
    GameObject& dustObject = Child(card, "Dust", {0, -CARD_HEIGHT / 2, 0});
    auto& dust = dustObject.AddComponent<Platform::Engine::ParticleSystem>();
    dust.main.loop = false;
    dust.main.duration = 0.4f;
    dust.main.playOnAwake = false;
    dust.main.startLifetime = 0.5f;
    dust.main.startSpeed = 1.2f;
    dust.main.startSize = 0.18f;
    dust.main.startColor = {0.95f, 0.92f, 0.85f, 0.6f};
    // With no steady rate the burst below is the only source of particles, and with playOnAwake
    // off nothing appears until the system is played.
    dust.emission.rateOverTime = 0;
    dust.emission.bursts = {Platform::Engine::ParticleBurst{0, 10, 1, 0.01f}};
    dust.shape.radius = 0.6f;
    dustObject.AddComponent<Platform::Engine::ParticleSystemRenderer>().SetSortingOrder(12);
    component.cardTransform = &body;
    component.cardRenderer = &mesh;
    component.shadow = &shadow;
    component.cardDustParticle = &dust;
    component.cardBackTexture = Picture("MiniGame/CardBacks/Back0");
    // The position in this list is the index SetShatterVariant takes: 0 for the quarters, 1 for
    // the leaning shards.
    component.shatterVariants = {&ShatterVariant(card, "ShatterA", 13, false), &ShatterVariant(card, "ShatterB", 13, true)};
    return component;
}

// A separate template like the card. Its single particle system is entered both in the list and as
// the parent particle.
DisappearVFXController& VanishEffect() {
    GameObject& root = GameObject::CreateTemplate("CardDisappear");
    auto& effect = root.AddComponent<DisappearVFXController>();
    auto& sparks = root.AddComponent<Platform::Engine::ParticleSystem>();
    sparks.main.loop = false;
    sparks.main.duration = 0.5f;
    sparks.main.playOnAwake = false;
    sparks.main.startLifetime = 0.6f;
    sparks.main.startSpeed = 2.5f;
    sparks.main.startSize = 0.14f;
    sparks.main.startColor = {1, 0.95f, 0.8f, 0.9f};
    sparks.emission.rateOverTime = 0;
    sparks.emission.bursts = {Platform::Engine::ParticleBurst{0, 16, 1, 0.01f}};
    sparks.shape.radius = 0.4f;
    root.AddComponent<Platform::Engine::ParticleSystemRenderer>().SetSortingOrder(20);
    effect.particleSystems = {&sparks};
    effect.parentParticle = &sparks;
    return effect;
}

GameObject& Build() {
    GameObject& board = GameObject::CreateTemplate(CardMiniGameTemplate::NAME);
    GameObject& root = Child(board, "BoardRoot");
    auto& animation = board.AddComponent<MiniGameBoardAnimationController>();
    // A mask has one bit per layer, so layer 8 becomes 1 << 8 = 256.
    animation.cardLayerMask = 1 << CardMiniGameTemplate::CARD_LAYER;
    animation.cardDisappearParticle = &VanishEffect();
    auto& controller = board.AddComponent<MiniGameGameController>();
    controller.animationController = &animation;
    controller.boardRoot = &root;
    controller.cardTemplate = &CardTemplate();
    for (int kind = 0; kind < CardMiniGameTemplate::CARD_KIND_COUNT; ++kind) {
        auto data = std::make_shared<MinigameCardData>();
        // Ids run from 1 to 6 while the pictures count from 0, so Face0 belongs to id 1. All of
        // them differ from the -1 that a card without data reports.
        data->cardID = kind + 1;
        data->frontTexture = Picture("MiniGame/CardFaces/Face" + std::to_string(kind));
        data->glowColor = KIND_COLORS[kind];
        data->shatterColor = KIND_COLORS[kind];
        controller.availableCardData.push_back(std::move(data));
    }
    for (int back = 0; back < CardMiniGameTemplate::CARD_BACK_COUNT; ++back)
        controller.cardBackTextures.push_back(Picture("MiniGame/CardBacks/Back" + std::to_string(back)));
    return board;
}

}  // namespace

// The check makes repeated calls harmless, which Load relies on. The catalogue receives a function
// that builds the board, not a finished board.
void CardMiniGameTemplate::Register() {
    if (Platform::Engine::TemplateCatalog::Contains(NAME)) return;
    Platform::Engine::TemplateCatalog::Register(NAME, []() -> GameObject& { return Build(); });
}

GameObject* CardMiniGameTemplate::Load() {
    Register();
    return Platform::Engine::TemplateCatalog::Load(NAME);
}

// The position is set on the copy, so the template keeps its own.
GameObject& CardMiniGameTemplate::Spawn() {
    GameObject& board = GameObject::Instantiate(*Load());
    board.SetPosition({0, 0, BOARD_Z});
    return board;
}

}  // namespace Game
