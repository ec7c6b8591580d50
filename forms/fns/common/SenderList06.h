#pragma once
// The sender list of the 2006 declarations: the 2005 list with the taxpayer's telephone, which
// follows the sender's telephone, before the office the declaration goes to.
#include "forms/fns/common/SenderList05.h"

namespace fns {

enum TSender06Row {
  f6Tel = 23,
  f6OfficeTo = 24,
};

class TEFColLi_Sender06 : public TEFColLi_Sender05 {
public:
  TEFColLi_Sender06(QWidget *Panel, TD060Form &Owner);
};

} // namespace fns
