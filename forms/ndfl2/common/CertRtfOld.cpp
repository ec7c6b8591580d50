/*
 * Builds the RTF pieces from which the older printed certificates are put together and puts them
 * on a TRtfPage. Text runs through one pipeline: CertRtfValue escapes a stored value and sets
 * marks around it, the caller joins it with the form's own wording, and Finished drops the marks
 * while the paragraph or cell is written. Tables are built in layers, from the row definition to
 * one row on it, then to entries packed several to a row. The later functions use these pieces to
 * print the person, the incomes and deductions, the past years' taxes and the close. They append
 * to the page in call order, so the head has to be written before any of them.
 */
#include "forms/ndfl2/common/CertRtfOld.h"

#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <algorithm>

namespace ndfl2 {

namespace {

// The certificates' head; Styles: the style groups of the styled prints.
TRtfHeadEdition CertHead(const std::string &Styles) {
  return {.DefaultFont = 1,
          .Fonts = RtfFontsTimesArial(),
          .Page = {11906, 16838, 993, 567, 567, 851, 397, 397},
          .NormalSize = 20,
          .ExtraStyles = Styles,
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
}

} // namespace

void CertRtfHead(TRtfPage &Page) { Page.HeadWrite(CertHead("")); }

// CertRtfHeading refers to the style \s1, which is defined here and not by the plain head.
void CertRtfHeadStyled(TRtfPage &Page) {
  Page.HeadWrite(
      CertHead("{\\s1\\ql \\li0\\ri0\\keepn\\widctlpar\\outlinelevel0\\b\\fs24\\lang1049 "
               "\\sbasedon0 \\snext0 heading 1;}" +
               CertRtfTableGridStyle()));
}

namespace {

// A value stands between these marks until its paragraph or cell is written, so that the form's
// own texts alone become escapes there and the value stays cp1251 text.
constexpr char ValueOpen = '\x1e', ValueClose = '\x1f';

// Copies Text byte by byte, writing bytes above 127 as \'xx outside the marks and unchanged
// between them; the marks themselves are dropped. The byte 0xD4 of a label becomes \'d4, while the
// same byte in a value stays one byte. Control words are ASCII and pass through, so the result may
// go through here again without changing.
std::string Finished(const std::string &Text) {
  static const char digits[] = "0123456789abcdef";
  std::string r;
  r.reserve(Text.size() * 2);
  bool value = false;
  for (const char c : Text) {
    // Where char is signed, a Cyrillic byte would be negative and fail the test against 127.
    const auto byte = static_cast<unsigned char>(c);
    if (c == ValueOpen || c == ValueClose) {
      value = c == ValueOpen;
    } else if (!value && byte > 127) {
      r += "\\'";
      r += digits[byte >> 4];
      r += digits[byte & 15];
    } else {
      r += c;
    }
  }
  return r;
}

} // namespace

std::string CertRtfValue(const std::string &Text, bool Underlined) {
  std::string plain = Text;
  // A mark inside the value itself would end its span early or be taken for another one, so such
  // bytes are removed first.
  std::erase_if(plain, [](char c) { return c == ValueOpen || c == ValueClose; });
  std::string escaped;
  RtfTextEscape(plain, escaped);
  return std::string("{\\b") + (Underlined ? "\\ul" : "") + " " + ValueOpen + escaped + ValueClose +
         "}";
}

// Text is not escaped, which lets it contain the group of a CertRtfValue; a stored value has to go
// through that function first.
std::string CertRtfBold(const std::string &Text) { return "{\\b " + Text + "}"; }

void CertRtfPar(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text,
                const std::string &Tabs) {
  // \pard\plain drops the paragraph and character settings of whatever came before, so each
  // paragraph states its alignment, tabs, font and size anew.
  Page.Put(std::string("\\pard\\plain") + Align + Tabs + "\\f1" + Size + " " + Finished(Text) +
           "\\par");
}

// Naming \s1 does not apply the style's formatting in RTF, so \keepn and the outline level are
// repeated in the paragraph.
void CertRtfHeading(TRtfPage &Page, const char *Align, const char *Size, const std::string &Text) {
  // Bold off at first: the style is bold, and a reader may take that over.
  Page.Put(std::string("\\pard\\plain\\s1\\keepn") + Align + "\\outlinelevel0\\f1" + Size +
           "\\b0 " + Finished(Text) + "\\par");
}

void CertRtfBody(TRtfPage &Page, const char *Align, const std::string &Text,
                 const std::string &Tabs) {
  CertRtfPar(Page, Align, CertRtfNormal, Text, Tabs);
}

void CertRtfLine(TRtfPage &Page, const char *No, const std::string &Label,
                 const std::string &Value) {
  // The first tab leads to the label at 425. The underlined one leads to the right-aligned stop at
  // 10206, so the value ends there and the line fills the space before it.
  CertRtfBody(Page, "\\ql", std::string(No) + "\\tab " + Label + CertRtfGap + CertRtfValue(Value),
              CertRtfTabsOne);
}

std::string CertRtfRowDef(const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                          const std::vector<int> &Sides, bool Last) {
  const auto heavy = [&Heavy](size_t Edge) {
    return std::find(Heavy.begin(), Heavy.end(), Edge) != Heavy.end();
  };
  // \trgaph is half the space between cells; moving the row left by the same 57 twips (about 1 mm)
  // brings the text of the first cell level with the paragraphs.
  std::string def = "\\trowd\\trgaph57\\trleft-57";
  if (Last)
    def += "\\lastrow";
  for (size_t i = 0; i < Edges.size(); ++i) {
    // A Sides list shorter than Edges leaves the remaining cells with all four lines.
    const int sides = i < Sides.size() ? Sides[i] : RtfSides;
    // The parameter Heavy is the flag of this one line and hides the vector of the same name.
    const auto side = [&](int Side, const char *Name, bool Heavy) {
      if (sides & Side)
        def += std::string("\\clbrdr") + Name + "\\brdrs\\brdrw" + (Heavy ? "30" : "10");
    };
    // \cellx closes a cell's definition, so its alignment and borders must come before it.
    def += "\\clvertalc";
    side(RtfTop, "t", false);
    side(RtfBottom, "b", false);
    // Line i lies left of cell i and line i + 1 right of it. Heavy {5} therefore thickens both the
    // right side of the fifth cell and the left side of the sixth, which are the same line on
    // paper.
    side(RtfLeft, "l", heavy(i));
    side(RtfRight, "r", heavy(i + 1));
    def += "\\cellx" + StrOfInt(Edges[i]);
  }
  return def;
}

void CertRtfRowOn(TRtfPage &Page, const std::string &Def, const std::vector<TCertRtfCell> &Cells,
                  const char *Size, TCertRtfRows Rows) {
  // Without a definition of its own the row takes the last \trowd written, so no other table may
  // come in between. The number of cells must match that definition; it is not checked here.
  if (!Def.empty())
    Page.Put(Def);
  std::string cells;
  for (const TCertRtfCell &c : Cells)
    cells += std::string("\\pard\\plain\\intbl") + c.Align + "\\f1" + Size + " " +
             Finished(c.Text) + "\\cell";
  Page.Put(cells +
           (Rows != TCertRtfRows::Own ? "\\pard\\plain\\intbl{\\b\\f1\\fs18 \\row}" : "\\row"));
}

void CertRtfRow(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                const std::vector<TCertRtfCell> &Cells, const char *Size, TCertRtfRows Rows) {
  CertRtfRowOn(Page, CertRtfRowDef(Edges, Heavy), Cells, Size, Rows);
}

void CertRtfGroups(TRtfPage &Page, const std::vector<int> &Edges, const std::vector<size_t> &Heavy,
                   const std::vector<std::vector<TCertRtfCell>> &Items, size_t Per, size_t Width,
                   TCertRtfRows Rows) {
  // Shared: the one definition before the first data row serves them all; OnHeading: the
  // definition of the row before them does.
  std::string def = Rows == TCertRtfRows::OnHeading
                        ? std::string()
                        : CertRtfRowDef(Edges, Heavy, {}, Rows == TCertRtfRows::Shared);
  std::vector<TCertRtfCell> row;
  const auto close = [&] {
    // Three entries with Per 2 and Width 5 leave five cells in the second row, and five empty ones
    // bring it to ten.
    while (row.size() < Per * Width)
      row.push_back({"", "\\qc"});
    CertRtfRowOn(Page, def, row, CertRtfNormal, Rows);
    // Later rows then go out without a definition and rely on the one already written; under Own
    // it is kept and repeated for each row.
    if (Rows != TCertRtfRows::Own)
      def.clear();
    row.clear();
  };
  for (const auto &item : Items) {
    row.insert(row.end(), item.begin(), item.end());
    // The test is for equality, so each entry must have exactly Width cells.
    if (row.size() == Per * Width)
      close();
  }
  // A last row that came out full has been written already and leaves nothing here; only an empty
  // Items gives a blank row.
  if (!row.empty() || Items.empty())
    close();
}

const TSection &CertRtfSection(const std::vector<TSection> &Sections) {
  // Static, so that the reference returned for an empty list stays valid. Otherwise it points into
  // the caller's vector and lives no longer than that.
  static const TSection none;
  return Sections.empty() ? none : Sections[0];
}

std::string CertRtfNamed(const TCertRtfPerson &Person, size_t Name) {
  return Person.Address[Name] + " " + Person.Address[Name + 1];
}

std::string CertRtfNoticeDate(const TCertRtfPerson &Person, const TSection &Section) {
  if (!Person.NoticeDateShown.empty())
    return Person.NoticeDateShown;
  TLxDate d;
  return d.YMDSet(Section.Value("СИд")) ? d.TextGet() : std::string();
}

void CertRtfAbroad(TRtfPage &Page, const TCertRtfPerson &Person, const std::string &No) {
  // The code is tested as a number but printed as held, so leading zeros stay.
  CertRtfBody(
      Page, "\\ql",
      No + " Адрес в стране проживания: Код страны " +
          CertRtfValue(IntOfStr(Person.ResidenceCountry) != 0 ? Person.ResidenceCountry : "") +
          " Адрес " + CertRtfValue(Person.AddressOther));
}

void CertRtfPersonNames(TRtfPage &Page, const TCertRtfPerson &Person) {
  CertRtfBody(Page, "\\ql", CertRtfBold("2. Данные о физическом лице - получателе дохода"));
  CertRtfBody(Page, "\\ql", "2.1. ИНН " + CertRtfValue(Person.Inn));
  // The three names form one value with fixed blanks, so an empty patronymic leaves a blank at its
  // end.
  CertRtfBody(Page, "\\ql",
              "2.2. Фамилия, Имя, Отчество " +
                  CertRtfValue(Person.Surname + " " + Person.Name + " " + Person.Patronymic));
}

void CertRtfPersonRow(TRtfPage &Page, const TCertRtfPerson &Person, bool Sex, bool FirstOpen) {
  const auto v = [](const std::string &Text) { return CertRtfValue(Text, false); };
  // Without the sex item the later numbers move up by one, but its two cells stay in the row,
  // empty, to match the eight edges below.
  const std::string born = Sex ? "2.5." : "2.4.", citizen = Sex ? "2.6." : "2.5.";
  const int label = RtfSideLines;
  CertRtfRowOn(Page,
               CertRtfRowDef({1701, 2268, 3969, 4536, 6521, 7655, 9640, 10222}, {},
                             {FirstOpen ? RtfRight : label, RtfSides, label, RtfSides, label,
                              RtfSides, label, RtfSides}),
               {{"2.3. Статус\\line (1-рез., 2-нерез.)", "\\qr"},
                {v(Person.Status), "\\qc"},
                {Sex ? "2.4. Пол\\line (1-муж., 2-жен.)" : "", "\\qr"},
                {Sex ? v(Person.Sex) : "", "\\qc"},
                {born + " Дата рождения", "\\qr"},
                {v(Person.Born), "\\qc"},
                {citizen + " Гражданство\\line (код страны)", "\\qr"},
                {v(Person.Citizen), "\\qc"}},
               CertRtfNormal);
}

void CertRtfLineTables(TRtfPage &Page, const std::string &Rate,
                       const std::vector<TSectionLine> &Lines, const TCertRtfTables &Layout) {
  const auto v = [](const std::string &Text) { return CertRtfValue(Text, false); };
  CertRtfBody(Page, "\\ql",
              CertRtfBold("3. Доходы, облагаемые по ставке " +
                          CertRtfValue(Rate, Layout.RateUnderlined) + "%"));
  // Two halves of five cells: each edge of the second half is the one of the first plus 5103, as
  // in 567 and 5670.
  const std::vector<int> incomeEdges = {567, 1247, 2835, 3515, 5103, 5670, 6350, 7938, 8618, 10206};
  std::vector<TCertRtfCell> head;
  for (int half = 0; half < 2; ++half)
    for (const char *h :
         {"Месяц", "Код\\line дохода", "Сумма дохода", "Код\\line вычета", "Сумма вычета"})
      head.push_back(
          {half == 1 && !Layout.MonthTwice && std::string(h) == "Месяц" ? "" : h, "\\qc"});
  // This row always writes its definition, which the data rows right after it use under OnHeading;
  // both must keep the same edges.
  CertRtfRow(Page, incomeEdges, {5}, head, CertRtfSmall, Layout.Rows);
  std::vector<std::vector<TCertRtfCell>> incomes, deductions;
  for (const TSectionLine &l : Lines) {
    // Month 13 marks a deduction line; everything else, an empty month too, goes to the incomes.
    // Months 1, 2, 13, 3 give three incomes in two rows and one deduction in a row filled up with
    // three empty entries.
    if (IntOfStr(l.Month) != 13)
      incomes.push_back({{v(l.Month), "\\qc"},
                         {v(l.IncomeCode), "\\qc"},
                         {v(l.IncomeSum), "\\qr"},
                         {v(l.DeductionCode), "\\qc"},
                         {v(l.DeductionSum), "\\qr"}});
    else
      deductions.push_back({{CertRtfValue(l.DeductionCode, Layout.DeductionsUnderlined), "\\qc"},
                            {CertRtfValue(l.DeductionSum, Layout.DeductionsUnderlined), "\\qr"}});
  }
  CertRtfGroups(Page, incomeEdges, {5}, incomes, 2, 5, Layout.Rows);
  CertRtfBody(Page, "\\ql",
              CertRtfBold("4. Стандартные и имущественные налоговые вычеты (по видам)"));
  CertRtfBody(
      Page, "\\ql",
      "4.1. Суммы налоговых вычетов, право на получение которых имеется у налогоплательщика");
  const std::vector<int> deductionEdges = {851, 2552, 3402, 5103, 5954, 7655, 8505, 10206};
  std::vector<TCertRtfCell> dedHead;
  for (int q = 0; q < 4; ++q)
    for (const char *h : {"Код\\line вычета", "Сумма вычета"})
      dedHead.push_back({h, "\\qc"});
  CertRtfRow(Page, deductionEdges, {2, 4, 6}, dedHead, CertRtfSmall, Layout.DeductionRows);
  CertRtfGroups(Page, deductionEdges, {2, 4, 6}, deductions, 4, 2, Layout.DeductionRows);
}

void CertRtfPastTaxes(TRtfPage &Page, const TSection &Section) {
  // Each row holds the item's number and label, then the key of its value in the section. All six
  // lines are printed whatever the section holds.
  const std::pair<const char *, const char *> rows[][2] = {
      {{"5.5.", "Сумма возврата налогов по перерасчету с доходов прошлых лет "}, {"НПв", ""}},
      {{"5.6.", "Сумма, зачтенная при уплате налога по перерасчету с доходов прошлых лет "},
       {"НПз", ""}},
      {{"5.7.", "Сумма, удержанная при уплате налога по перерасчету с доходов прошлых лет "},
       {"НПу", ""}},
      {{"5.8.", "Задолженность по налогу за налогоплательщиком "}, {"НД+", ""}},
      {{"5.9.", "Сумма налога, излишне удержанная налоговым агентом"}, {"НД-", ""}},
      {{"5.10.", "Сумма налога, переданная на взыскание в налоговый орган "}, {"Нфнс", ""}}};
  for (const auto &r : rows)
    CertRtfLine(Page, r[0].first, r[0].second, Section.Value(r[1].first));
}

void CertRtfClose(TRtfPage &Page, const std::string &Signature, const std::string &Tabs,
                  bool Grouped) {
  CertRtfBody(Page, "\\ql", "");
  CertRtfBody(Page, "\\ql", Signature, Tabs);
  CertRtfBody(Page, "\\ql", "");
  // Finished here because the grouped form goes straight to Page.Put; the second pass inside
  // CertRtfBody finds only ASCII and changes nothing.
  const std::string seal = Finished(std::string(14, ' ') + "М.П.");
  if (Grouped)
    Page.Put("\\pard\\plain\\ql{\\f1\\fs18 " + seal + "\\par }");
  else
    CertRtfBody(Page, "\\ql", seal);
}

} // namespace ndfl2
