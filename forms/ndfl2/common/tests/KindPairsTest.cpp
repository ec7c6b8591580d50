// Every change of kind the certificate modules offer, over one certificate with a distinct value
// in every key any edition keeps: each value is kept as it was but for what the pair itself
// drops or resets, and the report parameters (year, period, tax office) are never touched.
#include "forms/common/tests/fixtures/KindPairChecks.h"
#include "forms/ndfl2/IncomeCert10a/Edition.h"
#include "forms/ndfl2/IncomeCert11a/Edition.h"
#include "forms/ndfl2/IncomeCert13a/Edition.h"
#include "forms/ndfl2/IncomeCert15a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One certificate as the 2017 form writes it, with what the older forms add (the sex, the
// foreign INN, the address parts).
const TItems Certificate = {{"К", "1"},
                            {"ФН", "7"},
                            {"ФTN", "000417"},
                            {"ФФ", "ОРЛОВ"},
                            {"ФИ", "ОЛЕГ"},
                            {"ФО", "ОЛЕГОВИЧ"},
                            {"ФИНН", "500100732259"},
                            {"ФPr", "4"},
                            {"ФМ", "21"},
                            {"ФМн", "45 01 123456"},
                            {"ФДр", "19800115"},
                            {"ФС", "1"},
                            {"ФГ", "643"},
                            {"ФП", "1"},
                            {"Nk", "02"},
                            {"ЖС", "643"},
                            {"ЖА", "ул. Лесная, 5"},
                            {"ЖИНН", "7712345678"},
                            {"РС", "643"},
                            {"РИ", "141400"},
                            {"РР", "50"},
                            {"РГН", "Химки"},
                            {"РГС", "г"},
                            {"НСк", "П"},
                            {"НС%", "13"},
                            {"ДВМ", "1"},
                            {"ДВК", "2000"},
                            {"ДВУ", "10000.00"},
                            {"ДВк", "103"},
                            {"ДВу", "400.00"},
                            {"ДВМ", "2"},
                            {"ДВК", "2760"},
                            {"ДВУ", "5000.00"},
                            {"ДВк", "503"},
                            {"ДВу", "4000.00"},
                            {"УУ", "15000.00"},
                            {"СИУс", "400.00"},
                            {"СИУи", "0.00"},
                            {"СИУп", "250.00"},
                            {"УО", "10350.00"},
                            {"НИ", "1346"},
                            {"НУ", "1346"},
                            {"НП", "39"},
                            {"НД+", "0"},
                            {"НД-", "0"}};

// What a pair does to the certificate: each key set in place (appended when missing), or
// removed where its value is empty.
using TEdits = std::vector<std::pair<std::string, std::string>>;

TItems Edited(TItems Items, const TEdits &Edits) {
  for (const auto &[key, value] : Edits) {
    const auto at =
        std::find_if(Items.begin(), Items.end(), [&](auto &I) { return I.first == key; });
    if (value.empty())
      std::erase_if(Items, [&](auto &I) { return I.first == key; });
    else if (at != Items.end())
      at->second = value;
    else
      Items.emplace_back(key, value);
  }
  return Items;
}

struct TPairCase {
  const char *Module;
  std::function<TKindTable()> Table;
  const char *From, *To;
  TEdits Edits; // none: the kind alone, the files untouched
};

const TPairCase Pairs[] = {
    {"IncomeCert10a", incomecert10a::KindTable, "IncomeCert06a", "IncomeCert10a", {}},
    {"IncomeCert10a", incomecert10a::KindTable, "IncomeCert10a", "IncomeCert06a", {}},
    {"IncomeCert11a", incomecert11a::KindTable, "IncomeCert10a", "IncomeCert11a", {}},
    {"IncomeCert11a", incomecert11a::KindTable, "IncomeCert11a", "IncomeCert10a", {}},
    {"IncomeCert11a", incomecert11a::KindTable, "IncomeCert10a", "IncomeCert06a", {}},
    {"IncomeCert13a", incomecert13a::KindTable, "IncomeCert11a", "IncomeCert10a", {}},
    {"IncomeCert13a", incomecert13a::KindTable, "IncomeCert11a", "IncomeCert13a", {}},
    {"IncomeCert13a", incomecert13a::KindTable, "IncomeCert13a", "IncomeCert11a", {}},
    {"IncomeCert15a",
     incomecert15a::KindTable,
     "IncomeCert13a",
     "IncomeCert15a",
     {{"Nk", "00"}, {"ЖИНН", ""}}},
    {"IncomeCert15a", incomecert15a::KindTable, "IncomeCert13a", "IncomeCert11a", {}},
    {"IncomeCert15a",
     incomecert15a::KindTable,
     "IncomeCert15a",
     "IncomeCert13a",
     {{"Nk", ""}, {"ЖИНН", ""}}},
    {"IncomeCert17a",
     incomecert17a::KindTable,
     "IncomeCert15a",
     "IncomeCert13a",
     {{"Nk", ""}, {"ЖИНН", ""}}},
    {"IncomeCert17a", incomecert17a::KindTable, "IncomeCert15a", "IncomeCert17a", {{"Nk", "00"}}},
    // The legal successor's sign 4 is the tax agent's 2 of the 2015 form.
    {"IncomeCert17a",
     incomecert17a::KindTable,
     "IncomeCert17a",
     "IncomeCert15a",
     {{"Nk", "00"}, {"ФPr", "2"}}},
};

TEST(Ndfl2KindPairs, EveryPairKeepsWhatItDoesNotChange) {
  for (const TPairCase &c : Pairs) {
    SCOPED_TRACE(std::string(c.Module) + ": " + c.From + " -> " + c.To);
    TTempFolder doc;
    const std::string main = doc / "Main.LXB", people = doc / "People.LXB", init = doc / "Init.LXB";
    RecordsAppend(people, {{{"К", "Код"}}, Certificate});
    RecordsAppend(init,
                  {{{"К", "Основные"}, {"ГО", "2016"}, {"ГП", "34"}, {"ПОКАТО", "46783000"}}});
    const std::string peopleBytes = FileBytes(people), initBytes = FileBytes(init);
    const TKindTable table = c.Table();
    const auto pair = std::find_if(table.Pairs.begin(), table.Pairs.end(),
                                   [&](auto &P) { return P.From == c.From && P.To == c.To; });
    ASSERT_NE(pair, table.Pairs.end());
    // Every question is answered with its first button, every notice read.
    TScriptedPrompt user;
    for (size_t k = 0; k < pair->Confirm.size() + pair->Notices.size(); ++k)
      user.Answer(1);
    TKindConverter converter{table, [&] { return main; }};
    EXPECT_TRUE(converter.VeveChange(c.From, c.To)) << user.Seen();
    EXPECT_EQ(user.Pending(), 0u) << user.Seen();
    EXPECT_EQ(FileBytes(init), initBytes);
    if (c.Edits.empty()) {
      EXPECT_EQ(pair->Work, TKindWork::KindOnly);
      EXPECT_EQ(FileBytes(people), peopleBytes);
      continue;
    }
    TLxBase want;
    for (const auto &[key, value] : Edited(Certificate, c.Edits))
      want.ItemAdd(key, value);
    EXPECT_EQ(RecordsDump(people), std::vector<std::string>{RecordText(want)});
  }
}

// Every kind a module offers is a pair of the table above, and every pair of a module's table
// is one of them.
TEST(Ndfl2KindPairs, TheTableHoldsEveryOfferedPair) {
  ExpectKindTablesCovered({{"IncomeCert10a", incomecert10a::KindTable},
                           {"IncomeCert11a", incomecert11a::KindTable},
                           {"IncomeCert13a", incomecert13a::KindTable},
                           {"IncomeCert15a", incomecert15a::KindTable},
                           {"IncomeCert17a", incomecert17a::KindTable}},
                          Pairs);
}

} // namespace
