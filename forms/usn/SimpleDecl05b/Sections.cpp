/*
 * Builds the rows of Sections 2 and 2.1 and recalculates them as values are entered. An edited row
 * ends in ValueEditEnd, whose switch writes the rows that depend on it through StepSet or runs
 * another row's step directly, so one input travels down to the tax payable in Section 1. For the
 * tax year the two sections feed each other: Section 2 hands its base to Section 2.1, which hands
 * the deductible loss back. TaxObject selects the branch taken, and the description's
 * MinTaxPeriod, 0 for the year, opens Section 2.1 and the minimum tax.
 */
#include "forms/usn/SimpleDecl05b/Sections.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"

#include <cstdint>
#include <string>

namespace simpledecl05b {

namespace {

using usn::AmountPercent;
using usn::u1Pay;
using usn::u1Reduce;

// A Section 2 row and its kinds under object 1 and object 2.
struct TSection2Line {
  // Key is the record field that holds the value. It is null for the two rates, which follow from
  // the object and are not stored.
  const char *Code, *Caption, *Key;
  int Kind1, Kind2;
};

// clang-format off
const TSection2Line Section2Lines[] = {
    {"010", "Сумма полученных доходов", "П2_10", rkInteger, rkInteger},
    {"020", "Сумма произведенных расходов", "П2_20", rkReadOnly, rkInteger},
    {"030", "Сумма разницы между суммой уплаченного минимального налога и суммой исчисленного в общем порядке единого налога за предыдущий налоговый период", "П2_30", rkReadOnly, rkInteger},
    {"040", "Итого получено: - доходов (код стр.010 - код стр.020 - код стр.030)", "П2_40", rkInteger, rkInteger},
    {"041", "Итого получено: - убытков (код стр.020 + код стр.030 - код стр.010)", "П2_41", rkReadOnly, rkInteger},
    {"050", "Сумма убытка, полученного в предыдущем (предыдущих) налоговом (налоговых) периоде (периодах), уменьшающая налоговую базу (код стр.050 раздела 2.1 декларации", "П2_50", rkReadOnly, rkInteger},
    {"060", "Налоговая база для исчисления единого налога (по кр.3 код стр.040; по гр.4 код стр.040 - код стр.050)", "П2_60", rkInteger, rkInteger},
    {"070", "Ставка единого налога (%)", nullptr, rkDigits, rkDigits},
    {"080", "Сумма исчисленного единого налога (код стр.060 х код стр.070)", "П2_80", rkInteger, rkInteger},
    {"090", "Ставка минимального налога (%)", nullptr, rkReadOnly, rkDigits},
    {"100", "Сумма исчисленного минимального налога за налоговый период (код стр.010 х код стр.090 декларации за налоговый период)", "П2_100", rkReadOnly, rkInteger},
    {"110", "Сумма уплачиваемых за отчетный (налоговый) период страховых взносов на обязательное пенсионное страхование", "П2_110", rkInteger, rkReadOnly},
    {"120", "Сумма уплачиваемых за отчетный (налоговый) период страховых взносов на обязательное пенсионное страхование, уменьшающая сумму исчисленного единого налога (но не более чем на 50% по коду стр.080)", "П2_120", rkInteger, rkReadOnly},
    {"130", "Общая сумма выплаченных работникам в отчетном (налоговом) периоде пособий по временной нетрудоспособности", "П2_130", rkInteger, rkReadOnly},
    {"140", "Сумма выплаченных работникам в отчетном налоговом периоде из средств налогоплательщика пособий по временной нетрудоспособности", "П2_140", rkInteger, rkReadOnly},
    {"150", "Сумма единого налога подлежащая уплате за отчетный (налоговый) период (по гр.3 (код стр.080 - код стр.120 - код стр.140); по гр.4 код стр.080)", "П2_150", rkInteger, rkInteger},
    {"160", "Исчислено единого налога за предыдущие отчетные периоды (сумма кодов стр.170 - сумма кодов стр.180 деклараций за предыдущие отчетные периоды)", "П2_160", rkInteger, rkInteger},
    {"170", "Сумма единого налога, подлежащая уплате за отчетный (налоговый) период (код стр.150 - код стр.160)(указывается по коду стр.030 раздела 1 декларации)", "П2_170", rkInteger, rkInteger},
    {"180", "Сумма единого налога к уменьшению за отчетный (налоговый) период (код стр.160 - код стр.150)(указывается по коду стр.060 раздела 1 декларации", "П2_180", rkInteger, rkInteger},
    {"190", "Сумма минимального налога, подлежащая уплате за налоговый период (код стр.100 декларации за налоговый период)(уплачивается при условии превышения значения по коду стр.100 над значением по коду стр.080)(указывается по коду стр.030 раздела 1 декларации)", "П2_190", rkReadOnly, rkInteger},
};

const char *const Section21Captions[] = {
    "Остаток убытка на начало налогового периода (код стр.060 декларации за предыдущий налоговый период)",
    "Убыток за предыдущий налоговый период (код стр.041 графа 4 раздела 2 декларации за предыдущий налоговый период)",
    "Сумма убытка на конец налогового периода (код стр.010 + код стр.020)",
    "Налоговая база за налоговый период (код стр.040 графы 4 раздела 2 декларации за налоговый период)",
    "Сумма убытка, уменьшающая налоговую базу за налоговый период (но не более чем на 30%) по коду стр.040 (указывается по коду стр.050, графа 4 раздела 2 декларации)",
    "Оставшаяся часть убытка на конец налогового периода (код стр.030 - код стр.050)",
    "Перенесено убытков ранее (всего) (сумма значений кодов строк 080 - 170)",
};
// clang-format on

kit::TListRows Section2Rows(int Object) {
  // The rows are indexed by TSection2Row below, so Section2Lines must keep the order of that enum.
  kit::TListRows rows;
  for (const TSection2Line &l : Section2Lines)
    rows.push_back({l.Caption, l.Code, l.Key, "", Object == 1 ? l.Kind1 : l.Kind2});
  const bool one = Object == 1;
  rows[s2_070].Default = one ? "6" : "15";
  rows[s2_090].Default = one ? "" : "1";
  return rows;
}

// The line codes and keys of Section 2.1: lines 010 to 070 under "П3_10" to "П3_70", then each
// of the lines 080 to 170 twice, its year under "П3_<n>1" and its amount under "П3_<n>2".
struct TSection21Names {
  std::vector<std::string> Codes, Keys;
  TSection21Names() {
    for (int n = 1; n <= 17; ++n) {
      const std::string code = StrPadLeft(StrOfInt(n * 10), '0', 3);
      const std::string key = "П3_" + StrOfInt(n);
      if (n <= 7) {
        Codes.push_back(code);
        Keys.push_back(key + "0");
      } else {
        Codes.insert(Codes.end(), {code, code});
        Keys.insert(Keys.end(), {key + "1", key + "2"});
      }
    }
  }
};

kit::TListRows Section21Rows(int Kind) {
  // Static, so that the c_str pointers put into the rows stay valid after the return.
  static const TSection21Names names;
  kit::TListRows rows;
  for (size_t r = 0; r < names.Keys.size(); ++r) {
    // Past the seven captions the rows alternate from s21_080Year = 7: row 7 is a year, row 8 its
    // amount, and row 26 (26 - 7 = 19, odd) the last amount.
    const char *caption = r < std::size(Section21Captions) ? Section21Captions[r]
                          : (r - s21_080Year) % 2 == 0     ? "Год"
                                                           : "Сумма";
    // Section 2.1's rows carry no comments.
    rows.push_back({caption, names.Codes[r].c_str(), names.Keys[r].c_str(), "", Kind, ""});
  }
  return rows;
}

int Section21Kind(int MinTaxPeriod) { return MinTaxPeriod == 0 ? rkInteger : rkReadOnly; }

} // namespace

TEFColLi_D051_2::TEFColLi_D051_2(QWidget *Panel, fns::TD060Form &Owner,
                                 usn::TEFColLi_D060_1 &Section1)
    : TEFColLi_D060(Panel, Owner), Section1(Section1) {}

// Reads 64 bits, since sums such as 5000000000 must pass uncut. An empty row counts as 0.
int64_t TEFColLi_D051_2::IntOf(int Row) const { return Int64OfStr(Value(Row)); }

void TEFColLi_D051_2::RowsLoad(TLxBInfo &Record) {
  // Must be set before the rows are built, because their kinds and rates depend on it. A record
  // without the field loads as object 1.
  TaxObject = IntOfStr(Record.FieldGet("Д_О", "1"));
  fns::RowsReload(*this, Section2Rows(TaxObject), Record);
}

void TEFColLi_D051_2::RowsSave(TLxBInfo &Record) const { Save(Section2Rows(TaxObject), Record); }

void TEFColLi_D051_2::ObjectSet(int Object) {
  UpdateBegin();
  TaxObject = Object;
  const bool one = Object == 1;
  // These row lists repeat Kind1 and Kind2 of Section2Lines. Change both together, or a switched
  // declaration will differ from a reloaded one.
  KindsSet({s2_020, s2_030, s2_041, s2_050, s2_100, s2_190}, one ? rkReadOnly : rkInteger);
  KindsSet({s2_090}, one ? rkReadOnly : rkDigits);
  KindsSet({s2_110, s2_120, s2_130, s2_140}, one ? rkInteger : rkReadOnly);
  CellSet(3, s2_070, one ? "6" : "15");
  CellSet(3, s2_090, one ? "" : "1");
  // The rows that the new object closes are emptied, so no amount of the other object stays in a
  // row the user cannot edit.
  if (one)
    ValuesEmpty({s2_020, s2_030, s2_041, s2_050, s2_100, s2_190});
  else
    ValuesEmpty({s2_110, s2_120, s2_130, s2_140});
  UpdateEnd();
}

void TEFColLi_D051_2::ValueEditEnd(int Col, int Row) {
  {
    // The inner braces end the life of repaint before the base class's ValueEditEnd runs.
    kit::TListRepaint repaint(*this);
    const auto set = [this](int R, const std::string &V) { usn::StepSet(*this, R, V); };
    const auto split = [this](int64_t D, int Plus, int Minus) {
      usn::StepSplit(*this, D, Plus, Minus);
    };
    const bool year = Description && Description->MinTaxPeriod == 0;
    switch (Row) {
    case s2_010:
    case s2_020:
    case s2_030:
      split(IntOf(s2_010) - (IntOf(s2_020) + IntOf(s2_030)), s2_040, s2_041);
      if (TaxObject != 1)
        ValueEditEnd(3, s2_090);
      break;
    case s2_040:
      // In the tax year the base goes to Section 2.1, whose loss comes back into line 050.
      if (year && Section21) {
        usn::StepSet(*Section21, s21_040, Value(s2_040));
      }
      ValueEditEnd(3, s2_050);
      break;
    case s2_050:
      set(s2_060, StrOfInt64(IntOf(s2_040) - IntOf(s2_050)));
      break;
    case s2_060:
    // AmountPercent rounds halves to even: 15 % of 30 is 4.5 and gives 4, 15 % of 10 is 1.5 and
    // gives 2.
    case s2_070:
      set(s2_080, StrOfInt64(AmountPercent(IntOf(s2_060), IntOf(s2_070))));
      break;
    case s2_080:
      if (TaxObject == 1)
        ValueEditEnd(3, s2_110);
      else
        set(s2_150, Value(s2_080));
      break;
    case s2_090:
      set(s2_100, year ? StrOfInt64(AmountPercent(IntOf(s2_010), IntOf(s2_090))) : "");
      break;
    case s2_100:
      set(s2_190, IntOf(s2_080) < IntOf(s2_100) ? StrOfInt64(IntOf(s2_100)) : "");
      break;
    case s2_110: {
      // The contributions reduce the tax by at most half of line 080.
      const int64_t cap = AmountPercent(IntOf(s2_080), 50);
      set(s2_120, StrOfInt64(cap >= IntOf(s2_110) ? IntOf(s2_110) : cap));
      break;
    }
    case s2_120:
    case s2_140: {
      const int64_t rest = IntOf(s2_080) - IntOf(s2_120) - IntOf(s2_140);
      set(s2_150, rest >= 0 ? StrOfInt64(rest) : "");
      break;
    }
    case s2_150:
    case s2_160:
      split(IntOf(s2_150) - IntOf(s2_160), s2_170, s2_180);
      break;
    case s2_170:
      Section1.CellSet(3, u1Pay, Value(s2_170));
      break;
    case s2_180:
      Section1.CellSet(3, u1Reduce, Value(s2_180));
      break;
    case s2_190:
      if (IntOf(s2_190) > 0)
        Section1.CellSet(3, u1Pay, StrOfInt64(IntOf(s2_190)));
      break;
    default:
      break;
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

TEFColLi_D051_21::TEFColLi_D051_21(QWidget *Panel, fns::TD060Form &Owner, TEFColLi_D051_2 &Section2)
    : TEFColLi_D060(Panel, Owner), Section2(Section2) {
  Section2.Section21 = this;
}

int64_t TEFColLi_D051_21::IntOf(int Row) const { return Int64OfStr(Value(Row)); }

void TEFColLi_D051_21::RowsLoad(TLxBInfo &Record) {
  // A record without a period loads as 3, which leaves the rows read-only.
  fns::RowsReload(*this, Section21Rows(Section21Kind(IntOfStr(Record.FieldGet("Д_П", "3")))),
                  Record);
}

// The kind passed here does not hold back values: amounts typed while the rows are open for the
// year are stored as well.
void TEFColLi_D051_21::RowsSave(TLxBInfo &Record) const { Save(Section21Rows(rkReadOnly), Record); }

void TEFColLi_D051_21::PeriodSet(int MinTaxPeriod) {
  UpdateBegin();
  // Relies on the rows being numbered without gaps from 0 to 26, years included.
  for (int row = s21_010; row <= s21_170; ++row)
    RowKindSet(row, Section21Kind(MinTaxPeriod));
  UpdateEnd();
}

void TEFColLi_D051_21::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    switch (Row) {
    case s21_010:
    case s21_020:
      usn::StepSet(*this, s21_030, StrOfInt64(IntOf(s21_010) + IntOf(s21_020)));
      break;
    // Either a new loss or a new base moves the result: a loss of 100000 against a base of 50000
    // gives 15000, while a loss of 150 against 1000 is under the cap of 300 and is taken whole.
    case s21_030:
    case s21_040: {
      // The loss reduces the base by at most 30 %.
      const int64_t cap = AmountPercent(IntOf(s21_040), 30);
      usn::StepSet(*this, s21_050, StrOfInt64(cap >= IntOf(s21_030) ? IntOf(s21_030) : cap));
      break;
    }
    case s21_050:
      usn::StepSet(Section2, s2_050, Value(s21_050));
      usn::StepSet(*this, s21_060, StrOfInt64(IntOf(s21_030) - IntOf(s21_050)));
      break;
    case s21_060:
    case s21_070:
    case s21_080Year:
      break;
    default:
      if (Row >= s21_080 && Row <= s21_170) {
        // The amounts of the earlier years; their years are not added.
        int64_t sum = 0;
        // Starting at the first amount, a step of 2 skips the years: 500 and 300, each entered
        // beside the year 2003, give 800.
        for (int r = s21_080; r <= s21_170; r += 2)
          sum += IntOf(r);
        usn::StepSet(*this, s21_070, StrOfInt64(sum));
      }
      break;
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace simpledecl05b
