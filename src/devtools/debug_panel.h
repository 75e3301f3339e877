#pragma once
// The debug options panel: a dialog over every scene listing the categories
// of the option table; a category's page shows each option with its control
// (a run button, a switch, a number or text field, a choice that steps
// through the member names) and a line that tells what the last change did.
#include <string>
#include <vector>

#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"

namespace game {

class DebugOptions;
class DialogFrame;
struct DebugOption;

/// The panel. It reads every value from the table when a page shows and after
/// every change; a value the option refuses is shown in the status line and
/// the field goes back to the stored value.
class DebugPanel : public Popup {
public:
    explicit DebugPanel(DebugOptions& options);
    /// The categories page.
    void ShowCategories();
    /// A category's page; false when the table has no such category.
    bool ShowCategory(const std::string& category);
    const std::string& ShownCategory() const { return _category; }
    /// Runs or writes an option as its control does, then refreshes the page.
    void ApplyOption(const DebugOption& option, const std::string& value);
    void Refresh();

protected:
    void OnPopupPreshow() override { Refresh(); }

private:
    struct Row {
        const DebugOption* option;
        ui::TextField* field = nullptr;
        ui::Toggle* toggle = nullptr;
        ui::Button* choice = nullptr;
    };
    void ClearList();
    void ScrollToTop();
    void AddCategoryButton(const std::string& category);
    void AddOptionRow(const DebugOption& option);
    void SetStatus(std::string text);

    DebugOptions& _options;
    DialogFrame& _frame;
    ui::Button& _back;
    ui::Label& _status;
    ui::ScrollView& _list;
    ui::LayoutGroup& _column;
    std::string _category;
    std::vector<Row> _rows;
};

}  // namespace game
