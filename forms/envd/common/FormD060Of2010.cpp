/*
 * Builds the declaration window and hands the base class the steps it runs for loading, saving,
 * checking, the file and the buttons. Values gather upwards: the Section 2 sheets are summed into
 * Section 3, and the tax sheets are then grouped from the same Section 2 sheets and scaled by two
 * rows of Section 3, so the totals have to be current before TaxSheetsRebuild. Part2 and Tax own a
 * window per sheet, and the typed accessors Sheet2 and SheetT reach the list inside one.
 * CheckDeclaration and NextPeriod work on what the lists hold at that moment, not on the stored
 * record. NextPeriod can also write a new K1 into the Section 2 sheets, after which it sums them
 * again.
 */
#include "forms/envd/common/FormD060Of2010.h"

#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace envd {

// ---- declaration window --------------------------------------------------------------------

namespace {

// Relies on the fallback argument of the converter: text that cannot be read as a date comes back
// as the "" given here.
bool DateValid(const std::string &Text) { return !DateTextToYMD(Text, "").empty(); }

} // namespace

// The parameters Host, Values and Edition hide the members of the same names, and the lambdas
// below capture nothing but this, so they have to write this->Edition and the like. Those lambdas
// run after the constructor has returned, which is why they go through the members. The
// ActivateOrder indices count the entries of PageLists set further down: 2 is Section 1 and 0 is
// the sender.
TFormD060Of2010::TFormD060Of2010(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                                 const TD060Of2010Edition &Edition)
    // "След. период" after "Ф&айл" in both years' bars; the card's type read as an integer; at
    // the first showing the selection changes of Sections 1, 2, 3, the tax sheets, the sender
    // and the description, in this order.
    : TD060SheetsEdit(Host, Use, Values, Edition.Counter,
                      {.FirmRefreshAsked = Edition.FirmRefreshAsked,
                       .ExtraAfterFile = true,
                       .Maximised = Edition.Maximised,
                       .FirmTypeExact = false,
                       .ActivateOrder = {2, 3, 4, 5, 0, 1}}),
      Edition(Edition), Guid(StampGuid()) {
  ListF = std::make_unique<TEFColLi_D060_F>(PanelF, *this);
  List0 = std::make_unique<TEFColLi_D060_0>(Panel0, *this);
  List1 = std::make_unique<TEFColLi_D060_1>(Panel1, *this, Edition);
  // The sheet steps are stored here and called later for one sheet window at a time. Load and Save
  // cast W.List without a check, which holds because ListMake puts a TEFColLi_D060_2 into every
  // window of this list.
  Part2Make(
      {.ListMake =
           [this](TFormD060Sheet &W) {
             // Line 080's default is K1 of the register card's year.
             W.List = std::make_unique<TEFColLi_D060_2>(W.PanelMain, W, this->Edition,
                                                        this->Values[dvYear]);
           },
       .Load = [](TFormD060Sheet &W, int Sheet,
                  TLxBInfo &R) { static_cast<TEFColLi_D060_2 &>(*W.List).RowsLoad(R, Sheet); },
       .Save = [](TFormD060Sheet &W, int Sheet,
                  TLxBInfo &R) { static_cast<TEFColLi_D060_2 &>(*W.List).RowsSave(R, Sheet); },
       .Cells =
           [](TFormD060Sheet &W) {
             // The texts a sheet shows in its line of the Section 2 list: territory code, activity
             // code and tax. They are copies, so a change made to a sheet from outside needs
             // LinesRebuild before the list shows it.
             return std::vector<std::string>{W.List->Value(s2Okato), W.List->Value(s2Activity),
                                             W.List->Value(s2Tax)};
           },
       .Prepare =
           [this](TFormD060Sheet &W) {
             // The first month follows the period in the form description and is kept as two
             // digits, so month 4 is written "04".
             W.List->RowSet(s2Month1,
                            StrPadLeft(StrOfInt(PeriodFirstMonth(List0->IntOf(d0Period))), '0', 2));
           },
       .Saved =
           [this](TFormD060Sheet &W) {
             // Months are compared as numbers, so "04" equals 4. A difference is only reported:
             // nothing is returned or put back, and the sheet keeps the month the user entered.
             const int m = PeriodFirstMonth(List0->IntOf(d0Period));
             const int first = IntOfStr(W.List->Value(s2Month1));
             if (first != m)
               MsgOKTextLast("Внимание!", "Продолжить",
                             "\rПервый месяц отчетного периода = " + StrOfInt(first) +
                                 "\rА для периода (" + List0->Value(d0Period) +
                                 ") должен быть = " + StrOfInt(m) + "!\r");
           },
       .Changed = [this] { Section3TotalsFromSection2(); }});
  List3 = std::make_unique<TEFColLi_D060_3>(Panel3, *this);
  // Takes the lists by reference, so all four must exist by now; that is why List3 is made before
  // this line.
  RecordLists = {RecordList(*List1), RecordList(*List3), RecordList(*ListF), RecordList(*List0)};
  // The second page of a tax sheet stays empty.
  TaxMake(
      {.ListMake =
           [this](TFormD060Sheet &W) {
             W.List = std::make_unique<TEFColLi_D060_T1>(W.Panels[0], W, this->Edition);
           },
       .Load = [](TFormD060Sheet &W, int Sheet,
                  TLxBInfo &R) { static_cast<TEFColLi_D060_T1 &>(*W.List).RowsLoad(R, Sheet); },
       .Save = [](TFormD060Sheet &W, int Sheet,
                  TLxBInfo &R) { static_cast<TEFColLi_D060_T1 &>(*W.List).RowsSave(R, Sheet); }});
  // The order is that of the pages, and ActivateOrder refers to it. CheckDeclaration also counts
  // on it when it takes pages 0 to 3 as sender, description, Section 1 and Section 2.
  PageLists = {ListF.get(), List0.get(), List1.get(), Part2.get(), List3.get(), Tax.get()};
  // The pages', the sheet lists' and the organisation button's hints.
  const char *const pageHints[] = {"Отправитель", "Описание формы", "Раздел 1",
                                   "Раздел 2",    "Раздел 3",       "Расчет налога"};
  // The loop is bounded by the pages and not by the array, so a page added to PageControl1 needs a
  // hint added to pageHints as well.
  for (int i = 0; i < PageControl1->count(); ++i)
    PageControl1->setTabToolTip(i, CpToQt(pageHints[i]));
  HintSet(Part2->ListBox, "Раздел 2 (список)");
  HintSet(Tax->ListBox, "Расчет налога (список)");
  HintSet(BitBtnFirm, "-");

  Sender = ListF.get();
  using O = TDllOrgs07a;
  using fns::TFirmWhen;
  // Several target rows stand twice, once for each side of a choice: Agent against NoAgent,
  // Organisation against Person. The fixed texts are codes that CheckDeclaration reads back: sType
  // "1" asks for organisation name, INN and KPP, sType "2" for surname, first name and INN, and
  // sSigner "2" makes the representative's document compulsory. Changing a code here means
  // changing it there.
  FirmTable = {.AgentProbe = &O::FindAgentTypeOfCard,
               .Rows = {{sOffice, &O::FindFNSCodeOfCard, TFirmWhen::Answered},
                        {sINN, &O::FindINNOfCard},
                        {sSigner, nullptr, TFirmWhen::Agent, "2"},
                        {sSignerSurname, &O::FindAgentNameOfCard, TFirmWhen::Agent},
                        {sSignerName, &O::FindAgentName1OfCard, TFirmWhen::Agent},
                        {sSignerPatronymic, &O::FindAgentName2OfCard, TFirmWhen::Agent},
                        {sAgentDoc, &O::FindAgentDocOfCard, TFirmWhen::Agent},
                        {sAgentFirm, &O::FindAgentFirmOfCard, TFirmWhen::Agent},
                        {sSigner, nullptr, TFirmWhen::NoAgent, "1"},
                        {sSignerSurname, &O::FindSenderNameOfCard, TFirmWhen::NoAgent},
                        {sSignerName, &O::FindSenderName1OfCard, TFirmWhen::NoAgent},
                        {sSignerPatronymic, &O::FindSenderName2OfCard, TFirmWhen::NoAgent},
                        {sAgentDoc, nullptr, TFirmWhen::NoAgentClear},
                        {sAgentFirm, nullptr, TFirmWhen::NoAgentClear},
                        {sOrgName, &O::FindUNameOfCard, TFirmWhen::Organisation},
                        {sKPP, &O::FindKPPOfCard, TFirmWhen::Organisation},
                        {sType, nullptr, TFirmWhen::Organisation, "1"},
                        {sSurname, &O::FindFNameOfCard, TFirmWhen::Person},
                        {sName, &O::FindFName1OfCard, TFirmWhen::Person},
                        {sPatronymic, &O::FindFName2OfCard, TFirmWhen::Person},
                        {sType, nullptr, TFirmWhen::Person, "2"},
                        {sOKVED, &O::FindOKVEDOfCard},
                        {sTel, &O::FindSenderTelOfCard}}};

  OnListsLoad = [this](TLxBInfo &R) { ListsLoad(R); };
  OnListsSave = [this](TLxBInfo &R) { ListsSave(R); };
  // The card keeps its date as year, month and day while the list shows date text. A card date
  // that does not convert leaves the list's date row as it was instead of emptying it.
  OnValuesIn = [this](const TDocValues &V) {
    List0->RowSet(d0Period, V[dvPeriod]);
    List0->RowSet(d0Year, V[dvYear]);
    List0->RowSet(d0Correction, V[dvStatus]);
    const std::string date = YMDToDateText(V[dvDate], "");
    if (!date.empty())
      List0->RowSet(d0Date, date);
  };
  // The reverse of OnValuesIn, with the same care for the date: text that does not convert leaves
  // the card's earlier date in place.
  OnValuesOut = [this](TDocValues &V) {
    V[dvPeriod] = List0->Value(d0Period);
    V[dvYear] = List0->Value(d0Year);
    V[dvStatus] = List0->Value(d0Correction);
    const std::string ymd = DateTextToYMD(List0->Value(d0Date), "");
    if (!ymd.empty())
      V[dvDate] = ymd;
  };
  OnCheck = [this] { return CheckDeclaration(); };
  OnFirstActivate = [this] { PageControl1->setCurrentIndex(0); };
  // The file window gets a function, not a finished set of values, so the lists are read when it
  // calls that function. The window lives on the stack, and the captured this stays valid because
  // ModalShow returns before the block ends.
  OnFile = [this] {
    TFormD060File10 file(
        this, this->Edition, [this] { return FileValues(); }, this->Host.Globals());
    file.ModalShow();
  };
  BarMake([this](QBoxLayout &Bar) {
    BitBtnPeriod =
        LxButtonAdd(this, &Bar, "BitBtnPeriod", "След. период", "Установить следующий период");
    connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { NextPeriod(); });
  });
  if (Edition.ButtonsHalved)
    ButtonsPlaceSet(fns::DeclButtonsHalves);
}

TFormD060Of2010::~TFormD060Of2010() = default;

// Sheet counts from 0, and the unchecked cast depends on ListMake in the constructor. Callers keep
// the index below Part2->Count().
TEFColLi_D060_2 &TFormD060Of2010::Sheet2(int Sheet) {
  return static_cast<TEFColLi_D060_2 &>(Part2->ListOf(Sheet));
}
TEFColLi_D060_T1 &TFormD060Of2010::SheetT(int Sheet) {
  return static_cast<TEFColLi_D060_T1 &>(Tax->ListOf(Sheet));
}

// The lists are copied by position, so the reader of the result depends on the order of the row
// enumerators: Sender[0] is sType, Desc[0] is d0Program, and the first text of a sheet is
// s2Activity. A row inserted inside one of these ranges shifts everything behind it.
TD060Of2010Values TFormD060Of2010::FileValues() {
  TD060Of2010Values v;
  for (int r = sType; r <= sAgentFirm; ++r)
    v.Sender.push_back(ListF->Value(r));
  for (int r = d0Program; r <= d0Place; ++r)
    v.Desc.push_back(List0->Value(r));
  v.Kbk = List1->Value(0);
  // Row 0 of a tax sheet is the territory code and row 1 the amount TaxSheetsRebuild left there.
  for (int i = 0; i < Tax->Count(); ++i)
    v.Tax.push_back({SheetT(i).Value(0), SheetT(i).Value(1)});
  for (int i = 0; i < Part2->Count(); ++i) {
    std::vector<std::string> &sheet = v.Sheets.emplace_back();
    for (int r = s2Activity; r <= s2Tax; ++r)
      sheet.push_back(Sheet2(i).Value(r));
  }
  // The size of R3 decides how many Section 3 rows are taken, starting from row 0.
  for (size_t r = 0; r < v.R3.size(); ++r)
    v.R3[r] = List3->Value(int(r));
  return v;
}

void TFormD060Of2010::ListsLoad(TLxBInfo &R) {
  // Any non-empty text in this field asks for recalculation; its content is not looked at.
  const bool recalc = !R.FieldGet("~ПЕРЕРАСЧЕТ!", "").empty();
  RecordListsLoad(R);
  // These two sender rows go through the edit-end step on every load, whereas the Section 2 rows
  // below do so only when the record carries the mark.
  ListF->ValueEditEnd(3, sType);
  ListF->ValueEditEnd(3, sOffice);
  // recalc is captured by value. Without the mark the sheets stay exactly as RowsLoad read them,
  // so stored figures are not replaced just by opening the declaration.
  Part2Load(R, [recalc](TFormD060Sheet &W) {
    if (!recalc)
      return;
    W.List->ValueEditEnd(3, s2Activity);
    W.List->ValueEditEnd(3, s2K1);
  });
  TaxSheetsLoad(R, recalc, [this] { Section3TotalsFromSection2(); });
}

void TFormD060Of2010::ListsSave(TLxBInfo &R) { RecordSave(R, true); }

void TFormD060Of2010::SheetsFirstMonthSet(int Month) {
  // List0 is made before the Section 2 list, so a call that comes from it during construction
  // finds Part2 still null and has no sheets to set.
  if (!Part2)
    return;
  for (int i = 0; i < Part2->Count(); ++i)
    Sheet2(i).RowSet(s2Month1, StrPadLeft(StrOfInt(Month), '0', 2));
}

// Adds up the tax base and the tax of all Section 2 sheets. With no sheets both totals become 0,
// so nothing remains from sheets that were deleted.
void TFormD060Of2010::Section3TotalsFromSection2() {
  int64_t base = 0, tax = 0;
  for (int i = 0; i < Part2->Count(); ++i) {
    base += Sheet2(i).IntOf(s2TaxBase);
    tax += Sheet2(i).IntOf(s2Tax);
  }
  // The base is written first, so it is already in place when RowSet puts in the tax and anything
  // that follows from it runs.
  List3->CellSet(3, 0, StrOfInt(int32_t(base)));
  List3->RowSet(1, StrOfInt(int32_t(tax)));
}

// Makes one tax sheet per territory code and gives it that territory's share of Section 3's row 5.
// Sheets with bases 10000 and 5000 under one code become a single tax sheet of 15000; with 20000
// in row 0 and 1200 in row 5 it ends as 15000 * 1200 / 20000 = 900. The old sheets are cleared
// first, so values typed into them do not survive.
void TFormD060Of2010::TaxSheetsRebuild() {
  if (!Tax || !Part2)
    return;
  Tax->SheetsClear();
  for (int i = 0; i < Part2->Count(); ++i) {
    // Searched in the form a tax sheet holds it (filled to 11): compared as typed, two sheets of
    // one short code would open a tax sheet each for the same territory.
    const std::string okato = D060Okato(Sheet2(i).Value(s2Okato));
    const int base = Sheet2(i).IntOf(s2TaxBase);
    int found = -1;
    // Stops at the first match. The codes already entered are distinct, because a new sheet is
    // appended only when none was found.
    for (int t = 0; t < Tax->Count() && found < 0; ++t)
      if (SheetT(t).Value(0) == okato)
        found = t;
    if (found < 0)
      found = Tax->SheetAppend().SheetNumber;
    // The reference is taken after the possible append, so it is never held across a change of the
    // sheet list.
    TEFColLi_D060_T1 &t = SheetT(found);
    t.RowSet(0, okato);
    // Row 1 serves as a running sum of bases during this loop; the loop further down turns it into
    // the final amount.
    t.RowSet(1, StrOfInt(t.IntOf(1) + base));
  }
  // Guards the division below. The divisor is compared as text with four decimals, so a value that
  // prints as zero there also counts as zero and is replaced by 1.
  long double d = FloatOfStrDigits(List3->Value(0));
  if (StrOfFloat(4, d) == StrOfFloat(4, 0))
    d = 1;
  const long double p = FloatOfStrDigits(List3->Value(5));
  for (int t = 0; t < Tax->Count(); ++t) {
    TEFColLi_D060_T1 &s = SheetT(t);
    // Each sheet is rounded by itself, so the sheets need not add up to row 5: three equal bases
    // of 100 with 100 to share give 100 * 100 / 300 = 33 each, 99 together.
    s.RowSet(1, StrOfFloat(0, D060Round(TD060Round::HalfUp, (s.IntOf(1) * p) / d)));
  }
  Tax->LinesRebuild();
}

// Shows one finding and returns true when the check has to stop. A question stops only if the user
// chooses to go back, while a plain message has a single button and stops every time. List may be
// null, in which case only the page is switched.
bool TFormD060Of2010::Fails(QWidget *Page, TLxColLi *List, int Row, const std::string &Text,
                            bool Question, bool Focus) {
  const bool fails =
      Question ? MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", Text) == mrOK
               : (MsgCancelTextLast("Внимание!", "Вернуться", Text), true);
  if (!fails)
    return false;
  // The page comes to the front before the row is selected, since a widget on a hidden page cannot
  // take the keyboard focus.
  PageControl1->setCurrentWidget(Page);
  if (List) {
    List->RowSelect(Row);
    if (Focus)
      List->ListBox->setFocus();
  }
  return true;
}

// Walks through sender, description, Section 1 and Section 2, and returns false at the first
// finding that stops it, with the cursor near the place. Questions answered "Оставить так" let the
// walk go on, so true can also mean that the user accepted deviations.
bool TFormD060Of2010::CheckDeclaration() {
  QWidget *pageF = PageControl1->widget(0), *page0 = PageControl1->widget(1),
          *page1 = PageControl1->widget(2), *page2 = PageControl1->widget(3);
  const TEFColLi_D060_F &f = *ListF;
  const auto box = [&](QWidget *Page, TLxColLi *List, int Row, const std::string &Text) {
    return Fails(Page, List, Row, Text, false);
  };
  const auto ask = [&](QWidget *Page, TLxColLi *List, int Row, const std::string &Text) {
    return Fails(Page, List, Row, Text, true);
  };
  // The place code's questions select its row but leave the focus where it was.
  const auto askUnfocused = [&](const std::string &Text) {
    return Fails(page0, List0.get(), d0Place, Text, true, false);
  };
  // Kept apart from the table of required rows because the remedy is the organisation button, not
  // a list row, so the focus goes to the button.
  if (Firm->Code().empty()) {
    MsgCancelTextLast("Внимание!", "Вернуться",
                      "\rНе указан налогоплательщик!\r\rВыберите налогоплательщика из "
                      "справочника.\r");
    PageControl1->setCurrentWidget(pageF);
    BitBtnFirm->setFocus();
    return false;
  }
  const int type = f.IntOf(sType);
  // When is worked out as the table is built, so type has to be read before it. The rows are
  // tested in table order, which decides which of several missing values is named first.
  struct TNeed {
    bool When;
    int Row;
    const char *Text;
  };
  const TNeed sender[] = {
      {true, sType, "\rНе указан \"Тип налогоплательщика\"!\r"},
      {true, sOffice,
       "\rНе указан \"Код СОНО налогового органа,\rадминистрирующего данный налог\"!\r"},
      {true, sOfficeTo,
       "\rНе указан \"Код СОНО налогового органа,\rкуда представлена декларация\"!\r"},
      {type == 1, sOrgName, "\rНе указано \"Наименование организации\"!\r"},
      {type == 1, sINN, "\rНе указан \"ИНН\"!\r"},
      {type == 1, sKPP, "\rНе указан \"КПП\"!\r"},
      {type == 2, sSurname, "\rНе указана \"Фамилия физического лица\"!\r"},
      {type == 2, sName, "\rНе указано \"Имя физического лица\"!\r"},
      {type == 2, sINN, "\rНе указан \"ИНН\"!\r"},
      {true, sOKVED, "\rНе указан \"ОКВЭД\"!\r"},
      {true, sSigner, "\rНе указан \"Признак лица, подписавшего документ\"!\r"},
      {true, sSignerSurname, "\rНе указана \"Фамилия лица, подписавшего документ\"!\r"},
      {true, sSignerName, "\rНе указано \"Имя лица, подписавшего документ\"!\r"},
      {f.Value(sSigner) == "2", sAgentDoc, "\rНе указано \"Документ полномочий представителя\"!\r"},
  };
  // box returns true each time; it stands last in the condition so that the message appears only
  // for a row that applies and is empty.
  for (const TNeed &n : sender)
    if (n.When && f.Value(n.Row).empty() && box(pageF, ListF.get(), n.Row, n.Text))
      return false;
  const TEFColLi_D060_0 &d = *List0;
  const int year = d.IntOf(d0Year);
  if (d.Value(d0Date).empty() &&
      box(page0, List0.get(), d0Date, "\rНе указана \"Дата формирования документа\"!\r"))
    return false;
  // An empty date has already ended the check above, so this message is left for text that is
  // present but does not convert.
  if (!DateValid(d.Value(d0Date)) &&
      box(page0, List0.get(), d0Date, "\r\"Дата формирования документа\" указана неверно!\r"))
    return false;
  if (d.Value(d0Period).empty() && box(page0, List0.get(), d0Period, "\rНе указан \"Период\"!\r"))
    return false;
  // A year below YearFrom stops the check, while one above YearTo is a question the user may
  // override. YearTo 0 means there is no upper bound.
  if (year < Edition.YearFrom &&
      box(page0, List0.get(), d0Year,
          "\r\"Отчетный год\" не может быть меньше " + StrOfInt(Edition.YearFrom) + "!\r"))
    return false;
  if (Edition.YearTo && year > Edition.YearTo &&
      ask(page0, List0.get(), d0Year,
          "\r\"Отчетный год\" не может быть больше " + StrOfInt(Edition.YearTo) +
              "!\r\rНачиная с 2012 года,\rприменяется другая форма декларации!\r"))
    return false;
  if (d.Value(d0Correction).empty() &&
      box(page0, List0.get(), d0Correction, "\rНе указан \"Номер корректировки\"!\r"))
    return false;
  // The row is always there (a record without it loads "120"): an emptied row reads as 0.
  const int place = d.IntOf(d0Place);
  const auto among = [place](std::initializer_list<int> Codes) {
    for (int c : Codes)
      if (c == place)
        return true;
    return false;
  };
  // The place code has to suit the type of taxpayer. Both tests are questions, and a type other
  // than 1 or 2 passes them without one.
  if (type == 1 && !among({214, 245, 310, 331, 332, 333}) &&
      askUnfocused("\rДля \"Юридического лица\" кодом места,\rпо которому представляется "
                   "документ,\rможет быть один из [214,245,310,331,332,333]!\r"))
    return false;
  if (type == 2 && !among({120, 320}) &&
      askUnfocused(
          "\rДля \"Физического лица\" кодом места,\rпо которому представляется документ,\rможет "
          "быть один из [120,320]!\r"))
    return false;
  const std::string kbk = List1->Value(0);
  if (kbk.empty() && box(page1, List1.get(), 0,
                         "\rКод бюджетной классификации\rдолжен быть указан обязательно!\r"))
    return false;
  // An empty KbkNew means the edition has one code for all years. Otherwise the new code applies
  // from KbkFrom on: were that 2011, a declaration for 2010 would still expect KbkOld.
  const std::string want =
      *Edition.KbkNew && year >= Edition.KbkFrom ? Edition.KbkNew : Edition.KbkOld;
  if (kbk != want && ask(page1, List1.get(), 0,
                         "\r\"Код бюджетной классификации\" для " + StrOfInt(year) +
                             " года\rдолжен быть \"" + want + "\"!\r"))
    return false;
  // The list's lines stand in sheet order (none of its columns sorts), so sheet i is line i.
  for (int i = 0; i < Part2->Count(); ++i) {
    TEFColLi_D060_2 &s = Sheet2(i);
    const std::string tail = "\rРаздел 2. Лист: " + StrOfInt(i + 1) + "!\r";
    // Selects the sheet's line in the Section 2 list without opening the sheet. It returns true so
    // that it can end a condition in the way box does.
    const auto sheetBox = [&](const std::string &Text) {
      MsgCancelTextLast("Внимание!", "Вернуться", Text);
      PageControl1->setCurrentWidget(page2);
      Part2->RowSelect(i);
      Part2->ListBox->setFocus();
      return true;
    };
    if (s.Value(s2Activity).empty() &&
        sheetBox("\rНе указан \"Код вида предпринимательской деятельности\"" + tail))
      return false;
    if (s.Value(4).empty() && sheetBox("\rНе указан \"Код региона\"" + tail))
      return false;
    if (s.Value(s2Okato).empty() && sheetBox("\rНе указан \"Код по ОКАТО\"" + tail))
      return false;
    // K1 is compared as text, so the sheet must hold it with the same decimals as K1Of gives.
    // Years outside 2010 to 2012 are not compared.
    if (Edition.SheetsK1Checked && year >= 2010 && year <= 2012) {
      const std::string k1 = Edition.K1Of(year);
      if (s.Value(s2K1) != k1 && sheetBox("\rК1=" + k1 + " для " + StrOfInt(year) + " года" + tail))
        return false;
    }
  }
  return true;
}

// Works out the following quarter from the codes 21 to 24, asks, and only then writes to the
// lists. If PeriodIntoNextYear is set, 24 of 2010 leads to 21 of 2011, but 24 of 2011 has no
// successor; without it the year is left alone and 24 is the end.
void TFormD060Of2010::NextPeriod() {
  const int p = List0->IntOf(d0Period), y = List0->IntOf(d0Year);
  const auto name = [this](int Code) {
    std::string n;
    List0->ChoiceNameGet(d0Period, StrOfInt(Code), n, "");
    return n;
  };
  int next = p, newYear = y;
  bool last = false;
  if (Edition.PeriodIntoNextYear) {
    // Only here does the year move on. Within a year the code grows by one, so 22 gives 23 and
    // newYear stays y.
    last = p == 24 && y <= 2010;
    if (y <= 2011) {
      if (p >= 21 && p <= 23)
        next = p + 1;
      else if (last)
        next = 21;
    }
    if (last)
      newYear = y + 1;
  } else if (p >= 21 && p <= 23)
    next = p + 1;
  const auto shown = [&](int Code, int Year) {
    return "(" + StrOfInt(Code) + ") \"" + name(Code) +
           (Edition.PeriodIntoNextYear ? "-" + StrOfInt(Year) : std::string()) + "\"";
  };
  // An unchanged code means there is no successor. Besides the last quarter this covers any code
  // outside 21 to 24, and nothing has been written yet.
  if (next == p) {
    MsgOKTextLast("Сообщение", "OK", "\rДля периода " + shown(p, y) + " нет следующего!\r");
    if (Edition.PeriodIntoNextYear && y == 2011)
      MsgOKTextLast("Сообщение", "OK",
                    "\rНачиная с 2012 года,\rприменяется другая форма декларации!\r");
    return;
  }
  if (MsgOKCancelTextLast("Внимание!", "Установить", "Отменить",
                          "\rУстановленный период: " + shown(p, y) + "\rСледующий возможный: " +
                              shown(next, newYear) + "\rУстановить следующий период?\r") != mrOK)
    return;
  List0->RowSet(d0Period, StrOfInt(next));
  // The period set is an edit: closing unsaved asks, instead of dropping it silently.
  ModifiedForce();
  if (!Edition.PeriodIntoNextYear)
    return;
  // Runs for a step within the year too, so K1 is written into all sheets even when the year stays
  // the same, replacing a value typed by hand.
  List0->RowSet(d0Year, StrOfInt(newYear));
  const std::string k1 = Edition.K1Of(newYear);
  // Only the sheets' K1 follows the new year: a sheet added afterwards still takes K1 of the
  // register card's year, which the card gets back only when the declaration is saved.
  for (int i = 0; i < Part2->Count(); ++i)
    Sheet2(i).RowSet(s2K1, k1);
  // The lines are copies of sheet values, so they are renewed after K1 changed, and the totals are
  // summed from the sheets as they now stand.
  Part2->LinesRebuild();
  Section3TotalsFromSection2();
}

bool D060Of2010Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TD060Of2010Edition &Edition) {
  // The cast is unchecked: the caller must pass a record that really is a TD060Use. Record, Values
  // and Edition also have to outlive the call, as the form works on them by reference.
  auto &use = static_cast<TD060Use &>(Record);
  TFormD060Of2010 form(Host, use, Values, Edition);
  // 2009 fills the whole sender for a record file that did not exist, 2010 for a record without
  // "Д_Д", which the window's own reading of the record tells.
  return form.Run(Edition.NewByFile ? std::optional<bool>(Host.RecordWasNew()) : std::nullopt);
}

} // namespace envd
