/*
 * Each of the sixteen values of an asset card travels between storage and screen by its field key:
 * RashRows ties a key to an edit line, RashCaptions ties the same key to its stored caption.
 * TFormRash shows TRashView, which fills its rows from records in RecordLoad and makes and frees
 * the card editor. The view's own job, TRashRob, moves values from record to editor and back,
 * while ValuesCheck decides whether a card may be kept. Window and view hold a plain pointer to
 * the counted shared TRashUse, so an acquire must precede them and the matching release must
 * follow their end.
 */
#include "forms/usn-book/common/RashCard.h"

#include "forms/common/DateKeys.h"
#include "forms/common/RtfPage.h"
#include "forms/usn-book/common/BookEntries.h"
#include "forms/usn-book/common/BookRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "framework/ui/LxScroll.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace usnbook {

namespace {

// clang-format off
const TLxFieldRow RashRows[] = {
    {.Name = "EditNum", .Label = "LabelNum", .Caption = "1. Номер п/п", .Hint = "Номер по порядку",
     .Line = 0, .Key = "НП"},
    {.Name = "EditObject", .Label = "LabelObject", .Caption = "2. Наименование объекта",
     .Hint = "Наименование объекта основных средств или нематериальных активов", .Line = 1,
     .Key = "НО"},
    {.Name = "EditDatePay", .Label = "LabelDatePay", .Caption = "3. Дата оплаты",
     .Info = "LabelDatePayInfo",
     .Hint = "Дата оплаты объекта основных средств или нематериальных активов", .Line = 2,
     .Keys = kit::DateStepKeys, .Check = LxFieldWeekday, .Key = "ДО"},
    {.Name = "EditDateGive", .Label = "LabelDateGive", .Caption = "4. Дата подачи документов",
     .Info = "LabelDateGiveInfo",
     .Hint = "Дата подачи документов на гос регистрацию объектов основных средств", .Line = 3,
     .Keys = kit::DateStepKeys, .Check = LxFieldWeekday, .Key = "ДП"},
    {.Name = "EditDateOn", .Label = "LabelDateOn", .Caption = "5. Дата ввода в эксплуатацию",
     .Info = "LabelDateOnInfo",
     .Hint = "Дата ввода в эксплуатацию объекта основных средств или нематериальных активов",
     .Line = 4, .Keys = kit::DateStepKeys, .Check = LxFieldWeekday, .Key = "ДВ"},
    {.Name = "EditFirstPay", .Label = "LabelFirstPay", .Caption = "6. Первоначальная стоимость",
     .Hint = "Первоначальная стоимость объекта основных средств или нематериальных активов (руб.)",
     .Line = 5, .Key = "ПС"},
    {.Name = "EditSrok", .Label = "LabelSrok", .Caption = "7. Срок полезного использования",
     .Hint = "Срок полезного использования объекта основных средств или нематериальных активов "
             "(количество лет)",
     .Line = 6, .Key = "СИ"},
    {.Name = "EditOstPay", .Label = "LabelOstPay", .Caption = "8. Остаточная стоимость",
     .Hint = "Остаточная стоимость объекта основных средств или нематериальных активов (руб.)",
     .Line = 7, .Key = "ОС"},
    {.Name = "EditKolKvart", .Label = "LabelKolKvart", .Caption = "9. Количество кварталов",
     .Hint = "Количество кварталов эксплуатации объекта основных средств или нематериальных "
             "активов в налоговом периоде",
     .Line = 8, .Key = "КК"},
    {.Name = "EditPartObjectPeriod", .Label = "LabelPartObjectPeriod",
     .Caption = "10. Доля стоимости за налоговый период",
     .Hint = "Доля стоимости объекта основных средств или нематериальных активов, принимаемая в "
             "расходы за налоговый период (%)",
     .Line = 9, .Key = "ДСП"},
    {.Name = "EditPartObjectKvart", .Label = "LabelPartObjectKvart",
     .Caption = "11. Доля стоимости за квартал (гр. 10 / гр. 9)",
     .Hint = "Доля стоимости объекта основных средств или нематериальных активов, принимаемая в "
             "расходы за каждый квартал налогового периода (%) (гр. 10 / гр. 9)",
     .Line = 10, .Key = "ДСК"},
    {.Name = "EditSumKvart", .Label = "LabelSumKvart",
     .Caption = "12. Сумма расходов за квартал (гр. 6 или гр. 8 * гр. 11 / 100)",
     .Hint = "Сумма расходов, учитываемая при исчислении налоговой базы (руб.), в т. ч. за каждый "
             "квартал налогового периода (гр. 6 или гр. 8 * гр. 11 / 100)",
     .Line = 11, .Key = "СРК"},
    {.Name = "EditSumPeriod", .Label = "LabelSumPeriod",
     .Caption = "13. Сумма расходов за период (гр. 12 * гр. 9)",
     .Hint = "Сумма расходов, учитываемая при исчислении налоговой базы (руб.), в т. ч. за "
             "налоговый период (гр. 12 * гр. 9)",
     .Line = 12, .Key = "СРП"},
    {.Name = "EditPred", .Label = "LabelPred", .Caption = "14. Включено в расходы",
     .Hint = "Включено в расходы за предидущие налоговые периоды применения УСНО (руб.) (гр. 13 "
             "Расчета за предущие налоговые периоды)",
     .Line = 13, .Key = "ВВ"},
    {.Name = "EditPartOst", .Label = "LabelPartOst",
     .Caption = "15. Оставшаяся часть расходов (гр. 8 - гр. 13 - гр. 14)",
     .Hint = "Оставшаяся часть расходов, подлежащая списанию в последующих отчетных (налоговых) "
             "периодах (руб.) (гр. 8 - гр. 13 - гр. 14)",
     .Line = 14, .Key = "ОР"},
    {.Name = "EditDateRealiz", .Label = "LabelDateRealiz", .Caption = "16. Дата выбытия",
     .Info = "LabelDateRealizInfo",
     .Hint = "Дата выбытия (реализации) объекта основных средств или нематериальных активов",
     .Line = 15, .Keys = kit::DateStepKeys, .Check = LxFieldWeekday, .Key = RashKeyDisposal},
};
// clang-format on

const char *const RashCaptions[][2] = {
    {"НП", "Номер п/п"},
    {"НО", "Наименование объекта"},
    {"ДО", "Дата оплаты"},
    {"ДП", "Дата подачи"},
    {"ДВ", "Дата ввода"},
    {"ПС", "Первоначальная стоимость"},
    {"СИ", "Срок полезного использования"},
    {"ОС", "Остаточная стоимость"},
    {"КК", "Количество кварталов"},
    {"ДСП", "Доля стоимости за период"},
    {"ДСК", "Доля стоимости за квартал"},
    {"СРК", "Сумма расходов за квартал"},
    {"СРП", "Сумма расходов за период"},
    {"ВВ", "Включено в расходы"},
    {"ОР", "Оставшаяся часть расходов"},
    {RashKeyDisposal, "Дата выбытия"},
};

// The index is the grammatical case, in the order nominative, genitive, dative, accusative,
// instrumental, prepositional. ButtonsRefresh builds its captions from 2, 3 and 4, so a changed
// order would give wrong endings.
const char *const RashWords[] = {"строка", "строки", "строке", "строку", "строкой", "строке"};
// Same case order as the singular; WordFormGet reaches these with 256 added to the index.
const char *const RashWordsPlural[] = {"строки", "строк",    "строкам",
                                       "строки", "строками", "строках"};

// The object exists exactly while SharedCount is above zero; the two change together in
// RashUseAcquire and RashUseRelease.
std::unique_ptr<TRashUse> SharedUse;
int SharedCount = 0;

// Pictures for the state of a row, picked in CellImageGet. The name column names 0 and 1 as its
// sort pictures, so these start at 2.
enum : int { ImageNormal = 2, ImageEdit = 3, ImageBusy = 4 };

} // namespace

void TRashUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  // Captions go to definition 1 alone; for other numbers the base class's definition stands. The
  // caption keys must stay equal to those in RashRows, or a value would be stored under a key
  // without a caption.
  if (n == 1)
    for (const auto &c : RashCaptions)
      base.FieldSet(c[0], c[1]);
}

// Form 3 gives "строку" and form 257 gives RashWordsPlural[1], "строк". A form outside both ranges
// gives an empty string instead of reading past a table.
std::string TRashUse::WordFormGet(int32_t, int32_t form) {
  if (form >= 0 && form < 6)
    return RashWords[form];
  if (form >= 256 && form < 262)
    return RashWordsPlural[form - 256];
  return "";
}

// The defaults are empty strings, so a missing field and an empty one give the same title.
std::string TRashUse::CardTitleGet(int32_t, TLxBInfo &record) {
  const std::string number = record.FieldGet("НП", ""), name = record.FieldGet("НО", "");
  return number.empty() ? name : number + " " + name;
}

TRashUse *RashUseAcquire() {
  // The test sees the count before it is raised, so the step from 0 to 1 builds the object and
  // further calls return the same pointer. Each acquire needs its own release.
  if (SharedCount++ == 0)
    SharedUse = std::make_unique<TRashUse>();
  return SharedUse.get();
}

void RashUseRelease() {
  // Without this stop the count would fall to -1; the next acquire would then find it nonzero,
  // build nothing and return null.
  if (SharedCount == 0)
    return;
  // The last release destroys the object, and pointers handed out earlier dangle from here on.
  if (--SharedCount == 0)
    SharedUse.reset();
}

// Takes no share in the count: the result is null while nobody holds the object, and it stays
// valid no longer than some other holder keeps it.
TRashUse *RashUseShared() { return SharedUse.get(); }

// ---- The card -----------------------------------------------------------------------------

TFormRashCard::TFormRashCard() : Fields(this) {
  setObjectName(QStringLiteral("FormRashCard"));
  setWindowTitle(CpToQt("Расчет расходов на приобретение основных средств"));
  setMinimumSize(640, 480);
  auto *layout = new QVBoxLayout(this);
  QScrollArea *scroll = LxFieldsScroll(this);
  auto *inner = new QWidget(scroll);
  scroll->setWidget(inner);
  layout->addWidget(scroll, 1);
  Fields.InfoText = "ДД.ММ.ГГГГ";
  // All rows go on the one scrolled page. The tab order is set afterwards because it needs the
  // edits that Build creates.
  Fields.Build(RashRows, {inner});
  Fields.TabOrderSet();
  // The check is handed over as a callback, so it reads the fields as they stand when it is
  // called, not as they are now.
  CardButtonsAdd(this, layout, "Закрыть и сохранить все изменения",
                 "Закрыть с отменой всех изменений", [this] { return ValuesCheck(); });
}

// The object's name is required, while a missing payment date or cost may be confirmed by the
// user. When the result is false, the focus is already on the field to be filled.
bool TFormRashCard::ValuesCheck() {
  QLineEdit *object = Fields.Edit("EditObject"), *pay = Fields.Edit("EditDatePay"),
            *cost = Fields.Edit("EditFirstPay");
  // Blanks alone count as empty, since the text is tested after trimming.
  const bool noObject = TextTrim(object).empty();
  const bool noPay = TextTrim(pay).empty();
  const bool noCost = TextTrim(cost).empty();
  // This box offers no way to go on, and it comes first: a card without a name gets no questions
  // about date or cost.
  if (noObject) {
    MsgOKTextLast("Внимание!", "Вернуться", "\rНе указано наименование объекта!\r");
    object->setFocus();
    return false;
  }
  // Asked in the order of the card's lines, the date before the cost.
  const struct {
    bool Empty;
    QLineEdit *Edit;
    const char *Text;
  } questions[] = {{noPay, pay, "\rНе указана дата оплаты объекта!\r"},
                   {noCost, cost, "\rНе указана первоначальная стоимость объекта!\r"}};
  // mrOK belongs to "Вернуться" and stops at that field; with "Оставить так" the loop goes on.
  // With both values missing, "Оставить так" and then "Вернуться" puts the focus on the cost and
  // returns false.
  for (const auto &q : questions)
    if (q.Empty && MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так", q.Text) == mrOK) {
      q.Edit->setFocus();
      return false;
    }
  // Reached also with an empty date or cost, once the user has agreed to leave it so.
  return true;
}

void TRashRob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  // The cast gives null for a null form or one of another class, and then the base class's work is
  // all that happens.
  if (auto *f = dynamic_cast<TFormRashCard *>(Form)) {
    f->Fields.Load(Record);
    // Must follow Load, so that the checks, such as the weekday of a date, work on the card's
    // values and not on the fields' earlier text.
    f->Fields.ChecksRun();
  }
}

void TRashRob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  // The base class writes first, so where both set the same key, the value typed in the card is
  // the one that remains.
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  if (auto *f = dynamic_cast<TFormRashCard *>(Form))
    f->Fields.Save(Record);
}

// ---- The list -----------------------------------------------------------------------------

TRashView::TRashView(QWidget *Panel, TRashUse *Use) : TLxBVisIt(Panel), RashUse(Use) {
  // The job is a member of the view and needs both links: the record object to work on and the
  // list it serves. The view does not own the record object.
  Rob.Use = Use;
  Rob.VisIt = this;
  Job = &Rob;
  HeaderDown->hide();
  HeaderDown->setEnabled(false);
}

// Rob is a member and is destroyed before the base class's destructor runs; clearing Job keeps
// that destructor from meeting a pointer to a dead object.
TRashView::~TRashView() { Job = nullptr; }

void TRashView::ColumnsDefine() {
  TextShow("Ожидайте...");
  UpdateBegin();
  // The order is a contract with RecordLoad: column 0 carries the state picture, 1 the lock letter
  // at zero width, 2 the name, and 3 gets no cell. CellImageGet reads column 1 and the window's
  // quick search is set on column 2, so moving a column means changing those too.
  ColumnsSet({
      {.Width = 16,
       .SortMode = TLxSortMode::Ascending,
       .SortOrder = TLxSortOrder::Ascending,
       .Storage = TLxStorage::Hooked,
       .CellImage = ImageNormal},
      {.Width = 0, .Storage = TLxStorage::Hooked},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 40,
       .SortMode = TLxSortMode::Cycle,
       .ImageAsc = 0,
       .ImageDesc = 1,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Наименование",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
  UpdateEnd();
}

void TRashView::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  // A record without a code could not be found again from its row, so it gets none.
  if (code.empty())
    return;
  // The code goes in under kind 0, the one kind this list uses, together with the cells of the
  // same row; adding one without the other would shift codes against rows.
  ItemCode.EntryAdd(0, code);
  CellAdd(0, "К");
  // An unlocked card stores a blank here, which CellImageGet turns into the normal picture.
  CellAdd(1, CardLockLetter(Record, " "));
  CellAdd(2, Record.FieldGet("НО", ""));
  RowAdd();
}

// The "К" and the lock letter are marks for the program, so whatever cell asks through this hook
// is drawn without text.
void TRashView::CellTextGet(int, int, std::string &Text, const std::string &) { Text.clear(); }

// The base class's picture stands for the other columns; in column 0 it is replaced according to
// the row's lock letter.
void TRashView::CellImageGet(int Col, int Row, int &Image) {
  TLxBVisIt::CellImageGet(Col, Row, Image);
  if (Col != 0)
    return;
  std::string lock;
  CellGet(1, Row, " ", lock);
  // "З" gives 4, "И" gives 3, and anything else, the blank included, gives 2.
  Image = lock == "З" ? ImageBusy : lock == "И" ? ImageEdit : ImageNormal;
}

void TRashView::ListBoxDblClick() {
  TLxBVisIt::ListBoxDblClick();
  int32_t kind = KindNone;
  std::string code;
  ItemChoose(kind, code);
}

// ChooseOn can only narrow the answer: a kind the base class refuses stays refused when it is on.
bool TRashView::ChooseAllowed(int32_t Kind) { return TLxBVisIt::ChooseAllowed(Kind) && ChooseOn; }

void TRashView::EditFormCreate(int32_t, TLxForm *&Form) { Form = new TFormRashCard; }

void TRashView::EditFormFree(int32_t, TLxForm *&Form) {
  // The pointer is the caller's own variable, passed by reference. Once it is nulled, a second
  // call deletes nothing.
  delete Form;
  Form = nullptr;
}

// ---- The window ---------------------------------------------------------------------------

TFormRash::TFormRash(const TBookDoc &Doc, TRashUse *Use)
    : TBookSectionWindow(Doc, "_R2.rtf",
                         {.PrintNeedsRow = false, .SelectLast = false, .PrintHoldsList = false}) {
  setObjectName(QStringLiteral("FormRash"));
  setWindowTitle(CpToQt("Книга: " + Doc.DocName));
  BitBtnOK->show();
  BitBtnOK->setText(CpToQt("Сохранить"));
  BitBtnCancel->setText(CpToQt("Выход"));
  HintSet(BitBtnCancel, "Выход из отчета");
  HintSet(BitBtnPrint, "Просмотр и печать документа");
  // The choose command stands before Выход in the menus; the window opens with it off.
  MenuFile->insertAction(CmdCancel.Menu, CmdOK.Menu);
  // Placed after the choose command went in before Выход, so the line falls between the two.
  MenuFile->insertSeparator(CmdCancel.Menu);
  // value(1) yields null when the menu has fewer than two actions, and insertAction with null
  // appends at the end, so a short menu is no special case.
  PopupMenu->insertAction(PopupMenu->actions().value(1), CmdOK.Popup);
  CmdCancel.Menu->setText(CpToQt("Выход"));
  CmdCancel.Popup->setText(CpToQt("Выход"));
  CmdCancel.Tool->setText(CpToQt("Выход"));
  // The tool bar: Выход, the choose command, then the edit commands.
  const QList<QAction *> tools = ToolBar->actions();
  // The size is tested before tools[1] is read. The separator serves as the place to insert at and
  // is removed only afterwards; tools is a copy of the list, so its index 1 still means the
  // separator.
  if (tools.size() > 1 && tools[1]->isSeparator()) {
    ToolBar->insertAction(tools[1], CmdOK.Tool);
    ToolBar->removeAction(tools[1]);
    // Named and sized as its neighbours (it stood unnamed and lower than they).
    if (QWidget *choose = ToolBar->widgetForAction(CmdOK.Tool)) {
      choose->setObjectName(CmdOK.Tool->objectName());
      choose->setMinimumSize(25, 24);
    }
  }
  // The menu action gives up its shortcut and Delete is kept in the command's Keys instead.
  CmdDel.Menu->setShortcut(QKeySequence());
  CmdDel.Keys = {QKeySequence(Qt::Key_Delete)};
  // The parameter hides the member of the same name, hence this->. ButtonsRefresh reads both Use
  // and View, so both are set before the list is connected in ListViewSet.
  this->Use = Use;
  View = new TRashView(PanelMain, Use);
  // Makes ChooseAllowed refuse, which keeps the choose command off in ButtonsRefresh even with a
  // row selected.
  View->ChooseOn = false;
  CardPicturesFill(*View);
  HintSet(PanelMain, "Список карточек");
  View->OnItemChosen = [](TLxBVisIt *, int, int32_t, const std::string &) {};
  ListViewSet(View, 2, "Быстрый поиск", "Поиск по наименованию",
              "Наименование, которое требуется найти");
  View->OnItemChosen = [](TLxBVisIt *, int, int32_t, const std::string &) {};
  // The lambda captures the window and not the constructor's parameter, so this->Doc names the
  // member, and the year is read at the time of printing.
  OnPrint = [this](TRtfPage &Page) { BookR2Write(Page, *View, this->Doc.Year()); };
}

void TFormRash::ButtonsRefresh(int32_t Kind, bool FromList) {
  // Runs first so that the states and captions set below are the ones that remain.
  TBookSectionWindow::ButtonsRefresh(Kind, FromList);
  const bool enabled = isEnabled(), c = enabled && Kind != KindNone;
  // The menu items of a command that is off vanish, but for Add's.
  CommandSet(CmdCancel, enabled, "", true, false);
  // With no row selected the captions still need a word, so kind 0 stands in; whether a command is
  // on is decided by c, not by k.
  const int32_t k = Kind == KindNone ? 0 : Kind;
  auto word = [this](int32_t K, int32_t Form) { return Use->WordFormGetCall(K, Form); };
  // Adding needs no selected row, so it depends on the window and not on c. Form 3 makes the
  // caption "Добавить строку".
  CommandSet(CmdAdd, enabled && View->AddAllowed(0), "Добавить " + word(0, 3), false, FromList);
  CommandSet(CmdEdit, c && View->EditAllowed(Kind), "Исправить " + word(k, 3), true, FromList);
  CommandSet(CmdDel, c && View->DeleteAllowed(Kind), "Удалить " + word(k, 3), true, FromList);
  // Form 2 is the dative that "к" calls for: "Разрешить доступ к строке".
  CommandSet(CmdUnlock, c && View->UnlockAllowed(Kind), "Разрешить доступ к " + word(k, 2), true,
             FromList);
  CommandSet(CmdOK, c && View->ChooseAllowed(Kind), "Работа с " + word(k, 4), true, FromList);
}

} // namespace usnbook
