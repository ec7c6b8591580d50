/*
 * Runs the editor of a declaration whose tax sheets are derived from its Section 2 sheets. The
 * constructor makes the lists page by page and joins them by callbacks: a changed Section 2
 * rebuilds the tax sheets and the tax total of Section 3, and a changed payable sum of Section 3
 * recalculates the tax sheets. The base class drives loading, saving, checking, printing and the
 * file through the On... handlers set there. Printing works from a temporary record, the file from
 * a plain copy of the values, so both take what the window holds at that moment. What differs
 * between the forms is read from Edition.
 */
#include "forms/envd/common/FormD060Of2008.h"

#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/envd/common/CalcK2.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>

#include <QDate>
#include <QPushButton>
#include <QTabWidget>

namespace envd {

namespace {

// Pads to two digits: 4 gives "04", 10 stays "10".
std::string Two(int N) { return StrPadLeft(StrOfInt(N), '0', 2); }

// A period or status "kind: number" split in two.
std::pair<std::string, std::string> Halves(const std::string &Text) {
  // Only the first ": " splits the text: "1: 3" gives "1" and "3", while "1" gives "1" and an
  // empty second half.
  const size_t at = Text.find(": ");
  if (at == std::string::npos)
    return {Text, ""};
  return {Text.substr(0, at), Text.substr(at + 2)};
}

// The window and one of its buttons disabled while a step of the bar runs, given back after
// it; no window, nothing held.
class TWindowHeld {
public:
  // Button is touched only when there is a window, so a null Window turns the whole object into a
  // no-op.
  TWindowHeld(QWidget *Window, QPushButton *Button) : Window(Window), Button(Button) {
    if (!Window)
      return;
    Button->setEnabled(false);
    Window->setEnabled(false);
  }
  // The window comes back before its button, since a child widget cannot become enabled while its
  // parent is disabled.
  ~TWindowHeld() {
    if (!Window)
      return;
    Window->setEnabled(true);
    Button->setEnabled(true);
  }
  // A copy would give the window back twice, the first time while the step still runs.
  TWindowHeld(const TWindowHeld &) = delete;
  TWindowHeld &operator=(const TWindowHeld &) = delete;

private:
  QWidget *Window;
  QPushButton *Button;
};

// Reads List0, so it may run only after the constructor has made that list.
void Firm0708(TFormD060Of2008 &Form) {
  Form.FirmTable = {.Rows = fns::Sender0708FirmRows(*Form.List0, fns::d7Number)};
}

} // namespace

TD060Choices D060Kbk0607() {
  return {{"18210502000011000110", "Единый налог на вмененный доход для отдельных видов "
                                   "деятельности (до 31.12.2005)"},
          {"18210502000021000110", "Единый налог на вмененный доход для отдельных видов "
                                   "деятельности (с 01.01.2006)"}};
}

// Rows is a count, not a last index: FileValues copies sender rows 0 to f7OfficeTo inclusive.
const TD060SenderEdition D060Sender0708 = {
    .Make = [](QWidget *Panel, fns::TD060Form &Owner,
               int KppKind) -> std::unique_ptr<fns::TEFColLi_OlderSender> {
      return std::make_unique<fns::TEFColLi_Sender0708>(Panel, Owner, KppKind);
    },
    .FirmSet = Firm0708,
    .Rows = fns::f7OfficeTo + 1,
};

TFormD060Of2008::TFormD060Of2008(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                                 const TD060Of2008Edition &Edition)
    : TD060SheetsEdit(Host, Use, Values, kit::TOrgCounter::Claim,
                      // The card's type is "0" or "1" as text; the lists' selection changes
                      // run in page order at the first showing.
                      {.FirmRefreshAsked = Edition.FirmRefreshAsked,
                       .ExtraAfterFile = false,
                       .Maximised = false,
                       .FirmTypeExact = true,
                       .ActivateOrder = {0, 1, 2, 3, 4, 5}}),
      Edition(Edition) {
  // These forms' window narrows to 480 (the 2009 and 2010 one stops at 600).
  setMinimumSize(480, 400);
  // The order matters: List0 is given *ListF, so the sender list has to exist first.
  ListF = Edition.SenderList.Make(PanelF, *this, Edition.SenderKppKind);
  List0 = std::make_unique<fns::TEFColLi_Desc0708>(Panel0, *this, Edition.Description, *ListF);
  List1 = std::make_unique<TEFColLi_D060_1>(Panel1, *this, Edition.Lists);
  Part2Make(
      {.ListMake =
           [this](TFormD060Sheet &W) {
             // this->Edition is the member; the constructor's parameter of the same name hides it
             // and is not captured, and this lambda runs again for sheets added later.
             W.List = std::make_unique<TEFColLi_D060_2Of2008>(W.PanelMain, W, this->Edition.Sheet2);
             if (!this->Edition.Sheet2.CalculatorKept)
               return;
             HintSet(W.PanelMain, "Информация о папке документа");
             QPushButton *k2 = LxButtonMake(&W, "BitBtnK2", "Расчет К2",
                                            "Расчет коэффициента К2 с учетом фактического "
                                            "периода ведения предпринимательской деятельности");
             // Index 0 puts the button at the very start of the bar, before the stretch.
             W.BottomBar->insertWidget(0, k2);
             // W is the context object, so the connection ends with the sheet's window and the
             // captured reference cannot outlive it.
             connect(k2, &QPushButton::clicked, &W, [this, &W] { K2Calculate(W); });
           },
       .Load =
           [](TFormD060Sheet &W, int Sheet, TLxBInfo &R) {
             static_cast<TEFColLi_D060_2Of2008 &>(*W.List).RowsLoad(R, Sheet);
           },
       .Save =
           [](TFormD060Sheet &W, int Sheet, TLxBInfo &R) {
             static_cast<TEFColLi_D060_2Of2008 &>(*W.List).RowsSave(R, Sheet);
           },
       .Cells =
           [](TFormD060Sheet &W) {
             return std::vector<std::string>{W.List->Value(s8Okato), W.List->Value(s8Activity),
                                             W.List->Value(s8Tax)};
           },
       .Prepare =
           [this](TFormD060Sheet &W) { W.List->RowSet(s8Month1, Two(3 * List0->Quarter() - 2)); },
       .Changed = [this] { TaxSheetsRebuild(); }});
  List3 = std::make_unique<TEFColLi_D060_3Of2008>(Panel3, *this, Edition.Lists);
  // The entries hold references to these lists, so the list objects must not be replaced
  // afterwards. This order is also the order of loading and saving.
  RecordLists = {RecordList(*List1), RecordList(*List3), RecordList(*ListF), RecordList(*List0)};
  List3->OnPayable = [this] {
    // Tax is made further down, so a call before that has nothing to recalculate.
    if (!Tax)
      return;
    for (int i = 0; i < Tax->Count(); ++i)
      SheetT3(i).ValueEditEnd(3, t31AllBase);
    // The lines are refreshed in place: the sheet the user had selected stays selected.
    const int line = Tax->LineSelected();
    // LinesRebuild leaves the last line selected, which is why the line was read before it and is
    // set again after it.
    Tax->LinesRebuild();
    if (line >= 0)
      Tax->LineSelectInRange(line);
  };
  TaxMake({.ListMake =
               [this](TFormD060Sheet &W) {
                 // The callbacks below keep raw pointers to the two lists. Moving the unique_ptrs
                 // into W changes the owner but not the addresses, and both lists then live in the
                 // same window.
                 auto t1 =
                     std::make_unique<TEFColLi_D060_T1Of2008>(W.Panels[0], W, this->Edition.Lists);
                 auto t3 = std::make_unique<TEFColLi_D060_T3>(W.Panels[1], W, this->Edition.Lists);
                 TEFColLi_D060_T1Of2008 *part1 = t1.get();
                 TEFColLi_D060_T3 *part31 = t3.get();
                 // The two tabs feed each other: the OKATO goes from the first to the second, and
                 // the tax worked out on the second comes back into row 1 of the first, where the
                 // sheet list takes its sum.
                 part1->OnOkato = [part31](const std::string &Okato) {
                   part31->RowSet(t31Okato, D060Okato(Okato));
                 };
                 // Asked for at each calculation, not copied, so a sheet works with the current
                 // sum of Section 3.
                 part31->Payable = [this] { return List3->IntOf(t3Payable); };
                 part31->OnTax = [part1](const std::string &T) { part1->RowSet(1, T); };
                 W.List = std::move(t1);
                 W.List2 = std::move(t3);
                 HintSet(W.PanelButtons, "Кнопки завершения");
               },
           .Load =
               [](TFormD060Sheet &W, int Sheet, TLxBInfo &R) {
                 static_cast<TEFColLi_D060_T1Of2008 &>(*W.List).RowsLoad(R, Sheet);
                 static_cast<TEFColLi_D060_T3 &>(*W.List2).RowsLoad(R, Sheet);
               },
           .Save =
               [](TFormD060Sheet &W, int Sheet, TLxBInfo &R) {
                 static_cast<TEFColLi_D060_T1Of2008 &>(*W.List).RowsSave(R, Sheet);
                 static_cast<TEFColLi_D060_T3 &>(*W.List2).RowsSave(R, Sheet);
               },
           .Changed = [this] { IndicatorCountUpdate(); }});

  // Listed in page order, so the indices 0 to 5 of ActivateOrder match the pages.
  PageLists = {ListF.get(), List0.get(), List1.get(), Part2.get(), List3.get(), Tax.get()};
  // The payer's numbers head both identifiers.
  ListF->OnPayerChanged = [this] {
    List0->ValueEditEnd(3, fns::d7Number);
    IdTick();
  };
  // A new quarter moves the first month of every Section 2 sheet: quarter 3 gives 3 * 3 - 2 = 7,
  // stored as "07". Prepare does the same for a sheet being added.
  List0->OnQuarter = [this](int Quarter) {
    for (int i = 0; i < Part2->Count(); ++i)
      Sheet2(i).RowSet(s8Month1, Two(3 * Quarter - 2));
  };

  Sender = ListF.get();
  // Comes after List0 is made, because the firm table refers to its rows.
  Edition.SenderList.FirmSet(*this);
  using namespace fns;

  OnListsLoad = [this](TLxBInfo &R) { ListsLoad(R); };
  OnListsSave = [this](TLxBInfo &R) { ListsSave(R); };
  OnValuesIn = [this](const TDocValues &V) { D060DescValuesIn(*List0, V); };
  OnValuesOut = [this](TDocValues &V) { D060DescValuesOut(*List0, V); };
  OnCheck = [this] { return CheckDeclaration(); };
  OnFile = [this] { FileRun(); };
  OnDocument = [this] { DocumentPrint(); };
  OnIdTick = [this] { IdTick(); };
  OnFirstActivate = [this] {
    IdTick();
    PageControl1->setCurrentIndex(0);
  };
  BarMake();
  ButtonsPlaceSet(fns::DeclButtonsHalves);
}

TFormD060Of2008::~TFormD060Of2008() = default;

// The cast holds because ListMake puts this type into every Section 2 window; SheetT1 and SheetT3
// rely on the tax windows' ListMake in the same way.
TEFColLi_D060_2Of2008 &TFormD060Of2008::Sheet2(int Sheet) {
  return static_cast<TEFColLi_D060_2Of2008 &>(Part2->ListOf(Sheet));
}
TEFColLi_D060_T1Of2008 &TFormD060Of2008::SheetT1(int Sheet) {
  return static_cast<TEFColLi_D060_T1Of2008 &>(Tax->ListOf(Sheet));
}
TEFColLi_D060_T3 &TFormD060Of2008::SheetT3(int Sheet) {
  return static_cast<TEFColLi_D060_T3 &>(*Tax->Sheet(Sheet).List2);
}

// The order is needed: the single lists first, then Section 2, then the tax sheets, because a
// recalculation sums the Section 2 sheets and writes the total over the loaded tax of Section 3.
void TFormD060Of2008::ListsLoad(TLxBInfo &R) {
  // Any text in the mark counts as marked; an edition with MarkIgnored loads the stored tax sheets
  // whatever the mark says.
  const bool recalc = !Edition.MarkIgnored && !R.FieldGet("~ПЕРЕРАСЧЕТ!", "").empty();
  List0->Year = Values[dvYear];
  RecordListsLoad(R);
  // The sheet's own load has recomputed its base yield; the monthly bases follow K1.
  Part2Load(R, [recalc](TFormD060Sheet &W) {
    if (recalc)
      static_cast<TEFColLi_D060_2Of2008 &>(*W.List).ValueEditEnd(3, s8K1);
  });
  TaxSheetsLoad(R, recalc, [this] { TaxSheetsRebuild(); });
  // Needed for the path that loads stored tax sheets, as only the rebuild updates the count by
  // itself. It also replaces the count just loaded into List0.
  IndicatorCountUpdate();
}

void TFormD060Of2008::ListsSave(TLxBInfo &R) { RecordSave(R, !Edition.MarkIgnored); }

// Makes one tax sheet for each different OKATO of Section 2. Example: sheets A with base 100, B
// with 50 and A with 30 give two tax sheets, A with base 130 and B with base 50, both with 180 as
// the base of all. Existing tax sheets are dropped, together with anything typed into them.
void TFormD060Of2008::TaxSheetsRebuild() {
  Tax->SheetsClear();
  // The totals need a pass of their own: every tax sheet is given the base of the whole
  // declaration, which is known only after the last Section 2 sheet.
  int base = 0, tax = 0;
  for (int i = 0; i < Part2->Count(); ++i) {
    base += Sheet2(i).IntOf(s8TaxBase);
    tax += Sheet2(i).IntOf(s8Tax);
  }
  // Set before the tax sheets are filled, because their calculation asks Section 3 for the payable
  // sum through Payable.
  List3->RowSet(t3Tax, StrOfInt(tax));
  for (int i = 0; i < Part2->Count(); ++i) {
    const std::string okato = Sheet2(i).Value(s8Okato);
    int found = -1;
    for (int t = 0; t < Tax->Count() && found < 0; ++t)
      if (SheetT1(t).Value(0) == okato)
        found = t;
    // The number of the appended sheet serves as its index in Tax, just like an index found by the
    // search.
    if (found < 0)
      found = Tax->SheetAppend().SheetNumber;
    SheetT1(found).RowSet(0, okato);
    TEFColLi_D060_T3 &part = SheetT3(found);
    // Both bases are put into the cells first and ValueEditEnd runs after them, so the
    // recalculation sees the new pair. It is repeated for each further Section 2 sheet with this
    // OKATO.
    part.CellSet(3, t31AllBase, StrOfInt(base));
    part.CellSet(3, t31Base, StrOfInt(part.IntOf(t31Base) + Sheet2(i).IntOf(s8TaxBase)));
    part.ValueEditEnd(3, t31AllBase);
  }
  Tax->LinesRebuild();
  IndicatorCountUpdate();
}

// Counts 20 for a Section 2 sheet, 6 for a tax sheet and 6 once: three sheets and two tax sheets
// give 60 + 12 + 6 = 78. Must run after any change in the number of sheets.
void TFormD060Of2008::IndicatorCountUpdate() {
  List0->RowSet(fns::d7Count, StrOfInt(20 * Part2->Count() + 6 * Tax->Count() + 6));
}

void TFormD060Of2008::IdTick() {
  // Both lists are needed for the identifier; a tick before they exist is dropped.
  if (!List0 || !ListF)
    return;
  FileIdSet(*List0, fns::d7FileId, *ListF);
}

// True lets the caller go on. An edition without KbkChecked passes with any code, an empty one
// included.
bool TFormD060Of2008::CheckDeclaration() {
  if (!Edition.KbkChecked)
    return true;
  const char *const code = "18210502020021000110";
  const std::string kbk = List1->Value(0);
  const auto back = [this] {
    // Page 2, counted from 0, is Section 1, whose row 0 holds the code.
    PageControl1->setCurrentWidget(PageControl1->widget(2));
    List1->RowSelect(0);
    List1->ListBox->setFocus();
  };
  // An empty code cannot be kept: the message offers only the way back.
  if (kbk.empty()) {
    MsgCancelTextLast("Внимание!", "Вернуться",
                      "\rКод бюджетной классификации\rдолжен быть указан обязательно!\r");
    back();
    return false;
  }
  // A different code is only questioned. mrOK belongs to the first button, "Вернуться", so OK
  // means going back and failing the check; any other answer keeps the code and passes.
  if (kbk != code && MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так",
                                         "\r\"Код бюджетной классификации\" для " + Values[dvYear] +
                                             " года\rдолжен быть \"" + code + "\"!\r") == mrOK) {
    back();
    return false;
  }
  return true;
}

// Copies the lists row by row into plain values, so the file's content does not depend on the
// window.
TD060Of2008Values TFormD060Of2008::FileValues() {
  TD060Of2008Values v;
  for (int r = 0; r < Edition.SenderList.Rows; ++r)
    v.Sender.push_back(ListF->Value(r));
  // Positions are shifted here: Desc[0] is row d7Number, and in a sheet below element 0 is row
  // s8Activity. R3 is different, indexed by the row number itself.
  for (int r = fns::d7Number; r <= fns::d7Program; ++r)
    v.Desc.push_back(List0->Value(r));
  v.Kbk = List1->Value(0);
  for (int i = 0; i < Part2->Count(); ++i) {
    std::vector<std::string> &sheet = v.Sheets.emplace_back();
    for (int r = s8Activity; r <= s8Tax; ++r)
      sheet.push_back(Sheet2(i).Value(r));
  }
  for (int r = t3Tax; r <= t3Payable; ++r)
    v.R3[size_t(r)] = List3->Value(r);
  for (int i = 0; i < Tax->Count(); ++i) {
    TD060Of2008Values::TTax &t = v.Tax.emplace_back();
    // The sizes of T1 and T3 decide how many rows are read, counted from row 0 of each tab's list.
    for (size_t r = 0; r < t.T1.size(); ++r)
      t.T1[r] = SheetT1(i).Value(int(r));
    for (size_t r = 0; r < t.T3.size(); ++r)
      t.T3[r] = SheetT3(i).Value(int(r));
  }
  v.Year = Values[dvYear];
  return v;
}

// Opens the K2 calculator filled from the sheet and takes its result back only on OK; after any
// other close the sheet is as it was.
void TFormD060Of2008::K2Calculate(TFormD060Sheet &W) {
  auto &sheet = static_cast<TEFColLi_D060_2Of2008 &>(*W.List);
  TFormCalcK2 calc(&W, Host.Globals().PathJob, Host.Globals().Print);
  const int year = IntOfStr(Values[dvYear]);
  calc.EditOKATO->setText(CpToQt(sheet.Value(s8Okato)));
  std::string address = sheet.Value(3);
  if (!sheet.Value(4).empty())
    address += ", Регион " + sheet.Value(4);
  // Empty parts add no comma. Rows 3, 4 and 5 holding "101000", "77" and "Москва", with the rest
  // empty, give "101000, Регион 77, Москва".
  for (int row = 5; row <= 11; ++row)
    if (!sheet.Value(row).empty())
      address += ", " + sheet.Value(row);
  calc.EditAddr->setText(CpToQt(address));
  const int months[] = {s8Month1, s8Month2, s8Month3};
  for (size_t k = 0; k < 3; ++k) {
    const int m = IntOfStr(sheet.Value(months[k]));
    calc.LabelNum[k]->setText(CpToQt(MonthNameOfNumber(m)));
    calc.MonthDays[k] = MonthDaysOf(year, m);
    // A month without days has no valid date to select, so its calendar is left alone.
    if (calc.MonthDays[k] > 0)
      calc.MonthCalendar[k]->setSelectedDate(QDate(year, m, 1));
    calc.EditNum[k]->setText(CpToQt(sheet.Hidden[k]));
  }
  // Pads the sheet number to four characters with underscores: 7 gives "___7".
  calc.FileSuffix = StrPadLeft(StrOfInt(W.SheetNumber), '_', 4);
  calc.EditK2->setText(CpToQt(sheet.Hidden[3]));
  // Called after all the fields are filled, so the calculator starts from the complete input.
  calc.EditK2Change();
  if (UiModalShow(&calc) != mrOK)
    return;
  // The entries are kept in the sheet's hidden values, from which the next opening of the
  // calculator is filled.
  for (size_t k = 0; k < 3; ++k)
    sheet.Hidden[k] = QtToCp(calc.EditNum[k]->text());
  sheet.Hidden[3] = QtToCp(calc.EditK2->text());
  // CellSet only places the text; ValueEditEnd then treats it as a finished edit of the K2 row.
  sheet.CellSet(3, s8K2, QtToCp(calc.EditK2new->text()));
  sheet.ValueEditEnd(3, s8K2);
  // The calculator's K2 is an edit of the sheet: without the flag, Esc closed the sheet
  // without its question and the new K2 was dropped silently (fault mended).
  W.Changed = true;
}

bool TFormD060Of2008::DocumentPrint() {
  // The 2008 editor prints only a declaration that passed its check, the window and the button
  // disabled meanwhile; the 2007 one checks nothing and disables nothing.
  if (Edition.KbkChecked && !CheckDeclaration())
    return false;
  // Made after the check, so the check's messages appear while the window is still enabled; every
  // way out from here gives it back.
  const TWindowHeld held(Edition.ButtonsHeld ? this : nullptr, BitBtnRtf);
  // A temporary record filled by ListsSave: the print shows edits not saved yet, and the
  // declaration's own record is not written.
  TLxBase record;
  ListsSave(record);
  TD060RtfInput input{.Record = record, .Year = Values[dvYear], .Section3 = *List3};
  // The input holds plain pointers to lists owned by the sheet windows, so no sheet may be removed
  // until the print run returns.
  for (int i = 0; i < Part2->Count(); ++i)
    input.Sheets2.push_back(&Sheet2(i));
  for (int i = 0; i < Tax->Count(); ++i) {
    input.Sheets1.push_back(&SheetT1(i));
    input.Sheets31.push_back(&SheetT3(i));
  }
  const THeadVar &g = Host.Globals();
  return RtfPrintRun({.FileName = g.FilePrint, .Viewer = g.Print},
                     [&](TRtfPage &Page) { D060DeclarationPrint(Page, Edition.Print, input); });
}

void TFormD060Of2008::FileRun() {
  // The run of the bar has disabled the button; the forms that hold nothing give it back, the
  // 2008 one holds the window too.
  if (!Edition.ButtonsHeld)
    BitBtnFile->setEnabled(true);
  // Declared before the file window, so it is destroyed after it: the editor stays disabled until
  // that window is gone.
  const TWindowHeld held(Edition.ButtonsHeld ? this : nullptr, BitBtnFile);
  // The content is a callback: the values are read from the lists when the file window asks for
  // it, not here.
  fns::TTaxFlatFile file(
      this, Host.Globals(), Edition.File.Window,
      [this] { return Edition.FileContent(Edition.File, FileValues()); },
      ListF->Value(fns::f7OfficeName));
  // A window of a disabled owner is disabled with it; the file window answers the user.
  file.setEnabled(true);
  file.ModalShow();
}

void D060DescValuesIn(kit::TEFColLi_Rows &Desc, const TDocValues &V) {
  using namespace fns;
  // Undoes the joining in D060DescValuesOut: "1: 3" becomes period "1" and quarter "3". A status
  // of "1" alone leaves the correction empty.
  const auto [period, quarter] = Halves(V[dvPeriod]);
  Desc.RowSet(d7Period, period);
  Desc.RowSet(d7Quarter, quarter);
  const auto [kind, correction] = Halves(V[dvStatus]);
  Desc.RowSet(d7Kind, kind);
  Desc.RowSet(d7Correction, correction);
  Desc.RowSet(d7Number, V[dvNumber]);
  // A stored date that gives no text leaves the date row as it is.
  const std::string date = YMDToDateText(V[dvDate], "");
  if (!date.empty())
    Desc.RowSet(d7Date, date);
}

void D060DescValuesOut(const kit::TEFColLi_Rows &Desc, TDocValues &V) {
  using namespace fns;
  // The separator is written even when the quarter is empty, so Halves still finds both parts on
  // the way back.
  V[dvPeriod] = Desc.Value(d7Period) + ": " + Desc.Value(d7Quarter);
  V[dvStatus] = Desc.Value(d7Kind);
  // Kind "1" is stored without a correction number; kind "3" with correction "2" becomes "3: 2".
  if (Desc.Value(d7Kind) != "1")
    V[dvStatus] += ": " + Desc.Value(d7Correction);
  // A date that cannot be converted keeps the earlier one in V instead of clearing it.
  const std::string ymd = DateTextToYMD(Desc.Value(d7Date), "");
  if (!ymd.empty())
    V[dvDate] = ymd;
  V[dvNumber] = Desc.Value(d7Number);
}

// Record has to be a TD060Use, as the cast does not check it. The form lives only for this call,
// and the result of Run is handed to the caller.
bool D060Of2008Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TD060Of2008Edition &Edition) {
  TFormD060Of2008 form(Host, static_cast<TD060Use &>(Record), Values, Edition);
  return form.Run(Host.RecordWasNew());
}

} // namespace envd
