#pragma once
// Closing a tax report window: "Сохранить" writes the report while the window is still open
// and hands the register its document values only when it was written; a close without
// saving asks first when something was changed.
#include "forms/common/HostEdition.h"

class QPushButton;
class TLxIni;

namespace fns {

class TTaxSender;

// Writes the report's settings card; when written, the document values the register keeps
// (organisation, year, period code, correction number, date) are taken from the title page.
// False, with every value left as it was, when the card could not be written.
bool TaxCardWrite(TLxIni &Ini, TTaxSender &Sender, TDocValues &Values);

// Whether a window closing with Result stays open: a close without saving while Changed asks
// whether to go back to save, and going back focuses Save.
bool TaxCloseKept(int Result, bool Changed, QPushButton *Save);

} // namespace fns
