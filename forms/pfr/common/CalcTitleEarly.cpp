/*
 * Lays out and fills the title page that the early RSV-1 editions print, and sets up the print
 * edition that uses it. TitleBlocks describes the page as rows of cells whose runs hold only an
 * index, and TitleValues builds the texts those indices point to. CalcTitlePageEarly hands both to
 * the printer together, so the number of boxes in a row and the length its value is padded to must
 * change together. The edition's TCalcTitleEarly goes into both halves and decides the variants:
 * date points, row offsets, sizes and underlines.
 */
#include "forms/pfr/common/CalcPrintEarly.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>

namespace pfr {

namespace {

// ---------------------------------------------------------------------------------------------
// The title page of the 2012 order: runs of boxes 283 and 284 wide in turn (First the width of
// the first box), values whole in one bold 8-point cell for the address.

enum : int {
  // Slots in the vector TitleValues returns; a run names its text by one of these. The order is
  // free except from vIndex to vFlat, which is filled by one copy from TCalcTitleAddress. vEmpty
  // is never assigned, so the boxes that point to it print blank for the fund's staff to fill in.
  vKorrect,
  vPeriod,
  vYear,
  vLikvid,
  vFirmName,
  vINN,
  vOKATO,
  vKPP,
  vOKVED,
  vOGRN,
  vTel,
  vIndex,
  vRegion,
  vDistrict,
  vCity,
  vSettlement,
  vStreet,
  vHouse,
  vBuilding,
  vFlat,
  vZFace,
  vSrChisl,
  vPage,
  vList,
  vPlat,
  vFIO1,
  vUpolnUL,
  vDate,
  vClerkDate,
  vDoc,
  vEmpty,
  vCount
};
// Guards the length of the address copy in TitleValues: nine slots for nine parts. It does not
// notice two slots swapped; that order has to be kept by hand in CalcTitleAddressOf.
static_assert(vFlat - vIndex + 1 == std::tuple_size_v<TCalcTitleAddress>);

// Alternating the widths makes each two boxes exactly 567 twips, one centimetre, which a single
// whole width could not give. Three boxes from 283 take 283 + 284 + 283 = 850, three from 284 take
// 851.
TRtfRun Pairs(int Count, int Value, int First = 283) {
  return {.Count = Count, .Width = First, .Pairs = true, .Value = Value};
}
// The width of such a run.
int PairsWidth(int Count, int First = 283) { return Count / 2 * 567 + Count % 2 * First; }
// Label with the side lines moved forward, since the captions between boxes differ mostly in which
// edges they draw. A neighbour's line can serve for both cells, hence the captions that name only
// one side.
TRtfRun Side(int Width, const char *Text, int Sides, int Align = RtfAlignRight, int Size = 16) {
  return Label(Width, Text, Size, Align, Sides);
}
// One undivided cell for the whole text, unlike the boxed codes; the size is set afterwards
// because the edition chooses it.
TRtfRun Address(int Width, int Value, int Size) {
  TRtfRun r = Wide(Width, Value);
  r.Size = Size;
  return r;
}
// A date's ten characters: two boxes, a point between side lines, two boxes, a point, four;
// without Points ten boxes.
std::vector<TRtfRun> Date(int Value, int First, bool Points) {
  // Both forms take the same width and keep the same edges. With First 284 the ten boxes run 284,
  // 283, 284 and so on, 2835 in all; the split form gives 567 + 284 + 567 + 283 + 1134 = 2835.
  if (!Points)
    return {Pairs(10, Value, First)};
  // The first two boxes and the point make three widths, so the month must start with the other
  // one to keep the alternation; after the second point the year starts with First again.
  const int second = 567 - First;
  return {Pairs(2, Value, First), Dot(Value, First), Pairs(2, Value, second), Dot(Value, second),
          Pairs(4, Value, First)};
}

// The address rows: their captions and the values after them, each row followed by a 2-point
// paragraph.
struct TAddressRow {
  const char *Caption;
  int Value;
};
// Printed from top to bottom in this order. The postal index and the house row are built
// separately because they hold more than one caption.
const TAddressRow AddressRows[] = {{"Регион", vRegion},
                                   {"Район", vDistrict},
                                   {"Город", vCity},
                                   {"Населенный пункт", vSettlement},
                                   {"Улица", vStreet}};

// Cell gaps of 57 twips, for readers of either the gap or the paddings.
const char *const Gap57 = "\\trgaph57\\trpaddl57\\trpaddr57";

// The legal head and the address rows 57 twips further left with cell gaps of 57; else at the
// other rows' edge and gaps, the first cell narrower, so that every other edge stays.
void OwnRowAt(TRtfBoxRow &Row, const TCalcTitleEarly &E) {
  if (E.Rows57) {
    Row.Left = -57;
    return;
  }
  Row.Extra.clear();
  Row.Gap = 28;
  // The 29 twips are the difference between the two gaps, 57 and 28. The row must already have its
  // first run, since front() needs one.
  Row.Runs.front().Width -= 29;
}

// The blocks print in the order they are pushed. From the signature heading on, rows split into
// the payer's 5131 twips and the fund's 4536, 9667 together; a changed width has to be made up
// within its own half or the middle line breaks.
std::vector<TBlock> TitleBlocks(const TCalcTitleEarly &E) {
  constexpr int R = RtfRight, L = RtfLeft, T = RtfTop, B = RtfBottom, LR = RtfSideLines;
  // The OKVED code's third and sixth characters.
  const auto Point = [&E](int Value) {
    // Either cell is 255 wide and takes one character of the code, so the row's length and the
    // characters after it do not depend on the choice.
    return E.PointsApart ? Dot(Value, 255) : Boxes(1, Value, 255);
  };
  std::vector<TBlock> b;
  TRtfBoxRow top = RowOf(0, {Label(5344,
                                   "Представляется (нарастающим итогом) до 15-го числа\n"
                                   "второго месяца, следующего за отчетным периодом,\n"
                                   "в территориальный орган Пенсионного фонда\n"
                                   "Российской Федерации (далее ПФР) по месту регистрации",
                                   14, RtfAlignLeft),
                             Label(4510,
                                   "Приложение №1\nк Приказу Минздравсоцразвития России\n"
                                   "от 15.03.2012 №232н",
                                   14)});
  // The legal header stands without lines, its two texts at the top of their cells.
  CalcLegalHeaderUnlined(top);
  // Changes the row in place, so it has to come before the row is pushed as a block.
  OwnRowAt(top, E);
  b.push_back(BlockRow(top));
  b.push_back(BlockPar("Форма РСВ-1 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight}));
  b.push_back({.Kind = TBlock::Head});
  b.push_back(Gap);
  b.push_back(BlockPar("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(BlockPar(
      "по начисленным и уплаченным страховым взносам на обязательное пенсионное страхование в "
      "Пенсионный фонд Российской Федерации, страховым взносам на обязательное медицинское "
      "страхование в Федеральный фонд обязательного медицинского страхования плательщиками "
      "страховых взносов, производящими выплаты и иные вознаграждения физическим лицам",
      {.Size = 18, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(Gap);
  b.push_back(BlockRow(RowOf(340, {Side(2013, "Номер корректировки", R), Pairs(3, vKorrect),
                                   Side(2835, "Отчетный период (код)", LR), Pairs(2, vPeriod),
                                   Side(2268, "Календарный год", LR), Pairs(4, vYear)})));
  // Each hint is as wide as the caption and boxes above it: 2013 + 850 = 2863, 2835 + 567 = 3402,
  // and 2268 + 1134 = 3402 for the blank under the year.
  b.push_back(BlockRow(RowOf(
      0, {Label(2863, "(000-исходная, 001 и т.д.-корректировка)", 12),
          Label(3402, "(03-1 квартал, 06-полугодие, 09-9 месяцев, 12-год)", 12), Space(3402)})));
  b.push_back(Gap);
  b.push_back(BlockRow(RowOf(340, {Side(9383, "Прекращение деятельности", R), Boxes(1, vLikvid)})));
  b.push_back(Gap);
  b.push_back(BlockRow(RowOf(425, {Wide(9667, vFirmName)})));
  b.push_back(
      BlockRow(RowOf(0, {Label(9667,
                               "наименование организации, обособленного подразделения / Ф. И. О. "
                               "индивидуального предпринимателя, физического лица",
                               12, RtfAlignCentre, T)})));
  b.push_back(Gap);
  // The blank after the boxes brings the second caption to the same edge in this row and the next
  // two: 879 + 12 * 255 + 1048, 879 + 9 * 255 + 1813 and 879 + 15 * 255 + 283 are each 4987.
  b.push_back(
      BlockRow(RowOf(340, {Side(879, "ИНН", R), Boxes(12, vINN, 255), Space(1048, L),
                           Side(1106, "Код по ОКАТО", R), Boxes(11, vOKATO, 255), Space(765, L)})));
  b.push_back(BlockRow(
      RowOf(340, {Side(879, "КПП", R), Boxes(9, vKPP, 255), Space(1813, L),
                  Side(1106, "Код по ОКВЭД", R), Boxes(2, vOKVED, 255), Point(vOKVED),
                  Boxes(2, vOKVED, 255), Point(vOKVED), Boxes(2, vOKVED, 255), Space(1530, L)})));
  b.push_back(
      BlockRow(RowOf(340, {Side(879, "ОГРН (ОГРНИП)", R), Boxes(15, vOGRN, 255), Space(283, L),
                           Side(1106, "Номер контактного телефона", R, RtfAlignRight, E.TelSize),
                           Boxes(14, vTel, 255)})));
  b.push_back(Gap);
  // The registration address, its rows 57 twips further left with cell gaps of 57.
  const auto addressRow = [&E](TRtfBoxRow &Row) {
    // Set before OwnRowAt, which keeps it for the shifted rows and clears it for the others; the
    // other way round every edition would get the wide gaps.
    Row.Extra = Gap57;
    OwnRowAt(Row, E);
  };
  const auto address = [&b, &addressRow](TRtfBoxRow Row) {
    addressRow(Row);
    // Counted in half-points, hence 4 for the 2-point paragraph.
    Row.ParAfter = 4;
    b.push_back(BlockRow(std::move(Row)));
  };
  address(RowOf(397, {Side(2098, "Почтовый индекс", R, RtfAlignLeft),
                      Address(2634, vIndex, E.AddressSize),
                      Side(2057, "Адрес регистрации", L, RtfAlignCentre), Space(2967)}));
  for (const TAddressRow &a : AddressRows)
    address(RowOf(340,
                  {Side(2114, a.Caption, R, RtfAlignLeft), Address(7638, a.Value, E.AddressSize)}));
  TRtfBoxRow house = RowOf(
      340,
      {Side(992, "Дом", R, RtfAlignCentre), Address(1496, vHouse, E.AddressSize),
       Side(2244, "Корпус (строение)", LR, RtfAlignCentre), Address(1309, vBuilding, E.AddressSize),
       Side(2091, "Квартира (офис)", LR, RtfAlignCentre), Address(1620, vFlat, E.AddressSize)});
  // Takes the address offsets but not the small paragraph after the row, because a Gap follows it
  // directly.
  addressRow(house);
  b.push_back(BlockRow(house));
  b.push_back(Gap);
  b.push_back(BlockRow(RowOf(340, {Side(2580, "Количество застрахованных лиц", R), Pairs(6, vZFace),
                                   Side(2551, "Среднесписочная численность", LR),
                                   Pairs(6, vSrChisl), Space(1134, L)})));
  b.push_back(Gap);
  b.push_back(BlockRow(
      RowOf(340, {Side(595, "На", R), Pairs(3, vPage, 284), Side(850, "страницах", L, RtfAlignLeft),
                  Side(5953, "с приложением подтверждающих документов или их копий на", R),
                  Pairs(3, vList, 284), Side(567, "листах", L, RtfAlignLeft)})));
  b.push_back(Gap);
  // The payer's half on the left, the fund's on the right.
  b.push_back(BlockRow(RowOf(
      0,
      {Label(5131, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
             16, RtfAlignCentre, T | R, true),
       Label(4536, "Заполняется работником ПФР\nСведения о представлении расчета", 16,
             RtfAlignCentre, T | L, true)})));
  const auto Name = [&E](int Width, int Value) {
    TRtfRun r = Wide(Width, Value);
    if (E.NamesUnderlined)
      r.Sides = B;
    return r;
  };
  b.push_back(Divider);
  // The blank at the end takes what the boxes leave of 1418 twips: two boxes use 567 and leave
  // 851. SubmittedBoxes therefore has to stay below five, where nothing would be left.
  b.push_back(BlockRow(RowOf(
      0, {Space(595, R), Boxes(1, vPlat),
          Label(4252,
                "1 - плательщик страховых взносов,\n2 - представитель плательщика "
                "страховых взносов\n3 - правопреемник",
                12, RtfAlignLeft, LR),
          Side(3118, "Данный расчет представлен (код)", LR), Pairs(E.SubmittedBoxes, vEmpty, 284),
          Space(1418 - PairsWidth(E.SubmittedBoxes, 284), L)})));
  b.push_back(Divider);
  b.push_back(
      BlockRow(RowOf(0, {Space(312, R), Name(4536, vFIO1), Space(283, LR), Side(1984, "на", LR),
                         Pairs(3, vEmpty, 284), Side(1701, "страницах", L, RtfAlignLeft)})));
  b.push_back(
      BlockRow(RowOf(0, {Label(5131,
                               "(Ф.И.О. руководителя организации, индивидуального предпринимателя, "
                               "физического лица, представителя плательщика страховых взносов)",
                               12, RtfAlignCentre, R),
                         Space(4536, L)})));
  b.push_back(
      BlockRow(RowOf(0, {Space(312, R), Name(4536, vUpolnUL), Space(283, LR), Space(4536, L)})));
  b.push_back(BlockRow(RowOf(
      0, {Label(5131, "(наименование организации, представителя плательщика страховых взносов)", 12,
                RtfAlignCentre, R),
          Side(3118, "с приложением подтверждающих", L), Space(1418)})));
  b.push_back(BlockRow(RowOf(0, {Space(5131, R), Side(3118, "документов или их копий на", LR),
                                 Pairs(3, vEmpty, 284), Side(567, "листах", L)})));
  b.push_back(BlockRow(
      RowOf(0, Runs(Label(737, "Подпись", 16, RtfAlignCentre), Space(851, B), Side(567, "Дата", R),
                    Date(vDate, 284, E.PointsApart), Space(141, LR), Space(4536, L)))));
  b.push_back(BlockRow(RowOf(
      0, {Space(737), Label(851, "М.П.", 16, RtfAlignCentre, T), Space(3543, R), Space(4536, L)})));
  b.push_back(
      BlockRow(RowOf(0, Runs(Space(170),
                             Label(4820,
                                   "Документ, подтверждающий полномочия представителя плательщика "
                                   "страховых взносов",
                                   16, RtfAlignCentre),
                             Space(141, R), Side(1701, "Дата представления расчета <*>", LR),
                             Date(vClerkDate, 284, E.PointsApart)))));
  b.push_back(BlockRow(RowOf(0, {Space(170), Name(4820, vDoc), Space(141, LR), Space(284, L),
                                 Space(1701, B), Space(567), Space(1701, B), Space(283)})));
  b.push_back(BlockRow(
      RowOf(0, {Space(5131, R), Space(284, L), Label(1701, "(Ф.И.О.)", 12, RtfAlignCentre, T),
                Space(567), Label(1701, "(Подпись)", 12, RtfAlignCentre, T), Space(283)})));
  b.push_back(Gap);
  b.push_back(BlockPar(
      "<*> Указывается дата представления расчета лично или через представителя, при отправке "
      "по почте - дата отправки почтового отправления с описью вложения, при представлении в "
      "электронном виде - дата отправки, зафиксированная транспортным (почтовым) сервером.",
      {.Size = 14}));
  if (E.OwnBreak)
    b.push_back(Break);
  return b;
}

// Each padded length equals the number of boxes TitleBlocks gives the value, for example 8 for the
// OKVED code laid out as 2 + 1 + 2 + 1 + 2.
std::vector<std::string> TitleValues(const TCalcPrint &p, const TCalcTitleEarly &E) {
  const TCalcForm &F = p.F;
  std::vector<std::string> v(vCount);
  v[vKorrect] = PaddedNumber(p.Text("EditNumKorrect"), 3);
  v[vPeriod] = PaddedNumber(F.PeriodCode(), 2);
  v[vYear] = PaddedNumber(p.Text("EditYear"), 4);
  std::string likvid;
  ComboCodeGet(F.ComboBoxLikvid, "", likvid);
  v[vLikvid] = RtfFilled(likvid, {.Length = 1, .Fill = ' ', .Left = true});
  v[vFirmName] = p.Text("EditFirmName");
  v[vINN] = p.InnBoxes();
  v[vOKATO] = RtfFilled(p.Text("EditOKATO"), {.Length = 11, .Fill = ' '});
  v[vKPP] = RtfFilled(p.Text("EditKPP"), {.Length = 9, .Fill = '-'});
  v[vOKVED] = RtfFilled(p.Text("EditOKVED"), {.Length = 8, .Fill = ' '});
  // Unused boxes show dashes here and in the KPP, blanks in the other codes: a 13-digit OGRN
  // leaves two of the fifteen boxes dashed.
  v[vOGRN] = RtfFilled(p.Text("EditOGRN"), {.Length = 15, .Fill = '-'});
  v[vTel] = RtfFilled(p.Text("EditTel"), {.Length = 14, .Fill = ' '});
  const TCalcTitleAddress address = CalcTitleAddressOf(F);
  std::copy(address.begin(), address.end(), v.begin() + vIndex);
  v[vZFace] = PaddedNumber(p.Text("EditZ_Face"), 6);
  v[vSrChisl] = PaddedNumber(p.Text("EditSr_Chisl"), 6);
  v[vPage] = PaddedNumber(p.Text("EditPage"), 3);
  const std::string list = p.Text("EditList");
  // A count left empty keeps its three boxes blank instead of going through PaddedNumber.
  v[vList] = list.empty() ? "   " : PaddedNumber(list, 3);
  // The printed code is the item's position counted from one, so the combo box must list its items
  // in the order of the 1 to 3 legend beside the box.
  v[vPlat] = StrOfInt(F.ComboBoxPlat->currentIndex() + 1);
  v[vFIO1] = p.Text("EditFIO1");
  v[vUpolnUL] = p.Text("EditUpolnUL");
  // The document's date, not the edit's text.
  v[vDate] = RtfFilled(YMDToDateText(F.Host.Globals().Date, ""), {.Length = 10, .Fill = ' '});
  // Ten characters with the points third and sixth, where Date puts its point cells; the date
  // itself stays open for the fund. Without separate points all ten boxes are left empty.
  v[vClerkDate] = E.PointsApart ? "  .  .    " : "";
  v[vDoc] = p.Text("EditDoc");
  return v;
}

} // namespace

// Finds each part by its key: the position in AddressPartKeys is also the position in F.Address,
// so the two must stay parallel. A key that is not listed gives an empty text.
TCalcTitleAddress CalcTitleAddressOf(const TCalcForm &F) {
  const auto part = [&F](const char *Key) {
    const auto &keys = AddressPartKeys;
    // Compared as std::string because == on two char pointers would compare addresses, not
    // letters.
    const auto at = std::find_if(keys.begin(), keys.end(),
                                 [Key](const char *k) { return std::string(k) == Key; });
    return at == keys.end() ? std::string() : F.Address[size_t(at - keys.begin())];
  };
  // The order must match the slots vIndex to vFlat. Joined parts always keep the space between
  // them, so a pair with both halves empty comes out as one space, not as an empty text.
  return {part("РИ"),
          part("РРН") + " " + part("РРС"),
          part("РЙН") + " " + part("РЙС"),
          part("РГН") + " " + part("РГС"),
          part("РПН") + " " + part("РПС"),
          part("РУН") + " " + part("РУС"),
          part("РД"),
          part("РО"),
          part("РК")};
}

// Blocks and values must come from the same E: PointsApart decides both the date cells and the
// text that falls into them.
void CalcTitlePageEarly(TCalcPrint &p, const TCalcTitleEarly &E) {
  p.Title(TitleBlocks(E), TitleValues(p, E), E.Head);
}

TCalcPrintEdition CalcPrintEditionEarly(const TCalcPrintSwitches &Switches,
                                        const TCalcTitleEarly &Title) {
  TCalcPrintEdition r(Switches);
  r.FileName = "RSV1.RTF";
  r.PageHead = RtfPageHeadWrite2013;
  // Captures Title by value, as the function runs only when the page is printed and the caller's
  // object may be gone by then.
  r.TitlePage = [Title](TCalcPrint &p) { CalcTitlePageEarly(p, Title); };
  r.Head = Title.Head;
  r.FootnoteSize = 16;
  return r;
}

} // namespace pfr
