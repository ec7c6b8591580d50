#pragma once
// "Ожидайте..." over a list while its columns are built: the text stands until the update
// bracket that rebuilds them closes.
#include <functional>

class TLxColLi;
class TLxMaster;

namespace fns {

// Writes "Ожидайте..." over the list.
void ListWaitShow(TLxColLi &List);
// A list's fill that writes "Ожидайте..." over it before Fill sets its columns.
using TListFill = std::function<void(TLxMaster *, TLxColLi *)>;
TListFill ListFillWaiting(TListFill Fill);

} // namespace fns
