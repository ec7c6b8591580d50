// The 2015 agricultural-tax declaration of the installed tree run through its exports while
// the disk fails at each step in turn: its save told and the declaration reading as before or
// as after, its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"

#include <QComboBox>

namespace {

class AgriDecl15aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    const std::string ref = CardAdd("Агрохолдинг");
    CardFieldsSet(ref, {{"ЮН", "ООО \"Поле\""},
                        {"ИНН", "7707083893"},
                        {"КПП", "770701001"},
                        {"ФНС", "7707"},
                        {"ОКВЭД", "01.11"},
                        {"ОКТМО", "45382000"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"}});
    Values = {"ЕСХН за 2015", ref, "2015", "34", "0", "20160320", "7"};
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("AgriDecl15a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
  }
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      auto *place = d->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
      place->setCurrentIndex(place->findText(QStringLiteral("213"), Qt::MatchStartsWith));
      Type(d, "EditTel", Tel);
      Type(d, "EditR2s010k3", "300000");
      ClickButton(d, "BitBtnCalcAll");
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(AgriDecl15aFaultsTest, Eshn2015SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormD060", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter(
      [&] {
        return Run({{"FormD060", SavedWith("4952222222")}});
      },
      [&] {
        return Shown("FormD060", {"EditTel", "EditYear"});
      });
}

TEST_F(AgriDecl15aFaultsTest, Eshn2015ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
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
