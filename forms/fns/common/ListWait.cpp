/*
 * Shows a waiting text on a list, directly or just before a wrapped column fill runs.
 */
#include "forms/fns/common/ListWait.h"

#include "framework/ui/LxColLi.h"

namespace fns {

void ListWaitShow(TLxColLi &List) { List.TextShow("Ожидайте..."); }

TListFill ListFillWaiting(TListFill Fill) {
  return [Fill = std::move(Fill)](TLxMaster *M, TLxColLi *L) {
    ListWaitShow(*L);
    Fill(M, L);
  };
}

} // namespace fns
