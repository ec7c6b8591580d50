// The road of the reference books module RefBooks10a in the kit's test plug-in: in a fresh
// installation a KitForm document is opened from the register, the user picks an income code
// and a payer category through the module's choosers, saves, and the codes are read back from
// the document's record and shown with their names when it is opened again. With the module
// taken out of the installation each command shows its missing-module box and the document
// keeps its codes.
#include "framework/modules/LxDll.h"
#include "framework/storage/D060Use.h"
#include "tests/e2e/RoadFixture.h"

#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const KitWindow = "FormKitForm";
const char *const DocName = "Справочники за 2018 год";
const char *const IncomeChooser = "Виды доходов...";
const char *const CategoryChooser = "Категории (2018 год)";

class OutsideRefBooksRoadTest : public TRoadTest {
protected:
  std::string MainFile() const { return Work + "Data/KIT/K0000000/Main.LXB"; }

  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  // The codes a chooser offers, in its order.
  static std::vector<std::string> Offered(QDialog *d) {
    std::vector<std::string> codes;
    auto *grid = qobject_cast<QTableWidget *>(ChildNamed(d, "GridCodes"));
    for (int r = 0; grid && r < grid->rowCount(); ++r)
      codes.push_back(QtToCp(grid->item(r, 0)->text()));
    return codes;
  }
  // A chooser step: what it offered goes to Codes, Typed is searched and chosen.
  static TScriptedUser::TStep Pick(std::vector<std::string> &Codes, const char *Typed) {
    return [&Codes, Typed](QDialog *d) {
      Codes = Offered(d);
      TypeInto(d, "EditSearch", Typed);
      ClickButton(d, "BitBtnOK");
    };
  }

  // What the window shows of the two codes: code and name of each.
  struct TShown {
    std::string Income, IncomeInfo, Category, CategoryInfo;
  };
  static TShown Shown(QDialog *f) {
    return {Text(f, "EditIncomeCode"), Text(f, "EditIncomeInfo"), Text(f, "EditCategory"),
            Text(f, "EditCategoryInfo")};
  }

  std::string Field(const char *Key) {
    TD060Use record;
    record.FileNameSet(MainFile());
    return record.MainLoad() ? record.MainRecord->FieldGet(Key, "") : "-";
  }
};

TEST_F(OutsideRefBooksRoadTest, IncomeCodeAndCategoryChosenStoredAndReadBack) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(KindChoose("Тестовая форма", "KitForm", "KIT\\K", "KitForm.dll"));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());

  std::vector<std::string> incomes, categories;
  TShown picked;
  {
    SCOPED_TRACE("stage: an income code and a category chosen in KitForm and saved");
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then([&picked](QDialog *f) {
            TypeInto(f, "EditYear", "2018");
            ClickButton(f, "ButtonIncomeCode");
            ClickButton(f, "ButtonCategory");
            picked = Shown(f);
            SaveScreenshot(f, "e2e-refbooks");
            ClickButton(f, "BitBtnOK");
          })
          .In(IncomeChooser)
          .Then(Pick(incomes, "2012"))
          .In(CategoryChooser)
          .Then(Pick(categories, "ВЖНР"));
    }));
  }
  // The residents' rate offers the income codes of 2018 taxed at it, dividends and prizes of
  // advertising not among them; the categories are those of 2018.
  EXPECT_EQ(incomes, (std::vector<std::string>{"1400", "2000", "2002", "2003", "2010", "2012",
                                               "2300", "2720", "2760", "2762", "2770", "4800"}));
  EXPECT_NE(std::find(categories.begin(), categories.end(), "КЛН"), categories.end());
  EXPECT_EQ(picked.Income, "2012");
  EXPECT_EQ(picked.IncomeInfo, "Суммы отпускных выплат");
  EXPECT_EQ(picked.Category, "ВЖНР");
  EXPECT_EQ(picked.CategoryInfo, "Временно проживающие иностранные граждане: Наемный работник");
  {
    SCOPED_TRACE("stage: the codes read back from Main.LXB");
    EXPECT_EQ(Field("Д_ДОХ"), "2012");
    EXPECT_EQ(Field("Д_КАТ"), "ВЖНР");
    EXPECT_EQ(Field("Д_Г"), "2018");
  }

  TShown again;
  {
    SCOPED_TRACE("stage: the document opened again shows its codes with their names");
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(KitWindow).Then([&again](QDialog *f) {
        again = Shown(f);
        ClickButton(f, "BitBtnCancel");
      });
    }));
  }
  EXPECT_EQ(again.Income + " " + again.IncomeInfo, picked.Income + " " + picked.IncomeInfo);
  EXPECT_EQ(again.Category + " " + again.CategoryInfo, picked.Category + " " + picked.CategoryInfo);

  std::vector<std::string> boxes;
  TShown without;
  {
    SCOPED_TRACE("stage: without the module each command shows its missing-module box");
    ASSERT_TRUE(OsFileDelete(Install + "SysDll/RefBooks10a.so"));
    const auto box = [&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    };
    ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
      User.In(KitWindow)
          .Then([&without](QDialog *f) {
            ClickButton(f, "ButtonIncomeCode");
            ClickButton(f, "ButtonCategory");
            without = Shown(f);
            ClickButton(f, "BitBtnOK");
          })
          .In("Внимание!")
          .Then(box)
          .In("Внимание!")
          .Then(box);
    }));
  }
  const std::string missing = LxDllMissingText("RefBooks10a.dll");
  EXPECT_EQ(boxes, (std::vector<std::string>{missing, missing}));
  // The codes stay, without the names the module would give.
  EXPECT_EQ(without.Income + without.Category, "2012ВЖНР");
  EXPECT_EQ(without.IncomeInfo + without.CategoryInfo, "");
  EXPECT_EQ(Field("Д_ДОХ"), "2012");
  EXPECT_EQ(Field("Д_КАТ"), "ВЖНР");
}

} // namespace
