// The report check of PfrFarmCalc15a over a window filled to pass, each case changing what it
// tests: the boxes shown in order (list windows by their caption), the answers given, the
// outcome and what the check tidied.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace pfrfarmcalc15a {
namespace {

using pfrfarm::TFarmList;
using pfrfarm::TFarmMain;

// Edition is handed the function itself, not its result: a call to TestHost while the static is
// still being built would re-enter its own initialisation. The host is made on first use and
// shared from then on.
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// One row of the members' list, its texts in column order. The two sums are those of the whole of
// 2016, so the default row agrees with a 2016 report. Only the start can vary: Member("20150101")
// begins a year before its end and gives the wrong-year case.
TRowStore::TRow Member(const std::string &Start = "20160101") {
  return {"Иванов", "Иван",     "Иванович", "112-233-445 95", "1960",
          Start,    "20161231", "19356.48", "3796.85"};
}

// Everything the check asks for, one member of the whole year and section 1 balanced.
void Passing(TFarmMain &F) {
  // These texts depend on each other and on the lists filled below: one member in EditNumber for
  // the one row added, "003" for the pages of a report with up to 20 members and no recalculation,
  // 2016 for the year of the member's dates.
  const std::pair<const char *, const char *> title[] = {{"EditNumPFR", "087-001-000123"},
                                                         {"EditPach", "00001"},
                                                         {"EditNumKorrect", "000"},
                                                         {"EditYear", "2016"},
                                                         {"EditNamePlatF", "Иванов"},
                                                         {"EditNamePlatI", "Иван"},
                                                         {"EditNamePlatO", "Иванович"},
                                                         {"EditTel", "495-1234567"},
                                                         {"EditINN", "500100732259"},
                                                         {"EditOKVED", "01.11"},
                                                         {"EditNumber", "1"},
                                                         {"EditPage", "003"},
                                                         {"EditList", "0"},
                                                         {"EditNamePlat0", "Иванов"},
                                                         {"EditNamePlat1", "Иван"},
                                                         {"EditNamePlat2", "Иванович"},
                                                         {"EditDatePlat", "10.02.2017"}};
  for (const auto &[name, text] : title)
    F.TextPut(name, text);
  static_cast<QComboBox *>(F.Control("ComboBoxPlat"))->setCurrentIndex(0);
  // An earlier case may have ticked section 3, and a tick with an empty list is refused, so it is
  // cleared along with the lists.
  static_cast<QCheckBox *>(F.Control("CheckBoxR3ok"))->setChecked(false);
  // The same window serves all the cases, so rows added by the case before would otherwise be
  // counted again.
  for (TFarmList *l : {&F.List(ListMembers), &F.List(ListRazd3)})
    l->Store().Clear();
  F.List(ListMembers).Store().Add(Member());
  // Zeroes what an earlier case may have left, such as a figure in row 150 or 120. Cells the
  // edition reports as fixed are skipped.
  for (const auto &row : F.Edition.Grid.Rows)
    for (const char *c : {"3", "4", "5", "6"})
      if (!F.Fixed(row.first, c))
        F.CellPut(row.first, c, "0.00");
  // The member's two sums stand in columns 3 and 6 of all three rows, so row 150 may stay at zero:
  // 19356.48 - 19356.48 = 0.00.
  for (const char *row : {"110", "130", "140"}) {
    F.CellPut(row, "3", "19356.48");
    F.CellPut(row, "6", "3796.85");
  }
}

// One change to the passing window and what must follow from it. Answers and Boxes have to be of
// the same length, as each answer closes one box and the number of boxes shown is compared with
// Boxes. An empty Change or After is skipped.
struct TCheckCase {
  const char *Name;
  std::function<void(TFarmMain &)> Change;
  std::vector<int> Answers; // to the boxes in the order shown
  bool Result;
  std::vector<std::string> Boxes = {}; // beginnings of their texts, or list windows' captions
  std::function<void(TFarmMain &)> After = {};
};

std::vector<TCheckCase> Cases() {
  // Only the beginning of the message, which is enough because the boxes are compared by prefix.
  const std::string transfer = "\r\"Год\" не может быть больше \"2016\"!\r\rС 1 января 2017 года";
  // Makes a change that brings the list to Count members and keeps the report consistent, so that
  // only the page number can be out of step. Count is captured by value because the returned
  // function outlives this call.
  const auto members = [](int Count) {
    return [Count](TFarmMain &F) {
      // Starts from 1 because Passing has already put one member in the list; members(20) adds 19.
      for (int i = 1; i < Count; ++i)
        F.List(ListMembers).Store().Add(Member());
      F.TextPut("EditNumber", StrOfInt(Count));
      // The eighth and ninth texts of a member's row are its sums. Putting the same totals in the
      // three rows keeps row 150 at zero for any Count.
      for (const char *row : {"110", "130", "140"}) {
        F.CellPut(row, "3", F.List(ListMembers).Total(8));
        F.CellPut(row, "6", F.List(ListMembers).Total(9));
      }
    };
  };
  return {
      {"passes", {}, {}, true},
      {"year 2017", [](TFarmMain &F) { F.TextPut("EditYear", "2017"); }, {mrOK}, false, {transfer}},
      {"year 2014",
       [](TFarmMain &F) { F.TextPut("EditYear", "2014"); },
       {mrOK},
       false,
       {"\r\"Год\" не может быть меньше \"2015\"!\r"}},
      // The check pads only the year; the pack and correction numbers stay as they stand.
      {"an emptied pack number",
       [](TFarmMain &F) { F.TextPut("EditPach", ""); },
       {mrOK},
       false,
       {"\rНе указан \"Номер в пачке\"!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditPach"), ""); }},
      {"an emptied correction number",
       [](TFarmMain &F) { F.TextPut("EditNumKorrect", ""); },
       {mrOK},
       false,
       {"\rНе указан \"Номер уточнения\"!\r"}},
      {"a year padded, a pack kept as typed",
       [](TFarmMain &F) {
         // The year is trimmed and filled with zeros to four places, " 16" becoming "0016". It is
         // then compared as 16, below 2015, so the refusal comes after the padding and After can
         // see both fields.
         F.TextPut("EditYear", " 16");
         F.TextPut("EditPach", "12");
       },
       {mrOK},
       false,
       {"\r\"Год\" не может быть меньше \"2015\"!\r"},
       [](TFarmMain &F) {
         EXPECT_EQ(F.Text("EditYear"), "0016");
         EXPECT_EQ(F.Text("EditPach"), "12");
       }},
      {"members counted",
       [](TFarmMain &F) { F.TextPut("EditNumber", "2"); },
       {mrOK},
       false,
       {"\rЗначение \"Количество членов КФХ\" = \"2\",\rа записей в Разделе 2.2 = \"1\"\r\r"
        "Значения должны совпадать!\r"}},
      {"pages put right and the check goes on",
       [](TFarmMain &F) { F.TextPut("EditPage", "4"); },
       {mrOK},
       true,
       {"\rКоличество страниц установлено в \"003\"\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditPage"), "003"); }},
      {"20 members, 3 pages", members(20), {}, true},
      {"21 members, 4 pages",
       members(21),
       {mrOK},
       true,
       {"\rКоличество страниц установлено в \"004\"\r"}},
      {"20 members and a recalculation, 4 pages",
       [members](TFarmMain &F) {
         // Twenty members alone still fit the three pages, as the case above shows, so the fourth
         // page here comes from the recalculation.
         members(20)(F);
         static_cast<QCheckBox *>(F.Control("CheckBoxR3ok"))->setChecked(true);
         // The tick needs at least one row beside it, or the check would stop at an empty section
         // 3 before the result could be true.
         F.List(ListRazd3).Store().Add({"1", "Сидоров", "", "", "", "", "20140101", "20141231",
                                        "0.00", "0.00", "0.00", "0.00"});
       },
       {mrOK},
       true,
       {"\rКоличество страниц установлено в \"004\"\r"}},
      {"row 150 below zero balances",
       [](TFarmMain &F) {
         // Paid 1000.00 more than is due: 19356.48 - 20356.48 = -1000.00, so the negative figure
         // is the right one and no box appears.
         F.CellPut("140", "3", "20356.48");
         F.CellPut("150", "3", "-1000.00");
       },
       {},
       true},
      {"row 150 that does not",
       [](TFarmMain &F) {
         // The same overpayment with the sign turned round; the box shows the entered figure, the
         // calculated one and its operands.
         F.CellPut("140", "3", "20356.48");
         F.CellPut("150", "3", "1000.00");
       },
       {mrOK},
       false,
       {"\rУказанное значение отличается от расчетного\rв Разделе 1, строке 150:\r\rстолбец 3:  "
        "1000.00 <> -1000.00 (19356.48-20356.48)\r"}},
      {"row 130 by its operands",
       [](TFarmMain &F) { F.CellPut("130", "4", "5.00"); },
       {mrOK},
       false,
       {"Внимание"}},
      {"a member of another year",
       [](TFarmMain &F) { F.List(ListMembers).Store().Replace(0, Member("20150101")); },
       {mrOK},
       false,
       {"\rРаздел 2. Строка 1\r\"Дата начала периода\" указана неверно!\rГод должен быть: "
        "2016!\r"}},
      {"no members with row 110: both questions kept",
       [](TFarmMain &F) {
         // The number of members and the pages are changed together with the list, so neither of
         // their boxes gets in the way. Row 110 keeps the sums from Passing, and that is what
         // raises the questions; mrCancel leaves things as they are each time and the check still
         // ends true.
         F.List(ListMembers).Store().Clear();
         F.TextPut("EditNumber", "0");
         F.TextPut("EditPage", "2");
       },
       {mrCancel, mrCancel, mrCancel},
       true,
       {"Внимание", "\rЕсли указаны значения\rв Разделе 1, строке 110, столбцах 3, 6,",
        "\rДолжен быть заполнен Раздел 2!\r"}},
      {"a dash for a telephone is cleared and asked for",
       [](TFarmMain &F) { F.TextPut("EditTel", " - "); },
       {mrOK},
       false,
       {"\rНе указан \"Номер контактного телефона\"!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditTel"), ""); }},
      {"section 3 ticked but empty",
       [](TFarmMain &F) { static_cast<QCheckBox *>(F.Control("CheckBoxR3ok"))->setChecked(true); },
       {mrOK},
       false,
       {"\rУказано, что \"Раздел 3\" присутствует"}},
      {"row 120 without section 3",
       [](TFarmMain &F) { F.CellPut("120", "5", "1"); },
       {mrCancel, mrOK},
       false,
       {"Внимание",
        "\rСуммы в строке \"120\" \"Раздела 1\" указаны,\rа \"Раздела 3\" нет в расчете!"}},
  };
}

class PfrFarmCheckTest : public TKitFixture {
protected:
  PfrFarmCheckTest() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll"); }
};

// The whole table runs inside one opened main window: Execute shows it, the handler for FormMain
// gets it and runs the cases, then cancels it so that Execute can return.
TEST_F(PfrFarmCheckTest, EachFindingAsThe2015FormWordsIt) {
  TDocValues v = {"РСВ-2", "", "2016", "", "0", "20170210", "1"};
  User().In("FormMain").Then([this](QDialog *d) {
    TFarmMain &f = *static_cast<TFarmMain *>(d);
    for (const TCheckCase &c : Cases()) {
      SCOPED_TRACE(c.Name);
      // Each case starts from the full passing state, since the check itself may rewrite fields,
      // such as the pages or the telephone.
      Passing(f);
      if (c.Change)
        c.Change(f);
      std::vector<std::string> shown;
      // The answers are queued before the check is called because its boxes open and wait inside
      // that call. The handlers hold a reference to this round's shown, so a case must not list
      // more answers than boxes appear.
      for (int answer : c.Answers)
        User().Then([&shown, answer](QDialog *b) {
          // A list window gives no box text, so its caption is recorded instead, converted to the
          // code page of the expected strings.
          const std::string text = BoxText(b);
          shown.push_back(text.empty() ? QtToCp(b->windowTitle()) : text);
          b->done(answer);
        });
      EXPECT_EQ(CheckReport(f), c.Result);
      EXPECT_EQ(shown.size(), c.Boxes.size());
      // The count above is an EXPECT and does not stop the test, so the loop runs only to the
      // shorter of the two lists.
      for (size_t i = 0; i < std::min(shown.size(), c.Boxes.size()); ++i)
        EXPECT_TRUE(shown[i].starts_with(c.Boxes[i])) << shown[i];
      if (c.After)
        c.After(f);
    }
    ClickButton(d, "BitBtnCancel");
  });
  // The window was left by its cancel button, hence false.
  EXPECT_FALSE(TestHost().Execute(v));
}

} // namespace
} // namespace pfrfarmcalc15a
