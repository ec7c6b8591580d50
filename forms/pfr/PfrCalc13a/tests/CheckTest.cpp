// The check of the 2013 calculation over a window that is not shown, with scripted answers:
// the title page of 2013, the page count, section 1 against the 2.1 blocks and sections 2.2
// and 2.3, the reduced tariffs' sections 3.1 to 3.8 by their codes, sections 4 and 5.
#include "forms/pfr/PfrCalc13a/Check.h"
#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/tests/CalcCheckFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <map>

namespace pfrcalc13a {
namespace {

// One host serves the whole test run: it is built on the first call and shared by the tests that
// follow, so a change a test made to it would carry over. Edition receives the function rather
// than the host, because the host is still being built at that point. Calling CheckHost back
// before that construction ends would re-enter the static's initialisation, which C++ leaves
// undefined.
kit::THost &CheckHost() {
  static kit::THost host(Edition(CheckHost));
  return host;
}

// A title page that passes, one block of code 01 and section 1 matching it.
void Fill(TFormMain &F) {
  // The defaults go in first, so that the values typed below are the ones that remain.
  F.CalcDefaultsSet();
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditFirmName", "Ромашка"},
                                                          {"EditNumPFR", "087-001-000123"},
                                                          {"EditNumKorrect", "000"},
                                                          {"EditYear", "2013"},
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
                                                          {"EditDate", "15.01.2014"}})
    TextSet(F.Edit(name), text);
  F.ComboBoxPeriod->setCurrentIndex(3);
  // This block is row 0 of the list. Code rewrites that row and the first case of Section1 deletes
  // it, so it has to stay the first one added.
  F.List21->Store().Add({"01"});
}

// Builds a full row in the order of the store's own keys, giving a key absent from Cells its
// default. A name in Cells that the store doesn't have is passed over silently, so a misspelt key
// shows up only as a default in the row.
void Row(pfr::TSectionList &List, const std::map<std::string, std::string> &Cells) {
  TRowStore::TRow row;
  for (const TRowKey &k : List.Store().Group().Keys) {
    const auto it = Cells.find(k.Key);
    row.push_back(it == Cells.end() ? k.Default : it->second);
  }
  List.Store().Add(row);
}

// Ok is the tail of the box's name: "R22ok" ticks CheckBoxR22ok. The tick alone declares a section
// present; its rows or cells are filled separately.
void Tick(TFormMain &F, const char *Ok) { F.Box(std::string("CheckBox") + Ok)->setChecked(true); }
// Replaces the code of the block that Fill added, so after it the calculation has no block of code
// 01 unless a case adds another.
void Code(TFormMain &F, const char *Kod) { F.List21->Store().ValueSet(0, "Kod", Kod); }

using TCheckFixture = pfr::TCalcCheckFixture<TFormMain>;

class PfrCalc13aCheckTest : public TCheckFixture {
protected:
  // The document's values and Fill describe the same calculation: year 2013, period 12 and the
  // date 20140115, typed by Fill as 15.01.2014. Change them together.
  PfrCalc13aCheckTest()
      : TCheckFixture({CheckHost(),
                       {"РСВ-1", "\\ \\1", "2013", "12", "0", "20140115", "1"},
                       Fill,
                       [](TFormMain &F) { return CheckReport(F, true); },
                       [](TFormMain &F) { return PageCount(F); },
                       pfr::CalcListingShown}) {}
};

TEST_F(PfrCalc13aCheckTest, TitlePage) {
  // A case gives its name, the change to the filled form, the messages expected in order with an
  // optional answer, the check's result and an optional look at the form afterwards. The check
  // pads fields before comparing: an empty year becomes 0000 and falls below 2013, a sheet count
  // of 1 becomes 001 and differs from 000. The padded text stays in the field. For the sheets,
  // mrCancel keeps 001 and lets the check pass, while mrOK writes 000 and still returns false.
  StepCases({
      {"filled", [](TFormMain &) {}, {}, true},
      {"no organisation",
       [](TFormMain &F) { F.Firm.Clear(); },
       {{"Внимание!", "выберите организацию"}},
       false},
      {"an empty year is 0000, below 2013",
       [](TFormMain &F) { TextSet(F.EditYear, ""); },
       {{"Внимание!", "\r\"Календарный год\" не может быть меньше \"2013\"!\r"}},
       false,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditYear), "0000"); }},
      {"2014 names the new form",
       [](TFormMain &F) { TextSet(F.EditYear, "2014"); },
       {{"Внимание!", "не может быть больше \"2013\"!\r\rПостановлением\rПравления Пенсионного "
                      "фонда России\rот 16.01.2014 №2п"}},
       false},
      {"no OGRN",
       [](TFormMain &F) { TextSet(F.Edit("EditOGRN"), " "); },
       {{"Внимание!", "\rНе указан \"ОГРН\"!\r"}},
       false},
      {"no OKATO",
       [](TFormMain &F) { TextSet(F.Edit("EditOKATO"), ""); },
       {{"Внимание!", "\rНе указан \"ОКАТО\"!\r"}},
       false},
      {"an individual without KPP",
       [](TFormMain &F) {
         // The choice and the empty KPP belong together: the case passes without a message only
         // because an individual may leave the KPP out.
         F.RadioButtonFL->setChecked(true);
         TextSet(F.EditKPP, "");
       },
       {},
       true},
      {"sheets: Оставить так goes on",
       [](TFormMain &F) { TextSet(F.EditList, "1"); },
       {{"Внимание!", "\r\"Число листов\" должно быть \"000\"!\r", mrCancel}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditList), "001"); }},
      {"sheets: Исправить writes 000 and stops",
       [](TFormMain &F) { TextSet(F.EditList, "1"); },
       {{"Внимание!", "должно быть \"000\"", mrOK}},
       false,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditList), "000"); }},
      {"no period",
       [](TFormMain &F) { F.ComboBoxPeriod->setCurrentIndex(-1); },
       {{"Внимание!", "\rНе указан \"Отчетный период\"!\r"}},
       false},
  });
}

// Two blocks, section 2.2, sections 3.1 and 4 present: 2 + 2 + 1 + 1 + 1 pages.
TEST_F(PfrCalc13aCheckTest, ThePageCountIsSetWithANotice) {
  StepCases({{"seven pages",
              [](TFormMain &F) {
                // Code 03 is the tariff that section 3.1 goes with, so this block adds its pages
                // without also causing the mismatch tested in "3.1 without tariff 03".
                F.List21->Store().Add({"03"});
                Tick(F, "R22ok");
                Tick(F, "R31ok");
                Tick(F, "R4ok");
                // A wrong count on purpose, 008 against the 7 pages present, so that the check has
                // something to correct. That notice doesn't stop the check; it goes on to section
                // 3.1, which is ticked but has no row, and fails there.
                TextSet(F.EditPage, "008");
              },
              {{"Внимание", "\rКоличество страниц установлено в \"007\"\r"},
               {"Внимание", "\"Раздел 3.1\" присутствует\rв отчете, но он не заполнен!"}},
              false,
              [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditPage), "007"); },
              false}});
}

TEST_F(PfrCalc13aCheckTest, Section1) {
  StepCases({
      {"110/3 without blocks' sums",
       [](TFormMain &F) {
         // With the only block gone, rows 250 and 252 have nothing to add up, so the 100.00 in row
         // 110 cannot match.
         F.List21->Store().Delete(0);
         F.CellSet("1_110_3", "100.00");
       },
       {{"Внимание", "\"Раздел 1 строка 110 графа 3\" не равно сумме \"Разделы 2 строки 250,252 "
                     "графа 3\"\r100.00 <> "}},
       false},
      {"the blocks' sums in section 1",
       [](TFormMain &F) {
         // Row 250 plus row 252 gives 10.00 + 1.00 = 11.00 in each of the two columns, the amount
         // section 1 has to repeat below.
         for (const char *k : {"K3", "K4"}) {
           F.List21->Store().ValueSet(0, std::string("R2S250") + k, "10.00");
           F.List21->Store().ValueSet(0, std::string("R2S252") + k, "1.00");
         }
         // The 11.00 is carried through section 1 so that its own formulas hold too: the first
         // month in 111, the months' total in 114, then 110, 130 and 150. Rows 100, 120 and 140
         // stay empty and add nothing. Leaving one of these cells out would bring up a different
         // message.
         F.CellSet("1_111_3", "11.00");
         F.CellSet("1_114_3", "11.00");
         F.CellSet("1_110_3", "11.00");
         F.CellSet("1_130_3", "11.00");
         F.CellSet("1_150_3", "11.00");
       },
       {},
       true},
      {"column 5 against row 284",
       [](TFormMain &F) {
         // Column 4 of row 284 is compared with column 5 of row 111, so the column numbers of the
         // two sections differ. Row 111 is left empty, and the message therefore shows a blank
         // against 4.00.
         F.CellSet("R22s284k4", "4.00");
         Tick(F, "R22ok");
       },
       {{"Внимание", "в Разделе 1, строке 111, столбце 5: \r\rв Разделе 2.2, строке 284, "
                     "столбце 4: \r4.00\r"}},
       false},
      {"row 110's formula",
       [](TFormMain &F) { F.CellSet("1_11B_7", "5.00"); },
       {{"Внимание", "столбец 7:   <> 5.00 (5.00+)"}},
       false},
      {"row 145 empty while 100 and 140 hold sums",
       [](TFormMain &F) {
         // The amounts agree with each other, 5.00 in row 130 less 3.00 in row 140 leaving 2.00 in
         // row 150, so the empty row 145 is the only thing left to report.
         F.CellSet("1_100_3", "5.00");
         F.CellSet("1_130_3", "5.00");
         F.CellSet("1_141_3", "3.00");
         F.CellSet("1_144_3", "3.00");
         F.CellSet("1_140_3", "3.00");
         F.CellSet("1_150_3", "2.00");
       },
       {{"Внимание!", "а в строке 145 - НЕТ!"}},
       false},
      {"persons of row 285",
       [](TFormMain &F) {
         // Row 285 stays empty beside the 10.00 in row 280. The message is a warning that can be
         // waived: after mrCancel the check goes on and passes.
         Tick(F, "R22ok");
         F.CellSet("R22s280k5", "10.00");
       },
       {{"Внимание!",
         "\rЕсли в строке \"280\" есть значение,\rто строка \"285\" должна быть "
         "заполнена.\rОшибка в графе 5!\r",
         mrCancel}},
       true},
  });
}

TEST_F(PfrCalc13aCheckTest, Sections3To5) {
  // Issues and Ends are lists with a ";" before each date, paired by position:
  // ";20130101;20130601" with ";20130531;" is two certificates, the second without an end date.
  // The row's other cells take their defaults.
  const auto person = [](TFormMain &F, const char *Issues, const char *Ends) {
    Tick(F, "R31ok");
    Row(*F.List31, {{"R31_Ф", "ИВАНОВ"}, {"R31_Д1", Issues}, {"R31_Д2", Ends}});
  };
  StepCases({
      {"tariff 03 without 3.1 to 3.3",
       [](TFormMain &F) { Code(F, "03"); },
       {{"Внимание", "\"3.1\", \"3.2\" или \"3.3\"!"}},
       false},
      {"a code 3 is not 03", [](TFormMain &F) { Code(F, "3"); }, {}, true},
      {"two of 3.1 to 3.3",
       [person](TFormMain &F) {
         // The helper ticks section 3.1 and gives it a valid row, then 3.3 is ticked as well.
         // Tariff 03 is satisfied, and what remains to report is that two of the three sections
         // are present.
         Code(F, "03");
         person(F, ";20130101", ";20131231");
         Tick(F, "R33ok");
       },
       {{"Внимание", "а указаны:\r\"Раздел 3.1\", \"Раздел 3.3\"\r\rЕсли уверены"}},
       false},
      {"3.1 empty",
       [](TFormMain &F) {
         Code(F, "03");
         Tick(F, "R31ok");
       },
       {{"Внимание", "\"Раздел 3.1\" присутствует\rв отчете, но он не заполнен!"}},
       false},
      {"a certificate without its end",
       [person](TFormMain &F) {
         Code(F, "03");
         person(F, ";20130101;20130601", ";20130531;");
       },
       {{"Внимание", "обнаружена ошибка заполнения\rполей \"Дата выдачи\""}},
       false},
      {"3.1 without tariff 03",
       [person](TFormMain &F) { person(F, ";20130101", ";20131231"); },
       {{"Внимание", "должен быть \"Раздел 2\" с кодом тарифа \"03\"!"}},
       false},
      {"3.4 without tariff 06",
       [](TFormMain &F) { Tick(F, "R34ok"); },
       {{"Внимание",
         "\"Раздел 3.4\" присутствует в отчете,\rно нет \"Раздела 2\" с кодом тарифа "
         "\"06\"!",
         mrCancel},
        {"Внимание", "В Разделе 3.4, строке 343\rзначения должны быть не меньше 90%!"}},
       false},
      {"tariff 09 without 3.5",
       [](TFormMain &F) { Code(F, "09"); },
       {{"Внимание", "то должен быть заполнен раздел: \"3.5\"!"}},
       false},
      {"3.6 rounded with a notice",
       [](TFormMain &F) {
         // The ratio is taken from the rounded amounts: 1000.50 becomes 1001, and 800 / 1001 is
         // 79.92008 per cent. From the unrounded amount it would be 79.96002. The notice doesn't
         // fail the check.
         Code(F, "07");
         Tick(F, "R36ok");
         F.CellSet("R36s361k3", "1000.50");
         F.CellSet("R36s362k3", "800");
       },
       {{"Внимание", "округлено до целых рублей \"1001\", \"800\",\rа в строке 363 произведен "
                     "перерасчет соотношения \"79.92008\"!"}},
       true},
      {"3.6 with a blank after a whole 361 rounded all the same",
       [](TFormMain &F) {
         // 1000 has no fraction, yet the trailing blank is enough for the cell to be rewritten and
         // the notice shown. The ratio is 800 / 1000, or 80.00000.
         Code(F, "07");
         Tick(F, "R36ok");
         F.CellSet("R36s361k3", "1000 ");
         F.CellSet("R36s362k3", "800");
       },
       {{"Внимание", "округлено до целых рублей \"1000\", \"800\",\rа в строке 363 произведен "
                     "перерасчет соотношения \"80.00000\"!"}},
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditR36s361k3")), "1000"); }},
      {"3.7 below 70",
       [](TFormMain &F) {
         Code(F, "12");
         Tick(F, "R37ok");
         // The amounts are whole and the ratios already filled in, so no rounding notice comes
         // first. Column 3 holds 69 of 100 and is refused; column 4 holds exactly 70 and isn't
         // named, so the limit itself passes.
         for (const auto &[key, value] :
              std::map<std::string, std::string>{{"R37s371c3", "100"},
                                                 {"R37s372c3", "69"},
                                                 {"R37s373c3", "0"},
                                                 {"R37s374c3", "0"},
                                                 {"R37s371c4", "100"},
                                                 {"R37s372c4", "70"},
                                                 {"R37s373c4", "0"},
                                                 {"R37s374c4", "0"},
                                                 {"R37s375c3", "69.00000"},
                                                 {"R37s375c4", "70.00000"}})
           F.CellSet(key, value);
       },
       {{"Внимание", "\rВ Разделе 3.7, строке 375, столбце 3\rзначение \"69.00000\" меньше 70%!"}},
       false},
      {"3.8's date and number",
       [](TFormMain &F) {
         Code(F, "14");
         Tick(F, "R38ok");
         // Both ratios of row 383 are high enough to raise no message, which lets the check reach
         // row 385.
         F.CellSet("R38s383c3", "95.00000");
         F.CellSet("R38s383c4", "95.00000");
         // The date has the right shape but names a day that doesn't exist. Its message can be
         // waived with mrCancel, and the check then goes on to the number, where two blanks count
         // as empty and appear as "()". That second message ends the check.
         F.CellSet("R38s385c3", "31.02.2013");
         F.CellSet("R38s385c4", "  ");
       },
       {{"Внимание", "дата (31.02.2013) указана неверно!", mrCancel},
        {"Внимание", "номер () не указан!"}},
       false},
      {"row 121 without section 4",
       [](TFormMain &F) { F.CellSet("1_121_3", "5.00"); },
       {{"Внимание", "а \"Раздела 4\" нет в расчете!"}},
       false},
      {"3.7 rounded with a notice",
       [](TFormMain &F) {
         Code(F, "12");
         Tick(F, "R37ok");
         // The notice lists rows 371 to 374 as pairs of columns 3 and 4. 100.4 becomes 100, so
         // column 3 gives 80 / 100 = 80.00000 and passes. Empty cells count as 0, and column 4,
         // with 0 in row 371 as well, gets the ratio 0.00000 and is then refused as below 70.
         F.CellSet("R37s371c3", "100.4");
         F.CellSet("R37s372c3", "80");
       },
       {{"Внимание", "\rВ строках 371-374 значения округлены до целых рублей\r\"100\", "
                     "\"0\"\r\"80\", \"0\"\r\"0\", \"0\"\r\"0\", \"0\",\rа в строке 375 "
                     "произведен перерасчет соотношения\r\"80.00000\", \"0.00000\"!\r"},
        {"Внимание", "столбце 4\rзначение \"0.00000\" меньше 70%!"}},
       false},
      {"3.7 read by the digits of its cells",
       [](TFormMain &F) {
         Code(F, "12");
         Tick(F, "R37ok");
         // Blanks and commas are dropped and only the point separates the fraction: "1 000.4"
         // reads as 1000.4 and rounds to 1000, while "8,00" reads as 800, not 8. The ratio is thus
         // 80.00000.
         F.CellSet("R37s371c3", "1 000.4");
         F.CellSet("R37s372c3", "8,00");
       },
       {{"Внимание", "\rВ строках 371-374 значения округлены до целых рублей\r\"1000\", "
                     "\"0\"\r\"800\", \"0\"\r\"0\", \"0\"\r\"0\", \"0\",\rа в строке 375 "
                     "произведен перерасчет соотношения\r\"80.00000\", \"0.00000\"!\r"},
        {"Внимание", "столбце 4\rзначение \"0.00000\" меньше 70%!"}},
       false},
      {"row 120 against section 4",
       [](TFormMain &F) {
         Tick(F, "R4ok");
         // The 7.00 matches row 120 column 3 below, while nothing in section 1 answers the 2.00,
         // so column 7 is the one reported. Rows 130 and 150 repeat the 7.00 to keep section 1's
         // own formulas satisfied.
         Row(*F.List4, {{"R4_Осн", "1"}, {"R4_ПФс", "7.00"}, {"R4_ОМС", "2.00"}});
         F.CellSet("1_120_3", "7.00");
         F.CellSet("1_130_3", "7.00");
         F.CellSet("1_150_3", "7.00");
       },
       {{"Внимание", "отличаются\rот итоговых значений \"Раздела 4\"!\r\rстолбец 7:   <> 2.00"}},
       false},
      {"section 5 with one table",
       [](TFormMain &F) {
         Tick(F, "R5ok");
         // Only one of the section's two tables gets a row, and the check wants both filled.
         Row(*F.List5, {{"R5_Ф", "Сидоров"}});
       },
       {{"Внимание", "Либо заполните обе таблицы раздела"}},
       false},
  });
}

// The 2013 pages read as the form: each row's caption of the window's table stands beside its
// code and cells, a month row's after its group's caption, not in a box above the page.
TEST_F(PfrCalc13aCheckTest, TheRowsCaptionsStandBesideTheirCells) {
  // The window is built here without the fixture's filling, since only its layout is read. The ini
  // and the values are declared before it and so outlive it.
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2013", "12", "0", "20140115", "1"};
  TFormMain f(CheckHost(), ini, values);
  // Gives the grid row and column of the named widget or, if it sits in no grid itself, of the
  // nearest parent that does. An unknown name gives -1, -1. A known widget must lie in some grid
  // below the window, as the climb relies on there being a parent to search. Rows can be compared
  // only between widgets of the same grid.
  const auto lineOf = [&f](const std::string &Name) {
    QWidget *w = f.findChild<QWidget *>(CpToQt(Name));
    int row = -1, column = -1, rows, columns;
    for (; w; w = w->parentWidget())
      for (QGridLayout *grid : w->parentWidget()->findChildren<QGridLayout *>())
        if (grid->indexOf(w) >= 0) {
          grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
          return std::pair{row, column};
        }
    return std::pair{row, column};
  };
  // "(none)" tells a missing label apart from one that is there with an empty text.
  const auto text = [&f](const std::string &Name) {
    auto *l = f.findChild<QLabel *>(CpToQt(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  const struct {
    const char *Label, *Cell, *Part;
  } cases[] = {
      {"LabelR1s100k1", "Edit1_100_3", "Остаток страховых взносов, подлежащих уплате"},
      {"LabelR1s111k1a", "Edit1_111_3", "в том числе за последние три месяца"},
      {"LabelR1s112k1b", "Edit1_112_4", "2 месяц"},
      {"LabelR1s145k1", "Edit1_145_7", "за предыдущие расчетные периоды"},
      {"LabelR22s283k1", "EditR22s283k3", ""},
      {"LabelR23s295k1", "EditR23s295k6", ""},
      {"LabelR32s323k1", "EditR32s323k3", ""},
      {"LabelR37s375c1", "EditR37s375c3", ""},
  };
  for (const auto &c : cases) {
    // An empty Part is found in any text, so for those cases the next line is the one that
    // requires a caption.
    EXPECT_NE(text(c.Label).find(c.Part), std::string::npos) << c.Label << ": " << text(c.Label);
    EXPECT_NE(text(c.Label), "") << c.Label;
    // Without this, a label and a cell that were both missing would agree at row -1 and pass the
    // comparison below.
    EXPECT_NE(lineOf(c.Cell).first, -1) << c.Cell;
    EXPECT_EQ(lineOf(c.Label).first, lineOf(c.Cell).first) << c.Label;
    EXPECT_EQ(lineOf(c.Label).second, 0) << c.Label;
  }
  // The headings stay above their pages.
  EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("LabelR1s100k1"))
                ->parentWidget()
                ->findChild<QWidget *>(QStringLiteral("LabelR1a")),
            nullptr);
  // Shows that the heading exists; the null result above would also come from a window that had no
  // such label at all.
  EXPECT_EQ(text("LabelR1a"), "Раздел 1. Расчет по начисленным и уплаченным страховым взносам");
  // The title page notes the forms of the correction number and the period beside them.
  EXPECT_EQ(text("LabelNumKorrectNote"), "(000 - исходная, 001-999-номер\nкорректировки)");
  EXPECT_EQ(text("LabelPeriodNote"), "(03 - 1 кв., 06 - полугодие,\n09 -9 месяцев, 12 - год)");
  EXPECT_EQ(lineOf("LabelPeriodNote").first, lineOf("ComboBoxPeriod").first);
  // Takes the larger of the layout's need and the minimum set on the window, separately for width
  // and height. Longer captions beside the cells widen the form, and this keeps it able to fit a
  // 1366 by 768 screen.
  const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

} // namespace
} // namespace pfrcalc13a
