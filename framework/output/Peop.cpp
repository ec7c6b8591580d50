/*
 * Shows a pick list of persons from a card file, lets the user mark them and hands back the codes
 * of the marked ones. A descriptor, such as the two built here, gives the columns and buttons; the
 * list turns each record into rows through it, and the form wires buttons, keys and search to the
 * marks in column 0. Loading starts when the window shows, so the file name and year have to be
 * set before that. OK gathers codes and result columns, after which CardGet serves the marked
 * cards from a single pass over the file. The rest draws the small pictures and reads service
 * periods from a card.
 */
#include "framework/output/Peop.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxMaster.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QBitmap>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace {

const std::string Q = "\"";

// Read from the low byte up this is red 0x80, green 0x80, blue 0x00, the same colour that
// PeopPictureMake fills its background with; change the two together.
const int Olive = 0x008080; // the pictures' transparent colour (blue, green, red bytes)

} // namespace

// The pictures form a linked list. It is built from the last number down, because ImageAdd takes
// the entry that is to follow the new one; the entry made last is therefore the first and goes to
// Head.Next.
void PeopPicturesFill(TLxColLi &View) {
  TLxImageList::ImageEntry *chain = nullptr;
  for (int i = ppBusy; i >= ppAsc; --i)
    chain = View.Images.ImageAdd(i, new QPixmap(PeopPictureMake(i)), true, PeopPictureOlive, chain);
  View.Images.Head.Next = chain;
}

void MasterCardPicturesSet(TLxMaster &Master) {
  // Just the first element names std::pair; the other brace lists take their type from it, so the
  // first has to stay spelled out if the order changes.
  for (const auto &[button, picture] : {std::pair{Master.BitBtnAdd, ppPlus},
                                        {Master.BitBtnEdit, ppEdit},
                                        {Master.BitBtnDel, ppMinus}}) {
    QPixmap pm = PeopPictureMake(picture);
    // The mask turns exactly the fill colour of PeopPictureMake transparent. With another fill
    // there the buttons would show a coloured square.
    pm.setMask(pm.createMaskFromColor(QColor(0x80, 0x80, 0x00)));
    button->setIcon(QIcon(pm));
  }
}

// Draws with a two pixel pen on a 16 by 16 olive ground, which callers make transparent. A number
// without a case of its own falls to the default bar: red for ppMinus, black for an unknown
// number.
QPixmap PeopPictureMake(int Picture) {
  QPixmap pm(16, 16);
  pm.fill(QColor(0x80, 0x80, 0x00));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = Picture == ppMinus                       ? QColor(192, 0, 0)
                     : Picture == ppPlus || Picture == ppBusy ? QColor(0, 128, 0)
                                                              : QColor(0, 0, 0);
  p.setPen(QPen(ink, 2));
  p.setBrush(ink);
  switch (Picture) {
  case ppAsc:
    p.drawPolygon(QPolygon({QPoint(3, 11), QPoint(13, 11), QPoint(8, 4)}));
    break;
  case ppDesc:
    p.drawPolygon(QPolygon({QPoint(3, 5), QPoint(13, 5), QPoint(8, 12)}));
    break;
  case ppNormal:
    // The brush was set to the ink above, so without this the box would come out as a solid black
    // square.
    p.setBrush(Qt::white);
    p.drawRect(3, 3, 10, 10);
    break;
  case ppEdit:
    p.drawLine(3, 13, 13, 3);
    break;
  case ppBusy:
    p.setBrush(Qt::white);
    p.drawRect(2, 2, 12, 12);
    p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    break;
  case ppPlus:
    p.drawLine(8, 3, 8, 13);
    p.drawLine(3, 8, 13, 8);
    break;
  default:
    p.drawLine(3, 8, 13, 8);
    break;
  }
  return pm;
}

// Answers one entry per tab row of the card, with the trimmed values in the order of
// ServicePeriodCardKeys, so the sp constants index them. A card without such rows gives an empty
// vector.
std::vector<TServicePeriod> ServicePeriodValuesOf(TLxBInfo &Card) {
  // The loop below indexes the keys up to ServicePeriodValueCount; a key added or dropped on one
  // side alone stops the build here.
  static_assert(std::size(ServicePeriodCardKeys) == ServicePeriodValueCount);
  std::string names;
  // The '\0' is appended as a character, so it stays inside the std::string: keys "A" and "B"
  // become A, NUL, B, NUL. Written inside a literal it would end the text and be lost.
  for (const char *f : ServicePeriodCardKeys)
    names += std::string(f) + '\0';
  Card.TabsDefine(names);
  std::vector<TServicePeriod> periods;
  for (bool more = Card.TabsLink(); more; more = Card.TabsLinkNext()) {
    TServicePeriod p;
    for (int i = 0; i < ServicePeriodValueCount; ++i)
      p[i] = StrTrim(Card.TabFieldGet(ServicePeriodCardKeys[i], ""));
    periods.push_back(p);
  }
  // The tab definition made above is dropped again, so the card goes back to the caller without
  // it.
  Card.TabsClear();
  return periods;
}

// Reduces the full values to start, finish and the special flag, which is what the list and the
// periods window work with. No period is filtered out here; that is left to PeriodCounts.
std::vector<TPeopPeriod> ServicePeriodsOf(TLxBInfo &Card) {
  std::vector<TPeopPeriod> periods;
  for (const TServicePeriod &v : ServicePeriodValuesOf(Card))
    periods.push_back({v[spStart], v[spFinish], ServicePeriodSpecial(v)});
  return periods;
}

// ---- TPeopCard, the descriptors --------------------------------------------------------------

const std::vector<TPeopPeriod> &TPeopCard::PeriodsCounted() {
  // The periods are read at the first call and kept for the life of the card object, as several
  // columns ask for them. The flag is separate from the vector, so a card with no counted period
  // is not read again for each column.
  if (!FRead) {
    FRead = true;
    for (const TPeopPeriod &p : ServicePeriodsOf(Record))
      if (List.PeriodCounts(p))
        FPeriods.push_back(p);
  }
  return FPeriods;
}

std::string TPeopCard::Field(const std::string &Name) { return Record.FieldGet(Name, ""); }

// A mark has three states: "1" is marked, "0" can be marked, and empty cannot be marked until the
// user allows it. Empty answers -1 in place of a picture number, "1" the ticked box, "0" the plain
// box.
int PeopMarkImage(const std::string &Mark) {
  return Mark.empty() ? -1 : IntOfStr(Mark) == 1 ? ppBusy : ppNormal;
}

namespace {

// The picker's columns share their sort pictures, at the right, and right-aligned totals.
TLxColLiColumn PeopColumn(TLxColLiColumn Column) {
  // Column is a copy; these four settings replace whatever the caller put into them.
  Column.ImageAsc = ppAsc;
  Column.ImageDesc = ppDesc;
  Column.SortImagePos = ipRight;
  Column.TotalAlign = TLxAlign::Right;
  return Column;
}

const TLxSortMode Sortable = TLxSortMode::AscendingOrOff;

// The mark column: the sum of the marks is the number of marked persons.
TPeopColumn MarkColumn(std::function<std::string(TPeopCard &Card)> Mark) {
  // The sum works because marks are "1", "0" or empty: rows with "1", "0", "1" total 2.
  // MarkedCount reads that total, so another number used as a mark would falsify the count and the
  // button states.
  return {.Column = PeopColumn(
              {.Width = 16, .TotalMode = TLxTotalMode::IntegerSum, .Storage = TLxStorage::Hooked}),
          .Value = std::move(Mark),
          .Image = PeopMarkImage};
}

// The personnel number, sorted at the start.
TPeopColumn NumberColumn(const char *Header, TLxWidthKind WidthKind, int Width,
                         const char *Sample) {
  // Sample goes into Caption and the heading the user reads into HeaderText; the two are easily
  // swapped.
  return {.Column = PeopColumn({.WidthKind = WidthKind,
                                .Width = Width,
                                .Caption = Sample,
                                .SortMode = Sortable,
                                .ValueType = vtInteger,
                                .SortOrder = TLxSortOrder::Ascending,
                                .HeaderText = Header,
                                .Storage = TLxStorage::Shown,
                                .CellAlign = TLxAlign::Right}),
          .Field = "ФН"};
}

// A name column.
TPeopColumn NameColumn(const char *Header, const char *Field, bool Sorted) {
  return {.Column = PeopColumn({.WidthKind = TLxWidthKind::Weight,
                                .Width = 30,
                                .SortMode = Sortable,
                                .SortOrder = Sorted ? TLxSortOrder::Ascending : TLxSortOrder::None,
                                .HeaderText = Header,
                                .Storage = TLxStorage::Shown}),
          .Field = Field};
}

// With neither Field nor Value it gets an empty text in each row, yet it still takes a column
// number like the others.
const TPeopColumn Spacer = {.Column = {.Width = 10}};

} // namespace

TPeopColumn PeopMarkColumn(std::function<std::string(TPeopCard &Card)> Mark) {
  return MarkColumn(std::move(Mark));
}
TPeopColumn PeopNumberColumn(const char *Header, TLxWidthKind WidthKind, int Width,
                             const char *Sample) {
  return NumberColumn(Header, WidthKind, Width, Sample);
}
// Weight replaces the width of 30 that NameColumn gives; the rest of the column stays the same.
TPeopColumn PeopNameColumn(const char *Header, const char *Field, bool Sorted, int Weight) {
  TPeopColumn c = NameColumn(Header, Field, Sorted);
  c.Column.Width = Weight;
  return c;
}
TPeopColumn PeopSpacerColumn() { return Spacer; }

// Column positions carry meaning. The mark must stay column 0, since MarkOf, MarksChange and the
// kept marks address it by that number, and SearchColumn 2 is the surname: mark 0, number 1,
// surname 2. A column put in before the surname shifts these numbers.
TFormPeopDescriptor PeopInsuredDescriptor() {
  return {
      .FileName = "Main.LXB",
      .Caption =
          "Импорт из программ " + Q + "Сотрин" + Q + " и " + Q + "Страхвес" + Q + " (%Y год.)",
      .MissingText = "\rНет базы данных программы " + Q + "Сотрин" + Q + "!\r",
      .ListHint = "Список личных карточек",
      .OKHint = "Выполнить импорт",
      .CancelHint = "Отмена импорта",
      .Columns =
          {
              MarkColumn([](TPeopCard &Card) {
                // A card can be marked when it has ФПФН and at least one period that counts for
                // the list's range. Otherwise the mark is empty, marking all passes it by, and the
                // Allow button is the way to take it in.
                return !Card.Field("ФПФН").empty() && !Card.PeriodsCounted().empty()
                           ? std::string("0")
                           : std::string();
              }),
              NumberColumn("Таб.номер", TLxWidthKind::WeightOverCaption, 10, " 0000 "),
              NameColumn("Фамилия", "ФФ", true),
              NameColumn("Имя", "ФИ", false),
              NameColumn("Отчество", "ФО", false),
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 20,
                                     .Caption = " 9999 000-000-000 00 ",
                                     .SortMode = Sortable,
                                     .HeaderText = "СНИЛС",
                                     .Storage = TLxStorage::Shown,
                                     .CellAlign = TLxAlign::Center}),
               .Field = "ФПФН",
               .Image =
                   [](const std::string &Snils) {
                     // A zero answer from SNILSCheck gives the plus. An empty number is caught
                     // before the check and gets the minus.
                     return !Snils.empty() && SNILSCheck(Snils) == 0 ? ppPlus : ppMinus;
                   }},
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 10,
                                     .Caption = "Стаж (кол-во)",
                                     .SortMode = Sortable,
                                     .ValueType = vtInteger,
                                     .HeaderText = "Стаж (кол-во)",
                                     .Storage = TLxStorage::Shown,
                                     .CellAlign = TLxAlign::Center}),
               .Value = [](TPeopCard &Card) { return StrOfInt(int(Card.PeriodsCounted().size())); },
               .Image =
                   [](const std::string &Count) { return IntOfStr(Count) > 0 ? ppPlus : ppMinus; }},
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 10,
                                     .Caption = "Спец. стаж",
                                     .SortMode = Sortable,
                                     .HeaderText = "Спец. стаж",
                                     .Storage = TLxStorage::Hooked,
                                     .CellAlign = TLxAlign::Center}),
               .Value =
                   [](TPeopCard &Card) {
                     // Looks at counted periods alone: a special period outside the list's range
                     // leaves the value empty.
                     for (const TPeopPeriod &p : Card.PeriodsCounted())
                       if (p.Special)
                         return std::string("1");
                     // Both returns have to be std::string, as the lambda's return type is deduced
                     // from them and must agree.
                     return std::string();
                   },
               .Image = [](const std::string &) { return int(ppPlus); },
               .Text =
                   [](const std::string &Special) {
                     // The cell stores "1" or empty; the words are made from it when the cell is
                     // drawn, through CellTextGet.
                     return std::string(Special.empty() ? "Нет" : "Есть");
                   }},
              Spacer,
          },
      .SearchColumn = 2,
      .SearchPanelHint = "Быстрый поиск",
      .SearchLabel = "Поиск по фамилии",
      .SearchEditHint = "Фамилия, которую требуется найти",
      .RowsOf = {},        // one row per card
      .ResultColumns = {}, // the codes alone
      .Allow = true,
      .Stag = true,
      .Marks200 = false,
      .CheckBox13 = false,
      .MarkAllOnShow = false,
      .Maximised = false,
      .Large = true,
      // A reload when the personnel program changed its file keeps what the user marked.
      .MarksKept = true,
      // The periods window shows what the card gave, nothing for one that could not be read.
      .StagUnreadShown = true,
      .PeriodWithin = PeriodOverlaps,
  };
}

TFormPeopDescriptor PeopIncomeDescriptor() {
  // Here each card starts with "0", so it can be marked at once and the Allow button is left out.
  // ResultColumns {1} sends the personnel number back beside the code; it counts the columns from
  // zero with the mark as 0, so it moves if a column is put in before the number.
  return {
      .FileName = "Main.LXB",
      .Caption = "Импорт из программы " + Q + "Сотрин" + Q + " %Y год",
      .MissingText = "\rНет базы данных " + Q + "Сотрин" + Q + "!\r",
      .ListHint = "Список карточек",
      .OKHint = "Выполнить импорт",
      .CancelHint = "Отмена импорта",
      .Columns =
          {
              MarkColumn([](TPeopCard &) { return std::string("0"); }),
              NumberColumn("N", TLxWidthKind::Caption, 0, "0000"),
              NameColumn("Фамилия", "ФФ", true),
              NameColumn("Имя", "ФИ", false),
              NameColumn("Отчество", "ФО", false),
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 10,
                                     .Caption = "000000000000",
                                     .SortMode = Sortable,
                                     .HeaderText = "ИНН",
                                     .Storage = TLxStorage::Shown}),
               .Field = "ФИНН"},
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 10,
                                     .Caption = "00.00.0000",
                                     .SortMode = Sortable,
                                     .ValueType = vtDate,
                                     .HeaderText = "Дата рождения",
                                     .Storage = TLxStorage::Shown,
                                     .CellAlign = TLxAlign::Center}),
               .Value = [](TPeopCard &Card) { return YMDToDateText(Card.Field("ФДр"), ""); }},
              {.Column = PeopColumn({.WidthKind = TLxWidthKind::WeightOverCaption,
                                     .Width = 20,
                                     .Caption = "(00) 0000 000000",
                                     .SortMode = Sortable,
                                     .HeaderText = "Документ",
                                     .Storage = TLxStorage::Shown,
                                     .CellAlign = TLxAlign::Center}),
               .Value =
                   [](TPeopCard &Card) {
                     // The punctuation is written even when the fields are empty: a card without a
                     // document gives "()" followed by two blanks, not an empty text.
                     return "(" + Card.Field("ФМ") + ") " + Card.Field("ФМс") + " " +
                            Card.Field("ФМн");
                   }},
              Spacer,
          },
      .SearchColumn = 2,
      .SearchPanelHint = "Быстрый поиск",
      .SearchLabel = "Поиск по фамилии",
      .SearchEditHint = "Фамилия, которую требуется найти",
      .RowsOf = {}, // one row per card
      .ResultColumns = {1},
      .Allow = false,
      .Stag = false,
      .Marks200 = false,
      .CheckBox13 = true,
      .MarkAllOnShow = false,
      .Maximised = false,
      .Large = false,
      // Started anew at the refresh timer's reload, the persons marked so far would be dropped
      // behind the user's back when the personnel program writes its file (a fault mended).
      .MarksKept = true,
      .StagUnreadShown = false,
      .PeriodWithin = PeriodOverlaps,
  };
}

// ---- TPeopVisIt -------------------------------------------------------------------------------

bool PeriodOverlaps(const TPeopPeriod &Period, const std::string &Start, const std::string &End) {
  // Dates are compared as text, which gives the right order when both sides are written year first
  // with equal length. A period without an end is taken to run to the end of the range, and an
  // empty start sorts before any date.
  const std::string &s = Period.Start;
  const std::string e = Period.End.empty() ? End : Period.End;
  auto within = [](const std::string &d, const std::string &from, const std::string &to) {
    return from <= d && d <= to;
  };
  // Both ends are inclusive, so one shared day is enough. For the range 20230101 to 20231231, the
  // period 20221001 to 20230101 counts because the range start lies in it. An open period from
  // 20240115 gets the end 20231231, fails s <= e and does not count.
  return s <= e && (within(Start, s, e) || within(End, s, e) || within(s, Start, End) ||
                    within(e, Start, End));
}

// The one test of whether a period belongs to the range, used by the list's columns and by the
// periods window, so that both agree. Without a descriptor or a test of its own, plain overlap
// decides.
bool TPeopVisIt::PeriodCounts(const TPeopPeriod &Period) const {
  return Descriptor && Descriptor->PeriodWithin
             ? Descriptor->PeriodWithin(Period, PeriodStart, PeriodEnd)
             : PeriodOverlaps(Period, PeriodStart, PeriodEnd);
}

// Needs Descriptor to be set first; without it the list gets no columns. The order of the table is
// kept, so a list column number is also an index into Descriptor->Columns.
void TPeopVisIt::ColumnsDefine() {
  if (!Descriptor)
    return;
  TextShow("Ожидайте...");
  std::vector<TLxColLiColumn> table;
  for (const TPeopColumn &c : Descriptor->Columns)
    table.push_back(c.Column);
  ColumnsSet(table);
}

namespace {

// A row is kept marked across a reload by its card code and its row value.
std::string KeptKey(const std::string &Code, const std::string &RowValue) {
  // The zero character keeps the two parts apart: code "12" with row value "3" would otherwise
  // give the same key as code "1" with "23".
  return Code + '\0' + RowValue;
}

} // namespace

void TPeopVisIt::ListLoad(bool ShowWait, bool CheckHeader, bool TestHold, bool RewriteSysRecords) {
  // A reload when the personnel program changed its file must not undo the user's marks.
  Kept.clear();
  std::string mark, code;
  int32_t kind;
  // Marks must be collected before the base load replaces the rows. Rows with "1" are noted; the
  // others take the mark that the column works out afresh. On the first load there is nothing to
  // collect.
  for (int row = 0; Descriptor && Descriptor->MarksKept && row < ItemCode.Count(); ++row) {
    CellGet(0, row, "", mark);
    if (mark == "1" && ItemCode.EntryGet(row, kind, code) && kind == 0)
      Kept.insert(KeptKey(code, row < int(RowValues.size()) ? RowValues[size_t(row)] : ""));
  }
  // RecordLoad appends to this vector in step with ItemCode; left uncleared, the old entries would
  // shift the row values against the rows.
  RowValues.clear();
  TLxBVisIt::ListLoad(ShowWait, CheckHeader, TestHold, RewriteSysRecords);
  Kept.clear();
  // Set after the first load, so that RecordLoad asks MarkedFirst just that once. On later loads
  // the user's own marks decide, and a person the user unmarked is not marked again.
  FLoaded = true;
}

// Turns one record into one or more rows. A record without a code in "К" is passed over, since the
// code is what later finds the card again.
void TPeopVisIt::RecordLoad(TLxBase &Record) {
  const std::string code = Record.FieldGet("К", "");
  if (code.empty() || !Descriptor)
    return;
  // One card object serves the whole record, so the periods it has read are shared by the columns
  // and by the rows made from it.
  TPeopCard card{Record, *this};
  std::vector<std::string> rows;
  if (Descriptor->RowsOf)
    rows = Descriptor->RowsOf(card);
  // An empty answer from RowsOf still gives one row with an empty row value; RowsOf can multiply a
  // card but not hide it.
  if (rows.empty())
    rows.emplace_back();
  const auto &columns = Descriptor->Columns;
  for (const std::string &rowValue : rows) {
    // Set before the columns and MarkedFirst are asked, as both receive this card and can read the
    // row value from it.
    card.RowValue = rowValue;
    // The code and the row value are added together, so the same row number fits both.
    ItemCode.EntryAdd(0, code);
    RowValues.push_back(rowValue);
    for (size_t col = 0; col < columns.size(); ++col) {
      const TPeopColumn &c = columns[col];
      // Field wins over Value when a column has both; a column with neither gets an empty text.
      std::string value = !c.Field.empty() ? Record.FieldGet(c.Field, "")
                          : c.Value        ? c.Value(card)
                                           : std::string();
      // This overrides the column's own mark, also an empty one: a person let in with the Allow
      // button stays marked after a reload.
      if (col == 0 &&
          (FLoaded ? Kept.count(KeptKey(code, rowValue)) != 0 : MarkedFirst && MarkedFirst(card)))
        value = "1";
      CellAdd(int(col), value);
    }
    RowAdd();
  }
}

// The picture is chosen from the stored value, not from the shown words. Columns without a picture
// function, and numbers outside the table, are left to the base class.
void TPeopVisIt::CellImageGet(int Col, int Row, int &Image) {
  const TPeopColumn *c = Descriptor && Col >= 0 && Col < int(Descriptor->Columns.size())
                             ? &Descriptor->Columns[size_t(Col)]
                             : nullptr;
  if (!c || !c->Image) {
    TLxBVisIt::CellImageGet(Col, Row, Image);
    return;
  }
  std::string value;
  CellGet(Col, Row, "", value);
  Image = c->Image(value);
}

// A column without a Text function answers an empty text here, so the mark shows as a picture
// without its "0" or "1" beside it.
void TPeopVisIt::CellTextGet(int Col, int Row, std::string &Text, const std::string &) {
  const TPeopColumn *c = Descriptor && Col >= 0 && Col < int(Descriptor->Columns.size())
                             ? &Descriptor->Columns[size_t(Col)]
                             : nullptr;
  std::string value;
  CellGet(Col, Row, "", value);
  Text = c && c->Text ? c->Text(value) : std::string();
}

// ---- TFormPeop_ -------------------------------------------------------------------------------

TFormPeop_::TFormPeop_(const THeadVarFss &Globals, QWidget *Owner)
    : TFormPeop_(PeopInsuredDescriptor(), Globals, Globals.PathOrdelData, Owner) {}

// Builds the window from the descriptor: pictures and buttons first, then the list with its job
// and file access, then columns and search, and the clicks last. No file is opened by name here;
// CardsImportShow does that.
TFormPeop_::TFormPeop_(TFormPeopDescriptor Descriptor_, const THeadVar &Globals,
                       const std::string &DataFolder, QWidget *Owner)
    : TLxFormMain(Owner), Descriptor(std::move(Descriptor_)), Globals(Globals),
      DataFolder(DataFolder) {
  setObjectName(QStringLiteral("FormPeop"));
  setMinimumSize(400, 200);
  setSizeGripEnabled(true);

  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  // The names stand in the order of the picture numbers, as the index is also passed to
  // PeopPictureMake. The count of 7 is repeated in the loop below, and the image chain further
  // down starts from 6.
  static const char *const PictureNames[] = {"Image09",   "Image90",   "ImageNormal", "ImageEdit",
                                             "ImageBusy", "ImagePlus", "ImageMinus"};
  for (int i = 0; i < 7; ++i) {
    Bitmaps[size_t(i)] = PeopPictureMake(i);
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
  BitBtnSelect200 = LxButtonMake(PanelResult, "BitBtnSelect200", "Только 200",
                                 "Оставить отметки у первых 200 отмеченных карточек");
  BitBtnDeselect200 = LxButtonMake(PanelResult, "BitBtnDeselect200", "Снять 200",
                                   "Снять отметки у первых 200 отмеченных карточек");
  CheckBox13 = new QCheckBox(PanelResult);
  CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
  HintSet(CheckBox13, "Если нет доходов и вычетов, то выполнить загрузку паспортных данных (по "
                      "стандартной ставке налога)");
  // What the descriptor leaves out is not there for the user.
  BitBtnStag->setVisible(Descriptor.Stag);
  BitBtnAllow->setVisible(Descriptor.Allow);
  BitBtnSelect200->setVisible(Descriptor.Marks200);
  BitBtnDeselect200->setVisible(Descriptor.Marks200);
  CheckBox13->setVisible(Descriptor.CheckBox13);
  auto *buttons = new QGridLayout(PanelResult);
  buttons->addWidget(BitBtnSelect, 0, 0);
  buttons->addWidget(BitBtnSelectAll, 0, 1);
  buttons->addWidget(BitBtnDeselectAll, 0, 2);
  buttons->addWidget(BitBtnSelect200, 0, 3);
  buttons->addWidget(BitBtnStag, 1, 0);
  buttons->addWidget(BitBtnAllow, 1, 1);
  buttons->addWidget(CheckBox13, 1, 2);
  buttons->addWidget(BitBtnDeselect200, 1, 3);
  // The empty fifth column takes the spare width and so keeps OK and Cancel at the right edge,
  // where they span both rows.
  buttons->setColumnStretch(4, 1);
  buttons->addWidget(BitBtnOK, 0, 5, 2, 1);
  buttons->addWidget(BitBtnCancel, 0, 6, 2, 1);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(PanelMain, 1);
  lay->addWidget(PanelResult);

  ActionStage = new QAction(this);
  ActionStage->setObjectName(QStringLiteral("ActionStage"));
  ActionStage->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Asterisk));
  ActionStage->setShortcutContext(Qt::WindowShortcut);
  // An action's shortcut takes effect once a widget holds the action; making the form its parent
  // is not enough.
  addAction(ActionStage);

  List = new TVisIt(PanelMain);
  // This is the address of the member, not of the constructor's parameter Descriptor_, which is
  // gone when the constructor ends.
  List->Descriptor = &Descriptor;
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
  // The roles change before the list handles the event, so Enter and Esc already belong to the
  // search while the edit has the focus.
  List->OnSearchEditEnter = [this](TLxColLi *Sender) {
    SearchRolesSet(true);
    List->SearchEditEnter(Sender);
  };
  List->OnSearchClosed = [this](TLxColLi *Sender) {
    SearchRolesSet(false);
    List->SearchClosed(Sender);
  };
  List->OnSearchKeyFilter = [this](TLxColLi *Sender, char &Key) {
    // Plus and minus are zeroed before the list's own filter sees them and do not become search
    // text; on the numeric keypad they mark and unmark all.
    if (Key == '-' || Key == '+')
      Key = 0;
    List->SearchKeyFilter(Sender, Key);
  };
  List->ListBox->OnKeyDown = [this](int &Key, Qt::KeyboardModifiers Shift) {
    ListBoxKeyDown(Key, Shift);
  };
  // Numpad "*" stays the window's key while the quick search has the focus: the search edit
  // would take it as a typed character.
  if (Descriptor.Stag)
    new TLxEventHook(List->EditSearch, [](QEvent *e) {
      // Qt offers a key to the focused widget as ShortcutOverride before trying shortcuts.
      // Withholding that event from the edit keeps it from claiming the key, so ActionStage fires.
      // Other events go through, as does the "*" of the main keyboard, which lacks the keypad
      // modifier.
      if (e->type() != QEvent::ShortcutOverride)
        return false;
      const auto *key = static_cast<QKeyEvent *>(e);
      return key->key() == Qt::Key_Asterisk && (key->modifiers() & Qt::KeypadModifier);
    });

  TLxImageList::ImageEntry *next = nullptr;
  // Chained from the last picture to the first, as in PeopPicturesFill. The list gets addresses of
  // the form's own Bitmaps, so these must outlive it and must not be deleted through the list.
  for (int i = 6; i >= 0; --i)
    next = List->Images.ImageAdd(i, &Bitmaps[size_t(i)], false, Olive, next);
  List->Images.Head.Next = next;
  List->UpdateBegin();
  List->ColumnsDefine();
  List->SearchColumnSet(Descriptor.SearchColumn);
  List->SearchCaptionsSet(Descriptor.SearchPanelHint, Descriptor.SearchLabel,
                          Descriptor.SearchEditHint);
  List->SearchEnable();
  List->UpdateEnd();

  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { BitBtnCancelClick(); });
  connect(BitBtnSelect, &QPushButton::clicked, this, [this] { BitBtnSelectClick(); });
  connect(BitBtnSelectAll, &QPushButton::clicked, this, [this] { BitBtnSelectAllClick(); });
  connect(BitBtnDeselectAll, &QPushButton::clicked, this, [this] { BitBtnDeselectAllClick(); });
  connect(BitBtnSelect200, &QPushButton::clicked, this, [this] { BitBtnSelect200Click(); });
  connect(BitBtnDeselect200, &QPushButton::clicked, this, [this] { BitBtnDeselect200Click(); });
  connect(BitBtnStag, &QPushButton::clicked, this, [this] { BitBtnStagClick(); });
  connect(BitBtnAllow, &QPushButton::clicked, this, [this] { BitBtnAllowClick(); });
  connect(ActionStage, &QAction::triggered, this, [this] {
    // MarkButtonsUpdate enables the button by the selected row even when the descriptor hides it,
    // so the descriptor has to be asked here too.
    if (Descriptor.Stag && BitBtnStag->isEnabled())
      BitBtnStagClick();
  });

  // Without a screen this is an invalid size of -1 by -1: the smaller window size is then chosen
  // and the move is left out.
  const QSize screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  // Width and height are chosen separately: a screen of 1024 by 576 gives a window of 800 by 400.
  if (Descriptor.Large)
    resize(screen.width() >= 800 ? 800 : 640, screen.height() >= 600 ? 600 : 400);
  else
    resize(640, 400);
  if (!screen.isEmpty())
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
  if (Descriptor.Maximised)
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Runs before the members and the base class are destroyed, so the list goes while Descriptor and
// Bitmaps, to which it points, still exist.
TFormPeop_::~TFormPeop_() {
  delete Use;
  delete Job;
  delete List;
}

// DataFolder has to end with a separator, as the year follows it directly: "/data/" and 2024 give
// "/data/2024/Main.LXB". When the file is missing the window is not opened, and mrNone tells this
// apart from OK and Cancel.
int TFormPeop_::CardsImportShow() {
  // Without the personnel product's data folder there is no card file to name.
  const std::string file = DataFolder.empty()
                               ? std::string()
                               : DataFolder + List->Year + OsPathSep + Descriptor.FileName;
  Use->FileNameSet(file);
  if (file.empty() || !OsFileExists(file)) {
    MsgCancelTextLast("Внимание!", "Отмена", Descriptor.MissingText);
    return mrNone;
  }
  std::string caption = Descriptor.Caption;
  // Replaces the first %Y alone: "(%Y год.)" becomes "(2024 год.)". A caption without it stays as
  // it is.
  if (const size_t year = caption.find("%Y"); year != std::string::npos)
    caption.replace(year, 2, List->Year);
  if (Globals.LogLevel != 0)
    caption += " - БД:" + Q + file + Q;
  return Execute(caption, Descriptor.ListHint, Descriptor.OKHint, Descriptor.CancelHint);
}

// Before an import, when no codes are gathered, a card is searched directly. Afterwards the first
// call reads the marked cards in one pass and later calls take them from memory, which spares a
// search per person. False means the search failed as well.
bool TFormPeop_::CardGet(const std::string &Code, TLxBInfo &Card) {
  if (!ImportCodes.empty()) {
    // std::exchange sets the flag and answers its old value, so the pass is made once per import
    // even if it found nothing. BitBtnOKClick resets it.
    if (!std::exchange(ImportCardsRead, true))
      ImportCards = CardsOfCodes(*Use, ImportCodes);
    // A card the pass did not find (the file was held elsewhere, or changed) is searched.
    if (const auto at = ImportCards.find(Code); at != ImportCards.end()) {
      Card.ItemsCopyFrom(*at->second);
      return true;
    }
  }
  return Use->CardGetCall(0, Code, Card);
}

int TFormPeop_::Execute(const std::string &Caption, const std::string &ListHint,
                        const std::string &OKHint, const std::string &CancelHint) {
  setWindowTitle(CpToQt(Caption));
  HintSet(PanelMain, ListHint);
  HintSet(BitBtnOK, OKHint);
  HintSet(BitBtnCancel, CancelHint);
  // The list is loaded inside this call, through showEvent, so Use must already have its file
  // name. The answer is the code given to done.
  return UiModalShow(this);
}

void TFormPeop_::FormActivate() {
  // Input is shut off while the list fills; Cancel alone is switched on.
  PanelMain->setEnabled(false);
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setEnabled(true);
  List->UpdateBegin();
  List->ListLoad(true, true, false, false);
  List->LineSelectInRange(0);
  List->UpdateEnd();
  // Comes after the load, as it works on the rows; cards with an empty mark stay unmarked.
  if (Descriptor.MarkAllOnShow)
    BitBtnSelectAllClick();
  PanelMain->setEnabled(true);
  List->SelectionUpdate();
  // Qt gives no focus to a disabled widget, so this has to follow the enabling of PanelMain.
  List->ListBox->setFocus();
  // Started last, so no timed reload falls into the first load; hideEvent stops it again.
  List->TimerEnable();
}

void TFormPeop_::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  // Once, as the window shows: run again at each activation, as after the periods window or
  // a box closes, it would load the list anew and move the selection back to the first line.
  FormActivate();
}

void TFormPeop_::hideEvent(QHideEvent *event) {
  List->TimerDisable();
  TLxFormMain::hideEvent(event);
}

void TFormPeop_::keyPressEvent(QKeyEvent *event) {
  // While the quick search is active a plain Esc ends here. Passed on, it would reach the dialog,
  // which closes on Esc and would lose the marks.
  if (!CancelRole && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  TLxFormMain::keyPressEvent(event);
}

// During a search Enter must not press OK and start the import, nor Esc close the window; both
// roles return when the search closes.
void TFormPeop_::SearchRolesSet(bool Search) {
  CancelRole = !Search;
  BitBtnOK->setDefault(!Search);
}

// Takes the number from the total under the mark column instead of counting rows, so it is right
// only after TotalsRecount. Without such a column or header section it answers 0.
int TFormPeop_::MarkedCount() const {
  const TLxColLiItem *mark = List->ColumnGet(0);
  const int section = mark ? mark->SectionDown : -1;
  return section >= 0 && section < List->HeaderDown->SectionCount()
             ? IntOfStr(List->HeaderDown->Texts[size_t(section)])
             : 0;
}

// A negative row, meaning no selection, answers an empty mark, the same as a card that cannot be
// marked.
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
  // Keeping the first 200 makes sense only above that number: with exactly 200 marked the button
  // stays off.
  BitBtnSelect200->setEnabled(e && marked > 200);
  BitBtnDeselect200->setEnabled(e && marked != 0);
  // This button's state also serves the next two lines as the sign that a row is selected.
  BitBtnStag->setEnabled(e && Kind != -1 && Row != -1);
  // Allow and Select exclude each other: an empty mark offers Allow, "0" or "1" offers Select.
  // Once allowed, a row can be switched with Select.
  BitBtnAllow->setEnabled(BitBtnStag->isEnabled() && mark.empty());
  BitBtnSelect->setEnabled(BitBtnStag->isEnabled() && !mark.empty());
  BitBtnSelect->setText(CpToQt(IntOfStr(mark) != 0 ? "Снять отметку" : "Отметить"));
}

// Change receives the old mark and answers the new one. With All it runs over the rows from 0
// upward, an order the two functions for 200 cards rely on; otherwise it changes the selected row.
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
  // Done before a line is selected, because the list's item events lead to MarkButtonsUpdate,
  // which reads the marked count from this total.
  List->TotalsRecount();
  // After a single change the selection moves one line down, so repeated Ins marks a run of
  // persons; after a change to all rows it stays on its line.
  List->LineSelectInRange(All ? line : line + 1);
}

void TFormPeop_::BitBtnSelectClick() {
  if (List->RowSelected() < 0)
    return;
  MarksChange(
      [](const std::string &m) {
        // An empty mark stays empty, though the selection still moves on to the next line.
        return m == "1" ? std::string("0") : m == "0" ? std::string("1") : m;
      },
      false);
}

void TFormPeop_::BitBtnAllowClick() {
  if (List->RowSelected() < 0)
    return;
  // Sets "1" whatever the mark was; this is the one button that changes an empty mark.
  MarksChange([](const std::string &) { return std::string("1"); }, false);
}

void TFormPeop_::BitBtnSelectAllClick() {
  // Marks "", "0", "1" become "", "1", "1": cards that cannot be marked are not forced in.
  MarksChange([](const std::string &m) { return m == "0" ? std::string("1") : m; }, true);
}

void TFormPeop_::BitBtnDeselectAllClick() {
  MarksChange([](const std::string &m) { return m == "1" ? std::string("0") : m; }, true);
}

void TFormPeop_::BitBtnSelect200Click() {
  int marked = 0;
  // The counter goes up for marked rows alone, since && skips it for the rest. With 250 marked,
  // the first 200 stay and the last 50 are cleared. It is captured by reference, so it lives
  // outside the function object and carries on from row to row.
  MarksChange(
      [&marked](const std::string &m) { return m == "1" && ++marked > 200 ? std::string("0") : m; },
      true);
}

void TFormPeop_::BitBtnDeselect200Click() {
  int marked = 0;
  MarksChange(
      [&marked](const std::string &m) {
        // The counterpart of the function above: with 250 marked the first 200 are cleared and 50
        // remain.
        return m == "1" && ++marked <= 200 ? std::string("0") : m;
      },
      true);
}

// The keypad modifier is not among those refused here, so it can be asked for separately. Plus and
// minus need it, Insert works with or without it. A handled key is set to 0 before the list's own
// handler gets it, so it is not acted on twice.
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
  // Kind 0 is a card; without a selected row, or on an entry of another kind, there is nothing to
  // show.
  if (!List->ItemCode.EntryGet(List->RowSelected(), kind, code) || kind != 0)
    return;
  TLxBInfo card;
  const bool read = CardGet(code, card);
  if (!read && !Descriptor.StagUnreadShown)
    return;
  std::vector<std::string> lines;
  int n = 0;
  // Lists the card's periods in full, not just the counted ones; the counted ones are pointed out
  // in their line. An unread card gives an empty list. Numbers are padded to three digits, so the
  // first line begins with "001: ".
  for (const TPeopPeriod &p : read ? ServicePeriodsOf(card) : std::vector<TPeopPeriod>()) {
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

// Gathers the result for the caller. ImportValues has one vector per result column, filled in step
// with ImportCodes: ImportValues[0][3] belongs to ImportCodes[3]. A card shown in several rows is
// listed once per marked row.
void TFormPeop_::BitBtnOKClick() {
  ImportCodes.clear();
  ImportCards.clear();
  // Makes the next CardGet read the newly marked cards instead of using those of an earlier
  // import.
  ImportCardsRead = false;
  ImportValues.assign(Descriptor.ResultColumns.size(), {});
  int32_t kind;
  std::string code, value;
  for (int row = 0; row < List->ListBox->Lines.Count(); ++row)
    if (MarkOf(row) == "1" && List->ItemCode.EntryGet(row, kind, code) && kind == 0) {
      ImportCodes.push_back(code);
      for (size_t i = 0; i < Descriptor.ResultColumns.size(); ++i) {
        List->CellGet(Descriptor.ResultColumns[i], row, "", value);
        ImportValues[i].push_back(value);
      }
    }
  done(mrOK);
}

// Gathers nothing; the codes and values are filled by OK alone.
void TFormPeop_::BitBtnCancelClick() { done(mrCancel); }
