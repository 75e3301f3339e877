#pragma once
// A label that shows the time left to something and refreshes itself once a
// second of unscaled time while it is shown: the one countdown of the kit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/label.h"

namespace game {

/// Reads the seconds left from its source and writes them through its
/// format (by default the compact `IntExtension::FormatTime`). It refreshes
/// when the source is set, when it is shown, and then each second while it
/// stays shown, paused game or not; hidden, it does no work. The source
/// belongs to an owner: once the owner is gone the label stops and keeps its
/// last text. `Expired` fires on each refresh that reads 0 or less.
class CountdownLabel : public ui::Label {
public:
    using Format = std::function<std::string(int64_t seconds)>;
    CountdownLabel(std::string name, const engine::TextStyle& style, const engine::Layout& layout = engine::Fill());

    void SetSource(const engine::Object& owner, std::function<int64_t()> secondsLeft, Format format = {});
    void ClearSource();
    /// Reads the source now (a no-op without one, or once its owner is gone).
    void Refresh();
    bool IsTicking() const { return _tick.IsValid(); }

    engine::Signal<> Expired;

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartTick();

    std::weak_ptr<engine::Object::Life> _owner;
    bool _hasSource = false;
    std::function<int64_t()> _secondsLeft;
    Format _format;
    engine::Tween _tick;
};

}  // namespace game
