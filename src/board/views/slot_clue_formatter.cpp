/*
 * Stores a clue and lays it out in its label, either with line breaks worked out here or with the
 * label's own wrapping. Setters mark the clue dirty, and TryFormatText does the work once the
 * label is visible and enabled.
 */
#include "board/views/slot_clue_formatter.h"

#include <algorithm>

#include "engine/text.h"

namespace board {

void SlotClueFormatter::SetIsNeedFormat(bool value, bool autoFormat) {
    _isNeedFormat = value;
    if (!value) return;
    _isDirty = true;
    if (autoFormat) TryFormatText();
}

void SlotClueFormatter::SetStrValue(std::string text, bool autoFormat) {
    _strValue = std::move(text);
    _isDirty = true;
    if (autoFormat) TryFormatText();
}

void SlotClueFormatter::TryFormatText() {
    ui::Label* label = _label.Get();
    // Returning here keeps the dirty flag, so a clue set while the label is hidden is laid out by
    // a later call.
    if (!label || !label->IsActiveInTree() || !label->IsEnabled() || !_isDirty) return;
    FormatText(_strValue);
    _isDirty = false;
}

std::string SlotClueFormatter::BreakLines(const std::string& text, float width,
                                          const std::function<float(const std::string&)>& measure) {
    std::string out, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        const std::string word = text.substr(start, space - start);
        start = space + 1;
        // Repeated, leading or trailing spaces give empty words, which are dropped.
        if (word.empty()) continue;
        const std::string candidate = line.empty() ? word : line + " " + word;
        // If five characters fit, "aa bb cc" becomes "aa bb" and "cc", each followed by a break.
        if (measure(candidate) > width) {
            out += line + "\n";  // a first word wider than the box leaves an empty line before it
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) out += line + "\n";
    return out;
}

void SlotClueFormatter::FormatText(const std::string& text) {
    ui::Label* label = _label.Get();
    if (!label) return;
    if (text.empty()) {
        label->SetText({});
        return;
    }
    auto style = label->GetStyle();
    if (_isNeedFormat) {
        style.wrap = false;
        style.size = std::min(style.size, 38.f);
        // The capped style is applied before breaking and also used for measuring, so the widths
        // match what the label draws.
        label->SetStyle(style);
        const float width = label->GetSize().x;
        label->SetText(BreakLines(
            text, width, [&style](const std::string& line) { return engine::text::MeasureWidth(line, style); }));
    } else {
        style.wrap = true;
        style.size = std::min(style.size, 48.f);
        label->SetStyle(style);
        label->SetText(text);
    }
}

}  // namespace board
