#include "forms/envd/common/D060Form13.h"

#include "forms/common/Host.h"
#include "forms/common/NextPeriod.h"
#include "forms/envd/common/D060Form.h"
#include "forms/envd/common/D060Values.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Section1.h"
#include "forms/envd/common/Section2List13.h"
#include "forms/envd/common/SectionLines.h"
#include "forms/envd/common/Small.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace envd {

// The record keeps the index of this item, not its text, so an item inserted before it would
// change the meaning of stored declarations. The text itself goes to Memo1 and to DeclValues.
const char D060Kbk13[] =
    "182 1 05 02010 02 1000 110 - Единый налог на вмененный доход для отдельных видов деятельности";

namespace {

// The Section 3 lines and their keys.
const char *const R3Keys[6] = {"П3_010", "П3_020", "П3_030", "П3_040", "П3_050", "П3_060"};

// The fields whose leaving empties both hint memos.
const char *const MemoClearers[] = {
    "EditApp",      "EditFormatVer", "EditKND",          "EditDate",       "EditYear",
    "EditNum",      "EditR3s010k3",  "ComboBoxKodPlace", "ComboBoxPeriod", "ComboBoxR1s010k3",
    "EditR3s020k3", "EditR3s030k3",  "EditR3s040k3",     "EditR3s050k3",   "EditR3s060k3"};

// Qt reports a widget on a tab that is not current as not visible, so a calculation started
// elsewhere, or before the window is shown, does not pull the focus to a hidden field. A null
// pointer is accepted and ignored.
void FocusIfCan(QWidget *W) {
  if (W && W->isEnabled() && W->isVisible())
    W->setFocus();
}

} // namespace

bool D060Run13(kit::THost &Host, const TD060Edition &Edition, TLxBUse &Record, TDocValues &Values) {
  return D060EditorRun<TFormD060Of2013>(Host, Edition, Record, Values);
}

// Widgets come first and the bar, check and memo hooks last, because the hooks take pointers such
// as Memo1 and Sender->MemoForm that must already be set.
TFormD060Of2013::TFormD060Of2013(kit::THost &HostOf, const TD060Edition &EditionOf, TD060Use &UseOf,
                                 TDocValues &ValuesOf)
    : TD060Editor(HostOf, EditionOf, UseOf, ValuesOf, SmallOf2013) {
  PeriodFirstByDefault = true;
  FrameBuild(Values[dvName], 800, 640);
  setMinimumSize(600, 440);
  HintSet(PageControl1, "Декларируемая информация");
  // The tabs scroll, so the window fits a small screen with its bar.
  PagesScroll = true;
  QWidget *firm = PageAdd("TabSheetFirm", "Отпра&витель");
  QWidget *form = PageAdd("TabSheetForm", "Описание &формы");
  QWidget *r1 = PageAdd("TabSheetR1", "Раздел &1");
  QWidget *r2 = PageAdd("TabSheetPart2", "Раздел &2");
  QWidget *r3 = PageAdd("TabSheetR3", "Раздел &3");
  // The sender builds its fields on the first two tabs, so both pages must exist by now. Load, the
  // file values and the 100% rule later reach those fields through it.
  Sender = std::make_unique<fns::TTaxSender13>(Host, this, firm, form,
                                               fns::TTaxSender13Form{.Program = Edition.Program,
                                                                     .Format = Edition.Format,
                                                                     .Knd = Edition.Knd,
                                                                     .Periods = D060Periods13,
                                                                     .Places = D060Places13,
                                                                     .AfterFill = {},
                                                                     .ListsByCode = true,
                                                                     .Reorganisation = true,
                                                                     .ColumnHeads = true,
                                                                     .IntermediateHint = false},
                                               Values[dvFirm]);
  Sender->OnChanged = [this] { ModifiedSet(); };
  const char *code = Edition.Okato ? "ОКАТО" : "ОКТМО";

  // Section 1.
  QVBoxLayout *r1Layout = SectionHeaded(
      r1, "Раздел 1. Сумма единого налога на вмененный доход, подлежащая уплате в бюджет");
  TSectionLines kbk(r1, r1Layout, true);
  ComboBoxR1s010k3 = new QComboBox(r1);
  ComboBoxR1s010k3->setObjectName(QStringLiteral("ComboBoxR1s010k3"));
  ComboBoxR1s010k3->addItem(CpToQt(D060Kbk13));
  HintSet(ComboBoxR1s010k3, "Код бюджетной классификации");
  kbk.Add(ComboBoxR1s010k3, "010 Код бюджетной классификации");
  // The cells match the columns set in the callback by position: the empty first cell belongs to
  // the narrow image column, which has no key, then come the code and the amount. A column added
  // or moved in one list needs the same change in the other.
  Section1ListMake(
      SectionPanel(r1, r1Layout, "PanelR1"),
      TRowGroup{.Keys = Section1Keys(), .Cells = {{}, {.Key = "П1_020"}, {.Key = "П1_030"}}},
      [code, number = ListNumberType(Edition)](TLxMaster *, TLxColLi *l) {
        const std::string head = std::string(" ") + code + " ";
        TLxColLiColumn place =
            ListColumn(head.c_str(), {50, Code11}, TLxAlign::Center, vtText, TLxTotalMode::Rows);
        place.HeaderText = head;
        // The count of rows stands at the right under its centred codes.
        place.TotalAlign = TLxAlign::Right;
        TLxColLiColumn sum = ListColumn(" Сумма ", {50, Amount9}, TLxAlign::Center, number,
                                        TLxTotalMode::DecimalSum);
        place.SortOrder = sum.SortOrder = TLxSortOrder::Ascending;
        l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2}, place, sum});
      });
  ButtonR1Calc = LxButtonAdd(r1, r1Layout, "ButtonR1Calc", "Рас&чет из Разделов 2 и 3");
  connect(ButtonR1Calc, &QPushButton::clicked, this, [this] { ButtonR1CalcClick(); });
  Memo1 = new QPlainTextEdit(r1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setMaximumHeight(60);
  r1Layout->addWidget(Memo1);
  // Connected after the item is added, since Qt selects the first item put into an empty combo box
  // and would fire this during construction. It also fires on changes made by the program, so Load
  // clears the memo after setting the index.
  connect(ComboBoxR1s010k3, &QComboBox::currentIndexChanged, this, [this] {
    ModifiedSet();
    Memo1->setPlainText(ComboBoxR1s010k3->currentText());
  });

  // Section 2.
  // The recalculation button above the list, with no title over them (the 2015 tab has one).
  auto *r2Layout = new QVBoxLayout(r2);
  BitBtnR2Calc = LxButtonAdd(r2, r2Layout, "BitBtnR2Calc", "Рас&чет всех разделов 2",
                             "Перерасчет всех разделов 2");
  R2 = std::make_unique<TSection2ListOf2013>(SectionPanel(r2, r2Layout, "PanelR2"), Edition.Okato,
                                             ListNumberType(Edition));
  R2->Globals = &Host.Globals();
  PageListBind(*R2);
  // The recalculation marks nothing: it is the program's own fill.
  connect(BitBtnR2Calc, &QPushButton::clicked, this, [this] { R2->Recalculate(); });

  // Section 3: what the user types marks the declaration, and so does a value a button the
  // user clicked changes (else closing the window drops the result without a question).
  QVBoxLayout *r3Layout = SectionHeaded(
      r3, "Раздел 3. Расчет суммы единого налога на вмененный доход за налоговый период");
  ButtonR3Calc = LxButtonAdd(r3, r3Layout, "ButtonR3Calc", "Рас&чет всего раздела");
  connect(ButtonR3Calc, &QPushButton::clicked, this, [this] { ButtonR3CalcClick(); });
  TSectionLines lines(r3, r3Layout, true, true);
  const auto line = [this, &lines](const char *Name, const std::string &Caption,
                                   std::vector<std::pair<const char *, const char *>> Buttons,
                                   std::vector<QPushButton **> Made) {
    std::vector<TSectionLines::TButton> buttons;
    for (size_t b = 0; b < Buttons.size(); ++b)
      buttons.push_back({Buttons[b].first, Buttons[b].second, Made[b]});
    QLineEdit *e = lines.Line(Name, Caption, buttons);
    // A decimal number only (unsafe input mended): a letter typed here would reach the file's
    // sums.
    EditKeyPressSet(e, EditKeyDecimal);
    // Qt sends textEdited for the user's typing but not for text set by the program, so loading a
    // value does not mark the declaration through here. Values set by the buttons are marked in
    // LineSet instead.
    connect(e, &QLineEdit::textEdited, this, [this] { ModifiedSet(); });
    return e;
  };
  EditR3s010k3 = line("EditR3s010k3",
                      std::string("010 Налоговая база, исчисленная по всем кодам ") + code +
                          " (сумма значений стр.100 всех заполненных разделов 2 декларации)",
                      {{"ButtonR3s010k2", "010"}}, {&ButtonR3s010k2});
  EditR3s020k3 = line("EditR3s020k3",
                      "020 Сумма исчисленного единого налога на вмененный доход (сумма значений "
                      "стр.110 всех заполненных разделов 2 декларации)",
                      {{"ButtonR3s020k2", "020"}}, {&ButtonR3s020k2});
  EditR3s030k3 = line(
      "EditR3s030k3",
      "030 Сумма страховых взносов на обязательное пенсионное страхование, обязательное "
      "социальное страхование на случай временной нетрудоспособности и в связи с материнством, "
      "обязательное медицинское страхование, обязательное социальное страхование от несчастных "
      "случаев на производстве и профессиональных заболеваний, уплаченных (в пределах "
      "исчисленных сумм) за налоговый период в соответствии с законодательством Российской "
      "Федерации при выплате налогоплательщиками вознаграждений работникам, занятым в тех сферах "
      "деятельности налогоплательщика, по которым уплачивается единый налог, а также сумма "
      "страховых взносов в виде фиксированных платежей, уплаченных индивидуальными "
      "предпринимателями за свое страхование",
      {}, {});
  EditR3s040k3 = line("EditR3s040k3",
                      "040 Сумма выплаченных в течение налогового периода из средств "
                      "налогоплательщика пособий по временной нетрудоспособности работникам, "
                      "занятым в сферах деятельности, по которым уплачивается единый налог на "
                      "вмененный доход",
                      {}, {});
  EditR3s050k3 = line("EditR3s050k3",
                      "050 Общая сумма страховых взносов и пособий по временной "
                      "нетрудоспособности (стр.030 + стр.040), уменьшающая (но не более чем на "
                      "50%) сумму исчисленного единого налога на вмененный доход (стр.020)",
                      {{"ButtonR3s050k2", "050"}, {"ButtonR3s050k2_100", "100%"}},
                      {&ButtonR3s050k2, &ButtonR3s050k2_100});
  EditR3s060k3 = line("EditR3s060k3",
                      "060 Сумма единого налога на вмененный доход, подлежащая уплате за "
                      "налоговый период (стр.020 - стр.050)",
                      {{"ButtonR3s060k2", "060"}}, {&ButtonR3s060k2});
  for (QLineEdit *e : {EditR3s010k3, EditR3s020k3, EditR3s050k3, EditR3s060k3})
    EditColourSet(e, TLxFieldColour::MoneyGreen);
  connect(ButtonR3s010k2, &QPushButton::clicked, this, [this] { ButtonR3s010k2Click(); });
  connect(ButtonR3s020k2, &QPushButton::clicked, this, [this] { ButtonR3s020k2Click(); });
  connect(ButtonR3s050k2, &QPushButton::clicked, this, [this] { ButtonR3s050k2Click(); });
  connect(ButtonR3s050k2_100, &QPushButton::clicked, this, [this] { ButtonR3s050k2_100Click(); });
  connect(ButtonR3s060k2, &QPushButton::clicked, this, [this] { ButtonR3s060k2Click(); });
  r3Layout->addStretch(1);

  // The file dialog receives a function rather than ready values, so each call reads the fields as
  // they are at that moment. The dialog is a local object and lives until its modal run returns.
  DeclBarBind([this] {
    FileRun([this] {
      TFormD060File13 file(
          this, Edition, [this] { return DeclValues(); }, FileGuid, Host.Globals());
      file.ModalShow();
    });
  });
  OnCheck = [this] { return CheckDeclaration(); };
  FirstActivateSet();
  fns::TaxMemoShownOnEntering(ComboBoxR1s010k3, Memo1, [this] { return Loading(); });
  fns::TaxMemosClearedOnLeaving(this, MemoClearers, {Memo1, Sender->MemoForm});
}

// Defined here, where the types held by the smart pointers are complete, as their deletion
// requires.
TFormD060Of2013::~TFormD060Of2013() = default;

// Everything between LoadingBegin and LoadingEnd counts as loading, which the memo hook asks about
// through Loading(). The sender is loaded first because the tick and combo corrections below
// adjust what it has just set.
void TFormD060Of2013::Load(TLxBase &Record) {
  LoadingBegin();
  Sender->Load(Record);
  // Both file ticks stored: the legal entity's is loaded last, as its click unticks the other.
  if (!StrTrim(Record.FieldGet("Ф_ПЮЛ", "")).empty())
    Sender->Fields.Check("CheckBoxFileINNKPP")->setChecked(true);
  // A stored declaration without a place or a signer has none; a new one keeps its taxpayer's
  // and the card's, which the check would refuse to miss.
  for (const auto &[combo, key] :
       {std::pair{"ComboBoxKodPlace", "Д_М"}, {"ComboBoxPodpisant", "Ф_П"}})
    if (!NewDocument && !Record.ItemFind(key))
      Sender->Fields.Combo(combo)->setCurrentIndex(-1);
  ComboBoxR1s010k3->setCurrentIndex(IntOfStr(StrTrim(Record.FieldGet("П1_010", ""))));
  R1->Load(Record);
  R2->Store->Load(Record);
  // This order must match R3Keys here and in Save. A key absent from the record leaves its field
  // untouched, while a key stored with empty text clears it.
  QLineEdit *const edits[6] = {EditR3s010k3, EditR3s020k3, EditR3s030k3,
                               EditR3s040k3, EditR3s050k3, EditR3s060k3};
  for (size_t k = 0; k < 6; ++k)
    if (Record.ItemFind(R3Keys[k]))
      TextSet(edits[k], StrTrim(Record.FieldGet(R3Keys[k], "")));
  Memo1->clear();
  // Runs after the rows and lines are loaded, because a recalculation reads them, and before
  // loading ends.
  RecalculatedIfMarked(Record);
  LoadingEnd();
}

// An emptied Section 3 line is still written, as empty text, so the next Load finds its key and
// shows it empty. Values are trimmed on the way out.
void TFormD060Of2013::Save(TLxBase &Record) {
  Record.FieldLimit(D060RecalcKey, 0);
  Sender->Save(Record);
  // With nothing chosen the index is -1, which Load passes back to the combo box as no choice.
  Record.FieldSet("П1_010", StrOfInt(ComboBoxR1s010k3->currentIndex()));
  R1->Save(Record);
  R2->Store->Save(Record);
  const QLineEdit *const edits[6] = {EditR3s010k3, EditR3s020k3, EditR3s030k3,
                                     EditR3s040k3, EditR3s050k3, EditR3s060k3};
  for (size_t k = 0; k < 6; ++k)
    Record.FieldSet(R3Keys[k], TextTrimmedOf(edits[k]));
}

void TFormD060Of2013::RecalculateAll() {
  R2->Recalculate();
  ButtonR3CalcClick();
  ButtonR1CalcClick();
}

TSection3Of2013 TFormD060Of2013::R3Values() const {
  return {TextTrimmedOf(EditR3s010k3), TextTrimmedOf(EditR3s020k3), TextTrimmedOf(EditR3s030k3),
          TextTrimmedOf(EditR3s040k3), TextTrimmedOf(EditR3s050k3), TextTrimmedOf(EditR3s060k3)};
}

TDecl13Values TFormD060Of2013::DeclValues() const {
  TDecl13Values v;
  v.Head = fns::TaxDecl13HeadOf(*Sender);
  v.Kbk = ComboBoxR1s010k3->currentIndex() < 0 ? std::string()
                                               : QtToCp(ComboBoxR1s010k3->currentText());
  // Rows are taken in the order the list gives, not by their position in storage.
  for (int row : R1->Order())
    v.Section1.push_back({R1->Value(row, "П1_020"), R1->Value(row, "П1_030")});
  v.Pages = R2->Shown();
  const TSection3Of2013 s = R3Values();
  v.R3 = {s.L010, s.L020, s.L030, s.L040, s.L050, s.L060};
  return v;
}

// Equal text returns early, so recalculating a line that shows 1500 and comes out as 1500 again
// leaves the declaration unmarked. The comparison uses the untrimmed field.
void TFormD060Of2013::LineSet(QLineEdit *Edit, const std::string &Text) {
  if (TextOf(Edit) == Text)
    return;
  TextSet(Edit, Text);
  ModifiedSet();
}

// ---- Section 1 ----------------------------------------------------------------------------------

void TFormD060Of2013::ButtonR1CalcClick() {
  // Line 060 spread by each code's share of the tax base.
  std::vector<TPageTax> pages;
  for (int row = 0; row < R2->Store->Count(); ++row) {
    const TPage13 p = R2->Page(row);
    pages.push_back({p.Page[pvOktmo], p.Page[pvBase]});
  }
  Section1Spread(pages, EditR3s010k3, EditR3s060k3);
}

// ---- Section 3 ----------------------------------------------------------------------------------

void TFormD060Of2013::ButtonR3s010k2Click() {
  LineSet(EditR3s010k3, R2->BaseTotal());
  FocusIfCan(ButtonR3s020k2);
}

void TFormD060Of2013::ButtonR3s020k2Click() {
  LineSet(EditR3s020k3, R2->TaxTotal());
  FocusIfCan(EditR3s030k3);
}

void TFormD060Of2013::ButtonR3s050k2Click() {
  LineSet(EditR3s050k3, Line050Of2013(R3Values()));
  if (ButtonR3s050k2_100->isEnabled() && ButtonR3s050k2_100->isVisible())
    ButtonR3s050k2_100->setFocus();
  else
    FocusIfCan(ButtonR3s060k2);
}

void TFormD060Of2013::ButtonR3s050k2_100Click() {
  if (!FullReductionAllowed(Sender->Code("ComboBoxType"), Year())) {
    MsgOKTextLast("Внимание!", "Вернуться",
                  "\rВычет 100% налога действует только:\r- для ИП;\r- для периодов, начиная с "
                  "2013 года.\r");
    return;
  }
  if (MsgOKCancelTextLast("Внимание!", "100%", "Отменить",
                          "\r100% налога могут сминусовать\rза счет платежей в ПФР, ФОМС, ФСС "
                          "только \rИП, не производящие выплаты физическим лицам!\r\rЕсли "
                          "уверены, что нужно сминусовать 100% налога,\rнажмите \"100%\", в "
                          "противном случае - \"Отмена\".\r") != mrOK)
    return;
  LineSet(EditR3s050k3, Line050Full(R3Values()));
  FocusIfCan(ButtonR3s060k2);
}

void TFormD060Of2013::ButtonR3s060k2Click() {
  LineSet(EditR3s060k3, Line060Of2013(R3Values()));
  if (PageControl1->isVisible())
    PageControl1->setFocus();
}

void TFormD060Of2013::ButtonR3CalcClick() {
  // Each click below may move the focus to the next control, so the current one is remembered and
  // given back at the end.
  QWidget *focused = focusWidget();
  ButtonR3s010k2Click();
  ButtonR3s020k2Click();
  ButtonR3s050k2Click();
  ButtonR3s060k2Click();
  if (focused)
    focused->setFocus();
}

// ---- bottom bar ---------------------------------------------------------------------------------

void TFormD060Of2013::BitBtnPeriodClick() {
  // The callback gives the Section 2 list the K1 for the year moved to, since that value is looked
  // up by year. It does not itself run the Section 3 or Section 1 calculation, which stay with
  // their buttons.
  D060NextPeriodRun(Edition, *Sender, [this](const TPeriodMove &Move) {
    R2->K1Set(K1Of(Move.To.YearText));
    ModifiedSet();
  });
}

} // namespace envd
