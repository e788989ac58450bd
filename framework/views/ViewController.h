#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/views/IViewSource.h"
#include "framework/views/ViewModel.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Engine {
class Canvas;
class Component;
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View {

class ViewOperator;
class Viewer;

// View controllers: plain services of a context that open and close one view at a time.
// ViewController<> is the root every controller shares (the viewer, the current operator, the
// safe-area object, the parent controller); ViewController<TView, TModel> gets its view from its
// view source and builds it from a model; ViewController<TView> opens with a plain ViewModel.
template <class... T>
class ViewController;

template <>
class ViewController<> {
public:
    virtual ~ViewController() = default;

    void Inject(Injector& in);

    // Whether the view is placed inside a safe-area object, has a fade backdrop (read by the game's
    // popup layer), and whether its safe area leaves room for the bottom banner.
    virtual bool hasSafeArea() const = 0;
    virtual bool hasFade() const = 0;
    virtual bool affectedByBanner() const = 0;
    // Close the current operator through the viewer (animated, or at once); nothing without one.
    virtual void Close();
    virtual void CloseImmediately();

    // An operator that is opening, open or closing.
    bool isOpen() const;
    Platform::Engine::Canvas& canvas() const;
    // The heights the safe area leaves free at the top and bottom of the viewer's rectangle
    // (meaningful for controllers with a safe area).
    float topSafeAreaHeight() const;
    float bottomSafeAreaHeight() const;
    // A "SafeAreaAdjuster" object stretched over the viewer's rectangle, fitted to the safe area
    // (and the banner, when affectedByBanner); returns its rectangle.
    Platform::Engine::RectTransform* CreateSafeAreaAdjuster();

    const std::shared_ptr<ViewOperator>& viewOperator() const { return viewOperator_; }
    void SetViewOperator(std::shared_ptr<ViewOperator> op) { viewOperator_ = std::move(op); }
    ViewController<>* ParentViewController() const { return parentViewController; }
    Viewer* GetViewer() const { return viewer; }
    Platform::Engine::RectTransform* SafeAreaRect() const { return safeAreaRect.Get(); }

protected:
    ViewController() = default;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // What opening does that does not need the view's type, around spawning and building the view.
    // BeginOpen: nothing further (null) while the view is opening or open, or still waits in the
    // view queue; while it is closing, it turns back towards open (null). Otherwise a new operator
    // becomes the current one and is returned, with the object to spawn the view under: the
    // model's parent object for a child (null returned, logged, when the parent controller is not
    // open), a new safe-area object when the controller has one, else the viewer's rectangle.
    std::shared_ptr<ViewOperator> BeginOpen(const ViewModel& model, Platform::Engine::GameObject*& spawnParent);
    // After spawning: a child is linked to its parent, closing at once when the parent completes
    // closing.
    void LinkParent(const ViewModel& model);
    // After building: the operator's reset runs `reset`, and the viewer opens it now or queues it.
    void FinishOpen(const std::shared_ptr<ViewOperator>& op, const ViewModel& model, Listener<void()> reset);
    // Reset's parts before and after the view goes back to its source: the child link undone; then
    // the safe-area object destroyed and the parent and operator forgotten.
    void UnlinkParent();
    void ForgetOpening();

    Viewer* viewer = nullptr;
    Platform::Engine::ObjectRef<Platform::Engine::RectTransform> safeAreaRect;
    std::shared_ptr<ViewOperator> viewOperator_;
    ViewController<>* parentViewController = nullptr;
    bool spawned_ = false;  // a view was spawned for the current operator

private:
    Listener<void()> CloseImmediatelyListener() { return TANDREL_LISTENER(this, &ViewController<>::CloseImmediately); }
};

template <class TView, class TModel>
class ViewController<TView, TModel> : public ViewController<> {
public:
    void Inject(Injector& in) {
        in(_source);
        ViewController<>::Inject(in);
    }

    // Opens the view: nothing while it is opening or open; while it is closing, the same view turns
    // back towards open. Otherwise (closed) a new operator, a view spawned from the source (under
    // the parent controller's object for a child, inside a new safe-area object when the controller
    // has one, else under the viewer's rectangle), built from the model, and handed to the viewer
    // to open now or in its turn in the view queue. A child needs an open parent and closes at once
    // when its parent has completed closing. While a view spawned for the current operator still
    // waits in the view queue, opening again changes nothing (a second view would be spawned that
    // the controller could never close).
    virtual void Open(const TModel& model);
    // Fills the freshly spawned view from the model.
    virtual void Build(const TModel& model) = 0;

    TView* view() const { return view_.Get(); }
    void SetView(TView* view) { view_ = view; }

    // Runs when the operator completes closing: the child link to the parent is undone, the view
    // goes back to the source, the safe-area object is destroyed, and the operator is forgotten.
    void Reset();

protected:
    IViewSource<TView>* _source = nullptr;

private:
    Platform::Engine::ObjectRef<TView> view_;
};

// A controller whose views open with a plain ViewModel.
template <class TView>
class ViewController<TView> : public ViewController<TView, ViewModel> {
public:
    using ViewController<TView, ViewModel>::Open;

    // Opens now (forceOpen) or through the view queue with the priority.
    virtual void Open(bool forceOpen = false, std::int32_t queuePriority = 0) {
        this->Open(ViewModel(forceOpen, queuePriority));
    }
    // Opens as a child of an open controller, under the given object, at once.
    virtual void Open(ViewController<>* parentViewController, Platform::Engine::GameObject* parentTransform) {
        this->Open(ViewModel(parentViewController, parentTransform));
    }

    void Build(const ViewModel&) override { Build(); }
    virtual void Build() = 0;
};

template <class TView, class TModel>
void ViewController<TView, TModel>::Open(const TModel& model) {
    // Checked here rather than on the class, so that a controller's header can name a view and a
    // model that are only declared.
    static_assert(std::derived_from<TModel, ViewModel>, "a view controller's model derives from ViewModel");
    static_assert(std::derived_from<TView, Platform::Engine::Component>, "a view is a scene component");
    Platform::Engine::GameObject* spawnParent = nullptr;
    std::shared_ptr<ViewOperator> op = BeginOpen(model, spawnParent);
    if (op == nullptr) return;
    view_ = _source->Spawn(spawnParent);
    LinkParent(model);
    spawned_ = true;
    Build(model);
    FinishOpen(op, model, TANDREL_LISTENER(this, &ViewController::Reset));
}

template <class TView, class TModel>
void ViewController<TView, TModel>::Reset() {
    UnlinkParent();
    TView* spawned = view_.Get();
    view_.Reset();
    spawned_ = false;
    _source->Despawn(spawned);
    ForgetOpening();
}

}  // namespace Lanmere::Tandrel::View
