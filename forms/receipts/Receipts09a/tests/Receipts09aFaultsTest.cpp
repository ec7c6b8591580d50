// The receipt of the installed tree run through its exports while the disk fails at each step
// of its save in turn: each failure told and the receipt reading as before or as after.
#include "forms/common/tests/FaultedDocumentFixture.h"

namespace {

class Receipts09aFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    const std::string ref = CardAdd("ООО \"Ромашка\"");
    CardFieldsSet(ref, {{"Адр", "г. Москва"}, {"ОКТМО", "45382000"}});
    Values = {"Квитанция", ref, "2016", "", "", "20150120", "1"};
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("Receipts09a"));
  }
  static TWindowStep SavedWith(const std::string &Sum, const std::string &Payer) {
    return [Sum, Payer](QDialog *d) {
      Type(d, "EditSum", Sum);
      TypeInto(d, "EditName1", Payer);
      ClickButton(d, "BitBtnOK");
    };
  }
};

TEST_F(Receipts09aFaultsTest, ReceiptSaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("1500", "Иванов")}});
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", SavedWith("2500", "Петров")}}); },
                          [&] { return Shown("FormMain", {"EditSum", "EditName1", "EditDate"}); });
}

} // namespace
