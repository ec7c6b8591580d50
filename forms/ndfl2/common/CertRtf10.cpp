/*
 * Writes a 2-NDFL certificate as RTF in the variants that a TCertRtf10Layout switches between.
 * CertRtf10Write puts the appendix, title, agent and person, then for each rate section the income
 * table, the deductions where due, the totals and the signature. The helpers append straight to
 * the one TRtfPage, so the order of the calls is the order on paper, and a table's row definition
 * has to go out before its cells. CertRtf10Writer packs the document head and the certificate body
 * into the callbacks of a TCertRtfWriter. The layout's FirstOrder flag is handed down to most
 * parts and changes their row geometry, tab stops and wording.
 */
#include "forms/ndfl2/common/CertRtf10.h"

#include "forms/common/RtfPage.h"
#include "framework/modules/LxExport.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace ndfl2 {

// With these flags the certificate number is printed as entered, the territory line takes
// Report.Oktmo, deductions appear on the section with rate code "П" alone, the withheld amounts
// stay blank for sign "2", and the sums of the lines are rewritten with two decimals.
const TCertRtf10Layout CertRtf10Layout2013 = {
    .Appendix = {"Приложение N 1 к приказу ФНС России от 17.11.2010 №ММВ-7-3/611@",
                 "(в ред. Приказов ФНС России от 06.12.2011 №ММВ-7-3/909@, от 14.11.2013 "
                 "№ММВ-7-3/501@)"},
    .TerritoryLabel = "1.3. ОКТМО ",
    .Okato = false,
    .NumberFromFirst = false,
    .FirstOrder = false,
    .DeductionsEveryRate = false,
    .WithheldEverySign = false,
    .LinesAsStored = false};

namespace {

constexpr int L = RtfAlignLeft, R = RtfAlignRight, C = RtfAlignCentre;

// Values and labels pass through here before they are joined with markup. Control words such as
// \par or \tab must be added outside the call, or they would be escaped and printed as text.
std::string Esc(const std::string &Text) { return RtfEscaped(Text); }
// A value on a line of the form: bold and underlined.
std::string On(const std::string &Value) { return "{\\b\\ul " + Esc(Value) + "}"; }
// Takes plain text, not markup, because it escapes its argument itself; callers join the \par that
// follows a bold heading outside of it.
std::string Bold(const std::string &Value) { return "{\\b " + Esc(Value) + "}"; }

// A paragraph of Arial at Size half-points holding Rtf; Tabs as RtfParTabsBegin takes them.
void Par(TRtfPage &Page, int Align, int Size, const std::string &Rtf,
         const std::string &Tabs = {}) {
  // Rtf goes in as it is, so the caller has escaped it already. Font and size are set inside the
  // group that the last brace closes and do not reach the next paragraph. A \par within Rtf starts
  // another line that keeps the same alignment and tab stops, which is how several form lines
  // share one call.
  std::string begin;
  RtfParTabsBegin(true, Align, 0, 0, 0, Tabs, false, begin);
  Page.Put(begin + "\\f1\\fs" + StrOfInt(Size) + " " + Rtf + "\\par }");
}

// Cells whose right edges stand at Edges, with Sides drawn.
std::vector<TRtfCell> CellsAt(const std::vector<int> &Edges, int Sides) {
  // A width is the distance from the previous right edge, and the first cell starts at -28. Edges
  // 2835 and 3402 give widths of 2863 and 567.
  std::vector<TRtfCell> cells;
  for (size_t k = 0; k < Edges.size(); ++k)
    cells.push_back({Edges[k] - (k == 0 ? -28 : Edges[k - 1]), Sides});
  return cells;
}

// A row of the first order's form: a gap of 57 twips each side of a cell, the row set off by
// as much, so that the first cell's text starts at the margin.
std::string FormRowDef(bool Borders) {
  // Returns the start of a row definition only: the caller appends the cell definitions and then
  // writes the cells. The padding repeats the 57 twips of the gap on both sides.
  std::string borders;
  if (Borders)
    RtfRowBorders(borders);
  return "\\trowd \\trgaph57\\trleft-57" + borders +
         "\\trftsWidth3\\trpaddl57\\trpaddr57\\trpaddfl3\\trpaddfr3 ";
}

// A table of the sections: bordered cells at Edges, a line of 30 twips after each of GroupEnds;
// in the first order's form at that form's gap.
void TableRowDef(TRtfPage &Page, const std::vector<int> &Edges,
                 const std::vector<size_t> &GroupEnds, bool FirstOrder) {
  // The first width counts from the left edge of the row, which differs by form. A first edge at
  // 567 gives 624 twips in the first order's form and 595 in the later one.
  std::vector<int> widths;
  for (size_t k = 0; k < Edges.size(); ++k)
    widths.push_back(Edges[k] - (k == 0 ? (FirstOrder ? -57 : -28) : Edges[k - 1]));
  // Both branches write the row's start without cells, since the cells come from CertTableCells
  // just below. The definition is put once and serves the head row and the data rows after it.
  if (FirstOrder)
    Page.Put(FormRowDef(true));
  else
    Page.RowDefWrite(0, {});
  Page.Put(CertTableCells(Edges, widths, GroupEnds, false));
}

// A head row of 7 points, centred; a "\n" in a head breaks its line.
void HeadRowWrite(TRtfPage &Page, const std::vector<std::string> &Heads) {
  // Both openings are the same for the whole row, so they are built once and reused.
  std::string cell, end;
  RtfParBegin(true, C, 0, 0, true, cell);
  RtfParBegin(true, L, 0, 0, true, end);
  for (const std::string &h : Heads) {
    // The parts are escaped one by one and joined with \line, which breaks the line without
    // leaving the cell: "Код\nдохода" becomes two lines of one head.
    std::string text;
    for (const std::string &part : LxSplit(h, '\n'))
      text += (text.empty() ? "" : "\\line ") + Esc(part);
    // An empty head still closes a cell, so the columns keep their places. The number of heads has
    // to match the cells defined by TableRowDef.
    Page.Put(cell + "\\f1\\fs14 " + text + "\\cell }");
  }
  Page.Put(end + "\\row }");
}

void Title(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
           const TCertRtf10Layout &Layout, const std::string &Today) {
  // CertRtf10Write calls this for the first page and again after every page break. With
  // NumberFromFirst, number 5 and a first number of 10 print as 14, because the first certificate
  // already carries the first number; without it 5 stays 5.
  std::string begin;
  RtfParBegin(true, C, 0, 0, false, begin);
  // \s1 is the heading style declared in CertRtf10HeadWrite; the 9 points given here override the
  // 12 of that style.
  Page.Put(begin + "\\s1\\keepn\\outlinelevel0\\b\\f1\\fs18 " +
           Esc("СПРАВКА О ДОХОДАХ ФИЗИЧЕСКОГО ЛИЦА за " + Report.Year + " год № " +
               StrOfInt(IntOfStr(Person.Number) +
                        (Layout.NumberFromFirst ? Report.FirstNumber - 1 : 0)) +
               " от " + Today + (Layout.FirstOrder ? "" : " признак " + Person.Sign)) +
           "\\par }");
  // The first order's form has the sign on a line of its own, so it was left out of the heading
  // above; the later form has it there already.
  if (Layout.FirstOrder)
    Par(Page, R, 18, Bold(" признак " + Person.Sign));
  Par(Page, R, 18, Bold(" в ИФНС (код) " + Report.Office));
}

void Agent(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtf10Layout &Layout) {
  Par(Page, L, 18,
      Bold("1. Данные о налоговом агенте") + "\\par " +
          Esc("1.1. ИНН/КПП для организации или ИНН для физического лица ") +
          // An organisation's INN with its KPP after " / ", also when that is empty.
          On(Report.Entrepreneur ? Report.Inn : Report.Inn + " / " + Report.Kpp) + "\\par " +
          Esc("1.2. Наименование организации / Фамилия, имя, отчество физического лица"));
  Par(Page, C, 18, On(Report.Agent));
  // TerritoryLabel and Okato have to be set together in a layout: the one prints the name of the
  // code, the other picks which code follows it. The telephone starts at the tab stop 5103.
  Par(Page, L, 18,
      Esc(Layout.TerritoryLabel) + On(Layout.Okato ? Report.Okato : Report.Oktmo) + "\\tab " +
          Esc(" 1.4. Телефон ") + On(Report.Phone),
      ";5103");
}

void Recipient(TRtfPage &Page, const TCertRtfPerson &Person, bool FirstOrder) {
  // The position of the key in AddressPartKeys is the index into Person.Address, so a key passed
  // here must be one of that list. The keys are compared as text, not as pointers.
  const auto part = [&Person](const char *Key) {
    const auto at = std::find_if(AddressPartKeys.begin(), AddressPartKeys.end(),
                                 [Key](const char *K) { return std::string(K) == Key; });
    return StrTrim(Person.Address[size_t(at - AddressPartKeys.begin())]);
  };
  // A name and its abbreviation with the blank between them also when one of them is empty:
  // the form's line keeps its place.
  const auto pair = [&part](const char *Name, const char *Abbrev) {
    return part(Name) + " " + part(Abbrev);
  };
  Par(Page, L, 18,
      Bold("2. Данные о физическом лице - получателе дохода") + "\\par " + Esc("2.1. ИНН ") +
          On(Person.Inn) + "\\par " + Esc("2.2. Фамилия, Имя, Отчество ") +
          On(Person.Surname + " " + Person.Name + " " + Person.Patronymic));
  // Labels and values alternate across the six cells, so the odd indexes are the value cells and
  // get the underline.
  const std::vector<int> edges = {2835, 3402, 5387, 6521, 9640, 10222};
  std::vector<TRtfCell> cells = CellsAt(edges, RtfNoSides);
  for (size_t k = 1; k < cells.size(); k += 2)
    cells[k].Sides = RtfBottom;
  if (FirstOrder) {
    // No lines but those under the three values.
    std::string row = FormRowDef(false);
    // The widths are worked out again instead of taken from CellsAt, because this row starts at
    // -57: the first cell is 2892 twips wide here and 2863 there.
    for (size_t k = 0; k < edges.size(); ++k)
      RtfCellDefAppend(0, 2, 0, 0, k % 2 == 1 ? 10 : 0, 0, edges[k] - (k == 0 ? -57 : edges[k - 1]),
                       edges[k], row);
    Page.Put(row);
  } else
    Page.RowDefWrite(0, cells);
  // Six texts for the six cells defined just above, in the same order of label and value for both
  // forms.
  Page.TextCellsWrite({{L, 18, false, "2.3. Статус налогоплательщика"},
                       {C, 18, true, Person.Status},
                       {R, 18, false, "2.4. Дата рождения"},
                       {C, 18, true, Person.Born},
                       {R, 18, false, "2.5. Гражданство (код страны)"},
                       {C, 18, true, Person.Citizen}});
  // A code that reads as zero is printed as nothing. Other codes are printed as trimmed text and
  // not as a number, so "051" keeps its leading zero.
  const std::string country =
      IntOfStr(Person.ResidenceCountry) != 0 ? StrTrim(Person.ResidenceCountry) : "";
  Par(Page, L, 18,
      Esc("2.6. Код документа, удостоверяющего личность ") + On(Person.DocCode) +
          (FirstOrder ? Bold("  ") : Esc("  ")) + Esc("2.7. Серия, номер документа ") +
          On(Person.DocNumber) + "\\par " +
          Esc("2.8. Адрес места жительства в Российской Федерации: почтовый индекс ") +
          On(part("РИ")) + Esc(" код региона ") + On(part("РР")) + "\\par " + Esc("район ") +
          On(pair("РЙН", "РЙС")) + Esc(" город ") + On(pair("РГН", "РГС")) +
          Esc(" населенный пункт ") + On(pair("РПН", "РПС")) + "\\par " + Esc("улица ") +
          On(pair("РУН", "РУС")) + Esc(" дом ") + On(part("РД")) + Esc(" корпус ") +
          On(part("РО")) + Esc(" квартира ") + On(part("РК")) + "\\par " +
          Esc("2.9. Адрес в стране проживания: Код страны ") + On(country) + Esc(" Адрес ") +
          On(StrTrim(Person.AddressOther)));
}

// The income table: two groups of month, income code and sum, deduction code and sum a row.
void Months(TRtfPage &Page, const TSection &S, bool FirstOrder, bool AsStored) {
  // Ten columns in two groups of five. The 30-twip line follows column index 4, at 5103, where the
  // second group begins.
  TableRowDef(Page, {567, 1247, 2835, 3515, 5103, 5670, 6350, 7938, 8618, 10206}, {4}, FirstOrder);
  // "Код" over "дохода" and over "вычета"; the later form heads its second group again.
  HeadRowWrite(Page, {"Месяц", "Код\nдохода", "Сумма дохода", "Код\nвычета", "Сумма вычета",
                      FirstOrder ? "" : "Месяц", "Код\nдохода", "Сумма дохода", "Код\nвычета",
                      "Сумма вычета"});
  std::vector<TRtfCellText> row;
  // Appends exactly five cells to the row; a null line gives five empty ones, which is how the
  // last row is filled up.
  const auto group = [&row, AsStored](const TSectionLine *Line) {
    const auto sum = [AsStored](const std::string &Text) {
      return AsStored ? Text : CertAmount2(Text);
    };
    // Unless the lines go out as stored, a deduction with neither a code nor a nonzero sum leaves
    // both cells blank instead of showing a zero. A sum without a code is still printed, and so is
    // a code with a zero sum.
    const bool deduction = Line && (AsStored || !Line->DeductionCode.empty() ||
                                    NumStrNonZero(CertAmount2(Line->DeductionSum)));
    row.push_back({C, 18, true, Line ? Line->Month : ""});
    row.push_back({C, 18, true, Line ? Line->IncomeCode : ""});
    row.push_back({R, 18, true, Line ? sum(Line->IncomeSum) : ""});
    row.push_back({C, 18, true, deduction ? Line->DeductionCode : ""});
    row.push_back({R, 18, true, deduction ? sum(Line->DeductionSum) : ""});
  };
  int groups = 0;
  for (const TSectionLine &l : S.Lines) {
    // Lines of month 13 hold the deductions of the year and are printed by Deductions. They are
    // skipped before the count, so they leave no gap in the table.
    if (IntOfStr(l.Month) == 13)
      continue;
    group(&l);
    // Two groups make a full row of ten cells. Five lines give two full rows and leave one group
    // waiting for the code after the loop.
    if (++groups % 2 == 0) {
      Page.TextCellsWrite(row);
      row.clear();
    }
  }
  // An odd count leaves half a row, which is filled with an empty group. Without any income line
  // the loop runs twice, and one empty row stands under the heads.
  if (groups == 0 || groups % 2 == 1) {
    while (row.size() < 10)
      group(nullptr);
    Page.TextCellsWrite(row);
  }
}

// The deductions of the year for the resident rate, four pairs a row, and the notice.
// DateShown: the one rate's notice date as the editor shows it; empty: the stored one's.
void Deductions(TRtfPage &Page, const TSection &S, const std::string &DateShown, bool FirstOrder,
                bool AsStored) {
  Par(Page, L, 18,
      Bold("4. Стандартные, социальные и имущественные налоговые вычеты") + "\\par " +
          Esc("4.1. Суммы предоставленных налогоплательщику налоговых вычетов"));
  // Four pairs of code and sum; the 30-twip line follows each pair but the last, which ends at the
  // table's edge.
  TableRowDef(Page, {851, 2552, 3402, 5103, 5954, 7655, 8505, 10206}, {1, 3, 5}, FirstOrder);
  HeadRowWrite(Page, {"Код\nвычета", "Сумма вычета", "Код\nвычета", "Сумма вычета", "Код\nвычета",
                      "Сумма вычета", "Код\nвычета", "Сумма вычета"});
  std::vector<TRtfCellText> row;
  int pairs = 0;
  for (const TSectionLine &l : S.Lines) {
    // The counterpart of the test in Months: here only the lines of month 13 count.
    if (IntOfStr(l.Month) != 13)
      continue;
    row.push_back({C, 18, true, l.DeductionCode});
    row.push_back({R, 18, true, AsStored ? l.DeductionSum : CertAmount2(l.DeductionSum)});
    if (++pairs % 4 == 0) {
      Page.TextCellsWrite(row);
      row.clear();
    }
  }
  // Five deductions give one full row and a second with one pair and six empty cells; no
  // deductions give one row of eight empty cells.
  if (pairs == 0 || pairs % 4 != 0) {
    while (row.size() < 8)
      row.push_back({C, 18, true, ""});
    Page.TextCellsWrite(row);
  }
  const std::string date = !DateShown.empty() ? DateShown : YMDToDateText(S.Value("СИд"), "");
  if (FirstOrder) {
    // Each value underlined from the label on to its tab stop.
    const auto to = [](const std::string &Value) { return "{\\b\\ul \\tab " + Esc(Value) + "}"; };
    // A paragraph apart from 4.3, because the tab stops differ: this value runs to 10206, while
    // the next line ends its date at 4961 and starts the office's label at 5103.
    Par(Page, L, 18,
        Esc("4.2.") + "\\tab " +
            Esc("Номер уведомления, подтверждающего право на имущественный налоговый вычет ") +
            to(S.Value("СИн")),
        ";425;R10206");
    Par(Page, L, 18,
        Esc("4.3.") + "\\tab " + Esc("Дата выдачи уведомления ") + to(date) + "\\tab " +
            Esc("4.4. Код налогового органа, выдавшего уведомление  ") + to(S.Value("СИфнс")),
        ";426;R4961;5103;R10206");
    return;
  }
  // Here the underline is as long as the value itself, since the tabs stand outside the underlined
  // group.
  Par(Page, L, 18,
      Esc("4.2.") + "\\tab " +
          Esc("Номер уведомления, подтверждающего право на имущественный налоговый вычет ") +
          "\\tab " + On(S.Value("СИн")) + "\\par " + Esc("4.3.") + "\\tab " +
          Esc("Дата выдачи уведомления ") + On(date) + "\\tab " +
          Esc("4.4. Код налогового органа, выдавшего уведомление  ") + On(S.Value("СИфнс")),
      ";426;R4961;5103;R10206");
}

void Totals(TRtfPage &Page, const TSection &S, bool Withheld, bool FirstOrder) {
  const std::string rate = S.Value("НС%");
  Par(Page, L, 18,
      Bold("5. Общие суммы дохода и налога по итогам налогового периода" +
           (FirstOrder ? std::string() : " по ставке " + rate + "%")));
  // Withheld marks the amounts that the function's argument of the same name can suppress.
  struct TLine {
    const char *Number, *Label, *Key;
    bool Withheld;
  };
  // The lines are one paragraph: a break between them only, so that no empty line follows
  // the last (the paragraph's own end closes it).
  const auto text = [&S, Withheld](const std::vector<TLine> &Lines) {
    std::string text;
    for (const TLine &l : Lines)
      text += (text.empty() ? "" : "\\par ") + Esc(l.Number) + "\\tab " + Esc(l.Label) +
              "\\tab {\\b\\ul " + (l.Withheld && !Withheld ? std::string() : Esc(S.Value(l.Key))) +
              "}";
    return text;
  };
  // The same seven lines as below, but in two paragraphs, with slightly different stops for the
  // text after the numbers.
  if (FirstOrder) {
    Par(Page, L, 18,
        text({{"5.1.", "Общая сумма дохода ", "УУ", false},
              {"5.2.", "Налоговая база", "УО", false},
              {"5.3.", "Сумма налога исчисленная ", "НИ", false},
              {"5.4. ", "Сумма налога удержанная ", "НУ", true}}),
        ";426;R10206");
    Par(Page, L, 18,
        text({{"5.5.", "Сумма налога перечисленная", "НП", true},
              {"5.6.", "Сумма налога, излишне удержанная налоговым агентом", "НД-", true},
              {"5.7.", "Сумма налога, не удержанная налоговым агентом", "НД+", false}}),
        ";425;R10206");
    Par(Page, L, 18, "");
    return;
  }
  const TLine lines[] = {
      {"5.1.", "Общая сумма дохода", "УУ", false},
      {"5.2.", "Налоговая база", "УО", false},
      {"5.3.", "Сумма налога исчисленная", "НИ", false},
      {"5.4.", "Сумма налога удержанная", "НУ", true},
      {"5.5.", "Сумма налога перечисленная", "НП", true},
      {"5.6.", "Сумма налога, излишне удержанная налоговым агентом", "НД-", true},
      {"5.7.", "Сумма налога, не удержанная налоговым агентом", "НД+", false}};
  Par(Page, L, 18, text({std::begin(lines), std::end(lines)}), ";567;R10206");
  // The empty paragraph sets the signature off from the totals.
  Par(Page, L, 18, "");
}

void Signature(TRtfPage &Page, const TCertRtfReport &Report, bool FirstOrder) {
  if (FirstOrder) {
    Par(Page, L, 18,
        Esc("Налоговый агент ") + "{\\b\\ul \\tab " + Esc(Report.SenderJob) + "}  {\\ul \\tab }" +
            "\\tab {\\b\\ul \\tab " + Esc(Report.SenderName) + "}",
        ";R4536;6663;6804;R10206");
    Par(Page, L, 18, "");
    Par(Page, L, 18, Esc(std::string(14, ' ') + "М.П."));
    return;
  }
  const std::string tabs = ";1701;R4536;6663;6804;R10206";
  // A row of empty underlines above the filled one. Both use the same stops, so their lines stand
  // exactly under each other.
  Par(Page, L, 18, "\\tab {\\ul \\tab }  {\\ul \\tab }\\tab {\\ul \\tab }", tabs);
  Par(Page, L, 18,
      // The position stands on the first line's underline from 1701: an empty one still
      // gets its whole line up to 4536.
      Esc("Налоговый агент ") + "\\tab {\\b\\ul " + Esc(Report.SenderJob) +
          "\\tab }  {\\ul \\tab }" + "\\tab {\\b\\ul " + Esc(Report.SenderName) + "\\tab }",
      tabs);
  Par(Page, L, 18, Esc(std::string(14, ' ') + "М.П."));
}

} // namespace

// The text goes through a number and back, so whatever form it was entered in is lost. Layouts
// with LinesAsStored bypass this for the sums of the lines.
std::string CertAmount2(const std::string &Text) { return StrOfFloat(2, FloatOfStr(Text)); }

void CertRtf10HeadWrite(TRtfPage &Page) {
  // Declares what the body refers to by number: the fonts behind \f1, the heading style \s1 of
  // Title and the table style. It has to come before the first certificate. It takes no layout, so
  // all layouts share this head; the page is A4 upright, in twips.
  const TRtfHeadEdition head{.DefaultFont = 1,
                             .Fonts = RtfFontsTimesArial(),
                             .Page = {11906, 16838, 993, 567, 567, 851, 397, 397},
                             .NormalSize = 20,
                             .ExtraStyles =
                                 "{\\s1\\qc \\keepn\\widctlpar\\outlinelevel0\\b\\fs24\\lang1049 "
                                 "\\sbasedon0 \\snext0 heading 1;}" +
                                 CertRtfTableGridStyle(),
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
  Page.HeadWrite(head);
}

void CertRtf10Write(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                    const std::vector<TSection> &Sections, const TCertRtf10Layout &Layout,
                    const std::string &Today) {
  // The break goes between the lines only, so the two lines of the 2013 appendix get one \par.
  std::string appendix;
  for (const std::string &line : Layout.Appendix)
    appendix += (appendix.empty() ? "" : "\\par ") + Esc(line);
  const bool first = Layout.FirstOrder;
  if (first)
    Par(Page, R, 14, appendix + "\\par " + Esc("Форма 2-НДФЛ Код формы по КНД 1151078"));
  else {
    Par(Page, R, 14, appendix);
    Par(Page, R, 16, Bold("Форма 2-НДФЛ") + "\\par " + Esc(" Код формы по КНД 1151078"));
  }
  // Agent and person are printed once, before the loop. Without sections the certificate ends
  // after them, with no tables and no signature.
  Title(Page, Report, Person, Layout, Today);
  Agent(Page, Report, Layout);
  Recipient(Page, Person, first);
  for (size_t i = 0; i < Sections.size(); ++i) {
    const TSection &s = Sections[i];
    // Breaking before a further section, not after each one, leaves no empty page at the end. The
    // second section opens with "Страница 2" and the title, without the agent and the person.
    if (i > 0) {
      CertRtfPageWrite(Page);
      Par(Page, R, 18, Esc("Страница " + StrOfInt(int32_t(i + 1))));
      Title(Page, Report, Person, Layout, Today);
    }
    Par(Page, L, 18, Bold("3. Доходы, облагаемые по ставке " + s.Value("НС%") + "%"));
    Months(Page, s, first, Layout.LinesAsStored);
    // For the other rates the page goes from the income straight to the totals, and the notice
    // lines are left out with the table.
    if (Layout.DeductionsEveryRate || s.RateCode == "П")
      Deductions(Page, s, Person.NoticeDateShown, first, Layout.LinesAsStored);
    // The sign is compared as text, so exactly "2" blanks the withheld amounts, unless the layout
    // prints them for every sign.
    Totals(Page, s, Layout.WithheldEverySign || Person.Sign != "2", first);
    Signature(Page, Report, first);
  }
}

TCertRtfWriter CertRtf10Writer(const TCertRtf10Layout &Layout, bool EmptyWhenNone) {
  // The callback keeps a reference to Layout, so the layout must outlive the writer: pass a
  // constant of namespace scope such as CertRtf10Layout2013, not a temporary. Today's date is read
  // when a certificate is written, not when the writer is made.
  return {CertRtf10HeadWrite,
          [&Layout](TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                    const std::vector<TSection> &Sections) {
            CertRtf10Write(Page, Report, Person, Sections, Layout, DateTextToday(""));
          },
          EmptyWhenNone};
}

} // namespace ndfl2
