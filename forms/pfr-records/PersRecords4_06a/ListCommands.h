#pragma once
// The card commands of this plug-in's list windows (the packs and the persons of a pack):
// Add, Edit, Delete and Unlock with their buttons, keys and pictures, laid with Да and Выход
// into the menus, the list's popup menu and the tool bar.
#include "framework/ui/LxListWindow.h"

#include <array>
#include <functional>

class QPushButton;

namespace persrecords4_06a {

struct TCardCommand {
  TLxListCommand &Command;
  QPushButton *Button;
  std::function<void()> Run;
};

// In the order Add, Edit, Delete, Unlock.
void CardCommandsLay(TLxListWindow &Window, const std::array<TCardCommand, 4> &Commands);

} // namespace persrecords4_06a
