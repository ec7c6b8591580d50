#include "forms/pfr/common/CalcXml.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcRows.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace pfr {

namespace {

// The contributions of a section 1 row: element and column.
struct TContribution {
  const char *Name, *Column;
};
const TContribution SixContributions[] = {
    {"СтраховыеВзносыОПС", "2a"}, {"ОПСстраховаяЧасть", "3"},     {"ОПСнакопительнаяЧасть", "4"},
    {"ВзносыПоДопТарифу1", "5"},  {"ВзносыПоДопТарифу2_18", "6"}, {"СтраховыеВзносыОМС", "7"},
};
const TContribution FourContributions[] = {
    {"СтраховыеВзносыОПС", "2a"},
    {"ВзносыПоДопТарифу1", "5"},
    {"ВзносыПоДопТарифу2_18", "6"},
    {"СтраховыеВзносыОМС", "7"},
};

// The five groups of a block of additional tariff rows (sections 2.2, 2.3 and each class of
// 2.4), by the place of the row in the block.
const char *const AdditionalNames[] = {"СуммаВыплатИвознагражденийПоДопТарифу",
                                       "НеПодлежащиеОбложениюПоДопТарифу",
                                       "БазаДляНачисленияСтраховыхВзносовПоДопТарифу",
                                       "НачисленоПоДопТарифу", "КоличествоФЛпоДопТарифу"};
const std::pair<const char *, std::array<const char *, 5>> Classes24[] = {
    {"О4", {"240", "241", "243", "244", "245"}},   {"В3.4", {"246", "247", "249", "250", "251"}},
    {"В3.3", {"252", "253", "255", "256", "257"}}, {"В3.2", {"258", "259", "261", "262", "263"}},
    {"В3.1", {"264", "265", "267", "268", "269"}},
};

const char *const SumNames[] = {"СуммаВсегоСначалаРасчетногоПериода", "СуммаПоследние1месяц",
                                "СуммаПоследние2месяц", "СуммаПоследние3месяц"};
const char *const PersonNames[] = {"КоличествоЗЛ_Всего", "КоличествоЗЛ_1месяц",
                                   "КоличествоЗЛ_2месяц", "КоличествоЗЛ_3месяц"};

std::string Formed(const TLxNumRules &N, TCalcXmlForm Form, const std::string &Text) {
  switch (Form) {
  case TCalcXmlForm::Money:
    return N.StrOfFloat(2, N.FloatOfStr(Text));
  case TCalcXmlForm::Share:
    return N.StrOfFloat(5, N.FloatOfStr(Text));
  case TCalcXmlForm::Count:
    return PfrCount(Text);
  case TCalcXmlForm::Trimmed:
    break;
  }
  return StrTrim(Text);
}

// Section 4: the nine amounts, element and key.
const std::pair<const char *, const char *> Amounts4[] = {
    {"СуммаДоначисленныхВзносовОПС2014всего", "R4_ПФ"},
    {"СуммаДоначисленныхВзносовОПС2014превыщающие", "R4_ПФп"},
    {"СуммаДоначисленныхВзносовНаСтраховуюВсего", "R4_ПФс"},
    {"СуммаДоначисленныхВзносовНаСтраховуюПревышающие", "R4_ПФс568000"},
    {"СуммаДоначисленныхВзносовНаНакопительную", "R4_ПФн"},
    {"СтраховыхДоначисленныхВзносовПоДопТарифуЧ1", "R4_ПФч1"},
    {"СтраховыхДоначисленныхВзносовПоДопТарифуЧ2", "R4_ПФч2"},
    {"СтраховыхДоначисленныхВзносовПоДопТарифуЧ2_1", "R4_ПФч21"},
    {"СтраховыеВзносыОМС", "R4_ОМС"},
};
const std::pair<const char *, const char *> Sums5[] = {
    {"СуммаВсегоСначалаРасчетногоПериода", "R5_У"},
    {"СуммаПоследние1месяц", "R5_1"},
    {"СуммаПоследние2месяц", "R5_2"},
    {"СуммаПоследние3месяц", "R5_3"},
};

// A text split at its first blank: before it, and after it.
std::pair<std::string, std::string> FirstWord(const std::string &Text) {
  const size_t blank = Text.find(' ');
  if (blank == std::string::npos)
    return {Text, ""};
  return {Text.substr(0, blank), Text.substr(blank + 1)};
}

const char *const Prev = "СуммаДоходаПоПредшествующему";
const char *const Curr = "СуммаДоходаПоТекущему";
const char *const SharePrev = "ДоляДоходаПоПредшествующему";
const char *const ShareCurr = "ДоляДоходаПоТекущему";

} // namespace

// The places of the registration address: element, name key, abbreviation key; the numbers:
// element, abbreviation, key.
const std::array<const char *, 3> AddressPlaces[] = {{"Район", "РЙН", "РЙС"},
                                                     {"Город", "РГН", "РГС"},
                                                     {"НаселенныйПункт", "РПН", "РПС"},
                                                     {"Улица", "РУН", "РУС"}};
const std::array<const char *, 3> AddressNumbers[] = {
    {"Дом", "Д", "РД"}, {"Корпус", "КОРПУС", "РО"}, {"Квартира", "КВ", "РК"}};

void CalcAddressWrite(TFormEFFile &W, const TCalcForm &M) {
  const auto part = [&M](const char *Key) {
    for (size_t i = 0; i < AddressPartKeys.size(); ++i)
      if (std::string(Key) == AddressPartKeys[i])
        return M.Address[i];
    return std::string();
  };
  W.TagAdd(0, "АдресРегистрации", false);
  W.ElementAdd(0, "ТипАдреса", "РОССИЙСКИЙ");
  W.ElementAdd(0, "Индекс", part("РИ"));
  W.TagAdd(0, "РоссийскийАдрес", false);
  W.TagAdd(0, "Регион", false);
  W.ElementAdd(0, "ГеографическоеНазвание", part("РРН"));
  W.ElementAdd(0, "Сокращение", part("РРС"));
  W.TagAdd(0, "Регион", true);
  for (const auto &[name, nameKey, shortKey] : AddressPlaces) {
    if (StrTrim(part(nameKey)).empty() && StrTrim(part(shortKey)).empty()) {
      W.LineAdd(std::string("<") + name + " />");
      continue;
    }
    W.TagAdd(0, name, false);
    W.ElementAdd(0, "ГеографическоеНазвание", part(nameKey));
    W.ElementAdd(0, "Сокращение", part(shortKey));
    W.TagAdd(0, name, true);
  }
  for (const auto &[name, abbreviation, key] : AddressNumbers) {
    if (StrTrim(part(key)).empty()) {
      W.LineAdd(std::string("<") + name + " />");
      continue;
    }
    W.TagAdd(0, name, false);
    W.ElementAdd(0, "Сокращение", abbreviation);
    W.ElementAdd(0, "Номер", part(key));
    W.TagAdd(0, name, true);
  }
  W.TagAdd(0, "РоссийскийАдрес", true);
  W.TagAdd(0, "АдресРегистрации", true);
}

const std::vector<TCalcXmlRowBlock> &CalcXmlPension21() {
  static const std::vector<TCalcXmlRowBlock> rows = {
      {"СуммаВыплатИвознагражденийОПС", "200", "200"},
      {"НеПодлежащиеОбложениюОПС", "201", "201"},
      {"СуммаРасходовПринимаемыхКвычетуОПС", "202", "202"},
      {"ПревышающиеПредельнуюВеличинуБазыОПС", "203", "203"},
      {"БазаДляНачисленияСтраховыхВзносовНаОПС", "204", "204"},
      {"НачисленоНаОПСсСуммНеПревышающих", "205", "205"},
      {"НачисленоНаОПСсСуммПревышающих", "206", "206"},
      {"КоличествоФЛвсего", "207", "207", true},
      {"КоличествоФЛпоКоторымБазаПревысилаПредел", "208", "208", true},
  };
  return rows;
}

TCalcXmlBlock3 CalcXmlBlockIT() {
  return {
      "Раздел3_3_ДляОрганизацийИТ",
      "R34ok",
      {{"СуммаДоходовПоНКвсего",
        "341",
        {{Prev, "R34s341k3"}, {Curr, "R34s341k4"}},
        TCalcXmlForm::Money},
       {"СуммаДоходовИТизНих",
        "342",
        {{Prev, "R34s342k3"}, {Curr, "R34s342k4"}},
        TCalcXmlForm::Money},
       {"ДоляДоходовИТ",
        "343",
        {{SharePrev, "R34s343k3"}, {ShareCurr, "R34s343k4"}},
        TCalcXmlForm::Share},
       {"ЧисленностьРаботниковИТ",
        "344",
        {{"КоличествоЗЛпоПредшествующему", "R34s344k3"}, {"КоличествоЗЛпоТекущему", "R34s344k4"}},
        TCalcXmlForm::Count},
       {"СведенияИзРеестраИТ",
        "345",
        {{"ДатаЗаписиВреестре", "R34s345k3"}, {"НомерЗаписиВреестре", "R34s345k4"}},
        TCalcXmlForm::Trimmed}}};
}

std::vector<TCalcXmlBlock3> CalcXmlBlocksUSN() {
  return {
      {"Раздел3_5_ДляОрганизацийПрименяющихУСН",
       "R36ok",
       {{"СуммаДоходаПоСтатье346_15НКвсего",
         "361",
         {{"СуммаДохода", "R36s361k3"}},
         TCalcXmlForm::Money},
        {"СуммаДоходаПоСтатье58ИзНих", "362", {{"СуммаДохода", "R36s362k3"}}, TCalcXmlForm::Money},
        {"ДоляДоходаПоСтатье58", "363", {{"ДоляДохода", "R36s363k3"}}, TCalcXmlForm::Share}}},
      {"Раздел3_6_ДляНекоммерческихОрганизацийПрименяющихУСН",
       "R37ok",
       {{"СуммаДоходовВсего",
         "371",
         {{Prev, "R37s371c3"}, {Curr, "R37s371c4"}},
         TCalcXmlForm::Money},
        {"СуммаДоходовВвидеЦелевыхПоступлений",
         "372",
         {{Prev, "R37s372c3"}, {Curr, "R37s372c4"}},
         TCalcXmlForm::Money},
        {"СуммаДоходовВвидеГрантов",
         "373",
         {{Prev, "R37s373c3"}, {Curr, "R37s373c4"}},
         TCalcXmlForm::Money},
        {"СуммаДоходовОтОсуществленияОпределенныхВЭД",
         "374",
         {{Prev, "R37s374c3"}, {Curr, "R37s374c4"}},
         TCalcXmlForm::Money},
        {"ДоляДоходов",
         "375",
         {{SharePrev, "R37s375c3"}, {ShareCurr, "R37s375c4"}},
         TCalcXmlForm::Share}}}};
}

void TCalcXmlBody::Leaf(int L, const std::string &Name, const std::string &Value) {
  W.ElementAdd(L, Name, Value);
}
void TCalcXmlBody::Open(int L, const std::string &Name) { W.TagAdd(L, Name, false); }
void TCalcXmlBody::Close(int L, const std::string &Name) { W.TagAdd(L, Name, true); }

void TCalcXmlBody::Amount(int L, const std::string &Name, const std::string &Text) {
  if (!E.ZeroLeftOut || !M.IsZero(Text))
    Leaf(L, Name, Money(Text));
}

std::string TCalcXmlBody::Share(const std::string &Text) const {
  return M.Edition.Numbers.StrOfFloat(5, M.Edition.Numbers.FloatOfStr(Text));
}

std::string TCalcXmlBody::Money(const std::string &Text) const {
  return M.Edition.Numbers.StrOfFloat(2, M.Edition.Numbers.FloatOfStr(Text));
}

void TCalcXmlBody::Contributions(int L, const std::string &Row, bool Six) {
  Leaf(L, "КодСтроки", Row);
  const auto write = [&](const TContribution &C) {
    Amount(L, C.Name, M.Cell(Section1Key(Row, C.Column)));
  };
  if (Six)
    for (const TContribution &c : SixContributions)
      write(c);
  else
    for (const TContribution &c : FourContributions)
      write(c);
}

void TCalcXmlBody::RowValues(int L, const std::string &Code, const std::array<std::string, 4> &V,
                             bool Persons) {
  Leaf(L, "КодСтроки", Code);
  if (Persons) {
    for (int i = 0; i < 4; ++i)
      Leaf(L, PersonNames[i], PfrCount(V[size_t(i)]));
    return;
  }
  Open(L, "РасчетСумм");
  for (int i = 0; i < 4; ++i)
    Leaf(L + 2, SumNames[i], Money(V[size_t(i)]));
  Close(L, "РасчетСумм");
}

std::array<std::string, 4> TCalcXmlBody::Stored(const TRowStore &S, int Row,
                                                const std::string &Prefix) const {
  return {S.Value(Row, Prefix + "K3"), S.Value(Row, Prefix + "K4"), S.Value(Row, Prefix + "K5"),
          S.Value(Row, Prefix + "K6")};
}
std::array<std::string, 4> TCalcXmlBody::Edits(const std::string &Prefix) const {
  return {M.Cell(Prefix + "k3"), M.Cell(Prefix + "k4"), M.Cell(Prefix + "k5"),
          M.Cell(Prefix + "k6")};
}

void TCalcXmlBody::Title() {
  const int L = 4;
  std::string code;
  Leaf(L, "НомерВпачке", "1");
  Leaf(L, "РегистрационныйНомерПФР", M.RegNumber());
  Leaf(L, "НомерКорректировки", PfrNumberOfThree(TextOf(M.EditNumKorrect)));
  ComboCodeGet(M.ComboBoxPeriod, "03", code);
  Leaf(L, "КодОтчетногоПериода", PfrPeriodForm(code));
  Leaf(L, "КалендарныйГод", TextOf(M.EditYear));
  const std::string likvid = QtToCp(M.ComboBoxLikvid->currentText());
  if (!StrTrim(likvid).empty())
    Leaf(L, "ПрекращениеДеятельности", likvid);
  if (!M.IsZero(TextOf(M.EditNumKorrect))) {
    ComboCodeGet(M.ComboBoxKorrTip, "", code);
    Leaf(L, "ТипКорректировки", code);
  }
  const std::string name = TextOf(M.Edit("EditFirmName"));
  const bool ul = M.RadioButtonUL->isChecked();
  if (ul)
    Leaf(L, "НаименованиеОрганизации", PfrUpper(name));
  else {
    const auto [surname, rest] = FirstWord(name);
    const auto [first, patronymic] = FirstWord(rest);
    Open(L, "ФИОфизическогоЛица");
    Leaf(L + 2, "Фамилия", PfrUpper(surname));
    Leaf(L + 2, "Имя", PfrUpper(first));
    Leaf(L + 2, "Отчество", PfrUpper(patronymic));
    Close(L, "ФИОфизическогоЛица");
  }
  Leaf(L, "ИННсимвольный", TextOf(M.EditINN));
  if (ul)
    Leaf(L, "КПП", TextOf(M.EditKPP));
  Leaf(L, "КодПоОКВЭД", TextOf(M.Edit("EditOKVED")));
  if (!TextOf(M.Edit("EditTel")).empty())
    Leaf(L, "Телефон", TextOf(M.Edit("EditTel")));
  Leaf(L, "КоличествоЗЛ", PfrCount(TextOf(M.Edit("EditZ_Face"))));
  Leaf(L, "СреднесписочнаяЧисленность", PfrCount(TextOf(M.Edit("EditSr_Chisl"))));
  Leaf(L, "КоличествоСтраниц", PfrCount(TextOf(M.EditPage)));
  Leaf(L, "КоличествоЛистовПриложения", PfrCount(TextOf(M.EditList)));
}

void TCalcXmlBody::Section1() {
  Open(4, "Раздел1РасчетПоНачисленнымУплаченным2014");
  for (const TCalcXmlBlock1 &b : E.Section1) {
    if (!b.Row) {
      Open(b.Level, b.Name);
      continue;
    }
    const std::string row = b.Row;
    if (row.empty()) {
      Close(b.Level, b.Name);
      continue;
    }
    Open(b.Level, b.Name);
    // The closing balance is written two levels deeper than its block, as the format has it.
    const int inner = row == "150" ? b.Level + 4 : b.Level + 2;
    if (row == "121") {
      Leaf(inner, "КодСтроки", "121");
      Amount(inner, "СтраховыеВзносыОПС", M.Cell("1_121_2a"));
      Amount(inner, "ОПСстраховаяЧасть", M.Cell("1_121_3"));
    } else
      Contributions(inner, row, b.Six);
    Close(b.Level, b.Name);
  }
  Close(4, "Раздел1РасчетПоНачисленнымУплаченным2014");
}

void TCalcXmlBody::Section21() {
  const TRowStore &s = M.List21->Store();
  for (int row : s.Order()) {
    Open(6, "Раздел_2_1");
    Leaf(8, "КодТарифа", s.Value(row, "Kod"));
    const auto part = [&](const std::string &Name, const std::vector<TCalcXmlRowBlock> &Blocks) {
      Open(8, Name);
      for (const TCalcXmlRowBlock &b : Blocks) {
        Open(10, b.Name);
        RowValues(12, b.Code, Stored(s, row, std::string("R2S") + b.Row), b.Persons);
        Close(10, b.Name);
      }
      Close(8, Name);
    };
    part(E.Pension21, CalcXmlPension21());
    part("НаОбязательноеМедицинскоеСтрахование", E.Medical21);
    Close(6, "Раздел_2_1");
  }
}

void TCalcXmlBody::Additional(
    int L, const std::array<std::string, 5> &Rows,
    const std::function<std::array<std::string, 4>(const std::string &)> &Of) {
  for (size_t i = 0; i < 5; ++i) {
    Open(L, AdditionalNames[i]);
    RowValues(L + 2, Rows[i], Of(Rows[i]), i == 4);
    Close(L, AdditionalNames[i]);
  }
}

void TCalcXmlBody::Section22Or23(bool Second) {
  const std::string first = Second ? "23" : "22", s = "R" + first;
  if (!M.Ticked(s + "ok"))
    return;
  const std::string block = "Раздел_2_" + first.substr(1);
  Open(6, block);
  Additional(8, {first + "0", first + "1", first + "3", first + "4", first + "5"},
             [&](const std::string &Row) { return Edits(s + "s" + Row); });
  Close(6, block);
}

void TCalcXmlBody::Section24() {
  const TRowStore &s = M.List24->Store();
  for (int row : s.Order()) {
    Open(6, "Раздел_2_4");
    Leaf(8, "КодОснованияРасчетаПоДопТарифу", s.Value(row, "R24Osn"));
    const int32_t basis = IntOfStr(s.Value(row, "R24Rez"));
    Leaf(8, "ОснованиеЗаполненияРаздела2_4",
         basis == 2   ? "РЕЗУЛЬТАТЫ АТТЕСТАЦИИ РАБОЧИХ МЕСТ"
         : basis == 3 ? "РЕЗУЛЬТАТЫ СПЕЦОЦЕНКИ И РЕЗУЛЬТАТЫ АТТЕСТАЦИИ РАБОЧИХ МЕСТ"
                      : "РЕЗУЛЬТАТЫ СПЕЦОЦЕНКИ");
    for (const auto &[code, rows] : Classes24) {
      Open(8, "РасчетНачисленныхПоКодуСпецОценкиУТ");
      Leaf(10, "КодСпециальнойОценкиУсловийТруда", code);
      Open(10, "РасчетНачисленныхПоДопТарифу");
      Additional(12, {rows[0], rows[1], rows[2], rows[3], rows[4]},
                 [&](const std::string &R) { return Stored(s, row, "R24S" + R); });
      Close(10, "РасчетНачисленныхПоДопТарифу");
      Close(8, "РасчетНачисленныхПоКодуСпецОценкиУТ");
    }
    Close(6, "Раздел_2_4");
  }
}

void TCalcXmlBody::Section25() {
  TPfrReport &report = M.Report;
  report.ReportYearSet(TextOf(M.EditYear));
  report.ReportPeriodSet(M.PeriodCode());
  report.ReportRegNumber = M.RegNumber();
  if (!M.Ticked("R25ok"))
    return;
  const auto fileName = [&](const std::string &Pach) {
    return PfrPackFileName(report.ReportYear, report.ReportRegNumber, Pach);
  };
  const auto packs = [this](const std::string &Register) {
    TPackRegister *r = M.RegisterOf(Register);
    return r && r->Packs ? r->Packs() : std::vector<TPackLine>{};
  };
  Open(6, "Раздел_2_5");
  const std::vector<TPackLine> initial = packs("Ihod");
  if (!initial.empty()) {
    Open(6, "ПереченьПачекИсходныхСведенийПУ");
    Leaf(8, "КоличествоПачек", StrOfInt(int32_t(initial.size())));
    for (size_t i = 0; i < initial.size(); ++i) {
      const TPackLine &p = initial[i];
      Open(8, "СведенияОпачкеИсходных");
      Leaf(10, "НомерПП", StrOfInt(int32_t(i + 1)));
      Leaf(10, "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную", Money(p.Sum));
      Leaf(10, "СтраховыхВзносовОПС", Money(p.Nach));
      Leaf(10, "КоличествоЗЛвПачке", PfrCount(p.Kol));
      Leaf(10, "ИмяФайла", fileName(p.Pach));
      Close(8, "СведенияОпачкеИсходных");
    }
    // The totals are the texts of the register's bottom header, as its list and the print show
    // them.
    const TPackRegister *ihod = M.RegisterOf("Ihod");
    const TPackLine foot = ihod && ihod->Totals ? ihod->Totals() : TPackLine{};
    Open(8, "ИтогоСведенияПоПачкам");
    Leaf(10, "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную", Money(foot.Sum));
    Leaf(10, "СтраховыхВзносовОПС", Money(foot.Nach));
    Leaf(10, "КоличествоЗЛвПачке", PfrCount(foot.Kol));
    Close(8, "ИтогоСведенияПоПачкам");
    Close(6, "ПереченьПачекИсходныхСведенийПУ");
  }
  const std::vector<TPackLine> corrective = packs("Krkt"), legacy = packs("Kard");
  if (!corrective.empty() || !legacy.empty()) {
    Open(6, "ПереченьПачекКорректирующихСведенийПУ");
    Leaf(8, "КоличествоПачек", StrOfInt(int32_t(corrective.size() + legacy.size())));
    std::string ops = "0", ins = "0", fund = "0", kol = "0";
    int n = 0;
    const auto pack = [&](const TPackLine &p, bool Legacy) {
      const std::string o = Legacy ? "0.00" : Money(p.Ndo);
      const std::string s = Legacy ? Money(p.Snch) : "0.00";
      const std::string f = Legacy ? Money(p.Nnch) : "0.00";
      Open(8, "СведенияОпачкеКорректирующих");
      Leaf(10, "НомерПП", StrOfInt(++n));
      Open(10, "КорректируемыйОтчетныйПериод");
      Leaf(12, "Квартал", PfrPeriodCode(p.God, p.Per));
      Leaf(12, "Год", p.God);
      Close(10, "КорректируемыйОтчетныйПериод");
      Leaf(10, "ДоначисленоСтраховыхВзносовОПС", o);
      Leaf(10, "ДоначисленоНаСтраховуюЧасть", s);
      Leaf(10, "ДоначисленоНаНакопительнуюЧасть", f);
      Leaf(10, "КоличествоЗЛвПачке", PfrCount(p.Kol));
      Leaf(10, "ИмяФайла", fileName(p.Pach));
      Close(8, "СведенияОпачкеКорректирующих");
      ops = NumStrAdd(ops, o);
      ins = NumStrAdd(ins, s);
      fund = NumStrAdd(fund, f);
      kol = NumStrAdd(kol, PfrCount(p.Kol));
    };
    for (const TPackLine &p : corrective)
      pack(p, false);
    for (const TPackLine &p : legacy)
      pack(p, true);
    Open(8, "ИтогоСведенияПоПачкамКорректирующих");
    Leaf(10, "ДоначисленоСтраховыхВзносовОПС", Money(ops));
    Leaf(10, "ДоначисленоНаСтраховуюЧасть", Money(ins));
    Leaf(10, "ДоначисленоНаНакопительнуюЧасть", Money(fund));
    Leaf(10, "КоличествоЗЛвПачке", PfrCount(kol));
    Close(8, "ИтогоСведенияПоПачкамКорректирующих");
    Close(6, "ПереченьПачекКорректирующихСведенийПУ");
  }
  Close(6, "Раздел_2_5");
}

void TCalcXmlBody::Group3(const TCalcXmlGroup3 &G) {
  Open(8, G.Name);
  Leaf(10, "КодСтроки", G.Code);
  const int at = G.Sums ? 12 : 10;
  if (G.Sums)
    Open(10, "РасчетСумм");
  for (const auto &[name, key] : G.Values)
    Leaf(at, name, Formed(M.Edition.Numbers, G.Form, M.Cell(key)));
  if (G.Sums)
    Close(10, "РасчетСумм");
  Close(8, G.Name);
}

void TCalcXmlBody::Section3() {
  bool any = false;
  for (const TCalcXmlBlock3 &b : E.Blocks3)
    any = any || M.Ticked(b.Ok);
  if (!any)
    return;
  Open(4, E.Section3);
  for (const TCalcXmlBlock3 &b : E.Blocks3) {
    if (!M.Ticked(b.Ok))
      continue;
    Open(6, b.Name);
    if (b.Activities)
      Activities();
    for (const TCalcXmlGroup3 &g : b.Groups)
      Group3(g);
    Close(6, b.Name);
  }
  Close(4, E.Section3);
}

// The 3.4 activities with their shares of the list's income total, the total and row 351.
void TCalcXmlBody::Activities() {
  const TRowStore &s = M.List34->Store();
  const std::string total = M.List34->Total("R35_У", M.Edition.Numbers);
  int n = 0;
  for (int row : s.Order()) {
    Open(8, "СведенияПоВидуДеятельности");
    Leaf(10, "НомерПП", StrOfInt(++n));
    Leaf(10, "НаименованиеВидаЭД", PfrUpper(s.Value(row, "R35_Н")));
    Leaf(10, "КодПоОКВЭД", s.Value(row, "R35_Э"));
    Leaf(10, "ДоходыПоВидуЭД", Money(s.Value(row, "R35_У")));
    // The share reads the income as the edition reads the list's amounts and total.
    Leaf(10, E.ActivityShare, IncomeShare(M.Edition.Numbers, total, s.Value(row, "R35_У")));
    Close(8, "СведенияПоВидуДеятельности");
  }
  Leaf(10, "ИтогоПоВсемВидамДеятельности", Money(total));
  Open(8, "СведенияИзРеестраСМИ");
  Leaf(10, "КодСтроки", "351");
  Leaf(10, "ДатаЗаписиВреестре", M.Cell("R35s351k3"));
  Leaf(10, "НомерЗаписиВреестре", M.Cell("R35s351k4"));
  Close(8, "СведенияИзРеестраСМИ");
}

void TCalcXmlBody::Section4() {
  if (!M.Ticked("R4ok"))
    return;
  const TRowStore &s = M.List4->Store();
  Open(4, E.Section4);
  int n = 0;
  for (int row : s.Order()) {
    Open(6, "СуммаДоначисленныхВзносовЗаПериодНачинаяС2014");
    Leaf(8, "НомерПП", StrOfInt(++n));
    Leaf(8, "ОснованиеДляДоначисления", s.Value(row, "R4_Осн"));
    const std::string code = StrTrim(s.Value(row, "R4_Код"));
    if (!code.empty())
      Leaf(8, "КодОснованияДляДопТарифа", code);
    Leaf(8, "Год", s.Value(row, "R4_Г"));
    Leaf(8, "Месяц", s.Value(row, "R4_М"));
    for (const auto &[name, key] : Amounts4) {
      const std::string v = s.Value(row, key);
      // The part 2.1 amount goes with its code even when zero.
      if (std::string(key) == "R4_ПФч21" && !code.empty())
        Leaf(8, name, Money(v));
      else
        Amount(8, name, v);
    }
    Close(6, "СуммаДоначисленныхВзносовЗаПериодНачинаяС2014");
  }
  Open(6, "ИтогоДоначисленоНачинаяС2014");
  for (const auto &[name, key] : Amounts4)
    Amount(8, name, M.List4->Total(key, M.Edition.Numbers));
  Close(6, "ИтогоДоначисленоНачинаяС2014");
  Close(4, E.Section4);
}

void TCalcXmlBody::Section5() {
  if (!M.Ticked("R5ok"))
    return;
  const TRowStore &s = M.List5->Store();
  const auto date = [](const std::string &YMD) { return PfrDate(StrTrim(YMD), ""); };
  Open(4, E.Section5);
  Leaf(6, "КоличествоОбучающихся", StrOfInt(s.Count()));
  int n = 0;
  for (int row : s.Order()) {
    Open(6, "СведенияОбОбучающемся");
    Leaf(8, "НомерПП", StrOfInt(++n));
    Open(8, "ФИО");
    Leaf(10, "Фамилия", PfrUpper(s.Value(row, "R5_Ф")));
    Leaf(10, "Имя", PfrUpper(s.Value(row, "R5_И")));
    Leaf(10, "Отчество", PfrUpper(s.Value(row, "R5_О")));
    Close(8, "ФИО");
    Leaf(8, "НомерСправкиОчленствеВстудОтряде", PfrUpper(StrTrim(s.Value(row, "R5_М1"))));
    Leaf(8, "ДатаВыдачиСправкиОчленствеВстудОтряде", date(s.Value(row, "R5_Д1")));
    Leaf(8, "НомерСправкиОбОчномОбучении", PfrUpper(StrTrim(s.Value(row, "R5_М2"))));
    Leaf(8, "ДатаВыдачиСправкиОбОчномОбучении", date(s.Value(row, "R5_Д2")));
    Open(8, "СуммыВыплатИвознаграждений");
    for (const auto &[name, key] : Sums5)
      Leaf(10, name, Money(s.Value(row, key)));
    Close(8, "СуммыВыплатИвознаграждений");
    Close(6, "СведенияОбОбучающемся");
  }
  Open(6, "ИтогоВыплат");
  for (const auto &[name, key] : Sums5)
    Leaf(8, name, Money(M.List5->Total(key, M.Edition.Numbers)));
  Close(6, "ИтогоВыплат");
  Open(6, "СведенияИзРеестраМДОО");
  Leaf(8, "КодСтроки", "501");
  const TRowStore &r = M.List501->Store();
  for (int row : r.Order()) {
    Open(8, "РеквизитыЗаписиВреестре");
    Leaf(10, "ДатаЗаписиВреестре", date(r.Value(row, "R501_Д")));
    Leaf(10, "НомерЗаписиВреестре", PfrUpper(StrTrim(r.Value(row, "R501_М"))));
    Close(8, "РеквизитыЗаписиВреестре");
  }
  Close(6, "СведенияИзРеестраМДОО");
  Close(4, E.Section5);
}

void TCalcXmlBody::Closing() {
  std::string code;
  ComboCodeGet(M.ComboBoxPlat, "1", code);
  Leaf(4, "ЛицоПодтверждающееСведения", code);
  const auto [surname, rest] = FirstWord(StrTrim(TextOf(M.Edit("EditFIO1"))));
  const auto [first, patronymic] = FirstWord(rest);
  Open(4, "ФИОлицаПодтверждающегоСведения");
  Leaf(6, "Фамилия", PfrUpper(surname));
  Leaf(6, "Имя", PfrUpper(first));
  Leaf(6, "Отчество", PfrUpper(patronymic));
  Close(4, "ФИОлицаПодтверждающегоСведения");
  const int32_t signer = IntOfStr(code);
  if (signer == 2 || signer == 3) {
    const std::string firm = StrTrim(TextOf(M.Edit("EditUpolnUL")));
    if (!firm.empty())
      Leaf(4, "НаименованиеОрганизацииПредставителя", firm);
    Open(4, "ДокументПодтверждающийПолномочияПредставителя");
    Leaf(6, "НаименованиеУдостоверяюшего", TextOf(M.Edit("EditDoc")));
    for (const char *name : {"СерияРимскиеЦифры", "СерияРусскиеБуквы", "НомерУдостоверяющего",
                             "ДатаВыдачи", "КемВыдан"})
      Leaf(6, name, "");
    Close(4, "ДокументПодтверждающийПолномочияПредставителя");
  }
  Leaf(4, "ДатаЗаполнения", TextOf(M.EditDate));
}

TCalcXml::TCalcXml(TCalcForm &Main, const TCalcXmlEdition &Edition, const std::string &Folder)
    : Main(Main), Edition(Edition) {
  setObjectName(QStringLiteral("MainXml"));
  DocumentFolder = Folder;
}

void TCalcXml::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(12);
}

void TCalcXml::PartBegin(const std::string &Name) {
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  LabelProgress->setText(CpToQt(Name));
  QCoreApplication::processEvents();
}

void TCalcXml::BodyBuild() {
  BuildStartLog("  ");
  FileName = PfrCalcFileName(Main.Report.ReportYear, Main.RegNumber(), TextOf(Main.EditPach));
  GaugeProgress->setValue(0);
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
  PfrEnvelopeBegin(*this, Edition.Envelope, FileName);
  TCalcXmlBody b(*this, Main, Edition);
  b.Open(2, Edition.Document);
  PartBegin("Титульный");
  b.Title();
  PartBegin("Раздел 1");
  b.Section1();
  PartBegin("Раздел 2");
  b.Open(4, "Раздел2РасчетПоТарифуИдопТарифу");
  b.Section21();
  PartBegin("Раздел 2.2");
  b.Section22Or23(false);
  PartBegin("Раздел 2.3");
  b.Section22Or23(true);
  PartBegin("Раздел 2.4");
  b.Section24();
  PartBegin("Раздел 2.5");
  b.Section25();
  b.Close(4, "Раздел2РасчетПоТарифуИдопТарифу");
  PartBegin("Раздел 3");
  b.Section3();
  PartBegin("Раздел 4");
  b.Section4();
  PartBegin("Раздел 5");
  b.Section5();
  PartBegin("");
  b.Closing();
  b.Close(2, Edition.Document);
  PfrEnvelopeEnd(*this);
  LabelProgress->setText(QString());
}

namespace {

// The report's year and period kept for the writers of this file, and as the document values.
void CalcReportKeep(TCalcForm &Main) {
  Main.Report.ReportYearSet(TextOf(Main.EditYear));
  Main.Report.ReportPeriodSet(Main.PeriodCode());
  Main.Values[dvYear] = Main.Report.ReportYear;
  Main.Values[dvPeriod] = Main.Report.ReportPeriod;
}

} // namespace

void CalcFileClick(TCalcForm &Main, const TCalcXmlEdition &Edition) {
  CalcFileClick(Main, [&Main, &Edition](const std::string &Folder) {
    CalcReportKeep(Main);
    return std::make_unique<TCalcXml>(Main, Edition, Folder);
  });
}

void CalcFileClick(TCalcForm &Main,
                   const std::function<std::unique_ptr<TFormPfrXml>(const std::string &)> &Make) {
  if (!Main.CheckAll())
    return;
  LogWrite(0, "Формирование файла...");
  Make(Main.Host.Globals().PathJob)->ModalShow();
  LogWrite(0, "Формирование файла завершено");
}

} // namespace pfr
