// The check of the 2012 calculation over a window that is not shown, with scripted answers: the
// title page of 2012, the page count, section 1's formulas and row 145, the 3.1 persons' issue
// date, the codes of sections 3.1 to 3.8, section 4 against row 120 in three columns.
#include "forms/pfr/PfrCalc12a/Check.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/tests/CalcCheckFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>
#include <map>

namespace pfrcalc12a {
namespace {

// Drives the report check through tables of cases, each of which edits a filled form and lists the
// messages to expect, the answers to give and the result. Fill supplies a title page that passes,
// the fixture class binds it to CheckReport and PageCount, and the three tests hand their tables
// to StepCases. A case changes only what its rule needs, so it relies on starting from Fill's
// state and not from what the case before it left. Some cases end with a function that looks at
// the form after the check, for rewritten fields or the page it turned to.
kit::THost &CheckHost() {
  // Built on the first call and then shared by all the tests of the process. CheckHost is handed
  // to Edition as a function and not called here: a call back into it before this initialisation
  // ends would be undefined behaviour.
  static kit::THost host(Edition(CheckHost));
  return host;
}

// A title page that passes and one section 2 record of code 01.
void Fill(TFormMain &F) {
  // Runs before the texts are set, so the values below win over any default for the same field.
  F.CalcDefaultsSet();
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditFirmName", "Ромашка"},
                                                          {"EditNumPFR", "087-001-000123"},
                                                          {"EditNumKorrect", "000"},
                                                          {"EditYear", "2012"},
                                                          {"EditPach", "00001"},
                                                          {"EditINN", "7701234567"},
                                                          {"EditKPP", "770101001"},
                                                          {"EditOGRN", "1027700000001"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKATO", "45286555000"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditFIO1", "Петров"},
                                                          {"EditDate", "15.01.2013"}})
    TextSet(F.Edit(name), text);
  F.ComboBoxPeriod->setCurrentIndex(3);
  // This is record 0, whose "Kod" later cases overwrite through ValueSet(0, ...). Without it they
  // would have no record to change.
  F.List21->Store().Add({"01"});
}

// Lets a case assert which page a refused check leaves in front. The tab control must hold at
// least one page, since currentWidget() is null for an empty one.
std::string PageName(TFormMain &F) {
  return F.PageControl1->currentWidget()->objectName().toStdString();
}

// Takes the name without its prefix: "R31ok" ticks "CheckBoxR31ok".
void Tick(TFormMain &F, const char *Ok) { F.Box(std::string("CheckBox") + Ok)->setChecked(true); }

using TCheckFixture = pfr::TCalcCheckFixture<TFormMain>;

class PfrCalc12aCheckTest : public TCheckFixture {
protected:
  // GoogleTest constructs the fixture anew for each test, while the host it receives is the same
  // one. In the list of strings "2012" and "20130115" repeat Fill's EditYear and EditDate, the
  // date written as year, month, day, so a change to Fill has to be carried over here.
  PfrCalc12aCheckTest()
      : TCheckFixture({CheckHost(),
                       {"РСВ-1", "\\ \\1", "2012", "12", "0", "20130115", "1"},
                       Fill,
                       [](TFormMain &F) { return CheckReport(F, true); },
                       [](TFormMain &F) { return PageCount(F); },
                       pfr::CalcListingShown}) {}
};

TEST_F(PfrCalc12aCheckTest, TitlePageOf2012) {
  StepCases({
      {"filled", [](TFormMain &) {}, {}, true},
      {"2013 names the order of the new form",
       [](TFormMain &F) { TextSet(F.EditYear, "2013"); },
       {{"Внимание!", "\r\"Календарный год\" не может быть больше \"2012\"!\r\rПриказом "
                      "Министерства труда и социальной защиты России от 28.12.2012 №639 "
                      "утверждена новая форма расчета!\r"}},
       false},
      {"12 becomes 0012, below 2012, and is the document's year",
       [](TFormMain &F) { TextSet(F.EditYear, " 12 "); },
       {{"Внимание!", "\r\"Календарный год\" не может быть меньше \"2012\"!\r"}},
       false,
       [](TFormMain &F) {
         // The check rewrites the field even though it refuses the year: " 12 " loses its blanks
         // and is padded to four digits. The document value must take the same text.
         EXPECT_EQ(TextOf(F.EditYear), "0012");
         EXPECT_EQ(F.Values[dvYear], "0012");
       }},
      {"two records with 3.1 and 4 are six pages",
       [](TFormMain &F) {
         // Code 03 calls for one of sections 3.1 to 3.3, so 3.1 is ticked and given a dated
         // person. Otherwise that rule would stop the check before the page count matters.
         F.List21->Store().Add({"03"});
         Tick(F, "R31ok");
         F.List31->Store().Add({"ИВАНОВ", "ИВАН", "", "20120101", "20121231"});
         Tick(F, "R4ok");
         F.List4->Store().Add({"2011", "05", "10.00", "", ""});
         // The 10.00 equals the first sum of the section 4 record. Rows 130 and 150 repeat row
         // 120, as the other rows of the column are blank.
         for (const char *row : {"120", "130", "150"})
           F.CellSet(std::string("1_") + row + "_3", "10.00");
         // Differs from the real count on purpose: the check announces the correction, puts "006"
         // in the field and still passes.
         TextSet(F.EditPage, "008");
       },
       {{"Внимание", "\rКоличество страниц установлено в \"006\"\r"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditPage), "006"); },
       false},
  });
}

TEST_F(PfrCalc12aCheckTest, Section1FormulasAndRow145) {
  StepCases({
      {"row 110 against 11B and 114",
       [](TFormMain &F) {
         // Only row 110 is off: 500.00 + 900.00 gives 1400.00 against the 1500.00 entered. Row 111
         // equals row 114, and rows 130 and 150 follow the entered 1500.00, so no second message
         // appears. The mrCancel answer lets the check go on and pass.
         F.CellSet("1_110_3", "1500.00");
         F.CellSet("1_11B_3", "500.00");
         F.CellSet("1_114_3", "900.00");
         F.CellSet("1_111_3", "900.00");
         F.CellSet("1_130_3", "1500.00");
         F.CellSet("1_150_3", "1500.00");
       },
       {{"Внимание",
         "\rУказанное значение отличается от расчетного\rв Разделе 1, строке "
         "110:\r\rстолбец 3:  1500.00 <> 1400.00 (500.00+900.00)\r",
         mrCancel}},
       true},
      {"1000 and 1000.00 are equal",
       [](TFormMain &F) {
         // The sums are compared as amounts and not as text. Row 11B stays blank and counts as
         // zero, so row 110 is 0 + 1000.00.
         F.CellSet("1_111_5", "1000");
         F.CellSet("1_114_5", "1000.00");
         F.CellSet("1_110_5", "1000.00");
         F.CellSet("1_130_5", "1000.00");
         F.CellSet("1_150_5", "1000.00");
       },
       {},
       true},
      {"row 145 asked once, in column 4 only",
       [](TFormMain &F) {
         // Rows 100 and 140 are both filled while row 145 is blank, which raises the question. The
         // rest of the column is consistent, 10.00 - 5.00 = 5.00 in row 150, so nothing else is
         // reported.
         F.CellSet("1_100_4", "10.00");
         F.CellSet("1_140_4", "5.00");
         F.CellSet("1_14B_4", "5.00");
         F.CellSet("1_130_4", "10.00");
         F.CellSet("1_150_4", "5.00");
       },
       {{"Внимание!", "\rВ строках 100 и 140 суммы указаны,\rа в строке 145 - НЕТ!\r"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(PageName(F), "TabSheetR1"); }},
      {"debt without payments asks nothing",
       [](TFormMain &F) {
         // Row 140 stays blank, so row 145 is not demanded and the whole 10.00 carries through to
         // row 150.
         F.CellSet("1_100_3", "10.00");
         F.CellSet("1_130_3", "10.00");
         F.CellSet("1_150_3", "10.00");
       },
       {},
       true},
  });
}

TEST_F(PfrCalc12aCheckTest, Sections3And4Of2012) {
  StepCases({
      {"code 03 without 3.1 to 3.3",
       [](TFormMain &F) { F.List21->Store().ValueSet(0, "Kod", "03"); },
       {{"Внимание", "\rЕсли есть \"Раздел 2\" с кодом тарифа \"03\""}},
       false},
      {"3.1 and 3.3 both present",
       [](TFormMain &F) {
         F.List21->Store().ValueSet(0, "Kod", "03");
         Tick(F, "R31ok");
         Tick(F, "R33ok");
         F.List31->Store().Add({"ИВАНОВ", "ИВАН", "", "20120101", ""});
       },
       {{"Внимание", "\"Раздел 3.1\", \"Раздел 3.3\"\r\rЕсли уверены", mrCancel},
        // Empty rows give the share 0.00000: equal to the computed one, below the thresholds.
        {"Внимание", "\rСтолбец 4:  0.00000 < 50", mrCancel},
        {"Внимание", "\rСтолбец 4:  0.00000 < 25", mrCancel}},
       true},
      // 2012 needs the issue date only, and no code 03 for a filled 3.1.
      {"a person without issue date",
       [](TFormMain &F) {
         Tick(F, "R31ok");
         F.List31->Store().Add({"ИВАНОВ", "ИВАН", "", "", "20121231"});
       },
       {{"Внимание", "\rВ Разделе 3.1 не указана\r\"Дата выдачи справки\"!\r"}},
       false},
      {"a dated person without code 03 passes",
       [](TFormMain &F) {
         Tick(F, "R31ok");
         F.List31->Store().Add({"ИВАНОВ", "ИВАН", "", "20120101", ""});
       },
       {},
       true},
      {"3.6 with a blank before a whole 362 rounded all the same",
       [](TFormMain &F) {
         // Replaces Fill's code 01 for this case, which fills section 3.6.
         F.List21->Store().ValueSet(0, "Kod", "07");
         Tick(F, "R36ok");
         F.CellSet("R36s361k3", "1000");
         // The amount is already whole, and only the leading blank makes the text differ from its
         // rounded form "800". That is enough for the message and the rewrite. The share is 800 /
         // 1000 = 80.00000 percent.
         F.CellSet("R36s362k3", " 800");
       },
       {{"Внимание", "округлено до целых рублей \"1000\", \"800\",\rа в строке 363 произведен "
                     "перерасчет соотношения \"80.00000\"!"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditR36s362k3")), "800"); }},
      {"row 120 without section 4",
       [](TFormMain &F) {
         // Section 4 is neither ticked nor given a record, so the 3.00 in row 120 has nothing
         // behind it. Rows 130 and 150 carry the same sum to keep section 1's own formulas
         // satisfied.
         F.CellSet("1_120_4", "3.00");
         F.CellSet("1_130_4", "3.00");
         F.CellSet("1_150_4", "3.00");
       },
       {{"Внимание", "\rСуммы \"строки 120\" \"Раздела 1\" указаны,\rа \"Раздела 4\" нет в "
                     "расчете!\r\rЕсли есть суммы в \"строке 120\", то\rдолжен быть заполнен "
                     "\"Раздел 4\".\r"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(PageName(F), "TabSheetR1"); }},
      // A row 120 that writes a zero with a sign holds no sum.
      {"row 120 of a signed zero without section 4",
       [](TFormMain &F) { F.CellSet("1_120_3", "-0.00"); },
       {},
       true},
      {"section 4 totals against row 120 in columns 3 to 5",
       [](TFormMain &F) {
         Tick(F, "R4ok");
         // The three sums stand against columns 3, 4 and 5 of row 120. The first two match the
         // cells set below. Column 5 is left blank, so the message names that column alone, with
         // nothing before the "<>" and 3.00 after it.
         F.List4->Store().Add({"2011", "03", "1.00", "2.00", "3.00"});
         F.CellSet("1_120_3", "1.00");
         F.CellSet("1_120_4", "2.00");
         F.CellSet("1_130_3", "1.00");
         F.CellSet("1_130_4", "2.00");
         F.CellSet("1_150_3", "1.00");
         F.CellSet("1_150_4", "2.00");
       },
       {{"Внимание", "\rСуммы \"строки 120\" \"Раздела 1\" отличаются\rот итоговых значений "
                     "\"Раздела 4\"!\r\rстолбец 5:   <> 3.00\r"}},
       false},
  });
}

} // namespace
} // namespace pfrcalc12a
