/*
 * Prints the calculation to RTF: a title page written row by row, then section 1 and the two
 * member lists from constant layouts. The title page first gathers its values into one vector, and
 * the rows refer to them by index. The sections hold no code of their own: edges, head cells,
 * field keys and totals are data that the shared farm functions turn into pages. CalcPrintWrite
 * fixes the order, which matters because the title page sets the page counter and ends with the
 * page break that section 1 relies on.
 */
#include "forms/pfr/PfrFarmCalc15a/Print.h"

#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"

namespace pfrfarmcalc15a {

using namespace pfrfarm;

void TitlePageWrite(TFarmMain &F, TRtfPage &Page) {
  // Set before anything is written, so the numbering starts from 1 whatever the page object held
  // before.
  Page.PageCounter = 1;
  // 1-2: the form's notes and name.
  // Three lines in each cell, as the form has them.
  Page.BoxRowWrite(
      FarmNotesRow(680,
                   "Составляется и представляется ежегодно, до 1 марта календарного года,\n"
                   "следующего за истекшим расчетным периодом, в территориальный орган "
                   "Пенсионного\nфонда Российской Федерации (далее - ПФР) по месту регистрации",
                   "Приложение № 1\nУтверждена постановлением Правления ПФР\nот 17 сентября "
                   "2015 г. N 347п"),
      {});
  Page.TextParWrite("Форма РСВ-2 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight});
  // 3: the page head of page 1.
  Page.PageHeadWrite(FarmPageHead, {FarmBoxText(TFarmBox::RegNumber, F.RegNumber())});
  Page.ParWrite(12);
  // 4: the title.
  Page.TextParWrite("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  // The pieces are joined into one paragraph by the language, so each needs its trailing space or
  // two words would run together.
  Page.TextParWrite("по начисленным и уплаченным страховым взносам на обязательное пенсионное "
                    "страхование в Пенсионный фонд Российской Федерации и страховым взносам на "
                    "обязательное медицинское страхование в Федеральный фонд обязательного "
                    "медицинского страхования главами крестьянских (фермерских) хозяйств",
                    {.Size = 18, .Bold = true, .Align = RtfAlignCentre});
  Page.ParWrite(12);
  // The second argument of FarmBoxes and FarmWhole is an index into this vector, so a new value
  // belongs at the end: one put in the middle would shift all later fields. The number of boxes in
  // a row has to agree with the kind chosen here, as 12 boxes do with Dashes12 for the INN and 15
  // with Dashes15 for the telephone. Entries 13 to 15 are filled without looking at the signer's
  // code, unlike the XML file, where the representative's rows depend on it.
  const std::vector<std::string> v = {
      FarmBoxText(TFarmBox::Padded3, F.Text("EditNumKorrect")),           // 0
      FarmBoxText(TFarmBox::Padded4, F.Text("EditYear")),                 // 1
      FarmCodeBox(F, "ComboBoxLikvid"),                                   // 2
      FarmBoxText(TFarmBox::Dashes12, F.Text("EditINN")),                 // 3
      FarmBoxText(TFarmBox::Blanks9, F.Text("EditOKVED")),                // 4
      FarmBoxText(TFarmBox::Dashes15, F.Text("EditTel")),                 // 5
      FarmBoxText(TFarmBox::Dashes6, F.Text("EditNumber")),               // 6
      FarmBoxText(TFarmBox::Padded3, F.Text("EditPage")),                 // 7
      FarmBoxText(TFarmBox::Padded3OrNot, F.Text("EditList")),            // 8
      FarmItemBox(F, "ComboBoxPlat"),                                     // 9
      FarmBoxText(TFarmBox::Date10, F.Values[dvDate]),                    // 10
      "  .  .    ",                                                       // 11
      "",                                                                 // 12: the fund worker's
      FarmJoined(F, {"EditNamePlat0", "EditNamePlat1", "EditNamePlat2"}), // 13: the signer
      F.Text("EditUpolnUL"),                                              // 14
      F.Text("EditUpolnDoc"),                                             // 15
  };
  // 5: correction number and year.
  Page.BoxRowWrite({.Runs = {FarmLabel(1701, "Номер уточнения"), FarmBoxes(3, 0), FarmGap(1134),
                             FarmLabel(1701, "Календарный год"), FarmBoxes(4, 1)}},
                   v);
  // The note stands right-aligned under the correction number's boxes.
  Page.BoxRowWrite({.Runs = {FarmLabel(1701 + 850, "(000 - исходная форма, уточнение 001 и т.д.)",
                                       RtfAlignRight, 12)}},
                   v);
  Page.ParWrite(12);
  // 6: liquidation.
  Page.BoxRowWrite({.Runs = {FarmLabel(2835, "Прекращение деятельности"), FarmBoxes(1, 2)}}, v);
  Page.ParWrite(12);
  // 7: the head's name.
  FarmFramed(Page, 9639, 425, FarmJoined(F, {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}));
  FarmSmall(Page, "(фамилия, имя, отчество главы крестьянского (фермерского) хозяйства)",
            RtfAlignCentre);
  Page.ParWrite(12);
  // 8: INN and OKVED, the OKVED's separators after its second and fourth box.
  Page.BoxRowWrite(
      {.Runs = {FarmLabel(567, "ИНН"), FarmBoxes(12, 3), FarmGap(284),
                FarmLabel(1134, "Код по ОКВЭД"), FarmBoxes(2, 4), FarmBoxes(1, 4, RtfSideLines),
                FarmBoxes(2, 4), FarmBoxes(1, 4, RtfSideLines), FarmBoxes(2, 4),
                FarmBoxes(1, 4, RtfNoSides)}},
      v);
  Page.ParWrite(12);
  // 9-11: telephone, members, pages and sheets.
  Page.BoxRowWrite({.Runs = {FarmLabel(3402, "Номер контактного телефона"), FarmBoxes(15, 5)}}, v);
  Page.ParWrite(12);
  // Six boxes to match the Dashes6 of entry 6.
  Page.BoxRowWrite(
      {.Runs = {FarmLabel(5103, "Количество членов крестьянского (фермерского) хозяйства"),
                FarmBoxes(6, 6)}},
      v);
  Page.ParWrite(12);
  Page.BoxRowWrite(
      {.Runs = {FarmLabel(284, "На"), FarmBoxes(3, 7), FarmLabel(1134, "страницах"),
                FarmLabel(4536, "с приложением подтверждающих документов или их копий на"),
                FarmBoxes(3, 8), FarmLabel(850, "листах")}},
      v);
  Page.ParWrite(12);
  // 12-18: the payer's half and the fund's half.
  FarmHalves(Page, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
             "Заполняется работником ПФР\nСведения о представлении расчета", 340);
  pfr::RtfDividerRowWrite(Page);
  // One box is about 284 wide, since three are counted as 850 under the correction number. With
  // the gap of 4847 that makes 5131, the width of the left half in the rows below, so the fund's
  // label starts at the halves' border.
  Page.BoxRowWrite({.Runs = {FarmBoxes(1, 9), FarmGap(4847),
                             FarmLabel(2268, "Данный расчет представлен (код)"), FarmBoxes(2, 12)}},
                   v);
  // These two codes are the ones the XML table tests: 1 leaves out the representative's elements,
  // 2 writes them.
  FarmSmall(Page, "1 - глава крестьянского (фермерского) хозяйства,");
  FarmSmall(Page, "2 - представитель главы крестьянского (фермерского) хозяйства");
  pfr::RtfDividerRowWrite(Page);
  // Left half 5131, then a gap of 284; the following rows repeat these widths to keep the two
  // halves aligned. Entry 12 is empty, so the fund's boxes come out blank for filling in by hand.
  Page.BoxRowWrite({.Runs = {FarmWhole(5131, 13), FarmGap(284), FarmLabel(284, "на"),
                             FarmBoxes(3, 12), FarmLabel(1134, "страницах")}},
                   v);
  FarmSmall(Page, "(фамилия, имя, отчество полностью)");
  Page.BoxRowWrite({.Runs = {FarmWhole(5131, 14), FarmGap(284),
                             FarmLabel(2835, "с приложением подтверждающих")}},
                   v);
  // The caption takes the same 5131 as the line above it, which puts it under the organisation's
  // name, while the right half goes on with the fund's own text.
  Page.BoxRowWrite({.Runs = {FarmLabel(5131,
                                       "(наименование организации - представителя главы "
                                       "крестьянского (фермерского) хозяйства",
                                       RtfAlignLeft, 12),
                             FarmGap(284), FarmLabel(1985, "документов или их копий на"),
                             FarmBoxes(3, 12), FarmLabel(850, "листах")}},
                   v);
  // The signature is a run without a value that has only a bottom border, which leaves a line to
  // sign on. The date beside it is entry 10, ten characters for ten boxes.
  Page.BoxRowWrite({.Runs = {FarmLabel(851, "Подпись"),
                             {.Width = 1701, .Sides = RtfBottom},
                             FarmLabel(567, "Дата"),
                             FarmBoxes(10, 10)}},
                   v);
  FarmSmall(Page, "М.П.");
  // Entry 11 holds only the two dots of a date among blanks, again ten characters, so the boxes
  // show the separators and leave the digits to the fund's worker.
  Page.BoxRowWrite({.Runs = {FarmLabel(5131,
                                       "Документ, подтверждающий полномочия представителя главы "
                                       "крестьянского (фермерского) хозяйства",
                                       RtfAlignLeft, 12),
                             FarmLabel(1701, "Дата представления расчета <*>"), FarmBoxes(10, 11)}},
                   v);
  // The worker's signature line ends at the right margin.
  Page.BoxRowWrite({.Runs = {FarmWhole(5131, 15),
                             FarmGap(284),
                             {.Width = 2268, .Sides = RtfBottom},
                             FarmGap(284),
                             {.Width = 1700, .Sides = RtfBottom}}},
                   v);
  // The gap covers the left half and the space after it, and the widths 2268, 284 and 1700 repeat
  // the row above, so each caption stands under its own line. A change to one row has to be made
  // in the other.
  Page.BoxRowWrite({.Runs = {FarmGap(5131 + 284), FarmLabel(2268, "(Ф.И.О.)", RtfAlignCentre, 12),
                             FarmGap(284), FarmLabel(1700, "(Подпись)", RtfAlignCentre, 12)}},
                   v);
  // 19: the note, then the page break; the title page has no foot.
  for (int i = 0; i < 3; ++i)
    Page.ParWrite(12);
  FarmSmall(Page, "<*> Указывается дата представления расчета лично главой крестьянского "
                  "(фермерского) хозяйства или через представителя, при отправке по почте - дата "
                  "отправки почтового отправления с описью вложения.");
  Page.PageWrite(2);
}

namespace {

// Edges are the right edges of the columns, counted from the left margin. The second column is
// 3969 - 3402 = 567 wide, and the last four are 1417 or 1418 each, one for each of the columns 3
// to 6 of the section. All three sections end at 9639, the width of the framed name on the title
// page.
const TFarmSection1Print Section1 = {.Edges = {3402, 3969, 5387, 6804, 8222, 9639},
                                     .Head = {},
                                     .HeadRows = 0,
                                     .HeadHeights = {227},
                                     .NumberHeight = 227,
                                     .RowHeight = 1134};

using C = TFarmCellKind;

// Edges and Cells run in parallel, eight of each, and must be changed together. A head cell gives
// its text, first row, row span, first column and column span: the membership period is 0, 1, 4,
// 2, so it lies in the top row over columns 4 and 5, and the two dates fill row 1 beneath it.
// TotalSpan covers the first six columns and leaves two for the totals. Totals count list columns,
// not printed ones: the number is 0 and the names take 1 to 3, so П22_СЧ is 8 and П22_Ф is 9.
const TFarmListPrint Section2 = {
    .List = ListMembers,
    .Edges = {284, 2835, 4111, 4819, 5812, 6804, 8222, 9639},
    .Head = {{"№ п/п", 0, 2, 0, 1},
             {"Ф.И.О. члена крестьянского (фермерского) хозяйства", 0, 2, 1, 1},
             {"СНИЛС", 0, 2, 2, 1},
             {"Год рождения", 0, 2, 3, 1},
             {"Период членства в крестьянском (фермерском) хозяйстве в расчетном периоде", 0, 1, 4,
              2},
             {"Начислено страховых взносов на обязательное пенсионное страхование (руб. коп.)", 0,
              2, 6, 1},
             {"Начислено страховых взносов на обязательное медицинское страхование (руб. коп.)", 0,
              2, 7, 1},
             {"Дата начала", 1, 1, 4, 1},
             {"Дата окончания", 1, 1, 5, 1}},
    .HeadRows = 2,
    .HeadSize = 12,
    .HeadHeights = {227, 227},
    .NumberHeight = 227,
    .Cells = {{C::Number},
              {C::Names, {"П22_И0", "П22_И1", "П22_И2"}},
              {C::Text, {"П22_НС"}},
              {C::Text, {"П22_ГР"}},
              {C::Date, {"П22_Д1"}},
              {C::Date, {"П22_Д2"}},
              {C::Text, {"П22_СЧ"}, RtfAlignRight},
              {C::Text, {"П22_Ф"}, RtfAlignRight}},
    .RowHeight = 567,
    .TotalSpan = 6,
    .TotalSides = RtfSides,
    .TotalHeight = 340,
    .TotalSize = 16,
    .Totals = {8, 9},
    .TotalsSum = false,
    .BreakBefore = false,
    .ParAfter = false,
    .PerPage = 20};

// Eleven edges and eleven cells, with a head three rows deep. In each column the row spans have to
// add up to HeadRows: column 8 has the overall title, the 2010 - 2013 cell and the insurance
// pension cell, one row each, while column 7 has one row and then two. R3_Осн stands before the
// names and moves the amounts one list column on, to 9 to 12, and TotalSpan 7 leaves four columns
// for them. The hyphens inside the head words are plain text and stay there if a column is
// widened.
const TFarmListPrint Section3 = {
    .List = ListRazd3,
    .Edges = {284, 851, 2835, 3969, 4536, 5103, 5670, 6663, 7655, 8647, 9639},
    .Head = {{"№ п/п", 0, 3, 0, 1},
             {"Основа-ние для пере-расчета страхо-вых взносов <*>", 0, 3, 1, 1},
             {"Ф.И.О. члена крестьянского (фермерского) хозяйства", 0, 3, 2, 1},
             {"СНИЛС", 0, 3, 3, 1},
             {"Год рожде-ния", 0, 3, 4, 1},
             {"Период членства в крестьянском (фермерском) хозяйстве в расчетном периоде", 0, 1, 5,
              2},
             {"Суммы перерасчета страховых взносов на обязательное пенсионное страхование (руб. "
              "коп.)",
              0, 1, 7, 3},
             {"Суммы перерасчета страховых взносов на обязательное медицинское страхование (руб. "
              "коп.)",
              0, 3, 10, 1},
             {"Дата начала", 1, 2, 5, 1},
             {"Дата оконча-ния", 1, 2, 6, 1},
             {"за периоды, начиная с 2014 г.", 1, 2, 7, 1},
             {"за периоды 2010 - 2013 гг.", 1, 1, 8, 2},
             {"на страховую пенсию", 2, 1, 8, 1},
             {"на накопитель-ную пенсию", 2, 1, 9, 1}},
    .HeadRows = 3,
    .HeadSize = 12,
    .HeadHeights = {227, 227, 227},
    .NumberHeight = 227,
    .Cells = {{C::Number},
              {C::Text, {"R3_Осн"}},
              {C::Names, {"R3_И0", "R3_И1", "R3_И2"}},
              {C::Text, {"R3_НС"}, RtfAlignCentre, 14},
              {C::Text, {"R3_ГР"}},
              {C::Date, {"R3_Д1"}},
              {C::Date, {"R3_Д2"}},
              {C::Sum, {"R3_ПФР"}, RtfAlignRight},
              {C::Sum, {"R3_ПФс"}, RtfAlignRight},
              {C::Sum, {"R3_ПФн"}, RtfAlignRight},
              {C::Sum, {"R3_ОМС"}, RtfAlignRight}},
    .RowHeight = 567,
    .TotalSpan = 7,
    .TotalSides = RtfSides,
    .TotalHeight = 340,
    .TotalSize = 16,
    .Totals = {9, 10, 11, 12},
    .TotalsSum = true,
    .BreakBefore = true,
    .ParAfter = true,
    .PerPage = 20};

} // namespace

void CalcPrintWrite(TFarmMain &F, TRtfPage &Page) {
  TitlePageWrite(F, Page);
  // Section 1 starts on the page opened by the title page's closing break. Of the two lists, only
  // section 3 asks for a break before itself.
  FarmSection1PageWrite(F, Page, Section1);
  FarmListPagesWrite(F, Page, Section2);
  FarmListPagesWrite(F, Page, Section3);
}

} // namespace pfrfarmcalc15a
