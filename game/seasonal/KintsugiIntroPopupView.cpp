/*
 * Builds the vase-repair introduction's screen in code and plays one of its two forms. The
 * template function creates the doors, glows, emblem and texts and records them in the view's
 * fields; a clone copies those fields and RemapReferences points them at its own parts.
 * InitializeView then fills in the texts, has AnimationModel pack parts and callbacks into a fresh
 * model, and hands that to the animation, which returns the sequence to run. The sequence and the
 * per-frame value are held by the view, so that a new start or the destructor can stop them.
 */
#include "game/seasonal/KintsugiIntroPopupView.h"

#include <cstdint>
#include <string>
#include <utility>

#include "framework/listeners/Listener.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/Sound.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/SeasonalContent.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;

constexpr Color INTRO_PAPER{0.93f, 0.88f, 0.8f, 1};
constexpr Color INTRO_FRAME{0.36f, 0.22f, 0.16f, 1};
constexpr Color INTRO_GOLD{0.85f, 0.67f, 0.3f, 1};
// Zero alpha: each text made with this ink starts invisible and has to be faded in.
constexpr Color INTRO_INK{0.96f, 0.92f, 0.86f, 0};

// A door of the shoji: paper over the half of the screen, its wooden frame as a band at its inner edge.
RectTransform& IntroDoor(GameObject& root, const char* name, float from, float to) {
    Image& paper = TemplateLayout::AddImage(root, name, {from, 0}, {to, 1}, INTRO_PAPER);
    // The frame lies at the edge where the doors meet. The left door starts at exactly 0, so its
    // frame spans 0.94 to 1 of the door's own width; the right door starts at 0.5 and gets 0 to
    // 0.06.
    const float edge = from == 0 ? 0.94f : 0.0f;
    TemplateLayout::AddImage(paper.GetGameObject(), "Frame", {edge, 0}, {edge + 0.06f, 1}, INTRO_FRAME);
    // These anchors are fractions of the door, not of the screen: the first rail covers 0.25 to
    // 0.258 of its height.
    for (float y : {0.25f, 0.5f, 0.75f}) TemplateLayout::AddImage(paper.GetGameObject(), "Rail", {0, y}, {1, y + 0.008f}, INTRO_FRAME);
    return *paper.GetGameObject().GetComponent<RectTransform>();
}

// A soft glow of that colour, centred at `position` from the parent's middle, that takes no touches.
Image& IntroGlow(GameObject& parent, const char* name, Platform::Engine::Vector2 position, Platform::Engine::Vector2 size, Color colour) {
    RectTransform& rect = TemplateLayout::Centred(parent, name, position, size);
    Image& glow = rect.GetGameObject().AddComponent<Image>();
    glow.SetRaycastTarget(false);
    glow.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 64)));
    glow.SetColor(colour);
    return glow;
}

Text& IntroLine(GameObject& parent, const char* name, float y, int size) {
    Text& text = TemplateLayout::CentredText(parent, name, {0, y}, {340, 60}, size);
    text.SetColor(INTRO_INK);
    return text;
}

// Each animated part is stored in a field of the view as it is made, since later code reaches the
// parts through those fields and not by name. A new pointer field also needs a line in the copy
// constructor and in RemapReferences, and one in AnimationModel if the animation is to move it.
KintsugiIntroPopupView& MakeKintsugiIntroTemplate() {
    GameObject& root = GameObject::CreateTemplate("KintsugiIntroPopupView");
    auto& rootRect = root.AddComponent<RectTransform>();
    TemplateLayout::Stretch(rootRect);
    auto& view = root.AddComponent<KintsugiIntroPopupView>();
    view.panel = &rootRect;
    view.animatedCanvasGroup = &root.AddComponent<Platform::Engine::CanvasGroup>();
    // The shoji: its two doors, in a frame that slides and grows as they open.
    RectTransform& shoji = TemplateLayout::Centred(root, "Shoji", {0, 0}, {0, 0});
    TemplateLayout::Stretch(shoji);
    view.shojiParentTransform = &shoji;
    view.doorLeftTransform = &IntroDoor(shoji.GetGameObject(), "DoorLeft", 0, 0.5f);
    view.doorRightTransform = &IntroDoor(shoji.GetGameObject(), "DoorRight", 0.5f, 1);
    // The light between the doors: a warm glow over them that fades as they part, a bright one
    // at their seam that widens and fades, and a round one that the week's short opening shows.
    Image& doorGlow = TemplateLayout::AddImage(shoji.GetGameObject(), "DoorGlow", {0.3f, 0}, {0.7f, 1}, {1, 0.9f, 0.7f, 0.35f});
    doorGlow.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::SoftOval(64, 256)));
    view.doorGlow = &doorGlow;
    view.entranceGlow = &IntroGlow(shoji.GetGameObject(), "EntranceGlow", {0, 0}, {60, 420}, {1, 0.95f, 0.85f, 0.8f});
    view.doorGlowRadial = &IntroGlow(shoji.GetGameObject(), "DoorGlowRadial", {0, 0}, {320, 320}, {1, 0.9f, 0.7f, 0.6f});
    view.doorGlowRadial->GetGameObject().SetActive(false);

    // The presentation of the first introduction, over the closed doors.
    Image& dusk = TemplateLayout::AddImage(root, "Presentation", {0, 0}, {1, 1}, {0.12f, 0.09f, 0.08f, 1});
    view.presentationParentObj = &dusk.GetGameObject();
    GameObject& presentation = dusk.GetGameObject();
    RectTransform& glow = TemplateLayout::Centred(presentation, "IconGlow", {0, 120}, {220, 220});
    view.iconGlowImage = &glow.GetGameObject().AddComponent<Image>();
    view.iconGlowImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(110)));
    // The gold with its alpha replaced by zero, so the disc is in place but unseen at first.
    view.iconGlowImage->SetColor({INTRO_GOLD.r, INTRO_GOLD.g, INTRO_GOLD.b, 0});
    // A soft gold light behind the icon, swelling as the mended icon glows.
    view.overlayGlowImage = &IntroGlow(presentation, "OverlayGlow", {0, 120}, {120, 120}, {INTRO_GOLD.r, INTRO_GOLD.g, INTRO_GOLD.b, 0.35f});
    RectTransform& icon = TemplateLayout::Centred(presentation, "Icon", {0, 120}, {140, 140});
    view.iconCompletedImage = &icon.GetGameObject().AddComponent<Image>();
    // The event's emblem: the tutorial vase with every piece glued on; its pieces, which shatter
    // and come together again, and the gold lines that mend them.
    const auto vases = SeasonalContent::MakeKintsugiVaseConfig();
    if (vases != nullptr && vases->tutorialVase != nullptr) {
        const KintsugiVaseView& vase = *vases->tutorialVase;
        constexpr int ICON_PIXELS = 96;
        view.iconCompletedImage->SetSprite(Platform::Engine::Sprite::Create(
            KintsugiPopupBackgroundView::PaintVase(vase, static_cast<std::int32_t>(vase.stages.size()), ICON_PIXELS)));
        view.iconCompletedImage->SetPreserveAspect(true);
        view.iconCompletedImage->SetColor({1, 1, 1, 0});
        // The icon's picture fits its 140 × 140 box by its height (the vase is taller than wide).
        const float iconScale = 140.0f / (static_cast<float>(ICON_PIXELS) * vase.VaseHeight());
        const auto pieces = KintsugiPopupBackgroundView::PaintPieces(vase, ICON_PIXELS);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const auto& painted = pieces[k];
            // The piece's middle, scaled like its size, is its place in the whole vase. Using one
            // scale for both keeps neighbouring pieces touching without gaps.
            const Platform::Engine::Vector2 whole{painted.middleX * iconScale, painted.middleY * iconScale};
            RectTransform& rect = TemplateLayout::Centred(icon.GetGameObject(), "IconPiece" + std::to_string(k + 1), whole,
                                                          {static_cast<float>(painted.picture->Width()) * iconScale,
                                                           static_cast<float>(painted.picture->Height()) * iconScale});
            Image& piece = rect.GetGameObject().AddComponent<Image>();
            piece.SetRaycastTarget(false);
            piece.SetSprite(Platform::Engine::Sprite::Create(painted.picture));
            piece.SetColor({1, 1, 1, 0});
            // The piece list, both position lists and the rotations grow together, one entry for
            // each piece in every pass. Index k must mean the same piece in all four, so skipping
            // a piece has to skip all four pushes.
            view.iconPieces.push_back(&piece);
            view.assembledPiecePositions.push_back(whole);
            // Shattered: thrown out from the middle, the upper pieces higher, each turned its own way.
            const float side = k % 2 == 0 ? 1.0f : -1.0f;
            // Even pieces go right and up by 8, odd ones left and down by 8; the sideways throw
            // cycles through 34, 44 and 54. The second piece (k = 1) with its whole place at (10,
            // 20) lands at x = 10 - 44 = -34 and y = 32 - 8 = 24.
            view.shatteredPiecePositions.push_back({whole.x + side * (34.0f + 10.0f * static_cast<float>(k % 3)), whole.y * 1.6f + 8.0f * side});
            // The turn alternates in sign and grows with the index: 18, -27, 36, -45 for the first
            // four pieces.
            view.shatteredPieceZRotations.push_back(side * (18.0f + 9.0f * static_cast<float>(k)));
        }
        RectTransform& lines = TemplateLayout::Centred(icon.GetGameObject(), "AssembleLines", {0, 0}, {140, 140});
        view.iconAssembleLines = &lines.GetGameObject().AddComponent<Image>();
        view.iconAssembleLines->SetRaycastTarget(false);
        // The seams are painted at the same pixel size as the finished vase and shown in a box of
        // the same size with the aspect kept, so the gold lines fall on the joins. Changing one of
        // the two pictures alone would shift them apart.
        view.iconAssembleLines->SetSprite(Platform::Engine::Sprite::Create(KintsugiPopupBackgroundView::PaintSeams(vase, ICON_PIXELS)));
        view.iconAssembleLines->SetPreserveAspect(true);
        view.iconAssembleLines->SetColor({1, 1, 1, 0});
    } else {
        // Without a tutorial vase the emblem is a plain disc, transparent at first like the vase.
        // The piece, position and rotation lists then stay empty and iconAssembleLines stays null.
        view.iconCompletedImage->SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(70)));
        view.iconCompletedImage->SetColor({0.55f, 0.3f, 0.24f, 0});
    }
    view.upperTexts[0] = &IntroLine(presentation, "Upper1", 300, 20);
    view.upperTexts[1] = &IntroLine(presentation, "Upper2", -60, 20);
    view.upperTexts[2] = &IntroLine(presentation, "Upper3", -130, 20);
    view.titleText = &IntroLine(presentation, "Title", -40, 40);
    // The title is set here once and is not looked up by key; InitializeView replaces the other
    // texts but leaves this one.
    view.titleText->SetText("Kintsugi");
    view.sloganText = &IntroLine(presentation, "Slogan", -90, 20);
    view.lowerText = &IntroLine(presentation, "Lower1", -200, 18);
    return view;
}

}  // namespace

// Copies the part pointers as they are, so until RemapReferences has run they still name the
// source's parts. The model, the sequence and the per-frame value are left out on purpose of the
// list: a clone starts with nothing running. The ambient track is loaded here, so a view made by
// the default constructor, such as the template, has none.
KintsugiIntroPopupView::KintsugiIntroPopupView(const KintsugiIntroPopupView& other)
    : Cloneable(other),
      doorLeftTransform(other.doorLeftTransform),
      doorRightTransform(other.doorRightTransform),
      shojiParentTransform(other.shojiParentTransform),
      presentationParentObj(other.presentationParentObj),
      iconCompletedImage(other.iconCompletedImage),
      iconGlowImage(other.iconGlowImage),
      iconAssembleLines(other.iconAssembleLines),
      overlayGlowImage(other.overlayGlowImage),
      entranceGlow(other.entranceGlow),
      doorGlow(other.doorGlow),
      doorGlowRadial(other.doorGlowRadial),
      iconPieces(other.iconPieces),
      assembledPiecePositions(other.assembledPiecePositions),
      shatteredPiecePositions(other.shatteredPiecePositions),
      shatteredPieceZRotations(other.shatteredPieceZRotations),
      upperTexts(other.upperTexts),
      lowerText(other.lowerText),
      titleText(other.titleText),
      sloganText(other.sloganText),
      animatedCanvasGroup(other.animatedCanvasGroup),
      _ambientTrack(CompoundTrack::Load(AMBIENT_TRACK)) {}

// Stops both tweens, since the sequence moves parts of this view and both call back into the
// model's functions.
KintsugiIntroPopupView::~KintsugiIntroPopupView() {
    _sequence.Kill();
    _progress.Kill();
}

KintsugiIntroPopupView& KintsugiIntroPopupView::MakeTemplate() { return MakeKintsugiIntroTemplate(); }

// Goes through MemoTemplate to share one template, whereas MakeTemplate builds a new object tree
// at each call.
const KintsugiIntroPopupView& KintsugiIntroPopupView::Template() { return Platform::Engine::MemoTemplate<&MakeKintsugiIntroTemplate>(); }

// Can be called again on the same view: the old tweens are stopped before new ones replace them.
// IsFirstEver chooses between the long sequence with its presentation and the doors alone; both
// get the same completion handler.
void KintsugiIntroPopupView::InitializeView(const KintsugiIntroPopupModel& model) {
    using Lanmere::Corvane::Tools::Localization;
    // Stored before AnimationModel runs, because that method reads the ending hook and the sound
    // manager from _model.
    _model = model;
    _sequence.Kill();
    _progress.Kill();
    for (std::size_t i = 0; i < upperTexts.size(); ++i) {
        // The index starts at 0 but the keys at 1, so the three upper lines use KintsugiIntroText1
        // to KintsugiIntroText3 and the lower line below takes number 4.
        if (upperTexts[i] != nullptr) upperTexts[i]->SetText(Localization::GetText(LINE_KEY + std::to_string(i + 1)));
    }
    if (lowerText != nullptr) lowerText->SetText(Localization::GetText(std::string(LINE_KEY) + "4"));
    if (sloganText != nullptr) sloganText->SetText(Localization::GetText(SLOGAN_KEY));
    auto animationModel = AnimationModel();
    if (_model.IsFirstEver) {
        if (presentationParentObj != nullptr) presentationParentObj->SetActive(true);
        _sequence = _animation.AnimateKintsugiIntroductionSequence(animationModel);
        const auto update = _model.OnUpdate;
        // The tweened number itself is ignored; the tween serves as a frame clock that lasts as
        // long as the long sequence. The week's opening starts none, so OnUpdate is not called
        // there.
        _progress = Platform::Tween::Value<float>(0.0f, 1.0f, KintsugiIntroAnimation::INTRODUCTION_SECONDS, [update](const float&) {
            if (update) update();
        });
        // The whole popup fades in from nothing over a quarter of a second, in the long
        // introduction only.
        if (animatedCanvasGroup != nullptr) PresentationTweens::GroupAlpha(animatedCanvasGroup, 1, 0.25f).From(0.0f);
    } else {
        // The presentation is hidden because it would otherwise cover the doors, which are all
        // that the short form shows.
        if (presentationParentObj != nullptr) presentationParentObj->SetActive(false);
        _sequence = _animation.AnimateShojiDoorOpeningNoSlide(animationModel);
    }
    // The handler holds its own copy of the callback, so it does not need to reach through the
    // view when the sequence completes.
    const auto ended = _model.OnIntroEnded;
    _sequence.OnComplete([ended] {
        if (ended) ended();
    });
}

// Packs the view's parts, positions and hooks for the animation, which thus needs no knowledge of
// this class. A new model is made for each start, so callbacks from an earlier start are not
// carried over.
std::shared_ptr<KintsugiIntroAnimationModel> KintsugiIntroPopupView::AnimationModel() {
    auto model = std::make_shared<KintsugiIntroAnimationModel>();
    model->doorLeftTransform = doorLeftTransform;
    model->doorRightTransform = doorRightTransform;
    model->shojiParentTransform = shojiParentTransform;
    model->iconCompletedImage = iconCompletedImage;
    model->iconGlowImage = iconGlowImage;
    model->iconAssembleLines = iconAssembleLines;
    model->overlayGlowImage = overlayGlowImage;
    model->entranceGlow = entranceGlow;
    model->doorGlow = doorGlow;
    model->doorGlowRadial = doorGlowRadial;
    // The same images serve twice: one list is for moving and turning the pieces, the other for
    // their colour.
    model->iconPieceRectTransforms = iconPieces;
    model->iconPieceImages = iconPieces;
    model->assembledPositions = assembledPiecePositions;
    // The pieces begin where they end, in the whole vase; the shattered places lie between the
    // two.
    model->initialPiecePositions = assembledPiecePositions;
    model->shatteredPiecePositions = shatteredPiecePositions;
    model->shatteredPieceZRotations = shatteredPieceZRotations;
    model->titleText = titleText;
    model->sloganText = sloganText;
    const auto before = _model.OnBeforeIntroEnded;
    model->endingCallback = Lanmere::Tandrel::Listener<void()>::FromCallable([before] {
        if (before) before();
    });
    // The four text blocks: the story's three lines and the last one, each fading in at its own pace.
    const std::array<Text*, 4> blocks{upperTexts[0], upperTexts[1], upperTexts[2], lowerText};
    const std::array<float, 4> fadeIns{0.5f, 0.25f, 0.5f, 0.6f};
    // Both action tables follow the order of blocks and fadeIns, so index 3 is the lower text, its
    // 0.6 s fade and the fourth pair of actions. Reordering one table alone would fade the wrong
    // line.
    KintsugiIntroAnimationModel::Action* ins[] = {&model->fadeInText1Action, &model->fadeInText2Action, &model->fadeInText3Action,
                                                  &model->fadeInText4Action};
    KintsugiIntroAnimationModel::Action* outs[] = {&model->fadeOutText1Action, &model->fadeOutText2Action, &model->fadeOutText3Action,
                                                   &model->fadeOutText4Action};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The actions run later, at moments the animation picks, so the text is held through an
        // ObjectRef and tested at that time. A block without a text becomes an action that does
        // nothing.
        const Platform::Engine::ObjectRef<Text> text(blocks[i]);
        const float seconds = fadeIns[i];
        *ins[i] = Lanmere::Tandrel::Listener<void()>::FromCallable([text, seconds] {
            if (text) PresentationTweens::GraphicAlpha(text.Get(), 1, seconds);
        });
        *outs[i] = Lanmere::Tandrel::Listener<void()>::FromCallable([text] {
            if (text) PresentationTweens::GraphicAlpha(text.Get(), 0, 0.4f);
        });
    }
    model->soundManager = _model.SoundManager;
    return model;
}

// Points each copied part pointer at the clone's own part; a field left out would make the clone
// animate the part of its source. The base goes first with its own references. Positions and
// rotations are plain numbers measured within the icon, so they hold for the clone unchanged.
void KintsugiIntroPopupView::RemapReferences(const Platform::Engine::CloneMap& map) {
    IKintsugiIntroPopupView::RemapReferences(map);
    map.Remap(doorLeftTransform);
    map.Remap(doorRightTransform);
    map.Remap(shojiParentTransform);
    map.Remap(presentationParentObj);
    map.Remap(iconCompletedImage);
    map.Remap(iconGlowImage);
    map.Remap(iconAssembleLines);
    map.Remap(overlayGlowImage);
    map.Remap(entranceGlow);
    map.Remap(doorGlow);
    map.Remap(doorGlowRadial);
    for (Image*& piece : iconPieces) map.Remap(piece);
    for (Text*& text : upperTexts) map.Remap(text);
    map.Remap(lowerText);
    map.Remap(titleText);
    map.Remap(sloganText);
    map.Remap(animatedCanvasGroup);
}

}  // namespace Game
