// The report check of PfrFarmCalc10a over a window filled to pass, each case changing what it
// tests: the boxes shown in order, the answers given, the outcome and what the check tidied.
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "framework/ui/LxText.h"

#include <QComboBox>

#include <functional>

namespace pfrfarmcalc10a::test {
namespace {

using pfrfarm::TFarmMain;

// One run of the check: Change alters the window that Passing filled, Answers closes the expected
// boxes, and Result, Boxes and After hold what must follow. The loop skips an empty Change or
// After. Answers and Boxes need equal length, since each answer is queued for one box and each box
// shown adds one text.
struct TCheckCase {
  const char *Name;
  std::function<void(TFarmMain &)> Change;
  std::vector<int> Answers; // to the boxes in the order shown
  bool Result;
  std::vector<std::string> Boxes = {};
  std::function<void(TFarmMain &)> After = {};
};

// In these cases mrOK on a box sends the user back and the result is false, while mrCancel keeps
// the entry and lets the check go on.
std::vector<TCheckCase> Cases() {
  const auto put = [](const char *Name, const char *Text) {
    // The lambda keeps the two pointers, not copies of the text, and runs after Cases has
    // returned. String literals live long enough for that; the buffer of a temporary string would
    // not.
    return [Name, Text](TFarmMain &F) { F.TextPut(Name, Text); };
  };
  return {
      {"passes; the empty personal-record sums become 0.00",
       {},
       {},
       true,
       {},
       [](TFarmMain &F) {
         EXPECT_EQ(F.Text("EditSN"), "0.00");
         EXPECT_EQ(F.Text("EditNU"), "0.00");
       }},
      {"an empty year is 0000 and passes",
       put("EditYear", ""),
       {},
       true,
       {},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditYear"), "0000"); }},
      {"2012 passes", put("EditYear", "2012"), {}, true},
      {"2013 is the new form's",
       put("EditYear", "2013"),
       {mrOK},
       false,
       {"\r\"Год\" не может быть больше \"2012\"!\r\rПриказом Министерства труда и социальной "
        "защиты России от 28.12.2012 №638 утверждена новая форма отчетности.\r"}},
      {"no territorial fund's number",
       put("EditNumTFOMS", " "),
       {mrOK},
       false,
       {"\rНе указан \"Регистрационный номер в ТФОМС\"!\r"}},
      {"no telephone kept goes on to the taxpayer number",
       [](TFarmMain &F) {
         // Both fields are emptied so that the second box proves the check went on after the first
         // was cancelled.
         F.TextPut("EditNumTel", "");
         F.TextPut("EditINN", "");
       },
       {mrCancel, mrOK},
       false,
       {"\rНе указан \"Номер телефона\"!\r", "\rНе указан \"ИНН\"!\r"}},
      {"member count against the rows",
       [](TFarmMain &F) {
         // Passing leaves one member, so two more make the three rows that the box reports against
         // the entered 2.
         F.TextPut("EditNumber", "2");
         F.List(ListMembers).Store().Add(Member);
         F.List(ListMembers).Store().Add(Member);
       },
       {mrOK},
       false,
       {"\rЗначение \"Количество членов КФХ\" = \"2\",\rа записей в Разделе 2.2 = "
        "\"3\"\r\rЗначения "
        "должны совпадать!\r"}},
      {"no pages", put("EditPage", ""), {mrOK}, false, {"\rНе указано \"Число страниц\"!\r"}},
      {"no signer's surname",
       put("EditNamePlat0", ""),
       {mrOK},
       false,
       {"\rНе указана \"Фамилия плательщика\"!\r"}},
      {"the representative's document is not asked for",
       [](TFarmMain &F) {
         F.TextPut("EditD_Ser1", "");
         F.TextPut("EditD_Num", "");
       },
       {},
       true},
      {"both sections of list 2 kept",
       [](TFarmMain &F) {
         // The added period joins the member from Passing, so both lists hold rows. The next case
         // repeats this data and differs in the answer and its outcome.
         F.List(ListPeriods).Store().Add({"20100101", "20101231"});
       },
       {mrCancel},
       true,
       {"\rДолжен быть заполнен либо Раздел 2.1 либо 2.2!\r"}},
      {"both sections of list 2 sent back",
       [](TFarmMain &F) {
         F.List(ListPeriods).Store().Add({"20100101", "20101231"});
       },
       {mrOK},
       false,
       {"\rДолжен быть заполнен либо Раздел 2.1 либо 2.2!\r"}},
      // The warning fires when the charged text sorts above the paid one, as it says.
      {"accrued above paid asks",
       [](TFarmMain &F) {
         F.TextPut("EditSN", "120");
         F.TextPut("EditSU", "100");
       },
       {mrOK},
       false,
       {"\r\"Начислено\" больше, чем \"Уплачено\"\rпо страховой части!\r"},
       [](TFarmMain &F) { EXPECT_EQ(F.Text("EditSU"), "100.00"); }},
      {"accrued below paid passes",
       [](TFarmMain &F) {
         F.TextPut("EditNN", "100.00");
         F.TextPut("EditNU", "120.00");
       },
       {},
       true},
      {"funded part above paid kept",
       [](TFarmMain &F) {
         // Text order is settled at the second character, where '9' sorts above '.'; the amounts
         // 99 and 9 stand in the same order.
         F.TextPut("EditNN", "99.00");
         F.TextPut("EditNU", "9.00");
       },
       {mrCancel},
       true,
       {"\r\"Начислено\" больше, чем \"Уплачено\"\rпо накопительной части!\r"}},
  };
}

class PfrFarm10aCheckTest : public TFormFixture {};

TEST_F(PfrFarm10aCheckTest, EachFindingAsThe2010FormWordsIt) {
  // One window serves all the cases, so Passing comes first and undoes what the previous Change
  // did to the fields and lists it covers.
  for (const TCheckCase &c : Cases()) {
    SCOPED_TRACE(c.Name);
    Passing(*Form);
    if (c.Change)
      c.Change(*Form);
    // The queued handlers hold a reference to this vector, so it must outlive the call of
    // CheckReport and is compared after it.
    std::vector<std::string> shown;
    for (int answer : c.Answers)
      Shown(shown, answer);
    EXPECT_EQ(CheckReport(*Form), c.Result);
    EXPECT_EQ(shown, c.Boxes);
    if (c.After)
      c.After(*Form);
    User().Reset();
  }
}

} // namespace
} // namespace pfrfarmcalc10a::test
