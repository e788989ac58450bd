#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Game {

class BaseSlidePopupModel;
class SlidePopupView;

// The base of what a sheet shows: its template is copied under the sheet's content rectangle and
// then initialised with the sheet and the model the request carried. Every sender pairs a content
// type id with a model of that content's type; a content given a model of another type leaves its
// template as it is.
class SlidePopupContentView : public Platform::Engine::Component {
public:
    // The sheet that holds the content (none once it is gone).
    SlidePopupView* PopupView() const;

    virtual void Initialize(SlidePopupView& popupView, const std::shared_ptr<BaseSlidePopupModel>& slidePopupModel);

protected:
    SlidePopupContentView() = default;
    SlidePopupContentView(const SlidePopupContentView& other) = default;

private:
    Platform::Engine::ObjectRef<Platform::Engine::Component> popupView_;   // the sheet
};

}  // namespace Game
