#include "forms/pfr/PfrCalc14a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc14a/Calc.h"
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"
#include "forms/pfr/PfrCalc14a/Print.h"
#include "forms/pfr/PfrCalc14a/Tables.h"
#include "forms/pfr/common/CalcPrint.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/FormRazdel35.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace pfrcalc14a {

namespace {

using S = pfr::TStoreStep;

const char *const MemoR36Text =
    "К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального "
    "закона от 24 июля 2009 г. N 212-ФЗ относятся организации и индивидуальные "
    "предприниматели, применяющие упрощенную систему налогообложения, основной вид "
    "экономической деятельности которых предусмотрен указанным пунктом.";

const pfr::TRow351Words Row351 = {"Сведения из реестра СМИ <****>", "Дата внесения в реестр СМИ",
                                  "№ записи в реестре СМИ"};

// Every list shows its totals line, the amounts summed with the decimals typed; a new 2.1 or 2.4
// block opens empty. The grounds by their
// code alone, sorted and counted; the activities sort by name or code once their heads are
// clicked, the names counted; section 4 by year and month, the students by name, the register
// by date. The lists but 2.4 take no key while a mouse button is held.
const pfr::TCalcListSwitches Lists = {.AddEmpty21 = true,
                                      .TotalsShown = true,
                                      .List24CodeOnly = true,
                                      .List35Row351 = &Row351,
                                      .List35Toggled = true,
                                      .List4Sorted = true,
                                      .List5Sorted = true,
                                      .TotalsDecimal = true,
                                      .KeysIdleWithMouseButton = true};

void ListsMake(pfr::TCalcForm &F, const std::map<std::string, QWidget *> &Panels) {
  using C = pfr::TListColumn;
  // The blocks by their code, counted under it; the code sorting toggles on its head. Every
  // column by weight 15, the code never narrower than its head, the amounts than " 00000000.00 ";
  // every cell and foot right-aligned, the code's too.
  const auto amount = [](const char *Header, const char *Key, C::TKind Kind) {
    return C{.Header = Header, .Key = Key, .Kind = Kind, .Weight = 15, .Sample = " 00000000.00 "};
  };
  F.List21 = std::make_unique<pfr::TSectionList>(
      Panels.at("PanelR2"), Group21(),
      pfr::CalcColumnsSummed({{.Header = " Код тарифа ",
                               .Key = "Kod",
                               .Kind = C::Code,
                               .Sort = C::Sorted,
                               .Counted = true,
                               .Weight = 15,
                               .Sample = " Код тарифа ",
                               .Right = true},
                              amount(" ПФР (предыдущий) ", "R2S205K3b", C::Amount),
                              amount(" ПФР (1 месяц) ", "R2S205K4", C::Amount),
                              amount(" ПФР (2 месяц) ", "R2S205K5", C::Amount),
                              amount(" ПФР (3 месяц) ", "R2S205K6", C::Amount),
                              amount(" ПФР (Квартал) ", "R2S205", C::Quarter),
                              amount(" ПФР (Период) ", "R2S205K3", C::Amount),
                              amount(" ОМС (предыдущий) ", "R2S215K3b", C::Amount),
                              amount(" ОМС (1 месяц) ", "R2S215K4", C::Amount),
                              amount(" ОМС (2 месяц) ", "R2S215K5", C::Amount),
                              amount(" ОМС (3 месяц) ", "R2S215K6", C::Amount),
                              amount(" ОМС (Квартал) ", "R2S215", C::Quarter),
                              amount(" ОМС (Период) ", "R2S215K3", C::Amount)},
                             Lists),
      [&F](TLxBInfo &Row) {
        TFormRazdel2 editor(&F.Host.GlobalsAs<THeadVarFss>());
        // Trimmed: a year stored with a blank would read as no year, its rates, limit and import
        // folders lost (fault mended: a plainly wrong result).
        editor.Year = TextTrimmedOf(F.EditYear);
        editor.Period = F.PeriodCode();
        return editor.Execute(Row);
      });
  // The picture column and the thirteen of the form, no column after them.
  F.List21->FillerOff();
  F.List24 = pfr::CalcList24Make(
      Panels.at("PanelR24"), pfr::CalcGroup24(),
      [](TLxBInfo &Row) {
        pfr::TFormRazdel24 form(pfr::Razdel24Edition2014);
        return form.Execute(Row);
      },
      Lists);
  pfr::CalcList35Make(F, Panels, pfr::Razdel35Edition, 0, Lists);
  pfr::CalcLists4And5Make(F, Panels, pfr::Razdel4Edition2014, Lists);
  pfr::CalcListsSwitch(F, Lists);
}

// The cells that the sum buttons of sections 1 and 3 fill.
std::vector<std::string> ComputedCells() {
  using pfr::CalcGrid;
  return pfr::CalcGridsJoined(
      {CalcGrid("Edit1_", {"110", "114"}, "_", {"2a", "5", "6", "7"}),
       CalcGrid("Edit1_", {"120", "130", "140", "144", "150"}, "_",
                {"2a", "3", "4", "5", "6", "7"}),
       CalcGrid("Edit1_", {"121"}, "_", {"2a", "3"}),
       CalcGrid("EditR32s", {"323"}, "k", {"3", "4", "5", "6"}),
       CalcGrid("EditR33s", {"333", "336"}, "k", {"3", "3b", "4", "5", "6"}),
       CalcGrid("EditR33s", {"334", "335"}, "k", {"3"}),
       CalcGrid("EditR34s", {"343"}, "k", {"3", "4"}), CalcGrid("EditR36s", {"363"}, "k", {"3"}),
       CalcGrid("EditR37s", {"375"}, "c", {"3", "4"})});
}

pfr::TCalcEdition EditionMake() {
  pfr::TCalcEdition e({.Address = false,
                       .CaptionsBeside = false,
                       .DocumentYearPach = false,
                       .StatusTyped = true,
                       .PeriodPadded = true,
                       .PackDateDocument = true,
                       .NamesCapital = true,
                       .RunLog = true,
                       .PayerKindHandler = true,
                       .SignerRepresentative = true,
                       .AddressUpper = true,
                       // From the right: print, file, then the next period.
                       .BottomFromRight = true,
                       .TickUnderList = false,
                       .PackPagesPadded = true,
                       .TitleRulesRerun = false,
                       .RegistersReloadAll = true,
                       .DefaultsTrimmed = true,
                       .NumKorrectPadded = true,
                       .Section1Normalized = true,
                       .ComputedCells = ComputedCells(),
                       .EarlierCells = {},
                       // As the form words it, without a mnemonic.
                       .Razdel1FromRazdel2Caption = "Взять начисления из Разделов 2",
                       .Razdel1FromRazdel2Name = "ButtonR1_R2",
                       .Razdel1FromRazdel2Below = "",
                       .Numbers = NumRulesStandard,
                       // A zero is what its own decimals write as zero.
                       .ZeroRounded = true,
                       // At least 600 x 480 when not maximised.
                       .MinimumWidth = 600,
                       .MinimumHeight = 480,
                       .DesignedWidth = 0,
                       .DesignedHeight = 0,
                       .FileCaption = "Фа&йл",
                       .TitleRows = {},
                       .TitleMarked = false});
  e.Pages = pfr::CalcPagesHead();
  for (pfr::TCalcPage &p : pfr::CalcPagesOfSection3(
           {"Раздел &3.1", "Раздел 3.2", "Раздел 3.3", "Раздел 3.4", "Раздел 3.5", "Раздел 3.6"},
           MemoR36Text))
    e.Pages.push_back(std::move(p));
  for (pfr::TCalcPage &p : pfr::CalcPagesOf4And5())
    e.Pages.push_back(std::move(p));
  e.Pages.push_back(pfr::CalcPageOfSection6());
  // A payer index out of the list's range leaves it without an item, and is written back so; a
  // correction type or cessation code of no item leaves its list without one too.
  e.TitleKeys = pfr::CalcTitleKeys();
  for (pfr::TTitleKey &k : e.TitleKeys)
    if (const std::string key = k.Key; key == "Plat")
      k.Kind = pfr::TTitleKind::IndexOrNone;
    else if (key == "KorrTip" || key == "Likvid")
      k.Kind = pfr::TTitleKind::CodeOrNone;
  e.TitleSaveOrder = pfr::CalcTitleSaveOrder();
  e.Order = {{S::Section1}, {S::List, {}, "R2"}};
  for (const pfr::TCellSection &s : pfr::CalcSections2())
    e.Order.push_back({S::Cells, s});
  e.Order.push_back({S::List, {}, "R24"});
  e.Order.push_back({S::Cells, {"R25ok", {}}});
  e.Order.push_back({S::Fields, {}, {}, pfr::CalcSection25Keys()});
  for (const pfr::TCellSection &s : Sections31To33())
    e.Order.push_back({S::Cells, s});
  e.Order.push_back({S::Cells, {"R35ok", {}}});
  e.Order.push_back({S::List, {}, "R35"});
  e.Order.push_back({S::Cells, Section351()});
  for (const pfr::TCellSection &s : Sections35To36())
    e.Order.push_back({S::Cells, s});
  e.Order.push_back({S::Cells, {"R4ok", {}}});
  e.Order.push_back({S::List, {}, "R4"});
  e.Order.push_back({S::Cells, {"R5ok", {}}});
  e.Order.push_back({S::List, {}, "R5"});
  e.Order.push_back({S::List, {}, "R501"});
  e.PeriodItems = pfr::CalcPeriodItems();
  e.KorrTipItems = KorrTipItems();
  e.LikvidItems = pfr::CalcLikvidItems();
  e.PlatItems = pfr::CalcPlatItems();
  e.NumKorrectCaption = "Номер корректировки";
  e.KorrTipCaption = "Тип корректировки";
  e.NumKorrectNote = "(000 - исходная, 001-999-номер\nкорректировки)";
  e.PeriodNote = "(03 - 1 кв., 06 - полугодие,\n09 - 9 месяцев, 12 - год)";
  e.Section1Rows = pfr::CalcSection1Rows();
  e.Section1Columns = pfr::CalcSection1Columns();
  e.Section1Fixed = pfr::CalcSection1Fixed;
  e.RowButtons = RowButtonsOf;
  e.RowButtonRun = [](pfr::TCalcForm &F, const std::string &Name) {
    return pfr::RowButtonRun(F, CalcRows(), Name);
  };
  e.Razdel1FromRazdel2Click = [](pfr::TCalcForm &F) { pfr::ButtonR1_R2Click(F, CalcRows()); };
  e.ListsMake = ListsMake;
  const char *const records =
      "Перечень пачек документов корректирующих сведений индивидуального (персонифицированного) "
      "учета";
  static const std::string up2013 = std::string("2.5.2. ") + records + " (по 2013 год)",
                           from2014 = std::string("2.5.2. ") + records + " (с 2014 года)";
  // Each button numbers on from the title page's pack number through the two other registers'
  // highest numbers; the register it opens scans its own list as it loads it.
  e.PackButtons = {{"BitBtnR251",
                    "2.5.1. Перечень пачек документов исходных сведений индивидуального "
                    "(персонифицированного) учета",
                    "Ihod",
                    "ИСХОДНЫХ пачек",
                    "Исходные пачки",
                    {"Kard", "Krkt"}},
                   {"BitBtnR252_2013",
                    up2013.c_str(),
                    "Kard",
                    "КОРР/ОТМ пачек (по 2013 год)",
                    "Корректирующие/Отменяющие пачки (по 2013 год)",
                    {"Ihod", "Krkt"},
                    // Its pack label starts empty.
                    true},
                   {"BitBtnR252_2014",
                    from2014.c_str(),
                    "Krkt",
                    "КОРР/ОТМ пачек (с 2014 года)",
                    "Корректирующие/Отменяющие пачки (с 2014 года)",
                    {"Ihod", "Kard"}}};
  e.FormaCaption = "Форма собственности";
  // The pages read as the form: headings above, each row's name beside its code and cells,
  // the heads over the columns.
  e.RowCaption = RowCaption;
  e.Captions = PageCaptions();
  // Section 1's heads in the print's words, spanning as its head rows merge.
  const pfr::THeader &h = PrintEdition().Header1;
  const auto head = [&h](const char *Control, size_t Row, size_t Cell, int Line, int Column,
                         int Lines, int Columns) {
    return pfr::TCalcEdition::TSection1Head{Control, h.Rows[Row][Cell].Text, Line, Column, Lines,
                                            Columns};
  };
  e.Section1Heads = {head("LabelR1sAk1", 0, 0, 0, 0, 3, 1),  head("LabelR1sAk2", 0, 1, 0, 1, 3, 1),
                     head("LabelR1sAk3", 0, 2, 0, 2, 1, 5),  head("LabelR1sAk7", 0, 3, 0, 7, 3, 1),
                     head("LabelR1sBk2a", 1, 2, 1, 2, 2, 1), head("LabelR1sBk34", 1, 3, 1, 3, 1, 2),
                     head("LabelR1sBk5", 1, 4, 1, 5, 1, 2),  head("LabelR1sBk3", 2, 3, 2, 3, 1, 1),
                     head("LabelR1sBk4", 2, 4, 2, 4, 1, 1),  head("LabelR1sCk5", 2, 5, 2, 5, 1, 1),
                     head("LabelR1sCk6", 2, 6, 2, 6, 1, 1)};
  e.Section1Groups = {{"111", pfr::CalcMonths1Name}, {"141", pfr::CalcMonths1Name}};
  const std::string name = "Наименование показателя", code = "Код строки",
                    total = "Всего с начала расчетного периода";
  const std::map<std::string, std::vector<std::string>> heads = {
      {"R22", {name, code, total, "Предыдущий период", "1 месяц", "2 месяц", "3 месяц"}},
      {"R23", {name, code, total, "Предыдущий период", "1 месяц", "2 месяц", "3 месяц"}},
      {"R32", {name, code, total, "1 месяц", "2 месяц", "3 месяц"}},
      {"R33", {name, code, total, "Предыдущий период", "1 месяц", "2 месяц", "3 месяц"}},
      {"R34",
       {name, code, "По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду",
        "По итогам текущего отчетного (расчетного) периода"}},
      {"R36", {name, code, "С начала отчетного (расчетного) периода"}},
      {"R37",
       {name, code, "По итогам года, предшествующего текущему расчетному периоду",
        "По итогам текущего расчетного периода"}}};
  for (pfr::TCalcPage &p : e.Pages) {
    if (auto at = heads.find(p.Name); at != heads.end())
      p.Heads = at->second;
    // The three months stand under the print's head of the last three months, on the 3.1 and
    // 3.2 tabs too.
    if (p.Name == "R22" || p.Name == "R23" || p.Name == "R32" || p.Name == "R33")
      p.MonthsHead = MonthsHead;
    if (p.Name == "R32" || p.Name == "R33")
      p.MonthsHeadName = "Label" + p.Name + "s_k456";
    // Row 345 holds the IT register's date and number, under heads of its own as on the page.
    if (p.Name == "R34")
      p.RowHeads = {
          {"345", {std::begin(pfr::CalcRegisterHeads345), std::end(pfr::CalcRegisterHeads345)}}};
  }
  return e;
}

} // namespace

const pfr::TCalcEdition &CalcEdition() {
  static const pfr::TCalcEdition e = EditionMake();
  return e;
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : TCalcFormOf(CalcEdition(), Host, Ini, Values) {}

} // namespace pfrcalc14a
