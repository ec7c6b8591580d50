#include "forms/fss/FssCalc17b/Print.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/common/FssPrint.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace fsscalc17b {

namespace {

using fss::TPrintCell;
using fss::TPrintRow;
using TValues = std::map<std::string, std::string>;

std::string V(const TValues &Values, const std::string &Key) {
  auto it = Values.find(Key);
  return it == Values.end() ? std::string() : it->second;
}

TPrintCell Name(int Width, const std::string &Text) { return {Width, Text}; }
TPrintCell Mid(int Width, const std::string &Text, int Size = 16) {
  return {Width, Text, RtfAlignCentre, Size};
}

// Table 1: the rows with their captions; rows 1 to 4 have the quarter's months.
const std::pair<const char *, const char *> Table1Rows[] = {
    {"1", "Сумма выплат и иных вознаграждений"},
    {"2", "Суммы, не подлежащие начислению страховых взносов"},
    {"3", "База для начисления страховых взносов"},
    {"4", "в том числе: сумма выплат в пользу работающих инвалидов"},
    {"5", "Размер страхового тарифа в соответствии с классом профессионального риска (%)"},
    {"6", "Размер скидки к страховому тарифу (%)"},
    {"7", "Размер надбавки к страховому тарифу (%)"},
    {"8", "Дата установления надбавки (скидки) к страховому тарифу"},
    {"9", "Размер страхового тарифа с учетом скидки (надбавки) (%)"},
};

// Table 2: the left half rows 1 to 11, the right half rows 12 to 20, each a caption and a key.
struct TSide {
  const char *Code, *Caption, *Key;
};
const TSide Table2Left[] = {
    {"1", "Задолженность за плательщиком страховых взносов на начало расчетного периода", "T7s1c3"},
    {"1.1", "Задолженность за территориальным органом Фонда на начало расчетного периода",
     "T7s1_1c3"},
    {"2", "Начислено страховых взносов", "T7s2c3"},
    {"", "на начало отчетного периода", "T7s2c1d1"},
    {"", "за последние три месяца отчетного периода", "T7s2c1d2"},
    {"", "1 месяц", "T7s2c1Sym1"},
    {"", "2 месяц", "T7s2c1Sym2"},
    {"", "3 месяц", "T7s2c1Sym3"},
    {"3", "Начислено страховых взносов по актам проверок", "T7s3c3"},
    {"4", "Начислено страховых взносов по решениям", "T7s4c3"},
    {"5", "Не принятые к зачету расходы", "T7s5c3"},
    {"6", "Получено от территориального органа Фонда", "T7s6c3"},
    {"7", "Возврат излишне уплаченных страховых взносов", "T7s7c3"},
    {"8", "Всего", "T7s8c3"},
    {"9", "Задолженность за территориальным органом Фонда на конец отчетного периода", "T7s9c3"},
    {"10", "в том числе за счет превышения расходов", "T7s10c3"},
    {"11", "за счет переплаты страховых взносов", "T7s11c3"},
};
const TSide Table2Right[] = {
    {"12", "Задолженность за территориальным органом Фонда на начало расчетного периода",
     "T7s12c3"},
    {"13", "в том числе за счет превышения расходов", "T7s13c3"},
    {"14", "за счет переплаты страховых взносов", "T7s14c3"},
    {"14.1", "Задолженность за плательщиком на начало расчетного периода", "T7s14_1c3"},
    {"15", "Расходы по обязательному социальному страхованию", "T7s15c3"},
    {"", "на начало отчетного периода", "T7s15c1d1"},
    {"", "за последние три месяца отчетного периода", "T7s15c1d2"},
    {"", "1 месяц", "T7s15c1Sym1"},
    {"", "2 месяц", "T7s15c1Sym2"},
    {"", "3 месяц", "T7s15c1Sym3"},
    {"16", "Уплачено страховых взносов", "T7s16c3"},
    {"", "на начало отчетного периода", "T7s16c1d1"},
    {"", "за последние три месяца отчетного периода", "T7s16c1d2"},
    {"17", "Списанная сумма задолженности плательщика", "T7s17c3"},
    {"18", "Всего", "T7s18c3"},
    {"19", "Задолженность за плательщиком на конец отчетного периода", "T7s19c3"},
    {"20", "в том числе недоимка", "T7s20c3"},
};

const char *const Table3Rows[] = {
    "Временная нетрудоспособность",
    "из них: в пользу работающих по внешнему совместительству",
    "Отпуск для санаторно-курортного лечения",
    "Единовременные страховые выплаты",
    "из них: в пользу работающих по внешнему совместительству",
    "Ежемесячные страховые выплаты",
    "Оплата дополнительных расходов на медицинскую, социальную и профессиональную реабилитацию",
    "из них: в пользу работающих по внешнему совместительству",
    "Финансирование предупредительных мер",
    "Всего",
    "Кроме того: не принятые к зачету расходы",
};
const char *const Table4Rows[] = {
    "Количество страховых случаев",
    "из них: со смертельным исходом",
    "Количество случаев, связанных только с временной нетрудоспособностью",
    "Всего пострадавших (застрахованных)",
    "из них: со смертельным исходом",
};

// The title page's values, in the order the rows below name them.
enum TTitleValue : int {
  tvCorrection,
  tvPeriod, // period code, "/", request number
  tvYear,
  tvLiquidation,
  tvName,
  tvINN,
  tvOKVED,
  tvKPP,
  tvBudget,
  tvOGRN,
  tvPhone,
  tvPostal,
  tvRegion,
  tvDistrict,
  tvCity,
  tvStreet,
  tvHouse,
  tvBuilding,
  tvFlat,
  tvHeadcount,
  tvPages,
  tvDisabled,
  tvSheets,
  tvHarmful,
  tvSigner,
  tvBoss,
  tvDate,
  tvAuthority,
  tvCount
};

std::string Trim(const TValues &Values, const std::string &Key) { return StrTrim(V(Values, Key)); }
std::string Int(const TValues &Values, const std::string &Key) {
  return StrOfInt(IntOfStr(Trim(Values, Key)));
}
std::string Joined(const std::string &A, const std::string &B) { return A + " " + StrTrim(B); }

std::vector<std::string> TitleValuesOf(const TValues &Values) {
  std::vector<std::string> v(tvCount);
  const std::string request = Trim(Values, "МЕЖ");
  v[tvCorrection] = StrPadLeft(Int(Values, "НКР"), '0', 3);
  v[tvPeriod] = StrPadLeft(Int(Values, "ПЕР"), '0', 2) + "/" +
                (request.empty() ? "  " : StrPadLeft(Int(Values, "МЕЖ"), '0', 2));
  v[tvYear] = StrPadLeft(Int(Values, "Year"), '0', 4);
  v[tvLiquidation] = V(Values, "LIKV").empty() ? "" : "Л";
  v[tvName] = Trim(Values, "NAME");
  std::string inn = Trim(Values, "INN");
  if (inn.size() < 10)
    inn += std::string(10 - inn.size(), ' ');
  v[tvINN] = StrPadLeft(inn, '0', 12);
  v[tvOKVED] = (Trim(Values, "R2OKVED") + std::string(8, ' ')).substr(0, 8);
  v[tvKPP] = (Trim(Values, "KPP") + std::string(9, ' ')).substr(0, 9);
  v[tvBudget] = Trim(Values, "Budv");
  std::string ogrn = Trim(Values, "OGRN");
  if (ogrn.size() < 13)
    ogrn += std::string(13 - ogrn.size(), ' ');
  v[tvOGRN] = StrPadLeft(ogrn, '0', 15);
  v[tvPhone] = (Trim(Values, "TelIsp") + std::string(15, ' ')).substr(0, 15);
  v[tvPostal] = Trim(Values, "РИ");
  v[tvRegion] = Joined(V(Values, "РРН"), V(Values, "РРС"));
  v[tvDistrict] = Joined(V(Values, "РЙН"), V(Values, "РЙС"));
  v[tvCity] = Joined(Joined(V(Values, "РГН"), V(Values, "РГС")),
                     Joined(V(Values, "РПН"), V(Values, "РПС")));
  v[tvStreet] = Joined(V(Values, "РУН"), V(Values, "РУС"));
  v[tvHouse] = Trim(Values, "РД");
  v[tvBuilding] = Trim(Values, "РО");
  v[tvFlat] = Trim(Values, "РК");
  v[tvHeadcount] = Int(Values, "ЧСЛ");
  v[tvPages] = StrPadLeft(Int(Values, "СТЦ"), '0', 3);
  v[tvDisabled] = Int(Values, "ИНВ");
  v[tvSheets] = StrPadLeft(Int(Values, "ДКУ"), '0', 3);
  v[tvHarmful] = Int(Values, "ВРУС");
  v[tvSigner] = Trim(Values, "Upoln");
  v[tvBoss] = Trim(Values, "БОСС");
  v[tvDate] = (YMDToDateText(V(Values, "DocDate"), "") + std::string(10, ' ')).substr(0, 10);
  v[tvAuthority] = v[tvSigner] == "2" ? Trim(Values, "УЛЧ") : "";
  return v;
}

// Runs of the title page's rows.
TRtfRun Lab(int Width, const std::string &Text, int Sides = RtfNoSides, int Align = RtfAlignRight,
            int Size = 16) {
  return {
      .Width = Width, .Sides = Sides, .Text = Text, .Align = Align, .Size = Size, .Bold = false};
}
TRtfRun Gap(int Width, int Sides = RtfNoSides) { return {.Width = Width, .Sides = Sides}; }
TRtfRun Box(int Count, int Value, int Width = 284, int Sides = RtfSides) {
  return {.Count = Count, .Width = Width, .Sides = Sides, .Value = Value};
}
TRtfRun Field(int Width, int Value) { return {.Width = Width, .Sides = RtfSides, .Value = Value}; }
// Ten cells of a date "DD.MM.YYYY": its points fall into the two open cells.
std::vector<TRtfRun> DateCells(int Value) {
  const TRtfRun open{.Sides = RtfSideLines, .Value = Value};
  return {Box(2, Value), open, Box(2, Value), open, Box(4, Value)};
}
std::vector<TRtfRun> Runs(std::initializer_list<std::vector<TRtfRun>> Parts) {
  std::vector<TRtfRun> all;
  for (const auto &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

const int L = RtfLeft, R = RtfRight, T = RtfTop, Bt = RtfBottom, LR = RtfSideLines;

void TitlePageWrite(fss::TFssPrint &P, const TValues &Values) {
  TRtfPage &page = P.Page;
  std::vector<std::string> v = TitleValuesOf(Values);
  for (const char *line :
       {"Приложение 1", "к приказу Фонда социального страхования",
        "Российской Федерации от 26.09.2016 №381", "(в ред. приказа ФСС РФ от 07.06.2017 №275)"})
    page.TextParWrite(line, {.Size = 12, .Align = RtfAlignRight});
  for (const char *line :
       {"Представляется на бумажном носителе не позднее 20-го числа календарного",
        "месяца, следующего за отчетным периодом, в территориальный орган",
        "Фонда социального страхования Российской Федерации"})
    page.TextParWrite(line, {.Size = 12});
  page.TextParWrite("Форма-4 ФСС", {.Size = 18, .Bold = true, .Align = RtfAlignRight});
  P.HeadWrite(true, true);
  page.TextParWrite("РАСЧЕТ", {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  page.TextParWrite(
      "по начисленным и уплаченным страховым взносам на обязательное социальное страхование "
      "от несчастных случаев на производстве и профессиональных заболеваний, а также по "
      "расходам на выплату страхового обеспечения",
      {.Size = 16, .Bold = true, .Align = RtfAlignCentre});
  const auto row = [&](int Height, std::vector<TRtfRun> R, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(R), ParAfter}, v);
  };
  row(340, {Lab(1729, "Номер корректировки", R), Box(3, tvCorrection),
            Lab(2835, "Отчетный период (код)", LR), Box(5, tvPeriod),
            Lab(1701, "Календарный год", LR), Box(4, tvYear)});
  row(0,
      {Lab(2580, "(000-исходная, 001 и т.д.-номер корректировки)", RtfNoSides, RtfAlignCentre, 12),
       Gap(283),
       Lab(4536,
           "(03 - I кв.; 06 - полугодие; 09 - 9 месяцев; 12 - год/01, 02 и т.д. - при "
           "обращении за выделением необходимых средств на выплату страхового обеспечения)",
           RtfNoSides, RtfAlignCentre, 12)});
  row(284, {Lab(9384, "Прекращение деятельности", R), Box(1, tvLiquidation, 283)}, 12);
  row(340, {{.Width = 9667, .Sides = RtfSides, .Text = v[tvName]}});
  page.TextParWrite("(полное наименование организации, обособленного подразделения / Ф.И.О. "
                    "индивидуального предпринимателя, физического лица)",
                    {.Size = 12, .Align = RtfAlignCentre});
  page.ParWrite();
  const TRtfRun okvedOpen{.Sides = LR, .Value = tvOKVED};
  row(340,
      {Lab(1162, "ИНН", R, RtfAlignCentre), Box(12, tvINN), Gap(1135, L),
       Lab(1701, "Код по ОКВЭД", R, RtfAlignCentre), Box(2, tvOKVED), okvedOpen, Box(2, tvOKVED),
       okvedOpen, Box(2, tvOKVED)},
      12);
  row(340, {Lab(1162, "КПП", R, RtfAlignCentre), Box(9, tvKPP), Gap(1987, L), Gap(1134),
            Lab(2271, "Бюджетная организация", R, RtfAlignLeft), Box(1, tvBudget), Gap(284, L)});
  row(0,
      {Gap(5705), Gap(1134), Lab(2839, "1 - Федеральный бюджет;", RtfNoSides, RtfAlignLeft, 12)});
  row(340,
      {Lab(1162, "ОГРН (ОГРНИП)", R, RtfAlignCentre), Box(15, tvOGRN), Gap(283, L), Gap(1134),
       Lab(2839, "2 - Бюджет субъекта Российской Федерации; 3 - Бюджет муниципального образования;",
           RtfNoSides, RtfAlignLeft, 12)});
  row(0, {Gap(5705), Gap(1134),
          Lab(2839, "4 - Смешанное финансирование.", RtfNoSides, RtfAlignLeft, 12)});
  row(340,
      {Lab(1162, "Номер контактного телефона", R, RtfAlignCentre, 12), Box(15, tvPhone),
       Gap(283, L), Gap(3974)},
      12);
  row(340,
      {Gap(595, R), Field(1701, tvPostal), Lab(3118, "Адрес регистрации", L, RtfAlignCentre),
       Gap(283), Gap(1417)},
      12);
  for (const auto &[label, value] : {std::pair{"субъект", tvRegion},
                                     {"район", tvDistrict},
                                     {"город", tvCity},
                                     {"улица", tvStreet}})
    row(340, {Lab(1162, label, R, RtfAlignCentre, 20), Field(8505, value)}, 12);
  row(283,
      {Lab(1162, "дом", R, RtfAlignCentre, 20), Field(1701, tvHouse),
       Lab(1984, "корпус (строение)", LR, RtfAlignRight, 20), Field(1701, tvBuilding),
       Lab(1701, "квартира (офис)", LR, RtfAlignRight, 20), Field(1418, tvFlat)},
      12);
  row(284,
      {Lab(3997, "Среднесписочная численность работников", R), Field(1134, tvHeadcount),
       Gap(283, L), Lab(2835, "Расчет представлен на", R), Box(1, tvPages), Box(1, tvPages, 283),
       Box(1, tvPages), Lab(567, "стр.", L, RtfAlignLeft)},
      12);
  row(0, {Gap(3997), Gap(1134), Gap(283), Lab(2835, "с приложением подтверждающих"), Gap(1418)});
  row(284,
      {Lab(3997, "Численность работающих инвалидов", R), Field(1134, tvDisabled), Gap(283, L),
       Lab(2835, "документов или их копий на", R), Box(1, tvSheets), Box(1, tvSheets, 283),
       Box(1, tvSheets), Lab(567, "листах", L, RtfAlignLeft)},
      12);
  row(0, {Lab(3997, "Численность работников, занятых на"), Gap(1134), Gap(283), Gap(4252)});
  row(284, {Lab(3997, "работах с вредными и (или) опасными", R), Field(1134, tvHarmful),
            Gap(283, L), Gap(4252)});
  row(0, {Lab(3997, "производственными факторами"), Gap(1134), Gap(283), Gap(4252)}, 12);
  row(0, {{.Width = 5131,
           .Sides = T | R,
           .Text = "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
           .Size = 16},
          {.Width = 4536,
           .Sides = T | L,
           .Text = "Заполняется работником фонда Сведения о представлении расчета",
           .Size = 16}});
  page.SpacerRowWrite();
  row(0, {Gap(595, R), Box(1, tvSigner),
          Lab(4252,
              "1 - страхователь, 2 - уполномоченный представитель страхователя, 3 - правопреемник",
              LR, RtfAlignLeft, 12),
          Lab(3118, "Данный расчет представлен (код)", LR), Box(2, -1), Gap(851, L)});
  page.SpacerRowWrite();
  row(0, {Gap(5131, R), Lab(3118, "с приложением подтверждающих", L), Gap(1418)});
  row(0, {Gap(312, R),
          {.Width = 4536, .Sides = RtfSides, .Text = v[tvBoss]},
          Gap(283, LR),
          Lab(3118, "документов или их копий на", LR),
          Box(1, -1),
          Box(1, -1, 283),
          Box(1, -1),
          Lab(567, "листах", L, RtfAlignLeft)});
  row(0, {Lab(5131,
              "(Ф.И.О. руководителя организации, индивидуального предпринимателя, физического "
              "лица, представителя страхователя)",
              R, RtfAlignCentre, 12),
          Gap(4536, L)});
  page.SpacerRowWrite();
  row(0, Runs({{Lab(737, "Подпись", RtfNoSides, RtfAlignCentre), Gap(851, Bt), Lab(567, "Дата", R)},
               DateCells(tvDate),
               {Gap(141, LR), Gap(4536, L)}}));
  row(0, {Gap(737), Lab(851, "М.П.", T, RtfAlignCentre), Gap(3543, R),
          Lab(1701, "Дата представления", L), Gap(2835)});
  v.push_back("  .  .    ");
  const int fixedDate = int(v.size()) - 1;
  row(0, Runs({{Gap(170),
                Lab(4820, "Документ, подтверждающий полномочия представителя", RtfNoSides,
                    RtfAlignCentre),
                Gap(141, R), Lab(1701, "расчета", LR)},
               DateCells(fixedDate)}));
  row(0, {Gap(170, R),
          {.Width = 4820, .Sides = RtfSides, .Text = v[tvAuthority]},
          Gap(141, LR),
          Gap(284, L),
          Gap(1701, Bt),
          Gap(567),
          Gap(1701, Bt),
          Gap(283)});
  row(0, {Gap(5131, R), Gap(284, L), Lab(1701, "(Ф.И.О.)", T, RtfAlignCentre, 12), Gap(567),
          Lab(1701, "(Подпись)", T, RtfAlignCentre, 12), Gap(283)});
}

void Table1Write(fss::TFssPrint &P, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite("Таблица 1", "РАСЧЕТ БАЗЫ ДЛЯ НАЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ");
  std::vector<TPrintRow> rows = {
      {0,
       {Mid(3430, "Наименование показателя", 12), Mid(567, "Код строки", 12),
        Mid(1417, "Всего с начала расчетного периода", 12), Mid(1418, "1 месяц", 12),
        Mid(1417, "2 месяц", 12), Mid(1418, "3 месяц", 12)}},
      {0,
       {Mid(3430, "1", 12), Mid(567, "2", 12), Mid(1417, "3", 12), Mid(1418, "4", 12),
        Mid(1417, "5", 12), Mid(1418, "6", 12)}}};
  for (const auto &[code, caption] : Table1Rows) {
    const std::string p = std::string("T6s") + code + "k";
    TPrintRow row{992, {Name(3430, caption), Mid(567, code)}};
    if (IntOfStr(code) <= 4)
      for (const auto &[c, w] : {std::pair{"3", 1417}, {"4", 1418}, {"5", 1417}, {"6", 1418}})
        row.Cells.push_back(Mid(w, V(Values, p + c), 20));
    else
      row.Cells.push_back(Mid(5670, V(Values, p + "3"), 20));
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  for (int i = 0; i < 4; ++i)
    P.Page.ParWrite();
  P.FootWrite(true);
}

void Table11Write(fss::TFssPrint &P, const std::vector<std::vector<std::string>> &Rows) {
  const int count = int(Rows.size());
  const int pages = count > 0 ? (count - 1) / 15 + 1 : 1;
  const int widths[] = {425,  1134, 1417, 1134, 851,  1134, 1134, 1134,
                        1134, 1134, 1134, 1134, 1134, 850,  851};
  // The list's columns that the printed columns 2 to 15 show (the previous period's are not).
  const int columns[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int page = 0; page < pages; ++page) {
    if (page > 0)
      P.Page.PageWrite();
    P.HeadWrite(false);
    P.CaptionWrite("Таблица 1.1",
                   "СВЕДЕНИЯ НЕОБХОДИМЫЕ ДЛЯ ИСЧИСЛЕНИЯ СТРАХОВЫХ ВЗНОСОВ СТРАХОВАТЕЛЯМИ, "
                   "УКАЗАННЫМИ В ПУНКТЕ 2.1 СТАТЬИ 22 ФЕДЕРАЛЬНОГО ЗАКОНА ОТ 24 ИЮЛЯ 1998 Г. "
                   "№125-ФЗ");
    TPrintRow numbers{284, {}};
    for (int c = 0; c < 15; ++c)
      numbers.Cells.push_back(Mid(widths[c], StrOfInt(c + 1), 12));
    std::vector<TPrintRow> rows = {numbers};
    for (int n = page * 15; n < std::min(page * 15 + 15, count); ++n) {
      TPrintRow row{284, {Mid(widths[0], StrOfInt(n + 1), 18)}};
      for (int c = 0; c < 14; ++c) {
        const size_t from = size_t(columns[c]);
        const std::string text =
            from < Rows[size_t(n)].size() ? StrTrim(Rows[size_t(n)][from]) : "";
        row.Cells.push_back(
            {widths[c + 1], text, c >= 3 && c < 12 ? RtfAlignRight : RtfAlignCentre, 18});
      }
      rows.push_back(row);
    }
    P.RowsWrite(rows);
    P.Page.ParWrite();
    P.FootWrite(false);
  }
}

void Table2Write(fss::TFssPrint &P, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite("Таблица 2", "РАСЧЕТЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ "
                              "СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ");
  const auto half = [](const char *Name, const char *Code, const char *Sum) {
    return std::vector<TPrintCell>{Name ? TPrintCell{3147, Name, RtfAlignLeft, 12}
                                        : TPrintCell{3147, "", RtfAlignLeft, 12, false, 0},
                                   Mid(425, Code, 12), Mid(1134, Sum, 12)};
  };
  std::vector<TPrintRow> rows;
  const auto pair = [&](std::vector<TPrintCell> L, std::vector<TPrintCell> R) {
    TPrintRow row{284, L};
    row.Cells.push_back({283, "", RtfAlignLeft, 16, false, RtfSideLines});
    row.Cells.insert(row.Cells.end(), R.begin(), R.end());
    rows.push_back(row);
  };
  pair(half("Наименование показателя", "Код строки", "Сумма"),
       half("Наименование показателя", "Код строки", "Сумма"));
  pair(half("1", "2", "3"), half("1", "2", "3"));
  const size_t lines = std::max(std::size(Table2Left), std::size(Table2Right));
  for (size_t i = 0; i < lines; ++i) {
    const auto side = [&](const TSide *S, size_t N) {
      if (i >= N)
        return std::vector<TPrintCell>{{3147, "", RtfAlignLeft, 16, false, RtfNoSides},
                                       {425, "", RtfAlignLeft, 16, false, RtfNoSides},
                                       {1134, "", RtfAlignLeft, 16, false, RtfNoSides}};
      return std::vector<TPrintCell>{
          {3147, S[i].Caption, RtfAlignLeft, 16, false, RtfSides},
          {425, S[i].Code, RtfAlignCentre, 16, false, RtfSides},
          {1134, V(Values, S[i].Key), RtfAlignCentre, 16, false, RtfSides}};
    };
    pair(side(Table2Left, std::size(Table2Left)), side(Table2Right, std::size(Table2Right)));
  }
  const auto order = [&](int K) {
    const std::string k = StrOfInt(K);
    return TPrintRow{284,
                     {{3147 + 425 + 1134 + 283, "", RtfAlignLeft, 16, false, RtfNoSides},
                      Mid(1134, V(Values, "T7s16c1pd" + k)),
                      Mid(851, V(Values, "T7s16c1pn" + k)),
                      Mid(1134 + 425 + 559, V(Values, "T7s16c1Sym" + k))}};
  };
  rows.push_back({284,
                  {{3147 + 425 + 1134 + 283, "", RtfAlignLeft, 16, false, RtfNoSides},
                   Mid(1134, "дата"),
                   Mid(1985 + 559 + 425, "№ плат. поруч.")}});
  for (int k = 1; k <= 3; ++k)
    rows.push_back(order(k));
  P.RowsWrite(rows);
  for (int i = 0; i < 4; ++i)
    P.Page.ParWrite();
  P.FootWrite(true);
}

void Table34Write(fss::TFssPrint &P, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite("Таблица 3", "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ ОТ НЕСЧАСТНЫХ "
                              "СЛУЧАЕВ НА ПРОИЗВОДСТВЕ И ПРОФЕССИОНАЛЬНЫХ ЗАБОЛЕВАНИЙ");
  std::vector<TPrintRow> rows = {
      {284,
       {Mid(4848, "Наименование статей", 12), Mid(850, "Код строки", 12),
        Mid(1701, "Количество дней", 12), Mid(2268, "Сумма (руб., коп.)", 12)}}};
  for (size_t r = 0; r < std::size(Table3Rows); ++r) {
    const std::string p = "T8s" + StrOfInt(int(r + 1)) + "c";
    rows.push_back({284,
                    {Name(4848, Table3Rows[r]), Mid(850, StrOfInt(int(r + 1))),
                     Mid(1701, V(Values, p + "3"), 20), Mid(2268, V(Values, p + "4"), 20)}});
  }
  P.RowsWrite(rows);
  P.Page.ParWrite();
  P.Page.ParWrite();
  P.CaptionWrite("Таблица 4",
                 "ЧИСЛЕННОСТЬ ПОСТРАДАВШИХ (ЗАСТРАХОВАННЫХ) В СВЯЗИ СО СТРАХОВЫМИ "
                 "СЛУЧАЯМИ В ОТЧЕТНОМ ПЕРИОДЕ ",
                 false);
  rows = {{284,
           {Mid(4848, "Наименование показателя", 12), Mid(850, "Код строки", 12),
            Mid(3969, "Численность пострадавших человек", 12)}}};
  for (size_t r = 0; r < std::size(Table4Rows); ++r)
    rows.push_back({284,
                    {Name(4848, Table4Rows[r]), Mid(850, StrOfInt(int(r + 1))),
                     Mid(3969, V(Values, "T9s" + StrOfInt(int(r + 1)) + "c3"), 20)}});
  P.RowsWrite(rows);
  for (int i = 0; i < 4; ++i)
    P.Page.ParWrite();
  P.FootWrite(true);
}

void Table5Write(fss::TFssPrint &P, const TValues &Values) {
  P.HeadWrite(true);
  P.CaptionWrite("Таблица 5",
                 "СВЕДЕНИЯ О РЕЗУЛЬТАТАХ ПРОВЕДЕННОЙ СПЕЦИАЛЬНОЙ ОЦЕНКИ УСЛОВИЙ ТРУДА И "
                 "ПРОВЕДЕННЫХ ОБЯЗАТЕЛЬНЫХ ПРЕДВАРИТЕЛЬНЫХ И ПЕРИОДИЧЕСКИХ МЕДИЦИНСКИХ ОСМОТРОВ "
                 "РАБОТНИКОВ НА НАЧАЛО ГОДА",
                 false);
  const int widths[] = {2296, 567, 992, 992, 992, 993, 1418, 1417};
  TPrintRow numbers{284, {}};
  for (int c = 0; c < 8; ++c)
    numbers.Cells.push_back(Mid(widths[c], StrOfInt(c + 1), 14));
  std::vector<TPrintRow> rows = {numbers};
  const char *names[] = {"Специальная оценка условий труда", "Медицинские осмотры"};
  for (int r = 1; r <= 2; ++r) {
    TPrintRow row{1701, {Name(widths[0], names[r - 1]), Mid(widths[1], StrOfInt(r))}};
    for (int c = 3; c <= 8; ++c) {
      const std::string key = "T10s" + StrOfInt(r) + "k" + StrOfInt(c);
      const bool kept = (r == 1 && c <= 6) || (r == 2 && c >= 7);
      row.Cells.push_back(Mid(widths[c - 1], kept ? V(Values, key) : "X", 20));
    }
    rows.push_back(row);
  }
  P.RowsWrite(rows);
  for (int i = 0; i < 4; ++i)
    P.Page.ParWrite();
  P.FootWrite(true);
  P.Page.ParWrite();
}

} // namespace

void Fss4Write(TRtfPage &Page, const TValues &Values,
               const std::vector<std::vector<std::string>> &Rows11) {
  fss::TFssPrint p(
      Page, {V(Values, "StrNum"), V(Values, "ОБСП"), V(Values, "Kod_Podch"), V(Values, "DocDate")});
  Page.HeadWrite({});
  TitlePageWrite(p, Values);
  Page.PageWrite();
  Table1Write(p, Values);
  if (!V(Values, "R2T61ok").empty()) {
    Page.LandscapeBeginWrite();
    Table11Write(p, Rows11);
    Page.LandscapeEndWrite();
  } else {
    Page.PageWrite();
  }
  Table2Write(p, Values);
  if (!V(Values, "R2T8ok").empty() || !V(Values, "R2T9ok").empty()) {
    Page.PageWrite();
    Table34Write(p, Values);
  }
  if (!V(Values, "R2T10ok").empty()) {
    Page.PageWrite();
    Table5Write(p, Values);
  }
  Page.EndWrite();
}

void PrintRun(fss::TFssReport &R) {
  if (!CheckReport(R, false))
    return;
  const THeadVar &g = R.Host.Globals();
  const auto values = R.ValuesByKey();
  const auto rows = R.Razdel61 ? R.Razdel61->Rows() : std::vector<std::vector<std::string>>{};
  RtfPrintRun({g.FilePrint, g.Print, 0, true},
              [&](TRtfPage &Page) { Fss4Write(Page, values, rows); });
}

} // namespace fsscalc17b
