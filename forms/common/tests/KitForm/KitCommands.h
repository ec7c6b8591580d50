#pragma once
// The commands of the kit's test plug-in's window, each a table over one engine of the kit: the
// check, the print, the electronic file with its barcode button. They read the document's
// values as the window holds them.
#include "forms/common/XmlStyles.h"

class QWidget;

namespace kit {
class THost;
}

namespace kitform {

// The keys of the values the commands read: the card's fields by their record keys, and the
// list's rows as the group "Строки" of items "Н" and "С".
inline constexpr char KeyName[] = "Ф_НАИМ";
inline constexpr char KeyINN[] = "Ф_ИНН";
inline constexpr char KeyDate[] = "Д_ДАТА";
inline constexpr char KeyNumber[] = "Д_НОМ";
inline constexpr char GroupRows[] = "Строки";

// The window's check; true when saving, printing or the file may go on.
bool CheckRun(QWidget *Window);
// The print written into the document folder's print file and shown.
bool PrintRun(kit::THost &Host, const TXmlData &Values);
// The electronic file window over the values.
void FileRun(kit::THost &Host, QWidget *Owner, const TXmlData &Values);

} // namespace kitform
