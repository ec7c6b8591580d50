// The headcount return of the installed tree run through its exports while the disk fails at
// each step in turn: its save told and the document reading as before or as after, its
// exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "forms/headcount/Headcount07a/FormMain.h"
#include "framework/storage/tests/StoreFiles.h"

namespace {

using namespace headcount07a;

class Headcount07aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    Values = {"Сведения за 2015", CardAdd("Ромашка"), "2015", "", "", "20160120", "1"};
    CardFieldsSet(Values[dvFirm], {{"ЮН", "ООО Ромашка"},
                                   {"ИНН", "7701234560"},
                                   {"ФНС", "5002"},
                                   {"ФНСн", "ИФНС России № 2 по г. Москве"},
                                   {"ОТ", "495-1234567"},
                                   {"ДФ", "Петров"},
                                   {"ДИ", "Петр"}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("Headcount07a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
  }
  // The document saved with the headcount typed into its row.
  static TWindowStep SavedWith(const std::string &Headcount) {
    return [Headcount](QDialog *d) {
      auto &m = *static_cast<TFormMain *>(d);
      m.PageControl1->setCurrentIndex(2);
      TEFColLi_Main &list = *m.Lists->I;
      list.RowSelect(iHeadcount);
      list.ValueEditStart();
      ASSERT_EQ(list.EditRow, iHeadcount);
      list.ValueEdit->setText(CpToQt(Headcount));
      list.ValueEditCommit();
      ClickButton(d, "BitBtnOK");
    };
  }
  // The document's files, its records as the engine reads them.
  std::string Document() const {
    std::string text = FolderShown(Job);
    if (OsFileExists(Job + "Main.LXB"))
      for (const std::string &r : RecordsDump(Job + "Main.LXB"))
        text += r + "\n";
    return text;
  }
};

TEST_F(Headcount07aFaultsTest, Headcount2015SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("15")}});
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", SavedWith("16")}}); },
                          [&] { return Document(); });
}

TEST_F(Headcount07aFaultsTest, Headcount2015ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  Run({{"FormMain", SavedWith("15")}});
  int failed = 0;
  std::map<std::string, TWindowStep> steps = FileSteps("FormEFFile", failed);
  steps["FormMain"] = [](QDialog *d) {
    ClickButton(d, "BitBtnFile");
    ClickButton(d, "BitBtnCancel");
  };
  Run(steps);
  EXPECT_GT(failed, 10);
}

} // namespace
