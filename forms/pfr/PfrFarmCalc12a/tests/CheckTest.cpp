// The report check of PfrFarmCalc12a over a window filled to pass, each case changing what it
// tests: the boxes shown in order (list windows by their caption), the answers given, the
// outcome and what the check tidied.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc12a/Edition.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/PfrFarmCalc12a/tests/FormFixture.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace pfrfarmcalc12a {
namespace {

using pfrfarm::TFarmList;
using pfrfarm::TFarmMain;
using test::Member;
using test::Passing;
using test::Tick;

// Built on the first call and shared by the fixture and the test body. The edition is handed this
// function itself and not the host, which does not exist yet while its own initialiser runs.
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// An empty Change leaves the window as Passing fills it, and an empty After checks nothing more.
// Answers and Boxes go in pairs: one box is expected for each answer, so a case that passes in
// silence leaves both empty.
struct TCheckCase {
  const char *Name;
  std::function<void(TFarmMain &)> Change;
  std::vector<int> Answers; // to the boxes in the order shown
  bool Result;
  std::vector<std::string> Boxes = {}; // beginnings of their texts, or list windows' captions
  std::function<void(TFarmMain &)> After = {};
};

std::vector<TCheckCase> Cases() {
  // Passing has already put one member in the list, so the loop starts at 1 and adds Count - 1
  // more. Rows 110, 130 and 140 then take the list's totals: section 1's columns 3 to 5 come from
  // list columns 8 to 10, counted from 1. EditPage stays at Passing's 003, which is why 20 members
  // raise no box.
  const auto members = [](int Count) {
    return [Count](TFarmMain &F) {
      for (int i = 1; i < Count; ++i)
        F.List(ListMembers).Store().Add(Member());
      F.TextPut("EditNumber", StrOfInt(Count));
      for (const char *row : {"110", "130", "140"})
        for (int c = 3; c <= 5; ++c)
          F.CellPut(row, StrOfInt(c), F.List(ListMembers).Total(c + 5));
    };
  };
  // The row's sums stand in list columns 2 to 4, which answer to section 1's columns 3 to 5. Row
  // 120 is left to the case: at 0.00 it disagrees with this list.
  const auto section3 = [](TFarmMain &F) {
    Tick(F, true);
    F.List(ListRazdel3).Store().Add({"2012", "100.00", "0.00", "10.00"});
  };
  // In these cases mrOK at a finding ends the check with false, while mrCancel, where it is given,
  // lets it go on to true. The page count box is a mere notice: mrOK there does not stop the
  // check.
  return {
      {"passes", {}, {}, true},
      {"an empty year is 0000 and below 2012",
       [](TFarmMain &F) { F.TextPut("EditYear", ""); },
       {mrOK},
       false,
       {"\r\"Год\" не может быть меньше \"2012\"!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditYear"), "0000"); }},
      {"2015 is the new form's",
       [](TFarmMain &F) { F.TextPut("EditYear", "2015"); },
       {mrOK},
       false,
       {"\r\"Год\" не может быть больше \"2014\"!\r\rПостановлением\rПравления Пенсионного фонда "
        "России\rот 17.09.2015 №347п"}},
      {"no OGRNIP",
       [](TFarmMain &F) { F.TextPut("EditOGRNIP", " "); },
       {mrOK},
       false,
       {"\rНе указан \"ОГРН\"!\r"}},
      {"no OKATO",
       [](TFarmMain &F) { F.TextPut("EditOKATO", ""); },
       {mrOK},
       false,
       {"\rНе указан \"Код по ОКАТО\"!\r"}},
      {"no telephone kept",
       [](TFarmMain &F) { F.TextPut("EditNumTel", ""); },
       {mrCancel},
       true,
       {"\rНе указан \"Номер телефона\"!\r"}},
      {"no members, no section 3: two pages",
       [](TFarmMain &F) {
         // The count and section 1 are emptied along with the list, so that they still agree and
         // only the page count and the empty section 2 are left to report. Without members the
         // pages fall from 003 to 002.
         F.List(ListMembers).Store().Clear();
         F.TextPut("EditNumber", "0");
         for (const char *row : {"110", "130", "140"})
           for (const char *c : {"3", "4", "5"})
             F.CellPut(row, c, "0.00");
       },
       {mrOK, mrCancel},
       true,
       {"\rКоличество страниц установлено в \"002\"\r", "\rДолжен быть заполнен Раздел 2!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditPage"), "002"); }},
      {"20 members, 3 pages", members(20), {}, true},
      {"21 members and section 3 on one page: 5 pages",
       [members, section3](TFarmMain &F) {
         // members goes first because it writes rows 130 and 140 from the members alone; the lines
         // below then add section 3 to them. Pages: 2 for the title and section 1, 2 for 21
         // members at 20 a page, 1 for section 3, hence 005.
         members(21)(F);
         section3(F);
         for (const char *c : {"3", "5"})
           F.CellPut("120", c, F.List(ListRazdel3).Total(std::string(c) == "3" ? 2 : 4));
         // Row 130 is row 110 plus row 120: in column 3, 21 members at 24984.00 give 524664.00,
         // and with 100.00 it is 524764.00. Column 4 needs nothing, as section 3 has 0.00 there.
         F.CellPut("130", "3", F.Edition.Rules.NumStrAdd(F.Cell("110", "3"), "100.00"));
         F.CellPut("130", "5", F.Edition.Rules.NumStrAdd(F.Cell("110", "5"), "10.00"));
         F.CellPut("140", "3", F.Cell("130", "3"));
         F.CellPut("140", "5", F.Cell("130", "5"));
       },
       {mrOK},
       true,
       {"\rКоличество страниц установлено в \"005\"\r"}},
      {"row 110 against the members' three totals",
       [](TFarmMain &F) {
         // Row 130 moves with row 110 so that section 1 still adds up by itself; what differs is
         // the members' total of 7495.20. The finding comes in a list window, so its caption is
         // expected.
         F.CellPut("110", "4", "7000.00");
         F.CellPut("130", "4", "7000.00");
       },
       {mrOK},
       false,
       {"Внимание"}},
      {"row 130 of 100.0 is normalised and passes",
       [](TFarmMain &F) {
         // The usual member is replaced by one of 40.00 to match the row 110 set below.
         F.List(ListMembers).Store().Clear();
         F.List(ListMembers)
             .Store()
             .Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1970", "20130101", "20131231",
                   "40.00", "0.00", "0.00"});
         for (const char *row : {"110", "130", "140"})
           for (const char *c : {"3", "4", "5"})
             F.CellPut(row, c, "0.00");
         // Column 3 balances: 50.00 + 40.00 + 10.00 = 100.00, all of it paid in row 140. Row 145
         // is the smaller of rows 100 and 140, here 50.00. What remains to ask about is row 120,
         // filled while section 3 is not ticked.
         F.CellPut("100", "3", "50.00");
         F.CellPut("110", "3", "40.00");
         F.CellPut("120", "3", "10.00");
         F.CellPut("130", "3", "100.0");
         F.CellPut("140", "3", "100.00");
         F.CellPut("145", "3", "50.00");
       },
       {mrCancel},
       true,
       {"\rСуммы в строке \"120\" \"Раздела 1\" указаны,\rа \"Раздела 4\" нет"},
       [](TFarmMain &F) { EXPECT_EQ(F.Cell("130", "3"), "100.00"); }},
      {"rows 100 and 140 without 145 ask once",
       [](TFarmMain &F) {
         // All three columns lack row 145, which Passing left at 0.00, yet one box is expected and
         // not three. Rows 130 and 140 are raised by the same 10.00 to keep the balance, 24994.00
         // in column 3.
         for (const char *c : {"3", "4", "5"}) {
           F.CellPut("100", c, "10.00");
           F.CellPut("130", c, F.Edition.Rules.NumStrAdd(F.Cell("110", c), "10.00"));
           F.CellPut("140", c, F.Cell("130", c));
         }
       },
       {mrOK},
       false,
       {"\rВ строках 100 и 140 суммы указаны,\rа в строке 145 - НЕТ!\r"}},
      {"a member of another year",
       [](TFarmMain &F) { F.List(ListMembers).Store().Replace(0, Member("20120101")); },
       {mrOK},
       false,
       {"\rРаздел 2. Строка 1\r\"Дата начала периода\" указана неверно!\rГод должен быть: "
        "2013!\r"}},
      // The year as typed is the document's year: a leading zero passes the year's range once
      // padded, but the members' periods are held against what was typed.
      {"a year typed with a leading zero",
       [](TFarmMain &F) { F.TextPut("EditYear", "02013"); },
       {mrOK},
       false,
       {"\rРаздел 2. Строка 1\r\"Дата начала периода\" указана неверно!\rГод должен быть: "
        "02013!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditYear"), "2013"); }},
      {"accrued above paid on the hidden page asks",
       [](TFarmMain &F) {
         // Typed without decimals on purpose: EditSU is expected back as 100.00, so the check
         // tidies the sums even when it ends with false.
         F.TextPut("EditSN", "120");
         F.TextPut("EditSU", "100");
       },
       {mrOK},
       false,
       {"\r\"Начислено\" больше, чем \"Уплачено\"\rпо страховой части!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditSU"), "100.00"); }},
      {"accrued below paid passes",
       [](TFarmMain &F) {
         // The other pair of sums, with the smaller one accrued: no box may appear.
         F.TextPut("EditNN", "100.00");
         F.TextPut("EditNU", "120.00");
       },
       {},
       true},
      {"section 3 ticked but empty: a page of its own all the same",
       [](TFarmMain &F) { Tick(F, true); },
       {mrOK, mrOK},
       false,
       {"\rКоличество страниц установлено в \"004\"\r",
        "\rУказано, что \"Раздел 3\" присутствует"}},
      {"row 120 against section 3's totals",
       [section3](TFarmMain &F) {
         // The page count is set to 004 beforehand, for the title, section 1, one page of members
         // and section 3; otherwise its notice would come up as an extra box. Column 4 is not in
         // the message because both sides are 0.00.
         section3(F);
         F.TextPut("EditPage", "004");
       },
       {mrOK},
       false,
       {"\rСуммы \"строки 120\" \"Раздела 1\" отличаются\rот итоговых значений \"Раздела 4\"!\r"
        "\rстолбец 3:  0.00 <> 100.00\rстолбец 5:  0.00 <> 10.00\r"}},
  };
}

class PfrFarm12aCheckTest : public TKitFixture {
protected:
  PfrFarm12aCheckTest() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs08a.dll"); }
};

TEST_F(PfrFarm12aCheckTest, EachFindingAsThe2012FormWordsIt) {
  TDocValues v = {"РСВ-2", "", "2013", "", "0", "20140210", "1"};
  // The handler is queued before Execute, which opens the window and runs it. All the cases share
  // that one window.
  User().In("FormMain").Then([](QDialog *d) {
    TFarmMain &f = *static_cast<TFarmMain *>(d);
    for (const TCheckCase &c : Cases()) {
      SCOPED_TRACE(c.Name);
      // Undoes what the case before changed. A new case that touches a field Passing does not set
      // would leak into those after it.
      Passing(f);
      if (c.Change)
        c.Change(f);
      // The handlers queued below hold a reference to this vector, so each must be used up by
      // CheckReport before the iteration ends.
      std::vector<std::string> shown;
      for (int answer : c.Answers)
        User().Then([&shown, answer](QDialog *b) {
          // A list window has no box text, and its caption is taken instead.
          const std::string text = BoxText(b);
          shown.push_back(text.empty() ? QtToCp(b->windowTitle()) : text);
          b->done(answer);
        });
      EXPECT_EQ(CheckReport(f), c.Result);
      EXPECT_EQ(shown.size(), c.Boxes.size());
      // The counts may differ after a failed expectation, which does not stop the test; the
      // smaller one keeps both indexes in range.
      for (size_t i = 0; i < std::min(shown.size(), c.Boxes.size()); ++i)
        EXPECT_TRUE(shown[i].starts_with(c.Boxes[i])) << shown[i];
      if (c.After)
        c.After(f);
    }
    // Cancelling closes the window, and Execute returns false for it.
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(v));
}

} // namespace
} // namespace pfrfarmcalc12a
