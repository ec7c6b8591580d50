/*
 * Turns personal cards of the personnel file into questionnaires. OrdelImport shows a picker laid
 * out by ImportDescriptor, then reads each chosen card and runs one automatic add for it. The card
 * is handed over through Job.ImportSource, which is set only while that add runs. ImportFormFill
 * maps a card's fields to the editor's controls, turning stored dates into display text on the
 * way.
 */
#include "forms/pfr-records/PersQuestionnaire06a/Import.h"

#include "forms/pfr-records/PersQuestionnaire06a/FormKardJob.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include "platform/prompt/Prompt.h"
#include <QComboBox>

namespace adv1 {

// Columns count from 0: the mark is 0, the surname 2, the certificate number 5 and the spacer 6.
// SearchColumn and the sorting loop below hold such positions, so adding or moving a column means
// adjusting them too.
TFormPeopDescriptor ImportDescriptor() {
  TFormPeopDescriptor d = {
      .FileName = "Main.LXB",
      .Caption = "Импорт из программы ОРДЕЛ (Штатовед)",
      .MissingText = "\rНет базы данных ОРДЕЛ (Штатовед)!\r",
      .ListHint = "Список личных карточек",
      .OKHint = "Выполнить импорт",
      .CancelHint = "Отмена импорта",
      .Columns =
          {
              PeopMarkColumn([](TPeopCard &Card) {
                return Card.Field("ФПФН").empty() ? std::string("0") : std::string();
              }),
              PeopNumberColumn("Таб.номер", TLxWidthKind::Weight, 10, ""),
              PeopNameColumn("Фамилия", "ФФ", true),
              PeopNameColumn("Имя", "ФИ", true),
              PeopNameColumn("Отчество", "ФО", true),
              PeopNameColumn("Номер свидетельства ПФР", "ФПФН", true),
              PeopSpacerColumn(),
          },
      .SearchColumn = 2,
      .SearchPanelHint = "Быстрый поиск",
      .SearchLabel = "Поиск по фамилии",
      .SearchEditHint = "Фамилия, которую требуется найти",
      .RowsOf = {},        // one row per card
      .ResultColumns = {}, // the codes alone
      .Allow = false,
      .Stag = false,
      .Marks200 = false,
      .CheckBox13 = false,
      .MarkAllOnShow = true,
      .Maximised = true,
      .Large = false,
      .MarksKept = true,
      .StagUnreadShown = false,
      .PeriodWithin = PeriodOverlaps, // no column counts service periods
  };
  // A click on a header takes its column through ascending, descending and unsorted.
  for (size_t col = 1; col <= 5; ++col)
    d.Columns[col].Column.SortMode = TLxSortMode::Cycle;
  return d;
}

void ImportFormFill(TFormKardJob &Form, TLxBInfo &Source) {
  auto v = [&](const char *Key) { return StrTrim(Source.FieldGet(Key, "")); };
  const std::pair<const char *, const char *> texts[] = {
      {"EditNumber", "ФН"}, {"EditName", "ФФ"},    {"EditName1", "ФИ"},   {"EditName2", "ФО"},
      {"EditTel", "ПТел"},  {"EditDocSer", "ФМс"}, {"EditDocNum", "ФМн"}, {"EditDocGive", "ФМв"}};
  for (const auto &[name, key] : texts)
    Form.TextPut(name, v(key));
  // The card counts the sexes from 1 and the combo box from 0, so "2" becomes index 1, female. A
  // card without the field falls back to "1" and gives index 0, male.
  Form.ComboBoxSex->setCurrentIndex(IntOfStr(Source.FieldGet("ФП", "1")) - 1);
  Form.TextPut("EditDateBorn", YMDToDateText(v("ФДр"), ""));
  // GSCitizenChange and GSDocChange take no argument, so each code has to be in the form before
  // its call.
  Form.CitizenCode = v("ФГ");
  Form.GSCitizenChange();
  Form.DocCode = v("ФМ");
  Form.GSDocChange();
  Form.TextPut("EditDocDate", YMDToDateText(v("ФМд"), ""));
  Form.TextPut("EditDateEdit", YMDToDateText(Form.Doc.Values[dvDate], ""));
  // The actual address uses the registration keys with "П" in front, so one index serves both.
  // These parts are copied untrimmed, unlike the values read through v.
  for (int i = 0; i < AddressPartCount; ++i) {
    Form.AddressRus[size_t(i)] = Source.FieldGet(AddressPartKeys[size_t(i)], "");
    Form.AddressFact[size_t(i)] =
        Source.FieldGet(std::string("П") + AddressPartKeys[size_t(i)], "");
  }
  Form.AddressRusShow();
  Form.AddressFactShow();
  const std::pair<const char *, const char *> born[] = {{"EditSpecialPFBornCountry", "ПМСН"},
                                                        {"EditSpecialPFBornRegion", "ПМРН"},
                                                        {"EditSpecialPFBornDistrict", "ПМЙН"},
                                                        {"EditSpecialPFBornTown", "ПМПН"}};
  for (const auto &[name, key] : born)
    Form.TextPut(name, Source.FieldGet(key, ""));
}

int OrdelImport(TAdvDoc &Doc, pfrrecords::TKardView &View, TKardJob &Job) {
  // The picker keeps the folder by reference.
  const std::string data = OrdelDataFolder(Doc.G());
  TFormPeop picker(ImportDescriptor(), Doc.G(), data);
  picker.List->Year = Doc.Values[dvYear];
  if (picker.CardsImportShow() != mrOK)
    return 0;
  int added = 0;
  for (const std::string &code : picker.ImportCodes) {
    TLxBInfo card;
    if (!picker.CardGet(code, card))
      continue;
    // The card lives for one pass of the loop, so the pointer is cleared right after the add and
    // before the break; otherwise the job would keep the address of a destroyed object.
    Job.ImportSource = &card;
    std::string newCode;
    int32_t error = 0;
    const bool ok = View.ItemAddAuto(0, newCode, error);
    Job.ImportSource = nullptr;
    // Adds made before the failure stay counted: if the third of five fails, the result is 2.
    if (!ok)
      break;
    ++added;
  }
  return added;
}

} // namespace adv1
