// The row dialogs of PfrFarmCalc15a on their own: the member's and the recalculation's checks
// and the calculators' refusals of years they do not calculate.
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc15a/Razd3.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/tests/DialogShrunk.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QPushButton>

namespace pfrfarmcalc15a {
namespace {

using pfrfarm::TFormSmallRaschet;

class PfrFarmDialogTest : public TKitFixture {
protected:
  // The boxes are the framework's windows, as under a host.
  PfrFarmDialogTest() { LxMsgInstall(); }
  static void Fill(TFormSmallRaschet &D,
                   const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      TextSet(D.Edit(name), text);
  }
  // The next box's text, answered with Answer; Buttons: the names of the buttons it shows.
  void Box(std::string &Text, int Answer = mrOK) {
    User().Then([this, &Text, Answer](QDialog *b) {
      Text = BoxText(b);
      Buttons.clear();
      for (const QPushButton *p : b->findChildren<QPushButton *>())
        if (p->isVisibleTo(b))
          Buttons.push_back(QtToCp(p->objectName()));
      b->done(Answer);
    });
  }
  std::vector<std::string> Buttons;
};

TEST_F(PfrFarmDialogTest, TheMemberCheckAndTheCalculatorOutsideItsYears) {
  TFormSmallRaschet d("FormSmallRaschet", MemberDialog());
  d.ReportYear = "2016";
  Fill(d, {{"EditName0", " Иванов "},
           {"EditName1", "Иван"},
           {"EditName2", "Иванович"},
           {"EditSNILS", "112-233-445 95"},
           {"EditYearBorn", "1960"},
           {"EditDateBegin", "01.01.2015"},
           {"EditDateEnd", "31.12.2016"}});
  // The 2015 form's sums take two decimals when left.
  TextSet(d.Edit("EditStrahCh"), "100");
  EditExitRun(d.Edit("EditStrahCh"));
  EXPECT_EQ(d.Text("EditStrahCh"), "100.00");
  TextSet(d.Edit("EditStrahCh"), "");
  std::string text;
  Box(text);
  EXPECT_FALSE(d.ValuesCheck());
  EXPECT_EQ(text, "\r\"Дата начала периода\" указана неверно!\r\rГод должен быть: 2016!\r");
  // A refusal is a notice: its one button is the OK button.
  EXPECT_EQ(Buttons, std::vector<std::string>{"OKButton"});
  EXPECT_EQ(d.Text("EditName0"), "Иванов");
  // Zero sums are asked for; "Оставить так" keeps them.
  TextSet(d.Edit("EditDateBegin"), "01.01.2016");
  std::string pension, medical;
  Box(pension, mrCancel);
  Box(medical, mrCancel);
  EXPECT_TRUE(d.ValuesCheck());
  EXPECT_EQ(pension, "\rНе указано значение\r\"Начислено страховых взносов на\rобязательное "
                     "пенсионное страхование\"!\r");
  EXPECT_EQ(d.Text("EditStrahCh"), "0.00");
  // A report year the calculator does not know: only its message, the sums stay.
  d.ReportYear = "2014";
  Box(text);
  d.BitBtnCalcClick();
  EXPECT_EQ(text, "\rРасчет ведется только для годов с 2015 по 2016!\r");
  EXPECT_EQ(d.Text("EditStrahCh"), "0.00");
}

// The member dialog opens with every row in view and, brought down to its least size, keeps its
// rows whole and scrolls them (the rows had been squeezed and the headings cut).
TEST_F(PfrFarmDialogTest, PfrFarmCalc15aMemberDialogScrollsItsRowsAtItsLeastSize) {
  TFormSmallRaschet d("FormSmallRaschet", MemberDialog());
  d.ReportYear = "2015";
  std::vector<std::string> faults = {"not shown"};
  User().In("FormSmallRaschet").Then([&faults](QDialog *w) {
    w->show();
    faults = pfrfarm::test::ShrunkFaults(w, QSize(400, 360), "EditFFOMS");
    w->done(mrCancel);
  });
  TLxBInfo row;
  d.Execute(row);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The recalculation dialog's headings stand over the captions and edits of the sums they head,
// not over the edit column alone.
TEST_F(PfrFarmDialogTest, PfrFarmCalc15aRecalculationHeadingsStandOverTheirSums) {
  TFormRazd3 d;
  d.ReportYear = "2015";
  std::vector<std::string> faults = {"not shown"};
  User().In("FormRazd3").Then([&faults](QDialog *w) {
    w->show();
    faults =
        pfrfarm::test::HeadingFaults(w, {{"LabelPension", "EditPFR"}, {"Label2010", "EditPenS"}});
    w->done(mrCancel);
  });
  TLxBInfo row;
  d.Execute(row);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(PfrFarmDialogTest, TheRecalculationCheckAndItsYears) {
  const struct {
    const char *Start, *End;
    const char *Message; // null: passes
  } cases[] = {
      {"01.01.2016", "31.12.2016",
       "\r\"Дата начала периода\" указана неверно!\r\rГод должен быть меньше: 2016!\r"},
      {"01.06.2014", "31.05.2014",
       "\r\"Дата начала периода\" не может быть\rбольше \"Даты окончания периода\"!\r"},
      {"01.06.2013", "31.05.2014",
       "\rВ полях \"Дата начала периода\" \rи \"Дата окончания периода\"\rгод должен быть "
       "одинаковым!\r"},
      // Texts that are no dates have no years to compare.
      {"99.99.9999", "00.00.0000", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Start);
    TFormRazd3 d;
    d.ReportYear = "2016";
    static_cast<QComboBox *>(d.Fields.Combo("ComboBoxOsn"))->setCurrentIndex(1);
    Fill(d, {{"EditName0", "Сидоров"},
             {"EditName1", "Семен"},
             {"EditName2", "Семенович"},
             {"EditSNILS", "123-456-789 64"},
             {"EditYearBorn", "1970"},
             {"EditDateBegin", c.Start},
             {"EditDateEnd", c.End}});
    std::string text;
    if (c.Message)
      Box(text);
    EXPECT_EQ(d.ValuesCheck(), c.Message == nullptr);
    EXPECT_EQ(text, c.Message ? c.Message : "");
    if (c.Message) {
      EXPECT_EQ(Buttons, std::vector<std::string>{"OKButton"});
    }
    EXPECT_EQ(d.Text("EditPFR"), "0.00");
  }
  // A 2011 period passes the check; the calculator answers with its years and leaves zeros.
  TFormRazd3 d;
  d.ReportYear = "2016";
  static_cast<QComboBox *>(d.Fields.Combo("ComboBoxOsn"))->setCurrentIndex(0);
  Fill(d, {{"EditName0", "Сидоров"},
           {"EditName1", "Семен"},
           {"EditName2", "Семенович"},
           {"EditSNILS", "123-456-789 64"},
           {"EditYearBorn", "1970"},
           {"EditDateBegin", "01.01.2011"},
           {"EditDateEnd", "31.12.2011"},
           {"EditOMS", "5"}});
  std::string text;
  Box(text);
  d.BitBtnCalcClick();
  EXPECT_EQ(text, "\rРасчет ведется только для годов с 2012 по 2016!\r");
  EXPECT_EQ(d.Text("EditOMS"), "0.00");
}

} // namespace
} // namespace pfrfarmcalc15a
