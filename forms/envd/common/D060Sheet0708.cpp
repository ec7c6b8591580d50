/*
 * Loads, recalculates and saves the thirty rows of a Section 2 sheet, where a row's number, its
 * place in the suffix table and its s8 constant must all agree. Loading fills the rows from the
 * record and then replays the activity code's edit. ValueEditEnd calls itself for each row it
 * derives, so a change runs on from the activity code through the base yield and the monthly bases
 * to the total and the tax. Cells are written with CellSet, which sets no reaction off, so the
 * next step has to be called explicitly. Saving writes the rows back under the same keys.
 */
#include "forms/envd/common/D060Sheet0708.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace envd {

namespace {

// In the order of the Hidden array, whose size bounds the loops over this table, so the two must
// keep the same length.
const char *const HiddenSuffixes[] = {"Мес1", "Мес2", "Мес3", "К2"};

// The suffixes of the rows, none for the address heading.
const std::vector<const char *> Suffixes = {
    "10",  nullptr, "200", "201",  "202",  "203",  "204",  "205",  "206",  "207",
    "208", "209",   "30",  "40",   "501",  "503",  "601",  "603",  "701",  "703",
    "80",  "90",    "100", "1101", "1103", "1201", "1203", "1301", "1303", "140"};

// Zero-padded to two characters: 7 gives "07".
std::string Two(int N) { return StrPadLeft(StrOfInt(N), '0', 2); }

} // namespace

// The edition is kept by reference, so it must outlive the list.
TEFColLi_D060_2Of2008::TEFColLi_D060_2Of2008(QWidget *Panel, fns::TD060Form &Owner,
                                             const TD060Sheet0708Edition &Edition)
    : fns::TEFColLi_D060(Panel, Owner), Edition(Edition) {}

int TEFColLi_D060_2Of2008::IntOf(int Row) const { return IntOfStr(Value(Row)); }

void TEFColLi_D060_2Of2008::RowsLoad(TLxBInfo &Record, int Sheet) {
  const std::vector<std::string> keys = D060SheetKeys(Sheet, Suffixes);
  // The pointers stay valid because keys lives to the end of RowsLoad and is not changed after
  // this.
  const auto key = [&keys](int Row) { return keys[size_t(Row)].c_str(); };
  const std::vector<std::string> &codes = TwoDigitCodes();
  TD060Choices months;
  for (size_t m = 0; m < 12; ++m)
    months.push_back({codes[m].c_str(), MonthNames[m]});
  const std::string k1 = Edition.K1;
  const char *baseMonth = "Налоговая база за месяц";
  kit::TListRows rows =
      D060SheetHeadRows(Edition.Activities, Edition.Activities.size(), keys, rkDigits, k1);
  // These rows take places 22 to 29, so the head rows before them must number exactly 22; one more
  // or fewer would part the rows from their keys and s8 constants.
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
  fns::RowsReload(*this, rows, Record);
  // Replays the activity's edit so that the base yield, monthly bases, total and tax come from the
  // loaded inputs and replace whatever the record held for them.
  ValueEditEnd(3, s8Activity);
  if (Edition.CalculatorKept)
    for (size_t h = 0; h < Hidden.size(); ++h)
      Hidden[h] = Record.FieldGet(D060SheetKey(Sheet, HiddenSuffixes[h]), "");
}

void TEFColLi_D060_2Of2008::RowsSave(TLxBInfo &Record, int Sheet) const {
  // Row 1, the address heading, has no suffix and is passed over, but still counts, which keeps r
  // equal to the list's row.
  for (size_t r = 0; r < Suffixes.size(); ++r)
    if (Suffixes[r])
      Record.FieldSet(D060SheetKey(Sheet, Suffixes[r]), Value(int(r)));
  if (Edition.CalculatorKept)
    for (size_t h = 0; h < Hidden.size(); ++h)
      Record.FieldSet(D060SheetKey(Sheet, HiddenSuffixes[h]), Hidden[h]);
}

// Month rows lie two apart in both blocks, 14, 16, 18 and 23, 25, 27, hence the 2 * k. First = 4
// writes "04", "05", "06" into each block. First must be a quarter's first month, as nothing here
// wraps past 12.
void TEFColLi_D060_2Of2008::QuarterMonthsSet(int First) {
  for (int k = 0; k < 3; ++k) {
    CellSet(3, s8Month1 + 2 * k, Two(First + k));
    CellSet(3, s8BaseMonth1 + 2 * k, Two(First + k));
  }
}

// The switch goes by Row alone. Each derived row is passed back in here, so the calls nest as deep
// as the chain of dependent rows, and the chain must stay free of cycles.
void TEFColLi_D060_2Of2008::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    const int count = int(Edition.Activities.size());
    // Recalculates the three months; each one also renews the total and the tax, which are final
    // only after the third.
    const auto values = [this] {
      for (int r : {s8Value1, s8Value2, s8Value3})
        ValueEditEnd(3, r);
    };
    const auto f = [this](int R) { return FloatOfStrDigits(Value(R)); };
    switch (Row) {
    case s8Activity: {
      const int c = IntOf(s8Activity);
      CellSet(3, s8Activity, c == 0 ? std::string() : StrRight(Two(c), 2));
      // Codes count from 1 and the table from 0, so code 7 reads entry 6. A code outside the table
      // empties the base yield and leaves the indicators' texts as they were.
      const bool known = c >= 1 && c <= count;
      CellSet(3, s8Base, known ? StrOfInt(Edition.Activities[size_t(c - 1)].BaseYield) : "");
      // Carries the new yield into the monthly bases, as the CellSet above does not.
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
      // The refill comes before values(), so the products already use the edition's K1.
      if (Edition.K1Refilled && Value(s8K1).empty())
        CellSet(3, s8K1, Edition.K1);
      values();
      break;
    case s8Month1:
    case s8Month2:
    case s8Month3:
    case s8BaseMonth1:
    case s8BaseMonth2:
    case s8BaseMonth3:
      // Whichever of the six months was picked, all six move to its quarter: month 5 gives 04, 05,
      // 06 in both blocks. No amounts are recalculated, since the months enter no product.
      QuarterMonthsSet(QuarterFirstMonth(IntOf(Row)));
      break;
    case s8Value1:
    case s8Value2:
    case s8Value3:
      // A month's base lies nine rows below its indicator: 15 to 24, 17 to 26, 19 to 28. With
      // indicator 2, K2 0.5, K1 1.1 and yield 7500 the base is 8250. The brackets fix the order of
      // the floating-point products; another grouping could tip a result lying at a half to the
      // other side.
      CellSet(3, Row + 9, StrOfInt(IntRoundHalfEven(f(Row) * (f(s8K2) * (f(s8K1) * f(s8Base))))));
      ValueEditEnd(3, Row + 9);
      break;
    case s8Base1:
    case s8Base2:
    case s8Base3:
      // Adds the already rounded monthly bases, so the total agrees with the lines shown above it:
      // three months of 8250 give 24750.
      CellSet(3, s8TaxBase, StrOfInt(IntOf(s8Base1) + IntOf(s8Base2) + IntOf(s8Base3)));
      ValueEditEnd(3, s8TaxBase);
      break;
    case s8TaxBase:
      // 15 percent with a half going to the even number: 24750 gives 3712.5, stored as 3712.
      CellSet(3, s8Tax, StrOfInt(IntPercentHalfEven(IntOf(s8TaxBase), 15)));
      ValueEditEnd(3, s8Tax);
      break;
    default:
      break;
    }
  }
  // Runs for derived rows too, the deepest first, as the nested calls return. It stands outside
  // the inner block, so this call's own repaint guard has ended by then.
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

// An entry's place is its activity code, the first being "01", so reordering or inserting entries
// would change the meaning of codes already stored. Code "07", for example, is the entry with
// yield 9000 and the indicator "Торговое место". The list is built on the first call, so it can be
// used while other static tables are still being set up.
const std::vector<TD060Activity> &D060Activities0607() {
  // clang-format off
  static const std::vector<TD060Activity> activities = {
         {7500, "Оказание бытовых услуг",
          "Количество работников, включая индивидуального предпринимателя"},
         {7500, "Оказание ветеринарных услуг",
          "Количество работников, включая индивидуального предпринимателя"},
         {12000, "Оказание услуг по ремонту, техническому обслуживанию и мойке автотранспортных средств",
          "Количество работников, включая индивидуального предпринимателя"},
         {50, "Оказание услуг по хранению автотранспортных средств на платных стоянках",
          "Площадь стоянки (в квадратных метрах)"},
         {6000, "Оказание автотранспортных услуг",
          "Количество транспортных средств, используемых для перевозки пассажиров и грузов"},
         {1800, "Розничная торговля, осуществляемая через объекты стационарной торговой сети, имеющие торговые залы",
          "Площадь торгового зала (в квадратных метрах)"},
         {9000, "Розничная торговля, осуществляемая через объекты стационарной торговой сети, не имеющие торговых залов, и розничная торговля, осуществляемая через объекты нестационарной торговой сети",
          "Торговое место"},
         {4500, "Развозная (разносная) торговля (за исключением торговли подакцизными товарами, лекарственными препаратами, изделиями из драгоценных камней,оружием и патронами к нему, меховыми изделиями и технически сложными товарами бытового назначения)",
          "Количество работников, включая индивидуального предпринимателя"},
         {1000, "Оказание услуг общественного питания через объекты организации общественного питания, имеющие залы обслуживания посетителей",
          "Площадь зала обслуживания посетителей (в квадратных метрах)"},
         {4500, "Оказание услуг общественного питания через объекты организации общественного питания, не имеющие залов обслуживания посетителей",
          "Количество работников, включая индивидуального предпринимателя"},
         {3000, "Распространение и (или) размещение наружной рекламы с любым способом нанесения изображения, за исключением наружной рекламы с автоматической сменой изображения",
          "Площадь информационного поля наружной рекламы с любым способом нанесения изображения, кроме наружной рекламы с автоматической сменой изображения (в квадратных метрах)"},
         {4000, "Распространение и (или) размещение наружной рекламы с автоматической сменой изображения",
          "Площадь информационного поля экспонирующей поверхности (в квадратных метрах)"},
         {5000, "Распространение и (или) размещение наружной рекламы посредством электронных табло",
          "Площадь информационного поля электронного табло наружной рекламы (в квадратных метрах)"},
         {10000, "Распространение и (или) размещение рекламы на автобусах любых типов, трамваях, троллейбусах, легковых и грузовых автомобилях, прицепах, полуприцепах и прицепах-роспусках, речных судах",
          "Количество автобусов любых типов, трамваев, троллейбусов, легковых и грузовых автомобилей, прицепов, полуприцепов и прицепов-роспусков, речных судов, используемых для распространения и (или) размещения рекламы"},
         {1000, "Оказание услуг по временному размещению и проживанию",
          "Площадь спального помещения (в квадратных метрах)"},
         {6000, "Оказание услуг по передаче во временное пользование стационарных торговых мест, расположенных на рынках и в других местах торговли, не имеющих залов обслуживания посетителей",
          "Количество торговых мест, переданных во временное владение или пользование другим хозяйствующим субъектам"},
    };
  // clang-format on
  return activities;
}

} // namespace envd
