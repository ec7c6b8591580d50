/*
 * Describes the 2015 window as data for the shared frame: its pages, the order of the stored
 * values, the captions, the lists and the handlers of its buttons. EditionMake fills one
 * TCalcEdition, CalcEdition keeps it for the life of the program, and the constructor of TFormMain
 * passes it to the base class, which does the rest. The handlers in it receive the base form and
 * turn it back into a TFormMain where they need one. ListsMake is such a handler too: it creates
 * the lists on the panels it is given and adds the tariff button.
 */
#include "forms/pfr/PfrCalc15a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Calc.h"
#include "forms/pfr/PfrCalc15a/Captions.h"
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/PfrCalc15a/Tariffs.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <deque>

namespace pfrcalc15a {

namespace {

using P = pfr::TCalcPage;
using S = pfr::TStoreStep;

// The page's fixed captions as the approved form words them.
const char *const MemoR36Text =
    "К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального "
    "закона от 24 июля 2009 г. N 212-ФЗ относятся организации и индивидуальные "
    "предприниматели, применяющие упрощенную систему налогообложения, основной вид "
    "экономической деятельности которых предусмотрен указанным пунктом.";

// The cast is not checked at run time. It holds as long as this edition is given only to a
// TFormMain, as the constructor below does.
TFormMain &Main(pfr::TCalcForm &F) { return static_cast<TFormMain &>(F); }

// A new 2.1 block opens empty. The lists show their totals each as its maker says: 5.01 has
// none; the amounts summed with the decimals typed. The grounds by their code alone, sorted and
// counted; section 4 by year and month, the students by name, the register by date. The form has
// no 3.5 list.
const pfr::TCalcListSwitches Lists = {.AddEmpty21 = true,
                                      .TotalsShown = false,
                                      .List24CodeOnly = true,
                                      .List35Row351 = nullptr,
                                      .List35Toggled = false,
                                      .List4Sorted = true,
                                      .List5Sorted = true,
                                      .TotalsDecimal = true,
                                      .KeysIdleWithMouseButton = false};

// The tariff list: the code, then the pension and the medical contributions by column.
const std::vector<TListColumn> &Columns21() {
  // The columns keep pointers to the characters of these texts, not copies. The texts therefore
  // have to be static, complete before the columns are built and never changed afterwards.
  static const std::deque<std::string> texts = [] {
    std::deque<std::string> t;
    for (const char *fund : {"ПФР", "ОМС"})
      for (const char *caption :
           {" (предыдущий)", " (1 месяц)", " (2 месяц)", " (3 месяц)", " (Квартал)", " (Период)"})
        t.push_back(" " + (fund + std::string(caption)) + " ");
    // Gives twelve texts, six for the pension fund and then six for the medical one, for example "
    // ПФР (1 месяц) ".
    return t;
  }();
  static const std::vector<TListColumn> columns = [] {
    using C = TListColumn;
    // The code column stands first and is the only one that is sorted and counted; the twelve
    // amounts follow it.
    std::vector<C> c = {{.Header = " Код тарифа ",
                         .Key = "Kod",
                         .Kind = C::Code,
                         .Sort = C::Sorted,
                         .Count = true,
                         .Weight = 1,
                         .Sample = " Код тарифа "}};
    // Runs parallel to the texts: the previous amount, three months, the quarter, the period,
    // first for row 205 and then for row 215. A caption and its key have to be moved together, or
    // an amount appears under the wrong heading.
    const char *const keys[] = {"R2S205K3b", "R2S205K4", "R2S205K5",  "R2S205K6",
                                "R2S205",    "R2S205K3", "R2S215K3b", "R2S215K4",
                                "R2S215K5",  "R2S215K6", "R2S215",    "R2S215K3"};
    // Within each six the fifth is the quarter, so indexes 4 and 10 (R2S205 and R2S215) get the
    // quarter kind and the rest are plain amounts.
    for (size_t i = 0; i < texts.size(); ++i)
      c.push_back({.Header = texts[i].c_str(),
                   .Key = keys[i],
                   .Kind = i % 6 == 4 ? C::Quarter : C::Amount,
                   .Weight = 1,
                   .Sample = " 00000000.00 "});
    return c;
  }();
  return columns;
}

void ListsMake(pfr::TCalcForm &F, const std::map<std::string, QWidget *> &Panels) {
  // Panels.at throws when a page has no panel of that name, so the names here must match those of
  // the pages.
  F.List21 = std::make_unique<TSectionList>(Panels.at("PanelR2"), Group21(),
                                            pfr::CalcColumnsSummed(Columns21(), Lists),
                                            [&F](TLxBInfo &Row) {
                                              // A new editor is made each time a row is opened.
                                              // Year and period are read from the title page at
                                              // that moment, so a change made there applies to the
                                              // next row opened; both must be set before Execute.
                                              TFormRazdel2 editor(&F.Host.GlobalsAs<THeadVarFss>());
                                              // Trimmed: a year stored with a blank would read as
                                              // no year, its rates, limit and import folders lost
                                              // (fault mended: a plainly wrong result).
                                              editor.Year = TextTrimmedOf(F.EditYear);
                                              editor.Period = F.PeriodCode();
                                              return editor.Execute(Row);
                                            });
  F.List21->TotalsShow();
  // The picture column and the thirteen of the form fill the list's width between them.
  F.List21->FillerOff();
  F.List24 = pfr::CalcList24Make(Panels.at("PanelR24"), Group24(),
                                 pfr::RowDialog<pfr::TFormRazdel24>(), Lists);
  pfr::CalcLists4And5Make(F, Panels, pfr::Razdel4Edition2015, Lists);
  // Stands after the lists have been made, since it is handed the whole form and not a single
  // list.
  pfr::CalcListsSwitch(F, Lists);
  // "Тарифы..." leads the tariff list's buttons.
  QPushButton *tariffs =
      LxButtonMake(F.List21->Master().PanelButton, "PanelR2LxMasterBitBtnCheck", "Тарифы...",
                   "Проверить какие тарифы должны быть указаны (из БД \"Страхвес\")");
  tariffs->setFixedWidth(100);
  tariffs->move(4, 88);
  // Tab goes from this button to the list's add button.
  QWidget::setTabOrder(tariffs, F.List21->Master().BitBtnAdd);
  // The form is the context of the connection, so Qt drops the handler together with the form.
  QObject::connect(tariffs, &QPushButton::clicked, &F, [&F, tariffs] {
    // Remembered before the button is disabled, because Qt takes the focus away from a disabled
    // widget. The button stays off while the tariffs are shown, so a second click cannot start
    // them again. It is enabled before the focus is given back: if it held the focus itself, the
    // isEnabled test would otherwise fail and the focus would be lost.
    QWidget *focus = QApplication::focusWidget();
    tariffs->setEnabled(false);
    Razdel2TariffsShow(Main(F));
    tariffs->setEnabled(true);
    if (focus && focus->isEnabled())
      focus->setFocus();
  });
}

pfr::TCalcEdition EditionMake() {
  // Designated initialisers must follow the order in which the fields are declared, so a new
  // switch goes in at its declared place. A field left out takes its default value; the tables and
  // handlers that need code are assigned below.
  pfr::TCalcEdition e({.Address = false,
                       .CaptionsBeside = true,
                       .DocumentYearPach = false,
                       .StatusTyped = false,
                       .PeriodPadded = true,
                       .PackDateDocument = false,
                       .NamesCapital = false,
                       .RunLog = true,
                       .PayerKindHandler = true,
                       .SignerRepresentative = true,
                       .AddressUpper = true,
                       .BottomFromRight = false,
                       .TickUnderList = false,
                       .PackPagesPadded = true,
                       .TitleRulesRerun = true,
                       .RegistersReloadAll = false,
                       .DefaultsTrimmed = false,
                       .NumKorrectPadded = true,
                       .Section1Normalized = true,
                       // The form gives its computed cells no colour of their own.
                       .ComputedCells = {},
                       .EarlierCells = {},
                       .Razdel1FromRazdel2Caption = "Вз&ять начисления из Разделов 2",
                       .Razdel1FromRazdel2Name = "ButtonR1_R2",
                       .Razdel1FromRazdel2Below = "",
                       .Numbers = NumRulesStandard,
                       // A zero is a text equal to "0" as a decimal text.
                       .ZeroRounded = false,
                       // No smallest size: the window is shown maximised.
                       .MinimumWidth = 0,
                       .MinimumHeight = 0,
                       .DesignedWidth = 0,
                       .DesignedHeight = 0,
                       .FileCaption = "Фа&йл",
                       .TitleRows = {},
                       .TitleMarked = false});
  // The pages are appended in this order: the family's first pages, the three grids of section 3,
  // sections 4 and 5, and section 6 last.
  e.Pages = pfr::CalcPagesHead();
  // The names R34, R36 and R37 and their row numbers do not follow the captions 3.1, 3.2 and 3.3.
  // The ticks, the stored order and the row buttons go by the names, so renumbering a caption must
  // leave the name as it is.
  e.Pages.insert(e.Pages.end(),
                 {
                     {.Kind = P::Grid,
                      .Name = "R34",
                      .Caption = "Раздел &3.1",
                      .Rows = {"341", "342", "343", "344", "345"},
                      .Columns = {"3", "4"},
                      .Mid = "k",
                      // Whole roubles, a share of five decimals, a count, the register's date.
                      .Cells = pfr::CellIncomeShares},
                     {.Kind = P::Grid,
                      .Name = "R36",
                      .Caption = "Раздел 3.2",
                      .Rows = {"361", "362", "363"},
                      .Columns = {"3"},
                      .Mid = "k",
                      .Cells = pfr::CellAmountTyped,
                      .Memo = MemoR36Text},
                     {.Kind = P::Grid,
                      .Name = "R37",
                      .Caption = "Раздел 3.3",
                      .Rows = {"371", "372", "373", "374", "375"},
                      .Columns = {"3", "4"},
                      .Mid = "c",
                      .Cells = pfr::CellAmountTyped},
                 });
  for (pfr::TCalcPage &p : pfr::CalcPagesOf4And5())
    e.Pages.push_back(std::move(p));
  e.Pages.push_back(pfr::CalcPageOfSection6());
  e.TitleKeys = TitleKeys();
  e.TitleSaveOrder = TitleSaveOrder();
  // The sequence of the stored values, built step by step: section 1, the 2.1 list, the cells of
  // the other sections 2, the 2.4 list, section 2.5, the sections 3, then 4 and 5. Moving a step
  // changes the order in which a document is laid out, so it must stay in line with whatever else
  // relies on that order.
  e.Order = {{S::Section1}, {S::List, {}, "R2"}};
  for (const pfr::TCellSection &s : Sections2())
    e.Order.push_back({S::Cells, s});
  e.Order.push_back({S::List, {}, "R24"});
  // A cell section with a tick and no cells: only the tick is stored here, and the fields of 2.5
  // follow as a step of their own. Sections 4 and 5 likewise put their tick before their lists.
  e.Order.push_back({S::Cells, {"R25ok", {}}});
  e.Order.push_back({S::Fields, {}, {}, Section25Keys()});
  for (const pfr::TCellSection &s : Sections3())
    e.Order.push_back({S::Cells, s});
  e.Order.push_back({S::Cells, {"R4ok", {}}});
  e.Order.push_back({S::List, {}, "R4"});
  e.Order.push_back({S::Cells, {"R5ok", {}}});
  e.Order.push_back({S::List, {}, "R5"});
  e.Order.push_back({S::List, {}, "R501"});
  e.PeriodItems = PeriodItems();
  e.KorrTipItems = KorrTipItems();
  e.LikvidItems = LikvidItems();
  e.PlatItems = PlatItems();
  e.FormaCaption = "Форма собственности";
  e.NumKorrectCaption = "Номер уточнения";
  e.KorrTipCaption = "Причина уточнения";
  e.NumKorrectNote = "(000 - исходная, уточнение 001 и т.д.)";
  e.PeriodNote = "(03 - 1 кв., 06 - полугодие, 09 - 9 месяцев, 12 - год)";
  e.Section1Rows = Section1Rows();
  e.Section1Columns = Section1Columns();
  e.Section1Fixed = Section1Fixed;
  // The function itself is kept, not its result, so the buttons are asked for section by section.
  // The row and column tables above are fetched once, while the edition is being built.
  e.RowButtons = RowButtonsOf;
  // Passes on the result of RowButtonRun, which is false for a name that no rule has.
  e.RowButtonRun = [](pfr::TCalcForm &F, const std::string &Name) {
    return RowButtonRun(Main(F), Name);
  };
  e.Razdel1FromRazdel2Click = [](pfr::TCalcForm &F) { ButtonR1_R2Click(Main(F)); };
  // Only stored here; it can run once the panels of the pages exist, as it looks them up by name.
  e.ListsMake = ListsMake;
  e.Captions = Captions();
  // Each entry names the control, its caption, its own register, two shorter texts and the other
  // two registers. The three entries have to agree: a register added or renamed must also be
  // changed in the lists of the others. Only the entry for the years up to 2013 sets the last
  // flag.
  e.PackButtons = {
      {"BitBtnR251",
       "2.5.1. Перечень пачек документов &исходных сведений индивидуального "
       "(персонифицированного) учета",
       "Ihod",
       "ИСХОДНЫХ пачек",
       "Исходные пачки",
       {"Kard", "Krkt"}},
      {"BitBtnR252_2013",
       "2.5.2. Перечень пачек документов к&орректирующих сведений индивидуального "
       "(персонифицированного) учета (по 2013 год)",
       "Kard",
       "КОРР/ОТМ пачек (по 2013 год)",
       "Корректирующие/Отменяющие пачки (по 2013 год)",
       {"Ihod", "Krkt"},
       true},
      {"BitBtnR252_2014",
       "2.5.2. Перечень пачек документов &корректирующих сведений индивидуального "
       "(персонифицированного) учета (с 2014 года)",
       "Krkt",
       "КОРР/ОТМ пачек (с 2014 года)",
       "Корректирующие/Отменяющие пачки (с 2014 года)",
       {"Ihod", "Kard"}},
  };
  return e;
}

} // namespace

const pfr::TCalcEdition &CalcEdition() {
  // Built on the first call and shared by every window of this form. The reference stays valid
  // until the program ends, and the edition must not hold anything that belongs to one window.
  static const pfr::TCalcEdition e = EditionMake();
  return e;
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : TCalcFormOf(CalcEdition(), Host, Ini, Values) {}

} // namespace pfrcalc15a
