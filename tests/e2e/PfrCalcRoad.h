#pragma once
// What the roads of the earlier RSV-1 calculations share: the document's folder and stored card,
// the funds and personnel products' files of one disabled person of the year, and the typing
// helpers of the calculation windows.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/ui/LxText.h"
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolm::e2e {

class TPfrCalcRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // One disabled person of tariff 03 born in 1980, paid every month of Year, with a certificate
  // of the year, and the rate book's funded part for the younger persons.
  void ProductsLay(const std::string &Year) {
    const std::string before = std::to_string(std::stoi(Year) - 1);
    for (const std::string &f :
         {std::string("Vesk10/"), std::string("Vesk10/Data/"), "Vesk10/Data/" + Year + "/",
          std::string("Ordel/"), std::string("Ordel/Data/"), "Ordel/Data/" + Year + "/"})
      ASSERT_TRUE(OsFolderCreate(Install + f));
    TFundsPerson p;
    p.Code = "1";
    p.Tariff = "03";
    p.Months["ИТ"] = std::vector<std::string>(12, "10000");
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/" + Year + "/DedUzav.LXB", {p}));
    ASSERT_TRUE(PersonnelMainMake(Install + "Ordel/Data/" + Year + "/Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "1"},
                                    {"ФФ", "ИВАНОВ"},
                                    {"ФИ", "ИВАН"},
                                    {"ФДр", "19800101"},
                                    {"иН", "МСЭ-2011"},
                                    {"иД", before + "1225"},
                                    {"иГ", "2"},
                                    {"иДН", Year + "0101"},
                                    {"иДК", Year + "1231"}}}));
    ASSERT_TRUE(ForeignFileMake(Install + "System/VozPf.LXB", {{{"СТР", Year},
                                                                {"КОН", Year},
                                                                {"МИНС", "0"},
                                                                {"РНЧ", "1967"},
                                                                {"РКН", "2100"},
                                                                {"ПРД", "03"},
                                                                {"НАК", "6"}}}));
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  static void Choose(QDialog *D, const char *Combo, int Index) {
    qobject_cast<QComboBox *>(ChildNamed(D, Combo))->setCurrentIndex(Index);
  }
  static void Type(QDialog *D, const std::vector<std::pair<const char *, const char *>> &Texts) {
    for (const auto &[name, text] : Texts)
      TypeInto(D, name, text);
  }
};

} // namespace tolm::e2e
