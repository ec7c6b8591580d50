/*
 * Runs the editors of the older declarations: the sender page and description hooks they share,
 * and the form with its two sections that an edition configures. TFormOlderUsn makes the sender
 * list first; the derived form then makes its own lists and hands the description to
 * DescriptionSet, which connects it to the document values and the file identifier. The base form
 * reaches loading, saving, checking, file and print through hooks set in the constructors, and
 * D060Of2007Run builds the form and runs it.
 */
#include "forms/usn/common/UsnFormOlder.h"

#include "forms/fns/common/SenderList06.h"

#include "forms/common/Host.h"
#include "forms/common/NextPeriod.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"

#include <QPushButton>
#include <QTabWidget>

namespace usn {

namespace {

// The status "kind: correction" split in two.
std::pair<std::string, std::string> Halves(const std::string &Text) {
  // "3: 2" gives "3" and "2"; a text without the separator, such as "1", is all kind with an empty
  // correction.
  const size_t at = Text.find(": ");
  if (at == std::string::npos)
    return {Text, ""};
  return {Text.substr(0, at), Text.substr(at + 2)};
}

// The quarter, the half-year, nine months, the year; the year has no successor.
const std::vector<TPeriodStep> PeriodSteps = {
    {.Period = "3", .Next = "6"}, {.Period = "6", .Next = "9"}, {.Period = "9", .Next = "0"}};

// CheckDeclaration expects this code for object 1 and either of the next two for object 2.
const char *const KbkIncome = "18210501012011000110";
const char *const KbkSpent = "18210501022011000110";
const char *const KbkMinimum = "18210501030011000110";

// The name of a choice row's item.
std::string NameOf(const TEFColLi &List, int Row, const std::string &Code) {
  std::string name;
  List.ChoiceNameGet(Row, Code, name, "");
  return name;
}

} // namespace

std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2005(QWidget *Panel, fns::TD060Form &Owner) {
  return std::make_unique<fns::TEFColLi_Sender05>(Panel, Owner);
}

std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2006(QWidget *Panel, fns::TD060Form &Owner) {
  return std::make_unique<fns::TEFColLi_Sender06>(Panel, Owner);
}

std::unique_ptr<fns::TEFColLi_OlderSender> SenderOf2007(QWidget *Panel, fns::TD060Form &Owner) {
  return std::make_unique<fns::TEFColLi_Sender0708>(Panel, Owner, rkDigits);
}

// The second list goes unused here; the parameter keeps the signature the same as that of
// FirmRowsOf2007, so an edition can name either.
std::vector<fns::TFirmRow> FirmRowsOf2005(kit::TEFColLi_Rows &Description, kit::TEFColLi_Rows &) {
  return fns::Sender05FirmRows(Description, u0Number);
}

// The added row fills the OKATO in Section 1 instead of the description, so it carries a pointer
// to that list, which must live as long as the table is used.
std::vector<fns::TFirmRow> FirmRowsOf2007(kit::TEFColLi_Rows &Description,
                                          kit::TEFColLi_Rows &Section1) {
  std::vector<fns::TFirmRow> rows = fns::Sender0708FirmRows(Description, u0Number);
  rows.push_back({u1Okato, &TDllOrgs07a::FindOKATOOfCard, fns::TFirmWhen::Always, "", &Section1});
  return rows;
}

// The sender page is added before a derived form adds its own, which makes it tab 0; the tab
// numbers used in this code count on that. ListF owns the list and Sender only points to it.
TFormOlderUsn::TFormOlderUsn(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                             TSenderMake SenderMake, const fns::TOlderDeclRules &Rules)
    : fns::TOlderDeclEdit(Host, Use, Values, kit::TOrgCounter::Busy, Rules) {
  ListF = SenderMake(ListPageAdd("TabSheetFirm", "Отпра&витель", true), *this);
  Sender = ListF.get();
  OnIdTick = [this] { IdTick(); };
  // At the first activation only: after a box or the file window the user's tab and the mark
  // stay, so that edits made before it are neither lost unasked nor left on another tab.
  OnFirstActivate = [this] {
    IdTick();
    PageControl1->setCurrentIndex(0);
  };
}

TFormOlderUsn::~TFormOlderUsn() = default;

void TFormOlderUsn::BarBuild(const std::function<void(QBoxLayout &Bar)> &Extra) {
  BarMake(Extra);
  BitBtnRtf->setObjectName(QStringLiteral("BitBtnPrint"));
}

// Call once the description list exists and before values are exchanged: the hooks set here use
// FDescription without a null check. The list stays the caller's and must outlive those hooks.
void TFormOlderUsn::DescriptionSet(kit::TEFColLi_Rows &Description,
                                   std::vector<fns::TFirmRow> FirmRows) {
  FDescription = &Description;
  FirmTable = {.Rows = std::move(FirmRows), .Type = fns::TFirmType::Integer};
  // A new payer changes what the identifier is built from, so it is rebuilt, and the number row
  // goes through its end-of-edit handling again.
  ListF->OnPayerChanged = [this] {
    IdTick();
    FDescription->ValueEditEnd(3, u0Number);
  };
  OnValuesIn = [this](const TDocValues &V) {
    kit::TEFColLi_Rows &d = *FDescription;
    d.RowSet(u0Period, V[dvPeriod]);
    const auto [kind, correction] = Halves(V[dvStatus]);
    d.RowSet(u0Kind, kind);
    d.RowSet(u0Correction, correction);
    d.RowSet(u0Number, V[dvNumber]);
    // A date that does not convert leaves the row as it was instead of blanking it.
    const std::string date = YMDToDateText(V[dvDate], "");
    if (!date.empty())
      d.RowSet(u0Date, date);
  };
  OnValuesOut = [this](TDocValues &V) {
    const kit::TEFColLi_Rows &d = *FDescription;
    V[dvPeriod] = d.Value(u0Period);
    V[dvStatus] = d.Value(u0Kind);
    // The reverse of Halves: kind "1" is stored alone, while kind "3" with correction "2" becomes
    // "3: 2". An empty correction still leaves the separator, and "3: " splits back into "3" and
    // an empty text.
    if (d.Value(u0Kind) != "1")
      V[dvStatus] += ": " + d.Value(u0Correction);
    // As on the way in, a date that does not convert keeps the stored value.
    const std::string ymd = DateTextToYMD(d.Value(u0Date), "");
    if (!ymd.empty())
      V[dvDate] = ymd;
    V[dvNumber] = d.Value(u0Number);
  };
}

void TFormOlderUsn::IdTick() {
  // The hook is set in the constructor, before a derived form has given its description, so a tick
  // may find none.
  if (!FDescription)
    return;
  FileIdSet(*FDescription, u0FileId, *ListF);
}

TFormD060Of2007::TFormD060Of2007(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                                 const TFormD060Of2007Edition &Edition)
    : TFormOlderUsn(Host, Use, Values, Edition.Sender, Edition.Rules), Edition(Edition) {
  if (Edition.Narrow)
    setMinimumSize(480, 400);
  // The pages are added in tab order, while the lists on them are made in order of need: List2
  // takes List1, and List0 takes the sender list and List2.
  QWidget *panel0 = ListPageAdd("TabSheetForm", "Описание &формы");
  QWidget *panel1 = ListPageAdd("TabSheetPart1", "Раздел &1");
  QWidget *panel2 = ListPageAdd("TabSheetPart2", "Раздел &2");
  List1 = std::make_unique<TEFColLi_D060_1>(panel1, *this, Edition.Section1);
  List2 = std::make_unique<TEFColLi_D060_2>(panel2, *this, Edition.Lists, *List1);
  List0 = std::make_unique<TEFColLi_D060_0>(panel0, *this, Edition.Lists, *ListF, *List2);
  DescriptionSet(*List0, Edition.FirmRows(*List0, *List1));
  // PageLists follows the tabs; ActivationLists has its own order, the sections before the sender
  // and the description, the same as in ListsLoad and ListsSave.
  PageLists = {ListF.get(), List0.get(), List1.get(), List2.get()};
  ActivationLists = {List1.get(), List2.get(), ListF.get(), List0.get()};

  OnListsLoad = [this](TLxBInfo &R) { ListsLoad(R); };
  OnListsSave = [this](TLxBInfo &R) { ListsSave(R); };
  OnCheck = [this] { return CheckDeclaration(); };
  // The file and print hooks are set only if the edition has the part, so their bodies dereference
  // the pointer without a test. They write this->Edition because the constructor's parameter hides
  // the member and is not captured.
  if (Edition.File)
    OnFile = [this] {
      OlderFlatFileRun(this, this->Host.Globals(), *this->Edition.File,
                       [this] { return FileValues(); });
    };
  if (Edition.Print)
    OnDocument = [this] { DocumentPrint(); };
  BarBuild([this](QBoxLayout &Bar) {
    if (!this->Edition.NextPeriod)
      return;
    BitBtnPeriod =
        LxButtonAdd(this, &Bar, "BitBtnPeriod", "След. период", "Установить следующий период");
    connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { PeriodNext(); });
  });
  ButtonsPlaceSet(fns::DeclButtonsHalves);
}

TFormD060Of2007::~TFormD060Of2007() = default;

void TFormD060Of2007::ListsLoad(TLxBInfo &R) {
  // The year is set before any rows load, so it is already in place when the description loads
  // last.
  List0->Year = Values[dvYear];
  List1->RowsLoad(R);
  List2->RowsLoad(R);
  ListF->RowsLoad(R);
  List0->RowsLoad(R);
}

void TFormD060Of2007::ListsSave(TLxBInfo &R) {
  List1->RowsSave(R);
  List2->RowsSave(R);
  ListF->RowsSave(R);
  List0->RowsSave(R);
}

// Reads the lists as they stand at the call, so unsaved edits reach the file. Section21 is empty,
// and OlderFlatContent then makes no "P21." values.
TOlderFileValues TFormD060Of2007::FileValues() const {
  return {.Sender = RowsOf(*ListF),
          .Desc = RowsOf(*List0),
          .Section1 = RowsOf(*List1),
          .Section2 = RowsOf(*List2),
          .Section21 = {},
          .Object = List0->TaxObject,
          .Year = Values[dvYear]};
}

bool TFormD060Of2007::DocumentPrint() {
  // The lists are saved to a temporary record, so the print shows the current edits and the
  // declaration's own record is not written.
  TLxBase record;
  ListsSave(record);
  return OlderPrintRun(
      Host.Globals(), *Edition.Print,
      {.Record = record, .Year = Values[dvYear], .Section1 = *List1, .Section2 = *List2});
}

// True lets the caller go on. A missing code always refuses, while a code that does not fit the
// object only asks, and the user may keep it.
bool TFormD060Of2007::CheckDeclaration() {
  if (!Edition.KbkChecked)
    return true;
  const std::string kbk = List1->Value(u1Kbk);
  // Section 1 on its first line; only a missing code takes the focus there, a questioned one
  // leaves it on the button pressed.
  const auto back = [this](bool Focus) {
    // Tab 2 is Section 1, after the sender (0) and the description (1); a page added before it
    // would shift the number.
    PageControl1->setCurrentIndex(2);
    List1->RowSelect(u1Kbk);
    if (Focus)
      List1->ListBox->setFocus();
  };
  if (kbk.empty()) {
    MsgCancelTextLast("Внимание!", "Вернуться",
                      "\rКод бюджетной классификации\rдолжен быть указан обязательно!\r");
    back(true);
    return false;
  }
  const int object = IntOfStr(List0->Value(u0Object));
  // Stays empty when the code fits. Object 1 with KbkSpent fills it, object 2 with KbkMinimum does
  // not, and an object other than 1 or 2 accepts any code that is not empty.
  std::string expected;
  if (object == 1 && kbk != KbkIncome)
    expected = "\"" + std::string(KbkIncome) + "\"!\r";
  else if (object == 2 && kbk != KbkSpent && kbk != KbkMinimum)
    expected = "\"" + std::string(KbkSpent) + "\"\rили \"" + KbkMinimum + "\"!\r";
  if (expected.empty())
    return true;
  const std::string text = "\r\"Код бюджетной классификации\" для " + Values[dvYear] +
                           " года\rи объекта налогообложения \"" +
                           NameOf(*List0, u0Object, List0->Value(u0Object)) + "\"\rдолжен быть " +
                           expected;
  // The OK button here is captioned "Вернуться", so mrOK means going back and refusing; any other
  // answer keeps the code and passes.
  if (MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", text) == mrOK) {
    back(false);
    return false;
  }
  return true;
}

void TFormD060Of2007::PeriodNext() {
  const TPeriodPoint from{.Code = List0->Value(u0Period)};
  const auto nameOf = [this](const std::string &Code) { return NameOf(*List0, u0Period, Code); };
  TPeriodPoint to;
  // Period "3" leads to "6" and "9" to "0"; from "0" there is no step, so the user is told and
  // nothing changes.
  if (!PeriodNextFind(PeriodSteps, from, to)) {
    MsgOKTextLast("Сообщение", "OK",
                  "\rДля периода (" + from.Code + ") \"" + nameOf(from.Code) +
                      "\" нет следующего!\r");
    return;
  }
  if (MsgOKCancelTextLast("Внимание!", "Установить", "Отменить",
                          "\rУстановленный период: (" + from.Code + ") \"" + nameOf(from.Code) +
                              "\"\rСледующий возможный: (" + to.Code + ") \"" + nameOf(to.Code) +
                              "\"\rУстановить следующий период?\r") != mrOK)
    return;
  // Both early returns lie above this point, so each UpdateBegin meets its UpdateEnd; the lists
  // are closed in reverse order.
  List0->UpdateBegin();
  List1->UpdateBegin();
  List2->UpdateBegin();
  List0->RowSet(u0Period, to.Code);
  List2->CellSet(3, u2_120,
                 StrOfInt64(List2->IntOf(u2_120) + List2->IntOf(u2_130) - List2->IntOf(u2_140)));
  List2->ValueEditEnd(3, u2_120);
  List2->UpdateEnd();
  List1->UpdateEnd();
  List0->UpdateEnd();
  // The user's step, not a fill of the program's: like an edit it marks the declaration
  // changed, so that closing unsaved asks instead of dropping the new period silently.
  ModifiedForce();
}

bool D060Of2007Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TFormD060Of2007Edition &Edition) {
  // The cast is unchecked: Record must really be a TD060Use. The form lives only for this call,
  // and the result is that of its Run.
  TFormD060Of2007 form(Host, static_cast<TD060Use &>(Record), Values, Edition);
  return form.Run(Host.RecordWasNew());
}

} // namespace usn
