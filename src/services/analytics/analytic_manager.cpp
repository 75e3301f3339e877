/*
 * Builds the list of analytics clients and starts them; the event functions that loop over this
 * list are generated in the class itself. Initialize reaches only clients already in the list, so
 * one added after the first enable stays uninitialised by the manager until Initialize runs again.
 */
#include "services/analytics/analytic_manager.h"

#include "services/analytics/adjust_analytic_client.h"
#include "services/analytics/bytebrew_analytic_client.h"
#include "services/analytics/firebase_analytic_client.h"
#include "services/analytics/ga_analytic_client.h"
#include "services/analytics/tavo_analytic_client.h"

namespace game {

AnalyticManager::AnalyticManager() : engine::Node("AnalyticManager") {}
AnalyticManager::~AnalyticManager() = default;

BaseAnalyticClient& AnalyticManager::AddClient(std::unique_ptr<BaseAnalyticClient> client) {
    _clients.push_back(std::move(client));
    // The reference stays valid when the list grows, because the vector moves the owning pointers
    // and not the clients.
    return *_clients.back();
}

void AnalyticManager::AddDefaultClients() {
    AddClient<BytebrewAnalyticClient>();
    AddClient<GAAnalyticClient>();
    AddClient<TavoAnalyticClient>();
    AddClient<FirebaseAnalyticClient>();
    AddClient<AdjustAnalyticClient>(AdjustAnalyticClient::DefaultTokens());
}

void AnalyticManager::Initialize() {
    for (auto& client : _clients) client->Initialize();
}

void AnalyticManager::OnFirstEnable() {
    if (_isAutoInitializeOnStart) Initialize();
}

}  // namespace game
