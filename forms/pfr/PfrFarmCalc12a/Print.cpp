#include "forms/pfr/PfrFarmCalc12a/Print.h"

#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

namespace pfrfarmcalc12a {

using namespace pfrfarm;

namespace {

// Labels of this form stand on the right of their cells. A row begins 28 twips left of the
// margin, so a first cell is 28 wider than the edge it reaches.
TRtfRun Label(int Width, const char *Text, int Align = RtfAlignRight, int Size = 16) {
  return FarmLabel(Width, Text, Align, Size);
}
TRtfRun Sided(TRtfRun Run) {
  Run.Sides = RtfSideLines;
  return Run;
}
TRtfRun Line(int Width, int Sides) { return {.Width = Width, .Sides = Sides}; }

// Boxes whose widths alternate from First, 284 or 283: a run of an odd count that starts with 283
// keeps its row inside the 9639 of the page.
TRtfRun Boxes(int Count, int Value, int First, int Sides = RtfSides) {
  return {.Count = Count, .Width = First, .Pairs = true, .Sides = Sides, .Value = Value};
}

// The cells of one value in groups of boxes and separators (side lines only, the point or dash
// between boxes), their widths alternating 284 and 283 across the groups as on the form, so that
// every two cells take 567.
std::vector<TRtfRun> Alternating(std::vector<TRtfRun> Before,
                                 std::initializer_list<std::pair<int, int>> Groups, int Value) {
  int first = 284;
  for (const auto &[count, sides] : Groups) {
    Before.push_back(Boxes(count, Value, first, sides));
    if (count % 2 == 1)
      first = 567 - first;
  }
  return Before;
}

// The value indexes of the title page's rows.
enum : int {
  VKorrect,
  VYear,
  VLikvid,
  VHead,
  VInn,
  VOgrnip,
  VOkato,
  VOkved,
  VSnils,
  VTel,
  VYearBorn,
  VNumber,
  VPage,
  VList,
  VSigner,
  VSignerName,
  VUpolnUL,
  VDate,
  VNoDate,
  VEmpty,
  VUpolnDoc,
  VIndex,
  VPlaces, // region, district, city, settlement, street
  VHouse = VPlaces + 5,
  VBlock,
  VFlat,
};

// The address part of a place: its name and abbreviation joined, trimmed.
std::string Place(const TAddressParts &A, size_t Name) {
  return StrTrim(StrTrim(A[Name]) + " " + StrTrim(A[Name + 1]));
}

// Every row reaches the right margin, so that a reader does not widen a row's last cell to the
// row above it.
void FilledAcross(TRtfBoxRow &Row) {
  int width = 0;
  for (const TRtfRun &r : Row.Runs)
    width += r.Pairs ? r.Count / 2 * 567 + r.Count % 2 * r.Width : r.Count * r.Width;
  if (width < 9639 + 28)
    Row.Runs.push_back(FarmGap(9639 + 28 - width));
}

// A 10-character date in ten cells, its points between side lines.
TRtfBoxRow DateRun(std::vector<TRtfRun> Before, int Value) {
  return {.Height = 0,
          .Runs = Alternating(
              std::move(Before),
              {{2, RtfSides}, {1, RtfSideLines}, {2, RtfSides}, {1, RtfSideLines}, {4, RtfSides}},
              Value)};
}

} // namespace

void TitlePageWrite(TFarmMain &F, TRtfPage &Page) {
  Page.PageCounter = 1;
  const TAddressParts &a = F.Address;
  std::vector<std::string> v = {
      FarmBoxText(TFarmBox::Padded3, F.Text("EditNumKorrect")),
      FarmBoxText(TFarmBox::Padded4, F.Text("EditYear")),
      FarmCodeBox(F, "ComboBoxLikvid"),
      FarmJoined(F, {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}),
      FarmBoxText(TFarmBox::Dashes12, F.Text("EditINN")),
      RtfFilled(F.Text("EditOGRNIP"), {.Length = 15, .Fill = ' '}),
      RtfFilled(F.Text("EditOKATO"), {.Length = 11, .Fill = '-'}),
      FarmBoxText(TFarmBox::Blanks9, F.Text("EditOKVED")),
      RtfFilled(F.Text("EditSNILS"), {.Length = 14, .Fill = '-'}),
      FarmBoxText(TFarmBox::Dashes15, F.Text("EditNumTel")),
      RtfFilled(F.Text("EditYearBorn"), {.Length = 4, .Fill = '-'}),
      FarmBoxText(TFarmBox::Dashes6, F.Text("EditNumber")),
      FarmBoxText(TFarmBox::Padded3, F.Text("EditPage")),
      FarmBoxText(TFarmBox::Padded3OrNot, F.Text("EditList")),
      FarmItemBox(F, "ComboBoxPlat"),
      FarmJoined(F, {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"}),
      // The representative and the authority document print as they stand: the check leaves
      // them untrimmed.
      TextOf(F.Control("EditUpolnUL")),
      FarmBoxText(TFarmBox::Date10, F.Values[dvDate]),
      "  .  .    ",
      "",
      TextOf(F.Control("EditUpolnDoc")),
      StrTrim(a[2]),
  };
  for (size_t name : {4u, 7u, 10u, 13u, 16u})
    v.push_back(Place(a, name));
  for (size_t number : {18u, 19u, 20u})
    v.push_back(StrTrim(a[number]));
  // A 6 pt paragraph parts each row from the next, the captions under the name boxes and the
  // next rows of the confirmation halves too; only the correction number's caption follows its
  // row at once, and the spacer rows stand in place of the paragraph.
  const auto row = [&Page, &v](TRtfBoxRow Row, bool Par = true) {
    FilledAcross(Row);
    Page.BoxRowWrite(Row, v);
    if (Par)
      Page.ParWrite(12);
  };
  // 1-2: the form's notes and name.
  row(FarmNotesRow(0,
                   "Составляется и представляется ежегодно, до 1 марта календарного года,\n"
                   "следующего за истекшим расчетным периодом, в территориальный орган "
                   "Пенсионного\nфонда Российской Федерации (далее - ПФР) по месту регистрации",
                   "Приложение\nк приказу Министерства труда\nи социальной защиты Российской "
                   "Федерации\nот 28.12.2012 №638н"),
      false);
  Page.TextParWrite("Форма РСВ-2 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight});
  // 3: the page head of page 1.
  Page.PageHeadWrite(FarmPageHead, {FarmBoxText(TFarmBox::RegNumber, F.RegNumber())});
  Page.ParWrite(12);
  // 4: the title.
  Page.TextParWrite("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  Page.TextParWrite("по начисленным и уплаченным страховым взносам на обязательное пенсионное "
                    "страхование в Пенсионный фонд Российской Федерации и на обязательное "
                    "медицинское страхование в Федеральный фонд обязательного медицинского "
                    "страхования главами крестьянских (фермерских) хозяйств",
                    {.Size = 18, .Bold = true, .Align = RtfAlignCentre});
  Page.ParWrite(12);
  // The form gives its rows no height but the head strip's and the name's: each other row is
  // as high as its text.
  // 5: correction number and year.
  row({.Height = 0,
       .Runs = {Label(1985 + 28, "Номер корректировки"), Boxes(3, VKorrect, 283),
                Line(2835, RtfLeft), FarmGap(284), FarmGap(283), Label(2268, "Календарный год"),
                FarmBoxes(4, VYear)}},
      false);
  row({.Height = 0,
       .Runs = {
           Label(2835 + 28, "(000 - исходная, 001-999 - номер корректировки)", RtfAlignRight, 12),
           FarmGap(3402), FarmGap(3402)}});
  // 6: liquidation.
  row({.Height = 0, .Runs = {Label(9355 + 28, "Прекращение деятельности"), FarmBoxes(1, VLikvid)}});
  // 7: the head's name.
  row({.Height = 425, .Runs = {FarmWhole(9639 + 28, VHead, RtfAlignCentre)}});
  row({.Height = 0,
       .Runs = {{.Width = 9639 + 28,
                 .Sides = RtfTop,
                 .Text = "(фамилия, имя, отчество главы крестьянского (фермерского) хозяйства)",
                 .Size = 12,
                 .Bold = false}}});
  // 8-11: INN and OGRNIP, OKATO and OKVED, the insurance number, telephone and birth year.
  row({.Height = 0,
       .Runs = {Label(851 + 28, "ИНН"), FarmBoxes(12, VInn), Sided(Label(1134, "ОГРНИП")),
                Boxes(15, VOgrnip, 283)}});
  std::vector<TRtfRun> okved = Alternating(
      {Label(1134 + 28, "Код по ОКАТО"), Boxes(11, VOkato, 283), Label(1701, "Код по ОКВЭД")},
      {{2, RtfSides},
       {1, RtfSideLines},
       {2, RtfSides},
       {1, RtfSideLines},
       {2, RtfSides},
       {1, RtfLeft}},
      VOkved);
  okved.push_back(FarmGap(1134));
  row({.Height = 0, .Runs = okved});
  std::vector<TRtfRun> snils =
      Alternating({Label(2835 + 28, "СНИЛС (страховой номер индивидуального лицевого счета)",
                         RtfAlignRight, 16)},
                  {{3, RtfSides},
                   {1, RtfSideLines},
                   {3, RtfSides},
                   {1, RtfSideLines},
                   {3, RtfSides},
                   {1, RtfSideLines},
                   {2, RtfSides}},
                  VSnils);
  snils.push_back(FarmGap(2835));
  row({.Height = 0, .Runs = snils});
  row({.Height = 0,
       .Runs = {Label(2835 + 28, "Номер контактного телефона"), FarmBoxes(15, VTel),
                Sided(Label(1417, "Год рождения")), FarmBoxes(4, VYearBorn)}});
  // 12: the address, each value whole in its box.
  row({.Height = 0,
       .Runs = {Label(1418 + 28, "почтовый индекс"), FarmWhole(1701, VIndex, RtfAlignCentre),
                Label(6520, "Адрес ", RtfAlignCentre)}});
  const char *const places[] = {"регион", "район", "город", "населенный пункт", "улица"};
  for (int i = 0; i < 5; ++i)
    row({.Height = 0,
         .Runs = {Label(1418 + 28, places[i]), FarmWhole(8221, VPlaces + i, RtfAlignCentre)}});
  row({.Height = 0,
       .Runs = {Label(1418 + 28, "дом"), FarmWhole(1701, VHouse, RtfAlignCentre),
                Label(1701, "корпус (строение)"), FarmWhole(1701, VBlock, RtfAlignCentre),
                Label(1701, "квартира (офис)"), FarmWhole(1417, VFlat, RtfAlignCentre)}});
  // 13-14: members, pages and sheets.
  row({.Height = 0,
       .Runs = {Label(5103 + 28, "Количество членов крестьянского (фермерского) хозяйства"),
                FarmBoxes(6, VNumber), FarmGap(2835)}});
  row({.Height = 0,
       .Runs = {Label(567 + 28, "На"), FarmBoxes(3, VPage), Label(850, "страницах", RtfAlignLeft),
                Label(5953, "с приложением подтверждающих документов или их копий на"),
                FarmBoxes(3, VList), Label(567, "листах", RtfAlignLeft)}});
  // 15-20: the payer's half and the fund's half.
  FarmHalves(Page, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
             "Заполняется работником ПФР\nСведения о представлении расчета", 0, 5103);
  pfr::RtfDividerRowWrite(Page);
  row({.Height = 0,
       .Runs = {FarmBoxes(1, VSigner),
                {.Width = 4819 + 28,
                 .Sides = RtfRight,
                 .Text = "1 - глава крестьянского (фермерского) хозяйства,\n2 - представитель "
                         "главы крестьянского (фермерского) хозяйства",
                 .Align = RtfAlignLeft,
                 .Size = 12,
                 .Bold = false,
                 .Lines = true},
                Label(2835, "Данный расчет представлен (код)"),
                FarmBoxes(2, VEmpty)}},
      false);
  pfr::RtfDividerRowWrite(Page);
  row({.Height = 0,
       .Runs = {FarmGap(284 + 28), FarmWhole(4536, VSignerName, RtfAlignCentre),
                Line(283, RtfRight), Label(567, "на"), FarmBoxes(3, VEmpty),
                Label(1134, "страницах", RtfAlignLeft)}});
  row({.Height = 0,
       .Runs = {Label(5103 + 28, "(фамилия, имя, отчество полностью)", RtfAlignLeft, 12)}});
  row({.Height = 0,
       .Runs = {FarmGap(284 + 28), FarmWhole(4536, VUpolnUL, RtfAlignCentre),
                Line(283, RtfRight)}});
  row({.Height = 0,
       .Runs = {Label(5103 + 28,
                      "(наименование организации, представителя главы крестьянского "
                      "(фермерского) хозяйства",
                      RtfAlignLeft, 12),
                Label(4536, "с приложением подтверждающих")}});
  row({.Height = 0,
       .Runs = {FarmGap(5103 + 28), Label(2835, "документов или их копий на"),
                Boxes(3, VEmpty, 283), Label(851, "листах", RtfAlignLeft)}});
  row(DateRun({Label(851 + 28, "Подпись"), Line(850, RtfBottom), Label(567, "Дата")}, VDate));
  row({.Height = 0, .Runs = {Label(5103 + 28, "М.П.", RtfAlignLeft)}});
  row(DateRun({Label(5103 + 28, "Документ, подтверждающий полномочия представителя", RtfAlignLeft),
               Label(1701, "Дата представления расчета <*>")},
              VNoDate));
  row({.Height = 0,
       .Runs = {FarmGap(142 + 28), FarmWhole(4820, VUpolnDoc, RtfAlignCentre), FarmGap(425),
                Line(1985, RtfBottom), FarmGap(284), Line(1701, RtfBottom)}});
  // The worker's captions under the two lines, on their edges.
  row({.Height = 0,
       .Runs = {FarmGap(142 + 28 + 4820 + 425), Label(1985, "(Ф.И.О.)", RtfAlignCentre, 12),
                FarmGap(284), Label(1701, "(Подпись)", RtfAlignCentre, 12)}},
      false);
  // 21-22: the note, then the page break; the title page has no foot.
  for (int i = 0; i < 3; ++i)
    Page.ParWrite(12);
  FarmSmall(Page, "<*> Указывается дата представления расчета лично главой крестьянского "
                  "(фермерского) хозяйства или через его представителя, при отправке по почте - "
                  "дата отправки почтового отправления с описью вложения, при передаче в "
                  "электронном виде - дата, зафиксированная транспортным сервером "
                  "удостоверяющего центра, обеспечивающего обмен электронными документами "
                  "между страхователем и территориальным органом ПФР.");
  Page.PageWrite(2);
}

namespace {

const TFarmSection1Print Section1 = {.Edges = {3969, 4536, 6237, 7938, 9639},
                                     .Head = {},
                                     .HeadRows = 0,
                                     .HeadHeights = {284, 284},
                                     .NumberHeight = 0,
                                     .RowHeight = 567};

using C = TFarmCellKind;

const TFarmListPrint Section2 = {
    .List = ListMembers,
    .Edges = {284, 2268, 3544, 4252, 5245, 6237, 7371, 8505, 9639},
    .Head = {{"№ п/п", 0, 2, 0, 1},
             {"Ф.И.О. члена крестьянского (фермерского) хозяйства", 0, 2, 1, 1},
             {"СНИЛС", 0, 2, 2, 1},
             {"Год рождения", 0, 2, 3, 1},
             {"Расчетный период", 0, 1, 4, 2},
             {"Начислено страховых взносов на обязательное пенсионное страхование (руб. коп.)", 0,
              1, 6, 2},
             {"Начислено страховых взносов на обязательное медицинское страхование (руб. коп.)", 0,
              2, 8, 1},
             {"Дата начала", 1, 1, 4, 1},
             {"Дата окончания", 1, 1, 5, 1},
             {"страховая часть", 1, 1, 6, 1},
             {"накопительная часть", 1, 1, 7, 1}},
    .HeadRows = 2,
    .HeadSize = 12,
    .HeadHeights = {284, 170},
    .NumberHeight = 170,
    .Cells = {{C::Number},
              {C::Names, {"П22_И0", "П22_И1", "П22_И2"}},
              {C::Text, {"П22_НС"}},
              {C::Text, {"П22_ГР"}},
              {C::Date, {"П22_Д1"}},
              {C::Date, {"П22_Д2"}},
              {C::Text, {"П22_СЧ"}, RtfAlignRight, 18},
              {C::Text, {"П22_НЧ"}, RtfAlignRight, 18},
              {C::Text, {"П22_Ф"}, RtfAlignRight, 18}},
    .RowHeight = 567,
    .TotalSpan = 6,
    .TotalSides = RtfSides,
    .TotalHeight = 567,
    .TotalSize = 18,
    .Totals = {8, 9, 10},
    .TotalsSum = false,
    .BreakBefore = false,
    .ParAfter = false,
    .PerPage = 20};

const TFarmListPrint Section3 = {
    .List = ListRazdel3,
    .Edges = {567, 2835, 5103, 7371, 9639},
    .Head = {{"№ п/п", 0, 3, 0, 1},
             {"Период, за который выявлены и доначислены страховые взносы", 0, 2, 1, 1},
             {"Сумма доначисленных страховых взносов (руб. коп.)", 0, 1, 2, 3},
             {"Страховые взносы на обязательное пенсионное страхование", 1, 1, 2, 2},
             {"Страховые взносы на обязательное медицинское страхование", 1, 2, 4, 1},
             {"год", 2, 1, 1, 1},
             {"страховая часть", 2, 1, 2, 1},
             {"накопительная часть", 2, 1, 3, 1}},
    .HeadRows = 3,
    .HeadSize = 16,
    .HeadHeights = {284, 284, 284},
    .NumberHeight = 284,
    .Cells = {{C::Number, {}, RtfAlignCentre, 20},
              {C::Year, {"R3_Г"}, RtfAlignCentre, 20},
              {C::Sum, {"R3_ПФс"}, RtfAlignRight, 20},
              {C::Sum, {"R3_ПФн"}, RtfAlignRight, 20},
              {C::Sum, {"R3_ОМС"}, RtfAlignRight, 20}},
    // The rows of years take no height of their own, as high as their text.
    .RowHeight = 0,
    .TotalSpan = 2,
    .TotalText = "Итого доначислено",
    .TotalSides = RtfTop | RtfRight,
    .TotalHeight = 284,
    .TotalSize = 20,
    .Totals = {2, 3, 4},
    .TotalsSum = true,
    .BreakBefore = true,
    .ParAfter = true,
    // Every row on the one page.
    .PerPage = 1 << 30};

} // namespace

void CalcPrintWrite(TFarmMain &F, TRtfPage &Page) {
  TitlePageWrite(F, Page);
  FarmSection1PageWrite(F, Page, Section1);
  FarmListPagesWrite(F, Page, Section2);
  FarmListPagesWrite(F, Page, Section3);
}

} // namespace pfrfarmcalc12a
