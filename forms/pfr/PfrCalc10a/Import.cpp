#include "forms/pfr/PfrCalc10a/Import.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Calc.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/Tables.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrImport21.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/VozPfBook.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace pfrcalc10a {

namespace {

const TLxNumRules &Num = NumRulesDigits;

// The columns of a row: since the start, the months before the last three, the last three.
constexpr int C3 = 0, CB = 1, C4 = 2;
constexpr int Cols = 5;
const char *const ColumnNames[Cols] = {"3", "B", "4", "5", "6"};
using TCols = std::array<long double, Cols>;

long double R2(long double X) { return Num.FloatOfStr(Num.StrOfFloat(2, X)); }
std::string Money(long double X) { return Num.StrOfFloat(2, X); }

const pfr::TImportSourcesTexts SourcesTexts = {
    "\rНет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\"!\r",
    " Нет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\""};

const std::vector<std::string> Notice = {
    "ВАЖНО! Прочитайте внимательно!",
    "",
    "При импорте из программы \"Страхвес\" информация берется по каждому",
    "работнику с точностью до копеек: суммы выплат, необлагаемые суммы,",
    "превышения предельной базы и начисленные взносы. После импорта все",
    "значения расчета округляются до целых рублей, поэтому итоговые",
    "значения могут отличаться от сумм округленных слагаемых.",
    "",
    "Например, если сумма в каждом месяце 1000.45, то итоговая сумма",
    "за квартал составит 3001.35. После округления в каждом месяце",
    "будет 1000, а итоговая сумма за квартал 3001, а не 3000.",
    "Математически это правильно, но в отделениях ПФР могут",
    "потребовать, чтобы итог был равен сумме месяцев, то есть",
    "математически точных значений.",
    "",
    "Все значения в документе исправляются вручную, так что,",
    "при необходимости, их можно скорректировать. Но каждая",
    "такая корректировка переносит свою разницу в следующие",
    "отчетные периоды.",
};

// The sums of the cells the import fills, each rounded to two decimals at every addition.
class TCellSums {
public:
  void Add(const std::string &Key, long double V) { FSums[Key] = R2(FSums[Key] + V); }
  long double Of(const std::string &Key) const {
    const auto it = FSums.find(Key);
    return it == FSums.end() ? 0 : it->second;
  }
  void Set(const std::string &Key, long double V) { FSums[Key] = R2(V); }
  void Write(TFormMain &F) const {
    for (const auto &[key, v] : FSums)
      F.CellSet(key, Money(v));
  }

private:
  std::map<std::string, long double> FSums;
};

std::string Key(const std::string &Section, int Row, int Column) {
  return Section + "_" + StrOfInt(Row) + "_" + ColumnNames[Column];
}

// What one person adds: the payments, the exempt sums of groups A and C, the excess over the
// limit and the four contributions, by column.
struct TPerson {
  TCols Paid{}, A{}, C{}, Excess{}, Insurance{}, Funded{}, Federal{}, Territorial{};
  bool ExcessBefore = false; // the base passed the limit before the last three months
};

struct TRates {
  long double Insurance = 0, Funded = 0, Federal = 0, Territorial = 0;
};

// The person's sums over the period's months (the last three after Before). The pension base
// is the payments less groups A and C and the excess, the medical base the payments less group
// A and the excess; the running base stops at Limit, so that the excess of a month is what
// passes it, and each column's contribution is the running contribution's step. Contributions
// on the payments less group A alone, past the limit, would not be those of the base rows 220,
// 221 and 230 the import fills: a plainly wrong result.
TPerson PersonSums(const TDedUzavPerson &P, int Months, int Before, long double Limit,
                   const TRates &R) {
  TPerson s;
  const auto into = [Before](TCols &Sums, int M, long double V) {
    Sums[C3] = R2(Sums[C3] + V);
    if (M <= Before)
      Sums[CB] = R2(Sums[CB] + V);
    else if (M <= Before + 3)
      Sums[size_t(C4 + M - Before - 1)] = R2(Sums[size_t(C4 + M - Before - 1)] + V);
  };
  for (int m = 1; m <= Months; ++m)
    into(s.Paid, m, Num.FloatOfStr(P.Month("ИТ", m)));
  for (const TMonthGroup &g : P.Groups("ПФРФк", "ПФРФ")) {
    // The code as the funds product holds it, untrimmed.
    const std::string &kind = g.Kind;
    TCols *group = kind == "9.3.1"                                            ? &s.C
                   : kind.rfind("9.1.", 0) == 0 || kind.rfind("9.2.", 0) == 0 ? &s.A
                                                                              : nullptr;
    if (group)
      for (int m = 1; m <= Months; ++m)
        into(*group, m, Num.FloatOfStr(g.Months[size_t(m - 1)]));
  }
  long double base = 0, medical = 0;
  TCols running{}; // the four running contributions: insurance, funded, federal, territorial
  for (int c = CB; c < Cols; ++c) {
    base = R2(base + s.Paid[size_t(c)] - s.A[size_t(c)] - s.C[size_t(c)]);
    long double excess = 0;
    if (base > Limit) {
      excess = R2(base - Limit);
      base = Limit;
      if (c == CB)
        s.ExcessBefore = true;
    }
    s.Excess[size_t(c)] = excess;
    medical = R2(medical + s.Paid[size_t(c)] - s.A[size_t(c)] - excess);
    const TCols now = {R2(R.Insurance * base / 100), R2(R.Funded * base / 100),
                       R2(R.Federal * medical / 100), R2(R.Territorial * medical / 100)};
    TCols *rows[] = {&s.Insurance, &s.Funded, &s.Federal, &s.Territorial};
    for (size_t k = 0; k < 4; ++k) {
      (*rows[k])[size_t(c)] = R2(now[k] - running[k]);
      (*rows[k])[C3] = now[k];
    }
    running = now;
  }
  s.Excess[C3] = R2(s.Excess[CB] + s.Excess[C4] + s.Excess[C4 + 1] + s.Excess[C4 + 2]);
  return s;
}

// The person's sums into the cells of its section by its age group (the older rows x01, x11,
// x14, x17; the younger x02 ...) in the order of the placing steps, each asked of Placing.
void PersonPlace(TCellSums &Sums, const std::string &Section, bool Young, const TPerson &S,
                 const std::function<bool()> &Placing) {
  const int base = Section == "3" ? 300 : 200, young = Young ? 1 : 0;
  const auto placeB = [&](int Row, long double V) { Sums.Add(Key(Section, base + Row, CB), V); };
  if (Placing()) // the payments before the last three months
    placeB(1 + young, S.Paid[CB]);
  if (Placing()) { // the exempt sums before them
    placeB(11 + young, S.A[CB]);
    placeB(14 + young, S.C[CB]);
  }
  if (Placing()) { // the contributions before them
    placeB(41, S.Insurance[CB]);
    placeB(42, S.Funded[CB]);
    placeB(43, S.Federal[CB]);
    placeB(44, S.Territorial[CB]);
  }
  if (S.ExcessBefore && Placing())
    placeB(17 + young, S.Excess[CB]);
  if (!Placing()) // since the start and the last three months
    return;
  for (const auto &[row, values] : {std::pair{1 + young, &S.Paid},
                                    {11 + young, &S.A},
                                    {14 + young, &S.C},
                                    {17 + young, &S.Excess},
                                    {41, &S.Insurance},
                                    {42, &S.Funded},
                                    {43, &S.Federal},
                                    {44, &S.Territorial}})
    for (int c : {C3, C4, C4 + 1, C4 + 2})
      Sums.Add(Key(Section, base + row, c), (*values)[size_t(c)]);
}

// A 4.1 row: the names and certificate dates as read, the payments by column.
TRowStore::TRow Row41(const TRowStore &List, const std::array<std::string, 5> &Person,
                      const TCols &Paid) {
  const char *const keys[] = {"П4_Ф", "П4_И", "П4_О", "П4_Д1", "П4_Д2",
                              "П4_У", "П4_у", "П4_1", "П4_2",  "П4_3"};
  const std::string cells[] = {
      Person[0],       Person[1],       Person[2],       Person[3],           Person[4],
      Money(Paid[C3]), Money(Paid[CB]), Money(Paid[C4]), Money(Paid[C4 + 1]), Money(Paid[C4 + 2])};
  TRowStore::TRow row(List.Group().Keys.size());
  for (size_t i = 0; i < 10; ++i)
    row[size_t(List.KeyIndex(keys[i]))] = cells[i];
  return row;
}

// Step 6: a section's totals from its rows, two decimals once.
void TotalsSet(TCellSums &S, const std::string &Section, int Base) {
  struct TTotal {
    int Row;
    std::vector<int> Plus, Minus;
  };
  const TTotal totals[] = {{0, {1, 2}, {}},         {10, {11, 12}, {}},      {16, {17, 18}, {}},
                           {20, {1}, {11, 14, 17}}, {21, {2}, {12, 15, 18}}, {30, {0}, {10, 16}}};
  for (const TTotal &t : totals)
    for (int c = 0; c < Cols; ++c) {
      long double v = 0;
      for (int r : t.Plus)
        v += S.Of(Key(Section, Base + r, c));
      for (int r : t.Minus)
        v -= S.Of(Key(Section, Base + r, c));
      S.Set(Key(Section, Base + t.Row, c), v);
    }
}

// Step 2: the cells the import fills are emptied, with the 4.1 list.
void TargetsClear(TFormMain &F) {
  const auto clear = [&F](const std::string &Section, const std::vector<std::string> &Rows,
                          bool WithB) {
    for (const std::string &row : Rows)
      for (const char *c : {"3", "4", "5", "6", "B"})
        if (WithB || std::string(c) != "B")
          F.CellSet(Section + "_" + row + "_" + c, "");
  };
  clear("1", {"110", "111", "112", "113", "114", "150", "11B"}, false);
  // Section 3's rows of the imputed tax's activity without their column B.
  std::vector<std::string> disabled, imputed;
  for (const std::string &r : Rows3())
    (r < "350" ? disabled : imputed).push_back(r);
  clear("2", Rows2(), true);
  clear("3", disabled, true);
  clear("3", imputed, false);
  clear("4", Rows42(), false);
  F.List31->Store().Clear();
}

} // namespace

bool MedicalRatesOf(int Year, int Category, TMedicalRates &R) {
  struct TRow {
    int Year;
    std::vector<int> Categories;
    TMedicalRates Rates;
  };
  static const TRow Table[] = {
      {2010, {1}, {"2", "1.1"}},    {2010, {2}, {"1.2", "1.1"}},    {2010, {3, 5}, {"0", "0"}},
      {2011, {1, 6}, {"2", "3.1"}}, {2011, {2, 3}, {"1.2", "1.1"}}, {2011, {4}, {"2", "2"}},
      {2011, {5}, {"2", "1.1"}},
  };
  R = {};
  for (const TRow &row : Table)
    if (row.Year == Year)
      for (int c : row.Categories)
        if (c == Category) {
          R = row.Rates;
          return true;
        }
  return Year != 2010 && Year != 2011;
}

bool BitBtnImportClick(TFormMain &F) {
  LogWrite(0, "Импорт...");
  QPushButton *button = F.findChild<QPushButton *>(QStringLiteral("BitBtnImport"));
  if (button) {
    button->setFocus();
    button->setEnabled(false);
  }
  bool complete = false;
  F.EditYearExit();
  const std::string year = TextTrimmedOf(F.EditYear);
  const int yearNumber = IntOfStr(year);
  const long double limit = Num.FloatOfStr(pfr::PensionBaseLimitCalc2010(year));
  // The period as the list shows it: none chosen reads no month.
  const std::string period = QtToCp(F.ComboBoxPeriod->currentText());
  const int months = IntOfStr(period);
  const int before = period == "06" ? 3 : period == "09" ? 6 : period == "12" ? 9 : 0;
  const THeadVarFss &head = F.Host.GlobalsAs<THeadVarFss>();
  pfr::TImportSources sources;
  // A year without a base limit would make every payment an excess and every contribution
  // zero, a plainly wrong result: it is told and nothing is read.
  const bool limited = limit > 0;
  if (!limited) {
    MsgOKTextLast("Внимание!", "Вернуться",
                  "\rДля " + year +
                      " года не определена предельная величина базы!\r"
                      "Импорт не выполнен.\r");
    LogWrite(0, " Импорт не выполнен: нет предельной базы " + year + " года");
  }
  // Both files are read before anything is cleared: a failed import leaves the form as it was
  // (house decision 12).
  if (limited && pfr::ImportSourcesRead(&head, year, sources, SourcesTexts)) {
    const pfr::TVozPfBook book(head.PathSystem + "VozPf.LXB");
    TargetsClear(F);
    TCellSums sums;
    std::vector<TRowStore::TRow> rows41;
    TRowStore &list = F.List31->Store();
    complete = true;
    for (const TDedUzavPerson &p : sources.Persons) {
      const std::string code = StrTrim(p.Code()), tariff = p.Tariff("01");
      if (code.empty())
        continue;
      std::string label = "Кода (" + code + ") нет в БД программы \"ОРДЕЛ\"!", birth;
      std::string names[3], start, end;
      if (const TForeignRecord *card = sources.Cards->CardOf(code)) {
        birth = StrTrim(card->Field("ФДр"));
        label = PersonnelCardText(*card);
        if (tariff == "03") {
          names[0] = card->Field("ФФ");
          names[1] = card->Field("ФИ");
          names[2] = card->Field("ФО");
          const auto certificates = pfr::CertificatesAt(*card, year + period + "31");
          if (!certificates.empty())
            std::tie(start, end) = certificates.front();
        }
      }
      LogWrite(0, " " + label);
      if (birth.empty()) {
        const bool go = MsgOKCancel("Внимание!", "\rДата рождения не указана!\r" + label + "\r",
                                    "Продолжить", "Завершить") == mrOK;
        LogWrite(0, std::string(" Дата рождения не указана. Выбрано \"") +
                        (go ? "Продолжжить" : "Завершить") + "\"");
        if (go)
          continue;
        // Stopped here, the import is not reported complete (house decision 7).
        complete = false;
        break;
      }
      pfr::TVozPfRow found;
      std::string insurance = "0", funded = "0";
      if (book.Find("1", birth.substr(0, 4), year + "0101", tariff, found,
                    pfr::TVozPfUnloaded::Skipped)) {
        insurance = found.Shv;
        funded = found.Nak;
      }
      const int category = IntOfStr(tariff);
      const std::string section = category == 3 ? "3" : category >= 1 && category <= 6 ? "2" : "";
      const std::string unknown = "Неизвестная категория: \"" + tariff + "\"";
      const auto tell = [&label, &unknown] {
        LogWrite(0, " - " + unknown);
        MsgOKTextLast("Внимание!", "Продолжить", "\r" + label + "\r" + unknown + "!\r");
      };
      // Each placing step of a person of no section says so and places nothing.
      const auto placing = [&section, &tell] {
        if (section.empty())
          tell();
        return !section.empty();
      };
      TMedicalRates medical;
      if (!MedicalRatesOf(yearNumber, category, medical))
        tell();
      const TPerson s = PersonSums(p, months, before, limit,
                                   {Num.FloatOfStr(insurance), Num.FloatOfStr(funded),
                                    Num.FloatOfStr(medical.FF), Num.FloatOfStr(medical.TF)});
      PersonPlace(sums, section, !F.IsZero(funded), s, placing);
      if (section == "3") {
        LogWrite(0, " Импорт.Раздел41 \"" + names[0] + " " + names[1] + " " + names[2] + "\" " +
                        start + "-" + end + " " + Money(s.Paid[C3]) + "=" + Money(s.Paid[C4]) +
                        "+" + Money(s.Paid[C4 + 1]) + "+" + Money(s.Paid[C4 + 2]));
        rows41.push_back(Row41(list, {names[0], names[1], names[2], start, end}, s.Paid));
      }
    }
    TotalsSet(sums, "2", 200);
    TotalsSet(sums, "3", 300);
    sums.Write(F);
    list.Append(rows41);
    Section1AccrualsFill(F);
    RowButtonRun(F, "Button1_130_2");
    // Unmarked, the imported figures would be dropped on Отменить without the closing question
    // (lost edits, a fault mended).
    F.MarkModified();
    if (complete) {
      MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
      MsgOKTextLast("Внимание!", "Продолжить",
                    "\rНЕОБХОДИМО:\rвыполнить округление,\rпересчитать строку \"130\",\r"
                    "заполнить строки \"140-144\"\rрассчитать строку \"150\".\r");
      InfoShow("Прочитайте внимательно!", "Закрыть", Notice);
    }
  }
  if (button) {
    button->setEnabled(true);
    button->setFocus();
  }
  LogWrite(0, "Импорт завершен");
  return complete;
}

} // namespace pfrcalc10a
