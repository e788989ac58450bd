#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "game/ui/sheets/SlidePopupColorData.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View { class Viewer; }

namespace Game {

class ColorProvider;
class IBannerController;
class MonoActionService;
struct ShowSlidePopupEvent;

// Opens the scene's bottom sheets and keeps them on a stack: the top one is shown, the ones below
// wait slid away (their dimming, if any, left as it is). A sheet gets sorting order depth x 10 and
// dims the screen only as the first of the stack. Opening a second sheet slides the first away;
// when the top one has closed it is popped and destroyed, the one below slides back, and then the
// request's close action runs (once per sheet). "ExitPopup" is refused while any sheet is open, and
// an id the content catalogue lacks opens nothing (logged).
//
// Sheets asked for by ShowSlidePopupEvent lower the banner once they are open, those opened by a
// direct OpenSlidePanel call do not; each sheet raises it at its close only when it lowered it, so a
// refused request never hides the banner and a direct call never raises it for someone else.
//
// The back key closes the shown sheet, one per press, from 0.5 s after the first sheet of the stack
// opened; the pending subscription is dropped when the stack empties first, and the controller
// never holds more than one back-key listener.
//
// A plain eager service of the menu's and the game's UI scene context, built with the sheet and
// the content catalogue templates (not owned; they outlive it). Main thread only.
class SlidePopupController : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float BACK_BUTTON_CHECK_DELAY = 0.5f;
    static constexpr int SORTING_ORDER_OFFSET = 10;
    static constexpr const char* EXIT_POPUP_ID = "ExitPopup";

    explicit SlidePopupController(const SlidePopupView* slidePopupView = &SlidePopupView::Template(),
                                  const SlidePopupContentData* contentData = &SlidePopupContentData::Default())
        : _slidePopupView(slidePopupView), _contentData(contentData) {}
    ~SlidePopupController();

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // The bus request: opens the sheet and, when it opened, lowers the banner for it.
    void OnSlidePanelOpen(const ShowSlidePopupEvent& event);
    // Opens a sheet for a direct caller (the banner is left alone); none when refused.
    SlidePopupView* OpenSlidePanel(const ShowSlidePopupEvent& event);
    void CloseCurrentInstance();
    void CheckBackButtonPressed();
    void OnCloseEnd(SlidePopupView& instance);
    SlidePopupColorData GetSlidePopupColorData() const;

    // The shown sheet, or none; how many sheets are open; whether the back key is watched.
    SlidePopupView* CurrentInstance() const;
    std::size_t OpenCount() const { return _instanceStack.size(); }
    bool IsListeningToBackKey() const { return listening_; }

private:
    struct Entry {
        Platform::Engine::ObjectRef<SlidePopupView> view;
        bool loweredBanner = false;
    };

    SlidePopupView* Open(const ShowSlidePopupEvent& event, bool lowersBanner);
    void StartListening();
    void StopListening();

    const SlidePopupView* _slidePopupView;
    const SlidePopupContentData* _contentData;
    Lanmere::Tandrel::View::Viewer* _viewer = nullptr;
    MonoActionService* _monoActionService = nullptr;
    ColorProvider* _colorProvider = nullptr;
    IBannerController* _bannerController = nullptr;
    std::vector<Entry> _instanceStack;   // the top is the last
    Platform::Engine::Color _fadeColor;
    Platform::Tween::Tween pendingListen_;
    bool listening_ = false;
};

}  // namespace Game
