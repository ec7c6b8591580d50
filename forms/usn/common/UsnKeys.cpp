/*
 * Holds the tables that say which stored keys make up the sections and lines of the 2014 and 2015
 * forms, and the small builders that spell those keys. Both tables are built on the first call and
 * shared afterwards, so callers get references that stay valid. The forms mask of an entry decides
 * whether it belongs to 2015, 2014 or both. The line rules build their keys with the same quarter
 * helper, so a change of spelling here must reach the rules, the control names and the records
 * already stored.
 */
#include "forms/usn/common/UsnKeys.h"

#include "framework/storage/LxStr.h"

#include <tuple>

namespace usn {

namespace {

using K = TUsnKind;

// Wraps a single key, so that one-line rows and quarterly rows both hand over a list.
std::vector<std::string> One(const char *Key) { return {Key}; }

std::vector<std::string> Oktmo(const std::string &Section) {
  return {"R" + Section + "s010k3", "R" + Section + "s030k3", "R" + Section + "s060k3",
          "R" + Section + "s090k3"};
}

} // namespace

std::vector<std::string> UsnKeys4(const std::string &Prefix, int First, const char *Column) {
  std::vector<std::string> keys;
  for (int i = 0; i < 4; ++i)
    keys.push_back(Prefix + StrOfInt(First + i) + Column);
  return keys;
}

// Sections "21" and "212" share their first characters, so a test for keys beginning with "R21"
// also catches "R212s110k3". The letter after the code, "s" or "t", has to be part of such a test.
// The object number ties 1.1, 2.1.1 and 2.1.2 to object 1 and 1.2 and 2.2 to object 2, while 0
// leaves Section 3 free of either.
const std::vector<TUsnSection> &UsnSections() {
  static const std::vector<TUsnSection> sections = {
      {"11", "TabSheetR11", "Раздел 1.1", 1, ufBoth},
      {"12", "TabSheetR12", "Раздел 1.2", 2, ufBoth},
      {"21", "TabSheetR21", "Раздел 2.1.1", 1, ufBoth},
      {"212", "TabSheetR212", "Раздел 2.1.2", 1, uf2015},
      {"22", "TabSheetR22", "Раздел 2.2", 2, ufBoth},
      {"3", "TabSheetR3", "Раздел &3", 0, ufBoth},
  };
  return sections;
}

const std::vector<TUsnRow> &UsnRows() {
  // clang-format off
  static const std::vector<TUsnRow> rows = {
      {"11", "010, 030, 060, 090 Код по ОКТМО", Oktmo("11"), K::Oktmo},
      {"11", "020 Авансовый платеж к уплате (не позднее 25 апреля)", One("R11s020k3"), K::Value, ufBoth, "", "ButtonR11s020"},
      {"11", "040 Авансовый платеж к уплате (не позднее 25 июля)", One("R11s040k3"), K::Value},
      {"11", "050 Авансовый платеж к уменьшению (не позднее 25 июля)", One("R11s050k3"), K::Value},
      {"11", "070 Авансовый платеж к уплате (не позднее 25 октября)", One("R11s070k3"), K::Value},
      {"11", "080 Авансовый платеж к уменьшению (не позднее 25 октября)", One("R11s080k3"), K::Value},
      {"11", "100 Налог к доплате за налоговый период", One("R11s100k3"), K::Value},
      {"11", "110 Налог к уменьшению за налоговый период", One("R11s110k3"), K::Value},

      {"12", "010, 030, 060, 090 Код по ОКТМО", Oktmo("12"), K::Oktmo},
      {"12", "020 Авансовый платеж к уплате (не позднее 25 апреля)", One("R12s020k3"), K::Value, ufBoth, "", "ButtonR12s020"},
      {"12", "040 Авансовый платеж к уплате (не позднее 25 июля)", One("R12s040k3"), K::Value},
      {"12", "050 Авансовый платеж к уменьшению (не позднее 25 июля)", One("R12s050k3"), K::Value},
      {"12", "070 Авансовый платеж к уплате (не позднее 25 октября)", One("R12s070k3"), K::Value},
      {"12", "080 Авансовый платеж к уменьшению (не позднее 25 октября)", One("R12s080k3"), K::Value},
      {"12", "100 Налог к доплате за налоговый период", One("R12s100k3"), K::Value},
      {"12", "110 Налог к уменьшению за налоговый период", One("R12s110k3"), K::Value},
      {"12", "120 Минимальный налог к уплате за налоговый период", One("R12s120k3"), K::Value},

      {"21", "102 Признак налогоплательщика", One("R21s102k3"), K::Sign},
      {"21", "Доходы за квартал 1 .. 4", UsnKeys4("R21s", 110, "k1"), K::Quarter},
      {"21", "110 .. 113 Сумма полученных доходов (нарастающим итогом)", UsnKeys4("R21s", 110, "k3"), K::Value, ufBoth, "", "ButtonR21s110"},
      {"21", "120 .. 123 Ставка налога (%)", UsnKeys4("R21s", 120, "k3"), K::Rate, uf2015, "6.0"},
      {"21", "120 Ставка налога (%)", One("R21s120k3"), K::Fixed, uf2014, "6"},
      {"21", "130 .. 133 Сумма исчисленного налога (авансового платежа)", UsnKeys4("R21s", 130, "k3"), K::Value, ufBoth, "", "ButtonR21s130"},
      {"21", "Уплачено страховых взносов за квартал 1 .. 4", UsnKeys4("R21t", 0, "k1"), K::Quarter},
      {"21", "Уплачено страховых взносов (нарастающим итогом)", UsnKeys4("R21t", 0, "k3"), K::Value, ufBoth, "", "ButtonR21t"},
      {"21", "140 .. 143 Сумма страховых взносов, уменьшающая налог", UsnKeys4("R21s", 140, "k3"), K::Value, ufBoth, "", "ButtonR21s140"},

      {"212", "Доходы от вида деятельности с торговым сбором за квартал 1 .. 4", UsnKeys4("R212s", 110, "k1"), K::Quarter, uf2015},
      {"212", "110 .. 113 Сумма полученных доходов (нарастающим итогом)", UsnKeys4("R212s", 110, "k3"), K::Value, uf2015, "", "ButtonR212s110"},
      {"212", "130 .. 133 Сумма исчисленного налога (авансового платежа)", UsnKeys4("R212s", 130, "k3"), K::Value, uf2015, "", "ButtonR212s130"},
      {"212", "Уплачено страховых взносов за квартал 1 .. 4", UsnKeys4("R212t", 0, "k1"), K::Quarter, uf2015},
      {"212", "Уплачено страховых взносов (нарастающим итогом)", UsnKeys4("R212t", 0, "k3"), K::Value, uf2015, "", "ButtonR212t"},
      {"212", "140 .. 143 Сумма страховых взносов, уменьшающая налог", UsnKeys4("R212s", 140, "k3"), K::Value, uf2015, "", "ButtonR212s140"},
      {"212", "Уплачено торгового сбора за квартал 1 .. 4", UsnKeys4("R212s", 150, "k1"), K::Quarter, uf2015},
      {"212", "150 .. 153 Сумма уплаченного торгового сбора (нарастающим итогом)", UsnKeys4("R212s", 150, "k3"), K::Value, uf2015, "", "ButtonR212s150"},
      {"212", "160 .. 163 Сумма торгового сбора, уменьшающая налог", UsnKeys4("R212s", 160, "k3"), K::Value, uf2015, "", "ButtonR212s160"},

      {"22", "Доходы за квартал 1 .. 4", UsnKeys4("R22s", 210, "k1"), K::Quarter},
      {"22", "210 .. 213 Сумма полученных доходов (нарастающим итогом)", UsnKeys4("R22s", 210, "k3"), K::Value, ufBoth, "", "ButtonR22s210"},
      {"22", "Расходы за квартал 1 .. 4", UsnKeys4("R22s", 220, "k1"), K::Quarter},
      {"22", "220 .. 223 Сумма произведенных расходов (нарастающим итогом)", UsnKeys4("R22s", 220, "k3"), K::Value, ufBoth, "", "ButtonR22s220"},
      {"22", "230 Сумма убытка прошлых лет, уменьшающая налоговую базу", One("R22s230k3"), K::Value},
      {"22", "240 .. 243 Налоговая база", UsnKeys4("R22s", 240, "k3"), K::Value, ufBoth, "", "ButtonR22s240"},
      {"22", "250 .. 253 Сумма полученного убытка", UsnKeys4("R22s", 250, "k3"), K::Value},
      {"22", "260 .. 263 Ставка налога (%)", UsnKeys4("R22s", 260, "k3"), K::Rate, uf2015, "15.0"},
      {"22", "260 .. 263 Ставка налога (%)", UsnKeys4("R22s", 260, "k3"), K::Value, uf2014},
      {"22", "270 .. 273 Сумма исчисленного налога (авансового платежа)", UsnKeys4("R22s", 270, "k3"), K::Value, ufBoth, "", "ButtonR22s270"},
      {"22", "280 Сумма исчисленного минимального налога", One("R22s280k3"), K::Value, ufBoth, "", "ButtonR22s280"},
  };
  // clang-format on
  return rows;
}

// The focus lists of the line buttons spell these names as literals, such as "EditR21s120k3".
// Moving a row to or from a list kind changes its control's name, and those literals must change
// with it. An OKTMO line gives "ComboBoxR11s010k3".
std::string UsnControlName(const TUsnRow &Row, const std::string &Key) {
  const bool list = Row.Kind == TUsnKind::Oktmo || Row.Kind == TUsnKind::Sign;
  return (list ? "ComboBox" : "Edit") + Key;
}

// Filled while the program starts, unlike the tables above, so the initialiser of a global in
// another source file must not read it: the order between source files is not fixed.
const std::vector<std::string> UsnSection3Keys = {"R3_Код",  "R3_ГМД1", "R3_ГМД2", "R3_SumA",
                                                  "R3_SumI", "R3_SumT", "R3_SumZ"};

std::vector<std::string> UsnChangeRemovedKeys() {
  std::vector<std::string> keys = UsnKeys4("R21s", 120, "k3");
  // The presence key goes with the section's values; left behind, it would still mark Section
  // 2.1.2 as present.
  keys.push_back("R212ok");
  // Eight groups of four keys make 32, and with the four rates and the presence key the list has
  // 37. The group "R212s" 150 "k1" is left out on purpose, so R212s150k1 to R212s153k1 stay in the
  // record.
  for (const auto &[prefix, first, column] :
       std::vector<std::tuple<const char *, int, const char *>>{{"R212s", 110, "k1"},
                                                                {"R212s", 110, "k3"},
                                                                {"R212s", 130, "k3"},
                                                                {"R212t", 0, "k1"},
                                                                {"R212t", 0, "k3"},
                                                                {"R212s", 140, "k3"},
                                                                {"R212s", 150, "k3"},
                                                                {"R212s", 160, "k3"}})
    for (const std::string &k : UsnKeys4(prefix, first, column))
      keys.push_back(k);
  return keys;
}

} // namespace usn
