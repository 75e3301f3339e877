#pragma once
// The Adjust attribution SDK as the game uses it, and a local implementation
// that records every call in analytics/adjust.jsonl.
#include <memory>
#include <string>

namespace sdk {

/// An attribution event, identified by its event token.
struct AdjustEvent {
    std::string token;
    explicit AdjustEvent(std::string eventToken) : token(std::move(eventToken)) {}
};

/// The revenue of one shown advert.
struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network, adUnit, placement;
    explicit AdjustAdRevenue(std::string sourceName) : source(std::move(sourceName)) {}
    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
};

class Adjust {
public:
    virtual ~Adjust() = default;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

namespace adjust {
Adjust& Get();
void Set(std::unique_ptr<Adjust> sdk);
std::unique_ptr<Adjust> MakeLocal();
}  // namespace adjust

}  // namespace sdk
