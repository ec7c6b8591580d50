#include "forms/pfr-records/PersRecords4_06a/PackPrint.h"

#include "forms/pfr-records/PersRecords4_06a/Adv61Print.h"

#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/common/older07/AddressLines07.h"
#include "forms/pfr-records/common/older07/Print07.h"
#include "framework/output/LxRtf.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace persrecords4_06a {

namespace {

const TRtfHeadEdition &Head() {
  static const TRtfHeadEdition head = [] {
    TRtfHeadEdition h = pfrrecords::TimesHead({11906, 16838, 1134, 567, 567, 1134});
    h.DefaultFont = 30;
    h.Fonts.push_back({64, "froman", 204, 2, "", "Times New Roman Cyr"});
    return h;
  }();
  return head;
}

// A value by the prints' text rule: trimmed and escaped.
std::string T(const std::string &Text) {
  std::string r;
  RtfTextEscape(StrTrim(Text), r);
  return r;
}

// The cells of a row whose right edges are Edges, every side drawn unless Open says otherwise.
std::vector<TRtfCell> CellsAt(const std::vector<int> &Edges, const std::vector<int> &Merges = {},
                              const std::vector<int> &Open = {}) {
  std::vector<TRtfCell> cells;
  int left = -28;
  for (size_t i = 0; i < Edges.size(); ++i) {
    TRtfCell c{Edges[i] - left, RtfSides};
    if (i < Merges.size())
      c.Merge = Merges[i];
    if (i < Open.size())
      c.Sides &= ~Open[i];
    cells.push_back(c);
    left = Edges[i];
  }
  return cells;
}

// The cells of a defined row, their texts as RTF.
void CellsPut(TRtfPage &Page, const std::vector<std::string> &Cells, int Size = 14,
              const char *Align = "\\qc") {
  std::string r = "\\pard\\plain\\intbl" + std::string(Align) + "\\f30\\fs" + StrOfInt(Size) + " ";
  for (const std::string &c : Cells)
    r += c + "\\cell ";
  Page.Put(r);
  Page.Put("\\pard\\plain\\intbl\\row");
}

void Par(TRtfPage &Page, const std::string &Text, int Size = 20) {
  Page.Put("\\pard\\plain\\f30\\fs" + StrOfInt(Size) + "\\cf1 " + Text + "\\par");
}

std::string FormLine(const char *Form) {
  return "\\pard\\plain\\tqc\\tx4677\\tqr\\tx9355\\f30\\fs20 {\\ul " + std::string(Form) +
         "}\\tab\\tab Код по ОКУД " + pfrrecords::RtfEmptyBox(13) + "\\par";
}

// The head's signature block and the date line.
void HeadSignWrite(TRtfPage &Page, const TPackPrintInput &In, bool Sheet) {
  Par(Page, "", 16);
  Page.Put("\\pard\\plain\\tx4500\\tqr\\tx9923\\f30\\fs16 Наименование должности "
           "руководителя\\tab Подпись\\tab Расшифровка подписи\\par");
  Page.Put("\\pard\\plain\\tqr\\tx9923\\f30\\fs20 {\\b\\i  " + T(In.BossJob) + "\\tab " +
           T(pfrrecords::SignShortName(In.Boss)) + (Sheet ? "\\tab  " : "") + "}\\par");
  Par(Page, "", 20);
  Page.Put("\\pard\\plain\\tx4500\\tx6660\\f30\\fs20 Дата {\\b\\ul " +
           T(PackPrintDate(In.DateYMD)) + "} года\\tab М.П.\\par");
}

void InsurerTable(TRtfPage &Page, const TPackPrintInput &In, bool Sheet) {
  const TSzv4Requisites &r = In.Requisites;
  Page.RowDefWrite(300, {{10234, RtfNoSides}});
  Page.Put("\\pard\\plain\\intbl\\f30\\fs20 {\\b о страховом стаже и начисленных страховых "
           "взносах \\line на обязательное пенсионное страхование застрахованного лица}\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
  Page.RowDefWrite(300, {{10234, RtfNoSides}});
  Page.Put("\\pard\\plain\\intbl\\tx" + std::string(Sheet ? "2268" : "2835") +
           "\\f30\\fs20 {\\b Сведения о страхователе:}\\line " +
           (Sheet ? "Регистрационный номер" : "Регистрационный номер ПФР") + "\\tab {\\b\\ul " +
           T(r.RegNumber) + "}\\line Наименование (краткое)\\tab {\\b\\ul " + T(r.Name) +
           "}\\line Расчетный период:\\tab {\\b\\ul " + T(r.Year) + "} год\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
}

struct TPersonValues {
  std::string Number, Name, Insurance, Savings, Sick, Leave, Address;
};

TPersonValues ValuesOf(TLxBInfo &Card) {
  const auto get = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  TPersonValues v;
  v.Number = T(get("СРН"));
  v.Name = "{\\b " + T(get("ФАМ")) + " " + T(get("ИМЯ")) + " " + T(get("ОТЧ")) + "}";
  v.Insurance = T(get("ССЧ"));
  v.Savings = T(get("СНЧ"));
  v.Sick = T(PackPrintDuration(get("ГБЛ"), get("МБЛ"), get("ДБЛ")));
  v.Leave = T(PackPrintDuration(get("ГОТ"), get("МОТ"), get("ДОТ")));
  v.Address = T(pfrrecords::AddressIndexedPrintLine(pfrrecords::AddressPartsOfCard(
      [&Card](const std::string &Key) { return Card.FieldGet(Key, ""); }, "")));
  return v;
}

void ListWrite(TRtfPage &Page, const TPackPrintInput &In, std::vector<TLxBInfo> &Cards) {
  Page.Put("\\pard\\plain\\qc\\f64\\fs24 Список застрахованных лиц, на которых предоставляются "
           "сведения\\par Наименование организации:\\par {\\b\\ul " +
           T(In.Requisites.Name) + "}\\par");
  Page.RowDefWrite(300, CellsAt({426, 10081}), -28, "\\trhdr");
  CellsPut(Page, {"№", "Фамилия имя отчество"}, 20);
  for (size_t i = 0; i < Cards.size(); ++i) {
    const auto get = [&](const char *Key) { return T(Cards[i].FieldGet(Key, "")); };
    Page.RowDefWrite(300, CellsAt({426, 10081}));
    Page.Put("\\pard\\plain\\intbl\\qc\\f64\\fs20 " + StrOfInt(int32_t(i + 1)) +
             "\\cell \\pard\\plain\\intbl\\ql\\f64\\fs20 " + get("ФАМ") + " " + get("ИМЯ") + " " +
             get("ОТЧ") + "\\cell ");
    Page.Put("\\pard\\plain\\intbl\\row");
  }
  Par(Page, "");
  Page.RowDefWrite(300, CellsAt({3544, 6521, 10065}, {}, {RtfSides, RtfSides, RtfSides}));
  Page.Put("\\pard\\plain\\intbl\\ql\\f64\\fs20 {\\b " + T(In.BossJob) +
           "}\\cell \\cell \\pard\\plain\\intbl\\qc\\f64\\fs20 {\\b " +
           T(pfrrecords::SignShortName(In.Boss)) + "}\\cell ");
  Page.Put("\\pard\\plain\\intbl\\row");
  Page.RowDefWrite(300, CellsAt({3544, 6521, 10065}, {},
                                {RtfLeft | RtfRight | RtfBottom, RtfLeft | RtfRight | RtfBottom,
                                 RtfLeft | RtfRight | RtfBottom}));
  CellsPut(Page, {"наименование должности руководителя", "подпись", "расшифровка подписи"}, 16);
  Par(Page, "");
}

// The periods a form prints: those reaching the report period, clipped to it.
std::vector<TServicePeriod> PrintedPeriods(TLxBInfo &Card, const TPackPrintInput &In,
                                           bool FirstOnly) {
  std::vector<TServicePeriod> printed;
  for (TServicePeriod p : CardPeriodsRead(Card)) {
    if (FirstOnly && StrTrim(p[spStart]).empty())
      break;
    std::string from, to;
    if (PeriodClip(p[spStart], p[spFinish], In.PeriodBegin, In.PeriodEnd, from, to)) {
      p[spStart] = from;
      p[spFinish] = to;
      printed.push_back(p);
    } else {
      LogWrite(0, "   Период стажа " + p[spStart] + " - " + p[spFinish] +
                      " вне периода отчета, не напечатан");
    }
    if (FirstOnly)
      break;
  }
  return printed;
}

const std::vector<int> PeriodEdges = {360, 1620, 2880, 3960, 4860, 5940, 7513, 8773, 10159};
const std::vector<int> NoteEdges = {360, 1620, 2880, 3960, 7513, 8773, 10159};

void Szv41Write(TRtfPage &Page, const TPackPrintInput &In, TLxBInfo &Card) {
  const TPersonValues v = ValuesOf(Card);
  Page.Put(FormLine("Форма СЗВ-4-1"));
  Par(Page, "{\\b\\fs28 Индивидуальные сведения}");
  InsurerTable(Page, In, false);
  Par(Page, "{\\b Сведения за расчетный период о застрахованном лице:}");
  const std::vector<int> four = {1985, 6311, 8222, 10206}, three = {6311, 8222, 10206};
  Page.RowDefWrite(300, CellsAt(four, {1, 1, 0, 0}));
  CellsPut(Page, {"Страховой номер\\line ", "Фамилия, Имя, Отчество",
                  "Сумма начисленных страховых взносов", "Период работы\\line "});
  Page.RowDefWrite(300, CellsAt(four, {2, 2, 0, 1}));
  CellsPut(Page, {"", "", "на страховую часть\\line трудовой пенсии",
                  "по временной нетрудоспособности\\line (мес.дн.)"});
  Page.RowDefWrite(300, CellsAt(three, {1, 0, 2}));
  CellsPut(Page, {"Адрес для направления информации о состоянии\\line индивидуального лицевого "
                  "счета",
                  "на накопительную часть трудовой пенсии", ""});
  Page.RowDefWrite(300, CellsAt(three, {2, 0, 0}));
  CellsPut(Page, {"", "по дополнительному\\line тарифу",
                  "отпуск без сохранения заработной платы (мес.дн.)"});
  Page.RowDefWrite(300, CellsAt(four, {0, 0, 0, 1}, {0, 0, 0, RtfBottom}));
  CellsPut(Page, {"{\\b " + v.Number + "}", v.Name, v.Insurance, "{\\b " + v.Sick + "}"}, 20);
  Page.RowDefWrite(300, CellsAt(three, {1, 0, 2}, {RtfBottom, RtfTop, 0}));
  CellsPut(Page, {v.Address, v.Savings, ""}, 20);
  Page.RowDefWrite(300, CellsAt(three, {2, 0, 0}));
  CellsPut(Page, {"", "", "{\\b " + v.Leave + "}"}, 20);

  Par(Page, "{\\b\\fs18 Стаж работы за расчетный период:}");
  Page.RowDefWrite(300, CellsAt({360, 1620, 2880, 3960, 4860, 7513, 10159}));
  CellsPut(Page,
           {"№", "Начало", "Конец", "Террито-", "Особые", "Исчисление страхового ",
            "Условия для досрочного "},
           18);
  Page.RowDefWrite(300, CellsAt({360, 1620, 2880, 3960, 4860, 7513, 10159}));
  CellsPut(
      Page,
      {"п/п", "периода", "периода", "риальные", "условия", "стажа", "назначения трудовой пенсии"},
      18);
  Page.RowDefWrite(300, CellsAt(PeriodEdges));
  CellsPut(Page,
           {"", "с\\line (дд.мм.гггг)", "по\\line (дд.мм.гггг)", "условия\\line (код)",
            "труда\\line (код)", "основание\\line  (код)", "дополнительные\\line сведения ",
            "основание\\line (код)", "дополнительные\\line сведения"},
           18);
  int32_t number = 0;
  for (const TServicePeriod &p : PrintedPeriods(Card, In, false)) {
    const auto t = [&p](int Index) { return StrTrim(p[size_t(Index)]); };
    Page.RowDefWrite(300, CellsAt(PeriodEdges));
    std::string stav = t(spStM).empty() ? "" : t(spStM) + ",";
    stav += t(spStD);
    const std::string extra =
        T(stav) + (!stav.empty() && !t(spStPr).empty() ? "\\par " : "") + T(t(spStPr));
    std::string vys = t(spVysM).empty() ? "" : t(spVysM) + ",";
    vys += t(spVysD).empty() ? "" : t(spVysD) + ",";
    vys += t(spVysSt);
    CellsPut(Page,
             {StrOfInt(++number), "{\\b " + T(PackPrintDate(p[spStart])) + "}",
              "{\\b " + T(PackPrintDate(p[spFinish])) + "}", "{\\b " + T(t(spTer)) + "}",
              "{\\b " + T(t(spWork)) + "}", "{\\b " + T(t(spStav)) + "}", "{\\b " + extra + "}",
              "{\\b " + T(t(spVys)) + "}", "{\\b " + T(vys) + "}"},
             18);
    if (!t(spVysKod).empty()) {
      Page.RowDefWrite(300, CellsAt(NoteEdges));
      CellsPut(Page, {"", "", "", "", "{\\b " + T(t(spVysKod)) + "}", "", ""}, 18);
    }
  }
  HeadSignWrite(Page, In, false);
}

void Szv42HeadWrite(TRtfPage &Page, const TPackPrintInput &In) {
  Page.Put(FormLine("Форма СЗВ-4-2"));
  Par(Page, "{\\b\\fs28 Индивидуальные сведения}");
  InsurerTable(Page, In, true);
  Par(Page, "{\\b Сведения за расчетный период о застрахованных лицах:}");
  const std::string hdr = "\\trhdr";
  Page.RowDefWrite(300, CellsAt({344, 1985, 6379, 8222, 10206}, {1, 1, 1, 0, 0}), -28, hdr);
  CellsPut(Page, {"№\\line п/п", "Страховой номер", "Фамилия, Имя, Отчество",
                  "Сумма начисленных страховых взносов ", "Период работы\\line "});
  Page.RowDefWrite(300, CellsAt({344, 1985, 6379, 8222, 9302, 10206}, {2, 2, 2, 0, 0, 0}), -28,
                   hdr);
  CellsPut(Page, {"", "", "", "на страховую часть\\line трудовой пенсии", "с \\line (дд.мм.гггг)",
                  "по (дд.мм.гггг)"});
  Page.RowDefWrite(300, CellsAt({344, 6379, 8222, 10206}, {2, 1, 0, 0}), -28, hdr);
  CellsPut(Page,
           {"",
            "Адрес для направления информации о состоянии\\line Индивидуального "
            "лицевого счета",
            "на накопительную часть трудовой пенсии", "по временной нетрудоспособности (мес.дн.)"});
  Page.RowDefWrite(300, CellsAt({344, 6379, 8222, 10206}, {2, 2, 0, 0}), -28, hdr);
  CellsPut(Page, {"", "", "по дополнительному тарифу",
                  "отпуск без сохранения заработной платы (мес.дн.)"});
}

void Szv42PersonWrite(TRtfPage &Page, const TPackPrintInput &In, TLxBInfo &Card, int32_t Number) {
  const TPersonValues v = ValuesOf(Card);
  const std::vector<TServicePeriod> first = PrintedPeriods(Card, In, true);
  const std::string from = first.empty() ? "" : T(PackPrintDate(first[0][spStart]));
  const std::string to = first.empty() ? "" : T(PackPrintDate(first[0][spFinish]));
  Page.RowDefWrite(300, CellsAt({344, 1985, 6379, 8222, 9302, 10206}, {1}, {RtfBottom}));
  CellsPut(Page,
           {"{\\fs16 " + StrOfInt(Number) + "}", "{\\b " + v.Number + "}", v.Name,
            "{\\b " + v.Insurance + "}", "{\\b\\fs18 " + from + "}", "{\\b\\fs18 " + to + "}"},
           20);
  Page.RowDefWrite(300, CellsAt({344, 6379, 8222, 10206}, {2, 1}));
  CellsPut(Page, {"", v.Address, "{\\b " + v.Savings + "}", "{\\b " + v.Sick + "}"}, 20);
  Page.RowDefWrite(300, CellsAt({344, 6379, 8222, 10206}, {2, 2}));
  CellsPut(Page, {"", "", "", "{\\b " + v.Leave + "}"}, 20);
}

} // namespace

int32_t Szv42Sheets(int32_t Persons) {
  return (Persons + Szv42SheetPersons - 1) / Szv42SheetPersons;
}

std::string PackPrintDate(const std::string &YMD) {
  const auto part = [&YMD](size_t From, size_t Count) {
    return From < YMD.size() ? YMD.substr(From, Count) : std::string();
  };
  return part(6, 2) + "/" + part(4, 2) + "/" + part(0, 4);
}

std::string PackPrintDuration(const std::string &Years, const std::string &Months,
                              const std::string &Days) {
  std::string r = Years.empty() ? "" : Years + " год.";
  if (!Months.empty())
    r += " " + Months + " мес.";
  if (!Days.empty())
    r += " " + Days + " дн.";
  return StrTrim(r);
}

void PackRtfWrite(TRtfPage &Page, const TPackPrintInput &In) {
  const int32_t n = In.LineCount ? In.LineCount() : 0;
  // Each card once; an unreadable one stays empty and prints so.
  std::vector<TLxBInfo> cards(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    if (!In.LineRead || In.LineRead(i, cards[size_t(i)]) != TCardRead::Card)
      cards[size_t(i)].ItemsClear();
  const auto progress = [&In](const std::string &Text) {
    if (In.Progress)
      In.Progress(Text);
  };

  Page.HeadWrite(Head());
  Adv61Write(Page, In, n);
  Page.PageWrite();
  ListWrite(Page, In, cards);
  Page.PageWrite();
  if (In.IsSzv41) {
    for (int32_t i = 0; i < n; ++i) {
      progress(StrOfInt(i + 1) + " / " + StrOfInt(n));
      if (i > 0)
        Page.PageWrite();
      Szv41Write(Page, In, cards[size_t(i)]);
    }
  } else {
    for (int32_t i = 0; i < n;) {
      if (i > 0)
        Page.PageWrite();
      Szv42HeadWrite(Page, In);
      for (int32_t k = 0; k < Szv42SheetPersons && i < n; ++k, ++i) {
        progress(StrOfInt(i + 1) + " / " + StrOfInt(n));
        Szv42PersonWrite(Page, In, cards[size_t(i)], i + 1);
      }
      HeadSignWrite(Page, In, true);
    }
  }
  progress("");
  Page.EndWrite();
}

} // namespace persrecords4_06a
