#pragma once
// One person's certificate as the neighbouring forms keep it, for the tests that open a
// certificate of one form in the editor of another after a change of kind: the person, the one
// rate of the 2010 form at the keys themselves, the rate sections of the 2011 and 2013 forms.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"

namespace ndfl2 {

inline const TItems NeighbourPerson = {
    {"К", "3"},          {"ФН", "4"},        {"ФTN", "000417"},        {"ФФ", "ОРЛОВ"},
    {"ФИ", "ОЛЕГ"},      {"ФО", "ОЛЕГОВИЧ"}, {"ФИНН", "500100732259"}, {"ФPr", "1"},
    {"ФДр", "19800115"}, {"ФМ", "21"},       {"ФМн", "45 01 123456"},  {"ФС", "1"},
    {"ФГ", "643"},       {"РС", "643"},      {"РИ", "141400"},         {"РР", "50"},
    {"РГН", "Химки"},    {"РГС", "г"}};
inline const TItems NeighbourOneRate = {{"НСк", "П"},        {"НС%", "13"},      {"ДВМ", "1"},
                                        {"ДВК", "2000"},     {"ДВУ", "1000.00"}, {"ДВк", "103"},
                                        {"ДВу", "400.00"},   {"УУ", "1000.00"},  {"СИУс", "400.00"},
                                        {"СИУп", "250.00"},  {"УО", "350.00"},   {"СИн", "12"},
                                        {"СИд", "20100301"}, {"СИфнс", "7701"},  {"НИ", "46"},
                                        {"НУ", "46"},        {"НП", "39"}};
inline const TItems NeighbourSections = {
    {"СтавКол", "2"},       {"0_НСк", "13"},       {"0_НС%", "13"},     {"0_ДВМ", "1"},
    {"0_ДВК", "2000"},      {"0_ДВУ", "10000.00"}, {"0_ДВк", "103"},    {"0_ДВу", "400.00"},
    {"0_УУ", "10000.00"},   {"0_СИУс", "400.00"},  {"0_УО", "9600.00"}, {"0_НИ", "1248"},
    {"0_НУ", "1248"},       {"0_УВЕт", "1"},       {"0_УВЕф", "5001"},  {"0_УВЕн", "17"},
    {"0_УВЕд", "20130210"}, {"1_НСк", "35"},       {"1_НС%", "35"},     {"1_ДВМ", "3"},
    {"1_ДВК", "2740"},      {"1_ДВУ", "5000.00"},  {"1_ДВк", " "},      {"1_ДВу", " "},
    {"1_УУ", "5000.00"},    {"1_УО", "5000.00"},   {"1_НИ", "1750"},    {"1_НУ", "1750"}};

// The person with Rates, as a card and by key.
inline TItems NeighbourCertificate(const TItems &Rates) {
  TItems items = NeighbourPerson;
  items.insert(items.end(), Rates.begin(), Rates.end());
  return items;
}
inline TKindValues NeighbourValues(const TItems &Items) {
  TLxBase card;
  for (const auto &[key, value] : Items)
    card.ItemAdd(key, value);
  return KindValuesOf(card);
}

// Every value of Items comes back from Saved; what the editor adds is the zero of a sum the
// card had none of.
inline void ExpectNeighbourSaved(const TItems &Items, const TLxBase &Saved) {
  const TKindValues want = NeighbourValues(Items), got = KindValuesOf(Saved);
  ExpectKindValues(want, got, true);
  for (const auto &[key, values] : got)
    EXPECT_TRUE(want.contains(key) || values == std::vector<std::string>{"0"} ||
                values == std::vector<std::string>{"0.00"})
        << "added: " << key << " " << values[0];
}

// The certificate Items read into Editor and saved once over the same card, held as above.
inline void ExpectNeighbourSavedOnce(TFormP050Job &Editor, const TItems &Items) {
  TLxBase card;
  for (const auto &[key, value] : Items)
    card.ItemAdd(key, value);
  Editor.RecordToForm(card);
  Editor.FormToRecord(card);
  ExpectNeighbourSaved(Items, card);
}

} // namespace ndfl2
