#pragma once
// The advert mediation's description of one advert: what analytics receive
// with every impression and revenue report.
#include <string>

namespace sdk {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  ///< "REWARDED", "INTER", "BANNER"
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;  ///< US dollars
    bool operator==(const AdInfo&) const = default;
};

/// Why a load or a display failed.
struct AdError {
    int Code = 0;
    std::string Message;
};

}  // namespace sdk
