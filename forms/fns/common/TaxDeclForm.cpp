/*
 * Builds one declaration window and carries its data between the record, the controls and the
 * output file. SenderBuild has to run before BarFinish, EditCycle, Save, Quietly and Head, because
 * all of them dereference Sender. The edition's lines are reached through FLines, a map from
 * record key to control that this code only reads. EditCycle reads the record, loads it, lays the
 * document values over it and hands over to EditRun, while saving comes back through the hook that
 * BarFinish binds to Save. FOlder switches the 2013 behaviour throughout.
 */
#include "forms/fns/common/TaxDeclForm.h"

#include <algorithm>

#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/fns/common/TaxDeclFile.h"
#include "forms/fns/common/TaxSender13.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fns {

// An entry starts with its code, then a dash and the wording. SenderBuild gives this list to the
// newer sender only; the 2013 one takes TaxPeriods13.
const std::vector<const char *> TaxDeclPeriods = {
    "34 - Год", "50 - Последний налоговый период при реорганизации (ликвидации) организации",
    "95 - Последний налоговый период при переходе на иной режим налогообложения",
    "96 - Последний налоговый период при прекращении предпринимательской деятельности"};

// For a list, currentText gives the typed text when it is editable and the chosen entry otherwise,
// so PositionsSave can use this for editable lists and edits alike.
std::string TaxDeclControlText(QWidget *W) {
  if (auto *c = qobject_cast<QComboBox *>(W))
    return QtToCp(c->currentText());
  return TextOf(W);
}

// Host, Use and Values are kept as references, so they must outlive the window. FileGuid is const
// and stamped once here: it stays the same however often the file window is opened.
TTaxDeclForm::TTaxDeclForm(kit::THost &HostOf, TD060Use &UseOf, TDocValues &ValuesOf, bool Older)
    : Host(HostOf), FileGuid(StampGuid()), Use(UseOf), Values(ValuesOf), FOlder(Older) {
  if (Older) {
    FrameBuild(Values[dvName], 800, 640);
    setMinimumSize(600, 440);
  } else {
    FrameBuild(Values[dvName], 1000, 800);
  }
}

TTaxDeclForm::~TTaxDeclForm() = default;

QWidget *TTaxDeclForm::SenderBuild(const TTaxDeclSender &F) {
  QWidget *firm = PageAdd("TabSheetFirm", "Отпра&витель");
  QWidget *form = PageAdd("TabSheetForm", "Описание &формы");
  // Reads Sender when called, not when created: the pointer is still null while the sender's
  // constructor runs, so the callback may be used only after the assignment below.
  const auto filled = [this] { OktmoFill(SenderOktmo(Host, Sender->Firm)); };
  if (FOlder)
    Sender = std::make_unique<TTaxSender13>(Host, this, firm, form,
                                            TTaxSender13Form{.Program = F.Program,
                                                             .Format = F.Format,
                                                             .Knd = F.Knd,
                                                             .Periods = TaxPeriods13,
                                                             .Places = F.Places,
                                                             .AfterFill = filled,
                                                             .ListsByCode = false,
                                                             .Reorganisation = false,
                                                             .ColumnHeads = false,
                                                             .IntermediateHint = true},
                                            Values[dvFirm]);
  else
    Sender = std::make_unique<TTaxSender>(Host, this, firm, form,
                                          TTaxSenderForm{.Program = F.Program,
                                                         .Format = F.Format,
                                                         .Knd = F.Knd,
                                                         .Periods = TaxDeclPeriods,
                                                         .Places = F.Places,
                                                         .PlaceDefault = F.PlaceDefault,
                                                         .Counter = kit::TOrgCounter::Busy,
                                                         .Oktmo = false,
                                                         .Okved = true,
                                                         .OkvedHidden = false,
                                                         .OkvedCommaPoint = true,
                                                         .Reorganisation = true,
                                                         .KppEnvdFirst = false,
                                                         .DateSteps = false,
                                                         .KindsByIndex = true,
                                                         .AfterFill = filled,
                                                         .Kinds = {},
                                                         .Signers = {},
                                                         .Reorgs = {},
                                                         .SignerNamesApart = false,
                                                         .AgentKindFirst = F.AgentKindFirst,
                                                         .OktmoEdits = {},
                                                         .PlaceRule = {},
                                                         .Wording = F.Wording,
                                                         .InfoStart = {},
                                                         .FirmCaption = F.FirmCaption,
                                                         .ColumnHeads = false,
                                                         .UntickedRemoved = F.UntickedRemoved,
                                                         .NumbersCheckedOnEntering = false,
                                                         .CodesAsStored = false,
                                                         .NoKindInnOfPerson = false,
                                                         .NoKindSignerNames = false},
                                          Values[dvFirm]);
  // Hooked up only once the sender exists, so what its constructor sets does not reach ModifiedSet
  // this way.
  Sender->OnChanged = [this] { ModifiedSet(); };
  // The 2013 forms count the organisation's name among the sender's fields: choosing another
  // organisation or forgetting it is a change the close question asks about.
  if (FOlder)
    connect(Sender->EditFirm, &QLineEdit::textChanged, this, [this] {
      // A name put in under Quietly raises Loading above 0 and is not counted as the user's
      // change.
      if (Sender->Loading == 0)
        ModifiedSet();
    });
  PlaceOrganisation = F.PlaceOrganisation;
  return form;
}

void TTaxDeclForm::PrintButtonAdd() {
  BitBtnPrint =
      LxButtonAdd(this, BottomBar, "BitBtnPrint", "Доку&мент", "Просмотр и печать документа");
  BitBtnPrint->setEnabled(false);
}

// Needs the sender, which SaveBind takes by reference. First is kept as a bare pointer until the
// window is first activated, so it must be a control that lives as long as the window.
void TTaxDeclForm::BarFinish(QWidget *First) {
  // Scrolling tabs keep to the screen's width.
  if (PagesScroll)
    TaxCombosNarrow(*PageControl1);
  BitBtnFile = DeclBarMake(BottomBar, [this] { BitBtnFileClick(); });
  OnCheck = [this] { return CheckDeclaration(); };
  SaveBind(
      Use, Values, [this](TLxBase &Record) { Save(Record); }, *Sender);
  OnFirstActivate = [this, First] {
    PageControl1->setCurrentIndex(0);
    First->setFocus();
  };
}

// Tab must not have a layout yet, as Qt gives a widget only one. The outer layout is returned
// beside the grid so that the caller can add more below it.
std::pair<QVBoxLayout *, QGridLayout *> TTaxDeclForm::SectionGrid(QWidget *Tab,
                                                                  const char *Heading) {
  auto *l = new QVBoxLayout(Tab);
  auto *head = new QLabel(CpToQt(Heading), Tab);
  head->setWordWrap(true);
  l->addWidget(head);
  auto *g = new QGridLayout;
  l->addLayout(g);
  return {l, g};
}

void TTaxDeclForm::BitBtnFileClick() {
  // Each run makes a new file window. The temporary pointer owns it until ModalShow returns, then
  // destroys it, so nothing may keep a reference to it afterwards.
  FileRun([this] { FileWindow()->ModalShow(); });
}

// Null for a key the edition has no control for; EditsPut and PositionsSave rely on this to pass
// over such keys.
QWidget *TTaxDeclForm::Line(const std::string &Key) const {
  const auto it = FLines.find(Key);
  return it == FLines.end() ? nullptr : it->second;
}

// The order of Names is the priority. A name without a widget, or one whose widget cannot take the
// focus, is passed over; if none qualifies, the focus stays where it is.
void TTaxDeclForm::FocusFirst(const std::vector<std::string> &Names) {
  for (const std::string &n : Names)
    if (auto *w = findChild<QWidget *>(CpToQt(n)); w && ControlCanFocus(w)) {
      w->setFocus();
      return;
    }
}

// The sender's mark is a count, not a flag, so calls may nest: an inner call takes it from 1 to 2
// and back to 1, and changes stay unmarked until the outer one ends.
void TTaxDeclForm::Quietly(const std::function<void()> &Change) {
  LoadingBegin();
  ++Sender->Loading;
  Change();
  --Sender->Loading;
  LoadingEnd();
}

bool TTaxDeclForm::Checked(const std::function<void(TCheckRun &Run)> &Areas) {
  TCheckRun run(this, {.OuterBreaks = false});
  // Set before Areas runs, so that corrections the check makes through the run go under the
  // loading marks.
  run.Quietly = [this](const std::function<void()> &Change) { Quietly(Change); };
  Areas(run);
  return run.Ok();
}

void TTaxDeclForm::LinesLoad(TLxBase &Record) {
  for (const auto &[key, control] : FLines) {
    auto *edit = qobject_cast<QLineEdit *>(control);
    // The read-only test applies to edits of the newer forms only; on the 2013 forms a read-only
    // edit is loaded from the record too.
    if (!Record.ItemFind(key.c_str()) || (!FOlder && edit && edit->isReadOnly()))
      continue;
    const std::string value = StrTrim(Record.FieldGet(key.c_str(), ""));
    auto *c = qobject_cast<QComboBox *>(control);
    // Editable lists are tested first because they hold free text on both generations, even where
    // the 2013 forms store plain lists as positions.
    if (c && c->isEditable())
      c->setEditText(CpToQt(value));
    else if (c && FOlder)
      c->setCurrentIndex(IntOfStr(value) < c->count() ? IntOfStr(value) : -1);
    else if (c)
      c->setCurrentIndex(ComboCodeFind(c, value));
    else
      TextSet(control, value);
  }
}

void TTaxDeclForm::PositionsSave(TLxBase &Record, const std::vector<std::string> &Order) {
  const auto save = [&Record](const std::string &Key, QWidget *Control) {
    auto *c = qobject_cast<QComboBox *>(Control);
    // Stores the zero-based position of a plain list, the form in which LinesLoad reads it back on
    // the 2013 forms. Reordering a list's entries would therefore change the meaning of records
    // already saved.
    Record.FieldSet(Key.c_str(), c && !c->isEditable() ? StrOfInt(c->currentIndex())
                                                       : StrTrim(TaxDeclControlText(Control)));
  };
  for (const std::string &key : Order)
    if (QWidget *control = Line(key))
      save(key, control);
  // A line the order leaves out is still kept.
  for (const auto &[key, control] : FLines)
    if (std::find(Order.begin(), Order.end(), key) == Order.end())
      save(key, control);
}

// Only edits are written; a key whose control is a list, or that has no control, is skipped.
// Leaving equal texts alone avoids setting a field again to what it already shows.
void TTaxDeclForm::EditsPut(const TTaxDeclValues &V) {
  for (const auto &[key, value] : V)
    if (auto *e = qobject_cast<QLineEdit *>(Line(key)); e && TextOf(e) != value)
      TextSet(e, value);
}

void TTaxDeclForm::Save(TLxBase &Record) {
  Record.FieldLimit(D060RecalcKey, 0);
  Sender->Save(Record);
  LinesSave(Record);
  // Null on the forms without this section.
  if (Section3)
    Section3->Save(Record);
}

// Runs after Load in EditCycle, so the document's values replace what the record put into these
// four fields. The correction number travels in dvStatus.
void TTaxDeclForm::DocValuesPut() {
  TextSet(Sender->Fields.Edit("EditYear"), Values[dvYear]);
  Sender->PeriodSet(Values[dvPeriod]);
  TextSet(Sender->Fields.Edit("EditDate"), YMDToDateText(Values[dvDate], ""));
  TextSet(Sender->Fields.Edit("EditNum"), Values[dvStatus]);
}

// CardFill decides where FirmDataShow falls relative to Load, and whichever runs later wins in the
// fields both set. With First the record overrides the card; with Marked or Quiet the card comes
// on top, and only Marked runs outside Quietly.
bool TTaxDeclForm::EditCycle() {
  bool isNew = false;
  // A failed read ends the cycle before any field is filled or the window is run.
  if (!TaxDeclRead(Use, isNew))
    return false;
  if (CardFill == TTaxDeclFill::First)
    Quietly([&] { Sender->FirmDataShow(isNew); });
  Load(*Use.MainRecord);
  if (CardFill == TTaxDeclFill::Marked)
    Sender->FirmDataShow(isNew);
  Quietly([&] {
    if (CardFill == TTaxDeclFill::Quiet)
      Sender->FirmDataShow(isNew);
    DocValuesPut();
    // A new declaration's place follows the taxpayer's kind the card gave: at the default "120"
    // every new organisation's declaration met the check's place finding (a person's place).
    if (isNew && !PlaceOrganisation.empty() &&
        Sender->Fields.Combo("ComboBoxType")->currentIndex() == 0)
      Sender->CodeSet("ComboBoxKodPlace", PlaceOrganisation);
  });
  if (FOlder)
    Sender->Fields.RulesApply();
  // The 2013 forms and those whose kind chooses the place fill a new declaration's sender as
  // the user's choice would: the card's kind runs the place's own handling, whose entry the
  // description's note shows at opening. A fill before the record is followed by its load,
  // which clears the notes.
  if ((FOlder || PlaceOfKind) && isNew && CardFill != TTaxDeclFill::First &&
      Sender->FilledKind >= 0)
    Sender->PlaceNoteShow();
  return EditRun(Sender->Firm);
}

// Places and periods are taken as codes, the edits as trimmed text. The values are copies, so
// later typing does not change a head already taken.
TTaxDeclHead TTaxDeclForm::Head() const {
  TTaxDeclHead d;
  d.Sender = Sender->Values();
  auto &rows = const_cast<TLxFieldRows &>(Sender->Fields);
  d.Date = TextTrimmedOf(rows.Edit("EditDate"));
  d.Period = Sender->Code("ComboBoxPeriod");
  d.Year = TextTrimmedOf(rows.Edit("EditYear"));
  d.Num = TextTrimmedOf(rows.Edit("EditNum"));
  d.Place = Sender->Code("ComboBoxKodPlace");
  return d;
}

} // namespace fns
