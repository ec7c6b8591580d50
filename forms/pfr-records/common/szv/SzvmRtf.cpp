/*
 * Prints the report as RTF from constant tables of rows, paragraphs and empty lines. TSzvmPrint
 * copies the report's values when it is built, then walks the tables and puts each value where a
 * cell asks for it. SzvmRtf sets the order: head, title, the person table split into pages with a
 * signature block after each part, then the end of the document.
 */
#include "forms/pfr-records/common/szv/SzvmRtf.h"

#include "forms/common/RtfPage.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <span>
#include <variant>

namespace pfrrecords {

namespace {

// A4 portrait, margins 1134 and 567, Arial by default, Normal at 10 pt.
const TRtfHeadEdition SzvmHead{.DefaultFont = 1,
                               .Fonts = RtfFontsTimesArial(),
                               .Page = RtfA4Portrait,
                               .NormalSize = 20,
                               .ExtraStyles = "",
                               .WhiteAgain = false,
                               .Title = "",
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

// The values a print cell may show.
enum TValue : int {
  // Lies outside the indexes of TSzvmPrint::Values, so a cell with it shows its own text.
  vNone = -1,
  vRegNum,
  vNameK,
  vInn,
  vKpp,
  vPeriod,
  vYear,
  vFormWord,
  vDate,
  // Sizes the Values array, so a new value goes before it and needs its line in the TSzvmPrint
  // constructor.
  vCount
};

// One cell: its width, the sides drawn, alignment, size in points, bold, and its text or
// value. A "\n" in a text is a paragraph break.
struct TCell {
  // The widths of each row in the tables below add up to 9667, which keeps the right edges in
  // line. For example, 595 + 5670 + 1701 + 1701 in the person table. Widening one cell means
  // narrowing another.
  int Width;
  int Sides = RtfNoSides;
  int Align = RtfAlignLeft;
  // In points; the writers double it because RTF counts character size in half-points, so 10
  // becomes 20.
  int Size = 10;
  bool Bold = false;
  const char *Text = "";
  // When set, it is printed in place of Text, which is why such cells carry an empty text.
  int Value = vNone;
};
struct TRow {
  int Height;
  std::vector<TCell> Cells;
};
struct TPar {
  int Align;
  int Size;
  bool Bold = false;
  bool Underline = false;
  const char *Text = "";
  // Any value but 0 makes ParWrite open the paragraph through RtfParTabsBegin, which takes the
  // indent.
  int FirstIndent = 0;
};
// Carries no data: Pieces turns it into a bare Page.ParWrite call.
struct TEmpty {};
using TPiece = std::variant<TRow, TPar, TEmpty>;

// All are plain ints, so the compiler does not notice a swap: in a TCell the sides come second and
// the alignment third.
constexpr int L = RtfAlignLeft, C = RtfAlignCentre, R = RtfAlignRight, B = RtfBottom, T = RtfTop;

// clang-format off
const TPiece Title[] = {
    TRow{0, {{6265, 0, L, 7}, {3402, 0, R, 7, false,
             "Приложение\nУтверждена постановлением Правления ПФР\nот 1 февраля 2016 г. N 83п"}}},
    TPar{L, 10, false, true, "Форма СЗВ-М"},
    TPar{C, 10, true, false, "Сведения о застрахованных лицах"},
    TEmpty{},
    TPar{L, 10, false, false, "1. Реквизиты страхователя (заполняются обязательно):"},
    TRow{340, {{3430, 0, L, 10, false, "Регистрационный номер в ПФР"},
               {2268, B, C, 10, true, "", vRegNum}, {3969}}},
    TRow{340, {{2863, 0, L, 10, false, "Наименование (краткое)"},
               {6804, B, L, 10, true, "", vNameK}}},
    TRow{340, {{595, 0, L, 10, false, "ИНН"}, {1701, B, C, 10, true, "", vInn},
               {1134, 0, R, 10, false, "КПП"}, {1701, B, C, 10, true, "", vKpp}, {4536}}},
    TEmpty{},
    TRow{340, {{2296, 0, L, 10, false, "2. Отчетный период"}, {567, B, C, 10, true, "", vPeriod},
               {2268, 0, R, 10, false, "календарного года"}, {1134, B, C, 10, true, "", vYear},
               {3402, 0, L, 10, false, "(заполняется обязательно)"}}},
    TPar{L, 8, false, false,
         "(01 - январь, 02 - февраль, 03 - март, 04 - апрель, 05 - май, 06 - июнь, 07 - июль, "
         "08 - август, 09 - сентябрь, 10 - октябрь, 11 - ноябрь, 12 - декабрь)"},
    TEmpty{},
    TRow{340, {{2296, 0, L, 10, false, "3. Тип формы (код)"},
               {1134, B, C, 10, true, "", vFormWord},
               {6237, 0, L, 10, false,
                "(заполняется обязательно одним из кодов: \"исхд\", \"доп\", \"отмн\")"}}},
    TPar{L, 8, false, false,
         "\"исхд\" - исходная форма, впервые подаваемая страхователем о застрахованных лицах за "
         "данный отчетный период\n\"доп\" - дополняющая форма, подаваемая с целью дополнения "
         "ранее принятых ПФР сведений о застрахованных лицах за данный отчетный период\n\"отмн\" "
         "- отменяющая форма, подаваемая с целью отмены ранее неверно поданных сведений о "
         "застрахованных лицах за указанный отчетный период"},
    TEmpty{},
    TPar{L, 10, false, false, "4. Сведения о застрахованных лицах:"},
    TPar{L, 8, false, false,
         "(указываются данные о застрахованных лицах - работниках, с которыми 'в отчетном "
         "периоде заключены, продолжают действовать или прекращены трудовые договоры, "
         "гражданско-правовые договоры, предметом которых является выполнение работ, оказание "
         "услуг, договоры авторского заказа, договоры об отчуждении исключительного права на "
         "произведения науки, литературы, искусства, издательские лицензионные договоры, "
         "лицензионные договоры о предоставлении права использования произведения науки, "
         "литературы, искусства)", 567},
};

// Has the same four widths as PersonRow, so the headings stand over their columns. It is written
// again at the top of each later page.
const TRow PersonHead{340, {
    {595, RtfSides, C, 7, false, "№ п/п"},
    {5670, RtfSides, C, 7, false,
     "Фамилия, имя, отчество (при наличии) застрахованного лица (заполняются в именительном "
     "падеже)"},
    {1701, RtfSides, C, 7, false,
     "Страховой номер индивидуального лицевого счета (заполняется обязательно)"},
    {1701, RtfSides, C, 7, false,
     "ИНН (заполняется при наличии у страхователя данных об ИНН физического лица)"}}};

// Bottom sides in one row and top sides in the next meet to form the lines to write on, with the
// captions beneath them. Only the date is filled from the report.
const TPiece Signature[] = {
    TEmpty{},
    TRow{284, {{3430, B, C, 8}, {850, 0, C, 8}, {1701, B, C, 8}, {851, 0, C, 8}, {2835, B, C, 8}}},
    TRow{284, {{3430, T, C, 8, false, "Наименование должности руководителя"}, {850, 0, C, 8},
               {1701, T, C, 8, false, "(Подпись)"}, {851, 0, C, 8},
               {2835, T, C, 8, false, "(Ф.И.О.)"}}},
    TEmpty{},
    TRow{284, {{1162, 0, C, 10, false, "Дата"}, {1701, B, C, 10, true, "", vDate},
               {1701, 0, C, 10, false, "М.П."}, {5103, 0, C, 10}}},
    TRow{284, {{1162, 0, C, 8, false, "(ДД.ММ.ГГГГ.)"}, {1701, T, C, 8}, {1701, 0, C, 8,
               false, "(при ее наличии)"}, {5103, 0, C, 8}}},
};
// clang-format on

class TSzvmPrint {
public:
  // Page is kept by reference and must outlive the printer, while the values are copies.
  TSzvmPrint(TRtfPage &Page, const TSzvmReport &Report) : Page(Page) {
    Values[vRegNum] = Report.RegNum;
    Values[vNameK] = Report.NameK;
    Values[vInn] = Report.Inn;
    // Follows the same condition as the "КПП" element of the electronic document: for an insurer
    // type other than "1" the cell stays empty even if the report holds a KPP.
    Values[vKpp] = Report.InsurerType == "1" ? Report.Kpp : "";
    Values[vPeriod] = Report.Period;
    Values[vYear] = Report.Year;
    Values[vFormWord] = SzvmFormWord(Report.FormType);
    Values[vDate] = Report.DateText;
  }

  // The final branch takes whatever is neither a row nor a paragraph, so a new kind of piece needs
  // its own test before it, or it would print as an empty line.
  void Pieces(std::span<const TPiece> List) {
    for (const TPiece &piece : List) {
      if (const auto *row = std::get_if<TRow>(&piece))
        RowWrite(*row, {});
      else if (const auto *par = std::get_if<TPar>(&piece))
        ParWrite(*par);
      else
        Page.ParWrite();
    }
  }

  // Each cell takes the first source that applies: the entry of Texts at its position, then its
  // Value, then its fixed Text. An empty entry still counts, so a person without an INN gets an
  // empty cell. Title, heading and signature rows pass an empty list and fall through to the other
  // two.
  void RowWrite(const TRow &Row, const std::vector<std::string> &Texts) {
    std::vector<TRtfCell> cells;
    for (const TCell &c : Row.Cells)
      cells.push_back({c.Width, c.Sides});
    // The row definition, with widths and sides, has to come before the cell contents in RTF.
    Page.RowDefWrite(Row.Height, cells);
    for (size_t k = 0; k < Row.Cells.size(); ++k) {
      const TCell &c = Row.Cells[k];
      std::string begin, format;
      RtfParBegin(true, c.Align, 0, 0, true, begin);
      RtfCharFormat(true, c.Bold, true, 1, true, c.Size * 2, format);
      // Report values go through RtfEscaped; only the fixed texts go through RtfLinesEscaped,
      // which serves their "\n" paragraph breaks.
      const std::string text = k < Texts.size()   ? RtfEscaped(Texts[k])
                               : c.Value != vNone ? RtfEscaped(Values[c.Value])
                                                  : RtfLinesEscaped(c.Text);
      Page.Put(begin + format + text + "\\cell }");
    }
    std::string end;
    RtfParBegin(true, RtfAlignLeft, 0, 0, true, end);
    Page.Put(end + "\\row }");
  }

  TRtfPage &Page;

private:
  void ParWrite(const TPar &Par) {
    std::string begin, format;
    if (Par.FirstIndent != 0)
      RtfParTabsBegin(true, Par.Align, 0, 0, Par.FirstIndent, "", false, begin);
    else
      RtfParBegin(true, Par.Align, 0, 0, false, begin);
    RtfCharFormat(true, Par.Bold, true, 1, true, Par.Size * 2, format);
    const std::string text = RtfLinesEscaped(Par.Text);
    // The space after each control word ends it and is not printed; without it a following letter
    // could be read as part of the word.
    Page.Put(begin + format + (Par.Underline ? "\\ul " + text + "\\ulnone " : text) + "\\par }");
  }

  // Indexed by TValue and filled completely in the constructor.
  std::string Values[vCount];
};

// Holds layout only: RowWrite gets four texts for it, in column order: number, full name, SNILS,
// INN.
const TRow PersonRow{454,
                     {{595, RtfSides, C, 10, true},
                      {5670, RtfSides, L, 10, true},
                      {1701, RtfSides, C, 10, true},
                      {1701, RtfSides, C, 10, true}}};

} // namespace

// Compares the whole code, so "2" gives "доп" while "02" or a code with a space gives an empty
// word and an empty cell in the form.
std::string SzvmFormWord(const std::string &FormType) {
  if (FormType == "1")
    return "исхд";
  if (FormType == "2")
    return "доп";
  if (FormType == "3")
    return "отмн";
  return {};
}

// Traced by count: 15 persons fill one page, 16 put one person on a second, 42 fill two pages (15
// + 27), and 43 need a third. With no persons the loop does not run, and the heading is followed
// directly by the signature.
void SzvmRtf(TRtfPage &Page, const TSzvmReport &Report) {
  TSzvmPrint print(Page, Report);
  Page.HeadWrite(SzvmHead);
  print.Pieces(Title);
  print.RowWrite(PersonHead, {});
  const size_t n = Report.Persons.size();
  int onPage = 0, allowance = SzvmFirstPageRows;
  for (size_t i = 0; i < n; ++i) {
    // The first page's heading is already written before the loop, so only a row that opens a
    // later page repeats it.
    if (i > 0 && onPage == 0)
      print.RowWrite(PersonHead, {});
    // A copy, because the report is const and the surname must lose its marks before
    // PersonFullName joins the name.
    TPerson p = Report.Persons[i];
    // Without the list's marks: they are no part of the name (fault mended, SurnameUnmarked).
    p[pfSurname] = SurnameUnmarked(p[pfSurname]);
    print.RowWrite(PersonRow, {StrOfInt(int(i) + 1), PersonFullName(p), p[pfSnils], p[pfInn]});
    // The second condition leaves the last page to the code after the loop. Without it, exactly 15
    // persons would give a second page with a signature and no rows.
    if (++onPage == allowance && i + 1 < n) {
      Page.ParWrite();
      print.Pieces(Signature);
      Page.PageWrite();
      onPage = 0;
      // Set at every break, though only the first one changes it, from 15 to 27.
      allowance = SzvmPageRows;
    }
  }
  Page.ParWrite();
  print.Pieces(Signature);
  Page.EndWrite();
}

} // namespace pfrrecords
