// The 2009 payment receipt of the installed tree opened through Execute over cut and
// overwritten copies of its Main.LXB: each copy is told and the window stays closed, or the
// window shows what was saved; never an empty new receipt.
#include "forms/common/tests/DamagedDocumentFixture.h"

namespace {

class ReceiptsDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(ReceiptsDamagedDocumentTest, Receipt2009DamagedDocumentsAreToldNeverEmpty) {
  const std::string ref = CardAdd("ООО \"Ромашка\"");
  CardFieldsSet(ref, {{"Адр", "г. Москва"}, {"ОКТМО", "45382000"}});
  const TDamagedDocCase c = {.Module = "Receipts09a",
                             .Values = {"Квитанция", ref, "2016", "", "", "20150120", "1"},
                             .Window = "FormMain",
                             .Field = "EditSum",
                             .Typed = "1500.00",
                             .File = "Main.LXB",
                             .Fill = [](QDialog *d) { TypeInto(d, "EditName1", "Иванов"); },
                             .Lists = {},
                             .SaveAnswer = mrOK};
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

} // namespace
