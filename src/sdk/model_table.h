#pragma once
// The loaded configuration: every model by id and, per type, in load order.
// Model types are registered by name before loading; the back end registers
// its own, the game adds its generated ones.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sdk/model.h"

namespace sdk::backend {

/// Factories of model types by configuration name.
class ModelTypes {
public:
    using Factory = std::function<std::unique_ptr<BaseModel>()>;
    template <class T>
    void Add() {
        _factories[T::ModelTypeName] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<BaseModel> Make(std::string_view type) const;
    bool Has(std::string_view type) const { return _factories.count(std::string(type)) > 0; }
    /// The back end's own types.
    void AddBaseTypes();

private:
    std::map<std::string, Factory> _factories;
};

/// Models by id, in the order they were read. Main thread only.
class ModelTable {
public:
    /// Adds a model; false (and nothing added) when its id is empty or taken.
    bool Add(std::unique_ptr<BaseModel> model);
    const BaseModel* Find(std::string_view unnyId) const;
    /// Every model of type T (or derived from it), in load order.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (auto& m : _order)
            if (auto* t = dynamic_cast<const T*>(m.get())) out.push_back(t);
        return out;
    }
    /// The first model of exactly or derived from type T, or null.
    template <class T>
    const T* First() const {
        for (auto& m : _order)
            if (auto* t = dynamic_cast<const T*>(m.get())) return t;
        return nullptr;
    }
    size_t Size() const { return _order.size(); }
    void Clear();
    const std::vector<std::unique_ptr<BaseModel>>& Models() const { return _order; }

private:
    std::vector<std::unique_ptr<BaseModel>> _order;
    std::unordered_map<std::string, const BaseModel*> _byId;
};

}  // namespace sdk::backend
