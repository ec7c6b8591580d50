#include "forms/fss/FssCalc17b/FormMain.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/Check.h"
#include "forms/fss/FssCalc17b/Print.h"
#include "forms/fss/FssCalc17b/Split.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/FssImport.h"
#include "forms/fss/common/FssNextPeriod.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace fsscalc17b {

namespace {

const char *const CardCode = "Основные";

fss::TFssEdition EditionMake() {
  fss::TFssEdition e;
  e.Caption = "Форма-4 ФСС";
  e.Title = TitleKeys();
  e.Ticks = TickKeys();
  e.Periods = {"", "03", "06", "09", "12"};
  e.Budgets = {"--- === НЕТ === ---", "1 - федеральный бюджет", "2 - бюджет субъекта РФ",
               "3 - бюджет муниципального образования", "4 - смешанное финансирование"};
  e.Signers = {"1 - страхователь", "2 - представитель страхователя", "3 - правопреемник"};
  e.Cells = Cells();
  e.Pages = Pages();
  e.RowCalcs = RowCalcs();
  e.RowCalcCaption = RowCalcCaption;
  e.Razdel61 = true;
  e.Headings = Headings();
  e.OwnButtons = {
      {"ButtonR2T7s9", "9", "TabSheetT2", SplitRun,
       "Расчет (стр.18-стр.8, если >=0) (а также стр.10, 11, 19, 20)"},
      {"ButtonR2T7s19", "19", "TabSheetT2", SplitRun,
       "Расчет (стр.8-стр.18, если >=0) (а также стр.9, 10, 11, 20)"},
  };
  e.PeriodGate = [](fss::TFssReport &R) {
    if (IntOfStr(R.Title("ГОД")) != 2017 || IntOfStr(R.PeriodCode()) > 6)
      return false;
    return MsgOKCancelTextLast(
               "Внимание!", "Выполнить", "Отмена",
               "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 "
               "года!\r\rВ текущий момент установлен период: \r" +
                   R.PeriodCode() + " / " + R.Title("ГОД") + ".\r" +
                   "\rЕсли документ готовится на основе предыдущего"
                   "\r(использовалась команда \"Копировать документ\"),"
                   "\rто требуется установить следующий период"
                   "\rнажмите \"Выполнить\" (следующий период "
                   "\rбудет установлен автоматически).\r"
                   "\rЕсли документ создается (новый документ)"
                   "\r(использовалась команда \"Добавить документ\"),"
                   "\rпросто нажмите \"Выполнить\".\r\r") == mrOK;
  };
  e.Check = CheckReport;
  e.Xml = XmlRun;
  e.NextPeriod = NextPeriodRun;
  e.Import = ImportRun;
  e.Print = PrintRun;
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = EditionMake();
  return e;
}

std::unique_ptr<TLxBUse> RecordMake() {
  return kit::SettingsRecordMake(CardCode,
                                 {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
}

bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  fss::TFssReport form(Host, ReportEdition(), static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

void SplitRun(fss::TFssReport &Report) {
  const TSplit split =
      SettlementSplit([&Report](const std::string &Key) { return Report.Cell(Key); });
  for (const std::string &m : split.Messages)
    MsgOKTextLast("Внимание!", "Продолжить", m);
  for (const auto &[key, value] : split.Rows)
    Report.CellPut(key, value);
  Report.MarkModified();
}

bool CheckReport(fss::TFssReport &R, bool Show) {
  R.EditsNormalize();
  R.TitleSet("ГОД", StrPadLeft(StrOfInt(IntOfStr(R.Title("ГОД"))), '0', 4));
  R.Values[dvYear] = R.Title("ГОД");
  for (const char *count : {"СТЦ", "ДКУ"})
    if (!R.Title(count).empty())
      R.TitleSet(count, StrOfInt(IntOfStr(R.Title(count))));
  const int rows = R.Razdel61 ? R.Razdel61->Store.Count() : 0;
  const int pages = PageCount(R.Ticked("R2T61ok"), rows, R.Ticked("R2T8ok") || R.Ticked("R2T9ok"),
                              R.Ticked("R2T10ok"));
  if (StrOfInt(pages) != R.Title("СТЦ")) {
    R.TitleSet("СТЦ", StrOfInt(pages));
    MsgOKTextLast("Внимание", "Продолжить",
                  "\rКоличество страниц установлено в \"" + StrOfInt(pages) + "\"\r");
  }
  if (IntOfStr(R.Title("НКР")) != 0)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rКОРРЕКТИРУЮЩАЯ ОТЧЕТНОСТЬ!\r\rНомер корректировки =\"" + R.Title("НКР") +
                      "\".\r");
  const int year = IntOfStr(R.Title("ГОД"));
  if (!ReportGateAllows(year, IntOfStr(R.PeriodCode()))) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 "
                      "года!\r\rПриказ ФСС России от 07.06.2017 №275.\r");
    return false;
  }
  if (year > 2018)
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rДля 2019 и последующих годов\rВОЗМОЖНО ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r\r"
                  "Обратитесь к обслуживающему персоналу\rили поставщику программы.\r");
  fss::TFssCheck check;
  check.Run(Ratios(),
            RatioValuesOf(R.ValuesByKey(), R.Razdel61 ? R.Razdel61->Rows()
                                                      : std::vector<std::vector<std::string>>{}));
  return check.Show(Show);
}

TXmlData XmlDataOf(const fss::TFssReport &Report) {
  TXmlData d;
  for (const auto &[key, value] : Report.ValuesByKey())
    d.Values[key] = value;
  if (Report.Razdel61)
    for (const std::vector<std::string> &row : Report.Razdel61->Rows()) {
      TXmlData item;
      for (size_t i = 0; i < row.size(); ++i)
        item.Values[fss::Razdel61Keys()[i].Key] = row[i];
      d.Groups["П61"].push_back(std::move(item));
    }
  return d;
}

void XmlRun(fss::TFssReport &R) {
  if (!CheckReport(R, false))
    return;
  LogWrite(0, "Формирование файла...");
  fss::TSpisXml file(&R, F4Edition(), XmlDataOf(R),
                     fss::F4FileName(R.Title("StrNum"), R.Title("ГОД"), R.PeriodCode()),
                     R.Host.Globals().PathJob);
  file.ModalShow();
  LogWrite(0, "Формирование файла завершено");
}

void ImportRun(fss::TFssReport &R) {
  LogWrite(0, "Импорт...");
  R.Values[dvYear] = R.Title("ГОД");
  MsgOKTextLast("Внимание!", "Продолжить",
                "\rИмпорт данных выполняется частично!\r\rИмпортируются следующие "
                "сведения:\rТаблицы 1 (в части начислений),\rТаблица 2 (в части "
                "начислений).\r\rОстальные сведения НЕ ИЗМЕНЯЮТСЯ.\r");
  const bool previous = R.CheckBoxBefOK->isChecked();
  const THeadVar &g = R.Host.Globals();
  const std::string funds = g.ProductFolder("Vesk10/Data"), staff = g.ProductFolder("Ordel/Data");
  const std::string year = R.Values[dvYear] + "/";
  fss::TImportResult got;
  const bool read =
      !funds.empty() && fss::FssImportRead({},
                                           {funds + year + "Init.LXB", funds + year + "DedUzav.LXB",
                                            staff.empty() ? "" : staff + year + "Main.LXB"},
                                           IntOfStr(R.PeriodCode()), previous, got);
  if (!read) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r");
    LogWrite(0, " Нет БД программ \"Сотрин\" и \"Страхвес\"");
    LogWrite(0, "Импорт завершен");
    return;
  }
  // The targets are emptied first, so that a second import gives the same.
  for (const std::string r : {"1", "2", "3", "4"})
    for (const std::string c : {"3", "4", "5", "6", "B"})
      if (c != "B" || previous)
        R.CellPut("T6s" + r + "k" + c, "");
  for (const char *k : {"T7s2c1d2", "T7s2c1Sym1", "T7s2c1Sym2", "T7s2c1Sym3", "T7s2c3"})
    R.CellPut(k, "");
  if (previous)
    R.CellPut("T7s2B", "");
  for (const std::string &line : got.Log)
    LogWrite(0, line);
  for (const auto &[key, value] : got.Cells)
    R.CellPut(key, value);
  R.CellPut("T6s5k3", got.Rate);
  fss::RowCalcRun(&R, RowCalcs(), Cells(), "ButtonR2T6s3c");
  if (previous)
    R.CellPut("T6s4kB", got.PrevDisabled);
  R.CellPut("T7s2c1d1",
            fss::FssAccrual(got.Rate, got.RateDisabled, got.PrevBase, got.PrevDisabled));
  for (const std::string k : {"1", "2", "3"}) {
    const std::string c = StrOfInt(3 + IntOfStr(k));
    R.CellPut("T7s2c1Sym" + k, fss::FssAccrual(got.Rate, got.RateDisabled, R.Cell("T6s3k" + c),
                                               R.Cell("T6s4k" + c)));
  }
  fss::RowCalcRun(&R, RowCalcs(), Cells(), "ButtonR2T7s2d2");
  fss::RowCalcRun(&R, RowCalcs(), Cells(), "ButtonR2T7s2");
  if (previous)
    R.CellPut("T7s2B", R.Cell("T7s2c1d1"));
  else if (NumStrCompareSigned(R.Cell("T7s2c1d1"), R.Cell("T7s2B")) != 0)
    MsgOKTextLast(
        "Внимание!", "Продолжить",
        "\rОбнаружено различие между значениями\rТаб.2 стр.2 \"на начало отчетного периода\" "
        "и\rТаб.2 стр.2 \"Предыдущий период\"\r(" +
            R.Cell("T7s2c1d1") + " <> " + R.Cell("T7s2B") +
            ").\r\rТакое может быть только в том случае,\rесли в предыдущем отчете значение "
            "Таб.2 стр.2\rбыло исправлено вручную (было указано\rзначение, отличающееся от "
            "расчетного).\rЕсли так и должно быть (должно отличаться\rот расчетного), то по "
            "завершении \"Импорта\"\rнужно указать в стр.2 \"на начало...\" такое же "
            "\rзначение, как и в стр.2 \"Предыдущий период\".\r\rЕсли включить расчет полей "
            "\"Предыдущий период\",\rто ошибка исчезнет, но может быть нарушена\rсама "
            "отчетность (в предыдущем отчете отражена\rдругое значение Таб.2 стр.2).\rСейчас "
            "расчет полей \"Предыдущий период\" ОТКЛЮЧЕН!\r\r");
  fss::RowCalcRun(&R, RowCalcs(), Cells(), "ButtonR2T7s8");
  SplitRun(R);
  R.EditsNormalize();
  R.MarkModified();
  MsgOKTextLast("Сообщение", "OK",
                "\rИмпорт данных завершен.\r\rРекомендуется проверить заполнение таблиц!\r");
  LogWrite(0, "Импорт завершен");
}

void NextPeriodRun(fss::TFssReport &R, bool Automatic) {
  fss::TFssPeriodWindow w{.Window = &R,
                          .Period = R.ComboBoxPeriod,
                          .Year = R.EditYear,
                          .Correction = R.EditNomKorr,
                          .Cells = &ReportEdition().Cells};
  w.After = [&R](const TPeriodMove &Move) {
    // Table 1.1 carries its bases, or starts the year without them.
    if (R.Razdel61) {
      TRowStore &s = R.Razdel61->Store;
      for (int r = 0; r < s.Count(); ++r) {
        s.ValueSet(r, "П61_у", Move.NewYear ? "" : s.Value(r, "П61_У"));
        s.ValueSet(r, "П61_и", Move.NewYear ? "" : s.Value(r, "П61_И"));
      }
      R.Razdel61->Show();
    }
    R.MarkModified();
  };
  if (!fss::FssNextPeriodRun(NextPeriod(), w, Automatic) || !Automatic)
    return;
  // Moved on opening: the window can be left only by saving.
  R.BitBtnCancel->setEnabled(false);
}

} // namespace fsscalc17b
