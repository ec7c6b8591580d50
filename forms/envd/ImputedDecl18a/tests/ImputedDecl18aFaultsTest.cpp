// The 2018 imputed-tax declaration of the installed tree run through its exports while the disk
// fails at each step in turn: its save told and the declaration reading as before or as after,
// its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"

#include "framework/storage/D060Use.h"

#include <QComboBox>

namespace {

class ImputedDecl18aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ФНС", "7702"},
                        {"ОКВЭД", "47.11"},
                        {"ОТ", "495-1234567"},
                        {"ОКТМО", "45382000"}});
    Values = {"ЕНВД за 3 квартал", ref, "2018", "23", "0", "20180705", "7"};
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl18a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
    // One page of activity 01 at 45382000, two units each month, as a sound session saved it.
    TD060Use use;
    use.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] :
         std::vector<std::pair<std::string, std::string>>{{"П2_КВ", "01"},
                                                          {"П2_ОКТМО", "45382000"},
                                                          {"П2_К2", "1"},
                                                          {"П2_П1", "2"},
                                                          {"П2_П2", "2"},
                                                          {"П2_П3", "2"},
                                                          {"П3_Пр", "1"}})
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      auto *place = d->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
      place->setCurrentIndex(place->findText(QStringLiteral("120"), Qt::MatchStartsWith));
      Type(d, "EditTel", Tel);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(ImputedDecl18aFaultsTest, Envd2018SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormD060", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter(
      [&] {
        return Run({{"FormD060", SavedWith("4952222222")}});
      },
      [&] {
        return Shown("FormD060", {"EditTel", "EditYear"});
      });
}

TEST_F(ImputedDecl18aFaultsTest, Envd2018ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  Run({{"FormD060", SavedWith("4951111111")}});
  int failed = 0;
  std::map<std::string, TWindowStep> steps = FileSteps("FormEFFile", failed);
  steps["FormD060"] = [](QDialog *d) {
    ClickButton(d, "BitBtnFile");
    ClickButton(d, "BitBtnCancel");
  };
  Run(steps);
  EXPECT_GT(failed, 10);
}

} // namespace
