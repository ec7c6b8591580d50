/*
 * Writes the two RTF prints of a SZV-6-3 pack: the list of persons followed by the persons' forms,
 * and the ADV-6-4 inventory. Both fill a vector of strings indexed by TValue, first from the
 * report and then from the pack, and pass it along with tables of blocks whose cells name a value
 * by its index. The shared tables are static and hold captions and indexes but no report data, so
 * the vector decides what a print shows. Some paragraphs and rows are put as raw RTF between the
 * blocks. The head has to be written first and the end last; the rest lands on the page in the
 * order of the calls.
 */
#include "forms/pfr-records/PersRecords63_11a/Print63.h"

#include "forms/pfr-records/PersRecords63_11a/Spis63.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace persrecords63_11a {

using namespace pfrlegacy;

namespace {

// The values the blocks read, by index: the report's requisites and head first.
enum TValue : int {
  vRnr,
  vInn,
  vKpp,
  vShortName,
  // Has to stand directly before vBossName: the signature row addresses the two as vBossJob + 0
  // and vBossJob + 1.
  vBossJob,
  vBossName,
  vDate,
  // The five marks from here to vCivilX hold "X" or an empty string, which leaves the box blank.
  vInitialX,
  vCorrectiveX,
  vCancellingX,
  vLabourX,
  vCivilX,
  vYear,
  vCategory,
  // A person's form.
  vSurname,
  vName,
  vPatronymic,
  vSnils,
  // The inventory.
  vPack,
  vRemark,
  vCount,
  vOtherName,
  vOtherCount,
  vSumAll,
  vSumTaxed,
  // Stays last, because it gives the size of the value vector; an index added after it would lie
  // outside the vector.
  vValues
};

const char *const Approval =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п.";

// The trim removes the blank that an empty part would leave: "A" and "" give "A", not "A ".
std::string Joined(const std::string &A, const std::string &B) { return StrTrim(A + " " + B); }
std::string X(bool On) { return On ? "X" : ""; }

// The report's values every page reads; the marks and the rest are set by each print.
std::vector<std::string> ReportValues(TLegacyEdition &Edition) {
  const pfr::TPfrReport &r = Edition.Report();
  // All values start empty, so one that a print doesn't set comes out as a blank cell and not as
  // an error.
  std::vector<std::string> v(vValues);
  v[vRnr] = r.ReportRegNumber;
  v[vInn] = r.ReportINN;
  v[vKpp] = r.ReportKPP;
  v[vShortName] = r.ReportNameShort;
  v[vBossJob] = r.ReportBossJob;
  // Joined from the right, so that an empty middle part leaves no double blank: "A", "", "C" first
  // gives "C" and then "A C".
  v[vBossName] = Joined(r.ReportBossName0, Joined(r.ReportBossName1, StrTrim(r.ReportBossName2)));
  const std::string &d = r.ReportDate;
  // Turns yyyymmdd into dd.mm.yyyy, so "20120131" prints as "31.01.2012". A date of any other
  // length, an empty one included, prints blank; the eight characters themselves are not checked
  // to be digits.
  v[vDate] = d.size() == 8 ? d.substr(6, 2) + "." + d.substr(4, 2) + "." + d.substr(0, 4) : "";
  return v;
}

// The regulation row of both forms, its text a paragraph of the plain text style.
void RegulationRowWrite(TRtfPage &Page) {
  // The cells are given here by width, not by right edge as in the blocks. The row starts 28 to
  // the left of the margin and the first cell is 28 wider to make up for it: -28 + 4564 + 5103 =
  // 9639, the right edge of the form's other rows.
  Page.RowDefWrite(0, {{4536 + 28, RtfNoSides}, {9639 - 4536, RtfNoSides}}, 0, {}, true, -28);
  // Builds the opening of a cell's paragraph and inserts the style directly after "\plain ", whose
  // length is the 7. It relies on RtfParBegin writing that word with its blank. The style has to
  // follow \plain, since \plain resets the character formatting set before it.
  const auto par = [](int Align, const char *Style) {
    std::string p;
    RtfParBegin(true, Align, 0, 0, true, p);
    return p.insert(p.find("\\plain ") + 7, Style);
  };
  // The left cell is empty and pushes the text into the right part of the page. The closing brace
  // ends the group that the paragraph's opening began, so the two have to be kept in pairs.
  Page.Put(par(RtfAlignLeft, "") + "\\f1\\fs12 \\cell }");
  Page.Put(par(RtfAlignLeft, "\\s15") + "\\f1\\fs12 " + RtfEscaped(Approval) + "\\cell }");
  // Ends the row; it comes after exactly as many \cell marks as the row definition has cells.
  Page.Put(par(RtfAlignCentre, "") + "\\row}");
}

// Below the regulation row: the form-code row of both forms.
std::vector<TRtfBlock> FormTop(const char *Form) {
  // clang-format off
  return {
      BlockGap(8),
      BlockRow({CellText(1701, Form, RtfAlignCentre, RtfBottom), CellText(4536, "Код по ОКУД", RtfAlignRight),
                CellEmpty(5670, RtfSides), CellText(8505, "Код по ОКПО", RtfAlignRight), CellEmpty(9639, RtfSides)}),
  };
  // clang-format on
}

// The manager's signature block and the date with the seal.
const std::vector<TRtfBlock> &Signatures() {
  // Value is an offset from vBossJob, not an index of its own: 0 gives the head's job and 1 the
  // head's name.
  const auto bottom = [](int Edge, int Value) {
    return TRtfCellOf{
        .Edge = Edge, .Sides = RtfBottom, .Value = vBossJob + Value, .Bold = true, .VAlign = 5};
  };
  // clang-format off
  static const std::vector<TRtfBlock> blocks = {
      BlockRow({CellText(3969, "Наименование должности руководителя"), CellEmpty(5670), CellText(9639, "Расшифровка подписи")}),
      BlockRow({bottom(3969, 0), CellEmpty(5670), bottom(9639, 1)}, 567),
      BlockRow({CellEmpty(3969, RtfTop | RtfBottom), CellEmpty(5670), CellEmpty(9639, RtfTop | RtfBottom)}, 567),
  };
  // clang-format on
  return blocks;
}
// Like the other static tables, built on the first call and then shared by later prints. It stores
// the index vDate and not a date, so a value must not be written into the table itself.
const std::vector<TRtfBlock> &DateBlock() {
  // clang-format off
  static const std::vector<TRtfBlock> blocks = {
      BlockRow({CellValue(1701, vDate, RtfBottom, RtfAlignCentre), CellEmpty(3969), CellText(9639, "М.П.")}),
      BlockRow({{.Edge = 1701, .Sides = RtfTop, .Text = "дата", .Align = RtfAlignCentre, .VAlign = 4}, CellEmpty(9639)}),
  };
  // clang-format on
  return blocks;
}
// Space 20, the signatures, space 4, the date, space 4.
void FootWrite(TRtfPage &Page, const std::vector<std::string> &Values) {
  Page.ParWrite(20);
  RtfBlocksWriteFromMargin(Page, Signatures(), Values);
  Page.ParWrite(4);
  RtfBlocksWriteFromMargin(Page, DateBlock(), Values);
  Page.ParWrite(4);
}

// The type of information and the contract boxes, "X" where the pack's value is.
const std::vector<TRtfBlock> &ContractRows() {
  // clang-format off
  static const std::vector<TRtfBlock> blocks = {
      BlockGap(10), BlockPar("Договор (тип договора), заключенный с застрахованным лицом", RtfAlignLeft, false, 10),
      BlockGap(5), BlockRow({CellBox(283, vLabourX), CellText(9639, " - трудовой", RtfAlignLeft, RtfLeft)}),
      BlockGap(2), BlockRow({CellBox(283, vCivilX), CellText(9639, " - гражданско-правовой", RtfAlignLeft, RtfLeft)}),
  };
  // clang-format on
  return blocks;
}

// The upper part of a person's form, down to the headings of the sums table. The headings' right
// edges, 1134, 5386 and 9639, are repeated in SumsRowWrite; change them in both places or the
// columns no longer line up.
const std::vector<TRtfBlock> &PersonFormHead() {
  // One line with two unrelated halves: a person's field up to 6237, and from 7371 on a box with
  // its type of information. The empty cell between them carries a right border, which serves as
  // the left side of the box.
  const auto typeRow = [](const char *Caption, int Value, int Mark, const char *Type) {
    return BlockRow({CellText(2268, Caption), CellValue(6237, Value), CellEmpty(7371, RtfRight),
                     CellBox(7654, Mark), CellText(9639, Type, RtfAlignLeft, RtfLeft)});
  };
  // clang-format off
  static const std::vector<TRtfBlock> blocks = [&] {
    // The table is put together in a lambda that runs once, because the form-code row and the
    // contract rows come from functions shared with the inventory and can't be written inside one
    // initialiser list.
    std::vector<TRtfBlock> b = FormTop("Форма СЗВ-6-3");
    b.insert(b.end(), {
      BlockGap(10),
      BlockParLines("Сведения о сумме выплат и иных вознаграждений,\nначисляемых плательщиками страховых взносов-\n"
                    "страхователями в пользу физического лица", RtfAlignCentre, true, 10),
      BlockGap(10),
      BlockRow({CellText(2268, "Фамилия"), CellValue(6237, vSurname), CellEmpty(7371), CellText(9639, "Тип сведений:")}),
      BlockGap(2), typeRow("Имя", vName, vInitialX, " - исходная"),
      BlockGap(2), typeRow("Отчество", vPatronymic, vCorrectiveX, " - корректирующая"),
      BlockGap(2), typeRow("Страховой номер", vSnils, vCancellingX, " - отменяющая"),
      BlockGap(2), BlockRow({CellText(2268, "Отчетный период: год"), CellValue(2835, vYear), CellEmpty(9639)}),
      BlockGap(2), BlockRow({CellText(3685, "Код категории застрахованного лица"), CellValue(6237, vCategory), CellEmpty(9639)}),
    });
    // The contract boxes belong between the category and the payer's particulars; the insertion
    // order is the order on paper.
    b.insert(b.end(), ContractRows().begin(), ContractRows().end());
    b.insert(b.end(), {
      BlockGap(10), BlockPar("Сведения о плательщике страховых взносов - страхователе:", RtfAlignLeft, false, 10),
      BlockGap(5), BlockRow({CellText(2835, "Регистрационный номер ПФР"), CellValue(6237, vRnr), CellEmpty(9639)}),
      BlockGap(2), BlockRow({CellText(1134, "ИНН"), CellValue(3118, vInn), CellText(4252, "КПП", RtfAlignRight),
                             CellValue(6237, vKpp), CellEmpty(9639)}),
      BlockGap(2), BlockRow({CellText(2835, "Наименование (краткое)"), CellValue(9639, vShortName)}),
      BlockGap(10), BlockPar("Сведения о сумме выплат и иных вознаграждений", RtfAlignLeft, false, 10),
      BlockGap(5),
      BlockRow({CellText(1134, "Месяц", RtfAlignCentre, RtfSides),
                CellText(5386, "Сумма выплат и иных вознаграждений, начисленных в пользу физического лица", RtfAlignCentre, RtfSides),
                CellText(9639, "Из них на которые начислены страховые взносы на обязательное пенсионное страхование",
                         RtfAlignCentre, RtfSides)}),
    });
    return b;
  }();
  // clang-format on
  return blocks;
}

// One row of the sums table: its caption and the two amounts.
void SumsRowWrite(TRtfPage &Page, const std::string &Caption, bool Bold, const std::string &All,
                  const std::string &Taxed) {
  // Value counts within the three strings passed below, not within TValue: 0 is the caption, 1 the
  // whole amount and 2 the taxed one. Passing the report's vector here would print the
  // registration number as the caption.
  const auto sum = [](int Edge, int Value) {
    return TRtfCellOf{
        .Edge = Edge, .Sides = RtfSides, .Value = Value, .Align = RtfAlignRight, .Bold = true};
  };
  RtfBlocksWriteFromMargin(Page,
                           {BlockRow({{.Edge = 1134, .Sides = RtfSides, .Value = 0, .Bold = Bold},
                                      sum(5386, 1),
                                      sum(9639, 2)})},
                           {Caption, All, Taxed});
}

// The pack's first part: a title, a table with one row per line of the list, and the signatures. A
// list without lines still prints the title, the headings and the signatures.
void PersonListWrite(TRtfPage &Page, const TPrintList &List, const std::vector<std::string> &V) {
  // One centred paragraph of three groups, with \line as the breaks inside it. The texts go
  // through RtfEscaped because a brace or a backslash in a name would otherwise be read as RTF,
  // and the Cyrillic letters need encoding too.
  Page.Put("\\pard\\plain\\qc{\\f1\\fs24\\b " + RtfEscaped("Список застрахованных лиц") +
           "\\b0\\line }{\\f1\\fs20 " + RtfEscaped("Наименование организации: ") +
           "}{\\f1\\fs20\\b\\ul " + RtfEscaped(StrTrim(V[vShortName])) +
           "\\ulnone\\b0\\line }\\par");
  Page.ParWrite(4);
  const auto cell = [](int Edge, int Value, int Align, int Size) {
    return TRtfCellOf{
        .Edge = Edge, .Sides = RtfSides, .Value = Value, .Align = Align, .Size = Size};
  };
  // The headings carry their own texts, so the values are empty; a cell with an index must not be
  // added to this row.
  RtfBlocksWriteFromMargin(
      Page,
      {BlockRow({CellText(850, "№ п/п", RtfAlignCentre, RtfSides, 8),
                 CellText(2551, "Страховой номер", RtfAlignCentre, RtfSides, 8),
                 CellText(9638, "Фамилия, Имя, Отчество", RtfAlignCentre, RtfSides, 8)},
                283)},
      {});
  // Each row is written on its own with a vector of three strings, so the indexes 0 to 2 in its
  // cells mean number, insurance number and full name.
  for (int line = 0; line < List.Lines; ++line) {
    // Columns 2, 3 and 4 of the list are the parts of the name and column 5 is the insurance
    // number; a change in the list's column order has to be followed here.
    const auto c = [&](int Col) { return StrTrim(List.Cell(line, Col)); };
    RtfBlocksWriteFromMargin(
        Page,
        {BlockRow({cell(850, 0, RtfAlignRight, 20), cell(2551, 1, RtfAlignCentre, 20),
                   cell(9638, 2, RtfAlignLeft, 20)},
                  283)},
        {StrOfInt(line + 1), c(5), Joined(c(2), Joined(c(3), c(4)))});
  }
  // The list is signed but not dated, so it ends here without FootWrite, which would add the date
  // and the seal.
  Page.ParWrite(20);
  RtfBlocksWriteFromMargin(Page, Signatures(), V);
  Page.ParWrite(4);
}

// V is taken by value on purpose: the person's fields are set in a copy, so one card's name or
// number can't carry over into the next form or into the caller's values.
void PersonFormWrite(TRtfPage &Page, TLxBInfo &Card, std::vector<std::string> V) {
  const auto f = [&Card](const std::string &Key) { return Card.FieldGet(Key, ""); };
  V[vSurname] = f("ФАМ");
  V[vName] = f("ИМЯ");
  V[vPatronymic] = f("ОТЧ");
  V[vSnils] = f("СРН");
  RegulationRowWrite(Page);
  RtfBlocksWriteFromMargin(Page, PersonFormHead(), V);
  // All twelve months are printed, whatever the card holds: a month without a field shows "0.00".
  // The flag of MonthKey picks the column, false for the whole amount and true for the part that
  // contributions are charged on.
  for (int m = 1; m <= 12; ++m)
    SumsRowWrite(Page, MonthNameOfNumber(m), false, Card.FieldGet(MonthKey(false, m), "0.00"),
                 Card.FieldGet(MonthKey(true, m), "0.00"));
  // The totals are the card's own stored fields and are not added up from the rows above, so they
  // agree with the months only if the card was saved with matching totals.
  SumsRowWrite(Page, "Итого", true, Card.FieldGet("Сум", "0.00"), Card.FieldGet("Соб", "0.00"));
  FootWrite(Page, V);
}

} // namespace

// The document head of the persons' print; 11906 by 16838 is A4 in twips. The inventory keeps a
// similar head of its own in Adv64RtfWrite, so a change meant for both has to be made twice.
TRtfHeadEdition Szv63RtfHead() {
  return {.DefaultFont = 1,
          .Fonts = pfr::PfrRtfFontsMincho(),
          .Page = {11906, 16838, 1134, 1134, 567, 1134, 709, 709},
          .NormalSize = 24,
          .ExtraStyles = LegacyPlainTextStyles,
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

// Prints a pack in one document: the list of persons, then the forms of the cards. The values set
// here are the same for the whole pack; a person's own fields are added later, in PersonFormWrite.
void Szv63RtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TSpisUse &Use,
                   const TPrintList &List, std::vector<int> &Unread) {
  std::vector<std::string> v = ReportValues(Edition);
  // The kind is a number, 0 to 2, and at most one of the three boxes gets its mark. Any other
  // number leaves them all blank.
  v[vInitialX] = X(Use.PackKind == 0);
  v[vCorrectiveX] = X(Use.PackKind == 1);
  v[vCancellingX] = X(Use.PackKind == 2);
  // The contract comes as text and is compared as a number, in the order of ContractTexts: "1"
  // leaves the first box empty and marks the civil one.
  v[vLabourX] = X(IntOfStr(Use.PackContract) == 0);
  v[vCivilX] = X(IntOfStr(Use.PackContract) == 1);
  v[vYear] = Use.PackYear;
  v[vCategory] = Use.PackCategory;
  Page.HeadWrite(Szv63RtfHead());
  PersonListWrite(Page, List, v);
  // CardPagesWrite goes through the cards and calls back with each one it hands over for printing;
  // Unread is passed straight on to it. The lambda refers to v, which is complete by now and stays
  // unchanged while the forms are written.
  CardPagesWrite(Page, List, Unread, [&](TLxBInfo &Card) { PersonFormWrite(Page, Card, v); });
  Page.EndWrite();
}

// Prints the inventory from values already prepared in Adv: the count and the sums are printed as
// given, and nothing is read from the cards or calculated here.
void Adv64RtfWrite(TRtfPage &Page, TLegacyEdition &Edition, const TAdv64Print &Adv) {
  std::vector<std::string> v = ReportValues(Edition);
  // Here the kind arrives as its text, not as the number the persons' print uses. It has to equal
  // an entry of PackKindTexts exactly; a text that differs even by a blank leaves the three boxes
  // empty.
  v[vInitialX] = X(Adv.InfoKind == PackKindTexts[0]);
  v[vCorrectiveX] = X(Adv.InfoKind == PackKindTexts[1]);
  v[vCancellingX] = X(Adv.InfoKind == PackKindTexts[2]);
  v[vLabourX] = X(Adv.Contract == 0);
  v[vCivilX] = X(Adv.Contract == 1);
  v[vYear] = Adv.Year;
  v[vCategory] = Adv.Category;
  v[vPack] = Adv.Pack;
  v[vRemark] = Adv.Remark;
  v[vCount] = Adv.Count;
  v[vOtherName] = Adv.OtherName;
  v[vOtherCount] = Adv.OtherCount;
  v[vSumAll] = Adv.SumAll;
  v[vSumTaxed] = Adv.SumTaxed;
  // The pack document's head with the inventory's styles "heading 1" and "footer" and its own
  // tab stop.
  const TRtfHeadEdition head{
      .DefaultFont = 1,
      .Fonts = pfr::PfrRtfFontsMincho(),
      .Page = {11906, 16838, 1134, 1134, 567, 1134, 709, 709},
      .NormalSize = 24,
      .ExtraStyles =
          "{\\s1\\qc\\sb80\\keepn\\outlinelevel0\\b\\f1\\fs24\\expnd4\\expndtw20 heading 1;}" +
          std::string(LegacyPlainTextStyles) +
          "{\\s17\\ql\\tqc\\tx4153\\tqr\\tx8306\\f1\\fs24 footer;}",
      .WhiteAgain = false,
      .Title = "",
      .TitleHex = false,
      .InfoStats = "",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 709,
      .ViewScale = 100,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 24689,
      .XmlNamespaces = ""};
  Page.HeadWrite(head);
  // The right half of a line, as cells to be appended to a left half. Its first edge is 7371, so
  // the left cells have to end before that; those below end at 7087, which leaves a gap of 284
  // before the box.
  const auto typeMark = [](int Mark, const char *Type) {
    return std::vector<TRtfCellOf>{CellEmpty(7371, RtfRight), CellBox(7654, Mark),
                                   CellText(9639, Type, RtfAlignLeft, RtfLeft)};
  };
  // Joins the two halves into one row. Right edges have to increase along a row, so the left cells
  // come first. Cells is a copy of its own and can be moved into the block.
  const auto row = [](std::vector<TRtfCellOf> Cells, const std::vector<TRtfCellOf> &More) {
    Cells.insert(Cells.end(), More.begin(), More.end());
    return BlockRow(std::move(Cells));
  };
  // A framed bold value of the inventory's tables; the alignment differs, centred for the count
  // and right for the sums.
  const auto box = [](int Edge, int Value, int Align) {
    return TRtfCellOf{
        .Edge = Edge, .Sides = RtfSides, .Value = Value, .Align = Align, .Bold = true};
  };
  // The regulation row is written straight to the page, so it has to come before the blocks
  // collected below it.
  RegulationRowWrite(Page);
  std::vector<TRtfBlock> b = FormTop("Форма АДВ-6-4");
  b.push_back(BlockGap(8));
  RtfBlocksWriteFromMargin(Page, b, v);
  // The title in the heading's style: centred, kept with what follows, Arial 10 pt bold
  // widened by 1 pt, its three lines one paragraph.
  Page.Put("\\pard \\plain \\s1\\qc \\li0\\ri0\\sb80\\keepn\\widctlpar\\outlinelevel0 "
           "{\\b\\f1\\fs20\\expnd4\\expndtw20 " +
           RtfEscaped("Опись документов сведений о сумме выплат и иных вознаграждений,") +
           "\\line " + RtfEscaped("начисляемых плательщиками страховых взносов - страхователями") +
           "\\line " + RtfEscaped("в пользу физического лица") + "\\par }");
  // The blocks so far are already on the page. Without the clearing, the form-code row would be
  // printed a second time below the title.
  b.clear();
  // clang-format off
  b.insert(b.end(), {
      BlockGap(8),
      BlockRow({CellText(7371, "Реквизиты страхователя:"), CellText(9639, "Тип сведений:")}),
      BlockGap(2), row({CellText(2835, "Регистрационный номер ПФР"), CellValue(7087, vRnr)}, typeMark(vInitialX, " - исходная")),
      BlockGap(2), row({CellText(2835, "Наименование (краткое)"), CellValue(7087, vShortName)},
                       typeMark(vCorrectiveX, " - корректирующая")),
      BlockGap(2), row({CellText(1134, "ИНН"), CellValue(3402, vInn), CellText(4536, "КПП", RtfAlignRight), CellValue(7087, vKpp)},
                       typeMark(vCancellingX, " - отменяющая")),
      BlockGap(2), BlockRow({CellText(3969, "Код категории застрахованного лица"), CellValue(7087, vCategory), CellEmpty(7371),
                             CellEmpty(9639)}),
  });
  // The same contract rows as on the person's form; they read the marks set above from v.
  b.insert(b.end(), ContractRows().begin(), ContractRows().end());
  b.insert(b.end(), {
      BlockGap(10), BlockRow({CellText(2268, "Отчетный период: год"), CellValue(3118, vYear, RtfBottom, RtfAlignCentre), CellEmpty(9639)}),
      BlockGap(10), BlockRow({CellText(1701, "Примечания:"), CellValue(9639, vRemark)}),
      BlockGap(10),
      BlockRow({{.Edge = 6237, .Sides = RtfSides, .Text = "Наименование входящего документа", .Align = RtfAlignCentre, .Bold = true},
                {.Edge = 9639, .Sides = RtfSides, .Text = "Количество документов в пачке", .Align = RtfAlignCentre, .Bold = true}}, 567),
      BlockRow({CellText(6237, "Сведения о сумме выплат и иных вознаграждений, начисляемыхплательщиками страховых взносов - "
                               "страхователями в пользу физическихлиц (форма СЗВ-6-3)", RtfAlignLeft, RtfSides),
                box(9639, vCount, RtfAlignCentre)}, 567),
  });
  // clang-format on
  RtfBlocksWriteFromMargin(Page, b, v);
  // The other documents' caption runs on into their name, bold and underlined.
  // From the margin, as every row of the prints.
  Page.RowDefWrite(567, {{6237 + 28, RtfSides}, {9639 - 6237, RtfSides}}, 0, {}, true, -28);
  // The opening of a cell's paragraph as in RegulationRowWrite, but without a style.
  const auto par = [](int Align) {
    std::string p;
    RtfParBegin(true, Align, 0, 0, true, p);
    return p;
  };
  // Only the name sits in the inner bold and underlined group; the caption before it stays plain.
  // The name is typed text and therefore escaped. The outer brace closes the paragraph's group
  // after \cell.
  Page.Put(par(RtfAlignLeft) + "\\f1\\fs20 " + RtfEscaped("Иные входящие документы: ") +
           "{\\b\\ul " + RtfEscaped(Adv.OtherName) + "\\ulnone}\\cell }");
  Page.Put(par(RtfAlignCentre) + "\\f1\\fs20\\b " + RtfEscaped(Adv.OtherCount) + "\\cell }");
  // The row can end only now, after both of its cells; the blocks that follow then start on a new
  // row.
  Page.Put(par(RtfAlignCentre) + "\\row}");
  // clang-format off
  RtfBlocksWriteFromMargin(Page, {
      BlockGap(10), BlockPar("Заполняется для пачки документов, сопровождаемой электронным представлением:", RtfAlignLeft, false, 10),
      BlockGap(10),
      BlockRow({CellText(6237, "Номер пачки документов, присвоенной страхователем"), CellValue(7938, vPack, RtfBottom, RtfAlignCentre),
                CellEmpty(9072), CellEmpty(9639)}),
      BlockRow({CellText(6237, "Номер регистрации пачки в территориальном органе ПФР"),
                CellText(7938, "/", RtfAlignRight, RtfTop | RtfBottom), CellEmpty(9072, RtfBottom), CellEmpty(9639)}),
      BlockRow({CellEmpty(6237), CellText(7938, "номер/", RtfAlignRight, RtfTop), CellText(9072, "год", RtfAlignLeft, RtfTop),
                CellEmpty(9639)}),
      BlockGap(10),
      BlockRow({{.Edge = 1701, .Sides = RtfSides, .Merge = 1},
                {.Edge = 9639, .Sides = RtfSides, .Text = "Сведения о сумме выплат и иных вознаграждений",
                 .Align = RtfAlignCentre, .Bold = true}}, 283),
      BlockRow({{.Edge = 1701, .Sides = RtfSides, .Merge = 2},
                CellText(5670, "Сведения о сумме выплат и иных вознаграждений, начисленных в пользу физического лица",
                         RtfAlignCentre, RtfSides),
                CellText(9639, "из них на которые начислены страховые взносы на обязательное пенсионное страхование",
                         RtfAlignCentre, RtfSides)}, 283),
      BlockRow({CellText(1701, "Всего начислено", RtfAlignCentre, RtfSides), box(5670, vSumAll, RtfAlignRight),
                box(9639, vSumTaxed, RtfAlignRight)}, 283),
  }, v);
  // clang-format on
  FootWrite(Page, v);
  // Comes after the foot, as nothing may follow the end of the document.
  Page.EndWrite();
}

// The number is trimmed and padded as text and appended directly to the job path, so that path has
// to end with its separator. The ending "s63.rtf" keeps this file apart from the inventory of the
// same pack.
std::string Szv63PrintFile(TLegacyEdition &Edition, const std::string &Pack) {
  return Edition.PathJob() + pfr::PackNumberPad(StrTrim(Pack)) + "s63.rtf";
}

// Unlike the name above, the number is converted to an integer first and then formatted, so blanks
// or leading zeros in Pack are not carried over as typed.
std::string Adv64PrintFile(TLegacyEdition &Edition, const std::string &Pack) {
  return Edition.PathJob() + pfr::PackNumberFormat(IntOfStr(Pack)) + "a64.rtf";
}

} // namespace persrecords63_11a
