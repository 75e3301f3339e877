/*
 * Makes the menu's dialogs by type, runs queues of them and hosts the offer popups. The registered
 * factories are static and shared by all hosts, while each host keeps references to the dialogs it
 * made itself. A first Show goes through GetOrMake, which calls the factory, adopts the result as
 * a child and prepares it hidden, before the show animation starts. Offers take another path:
 * AttachOffers hands the host to the offer service, and Instantiate picks the factory by the
 * template's kind.
 */
#include "menu/shell/screen_host.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"

namespace game {

namespace {
// A static inside the function is built on first use, so registrations that run during static
// initialization find the map ready.
std::map<std::string, ScreenHost::OfferFactory>& OfferFactories() {
    static std::map<std::string, ScreenHost::OfferFactory> factories;
    return factories;
}

bool& OfferPopupsEnabled() {
    static bool enabled = true;
    return enabled;
}

void Feedback() {
    if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
}
}  // namespace

ScreenHost::ScreenHost(std::string name)
    : engine::Node(std::move(name), engine::Fill()),
      // Reaches past the canvas, as a dialog's own shade does.
      _dim(Add<ui::Image>("OfferDim", theme::Flat(theme::Shade), engine::Fill(-400))),
      _offerLayer(Add<engine::Node>("Offers", engine::Fill())) {
    // While shown, the dim takes the presses itself, so they do not reach what lies beneath.
    _dim.SetRaycastTarget(true);
    _dim.SetActive(false);
}

ScreenHost::~ScreenHost() {
    // `_offers` is set only by AttachOffers, so a host that never attached, or whose service is
    // already gone, has nothing to report.
    if (auto* offers = _offers.Get()) offers->ContainerDestroyed(this);
}

std::map<std::type_index, ScreenHost::Factory>& ScreenHost::Factories() {
    static std::map<std::type_index, Factory> factories;
    return factories;
}

void ScreenHost::RegisterFactory(std::type_index type, Factory make) { Factories()[type] = std::move(make); }

void ScreenHost::RegisterOfferPopup(const std::string& kind, OfferFactory make) {
    OfferFactories()[kind] = std::move(make);
}

Popup& ScreenHost::GetOrMake(std::type_index type) {
    // An entry can outlive its dialog. Its reference is then empty, and the code below makes a new
    // dialog and overwrites the entry.
    if (auto it = _made.find(type); it != _made.end())
        if (Popup* made = it->second.Get()) return *made;
    auto factory = Factories().find(type);
    if (factory == Factories().end())
        throw std::logic_error(fmt::format("Screen host: no dialog registered for {}", type.name()));
    std::unique_ptr<Popup> made = factory->second();
    if (!made) throw std::logic_error(fmt::format("Screen host: the factory of {} made nothing", type.name()));
    // Ownership moves to the node tree here; `_made` keeps just a reference.
    auto& popup = static_cast<Popup&>(Adopt(std::move(made)));
    Prepare(popup);
    _made[type] = engine::Ref<Popup>(popup);
    return popup;
}

// Call it once per dialog: a second call would connect each button again and give two feedbacks
// per press. Buttons added after it get none. `ButtonFeedback` is looked up at press time, so it
// can be replaced later.
void ScreenHost::Prepare(Popup& popup) {
    popup.SetActive(true);
    std::vector<ui::Button*> buttons;
    popup.CollectAll(buttons);
    for (ui::Button* button : buttons)
        button->Clicked.Connect(*this, [this] { ButtonFeedback ? ButtonFeedback() : Feedback(); });
    popup.ImmediateHide();
}

namespace {
struct QueueRun {
    std::weak_ptr<engine::Object::Life> owner;
    std::function<ScreenHost::PopupQueue*()> queue;
    std::function<void()> finished;
};

// With a queue of A, a destroyed dialog and B, the first call drops the destroyed one, takes A out
// and shows it; A's hide calls this again for B, and B's hide finds the queue empty and runs
// `finished`. A null queue or a dead owner ends the run without `finished`.
void ShowNextInQueue(const std::shared_ptr<QueueRun>& run) {
    auto life = run->owner.lock();
    if (!life || !life->object) return;
    ScreenHost::PopupQueue* queue = run->queue();
    if (!queue) return;
    // Must come before the empty check, so that a queue holding nothing but destroyed dialogs
    // counts as finished.
    std::erase_if(*queue, [](const engine::Ref<Popup>& p) { return !p; });
    if (queue->empty()) {
        if (run->finished) run->finished();
        return;
    }
    // The reference is taken before the erase, which removes the queue's entry and not the dialog.
    Popup& popup = *queue->front();
    queue->erase(queue->begin());
    // The hide goes on with the queue once, however often it is called.
    auto continued = std::make_shared<bool>(false);
    popup.AnimateShow([run, continued] {
        if (*continued) return;
        *continued = true;
        ShowNextInQueue(run);
    });
}
}  // namespace

void ScreenHost::RunQueue(const engine::Object& owner, std::function<PopupQueue*()> queue,
                          std::function<void()> finished) {
    ShowNextInQueue(std::make_shared<QueueRun>(QueueRun{owner.GetLife(), std::move(queue), std::move(finished)}));
}

void ScreenHost::SetOfferPopupsEnabled(bool enabled) { OfferPopupsEnabled() = enabled; }
bool ScreenHost::AreOfferPopupsEnabled() { return OfferPopupsEnabled(); }

// The conditions are tested at the moment of the call, so offer kinds have to be registered before
// it.
void ScreenHost::AttachOffers() {
    // With no offer popup to make, the service must not think offers can
    // show: it would count impressions of popups nobody saw.
    if (OfferFactories().empty() || !OfferPopupsEnabled() || !LiveOpsSystem::IsInitialized()) return;
    auto* offers = LiveOpsSystem::Find<OfferPopupService>();
    if (!offers) return;
    _offers = engine::Ref<OfferPopupService>(offers);
    offers->SetOfferPopupContainer(this);
}

void ScreenHost::ShowBackground() { _dim.SetActive(true); }
void ScreenHost::HideBackground() { _dim.SetActive(false); }
bool ScreenHost::IsBackgroundShown() const { return _dim.IsActiveSelf(); }

IOfferPopup* ScreenHost::Instantiate(const engine::Json& asset, const OfferPtr& offer, OfferPopupService& service) {
    // The template's name, as the shop's templates are named.
    std::string kind = asset["Template"].AsString();
    // `kind` is a fallback, read only when `Template` gives an empty string.
    if (kind.empty()) kind = asset["kind"].AsString();
    auto it = OfferFactories().find(kind);
    if (it == OfferFactories().end()) {
        // The service goes on with the next offer.
        engine::log::Warning(fmt::format("Screen host: no offer popup of kind \"{}\"", kind));
        return nullptr;
    }
    return it->second(*this, asset, offer, service);
}

}  // namespace game
