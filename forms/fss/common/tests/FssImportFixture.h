#pragma once
// An edition's window ready for its import: the year's folders of the funds, personnel and
// payroll products in the test's folder, the System folder's contribution scale, the product
// folders resolved and the title on the year and period; the import run with every box it shows
// answered and kept as "caption: text".
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fss {

// An import Run refuses for a source that is missing: its notice, then the box naming the
// missing databases, answered; Cell keeps the value put in before and the report is unchanged.
inline void ImportRefusedExpect(TFssReport &R, const std::string &Cell,
                                const std::function<void()> &Run, const std::string &Missing) {
  R.CellPut(Cell, "5.00");
  R.Modified = false;
  TScriptedUser::Get().In("Внимание!").Answer(mrOK).In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(LabelText(d, "Label1").find("Нет Баз Данных"), std::string::npos);
    d->done(mrCancel);
  });
  Run();
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << Missing;
  EXPECT_EQ(R.Cell(Cell), "5.00") << Missing;
  EXPECT_FALSE(R.Modified) << Missing;
}

// The 2017 forms' tariff cell after an import Run over persons paid in the first half-year of
// the period "06": WithoutItem with the rates card Init (Year's Init.LXB) holding ФССИНВ but no
// ФСС, WithoutFile once the file is gone. The figures come in all the same, the month accruals
// at "0.00"; the program's fill leaves the change mark as it was.
inline void ImportRateWithoutItExpect(TFssReport &R, const std::string &Init,
                                      const std::function<void()> &Run,
                                      const std::string &WithoutItem,
                                      const std::string &WithoutFile) {
  ASSERT_TRUE(FundsInitMake(Init, {{"ФССИНВ", "60"}}));
  R.Modified = false;
  Run();
  EXPECT_EQ(R.Cell("T6s5k3"), WithoutItem);
  EXPECT_EQ(R.Cell("T6s1k3"), "400.00");
  EXPECT_EQ(R.Cell("T7s2c1Sym1"), "0.00");
  EXPECT_FALSE(R.Modified);
  std::filesystem::remove(OsNativePath(Init));
  Run();
  EXPECT_EQ(R.Cell("T6s5k3"), WithoutFile);
  EXPECT_EQ(R.Cell("T6s1k3"), "400.00");
  EXPECT_EQ(R.Cell("T7s2c1Sym3"), "0.00");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

class TFssImportFixture : public TFssWindowFixture {
protected:
  TFssImportFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues,
                    const std::string &Year, const std::string &Period)
      : TFssWindowFixture(Host, Edition, std::move(DocValues)),
        Funds(Tmp / ("Vesk10/Data/" + Year + "/")), Staff(Tmp / ("Ordel/Data/" + Year + "/")),
        Payroll(Tmp / ("Mirvan/Data/" + Year + "/")) {
    for (const std::string &f : {Funds, Staff, Payroll})
      std::filesystem::create_directories(OsNativePath(f));
    ModuleCopy("System/FssTax.LXB", System + "FssTax.LXB");
    Host.Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data", "Mirvan/Data"});
    TLxBase empty;
    Form->LoadFields(empty);
    Form->TitleSet("ГОД", Year);
    Form->TitleSet("ПЕР", Period);
  }
  std::vector<std::string> Import() {
    std::vector<std::string> boxes;
    const auto keep = [this, &boxes](QDialog *b) {
      boxes.push_back(QtToCp(b->windowTitle()) + ": " + BoxText(b));
      EnabledWhileRunning = EnabledWhileRunning || Form->BitBtnImport->isEnabled();
      b->done(mrOK);
    };
    // A box a month of a year's totals and a few more.
    for (int i = 0; i < 16; ++i)
      User().In("").Then(keep);
    WindowEdition.Import(*Form);
    User().Reset();
    return boxes;
  }
  // The persons of the log tests in the Month: a disabled person with a personnel card, one
  // without a code, one whose code has no card.
  void LoggedPersonsMake(int Month) {
    ASSERT_TRUE(DedUzavMake(Funds + "DedUzav.LXB",
                            {{"2", "03", {{"ИТ", MonthValues({{Month, "1000"}})}}, {}, {}},
                             {"", "01", {{"ИТ", MonthValues({{Month, "500"}})}}, {}, {}},
                             {"9", "01", {{"ИТ", MonthValues({{Month, "700"}})}}, {}, {}}}));
    ASSERT_TRUE(PersonnelMainMake(
        Staff + "Main.LXB",
        {{{"К", "2"}, {"ФН", "7"}, {"ФФ", "Петров"}, {"ФИ", "Петр"}, {"ФО", "Петрович"}}}));
  }
  // The module's own level-0 log lines of an import (Module "FssCalc12a"), each from its text on;
  // Persons: only those of the persons read (beginning with a blank).
  std::vector<std::string> ImportLogged(const std::string &Module, bool Persons = false) {
    WindowHost.LogDefine();
    WindowHost.LogEnable();
    Import();
    WindowHost.LogDisable();
    const std::string mark = Module + ": (0) ";
    std::vector<std::string> lines;
    for (std::string line : LxSplit(LogText(), '\n')) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      const size_t at = line.find(mark);
      if (at == std::string::npos)
        continue;
      std::string own = line.substr(at + mark.size());
      if (!Persons || own.starts_with(' '))
        lines.push_back(std::move(own));
    }
    return lines;
  }
  bool EnabledWhileRunning = false; // the import's button seen enabled by a box of the run
  const std::string Funds, Staff, Payroll;
};

} // namespace fss
