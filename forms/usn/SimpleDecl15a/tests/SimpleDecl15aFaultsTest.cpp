// The 2015 simplified-tax declaration of the installed tree run through its exports while the
// disk fails at each step in turn: its save told and the declaration reading as before or as
// after, its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"

#include <QComboBox>

namespace {

class SimpleDecl15aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ФНС", "5001"},
                        {"ОКВЭД", "52.11"},
                        {"ОКТМО", "46000000"},
                        {"ОТ", "495-7654321"}});
    Values = {"УСН за 2015", ref, "2015", "34", "0", "20160320", "7"};
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("SimpleDecl15a"));
    BoxAnswer = mrCancel; // the check's warnings passed over
  }
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      auto *place = d->findChild<QComboBox *>(QStringLiteral("ComboBoxKodPlace"));
      place->setCurrentIndex(place->findText(QStringLiteral("120"), Qt::MatchStartsWith));
      d->findChild<QComboBox *>(QStringLiteral("ComboBoxR21s102k3"))->setCurrentIndex(1);
      Type(d, "EditTel", Tel);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(SimpleDecl15aFaultsTest, Usn2015SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormD060", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter(
      [&] {
        return Run({{"FormD060", SavedWith("4952222222")}});
      },
      [&] {
        return Shown("FormD060", {"EditTel", "EditYear"});
      });
  // The boxes say which file, and that the disk was full or failed.
  for (const char *reason :
       {"На диске нет свободного места.", "Ошибка ввода-вывода: возможно, диск неисправен."})
    EXPECT_TRUE(std::any_of(Told.begin(), Told.end(), [&](const std::string &b) {
      return b.find(Job + "Main.LXB\r" + reason + "\r") != std::string::npos;
    })) << reason;
}

TEST_F(SimpleDecl15aFaultsTest, Usn2015ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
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
