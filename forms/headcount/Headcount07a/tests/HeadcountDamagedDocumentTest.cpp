// The headcount return of the installed tree opened through Execute over cut and overwritten
// copies of its Main.LXB: each copy is told and the window stays closed, or the window shows
// what was saved; never an empty new return.
#include "forms/common/tests/DamagedDocumentFixture.h"
#include "forms/headcount/Headcount07a/FormMain.h"

namespace {

using namespace headcount07a;

class HeadcountDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(HeadcountDamagedDocumentTest, Headcount2015DamagedDocumentsAreToldNeverEmpty) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                      {"ИНН", "7701234560"},
                      {"ФНС", "5002"},
                      {"ФНСн", "ИФНС России № 2 по г. Москве"},
                      {"ОТ", "495-1234567"},
                      {"ДФ", "Петров"},
                      {"ДИ", "Петр"}});
  const TDamagedDocCase c = {
      .Module = "Headcount07a",
      .Values = {"Сведения за 2015", ref, "2015", "", "", "20160120", "1"},
      .Window = "FormMain",
      .Field = "headcount",
      .Typed = "17",
      .File = "Main.LXB",
      .Fill = {},
      .Lists = {},
      .SaveAnswer = mrCancel, // the check's warnings passed over
      .Put =
          [](QDialog *d, const std::string &Typed) {
            auto &m = *static_cast<TFormMain *>(d);
            m.PageControl1->setCurrentIndex(2);
            TEFColLi_Main &list = *m.Lists->I;
            list.RowSelect(iHeadcount);
            list.ValueEditStart();
            ASSERT_EQ(list.EditRow, iHeadcount);
            list.ValueEdit->setText(CpToQt(Typed));
            list.ValueEditCommit();
          },
      .Show = [](QDialog *d) { return static_cast<TFormMain *>(d)->Lists->I->Value(iHeadcount); }};
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  const std::string stored = Saved(c);
  ASSERT_EQ(stored, "17");
  // Not the copies with zeros over 100 bytes: in a file this small they fall on the dictionary's
  // link to the card, and a list that ends before a record whose back link names its last one
  // is what an append broken off before its last write leaves, the card not yet there.
  SlotDamagesTold(c, stored);
}

} // namespace
