#pragma once

namespace game {

/// Lets a full-screen flow (an advert, a store dialog) tell the hub not to
/// show the resume advert when the application comes back from it. The hub
/// resets every flag after each resume check.
class IAppOpenPauseIgnorer {
public:
    virtual ~IAppOpenPauseIgnorer() = default;
    virtual bool IsAppOpenPausing() const = 0;
    virtual void SetIsAppOpenPausing(bool value) = 0;
};

}  // namespace game
