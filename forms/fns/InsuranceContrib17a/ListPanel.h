#pragma once
// What every list panel of the calculation has besides its columns: the keys Insert, Space and
// Delete, the buttons' pictures, and a change and a delete offered only for a selected entry.
class TLxMaster;

namespace insurancecontrib17a {

void ListPanelDress(TLxMaster &Master);

} // namespace insurancecontrib17a
