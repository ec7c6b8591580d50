// The road of the 2015 agricultural tax declaration: a fresh data folder, the starter kind, an
// organisation, a new document from the register in AgriDecl15a. The user fills the sender,
// Section 2's income and expenses and two loss years, computes the tax by "Рассчитать все",
// adds a Section 3 row and saves; the record holds the values. Opened again, the check, the
// 5.04 XML file (read by xmllint) and its barcode print through the real TolmTDP, whose PDF417
// decodes to the file's bytes, run on it. The 2014 and 2013 editions open, save and write on their
// kinds.
#include "framework/ui/LxText.h"
#include "tests/e2e/TaxDeclRoadSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

using namespace tolm;
using namespace tolm::e2e;

class AgriDeclRoadTest : public TTaxDeclRoadTest {};

TEST_F(AgriDeclRoadTest, DeclarationOpenedFromTheRegisterSavedAndWritten) {
  DocTyped = {{"EditYear", "2016"}};
  OlderRoad(
      "AgriDecl15a", "ESHN15/", "ЕСХН за 2015 год",
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR1s001k3"))
            ->setEditText(CpToQt("45382000"));
        TypeInto(f, "EditR2s010k3", "300000");
        TypeInto(f, "EditR2s020k3", "100000");
        TypeInto(f, "EditR1s002k3", "4000");
        TypeInto(f, "EditR21s020k1", "2013");
        TypeInto(f, "EditR21s020k3", "30000");
        TypeInto(f, "EditR21s030k1", "2014");
        TypeInto(f, "EditR21s030k3", "40000");
        ClickButton(f, "BitBtnCalcAll");
        ClickButton(f, "ButtonR2s040");
        ClickButton(f, "ButtonR2s050");
        static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR3ok"))->setChecked(true);
        TScriptedUser::Get().In("FormRazdel3").Then([](QDialog *C) {
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditKodVid", "010"},
                                                                  {"EditDate1", "10.01.2015"},
                                                                  {"EditDate2", "31.12.2015"},
                                                                  {"EditSumA", "1000"},
                                                                  {"EditSumI", "1000"}})
            TextSet(ChildNamed(C, name), text);
          ClickButton(C, "BitBtnOK");
        });
        for (auto *b : ChildNamed(f, "TabSheetR3")->findChildren<QPushButton *>())
          if (b->objectName().endsWith(QStringLiteral("LxMasterBitBtnAdd")))
            b->click();
      },
      "5.04", true);
  const std::string folder = DocFolderOf("ESHN15/");
  ASSERT_FALSE(folder.empty());
  std::map<std::string, std::string> card = FixtureCardRead(folder + "Main.LXB", "Основные");
  const std::map<std::string, std::string> expected = {
      {"Ф_ИНН", "7707083893"}, {"Д_Г", "2016"},       {"Д_П", "34"},         {"П1_001", "45382000"},
      {"П1_002", "4000"},      {"П2_010", "300000"},  {"П2_030", "200000"},  {"П2_040", "70000"},
      {"П2_045", "6.0"},       {"П2_050", "7800"},    {"П1_004", "3800"},    {"П1_005", "0"},
      {"П2.1_010", "70000"},   {"П2.1_020Г", "2013"}, {"П2.1_030", "40000"}, {"П2.1_130", "0"},
      {"R3ok", "1"},           {"R3_Код", "010"},     {"R3_SumA", "1000"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(card[key], value) << key;
}

TEST_F(AgriDeclRoadTest, The2014KindOpensSavesAndWrites) {
  OlderRoad(
      "AgriDecl14a", "ESHN14/", "ЕСХН за 2014 год",
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR1s001k3"))
            ->setEditText(CpToQt("45382000"));
        TypeInto(f, "EditR2s010k3", "1025");
        ClickButton(f, "BitBtnCalcAll");
      },
      // The year 2014 comes with the check's warning.
      "5.03", false, 1);
}

TEST_F(AgriDeclRoadTest, The2013KindOpensSavesAndWrites) {
  DocTyped = {{"EditYear", "2013"}};
  OlderRoad(
      "AgriDecl13a", "ESHN13/", "ЕСХН за 2013 год",
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        static_cast<QComboBox *>(ChildNamed(f, "ComboBox002"))->setEditText(CpToQt("45382000"));
        TypeInto(f, "Edit2_010", "100000");
        ClickButton(f, "ButtonAll");
      },
      "5.02");
}

} // namespace
