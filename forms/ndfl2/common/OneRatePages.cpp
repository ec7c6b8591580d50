/*
 * Builds and runs the three pages that a certificate with a single tax rate shows in its editor:
 * the lines, the sums and the taxes. SectionSet puts a stored section into the controls and
 * Section reads it back, while FormAuto fills them from an import source. A change of the lines,
 * of an entered value or of the rate leads to Recount, which works out the computed twins from the
 * controls' present state. FFilling marks the code's own writing into fields, so that it does not
 * start a recount. Check compares entered values with their twins, and Focus takes the user to the
 * field a finding belongs to.
 */
#include "forms/ndfl2/common/OneRatePages.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/common/CodeRefs.h"
#include "forms/ndfl2/common/FormP050JM12.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/RatePicker.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <tuple>

namespace ndfl2 {

namespace {

// The sums and taxes of the pages: the card's key, the caption, the edit (its computed twin is
// the same name and "Calc"), whether it is a sum, whether it has a twin, and whether it is only
// computed, read-only or hidden.
enum class TShown { Entered, ComputedOnly, ReadOnly, Hidden };
struct TValueRow {
  const char *Key, *Caption, *Edit;
  bool Sum, Twin;
  TShown Shown = TShown::Entered;
};
// The order of the rows is their order on the page. A row with a twin needs its entry in
// ComputedOf as well, since Recount fills the twins from that table and a twin without an entry
// would stay blank.
const TValueRow ValueRows[] = {
    {"УУ", "Общая сумма дохода", "EditSumFull", true, true},
    {"Free", "Сумма дохода без примененных вычетов", "EditSumFree", true, true,
     TShown::ComputedOnly},
    {"СИУс", "Сумма стандартных вычетов", "EditSumStd", true, true},
    {"СИУи", "Сумма имущественных вычетов", "EditSumHouse", true, true},
    {"СИУп", "Сумма прочих вычетов", "EditSumOther", true, true},
    {"УО", "Облагаемая сумма", "EditSum", true, true},
    {"НИ", "Налог исчисленный", "EditTaxCount", false, true},
    {"НУ", "Налог удержанный", "EditTax", false, true},
    {"НП", "Налог перечисленный", "EditTaxPerech", false, true},
    {"НПв", "Возрат налога (по перерасчету с доходов прошлых лет)", "EditTaxReBack", false, false,
     TShown::Hidden},
    {"НПз", "Зачтенный налог (по перерасчету с доходов прошлых лет)", "EditTaxRePass", false, false,
     TShown::Hidden},
    {"НПу", "Удержанный налог (по перерасчету с доходов прошлых лет)", "EditTaxRe", false, false,
     TShown::Hidden},
    {"Нфнс", "Налог, переданный на взыскание в налоговый орган", "EditTaxToFNS", false, false,
     TShown::Hidden},
    {"НД+", "Долг за налогоплательщиком (+)", "EditTaxPlus", false, false, TShown::ReadOnly},
    {"НД-", "Долг за налоговым агентом (-)", "EditTaxMinus", false, false, TShown::ReadOnly},
};

// The computed twins as the chain gives them.
const std::pair<const char *, std::string TOneRateComputed::*> ComputedOf[] = {
    {"УУ", &TOneRateComputed::Full},          {"Free", &TOneRateComputed::Free},
    {"СИУс", &TOneRateComputed::Std},         {"СИУи", &TOneRateComputed::House},
    {"СИУп", &TOneRateComputed::Other},       {"УО", &TOneRateComputed::Taxable},
    {"НИ", &TOneRateComputed::TaxCount},      {"НУ", &TOneRateComputed::TaxWithheld},
    {"НП", &TOneRateComputed::TaxTransferred}};

// The findings of the values against their twins, in the order of the checks: the key, the
// warning and the text before the values; with a difference in whole roubles after them.
struct TCompareRow {
  const char *Key;
  int Code;
  const char *Text;
  bool Difference;
};
const TCompareRow SumRows[] = {{"УУ", 11, "Общая сумма дохода (", false},
                               {"СИУс", 12, "Сумма стандартных вычетов (", false},
                               {"СИУи", 13, "Сумма имущественных вычетов (", false},
                               {"СИУп", 20, "Сумма прочих вычетов (", false},
                               {"УО", 14, "Облагаемая сумма (", true}};
// These are compared after the notice's findings 15 and 16, so Check reports in the order 11, 12,
// 13, 20, 14, then 15 or 16, then 17 and 18.
const TCompareRow TaxRows[] = {{"НИ", 17, "Сумма исчисленного налога (", true},
                               {"НУ", 18, "Сумма удержанного налога (", true}};

// Where the user is sent by the first finding of a code: the page and the field (none: the
// lines list). The notice's warnings choose their field by what it holds.
enum class TPage { PD, Sum, Tax };
struct TFocusRow {
  int Code;
  TPage Page;
  const char *Control;
};
const TFocusRow ErrorFocus[] = {{3, TPage::PD, "ButtonPDTax"}, {10, TPage::PD, nullptr}};
const TFocusRow WarningFocus[] = {{10, TPage::PD, nullptr},       {11, TPage::Sum, "EditSumFull"},
                                  {12, TPage::Sum, "EditSumStd"}, {13, TPage::Sum, "EditSumHouse"},
                                  {14, TPage::Sum, "EditSum"},    {15, TPage::Sum, nullptr},
                                  {16, TPage::Sum, nullptr},      {17, TPage::Tax, "EditTaxCount"},
                                  {18, TPage::Tax, "EditTax"},    {20, TPage::Sum, "EditSumOther"}};

// The notice's date: shown as DD.MM.YYYY and kept as YYYYMMDD when it is a date, else empty.
std::string NoticeDateShown(const std::string &Stored) {
  TLxDate d;
  return d.YMDSet(Stored) ? d.TextGet() : std::string();
}
std::string NoticeDateStored(const std::string &Shown) {
  TLxDate d;
  return d.TextSet(Shown) ? d.YMDGet() : std::string();
}

// Lines of the memo under the lines: the two names of the longest codes, a line and more each.
const int MemoLines = 7;

// The object name is more than a label: Focus finds the edits by it, so the names in ValueRows and
// in the focus tables must agree.
QLineEdit *EditMake(QWidget *Parent, const std::string &Name, bool ReadOnly) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  e->setAlignment(Qt::AlignRight);
  if (ReadOnly)
    LxFieldEnable(e, false);
  return e;
}

} // namespace

// The order of the work matters: the pages are built, put in place of the rate sections' tab,
// given their list PD, connected, and only then filled with an empty section, which already needs
// PD. An edition without a Stavka row of its own uses Stavka2013.
TOneRatePages::TOneRatePages(TFormP050Job &Editor)
    : Editor(Editor), FRow(Editor.EditionRow().Stavka ? *Editor.EditionRow().Stavka : Stavka2013) {
  QTabWidget *pages = Editor.PageControl1;

  // The three pages are made without a parent; insertTab further down hands them to the tab
  // widget, which owns them from then on.
  TabSheetPD = new QWidget;
  TabSheetPD->setObjectName(QStringLiteral("TabSheetPD"));
  auto *pd = new QVBoxLayout(TabSheetPD);
  auto *rate = new QHBoxLayout;
  ButtonPDTax = LxButtonAdd(TabSheetPD, rate, "ButtonPDTax", "&1. Ставка налога");
  EditPDTax = EditMake(TabSheetPD, "EditPDTax", true);
  rate->addWidget(EditPDTax);
  BitBtnPDLoad = LxButtonAdd(TabSheetPD, rate, "BitBtnPDLoad", "&2. Восстановить");
  BitBtnPDLoadAdd = LxButtonAdd(TabSheetPD, rate, "BitBtnPDLoadAdd", "&4. Присоединить");
  rate->addStretch(1);
  pd->addLayout(rate);
  auto *middle = new QHBoxLayout;
  auto *panelPD = new QWidget(TabSheetPD);
  panelPD->setObjectName(QStringLiteral("PanelPD"));
  middle->addWidget(panelPD, 1);
  auto *buttons = new QVBoxLayout;
  // The lines' buttons on their right, top down.
  const std::tuple<QPushButton **, const char *, const char *> lineButtons[] = {
      {&BitBtnPDAdd, "BitBtnPDAdd", "Добавить"},
      {&BitBtnPDEdit, "BitBtnPDEdit", "Исправить"},
      {&BitBtnPDDel, "BitBtnPDDel", "Удалить"},
      {&BitBtnPDAddMonth, "BitBtnPDAddMonth", "&3 По месяцам"},
      {&BitBtnPDJoin, "BitBtnPDJoin", "&7. Объединить"},
      {&BitBtnPDSave, "BitBtnPDSave", "&0. Запомнить"}};
  // Each row holds the address of the member, so the loop creates the button and stores it in one
  // step. The order of the table is the order on the page.
  for (const auto &[button, name, caption] : lineButtons)
    *button = LxButtonAdd(TabSheetPD, buttons, name, caption);
  buttons->addStretch(1);
  middle->addLayout(buttons);
  pd->addLayout(middle, 1);
  // As high as the names of the longest codes of the books need in the editor's font: at 60
  // pixels they were cut, their last lines only to be scrolled to.
  MemoPD = CodeNameFieldMake(TabSheetPD, "MemoPD", MemoLines);
  pd->addWidget(MemoPD);
  // The hints are matched by object name among this page's children, so the loop has to follow the
  // making of the controls. A name that this page does not have is passed over.
  for (const auto &[name, hint] : FRow.PageHints)
    if (QWidget *w = TabSheetPD->findChild<QWidget *>(CpToQt(name)))
      HintSet(w, hint);

  TabSheetSum = new QWidget;
  TabSheetSum->setObjectName(QStringLiteral("TabSheetSum"));
  auto *sum = new QVBoxLayout(TabSheetSum);
  auto *sumsBox = new QGroupBox(CpToQt(" &1. Доходы и вычеты "), TabSheetSum);
  auto *sums = new QGridLayout(sumsBox);
  sum->addWidget(sumsBox);
  TabSheetTax = new QWidget;
  TabSheetTax->setObjectName(QStringLiteral("TabSheetTax"));
  QWidget *taxesPage = TabSheetTax;
  // From here on taxesPage is either the box or the bare page, and the tax rows and the transfers'
  // box are made as its children.
  if (FRow.TaxesBoxed) {
    auto *page = new QVBoxLayout(TabSheetTax);
    auto *box = new QGroupBox(TabSheetTax);
    box->setObjectName(QStringLiteral("GroupBoxTax"));
    page->addWidget(box);
    taxesPage = box;
  }
  auto *taxes = new QGridLayout(taxesPage);
  int sumRow = 0, taxRow = 0;
  for (const TValueRow &r : ValueRows) {
    // A value the form does not have gets no row at all; the taxes of past years are typed
    // where the form shows them.
    if (FRow.Omits(r.Key))
      continue;
    const TShown shown = r.Shown == TShown::Hidden && FRow.PastTaxes ? TShown::Entered : r.Shown;
    QWidget *page = r.Sum ? static_cast<QWidget *>(sumsBox) : taxesPage;
    QGridLayout *grid = r.Sum ? sums : taxes;
    const int row = r.Sum ? sumRow : taxRow;
    auto *label = new QLabel(CpToQt(r.Caption), page);
    grid->addWidget(label, row, 0);
    if (r.Twin) {
      QLineEdit *c = EditMake(page, std::string(r.Edit) + "Calc", true);
      if (r.Sum && FRow.SumHints)
        HintSet(c, "Сумма расчетная");
      grid->addWidget(c, row, 1);
      FComputedEdits.emplace_back(r.Key, c);
    }
    if (shown != TShown::ComputedOnly) {
      // A debt field that is to stay white skips the grey look EditMake gives to read-only edits
      // and is made read-only directly. Either way the user can't type in it, as Recount supplies
      // its value.
      const bool white = shown == TShown::ReadOnly && !FRow.DebtsGrey;
      QLineEdit *e = EditMake(page, r.Edit, shown != TShown::Entered && !white);
      if (white)
        e->setReadOnly(true);
      // The taxes' edits have no hints.
      if (r.Sum && FRow.SumHints)
        HintSet(e, "Сумма фактическая");
      // The zero is set before textChanged is connected. Set afterwards it would start a Recount
      // while later fields, and PD, do not exist yet.
      e->setText(QStringLiteral("0"));
      grid->addWidget(e, row, 2);
      FEntered.emplace_back(r.Key, e);
      // Sums accept amounts and taxes accept digits only. The key filter works while typing, and
      // the exit handler brings the finished text into its standard form, which Check relies on
      // when it compares texts.
      EditKeyPressSet(e, r.Sum ? EditKeyAmount : EditKeyDigits);
      EditExitSet(e, r.Sum ? EditAmountNormalize : EditIntegerNormalize);
      QObject::connect(e, &QLineEdit::textChanged, e, [this] {
        if (!FFilling)
          Recount();
      });
      // The hidden rows keep the card's values and take no input.
      if (shown == TShown::Hidden) {
        e->setEnabled(false);
        e->hide();
        label->hide();
        if (QLineEdit *c = ComputedEdit(r.Key))
          c->hide();
      }
    }
    // A hidden row still uses up its grid row, while an omitted one never gets here. After the
    // loop taxRow is the first free row of the taxes, where the transfers' box goes.
    ++(r.Sum ? sumRow : taxRow);
  }
  TNoticeFields notice;
  QWidget *rightBox = NoticeFieldsMake(
      TabSheetSum,
      {{"Номер", "EditRightNum"}, {"Дата", "EditRightDate"}, {"Номер (код) ИФНС", "EditRightFNS"}},
      notice, FRow.NoticeUpper);
  EditRightNum = notice.Num, EditRightDate = notice.Date, EditRightFNS = notice.FNS;
  LabelRightDateInfo = notice.DateInfo;
  sum->addWidget(rightBox);
  sum->addStretch(1);
  // TabSheetBT may be null, and then the taxes page has no second box. removeTab does not delete
  // the page, it only takes it out and leaves it hidden, which is why it can be laid into the box
  // and needs the call of show.
  if (QWidget *transfers = Editor.TabSheetBT) {
    // The transfers to the budget stand below the taxes, on their page.
    pages->removeTab(pages->indexOf(transfers));
    auto *box = new QGroupBox(CpToQt(" &2. Перечисление налога в бюджет "), taxesPage);
    box->setObjectName(QStringLiteral("GroupBoxBT"));
    HintSet(box, "Сведения о перечислении налога в бюджет");
    auto *inBox = new QVBoxLayout(box);
    inBox->setContentsMargins(0, 0, 0, 0);
    inBox->addWidget(transfers);
    transfers->show();
    taxes->addWidget(box, taxRow, 0, 1, 3);
  }
  // The room left goes to the transfers' list, where there is one.
  taxes->setRowStretch(taxRow, 1);

  // The pages stand where the sections of several rates would.
  const int at = pages->indexOf(Editor.TabSheetStav);
  pages->removeTab(at);
  Editor.TabSheetStav->hide();
  // All three go in at the same index, each pushing the earlier ones to the right, so they are
  // inserted last page first and read as lines, sums, taxes. The index is taken after the
  // transfers' tab is gone, as that removal may shift it.
  pages->insertTab(at, TabSheetTax, CpToQt("Н&алоги"));
  pages->insertTab(at, TabSheetSum, CpToQt("Су&ммы"));
  pages->insertTab(at, TabSheetPD, CpToQt("Доход&ы и вычеты"));

  // The tax transferred is a figure of the 2011 reports on.
  if (QLineEdit *perech = Entered("НП"); perech && IntOfStr(Editor.ParamsUse().Text("ГО")) < 2011)
    EditColourSet(perech, TLxFieldColour::ButtonFace);

  // PD asks for the books and the rate through hooks instead of being given them, so a change of
  // the taxpayer's status or of the rate letter needs no new PD. Its Changed hook is the way an
  // edited line reaches Recount.
  PD = std::make_unique<TP050JPDLines>(
      panelPD, MemoPD, Editor.ParamsUse(), Lines,
      TP050JPDLines::THooks{.Books = [this]() -> const TCodeBooks & { return Books(); },
                            .Rate = [this] { return RateLetter; },
                            .Changed = [this] { Recount(); },
                            .Selected = [this] { ButtonsUpdate(); }});
  // An edition without line rules of its own leaves PD with the rules it was created with.
  if (const TLineRules *rules = Editor.EditionRow().LineRules)
    PD->Rules = rules;
  // Tab runs down the page as it reads: the rate's row, the lines, their buttons, the memo.
  QWidget *const order[] = {ButtonPDTax,      EditPDTax,    BitBtnPDLoad, BitBtnPDLoadAdd,
                            ListBox(),        BitBtnPDAdd,  BitBtnPDEdit, BitBtnPDDel,
                            BitBtnPDAddMonth, BitBtnPDJoin, BitBtnPDSave, MemoPD};
  // Qt links the tab order only between widgets of one window, so this comes after the pages have
  // been inserted and the list has been made.
  for (size_t i = 1; i < std::size(order); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
  QObject::connect(ButtonPDTax, &QPushButton::clicked, ButtonPDTax, [this] { ButtonPDTaxClick(); });
  const std::pair<QPushButton *, void (TP050JPDLines::*)()> commands[] = {
      {BitBtnPDLoad, &TP050JPDLines::Load},
      {BitBtnPDLoadAdd, &TP050JPDLines::LoadAdd},
      {BitBtnPDAddMonth, &TP050JPDLines::AddMonth},
      {BitBtnPDJoin, &TP050JPDLines::Join},
      {BitBtnPDSave, &TP050JPDLines::Save}};
  // unique_ptr has no ->* operator, hence the raw pointer. It is fetched at the click and not held
  // by the connection.
  for (const auto &[button, command] : commands)
    QObject::connect(button, &QPushButton::clicked, button,
                     [this, command] { (PD.get()->*command)(); });
  QObject::connect(BitBtnPDAdd, &QPushButton::clicked, BitBtnPDAdd,
                   [this] { PD->List->ItemAdd(); });
  QObject::connect(BitBtnPDEdit, &QPushButton::clicked, BitBtnPDEdit,
                   [this] { PD->List->ItemEdit(); });
  QObject::connect(BitBtnPDDel, &QPushButton::clicked, BitBtnPDDel,
                   [this] { PD->List->ItemDelete(); });
  // The empty section gives the fields their defaults and, through RateShow, brings about the
  // first Recount.
  SectionSet({});
}

TOneRatePages::~TOneRatePages() = default;

// The three fields of the notice have card keys but no row in ValueRows, so they are matched by
// hand before the list is searched. The result is null for a key that the form omits or that has
// no entered field.
QLineEdit *TOneRatePages::Entered(const std::string &Key) const {
  if (Key == "СИн")
    return EditRightNum;
  if (Key == "СИд")
    return EditRightDate;
  if (Key == "СИфнс")
    return EditRightFNS;
  for (const auto &[k, e] : FEntered)
    if (k == Key)
      return e;
  return nullptr;
}

QLineEdit *TOneRatePages::ComputedEdit(const std::string &Key) const {
  for (const auto &[k, e] : FComputedEdits)
    if (k == Key)
      return e;
  return nullptr;
}

// The first status in the list means a resident, and so does no choice at all, when the index is
// -1.
bool TOneRatePages::Resident() const {
  return Editor.Fields.Combo("ComboBoxStatus")->currentIndex() <= 0;
}

// Slot 1 holds a resident's books and slot 0 a non-resident's, each filled at its first use. The
// slot shares ownership, so the returned reference stays valid even when OneRateBooks later
// replaces its own copy.
const TCodeBooks &TOneRatePages::Books() {
  std::shared_ptr<const TDbfCodes> &books = FBooks[Resident() ? 1 : 0];
  if (!books)
    books = OneRateBooks(Editor.Globals.FileProfitMod(), Editor.Globals.FileDeductMod(),
                         Editor.BookDate(), Resident());
  return *books;
}

std::shared_ptr<const TDbfCodes> OneRateBooks(const std::string &ProfitMod,
                                              const std::string &DeductMod, const std::string &Date,
                                              bool Resident) {
  // The hidden editors of a file's build check one certificate each: they share the books
  // read once, until a book's file changes.
  using TStamp = std::array<int64_t, 4>;
  struct TKept {
    TStamp Stamp;
    std::shared_ptr<const TDbfCodes> Books;
  };
  // The map lives until the program ends and has no lock, so calls belong on one thread. It keeps
  // one entry for each combination of the two files, the date and the residence.
  static std::map<std::string, TKept> kept;
  const std::string key = ProfitMod + '\n' + DeductMod + '\n' + Date + (Resident ? "1" : "0");
  const TStamp stamp = {OsFileTimeGet(ProfitMod), OsFileSize(ProfitMod), OsFileTimeGet(DeductMod),
                        OsFileSize(DeductMod)};
  // A new key gives an entry with null Books, which forces the first reading; later the times and
  // sizes decide. The new books are built before the entry is overwritten, so if reading throws,
  // the entry keeps its old stamp and the next call tries again.
  TKept &k = kept[key];
  if (!k.Books || k.Stamp != stamp)
    k = {stamp, std::make_shared<const TDbfCodes>(ProfitMod, DeductMod, Date, Resident)};
  return k.Books;
}

QWidget *TOneRatePages::ListBox() const { return PD->List->ListBox; }

void TOneRatePages::ButtonsUpdate() {
  BitBtnPDAdd->setEnabled(PD->List->AddAllowed());
  BitBtnPDEdit->setEnabled(PD->List->EditAllowed());
  BitBtnPDDel->setEnabled(PD->List->DeleteAllowed());
}

void TOneRatePages::SectionSet(const TSection &Section) {
  // Without the flag each field written below would start a Recount on a half-filled page.
  // RateShow at the end does it once for the whole section.
  FFilling = true;
  RateLetter = Section.RateCode;
  Lines = Section.Lines;
  for (const TSectionKey &k : Editor.EditionRow().Sections->Singles) {
    const std::string key = k.Key;
    // This text is only provisional: RateShow, called last, replaces it with what the rate books
    // give for the letter.
    if (key == "НС%")
      TextSet(EditPDTax, Section.Value(key));
    else if (key == "СИд")
      TextSet(EditRightDate, NoticeDateShown(Section.Value(key)));
    else if (QLineEdit *e = Entered(key)) {
      // A value missing from the card shows the default of its key.
      const std::string v = Section.Value(key);
      TextSet(e, v.empty() ? k.Default : v);
    }
  }
  FFilling = false;
  // With lines present the memo is held back during the fill, because selecting the first line
  // below shows it. Without lines nothing is selected afterwards, so the fill runs unheld.
  PD->MemoHeld = !Lines.empty();
  PD->Fill();
  PD->MemoHeld = false;
  if (!Lines.empty())
    PD->List->LineSelect(0); // which shows the memo
  RateShow();
}

TSection TOneRatePages::Section() const {
  TSection s;
  s.RateCode = RateLetter;
  // The card keeps the lines as the list shows them; a list not filled keeps them as they are.
  for (int i = 0; i < int(Lines.size()); ++i) {
    const int row = PD->List->RowOfLine(i);
    // One index out of range means that the list and Lines do not match. What was collected so far
    // is then overwritten by all the lines in their stored order, so none is lost or doubled.
    if (row < 0 || size_t(row) >= Lines.size()) {
      s.Lines = Lines;
      break;
    }
    s.Lines.push_back(Lines[size_t(row)]);
  }
  // The reverse of SectionSet over the same table of keys. The date returns to its stored form:
  // 05.03.2013 in the field goes to the card as 20130305.
  for (const TSectionKey &k : Editor.EditionRow().Sections->Singles) {
    const std::string key = k.Key;
    if (key == "НС%")
      s.ValueSet(key, TextTrimmedOf(EditPDTax));
    else if (key == "СИд")
      s.ValueSet(key, NoticeDateStored(TextTrimmedOf(EditRightDate)));
    else if (QLineEdit *e = Entered(key))
      s.ValueSet(key, TextTrimmedOf(e));
  }
  return s;
}

// Each place here that changes the rate letter has to end in this method, as it updates the rate's
// text, the join button and the computed values together. The text must come first, since Recount
// reads the percent from the field.
void TOneRatePages::RateShow() {
  // No letter yet reads no book; the rates table has no entry for it: "?".
  std::string name, remark;
  if (RateLetter.empty() && FRow.SystemRates)
    name = "?";
  else if (FRow.SystemRates) {
    const std::string book = Editor.Globals.FileIncomTaxMod(), date = Editor.BookDate();
    // try_emplace reports whether the key is new, so the book is read once for each combination of
    // book, date and letter. An empty answer is remembered too and not asked for again.
    const auto [at, fresh] = FPercents.try_emplace(book + '\n' + date + '\n' + RateLetter);
    if (fresh)
      at->second = RatePercentOf(book, date, RateLetter);
    name = at->second;
  } else if (!RateLetter.empty())
    RateBookNames(Editor.Globals, Editor.BookDate(), RateLetter, name, remark);
  TextSet(EditPDTax, name);
  BitBtnPDJoin->setEnabled(RateLetter == "П");
  Recount();
}

// The choosers get the letter, whether there are lines already, and RateShow as the action to
// apply the choice. Only a true result moves the focus to the lines; otherwise it stays where it
// is.
void TOneRatePages::ButtonPDTaxClick() {
  const auto apply = [this] { RateShow(); };
  if (FRow.SystemRates
          ? RateSystemChoose(Editor.Globals, Editor.BookDate(), RateLetter, !Lines.empty(), apply,
                             &Editor)
          : RateBookChoose(Editor.Globals, Editor.BookDate(), RateLetter, !Lines.empty(), apply))
    ListBox()->setFocus();
}

// The chain is always worked out in full from the lines, the entered fields, the rate and the
// books, never adjusted by a difference, so it can be called at any moment after the pages are
// built. A call while fields are being written does nothing.
void TOneRatePages::Recount() {
  if (FFilling)
    return;
  // The past years' taxes count only where the form shows them.
  const bool past = FRow.PastTaxes;
  // A value that does not count is passed as an empty text, whatever its hidden field holds from
  // the card.
  const auto entered = [this](const char *Key, bool Counts = true) {
    return Counts ? TextTrimmedOf(Entered(Key)) : std::string();
  };
  const TP050JobEdition &edition = Editor.EditionRow();
  FComputed = OneRateRecount(Lines,
                             {.Full = entered("УУ"),
                              .Std = entered("СИУс"),
                              .House = entered("СИУи"),
                              .Other = entered("СИУп"),
                              .Taxable = entered("УО"),
                              .TaxCount = entered("НИ"),
                              .Tax = entered("НУ"),
                              .ReBack = entered("НПв", past),
                              .RePass = entered("НПз", past),
                              .Re = entered("НПу", past),
                              .ToFNS = entered("Нфнс", past)},
                             RateLetter, IntOfStr(TextTrimmedOf(EditPDTax)), Books(),
                             edition.Numbers ? *edition.Numbers : NumRulesDigitsSigned);
  // The two debt fields are among the entered ones, so their textChanged is connected as well.
  // Without the flag, writing them would call Recount from within itself.
  FFilling = true;
  for (const auto &[key, member] : ComputedOf)
    TextSet(ComputedEdit(key), FComputed.*member);
  TextSet(Entered("НД+"), FComputed.TaxPlus);
  TextSet(Entered("НД-"), FComputed.TaxMinus);
  FFilling = false;
}

// The letter goes first because the recounts that follow depend on it, and RateShow also puts the
// percent where Recount reads it. The lines come next, then the values taken from their twins, and
// last the source's own figures, which overwrite some of those.
void TOneRatePages::FormAuto(const TImportSource &Source) {
  RateLetter = Source.RateCode;
  RateShow();
  Lines = Source.Lines;
  // Deductions of no month become lines of month "13" with an empty income code and income sum,
  // the same form the line editor's rules expect.
  for (const auto &[code, sum] : Source.NoMonth)
    Lines.push_back({"13", "", "", code, sum});
  PD->Fill();
  // Brings the twins up to date with the new lines before the first is copied. After that each
  // copy that changes a field fires textChanged and so Recount, and the next key reads a twin that
  // already allows for the value just taken.
  Recount();
  // Each actual value takes its computed one in the chain's order, the chain following.
  for (const char *key : {"УУ", "СИУс", "СИУи", "СИУп", "УО", "НИ"})
    TextSet(Entered(key), TextOf(ComputedEdit(key)));
  // An empty text gives "0", so wherever a missing figure must leave the field alone, emptiness is
  // tested before the call.
  const auto whole = [](const std::string &Text) { return StrOfInt(IntOfStr(StrTrim(Text))); };
  if (Source.FromTotals) {
    TextSet(EditRightNum, Source.NoticeNumber);
    // The date goes in as the source has it, without the conversion that SectionSet makes, so the
    // source must give it in the shown form; Section stores an empty text for anything that is not
    // a date.
    TextSet(EditRightDate, Source.NoticeDate);
    TextSet(EditRightFNS, Source.NoticeOffice);
    if (!Source.TaxCount.empty())
      TextSet(Entered("НИ"), whole(Source.TaxCount));
    // Written even when the source has no figure, which gives 0. The calculated tax above instead
    // keeps the value copied from its twin, and the transferred tax below keeps what its field
    // holds.
    TextSet(Entered("НУ"), whole(Source.Withheld));
    const std::pair<const char *, const std::string *> past[] = {{"НПв", &Source.Returned},
                                                                 {"НПз", &Source.Credited},
                                                                 {"НПу", &Source.RecalcWithheld},
                                                                 {"Нфнс", &Source.ToOffice}};
    for (const auto &[key, value] : past)
      TextSet(Entered(key), whole(*value));
    if (!Source.Withheld.empty())
      TextSet(Entered("НП"), whole(Source.Withheld));
  } else {
    // A rate without columns in the tax table keeps the tax it has.
    if (!Source.Withheld.empty())
      TextSet(Entered("НУ"), whole(Source.Withheld));
    TextSet(Entered("НП"), TextOf(Entered("НУ")));
  }
  Recount();
}

// Findings are added in a fixed order: the rate, the lines, the sums, the notice, then the taxes.
// The codes given to Fix are those of WarningFocus, so a new code needs a row there before Focus
// can lead to its field. The entered fields are also changed here, as their texts are trimmed in
// place.
void TOneRatePages::Check(TCertFindings &F) {
  if (RateLetter.empty())
    F.Fail(F.Words.RateMissing, "Ставка налога не указана");
  const TCodeBooks &books = Books();
  const bool resident = Resident();
  // A non-resident's codes have no link: no deduction goes with an income.
  const auto link = [&](bool Income, const std::string &Code) {
    return !resident ? std::string()
           : Income  ? books.IncomeReduction(Code)
                     : books.DeductionReduction(Code);
  };
  for (const TSectionLine &l : Lines) {
    // The month is read as a number, so an empty one counts as 0 and is checked as a month line.
    const bool monthly = IntOfStr(l.Month) <= 12;
    const std::string place = l.Month != "13" ? "Месяц (" + l.Month + ") " : "";
    const bool income = !l.IncomeCode.empty(), deduction = !l.DeductionCode.empty();
    if (monthly && !income && F.Words.IncomeCodeRequired)
      F.Fail(F.Words.IncomeCodeMissing,
             place + "Не указан \"Код дохода\" для суммы " + l.IncomeSum);
    if (monthly && income && books.IncomeTax(l.IncomeCode) != RateLetter)
      F.Fix(10, place + "Код дохода (" + l.IncomeCode + ") не соответствует ставке налога");
    if (deduction && books.DeductionTax(l.DeductionCode) != RateLetter)
      F.Fix(10, place + "Код вычета (" + l.DeductionCode + ") не соответствует ставке налога");
    if (monthly && income && deduction &&
        !StrHasAnyChar(link(true, l.IncomeCode), link(false, l.DeductionCode)))
      F.Fix(10, place + "Код вычета (" + l.DeductionCode + ") не соответствует коду дохода (" +
                    l.IncomeCode + ")");
    // The sign is taken from the text itself, so a negative sum is reported whether or not its
    // code is given.
    if (StrLeft(l.IncomeSum, 1) == "-")
      F.Fix(10, place + "Обнаружена отрицательная сумма дохода (" + l.IncomeSum + ")");
    if (StrLeft(l.DeductionSum, 1) == "-")
      F.Fix(10, place + "Обнаружена отрицательная сумма вычета (" + l.DeductionSum + ")");
    // Both sides are compared as written money, so 0 and 0.00 are alike. A deduction code with a
    // zero sum is reported, while a line without the code is not.
    const bool zero = StrOfMoney(MoneyOfStr(l.DeductionSum)) == StrOfMoney(0);
    if (deduction && zero)
      F.Fix(10, place + "Обнаружен нулевой вычет");
    // The test for zero matters when the income is negative: with an income of -5 and no
    // deduction, 0 would exceed -5 and the line would get a second, misleading finding.
    if (monthly && !zero && MoneyOfStr(l.DeductionSum) > MoneyOfStr(l.IncomeSum))
      F.Fix(10, place + "Обнаружен вычет, сумма которого (" + l.DeductionSum +
                    ") превышает сумму дохода (" + l.IncomeSum + ")");
  }
  // The values as they are compared: trimmed, and written back so.
  const auto compare = [&](const TCompareRow &R) {
    const std::string actual = TextTrim(Entered(R.Key)),
                      computed = TextTrimmedOf(ComputedEdit(R.Key));
    // The two are compared as texts, so 100 and 100.00 would differ. That works because the
    // entered fields are brought into standard form on leaving them.
    if (actual == computed)
      return;
    std::string text = R.Text + actual + ") отличается от расчетного значения (" + computed + ")";
    // The difference is the entered value less the computed one: 1300 against 1313 adds "-13" to
    // the text.
    if (R.Difference)
      text += " на (" + StrOfInt(IntOfStr(actual) - IntOfStr(computed)) + ")";
    F.Fix(R.Code, text);
  };
  for (const char *key : {"УУ", "СИУс", "СИУи", "СИУп", "УО", "НИ", "НУ"})
    TextTrim(Entered(key));
  // The twins also depend on the taxpayer's status and the books, which are not fields this class
  // recounts on, so they are worked out again before anything is compared with them.
  Recount();
  for (const TCompareRow &r : SumRows)
    compare(r);
  const bool property = OneRateYearTotal(Lines, books, OneRateProperty) != StrOfMoney(0);
  const auto filled = [](QLineEdit *E) { return !TextTrimmedOf(E).empty(); };
  const std::initializer_list<QLineEdit *> notice = {EditRightNum, EditRightDate, EditRightFNS};
  // Without a property deduction in the year a single filled field of the notice is enough for 15.
  // With one, a single empty field is enough for 16, so a number and a date without the tax office
  // still give a finding.
  if (!property && std::any_of(notice.begin(), notice.end(), filled))
    F.Fix(15, "Имущественный вычеты не предоставлялись, нет необходимости указывать реквизиты "
              "уведомления о праве на эти вычеты.");
  if (property && !std::all_of(notice.begin(), notice.end(), filled))
    F.Fix(16, "Предоставлялись имущественный вычеты, необходимо указать реквизиты уведомления о "
              "праве на эти вычеты.");
  for (const TCompareRow &r : TaxRows)
    compare(r);
}

// Returns false, with the page and the focus untouched, for a code that has no row. Errors and
// warnings have separate tables, as the same number can stand in both.
bool TOneRatePages::Focus(bool IsError, int Code) {
  const auto rows =
      IsError ? std::span<const TFocusRow>(ErrorFocus) : std::span<const TFocusRow>(WarningFocus);
  const auto at =
      std::find_if(rows.begin(), rows.end(), [Code](const TFocusRow &R) { return R.Code == Code; });
  if (at == rows.end())
    return false;
  // Indexed by TPage, so the order here must follow the order of that enumeration.
  QWidget *const page[] = {TabSheetPD, TabSheetSum, TabSheetTax};
  Editor.PageControl1->setCurrentWidget(page[int(at->Page)]);
  QWidget *to =
      at->Control ? Editor.findChild<QWidget *>(QString::fromLatin1(at->Control)) : ListBox();
  if (!IsError && (Code == 15 || Code == 16)) {
    // The first field of the notice that is filled (15) or empty (16).
    to = EditRightNum;
    // For 15 the loop stops at the first field that is not empty, for 16 at the first that is.
    // With only the date filled, 15 goes to the date and 16 to the number. If no field fits any
    // more, the number keeps the focus.
    for (QLineEdit *e : {EditRightNum, EditRightDate, EditRightFNS})
      if (TextTrimmedOf(e).empty() == (Code == 16)) {
        to = e;
        break;
      }
  }
  if (to)
    to->setFocus();
  return true;
}

// With Star the computed twin is first copied into the entered field, then the key moves on as a
// plain one does. Ignored means that Control is no entered field of the pages, Taken that the key
// has been dealt with, and Next that the move to the following field is left to the caller.
TOneRateKey TOneRatePages::Key(QWidget *Control, bool Star) {
  if (Star) {
    const auto owned = std::find_if(FEntered.begin(), FEntered.end(),
                                    [Control](const auto &E) { return E.second == Control; });
    if (owned == FEntered.end())
      return TOneRateKey::Ignored;
    // A field without a computed twin only drops the key.
    QLineEdit *twin = ComputedEdit(owned->first);
    if (!twin)
      return TOneRateKey::Taken;
    // The change fires Recount through textChanged, so the twins further down the chain are fresh
    // when the user reaches them.
    TextSet(owned->second, TextOf(twin));
  }
  // A control inside W counts as W itself, and a null W never matches, so an edition may lack any
  // of the widgets tested below.
  const auto within = [Control](const QWidget *W) {
    return W && (W == Control || W->isAncestorOf(Control));
  };
  QWidget *page = nullptr, *to = nullptr;
  // Each branch is the last stop of one page and leads to the first field of the next: main page,
  // lines, sums, taxes and back to the main page. The taxes end at the transfers' delete button
  // where there is one, else at the second debt field.
  if (within(Editor.EditAOther))
    page = TabSheetPD, to = ListBox();
  else if (within(MemoPD))
    page = TabSheetSum, to = Entered("УУ");
  else if (within(EditRightFNS))
    page = TabSheetTax, to = Entered("НИ");
  else if (within(Editor.BitBtnBTDel ? static_cast<QWidget *>(Editor.BitBtnBTDel) : Entered("НД-")))
    page = Editor.TabSheetMain, to = Editor.Fields.Edit("EditNumber");
  // Reached for a control that ends no page, and also when the target field is one the form omits,
  // as Entered gives null for it.
  if (!to)
    return TOneRateKey::Next;
  Editor.PageControl1->setCurrentWidget(page);
  to->setFocus();
  return TOneRateKey::Taken;
}

} // namespace ndfl2
