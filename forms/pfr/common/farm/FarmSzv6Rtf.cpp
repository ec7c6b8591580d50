#include "forms/pfr/common/farm/FarmSzv6Rtf.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmSzv6.h"
#include "forms/pfr/common/legacy/LegacyRtf.h"
#include "forms/pfr/common/legacy/PackCheckCards.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

#include <QPushButton>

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

const std::vector<TRtfBlock> &ListPage() {
  static const std::vector<TRtfBlock> b = {
      BlockRow({Head(426, "№", 0, 10), Head(10081, "Фамилия имя отчество", 0, 10)}),
      BlockRow({CellText(426, "1", RtfAlignCentre, RtfSides),
                {10081, RtfSides, "", vListName, RtfAlignLeft, false, 20}}),
      BlockGap(10),
      BlockRow({{3544, RtfNoSides, "ИП", -1, RtfAlignLeft, true, 20},
                CellEmpty(6521),
                {10065, RtfNoSides, "", vName, RtfAlignCentre, true, 20}}),
      BlockRow({CellText(3544, "наименование должности руководителя", RtfAlignCentre, RtfTop),
                CellText(6521, "подпись", RtfAlignCentre, RtfTop),
                CellText(10065, "расшифровка подписи", RtfAlignCentre, RtfTop)}),
      BlockGap(10),
  };
  return b;
}

// The form page up to the information type, from the margin's 57 twips.
const std::vector<TRtfBlock> &FormHead() {
  // The "I" of "I квартал" and "I полугодие" is the Latin letter, as the form prints it.
  static const std::vector<TRtfBlock> b = {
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
      BlockGap(2),
      BlockRow({CellText(3302, "Регистрационный номер в ПФР"), CellValue(9537, vRegNumber)}),
      BlockGap(2),
      BlockRow({CellText(2420, "Наименование (краткое)"), CellValue(9537, vName)}),
      BlockGap(2),
      BlockRow({CellText(555, "ИНН"), CellValue(3179, vInn), CellText(3929, "КПП", RtfAlignCentre),
                CellEmpty(9537, RtfBottom)}),
      BlockGap(2),
      BlockRow({CellText(3929, "Код категории застрахованного лица"), CellValue(9537, vCategory)}),
      BlockGap(2),
      BlockRow({CellText(2794, "Дата представления в ПФР"), CellEmpty(9537, RtfBottom)}),
      BlockGap(2),
      BlockRow({CellText(9537, "Отчетный период:")}),
      BlockGap(2),
      BlockRow({CellText(925, "I квартал", RtfAlignLeft, RtfRight), Mark(1208, vMarks),
                CellText(2420, "I полугодие", RtfAlignLeft, RtfSideLines), Mark(2696, vMarks + 1),
                CellText(4120, "9 месяцев", RtfAlignLeft, RtfSideLines), Mark(4414, vMarks + 2),
                CellText(5002, "год:", RtfAlignCentre, RtfSideLines), Mark(5297, vMarks + 3),
                CellEmpty(9537, RtfLeft)}),
      BlockGap(2),
      BlockRow({CellText(1859, "Календарного года"),
                {3302, RtfBottom, "", vYear, RtfAlignLeft, false, 20},
                CellEmpty(9537)}),
      BlockGap(2),
      BlockRow({CellText(4120, "Отчетный период 2010 года: I полугодие", RtfAlignLeft, RtfRight),
                Mark(4414, vMarks + 4), CellText(5002, "год:", RtfAlignCentre, RtfSideLines),
                Mark(5297, vMarks + 5), CellEmpty(9537, RtfLeft)}),
      BlockGap(8),
  };
  return b;
}

// The type of information, from the margin's 108 twips.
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
      BlockRow({Head(340, "№ п/п", 1), HeadValue(1649, vStart, 1), HeadValue(2953, vEnd, 1),
                HeadValue(3860, vTerritory, 1), Head(4711, "Особые условия труда (код)", 1),
                Head(7203, "Исчисление страхового стажа"),
                Head(9634, "Условия для досрочного назначения трудовой пенсии")}),
      BlockRow({Head(340, "", 2), Head(1649, "", 2), Head(2953, "", 2), Head(3860, "", 2),
                Head(4711, "", 2), Head(5795, "основание (код)"),
                Head(7203, "дополнительные сведения"), Head(8138, "основание (код)"),
                Head(9634, "дополнительные сведения")}),
      BlockGap(8),
      BlockRow({{3114, RtfBottom, "ИП", -1, RtfAlignCentre, true, 20},
                CellEmpty(3248),
                {8408, RtfBottom, "", vName, RtfAlignCentre, true, 20},
                CellEmpty(8542),
                CellEmpty(9676, RtfBottom)}),
      BlockRow({CellText(3114, "(должность)", RtfAlignCentre, RtfTop, 6), CellEmpty(3248),
                CellText(8408, "(Ф.  И. О)", RtfAlignCentre, RtfTop, 6), CellEmpty(8542),
                CellText(9676, "(подпись)", RtfAlignCentre, RtfTop, 6)}),
      BlockGap(8),
  };
  return b;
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
                   const TSzv61Marks &Marks) {
  std::vector<std::string> v(vValues);
  v[vRegNumber] = F.Text("EditNumPFR");
  v[vName] = FarmHeadName(F);
  v[vListName] =
      F.Text("EditNamePlatF") + " " + F.Text("EditNamePlatI") + " " + F.Text("EditNamePlatO");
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

  TRtfHeadEdition head = LegacyRtfHead(540, "Приложение 1");
  head.WhiteAgain = true;
  Page.HeadWrite(head);
  // The list page.
  for (const char *line : {"Список застрахованных лиц, на которых предоставляются сведения",
                           "Наименование организации:"})
    Page.TextParWrite(line, {.Size = 24, .Align = RtfAlignCentre, .Font = Arial});
  Page.TextParWrite(
      v[vName],
      {.Size = 24, .Bold = true, .Align = RtfAlignCentre, .Underline = true, .Font = Arial});
  RtfBlocksWrite(Page, ListPage(), v, -108, Arial);
  Page.Put("\\pard \\ql \\li0\\ri0\\widctlpar\\faauto\\adjustright\\rin0\\lin0\\itap0 "
           "{\\fs1\\page\\par}");
  // The form page.
  RtfBlocksWrite(Page, FormHead(), v, -57, Arial);
  RtfBlocksWrite(Page, InfoType(), v, -108, Arial);
  RtfBlocksWrite(Page, FormBody(), v, -57, Arial);
  std::string par, format;
  RtfParBegin(true, 3, 0, 0, false, par);
  RtfCharFormat(false, false, true, Arial, true, 20, format);
  std::string tabs;
  for (int i = 0; i < 9; ++i)
    tabs += "\\tab ";
  Page.Put(par + format + RtfEscaped("Дата __________________") + tabs + RtfEscaped("МП") +
           "\\par }");
  Page.ParWrite(20);
  Page.EndWrite();
}

void FarmSzv61PrintRun(TFarmMain &F, QPushButton *Button) {
  if (F.Edition.Check && !F.Edition.Check(F))
    return;
  const TSzv61Marks marks = Szv61MarksOf(F.Text("EditYear"));
  F.setEnabled(false);
  if (Button)
    Button->setEnabled(false);
  const THeadVar &g = F.Host.Globals();
  RtfPrintRun({.FileName = PackPrintFileName(g.PathJob, F.Text("EditPachSZV61"), "SZV6.rtf"),
               .Viewer = g.Print},
              [&](TRtfPage &Page) { SZV61RtfWrite(F, Page, "ФЛ", marks); });
  F.setEnabled(true);
  if (Button) {
    Button->setEnabled(true);
    Button->setFocus();
  }
}

} // namespace pfrfarm
