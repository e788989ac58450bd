#pragma once

#include <memory>
#include <vector>

#include "framework/pools/ArgumentClassPoolModel.h"
#include "framework/pools/ClassPoolModel.h"
#include "framework/pools/IClassPool.h"
#include "framework/pools/Pool.h"

namespace Lanmere::Tandrel::Pool {

// A pool of plain objects, made by the concrete pool's CreateInstance and made ready again by its
// ResetInstance: ClassPool<TItem> without a model, ClassPool<TItem, TModel> from one (its
// prespawned objects from the registration's default model). Building the pool prespawns the
// minimum count. The pool owns every object it made, for as long as it lives; deactivating and
// disposing of an object do nothing, so an object the pool did not make stays its owner's.
template <class TItem, class... TModel>
class ClassPool;

template <class TItem>
class ClassPool<TItem> : public Pool<TItem, Models::ClassPoolModel>, public IClassPool<TItem> {
public:
    void Build(const Models::ClassPoolModel& model) override {
        Collector<TItem, Models::ClassPoolModel>::Build(model);
        this->Prespawn(this->minimumCount);
    }
    TItem* Spawn() override { return Pool<TItem, Models::ClassPoolModel>::Spawn(); }

protected:
    TItem* CreateInternal() override {
        owned_.push_back(CreateInstance());
        return owned_.back().get();
    }
    void ResetInternal(TItem* obj) override { ResetInstance(obj); }
    void Deactivate(TItem*) override {}
    void Dispose(TItem*) override {}

    virtual std::unique_ptr<TItem> CreateInstance() = 0;
    virtual void ResetInstance(TItem* item) = 0;

private:
    std::vector<std::unique_ptr<TItem>> owned_;
};

template <class TItem, class TModel>
class ClassPool<TItem, TModel> : public Pool<TItem, TModel, Models::ArgumentClassPoolModel<TModel>>,
                                 public IClassPool<TItem, TModel> {
    using Base = Pool<TItem, TModel, Models::ArgumentClassPoolModel<TModel>>;

public:
    void Build(const Models::ArgumentClassPoolModel<TModel>& model) override {
        Collector<TItem, Models::ArgumentClassPoolModel<TModel>>::Build(model);
        this->Prespawn(this->minimumCount, model.DefaultModel);
    }
    TItem* Spawn(TModel model) override { return Base::Spawn(model); }

protected:
    TItem* CreateInternal(TModel model) override {
        owned_.push_back(CreateInstance(model));
        return owned_.back().get();
    }
    void ResetInternal(TItem* item, TModel model) override { ResetInstance(item, model); }
    void Deactivate(TItem*) override {}
    void Dispose(TItem*) override {}

    virtual std::unique_ptr<TItem> CreateInstance(TModel model) = 0;
    virtual void ResetInstance(TItem* item, TModel model) = 0;

private:
    std::vector<std::unique_ptr<TItem>> owned_;
};

}  // namespace Lanmere::Tandrel::Pool
