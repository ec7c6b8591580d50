#include "forms/pfr/PfrFarmCalc15a/Print.h"

#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"

#include <QComboBox>

namespace pfrfarmcalc15a {

using namespace pfrfarm;

namespace {

TRtfRun Label(int Width, const char *Text, int Align = RtfAlignLeft, int Size = 16) {
  return {.Width = Width,
          .Sides = RtfNoSides,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = false};
}
// Count boxes of value Value, 283 and 284 twips wide in turn.
TRtfRun Boxes(int Count, int Value, int Sides = RtfSides) {
  return {.Count = Count, .Width = 284, .Pairs = true, .Sides = Sides, .Value = Value};
}
TRtfRun Gap(int Width) { return {.Width = Width, .Sides = RtfNoSides}; }
// A framed cell of the payer's half holding value Value whole, bold 10 points.
TRtfRun Whole(int Value) {
  return {.Width = 5131, .Sides = RtfSides, .Value = Value, .Whole = true, .Align = RtfAlignLeft};
}

std::string Joined(TFarmMain &F, std::initializer_list<const char *> Names) {
  std::string s;
  for (const char *n : Names) {
    const std::string part = F.Text(n);
    if (!part.empty())
      s += (s.empty() ? "" : " ") + part;
  }
  return s;
}

void Small(TRtfPage &Page, const std::string &Text, int Align = RtfAlignLeft) {
  Page.TextParWrite(Text, {.Size = 12, .Align = Align});
}

// A bordered cell across Width holding Text, centred bold 10 points.
void Framed(TRtfPage &Page, int Width, int Height, const std::string &Text) {
  Page.RowDefWrite(Height, {{.Width = Width + 28, .Sides = RtfSides}});
  Page.TextCellsWrite({{.Align = RtfAlignCentre, .Size = 20, .Bold = true, .Text = Text}});
}

// The two halves of the lower part: Left and Right texts in one row, centred bold 8 points.
void Halves(TRtfPage &Page, const std::string &Left, const std::string &Right, int Size = 16,
            bool Bold = true) {
  Page.RowDefWrite(340, {{.Width = 5131 + 28, .Sides = RtfRight}, {.Width = 4536}});
  Page.TextCellsWrite({{.Align = RtfAlignCentre, .Size = Size, .Bold = Bold, .Text = Left},
                       {.Align = RtfAlignCentre, .Size = Size, .Bold = Bold, .Text = Right}});
}

} // namespace

void TitlePageWrite(TFarmMain &F, TRtfPage &Page) {
  Page.PageCounter = 1;
  // 1-2: the form's notes and name.
  Page.RowDefWrite(680, {{.Width = 6237 + 28}, {.Width = 3402}});
  Page.TextCellsWrite(
      {{.Align = RtfAlignLeft,
        .Size = 14,
        .Text = "Составляется и представляется ежегодно, до 1 марта календарного года, "
                "следующего за истекшим расчетным периодом, в территориальный орган Пенсионного "
                "фонда Российской Федерации (далее - ПФР) по месту регистрации"},
       {.Align = RtfAlignRight,
        .Size = 14,
        .Text = "Приложение № 1 Утверждена постановлением Правления ПФР от 17 сентября 2015 г. "
                "N 347п"}});
  Page.TextParWrite("Форма РСВ-2 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight});
  // 3: the page head of page 1.
  Page.PageHeadWrite(FarmPageHead, {FarmBoxText(TFarmBox::RegNumber, F.Text("EditNumPFR"))});
  Page.ParWrite(12);
  // 4: the title.
  Page.TextParWrite("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  Page.TextParWrite("по начисленным и уплаченным страховым взносам на обязательное пенсионное "
                    "страхование в Пенсионный фонд Российской Федерации и страховым взносам на "
                    "обязательное медицинское страхование в Федеральный фонд обязательного "
                    "медицинского страхования главами крестьянских (фермерских) хозяйств",
                    {.Size = 18, .Bold = true, .Align = RtfAlignCentre});
  Page.ParWrite(12);
  std::string likvid;
  ComboCodeGet(qobject_cast<QComboBox *>(F.Control("ComboBoxLikvid")), "", likvid);
  std::string signer = "1";
  if (auto *c = qobject_cast<QComboBox *>(F.Control("ComboBoxPlat")))
    signer = StrOfInt(std::max(0, c->currentIndex()) + 1);
  const std::vector<std::string> v = {
      FarmBoxText(TFarmBox::Padded3, F.Text("EditNumKorrect")), // 0
      FarmBoxText(TFarmBox::Padded4, F.Text("EditYear")),       // 1
      likvid.empty() ? " " : StrTrim(likvid),                   // 2
      FarmBoxText(TFarmBox::Dashes12, F.Text("EditINN")),       // 3
      FarmBoxText(TFarmBox::Blanks9, F.Text("EditOKVED")),      // 4
      FarmBoxText(TFarmBox::Dashes15, F.Text("EditTel")),       // 5
      FarmBoxText(TFarmBox::Dashes6, F.Text("EditNumber")),     // 6
      FarmBoxText(TFarmBox::Padded3, F.Text("EditPage")),       // 7
      FarmBoxText(TFarmBox::Padded3OrNot, F.Text("EditList")),  // 8
      signer,                                                   // 9
      FarmBoxText(TFarmBox::Date10, F.Values[dvDate]),          // 10
      "  .  .    ",                                             // 11
      "",                                                       // 12: the fund worker's
  };
  // 5: correction number and year.
  Page.BoxRowWrite({.Runs = {Label(1701, "Номер уточнения"), Boxes(3, 0), Gap(1134),
                             Label(1701, "Календарный год"), Boxes(4, 1)}},
                   v);
  Small(Page, "(000 - исходная форма, уточнение 001 и т.д.)");
  Page.ParWrite(12);
  // 6: liquidation.
  Page.BoxRowWrite({.Runs = {Label(2835, "Прекращение деятельности"), Boxes(1, 2)}}, v);
  Page.ParWrite(12);
  // 7: the head's name.
  Framed(Page, 9639, 425, Joined(F, {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO"}));
  Small(Page, "(фамилия, имя, отчество главы крестьянского (фермерского) хозяйства)",
        RtfAlignCentre);
  Page.ParWrite(12);
  // 8: INN and OKVED, the OKVED's separators after its second and fourth box.
  Page.BoxRowWrite({.Runs = {Label(567, "ИНН"), Boxes(12, 3), Gap(284), Label(1134, "Код по ОКВЭД"),
                             Boxes(2, 4), Boxes(1, 4, RtfSideLines), Boxes(2, 4),
                             Boxes(1, 4, RtfSideLines), Boxes(2, 4), Boxes(1, 4, RtfNoSides)}},
                   v);
  Page.ParWrite(12);
  // 9-11: telephone, members, pages and sheets.
  Page.BoxRowWrite({.Runs = {Label(3402, "Номер контактного телефона"), Boxes(15, 5)}}, v);
  Page.ParWrite(12);
  Page.BoxRowWrite({.Runs = {Label(5103, "Количество членов крестьянского (фермерского) хозяйства"),
                             Boxes(6, 6)}},
                   v);
  Page.ParWrite(12);
  Page.BoxRowWrite({.Runs = {Label(284, "На"), Boxes(3, 7), Label(1134, "страницах"),
                             Label(4536, "с приложением подтверждающих документов или их копий на"),
                             Boxes(3, 8), Label(850, "листах")}},
                   v);
  Page.ParWrite(12);
  // 12-18: the payer's half and the fund's half.
  Halves(Page, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
         "Заполняется работником ПФР Сведения о представлении расчета");
  pfr::RtfDividerRowWrite(Page);
  Page.BoxRowWrite({.Runs = {Boxes(1, 9), Gap(4847), Label(2268, "Данный расчет представлен (код)"),
                             Boxes(2, 12)}},
                   v);
  Small(Page, "1 - глава крестьянского (фермерского) хозяйства,");
  Small(Page, "2 - представитель главы крестьянского (фермерского) хозяйства");
  pfr::RtfDividerRowWrite(Page);
  Page.BoxRowWrite(
      {.Runs = {Whole(13), Gap(284), Label(284, "на"), Boxes(3, 12), Label(1134, "страницах")}}, v);
  Small(Page, "(фамилия, имя, отчество полностью)");
  Page.BoxRowWrite({.Runs = {Whole(14), Gap(284), Label(2835, "с приложением подтверждающих")}}, v);
  Page.BoxRowWrite({.Runs = {Label(5131,
                                   "(наименование организации - представителя главы "
                                   "крестьянского (фермерского) хозяйства",
                                   RtfAlignLeft, 12),
                             Gap(284), Label(1985, "документов или их копий на"), Boxes(3, 12),
                             Label(850, "листах")}},
                   v);
  Page.BoxRowWrite({.Runs = {Label(851, "Подпись"),
                             {.Width = 1701, .Sides = RtfBottom},
                             Label(567, "Дата"),
                             Boxes(10, 10)}},
                   v);
  Small(Page, "М.П.");
  Page.BoxRowWrite({.Runs = {Label(5131,
                                   "Документ, подтверждающий полномочия представителя главы "
                                   "крестьянского (фермерского) хозяйства",
                                   RtfAlignLeft, 12),
                             Label(1701, "Дата представления расчета <*>"), Boxes(10, 11)}},
                   v);
  Page.BoxRowWrite({.Runs = {Whole(15),
                             Gap(284),
                             {.Width = 2268, .Sides = RtfBottom},
                             Gap(284),
                             {.Width = 1701, .Sides = RtfBottom}}},
                   v);
  Page.BoxRowWrite({.Runs = {Gap(5131 + 284), Label(2268, "(Ф.И.О.)", RtfAlignCentre, 12), Gap(284),
                             Label(1701, "(Подпись)", RtfAlignCentre, 12)}},
                   v);
  // 19: the note, then the page break; the title page has no foot.
  for (int i = 0; i < 3; ++i)
    Page.ParWrite(12);
  Small(Page, "<*> Указывается дата представления расчета лично главой крестьянского "
              "(фермерского) хозяйства или через представителя, при отправке по почте - дата "
              "отправки почтового отправления с описью вложения.");
  Page.PageWrite(2);
}

namespace {

const TFarmSection1Print Section1 = {
    .Heading = "Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
    .Edges = {3402, 3969, 5387, 6804, 8222, 9639},
    .Head = {{"Наименование показателя", 0, 3, 0, 1},
             {"Код строки", 0, 3, 1, 1},
             {"Страховые взносы на обязательное пенсионное страхование", 0, 1, 2, 3},
             {"Страховые взносы на обязательное медицинское страхование", 0, 3, 5, 1},
             {"за периоды, начиная с 2014 г.", 1, 2, 2, 1},
             {"за периоды 2010 - 2013 гг. <*>", 1, 1, 3, 2},
             {"на страховую пенсию", 2, 1, 3, 1},
             {"на накопительную пенсию", 2, 1, 4, 1}}};

using C = TFarmCellKind;

const TFarmListPrint Section2 = {
    .List = ListMembers,
    .Heading = "Раздел 2. Расчет начислений страховых взносов, подлежащих уплате за главу и "
               "членов крестьянского (фермерского) хозяйства ",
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
    .Cells = {{C::Number},
              {C::Names, {"П22_И0", "П22_И1", "П22_И2"}},
              {C::Text, {"П22_НС"}},
              {C::Text, {"П22_ГР"}},
              {C::Date, {"П22_Д1"}},
              {C::Date, {"П22_Д2"}},
              {C::Text, {"П22_СЧ"}, RtfAlignRight},
              {C::Text, {"П22_Ф"}, RtfAlignRight}},
    .TotalSpan = 6,
    .Totals = {8, 9}};

const TFarmListPrint Section3 = {
    .List = ListRazd3,
    .Heading = "Раздел 3. Суммы перерасчета страховых взносов с начала расчетного периода за "
               "главу и членов крестьянского (фермерского) хозяйства",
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
    .Totals = {9, 10, 11, 12},
    .TotalsSum = true,
    .BreakBefore = true,
    .ParAfter = true};

} // namespace

void CalcPrintWrite(TFarmMain &F, TRtfPage &Page) {
  TitlePageWrite(F, Page);
  FarmSection1PageWrite(F, Page, Section1);
  FarmListPagesWrite(F, Page, Section2);
  FarmListPagesWrite(F, Page, Section3);
}

} // namespace pfrfarmcalc15a
