#include "forms/envd/common/D060Sheet0708.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace envd {

namespace {

const char *const HiddenSuffixes[] = {"Мес1", "Мес2", "Мес3", "К2"};

// The suffixes of the rows, none for the address heading.
const std::vector<const char *> Suffixes = {
    "10",  nullptr, "200", "201",  "202",  "203",  "204",  "205",  "206",  "207",
    "208", "209",   "30",  "40",   "501",  "503",  "601",  "603",  "701",  "703",
    "80",  "90",    "100", "1101", "1103", "1201", "1203", "1301", "1303", "140"};

std::string Two(int N) { return StrPadLeft(StrOfInt(N), '0', 2); }

} // namespace

TEFColLi_D060_2Of2008::TEFColLi_D060_2Of2008(QWidget *Panel, fns::TD060Form &Owner,
                                             const TD060Sheet0708Edition &Edition)
    : fns::TEFColLi_D060(Panel, Owner), Edition(Edition) {}

int TEFColLi_D060_2Of2008::IntOf(int Row) const { return IntOfStr(Value(Row)); }

void TEFColLi_D060_2Of2008::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::vector<std::string> keys = D060SheetKeys(Sheet, Suffixes);
  const auto key = [&keys](int Row) { return keys[size_t(Row)].c_str(); };
  const std::vector<std::string> &codes = TwoDigitCodes();
  TD060Choices months;
  for (size_t m = 0; m < 12; ++m)
    months.push_back({codes[m].c_str(), MonthNames[m]});
  const std::string k1 = Edition.K1;
  const char *baseMonth = "Налоговая база за месяц";
  kit::TListRows rows =
      D060SheetHeadRows(Edition.Activities, Edition.Activities.size(), keys, rkDigits, k1);
  rows.insert(
      rows.end(),
      {
          {"Налоговая база всего (руб.) (сумма значений кодов строк 110-130) в том числе за:",
           "100", key(22), "", rkInteger},
          {baseMonth, "110:1", key(23), "", rkChoice, nullptr, months},
          {"Налоговая база за месяц (код стр.040 х код стр.050 х код стр.080 х код стр.090)",
           "110:3", key(24), "", rkInteger},
          {baseMonth, "120:1", key(25), "", rkChoice, nullptr, months},
          {"Налоговая база за месяц (код стр.040 х код стр.060 х код стр.080 х код стр.090)",
           "120:3", key(26), "", rkInteger},
          {baseMonth, "130:1", key(27), "", rkChoice, nullptr, months},
          {"Налоговая база за месяц (код стр.040 х код стр.070 х код стр.080 х код стр.090)",
           "130:3", key(28), "", rkInteger},
          {"Сумма исчисленного единого налога на вмененный доход (руб.) за налоговый период (код "
           "стр.100 х 15 / 100)",
           "140", key(29), "", rkInteger},
      });
  UpdateBegin();
  RowInfosClear();
  Clear();
  ColumnsDefine();
  UpdateEnd();
  Load(rows, Record);
  ValueEditEnd(3, s8Activity);
  for (size_t h = 0; h < Hidden.size(); ++h)
    Hidden[h] = Record.FieldGet(D060SheetKey(Sheet, HiddenSuffixes[h]), "");
}

void TEFColLi_D060_2Of2008::RowsSave(TLxBInfo &Record, int Sheet) const {
  for (size_t r = 0; r < Suffixes.size(); ++r)
    if (Suffixes[r])
      Record.FieldSet(D060SheetKey(Sheet, Suffixes[r]), Value(int(r)));
  for (size_t h = 0; h < Hidden.size(); ++h)
    Record.FieldSet(D060SheetKey(Sheet, HiddenSuffixes[h]), Hidden[h]);
}

void TEFColLi_D060_2Of2008::QuarterMonthsSet(int First) {
  for (int k = 0; k < 3; ++k) {
    CellSet(3, s8Month1 + 2 * k, Two(First + k));
    CellSet(3, s8BaseMonth1 + 2 * k, Two(First + k));
  }
}

void TEFColLi_D060_2Of2008::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    const int count = int(Edition.Activities.size());
    const auto values = [this] {
      for (int r : {s8Value1, s8Value2, s8Value3})
        ValueEditEnd(3, r);
    };
    const auto f = [this](int R) { return FloatOfStrDigits(Value(R)); };
    switch (Row) {
    case s8Activity: {
      const int c = IntOf(s8Activity);
      CellSet(3, s8Activity, c == 0 ? std::string() : StrRight(Two(c), 2));
      const bool known = c >= 1 && c <= count;
      CellSet(3, s8Base, known ? StrOfInt(Edition.Activities[size_t(c - 1)].BaseYield) : "");
      ValueEditEnd(3, s8Base);
      if (known)
        for (int r : {s8Value1, s8Value2, s8Value3})
          FieldTextSet(r, Edition.Activities[size_t(c - 1)].Indicator);
      break;
    }
    case s8Okato:
      CellSet(3, s8Okato, D060Okato(Value(s8Okato)));
      break;
    case s8Base:
    case s8K2:
      values();
      break;
    case s8K1:
      if (Value(s8K1).empty())
        CellSet(3, s8K1, Edition.K1);
      values();
      break;
    case s8Month1:
    case s8Month2:
    case s8Month3:
    case s8BaseMonth1:
    case s8BaseMonth2:
    case s8BaseMonth3:
      QuarterMonthsSet(QuarterFirstMonth(IntOf(Row)));
      break;
    case s8Value1:
    case s8Value2:
    case s8Value3:
      CellSet(3, Row + 9, StrOfInt(IntRoundHalfEven(f(Row) * (f(s8K2) * (f(s8K1) * f(s8Base))))));
      ValueEditEnd(3, Row + 9);
      break;
    case s8Base1:
    case s8Base2:
    case s8Base3:
      CellSet(3, s8TaxBase, StrOfInt(IntOf(s8Base1) + IntOf(s8Base2) + IntOf(s8Base3)));
      ValueEditEnd(3, s8TaxBase);
      break;
    case s8TaxBase:
      CellSet(3, s8Tax, StrOfInt(IntPercentHalfEven(IntOf(s8TaxBase), 15)));
      ValueEditEnd(3, s8Tax);
      break;
    default:
      break;
    }
  }
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace envd
