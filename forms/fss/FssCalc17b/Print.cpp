#include "forms/fss/FssCalc17b/Print.h"

#include "forms/common/Host.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/common/FssPrint.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/Razdel61.h"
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

// The title page: its lines of label and value.
struct TTitleLine {
  const char *Caption;
  const char *Key;
};
const TTitleLine TitleLines[] = {
    {"Номер корректировки", "НКР"},
    {"Отчетный период (код)", "ПЕР"},
    {"Номер обращения за выделением средств", "МЕЖ"},
    {"Календарный год", "Year"},
    {"Полное наименование организации / Ф.И.О.", "NAME"},
    {"ИНН", "INN"},
    {"КПП", "KPP"},
    {"ОГРН (ОГРНИП)", "OGRN"},
    {"Код по ОКВЭД", "R2OKVED"},
    {"Адрес", "CADDR"},
    {"Номер контактного телефона", "TelIsp"},
    {"Среднесписочная численность работников", "ЧСЛ"},
    {"Численность работающих инвалидов", "ИНВ"},
    {"Численность работников, занятых на работах с вредными и (или) опасными производственными "
     "факторами",
     "ВРУС"},
    {"Расчет представлен на (страниц)", "СТЦ"},
    {"С приложением подтверждающих документов (листов)", "ДКУ"},
    {"Подписывает", "БОСС"},
};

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

void TitlePageWrite(fss::TFssPrint &P, const TValues &Values) {
  P.HeadWrite(true, true);
  P.Page.ParWrite(20);
  P.Page.TextParWrite("РАСЧЕТ", {.Size = 24, .Bold = true, .Align = RtfAlignCentre});
  P.Page.TextParWrite(
      "по начисленным и уплаченным страховым взносам на обязательное социальное страхование от "
      "несчастных случаев на производстве и профессиональных заболеваний, а также по расходам "
      "на выплату страхового обеспечения",
      {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  P.Page.ParWrite(20);
  std::vector<TPrintRow> rows;
  for (const TTitleLine &l : TitleLines)
    rows.push_back({340,
                    {{3430, l.Caption, RtfAlignLeft, 16, false, RtfRight},
                     {6237, V(Values, l.Key), RtfAlignCentre, 20, true}}});
  P.RowsWrite(rows);
  P.Page.ParWrite(20);
  P.FootWrite(true);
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
