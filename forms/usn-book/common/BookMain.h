#pragma once
// The book's main window: one button per part of the book, each opening the part's window
// modally, after a year gate that checks the working year against the edition; and the host's
// edition table of a book edition.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/usn-book/common/BookEdition.h"
#include "framework/ui/LxForm.h"

#include <functional>

class QLabel;

namespace usnbook {

// The two year-gate texts.
extern const char *const YearTextA;
extern const char *const YearTextB;

class TFormMain : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormMain(TBookDoc &Doc);
  TBookDoc &Doc;
  QLabel *LabelYear = nullptr;

  // The year gate, then the window; whether it was shown.
  bool ModalShow();
  // The year gate alone: whether the window may open (asking where the edition asks).
  bool YearGate();

  void BitBtnTitulClick();
  void BitBtnBookClick();
  void BitBtnSpravClick();
  void BitBtnRashClick();
  void BitBtnUbbItkiClick();
  void BitBtnRazdel4Click();
  void BitBtnTorgClick();
};

// The host's window hook: the main window over the document values; true when it was shown,
// the values then holding what the book gives back.
bool BookRun(const TBookEdition &Edition, kit::THost *Host, TDocValues &Values);

// The host's edition table of a book edition; Host answers the plug-in's host at each call,
// Changes its kind changes (none: the edition changes no kind).
kit::THostEdition HostEditionOf(const TBookEdition &Edition, const kit::THostRules &Rules,
                                std::function<kit::THost &()> Host);

// The kind changes between the two editions, converting nothing.
TKindTable BookKindTable();

} // namespace usnbook
