#pragma once
// The ByteBrew analytics SDK as the game uses it, and a local implementation
// that records every call in analytics/bytebrew.jsonl.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

enum class ByteBrewProgressionType { Started, Completed, Failed };
enum class ByteBrewAdType { Interstitial, Reward };

/// Text parameters of a custom event, in the order given.
using ByteBrewParams = std::vector<std::pair<std::string, std::string>>;

/// What the ByteBrew client needs of its SDK. Main thread only.
class ByteBrew {
public:
    virtual ~ByteBrew() = default;
    /// Starts the SDK; it reports itself initialised on a later frame.
    virtual void InitializeByteBrew() = 0;
    virtual bool IsByteBrewInitialized() const = 0;
    /// `value` is sent with completed and failed progressions only.
    virtual void NewProgressionEvent(ByteBrewProgressionType type, const std::string& environment,
                                     const std::string& stage, float value = 0) = 0;
    virtual void NewCustomEvent(const std::string& name) = 0;
    virtual void NewCustomEvent(const std::string& name, const ByteBrewParams& params) = 0;
    virtual void TrackAdEvent(ByteBrewAdType type, const std::string& placement) = 0;
    virtual void TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                         const std::string& itemId, const std::string& category) = 0;
};

namespace bytebrew {
/// The installed SDK; the local one unless another was set.
ByteBrew& Get();
void Set(std::unique_ptr<ByteBrew> sdk);
std::unique_ptr<ByteBrew> MakeLocal();
}  // namespace bytebrew

}  // namespace sdk
