// The road of the SZV-6-3 records: a fresh data folder, the starter kind, an insurer, a new
// document opened from the register in PersRecords63_11a. The user fills the year's
// parameters and opens the report; Rekv.LXB reads back as entered and the register keeps the
// number the plug-in gave back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/ui/LxText.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <map>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const DocName = "СЗВ-6-3 за 2012 год";

class PersRecords63RoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  static std::string Text(QWidget *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
};

TEST_F(PersRecords63RoadTest, TheYearsParametersFromTheRegisterSavedAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PersRecords63_11a"));
  ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-szv63-orgs"));

  std::map<std::string, std::string> seen;
  bool yearTicked = false;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In("FormRekv").Then([&](QDialog *f) {
      for (const char *name : {"EditRNR", "EditINN", "EditKPP", "EditYear", "EditName"})
        seen[name] = Text(f, name);
      yearTicked = static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"))->isChecked();
      TypeInto(f, "EditDate", "15.01.2013");
      TypeInto(f, "EditBookName0", "ПЕТРОВА");
      SaveScreenshot(f, "e2e-szv63-rekv");
      ClickButton(f, "BitBtnOK");
    });
  }));
  EXPECT_EQ(seen["EditRNR"], "087-001-123456");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditKPP"], "770701001");
  EXPECT_EQ(seen["EditYear"], "2012");
  EXPECT_EQ(seen["EditName"], "ООО РОМАШКА");
  EXPECT_TRUE(yearTicked);
  ASSERT_FALSE(DocFolder().empty());

  SCOPED_TRACE("stage: the files read back");
  const auto rekv = FixtureCardRead(DocFolder() + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{{"ГОД", "2012"},
                                                                     {"ПЕР", "12"},
                                                                     {"ДЗП", "15.01.2013"},
                                                                     {"БФ", "ПЕТРОВА"},
                                                                     {"РНР", "087-001-123456"}})
    EXPECT_EQ(rekv.count(key) ? rekv.at(key) : "<none>", value) << key;
  EXPECT_EQ(DocCardField(DocName, "ДГ"), "2012");
  EXPECT_EQ(DocCardField(DocName, "ДП"), "12");
}

} // namespace
