/*
 * Holds the fixed tables that tell which keys the declaration stores, how its lines are captioned
 * and how the record groups them. The loss lines are generated rather than listed: EshnLossKeys
 * makes the amount keys from a first line, EshnYearKey derives the year key of each, and
 * EshnLineRows weaves both into the order of the form. The row table and the dictionaries are
 * built at the first call and handed out by reference to one shared object.
 */
#include "forms/eskhn/common/EshnKeys.h"

#include "framework/storage/LxStr.h"

namespace eskhn {

const std::vector<TEshnRow> &EshnLineRows() {
  using K = TEshnKind;
  static const std::vector<TEshnRow> rows = [] {
    std::vector<TEshnRow> r = {
        {"П1_001", "001", K::Text},  {"П1_002", "002", K::Amount},
        {"П1_003", "003", K::Text},  {"П1_004", "004", K::Calc},
        {"П1_005", "005", K::Calc},  {"П2_010", "010", K::Whole},
        {"П2_020", "020", K::Whole}, {"П2_030", "030", K::Calc},
        {"П2_040", "040", K::Calc},  {"П2_045", "045", K::Rate, ef2015},
        {"П2_050", "050", K::Calc},  {"П2.1_010", "010", K::Calc},
    };
    // Adds twenty rows, the year before the amount for each loss line. The last three bytes of the
    // amount key are the line number, "П2.1_020" giving "020"; it is cut from the amount key
    // because the year key ends in a suffix.
    const auto losses = [&r](int First) {
      for (const std::string &k : EshnLossKeys(First)) {
        const std::string line = k.substr(k.size() - 3);
        r.push_back({EshnYearKey(k), line, K::Year});
        r.push_back({k, line, K::Amount});
      }
    };
    losses(20);
    r.push_back({"П2.1_120", "120", K::Calc});
    r.push_back({"П2.1_130", "130", K::Calc});
    losses(140);
    return r;
  }();
  return rows;
}

std::string EshnLineCaption(const std::string &Key, TEshnForms Form) {
  struct TCaption {
    const char *Key, *Caption;
    const char *Caption14 = nullptr; // the 2014 form's where it differs
  };
  static const TCaption captions[] = {
      {"П1_001", "Код по ОКТМО"},
      {"П1_002", "Сумма авансового платежа к уплате по сроку не позднее двадцать пятого июля "
                 "отчетного года"},
      {"П1_003", "Код по ОКТМО"},
      {"П1_004", "(стр.050 Разд.2 - стр.002, если стр.050 Разд.2 - стр.002 >= 0)"},
      {"П1_005", "(стр.002 - стр.050 Разд.2, если стр.050 Разд.2 < стр.002)"},
      {"П2_010", "Сумма доходов за налоговый период, учитываемых при определении налоговой базы "
                 "по налогу"},
      {"П2_020", "Сумма расходов за налоговый период, учитываемых при определении налоговой базы "
                 "по налогу"},
      {"П2_030", "Налоговая база по налогу за налоговый период (стр.010 - стр.020, если стр.010 - "
                 "стр.020 > 0)"},
      {"П2_040", "стр.040 <= стр.030"},
      {"П2_045", "Ставка налога, %"},
      {"П2_050",
       "Сумма налога, исчисленного за налоговый период ((стр.030 - стр.040) x стр.045 / 100)",
       "Сумма налога, исчисленного за налоговый период ((стр.030 - стр.040) x 6 / 100)"},
      {"П2.1_010", "(сумма строк 020 - 110)"},
      {"П2.1_120", "Сумма убытка за истекший налоговый период (стр.020 Разд.2 - стр.010 Разд.2, "
                   "если стр.010 Разд.2 < стр.020 Разд.2)"},
      {"П2.1_130", "(стр.010 - стр.040 Разд.2 + стр.120)"},
  };
  for (const TCaption &c : captions)
    if (Key == c.Key)
      return Form == ef2014 && c.Caption14 ? c.Caption14 : c.Caption;
  return "";
}

const TD060Dictionary &EshnDictionary() {
  static const TD060Dictionary dictionary = {
      {"Ф_*", "Информация об отправителе"}, {"Д_*", "Описание декларации"},
      {"П1_*", "Показатели Раздела 1"},     {"П2_*", "Показатели Раздела 2"},
      {"П2.1_*", "Показатели Раздела 2.1"}, {"R3*", "Показатели Раздела 3"}};
  return dictionary;
}

const TD060Dictionary &EshnDictionary13() {
  // Copies all families but the last, so "R3*" must stay at the end of EshnDictionary.
  static const TD060Dictionary dictionary = {EshnDictionary().begin(), EshnDictionary().end() - 1};
  return dictionary;
}

std::vector<std::string> EshnLossKeys(int FirstLine) {
  std::vector<std::string> keys;
  // Ten steps of ten: 20 gives 020 to 110, 140 gives 140 to 230. Numbers under 100 get one leading
  // zero, so each key ends in the three digits EshnLineRows cuts off.
  for (int line = FirstLine; line < FirstLine + 100; line += 10)
    keys.push_back("П2.1_" + StrOfChar('0', line < 100 ? 1 : 0) + StrOfInt(line));
  return keys;
}

std::string EshnYearKey(const std::string &LossKey) { return LossKey + "Г"; }

const std::vector<std::string> EshnSection3Keys = {"R3_Код",  "R3_ГМД1", "R3_ГМД2", "R3_SumA",
                                                   "R3_SumI", "R3_SumT", "R3_SumZ"};

} // namespace eskhn
