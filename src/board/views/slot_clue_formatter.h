#pragma once
// Line breaking of clue texts for languages whose words the label's own
// wrapping handles badly: words are placed greedily, a line closing before
// the word that would overflow it.
#include <functional>
#include <string>

#include "engine/ui/label.h"

namespace board {

/// Formats a clue into its label. Laying out waits until the label is shown.
class SlotClueFormatter {
public:
    explicit SlotClueFormatter(ui::Label& label) : _label(&label) {}
    void SetIsNeedFormat(bool value, bool autoFormat);
    void SetStrValue(std::string text, bool autoFormat);
    /// Formats when the label is live and the clue changed since the last layout.
    void TryFormatText();
    void FormatText(const std::string& text);
    /// Greedy lines: each closed line ends with a line break. `measure` gives a line's width.
    static std::string BreakLines(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure);
    bool IsNeedFormat() const { return _isNeedFormat; }

private:
    engine::Ref<ui::Label> _label;
    std::string _strValue;
    bool _isNeedFormat = false;
    bool _isDirty = false;
};

}  // namespace board
