// The 2017 book of the installed tree, run through its exports: its title page saved while the
// disk fails at each step is told and reopens as before or as after, and a damaged title page
// file is told, never shown empty.
#include "forms/common/tests/DamagedDocumentFixture.h"

namespace {

class BookFaultsTest : public TDamagedDocumentFixture {
protected:
  TDamagedDocCase Case() {
    return {.Module = "SimpleBook17a",
            .Values = {"Книга учета доходов и расходов", CardAdd("Ромашка"), "2017", "34", "0",
                       "20170110", "5"},
            .Window = "FormTitul",
            .Field = "EditObject",
            .Typed = "DOHODY",
            .File = "Titul.LXB",
            .Fill =
                [](QDialog *d) {
                  TypeInto(d, "EditName", "ООО РОМАШКА");
                  TypeInto(d, "EditINNOrgPay", "7701234567/770101001");
                  TypeInto(d, "EditAddress", "МОСКВА");
                },
            .Lists = {},
            .SaveAnswer = mrOK,
            .OpenerWindow = "FormMain",
            .OpenerButton = "BitBtnTitul"};
  }
};

TEST_F(BookFaultsTest, Book2017TitleSavedOnAFailingDiskIsToldAndLosesNothing) {
  const TDamagedDocCase c = Case();
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  FaultedSavesTold(c, "DOHODY", "RASHODY");
}

TEST_F(BookFaultsTest, Book2017ADamagedTitlePageIsToldNeverShownEmpty) {
  const TDamagedDocCase c = Case();
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c, 1);
}

} // namespace
