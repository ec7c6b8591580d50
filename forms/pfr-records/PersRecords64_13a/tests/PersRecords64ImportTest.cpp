// The person import of the 2013 personal records through the built module as the register
// loads it: a new SZV-6-4 pack of the first quarter opened from the packs register, the
// personnel product's persons picked, and each card filled from the payroll product's cards
// and VozPf.LXB with its contributions and its months split at the base limit.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <map>

namespace {

std::vector<std::string> Quarter(const char *M1, const char *M2, const char *M3) {
  std::vector<std::string> m(12, "0.00");
  m[0] = M1, m[1] = M2, m[2] = M3;
  return m;
}

class PersRecords64Import : public TKitFixture {
protected:
  PersRecords64Import() {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
    OsFolderCreate(Data + "PFR/");
    OsFolderCreate(Doc);
    Settings.PathJob = Doc;
    TreeFormLoad("PersRecords64_13a");
  }
  // The personnel and payroll products beside the installation's System folder, and the
  // contribution table: 16% and 6% of any base under tariff 01 for persons born from 1967.
  void ProductsMake() {
    const TProductsRoot root(StrLeft(System, int32_t(System.size()) - 7), {"2013"},
                             {"Ordel", "Vesk10"});
    ASSERT_TRUE(root.Made);
    auto person = [](const char *Code, const char *Surname, const char *Snils) {
      return TFixtureItems{{"К", Code},         {"ФН", Code},       {"ФФ", Surname},
                           {"ФИ", "ИВАН"},      {"ФО", "ИВАНОВИЧ"}, {"ФПФН", Snils},
                           {"ФДр", "19800101"}, {"С1", "20120101"}, {"С2", " "}};
    };
    ASSERT_TRUE(PersonnelMainMake(
        root.YearFolder("Ordel", "2013") + "Main.LXB",
        {person("10", "АБРАМОВ", "112-233-445 95"), person("11", "БОРИСОВ", "123-456-789 64")}));
    // АБРАМОВ has 5000.00 of month 2 exempt; БОРИСОВ crosses the limit of 568000.00 in
    // month 3.
    ASSERT_TRUE(
        DedUzavMake(root.YearFolder("Vesk10", "2013") + "DedUzav.LXB",
                    {{.Code = "10",
                      .Tariff = "01",
                      .Months = {{"ИТ", Quarter("30000.00", "30000.00", "30000.00")}},
                      .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", Quarter("0.00", "5000.00", "0.00")}},
                      .Extra = {}},
                     {.Code = "11",
                      .Tariff = "01",
                      .Months = {{"ИТ", Quarter("250000.00", "250000.00", "250000.00")}},
                      .Groups = {},
                      .Extra = {}}}));
    ASSERT_TRUE(ForeignFileMake(System + "VozPf.LXB", {{{"РНЧ", "1967"},
                                                        {"МИНС", "0"},
                                                        {"МАКС", "0"},
                                                        {"ПРД", "01"},
                                                        {"СХВ", "16"},
                                                        {"НАК", "6"}}}));
  }
  // The cards of a person file by surname, each as the fields asked.
  static std::map<std::string, std::map<std::string, std::string>>
  CardsOf(const std::string &File, const std::vector<const char *> &Keys) {
    std::map<std::string, std::map<std::string, std::string>> cards;
    TLxBase base;
    base.FileNameSet(File);
    if (!base.BaseOpen())
      return cards;
    for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
      if (base.View())
        for (const char *k : Keys)
          cards[base.FieldGet("ФАМ", "")][k] = base.FieldGet(k, "");
    base.BaseClose();
    return cards;
  }
  const std::string Doc = Data + "PFR/SZV64_1/";
};

TEST_F(PersRecords64Import, PickedPersonsGetTheirContributionsAndTheMonthsSplitAtTheLimit) {
  ASSERT_NO_FATAL_FAILURE(ProductsMake());
  const std::string ref = CardAdd("ООО \"Ромашка\"");
  CardFieldsSet(ref, {{"РНР", "087-001-012345"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
  TDocValues values = {"СЗВ-6", ref, "2013", "03", "1", "20140115", "5"};
  std::string pack;
  User().In("Внимание!").Press("OKButton"); // the limit of the base
  User().In("FormRekv").Then([&](QDialog *f) {
    TypeInto(f, "EditRNR", "087-001-012345");
    TypeInto(f, "EditKPP", "770101001");
    User().In("FormKard").Then([&](QDialog *k) {
      User().In("FormKardJob").Then([&](QDialog *j) {
        auto &e = *static_cast<pfrlegacy::TFormKardJob *>(j);
        e.ComboBoxSv->setCurrentIndex(0);
        e.ComboBoxFr->setCurrentIndex(e.ComboBoxFr->findText(CpToQt("СЗВ-6-4")));
        e.ComboBoxDg->setCurrentIndex(0);
        CategoryFirstPick(j, "2013");
        pack = TextOf(e.EditPach);
        ClickButton(j, "BitBtnOK");
      });
      ClickButton(k, "BitBtnAdd");
      User().In("FormNova").Then([](QDialog *s) {
        User().In("FormPeop").Then([](QDialog *p) {
          ClickButton(p, "BitBtnSelectAll");
          ClickButton(p, "BitBtnOK");
        });
        ClickButton(s, "BitBtnImport");
        ClickButton(s, "BitBtnCancel");
      });
      ClickButton(k, "BitBtnOK");
      ClickButton(k, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  ASSERT_EQ(User().Pending(), 0u);
  ASSERT_FALSE(pack.empty());

  const auto cards =
      CardsOf(Doc + pack + "Spis.LXB", {"СРН", "Ч1", "Ч2", "Ч3", "ЧК", "Чд1", "Чд2", "Чд3", "ЧдК",
                                        "Чх3", "ЧхК", "ССЧ", "СНЧ", "С1"});
  ASSERT_EQ(cards.size(), 2u);
  using TKeys = std::map<std::string, std::string>;
  const std::map<std::string, TKeys> expected = {
      // The base is the income less the exempt sums: 85000.00, 16% and 6% of it.
      {"АБРАМОВ",
       {{"СРН", "112-233-445 95"},
        {"Ч1", "30000.00"},
        {"Ч2", "30000.00"},
        {"Ч3", "30000.00"},
        {"ЧК", "90000.00"},
        {"Чд1", "30000.00"},
        {"Чд2", "25000.00"},
        {"Чд3", "30000.00"},
        {"ЧдК", "85000.00"},
        {"ЧхК", "0.00"},
        {"ССЧ", "13600.00"},
        {"СНЧ", "5100.00"},
        // The period of service as the personnel card holds it.
        {"С1", "20120101"}}},
      // 500000.00 by month 2; month 3 takes 68000.00 up to the limit and 182000.00 over it.
      // The contributions stay on the quarter's whole base of 750000.00.
      {"БОРИСОВ",
       {{"СРН", "123-456-789 64"},
        {"ЧК", "750000.00"},
        {"Чд1", "250000.00"},
        {"Чд2", "250000.00"},
        {"Чд3", "68000.00"},
        {"ЧдК", "568000.00"},
        {"Чх3", "182000.00"},
        {"ЧхК", "182000.00"},
        {"ССЧ", "120000.00"},
        {"СНЧ", "45000.00"}}}};
  for (const auto &[surname, keys] : expected) {
    ASSERT_EQ(cards.count(surname), 1u) << surname;
    for (const auto &[key, value] : keys)
      EXPECT_EQ(cards.at(surname).at(key), value) << surname << " " << key;
  }
  // The pack's totals follow its cards.
  TLxBase base;
  base.FileNameSet(Doc + "Pachki.LXB");
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordNext() && base.View());
  EXPECT_EQ(base.FieldGet("ПАЧ", "") + " " + base.FieldGet("КОЛ", "") + " " +
                base.FieldGet("ЧК", "") + " " + base.FieldGet("СНЧ", ""),
            pack + " 2 840000.00 133600.00");
  base.BaseClose();
}

} // namespace
