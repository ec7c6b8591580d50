#pragma once
// The card commands of this plug-in's list windows (the packs and the persons of a pack):
// Add, Edit, Delete and Unlock with their buttons, keys and pictures, laid with the window's
// choose and leave commands into the menus, the list's popup menu and the tool bar.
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

// How a window names its choose and leave commands: captions, the menu items' hint and the
// buttons' hint.
struct TChooseLeave {
  const char *Ok, *OkHint, *OkButtonHint;
  const char *Cancel, *CancelHint;
};

// In the order Add, Edit, Delete, Unlock.
void CardCommandsLay(TLxListWindow &Window, const std::array<TCardCommand, 4> &Commands,
                     const TChooseLeave &Names);

} // namespace persrecords4_06a
