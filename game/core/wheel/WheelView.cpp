/*
 * Builds the wheel's letters on a circle and runs their appearance, shuffling, resizing and combo
 * effects. Prepare builds a hidden wheel for a new game; PlayLevelBegin then shows it once, starts
 * the animations, hands the finished letters to the touch controller and has the created event
 * sent at the end of the frame. A letter's index in the letters vector is its slot, so shuffling
 * reorders that vector and moves the letters after it. The slot count is kept apart from the
 * number of letters, because a daily level may start with its last letter hidden and without a
 * slot of its own.
 */
#include "game/core/wheel/WheelView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/board/Letters.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/ShuffleButtonController.h"
#include "game/core/wheel/TouchController.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/daily/DailyLevelAsset.h"
#include "game/economy/items/ShuffleTutorialItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/BaseGameplayAnimationModel.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/WheelComboAnimation.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/shell/utilities/Extensions.h"
#include "game/telemetry/UserActionLogger.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Slots sit a little inside the circle the letters' centres would touch.
constexpr float SLOT_RADIUS_RATIO = 0.98f;

}  // namespace

// Slot 0 is at the top and the slots run clockwise, since sine gives x and cosine gives y. For a
// wheel of 500 and letters of 100 the radius is 200 * 0.98 = 196, so with four slots slot 0 is at
// (0, 196) and slot 1 at (196, 0). The slot count must not be zero.
Vector2 WheelView::SlotPosition(int slot, int slotCount, float wheelSize, float letterSize) {
    const double angle = 2 * std::numbers::pi * slot / slotCount;
    const double radius = (wheelSize - letterSize) / 2.0 * SLOT_RADIUS_RATIO;
    return {static_cast<float>(std::sin(angle) * radius), static_cast<float>(std::cos(angle) * radius)};
}

// The scale is interpolated between its two limits by the wheel's height. Heights outside the
// range are clamped, so they take the nearer limit instead of extrapolating.
float WheelView::BackgroundMargin(float wheelHeight) {
    const float t = std::clamp((wheelHeight - WHEEL_MIN_HEIGHT) / (WHEEL_MAX_HEIGHT - WHEEL_MIN_HEIGHT), 0.0f, 1.0f);
    return (WHEEL_BG_MIN_SCALE + (WHEEL_BG_MAX_SCALE - WHEEL_BG_MIN_SCALE) * t) * WHEEL_BG_OFFSET_MULTIPLIER;
}

// Brings the carried letter to the back, the index that is hidden at first, by swapping it with
// the last one: "ABCD" with "B" becomes "ADCB". If the letter occurs twice, the first occurrence
// is moved; if it does not occur, the order stays as it was.
std::string WheelView::OrderDailyLetters(const std::string& letters, const std::string& extraLetter) {
    if (extraLetter.empty() || letters.empty()) return letters;
    std::vector<std::string> order = SplitLetters(letters);
    const std::string carried = SplitLetters(extraLetter).front();
    const auto found = std::find(order.begin(), order.end(), carried);
    if (found == order.end()) return letters;
    std::swap(*found, order.back());
    std::string joined;
    for (const std::string& letter : order) joined += letter;
    return joined;
}

// Counts code points, not bytes, so a letter of several UTF-8 bytes counts once. Needs the game
// set by Prepare.
int WheelView::LetterCount() const { return static_cast<int>(Platform::Utf::CodePointCount(_game->L)); }

// An empty result means no letter is carried over. That covers a missing level service, no asset
// and an asset of another kind, as the cast of each gives null.
std::string WheelView::DailyExtraLetter() const {
    auto* levels = Resolve<BaseLevelService>(this, false);
    const auto* asset = levels != nullptr ? dynamic_cast<const DailyLevelAsset*>(levels->GetLevelAsset()) : nullptr;
    return asset != nullptr ? asset->extraLetterFromPreviousStage : std::string();
}

// -1 tells the animation that no letter is hidden; otherwise it is the last index, where
// OrderDailyLetters puts the carried letter.
int WheelView::GetDailyExtraLetterIndex() const {
    return _hideLastLetter ? LetterCount() - 1 : -1;
}

float WheelView::GetLetterSize() const {
    return wheelScaler->GetWheelSize() * LetterSizeFactor(LetterCount());
}

// Members injected with false may stay null, so each use checks them. The touch controller, which
// holds a WheelView pointer itself, is looked up only when the wheel is created or resized.
void WheelView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_levelInfo, false);
    in(_soundManager, false);
    in(_animationConfig, false);
    in(_vfxConfig, false);
    in(_hapticProvider, false);
    in(_userActionLogger, false);
    in.Lazy(_touchController);
}

// The letter order, the hidden-letter flag, the tutorial flag and the colours must be set before
// CreateWheel, which reads them all. The wheel is left inactive until PlayLevelBegin.
void WheelView::Prepare(const NewGameEvent& event) {
    _game = event.Game;
    _letterOrder.clear();
    _hideLastLetter = false;
    if (LevelInfo::GetGameMode() == GameMode::DailyMeta) {
        const std::string extra = DailyExtraLetter();
        _letterOrder = OrderDailyLetters(_game->L, extra);
        _hideLastLetter = !extra.empty() && !_game->L.empty();
    }
    if (_levelInfo != nullptr) _isTutorialLevel = _levelInfo->IsTutorialLevel();
    letterClickEnabled = false;
    // The remembered shuffle belongs to the previous letters and has their count, so it must not
    // be compared with the new ones.
    _prevPositions.reset();
    if (_colorProvider != nullptr) {
        _letterColor = _colorProvider->GetColor(ColorType::GameplayWheelLetterText);
        _selectedLetterColor = _colorProvider->GetColor(ColorType::GameplayWheelLetterSelectionText);
        _selectedBgColor = _colorProvider->GetColor(ColorType::GameplayWheelLetterSelectionBg, Alpha::Alpha100);
        _shuffleAlpha = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30).a;
    }
    InitializeShuffleButton();
    CreateWheel(true);
    _isPrepared = true;
    _beginPlayed = false;
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
}

// Plays once per Prepare: a repeated level begin, or one before any Prepare, does nothing.
void WheelView::PlayLevelBegin() {
    if (!_isPrepared || _beginPlayed) return;
    _beginPlayed = true;
    GetGameObject().SetActive(true);
    WheelInAnim();
    SetCombo();
}

// Collects what the appear and disappear animations need; the daily part is added only for the
// daily appearance. The letters are copied as pointers in their present slot order, so a later
// shuffle does not reorder the model.
std::shared_ptr<BaseGameplayAnimationModel> WheelView::MakeAnimationModel(bool daily) {
    auto model = std::make_shared<BaseGameplayAnimationModel>();
    model->wheelBg = wheelBg->GetGameObject().GetComponent<Platform::Engine::Image>();
    model->wheelRt = wheel;
    model->shuffleButtonImage = shuffleButtonImage;
    model->shuffleButtonRt = shuffleButtonRectTransform;
    model->letters.assign(letters.begin(), letters.end());
    // The animation may call back after the view is gone; the reference then yields null and the
    // callback does nothing.
    const Platform::Engine::ObjectRef<WheelView> alive(*this);
    model->letterClickEnable = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [alive] {
            if (WheelView* view = alive.Get()) view->SetLetterClickEnabled();
        },
        "SetLetterClickEnabled");
    if (_animationConfig != nullptr) model->appearAnimationPreset = _animationConfig->defaultAppearAnimation;
    if (!daily) return model;
    model->extraLetterIndex = GetDailyExtraLetterIndex();
    model->letterRippleVFX = _vfxConfig != nullptr ? _vfxConfig->ButtonRippleVFX() : nullptr;
    SoundManager* sound = _soundManager;
    model->letterAppearSound = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [sound] {
            if (sound != nullptr) sound->PlayDailyWheelLetterIncrease();
        },
        "PlayDailyWheelLetterIncrease");
    if (_animationConfig != nullptr) model->easeInAnimationPreset = _animationConfig->secondaryAppearAnimation;
    model->wheelScaler = wheelScaler;
    model->letterCount = LetterCount();
    return model;
}

// Starts the animations and announces the wheel straight away, not when they end. Shuffling is
// therefore on from here, while letter clicks wait for the callback that the animation model
// carries. HandleAnimationEnd runs through the wheel animation's end listener.
void WheelView::WheelInAnim() {
    for (Letter* letter : letters) letter->CalculateAngleVectors();
    const bool daily = LevelInfo::GetGameMode() == GameMode::DailyMeta;
    auto model = MakeAnimationModel(daily);
    BaseGameplayAnimation animation;
    if (daily) {
        // The daily letters move onto one slot more: the slot count follows them.
        if (_hideLastLetter) _slotCount = static_cast<int>(letters.size());
        animation.AnimateDailyLettersAppear(model).SetDelay(LETTER_APPEAR_DELAY);
    } else {
        animation.AnimateLetterAppear(model).SetDelay(_isTutorialLevel ? LETTER_APPEAR_DELAY_TUTORIAL : LETTER_APPEAR_DELAY);
    }
    OnCreated();
    const Platform::Engine::ObjectRef<WheelView> alive(*this);
    auto onEnd = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [alive] {
            if (WheelView* view = alive.Get()) view->HandleAnimationEnd();
        },
        "HandleAnimationEnd");
    animation.AnimateWheelAppear(model, _isTutorialLevel, onEnd)
        .SetDelay(_isTutorialLevel ? WHEEL_APPEAR_DELAY_TUTORIAL : WHEEL_APPEAR_DELAY);
}

// The button stays hidden until the shuffle tutorial is done. On a tutorial level it is not wired
// up here, even if it shows.
void WheelView::InitializeShuffleButton() {
    if (shuffleButtonRectTransform == nullptr) return;
    shuffleButtonRectTransform->GetGameObject().SetActive(TutorialInfo::GetTutorialDone(ShuffleTutorialItem{}));
    if (_isTutorialLevel) return;
    auto* controller = Resolve<ShuffleButtonController>(this, false);
    if (controller == nullptr) return;
    const Platform::Engine::Color color =
        _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30)
                                  : Platform::Engine::Color{1, 1, 1, _shuffleAlpha};
    BaseIconButtonModel model;
    using Listener = Lanmere::Tandrel::Listener<void()>;
    // Goes through TryToShuffle, so a click while shuffling is disabled has no effect.
    model.OnClick = TANDREL_LISTENER(this, &WheelView::TryToShuffle);
    model.OnPress = Listener::FromCallable(
        [this] {
            if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
        },
        "PlayButtonPressed");
    model.OnRelease = Listener::FromCallable(
        [this] {
            if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
        },
        "PlayButtonReleased");
    model.ButtonColorData = {color, color};
    controller->InitializeButton(model);
}

// Must run after CreateWheel, because the touch controller takes its letter radius from the
// finished wheel.
void WheelView::OnCreated() {
    if (TouchController* touch = _touchController.GetValue(false)) touch->HandleWheelCreated();
    shuffleEnabled = true;
    StartRoutine(SendCreatedAtEndOfFrame());
}

// The rectangle is read after the frame's end is reached, not when the wheel is created, so size
// changes made during the frame are included. The first value sent is height minus width: 200 for
// a wheel 600 wide and 800 high, negative for one wider than high.
Platform::Engine::Routine WheelView::SendCreatedAtEndOfFrame() {
    co_await Platform::Engine::EndOfFrame{};
    const auto rect = wheel->GetRect();
    SendEvent(this, WheelCreatedEvent{{}, rect.height - rect.width, wheel->AnchorMax()});
}

// Settles the daily letters on their final slots first. The hit point then moves down by half of
// what the height exceeds the width, 100 for a 600 by 800 wheel, before its world position is read
// for the event.
void WheelView::HandleAnimationEnd() {
    if (_hideLastLetter) RecalculateLetterPositions();
    if (rainHitPoint == nullptr || shuffleButtonRectTransform == nullptr) return;
    const auto rect = wheel->GetRect();
    const Vector2 at = rainHitPoint->AnchoredPosition();
    rainHitPoint->SetAnchoredPosition({at.x, at.y - 0.5f * (rect.height - rect.width)});
    const Vector2 centre = shuffleButtonRectTransform->WorldPosition();
    const Vector2 edge = rainHitPoint->WorldPosition();
    SendEvent(this, WheelRainHitPositionsEvent{{}, {centre.x, centre.y, 0}, {edge.x, edge.y, 0}});
}

// Spreads the letters over as many slots as there are letters. Five letters with one hidden were
// built 90 degrees apart on four slots and now stand 72 degrees apart. The angle vectors come in a
// second loop, once every letter is in its new place.
void WheelView::RecalculateLetterPositions() {
    const int n = static_cast<int>(letters.size());
    _slotCount = n;
    const float wheelSize = wheelScaler->GetWheelSize();
    const float letterSize = GetLetterSize();
    for (int i = 0; i < n; ++i) letters[i]->SetPosition(SlotPosition(i, n, wheelSize, letterSize));
    for (Letter* letter : letters) letter->CalculateAngleVectors();
}

void WheelView::OnTouchStarted() { FadeShuffleButton(0, 0.1f, true); }

void WheelView::OnTouchEnded() { FadeShuffleButton(_shuffleAlpha, 0.125f, false); }

// A fade still running is completed first, so the new one starts from its end value. After a tap
// shorter than the fade-out the button jumps to alpha 0 and fades in from there. A button that is
// missing or not visible in the hierarchy is left alone.
void WheelView::FadeShuffleButton(float alpha, float seconds, bool fadeOut) {
    if (shuffleButtonImage == nullptr || !shuffleButtonImage->GetGameObject().ActiveInHierarchy()) return;
    if (_shuffleButtonTween.IsActive()) _shuffleButtonTween.Complete();
    Platform::Engine::Image* image = shuffleButtonImage;
    const Platform::Engine::ObjectRef<Platform::Engine::Image> alive(*image);
    _shuffleButtonTween =
        Platform::Tween::To<float>([image] { return image->GetColor().a; },
                                   [alive](const float& a) {
                                       if (Platform::Engine::Image* target = alive.Get()) {
                                           auto color = target->GetColor();
                                           color.a = a;
                                           target->SetColor(color);
                                       }
                                   },
                                   alpha, seconds)
            .SetEase(fadeOut ? Platform::Tween::Ease::InOutSine : Platform::Tween::Ease::InOutCubic)
            .SetLink([alive] { return alive != nullptr; });
}

// Uses the plain model in daily mode too, as the daily fields serve the appearance only. Both
// animations share the model, and its completion callback hides the wheel if the view still
// exists.
void WheelView::GameEndAnimation() {
    auto model = MakeAnimationModel(false);
    const Platform::Engine::ObjectRef<WheelView> alive(*this);
    model->onCompleteCallback = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [alive] {
            if (WheelView* view = alive.Get()) view->GetGameObject().SetActive(false);
        },
        "HideWheel");
    BaseGameplayAnimation animation;
    animation.AnimateLetterDisappear(model);
    animation.AnimateWheelDisappear(model);
}

// Fills the model that the stage methods below reuse, so it has to run before them; until the
// first call they do nothing because there is no animation object. Without a glow image the effect
// works on the wheel's background.
void WheelView::SetCombo() {
    _comboAnimation = std::make_shared<WheelComboAnimation>();
    _comboModel.wheelBg =
        comboGlowImage != nullptr ? comboGlowImage : wheelBg->GetGameObject().GetComponent<Platform::Engine::Image>();
    _comboModel.comboStage1ParticlesIdle = comboStage1ParticlesIdle;
    _comboModel.comboStage2ParticlesIdle = comboStage2ParticlesIdle;
    _comboModel.comboStage2ParticlesIdleSoft = comboStage2ParticlesIdleSoft;
    _comboModel.comboStage1TransitionParticles = comboStage1TransitionParticles;
    _comboModel.comboStage2TransitionParticles = comboStage2TransitionParticles;
    _comboModel.comboLostCloudParticles = comboLostCloudParticles;
    _comboModel.wheelColor = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::GameplayWheelBg)
                                                       : Platform::Engine::Color{1, 1, 1, 1};
    _comboModel.useTestParams = _useComboTestParams;
    _comboAnimation->SetComboInitials(_comboModel);
}

void WheelView::AnimateComboStage1() {
    if (_comboAnimation) _comboAnimation->AnimateComboStage1(_comboModel);
}
void WheelView::AnimateComboStage2() {
    if (_comboAnimation) _comboAnimation->AnimateComboStage2(_comboModel);
}
void WheelView::AnimateComboDeactivate() {
    if (_comboAnimation) _comboAnimation->AnimateComboDeactivate(_comboModel);
}
// The controller passes its count of found words in a row, so the value is not limited to the two
// animated stages.
void WheelView::OnLastWordFound(int stage) {
    if (_comboAnimation) _comboAnimation->AnimateComboStageEnd(_comboModel, stage);
}

// Picks the order by priority. A tutorial level spells its first horizontal word clockwise from
// the top; a daily level keeps the prepared order, because shuffling could move the carried letter
// away from the hidden last index; other levels get a random order.
std::vector<std::string> WheelView::LetterOrder() const {
    if (_isTutorialLevel) {
        const auto first = std::find_if(_game->Words.begin(), _game->Words.end(),
                                        [](const Word& word) { return word.O == Orientation::Horizontal; });
        // One letter per slot: a word shorter or longer than the letters would leave slots
        // without a letter or drop letters.
        if (first != _game->Words.end() && Platform::Utf::CodePointCount(first->V) == Platform::Utf::CodePointCount(_game->L)) {
            return SplitLetters(first->V);
        }
        Platform::Engine::LogConsole::Error("Tutorial level's first horizontal word does not match its letters \"" +
                                            _game->L + "\"; the wheel uses the letters' own order.");
        return SplitLetters(_game->L);
    }
    if (!_letterOrder.empty()) return SplitLetters(_letterOrder);
    std::vector<std::string> order = SplitLetters(_game->L);
    Extensions::Shuffle(order);
    return order;
}

// Replaces all letters with new ones. The wheel's own size is settled first, since the background,
// the letter size and the slot radius are all derived from it.
void WheelView::CreateWheel(bool preloadSafe) {
    // The children are listed before the first is destroyed, and they go at once, so the container
    // is empty when the new letters are added.
    const auto children = letterContainer->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Platform::Engine::GameObject::DestroyImmediate(**child);
    }
    // An empty vector also makes OnRectTransformDimensionsChange return early while the wheel is
    // resized below.
    letters.clear();
    const int n = LetterCount();
    // From 8 letters on, the wheel gets its own top anchor and width. This has to precede the size
    // queries below, which would otherwise measure the old rectangle.
    if (n >= 8) {
        wheel->SetAnchorMax({wheel->AnchorMax().x, _magicWheelAnchorMaxY});
        wheel->SetSizeWithCurrentAnchors(0, _magicWheelWidth);
    }
    if (_colorProvider != nullptr) {
        if (auto* bgImage = wheelBg->GetGameObject().GetComponent<Platform::Engine::Image>()) {
            bgImage->SetColor(_colorProvider->GetColor(ColorType::GameplayWheelBg));
        }
        if (shuffleButtonImage != nullptr) {
            shuffleButtonImage->SetColor(
                _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha30));
        }
    }
    FitBackground();

    const std::vector<std::string> order = LetterOrder();
    if (_userActionLogger != nullptr) {
        std::string joined;
        for (const std::string& letter : order) joined += letter;
        _userActionLogger->SetInitialLetterOrder(joined);
    }
    // The hidden letter gets no slot of its own. With five letters there are four slots, and index
    // 4 comes to a full turn, the same place as slot 0, where the letter waits inactive until the
    // daily animation.
    const int slotCount = _hideLastLetter ? n - 1 : n;
    _slotCount = slotCount;
    const float wheelSize = wheelScaler->GetWheelSize();
    const float letterSize = GetLetterSize();
    _positions.assign(n, Vector3{});
    // The null entries mark the wheel as unfinished, so a size change during the loop does not
    // touch letters that do not exist yet.
    letters.assign(n, nullptr);
    for (int i = 0; i < n; ++i) {
        const Vector2 position = SlotPosition(i, slotCount, wheelSize, letterSize);
        Letter& letter = Platform::Engine::GameObject::Instantiate(*letterTemplate, letterContainer);
        // The name is the starting index, which is unique even when the same letter occurs twice.
        // DoShuffle compares orders by it.
        letter.GetGameObject().SetName(std::to_string(i));
        letter.GetGameObject().SetActive(true);
        letter.Initialize(this, position, {letterSize, letterSize}, order[i], _letterColor,
                          _selectedLetterColor, _selectedBgColor);
        letters[i] = &letter;
        _positions[i] = {position.x, position.y, 0};
        if (_hideLastLetter && i == n - 1) letter.GetGameObject().SetActive(false);
    }
    // Locks the wheel until it is shown: OnCreated turns shuffling on and the appear animation's
    // callback turns letter clicks on.
    if (preloadSafe) {
        for (Letter* letter : letters) letter->CalculateAngleVectors();
        shuffleEnabled = false;
        letterClickEnabled = false;
    }
}

void WheelView::FitBackground() {
    // The background is the circle the letters stand on: a square of the wheel's size, centred on
    // the wheel's rectangle (which may be taller or wider), reaching the margin beyond it.
    const auto rect = wheel->GetRect();
    const float margin = BackgroundMargin(rect.height);
    const float size = wheelScaler->GetWheelSize();
    const float insetX = (rect.width - size) / 2;
    const float insetY = (rect.height - size) / 2;
    // For a 600 by 800 wheel with a margin of 20 the insets are 0 and 100, giving offsets (-20,
    // 80) and (20, -80). With anchors stretched over the wheel, that is a 640 by 640 square.
    wheelBg->SetOffsetMin({insetX - margin, insetY - margin});
    wheelBg->SetOffsetMax({margin - insetX, margin - insetY});
}

// Refits a finished wheel to its new size without making new letters, so their order and the
// pointers held elsewhere stay valid.
void WheelView::OnRectTransformDimensionsChange() {
    // Nothing before the wheel is built, nor while it is (the 8-letter wheel is narrowed first).
    if (_game == nullptr || letters.empty() || _slotCount <= 0) return;
    if (std::find(letters.begin(), letters.end(), nullptr) != letters.end()) return;
    FitBackground();
    // Letters sit on their slots, sized to the wheel; a running shuffle reads the sizes each frame
    // and lands on the new slots.
    const float wheelSize = wheelScaler->GetWheelSize();
    const float letterSize = GetLetterSize();
    const int n = static_cast<int>(letters.size());
    for (int i = 0; i < n; ++i) {
        // Uses the stored slot count, not n, because the two differ while the daily letter is
        // hidden.
        const Vector2 position = SlotPosition(i, _slotCount, wheelSize, letterSize);
        letters[i]->Resize({letterSize, letterSize});
        if (!_shuffling) letters[i]->SetPosition(position);
        _positions[i] = {position.x, position.y, 0};
    }
    for (Letter* letter : letters) letter->CalculateAngleVectors();
    // The letter radius follows the new size; the sensitivity parameters do not depend on it and
    // are not fetched again.
    if (TouchController* touch = _touchController.GetValue(false)) touch->SetLetterRadius();
}

void WheelView::TryToShuffle() {
    if (shuffleEnabled) DoShuffle();
}

// Reorders the vector at once and then moves the letters to their new slots over time. The event
// with the new order goes out before any letter has moved.
void WheelView::DoShuffle() {
    if (_soundManager != nullptr) _soundManager->PlayShuffle();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    // True only if every slot holds the same letter object as after the last shuffle. Two equal
    // letters that traded places count as a different order.
    auto sameAsLastShuffle = [this] {
        for (std::size_t j = 0; j < letters.size(); ++j) {
            if (letters[j]->GetGameObject().Name() != (*_prevPositions)[j]) return false;
        }
        return true;
    };
    // The first shuffle after Prepare has no remembered order to avoid, so it may return the one
    // on show; later ones are drawn again until they differ from the last.
    Extensions::Shuffle(letters);
    // Fewer than two letters have a single order: asking for another would never end.
    while (letters.size() >= 2 && _prevPositions && sameAsLastShuffle()) Extensions::Shuffle(letters);
    std::string order;
    for (const Letter* letter : letters) order += letter->l;
    SendEvent(this, ShuffleUsedEvent{{}, order});

    const int n = static_cast<int>(letters.size());
    if (!_prevPositions) _prevPositions.emplace(n);
    // Start points are the letters' present places, so a shuffle begun during another continues
    // from where the letters are, without a jump.
    std::vector<Vector2> from;
    for (int j = 0; j < n; ++j) {
        (*_prevPositions)[j] = letters[j]->GetGameObject().Name();
        from.push_back(letters[j]->selfRectTransform->AnchoredPosition());
    }
    // Two routines at once would both set the letters' positions each frame, so the old one ends
    // first.
    if (_waitRoutine.IsRunning()) StopRoutine(_waitRoutine);
    _shuffling = true;
    _waitRoutine = StartRoutine(ShuffleWait(std::move(from)));
}

// Slides each letter from its start point to the slot of its new index. Sizes are read again every
// frame, so a resize on the way shifts the targets. The letters must not be replaced meanwhile, as
// the count is taken once at the start.
Platform::Engine::Routine WheelView::ShuffleWait(std::vector<Vector2> from) {
    const int n = static_cast<int>(letters.size());
    double elapsed = 0;
    while (elapsed < SHUFFLE_TIME) {
        co_await Platform::Engine::NextFrame{};
        elapsed += Platform::Engine::Application::Current().DeltaTime();
        const float wheelSize = wheelScaler->GetWheelSize();
        const float letterSize = GetLetterSize();
        // Capping at 1 makes the last step land exactly on the slot even if the frame overshoots
        // the time. Halfway, at t = 0.5, the eased value is already 0.75.
        const float t = static_cast<float>(std::min(elapsed / SHUFFLE_TIME, 1.0));
        const float eased = t * (2 - t);  // out-quad, the tweens' default ease
        for (int j = 0; j < n; ++j) {
            const Vector2 to = SlotPosition(j, n, wheelSize, letterSize);
            letters[j]->SetPosition({from[j].x + (to.x - from[j].x) * eased, from[j].y + (to.y - from[j].y) * eased});
        }
    }
    // From here a resize may place the letters itself again. The angle vectors are computed once
    // they are at rest, as those from before the shuffle no longer fit.
    _shuffling = false;
    for (Letter* letter : letters) letter->CalculateAngleVectors();
}

// A cloned view must point at its own copies of these objects, not at the source's. A new pointer
// member to a part of the cloned hierarchy needs a line here as well.
void WheelView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(wheelScaler);
    map.Remap(letterTemplate);
    map.Remap(letterContainer);
    map.Remap(wheelBg);
    map.Remap(wheel);
    map.Remap(shuffleButtonImage);
    map.Remap(lineContainer);
    map.Remap(shuffleImageRectTransform);
    map.Remap(shuffleButtonRectTransform);
    map.Remap(previewRectTransform);
    map.Remap(pulseParentRectTransform);
    map.Remap(rainHitPoint);
    map.Remap(comboGlowImage);
    map.Remap(comboStage1ParticlesIdle);
    map.Remap(comboStage2ParticlesIdle);
    map.Remap(comboStage2ParticlesIdleSoft);
    map.Remap(comboStage1TransitionParticles);
    map.Remap(comboStage2TransitionParticles);
    map.Remap(comboLostCloudParticles);
}

}  // namespace Game
