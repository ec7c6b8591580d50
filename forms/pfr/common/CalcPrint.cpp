/*
 * Prints an RSV-1 calculation from its open window into an RTF file. CalcPrintRun checks the
 * window and has CalcPagesWrite called on the page; one TCalcPrint then writes the title and the
 * sections, taking values from the edits, the row stores and the pack registers. What differs
 * between editions comes in as data in TCalcPrintEdition. Tables go out through HeaderWrite and
 * RowWrite, and most figures through Formed. The sections share the page counter and the PageEnded
 * flag, so the title has to be written before them.
 */
#include "forms/pfr/common/CalcPrint.h"

#include <span>

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcRows.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/PfrXml.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace pfr {

// Writes one table row: the cell layout when Define is set, then the texts. Size is the row's font
// size, and a cell with a nonzero Size of its own overrides it. With Define false only the texts
// go out, so such a row relies on the definition written before it. Height, Left, Extra and
// EdgesFrom matter only together with Define.
void RowWrite(TRtfPage &P, int Height, const TCells &Cells, int Size, int Left, bool Define,
              const std::string &Extra, std::optional<int> EdgesFrom) {
  if (Define) {
    std::vector<TRtfCell> defs;
    for (const TCell &c : Cells)
      defs.push_back({.Width = c.Width, .Sides = c.Sides, .Merge = c.Merge});
    P.RowDefWrite(Height, defs, Left, Extra, true, EdgesFrom);
  }
  std::vector<TRtfCellText> texts;
  for (const TCell &c : Cells)
    texts.push_back({c.Align, c.Size ? c.Size : Size, c.Bold, c.Text, -1, c.Line});
  // A row without a Lines cell goes out in one call. One such cell is enough to send all the row's
  // cells through LinesCellWrite, and the TextCellsWrite after them gets an empty list because the
  // cells are already out.
  if (std::none_of(Cells.begin(), Cells.end(), [](const TCell &c) { return c.Lines; })) {
    P.TextCellsWrite(texts);
    return;
  }
  for (const TRtfCellText &t : texts)
    P.LinesCellWrite(t);
  P.TextCellsWrite({});
}

// Writes the heading rows of a table and below them the row of column numbers. Columns holds the
// finest division of the table, which the upper rows may join into wider cells, so it has to add
// up to the same width as each of the Rows.
void HeaderWrite(TRtfPage &P, const THeader &H) {
  // The first row is recognised by its address, so FirstHeight goes to it alone even when another
  // row has equal cells. A negative FirstHeight leaves Height for all of them.
  for (const TCells &row : H.Rows)
    RowWrite(P, &row == &H.Rows.front() && H.FirstHeight >= 0 ? H.FirstHeight : H.Height, row,
             H.Size, H.Left, true, {}, H.EdgesFrom);
  // Six entries in Columns give cells numbered 1 to 6; the numbers come from the position and are
  // not stored in the header.
  TCells numbers;
  for (size_t c = 0; c < H.Columns.size(); ++c)
    numbers.push_back({.Width = H.Columns[c], .Text = StrOfInt(int32_t(c + 1))});
  // A negative NumbersHeight falls back to Height and a zero NumberSize to Size.
  RowWrite(P, H.NumbersHeight < 0 ? H.Height : H.NumbersHeight, numbers,
           H.NumberSize ? H.NumberSize : H.Size, H.Left, true, {}, H.EdgesFrom);
}

// Gives a stored text its printed shape. Money, Count and Share are parsed and written by the
// edition's number rules with 2, 0 and 5 decimals, so the same 12.5 has two decimals as Money and
// five as Share. Whole goes through IntOfStr and StrOfInt and does not use those rules. Text is
// not parsed at all, only trimmed, which is how the letters in fixed cells get through.
std::string Formed(const TCalcForm &F, TForm Form, const std::string &Text) {
  const TLxNumRules &n = F.Edition.Numbers;
  switch (Form) {
  case TForm::Money:
    return n.StrOfFloat(2, n.FloatOfStr(Text));
  case TForm::Count:
    return n.StrOfFloat(0, n.FloatOfStr(Text));
  case TForm::Whole:
    return StrOfInt(IntOfStr(Text));
  case TForm::Share:
    return n.StrOfFloat(5, n.FloatOfStr(Text));
  case TForm::Text:
    break;
  }
  return StrTrim(Text);
}

// Reads one letter of a row's Forms string, which has a letter for each value column: in "MTTMMM"
// the first and the last three columns are money and the two between are text. Any letter other
// than M, C and S, T among them, gives text.
TForm FormOf(char Letter) {
  return Letter == 'M'   ? TForm::Money
         : Letter == 'C' ? TForm::Count
         : Letter == 'S' ? TForm::Share
                         : TForm::Text;
}

// Reads one letter of an Aligns string. C means centre here but a count in Forms, so the two
// strings must not change places. Any letter other than L and C aligns right.
int AlignOf(char Letter) {
  return Letter == 'L' ? RtfAlignLeft : Letter == 'C' ? RtfAlignCentre : RtfAlignRight;
}

// A run of fixed words for a boxed row. Lines is set on every label, since some of the title's
// texts hold "\n", as the legal header's does.
TRtfRun Label(int Width, const char *Text, int Size, int Align, int Sides, bool Bold) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = Bold,
          .Lines = true};
}

const char *const CalcMonths1Name = "в том числе за последние три месяца отчетного периода";

namespace {

const char *const Rub = "(руб. коп.)";
const char *const Name = "Наименование показателя";
const char *const CodeOfRow = "Код строки";
const char *const SinceStart = "Всего с начала расчетного периода";
const char *const LastThree = CalcMonths1Name;

using namespace title;

} // namespace

// The row that opens the title page: the filing rule on the left, the edition's approval text on
// the right. The two cells are 5344 and 4510 wide, which gives the 9854 of the preferred width, so
// a change to either cell has to be repeated in Extra. Lined false also applies
// CalcLegalHeaderUnlined.
TRtfBoxRow CalcLegalHeader(const char *Approval, bool Lined) {
  TRtfBoxRow top = RowOf(0, {Label(5344,
                                   "Представляется не позднее 15-го числа\n"
                                   "второго календарного месяца, следующего за отчетным\n"
                                   "периодом, в территориальный орган Пенсионного фонда\n"
                                   "Российской Федерации (далее ПФР) по месту регистрации",
                                   14, RtfAlignLeft),
                             Label(4510, Approval, 14)});
  CalcLegalHeaderAt57(top);
  // Its preferred width, the two cells'.
  top.Extra = "\\trwWidth9854";
  if (!Lined)
    CalcLegalHeaderUnlined(top);
  return top;
}

void CalcLegalHeaderAt57(TRtfBoxRow &Row) {
  // RtfRowDef sets a row 28 twips left of what it is given.
  Row.Left = -57 + 28;
  // Left is handed over as -57 + 28 = -29; the further 28 to the left bring the row to -57, the
  // value that EdgesFrom takes directly.
  Row.EdgesFrom = -57;
}

// Changes the runs the row already has, so it has to be called after they are in place; a run
// added later would keep its own vertical alignment.
void CalcLegalHeaderUnlined(TRtfBoxRow &Row) {
  Row.Gap = 57;
  Row.RowBorders = false;
  for (TRtfRun &run : Row.Runs)
    run.VAlign = 4;
}

// Lists the blocks that open the title page in the order they print. Nothing is written here:
// Title walks the list later.
std::vector<TBlock> CalcTitleOpening(TRtfBoxRow Legal) {
  std::vector<TBlock> b;
  b.push_back(BlockRow(std::move(Legal)));
  b.push_back(BlockPar("Форма РСВ-1 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight}));
  // Carries no text. When Title reaches this block it writes the page head as page 1, so the
  // block's place in the list decides where the head stands on the sheet.
  b.push_back({.Kind = TBlock::Head});
  b.push_back(Gap);
  b.push_back(BlockPar("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(BlockPar(
      "по начисленным и уплаченным страховым взносам на обязательное пенсионное страхование в "
      "Пенсионный фонд Российской Федерации и на обязательное медицинское страхование в "
      "Федеральный фонд обязательного медицинского страхования плательщиками страховых "
      "взносов, производящими выплаты и иные вознаграждения физическим лицам",
      {.Size = 18, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(Gap);
  return b;
}

// Builds the whole title page as blocks, from the opening down to the footnote. A box run names
// its value by an index such as vKorrect, and Title passes the list of values along with each row.
// The blocks and TitleValues therefore have to agree on the indexes and on the lengths: the three
// boxes of vKorrect take the three characters that PaddedNumber makes for it.
std::vector<TBlock> CalcTitleBlocks(const TCalcTitleWords &W) {
  {
    // The 2015 form's legal header stands without row lines, its cells as the other rows'.
    TRtfBoxRow legal = CalcLegalHeader(W.Approval, true);
    legal.RowBorders = false;
    std::vector<TBlock> b = CalcTitleOpening(std::move(legal));
    b.push_back(BlockRow(RowOf(
        340, {Label(2011, W.NumberLabel), Boxes(3, vKorrect), Label(2300, "Отчетный период (код)"),
              Boxes(1, vPeriod), Space(1100), Label(2000, "Календарный год"), Boxes(4, vYear)})));
    b.push_back(BlockRow(RowOf(
        0, {Label(2863, W.NumberHint, 12),
            Label(3402, "(3-1 квартал, 6-полугодие, 9-9 месяцев, 0-год)", 12), Space(3402)})));
    b.push_back(Gap);
    b.push_back(BlockRow(RowOf(340, {Label(2011, W.ReasonLabel), Boxes(1, vKorrTip),
                                     Label(5000, "Прекращение деятельности"), Boxes(1, vLikvid)})));
    b.push_back(Gap);
    b.push_back(BlockRow(RowOf(425, {Wide(9667, vFirmName)})));
    b.push_back(
        BlockRow(RowOf(0, {Label(9667,
                                 "наименование организации, обособленного подразделения / Ф. И. О. "
                                 "индивидуального предпринимателя, физического лица",
                                 12, RtfAlignCentre, RtfTop)})));
    b.push_back(Gap);
    // Three pairs of boxes with a dot between the pairs make 2 + 1 + 2 + 1 + 2 = 8 places for
    // vOKVED, the length to which TitleValues fills that value.
    b.push_back(BlockRow(RowOf(340, Runs(Label(600, "ИНН"), Boxes(12, vINN, 255), Space(300),
                                         Label(1600, "Код по ОКВЭД"), Boxes(2, vOKVED, 255),
                                         Dot(vOKVED, 255), Boxes(2, vOKVED, 255), Dot(vOKVED, 255),
                                         Boxes(2, vOKVED, 255), Space(1062)))));
    b.push_back(BlockRow(
        RowOf(340, {Label(600, "КПП"), Boxes(9, vKPP, 255), Space(1065),
                    Label(2200, "Номер контактного телефона", 12), Boxes(14, vTel, 255)})));
    // The six boxes of each count match the six characters to which TitleValues pads vZFace and
    // vSrChisl.
    b.push_back(BlockRow(
        RowOf(340, {Label(3800, "Количество застрахованных лиц, на которых представлены сведения о "
                                "сумме выплат и иных вознаграждений и/или страховом стаже"),
                    Boxes(6, vZFace), Label(2000, "Среднесписочная численность"),
                    Boxes(6, vSrChisl), Space(459)})));
    b.push_back(BlockRow(
        RowOf(340, {Label(400, "На"), Boxes(6, vPage), Label(1100, "страницах", 16, RtfAlignLeft),
                    Label(3300, "с приложением подтверждающих документов или их копий на"),
                    Boxes(3, vList), Label(1311, "листах", 16, RtfAlignLeft)})));
    b.push_back(Gap);
    // From here the page is split into a left part of 5131 for the payer and a right part of 4536
    // for the fund's clerk, 9667 together. The left label draws its right side and the right label
    // its left side, so the line between the parts depends on both keeping these widths.
    b.push_back(BlockRow(RowOf(
        0,
        {Label(5131, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
               16, RtfAlignCentre, RtfTop | RtfRight, true),
         Label(4536, "Заполняется работником ПФР\nСведения о представлении расчета", 16,
               RtfAlignCentre, RtfTop | RtfLeft)})));
    b.push_back(Divider);
    // TitleValues puts nothing under vEmpty: these boxes belong to the clerk's part of the page.
    b.push_back(BlockRow(
        RowOf(340, {Space(300), Boxes(1, vPlat),
                    Label(4547,
                          "1 - плательщик страховых взносов,\n2 - представитель плательщика "
                          "страховых взносов\n3 - правопреемник",
                          12, RtfAlignLeft),
                    Label(2835, "Данный расчет представлен (код)"), Boxes(2, vEmpty)})));
    b.push_back(Divider);
    b.push_back(
        BlockRow(RowOf(340, {Wide(5131, vFIO1, RtfAlignLeft), Label(600, "на"), Boxes(6, vEmpty),
                             Label(1500, "страницах", 16, RtfAlignLeft)})));
    b.push_back(BlockRow(
        RowOf(0, {Label(5131,
                        "(Ф.И.О. руководителя организации, индивидуального предпринимателя, "
                        "физического лица, представителя плательщика страховых взносов - "
                        "физического лица)",
                        12, RtfAlignCentre),
                  Space(4536)})));
    b.push_back(BlockRow(RowOf(340, {Wide(5131, vUpolnUL, RtfAlignLeft), Space(4536)})));
    b.push_back(BlockRow(
        RowOf(0, {Label(5131,
                        "(наименование организации, представителя плательщика страховых взносов - "
                        "юридического лица)",
                        12, RtfAlignCentre),
                  Label(4536, "с приложением подтверждающих", 16, RtfAlignLeft)})));
    b.push_back(BlockRow(RowOf(340, {Space(5131), Label(2800, "документов или их копий на"),
                                     Boxes(3, vEmpty), Label(884, "листах", 16, RtfAlignLeft)})));
    // After 600, 1191 and 500 the left part of 5131 has 2840 left for the boxes of DateBoxes; the
    // Space of 4536 then fills the right part.
    b.push_back(BlockRow(RowOf(340, Runs(Label(600, "Подпись"), Space(1191, RtfBottom),
                                         Label(500, "Дата"), DateBoxes(vDate), Space(4536)))));
    b.push_back(
        BlockRow(RowOf(0, {Space(600), Label(1191, "М.П.", 16, RtfAlignCentre), Space(7876)})));
    b.push_back(BlockRow(
        RowOf(340, Runs(Label(5131,
                              "Документ, подтверждающий полномочия представителя плательщика "
                              "страховых взносов",
                              16, RtfAlignLeft),
                        Label(1696, "Дата представления расчета <*>"), DateBoxes(vClerkDate)))));
    b.push_back(BlockRow(RowOf(340, {Wide(5131, vDoc, RtfAlignLeft), Space(300),
                                     Space(2000, RtfBottom), Space(236), Space(2000, RtfBottom)})));
    b.push_back(
        BlockRow(RowOf(0, {Space(5131), Space(300), Label(2000, "(Ф.И.О.)", 12, RtfAlignCentre),
                           Space(236), Label(2000, "(Подпись)", 12, RtfAlignCentre)})));
    // The form's footnote paragraph keeps its style, in Arial 6 pt.
    b.push_back(BlockPar(W.Footnote, {.Size = 12, .Style = 15}));
    return b;
  }
}

namespace {

// The heading shared by the tables that show a total and three months. The name and code widths
// have to add up to 5131, as 4564 + 567 and 4281 + 850 both do; four columns of 1134 then bring
// the table to 9667. The upper cell of 3402 spans the three months. A 1 after a text starts a
// vertical merge, and Under continues it in the next row.
THeader Header3Months(int Size, int NameWidth, int CodeWidth) {
  return {.Size = Size,
          .Rows = {{{NameWidth, Name, 1},
                    {CodeWidth, CodeOfRow, 1},
                    {1134, SinceStart, 1},
                    {3402, LastThree}},
                   {Under(NameWidth),
                    Under(CodeWidth),
                    Under(1134),
                    {1134, "1 месяц"},
                    {1134, "2 месяц"},
                    {1134, "3 месяц"}}},
          .Columns = {NameWidth, CodeWidth, 1134, 1134, 1134, 1134}};
}

const char *const Columns3To6[] = {"K3", "K4", "K5", "K6"};

// The names of the five rows of a 2.2 or 2.3 table and of a 2.4 group, the fifth a count.
const char *const NamesOfFive[] = {
    "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц",
    "Сумма, не подлежащая обложению страховыми взносами",
    "База для начисления страховых взносов по дополнительному тарифу (с. %1 - с. %2)",
    "Начислено страховых взносов по дополнительному тарифу, всего",
    "Количество физических лиц, с выплат которым начислены страховые взносы"};

// Fills the codes of the group's first two rows into one of the five names. With First "220" and
// Second "221" the third name ends in "(с. 220 - с. 221)". The other four have no marks and come
// back unchanged. At has to lie between 0 and 4.
std::string NameOfFive(int At, const char *First, const char *Second) {
  std::string name = NamesOfFive[At];
  if (const size_t p = name.find("%1"); p != std::string::npos)
    name.replace(p, 2, First);
  if (const size_t p = name.find("%2"); p != std::string::npos)
    name.replace(p, 2, Second);
  return name;
}

const char *const Classes24[] = {"Класс условий труда - опасный, подкласс условий труда - 4",
                                 "Класс условий труда - вредный, подкласс условий труда - 3.4",
                                 "Класс условий труда - вредный, подкласс условий труда - 3.3",
                                 "Класс условий труда - вредный, подкласс условий труда - 3.2",
                                 "Класс условий труда - вредный, подкласс условий труда - 3.1"};

const char *const Basis24[] = {"результатов спецоценки -", "результатов аттестации рабочих мест -",
                               "результатов спецоценки и результатов аттестации рабочих мест -"};

// The cells add up to 595 + 1701 + 1701 + 1134 + 4536 = 9667, and the rows that Section25 writes
// for the register "Ihod" repeat these widths as numbers, so both places have to change together.
const THeader Header251{
    .Size = 12,
    .Rows = {{{595, "N п/п"},
              {1701, "Сведения о базе для начисления страховых взносов на обязательное пенсионное "
                     "страхование с сумм выплат и иных вознаграждений, не превышающих предельную "
                     "величину базы для начисления страховых взносов, содержащиеся в пачке "
                     "документов (руб. коп.)"},
              {1701, "Сведения о начисленных страховых взносах с сумм, не превышающих предельную "
                     "величину базы для начисления страховых взносов, содержащихся в пачке "
                     "документов (руб. коп.)"},
              {1134, "Сведения о количестве застрахованных лиц в пачке документов"},
              {4536, "Имя файла (номер пачки документов)"}}},
    .Columns = {595, 1701, 1701, 1134, 4536}};

const char *const Amounts4[] = {"R4_ПФ",   "R4_ПФп",  "R4_ПФс",   "R4_ПФс568000", "R4_ПФн",
                                "R4_ПФч1", "R4_ПФч2", "R4_ПФч21", "R4_ОМС"};

// A heading of three levels. The 2550 of the certificates splits into two columns of 1275, and the
// 4536 of the payments into a total of 1134 and three months under 3402. Section5 writes its rows
// with the same numbers, which it does not take from here.
THeader Header5(int Size) {
  return {.Size = Size,
          .Rows = {{{454, "№ п/п", 1},
                    {2127, "Фамилия, имя, отчество обучающегося", 1},
                    {2550, "Сведения из справки (номер, дата) <*>"},
                    {4536, "Суммы выплат и иных вознаграждений в пользу обучающегося"}},
                   {Under(454),
                    Under(2127),
                    {1275, "подтверждающие членство в студенческом отряде", 1},
                    {1275, "подтверждающие очную форму обучения", 1},
                    {1134, "всего с начала расчетного периода", 1},
                    {3402, LastThree}},
                   {Under(454),
                    Under(2127),
                    Under(1275),
                    Under(1275),
                    Under(1134),
                    {1134, "1 месяц"},
                    {1134, "2 месяц"},
                    {1134, "3 месяц"}}},
          .Columns = {454, 2127, 1275, 1275, 1134, 1134, 1134, 1134}};
}
const char *const Amounts5[] = {"R5_У", "R5_1", "R5_2", "R5_3"};

// A certificate: its number as stored, " от " and its date, the whole trimmed.
std::string Certificate(const std::string &Number, const std::string &YMD) {
  // The word "от" is joined in whether or not a side is blank, and the outer trim then removes
  // only the blanks at the ends: a number alone leaves "12 от".
  return StrTrim(Number + " от " + StrTrim(YMDToDateText(YMD, "")));
}

} // namespace

THeader CalcHeader21() { return Header3Months(14, 4564, 567); }
THeader CalcHeader24() { return Header3Months(14, 4564, 567); }

// The rows of section 1 in printed order. Forms and Aligns each hold six letters, which Section1
// picks by the position of the value column, so a string may not be shorter than the edition's
// Section1Columns. The wording of row 120 comes from the caller.
std::vector<TCalcRow1> CalcPrintRows1(const char *Name120) {
  return {
      {"100",
       "Остаток страховых взносов, подлежащих уплате на начало расчетного периода (+) "
       "задолженность, (-) переплата",
       TCalcRow1::Plain, "MMMMMM", "RRRRRR"},
      {"110", "Начислено страховых взносов с начала расчетного периода", TCalcRow1::Plain, "MTTMMM",
       "RCCRRR"},
      {"111", "1 месяц", TCalcRow1::Month, "TTTTTT", "RCCRRR"},
      {"112", "2 месяц", TCalcRow1::Month, "TTTTTT", "RCCRRR"},
      {"113", "3 месяц", TCalcRow1::Month, "TTTTTT", "RCCRRR"},
      {"114", "Итого подлежит уплате за последние 3 месяца (с.111 + с.112 + с.113)",
       TCalcRow1::Plain, "MTTMMM", "RCCRRR"},
      {"120", Name120, TCalcRow1::Plain, "TTTTTT", "RRRRRR"},
      {"121",
       "в том числе с сумм, превышающих предельную величину базы для начисления страховых "
       "взносов",
       TCalcRow1::Plain, "MMTTTT", "RRCCCC"},
      {"130", "Всего к уплате (с.100+с.110+с.120)", TCalcRow1::Plain, "MMMMMM", "RRRRRR"},
      {"140", "Уплачено с начала расчетного периода, всего", TCalcRow1::Plain, "MMMMMM", "RRRRRR"},
      {"141", "1 месяц", TCalcRow1::PaidMonth, "MMMMMM", "RRRRRR"},
      {"142", "2 месяц", TCalcRow1::PaidMonth, "MMMMMM", "RRRRRR"},
      {"143", "3 месяц", TCalcRow1::PaidMonth, "MMMMMM", "RRRRRR"},
      {"144", "Итого уплачено за последние 3 месяца (с.141 + с.142 + с.143)", TCalcRow1::Plain,
       "MMMMMM", "RRRRRR"},
      {"150",
       "Остаток страховых взносов, подлежащих уплате на конец отчетного периода (с.130 - с.140) "
       "(+) задолженность, (-) переплата",
       TCalcRow1::Plain, "MMMMMM", "RRRRRR"},
  };
}

namespace {
const char *const Charged21 = "Начислено страховых взносов на обязательное пенсионное страхование";
} // namespace

// Rows 205 and 206 both take their name from Charged21 and differ in the part beside it. Section21
// merges neighbouring rows with a part and an equal name, so the two have to stay next to each
// other with the same text.
std::pair<const char *, std::vector<TCalcRow21>> CalcPrintPension21() {
  return {
      "На обязательное пенсионное страхование",
      {{"200", "200", "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц"},
       {"201", "201",
        "Сумма выплат и иных вознаграждений, не подлежащих обложению страховыми взносами"},
       {"202", "202", "Сумма расходов, принимаемых к вычету"},
       {"203", "203",
        "Сумма выплат и иных вознаграждений, превышающих предельную величину базы для "
        "начисления страховых взносов"},
       {"204", "204",
        "База для начисления страховых взносов, не превышающая предельную величину "
        "(с.200 - с.201 - с.202 - с.203)"},
       {"205", "205", Charged21, true,
        "с сумм, не превышающих предельную базу для начисления страховых взносов"},
       {"206", "206", Charged21, true,
        "с сумм, превышающих предельную величину базы для начисления страховых взносов"},
       {"207", "207", "Количество физических лиц, с выплат которым исчислены страховые взносы"},
       {"208", "208",
        "Количество физических лиц, с выплат которым исчислены страховые взносы, в том числе "
        "в сумме, превышающей предельную величину базы для начисления страховых взносов"}}};
}

namespace {

// ---------------------------------------------------------------------------------------------
// The reduced tariff's tables the editions share: IT companies, simplified taxation and
// non-profit organisations on simplified taxation.

const TCalcRow3 Rows31[] = {
    {"341", "Среднесписочная численность работников (человек)", "CC"},
    {"342",
     "Сумма доходов, определяемая в соответствии со статьей 248 Налогового кодекса Российской "
     "Федерации, всего (руб.)",
     "CC"},
    {"343",
     "Доля доходов от реализации экземпляров программ для ЭВМ, баз данных, передачи прав на "
     "них, оказания услуг (выполнения работ) по их разработке, адаптации и модификации (%)",
     "SS"},
    {"344",
     "Сумма доходов от реализации экземпляров программ для ЭВМ, баз данных, передачи прав на "
     "них, оказания услуг (выполнения работ) по их разработке, адаптации и модификации (руб.)",
     "CC"}};
const char *const Name345 = "Сведения из реестра аккредитованных организаций, осуществляющих "
                            "деятельность в области информационных технологий <**>";

const TCalcRow3 Rows32[] = {
    {"361",
     "Сумма доходов, определяемая в соответствии со статьей 346.15 Налогового кодекса "
     "Российской Федерации, всего (руб.)",
     "T"},
    {"362", "Сумма доходов от осуществления основного экономического вида деятельности (руб.)",
     "T"},
    {"363", "Доля доходов от осуществления основного экономического вида деятельности (%)", "T"}};

const TCalcRow3 Rows33[] = {
    {"371", "Сумма доходов<*>, всего (руб.)", "CC"},
    {"372",
     "Сумма доходов в виде целевых поступлений на содержание некоммерческих организаций и "
     "ведение ими уставной деятельности (руб.)",
     "CC"},
    {"373", "Сумма доходов в виде грантов (руб.)", "CC"},
    {"374",
     "Сумма доходов от осуществления видов экономической деятельности, указанных в "
     "пункте 11 части 1 статьи 58 (руб.)",
     "CC"},
    {"375", "Доля доходов, определяемая в целях применения пункта 11 части 1 статьи 58 (%)", "SS"}};

} // namespace

const char *const CalcRegisterHeads345[2] = {"Дата записи в реестре аккредитованных организаций",
                                             "№ записи в реестре аккредитованных организаций"};

// Finds the printed name of a row by page and code. The page keys and the tables are numbered
// differently: "R34" reads Rows31, "R36" Rows32 and "R37" Rows33. Row 345 is answered apart
// because it is not in Rows31; RowsIT prints it under a heading of its own. An unknown page or
// code gives an empty string.
std::string CalcPrintRowName3(const std::string &Page, const std::string &Row) {
  const auto in = [&Row](std::span<const TCalcRow3> Rows) {
    for (const TCalcRow3 &r : Rows)
      if (Row == r.Code)
        return std::string(r.Name);
    return std::string();
  };
  if (Page == "R34")
    return Row == "345" ? std::string(Name345) : in(Rows31);
  if (Page == "R36")
    return in(Rows32);
  if (Page == "R37")
    return in(Rows33);
  return "";
}

namespace {

// The two-column tables of 3.1 and 3.3: the year before and the period now.
THeader HeaderOfTwo(const char *Before, const char *Now) {
  // The widths 4281 + 850 + 2268 + 2268 make 9667. Row3 and Header31's other users take them from
  // Columns, while the line of row 345 in RowsIT repeats them as numbers.
  return {.Size = 12,
          .Rows = {{{4281, Name}, {850, CodeOfRow}, {2268, Before}, {2268, Now}}},
          .Columns = {4281, 850, 2268, 2268},
          .NumberSize = 16};
}
const THeader Header31 =
    HeaderOfTwo("По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду",
                "По итогам текущего отчетного (расчетного) периода");
const THeader Header33 = HeaderOfTwo("По итогам года, предшествующего текущему расчетному периоду",
                                     "По итогам текущего расчетного периода");
const THeader Header32{
    .Size = 12,
    .Rows = {{{5698, Name}, {1134, CodeOfRow}, {2835, "С начала отчетного (расчетного) периода"}}},
    .Columns = {5698, 1134, 2835},
    .NumberSize = 16,
    .Left = 0};

} // namespace

namespace {

// Fourteen columns: 311, four of 567 and nine of 850 or 851 add up to 10234, more than the 9667 of
// the other tables. CalcHeader4 joins them upward, so each of its rows has to reach the same sum.
const std::vector<int> Columns4 = {311, 567, 567, 567, 567, 851, 850,
                                   851, 850, 851, 850, 851, 850, 851};
const char *const Above4 = "в том числе с сумм, превышаю-щих предельную величину базы для "
                           "начисления страховых взносов";
const char *const Part4 = "в соответ-ствии с частью %1 статьи 58.3 Федераль-ного закона от 24 "
                          "июля 2009 г. N212-ФЗ";

// Puts the part's number into the wording of Part4. The replacement relies on "%1" being in that
// text, so the mark has to survive a change of wording.
std::string Part58(const char *Part) {
  std::string t = Part4;
  t.replace(t.find("%1"), 2, Part);
  return t;
}

} // namespace

THeader CalcHeader4(const TCalcHeader4Words &W) {
  // Five levels narrow down to the fourteen columns. The amounts take 7655 at the top, split into
  // 6804 for pension and 851 for medical insurance; the 6804 split into 1701 + 2552 + 2551, and so
  // on to single columns. A cell that spans several columns, such as 1134 for year and month, is
  // split only on the last level.
  return {.Size = 12,
          .Rows = {{{311, "№ п/п", 1},
                    {567, W.Ground, 1},
                    {567,
                     "Код основа-ния для приме-нения части 2.1 статьи 58.3 Феде-рального закона от "
                     "24 июля 2009 г. N212-ФЗ (в случае запол-нения графы 13)",
                     1},
                    {1134, W.Period, 1},
                    {7655, W.Amounts}},
                   {Under(311),
                    Under(567),
                    Under(567),
                    Under(1134),
                    {6804, "страховые взносы на обязательное пенсионное страхование"},
                    {851, "страховые взносы на обязательное медицинское страхование", 1}},
                   {Under(311),
                    Under(567),
                    Under(567),
                    Under(1134),
                    {1701, "за периоды, начиная с 2014 г.", 1},
                    {2552, "за периоды 2010 - 2013 гг."},
                    {2551,
                     "по дополнительному тарифу для отдельных категорий плательщиков страховых "
                     "взносов",
                     1},
                    Under(851)},
                   {Under(311),
                    Under(567),
                    Under(567),
                    Under(1134),
                    Under(1701),
                    {1701, W.Insurance},
                    {851, W.Funded, 1},
                    Under(2551),
                    Under(851)},
                   {Under(311),
                    Under(567),
                    Under(567),
                    {567, "год"},
                    {567, "месяц"},
                    {851, "всего"},
                    {850, Above4},
                    {851, "всего"},
                    {850, Above4},
                    Under(851),
                    {850, Part58("1")},
                    {851, Part58("2")},
                    {850, Part58("2.1")},
                    Under(851)}},
          .Columns = Columns4};
}

THeader CalcHeader1(const std::array<const char *, 4> &Under2010) {
  // Three levels over eight columns. The 5670 of pension insurance are five columns of 1134,
  // divided on the second level into 1134 + 2268 + 2268. The four texts of Under2010 name the last
  // four of them from left to right.
  return {
      .Size = 14,
      .Rows = {{{2296, Name, 1},
                {567, CodeOfRow, 1},
                {5670, "Страховые взносы на обязательное пенсионное страхование"},
                {1134, "Страховые взносы на обязательное медицинское страхование", 1}},
               {Under(2296),
                Under(567),
                {1134, "за периоды, начиная с 2014 г.", 1},
                {2268, "за периоды 2010-2013 гг."},
                {2268, "по дополнительному тарифу для отдельных категорий плательщиков страховых "
                       "взносов в отношении выплат и иных вознаграждений в пользу физических лиц,"},
                Under(1134)},
               {Under(2296),
                Under(567),
                Under(1134),
                {1134, Under2010[0]},
                {1134, Under2010[1]},
                {1134, Under2010[2]},
                {1134, Under2010[3]},
                Under(1134)}},
      .Columns = {2296, 567, 1134, 1134, 1134, 1134, 1134, 1134}};
}

// Makes the twelve characters for the boxes of the taxpayer number. With RadioButtonUL checked a
// number is first filled with blanks to 10 and then with dashes to 12, so a missing digit shows as
// a blank and the two places that are not used as dashes. With RadioButtonFL the first step
// already reaches 12. With neither, the number keeps its own length and the rest is dashes.
std::string TCalcPrint::InnBoxes() const {
  const std::string inn = Text("EditINN");
  const int width = F.RadioButtonFL->isChecked() ? 12 : F.RadioButtonUL->isChecked() ? 10 : 0;
  return RtfFilled(RtfFilled(inn, {.Length = std::max(width, int(inn.size())), .Fill = ' '}),
                   {.Length = 12, .Fill = '-'});
}

// Collects the title's values by the indexes that the blocks name. The list has vCount entries
// from the start, so an index that is not set below stays an empty string.
std::vector<std::string> TCalcPrint::TitleValues() const {
  std::vector<std::string> v(vCount);
  std::string korrTip, likvid;
  // Both codes start empty, and an empty code is also the default passed in.
  ComboCodeGet(F.ComboBoxKorrTip, "", korrTip);
  ComboCodeGet(F.ComboBoxLikvid, "", likvid);
  v[vKorrect] = PaddedNumber(Text("EditNumKorrect"), 3);
  v[vPeriod] = PfrPeriodForm(F.PeriodCode());
  v[vYear] = PaddedNumber(Text("EditYear"), 4);
  v[vKorrTip] = korrTip;
  v[vLikvid] = likvid;
  v[vFirmName] = Text("EditFirmName");
  v[vINN] = InnBoxes();
  v[vOKVED] = RtfFilled(Text("EditOKVED"), {.Length = 8, .Fill = ' '});
  v[vKPP] = RtfFilled(Text("EditKPP"), {.Length = 9, .Fill = '-'});
  v[vTel] = RtfFilled(Text("EditTel"), {.Length = 14, .Fill = ' '});
  v[vZFace] = PaddedNumber(Text("EditZ_Face"), 6);
  v[vSrChisl] = PaddedNumber(Text("EditSr_Chisl"), 6);
  v[vPage] = PaddedNumber(Text("EditPage"), 6);
  const std::string list = Text("EditList");
  // An empty count of sheets becomes three blanks, one for each box, and does not pass through
  // PaddedNumber as the other counts do.
  v[vList] = list.empty() ? "   " : PaddedNumber(list, 3);
  // The printed code is the position in the list plus one, so the order of the combo box's items
  // is part of the form: the first item prints 1. Qt reports no selection as -1, which prints 0.
  v[vPlat] = StrOfInt(F.ComboBoxPlat->currentIndex() + 1);
  v[vFIO1] = Text("EditFIO1");
  v[vUpolnUL] = Text("EditUpolnUL");
  v[vDate] = YMDToDateText(F.Host.Globals().Date, "          ");
  v[vDoc] = Text("EditDoc");
  // Ten characters like a full date, with the dots in place and the digits blank; the date of
  // filing is not taken from the window.
  v[vClerkDate] = "  .  .    ";
  return v;
}

// Prints section 1 on a page of its own. The cells are looked up by row code and column in the
// window's fields, while widths, sizes and heading come from the edition.
void TCalcPrint::Section1(const TCalcPrintEdition &E) {
  PageBegin();
  Par("Раздел 1. Расчет по начисленным и уплаченным страховым взносам", 20, true, RtfAlignCentre);
  const TCalcLayout1 &l = E.Layout1;
  if (l.TitleSpaced)
    RtfParWrite(P);
  Par(Rub, l.UnitSize, false, RtfAlignRight);
  HeaderWrite(P, E.Header1);
  const std::vector<std::string> &columns = F.Edition.Section1Columns;
  for (const TCalcRow1 &r : E.Rows1) {
    TCells cells;
    const std::string code = r.Code;
    // A plain row has one name cell of width Name. A month row has two, Common and Month, so those
    // widths have to add up to Name for the code column to line up.
    if (r.Kind == TCalcRow1::Plain)
      cells.push_back({.Width = l.Name, .Text = r.Name, .Align = RtfAlignLeft, .Size = l.NameSize});
    else {
      // The codes 111 and 141 start the merged cell and carry its text; 112, 113, 142 and 143
      // continue it with an empty one. The last digit decides, so a month row that opens a group
      // has to end in 1.
      const bool first = code.back() == '1';
      cells.push_back({.Width = l.Common,
                       .Text = first ? LastThree : "",
                       .Merge = first ? 1 : 2,
                       .Align = RtfAlignLeft,
                       .Size = l.NameSize});
      cells.push_back(
          {.Width = l.Month, .Text = r.Name, .Align = l.MonthAlign, .Size = l.NameSize});
    }
    cells.push_back({.Width = l.Code, .Text = code});
    // A fixed cell prints the letter its field holds: "Х" as loaded, "X" once the accruals
    // were taken from the sections 2.
    for (size_t c = 0; c < columns.size(); ++c)
      cells.push_back(
          {.Width = c < l.Values.size() ? l.Values[c] : 1134,
           .Text = Formed(
               F, F.Edition.Section1Fixed(code, columns[c]) ? TForm::Text : FormOf(r.Forms[c]),
               F.Cell(Section1Key(code, columns[c]))),
           .Align = AlignOf(r.Aligns[c]),
           .Size = l.ValueSize,
           .Bold = true});
    RowWrite(P, 425, cells);
  }
  // The footnotes are handed to PageEnd and not written in the loop, so that they follow the
  // complete table.
  PageEnd(l.FootGap, E.Footnotes1);
}

// Each block prints what its dialog would show without building one: the block's stored values
// in the dialog's formats, under the row table the dialog itself is built from, and a code the
// dialog's list does not hold as "00", as its empty selection prints.
void TCalcPrint::Section21(const TCalcPrintEdition &E) {
  const TRowStore &s = F.List21->Store();
  // Each stored block gets a page, so a list with three blocks prints three pages and an empty
  // list none.
  for (int row : s.Order()) {
    PageBegin();
    std::string code = s.Value(row, "Kod");
    if (!E.TariffKnown(code))
      code = "00";
    const TCalcLayout21 &l = E.Layout21;
    std::vector<TRtfRun> top;
    if (l.TitleLead)
      top.push_back(Space(l.TitleLead));
    top.push_back(Label(l.TitleWidth, l.Title, 20, RtfAlignCentre, RtfNoSides, true));
    // With Code21FormEdges the label takes what is left of 9100 after the lead and the title, and
    // the two code boxes of 284 and 283 bring the row to 9667. Without it the label has a width of
    // its own and the boxes come from Boxes.
    top.push_back(Label(E.Code21FormEdges ? 9100 - l.TitleLead - l.TitleWidth : l.CodeLabelWidth,
                        "Код тарифа", 16, RtfAlignRight, RtfRight));
    top.push_back(E.Code21FormEdges
                      ? TRtfRun{.Count = 2, .Width = 284, .Pairs = true, .Second = 283, .Value = 0}
                      : Boxes(2, 0));
    // The code is the only value of this row, and both kinds of boxes refer to it by index 0.
    P.BoxRowWrite(RowOf(340, top), {code});
    if (!E.Caption21.empty())
      Par(E.Caption21, 20, true, RtfAlignCentre);
    Par(Rub, l.UnitSize, false, RtfAlignRight);
    // An edition that leaves Header21 without rows gets the common heading of CalcHeader21.
    HeaderWrite(P, E.Header21.Rows.empty() ? CalcHeader21() : E.Header21);
    for (const auto &[group, rows] : E.Groups21) {
      RowWrite(P, 340, {{.Width = 9667, .Text = group, .Bold = true}});
      // A run of rows under one shared name merges its cell; the first row holds the name.
      const char *shared = nullptr;
      for (const TCalcRow21 &r : rows) {
        TCells cells;
        if (r.Part) {
          // The names are compared as text and not by pointer, so two rows merge whenever their
          // wording is equal.
          const bool first = !shared || std::string(shared) != r.Name;
          shared = r.Name;
          cells.push_back({.Width = 2296,
                           .Text = first ? r.Name : "",
                           .Merge = first ? 1 : 2,
                           .Align = RtfAlignLeft,
                           .Size = l.NameSize,
                           .Bold = r.Bold,
                           .Line = l.NameLine});
          cells.push_back({.Width = 2268, .Text = r.Part, .Size = l.NameSize, .Line = l.NameLine});
        } else {
          // A row without a part ends the run, so the same shared name further down starts a new
          // merged cell and is printed again. Its single cell of 4564 equals the 2296 + 2268 of a
          // divided row.
          shared = nullptr;
          cells.push_back({.Width = 4564,
                           .Text = r.Name,
                           .Align = RtfAlignLeft,
                           .Size = l.NameSize,
                           .Bold = r.Bold,
                           .Line = l.NameLine});
        }
        // Printed is the number on paper, while Row builds the key of the stored value, so an
        // edition can print another number for the same stored row.
        cells.push_back({.Width = 567, .Text = r.Printed, .Size = l.CodeSize});
        const bool count =
            std::find(E.CountRows21.begin(), E.CountRows21.end(), r.Row) != E.CountRows21.end();
        for (const char *c : Columns3To6) {
          // For row 200 the four keys are R2S200K3 to R2S200K6: the total and the three months.
          std::string value = s.Value(row, std::string("R2S") + r.Row + c);
          // Brings a stored count to a whole number before Formed reads it by the edition's number
          // rules; editions without the switch pass the stored text on directly.
          if (count && E.Counts21Normalized)
            value = StrOfInt(IntOfStr(StrTrim(value)));
          cells.push_back({.Width = 1134,
                           .Text = Formed(F, count ? TForm::Count : TForm::Money, value),
                           .Align = RtfAlignRight,
                           .Size = l.ValueSize,
                           .Bold = true});
        }
        RowWrite(P, 340, cells);
      }
    }
    PageEnd(l.FootGap, E.Footnotes21);
  }
}

// Sections 2.2 and 2.3 share a page, which prints when either is ticked. Both tables then appear,
// and the one that is not ticked gets an empty text for every value.
void TCalcPrint::Section22And23(const TCalcPrintEdition &E) {
  if (!F.Ticked("R22ok") && !F.Ticked("R23ok"))
    return;
  PageBegin();
  std::vector<std::string> notes;
  bool first = true;
  for (const TCalcSection22 &t : E.Sections22) {
    // The gap stands before every table but the first, so none is left over before the footnotes.
    if (!first)
      Gaps(3);
    first = false;
    Par(t.Caption, 18, true, RtfAlignCentre);
    RtfParWrite(P);
    THeader head = Header3Months(16, 4281, 850);
    // Only the heading's rows are replaced. The column widths stay those of Header3Months, so an
    // edition's own rows have to fit 4281, 850 and four columns of 1134.
    if (!t.Head.empty())
      head.Rows = t.Head;
    HeaderWrite(P, head);
    const bool ticked = F.Ticked(t.Ok);
    for (size_t i = 0; i < t.Rows.size(); ++i) {
      // The last row of a table counts persons and prints without decimals; the rows before it are
      // money. A row added to the edition's table has to go in before that last one.
      const TForm form = i + 1 == t.Rows.size() ? TForm::Count : TForm::Money;
      // The edition's own names come first, and a row beyond them takes the common wording with
      // the codes of the table's first two rows. That wording has five entries, so a longer table
      // has to bring names for its further rows.
      const std::string name =
          i < t.Names.size() ? t.Names[i] : NameOfFive(int(i), t.Rows[0], t.Rows[1]);
      TCells cells = {{.Width = 4281, .Text = name, .Align = RtfAlignLeft},
                      {.Width = 850, .Text = t.Rows[i]}};
      for (const char *c : {"k3", "k4", "k5", "k6"})
        cells.push_back(
            {.Width = 1134,
             .Text = Formed(F, form, ticked ? F.Cell(std::string(t.Prefix) + t.Rows[i] + c) : ""),
             .Align = RtfAlignRight,
             .Size = 20,
             .Bold = true});
      RowWrite(P, 567, cells);
    }
    // Gathered here and printed together under both tables, in the order of the tables.
    notes.push_back(t.Footnote);
  }
  PageEnd(1, notes);
}

// Prints one page for each record of section 2.4, and nothing when the form has no such list. A
// page holds the ground's code, the marks of the basis and five groups of five rows.
void TCalcPrint::Section24(const TCalcPrintEdition &E) {
  if (!F.List24)
    return;
  const TRowStore &s = F.List24->Store();
  const bool form = E.Basis24FormEdges;
  for (int row : s.Order()) {
    PageBegin();
    Par(E.Title24, 20, true, RtfAlignCentre);
    RtfParWrite(P);
    // Two lines of text stand beside one code. The first line has a label of 1445 and the code's
    // box of 284; the second has a space of 1729, their sum, so both texts start at the same
    // place. With the text's 7938 each line is 9667 wide.
    for (int g = 0; g < 2; ++g) {
      std::string ground;
      ground = E.Ground24[size_t(g)];
      const std::vector<TRtfRun> lead =
          g == 0 ? std::vector<TRtfRun>{Label(1445, "Код основания", 18, RtfAlignRight, RtfRight),
                                        Wide(284, 0)}
                 : std::vector<TRtfRun>{Space(1729)};
      std::vector<TRtfRun> runs = lead;
      // On the form the first ground's text keeps the box's edge on its own left side too.
      runs.push_back(Label(7938, "", 16, RtfAlignLeft, form && g == 0 ? RtfLeft : RtfNoSides));
      runs.back().Text = ground;
      P.BoxRowWrite(RowOf(284, runs), {s.Value(row, "R24Osn")});
    }
    RtfParWrite(P);
    Par("Раздел 2.4 заполнен на основании:", 18, false, RtfAlignLeft);
    // The stored number 1, 2 or 3 selects the box that gets the "X". Any other number matches
    // none, and the three boxes stay blank.
    const int32_t basis = IntOfStr(s.Value(row, "R24Rez"));
    std::vector<TRtfRun> runs;
    std::vector<std::string> marks;
    // The row of three labels and three boxes has to reach 9667 either way. Without form edges it
    // is 2268 + 2835 + 3712 + 3 * 284, and with them 2013 + 3119 + 3686 + 3 * 283, so box width
    // and labels go together.
    const int widths[2][3] = {{2268, 2835, 3712}, {2013, 3119, 3686}};
    for (int b = 0; b < 3; ++b) {
      runs.push_back(Label(widths[form][b], Basis24[b], 16, RtfAlignRight,
                           !form    ? RtfNoSides
                           : b == 0 ? RtfRight
                                    : RtfSideLines));
      runs.push_back(Boxes(1, b, form ? 283 : 284));
      marks.push_back(basis == b + 1 ? "X" : "");
    }
    P.BoxRowWrite(RowOf(284, runs), marks);
    RtfParWrite(P);
    if (E.Unit24)
      Par(Rub, 14, false, RtfAlignRight);
    HeaderWrite(P, E.Header24.Rows.empty() ? CalcHeader24() : E.Header24);
    const std::vector<std::string> &rows = CalcRows24();
    // Row i of group g is entry g * 5 + i of CalcRows24: the third group takes entries 10 to 14.
    // The list therefore has to hold 25 codes in the order of Classes24, or the values would print
    // under the wrong class.
    for (int g = 0; g < 5; ++g) {
      RowWrite(P, 284, {{.Width = 9667, .Text = Classes24[g]}});
      // These pointers refer to the strings in rows and hold only as long as that list is not
      // changed.
      const char *group[5];
      for (int i = 0; i < 5; ++i)
        group[i] = rows[size_t(g * 5 + i)].c_str();
      for (int i = 0; i < 5; ++i) {
        TCells cells = {{.Width = 4564,
                         .Text = E.Name24 ? E.Name24(group[i]) : NameOfFive(i, group[0], group[1]),
                         .Align = RtfAlignLeft,
                         .Size = 12},
                        {.Width = 567, .Text = group[i]}};
        // An empty value prints as "---", so a field left out differs on paper from an entered
        // zero. The last row of each group, i == 4, is the count of persons.
        for (const char *c : Columns3To6) {
          const std::string v = s.Value(row, std::string("R24S") + group[i] + c);
          cells.push_back(
              {.Width = 1134,
               .Text = v.empty() ? "---" : Formed(F, i == 4 ? TForm::Count : TForm::Money, v),
               .Align = RtfAlignRight,
               .Size = 18,
               .Bold = true});
        }
        RowWrite(P, 284, cells);
      }
    }
    PageEnd(1, std::vector<std::string>{
                   "<*> В зависимости от класса условий труда, выявленного по результатам "
                   "специальной оценки условий труда, проводимой в порядке, установленном "
                   "законодательством Российской Федерации."});
  }
}

// Prints the two registers of packs: initial packs in 2.5.1 and correcting ones in 2.5.2. Both
// need the file names, so the report's year, period and registration number are set before the
// first row. Without the tick nothing is printed and those settings stay as they were.
void TCalcPrint::Section25(const TCalcPrintEdition &E) {
  if (!F.Ticked("R25ok"))
    return;
  PageBegin();
  Par("2.5. Сведения по пачкам документов, содержащих расчет сумм начисленных страховых "
      "взносов в отношении застрахованных лиц",
      20, true, RtfAlignCentre);
  RtfParWrite(P);
  Par("2.5.1. Перечень пачек документов исходных сведений индивидуального "
      "(персонифицированного) учета",
      20, true, RtfAlignCentre);
  RtfParWrite(P);
  HeaderWrite(P, Header251);
  // The file names take the year and the registration number as the window has them now, the
  // number dashed as the packs' own files are named (house decision 10).
  TPfrReport &report = F.Report;
  // These three have to precede the first call of fileName, which reads the report's fields at the
  // moment it is called.
  report.ReportYearSet(Text("EditYear"));
  report.ReportPeriodSet(F.PeriodCode());
  report.ReportRegNumber = F.RegNumber();
  // They are the run's year and period from now on, as the window's closing log tells them.
  F.Values[dvYear] = report.ReportYear;
  F.Values[dvPeriod] = report.ReportPeriod;
  const auto fileName = [&report](const std::string &Pach) {
    return PfrPackFileName(report.ReportYear, report.ReportRegNumber, Pach);
  };
  const auto value = [](int Width, const std::string &Text, int Align, int Size = 18) {
    return TCell{.Width = Width, .Text = Text, .Align = Align, .Size = Size, .Bold = true};
  };
  int n = 0;
  for (const TPackLine &p : Packs("Ihod"))
    RowWrite(P, 284,
             {value(595, StrOfInt(++n), RtfAlignCentre), value(1701, p.Sum, RtfAlignRight),
              value(1701, p.Nach, RtfAlignRight), value(1134, p.Kol, RtfAlignCentre),
              value(4536, fileName(p.Pach), RtfAlignLeft, E.PackName251Size)});
  // The totals are the texts of the register's bottom header, as its list shows them.
  const TPackRegister *ihod = F.RegisterOf("Ihod");
  // Without the register or its Totals callback the line of totals still prints, with the texts of
  // a fresh TPackLine.
  const TPackLine foot = ihod && ihod->Totals ? ihod->Totals() : TPackLine{};
  RowWrite(P, 284,
           {value(595, "ИТОГО", RtfAlignCentre, 16), value(1701, foot.Sum, RtfAlignRight),
            value(1701, foot.Nach, RtfAlignRight), value(1134, foot.Kol, RtfAlignCentre),
            value(4536, "X", RtfAlignCentre)});
  Gaps(2);
  Par("2.5.2. Перечень пачек документов корректирующих сведений индивидуального "
      "(персонифицированного) учета",
      20, true, RtfAlignCentre);
  RtfParWrite(P);
  HeaderWrite(P, E.Header252);
  // The first six widths come from the edition's heading, while the last two are the fixed 851 and
  // 3969 below. Columns needs at least six entries, and its last two have to match those numbers.
  const std::vector<int> &widths = E.Header252.Columns;
  std::string totals[4];
  // The numbering starts again for 2.5.2 and then runs on through both registers: two packs in
  // "Krkt" make the first one in "Kard" number 3.
  n = 0;
  for (const char *name : {"Krkt", "Kard"}) {
    const bool legacy = std::string(name) == "Kard";
    for (const TPackLine &p : Packs(name)) {
      // The two registers fill different columns. A "Krkt" pack has its amount in the first, a
      // "Kard" pack in the second and third, and the others get an empty text.
      const std::string amounts[3] = {legacy ? "" : p.Ndo, legacy ? p.Snch : "",
                                      legacy ? p.Nnch : ""};
      TCells cells = {value(widths[0], StrOfInt(++n), RtfAlignCentre),
                      value(widths[1], PfrPeriodCode(p.God, p.Per), RtfAlignCentre),
                      value(widths[2], p.God, RtfAlignCentre)};
      // Each total adds the amount as its row prints it, so that the totals sum their columns.
      for (int a = 0; a < 3; ++a) {
        const std::string money = Formed(F, TForm::Money, amounts[a]);
        cells.push_back(value(widths[size_t(a) + 3], money, RtfAlignRight));
        // totals[a] starts as an empty string, so NumStrAdd's first sum is taken over an empty
        // text and the first printed amount.
        totals[a] = NumStrAdd(totals[a], money);
      }
      const std::string persons = Formed(F, E.Persons252, p.Kol);
      cells.push_back(value(851, persons, RtfAlignCentre));
      cells.push_back(value(3969, fileName(p.Pach), RtfAlignLeft, 16));
      // For Whole the printed text is added, so that the total agrees with the whole numbers above
      // it; in the other forms the stored count is added and only the sum is formatted.
      totals[3] = NumStrAdd(totals[3], E.Persons252 == TForm::Whole ? persons : p.Kol);
      RowWrite(P, 284, cells);
    }
  }
  // The label's cell spans number, period and year, so the amounts stand under their own columns.
  RowWrite(P, 284,
           {value(widths[0] + widths[1] + widths[2], "ИТОГО", RtfAlignRight),
            value(widths[3], Formed(F, TForm::Money, totals[0]), RtfAlignRight),
            value(widths[4], Formed(F, TForm::Money, totals[1]), RtfAlignRight),
            value(widths[5], Formed(F, TForm::Money, totals[2]), RtfAlignRight),
            value(851, Formed(F, E.Persons252, totals[3]), RtfAlignCentre),
            value(3969, "X", RtfAlignCentre)});
  PageEnd(2, std::vector<std::string>{});
}

// Writes one row of a reduced tariff table. Keys names the fields of the value columns, and
// Columns[c + 2] skips the name and the code, so a header needs two more columns than there are
// keys. Forms has to hold a letter for each key. Without the tick the fields are not read, and
// "---" is printed centred.
void TCalcPrint::Row3(const THeader &H, const TCalcRow3 &R, const std::vector<std::string> &Keys,
                      bool Ticked, int Height) {
  TCells cells = {{.Width = H.Columns[0], .Text = R.Name, .Align = RtfAlignLeft},
                  {.Width = H.Columns[1], .Text = R.Code}};
  for (size_t c = 0; c < Keys.size(); ++c)
    cells.push_back({.Width = H.Columns[c + 2],
                     .Text = Ticked ? Formed(F, FormOf(R.Forms[c]), F.Cell(Keys[c])) : "---",
                     .Align = Ticked ? RtfAlignRight : RtfAlignCentre,
                     .Size = 20,
                     .Bold = true});
  RowWrite(P, Height, cells, 16, H.Left, true, {}, H.EdgesFrom);
}

// Prints the table of IT companies and below it the register entry, row 345. Null for Rows or
// Name345Of means the common wording. Row 341 reads the fields R34s341k3 and R34s341k4.
void TCalcPrint::RowsIT(bool Ticked, int Align, const std::vector<TCalcRow3> *Rows,
                        const char *Name345Of) {
  HeaderWrite(P, Header31);
  // The two branches of the choice yield a vector by value, which lives as long as the loop; r
  // refers into that copy and not into the edition's list.
  for (const TCalcRow3 &r :
       Rows ? *Rows : std::vector<TCalcRow3>(std::begin(Rows31), std::end(Rows31)))
    Row3(Header31, r, {std::string("R34s") + r.Code + "k3", std::string("R34s") + r.Code + "k4"},
         Ticked, 340);
  RtfParWrite(P);
  // The empty cell of 5131 covers the name and code columns, 4281 + 850, and draws only its right
  // and bottom sides, so the two headings appear to stand alone above the register's cells.
  RowWrite(P, 284,
           {{.Width = 5131, .Sides = RtfRight | RtfBottom},
            {.Width = 2268, .Text = CalcRegisterHeads345[0]},
            {.Width = 2268, .Text = CalcRegisterHeads345[1]}},
           12);
  // The register's date and number are printed as their fields hold them. They are not amounts, so
  // Formed is left out.
  const auto value = [&](const char *Key) {
    return TCell{.Width = 2268,
                 .Text = Ticked ? F.Cell(Key) : "---",
                 .Align = Ticked ? Align : RtfAlignCentre,
                 .Size = 20,
                 .Bold = true};
  };
  RowWrite(P, 340,
           {{.Width = 4281, .Text = Name345Of ? Name345Of : Name345, .Align = RtfAlignLeft},
            {.Width = 850, .Text = "345"},
            value("R34s345k3"),
            value("R34s345k4")});
}

// Both tables stand on one page, which prints when either is ticked. The one without a tick still
// appears, with "---" in its value cells.
void TCalcPrint::PageUSN(const char *CaptionUSN, const char *CaptionNPO) {
  const bool r36 = F.Ticked("R36ok"), r37 = F.Ticked("R37ok");
  if (!r36 && !r37)
    return;
  PageBegin();
  Par(CaptionUSN, 18, true, RtfAlignCentre);
  RtfParWrite(P);
  // Header32 is shared and constant, so the edges of this print are set on a copy, and the copy
  // also goes to Row3 to keep heading and rows aligned.
  THeader head = Header32;
  head.EdgesFrom = Table36Edges();
  HeaderWrite(P, head);
  // The simplified taxation's rows keep the header's height.
  for (const pfr::TCalcRow3 &r : Rows32)
    Row3(head, r, {std::string("R36s") + r.Code + "k3"}, r36, 284);
  RtfParWrite(P);
  Par(CaptionNPO, 18, true, RtfAlignCentre);
  RtfParWrite(P);
  Par("Для некоммерческих организаций (за исключением государственных (муниципальных) "
      "учреждений), применяющих упрощенную систему налогообложения",
      16, true, RtfAlignCentre);
  RtfParWrite(P);
  HeaderWrite(P, Header33);
  for (const pfr::TCalcRow3 &r : Rows33)
    Row3(Header33, r, {std::string("R37s") + r.Code + "c3", std::string("R37s") + r.Code + "c4"},
         r37, 340);
  PageEnd(1, std::vector<std::string>{
                 "<*> При определении объема доходов организации учитываются доходы, "
                 "определяемые в соответствии со статьей 346.15 Налогового кодекса "
                 "Российской Федерации."});
}

// Prints the table of activities and the register entry, row 351. It neither opens nor closes a
// page, so the caller has to do both.
void TCalcPrint::Activities(const TCalcActivities &A) {
  HeaderWrite(P, {.Size = A.HeadSize,
                  .Rows = {{{595, "№ п/п"},
                            {5103, "Наименование вида экономической деятельности с указанием "
                                   "кода ОКВЭД"},
                            {1701, "Доходы по виду экономической деятельности (в рублях)"},
                            {2268, "Доля доходов и поступлений по данному виду экономической "
                                   "деятельности в общей сумме доходов и поступлений в целях "
                                   "применения части 1.1 статьи 58 Федерального закона от 24 "
                                   "июля 2009 г. №212-ФЗ за отчетный (расчетный) период (%)"}}},
                  .Columns = {595, 5103, 1701, 2268},
                  .NumberSize = 16});
  const TRowStore &s = F.List34->Store();
  // The total is formed before the rows because every row's share is computed against it.
  const std::string total = F.List34->Total("R35_У", F.Edition.Numbers);
  const auto whole = [this](const std::string &Text) { return Formed(F, TForm::Count, Text); };
  int n = 0;
  for (int row : s.Order()) {
    // A name "Торговля" with the code 52.1 gives "Торговля (код ОКВЕД 52.1)". The inner trim comes
    // before the closing bracket is added, so without a code the result ends in "(код ОКВЕД)" and
    // no blank is left inside.
    const std::string name = StrTrim(s.Value(row, "R35_Н") + " " +
                                     StrTrim("(код ОКВЕД " + StrTrim(s.Value(row, "R35_Э"))) + ")");
    RowWrite(
        P, 284,
        {{.Width = 595, .Text = StrOfInt(++n), .Size = 20},
         {.Width = 5103, .Text = name, .Align = RtfAlignLeft, .Size = 20},
         {.Width = 1701, .Text = whole(s.Value(row, "R35_У")), .Align = RtfAlignRight, .Size = 20},
         {.Width = 2268,
          // The share reads the income as the edition reads the list's amounts and total.
          .Text = IncomeShare(F.Edition.Numbers, total, s.Value(row, "R35_У")),
          .Align = RtfAlignRight,
          .Size = 20}});
  }
  // The label's 5698 join the number and name columns, 595 + 5103. The 100% is a fixed text and
  // not the sum of the shares printed above it.
  RowWrite(P, 284,
           {{.Width = 5698,
             .Text = "Итого по всем видам деятельности",
             .Align = RtfAlignRight,
             .Size = A.TotalLabelSize,
             .Bold = true,
             .Sides = RtfTop | RtfRight},
            {.Width = 1701, .Text = whole(total), .Align = RtfAlignRight, .Size = 20, .Bold = true},
            {.Width = 2268, .Text = "100%", .Align = RtfAlignRight, .Size = 20, .Bold = true}});
  if (RegisterSpaced)
    RtfParWrite(P);
  // The date's cell and the edge the register's cells begin at.
  const int date = A.RegisterHalves ? 2268 : 1701, lead = 7371 - date;
  RowWrite(P, 284,
           {{.Width = lead + 28, .Sides = RtfRight | RtfBottom},
            {.Width = date, .Text = A.Date},
            {.Width = 2268, .Text = A.Number}},
           A.HeadSize);
  // Without the tick the cell shows "---" and the field is not read. Otherwise A.Trimmed chooses
  // between F.Cell and the edit's own text; in the second case a missing edit gives an empty cell.
  const auto value = [&](const char *Key, int Width) {
    QLineEdit *edit = F.Edit(std::string("Edit") + Key);
    const std::string text = !A.Ticked ? "---" : A.Trimmed ? F.Cell(Key) : edit ? TextOf(edit) : "";
    return TCell{.Width = Width,
                 .Text = text,
                 .Align = A.Ticked ? RtfAlignRight : RtfAlignCentre,
                 .Size = 20,
                 .Bold = true};
  };
  // Lead is divided here into the label and the 567 of the row code, so the register's two values
  // stand exactly under their headings.
  RowWrite(P, 284,
           {{.Width = lead - 567 + 28, .Text = A.Register, .Sides = RtfRight | RtfBottom},
            {.Width = 567, .Text = "351"},
            value("R35s351k3", date),
            value("R35s351k4", 2268)});
}

// Prints section 4 when it is ticked: numbered rows from the list and a line of totals. The widths
// are those of the edition's Header4 and the columns are counted from the left, so the edition's
// lists and its heading have to describe the same table.
void TCalcPrint::Section4(const TCalcPrintEdition &E) {
  if (!F.Ticked("R4ok"))
    return;
  PageBegin();
  Par(E.Title4, 20, true, RtfAlignCentre);
  RtfParWrite(P);
  HeaderWrite(P, E.Header4);
  const std::vector<int> &widths = E.Header4.Columns;
  const std::vector<std::string> amounts =
      E.Amounts4.empty() ? std::vector<std::string>(std::begin(Amounts4), std::end(Amounts4))
                         : E.Amounts4;
  // Number, the lead columns, year and month, then the amounts.
  const size_t lead = E.Lead4.size() + 3;
  const TRowStore &s = F.List4->Store();
  int n = 0;
  for (int row : s.Order()) {
    TCells cells = {{.Width = widths[0], .Text = StrOfInt(++n)}};
    for (const std::string &k : E.Lead4) {
      const std::string v = s.Value(row, k);
      // The number of cells already in the row is the index of the next width, so the columns have
      // to be added from left to right.
      cells.push_back({.Width = widths[cells.size()], .Text = E.Lead4Trimmed ? StrTrim(v) : v});
    }
    cells.push_back({.Width = widths[cells.size()], .Text = PaddedNumber(s.Value(row, "R4_Г"), 4)});
    cells.push_back({.Width = widths[cells.size()], .Text = PaddedNumber(s.Value(row, "R4_М"), 2)});
    for (size_t a = 0; a < amounts.size(); ++a)
      cells.push_back({.Width = widths[a + lead],
                       .Text = Formed(F, TForm::Money, s.Value(row, amounts[a])),
                       .Align = RtfAlignRight});
    // Set after the row is complete, so it covers the number and the lead columns as well as the
    // amounts.
    for (TCell &c : cells)
      c.Bold = E.Rows4Bold;
    RowWrite(P, 284, cells, E.Size4);
  }
  // The label of the totals spans the lead columns: 311 + 4 * 567 = 2579 for Columns4. The amounts
  // then stand under their own columns.
  int leadWidth = 0;
  for (size_t c = 0; c < lead; ++c)
    leadWidth += widths[c];
  TCells total = {{.Width = leadWidth,
                   .Text = E.Total4,
                   .Align = RtfAlignRight,
                   .Bold = true,
                   .Sides = E.TotalLeadSides}};
  // The totals come from the list under the edition's number rules and are not added up from the
  // printed rows.
  for (size_t a = 0; a < amounts.size(); ++a)
    total.push_back({.Width = widths[a + lead],
                     .Text = Formed(F, TForm::Money, F.List4->Total(amounts[a], F.Edition.Numbers)),
                     .Align = RtfAlignRight,
                     .Bold = true});
  RowWrite(P, 284, total, E.Size4);
  PageEnd(ListFootGap, E.Footnotes4);
}

// Prints section 5 when it is ticked: the students with their certificates and payments, a line of
// totals, and then the entries of the register in row 501.
void TCalcPrint::Section5(const TCalcPrintEdition &E) {
  if (!F.Ticked("R5ok"))
    return;
  PageBegin();
  Par(E.Title5, 20, true, RtfAlignCentre);
  RtfParWrite(P);
  const TCalcLayout5 &l = E.Layout5;
  Par(Rub, 14, false, RtfAlignRight);
  HeaderWrite(P, Header5(l.HeadSize));
  const TRowStore &s = F.List5->Store();
  int n = 0;
  for (int row : s.Order()) {
    // A missing first name leaves no double blank between the surname and the patronymic.
    const std::string name =
        StrTrim(s.Value(row, "R5_Ф") + " " +
                StrTrim(s.Value(row, "R5_И") + " " + StrTrim(s.Value(row, "R5_О"))));
    TCells cells = {{.Width = 454, .Text = StrOfInt(++n)},
                    {.Width = 2127, .Text = name, .Align = RtfAlignLeft},
                    {.Width = 1275,
                     .Text = Certificate(s.Value(row, "R5_М1"), s.Value(row, "R5_Д1")),
                     .Align = l.CertificateAlign},
                    {.Width = 1275,
                     .Text = Certificate(s.Value(row, "R5_М2"), s.Value(row, "R5_Д2")),
                     .Align = l.CertificateAlign}};
    for (const char *a : Amounts5)
      cells.push_back({.Width = 1134,
                       .Text = Formed(F, TForm::Money, s.Value(row, a)),
                       .Align = RtfAlignRight});
    RowWrite(P, 284, cells);
  }
  // The label covers 454 + 2127 + 1275 + 1275 = 5131, the columns before the payments. A negative
  // TotalLeadSides in the layout means that the edition's common setting applies.
  TCells total = {{.Width = 5131,
                   .Text = "Итого выплат",
                   .Align = RtfAlignRight,
                   .Bold = true,
                   .Sides = l.TotalLeadSides < 0 ? E.TotalLeadSides : l.TotalLeadSides}};
  for (const char *a : Amounts5)
    total.push_back({.Width = 1134,
                     .Text = Formed(F, TForm::Money, F.List5->Total(a, F.Edition.Numbers)),
                     .Align = RtfAlignRight,
                     .Bold = true});
  RowWrite(P, 284, total);
  if (RegisterSpaced)
    RtfParWrite(P);
  RowWrite(P, 284,
           {{.Width = 5131, .Sides = l.RegisterLeadSides},
            {.Width = 2268, .Text = "Дата записи в реестре"},
            {.Width = 2268, .Text = "Номер записи в реестре"}},
           l.RegisterSize);
  // Row 501 prints once for each register entry, with the name and the code merged downward. With
  // an empty list only the heading above remains and row 501 does not appear.
  const TRowStore &r = F.List501->Store();
  const std::vector<int> entries = r.Order();
  const bool merged = entries.size() > 1;
  for (size_t e = 0; e < entries.size(); ++e) {
    const bool first = e == 0;
    // 0 leaves a single entry unmerged; with several the first gets 1 and the others 2, as a merge
    // needs a cell that continues it.
    const int merge = merged ? (first ? 1 : 2) : 0;
    RowWrite(P, 284,
             {{.Width = 4564,
               .Text = first ? l.Name501 : "",
               .Merge = merge,
               .Align = RtfAlignLeft,
               .Size = l.Name501Size,
               .Sides = l.RegisterLeadSides},
              {.Width = 567, .Text = first ? "501" : "", .Merge = merge, .Size = l.Name501Size},
              {.Width = 2268,
               .Text = StrTrim(YMDToDateText(r.Value(entries[e], "R501_Д"), "")),
               .Bold = true},
              {.Width = 2268, .Text = StrTrim(r.Value(entries[e], "R501_М")), .Bold = true}});
  }
  PageEnd(ListFootGap, E.Footnotes5);
}

// The default name of the printed file: the formatted pack number with "_R0.rtf" after it.
std::string CalcPrintFileName(const std::string &Pach) {
  return PackNumberTextFormat(Pach) + "_R0.rtf";
}

// Prints the window through Write. When CheckAll refuses, nothing is written and the button stays
// as it was. The button is disabled for the length of the run, so a second press cannot start
// another print over the same file. An empty FileName takes the default name made from the pack
// number in EditPach; either one is placed in PathJob.
void CalcPrintRun(TCalcForm &F, const std::function<void(TRtfPage &, TCalcForm &)> &Write,
                  const std::string &FileName) {
  if (!F.CheckAll())
    return;
  const THeadVar &g = F.Host.Globals();
  F.BitBtnPrint->setFocus();
  F.BitBtnPrint->setEnabled(false);
  // The closing line follows the file's error box too, but not a page that stopped by an error
  // of its own.
  RtfPrintRun({.FileName = g.PathJob +
                           (FileName.empty() ? CalcPrintFileName(TextOf(F.EditPach)) : FileName),
               .Viewer = g.Print,
               .Log = TRtfPrintLog::Closed},
              [&F, &Write](TRtfPage &Page) { Write(Page, F); });
  // Enabled before the focus is set, because a disabled widget does not take the focus in Qt.
  F.BitBtnPrint->setEnabled(true);
  F.BitBtnPrint->setFocus();
}

std::string TCalcPrint::Text(const std::string &Name) const { return TextTrimmedOf(F.Edit(Name)); }

void TCalcPrint::Par(const std::string &Text, int Size, bool Bold, int Align) {
  P.TextParWrite(Text, {.Size = Size, .Bold = Bold, .Align = Align});
}

void TCalcPrint::Gaps(int Count) {
  for (int i = 0; i < Count; ++i)
    RtfParWrite(P);
}

// Each page after the title page opens with its break rather than the page before closing
// with one: a break after the last page would print an empty sheet (a wrong result mended).
void TCalcPrint::PageBegin() {
  // After a title that closed with a Break block the page is already turned, and another break
  // here would leave an empty sheet. The flag is used up at once, so the next section writes its
  // own break.
  if (!PageEnded)
    RtfPageWrite(P);
  PageEnded = false;
  // Counted before the head is written. The title sets the counter to 1 at its Head block, so the
  // first section becomes page 2.
  ++P.PageCounter;
  PageHeadWrite(P.PageCounter);
  RtfParWrite(P);
}

// The counter goes to the head whole: a six-box head shows page 1000 as 001000 where the last
// three digits would number it 0 (a wrong page number mended). The number is the dashed one
// (house decision 10).
void TCalcPrint::PageHeadWrite(int32_t Page) { PageHead(P, F.RegNumber(), Page); }

// Closes a page's text before its footnotes. The additional paragraph needs FootSpaced and is
// dropped when Bare is set; Gap is the number of empty paragraphs after the foot.
void TCalcPrint::FootWrite(int Gap, bool Bare) {
  if (FootSpaced && !Bare)
    RtfParWrite(P);
  RtfPageFootWrite(P);
  Gaps(Gap);
}

// Writes the document's head and then the blocks of the title page. It has to run before any
// section: the head opens the RTF document, and the Head block starts the page count. Without a
// Head edition the common RTF head is used.
void TCalcPrint::Title(const std::vector<TBlock> &Blocks, const std::vector<std::string> &Values,
                       const TRtfHeadEdition *Head) {
  if (Head)
    P.HeadWrite(*Head);
  else
    RtfHeadWrite(P);
  for (const TBlock &b : Blocks)
    switch (b.Kind) {
    case TBlock::Row:
      P.BoxRowWrite(b.Boxes, Values);
      break;
    case TBlock::Par:
      P.TextParWrite(b.Text, b.Format);
      break;
    case TBlock::Gap:
      RtfParWrite(P);
      break;
    case TBlock::Divider:
      RtfDividerRowWrite(P);
      break;
    case TBlock::Head:
      P.PageCounter = 1;
      PageHeadWrite(1);
      break;
    // Turns the page within the title's own blocks. The break sits in a small paragraph made by
    // RtfParBegin, and PageEnded tells the next PageBegin not to add another.
    case TBlock::Break: {
      std::string par;
      RtfParBegin(true, RtfAlignLeft, 0, 0, false, par);
      P.Put(par + "\\f1\\fs12 \\page \\par }");
      PageEnded = true;
      break;
    }
    }
}

// An absent register, or one without a Packs callback, gives an empty list, so its table prints
// without rows and no caller has to test for it.
std::vector<TPackLine> TCalcPrint::Packs(const char *Name) const {
  TPackRegister *r = F.RegisterOf(Name);
  return r && r->Packs ? r->Packs() : std::vector<TPackLine>{};
}

// Writes the whole document in the order of the form. The page settings are copied from the
// edition before the title, as heads and feet depend on them from the first page on. Each section
// decides for itself whether it is printed, and section 3 is left to the edition's callback.
void CalcPagesWrite(TRtfPage &Page, TCalcForm &Form, const TCalcPrintEdition &E) {
  TCalcPrint p(Page, Form);
  if (E.PageHead)
    p.PageHead = E.PageHead;
  p.FootnoteSize = E.FootnoteSize;
  p.Table36FormEdges = E.Table36FormEdges;
  p.FootSpaced = E.FootSpaced;
  p.ListFootGap = E.ListFootGap;
  p.RegisterSpaced = E.RegisterSpaced;
  // An edition with a title page of its own has to write the RTF head there as well, since Title,
  // which does so, is called only in the other branch.
  if (E.TitlePage)
    E.TitlePage(p);
  else
    p.Title(CalcTitleBlocks(E.Title), p.TitleValues(), E.Head);
  p.Section1(E);
  p.Section21(E);
  p.Section22And23(E);
  p.Section24(E);
  p.Section25(E);
  if (E.Section3)
    E.Section3(p);
  p.Section4(E);
  p.Section5(E);
  // Ends the RTF document, so it has to stay behind the last section.
  RtfEndWrite(Page);
}

// Binds the edition to the general run. The edition is held by reference and has to live until the
// printing returns; an empty FileName in it leads to the default name.
void CalcPrintRun(TCalcForm &Form, const TCalcPrintEdition &E) {
  CalcPrintRun(
      Form, [&E](TRtfPage &Page, TCalcForm &F) { CalcPagesWrite(Page, F, E); }, E.FileName);
}

} // namespace pfr
