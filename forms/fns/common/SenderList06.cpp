/*
 * Turns on the 2005 list's telephone row, which makes the receiving office row 24.
 */
#include "forms/fns/common/SenderList06.h"

namespace fns {

TEFColLi_Sender06::TEFColLi_Sender06(QWidget *Panel, TD060Form &Owner)
    : TEFColLi_Sender05(Panel, Owner, true) {}

} // namespace fns
