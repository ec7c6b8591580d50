/*
 * Writes the DSV-3 register as RTF in one of two layouts, 2016 or 2011, which differ by a TLayout
 * record and by their signature block. Dsv3Rtf picks the record and sends the parts to the page in
 * document order: head, title, requisites, table, totals, amount and signatures. TRegisterPrint
 * turns paragraphs and table rows into RTF, and it shares the page and the layout by reference.
 * The sums are added up while the rows are written, so the totals can only follow the last person.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Rtf.h"

#include "forms/common/RtfPage.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

namespace {

constexpr int L = RtfAlignLeft, C = RtfAlignCentre, R = RtfAlignRight;

// What the two layouts of the register differ in.
struct TLayout {
  // The two layout constants are filled by position, so a field added or moved here has to be
  // added or moved in both of them; the neighbouring bools and ints would swap without a compile
  // error.
  TRtfHeadEdition Head;
  std::vector<const char *> Title; // the centred lines under the form's name
  const char *RequisitesHeading;
  const char *OrderDoneLabel;
  std::vector<int> Widths; // of the table's five cells
  int TableLeft;
  std::vector<const char *> Header; // "\n" a paragraph break
  bool HeadRepeated;                // the head rows on every sheet
  bool DefAtRowEnd; // the persons' and totals rows give their definition again before \row
  bool Rounded;     // sums to whole roubles, else as stored with kopecks
  const char *AmountLabel, *AmountWord;
  // The rows' gap and padding; RowsAtLeft: the row's left edge is the first cell's own.
  int Gap;
  bool RowsAtLeft;
  int TableWidthKind; // the register table's \trftsWidth; the signatures' rows keep 3
};

// The 2016 layout's head also declares the Japanese font and its vertical variant.
constexpr TRtfFont MsMincho{11, "fmodern", 128, 1, "02020609040205080304", "MS Mincho"};
constexpr TRtfFont MsMinchoVertical{36, "fmodern", 128, 1, "02020609040205080304", "@MS Mincho"};

// Holds what both layouts have alike in their heads; only the page, the normal text size, the
// title and the additional fonts come from the layout.
TRtfHeadEdition HeadOf(const TRtfPageSize &Page, int NormalSize, const std::string &Title,
                       const std::vector<TRtfFont> &Fonts) {
  return {.DefaultFont = 1,
          .Fonts = RtfFontsTimesArial(Fonts),
          .Page = Page,
          .NormalSize = NormalSize,
          .ExtraStyles = "",
          .WhiteAgain = false,
          .Title = Title,
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// clang-format off
const TLayout Layout2016{
    HeadOf({11906, 16838, 1134, 1134, 567, 1134, 709, 709}, 24, "", {RtfFontCourierNew, MsMincho, MsMinchoVertical}),
    {"Реестр", "застрахованных лиц, за которых перечислены дополнительные страховые",
     "взносы на накопительную пенсию и уплачены взносы работодателя"},
    "Реквизиты работодателя, передающего реестр застрахованных лиц:",
    "Дата исполнения платежного поручения",
    {595, 3969, 1701, 1701, 1701}, -28,
    {"N п/п", "ФИО\nзастрахованного лица",
     "Страховой номер индивидуального лицевого счета застрахованного лица (СНИЛС)",
     "Сумма перечисленных дополнительных страховых взносов на накопительную пенсию (руб.)",
     "Сумма уплаченных взносов работодателя (в случае уплаты) (руб.)"},
    false, false, true, "Общая сумма перечисленных средств составляет", " рублей", 28, false, 3};

// The three flags near the end read: head rows repeated, definition given again at the row end,
// sums not rounded.
const TLayout Layout2011{
    HeadOf({11906, 16838, 900, 850, 539, 1134, 709, 709}, 20, "Форма ДСВ-3", {}),
    {"РЕЕСТР",
     "ЗАСТРАХОВАННЫХ ЛИЦ, ЗА КОТОРЫХ ПЕРЕЧИСЛЕНЫ ДОПОЛНИТЕЛЬНЫЕ СТРАХОВЫЕ ВЗНОСЫ НА "
     "НАКОПИТЕЛЬНУЮ ЧАСТЬ ТРУДОВОЙ ПЕНСИИ И УПЛАЧЕНЫ СТРАХОВЫЕ ВЗНОСЫ РАБОТОДАТЕЛЯ"},
    "Реквизиты страхователя, передающего реестр:",
    "Дата исполнения платежного поручения:",
    {513, 3915, 2074, 2075, 2075}, -57,
    {"№ п/п", "Ф.И.О.\nзастрахованного лица",
     "Страховой \nномер\nиндивидуального\nлицевого счета",
     "Сумма \nперечисленных дополнительных страховых взносов на накопительную часть трудовой "
     "пенсии (руб.)",
     "Сумма уплаченных взносов работодателя\n(руб.)\n(в случае уплаты)"},
    true, true, false, "Общая сумма перечисленных средств", "", 57, true, 1};
// clang-format on

std::string Value(const std::string &Text) { return "{\\b\\fs18\\ul " + RtfEscaped(Text) + "}"; }

// Keeps references only, so the page and the layout must outlive it.
class TRegisterPrint {
public:
  TRegisterPrint(TRtfPage &Page, const TLayout &Layout) : Page(Page), Layout(Layout) {}

  // Size is in points while \fs counts half-points, so 9 gives \fs18. Rtf goes out as it is: the
  // caller escapes plain text and may put \par into it. The closing brace ends the group that
  // RtfParBegin opened.
  void Par(int Align, int Size, const std::string &Rtf) {
    std::string begin;
    RtfParBegin(true, Align, 0, 0, false, begin);
    Page.Put(begin + "\\fs" + StrOfInt(Size * 2) + " " + Rtf + "\\par }");
  }

  // A row of cells, each with its alignment, size, bold flag and text; Sides per cell. Only
  // the register's own table has row borders, the signatures' rows have none.
  struct TCellText {
    int Align;
    int Size;
    bool Bold;
    std::string Text;
    bool Underline = false;
  };
  // Extra: further row properties; DefAtEnd: the definition is given again before \row.
  void Row(const std::vector<int> &Widths, const std::vector<int> &Sides, int VAlign,
           const std::vector<TCellText> &Cells, int Left, const std::string &Extra = "",
           bool Boxed = false, bool DefAtEnd = false) {
    std::vector<TRtfCell> cells;
    // Sides is read at the index of each width without a check, so it must be at least as long as
    // Widths. Cells must match Widths in number too, since each text ends with one \cell and RTF
    // expects as many of them as the row defines.
    for (size_t k = 0; k < Widths.size(); ++k)
      cells.push_back({Widths[k], Sides[k], 0, VAlign});
    // The width kind is a setting of the page that outlasts the row, so it is set for every row;
    // otherwise the signature rows would inherit the register table's kind.
    Page.RowWidthKind = Boxed ? Layout.TableWidthKind : 3;
    Page.RowDefWrite(0, cells, Left, Extra, Boxed, {}, Layout.Gap);
    for (const TCellText &c : Cells) {
      std::string begin, format;
      RtfParBegin(true, c.Align, 0, 0, true, begin);
      RtfCharFormat(true, c.Bold, true, 1, true, c.Size * 2, format);
      const std::string text = RtfLinesEscaped(c.Text);
      Page.Put(begin + format + (c.Underline ? "\\ul " + text + "\\ulnone " : text) + "\\cell }");
    }
    std::string end;
    RtfParBegin(true, L, 0, 0, true, end);
    // The repeated definition has to stand inside the last paragraph group, after its opening and
    // before \row, and to be the same as the one at the start of the row.
    if (DefAtEnd) {
      Page.Put(end);
      Page.RowDefWrite(0, cells, Left, Extra, Boxed, {}, Layout.Gap);
      Page.Put("\\row }");
    } else
      Page.Put(end + "\\row }");
  }

  TRtfPage &Page;
  const TLayout &Layout;
};

// The stored "1250.70" prints as "1251" in the rounded layout and as "1250.70" in the other, where
// the text is only trimmed.
std::string SumText(const TLayout &Layout, const std::string &Sum) {
  const std::string trimmed = StrTrim(Sum);
  return Layout.Rounded ? StrOfFloat(0, FloatOfStr(trimmed)) : trimmed;
}

// The chief accountant, then the head, each over a line to sign on; the date.
void Signatures2016(TRegisterPrint &Print, const TDsv3Requisites &q) {
  // The widths add up to 9667, as do the register table's columns in this layout and the 1162 +
  // 8505 of the date row, so with the same left edge of -28 all of them end at one right edge.
  const std::vector<int> widths = {3430, 283, 2268, 284, 3402};
  const std::vector<int> lined = {RtfBottom, RtfNoSides, RtfBottom, RtfNoSides, RtfBottom};
  const std::vector<int> open(5, RtfNoSides);
  const struct {
    const std::string &Job;
    const std::string (&Names)[3];
    const char *Caption;
  } signatories[] = {{q.BookJob, q.BookName, ""},
                     {q.BossJob, q.BossName, "(наименование должности руководителя)"}};
  for (const auto &s : signatories) {
    // The bottom borders of this row are the lines to sign on; the small captions come in a
    // second, borderless row right below.
    Print.Row(widths, lined, 2,
              {{C, 9, false, s.Job},
               {C, 9, false, ""},
               {C, 9, false, ""},
               {C, 9, false, ""},
               {C, 9, false, Dsv3ShortName(s.Names)}},
              -28);
    Print.Row(widths, open, 4,
              {{C, 7, false, s.Caption},
               {C, 7, false, ""},
               {C, 7, false, "(подпись)"},
               {C, 7, false, ""},
               {C, 7, false, "(расшифровка подписи)"}},
              -28);
    // Keeps the accountant's rows and the head's rows apart, so that they don't run together into
    // one table.
    Print.Page.ParWrite(18);
  }
  Print.Row({1162, 8505}, {RtfBottom, RtfNoSides}, 2,
            {{C, 9, false, q.Date}, {C, 9, false, "М.П."}}, -28);
  Print.Row({1162, 8505}, {RtfNoSides, RtfNoSides}, 4, {{C, 7, false, "Дата"}, {C, 7, false, ""}},
            -28);
}

// Captions over the values, the line to sign on between them; the seal's place and the date.
void Signatures2011(TRegisterPrint &Print, const TDsv3Requisites &q) {
  const std::vector<int> widths = {4017, 2520, 4140};
  const std::vector<int> open(3, RtfNoSides);
  const std::vector<int> under = {RtfNoSides, RtfBottom, RtfNoSides};
  const std::vector<int> over = {RtfNoSides, RtfTop, RtfNoSides};
  // The middle cell's line is given both as the bottom of the values row and as the top of the
  // empty row after it.
  const std::string wide = "\\trwWidth10677";
  const auto captions = [&](const char *Job) {
    Print.Row(widths, open, 4,
              {{C, 9, false, Job}, {C, 9, false, ""}, {C, 9, false, "Расшифровка подписи"}}, -57,
              wide);
  };
  const auto values = [&](const std::string &Job, const std::string(&Names)[3]) {
    Print.Row(
        widths, under, 4,
        {{C, 9, true, Job, true}, {C, 9, false, ""}, {C, 9, true, Dsv3ShortName(Names), true}}, -57,
        wide);
  };
  captions("Должность главного бухгалтера");
  values(q.BookJob, q.BookName);
  Print.Row(widths, over, 4, {{C, 9, false, ""}, {C, 9, false, ""}, {C, 9, false, ""}}, -57, wide);
  Print.Row(widths, open, 4, {{C, 9, false, ""}, {C, 9, false, ""}, {C, 9, false, ""}}, -57, wide);
  captions("Наименование должности руководителя");
  values(q.BossJob, q.BossName);
  // The two empty lines open a paragraph of their own: written straight after the last row
  // they kept its in-table state, and LibreOffice dropped them, so "М.П." stood right under
  // the head's name.
  std::string begin;
  RtfParBegin(true, L, 0, 0, false, begin);
  Print.Page.Put(begin + "\\par \\par }");
  begin.clear();
  RtfParTabsBegin(true, L, 2700, 0, 0, "", false, begin);
  Print.Page.Put(begin + "\\fs18 М.П.\\par \\par \\par }");
  Print.Par(L, 9, Value(q.Date) + "\\par дата");
}

} // namespace

// The pack number is trimmed and padded here, while Dsv3PersonFile takes it as it stands, so the
// two file names of one pack may begin differently.
std::string Dsv3PrintFile(const std::string &Folder, const std::string &Pack) {
  return PathSlashAdd(Folder) + pfr::PackNumberPad(StrTrim(Pack)) + "DSV3.rtf";
}

// Surname, then the first characters of the name and the patronymic, each with a point. The blank
// and the points are put in whatever the names hold: three empty names give " ..".
std::string Dsv3ShortName(const std::string (&Names)[3]) {
  return Names[0] + " " + StrLeft(Names[1], 1) + "." + StrLeft(Names[2], 1) + ".";
}

void Dsv3Rtf(TRtfPage &Page, TDsv3Print Layout, const TDsv3Requisites &Requisites,
             const std::vector<TDsv3Row> &Rows) {
  // Any value other than Layout2016 prints the 2011 layout.
  const TLayout &layout = Layout == TDsv3Print::Layout2016 ? Layout2016 : Layout2011;
  TRegisterPrint print(Page, layout);
  const TDsv3Requisites &q = Requisites;
  // A setting of the page that concerns its rows, so it is set before the first row is written.
  Page.RowsAtLeft = layout.RowsAtLeft;
  Page.HeadWrite(layout.Head);
  print.Par(L, 8, "Форма ДСВ-3\\par \\par ");
  std::string title;
  for (const char *line : layout.Title)
    title += RtfEscaped(line) + "\\par ";
  print.Par(C, 10, title);
  print.Par(L, 9,
            RtfEscaped(layout.RequisitesHeading) + "\\par Регистрационный номер ПФР " +
                Value(q.RegNumber) + "\\par ИНН " + Value(q.Inn) + "  КПП " + Value(q.Kpp) +
                "\\par Наименование организации (краткое) " + Value(q.ShortName) +
                "\\par Платежное поручение № " + Value(q.OrderNumber) + " от " +
                Value(q.OrderDate) + "\\par " + RtfEscaped(layout.OrderDoneLabel) + " " +
                Value(q.OrderDone) + "\\par Период уплаты " + Value(q.PaymentYear) + "\\par ");

  // One entry for each of the five columns, shared by the head, the persons and the totals.
  const std::vector<int> boxed(5, RtfSides);
  std::vector<TRegisterPrint::TCellText> head;
  for (const char *text : layout.Header)
    head.push_back({C, 7, false, text});
  // \trhdr makes a word processor repeat the row at the top of each page. Both head rows carry it,
  // as the repeated rows have to follow one another from the table's first row.
  const std::string headRow = layout.HeadRepeated ? "\\trhdr" : "";
  print.Row(layout.Widths, boxed, 2, head, layout.TableLeft, headRow, true);
  print.Row(layout.Widths, boxed, 2,
            {{C, 6, false, "1"},
             {C, 6, false, "2"},
             {C, 6, false, "3"},
             {C, 6, false, "4"},
             {C, 6, false, "5"}},
            layout.TableLeft, headRow, true);
  const int rowAlign = layout.Rounded ? 2 : 4;
  // The totals are kept in two ways at once: as number strings for the whole roubles and as
  // floating values for the kopecks. The layout decides after the loop which pair is printed.
  std::string employee = "0", employer = "0";
  long double employeeSum = 0, employerSum = 0;
  for (size_t i = 0; i < Rows.size(); ++i) {
    const TDsv3Row &row = Rows[i];
    // Adding the printed text keeps the column and its total in agreement: two sums of 10.40 print
    // as 10 and 10 in the 2016 layout and total 20, where the exact 20.80 would round to 21.
    const std::string a = SumText(layout, row[dfEmployeeSum]);
    const std::string b = SumText(layout, row[dfEmployerSum]);
    // The 2016 layout totals what it prints, the rounded roubles.
    employee = NumStrAdd(employee, a);
    employer = NumStrAdd(employer, b);
    // Each step goes through text with two decimals, so binary remainders can't pile up over a
    // long register: 0.1 + 0.2 is carried on as 0.30.
    employeeSum = FloatOfStr(StrOfFloat(2, employeeSum + FloatOfStr(a)));
    employerSum = FloatOfStr(StrOfFloat(2, employerSum + FloatOfStr(b)));
    // Trimmed from the inside out, so a missing part leaves no double blank: without a name, the
    // surname and the patronymic are still one blank apart.
    const std::string names =
        StrTrim(StrTrim(row[dfSurname]) + " " +
                StrTrim(StrTrim(row[dfName]) + " " + StrTrim(row[dfPatronymic])));
    print.Row(layout.Widths, boxed, rowAlign,
              {{C, 9, false, StrOfInt(int(i) + 1)},
               {L, 9, false, names},
               {C, 9, false, StrTrim(row[dfSnils])},
               {R, 9, false, a},
               {R, 9, false, b}},
              layout.TableLeft, "", true, layout.DefAtRowEnd);
  }
  // For the layout with kopecks the string totals are replaced by the floating ones, always with
  // two decimals, even where the rows were stored without them.
  if (!layout.Rounded) {
    employee = StrOfFloat(2, employeeSum);
    employer = StrOfFloat(2, employerSum);
  }
  // Written for an empty register too, with totals of zero.
  print.Row(layout.Widths, boxed, rowAlign,
            {{C, 9, false, ""},
             {L, 9, true, "В С Е Г О"},
             {C, 9, false, ""},
             {R, 9, true, employee},
             {R, 9, true, employer}},
            layout.TableLeft, "", true, layout.DefAtRowEnd);
  // Both columns together, taken from the totals just printed: 1200 and 300 give 1500. The whole
  // roubles are added as strings, the kopecks as numbers.
  const std::string amount = layout.Rounded
                                 ? NumStrAdd(employee, employer)
                                 : StrOfFloat(2, FloatOfStr(employee) + FloatOfStr(employer));
  print.Par(L, 9,
            RtfEscaped(layout.AmountLabel) + " " + Value(amount) + RtfEscaped(layout.AmountWord) +
                "\\par ");

  // Rounded also stands for the 2016 layout here, as it does for the rows' alignment; a further
  // layout would need a field of its own to choose its signatures.
  if (layout.Rounded)
    Signatures2016(print, q);
  else
    Signatures2011(print, q);
  // Ends the document that HeadWrite began, so nothing may be put on the page after it.
  Page.EndWrite();
}

} // namespace pfrrecords
