#include "forms/pfr/PfrCalc13a/Print.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Captions.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/common/FormRazdel2.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace pfrcalc13a {

namespace {

using pfr::Boxes;
using pfr::Dot;
using pfr::Label;
using pfr::RowOf;
using pfr::Space;
using pfr::TBlock;
using pfr::TCalcRow21;
using pfr::TCalcRow3;
using pfr::THeader;
using pfr::Under;

// The caption the window shows on a control of its section pages; empty for none.
const char *Caption(const std::string &Control) {
  for (const pfr::TCalcCaption &c : Captions())
    if (Control == c.Control)
      return c.Caption;
  return "";
}

const char *const Rub = "(руб. коп.)";

// ---------------------------------------------------------------------------------------------
// The title page of the 2012 order: runs of boxes 283 and 284 wide in turn (First the width of
// the first box), values whole in one bold 8-point cell for the address.

enum : int {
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

TRtfRun Pairs(int Count, int Value, int First = 283) {
  return {.Count = Count, .Width = First, .Pairs = true, .Value = Value};
}
TRtfRun Side(int Width, const char *Text, int Sides, int Align = RtfAlignRight, int Size = 16) {
  return Label(Width, Text, Size, Align, Sides);
}
TRtfRun Address(int Width, int Value) {
  TRtfRun r = pfr::Wide(Width, Value);
  r.Size = 16;
  return r;
}
// A date's ten characters: two boxes, a point between side lines, two boxes, a point, four.
std::vector<TRtfRun> Date(int Value, int First) {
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
const TAddressRow AddressRows[] = {{"Регион", vRegion},
                                   {"Район", vDistrict},
                                   {"Город", vCity},
                                   {"Населенный пункт", vSettlement},
                                   {"Улица", vStreet}};

std::vector<TBlock> TitleBlocks() {
  constexpr int R = RtfRight, L = RtfLeft, T = RtfTop, B = RtfBottom, LR = RtfSideLines;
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
  top.Left = -57;
  b.push_back(pfr::BlockRow(top));
  b.push_back(pfr::BlockPar("Форма РСВ-1 ПФР", {.Size = 16, .Bold = true, .Align = RtfAlignRight}));
  b.push_back({.Kind = TBlock::Head});
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockPar("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(pfr::BlockPar(
      "по начисленным и уплаченным страховым взносам на обязательное пенсионное страхование в "
      "Пенсионный фонд Российской Федерации, страховым взносам на обязательное медицинское "
      "страхование в Федеральный фонд обязательного медицинского страхования плательщиками "
      "страховых взносов, производящими выплаты и иные вознаграждения физическим лицам",
      {.Size = 18, .Bold = true, .Align = RtfAlignCentre}));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockRow(RowOf(340, {Side(2013, "Номер корректировки", R), Pairs(3, vKorrect),
                                        Side(2835, "Отчетный период (код)", LR), Pairs(2, vPeriod),
                                        Side(2268, "Календарный год", LR), Pairs(4, vYear)})));
  b.push_back(pfr::BlockRow(RowOf(
      0, {Label(2863, "(000-исходная, 001 и т.д.-корректировка)", 12),
          Label(3402, "(03-1 квартал, 06-полугодие, 09-9 месяцев, 12-год)", 12), Space(3402)})));
  b.push_back(pfr::Gap);
  b.push_back(
      pfr::BlockRow(RowOf(340, {Side(9383, "Прекращение деятельности", R), Boxes(1, vLikvid)})));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockRow(RowOf(425, {pfr::Wide(9667, vFirmName)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, {Label(9667,
                      "наименование организации, обособленного подразделения / Ф. И. О. "
                      "индивидуального предпринимателя, физического лица",
                      12, RtfAlignCentre, T)})));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockRow(
      RowOf(340, {Side(879, "ИНН", R), Boxes(12, vINN, 255), Space(1048, L),
                  Side(1106, "Код по ОКАТО", R), Boxes(11, vOKATO, 255), Space(765, L)})));
  b.push_back(pfr::BlockRow(RowOf(340, {Side(879, "КПП", R), Boxes(9, vKPP, 255), Space(1813, L),
                                        Side(1106, "Код по ОКВЭД", R), Boxes(2, vOKVED, 255),
                                        Dot(vOKVED, 255), Boxes(2, vOKVED, 255), Dot(vOKVED, 255),
                                        Boxes(2, vOKVED, 255), Space(1530, L)})));
  b.push_back(
      pfr::BlockRow(RowOf(340, {Side(879, "ОГРН (ОГРНИП)", R), Boxes(15, vOGRN, 255), Space(283, L),
                                Side(1106, "Номер контактного телефона", R, RtfAlignRight, 12),
                                Boxes(14, vTel, 255)})));
  b.push_back(pfr::Gap);
  // The registration address, its rows 57 twips further left.
  const auto address = [&b](TRtfBoxRow Row) {
    Row.Left = -57;
    Row.ParAfter = 4;
    b.push_back(pfr::BlockRow(std::move(Row)));
  };
  address(RowOf(397, {Side(2098, "Почтовый индекс", R, RtfAlignLeft), Address(2634, vIndex),
                      Side(2057, "Адрес регистрации", L, RtfAlignCentre), Space(2967)}));
  for (const TAddressRow &a : AddressRows)
    address(RowOf(340, {Side(2114, a.Caption, R, RtfAlignLeft), Address(7638, a.Value)}));
  TRtfBoxRow house =
      RowOf(340, {Side(992, "Дом", R, RtfAlignCentre), Address(1496, vHouse),
                  Side(2244, "Корпус (строение)", LR, RtfAlignCentre), Address(1309, vBuilding),
                  Side(2091, "Квартира (офис)", LR, RtfAlignCentre), Address(1620, vFlat)});
  house.Left = -57;
  b.push_back(pfr::BlockRow(house));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockRow(RowOf(
      340, {Side(2580, "Количество застрахованных лиц", R), Pairs(6, vZFace),
            Side(2551, "Среднесписочная численность", LR), Pairs(6, vSrChisl), Space(1134, L)})));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockRow(
      RowOf(340, {Side(595, "На", R), Pairs(3, vPage, 284), Side(850, "страницах", L, RtfAlignLeft),
                  Side(5953, "с приложением подтверждающих документов или их копий на", R),
                  Pairs(3, vList, 284), Side(567, "листах", L, RtfAlignLeft)})));
  b.push_back(pfr::Gap);
  // The payer's half on the left, the fund's on the right.
  b.push_back(pfr::BlockRow(RowOf(
      0,
      {Label(5131, "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
             16, RtfAlignCentre, T | R, true),
       Label(4536, "Заполняется работником ПФР\nСведения о представлении расчета", 16,
             RtfAlignCentre, T | L, true)})));
  b.push_back(pfr::Divider);
  b.push_back(pfr::BlockRow(
      RowOf(0, {Space(595, R), Boxes(1, vPlat),
                Label(4252,
                      "1 - плательщик страховых взносов,\n2 - представитель плательщика "
                      "страховых взносов\n3 - правопреемник",
                      12, RtfAlignLeft, LR),
                Side(3118, "Данный расчет представлен (код)", LR), Pairs(2, vEmpty, 284),
                Space(851, L)})));
  b.push_back(pfr::Divider);
  b.push_back(pfr::BlockRow(
      RowOf(0, {Space(312, R), pfr::Wide(4536, vFIO1), Space(283, LR), Side(1984, "на", LR),
                Pairs(3, vEmpty, 284), Side(1701, "страницах", L, RtfAlignLeft)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, {Label(5131,
                      "(Ф.И.О. руководителя организации, индивидуального предпринимателя, "
                      "физического лица, представителя плательщика страховых взносов)",
                      12, RtfAlignCentre, R),
                Space(4536, L)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, {Space(312, R), pfr::Wide(4536, vUpolnUL), Space(283, LR), Space(4536, L)})));
  b.push_back(pfr::BlockRow(RowOf(
      0, {Label(5131, "(наименование организации, представителя плательщика страховых взносов)", 12,
                RtfAlignCentre, R),
          Side(3118, "с приложением подтверждающих", L), Space(1418)})));
  b.push_back(pfr::BlockRow(RowOf(0, {Space(5131, R), Side(3118, "документов или их копий на", LR),
                                      Pairs(3, vEmpty, 284), Side(567, "листах", L)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, pfr::Runs(Label(737, "Подпись", 16, RtfAlignCentre), Space(851, B),
                         Side(567, "Дата", R), Date(vDate, 284), Space(141, LR), Space(4536, L)))));
  b.push_back(pfr::BlockRow(RowOf(
      0, {Space(737), Label(851, "М.П.", 16, RtfAlignCentre, T), Space(3543, R), Space(4536, L)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, pfr::Runs(Space(170),
                         Label(4820,
                               "Документ, подтверждающий полномочия представителя плательщика "
                               "страховых взносов",
                               16, RtfAlignCentre),
                         Space(141, R), Side(1701, "Дата представления расчета <*>", LR),
                         Date(vClerkDate, 284)))));
  b.push_back(
      pfr::BlockRow(RowOf(0, {Space(170), pfr::Wide(4820, vDoc), Space(141, LR), Space(284, L),
                              Space(1701, B), Space(567), Space(1701, B), Space(283)})));
  b.push_back(pfr::BlockRow(
      RowOf(0, {Space(5131, R), Space(284, L), Label(1701, "(Ф.И.О.)", 12, RtfAlignCentre, T),
                Space(567), Label(1701, "(Подпись)", 12, RtfAlignCentre, T), Space(283)})));
  b.push_back(pfr::Gap);
  b.push_back(pfr::BlockPar(
      "<*> Указывается дата представления расчета лично или через представителя, при отправке "
      "по почте - дата отправки почтового отправления с описью вложения, при представлении в "
      "электронном виде - дата отправки, зафиксированная транспортным (почтовым) сервером.",
      {.Size = 14}));
  return b;
}

std::string AddressPart(const pfr::TCalcForm &F, const char *Key) {
  const auto &keys = AddressPartKeys;
  const auto at = std::find_if(keys.begin(), keys.end(),
                               [Key](const char *k) { return std::string(k) == Key; });
  return at == keys.end() ? std::string() : F.Address[size_t(at - keys.begin())];
}

std::vector<std::string> TitleValues(const pfr::TCalcPrint &p) {
  const pfr::TCalcForm &F = p.F;
  std::vector<std::string> v(vCount);
  v[vKorrect] = pfr::PaddedNumber(p.Text("EditNumKorrect"), 3);
  v[vPeriod] = pfr::PaddedNumber(F.PeriodCode(), 2);
  v[vYear] = pfr::PaddedNumber(p.Text("EditYear"), 4);
  std::string likvid;
  ComboCodeGet(F.ComboBoxLikvid, "", likvid);
  v[vLikvid] = RtfFilled(likvid, {.Length = 1, .Fill = ' ', .Left = true});
  v[vFirmName] = p.Text("EditFirmName");
  v[vINN] = p.InnBoxes();
  v[vOKATO] = RtfFilled(p.Text("EditOKATO"), {.Length = 11, .Fill = ' '});
  v[vKPP] = RtfFilled(p.Text("EditKPP"), {.Length = 9, .Fill = '-'});
  v[vOKVED] = RtfFilled(p.Text("EditOKVED"), {.Length = 8, .Fill = ' '});
  v[vOGRN] = RtfFilled(p.Text("EditOGRN"), {.Length = 15, .Fill = '-'});
  v[vTel] = RtfFilled(p.Text("EditTel"), {.Length = 14, .Fill = ' '});
  // The address parts as held, name and abbreviation with a blank between.
  const auto part = [&F](const char *Key) { return AddressPart(F, Key); };
  v[vIndex] = part("РИ");
  v[vRegion] = part("РРН") + " " + part("РРС");
  v[vDistrict] = part("РЙН") + " " + part("РЙС");
  v[vCity] = part("РГН") + " " + part("РГС");
  v[vSettlement] = part("РПН") + " " + part("РПС");
  v[vStreet] = part("РУН") + " " + part("РУС");
  v[vHouse] = part("РД");
  v[vBuilding] = part("РО");
  v[vFlat] = part("РК");
  v[vZFace] = pfr::PaddedNumber(p.Text("EditZ_Face"), 6);
  v[vSrChisl] = pfr::PaddedNumber(p.Text("EditSr_Chisl"), 6);
  v[vPage] = pfr::PaddedNumber(p.Text("EditPage"), 3);
  const std::string list = p.Text("EditList");
  v[vList] = list.empty() ? "   " : pfr::PaddedNumber(list, 3);
  v[vPlat] = StrOfInt(F.ComboBoxPlat->currentIndex() + 1);
  v[vFIO1] = p.Text("EditFIO1");
  v[vUpolnUL] = p.Text("EditUpolnUL");
  // The document's date, not the edit's text.
  v[vDate] = RtfFilled(YMDToDateText(F.Host.Globals().Date, ""), {.Length = 10, .Fill = ' '});
  v[vClerkDate] = "  .  .    ";
  v[vDoc] = p.Text("EditDoc");
  return v;
}

void TitlePage(pfr::TCalcPrint &p) {
  p.Title(TitleBlocks(), TitleValues(p), &pfr::PfrRtfPortrait2013);
}

// ---------------------------------------------------------------------------------------------
// Section 1: the window's row names, seven columns, rows of the last three months beside their
// shared name.

std::vector<pfr::TCalcRow1> Rows1() {
  using R = pfr::TCalcRow1;
  std::vector<R> rows;
  for (const char *code : {"100", "110", "111", "112", "113", "114", "120", "121", "130", "140",
                           "141", "142", "143", "144", "145", "150"}) {
    const std::string c = code;
    const bool month = (c >= "111" && c <= "113") || (c >= "141" && c <= "144");
    const char *name = Caption("LabelR1s" + c + (month ? "k1b" : "k1"));
    rows.push_back(
        {code, name, month ? R::Month : R::Plain, "MMMMM", c == "121" ? "RCCCC" : "RRRRR"});
  }
  return rows;
}

THeader Header1() {
  return {.Size = 16,
          .Rows = {{{2863, Caption("LabelR1sAk1"), 1},
                    {567, Caption("LabelR1sAk2"), 1},
                    {4990, Caption("LabelR1sAk3")},
                    {1247, Caption("LabelR1sAk7"), 1}},
                   {Under(2863),
                    Under(567),
                    {1247, Caption("LabelR1sBk3"), 1},
                    {1248, Caption("LabelR1sBk4"), 1},
                    {2495, Caption("LabelR1sBk5")},
                    Under(1247)},
                   {Under(2863),
                    Under(567),
                    Under(1247),
                    Under(1248),
                    {1247, Caption("LabelR1sCk5")},
                    {1248, Caption("LabelR1sCk6")},
                    Under(1247)}},
          .Columns = {2863, 567, 1247, 1248, 1247, 1248, 1247}};
}

// ---------------------------------------------------------------------------------------------
// Section 2.1: the block dialog's captions, groups of rows by person group.

const char *const Older = "1966 г.р. и старше";
const char *const Younger = "1967 г.р. и моложе";
const char *const Foreign = "иностранные граждане и лица без гражданства, временно "
                            "проживающие/пребывающие на территории РФ";
const char *const Paid = "Сумма выплат и иных вознаграждений, начисленных в пользу физических "
                         "лиц, в соответствии со статьей 7 Федерального закона от 24.07.2009 "
                         "№212-ФЗ и в соответствии с межгосударственными соглашениями";
const char *const Deducted = "Сумма расходов, принимаемых к вычету, в соответствии с частью 7 "
                             "статьи 8 Федерального закона от 24.07.2009 №212-ФЗ";
const char *const Above = "Суммы, превышающие предельную величину базы для начисления "
                          "страховых взносов, установленную статьей 8 Федерального закона от "
                          "24.07.2009 №212-ФЗ";
const char *const Base240 = "База для начисления страховых взносов на обязательное пенсионное "
                            "страхование";
const char *const Charged250 = "Начислено страховых взносов на обязательное пенсионное "
                               "страхование";

// Three rows of one name by person group: the Group-th of the four groups of rows 201 to 233.
std::vector<TCalcRow21> ByAge(int Group, const char *Name) {
  static const char *const rows[] = {"201", "202", "203", "211", "212", "213",
                                     "221", "222", "223", "231", "232", "233"};
  const char *const parts[] = {Older, Younger, Foreign};
  std::vector<TCalcRow21> r;
  for (int i = 0; i < 3; ++i) {
    const char *c = rows[Group * 3 + i];
    r.push_back({c, c, Name, false, parts[i]});
  }
  return r;
}

pfr::TCalcGroups21 Groups21() {
  std::vector<TCalcRow21> pension;
  const char *const names[] = {Paid,
                               "Суммы, не подлежащие обложению страховыми взносами в "
                               "соответствии со статьей 9 Федерального закона от 24.07.2009 "
                               "№212-ФЗ и в соответствии с межгосударственными соглашениями",
                               Deducted, Above};
  for (int g = 0; g < 4; ++g) {
    const std::vector<TCalcRow21> rows = ByAge(g, names[g]);
    pension.insert(pension.end(), rows.begin(), rows.end());
  }
  pension.insert(
      pension.end(),
      {{"240", "240", Base240, false,
        "на финансирование страховой части трудовой пенсии (с.201+с.203-с.211-с.213- "
        "с.221-с.223-с.231-с.233)"},
       {"241", "241", Base240, false,
        "на финансирование накопительной части трудовой пенсии (с.202-с.212-с.222-с.232)"},
       {"250", "250", Charged250, true, "на финансирование страховой части трудовой пенсии"},
       {"251", "251", Charged250, true, "на финансирование накопительной части трудовой пенсии"},
       {"252", "252", Charged250, true,
        "с сумм, превышающих предельную величину базы для начисления страховых взносов"},
       {"260", "260",
        "Количество физических лиц, с выплат которым начислены страховые взносы в соответствии с "
        "тарифом, всего (чел.)"},
       {"261", "261",
        "в том числе количество физических лиц, выплаты которым превысили предельную величину "
        "базы для начисления страховых взносов  (чел.)"}});
  return {{"На обязательное пенсионное страхование", pension},
          {"На обязательное медицинское страхование",
           {{"271", "271", Paid},
            {"272", "272",
             "Суммы, не подлежащие обложению страховыми взносами в соответствии с частями 1, 2 "
             "статьи 9 Федерального закона от 24.07.2009 №212-ФЗ и в соответствии с "
             "межгосударственными соглашениями"},
            {"273", "273", Deducted},
            {"274", "274", Above},
            {"275", "275",
             "База для начисления страховых взносов на обязательное медицинское страхование "
             "(с.271-с.272-с.273-с.274)"},
            {"276", "276", "Начислено страховых взносов на обязательное медицинское страхование",
             true}}}};
}

const THeader Header21{.Size = 12,
                       .Rows = {{{4564, "Наименование показателя", 1},
                                 {567, "Код строки", 1},
                                 {1134, "Всего с начала расчетного периода", 1},
                                 {3402, "В том числе за последние три месяца отчетного периода"}},
                                {Under(4564),
                                 Under(567),
                                 Under(1134),
                                 {1134, "1 месяц"},
                                 {1134, "2 месяц"},
                                 {1134, "3 месяц"}}},
                       .Columns = {4564, 567, 1134, 1134, 1134, 1134}};

bool TariffKnown(const std::string &Code) { return pfr::TariffCodeKnownIn(Razdel2Edition(), Code); }

// Sections 2.2 and 2.3: six rows by the window's captions, the last a count.
pfr::TCalcSection22 Section22(const char *Ok, const char *Prefix, const std::string &Section,
                              std::vector<const char *> Rows) {
  pfr::TCalcSection22 t{.Ok = Ok,
                        .Prefix = Prefix,
                        .Caption = Caption("Label" + Section + "a1"),
                        .Footnote = Caption("Label" + Section + "down0"),
                        .Rows = std::move(Rows)};
  for (const char *row : t.Rows)
    t.Names.push_back(Caption("Label" + Section + "s" + row + "k1"));
  const std::string head = "Label" + Section + "s00";
  t.Head = {{{4281, Caption(head + "0k1"), 1},
             {850, Caption(head + "0k2"), 1},
             {1134, Caption(head + "0k3"), 1},
             {3402, Caption(head + "0k4")}},
            {Under(4281),
             Under(850),
             Under(1134),
             {1134, Caption(head + "1k4")},
             {1134, Caption(head + "1k5")},
             {1134, Caption(head + "1k6")}}};
  return t;
}

// ---------------------------------------------------------------------------------------------
// Section 3: eight subsections, each on a page of its own when its box is ticked.

void Heading(pfr::TCalcPrint &p, const std::string &Label, int Size) {
  if (Label.empty())
    return;
  p.Par(Caption(Label), Size, true, RtfAlignCentre);
  pfr::RtfParWrite(p.P);
}

// The page of a subsection: its box, heading, title and subtitle labels (empty: none).
template <class TBody>
void Page3(pfr::TCalcPrint &p, const std::string &Section, const std::string &Heading0,
           const std::string &Title, const std::string &Subtitle,
           const std::vector<std::string> &Footnotes, TBody Body) {
  if (!p.F.Ticked(Section + "ok"))
    return;
  p.PageBegin();
  Heading(p, Heading0, 20);
  Heading(p, Title, 18);
  Heading(p, Subtitle, 18);
  Body();
  p.PageEnd(1, Footnotes);
}

// A table of indicator rows: the section, the column suffix ("k", "c"), the value columns,
// the rows' forms by row digit.
struct TIndicators {
  const char *Section, *Mid;
  std::vector<std::string> Columns;
  std::vector<const char *> Forms;
};

void IndicatorRows(pfr::TCalcPrint &p, const THeader &H, const TIndicators &T, size_t From,
                   size_t To) {
  const std::string s = T.Section;
  const std::string line = s.substr(1, 2);
  for (size_t d = From; d < To; ++d) {
    const std::string code = line + StrOfInt(int32_t(d + 1));
    std::vector<std::string> keys;
    for (const std::string &c : T.Columns)
      keys.push_back(s + "s" + code + T.Mid + c);
    const std::string name = Caption("Label" + s + "s" + code + T.Mid + "1");
    const TCalcRow3 row{code.c_str(), name.c_str(), T.Forms[d]};
    p.Row3(H, row, keys, true);
  }
}

// Six columns: the total and the last three months.
THeader HeaderA(const std::string &Section) {
  const std::string l = "Label" + Section + "s_k";
  return {.Size = 16,
          .Rows = {{{4281, Caption(l + "1"), 1},
                    {850, Caption(l + "2"), 1},
                    {1134, Caption(l + "3"), 1},
                    {3402, Caption(l + "456")}},
                   {Under(4281),
                    Under(850),
                    Under(1134),
                    {1134, Caption(l + "4")},
                    {1134, Caption(l + "5")},
                    {1134, Caption(l + "6")}}},
          .Columns = {4281, 850, 1134, 1134, 1134, 1134}};
}
// Four columns: two periods; the head labels by their names without the column number.
THeader HeaderB(const std::string &Head) {
  return {.Size = 16,
          .Rows = {{{4281, Caption(Head + "1")},
                    {850, Caption(Head + "2")},
                    {2268, Caption(Head + "3")},
                    {2268, Caption(Head + "4")}}},
          .Columns = {4281, 850, 2268, 2268}};
}

// The indicator pages under their heading, title and subtitle labels; a register entry (rows
// 345, 385) closes 3.4 and 3.8.
void Indicators(pfr::TCalcPrint &p, const TIndicators &T, const THeader &H,
                const std::array<const char *, 3> &Labels) {
  const std::string s = T.Section;
  Page3(p, s, Labels[0], Labels[1], Labels[2], {Caption("Label" + s + "down0")}, [&] {
    pfr::HeaderWrite(p.P, H);
    const bool entry = T.Forms.back() == std::string("TT");
    IndicatorRows(p, H, T, 0, T.Forms.size() - (entry ? 1 : 0));
    if (!entry)
      return;
    pfr::RtfParWrite(p.P);
    const std::string last =
        "Label" + s + "s" + s.substr(1, 2) + StrOfInt(int32_t(T.Forms.size())) + T.Mid;
    pfr::RowWrite(p.P, 284,
                  {{.Width = 5131, .Sides = RtfRight | RtfBottom},
                   {.Width = 2268, .Text = Caption(last + "3")},
                   {.Width = 2268, .Text = Caption(last + "4")}});
    IndicatorRows(p, H, T, T.Forms.size() - 1, T.Forms.size());
  });
}

// The pieces of Text between the separators.
std::vector<std::string> Pieces(std::string Text, char Separator) {
  std::vector<std::string> r;
  std::string head;
  bool more = true;
  while (more) {
    more = StrSplitChar(head, Text, Separator);
    r.push_back(head);
  }
  return r;
}

// A 3.1 list of dates: the first character separates the YYYYMMDD dates after it; a piece that
// is no date prints as held.
std::string DateLines(const std::string &Text) {
  if (Text.size() < 2)
    return "";
  std::string r;
  for (const std::string &d : Pieces(Text.substr(1), Text[0]))
    r += (r.empty() ? "" : "\n") + YMDToDateText(d, d);
  return r;
}

const THeader Header31{
    .Size = 14,
    .Rows = {{{271, "№ п/п", 1},
              {2375, "Фамилия, имя, отчество", 1},
              {2330, "Справка учреждения медико-социальной экспертизы, ВТЭК"},
              {4772, "Суммы выплат и иных вознаграждений по каждому физическому лицу - инвалиду "
                     "(руб.)"}},
             {Under(271),
              Under(2375),
              {1198, "Дата выдачи", 1},
              {1132, "Дата окончания действия", 1},
              {1408, "Всего с начала расчетного периода", 1},
              {3364, "В том числе за последние три месяца отчетного периода"}},
             {Under(271),
              Under(2375),
              Under(1198),
              Under(1132),
              Under(1408),
              {1123, "1 месяц"},
              {1107, "2 месяц"},
              {1134, "3 месяц"}}},
    .Columns = {271, 2375, 1198, 1132, 1408, 1123, 1107, 1134},
    .Height = 0};
const char *const Payments31[] = {"R31_У", "R31_1", "R31_2", "R31_3"};

void Page31(pfr::TCalcPrint &p) {
  Page3(p, "R31", "LabelR31a", "LabelR31b", "", {Caption("LabelR31c")}, [&p] {
    pfr::HeaderWrite(p.P, Header31);
    const TRowStore &s = p.F.List31->Store();
    const std::vector<int> &w = Header31.Columns;
    int n = 0;
    for (int row : s.Order()) {
      const std::string name =
          StrTrim(s.Value(row, "R31_Ф") + " " +
                  StrTrim(s.Value(row, "R31_И") + " " + StrTrim(s.Value(row, "R31_О"))));
      pfr::TCells cells = {
          {.Width = w[0], .Text = StrOfInt(++n)},
          {.Width = w[1], .Text = name, .Align = RtfAlignLeft},
          {.Width = w[2], .Text = DateLines(s.Value(row, "R31_Д1")), .Lines = true},
          {.Width = w[3], .Text = DateLines(s.Value(row, "R31_Д2")), .Lines = true}};
      for (size_t a = 0; a < std::size(Payments31); ++a)
        cells.push_back({.Width = w[a + 4],
                         .Text = pfr::Formed(pfr::TForm::Money, s.Value(row, Payments31[a])),
                         .Align = RtfAlignRight});
      for (pfr::TCell &c : cells)
        c.Bold = true;
      pfr::RowWrite(p.P, 0, cells);
    }
    pfr::TCells total = {{.Width = 4976, .Text = "Итого выплат", .Align = RtfAlignRight}};
    for (size_t a = 0; a < std::size(Payments31); ++a)
      total.push_back({.Width = w[a + 4],
                       .Text = pfr::Formed(pfr::TForm::Money, p.F.List31->Total(Payments31[a])),
                       .Align = RtfAlignRight});
    for (pfr::TCell &c : total)
      c.Bold = true;
    pfr::RowWrite(p.P, 0, total);
  });
}

void Page35(pfr::TCalcPrint &p) {
  std::vector<std::string> notes;
  for (const char *d : {"0", "1", "2", "3", "4"})
    notes.push_back(Caption(std::string("LabelR35down") + d));
  notes.push_back("");
  notes.push_back(Caption("LabelR35down6"));
  Page3(p, "R35", "LabelR35a0", "LabelR35a1", "LabelR35a3", notes, [&p] {
    // The register's values as typed.
    p.Activities({.HeadSize = 16,
                  .Register = Caption("LabelR35s351k1"),
                  .Date = Caption("LabelR35s351k3"),
                  .Number = Caption("LabelR35s351k4"),
                  .Ticked = true,
                  .Trimmed = false});
  });
}

// 3.6: three rows of texts as typed, only trimmed, under the memo's lines.
void Page36(pfr::TCalcPrint &p) {
  std::vector<std::string> memo;
  for (const std::string &line : Pieces(MemoR36Text, '\n'))
    memo.push_back(StrTrim(line));
  Page3(p, "R36", "LabelR36a", "LabelR36b", "", memo, [&p] {
    pfr::HeaderWrite(p.P, {.Size = 16,
                           .Rows = {{{5698, Caption("LabelR36sAk1")},
                                     {1134, Caption("LabelR36sAk2")},
                                     {2835, Caption("LabelR36sAk3")}}},
                           .Columns = {5698, 1134, 2835},
                           .Left = 0});
    for (const char *code : {"361", "362", "363"})
      pfr::RowWrite(p.P, 284,
                    {{.Width = 5698,
                      .Text = Caption(std::string("LabelR36s") + code + "k1"),
                      .Align = RtfAlignLeft},
                     {.Width = 1134, .Text = code},
                     {.Width = 2835,
                      .Text = p.F.Cell(std::string("R36s") + code + "k3"),
                      .Align = RtfAlignRight,
                      .Size = 18,
                      .Bold = true}},
                    16, 0);
  });
}

void Section3(pfr::TCalcPrint &p) {
  Page31(p);
  Indicators(p, {"R32", "k", {"3", "4", "5", "6"}, {"CCCC", "CCCC", "SSSS"}}, HeaderA("R32"),
             {"LabelR32a0", "LabelR32a1", ""});
  Indicators(p,
             {"R33", "k", {"3", "4", "5", "6"}, {"CCCC", "CCCC", "SSSS", "MMMM", "MMMM", "SSSS"}},
             HeaderA("R33"), {"LabelR33a0", "LabelR33a1", "LabelR33a3"});
  Indicators(p, {"R34", "k", {"3", "4"}, {"CC", "CC", "SS", "CC", "TT"}}, HeaderB("LabelR34s_k"),
             {"LabelR34a0", "LabelR34a1", "LabelR34a3"});
  Page35(p);
  Page36(p);
  Indicators(p, {"R37", "c", {"3", "4"}, {"CC", "CC", "CC", "CC", "SS"}}, HeaderB("LabelR37s_c"),
             {"LabelR37a", "LabelR37b", "LabelR37d"});
  Indicators(p, {"R38", "c", {"3", "4"}, {"CC", "CC", "SS", "CC", "TT"}}, HeaderB("LabelR38sAc"),
             {"LabelR38a0", "LabelR38a1", "LabelR38a3"});
}

// ---------------------------------------------------------------------------------------------
// Section 4 of 2013: ten columns, the pension contributions of the insurance part with those
// above the base limit, the funded part, the two additional tariffs, the medical ones.

const char *const Part58 = "в соответствии с частью %1 статьи 58.3 Федерального закона от 24 "
                           "июля 2009 г. №212-ФЗ";
std::string PartOf(const char *Part) {
  std::string t = Part58;
  t.replace(t.find("%1"), 2, Part);
  return t;
}

THeader Header4() {
  static const std::string part1 = PartOf("1"), part2 = PartOf("2");
  return {.Size = 16,
          .Rows = {{{595, "№ п/п", 1},
                    {1134, "Основание для доначисления страховых взносов<*>", 1},
                    {1134, "Период, за который выявлены и доначислены страховые взносы", 1},
                    {6804, "Сумма доначисленных страховых взносов (руб. коп.)"}},
                   {Under(595),
                    Under(1134),
                    Under(1134),
                    {5670, "страховые взносы на обязательное пенсионное страхование"},
                    {1134, "страховые взносы на обязательное медицинское страхование", 1}},
                   {Under(595),
                    Under(1134),
                    {567, "год", 1},
                    {567, "месяц", 1},
                    {2268, "страховая часть"},
                    {1134, "накопительная часть", 1},
                    {2268, "по дополнительному тарифу для отдельных категорий плательщиков "
                           "страховых взносов"},
                    Under(1134)},
                   {Under(595),
                    Under(1134),
                    Under(567),
                    Under(567),
                    {1134, "всего"},
                    {1134, "в том числе с сумм, превышающих предельную величину базы для "
                           "начисления страховых взносов"},
                    Under(1134),
                    {1134, part1.c_str()},
                    {1134, part2.c_str()},
                    Under(1134)}},
          .Columns = {595, 1134, 567, 567, 1134, 1134, 1134, 1134, 1134, 1134}};
}

pfr::TCalcPrintEdition EditionMake() {
  pfr::TCalcPrintEdition r;
  r.FileName = "RSV1.RTF";
  r.PageHead = pfr::RtfPageHeadWrite2013;
  r.TitlePage = TitlePage;
  r.Head = &pfr::PfrRtfPortrait2013;
  r.FootnoteSize = 16;
  r.Rows1 = Rows1();
  r.Header1 = Header1();
  r.Layout1 = {.Name = 2863,
               .Common = 1445,
               .Month = 1418,
               .Code = 567,
               .Values = {1247, 1248, 1247, 1248, 1247},
               .NameSize = 16,
               .UnitSize = 16,
               .FootGap = 0};
  r.TariffKnown = TariffKnown;
  r.Groups21 = Groups21();
  r.CountRows21 = {"260", "261"};
  r.Caption21 = "2.1. Расчет страховых взносов по тарифу";
  r.Header21 = Header21;
  r.Footnotes21 = {};
  r.Layout21 = {.UnitSize = 12, .NameSize = 14, .CodeSize = 14, .ValueSize = 16, .FootGap = 0};
  r.Sections22 = {Section22("R22ok", "R22s", "R22", {"280", "281", "282", "283", "284", "285"}),
                  Section22("R23ok", "R23s", "R23", {"290", "291", "292", "293", "294", "295"})};
  r.Section3 = Section3;
  r.Title4 = Caption("LabelR4a");
  r.Header4 = Header4();
  r.Lead4 = {"R4_Осн"};
  r.Amounts4 = {"R4_ПФс", "R4_ПФс568000", "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ОМС"};
  r.Size4 = 18;
  r.Total4 = "Итого доначислено";
  r.TotalLeadSides = RtfTop | RtfRight;
  r.Footnotes4 = {Caption("LabelR4down0"), Caption("LabelR4down1")};
  r.Title5 = Caption("LabelR5a");
  r.Layout5 = {.HeadSize = 14,
               .CertificateAlign = RtfAlignLeft,
               .RegisterSize = 14,
               .Name501 = Caption("LabelR5s501k1"),
               .Name501Size = 14,
               .RegisterLeadSides = RtfRight | RtfBottom};
  r.Footnotes5 = {Caption("LabelR5down0"), "", Caption("LabelR5down1")};
  return r;
}

} // namespace

const pfr::TCalcPrintEdition &PrintEdition() {
  static const pfr::TCalcPrintEdition e = EditionMake();
  return e;
}

void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PrintEdition()); }

} // namespace pfrcalc13a
