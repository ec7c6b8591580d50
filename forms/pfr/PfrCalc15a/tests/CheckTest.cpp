// The calculation's control check over a window that is not shown: a calculation that passes,
// then one change per case with the boxes the user answers and the outcome.
#include "forms/pfr/PfrCalc15a/Check.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <map>

namespace pfrcalc15a {
namespace {

// Runs CheckReport on a real TFormMain, once per row of a case table. Run builds a fresh form
// filled so that the check passes, lets the row's Change alter it, then queues an answer for the
// boxes the row expects, as those must be in place before the check opens its dialogs. Afterwards
// it compares the result, makes sure no queued answer is left and hands the form to After. Forms
// are not shared between rows, but the host and the queue behind User() are.
kit::THost &CheckHost() {
  // Edition gets the function rather than the host, which does not exist yet. Calling CheckHost
  // while this static is being built would re-enter its initialization, which is undefined
  // behaviour.
  static kit::THost host(Edition(CheckHost));
  return host;
}

// A box the user answers: its caption, a part of its text and the answer.
struct TBox {
  // Boxes are awaited by window caption, so "Внимание" and "Внимание!" are different entries.
  const char *Caption;
  std::string Part;
  int Answer = mrOK;
};

// Boxes stand in the order the check shows them. Full goes to CheckReport as it is, and After sees
// the form as the check left it, which is how corrected fields are verified.
struct TCheckCase {
  const char *Title;
  std::function<void(TFormMain &)> Change;
  std::vector<TBox> Boxes;
  bool Result;
  bool Full = true;
  std::function<void(TFormMain &)> After = {};
};

// A message box's text, or the lines of a list box joined by carriage returns.
std::string Shown(QDialog *D) {
  // A dialog without message text falls through to the memo; with no memo either the result is
  // empty, and the caller's search for a non-empty Part fails with a readable message.
  if (const std::string text = BoxText(D); !text.empty())
    return text;
  auto *memo = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
  std::string text = memo ? QtToCp(memo->toPlainText()) : std::string();
  // Line ends become carriage returns so that expected texts are written the same way for both
  // kinds of box.
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

class CheckTest : public TKitFixture {
protected:
  CheckTest() { LxMsgInstall(); }
  void Run(const TCheckCase &c) {
    // All rows run inside one test, so the title is what tells a failure's row.
    SCOPED_TRACE(c.Title);
    TLxIni ini;
    TDocValues values = {"РСВ-1", "\\ \\1", "2016", "03", "0", "20160415", "1"};
    TFormMain f(CheckHost(), ini, values);
    // Defaults go first, so that the values below have the last word.
    f.CalcDefaultsSet();
    // A map is walked in key order, so the cells are set from Date and FIO1 onwards and not in the
    // order written here.
    for (const auto &[key, value] : std::map<std::string, std::string>{{"FirmName", "Рога"},
                                                                       {"NumPFR", "087-001-000123"},
                                                                       {"NumKorrect", "000"},
                                                                       {"Year", "2016"},
                                                                       {"Pach", "00001"},
                                                                       {"INN", "7701234567"},
                                                                       {"KPP", "770101001"},
                                                                       {"Tel", "1234567"},
                                                                       {"OKVED", "74.84"},
                                                                       {"Z_Face", "1"},
                                                                       {"Sr_Chisl", "1"},
                                                                       {"Page", "000003"},
                                                                       {"List", "000"},
                                                                       {"FIO1", "Петров"},
                                                                       {"Date", "15.04.2016"},
                                                                       {"NameShort", "Рога"}})
      f.CellSet(key, value);
    f.ComboBoxPeriod->setCurrentIndex(0);
    RowAdd(*f.List21, {{"Kod", "01"}});
    // Equals Z_Face above, so the comparison of persons is quiet until a row changes one of them.
    // The lambda holds a reference, so this variable must outlive the check.
    int persons = 1;
    f.Registers = {
        {.Name = "Ihod", .Lines = [] { return 1; }, .Persons = [&persons] { return persons; }}};
    c.Change(f);
    // The entry is copied into the handler. The dialog is closed even when its text is wrong, so a
    // mismatch is reported without leaving the check waiting.
    for (const TBox &b : c.Boxes)
      User().In(b.Caption).Then([b](QDialog *d) {
        EXPECT_NE(Shown(d).find(b.Part), std::string::npos) << Shown(d);
        d->done(b.Answer);
      });
    EXPECT_EQ(CheckReport(f, c.Full), c.Result);
    // Catches a box that was expected but never shown; the reset then keeps its answer from
    // reaching the next row.
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    // After is empty in many rows, and calling an empty std::function throws.
    if (c.After)
      c.After(f);
  }
};

void Tick(TFormMain &F, const char *Ok) { F.Box(std::string("CheckBox") + Ok)->setChecked(true); }

TEST_F(CheckTest, Cases) {
  // One byte per letter, giving lengths on both sides of the limit of 50.
  const std::string name50(50, 'Ш'), name51(51, 'Ш');
  const TCheckCase cases[] = {
      {"a calculation that passes", [](TFormMain &) {}, {}, true},
      {"the page count put right",
       [](TFormMain &F) {
         // The form starts at three pages; a second 2.1 row, section 2.2, a 2.4 row and section 4
         // add one each, hence 000007.
         RowAdd(*F.List21, {{"Kod", "52"}});
         Tick(F, "R22ok");
         RowAdd(*F.List24, {{"R24Osn", "1"}});
         Tick(F, "R4ok");
         RowAdd(*F.List4, {{"R4_Осн", "1"}});
       },
       {{"Внимание", "\rКоличество страниц установлено в \"000007\"\r"}},
       true,
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditPage), "000007"); }},
      {"3.2 with a blank after a whole 361 rounded all the same",
       [](TFormMain &F) {
         // Replaces the code of the row Run added, so the number of 2.1 rows stays one.
         F.List21->Store().ValueSet(0, "Kod", "07");
         Tick(F, "R36ok");
         // The trailing blank is the point: the box lists both amounts although both are whole,
         // and the field ends up without the blank.
         F.CellSet("R36s361k3", "1000 ");
         F.CellSet("R36s362k3", "800");
       },
       {{"Внимание", "\"000004\""},
        {"Внимание", "В строках 361, 362 значение округлено до целых рублей \"1000\", \"800\""}},
       true,
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditR36s361k3")), "1000"); }},
      {"no organisation",
       [](TFormMain &F) { F.Firm.Clear(); },
       {{"Внимание!", "выберите организацию"}},
       false},
      {"a registration number typed without dashes passes in the fund's form",
       [](TFormMain &F) { TextSet(F.Edit("EditNumPFR"), "087001000123"); },
       {},
       true,
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.Edit("EditNumPFR")), "087-001-000123"); }},
      {"a registration number of another shape",
       [](TFormMain &F) { TextSet(F.Edit("EditNumPFR"), "87-1-123"); },
       {{"Внимание!", "\"Регистрационный номер в ПФР\" указан неверно!"}},
       false},
      {"the first half-year of 2015 at the earliest",
       [](TFormMain &F) { TextSet(F.EditYear, "2015"); },
       {{"Внимание!", "начиная с 1 полугодия 2015"}},
       false},
      {"a correction without its reason",
       [](TFormMain &F) { TextSet(F.EditNumKorrect, "1"); },
       {{"Внимание!", "а \"Причина уточнения\" нет ( - Нет уточнения)"}},
       false},
      {"sheets put right with Исправить",
       [](TFormMain &F) { TextSet(F.EditList, "1"); },
       {{"Внимание!", "\"Число листов\" должно быть \"000\"", mrOK}},
       false,
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditList), "000"); }},
      {"sheets kept",
       [](TFormMain &F) { TextSet(F.EditList, "001"); },
       {{"Внимание!", "\"Число листов\" должно быть \"000\"", mrCancel}},
       true,
       true,
       [](TFormMain &F) { EXPECT_EQ(TextOf(F.EditList), "001"); }},
      {"no tariff",
       [](TFormMain &F) {
         // Without its single 2.1 row the calculation is one page shorter, so the count is lowered
         // to keep the page box away.
         F.List21->Store().Clear();
         TextSet(F.EditPage, "000002");
       },
       {{"Внимание!", "\"Раздел 2.1\" должен быть заполнен!"}},
       false},
      {"a repeated closed tariff: the repeat stops, each entry is asked about",
       [](TFormMain &F) {
         // Two 2.1 rows make four pages. Cancel on the closed-tariff questions lets the check go
         // on, so the false result comes from the repeat.
         F.List21->Store().Clear();
         RowAdd(*F.List21, {{"Kod", "03"}});
         RowAdd(*F.List21, {{"Kod", "03"}});
         TextSet(F.EditPage, "000004");
       },
       {{"Внимание!", "Дублируется \"Раздел 2.1\"\rс кодом тарифа \"03\""},
        {"Внимание!", "\"Код тарифа\" = \"03\" с 2015 года НЕ действует!", mrCancel},
        {"Внимание!", "\"Код тарифа\" = \"03\" с 2015 года НЕ действует!", mrCancel}},
       false},
      {"row 225 missing for a month of 220",
       [](TFormMain &F) {
         // Section 2.2 adds a page, so the count is set to match.
         Tick(F, "R22ok");
         TextSet(F.EditPage, "000004");
         F.CellSet("R22s220k5", "10.00");
         // Section 1 agrees with row 224 and adds up.
         F.CellSet("R22s224k3", "0.90");
         F.CellSet("R22s224k5", "0.90");
         // Row 112 holds the one amount here, so the rows totalling it repeat 0.90 and the missing
         // row 225 is the remaining complaint.
         for (const char *cell : {"1_112_5", "1_110_5", "1_114_5", "1_130_5", "1_150_5"})
           F.CellSet(cell, "0.90");
       },
       {{"Внимание!", "должна быть заполнена:\rошибка в графе 5!"}},
       false},
      {"section 1 column 6 against row 224 and the 2.4 blocks of code 1",
       [](TFormMain &F) {
         Tick(F, "R22ok");
         TextSet(F.EditPage, "000004");
         // The last number in a section 1 cell name is one below the column shown to the user:
         // 1_112_5 is column 6, and 1_130_7 in the last case is column 8. With 2.2 ticked the
         // other side is a real zero, hence "0.90 <> 0".
         F.CellSet("1_112_5", "0.90");
       },
       {{"Внимание",
         "\"Раздел 1 строка 112 графа 6\" не равно сумме \"Раздел 2.2 строкa 224 графа 5\" и "
         "\"Раздел 2.4 с кодом основания=1 строки 244, 250, 256, 262, 268 графа 5\"\r0.90 <> 0",
         mrOK}},
       false},
      {"section 1 column 6 with nothing to sum leaves the sum's place empty",
       [](TFormMain &F) {
         // Section 2.2 stays unticked here, so nothing is printed after "<>", unlike the zero
         // above. Row 113 follows in the same box.
         F.CellSet("1_112_5", "0.90");
         F.CellSet("1_113_5", "0.10");
       },
       {{"Внимание",
         "\"Раздел 2.4 с кодом основания=1 строки 244, 250, 256, 262, 268 графа 5\"\r0.90 <> "
         "\r\r\"Раздел 1 строка 113 графа 6\"",
         mrOK}},
       false},
      {"2.5 empty and persons compared only in full",
       [](TFormMain &F) {
         Tick(F, "R25ok");
         // Entry 0 is the "Ihod" register set by Run. Its person count stays 1, which gives "3 <>
         // 1".
         F.Registers[0].Lines = [] { return 0; };
         TextSet(F.EditPage, "000006");
         F.CellSet("Z_Face", "3");
       },
       {{"Внимание", "\"Раздел 2.5\" присутствует", mrCancel},
        {"Внимание", "не равно количеству сведений в Разделе 2.5.1!\r\r3 <> 1", mrCancel}},
       true},
      {"2.5 as the pack buttons check it",
       [](TFormMain &F) {
         // The same state as the case before, but with Full false: neither question is asked and
         // the check passes.
         Tick(F, "R25ok");
         F.Registers[0].Lines = [] { return 0; };
         TextSet(F.EditPage, "000006");
         F.CellSet("Z_Face", "3");
       },
       {},
       true,
       false},
      {"a short name of 50 characters",
       [&name50](TFormMain &F) {
         // Section 2.5 brings the count from three to six. The register still has its line and its
         // one person, so no box about 2.5 is due.
         Tick(F, "R25ok");
         TextSet(F.EditPage, "000006");
         F.CellSet("NameShort", name50);
       },
       {},
       true},
      {"a short name of 51 characters",
       [&name51](TFormMain &F) {
         Tick(F, "R25ok");
         TextSet(F.EditPage, "000006");
         F.CellSet("NameShort", name51);
       },
       {{"Внимание!", "Указано символов: 51."}},
       false},
      {"row 120 without section 4",
       [](TFormMain &F) {
         // The same amount in rows 120, 130 and 150 keeps the section adding up, which leaves the
         // absent section 4 as the complaint.
         for (const char *cell : {"1_120_2a", "1_130_2a", "1_150_2a"})
           F.CellSet(cell, "5.00");
       },
       {{"Внимание", "а \"Раздела 4\" нет в расчете!", mrOK}},
       false},
      {"a sum of section 1 that does not add up",
       [](TFormMain &F) { F.CellSet("1_130_7", "1"); },
       {{"Внимание", "столбец 8:  1 <> 0 (++)", mrOK}},
       false},
  };
  // Rows may be reordered or added freely, since Run rebuilds the form and empties the answer
  // queue each time.
  for (const TCheckCase &c : cases)
    Run(c);
}

} // namespace
} // namespace pfrcalc15a
