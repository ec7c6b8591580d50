#pragma once
// A 2006 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert06a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/CodeBooksFixture.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

namespace incomecert06a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    CardFieldsSet(Ref, {{"ОКАТО", "45286555000"},
                        {"ОД", "Главный бухгалтер"},
                        {"ОФ", "Сидорова"},
                        {"ОИ", "Анна"},
                        {"ОО", "Ивановна"}});
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20090210";
    // The System folder's books: the rates by letter, the incomes and deductions of 2008.
    TDbfWriter rates;
    for (const char *f : {"INFO", "TAXVAL", "START", "FINISH"})
      rates.FieldAdd(f, 'C', 10);
    rates.RowAdd({"П", "13", "", ""});
    rates.RowAdd({"Д", "9", "", ""});
    rates.RowAdd({"В", "35", "", ""});
    rates.RowAdd({"Б", "30", "", ""});
    EXPECT_TRUE(rates.Write(System + "IncomTax.mod"));
    EXPECT_TRUE(ndfl2::ModBookWrite(System + "Profit.mod",
                                    {{"2000", "Заработная плата", "", "", "П", "Б", "СИ"},
                                     {"2760", "Материальная помощь", "", "", "П", "Б", "3"},
                                     {"2740", "Выигрыши", "", "", "В", "Б", "4"}}));
    EXPECT_TRUE(ndfl2::ModBookWrite(System + "Deduct.mod",
                                    {{"103", "Вычет 400 рублей", "", "", "П", "", "С"},
                                     {"311", "Имущественный вычет", "", "", "П", "", "И"},
                                     {"503", "Материальная помощь", "", "", "П", "", "3"},
                                     {"501", "Выигрыши", "", "", "В", "", "4"}}));
  }
  TDocValues NewValues() const { return {"Справки за 2008", Ref, "2008", "", "", "20090210", "1"}; }
};

} // namespace incomecert06a
