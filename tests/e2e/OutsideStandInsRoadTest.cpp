// The road of the outside stand-ins through the kit's test plug-in: a fresh installation, a
// KitForm document opened from the register, a period of service (ServicePeriods08a), an
// address (AddrDir07a) and an identity document kind (DbfAccess08a, over the System folder's
// Document.cod) chosen by the user in the modules' own windows, saved and read back from the
// document's record; then the same commands with the modules taken out of the installation,
// each showing its missing-module text.
#include "forms/common/tests/KitForm/OutsideStandIns.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/D060Use.h"
#include "tests/e2e/RoadFixture.h"

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const KitWindow = "FormKitForm";
const char *const DocName = "Стаж, адрес и документ";

class OutsideStandInsRoadTest : public TRoadTest {
protected:
  // KIT and K here repeat the "KIT\\K" that the test gives to KindChoose, so a change there has to
  // be made in this path too.
  std::string MainFile() const { return Work + "Data/KIT/K0000000/Main.LXB"; }
};

// Two visits to one document: the first stores the values, the second goes without the modules.
// ASSERT_NO_FATAL_FAILURE is needed round each helper because a fatal failure inside a helper ends
// that helper alone, and the test would run on with nothing set up.
TEST_F(OutsideStandInsRoadTest, ValuesChosenInTheOutsideModulesAreStoredAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_TRUE(OsFileExists(Install + "System/Document.cod"));
  ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма", "KitForm", "KIT\\K", "KitForm.dll"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());

  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(KitWindow)
        .Then([](QDialog *f) {
          // Each click returns once the window it opened has been answered by its own step below.
          // The module windows therefore come in the order of these clicks, and OK is pressed with
          // all three values in place.
          ClickButton(f, "BitBtnPeriod");
          ClickButton(f, "BitBtnAddress");
          ClickButton(f, "BitBtnDocKind");
          ClickButton(f, "BitBtnOK");
        })
        .In("FormPeriod")
        .Then([](QDialog *p) {
          TypeInto(p, "EditStart", "01.02.2018");
          TypeInto(p, "EditFinish", "30.06.2018");
          TypeInto(p, "EditTer", "РКС");
          SaveScreenshot(p, "e2e-service-period");
          ClickButton(p, "BitBtnOK");
        })
        .In("Адрес физического лица")
        .Then([](QDialog *a) {
          TypeInto(a, "EditCountryCode", "643");
          TypeInto(a, "EditCountryName", "РОССИЯ");
          TypeInto(a, "EditIndex", "300041");
          TypeInto(a, "EditCityName", "Тула");
          TypeInto(a, "EditCityAbbr", "г");
          TypeInto(a, "EditStreetName", "Ленина");
          TypeInto(a, "EditStreetAbbr", "ул");
          TypeInto(a, "EditHouse", "5");
          ClickButton(a, "BitBtnOK");
        })
        .In("Документы, удостоверяющие личность")
        .Then([](QDialog *c) {
          // The search goes by words, while the record gets the code of the chosen kind, 21.
          TypeInto(c, "EditSearch", "паспорт гр");
          SaveScreenshot(c, "e2e-document-kind");
          ClickButton(c, "BitBtnOK");
        });
  }));

  {
    SCOPED_TRACE("stage: the values read back from Main.LXB");
    // A new record object loads the file from disk, so the checks see what was saved and not what
    // the window held. MainRecord is used only after MainLoad has succeeded.
    TD060Use record;
    record.FileNameSet(MainFile());
    ASSERT_TRUE(record.MainLoad());
    TLxBInfo &main = *record.MainRecord;
    std::vector<std::string> period;
    // The order of PeriodKeys is part of the check: start, finish and territory come first, and
    // the ten keys left blank give "". A key added to the list needs one more item in the expected
    // vector.
    for (const char *key : kitform::PeriodKeys)
      period.push_back(main.FieldGet(key, ""));
    EXPECT_EQ(period, (std::vector<std::string>{"20180201", "20180630", "РКС", "", "", "", "", "",
                                                "", "", "", "", ""}));
    TAddressParts address;
    // Part i is read by key i, so both arrays must keep one order. The country code typed above
    // does not show in the joined line.
    for (int i = 0; i < AddressPartCount; ++i)
      address[i] = main.FieldGet(AddressPartKeys[i], "");
    EXPECT_EQ(AddressLine(address), "РОССИЯ, 300041, Тула г, Ленина ул, Д. 5");
    EXPECT_EQ(main.FieldGet(kitform::KeyDocKind, ""), "21");
  }

  {
    SCOPED_TRACE("stage: the modules taken out, each command shows its missing-module text");
    // The files on disk end in .so, while the expected box texts below are built from the .dll
    // names.
    for (const char *module : {"ServicePeriods08a.so", "AddrDir07a.so", "DbfAccess08a.so"})
      ASSERT_TRUE(OsFileDelete(Install + "SysDll/" + module)) << module;
    std::vector<std::string> boxes;
    const auto box = [&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    };
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then([](QDialog *f) {
            ClickButton(f, "BitBtnPeriod");
            ClickButton(f, "BitBtnAddress");
            ClickButton(f, "BitBtnDocKind");
            // Leaving by Cancel keeps this visit from saving, so the last checks read what the
            // first visit stored.
            ClickButton(f, "BitBtnCancel");
          })
          .In("Внимание!")
          .Then(box)
          .In("Внимание!")
          .Then(box)
          .In("Внимание!")
          .Then(box);
    }));
    // The texts were collected in the order of the clicks, so this also proves which command
    // showed which box.
    EXPECT_EQ(boxes, (std::vector<std::string>{LxDllMissingText("ServicePeriods08a.dll"),
                                               LxDllMissingText("AddrDir07a.dll"),
                                               LxDllMissingText("DbfAccess08a.dll")}));
    TD060Use record;
    record.FileNameSet(MainFile());
    ASSERT_TRUE(record.MainLoad());
    EXPECT_EQ(record.MainRecord->FieldGet(kitform::PeriodKeys[0], ""), "20180201");
    EXPECT_EQ(record.MainRecord->FieldGet(kitform::KeyDocKind, ""), "21");
  }
}

} // namespace
