// The three field lists without the window: the rows of a new document, what an edit of one
// row does to the others, the file identifier and the record's keys.
#include "forms/headcount/Headcount07a/Lists.h"
#include "forms/common/Stamps.h"
#include "framework/storage/LxBase.h"

#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace headcount07a {
namespace {

// The same GUID for each request, so the document's and the file's identifiers both end in it; the
// tests here do not count requests.
const std::string Guid = "A1B2C3D4-0000-4000-8000-00000000000F";

// Works on the lists as the window would, but with bare panels: Load sets the state, Set makes an
// edit with its consequences, and the short readers give the result.
class TListsTest : public testing::Test {
protected:
  TListsTest() {
    // Fixed before the lists exist, since loading already asks for a GUID and a date. The far date
    // 20991231 cannot be mistaken for one typed in a test.
    StampSourcesFix([] { return Guid; }, [] { return std::string("20991231"); });
    auto *lay = new QVBoxLayout(&Window);
    for (QWidget *&p : Panels) {
      // Each panel is a child of Window, which deletes it.
      p = new QWidget(&Window);
      lay->addWidget(p);
    }
    Lists = std::make_unique<TLists>(Panels[0], Panels[1], Panels[2]);
    // The year and the edit handler are set before Load: the first gives the default date
    // 01.01.2016, the second lets a test see whether loading counted as an edit.
    Lists->Year = "2015";
    Lists->OnEditBegin = [this] { ++Begun; };
    Load();
  }
  ~TListsTest() override { StampSourcesFix({}, {}); }

  // An empty card puts the defaults back in the rows, so the table tests also use this to start
  // each case afresh. The card lives only for the length of the call.
  void Load() {
    TLxBase empty;
    Lists->LoadFields(&empty);
  }
  // A value stored as the editor stores it.
  void Set(int Row, const std::string &Value) {
    // Column 3 holds the value. CellSet only stores it; ValueEditEnd is what runs the row's
    // consequences, such as emptying other rows or opening them to edits, so both are needed and
    // in this order.
    Lists->F->CellSet(3, Row, Value);
    Lists->F->ValueEditEnd(3, Row);
  }
  std::string F(int Row) const { return Lists->F->Value(Row); }
  int Kind(int Row) const { return Lists->F->RowKindGet(Row); }
  std::string FileId() const { return Lists->S->Value(sFileId); }

  // Declared before Lists, so it is destroyed after them: the lists are gone before the panels
  // they stand on.
  QWidget Window;
  QWidget *Panels[3] = {};
  std::unique_ptr<TLists> Lists;
  int Begun = 0;
};

TEST_F(TListsTest, NewDocumentShowsTheDefaults) {
  EXPECT_EQ(F(fType), "1");
  EXPECT_EQ(F(fAgentType), "1");
  EXPECT_EQ(F(fAgentInName), "0");
  EXPECT_EQ(Lists->I->Value(iDate), "01.01.2016");
  EXPECT_EQ(Lists->S->Value(sProgram), "ТОЛМ: Headcount07a (2014.12.17)");
  EXPECT_EQ(Lists->S->Value(sDocId), Guid);
  // With nothing filled in, each part is zeros at its full width: 4 and 4 for the offices, 10 + 9
  // for the INN and KPP together. The document has no date yet, so today's is taken.
  EXPECT_EQ(FileId(), "NO_SRCHIS_0000_0000_0000000000000000000_20991231_" + Guid);
  // Only an organisation's rows and the representative organisation are open to edits.
  EXPECT_EQ(Kind(fOrgName), rkText);
  EXPECT_EQ(Kind(fSurname), rkReadOnly);
  EXPECT_EQ(Kind(fAgentFirm), rkText);
  EXPECT_EQ(Kind(fAgentSurname), rkReadOnly);
  EXPECT_EQ(Kind(fAgentINN), rkReadOnly);
  EXPECT_EQ(Begun, 0); // loading is no edit
}

TEST_F(TListsTest, RowHooks) {
  // Before prepares the rows, Set is the edit under test, then Values and Kinds list the rows to
  // compare. Rows not named in a case are not checked.
  struct TCase {
    const char *What;
    std::vector<std::pair<int, std::string>> Before, Set;
    std::vector<std::pair<int, std::string>> Values;
    std::vector<std::pair<int, int>> Kinds;
  } cases[] = {
      {"an entrepreneur empties the organisation's rows",
       {{fOrgName, "ООО Ромашка"},
        {fKPP, "770101001"},
        {fHeadSurname, "Петров"},
        {fHeadName, "Петр"},
        {fHeadPatronymic, "Петрович"}},
       {{fType, "2"}},
       {{fOrgName, ""}, {fKPP, ""}, {fHeadSurname, ""}, {fHeadName, ""}, {fHeadPatronymic, ""}},
       {{fOrgName, rkReadOnly},
        {fSurname, rkText},
        {fPatronymic, rkText},
        {fKPP, rkReadOnly},
        {fHeadSurname, rkReadOnly},
        {fINN, rkINN}}},
      {"an organisation empties the entrepreneur's names",
       {{fType, "2"}, {fSurname, "Иванов"}, {fName, "Иван"}},
       {{fType, "1"}},
       {{fSurname, ""}, {fName, ""}, {fSenderSurname, "Иванов"}},
       {{fOrgName, rkText}, {fSurname, rkReadOnly}, {fKPP, rkDigits}, {fHeadName, rkText}}},
      {"the entrepreneur's surname fills an empty sender's",
       {{fType, "2"}},
       {{fSurname, "Сидоров"}, {fName, "Сидор"}},
       {{fSenderSurname, "Сидоров"}, {fSenderName, "Сидор"}},
       {}},
      {"a filled sender's name stays",
       {{fType, "2"}, {fSenderSurname, "Кузнецов"}},
       {{fSurname, "Сидоров"}},
       {{fSenderSurname, "Кузнецов"}},
       {}},
      {"the recipient's code goes into an empty row 24",
       {},
       {{fOfficeCode, "5002"}},
       {{fOfficeTo, "5002"}},
       {}},
      {"a filled row 24 stays",
       {{fOfficeTo, "5001"}},
       {{fOfficeCode, "5002"}},
       {{fOfficeTo, "5001"}},
       {}},
      {"a person as representative",
       {{fAgentFirm, "ООО Агент"}},
       {{fAgentType, "2"}},
       {{fAgentFirm, ""}},
       {{fAgentFirm, rkReadOnly}, {fAgentSurname, rkText}, {fAgentPatronymic, rkText}}},
      {"an organisation as representative",
       {{fAgentType, "2"}, {fAgentSurname, "Агентов"}},
       {{fAgentType, "1"}},
       {{fAgentSurname, ""}},
       {{fAgentFirm, rkText}, {fAgentSurname, rkReadOnly}}},
      {"the representative's numbers in the name: an organisation's",
       {},
       {{fAgentInName, "1"}},
       {},
       {{fAgentINN, rkINN}, {fAgentKPP, rkDigits}}},
      {"the representative's numbers in the name: a person's",
       {{fAgentType, "2"}},
       {{fAgentInName, "1"}},
       {},
       {{fAgentINN, rkINN}, {fAgentKPP, rkReadOnly}}},
      {"no representative's numbers",
       {{fAgentInName, "1"}},
       {{fAgentInName, "0"}},
       {},
       {{fAgentINN, rkReadOnly}, {fAgentKPP, rkReadOnly}}},
  };
  for (const TCase &c : cases) {
    // Without this a case would start from the rows that the previous one left.
    Load();
    // The preparation runs the hooks too. In the second case the surname Иванов typed here is
    // copied to the sender's row, and it stays there when the change of type empties the
    // entrepreneur's own.
    for (const auto &[row, value] : c.Before)
      Set(row, value);
    for (const auto &[row, value] : c.Set)
      Set(row, value);
    for (const auto &[row, value] : c.Values)
      EXPECT_EQ(F(row), value) << c.What << ", row " << row;
    for (const auto &[row, kind] : c.Kinds)
      EXPECT_EQ(Kind(row), kind) << c.What << ", row " << row;
  }
}

TEST_F(TListsTest, FileIdentifier) {
  // Short numbers are filled with zeros on the right to their full width: a person's 77 becomes
  // 770000000000, and a KPP of 7736 becomes 773600000. An organisation gives INN and KPP together,
  // a person 12 digits alone.
  struct TCase {
    const char *What;
    std::vector<std::pair<int, std::string>> Set;
    std::string Date;
    bool Old;
    std::string Id;
  } cases[] = {
      {"organisation",
       {{fINN, "1234567890"}, {fKPP, "123456789"}, {fOfficeTo, "5001"}, {fOfficeCode, "5002"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_5001_5002_1234567890123456789_20150120_" + Guid},
      {"row 24 empty takes row 1",
       {{fINN, "1234567890"}, {fKPP, "123456789"}, {fOfficeCode, "5002"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_5002_5002_1234567890123456789_20150120_" + Guid},
      {"older shape: no A part",
       {{fINN, "1234567890"}, {fKPP, "123456789"}, {fOfficeTo, "5001"}, {fOfficeCode, "5002"}},
       "20.01.2015",
       true,
       "NO_SRCHIS_5002_1234567890123456789_20150120_" + Guid},
      {"an entrepreneur's 12 digits alone",
       {{fType, "2"}, {fINN, "500100732259"}, {fOfficeCode, "5002"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_5002_5002_500100732259_20150120_" + Guid},
      {"an entrepreneur's 10 digits padded",
       {{fType, "2"}, {fINN, "5001007322"}, {fOfficeCode, "5002"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_5002_5002_500100732200_20150120_" + Guid},
      {"a person representative names the file, unchecked",
       {{fINN, "1234567890"}, {fAgentType, "2"}, {fAgentInName, "1"}, {fAgentINN, "77"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_0000_0000_770000000000_20150120_" + Guid},
      {"an organisation representative names the file",
       {{fINN, "1234567890"}, {fAgentInName, "1"}, {fAgentINN, "7736050003"}, {fAgentKPP, "7736"}},
       "20.01.2015",
       false,
       "NO_SRCHIS_0000_0000_7736050003773600000_20150120_" + Guid},
      {"an invalid date gives today",
       {{fINN, "1234567890"}, {fKPP, "123456789"}},
       "31.02.2015",
       false,
       "NO_SRCHIS_0000_0000_1234567890123456789_20991231_" + Guid},
  };
  for (const TCase &c : cases) {
    Load();
    for (const auto &[row, value] : c.Set)
      Set(row, value);
    // Set for each case, as Load is not relied on to reset it, and before the date's edit below,
    // which builds the identifier that is compared.
    Lists->Old = c.Old;
    // The date comes last, so the identifier is built from all the rows above. 31.02.2015 is not
    // in the calendar and gives way to today's 20991231.
    Lists->S->CellSet(3, sDate, c.Date);
    Lists->S->ValueEditEnd(3, sDate);
    EXPECT_EQ(FileId(), c.Id) << c.What;
  }
}

TEST_F(TListsTest, RecordKeysStoredAndLoaded) {
  Set(fINN, "7707083893");
  Set(fAgentDoc, "Доверенность № 5");
  // Stored without ValueEditEnd: this test is about keys and values, so the consequences of an
  // edit are not needed.
  Lists->I->CellSet(3, iHeadcount, "15");
  Lists->S->CellSet(3, sDate, "20.01.2016");
  // A card given no file name here: it passes the values from saving to loading within the test.
  TLxBase card;
  card.FieldSet("Ф_ОЕ", "old@example.ru"); // an emptied value leaves the card
  Lists->SaveFields(&card);
  // The default "-" tells a missing key from one stored with an empty value.
  EXPECT_EQ(card.FieldGet("Ф_ИНН", "-"), "7707083893");
  EXPECT_EQ(card.FieldGet("Ф_ПМ", "-"), "Доверенность № 5");
  EXPECT_EQ(card.FieldGet("Ф_Л", "-"), "1");
  EXPECT_EQ(card.FieldGet("Ф_пЪ", "-"), "0");
  EXPECT_EQ(card.FieldGet("П1_Ч", "-"), "15");
  EXPECT_EQ(card.FieldGet("П1_Д", "-"), "01.01.2016");
  EXPECT_EQ(card.FieldGet("Д_Д", "-"), "20.01.2016");
  EXPECT_EQ(card.FieldGet("Ф_ОЕ", "-"), "-");
  // The KPP was never filled, so saving adds no key for it.
  EXPECT_FALSE(card.ItemFind("Ф_КПП"));

  // The default for 2020 would be 01.01.2021, so finding 01.01.2016 after the load proves that it
  // came from the card.
  Lists->Year = "2020"; // the stored date wins over the year's default
  Lists->LoadFields(&card);
  EXPECT_EQ(F(fINN), "7707083893");
  EXPECT_EQ(Lists->I->Value(iHeadcount), "15");
  EXPECT_EQ(Lists->I->Value(iDate), "01.01.2016");
  EXPECT_EQ(Lists->S->Value(sDate), "20.01.2016");
  Lists->LoadFields(nullptr); // nothing to load from: the lists stay
  EXPECT_EQ(F(fINN), "7707083893");
}

} // namespace
} // namespace headcount07a
