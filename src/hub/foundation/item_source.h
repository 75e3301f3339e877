#pragma once
// What the common item views need of the inventory: whether it is ready, the
// held amounts, each kind's icon and a signal on every change. The inventory
// registers itself here when the hub starts; views that find none show no
// icon and bind to nothing.
#include "engine/assets.h"
#include "engine/signal.h"
#include "hub/foundation/game_item.h"

namespace game {

class IItemSource {
public:
    virtual ~IItemSource() = default;
    /// The hub is ready (its start-up and remote configuration are done).
    virtual bool IsReady() const = 0;
    /// Whether the inventory defines this kind.
    virtual bool HasDefinition(GameItemType type) const = 0;
    virtual int GetItemQuantity(GameItemType type) const = 0;
    /// The kind's icon; empty when it has no definition.
    virtual engine::Sprite GetItemSprite(GameItemType type) const = 0;
    /// Raised with the changed item (its type and new amount).
    virtual engine::Signal<const GameItem&>& ItemChangedCallback() = 0;

    /// The registered source, or null (no hub yet).
    static IItemSource* Get();
    /// Registers or (with null) removes the source. The source outlives its registration.
    static void Set(IItemSource* source);
};

}  // namespace game
