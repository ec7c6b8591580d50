#pragma once
// The declaration window of the fourth quarter of 2004: six field lists (the sender, the form
// description, Sections 1, 2, 2.1 and 3), one Section 2 whose every edit runs on into Section 3
// and Section 1; it checks nothing, and counts the organisation's card busy while open.
#include "forms/envd/ImputedDecl04c/Lists.h"
#include "forms/envd/ImputedDecl04c/Section2.h"
#include "forms/envd/common/D060FlatFile.h"
#include "forms/fns/common/SenderList05.h"

#include <memory>

class TLxBUse;

namespace kit {
class THost;
}

namespace imputeddecl04c {

// The flat file's window.
extern const fns::TFlatFileEdition FileWindow;

class TFormD043 : public fns::TOlderDeclEdit {
public:
  TFormD043(kit::THost &Host, TD060Use &Use, TDocValues &Values);
  ~TFormD043() override;

  std::unique_ptr<fns::TEFColLi_Sender05> ListF;
  std::unique_ptr<fns::TEFColLi_Desc0708> List0;
  std::unique_ptr<TEFColLi_D043_1> List1;
  std::unique_ptr<TEFColLi_D043_2> List2;
  std::unique_ptr<TEFColLi_D043_21> List21;
  std::unique_ptr<TEFColLi_D043_3> List3;

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // The values the flat file writes, as the lists hold them.
  envd::TD043Values FileValues() const;
  // "Доку&мент": the declaration as the lists hold it, saved or not, printed into the document
  // folder's "USN.rtf" and shown; true when it was handed to its viewer.
  bool DocumentPrint();
  // "Ф&айл": the flat file's window, handed the receiving office's name; nothing tested before.
  void FileRun();
};

// The window over the host's opened record.
bool D043Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace imputeddecl04c
