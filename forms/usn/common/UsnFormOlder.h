#pragma once
// The declaration window of the 2006 and 2007 simplified tax forms on the older editor: the
// sender, the form description, Sections 1 and 2 as field lists; in 2007 the budget code
// questions before "Сохранить" and "Ф&айл" and the next period.
#include "forms/fns/common/SenderList0708.h"
#include "forms/usn/common/UsnLists07.h"

#include <memory>

class QPushButton;
class TLxBUse;

namespace kit {
class THost;
}

namespace usn {

// What the 2006 and 2007 windows differ in.
struct TFormD060Of2007Edition {
  const TOlderListsEdition &Lists;
  int SenderKppKind;
  // The budget code questions (2007); without them every check passes (2006).
  bool KbkChecked;
  // "След. период" on the bar (2007).
  bool NextPeriod;
};

class TFormD060Of2007 : public fns::TOlderDeclEdit {
public:
  TFormD060Of2007(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                  const TFormD060Of2007Edition &Edition);
  ~TFormD060Of2007() override;

  const TFormD060Of2007Edition &Edition;
  std::unique_ptr<fns::TEFColLi_Sender0708> ListF;
  std::unique_ptr<TEFColLi_D060_1> List1;
  std::unique_ptr<TEFColLi_D060_2> List2;
  std::unique_ptr<TEFColLi_D060_0> List0;
  QPushButton *BitBtnPeriod = nullptr;

  void ListsLoad(TLxBInfo &Record);
  void ListsSave(TLxBInfo &Record);
  // The file identifier from the payer's numbers and the clock.
  void IdTick();
  bool CheckDeclaration();
  // The next period asked and set; line 120 takes 130 - 140.
  void PeriodNext();
};

// The window over the host's opened record.
bool D060Of2007Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TFormD060Of2007Edition &Edition);

} // namespace usn
