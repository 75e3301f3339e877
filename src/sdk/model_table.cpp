/*
 * Builds models from their configuration names and owns the loaded ones, with an index by id
 * beside the list that keeps load order.
 */
#include "sdk/model_table.h"

#include "sdk/base_models.h"

namespace sdk::backend {

std::unique_ptr<BaseModel> ModelTypes::Make(std::string_view type) const {
    auto it = _factories.find(std::string(type));
    return it == _factories.end() ? nullptr : it->second();
}

void ModelTypes::AddBaseTypes() {
    Add<Item>();
    Add<StoreItem>();
    Add<GameEvent>();
    Add<GameOffer>();
    Add<GameOfferGroup>();
    Add<Slot>();
    Add<Page>();
    Add<GameStoreBase>();
    Add<SegmentOption>();
    Add<ConditionalTemplate>();
}

bool ModelTable::Add(std::unique_ptr<BaseModel> model) {
    if (!model || model->unnyId.empty() || _byId.count(model->unnyId)) return false;
    // Indexed before the move, which leaves `model` null. The index points at the model itself, so
    // it stays valid when `_order` grows, until `Clear`.
    _byId[model->unnyId] = model.get();
    _order.push_back(std::move(model));
    return true;
}

const BaseModel* ModelTable::Find(std::string_view unnyId) const {
    auto it = _byId.find(std::string(unnyId));
    return it == _byId.end() ? nullptr : it->second;
}

void ModelTable::Clear() {
    _byId.clear();
    _order.clear();
}

}  // namespace sdk::backend
