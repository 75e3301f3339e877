#pragma once
// The place where the menu's dialogs plug in. A dialog type is registered once
// with a factory; the host makes it on its first show, prepares it the way
// every menu dialog is prepared (active, wired to the button feedback, hidden
// at once), runs the contents' dialog queues and hosts the live-ops offer
// popups, so that feature dialogs, queued dialogs and offers share one layer.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"
#include "liveops/offer_popup_service.h"

namespace game {

/// One per scene, over everything else of the screen. Dialogs it makes are its
/// children and die with it. Every button a made dialog holds gives the hub's
/// button feedback once per press; a dialog wires no feedback of its own.
class ScreenHost : public engine::Node, public IOfferPopupContainer {
public:
    using Factory = std::function<std::unique_ptr<Popup>()>;
    /// Builds an offer popup from its template; null when it cannot.
    using OfferFactory =
        std::function<IOfferPopup*(ScreenHost&, const engine::Json&, const OfferPtr&, OfferPopupService&)>;

    explicit ScreenHost(std::string name = "Popups");
    ~ScreenHost() override;

    /// Registers the factory of dialog type `T` (a later one replaces it).
    template <class T>
    static void Register(std::function<std::unique_ptr<T>()> make) {
        RegisterFactory(typeid(T), [make = std::move(make)]() -> std::unique_ptr<Popup> { return make(); });
    }
    template <class T>
    static bool IsRegistered() {
        return Factories().count(typeid(T)) > 0;
    }
    /// Registers how offer popups of a template kind (the template's "Template", or "kind") are made.
    static void RegisterOfferPopup(const std::string& kind, OfferFactory make);
    /// Switches the offer popups for every host of the run (on by default):
    /// while off no host offers itself, so every offer request is refused at
    /// once and its flow goes on. Scripts that test something else use it.
    static void SetOfferPopupsEnabled(bool enabled);
    static bool AreOfferPopupsEnabled();

    /// The dialog of type `T`, made and prepared on first use (hidden).
    /// Throws std::logic_error when no factory is registered for it.
    template <class T>
    T& Get() {
        return static_cast<T&>(GetOrMake(typeid(T)));
    }
    /// The dialog of type `T` when it has been made, else null.
    template <class T>
    T* Find() const {
        auto it = _made.find(typeid(T));
        return it == _made.end() ? nullptr : static_cast<T*>(it->second.Get());
    }
    /// Makes the dialog if needed and shows it with its show animation.
    template <class T>
    T& Show(std::function<void()> onHide = {}) {
        T& popup = Get<T>();
        popup.AnimateShow(std::move(onHide));
        return popup;
    }

    /// Replaces the hub's button feedback (tests).
    std::function<void()> ButtonFeedback;

    /// Prepares a dialog that its screen builds itself, as made ones are.
    void Prepare(Popup& popup);

    /// Shows a queue's dialogs one after another; each leaves the queue before
    /// it shows, so that its hide finds the next one. Dialogs gone while
    /// waiting are dropped. `queue` is asked afresh before each dialog: null
    /// stops the run (its content was hidden), and `finished` runs once the
    /// queue is empty. The run ends with `owner`.
    using PopupQueue = std::vector<engine::Ref<Popup>>;
    static void RunQueue(const engine::Object& owner, std::function<PopupQueue*()> queue,
                         std::function<void()> finished);

    /// Registers as the offer service's container, when live-ops run and at
    /// least one offer popup kind is registered (until then no offer can show,
    /// and the service says so to its callers).
    void AttachOffers();

    // IOfferPopupContainer: one dim behind the offers, under the other dialogs.
    void ShowBackground() override;
    void HideBackground() override;
    IOfferPopup* Instantiate(const engine::Json& asset, const OfferPtr& offer, OfferPopupService& service) override;
    bool IsBackgroundShown() const;
    /// Where offer popups go: above the dim.
    engine::Node& OfferLayer() { return _offerLayer; }

private:
    static void RegisterFactory(std::type_index type, Factory make);
    static std::map<std::type_index, Factory>& Factories();
    Popup& GetOrMake(std::type_index type);

    ui::Image& _dim;
    engine::Node& _offerLayer;
    std::map<std::type_index, engine::Ref<Popup>> _made;
    engine::Ref<OfferPopupService> _offers;
};

}  // namespace game
