/*
 * Builds the settings by which the shared pfr calculation printer lays out one edition of the
 * form, and gives the window the same wording. EditionMake gathers title blocks, table heads, row
 * names, footnotes and page callbacks into one object, which PrintEdition builds at its first call
 * and keeps. BitBtnPrintClick hands that object to CalcPrintRun, while PageCaptions and RowCaption
 * read it for labels and row names. The section 3 page functions write into the TCalcPrint they
 * are given, between PageBegin and PageEnd, after asking it which boxes are ticked. The small text
 * builders serve both the print and the captions.
 */
#include "forms/pfr/PfrCalc14a/Print.h"

#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/CalcRows.h"
#include "forms/pfr/common/FormRazdel2.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc14a {

// Stands outside the unnamed namespace, unlike the other texts here. Being const, it has external
// linkage only where an included header declares it extern. HeaderMonths uses it, and EditionMake
// repeats the same words as literals for the 2.1 and 2.4 heads, so a change of wording has to be
// made in all three places.
const char *const MonthsHead = "В том числе за последние три месяца отчетного периода";

namespace {

using pfr::TCalcRow3;
using pfr::TCell;
using pfr::THeader;
using pfr::Under;

const char *const Name = "Наименование показателя";
const char *const CodeOfRow = "Код строки";
// The law's name as the section 1 footnotes and the article 27 texts need it, in the genitive and
// without a closing period. Footnote22 spells the same law with "№" instead of "N", so putting
// this constant there would change the printed text.
const char *const Law173 =
    "Федерального закона от 17 декабря 2001 г. N 173-ФЗ \"О трудовых пенсиях в Российской "
    "Федерации\"";

// Sections 2.2 and 2.3: the additional tariffs of article 58.3's parts 1 and 2.
std::string Caption22(const char *Number, const char *Part, const char *Mark) {
  // Starting from std::string matters: two const char pointers cannot be added. Caption22("2.2.",
  // "1", "<*>") gives "2.2. Расчет ... указанных в части 1 статьи 58.3 ... <*>". The mark closes
  // the caption and has to be the one given to the matching Footnote22, or the reader cannot find
  // the note.
  return std::string(Number) +
         " Расчет страховых взносов по дополнительному тарифу для отдельных категорий "
         "плательщиков страховых взносов, указанных в части " +
         Part + " статьи 58.3 Федерального закона от 24 июля 2009 г. № 212-ФЗ " + Mark;
}
std::string Footnote22(const char *Mark, const char *Points) {
  // Points comes in the prepositional case, for it follows "указанных в": "подпункте 1" for
  // section 2.2, "подпунктах 2-18" for 2.3.
  return std::string(Mark) +
         " В отношении выплат и иных вознаграждений в пользу физических лиц, занятых на "
         "соответствующих видах работ, указанных в " +
         Points +
         " пункта 1 статьи 27 Федерального закона от 17 декабря 2001 г. № 173-ФЗ \"О трудовых "
         "пенсиях в Российской Федерации\".";
}

// Binds this form's section 2 edition to the shared lookup, leaving a function of the code alone,
// the shape in which EditionMake stores it as a callback.
bool TariffKnown(const std::string &Code) { return pfr::TariffCodeKnownIn(Razdel2Edition(), Code); }

// The rows of 2.2 (2.3 alike) as the window and the print name them.
std::vector<std::string> Names22(const char *Paid, const char *Exempt) {
  const std::string law = "Федерального закона от 24 июля 2009 г. №212-ФЗ";
  // Five names in the order of the five row codes in Sections22; RowCaption pairs them by index,
  // so a row added or moved here must be added or moved there. Only the third depends on the
  // arguments: Names22("220", "221") ends it with "(с.220 - с.221)", the rows whose difference is
  // the base. The trailing spaces of the first and fourth names are part of the text and reach the
  // caller.
  return {"Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц в соответствии "
          "со статьей 7 " +
              law + " ",
          "Суммы, не подлежащие обложению страховыми взносами в соответствии со статьей 9 " + law,
          std::string("База для начисления страховых взносов по дополнительному тарифу (с.") +
              Paid + " - с." + Exempt + ")",
          "Начислено страховых взносов по дополнительному тарифу ",
          "Количество физических лиц, с выплат и иных вознаграждений которым начислены страховые "
          "взносы по дополнительному тарифу (чел.)"};
}

// ---------------------------------------------------------------------------------------------
// Section 2.5.2: the amounts additionally accrued.

const THeader Header252{
    .Size = 12,
    .Rows = {{{311, "N п/п", 1},
              {1134, "Сведения о периоде, за который производится корректировка сведений", 1},
              {3402, "Сведения о сумме доначисленных страховых взносов, содержащихся в пачке "
                     "документов (руб. коп.)"},
              {851, "Сведения о количестве застрахован-ных лиц в пачке документов", 1},
              {3969, "Имя файла (номер пачки документов)", 1}},
             {Under(311),
              Under(1134),
              {1134, "на обязательное пенсионное страхование за периоды, начиная с 2014 г.", 1},
              {2268, "за периоды 2010 - 2013 гг."},
              Under(851),
              Under(3969)},
             {Under(311),
              {567, "отчет-ный период (код)"},
              {567, "год"},
              Under(1134),
              {1134, "на страховую часть"},
              {1134, "на накопительную часть"},
              Under(851),
              Under(3969)}},
    .Columns = {311, 567, 567, 1134, 1134, 1134, 851, 3969}};

// ---------------------------------------------------------------------------------------------
// Section 3: the pages of 3.1 with 3.2 and of 3.3 with the 3.4 activities.

const char *const Heading3 = "Раздел 3. Расчет соответствия условий на право применения "
                             "пониженного тарифа для уплаты страховых взносов";

std::string Heading(const char *Number, const char *Point) {
  // Heading("3.1.", "3") gives "3.1. Расчет ... указанными в пункте 3 части 1 статьи 58 ...". 3.1
  // and 3.2 share point 3, so their headings differ in the number alone and Page31 adds a further
  // line to tell 3.2 apart.
  return std::string(Number) +
         " Расчет соответствия условий на право применения пониженного тарифа для уплаты "
         "страховых взносов плательщиками страховых взносов, указанными в пункте " +
         Point + " части 1 статьи 58 Федерального закона от 24 июля 2009 г. N 212-ФЗ";
}

// The footnotes of the section 3 tabs, which their pages print under the foot.
const char *const Footnote32 = "Для общественных организаций инвалидов, среди членов которых "
                               "инвалиды и их законные представители составляют не менее 80 "
                               "процентов.";
const char *const Footnote33 =
    "Для организаций, среднесписочная численность инвалидов в которых составляет не менее 50 "
    "процентов, а доля заработной платы инвалидов в фонде оплаты труда составляет не менее 25 "
    "процентов.";
// Element 0 goes both under the printed 3.3 table and on the window's tab; element 1 goes to the
// tab only. Page33 and PageCaptions pick them by index.
const char *const Footnotes34[] = {
    "<*> Собрание законодательства Российской Федерации, 2000, N 32, ст.3340; 2002, N 22, "
    "ст.2026; 2005, N 24, ст.2312.",
    "<**> В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
    "осуществляющих деятельность в области информационных технологий."};
// The 3.4 tab's notes: the activities that make a mass-media payer under the form's <***>, the
// register under its <****>; the sixth line stands empty between them.
const std::array<std::string, 7> &Footnotes35() {
  // Built once, at the first call, and kept to the program's end. PageCaptions relies on that, as
  // it takes c_str() pointers into these strings.
  static const std::array<std::string, 7> notes = [] {
    const auto family = [](const std::string &Label) {
      // The label's name is the key into the early caption list: family("3") looks up
      // "LabelR35down3".
      return std::string(pfr::CalcCaptionIn(pfr::CalcCaptions3Early(), "LabelR35down" + Label));
    };
    const auto marked = [&family](const char *Label, const char *Mark) {
      // Swaps the caption's leading mark for this form's. substr starts at the first space and so
      // keeps it: "<x> текст" with "<***>" becomes "<***> текст". The caption must contain a
      // space, since substr throws std::out_of_range when find returns npos.
      const std::string t = family(Label);
      return Mark + t.substr(t.find(' '));
    };
    // The index in the array is the number in the label's name, 0 to 6, and Page33 and
    // PageCaptions both count on it. The empty string at 5 keeps the register's note at 6.
    return std::array<std::string, 7>{marked("0", "<***>"), family("1"), family("2"),
                                      family("3"),          family("4"), "",
                                      marked("6", "<****>")};
  }();
  return notes;
}
const char *const Footnote37 = "<*> При определении объема доходов организации учитываются "
                               "доходы, определяемые в соответствии со статьей 346.15 "
                               "Налогового кодекса Российской Федерации.";
const char *const Name501 = "Сведения из реестра молодежных и детских общественных объединений, "
                            "пользующихся государственной поддержкой <**>";

// The six-column table of 3.1 and 3.2: the total and the last three months.
const THeader HeaderMonths{.Size = 16,
                           .Rows = {{{4281, Name, 1},
                                     {850, CodeOfRow, 1},
                                     {1134, "Всего с начала расчетного периода", 1},
                                     {3402, MonthsHead}},
                                    {Under(4281),
                                     Under(850),
                                     Under(1134),
                                     {1134, "1 месяц"},
                                     {1134, "2 месяц"},
                                     {1134, "3 месяц"}}},
                           .Columns = {4281, 850, 1134, 1134, 1134, 1134}};

// Each row holds its code, its name and four letters, as many as the value keys MonthRows makes
// for it. Headcount rows carry C, percentage rows S and rouble rows M. RowCaption finds names in
// this table by code, so codes must stay unique within it.
const TCalcRow3 Rows31[] = {
    {"321", "Численность членов организации, всего (человек)", "CCCC"},
    {"322", "в том числе численность инвалидов (человек)", "CCCC"},
    {"323", "Удельный вес численности инвалидов в общей численности членов организации (%)",
     "SSSS"}};
const TCalcRow3 Rows32[] = {
    {"331", "Среднесписочная численность работников, всего (человек)", "CCCC"},
    {"332", "в том числе среднесписочная численность инвалидов (человек)", "CCCC"},
    {"333",
     "Удельный вес среднесписочной численности инвалидов в среднесписочной численности "
     "работников (%)",
     "SSSS"},
    {"334", "Фонд оплаты труда, всего (руб.)", "MMMM"},
    {"335", "в том числе оплата труда инвалидов (руб.)", "MMMM"},
    {"336", "Удельный вес оплаты труда инвалидов в фонде оплаты труда (%)", "SSSS"}};

// Writes the head and then one line per entry of Rows. Section serves twice as a prefix of field
// names: "R32" gives the box "R32ok" and, for row 321, the fields "R32s321k3" to "R32s321k6".
void MonthRows(pfr::TCalcPrint &p, const char *Section, const TCalcRow3 *Rows, size_t Count) {
  // The head's widths and its column list both add up to 9667: 4281 + 850 + 1134 + 3402 above,
  // 4281 + 850 + 4 * 1134 below. Row3 gets the same header, so a width changed in one place must
  // be changed in the rest to keep the lines meeting.
  pfr::HeaderWrite(p.P, HeaderMonths);
  // Read per section and not per page: Page31 prints both tables when only one box is ticked, and
  // each table's rows must be told about their own box.
  const bool ticked = p.F.Ticked(std::string(Section) + "ok");
  for (size_t i = 0; i < Count; ++i) {
    std::vector<std::string> keys;
    // The suffixes run in column order, k3 for the total and k4 to k6 for the three months. They
    // start at 3 because the name and the code fill the first two columns.
    for (const char *c : {"k3", "k4", "k5", "k6"})
      keys.push_back(std::string(Section) + "s" + Rows[i].Code + c);
    p.Row3(HeaderMonths, Rows[i], keys, ticked, 340);
  }
}

// The page of 3.1 and 3.2, when either box is ticked.
void Page31(pfr::TCalcPrint &p) {
  // Returns before PageBegin, so with neither box ticked no page is started. Once the page is
  // begun, the code must reach PageEnd.
  if (!p.F.Ticked("R32ok") && !p.F.Ticked("R33ok"))
    return;
  p.PageBegin();
  p.Par(Heading3, 20, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.Par(Heading("3.1.", "3"), 18, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  // The table shown as 3.1 uses the fields of R32, and 3.2 those of R33: field prefixes run one
  // ahead of the printed numbers. Row codes 321 to 336 follow the field prefixes.
  MonthRows(p, "R32", Rows31, std::size(Rows31));
  pfr::RtfParWrite(p.P);
  pfr::RtfParWrite(p.P);
  p.Par(Heading("3.2.", "3"), 18, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.Par("Для организаций, уставный капитал которых полностью состоит из вкладов общественных "
        "организаций инвалидов",
        16, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  MonthRows(p, "R33", Rows32, std::size(Rows32));
  // Both notes print whichever of the two boxes is ticked, as both tables are on the page.
  p.PageEnd(1, std::vector<std::string>{Footnote32, Footnote33});
}

// The page of 3.3 and 3.4, when either box is ticked; the activity list prints either way.
void Page33(pfr::TCalcPrint &p) {
  if (!p.F.Ticked("R34ok") && !p.F.Ticked("R35ok"))
    return;
  p.PageBegin();
  // The same shift of numbers as on the page before: printed 3.3 belongs to the box R34ok, printed
  // 3.4 to R35ok.
  p.Par(Heading("3.3.", "6"), 18, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.Par("Для организаций, осуществляющих деятельность в области информационных технологий <*>", 16,
        true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.RowsIT(p.F.Ticked("R34ok"), RtfAlignRight);
  pfr::RtfParWrite(p.P);
  pfr::RtfParWrite(p.P);
  p.Par(Heading("3.4.", "7"), 18, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  p.Par("Для организаций и индивидуальных предпринимателей, осуществляющих деятельность в "
        "области массовых коммуникаций <***>",
        16, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
  // Row 351's register date and number print as their fields hold them.
  p.Activities({.Ticked = p.F.Ticked("R35ok"),
                .Trimmed = false,
                .RegisterHalves = false,
                .TotalLabelSize = 16});
  // Under the foot 3.3's first note, then 3.4's notes less the empty line.
  const std::array<std::string, 7> &notes = Footnotes35();
  // Element 5 of the notes, the spacer, is passed over, which leaves seven lines: one for 3.3 and
  // six for 3.4. The indices follow Footnotes35, so a note added there does not print until it is
  // named here.
  p.PageEnd(1, std::vector<std::string>{Footnotes34[0], notes[0], notes[1], notes[2], notes[3],
                                        notes[4], notes[6]});
}

// The 2014 title page: the form's own cells, edge by edge, over the family's title values; the
// line at 5103 runs down between the payer's half and the fund's.
std::vector<pfr::TBlock> TitleBlocks() {
  using namespace pfr::title;
  using pfr::BlockPar;
  using pfr::BlockRow;
  using pfr::Boxes;
  using pfr::Dot;
  using pfr::Label;
  using pfr::RowOf;
  using pfr::Space;
  using pfr::TBlock;
  using pfr::Wide;
  // Short names for the side flags. A side is drawn by the cell that names it, and neighbours
  // often leave the shared edge to one of them, so removing a flag from a label can open the box
  // next to it.
  constexpr int R = RtfRight, L = RtfLeft, T = RtfTop, B = RtfBottom, LR = RtfSideLines;
  // Boxes 283 and 284 wide in turn, the first First wide.
  const auto pairs = [](int Count, int Value, int First = 283) {
    // Two boxes make 567, but an odd count depends on First: pairs(3, v) is 283 + 284 + 283 = 850,
    // pairs(3, v, 284) is 851. That one unit is why callers choose First, to bring a row to its
    // full width.
    return TRtfRun{.Count = Count, .Width = First, .Pairs = true, .Value = Value};
  };
  const auto side = [](int Width, const char *Text, int Sides) {
    return Label(Width, Text, 16, RtfAlignRight, Sides);
  };
  // An empty cell in the paragraph of the texts beside it, so that it stands no taller.
  const auto empty = [](int Width, int Size, int Align, int Sides = RtfNoSides) {
    return Label(Width, "", Size, Align, Sides);
  };
  // DD.MM.YYYY in ten cells 284 and 283 wide in turn, the points between side lines.
  const auto date = [&pairs](int Value) {
    // First changes between the runs so that 284 and 283 go on alternating across the points: 284
    // 283, 284, 283 284, 283, 284 283 284 283. The ten cells make 2835, a width the signature row
    // and the submission date row both count on.
    return pfr::Runs(pairs(2, Value, 284), Dot(Value, 284), pairs(2, Value), Dot(Value, 283),
                     pairs(4, Value, 284));
  };
  // The legal header stands without lines, its two texts at the top of their cells, in the
  // form's table style.
  TRtfBoxRow legal =
      pfr::CalcLegalHeader("Приложение №1\nПостановление Правления ПФР от 16.01.2014 №2п", false);
  // Names the style \ts16 that TitleHead defines as Table Grid; renumber one and the other must
  // follow. It has to be appended before legal is moved into CalcTitleOpening on the next line.
  legal.Extra += "\\ts16";
  std::vector<TBlock> b = pfr::CalcTitleOpening(std::move(legal));
  // Widths are in twips and make up the form's 9667: 2013 + 850 + 2835 + 283 + 284 + 2268 + 1134.
  // Check this sum whenever a cell is changed, since a row of another width no longer ends at the
  // common right edge.
  b.push_back(
      BlockRow(RowOf(340, {side(2013, "Номер корректировки", R), pairs(3, vKorrect),
                           side(2835, "Отчетный период (код)", LR), Boxes(1, vPeriod, 283),
                           Space(284, L), side(2268, "Календарный год", R), pairs(4, vYear)})));
  // The hints stand under what they explain because the widths repeat the row above: 2863 is 2013
  // + 850, the label and its three boxes, and 3402 is 2835 + 283 + 284. The height 0 lets the line
  // of text set the row's height.
  b.push_back(BlockRow(RowOf(0, {Label(2863, "(000-исходная, 001 и т.д.-корректировка)", 12),
                                 Label(3402, "(3-1 квартал, 6-полугодие, 9-9 месяцев, 0-год)", 12),
                                 empty(3402, 12, RtfAlignRight)})));
  b.push_back(pfr::Gap);
  b.push_back(
      BlockRow(RowOf(340, {side(1729, "Тип корректировки", R), Boxes(1, vKorrTip, 283),
                           side(7371, "Прекращение деятельности", LR), Boxes(1, vLikvid)})));
  b.push_back(pfr::Gap);
  b.push_back(BlockRow(RowOf(425, {Wide(9667, vFirmName)})));
  b.push_back(
      BlockRow(RowOf(0, {Label(9667,
                               "наименование организации, обособленного подразделения / Ф. И. О. "
                               "индивидуального предпринимателя, физического лица",
                               12, RtfAlignCentre, T)})));
  b.push_back(pfr::Gap);
  // The blank after the number is sized so that this row and the КПП row line up: 879 + 12 * 255 +
  // 1048 and 879 + 9 * 255 + 1813 both come to 4987. The second label therefore starts at 4987 and
  // the boxes after it at 6093 in both rows.
  b.push_back(BlockRow(RowOf(340, {side(879, "ИНН", R), Boxes(12, vINN, 255), Space(1048, L),
                                   side(1106, "Код по ОКВЭД", R), Boxes(2, vOKVED, 255),
                                   Dot(vOKVED, 255), Boxes(2, vOKVED, 255), Dot(vOKVED, 255),
                                   Boxes(2, vOKVED, 255), Space(1530, L)})));
  b.push_back(pfr::Gap);
  b.push_back(BlockRow(RowOf(340, {side(879, "КПП", R), Boxes(9, vKPP, 255), Space(1813, L),
                                   Label(1106, "Номер контактного телефона", 12, RtfAlignRight, R),
                                   Boxes(14, vTel, 255)})));
  b.push_back(pfr::Gap);
  // The second run starts with 284 and the first with 283, yet six boxes make 1701 either way. The
  // row is 4281 + 1701 + 1701 + 1701 + 283 = 9667.
  b.push_back(BlockRow(
      RowOf(340, {side(4281,
                       "Количество застрахованных лиц, на которых представлены сведения о сумме "
                       "выплат и иных вознаграждений и/или страховом стаже",
                       R),
                  pairs(6, vZFace), side(1701, "Среднесписочная численность", LR),
                  pairs(6, vSrChisl, 284), Space(283, L)})));
  b.push_back(pfr::Gap);
  // Here the two runs differ in parity: the six page boxes make 1701, the three sheet boxes 850.
  // With the texts the row comes to 595 + 1701 + 851 + 5103 + 850 + 567 = 9667.
  b.push_back(BlockRow(RowOf(
      340, {side(595, "На", R), pairs(6, vPage, 284), Label(851, "страницах", 16, RtfAlignLeft, L),
            side(5103, "с приложением подтверждающих документов или их копий на", R),
            pairs(3, vList), Label(567, "листах", 16, RtfAlignLeft, L)})));
  b.push_back(pfr::Gap);
  // From this row on the page is split into 5131 for the payer and 4536 for the fund. The cells of
  // each half must add up to its own width, not only to 9667 together, or the dividing line steps
  // sideways from row to row.
  b.push_back(BlockRow(RowOf(
      0,
      {Label(5131, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
             16, RtfAlignCentre, T | R, true),
       Label(4536, "Заполняется работником ПФР\nСведения о представлении расчета", 16,
             RtfAlignCentre, T | L, true)})));
  b.push_back(pfr::Divider);
  // The two boxes for the submission code take vEmpty in place of a payer's value, as do the other
  // counts in the half headed "Заполняется работником ПФР". The date of submission has a value of
  // its own, vClerkDate.
  b.push_back(
      BlockRow(RowOf(0, {Space(595, R), Boxes(1, vPlat),
                         Label(4252,
                               "1 - плательщик страховых взносов,\n2 - представитель плательщика "
                               "страховых взносов\n3 - правопреемник",
                               12, RtfAlignLeft, LR),
                         side(3118, "Данный расчет представлен (код)", LR), pairs(2, vEmpty, 284),
                         Space(851, L)})));
  b.push_back(pfr::Divider);
  b.push_back(
      BlockRow(RowOf(0, {Space(312, R), Wide(4536, vFIO1), Space(283, LR), side(1984, "на", LR),
                         pairs(6, vEmpty, 284), Label(851, "страницах", 16, RtfAlignLeft, L)})));
  b.push_back(
      BlockRow(RowOf(0, {Label(5131,
                               "(Ф.И.О. руководителя организации, индивидуального предпринимателя, "
                               "физического лица, представителя плательщика страховых взносов - "
                               "физического лица)",
                               12, RtfAlignCentre, R),
                         empty(4536, 12, RtfAlignCentre, L)})));
  b.push_back(
      BlockRow(RowOf(0, {Space(312, R), Wide(4536, vUpolnUL), Space(283, LR), Space(4536, L)})));
  b.push_back(BlockRow(
      RowOf(0, {Label(5131,
                      "(наименование организации, представителя плательщика страховых взносов - "
                      "юридического лица)",
                      12, RtfAlignCentre, R),
                side(3118, "с приложением подтверждающих", L), Space(1418)})));
  b.push_back(BlockRow(RowOf(0, {Space(5131, R), side(3118, "документов или их копий на", LR),
                                 pairs(3, vEmpty, 284), side(567, "листах", L)})));
  // The payer's half is 737 + 851 + 567 + 2835 + 141 = 5131, where 2835 is the date's ten cells.
  // The date is a list of runs, so pfr::Runs is needed to join it with the single cells before
  // RowOf.
  b.push_back(BlockRow(RowOf(0, pfr::Runs(Label(737, "Подпись", 16, RtfAlignCentre),
                                          empty(851, 16, RtfAlignCentre, B),
                                          Label(567, "Дата", 16, RtfAlignCentre, R), date(vDate),
                                          Space(141, LR), Space(4536, L)))));
  b.push_back(BlockRow(RowOf(
      0, {Space(737), Label(851, "М.П.", 16, RtfAlignCentre, T), Space(3543, R), Space(4536, L)})));
  b.push_back(BlockRow(
      RowOf(0, pfr::Runs(Space(170),
                         Label(4820,
                               "Документ, подтверждающий полномочия представителя плательщика "
                               "страховых взносов",
                               16, RtfAlignCentre),
                         Space(141, R), side(1701, "Дата представления расчета <*>", LR),
                         date(vClerkDate)))));
  // The two 1701 cells with a bottom line are the blanks for name and signature. The next row
  // repeats the widths 284, 1701, 567, 1701, 283, which puts "(Ф.И.О.)" and "(Подпись)" right
  // under them.
  b.push_back(BlockRow(RowOf(0, {Space(170, R), Wide(4820, vDoc), Space(141, LR), Space(284, L),
                                 Space(1701, B), Space(567), Space(1701, B), Space(283)})));
  b.push_back(BlockRow(
      RowOf(0, {empty(5131, 12, RtfAlignCentre, R), empty(284, 12, RtfAlignCentre, L),
                Label(1701, "(Ф.И.О.)", 12, RtfAlignCentre, T), empty(567, 12, RtfAlignCentre),
                Label(1701, "(Подпись)", 12, RtfAlignCentre, T), empty(283, 12, RtfAlignCentre)})));
  // An empty line, then the footnote: both in the form's ConsPlusNonformat style, Arial 6 pt.
  constexpr TRtfText note{.Size = 12, .Font = 1, .Style = 15};
  // Style 15 and font 1 are numbers from TitleHead's style list and TitleFonts. Font 1 has to be
  // named because the style itself asks for \f2. Sizes are in half-points, so 12 is 6 pt.
  b.push_back(BlockPar("", note));
  b.push_back(BlockPar("<*> Указывается дата представления расчета лично или через "
                       "представителя, при отправке по почте - дата отправки почтового "
                       "отправления с описью вложения, при представлении в форме электронного "
                       "документа - дата отправки, зафиксированная транспортным (почтовым) "
                       "сервером.",
                       note));
  b.push_back(pfr::Break);
  return b;
}

// The title head's faces, then their script variants under the head's own numbers.
std::vector<TRtfFont> TitleFonts() {
  // The first field is the font number by which styles and texts refer to a face: the title note
  // uses 1, Balloon Text uses \f36. Charset 204 is Cyrillic in RTF. Keep the numbers when
  // reordering, for a style naming an absent font falls back to whatever the reader chooses.
  std::vector<TRtfFont> fonts = {{0, "froman", 204, 2, "02020603050405020304", "Times New Roman"},
                                 {1, "fswiss", 204, 2, "020b0604020202020204", "Arial"},
                                 RtfFontCourierNew,
                                 {36, "fswiss", 204, 2, "020b0604030504040204", "Tahoma"}};
  const std::vector<TRtfFont> variants = pfr::PfrRtfScriptVariants(
      {{.Base = 39, .Family = "froman", .Name = "Times New Roman", .Pitch = 2},
       {.Base = 49, .Family = "fswiss", .Name = "Arial", .Pitch = 2},
       {.Base = 59, .Family = "fmodern", .Name = "Courier New", .Pitch = 1},
       {.Base = 399, .Family = "fswiss", .Name = "Tahoma", .Pitch = 2, .Thai = true}});
  fonts.insert(fonts.end(), variants.begin(), variants.end());
  return fonts;
}

// The title page's own head: Courier New and Tahoma beside the two faces, white once more, the
// styles its blocks name, the associated language and font, and the word processor's version
// and namespaces of the form's template.
TRtfHeadEdition TitleHead() {
  // The raw RTF in ExtraStyles has to keep its braces balanced, one group per style, or the rest
  // of the document is read as part of the style sheet. Its numbers are used from outside: \s15 by
  // the title's note, \ts16 by the legal header. Its fonts \f1, \f2 and \f36 must be in the table
  // from TitleFonts.
  return {
      .DefaultFont = 1,
      .Fonts = TitleFonts(),
      .Page = RtfA4Portrait,
      .NormalSize = 16,
      .ExtraStyles =
          "{\\s3\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\outlinelevel2\\b\\f1\\fs26 "
          "\\sbasedon0 \\snext0 heading 3;}"
          "{\\s15\\ql \\li0\\ri0\\nowidctlpar\\f2\\fs16 \\sbasedon0 \\snext15 ConsPlusNonformat;}"
          "{\\*\\ts16\\tsrowd\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
          "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 "
          "\\trbrdrv\\brdrs\\brdrw10 \\ql \\li0\\ri0\\widctlpar\\fs20 \\sbasedon11 \\snext16 "
          "Table Grid;}"
          "{\\s17\\ql \\li0\\ri0\\widctlpar\\f36\\fs16 \\sbasedon0 \\snext17 Balloon Text;}",
      .WhiteAgain = true,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 708,
      .ViewScale = 100,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = true,
      .GeneratorVersion = "11.0.0000",
      .InfoVersion = 24615,
      .XmlNamespaces = "{\\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}"
                       "{\\xmlns2 urn:schemas-microsoft-com:office:smarttags}"};
}

// Works in two steps: the constructor takes the switches and the section 5 and 2.1 layouts, then
// the assignments below fill in texts, heads and callbacks. Heads that come from a pfr::CalcHeader
// function are fetched first and adjusted afterwards; assigning them again later would lose the
// adjustments.
pfr::TCalcPrintEdition EditionMake() {
  // A 2.4 entry's table follows its basis row and a blank line, with no unit line; section 4's
  // ground and code print as stored.
  pfr::TCalcPrintEdition r({.Unit24 = false,
                            .Lead4Trimmed = false,
                            .PackName251Size = 16,
                            .Persons252 = pfr::TForm::Whole,
                            .Basis24FormEdges = true,
                            .Table36FormEdges = true,
                            .Code21FormEdges = true,
                            // The certificates left-aligned beside the name; the total's and
                            // the register's first cells open on the left.
                            .Layout5 = {.HeadSize = 12,
                                        .CertificateAlign = RtfAlignLeft,
                                        .RegisterSize = 12,
                                        .Name501 = Name501,
                                        .Name501Size = 16,
                                        .RegisterLeadSides = RtfRight | RtfBottom,
                                        .TotalLeadSides = RtfTop | RtfRight},
                            // The 2.1 page: unit 7 pt, names and codes 8 pt, values 9 pt, two
                            // empty paragraphs after the foot; the title in the form's 7966,
                            // the code's label on to 9072.
                            .Layout21 = {.UnitSize = 14,
                                         .NameSize = 16,
                                         .CodeSize = 16,
                                         .ValueSize = 18,
                                         .FootGap = 2,
                                         .NameLine = 0,
                                         .Title = "Раздел 2. Расчет страховых взносов по тарифу "
                                                  "и по дополнительному тарифу",
                                         .TitleLead = 0,
                                         .TitleWidth = 7966,
                                         .CodeLabelWidth = 1134},
                            .Rows4Bold = true,
                            .Size4 = 16,
                            .FootSpaced = true,
                            .ListFootGap = 1,
                            .RegisterSpaced = true,
                            .Counts21Normalized = true});
  // The title page in its own cells under its own head.
  r.TitlePage = [](pfr::TCalcPrint &P) {
    // Static because Title gets a pointer to it, and because the head is the same for each print.
    // The blocks and the values are made anew at each call, so the values belong to the form being
    // printed.
    static const TRtfHeadEdition head = TitleHead();
    P.Title(TitleBlocks(), P.TitleValues(), &head);
  };
  r.Rows1 = pfr::CalcPrintRows1("Доначислено страховых взносов с начала расчетного периода");
  // The additional tariffs under article 27 of the law on labour pensions.
  r.Header1 = pfr::CalcHeader1({"страховая часть", "накопительная часть", "ст.27 п. 1 пп.1 <**>",
                                "ст.27 п. 1 пп.2-18 <***>"});
  // The column numbers' row as tall as its line; the months' names centred.
  r.Header1.NumbersHeight = 0;
  r.Layout1 = {.MonthAlign = RtfAlignCentre, .TitleSpaced = true};
  // The marks answer those in Header1's last two columns, "<**>" for subparagraph 1 and "<***>"
  // for 2-18. PageCaptions takes these three notes by index for the window's labels.
  r.Footnotes1 = {std::string("<*> ") + Law173 + ".",
                  std::string("<**> занятых на видах работ, указанных в подпункте 1 пункта 1 "
                              "статьи 27 ") +
                      Law173,
                  std::string("<***> занятых на видах работ, указанных в подпунктах 2 - 18 "
                              "пункта 1 статьи 27 ") +
                      Law173};
  r.TariffKnown = TariffKnown;
  r.Groups21 = Groups21();
  // The 2.1 page's head rows as tall as their lines, the months' head in the block dialog's
  // words.
  r.Header21 = pfr::CalcHeader21();
  // Reaches the cell by position, row 0 and cell 3, so it depends on the cell order of the head
  // that CalcHeader21 returns. Header24 is altered in the same way below.
  r.Header21.Rows[0][3].Text = "В том числе за последние три месяца отчетного периода";
  r.Header21.Height = 0;
  r.Header21.NumbersHeight = 0;
  // A 2.1 page's footnote is the 2.1 tab's, in its 2014 words.
  r.Footnotes21 = {Razdel2Edition().Footnote};
  r.CountRows21 = {"207", "208"};
  // The 2.2 and 2.3 tables under the head of the 2014 form's other month tables, its months'
  // head with a capital as theirs.
  static const std::string caption22 = Caption22("2.2.", "1", "<*>"),
                           note22 = Footnote22("<*>", "подпункте 1"),
                           caption23 = Caption22("2.3.", "2", "<**>"),
                           note23 = Footnote22("<**>", "подпунктах 2-18");
  // "R22ok" is the section's box and "R22s" the prefix of its row fields. RowCaption also finds a
  // section by this prefix. The captions and notes are passed as c_str() pointers, which is why
  // the strings above are static: as plain locals they would be gone once this function returns.
  // The row codes and Names22 must stay in step, five of each.
  r.Sections22 = {{"R22ok",
                   "R22s",
                   caption22.c_str(),
                   note22.c_str(),
                   {"220", "221", "223", "224", "225"},
                   Names22("220", "221"),
                   HeaderMonths.Rows},
                  {"R23ok",
                   "R23s",
                   caption23.c_str(),
                   note23.c_str(),
                   {"230", "231", "233", "234", "235"},
                   Names22("230", "231"),
                   HeaderMonths.Rows}};
  r.Title24 = "2.4. Расчет страховых взносов по дополнительному тарифу для отдельных категорий "
              "плательщиков страховых взносов, указанных в части 2.1 статьи 58.3 Федерального "
              "закона от 24 июля 2009 г. №212-ФЗ <*>";
  r.Ground24 = {"1 - в отношении выплат и иных вознаграждений в пользу физических лиц, занятых на "
                "видах работ, указанных в подпункте 1 пункта 1 статьи 27 Федерального закона от "
                "17 декабря 2001 г. N 173-ФЗ \"О трудовых пенсиях в Российской Федерации\";",
                "2 - в отношении выплат и иных вознаграждений в пользу физических лиц, занятых на "
                "видах работ, указанных в подпунктах 2 - 18 пункта 1 статьи 27 Федерального закона "
                "от 17 декабря 2001 г. N 173-ФЗ \"О трудовых пенсиях в Российской Федерации\"."};
  // A 2.4 entry's head in the words of the entry dialog's labels.
  r.Header24 = pfr::CalcHeader24();
  r.Header24.Rows[0][1].Text = "Код  строки ";
  r.Header24.Rows[0][3].Text = "В том числе за последние три месяца отчетного периода";
  r.Name24 = [](const std::string &Row) {
    return pfr::Razdel24RowName(pfr::Razdel24Edition2014, Row);
  };
  // Header252 has three head rows over eight columns, each adding up to 9667. The cells marked 1
  // are the ones with an Under cell of equal width below them, so a new width must go to the cell,
  // to its Under cells and to Columns.
  r.Header252 = Header252;
  // Called at print time with the form's printer, and the calls stand in the order of the pages.
  // Page31 and Page33 leave nothing behind when their boxes are clear.
  r.Section3 = [](pfr::TCalcPrint &P) {
    Page31(P);
    Page33(P);
    // The headings are temporaries and live only until this statement ends, so PageUSN may use the
    // pointers during the call but must not keep them.
    P.PageUSN(Heading("3.5.", "8").c_str(), Heading("3.6.", "11").c_str());
  };
  r.Title4 = "Раздел 4. Суммы доначисленных страховых взносов с начала расчетного периода";
  r.Header4 =
      pfr::CalcHeader4({.Ground = "Основа-ние для дона-числе-ния страхо-вых взносов<*>",
                        .Period = "Период, за который выявлены и доначислены страховые взносы",
                        .Amounts = "Сумма доначисленных страховых взносов (руб. коп.)",
                        .Insurance = "страховая часть",
                        .Funded = "накопитель-ная часть"});
  r.Total4 = "Итого доначислено";
  r.Footnotes4 = {
      "<*> 1 - в случае доначисления органом контроля за уплатой страховых взносов сумм "
      "страховых взносов по актам камеральных проверок, по которым в отчетном периоде вступили "
      "в силу решения о привлечении (об отказе в привлечении) к ответственности;",
      "2 - в случае доначисления органом контроля за уплатой страховых взносов сумм страховых "
      "взносов по актам выездных проверок, по которым в отчетном периоде вступили в силу "
      "решения о привлечении (об отказе в привлечении) к ответственности;",
      "3 - в случае если плательщиком страховых взносов самостоятельно доначислены страховые "
      "взносы в отчетном периоде за предшествующие отчетные (расчетные) периоды."};
  r.Title5 = "Раздел 5. Сведения, необходимые для применения положений пункта 1 части 3 статьи 9 "
             "Федерального закона от 24 июля 2009 г. №212-ФЗ плательщиками страховых взносов, "
             "производящими выплаты и иные вознаграждения в пользу обучающихся в "
             "профессиональных образовательных организациях, образовательных организациях "
             "высшего образования по очной форме обучения за деятельность, осуществляемую в "
             "студенческом отряде";
  // The two footnotes one empty line apart.
  r.Footnotes5 = {"<*> Документы, подтверждающие членство в студенческом отряде, а также очную "
                  "форму обучения.",
                  "",
                  "<**> Информация представляется на основании положений части 9.1 статьи 15 "
                  "Федерального закона от 24 июля 2009 г. №212-ФЗ."};
  return r;
}

} // namespace

// The one shared object behind the print, the captions and the row names. It is const and made
// once, with initialisation guarded by the language if threads meet here. The first call reads the
// table heads defined at namespace scope, so it should not come from the static initialiser of
// another source file, which could run before them.
const pfr::TCalcPrintEdition &PrintEdition() {
  static const pfr::TCalcPrintEdition e = EditionMake();
  return e;
}

// Maps a tab and a label to the text shown there, as triples. The entries take pointers from
// function-local statics and string constants, which last to the program's end, so the returned
// list stays valid for as long as the caller needs it.
const std::vector<pfr::TCalcCaption> &PageCaptions() {
  // Addressed by position through t(0) to t(15) below. Add new texts at the end: one put in the
  // middle shifts the later indices and gives labels their neighbour's text without any error.
  static const std::vector<std::string> texts = {
      "Раздел 2. Расчет страховых взносов по тарифу и по дополнительному тарифу",
      Caption22("2.2.", "1", "<*>"),
      Footnote22("<*>", "подпункте 1"),
      Caption22("2.3.", "2", "<**>"),
      Footnote22("<**>", "подпунктах 2-18"),
      Heading3,
      Heading("3.1.", "3"),
      Heading("3.2.", "3"),
      "Для организаций, уставный капитал которых полностью состоит из вкладов общественных "
      "организаций инвалидов",
      Heading("3.3.", "6"),
      "Для организаций, осуществляющих деятельность в области информационных технологий <*>",
      Heading("3.4.", "7"),
      "Для организаций и индивидуальных предпринимателей, осуществляющих деятельность в "
      "области массовых коммуникаций <***>",
      Heading("3.5.", "8"),
      Heading("3.6.", "11"),
      "Для некоммерческих организаций (за исключением государственных (муниципальных) "
      "учреждений), применяющих упрощенную систему налогообложения"};
  const auto t = [](size_t I) { return texts[I].c_str(); };
  const auto t35 = [](size_t I) { return Footnotes35()[I].c_str(); };
  // The heads and notes of sections 1, 2.4, 4 and 5, as the print writes them.
  const pfr::TCalcPrintEdition &e = PrintEdition();
  static const std::string class24 =
      "<*> В зависимости от класса условий труда, выявленного по результатам специальной оценки "
      "условий труда, проводимой в порядке, установленном законодательством Российской "
      "Федерации.";
  // The texts taken from e are those the print uses, so editing them in EditionMake changes the
  // window as well. LabelR5down1 reads element 2 of Footnotes5, since element 1 is the empty
  // spacer.
  static const std::vector<pfr::TCalcCaption> lists = {
      {"TabSheetR1", "LabelR1a", "Раздел 1. Расчет по начисленным и уплаченным страховым взносам"},
      {"TabSheetR1", "LabelR1down0", e.Footnotes1[0].c_str()},
      {"TabSheetR1", "LabelR1down1", e.Footnotes1[1].c_str()},
      {"TabSheetR1", "LabelR1down2", e.Footnotes1[2].c_str()},
      {"TabSheetR2", "LabelR2", Razdel2Edition().Heading},
      {"TabSheetR2", "LabelR2down0", Razdel2Edition().Footnote.c_str()},
      {"TabSheetR25", "LabelR25a0",
       "2.5. Сведения по пачкам документов, содержащих расчет сумм начисленных страховых взносов "
       "в отношении застрахованных лиц"},
      {"TabSheetR24", "LabelR24a0", e.Title24.c_str()},
      {"TabSheetR24", "LabelR24down0", class24.c_str()},
      {"TabSheetR4", "LabelR4a", e.Title4.c_str()},
      {"TabSheetR4", "LabelR4down0", e.Footnotes4[0].c_str()},
      {"TabSheetR4", "LabelR4down1", e.Footnotes4[1].c_str()},
      {"TabSheetR4", "LabelR4down2", e.Footnotes4[2].c_str()},
      {"TabSheetR5", "LabelR5a", e.Title5.c_str()},
      {"TabSheetR5", "LabelR5s501k1", Name501},
      {"TabSheetR5", "LabelR5down0", e.Footnotes5[0].c_str()},
      {"TabSheetR5", "LabelR5down1", e.Footnotes5[2].c_str()}};
  static const std::vector<pfr::TCalcCaption> captions = [&t, &t35] {
    // t(0) repeats for both section 2 tabs and t(5), the heading of section 3, for six tabs: the
    // window shows on each tab what the print writes once per page. The tab names carry the field
    // numbers, so TabSheetR32 gets the heading of 3.1 and TabSheetR37 that of 3.6.
    std::vector<pfr::TCalcCaption> c = {{"TabSheetR22", "LabelR22a0", t(0)},
                                        {"TabSheetR22", "LabelR22a1", t(1)},
                                        {"TabSheetR22", "LabelR22down0", t(2)},
                                        {"TabSheetR23", "LabelR23a0", t(0)},
                                        {"TabSheetR23", "LabelR23a1", t(3)},
                                        {"TabSheetR23", "LabelR23down0", t(4)},
                                        {"TabSheetR32", "LabelR32a0", t(5)},
                                        {"TabSheetR32", "LabelR32a1", t(6)},
                                        {"TabSheetR33", "LabelR33a0", t(5)},
                                        {"TabSheetR33", "LabelR33a1", t(7)},
                                        {"TabSheetR33", "LabelR33a3", t(8)},
                                        {"TabSheetR34", "LabelR34a0", t(5)},
                                        {"TabSheetR34", "LabelR34a1", t(9)},
                                        {"TabSheetR34", "LabelR34a3", t(10)},
                                        {"TabSheetR35", "LabelR35a0", t(5)},
                                        {"TabSheetR35", "LabelR35a1", t(11)},
                                        {"TabSheetR35", "LabelR35a3", t(12)},
                                        {"TabSheetR36", "LabelR36a", t(5)},
                                        {"TabSheetR36", "LabelR36b", t(13)},
                                        {"TabSheetR37", "LabelR37a", t(5)},
                                        {"TabSheetR37", "LabelR37b", t(14)},
                                        {"TabSheetR37", "LabelR37d", t(15)},
                                        {"TabSheetR32", "LabelR32down0", Footnote32},
                                        {"TabSheetR33", "LabelR33down0", Footnote33},
                                        {"TabSheetR34", "LabelR34down0", Footnotes34[0]},
                                        {"TabSheetR34", "LabelR34down1", Footnotes34[1]},
                                        {"TabSheetR35", "LabelR35down0", t35(0)},
                                        {"TabSheetR35", "LabelR35down1", t35(1)},
                                        {"TabSheetR35", "LabelR35down2", t35(2)},
                                        {"TabSheetR35", "LabelR35down3", t35(3)},
                                        {"TabSheetR35", "LabelR35down4", t35(4)},
                                        {"TabSheetR35", "LabelR35down5", t35(5)},
                                        {"TabSheetR35", "LabelR35down6", t35(6)},
                                        {"TabSheetR37", "LabelR37down0", Footnote37}};
    // Puts the section 1, 2, 4 and 5 entries ahead of the section 3 ones. It copies out of the
    // static lists, which stays as it is.
    c.insert(c.begin(), lists.begin(), lists.end());
    return c;
  }();
  return captions;
}

// Finds a row's printed name from a page key and a row code, trying section 1, then the 2.2 and
// 2.3 tables, then 3.1 and 3.2, and leaving the rest to the shared lookup. RowCaption("R22",
// "223") matches the prefix "R22s", finds "223" at index 2 and returns the third name, the one
// ending in "(с.220 - с.221)".
std::string RowCaption(const std::string &Page, const std::string &Row) {
  const pfr::TCalcPrintEdition &e = PrintEdition();
  const auto in = [&Row](const TCalcRow3 *Rows, size_t Count) {
    for (size_t i = 0; i < Count; ++i)
      if (Row == Rows[i].Code)
        return std::string(Rows[i].Name);
    // Written as std::string() because both returns of the lambda must have one type; a bare ""
    // would not compile. The caller gets an empty string for an unknown code.
    return std::string();
  };
  if (Page == "R1") {
    for (const pfr::TCalcRow1 &r : e.Rows1)
      if (Row == r.Code)
        return r.Name;
    // An unknown section 1 code ends here with an empty name and never reaches the shared lookup.
    return "";
  }
  // The page key lacks the "s" that closes the stored prefix, hence the addition. The inner loop
  // stops at the shorter of the two lists, so a code without a name is not read past the end. A
  // code not found here is no error: control goes on to the checks below and ends in
  // CalcPrintRowName3.
  for (const pfr::TCalcSection22 &t : e.Sections22)
    if (Page + "s" == t.Prefix)
      for (size_t i = 0; i < t.Rows.size() && i < t.Names.size(); ++i)
        if (Row == t.Rows[i])
          return t.Names[i];
  if (Page == "R32")
    return in(Rows31, std::size(Rows31));
  if (Page == "R33")
    return in(Rows32, std::size(Rows32));
  return pfr::CalcPrintRowName3(Page, Row);
}

// The print button's handler. The edition goes in as a const reference and is the same object each
// time, so what differs between two prints comes from the form F.
void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PrintEdition()); }

} // namespace pfrcalc14a
