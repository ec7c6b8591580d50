// The printed inventories ADV-6-3 and ADV-6-5 of a legacy pack: one A4 page each, written as
// a table of blocks (gaps, rows of cells by their right edges, paragraphs) over the window's
// values.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/Adv.h"
#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrlegacy {

namespace {

// The values a document reads, by index.
enum TAdvValue : int {
  // The numbers are places in the vector ValuesOf builds. CellValue and CellBox carry them into
  // the tables, so a layout can be put together before a value is read; the merged heading cells,
  // which show no value, carry -1 instead.
  vRegNumber,
  vShortName,
  vInn,
  vKpp,
  vCategory,
  vYear,
  // vQ1 to vYearMark must stay adjacent and in this order: ValuesOf writes Period[i] at vQ1 + i,
  // so Period[0] for 3 months lands in vQ1, Period[2] for 9 months in vNine and Period[3] in
  // vYearMark.
  vQ1,
  vHalf,
  vNine,
  vYearMark,
  vHalf2010,
  vYear2010,
  vInitial,
  vCorrective,
  vCancelling,
  // Filled by offset like the period marks, CorrPeriod[i] at vCQ1 + i, so a value inserted among
  // these four would receive its neighbour's mark.
  vCQ1,
  vCQ2,
  vCQ3,
  vCQ4,
  vCorrYear,
  vCount,
  vSN,
  vSU,
  vNN,
  vNU,
  vBossJob,
  vBossName,
  vPachSum,
  vPachStd,
  vPachUxx,
  vOtherName,
  vOtherCount,
  // The count of the entries above, 32, and so the length of the value vector. A new value goes
  // before this line; after it, its index would lie past the vector's end.
  vValues
};

const char *const Approval =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п.";
const char *const Approval65 =
    "Документ утвержден Постановлением Правления ПФ РФ от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФ РФ от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от "
    "07.07.2010 №166п, от 24.03.2011 №59п, от 28.03.2012 №66п, от 28.01.2013 №17п.";
const char *const DocumentsRow =
    "Сведения о начисленных и уплаченных страховых взносах на обязательное пенсионное "
    "страхование и страховом стаже застрахованного лица СЗВ-6-1";
// Used for ADV-6-5 as long as the edition's Adv65DocumentsRow is empty; a text there takes its
// place in Documents.
const char *const DocumentsRow64 =
    "Сведения о сумме выплат и иных вознаграждений, о начисленных и уплаченных страховых "
    "взносах на обязательное пенсионное страхование и страховом стаже застрахованного лица "
    "СЗВ-6-4";

// The tables stand 57 twips left of the margin; the rows of ADV-6-5 that carry computed values
// are built 56 twips left of it, those of its payments table at least 142 twips tall.
constexpr int AdvLeft = -57, AdvBuiltLeft = -56, AdvBuiltHeight = 142;
// Row comes by value, so the changed copy is returned and the caller's block is untouched. With
// Nova false Left stays as BlockRow gave it, and AdvBlocksWrite treats the row as an ordinary one;
// the height is set either way.
TRtfBlock Built(bool Nova, TRtfBlock Row, int Height = 0) {
  if (Nova)
    Row.Left = AdvBuiltLeft;
  Row.Height = Height;
  return Row;
}

// The requisites, the period, the type and the frame of the correction: what both inventories
// share after their titles.
std::vector<TRtfBlock> Requisites(bool Nova, const TLegacyRules &Rules) {
  // Own chooses between the shared period row and each inventory's own layout further down; for
  // ADV-6-5 it also gives bold heads and a short-name row without the third cell. Lined only
  // underlines the head of the type block.
  const bool Own = Rules.AdvOwnRows, Lined = Rules.AdvTypeLined;
  const int initialSides = Rules.AdvInitialLined ? RtfBottom : RtfNoSides;
  // ADV-6-5's own form sets its block heads in bold.
  const auto head = [Bold = Nova && Own](int Edge, const char *Text, int Sides = RtfNoSides) {
    TRtfCellOf c = CellText(Edge, Text, RtfAlignLeft, Sides);
    c.Bold = Bold;
    return c;
  };
  // The correction's frame: 2 pt rows between its own.
  const auto spacer = [](int Edge, int Sides) {
    // Size counts half points: 4 is the 2 pt of a spacer row, as 16 is the 8 pt of the merged
    // cells in the tables below. CellText takes whole points instead.
    return TRtfCellOf{.Edge = Edge, .Sides = Sides, .Size = 4};
  };
  // clang-format off
  std::vector<TRtfBlock> b = {
      BlockRow({head(7293, "Реквизиты страхователя:"), CellEmpty(9743)}),
      BlockGap(2), BlockRow({CellText(3104, "Регистрационный номер в ПФР"), CellValue(7293, vRegNumber), CellEmpty(9743)}),
      BlockGap(2), Nova && Own ? Built(true, BlockRow({CellText(3118, "Наименование (сокращенное)"), CellValue(9639, vShortName)}),
                                       AdvBuiltHeight)
                   : Built(Nova, BlockRow({CellText(Nova ? 3118 : 2420, "Наименование (краткое)"),
                                           CellValue(Nova ? 9639 : 7293, vShortName), CellEmpty(9743)})),
      BlockGap(2), BlockRow({CellText(555, "ИНН"), CellValue(2981, vInn), CellText(3737, "КПП", RtfAlignCentre),
                   CellValue(7293, vKpp), CellEmpty(9743)}),
      BlockGap(Nova ? 2 : 8), BlockRow({CellText(3553, "Код категории застрахованного лица"), CellValue(7293, vCategory),
                              CellEmpty(9743)}),
      BlockGap(2), BlockRow({CellText(2805, "Дата представления в ПФР"), CellEmpty(7293, RtfBottom), CellEmpty(9743)}),
      BlockGap(2), BlockRow({head(7293, "Отчетный период:"), CellEmpty(9743)}),
  };
  // Without own rows both inventories print the year at the end of the period row, at edge 9743.
  // With them ADV-6-5 keeps one row but boxes the year at 9072, while ADV-6-3 moves it to a second
  // row. Edges must grow from left to right, since a cell's width is the distance from the edge
  // before it.
  if (!Own)
    b.insert(b.end(), {
      BlockGap(2), BlockRow({CellText(925, "I квартал", RtfAlignCentre, RtfRight), CellBox(1208, vQ1),
                   CellText(2420, "I полугодие", RtfAlignCentre), CellBox(2696, vHalf),
                   CellText(3922, "9 месяцев", RtfAlignCentre), CellBox(4225, vNine),
                   CellText(4813, "год:", RtfAlignCentre), CellBox(5108, vYearMark),
                   CellText(7293, "Календарного года", RtfAlignRight, RtfLeft), CellValue(9743, vYear)}),
    });
  else if (Nova)
    b.insert(b.end(), {
      BlockGap(2), Built(true, BlockRow({CellText(1134, "I квартал", RtfAlignRight, RtfRight), CellBox(1417, vQ1),
                   CellText(3118, "I полугодие", RtfAlignRight, RtfSideLines), CellBox(3402, vHalf),
                   CellText(4536, "9 месяцев", RtfAlignRight, RtfSideLines), CellBox(4819, vNine),
                   CellText(5386, "год", RtfAlignRight, RtfSideLines), CellBox(5670, vYearMark),
                   CellText(7938, "Календарного года", RtfAlignRight, RtfSideLines), CellBox(9072, vYear),
                   CellEmpty(9639, RtfLeft)}), AdvBuiltHeight),
    });
  else
    b.insert(b.end(), {
      BlockGap(2), BlockRow({CellText(925, "I квартал", RtfAlignCentre, RtfRight), CellBox(1208, vQ1),
                   CellText(2420, "I полугодие", RtfAlignCentre), CellBox(2696, vHalf),
                   CellText(3922, "9 месяцев", RtfAlignCentre), CellBox(4225, vNine),
                   CellText(4813, "год:", RtfAlignCentre), CellBox(5108, vYearMark),
                   CellEmpty(7293, RtfLeft), CellEmpty(9743)}),
      BlockGap(2), BlockRow({CellText(1859, "Календарного года"), CellValue(3104, vYear),
                   CellEmpty(7293), CellEmpty(9743)}),
    });
  // The 2010 boxes belong to ADV-6-3 alone; ValuesOf still fills vHalf2010 and vYear2010 for
  // ADV-6-5, where no cell refers to them.
  if (!Nova)
    b.insert(b.end(), {
      BlockGap(2), BlockRow({CellText(3922, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                   CellBox(4225, vHalf2010), CellText(4813, "год:", RtfAlignCentre),
                   CellBox(5108, vYear2010), CellEmpty(7293, RtfLeft), CellEmpty(9743)}),
    });
  // The frame around the correction is drawn by its cells: the first spacer row carries the top
  // line, the last one the bottom line, and the rows between carry the left side at their first
  // cell and the right side at edge 9663. A row added inside needs both sides, or the frame shows
  // a gap.
  b.insert(b.end(), {
      BlockGap(2), BlockRow({head(9743, "Тип сведений:", Lined ? RtfBottom : RtfNoSides)}),
      BlockGap(2), BlockRow({CellEmpty(77, initialSides), CellBox(361, vInitial),
                   CellText(9661, " - исходная", RtfAlignLeft, initialSides)}),
      BlockGap(2), BlockRow({spacer(2346, RtfTop | RtfLeft), spacer(9663, RtfTop | RtfRight)}),
      BlockRow({CellEmpty(77, RtfLeft), CellBox(361, vCorrective), CellText(2346, " - корректирующая"),
           CellText(5465, "За отчетный период:\tI квартал"), CellBox(5749, vCQ1),
           CellText(6996, "полугодие", RtfAlignRight), CellBox(7280, vCQ2),
           CellText(8431, "9 месяцев", RtfAlignRight), CellBox(8715, vCQ3),
           CellText(9169, "год", RtfAlignRight), {9453, RtfSides, "", vCQ4, RtfAlignCentre},
           CellEmpty(9663, RtfRight)}),
      BlockRow({spacer(2346, RtfLeft), spacer(9663, RtfRight)}),
      BlockRow({CellEmpty(77, RtfLeft), CellBox(361, vCancelling), CellText(2346, " - отменяющая"), CellEmpty(6315),
           CellText(8583, "Календарного года"), CellValue(9434, vCorrYear, RtfSides, RtfAlignCentre),
           CellEmpty(9663, RtfRight)}),
      BlockRow({spacer(2346, RtfLeft | RtfBottom), spacer(9663, RtfBottom | RtfRight)}),
  });
  // clang-format on
  return b;
}

// The documents of the pack, the electronic pack's rows and the contribution totals.
std::vector<TRtfBlock> Documents(const TLegacyEdition &Edition, bool Nova) {
  // ADV-6-3 has a fixed row text; ADV-6-5 takes the edition's or falls back to DocumentsRow64. The
  // c_str pointer borrows from Edition.Rules, so that string must not change while the blocks are
  // made from it.
  const char *row = !Nova ? DocumentsRow
                    : Edition.Rules.Adv65DocumentsRow.empty()
                        ? DocumentsRow64
                        : Edition.Rules.Adv65DocumentsRow.c_str();
  // Merge 1 marks the upper cell and 2 the cell below it, which joins the two heading rows of the
  // payments table vertically. Both cells of a pair must therefore end at the same edge, 2268 or
  // 3969.
  const auto merged = [](int Edge, const char *Text, int Merge) {
    return TRtfCellOf{Edge, RtfSides, Text, -1, RtfAlignCentre, false, 16, Merge};
  };
  // clang-format off
  std::vector<TRtfBlock> b = {
      BlockGap(Nova ? 4 : 8), BlockRow({CellText(7371, "Наименование входящего документа", RtfAlignCentre, RtfSides, 8),
                   CellText(9639, "Количество документов в пачке", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({CellText(7371, row, RtfAlignLeft, RtfSides),
           CellValue(9639, vCount, RtfSides, RtfAlignCentre)}),
      Nova ? BlockRow({{.Edge = 7371, .Sides = RtfSides, .Value = vOtherName, .Lead = "Иные входящие документы: "},
                  CellValue(9639, vOtherCount, RtfSides, RtfAlignCentre)})
           : BlockRow({CellText(7371, "Иные входящие документы:_________________________", RtfAlignLeft, RtfSides),
                  CellEmpty(9639, RtfSides)}),
      BlockGap(Nova ? 10 : 8), BlockPar(Nova ? "Заполняется для пачки документов, сопровождаемой электронным представлением:"
                       : "Заполняется для пачки документов, сопровождаемой электронным представителем:",
                  RtfAlignLeft, Nova, 10),
      BlockGap(Nova ? 4 : 8), BlockRow({CellText(5556, "Номер пачки документов, присвоенной страхователем"), CellEmpty(7824, RtfBottom),
                   CellEmpty(7958), CellEmpty(9659)}),
      BlockRow({CellEmpty(5556), CellEmpty(7824), CellEmpty(7958), CellEmpty(9659)}),
      BlockRow({CellText(5556, "Номер регистрации пачки в территориальном органе ПФР"), CellEmpty(7824, RtfBottom),
           CellEmpty(7958), CellEmpty(9659, RtfBottom)}),
      BlockRow({CellEmpty(5556), CellText(7824, "Номер", RtfAlignCentre, RtfTop, 6), CellEmpty(7958),
           CellText(9659, "Год", RtfAlignCentre, RtfTop, 6)}),
  };
  // The payments table, which ADV-6-3 lacks. Its rows share the edges 2268, 3969, 6804 and 9639;
  // in the first row one cell runs from 3969 to 9639 and spans the two columns under it.
  if (Nova)
    b.insert(b.end(), {
      BlockGap(10), Built(true, BlockRow({merged(2268, "", 1), merged(3969, "Сумма выплат и иных вознаграждений", 1),
                    CellText(9639, "в том числе на которые начислены страховые взносы на обязательное "
                              "пенсионное страхование", RtfAlignCentre, RtfSides, 8)}), AdvBuiltHeight),
      Built(true, BlockRow({merged(2268, "", 2), merged(3969, "", 2),
           CellText(6804, "входящих в базу для начисления страховых взносов, не превышающую предельную",
               RtfAlignCentre, RtfSides, 8),
           CellText(9639, "входящих в базу для начисления страховых взносов, превышающую предельную",
               RtfAlignCentre, RtfSides, 8)}), AdvBuiltHeight),
      Built(true, BlockRow({CellText(2268, "Всего начислено", RtfAlignCentre, RtfSides, 8),
           CellValue(3969, vPachSum, RtfSides, RtfAlignRight), CellValue(6804, vPachStd, RtfSides, RtfAlignRight),
           CellValue(9639, vPachUxx, RtfSides, RtfAlignRight)}), AdvBuiltHeight),
      BlockGap(10),
    });
  b.push_back(BlockGap(Nova ? 10 : 8));
  // clang-format on
  return b;
}

// The contribution totals: a table from 108 twips left of the margin, its texts at the cells'
// tops.
std::vector<TRtfBlock> Contributions(bool Nova) {
  // ADV-6-5 right-aligns its contributions' totals.
  const int sums = Nova ? RtfAlignRight : RtfAlignCentre;
  const auto merged = [](int Edge, int Merge) {
    return TRtfCellOf{Edge, RtfSides, "", -1, RtfAlignCentre, false, 16, Merge};
  };
  // clang-format off
  std::vector<TRtfBlock> b = {
      BlockRow({merged(1862, 1),
           CellText(5804, "Сумма страховых взносов на страховую часть трудовой пенсии", RtfAlignCentre, RtfSides, 8),
           CellText(9746, "Сумма страховых взносов на накопительную часть трудовой пенсии", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({merged(1862, 2), CellText(3833, "Начислено", RtfAlignCentre, RtfSides, 8),
           CellText(5804, "Уплачено", RtfAlignCentre, RtfSides, 8), CellText(7775, "Начислено", RtfAlignCentre, RtfSides, 8),
           CellText(9746, "Уплачено", RtfAlignCentre, RtfSides, 8)}),
      BlockRow({CellText(1862, "Всего начислено", sums, RtfSides, 8),
           CellValue(3833, vSN, RtfSides, sums), CellValue(5804, vSU, RtfSides, sums),
           CellValue(7775, vNN, RtfSides, sums), CellValue(9746, vNU, RtfSides, sums)}),
  };
  // clang-format on
  for (TRtfBlock &row : b)
    for (TRtfCellOf &c : row.Cells)
      c.VAlign = 4;
  return b;
}

// The head's signature.
std::vector<TRtfBlock> Signature(bool Nova) {
  // clang-format off
  return {
      BlockGap(Nova ? 10 : 8), BlockGap(Nova ? 10 : 8),
      BlockRow({CellValue(3062, vBossJob, RtfBottom, RtfAlignCentre), CellEmpty(3196),
           CellValue(8327, vBossName, RtfBottom, RtfAlignCentre), CellEmpty(8461), CellEmpty(9595, RtfBottom)}),
      BlockRow({CellText(3062, Nova ? "(наименование должности руководителя)" : "(должность)", RtfAlignCentre, RtfTop, 6),
           CellEmpty(3196), CellText(8327, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), CellEmpty(8461),
           CellText(9595, "(подпись)", RtfAlignCentre, RtfTop, 6)}),
      BlockGap(8),
  };
  // clang-format on
}

// The blocks at their edges, each row Left twips left of the margin keeping as much inside
// its cells' sides; a row built at its own edge keeps the kit's.
void AdvBlocksWrite(TRtfPage &Page, std::vector<TRtfBlock> Blocks,
                    const std::vector<std::string> &Values, int Left) {
  // A block with Left 0 takes the margin passed in, and its inner gap is the same distance turned
  // positive: Left -57 gives a CellGap of 57, -108 gives 108, so the text begins at the margin
  // itself. Rows that Built set at -56 are passed over. Blocks is a copy, so the caller's list
  // stays as it was.
  for (TRtfBlock &b : Blocks)
    if (!b.Left)
      b.CellGap = -Left;
  RtfBlocksWriteAt(Page, Blocks, Values, Left);
}

// The date line, in the head's "Plain Text" style, justified.
void DateLineWrite(TRtfPage &Page) {
  // Style number 15 refers to the head's style table, where AdvHead puts LegacyPlainTextStyles.
  // Font sizes are half points and distances twips: \fs20 is 10 pt, \sb120 is 6 pt above the line.
  // The run of tabs moves "МП" to the right by the head's default stops of 709 twips.
  Page.Put("\\pard\\plain \\s15\\qj \\fi567\\sb120 {\\f1\\fs20 Дата _________________"
           "\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab МП\\par}");
}

// The body after the note: documents, contributions, signature and date line.
void TailWrite(TRtfPage &Page, const TLegacyEdition &Edition, bool Nova,
               const std::vector<std::string> &Values) {
  // Three calls instead of one, because the contribution table stands at -108 and the other blocks
  // at AdvLeft. The printed order is the order of these calls.
  AdvBlocksWrite(Page, Documents(Edition, Nova), Values, AdvLeft);
  AdvBlocksWrite(Page, Contributions(Nova), Values, -108);
  AdvBlocksWrite(Page, Signature(Nova), Values, AdvLeft);
  DateLineWrite(Page);
}

// The packs' head with the inventories' own styles: "heading 1" of ADV-6-3's title and
// "footer".
TRtfHeadEdition AdvHead(const TLegacyEdition &Edition) {
  // Page sizes are in twips: 11906 by 16838 is A4. ExtraStyles has to define style 1, which
  // TitleWrite uses by number. The font table varies with the edition's HeadFontsMincho; the rest
  // is the same for both inventories.
  return {.DefaultFont = 0,
          .Fonts = LegacyPacksRtfFonts(Edition.Rules.HeadFontsMincho),
          .Page = {11906, 16838, 1134, 1134, 567, 1134, 709, 709},
          .NormalSize = 24,
          .ExtraStyles =
              "{\\s1\\qc \\sb80\\keepn\\outlinelevel0\\b\\expndtw20\\fs24 \\sbasedon0 "
              "\\snext0 heading 1;}" +
              std::string(LegacyPlainTextStyles) +
              "{\\s17\\ql \\tqc\\tx4153\\tqr\\tx8306\\fs20 \\sbasedon0 \\snext17 footer;}",
          .WhiteAgain = true,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 709,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = 1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// ADV-6-3's title in the "heading 1" style, its letters 1 point apart, not bold.
void TitleWrite(TRtfPage &Page) {
  // \pard and \plain clear the paragraph and text settings, so the heading's centring, spacing and
  // outline level are written out again beside \s1. \b0 then turns off the bold that the style has
  // in the head.
  Page.Put("\\pard\\plain \\s1\\qc \\sb80\\keepn\\outlinelevel0 {\\b0\\f1\\fs24\\expndtw20 "
           "ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР\\par}");
}

std::string Trimmed(const QLineEdit *Edit) { return StrTrim(QtToCp(Edit->text())); }

// The window's, the marks' and the report's values; Money: the sums with two decimals.
std::vector<std::string> ValuesOf(const TFormAdv &Form, const TAdvMarks &Marks, bool Money) {
  const pfr::TPfrReport &r = Form.Edition.Report();
  // The values start as empty strings, so those filled only for ADV-6-5, such as vPachSum and
  // vOtherName, stay empty for ADV-6-3 and their indexes remain valid.
  std::vector<std::string> v(vValues);
  v[vRegNumber] = r.ReportRegNumber;
  const bool typed = Form.Edition.Rules.AdvNamesAsTyped;
  v[vShortName] = typed && !Form.Nova ? r.ReportNameShort : StrTrim(r.ReportNameShort);
  v[vInn] = r.ReportINN;
  v[vKpp] = r.ReportKPP;
  v[vCategory] = Form.CategoryCode;
  // The year comes from the report in ADV-6-5 and from the window's EditYear in ADV-6-3, so a year
  // changed in the window is printed in the latter only.
  v[vYear] = Form.Nova ? StrTrim(r.ReportYear) : QtToCp(Form.EditYear->text());
  for (size_t i = 0; i < 4; ++i) {
    // Marks hold "X" or a single blank. Trimming turns the blank into an empty string for ADV-6-5
    // and leaves "X" as it is; ADV-6-3 and the correction marks keep the blank.
    v[size_t(vQ1) + i] = Form.Nova ? StrTrim(Marks.Period[i]) : Marks.Period[i];
    v[size_t(vCQ1) + i] = Marks.CorrPeriod[i];
  }
  v[vHalf2010] = Marks.Half2010;
  v[vYear2010] = Marks.Year2010;
  v[vInitial] = Marks.Initial;
  v[vCorrective] = Marks.Corrective;
  v[vCancelling] = Marks.Cancelling;
  v[vCorrYear] = Marks.CorrYear;
  v[vCount] = QtToCp(Form.Edit3->text());
  const TLxNumRules &rules = Form.Edition.Rules.Adv65NumRules;
  const auto sum = [Money, &rules](const QLineEdit *Edit) {
    const std::string text = QtToCp(Edit->text());
    // ADV-6-5 parses the amounts and writes them again with two decimals by the edition's own
    // number rules; ADV-6-3 gets the text as it stands in the window, blanks included. Capturing
    // rules by reference holds because sum is used only within this function.
    return Money ? rules.StrOfFloat(2, rules.FloatOfStr(StrTrim(text))) : text;
  };
  v[vSN] = sum(Form.EditSN);
  v[vSU] = sum(Form.EditSU);
  v[vNN] = sum(Form.EditNN);
  v[vNU] = sum(Form.EditNU);
  // EditPachSum, EditPachStd and EditPachUxx are null by default in the form class, so they may be
  // read only for the ADV-6-5 window.
  if (Form.Nova) {
    v[vPachSum] = sum(Form.EditPachSum);
    v[vPachStd] = sum(Form.EditPachStd);
    v[vPachUxx] = sum(Form.EditPachUxx);
    v[vOtherName] = Trimmed(Form.Edit5);
    v[vOtherCount] = Trimmed(Form.Edit4);
  }
  v[vBossJob] = typed ? r.ReportBossJob : StrTrim(r.ReportBossJob);
  // The name is joined from the right with a trim after each step, so an empty part leaves no
  // double or trailing blank: "A", "" and "C" give "C", then " C" trimmed to "C", then "A C".
  v[vBossName] = StrTrim(r.ReportBossName0 + " " +
                         StrTrim(r.ReportBossName1 + " " + StrTrim(r.ReportBossName2)));
  return v;
}

void NoteWrite(TRtfPage &Page, const TFormAdv &Form, bool Bold) {
  // Bold affects only the label; the note itself is bold and underlined in either case. The user's
  // text passes through RtfEscaped because a brace or backslash in it would otherwise be read as
  // markup and upset the group opened here.
  Page.Put("\\pard\\plain\\ql{\\f1\\fs20" + std::string(Bold ? "\\b" : "") +
           " Примечания: \\b\\ul " + RtfEscaped(QtToCp(Form.Edit2->text())) + "\\ulnone\\par}");
}

} // namespace

void ADV63RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks) {
  if (Form.Nova)
    return;
  TRtfPage page(File);
  page.HeadWrite(AdvHead(Form.Edition));
  // Money is false: the four contribution sums are printed exactly as the window shows them.
  const std::vector<std::string> values = ValuesOf(Form, Marks, false);
  // clang-format off
  AdvBlocksWrite(page, {
      BlockRow({CellEmpty(7106), CellText(9695, Approval, RtfAlignLeft, RtfNoSides, 6)}),
      BlockGap(8),
      BlockRow({CellText(1683, "Форма АДВ-6-3", RtfAlignCentre, RtfBottom), CellText(4301, "Код по ОКУД", RtfAlignRight, RtfRight),
           CellEmpty(5423, RtfSides), CellText(8598, "Код по ОКПО", RtfAlignRight, RtfSideLines), CellEmpty(9691, RtfSides)}),
      BlockGap(8),
  }, values, AdvLeft);
  // clang-format on
  TitleWrite(page);
  AdvBlocksWrite(page, Requisites(false, Form.Edition.Rules), values, AdvLeft);
  page.ParWrite(16);
  NoteWrite(page, Form, false);
  TailWrite(page, Form.Edition, false, values);
  page.ParWrite(20);
  page.EndWrite();
}

void ADV65RtfWrite(const TFormAdv &Form, TLxFile &File, const TAdvMarks &Marks) {
  // ValuesOf goes by Form.Nova, not by the function called, so without this test an ADV-6-3 window
  // would print empty payment sums under the ADV-6-5 title.
  if (!Form.Nova)
    return;
  TRtfPage page(File);
  page.HeadWrite(AdvHead(Form.Edition));
  const std::vector<std::string> values = ValuesOf(Form, Marks, true);
  // clang-format off
  AdvBlocksWrite(page, {
      Built(true, BlockRow({CellEmpty(3969), CellText(9639, Approval65, RtfAlignRight, RtfNoSides, 6)})),
      BlockGap(4),
      // The row is set in 9 pt, its empty boxes too.
      Built(true, BlockRow({CellText(1701, "Форма АДВ-6-5", RtfAlignCentre, RtfNoSides, 9),
           CellText(3969, "Код по ОКУД", RtfAlignRight, RtfRight, 9), CellText(5670, "", RtfAlignLeft, RtfSides, 9),
           CellText(7938, "Код по ОКПО", RtfAlignRight, RtfSideLines, 9), CellText(9639, "", RtfAlignLeft, RtfSides, 9)})),
      BlockGap(10),
      BlockPar("ОПИСЬ ДОКУМЕНТОВ", RtfAlignCentre, true, 10),
      BlockPar("сведений о сумме выплат и иных вознаграждений,", RtfAlignCentre, true, 10),
      BlockPar("о начисленных и уплаченных страховых взносах и страховом", RtfAlignCentre, true, 10),
      BlockPar("стаже застрахованных лиц, передаваемых страхователем в ПФР", RtfAlignCentre, true, 10),
      BlockGap(10),
  }, values, AdvLeft);
  // clang-format on
  AdvBlocksWrite(page, Requisites(true, Form.Edition.Rules), values, AdvLeft);
  page.ParWrite(20);
  NoteWrite(page, Form, true);
  TailWrite(page, Form.Edition, true, values);
  page.ParWrite(20);
  page.EndWrite();
}

} // namespace pfrlegacy
