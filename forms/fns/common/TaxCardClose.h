#pragma once
// Closing a tax report window: "Сохранить" writes the report while the window is still open
// and hands the register its document values only when it was written; a close without
// saving asks first when something was changed.
#include "forms/common/HostEdition.h"

#include <functional>

class QPushButton;
class TLxBase;
class TLxIni;

namespace fns {

class TTaxSender;

// Writes the report's settings card; when written, the document values the register keeps
// (organisation, year, period code, correction number, date) are taken from the title page.
// False, with every value left as it was, when the card could not be written.
bool TaxCardWrite(TLxIni &Ini, TTaxSender &Sender, TDocValues &Values);

// Binds a report window to its settings card for the binder's life: the defaults load an empty
// card into the window and mark the report changed, a card read clears the mark and loads, a
// card written takes the window's values.
class TTaxCardBind {
public:
  TTaxCardBind(TLxIni &Ini, std::function<void(TLxBase &)> Load,
               std::function<void(TLxBase &)> Store, std::function<void(bool)> Mark);
  ~TTaxCardBind();
  TTaxCardBind(const TTaxCardBind &) = delete;
  TTaxCardBind &operator=(const TTaxCardBind &) = delete;

private:
  TLxIni &FIni;
};

// Whether a window closing with Result stays open: a close without saving while Changed asks
// whether to go back to save, and going back focuses Save.
bool TaxCloseKept(int Result, bool Changed, QPushButton *Save);

} // namespace fns
