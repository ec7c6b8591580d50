/*
 * Runs the entry window of the АДВ-11 statement: four tables of a key and three sums, a dialog
 * that edits one row, and the print and file outputs. Execute loads the saved card, lays the
 * values from the packs over it and shows the window. The Settings callbacks carry values between
 * the card and the widgets. On screen a table is a TLxMaster, its rows live in a TRowStore, and
 * one index picks both along with the table's edition and keys. Saving, printing and file writing
 * start with StatementCheck, which can stop them.
 */
#include "forms/pfr-records/PersRecords4_06a/Adv.h"

#include "forms/common/RowStore.h"
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/PersRecords4_06a/StatementPrint.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace persrecords4_06a {

namespace {

const std::string CR = "\r";

// The table's differences: its tab and panel, the key's header, the taken key's message and
// the delete question's record; whether its key is the accrual sign (Edit5) or the year
// (Edit1), whether Add works only while it has no row, and the further button of its button
// row (its name after the panel's, caption, hint and action; none: no name).
struct TAdvTableEdition {
  const char *Panel, *Tab, *KeyHeader, *Taken, *DeleteWhat;
  bool KeyIsSign, AddOnlyEmpty;
  const char *ExtraName, *ExtraCaption, *ExtraHint;
  // Called on the form when the button is clicked; null exactly where ExtraName is null.
  void (TFormADV::*Extra)();
};
// The position is the table index used throughout, by Masters, Tables, Captions and AdvTableKeys
// alike. The constructor also takes the two further buttons out at AdvAccrued and AdvEnd, so the
// order here must agree with those constants.
const std::array<TAdvTableEdition, AdvTableCount> TableEditions = {{
    {.Panel = "PanelStart",
     .Tab = "&1.Задолженность на начало периода",
     .KeyHeader = "Год",
     .Taken = "Такой год уже указан!",
     .DeleteWhat = "запись о задолженности?",
     .KeyIsSign = false,
     .AddOnlyEmpty = false,
     .ExtraName = nullptr,
     .ExtraCaption = nullptr,
     .ExtraHint = nullptr,
     .Extra = nullptr},
    {.Panel = "PanelNach",
     .Tab = "&2.Начиcлено за период",
     .KeyHeader = "Признак",
     .Taken = "Такой признак начисления уже указан!",
     .DeleteWhat = "запись о начислении?",
     .KeyIsSign = true,
     .AddOnlyEmpty = true,
     .ExtraName = "KBMasterBitBtnNach",
     .ExtraCaption = "Начислено",
     .ExtraHint = "Взять начисленные значения из СЗВ-4",
     .Extra = &TFormADV::AccruedTake},
    {.Panel = "PanelPer",
     .Tab = "&3.Уплачено в периоде",
     .KeyHeader = "Год",
     .Taken = "Такой год уже указан!",
     .DeleteWhat = "запись о начислении?",
     .KeyIsSign = false,
     .AddOnlyEmpty = false,
     .ExtraName = nullptr,
     .ExtraCaption = nullptr,
     .ExtraHint = nullptr,
     .Extra = nullptr},
    {.Panel = "PanelFin",
     .Tab = "&4.Задолжность на конец периода ",
     .KeyHeader = "Год",
     .Taken = "Такой год уже указан!",
     .DeleteWhat = "запись о начислении?",
     .KeyIsSign = false,
     .AddOnlyEmpty = false,
     .ExtraName = "KBMasterBitBtnCalc",
     .ExtraCaption = "Расчет",
     .ExtraHint = "Рассчитать итоговые значения",
     .Extra = &TFormADV::DebtEndCalc},
}};
// clang-format off
const std::array<const char *, AdvTableCount> Captions = {"Таблица 1", "Таблица 2", "Таблица 3", "Таблица 4"};
// clang-format on

TRowGroup TableGroup(int Index) {
  // The first cell has no key because list column 0 holds only the row's picture. Column 1
  // therefore shows the table's key and columns 2 to 4 its sums, the numbering List counts on when
  // it reads totals.
  TRowGroup g;
  const auto &keys = AdvTableKeys[size_t(Index)];
  g.Keys = {{keys[0]}, {keys[1], "0"}, {keys[2], "0"}, {keys[3], "0"}};
  g.Cells = {{}, {.Key = keys[0]}, {.Key = keys[1]}, {.Key = keys[2]}, {.Key = keys[3]}};
  return g;
}

// The order of the columns is tied to the cells in TableGroup and to the total indexes in List;
// moving one here means changing both.
void Columns(TLxColLi *l, const char *KeyHeader) {
  const auto sum = [](const char *Header) {
    return TLxColLiColumn{.WidthKind = TLxWidthKind::Weight,
                          .Width = 30,
                          .HeaderText = Header,
                          .HeaderAlign = TLxAlign::Center,
                          .TotalMode = TLxTotalMode::DecimalSum,
                          .TotalAlign = TLxAlign::Right,
                          .Storage = TLxStorage::Shown,
                          .CellAlign = TLxAlign::Right};
  };
  l->TextShow("Ожидайте...");
  l->UpdateBegin();
  // The key column's total counts rows where the sum columns add up; List passes that count on
  // with the rows.
  l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = ppNormal},
                 {.WidthKind = TLxWidthKind::WeightOverCaption,
                  .Width = 10,
                  .Caption = " 0000 ",
                  .SortMode = TLxSortMode::AscendingOrOff,
                  .ValueType = vtInteger,
                  .ImageAsc = ppAsc,
                  .ImageDesc = ppDesc,
                  .SortOrder = TLxSortOrder::Ascending,
                  .HeaderText = KeyHeader,
                  .HeaderAlign = TLxAlign::Center,
                  .TotalMode = TLxTotalMode::Rows,
                  .TotalAlign = TLxAlign::Right,
                  .Storage = TLxStorage::Shown,
                  .CellAlign = TLxAlign::Right},
                 sum("Страховая часть"),
                 sum("Накопительная часть"),
                 sum("Дополнительный тариф"),
                 {.Width = 10}});
  l->UpdateEnd();
}

// Converting to a number and back leaves one spelling of a value: "0250" becomes "250".
void IntegerNormalize(QWidget *Edit) { TextSet(Edit, StrOfInt(IntOfStr(TextOf(Edit)))); }

// Parent owns both widgets, so nothing here is deleted by hand. Inside TFormADV the same name
// means the member that edits a table row, not this helper.
QLineEdit *RowEdit(QWidget *Parent, QFormLayout *Form, const char *Name, const char *Label,
                   const char *Caption) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(CpToQt(Name));
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setObjectName(CpToQt(Label));
  l->setBuddy(e);
  Form->addRow(l, e);
  return e;
}

} // namespace

// Creates both key edits, the sign and the year, whichever table is served; RowRun disables the
// one that does not apply before the dialog is shown.
TFormAdvStart::TFormAdvStart(QWidget *Owner) : QDialog(Owner) {
  setObjectName(QStringLiteral("FormAdvStart"));
  setWindowTitle(CpToQt("Строка таблицы в АДВ-11"));
  LxFormFontSet(this);
  resize(300, 226);
  auto *main = new QVBoxLayout(this);
  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto *form = new QFormLayout(panel);
  Edit5 = RowEdit(panel, form, "Edit5", "Label5", "Признак начисления");
  Edit1 = RowEdit(panel, form, "Edit1", "Label1", "Год");
  Edit2 = RowEdit(panel, form, "Edit2", "Label2", "Сумма стр.части");
  Edit3 = RowEdit(panel, form, "Edit3", "Label3", "Сумма нак.части");
  Edit4 = RowEdit(panel, form, "Edit4", "Label4", "Сумма по доп.тарифу");
  main->addWidget(panel);
  // Edit5 holds a letter, so the digit filters and the number clean-up go to the other four edits
  // only.
  EditKeyPressSet(Edit1, EditKeyDigits);
  EditExitSet(Edit1, IntegerNormalize);
  for (QLineEdit *e : {Edit2, Edit3, Edit4}) {
    EditKeyPressSet(e, EditKeyInteger);
    EditExitSet(e, IntegerNormalize);
  }
  main->addWidget(LxSaveCancelPanel(this, [this] { return RowCheck(); }));
  // The panel makes its buttons itself, so they can be looked up by object name only after it has
  // been added.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

void TFormAdvStart::showEvent(QShowEvent *Event) {
  // RowRun has left just one key edit enabled, and the focus goes there. When the dialog is shown
  // again after a taken key, the user lands on the key to change.
  QDialog::showEvent(Event);
  (Edit1->isEnabled() ? Edit1 : Edit5)->setFocus();
}

// Stops at the first problem and puts the focus on the edit concerned. A missing sign or a bad
// year cannot be passed over, while all-zero sums are only a question the user may answer with
// "leave as is".
bool TFormAdvStart::RowCheck() {
  const auto refuse = [](QLineEdit *Edit, const std::string &Text) {
    MsgOKTextLast("Внимание!", "Вернуться", Text);
    Edit->setFocus();
    Edit->selectAll();
    return false;
  };
  // Repeated here although leaving an edit does the same, because Enter can save while the focus
  // is still in the edit.
  for (QLineEdit *e : {Edit2, Edit3, Edit4})
    IntegerNormalize(e);
  if (Edit5->isEnabled() && TextOf(Edit5).empty())
    return refuse(Edit5, CR + "Признак начисления не указан!" + CR + CR +
                             "Может быть указано \"М\"" + " или \"Р\"!" + CR);
  if (Edit1->isEnabled()) {
    // Cleaned before its length is taken: "0009" becomes "9" and is refused, "2009" keeps its four
    // digits.
    IntegerNormalize(Edit1);
    if (TextOf(Edit1).size() != 4)
      return refuse(Edit1, CR + "Год не указан или указан неверно!" + CR);
  }
  // Both sides of the comparison go through the same formatting, so zero is recognised by its text
  // and not by how it was typed.
  const std::string zero = StrOfFloat(2, 0);
  bool allZero = true;
  for (QLineEdit *e : {Edit2, Edit3, Edit4})
    allZero = allZero && StrOfFloat(2, FloatOfStr(TextOf(e))) == zero;
  // mrOK belongs to the first button, "Вернуться", so here it means going back to the sums, not
  // accepting them.
  if (allZero && MsgOKCancel("Внимание!",
                             CR + "Все суммы нулевые!" + CR + CR +
                                 "Какая-либо сумма должна быть ненулевой." + CR,
                             "Вернуться", "Оставить так") == mrOK) {
    Edit2->setFocus();
    Edit2->selectAll();
    return false;
  }
  return true;
}

TFormADV::TFormADV(TSzv4Doc &Doc, QWidget *Owner) : TLxFormMain(Owner), Doc(Doc) {
  setObjectName(QStringLiteral("FormADV"));
  resize(767, 344);
  auto *main = new QVBoxLayout(this);
  main->setContentsMargins(6, 6, 6, 0);
  main->setSpacing(4);
  // The fields in two columns, so that the tables keep their rows and totals in view.
  auto *top = new QGridLayout;
  top->setVerticalSpacing(2);
  top->setColumnStretch(1, 1);
  top->setColumnStretch(3, 1);
  // The label goes into column Col and its edit into the next, which is why the grid stretches
  // columns 1 and 3. The combo box below takes column 3 directly, under the date.
  const auto edit = [this, top](const char *Name, const char *Caption, int Row, int Col) {
    auto *e = new QLineEdit(this);
    e->setObjectName(CpToQt(Name));
    auto *l = new QLabel(CpToQt(Caption), this);
    l->setBuddy(e);
    top->addWidget(l, Row, Col);
    top->addWidget(e, Row, Col + 1);
    return e;
  };
  EditPachCount = edit("EditPachCount", "Количество пачек с документами СЗВ-4-1 и СЗВ-4-2", 0, 0);
  EditPeopCount =
      edit("EditPeopCount", "Число застрахованных лиц, в формах  СЗВ-4-1 и СЗВ-4-2", 1, 0);
  EditKod = edit("EditKod", "Код основного тарифа", 2, 0);
  // The values from the packs stand on grey, and may still be typed over.
  for (QLineEdit *e : {EditPachCount, EditPeopCount, EditKod}) {
    QPalette grey = e->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    e->setPalette(grey);
  }
  EditVed = edit("EditVed", "Ведомость по состоянию на дату", 0, 2);
  EditKeyPressSet(EditVed, DateKeyFilter);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // The card stores the index of the choice, 0 or 1, so a new order would change the meaning of
  // saved cards. The XML file gets the text instead.
  ComboBox1->addItems({CpToQt("ПОЛНАЯ"), CpToQt("МЕЖРАСЧЕТНАЯ")});
  HintSet(ComboBox1, "Тип АДВ-11");
  top->addWidget(ComboBox1, 1, 3);
  main->addLayout(top);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The four captions are wider than the window: the tabs scroll, their captions whole.
  PageControl1->setUsesScrollButtons(true);
  PageControl1->setElideMode(Qt::ElideNone);
  main->addWidget(PageControl1);
  for (int t = 0; t < AdvTableCount; ++t) {
    const TAdvTableEdition &e = TableEditions[size_t(t)];
    auto *panel = new QWidget;
    panel->setObjectName(CpToQt(e.Panel));
    PageControl1->addTab(panel, CpToQt(e.Tab));
    auto &master = Masters[size_t(t)];
    master = std::make_unique<TLxMaster>(panel);
    // Set before Fill, so that the columns are there when the list is filled. The header is a
    // pointer into the constant table above and outlives the lambda.
    master->OnFill = [header = e.KeyHeader](TLxMaster *, TLxColLi *l) { Columns(l, header); };
    master->Fill();
    // The sort marks and the mark of every row.
    PeopPicturesFill(*master->ColLi);
    MasterCardPicturesSet(*master);
    // The totals row under each table: the rows' count and the sums.
    master->ColLi->HeaderDown->show();
    master->ColLi->HeaderDown->setEnabled(true);
    // Shares the index t with the master it is given; from here on the rows are changed through
    // the store and not in the list directly.
    Tables[size_t(t)] = std::make_unique<TRowStore>(TableGroup(t), master.get());
    // The index is captured by value, as the loop variable is gone by the time a button is
    // pressed.
    master->OnAdd = [this, t](TLxMaster *) { RowAdd(t); };
    master->OnEdit = [this, t](TLxMaster *) { RowEdit(t); };
    master->OnDelete = [this, t](TLxMaster *) { RowDelete(t); };
    MasterKeysBind(*master);
    TLxMaster *m = master.get();
    // Edit and Delete need a selected row. Add depends on the row count instead: in the accrual
    // table it is off as soon as one row exists.
    m->ColLi->OnSelectionChange = [this, t, m](TLxColLi *) {
      const bool selected = m->ColLi->RowSelected() >= 0;
      m->BitBtnAdd->setEnabled(!TableEditions[size_t(t)].AddOnlyEmpty ||
                               Tables[size_t(t)]->Count() == 0);
      m->BitBtnEdit->setEnabled(selected);
      m->BitBtnDel->setEnabled(selected);
    };
  }
  // Stays null for the tables that have no further button.
  std::array<QPushButton *, AdvTableCount> extras{};
  for (int t = 0; t < AdvTableCount; ++t) {
    const TAdvTableEdition &e = TableEditions[size_t(t)];
    if (!e.ExtraName)
      continue;
    const TLxMaster &m = *Masters[size_t(t)];
    // The object name joins panel and button, as in "PanelNachKBMasterBitBtnNach", and so stays
    // distinct per table.
    QPushButton *b = LxButtonMake(m.PanelButton, (e.Panel + std::string(e.ExtraName)).c_str(),
                                  e.ExtraCaption, e.ExtraHint);
    // Under "Удалить", in the column of the master's own buttons.
    b->setGeometry(m.BitBtnDel->geometry().translated(0, 28));
    // The member pointer is copied into the lambda, so the click does not depend on the loop's
    // reference.
    connect(b, &QPushButton::clicked, this, [this, call = e.Extra] { (this->*call)(); });
    extras[size_t(t)] = b;
  }
  BitBtnNach = extras[AdvAccrued];
  BitBtnCalc = extras[AdvEnd];

  auto *down = new QHBoxLayout;
  BitBtnNormalize = LxButtonMake(this, "BitBtnNormalize", "Нормализаци&я", "Нормализация таблиц");
  BitBtnOK = LxButtonMake(this, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  BitBtnCancel =
      LxButtonMake(this, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  BButtonRTF =
      LxButtonMake(this, "BButtonRTF", "Доку&мент", "Формирование, просмотр и печать документа");
  BitBtnFile = LxButtonMake(this, "BitBtnFile", "Ф&айл",
                            "Формирование и запись файла на магнитный носитель");
  BitBtnXml = LxButtonMake(this, "BitBtnXml", "Файл &7.00",
                           "Формирование и запись файла на магнитный носитель в формате 7.0");
  BitBtnOK->setDefault(true);
  down->addWidget(BitBtnNormalize);
  down->addWidget(BButtonRTF);
  down->addWidget(BitBtnFile);
  down->addWidget(BitBtnXml);
  down->addStretch();
  down->addWidget(BitBtnOK);
  down->addWidget(BitBtnCancel);
  main->addLayout(down);
  main->addWidget(StatusBarLx);
  connect(BitBtnNormalize, &QPushButton::clicked, this, [this] { Normalize(); });
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { BitBtnFileClick(); });
  connect(BitBtnXml, &QPushButton::clicked, this, [this] { BitBtnXmlClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  // Edits live only in the widgets and stores until the card is saved, so cancelling has nothing
  // to undo.
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

  Settings.CardCode = "АДВ-11";
  // Each table adds four fields, its key and three sums. The key's caption follows KeyIsSign:
  // "Таблица 1 (год)" but "Таблица 2 (признак)".
  Settings.OnFieldsDefine = [](TLxIni &, TLxBase &r) {
    r.FieldSet("ДАТ", "Ведомость на дату (ГМД)");
    r.FieldSet("ТИП", "Тип Ведомость");
    r.FieldSet("ЧСЛ", "Число застрахованных лиц");
    const char *what[] = {" (год)", " (страховая)", " (накопительная)", " (дополнительный)"};
    for (int t = 0; t < AdvTableCount; ++t)
      for (int k = 0; k < 4; ++k)
        r.FieldSet(AdvTableKeys[size_t(t)][size_t(k)],
                   std::string(Captions[size_t(t)]) +
                       (TableEditions[size_t(t)].KeyIsSign && k == 0 ? " (признак)" : what[k]));
  };
  Settings.OnDefaultsSet = [this](TLxIni &) {
    // Defaults to the last day of the report year: 2009 gives 20091231, shown as a date. Plain Doc
    // would name the constructor's parameter, which the lambda does not capture, hence this->Doc.
    TextSet(EditVed, YMDToDateText(this->Doc.ReportYear() + "1231", ""));
    for (auto &t : Tables)
      t->Clear();
  };
  Settings.OnValuesRead = [this](TLxIni &, TLxBase &r) {
    const std::string date = r.FieldGet("ДАТ", "");
    const std::string shown = YMDToDateText(date, "");
    // A stored date that is empty or unreadable falls back to the same last day of the year.
    TextSet(EditVed, shown.empty() ? YMDToDateText(this->Doc.ReportYear() + "1231", "") : shown);
    // This is the count from the last save; Execute compares it with the one from the packs before
    // replacing it.
    TextSet(EditPeopCount, StrTrim(r.FieldGet("ЧСЛ", "")));
    ComboBox1->setCurrentIndex(IntOfStr(r.FieldGet("ТИП", "")));
    for (auto &t : Tables)
      t->Load(r);
  };
  // The tariff code and the number of packs are not saved, because Execute sets both from the
  // passed values at each opening. The date is stored as year, month, day, the form OnValuesRead
  // expects.
  Settings.OnValuesWrite = [this](TLxIni &, TLxBase &r) {
    r.FieldSet("ДАТ", DateTextToYMD(TextTrim(EditVed), ""));
    r.FieldSet("ТИП", StrOfInt(ComboBox1->currentIndex()));
    r.FieldSet("ЧСЛ", TextTrim(EditPeopCount));
    for (auto &t : Tables)
      t->Save(r);
  };
}

// The handlers look into Tables and the buttons. Dropping them first keeps a selection change
// during destruction from reaching a store that is already gone.
TFormADV::~TFormADV() {
  for (auto &m : Masters)
    m->ColLi->OnSelectionChange = nullptr;
}

void TFormADV::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // Once, as the window shows: run again when the row editor or a check's box closes, it would
  // take the page and the focus from the table the user was working in.
  PageControl1->setCurrentIndex(0);
  EditVed->setFocus();
  for (auto &m : Masters)
    m->ColLi->SelectionUpdate();
}

// The order matters: the card is loaded first and the values from the packs are laid over it, so
// the packs win. If the base control or the load fails, the window is not shown at all.
void TFormADV::Execute(const TAdvPassed &Passed_) {
  Passed = Passed_;
  if (!Settings.BaseControl(true, true, true))
    return;
  // A statement there but unreadable is told, not shown empty for a save to write over.
  if (!CardLoadTold(Settings))
    return;
  TextSet(EditKod, StrTrim(Passed.TariffCode));
  TextSet(EditPachCount, StrTrim(Passed.PacksCount));
  const std::string persons = StrTrim(Passed.PersonsCount);
  // Asked before the edit is overwritten, since the message quotes the previous value from it.
  if (persons != TextOf(EditPeopCount))
    MsgOK("Внимание!",
          CR + "Изменено число застрахованных лиц." + CR + CR + "Прежнее значение: " +
              TextOf(EditPeopCount) + CR + "Значение из пачек: " + persons + CR,
          "Продолжить");
  TextSet(EditPeopCount, persons);
  UiModalShow(this);
}

// The window closes only after both the check and the save succeed.
void TFormADV::BitBtnOKClick() {
  if (!StatementCheck())
    return;
  // A card that could not be written keeps the window and its values (house decision 8).
  if (Settings.CardSaveCall())
    done(mrOK);
}

// The totals are read from the list on screen, not added up here, so they are right only while the
// list's totals are current; TableSet recounts them for that reason.
TAdvList TFormADV::List(int Index) const {
  const TLxColLi &l = *Masters[size_t(Index)]->ColLi;
  return {Table(Index), l.TotalGet(1), {l.TotalGet(2), l.TotalGet(3), l.TotalGet(4)}};
}

// Common path of both file buttons. The caller sets what only its own window needs and picks the
// separator; the window must be filled completely before ModalShow, which runs it.
void TFormADV::FileRun(TAdvFileWindow &Window, const std::string &Separator) {
  if (!StatementCheck())
    return;
  TAdvFileInput &in = Window.Input;
  in.Requisites = RequisitesOf(Doc.Rekv);
  in.DocumentFolder = Doc.G().PathJob;
  for (int t = 0; t < AdvTableCount; ++t)
    in.Lists[size_t(t)] = List(t);
  Window.DateYMD = Doc.Values[dvDate];
  Window.DateText = YMDToDateTextSep(Doc.Values[dvDate], Separator, "");
  Window.CategoryCode = TextOf(EditKod);
  Window.PackNumber = Passed.PackNumber;
  // The entered date with the file's separator; an entry that is no date as it stands.
  const std::string entered = TextOf(EditVed);
  // The date goes through year, month, day to change its separator: "31.12.2009" becomes 20091231
  // and then "31/12/2009" for "/".
  Window.StatementDate = YMDToDateTextSep(DateTextToYMD(entered, ""), Separator, entered);
  Window.PackCount = TextTrim(EditPachCount);
  Window.PersonCount = TextTrim(EditPeopCount);
  Window.ModalShow();
}

// The requisites are read by the names of the edits in the Rekv form, so renaming an edit there
// must be followed here. The names and posts of the signatories are taken as typed, the rest of
// the requisites trimmed.
void TFormADV::BButtonRTFClick() {
  if (!StatementCheck())
    return;
  const pfrrecords::TFormRekv &r = Doc.Rekv;
  const auto trimmed = [&r](const char *Name) { return StrTrim(r.Text(Name)); };
  TStatementPrint s;
  s.RegNumber = trimmed("EditRNR");
  s.Inn = trimmed("EditINN");
  s.Kpp = trimmed("EditKPP");
  s.Name = trimmed("EditName");
  s.Year = trimmed("EditYear");
  s.BookJob = r.Text("EditBookJob");
  s.BossJob = r.Text("EditBossJob");
  s.Book = {r.Text("EditBookName0"), r.Text("EditBookName1"), r.Text("EditBookName2")};
  s.Boss = {r.Text("EditBossName0"), r.Text("EditBossName1"), r.Text("EditBossName2")};
  s.StatementDate = TextOf(EditVed);
  s.Pack = Passed.PackNumber;
  s.PackCount = TextTrim(EditPachCount);
  s.PersonCount = TextTrim(EditPeopCount);
  s.TariffCode = TextTrim(EditKod);
  for (int t = 0; t < AdvTableCount; ++t)
    s.Lists[size_t(t)] = List(t);
  s.DateYMD = Doc.Values[dvDate];
  // The lambda refers to the local s, so the page has to be written before RtfPrintRun returns.
  RtfPrintRun({pfrrecords::PackPrintFileName(Doc.G().PathJob, Passed.PackNumber, "AD11.rtf"),
               Doc.G().Print},
              [&s](TRtfPage &Page) { StatementRtfWrite(Page, s); });
}

void TFormADV::BitBtnFileClick() {
  TAdvDisk window;
  FileRun(window, "/");
}

void TFormADV::BitBtnXmlClick() {
  TAdvXml window;
  // Set before FileRun, because that call also shows the window.
  window.StatementKind = StrTrim(QtToCp(ComboBox1->currentText()));
  FileRun(window, ".");
}

// Gives the rows in the order shown, which follows the user's sort, so files and print match the
// screen. StatementCheck needs data order and reads the store itself.
TAdvTable TFormADV::Table(int Index) const {
  const TRowStore &s = *Tables[size_t(Index)];
  TAdvTable rows;
  for (int r : s.Order()) {
    const TRowStore::TRow v = s.Row(r);
    rows.push_back({v[0], {v[1], v[2], v[3]}});
  }
  return rows;
}

// Replaces the whole table. As the callers mostly pass on rows obtained from Table, the order
// shown at that moment can become the new data order.
void TFormADV::TableSet(int Index, const TAdvTable &Rows) {
  TRowStore &s = *Tables[size_t(Index)];
  s.Clear();
  std::vector<TRowStore::TRow> rows;
  for (const TAdvRow &r : Rows)
    rows.push_back({r.Key, r.Sums[0], r.Sums[1], r.Sums[2]});
  s.Append(rows);
  Masters[size_t(Index)]->ColLi->LineSelect(0);
  Masters[size_t(Index)]->ColLi->TotalsRecount();
}

// A wrong date always refuses; the questions that follow can be waved through one by one. The date
// edit is trimmed in place, so later readers get the clean text.
bool TFormADV::StatementCheck() {
  TextSet(EditVed, TextTrim(EditVed));
  if (DateTextToYMD(TextOf(EditVed), "").empty()) {
    MsgOKTextLast("Внимание!", "Вернуться",
                  CR + "Значение \"...по состоянию на дату\" указано неверно!" + CR);
    EditVed->setFocus();
    return false;
  }
  // The questions name rows in data order.
  std::array<TAdvTable, AdvTableCount> tables;
  // Table() would give the shown order, and after a sort q.Row could then select a different row
  // from the one the question is about.
  for (int t = 0; t < AdvTableCount; ++t)
    for (int r = 0; r < Tables[size_t(t)]->Count(); ++r) {
      const TRowStore::TRow v = Tables[size_t(t)]->Row(r);
      tables[size_t(t)].push_back({v[0], {v[1], v[2], v[3]}});
    }
  for (const TAdvQuestion &q : StatementQuestions(tables, Doc.ReportYear()))
    if (MsgOKCancel("Внимание!", q.Text, "Вернуться", "Оставить так") == mrOK) {
      // The page is switched before the row is selected, so the user sees the row in question.
      PageControl1->setCurrentIndex(q.Table);
      Masters[size_t(q.Table)]->ColLi->RowSelect(q.Row);
      return false;
    }
  return true;
}

void TFormADV::AccruedTake() {
  TAdvTable accrued = Table(AdvAccrued);
  // Qualified because the member of the same name hides the free function that does the work. It
  // changes the local copy, which is then put back.
  persrecords4_06a::AccruedTake(accrued, {Passed.InsuranceSum, Passed.SavingsSum, Passed.ExtraSum});
  TableSet(AdvAccrued, accrued);
}

void TFormADV::DebtEndCalc() {
  // The closing debt is computed from the other three tables and the report year, and replaces
  // whatever table 4 held, rows typed by hand included.
  TableSet(AdvEnd, persrecords4_06a::DebtEndCalc(Table(AdvStart), Table(AdvAccrued), Table(AdvPaid),
                                                 Doc.ReportYear()));
}

void TFormADV::Normalize() {
  for (int t = 0; t < AdvTableCount; ++t) {
    TAdvTable rows = Table(t);
    TableNormalize(rows);
    TableSet(t, rows);
  }
}

// Compares the text exactly, which works for years because RowCheck has already given them one
// spelling. SkipRow is the row being edited, or -1 for a new row, which matches no index.
bool TFormADV::RowKeyUnique(int Index, const std::string &Key, int SkipRow) const {
  const TRowStore &s = *Tables[size_t(Index)];
  for (int r = 0; r < s.Count(); ++r)
    if (r != SkipRow && s.Value(r, AdvTableKeys[size_t(Index)][0]) == Key)
      return false;
  return true;
}

// Row carries the starting values in and the entry out. If the user cancels after a taken key, it
// still holds the refused entry, so callers may use it only when the result is true.
bool TFormADV::RowRun(int Index, TAdvRow &Row, int SkipRow) {
  TFormAdvStart editor(this);
  const bool bySign = TableEditions[size_t(Index)].KeyIsSign;
  QLineEdit *key = bySign ? editor.Edit5 : editor.Edit1;
  QLineEdit *off = bySign ? editor.Edit1 : editor.Edit5;
  // Disabled, the edit stands on the button face's colour.
  off->setEnabled(false);
  TextSet(key, Row.Key);
  TextSet(editor.Edit2, Row.Sums[0]);
  TextSet(editor.Edit3, Row.Sums[1]);
  TextSet(editor.Edit4, Row.Sums[2]);
  // The same dialog is shown again after a taken key, so the typed values are kept and only the
  // key needs changing.
  for (;;) {
    if (UiModalShow(&editor) != mrOK)
      return false;
    Row = {TextTrim(key), {TextTrim(editor.Edit2), TextTrim(editor.Edit3), TextTrim(editor.Edit4)}};
    if (RowKeyUnique(Index, Row.Key, SkipRow))
      return true;
    MsgOKTextLast("Внимание!", "Вернуться",
                  CR + TableEditions[size_t(Index)].Taken + CR + "Дублировать нет смысла." + CR);
  }
}

void TFormADV::RowAdd(int Index) {
  TRowStore &s = *Tables[size_t(Index)];
  // Tested here as well as on the button, so the limit holds for any way in which OnAdd is called.
  if (TableEditions[size_t(Index)].AddOnlyEmpty && s.Count() > 0)
    return;
  TAdvRow row;
  // The row added is the one selected.
  if (RowRun(Index, row, -1))
    Masters[size_t(Index)]->ColLi->RowSelect(
        s.Add({row.Key, row.Sums[0], row.Sums[1], row.Sums[2]}));
}

void TFormADV::RowEdit(int Index) {
  TRowStore &s = *Tables[size_t(Index)];
  const int r = Masters[size_t(Index)]->ColLi->RowSelected();
  // OnEdit can arrive with nothing selected, and RowSelected is then negative.
  if (r < 0 || r >= s.Count())
    return;
  const TRowStore::TRow v = s.Row(r);
  TAdvRow row{v[0], {v[1], v[2], v[3]}};
  // Passing r lets the row keep its own key without being called a duplicate of itself.
  if (RowRun(Index, row, r))
    s.Replace(r, {row.Key, row.Sums[0], row.Sums[1], row.Sums[2]});
}

void TFormADV::RowDelete(int Index) {
  TRowStore &s = *Tables[size_t(Index)];
  const int r = Masters[size_t(Index)]->ColLi->RowSelected();
  if (r < 0 || r >= s.Count())
    return;
  // Here the first button is "Удалить", so mrOK means go ahead, unlike the questions in RowCheck
  // and StatementCheck, where it means go back.
  if (MsgOKCancel("Внимание!",
                  CR + "Вы действительно желаете удалить" + CR +
                      TableEditions[size_t(Index)].DeleteWhat + CR + CR +
                      "Если уверены в своих действиях," + CR +
                      "нажмите \"Удалить\", иначе - \"Отменить\"" + CR,
                  "Удалить", "Отменить") == mrOK)
    s.Delete(r);
}

} // namespace persrecords4_06a
