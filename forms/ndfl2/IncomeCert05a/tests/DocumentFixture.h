#pragma once
// A 2005 document of the organisation "Ромашка" opened through the kit's host of this test
// program over the older organisations catalogue.
#include "forms/common/Dbf.h"
#include "forms/ndfl2/IncomeCert05a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <string>
#include <utility>
#include <vector>

namespace incomecert05a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    // The message boxes are windows the scripted user answers.
    LxMsgInstall();
    TestHost().Globals().DllFirmSet("Orgs07a.dll");
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20060215";
  }
  TDocValues NewValues() const { return {"Справки за 2005", Ref, "2005", "", "", "20060215", "1"}; }
  // The parameters window filled with the organisation's tax office, name, INN and KPP, then OK.
  static void ParamsTyped(QDialog *w) {
    TypeInto(w, "EditFNS", "7713");
    TypeInto(w, "EditFirmName", "ООО РОМАШКА");
    TypeInto(w, "EditINN", "7707083893");
    TypeInto(w, "EditKPP", "770701001");
    ClickButton(w, "BitBtnOK");
  }
  // The System folder's rates and code books the certificate's pages read: "П" 13 %, "Д" 9 %,
  // "Б" 30 %; the income code 2000 and the standard deduction 103.
  bool BooksWrite() const {
    TDbfWriter rates;
    for (const char *f : {"INFO", "TAXVAL", "START", "FINISH"})
      rates.FieldAdd(f, 'C', 10);
    for (const auto &[letter, percent] : {std::pair{"П", "13"}, {"Д", "9"}, {"Б", "30"}})
      rates.RowAdd({letter, percent, "", ""});
    bool written = rates.Write(System + "IncomTax.mod");
    for (const auto &[book, row] :
         {std::pair{"Profit.mod", std::vector<std::string>{"2000", "П", "Б", ""}},
          {"Deduct.mod", std::vector<std::string>{"103", "П", "", "С"}}}) {
      TDbfWriter t;
      for (const char *f : {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"})
        t.FieldAdd(f, 'C', 10);
      t.RowAdd(row);
      written = t.Write(System + book) && written;
    }
    return written;
  }
};

} // namespace incomecert05a
