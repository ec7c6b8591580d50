// The 2017 contributions calculation of the installed tree run through its exports while the
// disk fails at each step in turn: its save told and the calculation reading as before or as
// after, its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class InsuranceContrib17aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    Values = {"РСВ за 1 квартал", CardAdd("Ромашка"), "2017", "21", "0", "20170420", "7"};
    CardFieldsSet(Values[dvFirm], {{"ЮН", "ООО Ромашка"},
                                   {"ИНН", "7701234560"},
                                   {"КПП", "770101001"},
                                   {"ФНС", "7702"},
                                   {"ОКТМО", "45382000"},
                                   {"ОКВЭД", "62.01"},
                                   {"ОТ", "495-1234567"},
                                   {"ДФ", "Сидоров"},
                                   {"ДИ", "Сидор"},
                                   {"ДО", "Сидорович"}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("InsuranceContrib17a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
  }
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      auto *place = d->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
      place->setCurrentIndex(place->findText(QStringLiteral("124"), Qt::MatchStartsWith));
      d->findChild<QCheckBox *>(QStringLiteral("CheckBoxR1ok"))->setChecked(false);
      Type(d, "EditTel", Tel);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(InsuranceContrib17aFaultsTest, Rsv2017SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("495-1111111")}});
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", SavedWith("495-2222222")}}); },
                          [&] { return Shown("FormMain", {"EditTel", "EditYear"}); });
}

TEST_F(InsuranceContrib17aFaultsTest, Rsv2017ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  Run({{"FormMain", SavedWith("495-1111111")}});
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
