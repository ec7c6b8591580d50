// The 2017.07 Form-4 plug-in of the installed tree opened through Execute over its Main.LXB
// cut at each slot an open reads and with each of those slots overwritten, its card's key
// group first and last: each copy is told and the window stays closed.
#include "forms/common/tests/DamagedDocumentFixture.h"

namespace {

class FssDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(FssDamagedDocumentTest, Form4_2017_07DamagedAtAnySlotIsToldNeverEmpty) {
  const TDamagedDocCase c = {.Module = "FssCalc17b",
                             .Values = {"4-ФСС", CardAdd("Ромашка"), "2017", "09 / ", "0",
                                        "20171015", "1"},
                             .Window = "FormMain",
                             .Field = "EditR2T6s1k4", // table 1, row 1, column 4
                             .Typed = "1234",
                             .File = "Main.LXB",
                             .Fill = {},
                             .Lists = {},
                             .SaveAnswer = mrOK};
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  ASSERT_EQ(Saved(c), "1234");
  const std::string stored = Reopened(c); // the cell shows its sum with decimals
  ASSERT_EQ(stored, "1234.00");
  SlotDamagesTold(c, stored);
}

} // namespace
