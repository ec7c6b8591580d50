/*
 * Writes the inventory as an RTF document by filling fixed form blocks from arrays of strings. A
 * block's cell holds either its own text or the number of a slot, and RtfBlocksWriteAt puts the
 * slot's string there, so layout and data meet only at that call. ADV62RtfWrite goes down the page
 * in order: head, requisites, the initial table, the corrective one when its count is not zero,
 * the signature. TableWrite fills a table from the list and notes the lines it could not read in
 * Unread, which Adv62PrintRun shows to the user once the print run is over.
 */
#include "forms/pfr-records/common/packs/ADV62Rtf.h"

#include "forms/common/RtfPage.h"
#include "forms/pfr-records/common/packs/Rekv.h"
#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <QCheckBox>

namespace pfrpacks {

using namespace pfrlegacy;

// The same four check boxes serve both rows of the form. For 2010 boxes 1 and 3 go to that year's
// own row, and boxes 0 and 2 are not looked at; for another year all four go to the ordinary row.
// The row not chosen keeps the blanks that TAdv62Marks starts with.
TAdv62Marks Adv62MarksOf(const TFormRekv &Rekv) {
  TAdv62Marks m;
  const auto x = [&Rekv](size_t Box) {
    return std::string(Rekv.CheckBoxPeriod[Box]->isChecked() ? "X" : " ");
  };
  // Compared as trimmed text, so " 2010 " still picks the 2010 row.
  if (StrTrim(Rekv.Text("EditYear")) == "2010") {
    m.H1_2010 = x(1);
    m.Y_2010 = x(3);
  } else {
    m.Q1 = x(0);
    m.H1 = x(1);
    m.M9 = x(2);
    m.Y = x(3);
  }
  return m;
}

namespace {

// The rows stand 57 twips left of the margin, their cells ending at the edges the form gives.
constexpr int Adv62Left = -57;

// Slots of the array that ADV62RtfWrite fills for the form outside the pack tables. vValues gives
// the array its size and must stay last, as rValues must among the slots of a pack row.
enum TValue : int {
  vRegNumber,
  vShortName,
  vInn,
  vKpp,
  vYear,
  vInitialCount,
  vCorrCount,
  vQ1,
  vH1,
  vM9,
  vY,
  vH1_2010,
  vY_2010,
  vBossJob,
  vBossName,
  vValues
};

// The columns of a pack row: number, category, four sums, persons, file name.
enum TRowValue : int { rNumber, rCategory, rSN, rSU, rNN, rNU, rCount, rFile, rValues };

const char *const Approval =
    "Документ утвержден Постановлением Правления ПФР от 31.07.2006 №192п в ред. Постановлений "
    "Правления ПФР от 28.07.2008 №224п, от 23.07.2009 №161п, от 23.06.2010 №152п, от 07.07.2010 "
    "№166п, от 24.03.2011 №59п, от 28.03.2012 №66п, от 28.01.2013 №17п.";

// A cell filled from a slot, in a size of the caller's choice. Edge is where the cell ends, not
// its width. RTF counts font sizes in half points, hence the doubling: 9 points become 18.
TRtfCellOf Value(int Edge, int Value, int Sides, int Align, bool Bold, int Points) {
  return {Edge, Sides, "", Value, Align, Bold, Points * 2};
}

// The page is given width first: 16838 by 11906 twips is A4 on its side, which the cell edges of
// up to 14695 need.
TRtfHeadEdition Head() {
  return {.DefaultFont = 0,
          .Fonts = RtfFontsTimesArial({RtfFontCourierNew}),
          .Page = {16838, 11906, 1134, 1134, 567, 567, 709, 709},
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
          // every text in Arial
          .TextFont = 1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// The edges run on along a row: "ИНН" ends at 555 and its value fills 555 to 2981. The captions of
// the two pack counts are split over two rows, the value standing beside the second half:
// "Количество исходных пачек" above, "документов" and vInitialCount below. Moving one of these
// rows means moving its pair.
std::vector<TRtfBlock> Top() {
  // clang-format off
  return {
      BlockRow({CellEmpty(7293), CellText(14695, Approval, RtfAlignRight, RtfNoSides, 6)}),
      BlockGap(5),
      BlockRow({CellText(1683, "Форма АДВ-6-2", RtfAlignCentre), CellText(4301, "Код по ОКУД", RtfAlignRight, RtfRight),
           CellEmpty(5423, RtfSides), CellText(13598, "Код по ОКПО", RtfAlignRight, RtfSideLines), CellEmpty(14691, RtfSides)}),
      BlockGap(5),
      BlockParSpaced("ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР", RtfAlignCentre, true, 12),
      BlockGap(5),
      BlockRow({CellText(11173, "Реквизиты страхователя:"), CellText(14626, "Тип сведений", RtfAlignCentre)}),
      BlockRow({CellText(3104, "Регистрационный номер в ПФР"), CellValue(7293, vRegNumber), CellEmpty(11173),
           CellText(14626, "Количество исходных пачек ")}),
      BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(9639, vShortName), CellEmpty(11173),
           CellText(13598, "документов"), CellValue(14626, vInitialCount, RtfBottom, RtfAlignCentre)}),
      BlockRow({CellText(555, "ИНН"), CellValue(2981, vInn), CellText(3737, "КПП", RtfAlignCentre),
           CellValue(7293, vKpp), CellEmpty(11173), CellText(14626, "Количество корректирующих ")}),
      BlockRow({CellText(11173, "Отчетный период:"), CellText(13598, "пачек документов"),
           CellValue(14626, vCorrCount, RtfBottom, RtfAlignCentre)}),
      BlockRow({CellText(925, "I квартал", RtfAlignCentre, RtfRight), CellBox(1208, vQ1),
           CellText(2420, "I полугодие", RtfAlignCentre), CellBox(2696, vH1),
           CellText(3922, "9 месяцев", RtfAlignCentre), CellBox(4225, vM9),
           CellText(4813, "год:", RtfAlignCentre), CellBox(5108, vY)}),
      BlockRow({CellText(1859, "Календарного года"), CellValue(3104, vYear)}),
      BlockRow({CellText(3922, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
           CellBox(4225, vH1_2010), CellText(4813, "год:", RtfAlignCentre), CellBox(5108, vY_2010)}),
      BlockGap(5),
  };
  // clang-format on
}

// The head of a pack table: the sum headers of the initial or of the corrective packs.
std::vector<TRtfBlock> TableHead(const char *Insurance, const char *Funded) {
  // The two rows make one head. A sum's caption spans two columns, 1738 to 4120 and 4120 to 6502,
  // which the second row divides at 2929 and 5311. These edges must stay equal to those of PackRow
  // and TotalRow, or the columns no longer line up.
  const int s = RtfSides;
  // clang-format off
  return {
      BlockRow({CellText(374, "№ п/п", RtfAlignCentre, s, 8),
           CellText(1738, "Код категории застрахованного лица", RtfAlignCentre, s, 8),
           CellText(4120, Insurance, RtfAlignCentre, s, 8), CellText(6502, Funded, RtfAlignCentre, s, 8),
           CellText(7895, "Количество застрахованных лиц", RtfAlignCentre, s, 8),
           CellText(14596, "Имя файла (номер реестра)", RtfAlignCentre, s, 8)}),
      BlockRow({CellEmpty(374, s), CellEmpty(1738, s),
           CellText(2929, "Начислено", RtfAlignCentre, s, 8), CellText(4120, "Уплачено", RtfAlignCentre, s, 8),
           CellText(5311, "Начислено", RtfAlignCentre, s, 8), CellText(6502, "Уплачено", RtfAlignCentre, s, 8),
           CellEmpty(7895, s), CellEmpty(14596, s)}),
  };
  // clang-format on
}

// Its slots are those of TRowValue, so it must be written with a row's array and not with the
// form's: slot 0 is the row number here but the registration number there.
TRtfBlock PackRow() {
  const int s = RtfSides, c = RtfAlignCentre;
  return BlockRow({Value(374, rNumber, s, c, false, 9), Value(1738, rCategory, s, c, false, 9),
                   Value(2929, rSN, s, c, false, 9), Value(4120, rSU, s, c, false, 9),
                   Value(5311, rNN, s, c, false, 9), Value(6502, rNU, s, c, false, 9),
                   Value(7895, rCount, s, c, false, 9), Value(14596, rFile, s, c, false, 9)});
}

// The caption takes the place of the number and category columns, ending at 1738 where the
// category does. The file name column shows how many packs the table lists.
TRtfBlock TotalRow() {
  const int s = RtfSides, c = RtfAlignCentre;
  return BlockRow({CellText(1738, "Итого по страхователю", c, s, 8),
                   Value(2929, rSN, s, c, false, 9), Value(4120, rSU, s, c, false, 9),
                   Value(5311, rNN, s, c, false, 9), Value(6502, rNU, s, c, false, 9),
                   Value(7895, rCount, s, c, false, 9), Value(14596, rFile, s, c, false, 9)});
}

// One table's rows for the lines whose pack is of the kind Initial tells, and its total.
void TableWrite(TRtfPage &Page, const TLegacyEdition &Edition, const TAdv62List &List,
                const TAdv62Requisites &Req, bool Initial, std::vector<int> &Unread) {
  // The totals start as empty strings. In a table without packs the persons and the pack count
  // therefore stay blank in the total row.
  std::vector<std::string> total(rValues);
  // Must keep the order of rSN, rSU, rNN and rNU, since key i goes to the slot rSN + i: "СУП", at
  // 1, lands in rSU.
  const char *const keys[] = {"СНЧ", "СУП", "ННЧ", "НУП"};
  for (int line = 0; line < List.Lines; ++line) {
    int32_t kind = -1;
    std::string debt;
    // The middle test is needed because Adv62IsInitial answers false for an untyped pack when the
    // edition does not count it as initial. Without the test a pack of kind -1 would then pass as
    // corrective in the second table. The debt mark is fetched but does not decide anything here.
    if (!List.Pack || !List.Pack(line, kind, debt) ||
        (kind < 0 && !Edition.Rules.Adv62UntypedInitial) ||
        Adv62IsInitial(Edition, kind) != Initial)
      continue;
    TLxBase record;
    // Tried before anything is added, so a line that fails leaves no gap in the numbering and no
    // trace in the sums. The user counts lines from 1, hence line + 1.
    if (!List.Read(line, record)) {
      Unread.push_back(line + 1);
      continue;
    }
    std::vector<std::string> v(rValues);
    // The count of packs so far is also the row's number, so the numbering starts at 1 again in
    // the second table.
    total[rFile] = NumStrAdd(total[rFile], "1");
    v[rNumber] = total[rFile];
    v[rCategory] = StrTrim(record.FieldGet("КАТ", ""));
    // The row shows the amount as stored, merely trimmed, and the same string is added to the
    // total.
    for (int i = 0; i < 4; ++i) {
      v[size_t(rSN + i)] = StrTrim(record.FieldGet(keys[i], ""));
      total[size_t(rSN + i)] = NumStrAdd(total[size_t(rSN + i)], v[size_t(rSN + i)]);
    }
    v[rCount] = StrTrim(record.FieldGet("КОЛ", ""));
    total[rCount] = NumStrAdd(total[rCount], v[rCount]);
    // The pack number as stored: a debt pack keeps its name, where a file's would read 0.
    v[rFile] = "PFR-700-Y-" + StrTrim(Req.Year) + "-ORG-" + Req.RegNumber + "-DCK-" +
               StrTrim(record.FieldGet("ПАЧ", "")) + "-DPT-000000-DCK-00000";
    RtfBlocksWriteAt(Page, {PackRow()}, v, Adv62Left);
  }
  // Rounded once, after the last row, so that no rounding of single rows builds up in the total:
  // 10.5 and 2 are shown as they are and give 12.50.
  for (int i = 0; i < 4; ++i)
    total[size_t(rSN + i)] = StrOfFloatHalfUp(2, FloatOfStr(total[size_t(rSN + i)]));
  RtfBlocksWriteAt(Page, {TotalRow()}, total, Adv62Left);
}

} // namespace

void ADV62RtfWrite(const TLegacyEdition &Edition, const TAdv62List &List, TLxFile &File,
                   const TAdv62Requisites &Req, const TAdv62Marks &Marks,
                   std::vector<int> &Unread) {
  // Writes to the File the caller has opened; the blocks land in it in the order of the calls
  // below.
  TRtfPage page(File);
  page.HeadWrite(Head());
  // The form's own texts carry their letters as escapes; the values stay single bytes.
  page.HexText = true;
  std::vector<std::string> v(vValues);
  v[vRegNumber] = Req.RegNumber;
  v[vShortName] = Req.ShortName;
  v[vInn] = Req.INN;
  v[vKpp] = Req.KPP;
  v[vYear] = Req.Year;
  // The two counts come from the list's bottom line, not from the rows printed, so they can exceed
  // the table's own count when a pack could not be read.
  v[vInitialCount] = List.InitialCount;
  v[vCorrCount] = List.CorrCount;
  v[vQ1] = Marks.Q1;
  v[vH1] = Marks.H1;
  v[vM9] = Marks.M9;
  v[vY] = Marks.Y;
  v[vH1_2010] = Marks.H1_2010;
  v[vY_2010] = Marks.Y_2010;
  v[vBossJob] = Req.BossJob;
  v[vBossName] = Req.BossName;
  RtfBlocksWriteAt(page, Top(), v, Adv62Left);
  RtfBlocksWriteAt(page, {BlockPar("Сведения об исходных сведениях:", RtfAlignLeft, false, 10)}, v,
                   Adv62Left);
  RtfBlocksWriteAt(page,
                   TableHead("Сумма страховых взносов на страховую часть трудовой пенсии",
                             "Сумма страховых взносов на накопительную часть трудовой пенсии"),
                   v, Adv62Left);
  // Written even when there are no initial packs: the head and the total row then stand alone.
  TableWrite(page, Edition, List, Req, true, Unread);
  // The count as text decides, not the kinds of the lines: at "0" the signature follows the
  // initial table at once and the list is not walked a second time.
  if (IntOfStr(StrTrim(List.CorrCount)) != 0) {
    RtfBlocksWriteAt(page,
                     {BlockGap(5), BlockPar("Сведения о корректирующих (отменяющих) сведениях:",
                                            RtfAlignLeft, false, 10)},
                     v, Adv62Left);
    RtfBlocksWriteAt(
        page,
        TableHead("Сумма доначисленных страховых взносов на страховую часть трудовой пенсии",
                  "Сумма доначисленных страховых взносов на накопительную часть трудовой пенсии"),
        v, Adv62Left);
    // The second walk adds to the same Unread, behind the lines of the first.
    TableWrite(page, Edition, List, Req, false, Unread);
  }
  // clang-format off
  RtfBlocksWriteAt(page, {
      BlockGap(8),
      BlockRow({Value(3062, vBossJob, RtfBottom, RtfAlignCentre, true, 10), CellEmpty(3196),
           Value(8327, vBossName, RtfBottom, RtfAlignCentre, true, 10), CellEmpty(8461), CellEmpty(9595, RtfBottom)}),
      BlockRow({CellText(3062, "(должность)", RtfAlignCentre, RtfNoSides, 6), CellEmpty(3196),
           CellText(8327, "(Ф.  И. О)", RtfAlignCentre, RtfNoSides, 6), CellEmpty(8461),
           CellText(9595, "(подпись)", RtfAlignCentre, RtfNoSides, 6)}),
      BlockGap(8), BlockPar("Дата __________________\t\t\t\t\t\t\t\t\tМП", RtfAlignLeft, false, 10),
  }, v, Adv62Left);
  // clang-format on
  page.EndWrite();
}

void Adv62PrintRun(TLegacyEdition &Edition, const TAdv62Requisites &Req, const TAdv62Marks &Marks,
                   const TAdv62List &List) {
  // Filled by the callback while the print runs, so it can be looked at only after RtfPrintRun has
  // returned.
  std::vector<int> unread;
  // The file name is joined straight to PathJob(), which has to bring its own closing separator.
  RtfPrintRun({.FileName = Edition.PathJob() + "ADV62.rtf", .Viewer = Edition.Print()},
              [&](TRtfPage &Page) { ADV62RtfWrite(Edition, List, Page.File, Req, Marks, unread); });
  // A pack left out of the print says so (house decision 7): its rows and totals are missing.
  if (!unread.empty()) {
    std::string lines;
    for (int n : unread)
      lines += (lines.empty() ? "" : ", ") + StrOfInt(n);
    MsgOK("Сообщение", "\rНе напечатаны пачки строк: " + lines + "\r", "Продолжить");
  }
}

} // namespace pfrpacks
