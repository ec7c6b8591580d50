#include "forms/pfr/common/farm/FarmSzv6Rtf.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "forms/pfr/common/legacy/PackCheckCards.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <QPushButton>
#include <functional>

namespace pfrfarm {

using namespace pfrlegacy;

namespace {

// The values the document reads, by index.
enum : int {
  vRegNumber,
  vName,
  vListName,
  vInn,
  vCategory,
  vYear,
  vSnils,
  vAddress,
  vSN,
  vSU,
  vNN,
  vNU,
  vCorner,
  vStart,
  vEnd,
  vTerritory,
  vMarks, // the nine marks
  vValues = vMarks + 9
};

constexpr int Arial = 1;

TRtfCellOf Head(int Edge, const char *Text, int Merge = 0, int Points = 8) {
  return {Edge, RtfSides, Text, -1, RtfAlignCentre, false, Points * 2, Merge};
}
TRtfCellOf HeadValue(int Edge, int Value, int Merge) {
  return {Edge, RtfSides, "", Value, RtfAlignCentre, false, 16, Merge};
}
TRtfCellOf Data(int Edge, int Value, int Align, int Points) {
  return {Edge, RtfSides, "", Value, Align, true, Points * 2, 0, 4};
}
TRtfCellOf Mark(int Edge, int Value) {
  TRtfCellOf c = CellBox(Edge, Value);
  c.Bold = false;
  return c;
}
// The last cell of the information type's block, merged over its five rows.
TRtfCellOf Closing(int Merge) {
  return {9948, RtfTop | RtfBottom | RtfRight, "", -1, 0, false, 20, Merge};
}

// The signature under the forms on Edges: "ИП", the head's name and the line to sign, over
// their captions.
// Position: the value that holds "ИП" (-1: the form's own text). CaptionsRuled: the captions
// carry a top line under the lines of the row above; else they have none.
std::vector<TRtfBlock> Signature(const std::array<int, 5> &E, int Name, bool Bold,
                                 bool CaptionsRuled, int Position = -1) {
  const int under = CaptionsRuled ? RtfTop : RtfNoSides;
  return {BlockRow({{E[0], RtfBottom, Position < 0 ? "ИП" : "", Position, RtfAlignCentre, true, 20},
                    CellEmpty(E[1]),
                    {E[2], RtfBottom, "", Name, RtfAlignCentre, Bold, 20},
                    CellEmpty(E[3]),
                    CellEmpty(E[4], RtfBottom)}),
          BlockRow({CellText(E[0], "(должность)", RtfAlignCentre, under, 6), CellEmpty(E[1]),
                    CellText(E[2], "(Ф.  И. О)", RtfAlignCentre, under, 6), CellEmpty(E[3]),
                    CellText(E[4], "(подпись)", RtfAlignCentre, under, 6)}),
          BlockGap(8)};
}
std::vector<TRtfBlock> Then(std::vector<TRtfBlock> Blocks, const std::vector<TRtfBlock> &More) {
  Blocks.insert(Blocks.end(), More.begin(), More.end());
  return Blocks;
}

// A 2 pt row between the insurer's rows; its cells empty, one across unless given.
TRtfBlock Spacer(std::vector<TRtfCellOf> Cells = {CellEmpty(9537)}) {
  for (TRtfCellOf &c : Cells)
    c.Size = 4;
  return BlockRow(std::move(Cells), 40);
}

// Boxed: the person row's cells lined on their four sides; else the row declares the lines
// around and between its cells and the cells declare none.
std::vector<TRtfBlock> ListPage(bool Boxed) {
  const int sides = Boxed ? RtfSides : RtfNoSides;
  return {
      // The heads stand again on every sheet the list takes.
      {.Cells = {Head(426, "№", 0, 10), Head(10081, "Фамилия имя отчество", 0, 10)},
       .Extra = "\\trhdr"},
      BlockRow({CellText(426, "1", RtfAlignCentre, sides),
                {10081, sides, "", vListName, RtfAlignLeft, false, 20}}),
      BlockGap(10),
      BlockRow({{3544, RtfNoSides, "ИП", -1, RtfAlignLeft, true, 20},
                CellEmpty(6521),
                {10065, RtfNoSides, "", vName, RtfAlignCentre, true, 20}}),
      BlockRow({CellText(3544, "наименование должности руководителя", RtfAlignCentre, RtfTop),
                CellText(6521, "подпись", RtfAlignCentre, RtfTop),
                CellText(10065, "расшифровка подписи", RtfAlignCentre, RtfTop)}),
      BlockGap(10),
  };
}

// The form page up to the information type, from the margin's 57 twips; a spacer between the
// requisites' first two rows when FirstSpaced; with SpacersRuled the spacers under the name's
// line and under the 2010 year's box carry that line again as their top line.
std::vector<TRtfBlock> FormHeadOf(bool FirstSpaced, bool SpacersRuled) {
  std::vector<TRtfBlock> top = {
      BlockRow({CellEmpty(7293), {9695, RtfNoSides, "", vCorner, RtfAlignLeft, false, 12}}),
      BlockGap(8),
      BlockRow({CellText(1808, "Форма СЗВ-6-1", RtfAlignCentre, RtfBottom, 12),
                CellText(4344, "Код по ОКУД", RtfAlignRight, RtfRight, 12),
                CellEmpty(5457, RtfSides),
                CellText(8611, "Код по ОКПО", RtfAlignRight, RtfSideLines, 12),
                CellEmpty(9695, RtfSides)}),
      BlockGap(8),
      BlockPar("Сведения о начисленных, уплаченных страховых взносах на обязательное пенсионное "
               "страхование и страховом стаже застрахованного лица",
               RtfAlignCentre, false, 12),
      BlockGap(8),
      BlockRow({CellText(9537, "Реквизиты страхователя:")}),
  };
  if (FirstSpaced)
    top.push_back(Spacer());
  // The "I" of "I квартал" and "I полугодие" is the Latin letter, as the form prints it.
  return Then(
      std::move(top),
      {
          BlockRow({CellText(3302, "Регистрационный номер в ПФР"), CellValue(9537, vRegNumber)}),
          Spacer(),
          BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(9537, vName)}),
          SpacersRuled ? Spacer({CellEmpty(2420), CellEmpty(9537, RtfTop)}) : Spacer(),
          BlockRow({CellText(555, "ИНН"), CellValue(3179, vInn),
                    CellText(3929, "КПП", RtfAlignCentre), CellEmpty(9537, RtfBottom)}),
          Spacer(),
          BlockRow(
              {CellText(3929, "Код категории застрахованного лица"), CellValue(9537, vCategory)}),
          Spacer(),
          BlockRow({CellText(2794, "Дата представления в ПФР"), CellEmpty(9537, RtfBottom)}),
          Spacer(),
          BlockRow({CellText(9537, "Отчетный период:")}),
          Spacer(),
          BlockRow({CellText(925, "I квартал", RtfAlignLeft, RtfRight), Mark(1208, vMarks),
                    CellText(2420, "I полугодие", RtfAlignLeft, RtfSideLines),
                    Mark(2696, vMarks + 1), CellText(4120, "9 месяцев", RtfAlignLeft, RtfSideLines),
                    Mark(4414, vMarks + 2), CellText(5002, "год:", RtfAlignCentre, RtfSideLines),
                    Mark(5297, vMarks + 3), CellEmpty(9537, RtfLeft)}),
          Spacer(),
          BlockRow({CellText(1859, "Календарного года"),
                    {3302, RtfBottom, "", vYear, RtfAlignLeft, false, 20},
                    CellEmpty(9537)}),
          Spacer(),
          BlockRow(
              {CellText(4120, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
               Mark(4414, vMarks + 4), CellText(5002, "год:", RtfAlignCentre, RtfSideLines),
               Mark(5297, vMarks + 5), CellEmpty(9537, RtfLeft)}),
          SpacersRuled ? Spacer({CellEmpty(4120), CellEmpty(4414, RtfTop), CellEmpty(5002),
                                 CellEmpty(6184), CellEmpty(9537)})
                       : Spacer(),
          BlockGap(8),
      });
}

// The type of information.
const std::vector<TRtfBlock> &InfoType() {
  static const std::vector<TRtfBlock> b = {
      BlockRow({CellText(1496, "Тип сведений:", RtfAlignLeft, RtfRight), Mark(2079, vMarks + 6),
                CellText(4461, "- исходная", RtfAlignLeft, RtfLeft)}),
      BlockGap(10),
      BlockRow({CellEmpty(9696, RtfTop), Closing(1)}, 40),
      BlockRow({Mark(475, vMarks + 7), CellText(2500, "-корректирующая", RtfAlignLeft, RtfLeft),
                CellText(4631, "за отчетный период:"),
                CellText(5692, "I квартал", RtfAlignLeft, RtfRight), CellEmpty(5928, RtfSides),
                CellText(7310, "I полугодие", RtfAlignLeft, RtfSideLines),
                CellEmpty(7546, RtfSides), CellText(8663, "9месяцев", RtfAlignLeft, RtfSideLines),
                CellEmpty(8899, RtfSides), CellText(9460, "год", RtfAlignLeft, RtfSideLines),
                CellEmpty(9696, RtfSides), Closing(2)}),
      BlockRow({CellEmpty(9696), Closing(2)}, 20),
      BlockRow({Mark(475, vMarks + 8), CellText(2500, "-отменяющая", RtfAlignLeft, RtfLeft),
                CellText(4631, "Календарного года", RtfAlignLeft, RtfRight),
                CellEmpty(5692, RtfSides), CellEmpty(5928, RtfLeft), CellEmpty(7310),
                CellEmpty(7546), CellEmpty(8663), CellEmpty(8899), CellEmpty(9460), CellEmpty(9696),
                Closing(2)}),
      BlockRow({CellEmpty(9696, RtfBottom), Closing(2)}, 40),
      BlockGap(10),
  };
  return b;
}

// The person, the head of the periods' table and the signature.
const std::vector<TRtfBlock> &FormBody() {
  static const std::vector<TRtfBlock> b = {
      BlockPar("Сведения о застрахованном лице:", RtfAlignLeft, false, 10),
      BlockGap(8),
      BlockRow({Head(1644, "Фамилия, Имя, Отчество", 1), Head(2948, "Страховой номер", 1),
                Head(4649,
                     "Адрес для направления информации о состоянии индивидуального лицевого "
                     "счета",
                     1),
                Head(7143, "Сумма страховых взносов на страховую часть трудовой пенсии"),
                Head(9637, "Сумма страховых взносов на накопительную часть трудовой пенсии")}),
      BlockRow({Head(1644, "", 2), Head(2948, "", 2), Head(4649, "", 2), Head(5896, "Начислено"),
                Head(7143, "Уплачено"), Head(8390, "Начислено"), Head(9637, "Уплачено")}),
      BlockRow({Data(1644, vName, RtfAlignLeft, 9), Data(2948, vSnils, RtfAlignLeft, 8),
                Data(4649, vAddress, RtfAlignLeft, 8), Data(5896, vSN, RtfAlignRight, 9),
                Data(7143, vSU, RtfAlignRight, 9), Data(8390, vNN, RtfAlignRight, 9),
                Data(9637, vNU, RtfAlignRight, 9)}),
      BlockGap(8),
      BlockPar("Период работы:", RtfAlignLeft, false, 10),
      BlockGap(8),
      // Neither head row of the periods is split across sheets.
      {.Cells = {Head(340, "№ п/п", 1), HeadValue(1649, vStart, 1), HeadValue(2953, vEnd, 1),
                 HeadValue(3860, vTerritory, 1), Head(4711, "Особые условия труда (код)", 1),
                 Head(7203, "Исчисление страхового стажа"),
                 Head(9634, "Условия для досрочного назначения трудовой пенсии")},
       .Extra = "\\trkeep"},
      {.Cells = {Head(340, "", 2), Head(1649, "", 2), Head(2953, "", 2), Head(3860, "", 2),
                 Head(4711, "", 2), Head(5795, "основание (код)"),
                 Head(7203, "дополнительные сведения"), Head(8138, "основание (код)"),
                 Head(9634, "дополнительные сведения")},
       .Extra = "\\trkeep"},
  };
  return b;
}

// The gap after the periods' table, the signature.
std::vector<TRtfBlock> FormEnd(bool CaptionsRuled) {
  return Then({BlockGap(8)}, Signature({3114, 3248, 8408, 8542, 9676}, vName, true, CaptionsRuled));
}

// "YYYYMMDD" as the form's day.month.year.
std::string PeriodDate(const std::string &Date) {
  const auto part = [&Date](size_t At, size_t Count) {
    return At < Date.size() ? Date.substr(At, Count) : std::string();
  };
  return StrTrim(part(6, 2) + "." + part(4, 2) + "." + part(0, 4));
}

// One row a period after the values the page reads: its number and its two dates, bold, the
// other six cells empty; all top-aligned.
std::vector<TRtfBlock> PeriodRows(const TSzv61Periods &Periods, std::vector<std::string> &Values) {
  std::vector<TRtfBlock> rows;
  for (const auto &[start, end] : Periods) {
    const int at = static_cast<int>(Values.size());
    Values.push_back(StrOfInt(static_cast<int>(rows.size()) + 1));
    Values.push_back(PeriodDate(start));
    Values.push_back(PeriodDate(end));
    std::vector<TRtfCellOf> cells;
    const int edges[] = {340, 1649, 2953, 3860, 4711, 5795, 7203, 8138, 9634};
    for (int i = 0; i < 9; ++i)
      cells.push_back({edges[i], RtfSides, "", i < 3 ? at + i : -1, RtfAlignCentre,
                       i == 1 || i == 2, 20, 0, 4});
    rows.push_back(BlockRow(std::move(cells)));
  }
  return rows;
}

} // namespace

namespace {

// The marks of the year, taken before the check runs, from the year's text trimmed (fault
// mended: a year the register hands over with a blank beside it, " 2010", is the year 2010,
// whose own row the form marks; its text alone marked the calendar year's row under a year the
// print gives as 2010).
TSzv61Marks YearMarks(const TFarmMain &F) { return Szv61MarksOf(F.Text("EditYear")); }

// The values both inventories read first, by index: the requisites, the corner's lines and the
// head's four sums.
// The category and the position are values of the inventories, written as bytes.
enum : int {
  iRegNumber,
  iName,
  iInn,
  iYear,
  iCorner,
  iSN,
  iSU,
  iNN,
  iNU,
  iCategory,
  iPosition,
  iValues
};

// The inventories print the INN, the year and the sums as typed, blanks kept: ADV-6-2 comes
// without the check that trims them.
std::vector<std::string> InventoryValues(TFarmMain &F, const char *Corner, int Count) {
  std::vector<std::string> v(static_cast<size_t>(Count));
  v[iRegNumber] = F.RegNumber();
  v[iName] = FarmHeadName(F);
  v[iInn] = F.TextTyped("EditINN");
  v[iYear] = F.TextTyped("EditYear");
  v[iCorner] = Corner;
  const char *const sums[] = {"EditSN", "EditSU", "EditNN", "EditNU"};
  for (int i = 0; i < 4; ++i)
    v[size_t(iSN + i)] = F.TextTyped(sums[i]);
  v[iCategory] = "ФЛ";
  v[iPosition] = "ИП";
  return v;
}

// The values of the inventory, by index.
enum : int {
  aRegNumber = iRegNumber,
  aName = iName,
  aInn = iInn,
  aYear = iYear,
  aCorner = iCorner,
  aSN = iSN,
  aSU = iSU,
  aNN = iNN,
  aNU = iNU,
  aFile = iValues,
  aTotalSN,
  aTotalSU,
  aTotalNN,
  aTotalNU,
  aMarks, // the six marks
  aValues = aMarks + 6
};

TRtfCellOf Box9(int Edge, int Value, const char *Text = "") {
  return {Edge, RtfSides, Text, Value, RtfAlignCentre, false, 18};
}
// A mark's box among the requisites, in their 10 pt, not bold: only the values on their lines
// are bold; a period mark stands in its box as the form's own boxes do.
TRtfCellOf Box10(int Edge, int Value) {
  return {Edge, RtfSides, "", Value, RtfAlignCentre, false, 20};
}

// A fixed text as the page holds it: its letters as hexadecimal escapes, or as bytes.
std::string Fixed(const TRtfPage &Page, const char *Text) {
  std::string r;
  if (Page.HexText)
    RtfTextHexEscape(Text, r);
  else
    r = RtfEscaped(Text);
  return r;
}

// The inventories' titles before this block of theirs.
constexpr size_t InventoryTitleAt = 4;

// A 2 pt spacer between the requisites' first two rows when FirstSpaced; the counts of packs and
// the signer's name bold when ValuesBold; the form's name over a line when FormRuled; the
// signature's captions under a line when CaptionsRuled.
std::vector<TRtfBlock> Adv62BlocksOf(bool FirstSpaced, bool ValuesBold, bool FormRuled,
                                     bool CaptionsRuled) {
  // A count of packs on its line.
  const auto count = [ValuesBold](const char *Text) {
    TRtfCellOf c = CellText(14626, Text, RtfAlignLeft, RtfBottom);
    c.Bold = ValuesBold;
    return c;
  };
  // The "I" of "I квартал" and "I полугодие" is the Latin letter, as the form prints it.
  std::vector<TRtfBlock> top = {
      BlockRow({CellEmpty(7293), {14695, RtfNoSides, "", aCorner, RtfAlignRight, false, 12}}),
      BlockGap(8),
      BlockRow({CellText(1683, "Форма АДВ-6-2", RtfAlignCentre, FormRuled ? RtfBottom : RtfNoSides),
                CellText(4301, "Код по ОКУД", RtfAlignRight, RtfRight), CellEmpty(5423, RtfSides),
                CellText(13598, "Код по ОКПО", RtfAlignRight, RtfSideLines),
                CellEmpty(14691, RtfSides)}),
      BlockGap(8),
      // The title stands here, in its own style (InventoryTitleAt).
      BlockRow({CellText(11173, "Реквизиты страхователя:"),
                CellText(14626, "Тип сведений", RtfAlignCentre)}),
  };
  if (FirstSpaced)
    top.push_back(BlockGap(2));
  return Then(
      Then(
          std::move(top),
          {
              BlockRow({CellText(3104, "Регистрационный номер в ПФР"), CellValue(11173, aRegNumber),
                        CellText(14626, "Количество исходных пачек ")}),
              BlockGap(2),
              BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(11173, aName),
                        CellText(13043, "документов"), count("1")}),
              BlockGap(2),
              BlockRow({CellText(555, "ИНН"), CellValue(2981, aInn),
                        CellText(3731, "КПП", RtfAlignCentre), CellEmpty(11173, RtfBottom),
                        CellText(14626, "Количество корректирующих ", 3)}),
              BlockGap(2),
              BlockRow({CellText(11173, "Отчетный период:"), CellText(13043, "пачек документов"),
                        count("0")}),
              BlockGap(2),
              BlockRow(
                  {CellText(925, "I квартал", RtfAlignLeft, RtfRight), Box10(1208, aMarks),
                   CellText(2420, "I полугодие", RtfAlignLeft, RtfSideLines),
                   Box10(2696, aMarks + 1), CellText(3922, "9 месяцев", RtfAlignLeft, RtfSideLines),
                   Box10(4216, aMarks + 2), CellText(4804, "год:", RtfAlignCentre, RtfSideLines),
                   Box10(5099, aMarks + 3), CellEmpty(11173, RtfLeft), CellEmpty(14626)}),
              BlockGap(2),
              BlockRow({CellText(1859, "Календарного года"), CellValue(3104, aYear),
                        CellEmpty(11173), CellEmpty(14626)}),
              BlockGap(2),
              BlockRow(
                  {CellText(3922, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                   Box10(4216, aMarks + 4), CellText(4804, "год:", RtfAlignCentre, RtfSideLines),
                   Box10(5099, aMarks + 5), CellEmpty(11173, RtfLeft), CellEmpty(14626)}),
              BlockGap(8),
              BlockPar("Сведения об исходных сведениях:", RtfAlignLeft, false, 10),
              BlockRow(
                  {Head(374, "№ п/п", 1), Head(1738, "Код категории застрахованного лица", 1),
                   Head(4120, "Сумма страховых взносов на страховую часть трудовой пенсии"),
                   Head(6502, "Сумма страховых взносов на накопительную часть трудовой пенсии"),
                   Head(7895, "Количество застрахованных лиц", 1),
                   Head(14596, "Имя файла (номер реестра)", 1)}),
              BlockRow({Head(374, "", 2), Head(1738, "", 2), Head(2929, "Начислено"),
                        Head(4120, "Уплачено"), Head(5311, "Начислено"), Head(6502, "Уплачено"),
                        Head(7895, "", 2), Head(14596, "", 2)}),
              BlockRow({Box9(374, -1, "1"), Box9(1738, iCategory), Box9(2929, aSN), Box9(4120, aSU),
                        Box9(5311, aNN), Box9(6502, aNU), Box9(7895, -1, "1"), Box9(14596, aFile)}),
              BlockRow({{1738, RtfSides, "Итого по страхователю", -1, RtfAlignLeft, false, 16},
                        Box9(2929, aTotalSN),
                        Box9(4120, aTotalSU),
                        Box9(5311, aTotalNN),
                        Box9(6502, aTotalNU),
                        Box9(7895, -1, "1"),
                        Box9(14596, -1, "1")}),
              BlockGap(8),
              BlockPar("Сведения о корректирующих (отменяющих) сведениях:", RtfAlignLeft, false,
                       10),
              BlockRow(
                  {Head(374, "№ п/п"), Head(1738, "Код категории застрахованного лица"),
                   Head(4114,
                        "Сумма начисленных страховых взносов на страховую часть трудовой пенсии"),
                   Head(6495, "Сумма начисленных страховых взносов на накопительную часть трудовой "
                              "пенсии"),
                   Head(7906, "Количество застрахованных лиц"),
                   Head(14589, "Имя файла (номер реестра)")}),
              BlockRow({Box9(374, -1), Box9(1738, -1), Box9(4114, -1), Box9(6495, -1),
                        Box9(7906, -1), Box9(14589, -1)}),
              // Its total's caption on the left, as the initial information's.
              BlockRow({{1738, RtfSides, "Итого по страхователю", -1, RtfAlignLeft, false, 20},
                        Box9(4114, -1),
                        Box9(6495, -1),
                        Box9(7906, -1),
                        Box9(14589, -1)}),
              BlockGap(8),
          }),
      Signature({3062, 3196, 8327, 8461, 9595}, aName, ValuesBold, CaptionsRuled, iPosition));
}

// The values of the documents' inventory, by index.
enum : int {
  dName = iName,
  dSN = iSN,
  dSU = iSU,
  dNN = iNN,
  dNU = iNU,
  dMarks = iValues, // the nine marks
  dValues = dMarks + 9
};

TRtfCellOf Sum(int Edge, int Value) {
  return {Edge, RtfSides, "", Value, RtfAlignCentre, true, 20, 0, 4};
}

// The inventory up to the sums' table, from the margin's 57 twips.
// A cell of the ADV-6-3 that stands at the top of its row.
TRtfCellOf AtTop(TRtfCellOf C) {
  C.VAlign = 4;
  return C;
}

// The corrected period's caption sets its first period off at a right tab stop, beside its box.
TRtfCellOf CorrectedPeriod() {
  TRtfCellOf c = CellText(5465, "За отчетный период:\tI квартал", RtfAlignLeft, RtfSideLines);
  c.Tabs = ";R2977";
  return c;
}

// The corner's lines: the date's "от" set justified between its left-aligned neighbours.
TRtfCellOf Adv63Corner() {
  TRtfCellOf c{9695, RtfNoSides, "", iCorner, RtfAlignLeft, false, 12};
  c.LineAligns = {RtfAlignLeft, RtfAlignLeft, RtfAlignJustified, RtfAlignLeft};
  return c;
}

const std::vector<TRtfBlock> &Adv63Blocks() {
  // The "I" of "I квартал" and "I полугодие" is the Latin letter, as the form prints it.
  static const std::vector<TRtfBlock> b = {
      BlockRow({CellEmpty(7106), Adv63Corner()}),
      BlockGap(8),
      BlockRow({CellText(1683, "Форма АДВ-6-3", RtfAlignCentre, RtfBottom),
                CellText(4301, "Код по ОКУД", RtfAlignRight, RtfRight), CellEmpty(5423, RtfSides),
                CellText(8598, "Код по ОКПО", RtfAlignRight, RtfSideLines),
                CellEmpty(9691, RtfSides)}),
      BlockGap(8),
      // The title stands here, in its own style (InventoryTitleAt).
      BlockRow({CellText(7293, "Реквизиты страхователя:"), CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(3104, "Регистрационный номер в ПФР"), CellValue(7293, iRegNumber),
                CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(7293, dName), CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(555, "ИНН"), CellValue(2981, iInn), CellText(3737, "КПП", RtfAlignCentre),
                CellEmpty(7293, RtfBottom), CellEmpty(9743)}),
      BlockGap(8),
      BlockRow({CellText(3553, "Код категории застрахованного лица"),
                {7293, RtfBottom, "", iCategory, RtfAlignLeft, true, 20},
                CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(2805, "Дата представления в ПФР"), CellEmpty(7293, RtfBottom),
                CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(7293, "Отчетный период:"), CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(925, "I квартал", RtfAlignCentre, RtfRight), Box10(1208, dMarks),
                CellText(2420, "I полугодие", RtfAlignCentre, RtfSideLines),
                Box10(2696, dMarks + 1), CellText(3922, "9 месяцев", RtfAlignCentre, RtfSideLines),
                Box10(4225, dMarks + 2), CellText(4813, "год:", RtfAlignCentre, RtfSideLines),
                Box10(5108, dMarks + 3), CellEmpty(7293, RtfLeft), CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(1859, "Календарного года"),
                {3104, RtfBottom, "", iYear, RtfAlignLeft, false, 20},
                CellEmpty(7293),
                CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(3922, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                Box10(4225, dMarks + 4), CellText(4813, "год:", RtfAlignCentre, RtfSideLines),
                Box10(5108, dMarks + 5), CellEmpty(7293, RtfLeft), CellEmpty(9743)}),
      BlockGap(2),
      BlockRow({CellText(9743, "Тип сведений:")}),
      BlockGap(2),
      BlockRow({CellEmpty(77, RtfRight), Box10(361, dMarks + 6),
                CellText(9661, " - исходная", RtfAlignLeft, RtfLeft)}),
      BlockGap(2),
      // The frame around the corrective and the cancelling information.
      BlockRow({CellEmpty(2346, RtfRight), CellEmpty(9663, RtfTop | RtfSideLines)}, 40),
      BlockRow({CellEmpty(77, RtfRight), Box10(361, dMarks + 7),
                CellText(2346, " - корректирующая", RtfAlignLeft, RtfSideLines), CorrectedPeriod(),
                Box10(5749, -1), CellText(6996, "I полугодие", RtfAlignRight), Box10(7280, -1),
                CellText(8431, "9 месяцев", RtfAlignRight), Box10(8715, -1),
                CellText(9169, "год", RtfAlignRight), Box10(9453, -1),
                CellEmpty(9663, RtfSideLines)}),
      BlockRow({CellEmpty(2346, RtfRight), CellEmpty(9663, RtfSideLines)}, 40),
      BlockRow({CellEmpty(77, RtfRight), Box10(361, dMarks + 8),
                CellText(2346, " - отменяющая", RtfAlignLeft, RtfSideLines),
                CellEmpty(6315, RtfLeft),
                CellText(8583, "Календарного года", RtfAlignLeft, RtfRight), Box10(9434, -1),
                CellEmpty(9663, RtfSideLines)}),
      BlockRow({CellEmpty(2346, RtfRight), CellEmpty(9663, RtfBottom | RtfSideLines)}, 40),
      BlockGap(8),
      BlockPar("Примечания: ", RtfAlignLeft, false, 10),
      BlockGap(8),
      // The count column stands at the top of its rows.
      BlockRow({Head(7371, "Наименование входящего документа"),
                AtTop(Head(9639, "Количество документов в пачке"))}),
      BlockRow({CellText(7371,
                         "Сведения о начисленных и уплаченных страховых взносах на обязательное "
                         "пенсионное страхование и страховом стаже застрахованного лица СЗВ-6-1",
                         RtfAlignLeft, RtfSides),
                // The count in the document's default font, Times New Roman.
                {.Edge = 9639,
                 .Sides = RtfSides,
                 .Text = "1",
                 .Align = RtfAlignCentre,
                 .VAlign = 4,
                 .Font = 0}}),
      BlockRow({CellText(7371, "Иные входящие документы:_________________________", RtfAlignLeft,
                         RtfSides),
                AtTop(CellEmpty(9639, RtfSides))}),
      BlockGap(8),
      BlockPar("Заполняется для пачки документов, сопровождаемой электронным представителем:",
               RtfAlignLeft, false, 10),
      BlockGap(8),
      BlockRow({CellText(5556, "Номер пачки документов, присвоенной страхователем"),
                CellEmpty(7824, RtfBottom), CellEmpty(7958), AtTop(CellEmpty(9659))}),
      BlockRow({CellEmpty(5556), CellEmpty(7824), CellEmpty(7958), AtTop(CellEmpty(9659))}, 40),
      BlockRow({CellText(5556, "Номер регистрации пачки в территориальном органе ПФР"),
                CellEmpty(7824, RtfBottom), CellEmpty(7958), AtTop(CellEmpty(9659, RtfBottom))}),
      BlockRow({CellEmpty(5556), CellText(7824, "Номер", RtfAlignCentre, RtfTop, 6),
                CellEmpty(7958), AtTop(CellText(9659, "Год", RtfAlignCentre, RtfTop, 6))}),
      BlockGap(8),
  };
  return b;
}

// The sums' table from the margin's 108 twips, then the signature.
const std::vector<TRtfBlock> &Adv63Sums() {
  static const std::vector<TRtfBlock> b = {
      BlockRow(
          {AtTop(Head(1862, "", 1)),
           AtTop(Head(5804, "Сумма страховых взносов на страховую часть трудовой пенсии")),
           AtTop(Head(9746, "Сумма страховых взносов на накопительную часть трудовой пенсии"))}),
      BlockRow({AtTop(Head(1862, "", 2)), AtTop(Head(3833, "Начислено")),
                AtTop(Head(5804, "Уплачено")), AtTop(Head(7775, "Начислено")),
                AtTop(Head(9746, "Уплачено"))}),
      BlockRow({{1862, RtfSides, "Всего начислено", -1, RtfAlignCentre, false, 16, 0, 4},
                Sum(3833, dSN),
                Sum(5804, dSU),
                Sum(7775, dNN),
                Sum(9746, dNU)}),
      BlockGap(8),
      BlockGap(8),
  };
  return b;
}

const std::vector<TRtfBlock> &Adv63Signature() {
  static const std::vector<TRtfBlock> b =
      Signature({3062, 3196, 8327, 8461, 9595}, dName, true, true, iPosition);
  return b;
}

// The blocks at their edges, each row Left twips left of the margin with as wide a cell gap,
// so that the text of its cells stands on the margin's side of their edges.
void BlocksAt(TRtfPage &Page, std::vector<TRtfBlock> Blocks, const std::vector<std::string> &Values,
              int Left) {
  for (TRtfBlock &b : Blocks)
    if (!b.Left && !b.CellGap)
      b.CellGap = -Left;
  RtfBlocksWriteAt(Page, Blocks, Values, Left, Arial);
}

// The inventories' head: the far-east face beside the three Latin ones when FarEast, and, when
// Styled, the title's style "heading 1" beside the plain-text ones and More.
TRtfHeadEdition InventoryHead(const TRtfPageSize &Size, int Tab, const std::string &More,
                              bool FarEast = true, bool Styled = true) {
  std::vector<TRtfFont> fonts = pfr::PfrRtfFontsMincho();
  if (!FarEast)
    std::erase_if(fonts, [](const TRtfFont &Font) { return Font.Charset == 128; });
  return {.DefaultFont = 0,
          .Fonts = std::move(fonts),
          .Page = Size,
          .NormalSize = 24,
          .ExtraStyles = Styled ? "{\\s1\\qc \\sb80\\keepn\\outlinelevel0\\b\\expndtw20\\fs24 "
                                  "\\sbasedon0 \\snext0 heading 1;}" +
                                      std::string(LegacyPlainTextStyles) + More
                                : More,
          .WhiteAgain = false,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = Tab,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// An inventory's blocks from the margin's 57 twips with its title, bold or not, before the block
// at InventoryTitleAt: in "heading 1", letter-spaced, when Spaced; else a plain centred paragraph.
// Without Gaps the blocks' 8 pt empty paragraphs are left out and the blocks follow each other.
void InventoryBlocksWrite(TRtfPage &Page, std::vector<TRtfBlock> Blocks,
                          const std::vector<std::string> &Values, const char *Title, bool Bold,
                          bool Spaced, bool Gaps = true) {
  std::vector<TRtfBlock> after(Blocks.begin() + InventoryTitleAt, Blocks.end());
  Blocks.resize(InventoryTitleAt);
  if (!Gaps)
    for (std::vector<TRtfBlock> *part : {&Blocks, &after})
      std::erase_if(*part, [](const TRtfBlock &B) { return B.Gap == 16; });
  BlocksAt(Page, Blocks, Values, -57);
  if (Spaced) {
    Page.Put(std::string("\\pard\\plain \\s1\\qc \\sb80\\keepn\\outlinelevel0 {") +
             (Bold ? "\\b" : "\\b0") + "\\f1\\fs24\\expndtw20 " + Fixed(Page, Title) + "\\par}");
  } else {
    std::string par;
    RtfParBegin(true, RtfAlignCentre, 0, 0, false, par);
    Page.Put(par + (Bold ? "\\b" : "\\b0") + "\\f1\\fs24 " + Fixed(Page, Title) + "\\par }");
  }
  BlocksAt(Page, after, Values, -57);
}

// "Дата" with its line, nine tabs and "МП", justified, then an empty paragraph.
void DateLineWrite(TRtfPage &Page) {
  std::string par, format;
  RtfParBegin(true, 3, 0, 0, false, par);
  RtfCharFormat(false, false, true, Arial, true, 20, format);
  std::string tabs;
  for (int i = 0; i < 9; ++i)
    tabs += "\\tab ";
  Page.Put(par + format + Fixed(Page, "Дата __________________") + tabs + Fixed(Page, "МП") +
           "\\par }");
  Page.ParWrite(20);
}

// The document's run: the editor and the button disabled while the file is written and shown.
void PrintRun(TFarmMain &F, QPushButton *Button, const std::string &Name,
              const std::function<void(TRtfPage &)> &Write) {
  F.setEnabled(false);
  if (Button)
    Button->setEnabled(false);
  const THeadVar &g = F.Host.Globals();
  RtfPrintRun({.FileName = Name, .Viewer = g.Print}, Write);
  F.setEnabled(true);
  if (Button) {
    Button->setEnabled(true);
    Button->setFocus();
  }
}

} // namespace

TSzv61Marks Szv61MarksOf(const std::string &Year) {
  const bool y2010 = Year == "2010";
  return {" ", " ", " ", y2010 ? " " : "X", " ", y2010 ? "X" : " ", "X", "", ""};
}

std::string Szv61AddressLine(const TFarmMain &F) {
  // Slot, placement (abbreviation after > 0, before < 0), whole, value, abbreviation, fixed.
  static const TAddressLineRows rows = {{{0, 1, -1, -1, -1, ""},
                                         {1, 0, -1, 2, -1, ""},
                                         {2, 2, -1, 4, 5, ""},
                                         {3, 2, -1, 7, 8, ""},
                                         {4, -2, -1, 10, 11, ""},
                                         {5, -2, -1, 13, 14, ""},
                                         {6, -2, -1, 16, 17, ""},
                                         {7, -2, -1, 18, -1, "Д."},
                                         {8, -2, -1, 19, -1, "КОРП."},
                                         {9, -2, -1, 20, -1, "КВ."}}};
  return StrTrim(AddressLineOf(F.Address, ", ", false, rows));
}

void SZV61RtfWrite(TFarmMain &F, TRtfPage &Page, const std::string &Category,
                   const TSzv61Marks &Marks, const TSzv61Periods &Periods) {
  Page.HexText = F.Edition.Szv6PrintsHex;
  std::vector<std::string> v(vValues);
  v[vRegNumber] = F.RegNumber();
  v[vName] = FarmHeadName(F);
  v[vListName] = StrTrim(F.Text("EditNamePlatF")) + " " + StrTrim(F.Text("EditNamePlatI")) + " " +
                 StrTrim(F.Text("EditNamePlatO"));
  v[vInn] = F.Text("EditINN");
  v[vCategory] = Category;
  v[vYear] = F.Host.Globals().Year;
  v[vSnils] = F.Text("EditSNILS");
  v[vAddress] = Szv61AddressLine(F);
  const char *const sums[] = {"EditSN", "EditSU", "EditNN", "EditNU"};
  for (int i = 0; i < 4; ++i)
    v[size_t(vSN + i)] = F.Text(sums[i]);
  v[vCorner] = "Приложение 1\nк постановлению Правления\nПенсионного фонда\nРоссийской "
               "Федерации\nот\n№";
  v[vStart] = "Начало периода с\n(дд.мм.гггг)";
  v[vEnd] = "Конец периода\nпо (дд.мм.гггг)";
  v[vTerritory] = "Территориальные условия\n(код)";
  for (size_t i = 0; i < Marks.size(); ++i)
    v[vMarks + i] = StrTrim(Marks[i]);

  // The form's own head: the far-east face beside the three Latin ones, white once more, the
  // plain-text and heading styles, the page shown enlarged, and the form's own document data.
  const TRtfHeadEdition head{
      .DefaultFont = 0,
      .Fonts = pfr::PfrRtfFontsMincho(),
      .Page = {11906, 16838, 1134, 1134, 540, 1134, 709, 709},
      .NormalSize = 24,
      .ExtraStyles = LegacyPlainTextStyles,
      .WhiteAgain = true,
      .Title = "Приложение 1",
      .TitleHex = Page.HexText,
      .InfoStats =
          "{\\creatim\\yr2010\\mo6\\dy24\\hr16\\min45}{\\revtim\\yr2010\\mo7\\dy6\\hr9\\min45}"
          "{\\version10}{\\edmins114}{\\nofpages2}{\\nofwords274}{\\nofchars1563}"
          "{\\nofcharsws1834}",
      .WhiteOnly = false,
      .PageNumberSize = 0,
      .DefaultTab = 708,
      .ViewScale = 148,
      .ColumnGap = 708,
      .TextFont = -1,
      .Associated = false,
      .GeneratorVersion = "11.0.5604",
      .InfoVersion = 24689,
      .XmlNamespaces = ""};
  Page.HeadWrite(head);
  // The list page.
  for (const char *line : {"Список застрахованных лиц, на которых предоставляются сведения",
                           "Наименование организации:"})
    Page.TextParWrite(line, {.Size = 24, .Align = RtfAlignCentre, .Font = Arial});
  // The head's name is a value: its letters stay bytes.
  const bool hex = Page.HexText;
  Page.HexText = false;
  Page.TextParWrite(
      v[vName],
      {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true, .Font = Arial});
  Page.HexText = hex;
  if (F.Edition.Szv61NameSpaced)
    Page.ParWrite(24);
  BlocksAt(Page, ListPage(F.Edition.Szv61ListRowBoxed), v, -108);
  Page.Put("\\pard \\ql \\li0\\ri0\\widctlpar\\faauto\\adjustright\\rin0\\lin0\\itap0 "
           "{\\fs1\\page\\par}");
  // The form page.
  BlocksAt(Page, FormHeadOf(F.Edition.Szv61FirstRowsSpaced, F.Edition.Szv61SpacersRuled), v, -57);
  BlocksAt(Page, InfoType(), v, -F.Edition.Szv61TypeLeft);
  BlocksAt(Page, FormBody(), v, -57);
  const std::vector<TRtfBlock> periods = PeriodRows(Periods, v);
  BlocksAt(Page, periods, v, -57);
  BlocksAt(Page, FormEnd(F.Edition.SignatureCaptionsRuled), v, -57);
  DateLineWrite(Page);
  Page.EndWrite();
}

void ADV62RtfWrite(TFarmMain &F, TRtfPage &Page, const TSzv61Marks &Marks) {
  Page.HexText = F.Edition.InventoriesPrintHex;
  const TLxNumRules &n = F.Edition.Rules;
  std::vector<std::string> v = InventoryValues(F,
                                               "Приложение 1\nк постановлению Правления  "
                                               "Пенсионного фонда  Российской Федерации \nот  "
                                               "             №",
                                               aValues);
  for (int i = 0; i < 4; ++i) {
    std::string &sum = v[size_t(aSN + i)];
    sum = n.StrOfFloat(2, n.FloatOfStr(sum));
    v[size_t(aTotalSN + i)] = n.StrOfFloat(0, n.FloatOfStr(sum));
  }
  // The SZV-6-1 pack's file name, less its extension.
  const std::string file = FarmPackFileName(F, F.Text("EditPachSZV61"));
  v[aFile] = file.ends_with(".XML") ? file.substr(0, file.size() - 4) : file;
  for (size_t i = 0; i < 6; ++i)
    v[aMarks + i] = Marks[i];

  // The head names the title's "heading 1" and the plain-text styles only where the title is set
  // in that style.
  Page.HeadWrite(InventoryHead({16838, 11906, 1134, 1134, 567, 567, 709, 709}, 708, "",
                               F.Edition.Adv62FarEastFace, F.Edition.Adv62TitleSpaced));
  InventoryBlocksWrite(Page,
                       Adv62BlocksOf(F.Edition.Adv62FirstRowsSpaced, F.Edition.Adv62ValuesBold,
                                     F.Edition.Adv62FormRuled, F.Edition.SignatureCaptionsRuled),
                       v, "ОПИСЬ СВЕДЕНИЙ, передаваемых страхователем в ПФР", true,
                       F.Edition.Adv62TitleSpaced, F.Edition.Adv62BlocksSpaced);
  DateLineWrite(Page);
  Page.EndWrite();
}

void ADV63RtfWrite(TFarmMain &F, TRtfPage &Page, const TSzv61Marks &Marks) {
  Page.HexText = F.Edition.InventoriesPrintHex;
  std::vector<std::string> v = InventoryValues(
      F, "Приложение 1 к постановлению Правления\nПенсионного фонда Российской Федерации\nот\n№",
      dValues);
  for (size_t i = 0; i < Marks.size(); ++i)
    v[dMarks + i] = Marks[i];

  Page.HeadWrite(InventoryHead({11906, 16838, 1134, 1134, 567, 1134, 709, 709}, 709,
                               "{\\s17\\ql \\tqc\\tx4153\\tqr\\tx8306\\fs20 \\sbasedon0 "
                               "\\snext17 footer;}"));
  InventoryBlocksWrite(Page, Adv63Blocks(), v, "ОПИСЬ ДОКУМЕНТОВ, передаваемых страхователем в ПФР",
                       false, true);
  BlocksAt(Page, Adv63Sums(), v, -108);
  BlocksAt(Page, Adv63Signature(), v, -57);
  DateLineWrite(Page);
  Page.EndWrite();
}

void FarmSzv61PrintRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button) {
  const TSzv61Marks marks = YearMarks(F);
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  const TSzv61Periods periods = FarmSzv6PrintPeriods(F, S, F.Host.Globals().Year);
  PrintRun(F, Button,
           PackPrintFileName(F.Host.Globals().PathJob, F.Text("EditPachSZV61"), "SZV6.rtf"),
           [&](TRtfPage &Page) { SZV61RtfWrite(F, Page, "ФЛ", marks, periods); });
}

void FarmAdv63PrintRun(TFarmMain &F, QPushButton *Button) {
  // The documents' inventory names no corrective or cancelling information.
  TSzv61Marks marks = YearMarks(F);
  marks[7] = marks[8] = " ";
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  PrintRun(F, Button, F.Host.Globals().PathJob + "ADV63.rtf",
           [&](TRtfPage &Page) { ADV63RtfWrite(F, Page, marks); });
}

void FarmAdv62PrintRun(TFarmMain &F, QPushButton *Button) {
  const TSzv61Marks marks = YearMarks(F);
  PrintRun(F, Button, F.Host.Globals().PathJob + "ADV62.rtf",
           [&](TRtfPage &Page) { ADV62RtfWrite(F, Page, marks); });
}

} // namespace pfrfarm
