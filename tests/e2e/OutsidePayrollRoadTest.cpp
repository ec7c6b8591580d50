// The road of the payroll product's modules: a fresh installation, a document of the kit's
// test plug-in opened from the register, its payroll commands run first while the installation
// has no payroll product beside it (each names its missing module), then again once a products
// root with the payroll product's folder, its modules and its data is laid beside the
// installation: an accrual chosen in AccrualsDed12a by the user and the period's figures
// imported through PayTotals16a, saved with the document and read back from its record file.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/D060Use.h"
#include "tests/e2e/RoadFixture.h"

#include <QTableWidget>
#include <vector>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const KitWindow = "FormKitForm";
const char *const AccrualWindow = "Начисления и удержания";
const char *const DocName = "Выплаты за 2019 год";

class OutsidePayrollRoadTest : public TRoadTest {
protected:
  std::string MainFile() const { return Work + "Data/KIT/K0000000/Main.LXB"; }

  // The year typed in, both payroll commands pressed, and the document saved; Boxes gets the
  // texts of the boxes they showed.
  TScriptedUser::TStep CommandsRun() {
    return [](QDialog *f) {
      TypeInto(f, "EditYear", "2019");
      TypeInto(f, "EditDate", "15.03.2019");
      ClickButton(f, "BitBtnAccrual");
      ClickButton(f, "BitBtnPayTotals");
      ClickButton(f, "BitBtnOK");
    };
  }
  TScriptedUser::TStep BoxRead() {
    return [this](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(mrOK);
    };
  }

  // The payroll product beside the installation: its modules, its data of 2019 and its book of
  // accruals and deductions.
  void PayrollLay() {
    SCOPED_TRACE("stage: the payroll product laid beside the installation");
    const TProductsRoot root(Install, {"2019"}, {"Mirvan"});
    ASSERT_TRUE(root.Made);
    ASSERT_TRUE(root.PayrollModulesLay());
    ASSERT_TRUE(root.PayTotalsDataMake(
        "2019", {{"ДОХ", "7", "13", "1", "2000", "50000.00"},
                 {"6ЗАГ", "12", "45382000", "770101001", "1", "6500", "0", "0"},
                 {"6СТ", "13", "50000.00", "0.00", "0.00", "6500", "0", "0"},
                 {"6ЗАГ", "12", "", "", "3", "19500", "0", "0"},
                 {"6СТ", "13", "150000.00", "0.00", "0.00", "19500", "0", "0"},
                 {"6СТ", "30", "10000.00", "0.00", "0.00", "3000", "0", "0"},
                 {"6ЗАГ", "6", "", "", "2", "9750", "0", "0"}}));
    ASSERT_TRUE(
        AccrualKindsMake(root.YearFolder("Mirvan", "2019") + "AccrualsDed.LXB",
                         {{"5", "2.1"}, {"20", "9.1.01.1"}, {"44", "2.2"}},
                         {"Оклад", "Пособие по временной нетрудоспособности", "Отпуск ежегодный"}));
  }

  std::vector<std::string> Boxes;
};

TEST_F(OutsidePayrollRoadTest, AccrualChosenAndFiguresImportedFromThePayrollProduct) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма", "KitForm", "KIT\\K", "KitForm.dll"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  ASSERT_FALSE(OsFolderExists(Install + "Mirvan/"));

  {
    SCOPED_TRACE("stage: the payroll commands without the payroll product");
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then(CommandsRun())
          .In("Внимание!")
          .Then(BoxRead())
          .In("Внимание!")
          .Then(BoxRead())
          .In("Внимание!")
          .Then(BoxRead());
    }));
    const auto missing = [](const char *File) {
      return std::string("\rВыполнение невозможно!\rНеобходим модуль \"") + File +
             "\".\r\rОбратитесь к обслуживающему персоналу.\r";
    };
    EXPECT_EQ(Boxes,
              (std::vector<std::string>{missing("AccrualsDed12a.dll"), missing("PayTotals16a.dll"),
                                        "\rНевозможно, нет модуля \"PayTotals16a.dll\"\r"}));
    TD060Use record;
    record.FileNameSet(MainFile());
    ASSERT_TRUE(record.MainLoad());
    EXPECT_EQ(record.MainRecord->FieldGet("Д_Г", ""), "2019");
    EXPECT_EQ(record.MainRecord->FieldGet("Н_КОД", "-"), "-");
    EXPECT_EQ(record.MainRecord->FieldGet("И_060", "-"), "-");
  }

  ASSERT_NO_FATAL_FAILURE(PayrollLay());
  std::vector<std::string> shown;
  {
    SCOPED_TRACE("stage: the accrual chosen and the figures imported");
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(KitWindow).Then(CommandsRun()).In(AccrualWindow).Then([&shown](QDialog *d) {
        auto *grid = qobject_cast<QTableWidget *>(ChildNamed(d, "GridCodes"));
        for (int r = 0; grid && r < grid->rowCount(); ++r)
          shown.push_back(QtToCp(grid->item(r, 1)->text()));
        SaveScreenshot(d, "e2e-accruals");
        TypeInto(d, "EditSearch", "отп");
        ClickButton(d, "BitBtnOK");
      });
    }));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Оклад", "Пособие по временной нетрудоспособности",
                                             "Отпуск ежегодный"}));

  SCOPED_TRACE("stage: the values read back from Main.LXB");
  TD060Use record;
  record.FileNameSet(MainFile());
  ASSERT_TRUE(record.MainLoad());
  TLxBInfo &main = *record.MainRecord;
  EXPECT_EQ(main.FieldGet("Н_КОД", ""), "44");
  // The year's figures common to every OKTMO and KPP.
  const std::vector<std::pair<const char *, const char *>> header = {
      {"И_060", "3"}, {"И_070", "19500"}, {"И_080", "0"}, {"И_090", "0"}};
  for (const auto &[key, value] : header)
    EXPECT_EQ(main.FieldGet(key, ""), value) << key;
  const auto items = [&main](const char *Key) {
    std::vector<std::string> all;
    for (bool on = main.ItemFind(Key); on; on = main.ItemFindNext(Key))
      all.push_back(main.ItemValueGet());
    return all;
  };
  EXPECT_EQ(items("И_СТ"), (std::vector<std::string>{"13", "30"}));
  EXPECT_EQ(items("И_020"), (std::vector<std::string>{"150000.00", "10000.00"}));
  EXPECT_EQ(items("И_040"), (std::vector<std::string>{"19500", "3000"}));
}

} // namespace
