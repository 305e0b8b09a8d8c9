#pragma once
// The main window's menu tree: every item with its component name, caption,
// short-cut, hint and visibility.

#include <span>

class QMenuBar;

namespace vexa::ui {

struct MenuEntry {
  enum Flags : unsigned {
    None = 0,
    Hidden = 1,    // never visible, cannot be reached
    Submenu = 2,   // opens the entries of the next level below it
    NoAction = 4,  // carries no command at all
  };
  int level;             // 0 top-level menu, 1 its item, 2 an item of a submenu
  const char* name;      // component name, also the objectName
  const char* caption;   // "&" marks the access letter
  const char* shortcut;  // "Ctrl+O", or empty
  const char* hint;      // status-line text, or empty
  unsigned flags;
};

// The entries top to bottom; an entry's children follow it one level deeper.
std::span<const MenuEntry> MainMenuEntries();

// Fills the bar with the tree. Every item becomes a QAction and every submenu
// a QMenu (whose menuAction carries the same objectName).
void BuildMainMenu(QMenuBar& bar);

}  // namespace vexa::ui
