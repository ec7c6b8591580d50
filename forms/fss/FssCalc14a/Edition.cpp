#include "forms/fss/FssCalc14a/Edition.h"

#include "forms/fss/FssCalc14a/Print.h"
#include "forms/fss/FssCalc14a/Tables.h"
#include "forms/fss/FssCalc14a/Xml.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssHost.h"
#include "forms/fss/common/FssRun.h"

namespace fsscalc14a {

namespace {

// The runs of the print button and XML-Файл.
const fss::TFssRunEdition &RunEdition() {
  static const fss::TFssRunEdition e = fss::f2014::RunEditionOf(F4Edition(), PrintFlags());
  return e;
}

} // namespace

const fss::TFssEdition &ReportEdition() {
  static const fss::TFssEdition e = [] {
    fss::TFssEdition w = fss::f2014::WindowEdition(Cells());
    w.Pages = fss::f2014::FormPagesOf(Cells());
    w.Headings = fss::f2014::FormHeadings(PrintFlags());
    // The bottom row as this form has it: the next period and the import first, then the
    // check, the print and the file, each with its hint.
    // The title page as the form words it: continued fields after "/", the units after their
    // counts, the OKVED codes above tables 1 and 6.
    fss::TitleWordsSet(w.Title, {{"ОБСП", "/"},
                                 {"МЕЖ", "/"},
                                 {"Шифр2", "/"},
                                 {"Шифр3", "/"},
                                 {"ЖЕН", " из них : женщин"},
                                 {"СТЦ", "Расчет представлен на "},
                                 {"ДКУ", "с приложением подтверждающих документов или их копий на"},
                                 {"R2OKVED", "ОКВЭД"}});
    for (fss::TTitleKey &k : w.Title) {
      if (k.Key == "OKVED")
        k.Page = "TabSheetR1T1";
      if (k.Key == "R2OKVED")
        k.Page = "TabSheetR2T6";
      if (k.Key == "СТЦ")
        k.After = "стр.";
      if (k.Key == "ДКУ")
        k.After = "листах";
    }
    w.NextFirst = true;
    w.PrintButton = "BitBtnRtf";
    w.PrintHint = "Формирование и просмотр документа";
    w.CheckHint = "Проверка отчетности";
    w.XmlHint = "Формирование XML-файла";
    w.OKHint = "Завершить и сохранить все изменения";
    w.CancelHint = "Завершить с отменой всех изменений";
    w.Print = [](fss::TFssReport &R) { fss::FssPrintRun(R, RunEdition()); };
    w.Xml = [](fss::TFssReport &R) { fss::FssXmlRun(R, RunEdition()); };
    w.Import = [](fss::TFssReport &R) { fss::f2014::ImportRun(R, Import()); };
    return w;
  }();
  return e;
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e =
      fss::FssHostEdition("20150403", "FssCalc14a: ", HostOf, ReportEdition, KindChanges());
  e.VersionLine = kit::TVersionLine::TwoLines;
  e.LogClosing = ':';
  // The payroll product's totals feed table 2.
  e.ProductFolders.push_back("Mirvan/Data");
  return e;
}

} // namespace fsscalc14a
