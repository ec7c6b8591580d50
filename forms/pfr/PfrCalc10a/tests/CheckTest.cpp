// The check of the 2010 calculation over a window that is not shown, with scripted answers: the
// title page in the 2010 order, the page count by the section 2 sheet, the sheet count, both
// tariff lists against the year and each other, and the income rows of 4.3 and 4.4 rounded.
#include "forms/pfr/PfrCalc10a/Check.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/common/tests/CalcCheckFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace pfrcalc10a {
namespace {

// Built at the first call and not at program start, so it does not depend on the order in which
// other static objects are initialised. It lives on between tests, so a test must not count on a
// fresh host.
kit::THost &CheckHost() {
  static kit::THost host(Edition(CheckHost));
  return host;
}

// A 2011 title page that passes, section 2 on its own sheet.
void Fill(TFormMain &F) {
  // The defaults come first and the texts after them. The cases below spoil one thing each and
  // expect the boxes for that alone, so everything filled here has to pass the check by itself.
  // The page count "009" fits the section 2 sheet that the defaults leave switched on; the sheet
  // count is left to the defaults.
  F.CalcDefaultsSet();
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditFirmName", "Ромашка"},
                                                          {"EditNumPFR", "087-001-000123"},
                                                          {"EditNumKorrect", "000"},
                                                          {"EditYear", "2011"},
                                                          {"EditPach", "1"},
                                                          {"EditNumTFOMS", "4500012345"},
                                                          {"EditINN", "7701234567"},
                                                          {"EditKPP", "770101001"},
                                                          {"EditOGRN", "1027700000001"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKATO", "45286555000"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditOKPO", "12345678"},
                                                          {"EditOKOPF", "65"},
                                                          {"EditOKFS", "16"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditPage", "009"},
                                                          {"EditFIO1", "Петров"},
                                                          {"EditDate", "15.01.2012"}})
    TextSet(F.Edit(name), text);
  F.ComboBoxPeriod->setCurrentIndex(3);
}

// Takes list positions from 0, not codes. In both lists 0 is 01, 1 is 02, 4 is 05, 5 is 06 and 11
// is 51. The first number goes to the title page's list, the second to section 2's.
void Tariffs(TFormMain &F, int Title, int Section2) {
  F.Combo("ComboBoxTarif")->setCurrentIndex(Title);
  F.Combo("ComboBoxKod")->setCurrentIndex(Section2);
}

// The check turns to the page of the field it refuses, so the object name of the current page
// tells which of two like fields failed.
std::string PageShown(TFormMain &F) {
  QWidget *w = F.PageControl1->currentWidget();
  return QtToCp(w->objectName());
}

using TCheckFixture = pfr::TCalcCheckFixture<TFormMain>;

// The shared fixture gets the host, the document values, Fill and the check itself; the tests then
// list steps made on a filled form.
class PfrCalc10aCheckTest : public TCheckFixture {
protected:
  PfrCalc10aCheckTest()
      : TCheckFixture({CheckHost(),
                       {"РСВ-1", "\\ \\1", "2011", "12", "0", "20120115", "1"},
                       Fill,
                       [](TFormMain &F) { return CheckReport(F, true); }}) {}
};

// A step names its change, the boxes expected, the result, and what must hold afterwards. A box
// may be given by part of its text, as the one holding "008". A correction of the page count does
// not fail the check: "8" turns into "009" and the result is true. The sheet count asks first:
// kept with mrCancel, "1" becomes "001" and passes; corrected, it becomes "000" and the check ends
// with false.
TEST_F(PfrCalc10aCheckTest, TitlePageOf2010) {
  StepCases({
      {"filled", [](TFormMain &) {}, {}, true},
      {"2012 is the new form's, nothing else is tested",
       [](TFormMain &F) {
         TextSet(F.EditYear, "2012");
         // The emptied INN would bring a box of its own, so the single box expected shows that the
         // check ends at the year.
         TextSet(F.Edit("EditINN"), "");
       },
       {{"Внимание!", "\rНачиная с отчетности за 1 квартал 2012 года\rдолжна применяться новая "
                      "форма!\r\rПриказ Минздравсоцразвития России от 15.03.2012 №232н.\r"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditYear->text()), "2012"); }},
      {"a year held as \" 2012\" is refused all the same",
       [](TFormMain &F) { TextSet(F.EditYear, " 2012"); },
       {{"Внимание!", "\rНачиная с отчетности за 1 квартал 2012 года"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditYear->text()), "2012"); }},
      {"a legal entity without KPP",
       [](TFormMain &F) { TextSet(F.EditKPP, " "); },
       {{"Внимание!", "\rНе указан \"КПП\"!\r"}},
       false},
      {"a person without KPP passes",
       [](TFormMain &F) {
         // For a person an empty KPP is let through, while a legal entity is refused even for a
         // KPP of one blank.
         F.RadioButtonFL->setChecked(true);
         TextSet(F.EditKPP, "");
       },
       {},
       true},
      {"the fund's medical number",
       [](TFormMain &F) { TextSet(F.Edit("EditNumTFOMS"), ""); },
       {{"Внимание!", "\rНе указан \"Регистрационный номер в ТФОМС\"!\r"}},
       false},
      {"OKFS after OKPO and OKOPF",
       [](TFormMain &F) { TextSet(F.Edit("EditOKFS"), " "); },
       {{"Внимание!", "\rНе указан \"ОКФС\"!\r"}},
       false},
      {"page 8 with section 2 on its own sheet becomes 009 and goes on",
       [](TFormMain &F) { TextSet(F.EditPage, "8"); },
       {{"Внимание", "\rКоличество страниц установлено в \"009\"\r"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditPage->text()), "009"); }},
      {"without the sheet, 008",
       [](TFormMain &F) { F.Box("CheckBox2")->setChecked(false); },
       {{"Внимание", "\"008\""}},
       true},
      {"one sheet kept",
       [](TFormMain &F) { TextSet(F.EditList, "1"); },
       {{"Внимание!", "\r\"Число листов\" должно быть \"000\"!\r", mrCancel}},
       true,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditList->text()), "001"); }},
      {"one sheet corrected stops",
       [](TFormMain &F) { TextSet(F.EditList, "1"); },
       {{"Внимание!", "\"Число листов\""}},
       false,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditList->text()), "000"); }},
      {"an empty year becomes 0000 and passes the year tests",
       [](TFormMain &F) { TextSet(F.EditYear, ""); },
       {},
       true,
       [](TFormMain &F) { EXPECT_EQ(QtToCp(F.EditYear->text()), "0000"); }},
  });
}

// The order of the tests matters to the user, who sees the first failure and no other. The title
// page's code is held against the year first, then section 2's, and the two codes are compared
// after that: with 01 and 05 in 2011 the box is about 05 and not about the difference.
TEST_F(PfrCalc10aCheckTest, TariffCodesOf2010And2011) {
  StepCases({
      {"2010 with 06 on the title page",
       [](TFormMain &F) {
         // Both lists hold 06 here, so the page shown tells that the title page is tested before
         // section 2.
         TextSet(F.EditYear, "2010");
         Tariffs(F, 5, 5);
       },
       {{"Внимание!", "\rКод тарифа (06) не соответствует 2010 году!\r"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(PageShown(F), "TabSheetMain"); }},
      {"2011 with 05 names 51 and 07",
       [](TFormMain &F) { Tariffs(F, 4, 4); },
       {{"Внимание!", "\rКод тарифа \"05\" не соответствует 2011 году!\r\rДолжен указываться "
                      "\"51\" или \"07\".\r"}},
       false},
      {"2011 with 01 on the title and 05 in section 2 fails on section 2",
       [](TFormMain &F) { Tariffs(F, 0, 4); },
       {{"Внимание!", "\"05\" не соответствует 2011 году"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(PageShown(F), "TabSheet2"); }},
      {"01 and 02 differ",
       [](TFormMain &F) { Tariffs(F, 0, 1); },
       {{"Внимание!", "\rНе совпадают \"Код тарифа\"\rна титульном листе (01)\rи в \"Разделе 2\" "
                      "(02)!\r"}},
       false},
      {"2011 with 51 on both", [](TFormMain &F) { Tariffs(F, 11, 11); }, {}, true},
  });
}

// Rounding is a correction and leaves the result true. The share is taken from the rounded rows
// with five decimals: 250.4 becomes 250, and 250 of 1000 is 25.00000. With no base in row 430, or
// a base of 0, there is no share to compute and row 431 keeps its kopecks.
TEST_F(PfrCalc10aCheckTest, IncomeRowsToWholeRoubles) {
  StepCases({
      {"row 430 empty leaves 431 alone",
       [](TFormMain &F) { F.CellSet("4_3_431_3", "250.4"); },
       {},
       true,
       [](TFormMain &F) { EXPECT_EQ(F.Cell("4_3_431_3"), "250.4"); }},
      {"row 430 zero leaves 431 alone",
       [](TFormMain &F) {
         F.CellSet("4_3_430_3", "0");
         F.CellSet("4_3_431_3", "250.4");
       },
       {},
       true,
       [](TFormMain &F) { EXPECT_EQ(F.Cell("4_3_431_3"), "250.4"); }},
      {"row 431 rounded, 432 recomputed",
       [](TFormMain &F) {
         F.CellSet("4_3_430_3", "1000");
         F.CellSet("4_3_431_3", "250.4");
       },
       {{"Внимание", "\rВ строке 431 значение округлено до целых рублей \"250\",\rа в строке 432 "
                     "произведен перерасчет соотношения \"25.00000\"!\r"}},
       true},
      {"a whole 431 written as 1500.00 is rewritten",
       [](TFormMain &F) {
         F.CellSet("4_3_430_3", "3000");
         // The value is already whole, yet the cell is rewritten, because its text differs from
         // "1500". The same goes for a blank before or after the digits.
         F.CellSet("4_3_431_3", "1500.00");
       },
       {{"Внимание", "\"1500\",\rа в строке 432 произведен перерасчет соотношения \"50.00000\""}},
       true},
      {"a whole 431 with a blank after it is rewritten",
       [](TFormMain &F) {
         F.CellSet("4_3_430_3", "1000");
         // The result is read from the edit field, named "Edit" plus the cell's key, so that a
         // blank left in the window would be seen.
         F.CellSet("4_3_431_3", "250 ");
       },
       {{"Внимание", "\rВ строке 431 значение округлено до целых рублей \"250\",\rа в строке 432 "
                     "произведен перерасчет соотношения \"25.00000\"!\r"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("Edit4_3_431_3")), "250"); }},
      {"a whole 436 with a blank before it is rewritten, 437 its share",
       [](TFormMain &F) {
         F.CellSet("4_4_435_3", "1000");
         F.CellSet("4_4_436_3", " 500");
       },
       {{"Внимание",
         "\rВ строках 435, 436 значение округлено до целых рублей \"1000\", \"500\",\rа в "
         "строке 437 произведен перерасчет соотношения \"50.00000\"!\r"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("Edit4_4_436_3")), "500"); }},
      {"rows 435 and 436 half up, 437 their share",
       [](TFormMain &F) {
         // The half decides here: 1000.5 goes up to 1001, where rounding to the even number would
         // give 1000 and a share of 50.00000. With 1001 the share is 500 / 1001 = 49.95005.
         F.CellSet("4_4_435_3", "1000.5");
         F.CellSet("4_4_436_3", "500");
       },
       {{"Внимание", "\"1001\", \"500\",\rа в строке 437 произведен перерасчет соотношения "
                     "\"49.95005\""}},
       true},
      {"no rounding after a failed test",
       [](TFormMain &F) {
         // A field tested on the title page is emptied while row 431 needs rounding. The check
         // stops at the field, and 250.4 must still stand: a refused form does not get its sums
         // changed.
         TextSet(F.Edit("EditOKPO"), "");
         F.CellSet("4_3_430_3", "1000");
         F.CellSet("4_3_431_3", "250.4");
       },
       {{"Внимание!", "\"ОКПО\""}},
       false,
       [](TFormMain &F) { EXPECT_EQ(F.Cell("4_3_431_3"), "250.4"); }},
  });
}

TEST(PfrCalc10aTariffTest, CodesByYear) {
  struct TCase {
    const char *Item;
    int Year;
    bool Fits;
  };
  // The lists of the two years differ both ways: 05 belongs to 2010 and is refused in 2011, 51 is
  // refused in 2010 though the check takes it in 2011. 2009 takes the 06 that 2010 refuses, so the
  // 2010 list is not applied backwards.
  for (const TCase &c : std::vector<TCase>{{"01", 2010, true},
                                           {"05", 2010, true},
                                           {"06", 2010, false},
                                           {"51", 2010, false},
                                           {"05", 2011, false},
                                           {"07", 2011, true},
                                           {"36", 2011, true},
                                           {"06", 2009, true}}) {
    SCOPED_TRACE(std::string(c.Item) + " " + std::to_string(c.Year));
    // An empty text from TariffOfYear means that the code fits the year.
    EXPECT_EQ(TariffOfYear(c.Item, c.Year).empty(), c.Fits);
  }
}

} // namespace
} // namespace pfrcalc10a
