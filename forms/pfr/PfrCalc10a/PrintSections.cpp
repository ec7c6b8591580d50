/*
 * Writes sections 3, 4 and 5 of the print as RTF and gives out the row names and the 4.4 memo from
 * the same constant tables. Texts come from those tables, while values are read from window edits
 * whose names are built from section, row code and column, so a row code is also a key into the
 * window; the 4.1 list is read from its row store instead. The writers share one TCalcPrint, and a
 * page starts with PageNext, which moves its counter. Sections 3 to 4.4 leave a page break behind
 * them, but section 5 ends the document, so it has to run last.
 */
#include "forms/pfr/PfrCalc10a/PrintPages.h"

#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"

namespace pfrcalc10a {

using pfr::TCells;
using pfr::Under;

namespace {

// ---------------------------------------------------------------------------------------------
// Section 3: the disabled employees' lines and the ЕНВД lines, names nested up to three deep.

const char *const Item314 = "В соответствии с п. 1 ч. 3 ст. 9 Федерального закона от 24 июля "
                            "2009 г. N 212-ФЗ";
const char *const Above316 = "Суммы, превышающие предельную величину базы для начисления "
                             "страховых взносов, установленную ст. 8 Федерального закона от 24 "
                             "июля 2009 года N 212-ФЗ";
const char *const Base320 = "База для начислении страховых взносов на обязательное пенсионное "
                            "страхование";
const char *const Paid350 = "Сумма выплат и иных вознаграждений, начисленных в пользу физических "
                            "лиц, в соответствии с Федеральным законом от 24 июля 2009 г. N "
                            "212-ФЗ";
const char *const Exempt360 = "Суммы, не подлежащие обложению страховыми взносами в соответствии "
                              "с ч. 1,2 ст.9 Федерального закона от 24 июля 2009 г. N212-ФЗ";
const char *const Above363 = "Суммы, превышающие предельную величину базы для начисления "
                             "страховых взносов, установленную статьей 8 Федерального закона от "
                             "24 июля 2009 г. N 212-ФЗ";

const std::vector<TLine> Lines300 = {
    {"300", nullptr, NamePaid, "Всего (с.301+с.302)"},
    {"301", nullptr, NamePaid, NameOlder},
    {"302", nullptr, NamePaid, NameYounger},
    {"310", NameExempt, NameParts9, "Всего (с.311+с.312)"},
    {"311", NameExempt, NameParts9, NameOlder},
    {"312", NameExempt, NameParts9, NameYounger},
    {"314", NameExempt, Item314, NameOlder},
    {"315", NameExempt, Item314, NameYounger},
    {"316", nullptr, Above316, "Всего (с.317+с.318)"},
    {"317", nullptr, Above316, NameOlder},
    {"318", nullptr, Above316, NameYounger},
    {"320", nullptr, Base320, "1966 г. р. и старше (с.301-с.311-с.314-с.317)"},
    {"321", nullptr, Base320, "1967 г. р. и моложе (с.302-с.312-с.315-с.318)"},
    {"330", nullptr, nullptr,
     "База для начисления страховых взносов на обязательное медицинское страхование "
     "(с.300-с.310-с.316)"},
    {"341", nullptr, NamePension, "Страховая часть"},
    {"342", nullptr, NamePension, "Накопительная часть"},
    {"343", nullptr, NameMedical, "ФФОМС"},
    {"344", nullptr, NameMedical, "ТФОМС"},
};
// The second half of section 3 is a table of its own because a full-width heading row stands
// between the halves. Its codes must not repeat those of Lines300, as Section3LineName looks there
// first and both halves read edits that start with Edit3_.
const std::vector<TLine> Lines350 = {
    {"350", nullptr, Paid350, "Всего (с.351+с.352)"},
    {"351", nullptr, Paid350, NameOlder},
    {"352", nullptr, Paid350, NameYounger},
    {"360", nullptr, Exempt360, "Всего (с.361+с.362)"},
    {"361", nullptr, Exempt360, NameOlder},
    {"362", nullptr, Exempt360, NameYounger},
    {"363", nullptr, Above363, "Всего (с.364+с.365)"},
    {"364", nullptr, Above363, NameOlder},
    {"365", nullptr, Above363, NameYounger},
    {"370", nullptr, NameBase, "1966 г. р. и старше (с.351-с.361-с.364)"},
    {"371", nullptr, NameBase, "1967 г. р. и моложе (с.352-с.362-с.365)"},
    {"380", nullptr, nullptr,
     "База для начисления страховых взносов на обязательное медицинское страхование "
     "(с.350-с.360-с.363)"},
    {"391", nullptr, NamePension, "Страховая часть"},
    {"392", nullptr, NamePension, "Накопительная часть"},
    {"393", nullptr, NameMedical, "ФФОМС"},
    {"394", nullptr, NameMedical, "ТФОМС"},
};

// These are column widths, whereas the section's lines are placed by right edges. The three months
// add up to the cell above them: 1274 + 1241 + 1295 = 3810. A changed width has to be changed in
// both rows, in Columns and in the grid of Razdel3RtfWrite.
const pfr::THeader Header3{.Size = 12,
                           .Rows = {{{4143, "Наименование показателя", 1},
                                     {372, "Код строки", 1, RtfAlignCentre, 8},
                                     {1369, "Всего с начала отчетного периода", 1},
                                     {3810, "В том числе за последние три месяца периода"}},
                                    {Under(4143),
                                     Under(372),
                                     Under(1369),
                                     {1274, "1 месяц"},
                                     {1241, "2 месяц"},
                                     {1295, "3 месяц"}}},
                           .Columns = {4143, 372, 1369, 1274, 1241, 1295},
                           .Height = 0};

// ---------------------------------------------------------------------------------------------
// Section 4.

const char *const Payments41[] = {"П4_У", "П4_1", "П4_2", "П4_3"};

// The widths under the spanning cell must add up to it: 1685 + 1685 + 1435 = 4805. The rows below
// use right edges 28 less than the running sums of these widths: 2817 + 372 = 3189 here is 3161
// there.
const pfr::THeader Header42{
    .Size = 12,
    .Rows = {{{2817, "Наименование показателя", 1},
              {372, "Код строки", 1, RtfAlignCentre, 10},
              {1700, "Всего с начала расчетного периода", 1},
              {4805, "В том числе за последние три месяца отчетного периода"}},
             {Under(2817),
              Under(372),
              Under(1700),
              {1685, "1 месяц"},
              {1685, "2 месяц"},
              {1435, "3 месяц"}}},
    .Columns = {2817, 372, 1700, 1685, 1685, 1435},
    .Height = 0};
// Codes 421 and 424 open the two groups, and Razdel4RtfWrite tests for them by value, so
// renumbering a row means changing that test and the window's edit names too. The percentages of
// 423, 426 and 429 are printed as they stand in the window.
const std::pair<const char *, const char *> Rows42[] = {
    {"421", "Численность членов организации, всего (чел.)"},
    {"422", "Из них: численность инвалидов и их законных представителей (чел.)"},
    {"423", "Удельный вес, % (с.422/с.421)*100"},
    {"424", "Среднесписочная численность, всего (чел.)"},
    {"425", "Из них: среднесписочная численность инвалидов (чел.)"},
    {"426", "Удельный вес, % (с.425/с.424)*100"},
    {"427", "Фонд оплаты труда, всего (руб.)"},
    {"428", "Из них: заработная плата инвалидов (руб.)"},
    {"429", "Удельный вес заработной платы инвалидов, % (с.428/с.427)*100"},
};

// A page of section 4: the next page, the section's heading, the subsection's title in its
// paragraphs, then 4.1 and 4.2 an empty 6 pt paragraph, 4.3 and 4.4 an empty line of the
// heading.
void Page4Begin(pfr::TCalcPrint &p, std::initializer_list<const char *> Title,
                bool HeadingLine = false) {
  // The counter has to move before anything else is written, because PageNext also writes the head
  // of the new page.
  PageNext(p);
  p.Par(Heading4, 16, true, RtfAlignCentre);
  for (const char *par : Title)
    p.Par(par, 16, true, RtfAlignCentre);
  if (HeadingLine)
    p.Par("", 16, true, RtfAlignCentre);
  else
    pfr::RtfParWrite(p.P);
}

// The confirmation under a page, then its footnote.
void SignedNote(pfr::TCalcPrint &p, const char *Note) {
  SignWrite(p);
  p.Par(Note, 14, false, RtfAlignLeft);
}

// The table of 4.3 or 4.4: its head with the columns numbered, then a row a code with its name
// and the value of "Edit" + Section + code + "_3".
void Table43(pfr::TCalcPrint &p, const std::vector<int> &Edges,
             const std::vector<const char *> &Captions, const std::string &Section,
             const std::vector<TCodeName> &Rows) {
  // Edges and Captions run in parallel, so there must be a caption for each edge. The rows below
  // use exactly three edges: name, code and value.
  TCells head, numbers;
  for (size_t c = 0; c < Edges.size(); ++c) {
    head.push_back({.Width = Edges[c], .Text = Captions[c]});
    // The numbers under the heads count from 1, so column index 0 prints as "1".
    numbers.push_back({.Width = Edges[c], .Text = StrOfInt(int32_t(c + 1))});
  }
  EdgedRowWrite(p.P, 0, head, 12);
  EdgedRowWrite(p.P, 0, numbers, 12);
  for (const TCodeName &r : Rows) {
    // For the section "4_3_" and the code 430 this reads Edit4_3_430_3.
    const std::string value = Raw(p, "Edit" + Section + r.Code + "_3");
    // The name and the value override the row's settings: the name goes to the left, the value to
    // the right and in size 18 instead of the default 16.
    EdgedRowWrite(
        p.P, 0,
        {{.Width = Edges[0], .Text = r.Name, .Align = RtfAlignLeft},
         {.Width = Edges[1], .Text = r.Code},
         {.Width = Edges[2], .Text = StrTrim(value), .Align = RtfAlignRight, .Size = 18}});
  }
}
// Notes under a table: an empty line, then each note followed by an empty line.
void Notes(pfr::TCalcPrint &p, const std::vector<std::string> &Lines, bool Gaps) {
  p.Par("", 16, false, RtfAlignLeft);
  for (const std::string &l : Lines) {
    p.Par(l, 16, false, RtfAlignLeft);
    // Without gaps the lines follow one another directly, which suits a text already broken into
    // lines, such as the 4.4 memo; separate footnotes take the gaps.
    if (Gaps)
      p.Par("", 16, false, RtfAlignLeft);
  }
}

// An entry is one line of the memo and one paragraph of the print, so long sentences are broken by
// hand over several entries. A broken line keeps its trailing space; Memo44Text passes it on and
// Razdel44RtfWrite trims it.
const char *const Memo44[] = {
    "<*> К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального "
    "закона от 24 июля ",
    "2009 г. № 212-ФЗ относятся организации и индивидуальные предприниматели, применяющие "
    "упрощенную систему ",
    "налогообложения, основным видом экономической деятельности (классифицируемым в соответствии "
    "с ",
    "Общероссийским классификатором видов экономической деятельности ОК 029-2001 (КДЕС Ред. 1) "
    "которых ",
    "являются:",
    "а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8);",
    "б) производство минеральных вод и других безалкогольных напитков (код ОКВЭД 15.98);",
    "в) текстильное и швейное производство (код ОКВЭД 17, 18);",
    "г) производство кожи, изделий из кожи и производство обуви (код ОКВЭД 19);",
    "д) обработка древесины и производство изделий из дерева (код ОКВЭД 20);",
    "е) химическое производство (код ОКВЭД 24);",
    "ж) производство резиновых и пластмассовых изделий (код ОКВЭД 25);",
    "з) производство прочих неметаллических минеральных продуктов (код ОКВЭД 26);",
    "и) производство готовых металлических изделий (код ОКВЭД 28);",
    "к) производство машин и оборудования (код ОКВЭД 29);",
    "л) производство электрооборудования, электронного и оптического оборудования (код ОКВЭД 30 "
    "- 33);",
    "м) производство транспортных средств и оборудования (код ОКВЭД 34, 35);",
    "н) производство мебели (код ОКВЭД 36.1);",
    "о) производство спортивных товаров (код ОКВЭД 36.4);",
    "п) производство игр и игрушек (код ОКВЭД 36.5);",
    "р) научные исследования и разработки (код ОКВЭД 73);",
    "с) образование (код ОКВЭД 80);",
    "т) здравоохранение и предоставление социальных услуг (код ОКВЭД 85);",
    "у) деятельность спортивных объектов (код ОКВЭД 92.61);",
    "ф) прочая деятельность в области спорта (код ОКВЭД 92.62);",
    "х) обработка вторичного сырья (код ОКВЭД 37);",
    "ц) строительство (код ОКВЭД 45);",
    "ч) техническое обслуживание и ремонт автотранспортных средств (код ОКВЭД 50.2);",
    "ш) удаление сточных вод, отходов и аналогичная деятельность (код ОКВЭД 90);",
    "щ) вспомогательная и дополнительная транспортная деятельность (код ОКВЭД 63);",
    "ы) предоставление персональных услуг (код ОКВЭД 93);",
    "э) производство целлюлозы, древесной массы, бумаги, картона и изделий из них (код ОКВЭД 21);",
    "ю) производство музыкальных инструментов (код ОКВЭД 36.3);",
    "я) производство различной продукции, не включенной в другие группировки (код ОКВЭД 36.6);",
    "я.1) ремонт бытовых изделий и предметов личного пользования (код ОКВЭД 52.7);",
    "я.2) управление недвижимым имуществом (код ОКВЭД 70.32);",
    "я.3) деятельность, связанная с производством, прокатом и показом фильмов (код ОКВЭД 92.1);",
    "я.4) деятельность библиотек, архивов, учреждений клубного типа (за исключением деятельности "
    "клубов) (код ",
    "ОКВЭД 92.51);",
    "я.5) деятельность музеев и охрана исторических мест и зданий (код ОКВЭД 92.52);",
    "я.6) деятельность ботанических садов, зоопарков и заповедников (код ОКВЭД 92.53);",
    "я.7) деятельность, связанная с использованием вычислительной техники и информационных "
    "технологий (код ",
    "ОКВЭД 72), за исключением организаций и индивидуальных предпринимателей, указанных в пунктах "
    "5 и 6 части 1 ",
    "статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ.",
};

// ---------------------------------------------------------------------------------------------
// Section 5: the page's fixed texts held as RTF in hexadecimal escapes, a short line each.

// A cell of section 5's table: its paragraph, the fixed text in hexadecimal escapes, a value
// from the window as its own bytes.
std::string Cell5(int Align, int Size, const std::string &Text, bool Value = false) {
  // Align is used as an index, so the order here has to match the RtfAlign constants: left is 0,
  // right is 1, centre is 2.
  static const char *const aligns[] = {"\\ql", "\\qr", "\\qc"};
  std::string text;
  // The two kinds of text take different escapes: a value goes through the general text escape, a
  // fixed text is turned into hexadecimal escapes.
  if (Value)
    RtfTextEscape(Text, text);
  else
    text = pfr::RtfHexEscaped(Text);
  // The \pard\plain drops the formatting left by the cell before, \intbl keeps the paragraph
  // inside the table and \cell closes it. Size is in half-points, so 18 prints as 9 points.
  return std::string("\\pard\\plain ") + aligns[Align] + "\\intbl\\f1\\fs" + StrOfInt(Size) + " " +
         text + "\\cell";
}

// Section 5's table in raw RTF: a head, the column numbers, then a row for each code in Rows5 with
// its two values. The shares below add up to 5000, which is 100 per cent. They follow from the
// edges, counted from the table's left edge at -57: the first column is 3553 + 57 = 3610 of 9752,
// or 37.02 per cent, which makes 1851 fiftieths.
void Rows5Write(pfr::TCalcPrint &p) {
  // Each cell's right edge and its preferred width in fiftieths of a per cent (37.02, 5.76,
  // 26.84 and 30.38).
  const std::pair<int, int> cells[] = {{3553, 1851}, {4115, 288}, {6732, 1342}, {9695, 1519}};
  // The row definition is built once and repeated for each row, since RTF has no table object and
  // a row carries its own layout. Row settings come first, then the cells.
  std::string def =
      "\\trowd\\trgaph57\\trleft-57\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
      "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 "
      "\\trbrdrv\\brdrs\\brdrw10 ";
  // A cell's borders and preferred width must come before its \cellx, which closes that cell's
  // definition. The edges have to go from left to right.
  for (const auto &[edge, share] : cells)
    def += "\\clvertalc\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs"
           "\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 \\clftsWidth2\\clwWidth" +
           StrOfInt(share) + "\\cellx" + StrOfInt(edge);
  // Cells must hold four entries, one for each \cellx in the definition.
  const auto row = [&](const std::vector<std::string> &Cells) {
    p.P.Put(def);
    for (const std::string &c : Cells)
      p.P.Put(c);
    p.P.Put("\\pard\\plain \\intbl\\row");
  };
  row({Cell5(RtfAlignCentre, 12, Heads5[0]), Cell5(RtfAlignCentre, 10, Heads5[1]),
       Cell5(RtfAlignCentre, 12, Heads5[2]), Cell5(RtfAlignCentre, 12, Heads5[3])});
  row({Cell5(RtfAlignCentre, 12, "1"), Cell5(RtfAlignCentre, 12, "2"),
       Cell5(RtfAlignCentre, 12, "3"), Cell5(RtfAlignCentre, 12, "4")});
  for (const auto &[code, name] : Rows5) {
    // Column is the last part of the edit's name: code 510 with "3" reads Edit5_510_3, the
    // insurance part, and "4" reads the funded part.
    const auto value = [&](const char *Column) {
      return Cell5(RtfAlignRight, 18, Raw(p, std::string("Edit5_") + code + "_" + Column), true);
    };
    row({Cell5(RtfAlignLeft, 16, name), Cell5(RtfAlignCentre, 12, code), value("3"), value("4")});
  }
}

} // namespace

// The break goes in front of a line when there is text before it, so the memo neither starts nor
// ends with an empty line.
std::string Memo44Text() {
  std::string text;
  for (const char *line : Memo44)
    text += (text.empty() ? "" : "\n") + std::string(line);
  return text;
}

// An empty name from the first table means the code is not there, and the second is tried; a code
// unknown to both gives an empty string. For 351 the first search fails and the second finds the
// line.
std::string Section3LineName(const std::string &Code) {
  const std::string first = LineName(Lines300, Code);
  return first.empty() ? LineName(Lines350, Code) : first;
}

// Gives the row's own text without the heading of its group, and an empty string for an unknown
// code.
std::string Section42LineName(const std::string &Code) {
  for (const auto &[code, name] : Rows42)
    if (Code == code)
      return name;
  return "";
}

// Writes both halves of section 3 under a single head: the disabled employees' lines, then the
// ЕНВД lines, each half below a full-width row that names it.
void Razdel3RtfWrite(pfr::TCalcPrint &p) {
  PageNext(p);
  p.Par("Раздел 3. Расчет страховых взносов по пониженному тарифу в отношении отдельных "
        "работников <*>",
        16, true, RtfAlignCentre);
  p.Par("(в рублях)", 12, false, RtfAlignRight);
  // The table's width is the text's full width, given as 100 per cent.
  p.P.RowWidthKind = 2;
  // The width is in fiftieths of a per cent, so 5000 is 100 per cent. It is kept on the page
  // object and applies to the rows that follow until it is changed.
  p.P.RowWidth = 5000;
  pfr::HeaderWrite(p.P, Header3);
  // The edges are the running sums of Header3's widths less 28, which keeps the values under their
  // heads: 4143 + 372 + 1369 = 5884 gives 5856, and the full 9694 gives 9666, the right edge of
  // the heading rows as well.
  const TLineGrid grid{928, 2593, 4115, 4487, {5856, 7130, 8371, 9666}, 12, 12, 16};
  SpanRowWrite(p, 9666,
               "В отношении выплат в пользу работников, являющихся инвалидами I, II и III групп",
               14, true);
  LinesWrite(p, grid, Lines300, "3_");
  SpanRowWrite(p, 9666,
               "В отношении выплат в пользу работников, занятых в деятельности, "
               "облагаемой ЕНВД",
               14, true);
  LinesWrite(p, grid, Lines350, "3_");
  // The page object is shared with the later writers, so the full-width setting is taken off once
  // the tables are done; otherwise their rows would be written with it too.
  p.P.RowWidthKind = 3;
  p.P.RowWidth = 0;
  SignedNote(p, "<*> Представляется плательщиками страховых взносов, производящими выплаты, "
                "облагаемые по пониженному тарифу.");
  BreakWrite(p);
}

// Writes two pages, 4.1 and 4.2, so the page counter moves twice in this one call.
void Razdel4RtfWrite(pfr::TCalcPrint &p) {
  // 4.1: the list as it shows its lines, its totals.
  Page4Begin(p, {"4. 1. Сведения, необходимые для применения пониженного тарифа, установленного "
                 "пунктом 2 части 2 статьи 57 и пунктом 4 части 1 статьи 58 Федерального закона "
                 "от 24 июля 2009 г. N 212-ФЗ <*>"});
  // The head of the 2012 and 2013 lists of disabled persons.
  const pfr::THeader &head = pfr::CalcHeader31Early();
  pfr::HeaderWrite(p.P, head);
  // The rows take their widths from the head itself, so a change in the shared head carries over
  // to the list. The indexes below reach w[7], so the head needs at least eight columns.
  const std::vector<int> &w = head.Columns;
  const TRowStore &s = p.F.List31->Store();
  // The printed number is counted here in the order of the list, so it runs from 1 without gaps
  // whatever the store's row numbers are.
  int n = 0;
  for (int row : s.Order()) {
    // The parts are joined from the inside out and trimmed at each step, so a missing one leaves
    // no double or trailing space: "A", "" and "C" give "A C", and "A" alone stays "A".
    const std::string name =
        StrTrim(s.Value(row, "П4_Ф") + " " +
                StrTrim(s.Value(row, "П4_И") + " " + StrTrim(s.Value(row, "П4_О"))));
    const auto date = [&](const char *Key) {
      return YMDToDateText(s.Value(row, Key), s.Value(row, Key));
    };
    TCells cells = {{.Width = w[0], .Text = StrOfInt(++n)},
                    {.Width = w[1], .Text = name},
                    {.Width = w[2], .Text = date("П4_Д1")},
                    {.Width = w[3], .Text = date("П4_Д2")}};
    // The payments follow the four cells above, hence the shift by 4: the first of them takes
    // w[4], the last w[7].
    for (size_t a = 0; a < std::size(Payments41); ++a)
      cells.push_back(
          {.Width = w[a + 4], .Text = s.Value(row, Payments41[a]), .Align = RtfAlignRight});
    pfr::RowWrite(p.P, 0, cells, 16);
  }
  // The totals as the list's bottom line shows them (its columns 6, 8, 9 and 10): empty for an
  // empty list.
  TCells total = {{.Width = 4976, .Text = "Итого выплат", .Align = RtfAlignRight}};
  const int shown[] = {6, 8, 9, 10};
  // The position in shown picks the print column and its content picks the list column: entry 1
  // takes the total of list column 8 and puts it at w[5], under П4_1.
  for (size_t a = 0; a < std::size(shown); ++a)
    total.push_back({.Width = w[a + 4],
                     .Text = p.F.List31->Master().ColLi->TotalGet(shown[a]),
                     .Align = RtfAlignRight});
  pfr::RowWrite(p.P, 0, total, 16);
  SignedNote(p, "<*> Представляется плательщиком страховых взносов, производящими выплаты "
                "инвалидам, облагаемые по пониженному тарифу.");
  BreakWrite(p);

  // 4.2: rows 421 to 429 under their two groups.
  Page4Begin(p, {"4. 2. Расчет соответствия условий на право применения пониженного тарифа для "
                 "уплаты страховых взносов, установленного пунктом 2 части 2 статьи 57 и пунктом 4 "
                 "части 1 статьи 58 Федерального закона",
                 "от 24 июля 2009 г. N 212-ФЗ <*>"});
  pfr::HeaderWrite(p.P, Header42);
  for (const auto &[code, name] : Rows42) {
    // A std::string makes the comparisons below compare the characters; with the bare pointers
    // they would compare addresses.
    const std::string c = code;
    // A group's heading is written just before its first row, so the order of Rows42 decides which
    // rows stand under it. The first heading is centred, the second goes to the left.
    if (c == "421" || c == "424")
      SpanRowWrite(p, 9666,
                   c == "421" ? "I. Для общественных организаций инвалидов (в том числе созданных "
                                "как союзы общественных организаций инвалидов)"
                              : "II. Для организаций, уставный капитал которых полностью состоит "
                                "из вкладов общественных организаций инвалидов",
                   14, false, c == "421" ? RtfAlignCentre : RtfAlignLeft);
    TCells cells = {{.Width = 2789, .Text = name, .Align = RtfAlignLeft, .Size = 14},
                    {.Width = 3161, .Text = c, .Size = 14}};
    const int edges[] = {4861, 6546, 8231, 9666};
    // Window columns are numbered from 3, so row 421 reads Edit4_421_3 for the period's total and
    // Edit4_421_4 to Edit4_421_6 for the three months.
    for (int col = 0; col < 4; ++col)
      cells.push_back({.Width = edges[col],
                       .Text = Raw(p, "Edit4_" + c + "_" + StrOfInt(col + 3)),
                       .Size = 18});
    EdgedRowWrite(p.P, 0, cells);
  }
  SignedNote(p, "<*> Представляется общественными организациями инвалидов и организациями, "
                "уставный капитал которых полностью состоит из вкладов общественных организаций "
                "инвалидов.");
  PageBreakWrite(p);
}

void Razdel43RtfWrite(pfr::TCalcPrint &p) {
  Page4Begin(p, {Title43}, true);
  // The last row, 434, is held back from the common table because it has two values under heads of
  // its own; it is written separately below.
  Table43(p, {3969, 5103, 9639}, {std::begin(Heads43), std::end(Heads43)}, "4_3_",
          {std::begin(Rows43), std::end(Rows43) - 1});
  // A second head inside the table, with its name and code cells left empty. The value column from
  // 5103 to 9639 is split at its middle, (5103 + 9639) / 2 = 7371.
  EdgedRowWrite(p.P, 0,
                {{.Width = 3969},
                 {.Width = 5103},
                 {.Width = 7371, .Text = Heads434[0]},
                 {.Width = 9639, .Text = Heads434[1]}},
                12);
  // The name is taken from the last entry of Rows43, while the code and the edit names are spelled
  // out, so 434 has to remain the last entry there.
  EdgedRowWrite(p.P, 0,
                {{.Width = 3969, .Text = std::end(Rows43)[-1].Name, .Align = RtfAlignLeft},
                 {.Width = 5103, .Text = "434"},
                 {.Width = 7371, .Text = StrTrim(Raw(p, "Edit4_3_434_3")), .Size = 18},
                 {.Width = 9639, .Text = StrTrim(Raw(p, "Edit4_3_434_4")), .Size = 18}});
  Notes(p, {std::begin(Notes43), std::end(Notes43)}, true);
  SignWrite(p);
  PageBreakWrite(p);
}

void Razdel44RtfWrite(pfr::TCalcPrint &p) {
  Page4Begin(p, {Title44}, true);
  Table43(p, {5670, 6804, 9639}, {std::begin(Heads44), std::end(Heads44)}, "4_4_",
          {std::begin(Rows44), std::end(Rows44)});
  std::vector<std::string> memo;
  // Trimming removes the space that a broken sentence leaves at the end of its line.
  for (const char *line : Memo44)
    memo.push_back(StrTrim(line));
  Notes(p, memo, false);
  SignWrite(p);
  PageBreakWrite(p);
}

// Writes the closing page with its paragraphs put as raw RTF, fixed texts in hexadecimal escapes.
// No page break follows, as the document ends here.
void Razdel5RtfWrite(pfr::TCalcPrint &p) {
  PageNext(p);
  p.P.Put("\\pard\\plain \\qc\\f1\\fs16\\b ");
  // The pieces run on in one paragraph, which stays open until the \par below. The spaces between
  // them are those at the ends of the pieces.
  for (const char *piece : Title5)
    p.P.Put(pfr::RtfHexEscaped(piece));
  p.P.Put("\\par");
  p.P.Put("\\pard\\plain \\qr\\f1\\fs12 " + pfr::RtfHexEscaped("(в рублях)") + "\\par");
  Rows5Write(p);
  SignWrite(p);
  // The \pard\plain also ends the formatting of what stands above, so the footnote starts afresh:
  // left-aligned, 7 points.
  p.P.Put("\\pard\\plain \\ql\\f1\\fs14 ");
  for (const char *piece : {"<*> Представляется плательщиком страховых взносов при наличии ",
                            "задолженности (переплаты)."})
    p.P.Put(pfr::RtfHexEscaped(piece));
  p.P.Put("\\par");
  p.P.Put("\\pard\\plain \\ql\\f1\\fs14 \\par");
  // Closes the RTF document, so nothing may be written to the page after this call.
  pfr::RtfEndWrite(p.P);
}

} // namespace pfrcalc10a
