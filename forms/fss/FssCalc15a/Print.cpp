#include "forms/fss/FssCalc15a/Print.h"

#include "forms/fss/common/Fss2016.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/FssPrintCells.h"

namespace fsscalc15a {

void TitlePageWrite(fss::TFssPrint &P, const fss::f2016::TPrintValues &Values) {
  fss::f2014::TitlePageWrite(P, PrintPages(), Values,
                             {.Form2014 = false,
                              .Okato = false,
                              .Form2012 = false,
                              .DatePairs = true,
                              .Codes2011 = false,
                              .AutoRows = false,
                              .TwoSigners = false,
                              .Termination = true,
                              .PhoneSize = 12,
                              .SheetBoxesAlign = RtfAlignCentre,
                              .EmptiesStyled = false});
}

const fss::f2014::TTable6Form &Table6Form() {
  static const fss::f2014::TTable6Form form{
      .Unit = "(руб. коп.)",
      .Section = {},
      .ResultHead = "Размер страхового тарифа с учетом скидки (надбавки) (%) (заполняется с двумя "
                    "десятичными знаками после запятой)",
      .BandLeft = true,
      // Row 5 under row 4's definition.
      .Row5Reused = true,
      // Each head row one 6-pt run, its continued cells too.
      .HeadsSmallThroughout = true};
  return form;
}

void Table6PageWrite(fss::TFssPrint &P, const fss::f2016::TPrintValues &Values) {
  P.HeadWrite(true);
  fss::f2014::Table6Write(P, Values, false, Table6Form(), true);
  fss::cells::PageClose(P);
}

const fss::f2016::TPrintPages &PrintPages() {
  static const fss::f2016::TPrintPages pages{
      .Order = {"Приложение 1", "к приказу Фонда социального страхования",
                "Российской Федерации от 26.02.2015 №59"},
      .Top0 = "РАСЧЕТ",
      .Top1 = fss::f2016::Top1Order59,
      // Table 1's lines 10 and 11 named at the foot of their cells.
      .Table1Line11Foot = true,
      // Lines 13 and 14 end on the right half's edges, as every other line.
      .Table1AmongWidth = 2410,
      .Table1Line6Declared1162 = false,
      // Table 1's lines of the same layout as the line before them under its row definition.
      .Table1RowsReused = true,
      // And table 7's.
      // Its own table 6 page decides (Row5Reused).
      .Table6RowsReused = false,
      .Table7RowsReused = true,
      // Table 7's head rows centred throughout.
      .Table7HeadCodeVAlign = 2,
      // Every cell declares its edge's distance.
      .Table7Among10Declared = 0,
      // Its own title page (TitleWrite) words the headcount itself.
      .Headcount = "Среднесписочная численность работников",
      .SeparateBoxed = true,
      // Table 5's landscape page headed as the portrait pages, its boxes where theirs stand.
      .Table5HeadWide = false,
      .Table5Lines =
          {{"Пособие по временной нетрудоспособности", "1"},
           {"Пособие по беременности и родам", "2"},
           {"Ежемесячное пособие по уходу за ребенком, всего (стр. 4, 5)", "3"},
           {"в том числе: по уходу за первым ребенком", "4"},
           {"по уходу за вторым и последующими детьми", "5"},
           {"Социальное пособие на погребение или возмещение стоимости гарантированного перечня "
            "услуг по погребению",
            "6"},
           {"Оплата дополнительных выходных дней для ухода за детьми-инвалидами", "7"},
           {"Страховые взносы в государственные внебюджетные фонды, начисленные на оплату "
            "дополнительных выходных дней для ухода за детьми-инвалидами",
            "8"},
           {"ВСЕГО (строки 1 - 3,  6 - 8)", "9"}},
      .Table5Days = "коли- чество дней, выплат, пособий",
      .Table5Title = fss::f2016::Table5TitleOfBudget,
      // Its nine lines under one row definition, written before line 1.
      .Table5LinesReused = true,
      // Table 2's lines as high as their text, their names in 10 pt, under one row definition;
      // the foot straight under the table: the two spacers before it would push the foot onto a
      // sheet of its own (fault mended: the page came out on two sheets).
      .Table2Format = {0, 20, false, 0},
      // Table lines laid out as the line before them under its row definition.
      .RowsReused = true,
      .TitleWrite = TitlePageWrite,
      .Table6Write = Table6PageWrite,
      // Its own title page lays out its address.
      .Address = {.LineHeight = 0, .HouseLed = false},
      // A blank in each of the fund's two code boxes.
      .FundBoxesBlank = true,
      // Blanks around each part of a foreign worker's name removed.
      .Table31PartsTrimmed = true,
  };
  return pages;
}

} // namespace fsscalc15a
