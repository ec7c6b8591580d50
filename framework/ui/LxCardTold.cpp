#include "framework/ui/LxCardTold.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "platform/prompt/Prompt.h"

namespace {

// The reason, where the system gave one, on a line of its own after the name.
void FileBox(const char *What, const std::string &Name, int Reason) {
  const std::string why = LxReasonText(Reason);
  MsgCancelTextLast("Внимание!", "Отмена",
                    std::string("\r") + What + "\r" + Name + (why.empty() ? "" : "\r" + why) +
                        "\rПовторите попытку после устранения причин.\r");
}

} // namespace

bool CardLoadKnown(TLxIni &Ini, bool &Read) {
  bool found = false;
  int reason = 0;
  {
    TLxBase base;
    const bool searched = Ini.OpenAndFind(base, "К", Ini.CardCode, found);
    reason = Ini.Reason();
    // A file that cannot be searched (one with a card overwritten among them) cannot show its
    // card either.
    if (!searched)
      found = true;
    if (searched) {
      base.Error.Clear();
      base.BaseClose();
    }
  }
  Read = Ini.CardLoadCall();
  if (Read || !found)
    return true;
  FileBox("Ошибка чтения файла:", Ini.FileName(), Ini.Reason() ? Ini.Reason() : reason);
  return false;
}

bool CardLoadTold(TLxIni &Ini) {
  bool read = false;
  return CardLoadKnown(Ini, read);
}

void ReadFailedTell(const TLxBUse &Use) {
  FileBox("Ошибка чтения файла:", Use.FileName(), Use.Reason());
}

bool CardSaveTold(TLxIni &Ini) {
  if (Ini.CardSaveCall())
    return true;
  FileBox("Ошибка записи файла:", Ini.FileName(), Ini.Reason());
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
    const std::string why = base.ReasonLine();
    base.Error.Clear();
    base.BaseClose();
    if (read)
      return true;
    if (MsgRetryAbort("LxBase - Сообщение", "\rОшибка чтения данных записи!\r" + Name + "\r" + why,
                      "Повтор", "Отмена") != mrRetry)
      return false;
  }
}
