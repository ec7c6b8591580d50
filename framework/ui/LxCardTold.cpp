#include "framework/ui/LxCardTold.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "platform/prompt/Prompt.h"

namespace {

void FileBox(const char *What, const std::string &Name) {
  MsgCancelTextLast("Внимание!", "Отмена",
                    std::string("\r") + What + "\r" + Name +
                        "\rПовторите попытку после устранения причин.\r");
}

// Every card of a settings file holds its code: a record after the system records
// without one is a card whose bytes were overwritten, maybe the one sought.
bool CardsCoded(TLxBase &Base, int32_t SysRecords) {
  std::string code;
  for (bool more = Base.RecordGo(SysRecords) && Base.RecordNext(); more; more = Base.RecordNext())
    if (!Base.FieldRead("К", code))
      return false;
  return Base.Error.Ok();
}

} // namespace

bool CardLoadTold(TLxIni &Ini) {
  bool found = false;
  {
    TLxBase base;
    const bool searched = Ini.OpenAndFind(base, "К", Ini.CardCode, found);
    // A file that cannot be searched cannot show its card either.
    if (!searched || (!found && !CardsCoded(base, Ini.SysRecordCount)))
      found = true;
    if (searched) {
      base.Error.Clear();
      base.BaseClose();
    }
  }
  if (Ini.CardLoadCall() || !found)
    return true;
  FileBox("Ошибка чтения файла:", Ini.FileName());
  return false;
}

bool CardSaveTold(TLxIni &Ini) {
  if (Ini.CardSaveCall())
    return true;
  FileBox("Ошибка записи файла:", Ini.FileName());
  return false;
}

bool RecordsReadTold(const std::string &Name, bool Records) {
  for (;;) {
    TLxBase base;
    base.FileNameSet(Name);
    if (!base.BaseOpen())
      return false;
    for (bool more = Records && base.RecordFirst(); more; more = base.RecordNext())
      if (!base.View())
        break;
    // Going to the system slot starts afresh: the records' walk is judged before it.
    bool read = base.Error.Ok();
    for (bool more = base.SystemSlotGo() && base.SlotNext(); more; more = base.SlotNext()) {
    }
    read = read && base.Error.Ok();
    base.Error.Clear();
    base.BaseClose();
    if (read)
      return true;
    if (MsgRetryAbort("LxBase - Сообщение", "\rОшибка чтения данных записи!\r" + Name + "\r",
                      "Повтор", "Отмена") != mrRetry)
      return false;
  }
}
