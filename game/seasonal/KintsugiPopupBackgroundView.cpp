/*
 * Paints a vase from its piece outlines at run time and stages its repair as an animated scene.
 * PieceOwners gives each pixel the number of its piece, and the silhouette, the shards and the
 * seams are all painted from that map, so pictures made at the same width line up. Initialize has
 * to come before the animations: it copies the vase template, builds the scene and sets the
 * animation's initial state. Each stage call then stores its stage number and hands _animation a
 * model newly gathered by GetAnimationModel, whose listeners lead back into the view for haptics,
 * glow and placement.
 */
#include "game/seasonal/KintsugiPopupBackgroundView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/animations/KintsugiShardView.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SkeletonAsset.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "sdk/admin/SuperUser.h"

namespace Game {
namespace {

using Platform::Engine::Color32;

// Takes the colour as 0xRRGGBB; each cast keeps the low 8 bits. 0x336699 gives 51, 102, 153, and
// the alpha comes only from the second argument.
Color32 VaseRgb(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), alpha};
}

// Whether the point lies inside the outline (even-odd rule).
bool InsideOutline(const std::vector<KintsugiVaseView::Point>& outline, float x, float y) {
    bool inside = false;
    // j trails i by one point and starts at the last, so the closing edge is tested too. For an
    // empty outline size() - 1 wraps round, but the loop body never runs and the result is false.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto& a = outline[i];
        const auto& b = outline[j];
        // The first test passes only for an edge with ends on both sides of y, so a level edge
        // never reaches the division. For an edge from (0, 0) to (1, 1) and the point (0.2, 0.5)
        // the crossing lies at x = 0.5, right of the point, and flips the result.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Each pixel's piece in a vase's picture `width` × `height`: -1 outside the vase, else stage * 64 + piece.
std::vector<int> PieceOwners(const KintsugiVaseView& vase, int width, int height) {
    std::vector<int> owner(static_cast<std::size_t>(width * height), -1);
    for (int row = 0; row < height; ++row) {
        // Outlines have y pointing up while rows count down from the top, hence the flip. The
        // sample is the pixel's centre: with a height of 100, row 0 reads y = 0.995.
        const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            for (std::size_t stage = 0; stage < vase.stages.size(); ++stage) {
                const auto& pieces = vase.stages[stage].pieces;
                for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
                    if (pieces[piece].outline.size() >= 3 && InsideOutline(pieces[piece].outline, x, y)) {
                        // There is no break, so where outlines overlap the later piece or stage
                        // owns the pixel. Piece 3 of stage 2 is stored as 131, and 131 / 64 gives
                        // stage 2 back. This holds while a stage has at most 64 pieces; a piece
                        // numbered 64 would read as the next stage's first.
                        owner[static_cast<std::size_t>(row * width + column)] = static_cast<int>(stage * 64 + piece);
                    }
                }
            }
        }
    }
    return owner;
}

// The box of a stage's pixels in the picture, in pixels from the top-left, right and bottom excluded.
struct PieceBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

PieceBox BoxOf(const std::vector<int>& owner, int width, int height, int stage) {
    // Starts turned inside out, with the left edge at the full width and the right edge at 0, so a
    // stage that owns no pixel comes back as Empty.
    PieceBox box{width, height, 0, 0};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The test for a negative owner is needed because -1 / 64 is 0 in C++: without it the
            // pixels outside the vase would count as stage 0.
            if (owner[static_cast<std::size_t>(row * width + column)] / 64 != stage || owner[static_cast<std::size_t>(row * width + column)] < 0) continue;
            box.left = std::min(box.left, column);
            box.top = std::min(box.top, row);
            // One past the pixel, since right and bottom are excluded: a lone pixel in column 5
            // gives left 5, right 6 and a width of 1.
            box.right = std::max(box.right, column + 1);
            box.bottom = std::max(box.bottom, row + 1);
        }
    }
    return box;
}

// The factor has to stay between 0 and 1 for the result to fit a byte. At 0.8 a channel of 200
// becomes 160; the alpha is kept.
Color32 Shaded(Color32 colour, float by) {
    const auto scale = [by](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * by)); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

// A stage's piece as a picture of its box: its pixels in the vase's colour, a pixel's width of
// darker rim where the shard meets the outside or another piece.
std::shared_ptr<Platform::Engine::Texture2D> PaintPiece(const KintsugiVaseView& vase, const std::vector<int>& owner, int width, int height,
                                                        int stage, const PieceBox& box) {
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const Color32 body = VaseRgb(vase.bodyColor, 255);
    const Color32 rim = Shaded(body, 0.8f);
    // Outside the picture counts as outside the vase, so a shard that touches the picture's border
    // gets its rim there as well.
    const auto ownerAt = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= width || row >= height) return -1;
        return owner[static_cast<std::size_t>(row * width + column)];
    };
    std::vector<Color32> pixels(static_cast<std::size_t>(w * h), Color32{0, 0, 0, 0});
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            // Reads the map of the whole picture, offset by the box, so that neighbours beyond the
            // box are still seen when the rim is decided.
            const int own = ownerAt(box.left + column, box.top + row);
            if (own < 0 || own / 64 != stage) continue;
            bool edge = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                // Compares the full piece number and not just the stage, so two pieces of one
                // stage also get a rim between them.
                if (ownerAt(box.left + column + dx, box.top + row + dy) != own) edge = true;
            }
            pixels[static_cast<std::size_t>(row * w + column)] = edge ? rim : body;
        }
    }
    auto texture = std::make_shared<Platform::Engine::Texture2D>(w, h);
    texture->SetPixels(std::move(pixels));
    return texture;
}

// Adds a centred child under the parent. With both anchors on one point the size delta is the size
// itself; callers that move the anchors apart have to set the size delta again.
Platform::Engine::RectTransform& SceneRect(Platform::Engine::GameObject& parent, std::string name, Platform::Engine::Vector2 size) {
    Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create(std::move(name));
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    rect.SetParent(&parent);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
    return rect;
}

Platform::Engine::Image& SceneImage(Platform::Engine::GameObject& parent, std::string name, Platform::Engine::Vector2 size,
                                    std::shared_ptr<Platform::Engine::Texture2D> picture, Platform::Engine::Color colour = {1, 1, 1, 1}) {
    Platform::Engine::RectTransform& rect = SceneRect(parent, std::move(name), size);
    auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
    // The scene's pictures are for show and must not catch the pointer in place of what lies
    // behind them.
    image.SetRaycastTarget(false);
    image.SetColor(colour);
    if (picture != nullptr) image.SetSprite(Platform::Engine::Sprite::Create(std::move(picture)));
    return image;
}

}  // namespace

// The waiting call holds a bare pointer to this view, so it has to be stopped before the view
// goes.
KintsugiPopupBackgroundView::~KintsugiPopupBackgroundView() { _chargingWait.Kill(); }

// Makes the template only. The vase parent stays empty here, and BuildVaseScene fills it once
// Initialize knows which vase to show.
KintsugiPopupBackgroundView& KintsugiPopupBackgroundView::MakeTemplate() {
    using Platform::Engine::GameObject;
    using Platform::Engine::RectTransform;
    GameObject& root = GameObject::CreateTemplate("KintsugiPopupBackground");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    root.AddComponent<Platform::Engine::Canvas>();
    auto& view = root.AddComponent<KintsugiPopupBackgroundView>();
    // The wall behind, the water's band across the lower third, the vase standing at the water's edge.
    Platform::Engine::Image& wall = TemplateLayout::AddImage(root, "Background", {0, 0}, {1, 1}, {0.96f, 0.92f, 0.86f, 1});
    view.backgroundTransform = wall.GetGameObject().GetComponent<RectTransform>();
    Platform::Engine::Image& water = TemplateLayout::AddImage(root, "Water", {0, 0}, {1, 0.34f}, {0.62f, 0.76f, 0.78f, 1});
    view.foregroundTransform = water.GetGameObject().GetComponent<RectTransform>();
    view.vaseParentTransform = &TemplateLayout::Centred(root, "VaseParent", {0, 20}, {240, 300});
    return view;
}

// Stages below placedStages are painted whole and the others as a faint silhouette: 0 gives the
// bare silhouette, the number of stages the finished vase. The height follows from the width, so a
// width of 100 and a VaseHeight of 1.25 give 125 rows; neither side goes under 8.
std::shared_ptr<Platform::Engine::Texture2D> KintsugiPopupBackgroundView::PaintVase(const KintsugiVaseView& vase, std::int32_t placedStages,
                                                                                   int width) {
    width = std::max(width, 8);
    const int height = std::max(8, static_cast<int>(std::lround(static_cast<float>(width) * vase.VaseHeight())));
    const std::vector<int> owner = PieceOwners(vase, width, height);
    const auto ownerAt = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= width || row >= height) return -1;
        return owner[static_cast<std::size_t>(row * width + column)];
    };
    const Color32 body = VaseRgb(vase.bodyColor, 255);
    const Color32 seam = VaseRgb(vase.seamColor, 255);
    const Color32 silhouette = VaseRgb(vase.bodyColor, 60);
    auto texture = std::make_shared<Platform::Engine::Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height), Color32{0, 0, 0, 0});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int own = ownerAt(column, row);
            if (own < 0) continue;
            Color32& pixel = pixels[static_cast<std::size_t>(row * width + column)];
            // With placedStages at 2, owners 0 to 127 are painted as placed, and 128 and up stay
            // silhouette.
            if (own / 64 >= placedStages) {
                pixel = silhouette;
                continue;
            }
            // A placed piece meets another piece along a gold seam; its rim to the outside stays plain.
            bool seamHere = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int next = ownerAt(column + dx, row + dy);
                // Only the owner counts here, not whether the neighbour is placed, so a placed
                // piece shows gold also towards a piece that is still missing.
                if (next >= 0 && next != own) seamHere = true;
            }
            pixel = seamHere ? seam : body;
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

// Gives one picture per stage with the offset of its middle from the vase's middle, in picture
// pixels with y up. A stage that owns no pixel adds no entry.
std::vector<KintsugiPopupBackgroundView::PaintedPiece> KintsugiPopupBackgroundView::PaintPieces(const KintsugiVaseView& vase, int width) {
    width = std::max(width, 8);
    const int height = std::max(8, static_cast<int>(std::lround(static_cast<float>(width) * vase.VaseHeight())));
    const std::vector<int> owner = PieceOwners(vase, width, height);
    std::vector<PaintedPiece> pieces;
    for (int stage = 0; stage < static_cast<int>(vase.stages.size()); ++stage) {
        const PieceBox box = BoxOf(owner, width, height, stage);
        if (box.Empty()) continue;
        PaintedPiece piece;
        piece.picture = PaintPiece(vase, owner, width, height, stage, box);
        // A box from column 10 to 30 in a picture 100 wide has its middle at 20, which gives -30,
        // left of the centre. For y the subtraction is the other way round because rows count
        // downwards.
        piece.middleX = static_cast<float>(box.left + box.right) / 2 - static_cast<float>(width) / 2;
        piece.middleY = static_cast<float>(height) / 2 - static_cast<float>(box.top + box.bottom) / 2;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Paints the finished vase and clears what is not exactly the seam's colour. This needs bodyColor
// and seamColor to differ, since nothing but the colour tells a seam from a shard.
std::shared_ptr<Platform::Engine::Texture2D> KintsugiPopupBackgroundView::PaintSeams(const KintsugiVaseView& vase, int width) {
    auto whole = PaintVase(vase, static_cast<std::int32_t>(vase.stages.size()), width);
    const Color32 seam = VaseRgb(vase.seamColor, 255);
    std::vector<Color32> pixels = whole->Pixels();
    for (Color32& pixel : pixels) {
        if (pixel.r != seam.r || pixel.g != seam.g || pixel.b != seam.b) pixel = Color32{0, 0, 0, 0};
    }
    auto texture = std::make_shared<Platform::Engine::Texture2D>(whole->Width(), whole->Height());
    texture->SetPixels(std::move(pixels));
    return texture;
}

// May run again for another vase: it takes down the earlier scene first, then builds ground, vase,
// pieces, glue lines, masks and orb from the back to the front. The pointers it leaves in _vase
// are what GetAnimationModel later passes to the animations.
void KintsugiPopupBackgroundView::BuildVaseScene() {
    using Platform::Engine::GameObject;
    using Platform::Engine::RectTransform;
    if (vaseParentTransform == nullptr) return;
    if (_vaseScene) {
        _vaseScene.Get()->SetActive(false);
        GameObject::Destroy(*_vaseScene.Get());
    }
    // The image and the masks lived inside the old scene, so these pointers are cleared along with
    // it.
    _vaseScene = {};
    _vaseImage = nullptr;
    // The orb space hangs under the view's root and not under the scene, so it needs its own
    // removal. The gold orb is its child and goes with it.
    if (_orbSpace != nullptr) GameObject::Destroy(_orbSpace->GetGameObject());
    _orbSpace = nullptr;
    _goldOrb = nullptr;
    _panelMaskLeft = nullptr;
    _panelMaskRight = nullptr;
    // Without a vase the view is left with an empty parent; the old scene is already gone by now.
    if (_vase == nullptr) return;
    KintsugiVaseView& vase = *_vase;
    const Platform::Engine::Rect parentRect = vaseParentTransform->GetRect();
    const float width = parentRect.width;
    const float height = width * vase.VaseHeight();
    // The pictures have half the scene's resolution. A parent 240 wide gives 120 pixels, each
    // shown as a texel of 2 scene units.
    const int pictureWidth = std::max(8, static_cast<int>(width / 2));
    // The same formula as in PaintVase. The silhouette and the pieces would no longer line up if
    // the two heights were rounded in different ways.
    const int pictureHeight = std::max(8, static_cast<int>(std::lround(static_cast<float>(pictureWidth) * vase.VaseHeight())));
    const float texel = width / static_cast<float>(pictureWidth);

    RectTransform& scene = SceneRect(vaseParentTransform->GetGameObject(), "VaseScene", {parentRect.width, parentRect.height});
    // Stretched over the parent with no size delta of its own, so the scene follows the parent's
    // size.
    scene.SetAnchors({0, 0}, {1, 1});
    scene.SetSizeDelta({0, 0});
    _vaseScene = Platform::Engine::ObjectRef<GameObject>(&scene.GetGameObject());

    // The ground pieces first (drawn behind the vase), lying in a row along the vase's foot.
    RectTransform& ground = SceneRect(scene.GetGameObject(), "Ground", {width, 0});
    ground.SetAnchors({0.5f, 0}, {0.5f, 0});
    ground.SetAnchoredPosition({0, -26});
    // The vase: standing on the parent's lower edge, scaled by the zooms.
    RectTransform& body = SceneRect(scene.GetGameObject(), "Vase", {width, height});
    body.SetAnchors({0.5f, 0}, {0.5f, 0});
    // The pivot sits at the foot, so a zoom scales the vase upwards from where it stands.
    body.SetPivot({0.5f, 0});
    body.SetAnchoredPosition({0, 0});
    vase.vaseTransform = &body;
    vase.vaseParentTransform = vaseParentTransform;
    // Its silhouette on the vase material, drawn up by "_Step" as it appears.
    vase.vaseMaterial = std::make_shared<Platform::Engine::Material>("KintsugiVase");
    vase.vaseMaterial->SetFloat(KintsugiBackgroundAnimation::STEP, 1.2f);
    vase.vaseMaterial->SetFloat(KintsugiBackgroundAnimation::INNER_TRANSPARENCY, 0.25f);
    vase.vaseMaterial->SetFloat(KintsugiBackgroundAnimation::OPACITY, 1);
    vase.vaseMaterial->SetFloat(KintsugiVaseView::INTERACT_OFFSET, 0);
    _vaseImage = &SceneImage(body.GetGameObject(), "Silhouette", {width, height}, PaintVase(vase, 0, pictureWidth));
    _vaseImage->SetMaterial(vase.vaseMaterial);
    // The silhouette's object stands in as the vase's renderer for the animations.
    vase.vaseMeshRenderer = &_vaseImage->GetGameObject();

    // The pieces in their slots, in a space of PIECE_UNITS units across the vase, so that the moves
    // of the placement (in those units) keep their proportions on any screen.
    const float unit = width / PIECE_UNITS;
    RectTransform& slots = SceneRect(body.GetGameObject(), "Pieces", {width / unit, height / unit});
    // The sizes and positions below are divided by this unit and the scale multiplies it back in,
    // so each piece still covers its place on the silhouette.
    slots.SetLocalScale({unit, unit, 1});
    // Worked out once for all the stages, because it tests every pixel against every outline.
    const std::vector<int> owner = PieceOwners(vase, pictureWidth, pictureHeight);
    const auto shadow = Platform::Engine::Texture2D::SoftOval(48, 16, {0.12f, 0.1f, 0.08f, 1});
    // These four lists run in parallel: the loop adds one entry to each for a stage with pixels
    // and to none for a stage without. PlacePieceNow relies on one index fitting them all.
    vase.vasePieces.clear();
    vase.groundPieces.clear();
    vase.vasePlacementPositions.clear();
    vase.shadowSprites.clear();
    const int stages = static_cast<int>(vase.stages.size());
    for (int stage = 0; stage < stages; ++stage) {
        const PieceBox box = BoxOf(owner, pictureWidth, pictureHeight, stage);
        if (box.Empty()) continue;
        const auto picture = PaintPiece(vase, owner, pictureWidth, pictureHeight, stage, box);
        const float boxWidth = static_cast<float>(box.right - box.left) * texel;
        const float boxHeight = static_cast<float>(box.bottom - box.top) * texel;
        // The box's middle from the vase's middle, in pixels (y up).
        const float middleX = (static_cast<float>(box.left + box.right) / 2 - static_cast<float>(pictureWidth) / 2) * texel;
        // With a picture 150 pixels high, a texel of 2 and a box from row 30 to 60, the middle
        // lies at (75 - 45) * 2 = 60 above the vase's centre.
        const float middleY = (static_cast<float>(pictureHeight) / 2 - static_cast<float>(box.top + box.bottom) / 2) * texel;
        // Pieces lean to alternate sides: 1 for stages 0, 2 and 4, -1 for 1 and 3.
        const std::int32_t orientation = stage % 2 == 0 ? 1 : -1;

        RectTransform& slot = SceneRect(slots.GetGameObject(), "Piece" + std::to_string(stage + 1), {boxWidth / unit, boxHeight / unit});
        slot.SetAnchoredPosition({middleX / unit, middleY / unit});
        auto& placed = slot.GetGameObject().AddComponent<KintsugiPieceView>();
        placed.parentTransform = &slot;
        placed.sprite = &SceneImage(slot.GetGameObject(), "Sprite", {boxWidth / unit, boxHeight / unit}, picture);
        placed.pieceOrientation = orientation;
        vase.vasePieces.push_back(&placed);
        // Kept as the piece's home, taken after the slot has its anchored position; PlacePieceNow
        // puts the piece back here.
        vase.vasePlacementPositions.push_back(slot.LocalPosition());

        // On the ground: smaller, tipped over to its side, with its shadow under it.
        RectTransform& lying = SceneRect(ground.GetGameObject(), "GroundPiece" + std::to_string(stage + 1), {boxWidth, boxHeight});
        // Centres the row: five stages give -2 to 2, and at a width of 240 the pieces lie 48
        // apart, from -96 to 96.
        const float spread = static_cast<float>(stage) - static_cast<float>(stages - 1) / 2;
        lying.SetAnchoredPosition({spread * width * 0.2f, 0});
        auto& loose = lying.GetGameObject().AddComponent<KintsugiPieceView>();
        loose.parentTransform = &lying;
        // Created before the shard's sprite so that the shard is drawn over its shadow.
        Platform::Engine::Image& oval = SceneImage(lying.GetGameObject(), "Shadow", {boxWidth * 0.36f, 9}, shadow, {1, 1, 1, 0.45f});
        oval.GetRectTransform()->SetAnchoredPosition({0, -6});
        loose.shadowSprite = &oval;
        loose.sprite = &SceneImage(lying.GetGameObject(), "Sprite", {boxWidth, boxHeight}, picture);
        // Only the sprite is shrunk and tipped, not the piece's root, so the shadow stays level
        // and keeps its own size.
        loose.sprite->GetGameObject().SetLocalScale({0.3f, 0.3f, 1});
        // The tilt varies from piece to piece: 8, -13, 18, then -8 for the first four stages.
        loose.sprite->GetGameObject().SetLocalRotationZ(static_cast<float>(orientation) * (8.0f + 5.0f * static_cast<float>(stage % 3)));
        loose.pieceOrientation = orientation;
        vase.groundPieces.push_back(&loose);
        vase.shadowSprites.push_back(&oval);
    }

    // The gold glue lines over the pieces: the vase's skeleton, on the gold material.
    vase.vaseSkeletonAnimationKeyword = vase.name.rfind("Kintsugi_", 0) == 0 ? vase.name.substr(9) : vase.name;
    // Stays null when no skeleton loads, and the vase is then shown without glue lines. The
    // keyword above drops a leading "Kintsugi_": "Kintsugi_Moon" would give "Moon", while a name
    // without that prefix is kept whole.
    vase.skeletonAnimation = nullptr;
    if (auto data = SkeletonAsset::Load("Skeletons/" + vase.name)) {
        RectTransform& glue = SceneRect(body.GetGameObject(), "Glue", {width, height});
        auto& skeleton = glue.GetGameObject().AddComponent<Platform::Engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(std::move(data));
        auto& graphic = glue.GetGameObject().AddComponent<Platform::Engine::SkeletonGraphic>();
        graphic.skeleton = &skeleton;
        if (vase.glow != nullptr) {
            // The material is made anew for this scene and has to exist before SetMaterialValues
            // writes the default fill into it. Without a glow the graphic keeps the material it
            // came with.
            vase.glow->material = std::make_shared<Platform::Engine::Material>("KintsugiGold");
            vase.SetMaterialValues(vase.glow->defaultFill, vase.glow->material.get());
            graphic.material = vase.glow->material;
        }
        vase.skeletonAnimation = &skeleton;
    }

    // The two panel masks at the vase's sides, between which the completion orb crosses, and the
    // orb's own space, laid over the screen's pixels (see GetAnimationModel).
    for (const bool left : {true, false}) {
        RectTransform& mask = SceneRect(scene.GetGameObject(), left ? "PanelMaskLeft" : "PanelMaskRight", {width * 0.3f, height});
        mask.SetAnchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 0});
        mask.SetPivot({0.5f, 0});
        mask.SetAnchoredPosition({0, height * 0.35f});
        // Both masks start switched off; GetAnimationModel hands them to the animation.
        mask.GetGameObject().SetActive(false);
        (left ? _panelMaskLeft : _panelMaskRight) = &mask;
    }
    // Needs a RectTransform on the view's own object. Without one _orbSpace stays null, and the
    // model later carries neither the orb nor its parent.
    if (GameObject* root = &GetGameObject(); root->GetComponent<RectTransform>() != nullptr) {
        _orbSpace = &SceneRect(*root, "OrbSpace", {0, 0});
        _orbSpace->SetAnchors({0, 0}, {0, 0});
        _orbSpace->SetPivot({0, 0});
        // The catalogue's gold orb at the size the flight's scales ask of it here (a hidden copy
        // that the completion copies in turn).
        const OrbVFXController* gold = _vfxConfig != nullptr ? _vfxConfig->GoldOrbVFXController() : nullptr;
        if (gold != nullptr) {
            // Works on an instance, so the scale set here does not touch the catalogue's orb.
            OrbVFXController& sized = GameObject::Instantiate(*gold, &_orbSpace->GetGameObject());
            if (sized.orbRt != nullptr) sized.orbRt->SetLocalScale({ORB_PIXELS, ORB_PIXELS, 1});
            sized.GetGameObject().SetActive(false);
            _goldOrb = &sized;
        }
    }
}

// Stage numbers count from 1 and the lists from 0: stage 1 is entry 0. A number of 0 or past the
// last piece is ignored.
void KintsugiPopupBackgroundView::PlacePieceNow(std::int32_t stageIndex) {
    if (_vase == nullptr) return;
    const std::int32_t i = stageIndex - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= _vase->vasePieces.size()) return;
    KintsugiPieceView* piece = _vase->vasePieces[static_cast<std::size_t>(i)];
    if (piece == nullptr || piece->parentTransform == nullptr) return;
    Platform::Engine::GameObject& root = piece->parentTransform->GetGameObject();
    if (root.ActiveSelf()) return;   // hovering since the stage's intro: the placement moves it
    root.SetActive(true);
    // Position and alpha are both set again, so the piece stands whole in its slot whatever an
    // animation did to it before.
    root.SetLocalPosition(_vase->vasePlacementPositions[static_cast<std::size_t>(i)]);
    if (piece->sprite != nullptr) BaseAnimation::SetImageAlpha(piece->sprite, 1);
    // The same shard must not be seen twice, so its copy on the ground goes as the one in the slot
    // appears.
    if (static_cast<std::size_t>(i) < _vase->groundPieces.size()) {
        if (KintsugiPieceView* loose = _vase->groundPieces[static_cast<std::size_t>(i)]; loose != nullptr && loose->parentTransform != nullptr) {
            loose->parentTransform->GetGameObject().SetActive(false);
        }
    }
}

// A clone of the template has to point at its own wall, water and vase parent; without this it
// would move the template's.
void KintsugiPopupBackgroundView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(foregroundTransform);
    map.Remap(backgroundTransform);
    map.Remap(vaseParentTransform);
}

void KintsugiPopupBackgroundView::Initialize(const KintsugiVaseConfig& vaseConfig, std::int32_t stageIndex, std::int32_t vaseIndex,
                                             VFXConfig* vfxConfig, AnimationConfig* animationConfig,
                                             BasePlatformHapticProvider* hapticProvider, std::function<void()> piecePlacedAction,
                                             float waitTime, SoundManager* soundManager) {
    // The fields are stored before BuildVaseScene and GetAnimationModel run, since those two read
    // them.
    _stageIndex = stageIndex;
    // The scene's own copy of the template: the animations move its pieces.
    const auto vase = vaseConfig.GetVaseTemplate(vaseIndex);
    // An unknown vase leaves _vase null. The scene then stays empty, and the later steps test for
    // that.
    _vase = vase != nullptr ? std::make_shared<KintsugiVaseView>(vase->Instance()) : nullptr;
    _hapticProvider = hapticProvider;
    _vfxConfig = vfxConfig;
    _animationConfig = animationConfig;
    _waitTime = waitTime;
    _piecePlacedAction = std::move(piecePlacedAction);
    _soundManager = soundManager;
    ++waterRenderersEnabled;
    BuildVaseScene();
    // A fresh animation, so nothing carries over from an earlier vase. Its initial state needs the
    // pieces, so it is set only after the scene is built.
    _animation = KintsugiBackgroundAnimation{};
    _animation.SetAnimInitialState(GetAnimationModel());
}

// Gathered again for each animation, so that the stage number and the orb space's scale are those
// of the moment. The model holds plain pointers into the scene and the vase, so it must not be
// used after Initialize has replaced them.
KintsugiBackgroundAnimationModel KintsugiPopupBackgroundView::GetAnimationModel() {
    KintsugiBackgroundAnimationModel model;
    model.stageIndex = _stageIndex;
    model.vase = _vase.get();
    model.vaseHeight = _vase != nullptr ? _vase->VaseHeight() : 0;
    model.WaitTimeForVaseSilhouette = _waitTime;
    model.foregroundTransform = foregroundTransform;
    model.backgroundTransform = backgroundTransform;
    model.vaseParentTransform = vaseParentTransform;
    if (_vase != nullptr) {
        const KintsugiVaseView& vase = *_vase;
        model.vaseTransform = vase.vaseTransform;
        model.vasePieces = vase.vasePieces;
        model.groundPieces = vase.groundPieces;
        model.vasePlacementPositions = vase.vasePlacementPositions;
        model.vaseShadowSprites = vase.shadowSprites;
        model.vaseMaterial = vase.vaseMaterial;
        model.vaseMeshRenderer = vase.vaseMeshRenderer;
        model.skeletonAnimation = vase.skeletonAnimation;
        model.vaseAnimationKeyword = vase.vaseSkeletonAnimationKeyword;
        model.kintsugiCompletedOrbMovementPreset = vase.orbMovementCurve;
    }
    model.panelMeshMaskLeft = _panelMaskLeft;
    model.panelMeshMaskRight = _panelMaskRight;
    if (_vfxConfig != nullptr) {
        model.pieceDissolveVFX = _vfxConfig->kintsugiPieceDissolveVFXController;
    }
    // The orb flies in the screen's pixels (the panel masks' world places): its space sits at the
    // screen's origin at the inverse of the scene's scale, and the orb is the catalogue's at
    // ORB_PIXELS times its size.
    if (_orbSpace != nullptr) {
        Platform::Engine::Vector2 origin;
        Platform::Engine::Vector2 axisX;
        Platform::Engine::Vector2 axisY;
        if (const auto* own = GetGameObject().GetComponent<Platform::Engine::RectTransform>()) own->GetWorldPlacement(origin, axisX, axisY);
        const float sx = std::hypot(axisX.x, axisX.y);
        const float sy = std::hypot(axisY.x, axisY.y);
        // Cancels the view's scale: an axis of length 2 gives a scale of 0.5. An axis of length 0
        // falls back to 1, which avoids a division by zero.
        _orbSpace->SetLocalScale({sx > 0 ? 1 / sx : 1, sy > 0 ? 1 / sy : 1, 1});
        _orbSpace->GetGameObject().SetPosition({0, 0, 0});
        model.viewParentTransform = _orbSpace;
        model.goldOrbVFXController = _goldOrb;
    }
    // The listeners may be called after the view is destroyed, so they hold a reference they can
    // test and not a bare this.
    const Platform::Engine::ObjectRef<KintsugiPopupBackgroundView> self(this);
    using Listener = Lanmere::Tandrel::Listener<void()>;
    model.hapticAction = Listener::FromCallable([self] {
        if (self) self.Get()->ChargingRoutine();
    });
    model.piecePlacementHapticAction = Listener::FromCallable([self] {
        if (self) self.Get()->TriggerPiecePlacementHaptic();
    });
    model.onPiecePlacementCompleted = Listener::FromCallable([self] {
        if (self) self.Get()->OnPiecePlacementCompleted();
    });
    model.vaseGlowAction = Listener::FromCallable([self] {
        if (self && self.Get()->_vase != nullptr) self.Get()->_vase->AnimateVaseGlowMaterial();
    });
    model.piecePlacedAction = _piecePlacedAction;
    model.soundManager = _soundManager;
    return model;
}

void KintsugiPopupBackgroundView::BackgroundOpeningAnimation() { _animation.AnimateBackgroundOpening(GetAnimationModel()); }

void KintsugiPopupBackgroundView::BackgroundIntroOpeningAnimation() { _animation.AnimateIntroBackgroundOpening(GetAnimationModel()); }

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundAnimation(std::int32_t stageIndex) {
    // Stored before the model is built, because GetAnimationModel copies the stage number from
    // this field.
    _stageIndex = stageIndex;
    return _animation.AnimateStageIntro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundTapAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    // Stages 1 to 4 play the ordinary outro; from 5 on the finished vase's animation takes over
    // and places the piece itself.
    if (stageIndex > 4) return KintsugiCompletedBackgroundAnimation(stageIndex);
    PlacePieceNow(stageIndex);   // a piece not hovering yet stands in its slot at once
    return _animation.AnimateStageOutro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::KintsugiCompletedBackgroundAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    PlacePieceNow(stageIndex);
    return _animation.AnimateFinalStage(GetAnimationModel());
}

void KintsugiPopupBackgroundView::AnimateAppear() { _animation.AnimateAppear(); }

// Without a provider the haptics are silently left out while the animations go on.
void KintsugiPopupBackgroundView::Haptic(int type) {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(static_cast<VibrationType>(type));
}

void KintsugiPopupBackgroundView::TriggerInitialTapHaptic() { Haptic(static_cast<int>(VibrationType::Success)); }
void KintsugiPopupBackgroundView::TriggerChargingHaptic() { Haptic(static_cast<int>(VibrationType::Light)); }
void KintsugiPopupBackgroundView::TriggerExtraChargingHaptic() { Haptic(static_cast<int>(VibrationType::Medium)); }
// The Failure pattern is used here for its feel and marks the end of charging, not an error.
void KintsugiPopupBackgroundView::TriggerChargingCompletedHaptic() { Haptic(static_cast<int>(VibrationType::Failure)); }
void KintsugiPopupBackgroundView::TriggerPiecePlacementHaptic() { Haptic(static_cast<int>(VibrationType::Heavy)); }

// Reached through the model's hapticAction. Stopping the pending wait first keeps a second start
// from running two chains of ticks side by side.
void KintsugiPopupBackgroundView::ChargingRoutine() {
    _chargingWait.Kill();
    TriggerInitialTapHaptic();
    ChargingStep(0, false);
}

// One tick of the routine: the half's haptic, then the curve's wait before the next tick; a wait
// of 0 or less leaves the half at once (the second half then starts at the same point in time).
void KintsugiPopupBackgroundView::ChargingStep(float elapsed, bool secondHalf) {
    const float end = secondHalf ? HAPTIC_DURATION : HAPTIC_DURATION / 2;
    // elapsed is the sum of the waits asked for, not a measured time. Passing it on to the second
    // half goes one call deep at most, because the second half ends the routine and does not start
    // another.
    if (elapsed >= end) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    if (secondHalf) {
        TriggerExtraChargingHaptic();
    } else {
        TriggerChargingHaptic();
    }
    // The curve runs over the whole duration, so the second half goes on reading it from where the
    // first half stopped and does not begin again at 0.
    const float wait = hapticCurve.Evaluate(elapsed / HAPTIC_DURATION);
    if (wait <= 0) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    // The handle is kept so that a new start or the destructor can stop the next tick.
    _chargingWait = Platform::Tween::DelayedCall(wait, [this, elapsed, wait, secondHalf] { ChargingStep(elapsed + wait, secondHalf); });
}

void KintsugiPopupBackgroundView::OnPiecePlacementCompleted() {
    // The log line appears only while the super user is active; the placement animation below does
    // not depend on it.
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) Platform::Engine::LogConsole::Info("OnPiecePlacementCompleted");
    if (_vase != nullptr) _vase->PlayPlacementAnimation();
}

}  // namespace Game
