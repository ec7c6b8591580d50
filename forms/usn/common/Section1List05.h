#pragma once
// Section 1 of the 2005 to 2007 simplified tax declarations: the budget codes, OKATO codes and
// the tax to pay or to reduce, twice. A budget code row offers its codes while it is empty and
// takes typed digits once it holds one. The editions differ in two captions and the codes.
#include "forms/fns/common/OlderDeclEdit.h"

#include <utility>
#include <vector>

namespace usn {

enum TSection1Row {
  u1Kbk = 0,
  u1Okato = 1,
  u1Pay = 2,
  u1KbkReduce = 3,
  u1OkatoReduce = 4,
  u1Reduce = 5
};

using TKbkChoices = std::vector<std::pair<const char *, const char *>>;

// What the editions' Sections 1 differ in.
struct TSection1Edition {
  const char *PayCaption;    // line 030
  const char *ReduceCaption; // line 060
  TKbkChoices Kbk;           // line 010
  TKbkChoices KbkReduce;     // line 040
};

extern const TSection1Edition Section1Of2005, Section1Of2006, Section1Of2007;

class TEFColLi_D060_1 : public fns::TEFColLi_D060 {
public:
  TEFColLi_D060_1(QWidget *Panel, fns::TD060Form &Owner, const TSection1Edition &Edition);
  const TSection1Edition &Edition;
  void RowsLoad(TLxBInfo &Record);
  void RowsSave(TLxBInfo &Record) const;
  void ValueEditEnd(int Col, int Row) override;
};

} // namespace usn
