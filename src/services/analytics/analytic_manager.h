#pragma once
// The one place feature code reports to: every event goes, unchanged, to each
// analytics client in list order.
#include <memory>
#include <vector>

#include "engine/node.h"
#include "services/analytics/base_analytic_client.h"

namespace game {

/// Owns the analytics clients and fans every event out to them, in the order
/// they were added, with the same argument values (the same payload object for
/// all). With `SetAutoInitializeOnStart` (the default) it initialises the
/// clients before its first frame; the hub initialises them again once the
/// publisher core has started. Lives with the hub. Main thread only.
class AnalyticManager : public engine::Node {
public:
    AnalyticManager();
    ~AnalyticManager() override;

    /// Appends a client; it receives every later event. Returns it.
    BaseAnalyticClient& AddClient(std::unique_ptr<BaseAnalyticClient> client);
    template <class T, class... A>
    T& AddClient(A&&... args) {
        return static_cast<T&>(AddClient(std::make_unique<T>(std::forward<A>(args)...)));
    }
    /// The five back ends of the game, in their usual order.
    void AddDefaultClients();
    int ClientCount() const { return static_cast<int>(_clients.size()); }
    BaseAnalyticClient& GetClient(int i) const { return *_clients[i]; }

    void SetAutoInitializeOnStart(bool value) { _isAutoInitializeOnStart = value; }

    /// `Initialize` of every client, in list order.
    void Initialize();

#define CASEBOOK_FORWARD_EVENT(name, params, args)       \
    void name params {                                   \
        for (auto& client : _clients) client->name args; \
    }
    CASEBOOK_ANALYTIC_EVENTS(CASEBOOK_FORWARD_EVENT)
#undef CASEBOOK_FORWARD_EVENT

    void OnFirstEnable() override;

private:
    std::vector<std::unique_ptr<BaseAnalyticClient>> _clients;
    bool _isAutoInitializeOnStart = true;
};

}  // namespace game
