#pragma once
// The commands of the kit's test plug-in that reach outside modules as their callers do: each
// loads its module for one use (its missing-module box when it is not there), hands it the
// log settings, the icon and the folders, activates it, runs its window over the document's
// values and gives it back. On true the values are stored into the document's record.
#include <functional>
#include <string>

class QHBoxLayout;
class QWidget;
class TLxBInfo;

namespace kit {
class THost;
}

namespace kitform {

// The record keys of the values: the 13 of one period of service and the 21 parts of an
// address in their exchange order, and the identity document kind.
inline constexpr const char *PeriodKeys[13] = {"С1",  "С2", "СТ",  "СО",  "СС",  "СС1", "СС2",
                                               "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};
inline constexpr char KeyDocKind[] = "ФМ";

// A period of service in ServicePeriods08a, told the document's year.
bool ServicePeriodEdit(kit::THost &Host, TLxBInfo &Record);
// An address in AddrDir07a, with the document folder's settings file.
bool AddressEdit(kit::THost &Host, TLxBInfo &Record);
// An identity document kind chosen in DbfAccess08a from the System folder's Document.cod;
// Name is the chosen kind's name.
bool DocKindChoose(kit::THost &Host, TLxBInfo &Record, std::string &Name);
// The buttons of the three commands into Row of Window, over the record Record gives.
void OutsideButtonsAdd(QWidget *Window, QHBoxLayout *Row, kit::THost &Host,
                       const std::function<TLxBInfo &()> &Record);

} // namespace kitform
