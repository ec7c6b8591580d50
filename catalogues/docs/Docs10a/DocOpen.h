#pragma once
// What opening a document and changing its kind share: the settings a plug-in is handed from
// the slot, the card copies of the kind and the organisation in the document folder, and the
// card window's state once the plug-in changed the document beyond recall.
#include "framework/modules/MyDll.h"

#include <string>

class QWidget;

namespace docs10a {

struct THeadVarItem;
class TFormMainCard;

// The slot's folders, files, log, viewer and the card's organisations module, with the
// module's parameter.
TFormSettings FormSettingsOf(const THeadVarItem &Slot, const std::string &Param);

// The form module of the card's kind (Change: its change module) and the module's parameter.
// A field the kind card lacks counts as empty; false, silently, when the kinds catalogue is
// not there or does not hold the kind.
bool KindModuleGet(TFormMainCard &Card, const THeadVarItem &Slot, bool Change, std::string &Module,
                   std::string &Param);

// The kind and organisation cards of the window written into the document folder.
void CardCopiesWrite(TFormMainCard &Card, const THeadVarItem &Slot);

// Отменить off, Esc through Сохранить, the focus on Focus: from now on the window asks before
// it closes without saving.
void DocumentChanged(TFormMainCard &Card, QWidget *Focus);

} // namespace docs10a
