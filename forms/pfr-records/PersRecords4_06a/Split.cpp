#include "forms/pfr-records/PersRecords4_06a/Split.h"

#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace persrecords4_06a {

namespace {

const std::string CR = "\r";

} // namespace

bool PackSplit(TKardUse &Kard, const std::string &PathJob, std::string &LastPackNumber,
               const TPackRow &Source, std::vector<std::string> &New) {
  New.clear();
  if (Source.Number.empty() || Source.Form == FormAdv)
    return false;
  TSpisUse use;
  use.FileNameSet(PackFileName(PathJob, Source.Number, Source.Form));
  if (!OsFileExists(use.FileName()))
    return false;
  if (use.CardCountGet() <= pfrlegacy::PackCardsMax) {
    MsgOK("Сообщение", CR + "Карточек в пачке не больше 200" + CR + "Разделять ее не нужно!" + CR,
          "OK");
    return false;
  }
  TLxBase source;
  source.FileNameSet(use.FileName());
  if (!source.BaseOpen())
    return false;
  bool ok = source.RecordGo(use.SysRecordCount);
  for (int32_t i = 0; ok && i < pfrlegacy::PackCardsMax; ++i)
    ok = source.RecordNext();
  // Source stands on the last card that stays; each round moves the next 200.
  while (ok && source.RecordNext() && source.RecordPrior()) {
    // A number whose person file is left over (a deleted pack's, kept) is passed by (fault
    // mended: the new pack would take the persons kept in that file beside the moved cards).
    int32_t number = IntOfStr(LastPackNumber);
    std::string name;
    do
      name = StrOfInt(++number);
    while (OsFileExists(PackFileName(PathJob, name, Source.Form)));
    int32_t kind = 0;
    std::string code;
    if (!PackRecordAdd(Kard, kind, code, name, Source.Category, Source.Form, Source.InfoType)) {
      pfrlegacy::PackNotCreatedShow("Разделение пачки прекращено.");
      break;
    }
    TSpisUse target;
    target.FileNameSet(PackFileName(PathJob, name, Source.Form));
    TLxBase file;
    file.FileNameSet(target.FileName());
    if (!target.BaseControl(true, true, true) || !file.BaseOpen()) {
      // A pack whose file cannot be made would stand in the list empty (house decision 7: the
      // split that stopped says so).
      Kard.CardDelete(0, code);
      pfrlegacy::PackNotCreatedShow("Разделение пачки прекращено.");
      break;
    }
    int32_t moved = 0;
    ok = pfrlegacy::CardsMoveIf(source, file, pfrlegacy::PackCardsMax, nullptr, moved);
    ok = file.BaseClose() && ok;
    if (moved == 0) {
      // Nothing moved: neither an empty pack nor its file stays behind.
      Kard.CardDelete(0, code);
      OsFileDelete(target.FileName());
    } else {
      New.push_back(name);
      LastPackNumber = name;
    }
    // A card that could not be moved stops the split and says so (house decision 7).
    if (!ok)
      MsgCancel("Внимание",
                CR + "Карточку пачки " + Source.Number + " не удалось перенести!" + CR + CR +
                    "Разделение пачки прекращено." + CR,
                "Отмена");
  }
  source.BaseClose();
  return ok && !New.empty();
}

} // namespace persrecords4_06a
