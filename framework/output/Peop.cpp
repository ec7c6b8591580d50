#include "framework/output/Peop.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxInfo.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const std::string Q = "\"";

// Picture numbers of the list.
enum : int { picAsc, picDesc, picNormal, picEdit, picBusy, picPlus, picMinus };

const int Olive = 0x008080; // the pictures' transparent colour (blue, green, red bytes)

// The fields of one service period: its start and end, then its special conditions.
const char *const PeriodFields[] = {"С1",  "С2", "СТ",  "СО",  "СС",  "СС1", "СС2",
                                    "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};

// A 16-pixel picture on the transparent colour.
QPixmap PictureMake(int Picture) {
  QPixmap pm(16, 16);
  pm.fill(QColor(0x80, 0x80, 0x00));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = Picture == picMinus                        ? QColor(192, 0, 0)
                     : Picture == picPlus || Picture == picBusy ? QColor(0, 128, 0)
                                                                : QColor(0, 0, 0);
  p.setPen(QPen(ink, 2));
  p.setBrush(ink);
  switch (Picture) {
  case picAsc:
    p.drawPolygon(QPolygon({QPoint(3, 11), QPoint(13, 11), QPoint(8, 4)}));
    break;
  case picDesc:
    p.drawPolygon(QPolygon({QPoint(3, 5), QPoint(13, 5), QPoint(8, 12)}));
    break;
  case picNormal:
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 10, 10);
    break;
  case picEdit:
    p.drawLine(3, 13, 13, 3);
    break;
  case picBusy:
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 12, 12);
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    break;
  case picPlus:
    p.drawLine(8, 3, 8, 13);
    p.drawLine(3, 8, 13, 8);
    break;
  default:
    p.drawLine(3, 8, 13, 8);
    break;
  }
  return pm;
}

} // namespace

std::vector<TServicePeriod> ServicePeriodsOf(TLxBInfo &Card) {
  std::string names;
  for (const char *f : PeriodFields)
    names += std::string(f) + '\0';
  Card.TabsDefine(names);
  std::vector<TServicePeriod> periods;
  for (bool more = Card.TabsLink(); more; more = Card.TabsLinkNext()) {
    TServicePeriod p;
    p.Start = StrTrim(Card.TabFieldGet(PeriodFields[0], ""));
    p.End = StrTrim(Card.TabFieldGet(PeriodFields[1], ""));
    for (size_t i = 2; i < std::size(PeriodFields); ++i)
      p.Special = p.Special || !StrTrim(Card.TabFieldGet(PeriodFields[i], "")).empty();
    periods.push_back(p);
  }
  Card.TabsClear();
  return periods;
}

// ---- TFormPeop_::TVisIt -----------------------------------------------------------------------

bool TFormPeop_::TVisIt::PeriodCounts(const TServicePeriod &Period) const {
  const std::string &s = Period.Start;
  const std::string e = Period.End.empty() ? PeriodEnd : Period.End;
  auto within = [](const std::string &d, const std::string &from, const std::string &to) {
    return from <= d && d <= to;
  };
  return s <= e && (within(PeriodStart, s, e) || within(PeriodEnd, s, e) ||
                    within(s, PeriodStart, PeriodEnd) || within(e, PeriodStart, PeriodEnd));
}

void TFormPeop_::TVisIt::ColumnsDefine() {
  TextShow("Ожидайте...");
  // The columns share their sort pictures, at the right, and right-aligned totals.
  auto column = [](TLxColLiColumn Column) {
    Column.ImageAsc = picAsc;
    Column.ImageDesc = picDesc;
    Column.SortImagePos = ipRight;
    Column.TotalAlign = TLxAlign::Right;
    return Column;
  };
  const TLxSortMode sortable = TLxSortMode::AscendingOrOff;
  ColumnsSet({
      column({.Width = 16, .TotalMode = TLxTotalMode::IntegerSum, .Storage = TLxStorage::Hooked}),
      column({.WidthKind = TLxWidthKind::WeightOverCaption,
              .Width = 10,
              .Caption = " 0000 ",
              .SortMode = sortable,
              .ValueType = vtInteger,
              .SortOrder = TLxSortOrder::Ascending,
              .HeaderText = "Таб.номер",
              .Storage = TLxStorage::Shown,
              .CellAlign = TLxAlign::Right}),
      column({.WidthKind = TLxWidthKind::Weight,
              .Width = 30,
              .SortMode = sortable,
              .SortOrder = TLxSortOrder::Ascending,
              .HeaderText = "Фамилия",
              .Storage = TLxStorage::Shown}),
      column({.WidthKind = TLxWidthKind::Weight,
              .Width = 30,
              .SortMode = sortable,
              .HeaderText = "Имя",
              .Storage = TLxStorage::Shown}),
      column({.WidthKind = TLxWidthKind::Weight,
              .Width = 30,
              .SortMode = sortable,
              .HeaderText = "Отчество",
              .Storage = TLxStorage::Shown}),
      column({.WidthKind = TLxWidthKind::WeightOverCaption,
              .Width = 20,
              .Caption = " 9999 000-000-000 00 ",
              .SortMode = sortable,
              .HeaderText = "СНИЛС",
              .Storage = TLxStorage::Shown,
              .CellAlign = TLxAlign::Center}),
      column({.WidthKind = TLxWidthKind::WeightOverCaption,
              .Width = 10,
              .Caption = "Стаж (кол-во)",
              .SortMode = sortable,
              .ValueType = vtInteger,
              .HeaderText = "Стаж (кол-во)",
              .Storage = TLxStorage::Shown,
              .CellAlign = TLxAlign::Center}),
      column({.WidthKind = TLxWidthKind::WeightOverCaption,
              .Width = 10,
              .Caption = "Спец. стаж",
              .SortMode = sortable,
              .HeaderText = "Спец. стаж",
              .Storage = TLxStorage::Hooked,
              .CellAlign = TLxAlign::Center}),
      column({.Width = 10}),
  });
}

void TFormPeop_::TVisIt::ListLoad(bool ShowWait, bool CheckHeader, bool TestHold,
                                  bool RewriteSysRecords) {
  // A reload when the personnel program changed its file must not undo the user's marks.
  Kept.clear();
  std::string mark, code;
  int32_t kind;
  for (int row = 0; row < ItemCode.Count(); ++row) {
    CellGet(0, row, "", mark);
    if (mark == "1" && ItemCode.EntryGet(row, kind, code) && kind == 0)
      Kept.insert(code);
  }
  TLxBVisIt::ListLoad(ShowWait, CheckHeader, TestHold, RewriteSysRecords);
  Kept.clear();
}

void TFormPeop_::TVisIt::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty())
    return;
  ItemCode.EntryAdd(0, code);
  static const char *const Cells[] = {"ФН", "ФФ", "ФИ", "ФО", "ФПФН"};
  for (int col = 1; col <= 5; ++col)
    CellAdd(col, Record.FieldGet(Cells[col - 1], ""));
  int count = 0;
  bool special = false;
  for (const TServicePeriod &p : ServicePeriodsOf(Record))
    if (PeriodCounts(p)) {
      ++count;
      special = special || p.Special;
    }
  CellAdd(6, StrOfInt(count));
  CellAdd(7, special ? "1" : "");
  const bool markable = !Record.FieldGet("ФПФН", "").empty() && count > 0;
  CellAdd(0, Kept.count(code) ? "1" : markable ? "0" : "");
  RowAdd();
}

void TFormPeop_::TVisIt::CellImageGet(int Col, int Row, int &Image) {
  std::string value;
  switch (Col) {
  case 0:
    CellGet(0, Row, "", value);
    Image = value.empty() ? -1 : value == "1" ? picBusy : picNormal;
    break;
  case 5:
    CellGet(5, Row, "", value);
    Image = !value.empty() && SNILSCheck(value) == 0 ? picPlus : picMinus;
    break;
  case 6:
    CellGet(6, Row, "", value);
    Image = IntOfStr(value) > 0 ? picPlus : picMinus;
    break;
  case 7:
    Image = picPlus;
    break;
  default:
    TLxBVisIt::CellImageGet(Col, Row, Image);
  }
}

void TFormPeop_::TVisIt::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  std::string value;
  CellGet(Col, Row, "", value);
  Text = Col == 7 ? (value.empty() ? "Нет" : "Есть") : "";
}

// ---- TFormPeop_ -------------------------------------------------------------------------------

TFormPeop_::TFormPeop_(const THeadVarFss &Globals, QWidget *Owner)
    : TLxFormMain(Owner), Globals(Globals) {
  setObjectName(QStringLiteral("FormPeop"));
  setMinimumSize(400, 200);
  setSizeGripEnabled(true);

  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  static const char *const PictureNames[] = {"Image09",   "Image90",   "ImageNormal", "ImageEdit",
                                             "ImageBusy", "ImagePlus", "ImageMinus"};
  for (int i = 0; i < 7; ++i) {
    Bitmaps[size_t(i)] = PictureMake(i);
    Pictures[size_t(i)] = new QLabel(PanelMain);
    Pictures[size_t(i)]->setObjectName(QString::fromLatin1(PictureNames[i]));
    Pictures[size_t(i)]->setPixmap(Bitmaps[size_t(i)]);
    Pictures[size_t(i)]->hide();
  }

  PanelResult = new QWidget(this);
  PanelResult->setObjectName(QStringLiteral("PanelResult"));
  PanelResult->setFixedHeight(62);
  BitBtnOK =
      LxButtonMake(PanelResult, "BitBtnOK", "Импорт", "Выполнить импорт отмеченных карточек");
  BitBtnOK->setDefault(true);
  BitBtnCancel =
      LxButtonMake(PanelResult, "BitBtnCancel", "Отмена", "Отказаться от выбора карточки (Esc)");
  BitBtnSelect = LxButtonMake(PanelResult, "BitBtnSelect", "Отметить",
                              "Отметить карточку / Убрать отметку (Ins)");
  BitBtnSelectAll = LxButtonMake(PanelResult, "BitBtnSelectAll", "Отметить все",
                                 "Отметить все карточки (Numpad " + Q + "+" + Q + ")");
  BitBtnDeselectAll = LxButtonMake(PanelResult, "BitBtnDeselectAll", "Снять отметки",
                                   "Снять отметки со всех карточек (Numpad " + Q + "-" + Q + ")");
  BitBtnStag = LxButtonMake(PanelResult, "BitBtnStag", "Показать стаж",
                            "Показать стаж (Numpad " + Q + "*" + Q + ")");
  BitBtnAllow =
      LxButtonMake(PanelResult, "BitBtnAllow", "Разрешить", "Разрешить и отметить карточку");
  auto *buttons = new QGridLayout(PanelResult);
  buttons->addWidget(BitBtnSelect, 0, 0);
  buttons->addWidget(BitBtnSelectAll, 0, 1);
  buttons->addWidget(BitBtnDeselectAll, 0, 2);
  buttons->addWidget(BitBtnStag, 1, 0);
  buttons->addWidget(BitBtnAllow, 1, 1);
  buttons->setColumnStretch(3, 1);
  buttons->addWidget(BitBtnOK, 0, 4, 2, 1);
  buttons->addWidget(BitBtnCancel, 0, 5, 2, 1);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(PanelMain, 1);
  lay->addWidget(PanelResult);

  ActionStage = new QAction(this);
  ActionStage->setObjectName(QStringLiteral("ActionStage"));
  ActionStage->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk));
  ActionStage->setShortcutContext(Qt::WindowShortcut);
  addAction(ActionStage);

  List = new TVisIt(PanelMain);
  Job = new TLxBVisItJobIt;
  Job->VisIt = List;
  List->Job = Job;
  Use = new TLxBUseIt;
  Job->Use = Use;
  auto marks = [this](TLxBVisIt *, int Row, int32_t Kind, const std::string &) {
    MarkButtonsUpdate(Kind, Row);
  };
  List->OnItemChange = marks;
  List->OnItemEnter = marks;
  List->OnItemExit = marks;
  List->OnSearchEditEnter = [this](TLxColLi *Sender) {
    SearchRolesSet(true);
    List->SearchEditEnter(Sender);
  };
  List->OnSearchClosed = [this](TLxColLi *Sender) {
    SearchRolesSet(false);
    List->SearchClosed(Sender);
  };
  List->OnSearchKeyFilter = [this](TLxColLi *Sender, char &Key) {
    if (Key == '-' || Key == '+')
      Key = 0;
    List->SearchKeyFilter(Sender, Key);
  };
  List->ListBox->OnKeyDown = [this](int &Key, Qt::KeyboardModifiers Shift) {
    ListBoxKeyDown(Key, Shift);
  };

  TLxImageList::ImageEntry *next = nullptr;
  for (int i = 6; i >= 0; --i)
    next = List->Images.ImageAdd(i, &Bitmaps[size_t(i)], false, Olive, next);
  List->Images.Head.Next = next;
  List->UpdateBegin();
  List->ColumnsDefine();
  List->SearchColumnSet(2);
  List->SearchCaptionsSet("Быстрый поиск", "Поиск по фамилии", "Фамилия, которую требуется найти");
  List->SearchEnable();
  List->UpdateEnd();

  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
  connect(BitBtnSelect, &QPushButton::clicked, this, [this] { BitBtnSelectClick(); });
  connect(BitBtnSelectAll, &QPushButton::clicked, this, [this] { BitBtnSelectAllClick(); });
  connect(BitBtnDeselectAll, &QPushButton::clicked, this, [this] { BitBtnDeselectAllClick(); });
  connect(BitBtnStag, &QPushButton::clicked, this, [this] { BitBtnStagClick(); });
  connect(BitBtnAllow, &QPushButton::clicked, this, [this] { BitBtnAllowClick(); });
  connect(ActionStage, &QAction::triggered, this, [this] {
    if (BitBtnStag->isEnabled())
      BitBtnStagClick();
  });

  const QSize screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  resize(screen.width() >= 800 ? 800 : 640, screen.height() >= 600 ? 600 : 400);
  if (!screen.isEmpty())
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

TFormPeop_::~TFormPeop_() {
  delete Use;
  delete Job;
  delete List;
}

int TFormPeop_::CardsImportShow() {
  // Without the personnel product's data folder there is no card file to name.
  const std::string file = Globals.PathOrdelData.empty()
                               ? std::string()
                               : Globals.PathOrdelData + List->Year + OsPathSep + "Main.LXB";
  Use->FileNameSet(file);
  if (file.empty() || !OsFileExists(file)) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНет базы данных программы " + Q + "Сотрин" + Q + "!\r");
    return mrNone;
  }
  std::string caption = "Импорт из программ " + Q + "Сотрин" + Q + " и " + Q + "Страхвес" + Q +
                        " (" + List->Year + " год.)";
  if (Globals.LogLevel != 0)
    caption += " - БД:" + Q + file + Q;
  return Execute(caption, "Список личных карточек", "Выполнить импорт", "Отмена импорта");
}

int TFormPeop_::Execute(const std::string &Caption, const std::string &ListHint,
                        const std::string &OKHint, const std::string &CancelHint) {
  setWindowTitle(CpToQt(Caption));
  HintSet(PanelMain, ListHint);
  HintSet(BitBtnOK, OKHint);
  HintSet(BitBtnCancel, CancelHint);
  return UiModalShow(this);
}

void TFormPeop_::FormActivate() {
  PanelMain->setEnabled(false);
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setEnabled(true);
  List->UpdateBegin();
  List->ListLoad(true, true, false, false);
  List->LineSelectInRange(0);
  List->UpdateEnd();
  PanelMain->setEnabled(true);
  List->SelectionUpdate();
  List->ListBox->setFocus();
  List->TimerEnable();
}

void TFormPeop_::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  FormActivate();
}

void TFormPeop_::hideEvent(QHideEvent *event) {
  List->TimerDisable();
  TLxFormMain::hideEvent(event);
}

void TFormPeop_::reject() {
  if (CancelRole)
    TLxFormMain::reject();
}

void TFormPeop_::SearchRolesSet(bool Search) {
  CancelRole = !Search;
  BitBtnOK->setDefault(!Search);
}

int TFormPeop_::MarkedCount() const {
  const TLxColLiItem *mark = List->ColumnGet(0);
  const int section = mark ? mark->SectionDown : -1;
  return section >= 0 && section < List->HeaderDown->SectionCount()
             ? IntOfStr(List->HeaderDown->Texts[size_t(section)])
             : 0;
}

std::string TFormPeop_::MarkOf(int Row) const {
  std::string mark;
  if (Row >= 0)
    List->CellGet(0, Row, "", mark);
  return mark;
}

void TFormPeop_::MarkButtonsUpdate(int32_t Kind, int Row) {
  const bool e = isEnabled();
  const int marked = MarkedCount();
  const std::string mark = MarkOf(Row);
  BitBtnCancel->setEnabled(e);
  BitBtnOK->setEnabled(e && marked != 0);
  BitBtnDeselectAll->setEnabled(e && marked != 0);
  BitBtnSelectAll->setEnabled(e && marked != List->ListBox->Lines.Count());
  BitBtnStag->setEnabled(e && Kind != -1 && Row != -1);
  BitBtnAllow->setEnabled(BitBtnStag->isEnabled() && mark.empty());
  BitBtnSelect->setEnabled(BitBtnStag->isEnabled() && !mark.empty());
  BitBtnSelect->setText(CpToQt(IntOfStr(mark) != 0 ? "Снять отметку" : "Отметить"));
}

void TFormPeop_::MarksChange(const std::function<std::string(const std::string &)> &Change,
                             bool All) {
  const int line = List->LineSelected();
  List->UpdateBegin();
  if (All) {
    for (int row = 0; row < List->ItemCode.Count(); ++row)
      List->CellSet(0, row, Change(MarkOf(row)));
  } else if (List->RowSelected() >= 0)
    List->CellSet(0, List->RowSelected(), Change(MarkOf(List->RowSelected())));
  List->UpdateEnd();
  List->TotalsRecount();
  List->LineSelectInRange(All ? line : line + 1);
}

void TFormPeop_::BitBtnSelectClick() {
  if (List->RowSelected() < 0)
    return;
  MarksChange(
      [](const std::string &m) {
        return m == "1" ? std::string("0") : m == "0" ? std::string("1") : m;
      },
      false);
}

void TFormPeop_::BitBtnAllowClick() {
  if (List->RowSelected() < 0)
    return;
  MarksChange([](const std::string &) { return std::string("1"); }, false);
}

void TFormPeop_::BitBtnSelectAllClick() {
  MarksChange([](const std::string &m) { return m == "0" ? std::string("1") : m; }, true);
}

void TFormPeop_::BitBtnDeselectAllClick() {
  MarksChange([](const std::string &m) { return m == "1" ? std::string("0") : m; }, true);
}

void TFormPeop_::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  if (!(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
    const bool keypad = Shift & Qt::KeypadModifier;
    if (Key == Qt::Key_Insert) {
      BitBtnSelectClick();
      Key = 0;
    } else if (keypad && Key == Qt::Key_Plus) {
      BitBtnSelectAllClick();
      Key = 0;
    } else if (keypad && Key == Qt::Key_Minus) {
      BitBtnDeselectAllClick();
      Key = 0;
    }
  }
  List->ListBoxKeyDown(Key, Shift);
}

void TFormPeop_::BitBtnStagClick() {
  int32_t kind;
  std::string code;
  if (!List->ItemCode.EntryGet(List->RowSelected(), kind, code) || kind != 0)
    return;
  TLxBInfo card;
  if (!Use->CardGetCall(0, code, card))
    return;
  std::vector<std::string> lines;
  int n = 0;
  for (const TServicePeriod &p : ServicePeriodsOf(card)) {
    std::string line = StrPadLeft(StrOfInt(++n), '0', 3) + ": " + Q + YMDToDateText(p.Start, "") +
                       Q + " - " + Q + YMDToDateText(p.End, "") + Q;
    if (p.Special)
      line += " Специальный стаж";
    if (List->PeriodCounts(p))
      line += " СООТВЕТСТВУЕТ ПЕРИОДУ";
    lines.push_back(line);
  }
  InfoShow("Записи о стаже...", "Закрыть", lines);
}

void TFormPeop_::BitBtnOKClick() {
  ImportCodes.clear();
  int32_t kind;
  std::string code;
  for (int row = 0; row < List->ListBox->Lines.Count(); ++row)
    if (MarkOf(row) == "1" && List->ItemCode.EntryGet(row, kind, code) && kind == 0)
      ImportCodes.push_back(code);
  done(mrOK);
}

void TFormPeop_::BitBtnCancelClick() { done(mrCancel); }
