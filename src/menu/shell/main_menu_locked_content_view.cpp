/*
 * Builds a card with a padlock and a text whose level is filled in on request.
 */
#include "menu/shell/main_menu_locked_content_view.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

MainMenuLockedContentView::MainMenuLockedContentView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _lockedContentGO(Add<ui::Image>("LockedCard", theme::Panel, engine::Center({0, 80}, {820, 560}))),
      _lockedText(_lockedContentGO.Add<ui::Label>("LockedText", theme::Body, engine::Fill(60, 250, 60, 60))) {
    _lockedContentGO.Add<ui::Image>("Padlock", engine::Sprite::Emoji("\U0001F512"), engine::Top(50, {170, 170}))
        .SetRaycastTarget(false);
}

// Switches the card alone; this node's own active state is untouched.
void MainMenuLockedContentView::SetViewActive(bool value) { _lockedContentGO.SetActive(value); }

// Level 20 with the default English text gives "Reach level 20 to unlock Daily Challenges".
void MainMenuLockedContentView::UpdateLockedText(int level) {
    _lockedText.SetText(StringExtension::FormatArgs(LockedTextFormat.LocalizedValue(), level));
}

}  // namespace game
