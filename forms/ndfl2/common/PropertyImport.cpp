/*
 * Takes the first record that a scan of Property.dbf delivers and turns it into values paired with
 * control names. The command asks the user, has the reader fill a fresh set of requisites, and
 * only when that succeeds hands the kind of payer to Face and then the pairs, in their order, to
 * Put. The reader does not touch the window: the control names in the pairs are the link between
 * the two.
 */
#include "forms/ndfl2/common/PropertyImport.h"

#include "forms/common/DbfUse.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <map>

namespace ndfl2 {

bool PropertyRequisitesRead(const std::string &MainFolder, TPropertyRequisites &Requisites,
                            bool NamesApart) {
  TDbfRun run;
  TDBF_Use table;
  // Without the product's folder the table is named as the product keeps it, never looked
  // for elsewhere, and the missing folder is told (house decision 4).
  const std::string name = "Property.dbf";
  if (MainFolder.empty()) {
    MsgCancel("RERuve - Сообщение", "\rОшибка открытия Базы Даных!\r" + name + "\r", "Отмена");
    return false;
  }
  // The name is appended directly, so MainFolder must end with its separator.
  table.FileNameSet(MainFolder + name);
  table.Run = &run;
  // A missing or unreadable table is named in its box and leaves the requisites as they were,
  // rather than emptying them (decision 12).
  if (!run.Present(table.FileName()))
    return false;
  std::map<std::string, std::string> first;
  // The fields are copied by name during the scan, and Stop is set at the first record so that a
  // later one does not overwrite them.
  table.OnScanRecord = [&](TRERuve &Record) {
    for (const char *f :
         {"FACE", "NAME", "INNCODE", "PRSUR", "PRNAME", "PRNAME2", "INN", "TEL", "PROFJOB",
          "PROFSUR", "PROFNAME", "PROFNAME2", "BOOKSUR", "BOOKNAME", "BOOKNAME2"})
      first[f] = Record.FieldValue(f);
    table.Stop = true;
  };
  table.Scan();
  const auto v = [&first](const char *Field) { return first[Field]; };
  // Only "Ф" means a person; any other text, an empty one too, gives an organisation.
  const bool person = v("FACE") == "Ф";
  Requisites.Face = person ? 1 : 0;
  // Both groups of names are listed whatever the payer is: for a person EditFirmName and EditKPP
  // are passed on as empty text, not left out.
  Requisites.Values = {
      {"EditFirmName", person ? "" : v("NAME")},
      {"EditKPP", person ? "" : v("INNCODE")},
      {"EditBusymanName", person ? v("PRSUR") : ""},
      {"EditBusymanName1", person ? v("PRNAME") : ""},
      {"EditBusymanName2", person ? v("PRNAME2") : ""},
      {"EditINN", v("INN")},
      {"EditTel", v("TEL")},
      {"EditSenderJob", v("PROFJOB")},
      {"EditSenderName", NamesApart ? v("PROFSUR")
                                    : v("PROFSUR") + " " + StrLeft(v("PROFNAME"), 1) + "." +
                                          StrLeft(v("PROFNAME2"), 1) + "."},
  };
  if (NamesApart)
    Requisites.Values.insert(Requisites.Values.end(), {{"EditSenderName1", v("PROFNAME")},
                                                       {"EditSenderName2", v("PROFNAME2")},
                                                       {"EditBookName", v("BOOKSUR")},
                                                       {"EditBookName1", v("BOOKNAME")},
                                                       {"EditBookName2", v("BOOKNAME2")}});
  return true;
}

void PropertyImportRun(const std::string &MainFolder, const std::function<void(int)> &Face,
                       const std::function<void(const char *, const std::string &)> &Put,
                       bool NamesApart) {
  if (MsgYesNo("Внимание!", "\rПроизвести загрузку реквизитов\rиз пакета программ \"Мирван\"?\r",
               "Да", "Нет") != mrYes)
    return;
  TPropertyRequisites r;
  if (!PropertyRequisitesRead(MainFolder, r, NamesApart))
    return;
  Face(r.Face);
  for (const auto &[control, value] : r.Values)
    Put(control, value);
}

} // namespace ndfl2
