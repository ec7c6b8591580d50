// The DBF access stand-ins of both generations over code tables made with the kit's writer,
// loaded from the built tree through the suite's wrappers.
#include "forms/common/Dbf.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

namespace {

// A table of codes as the System folder holds them: CODE and NAME, one deleted row.
std::string TableWrite(const std::string &File,
                       const std::vector<std::pair<const char *, const char *>> &Rows) {
  TDbfWriter w;
  w.FieldAdd("CODE", 'C', 3);
  w.FieldAdd("NAME", 'C', 80);
  for (const auto &[code, name] : Rows)
    w.RowAdd({code, name});
  w.RowAdd({"99", "Удалённая строка"}, true);
  EXPECT_TRUE(w.Write(File));
  return File;
}

class TDbfAccessTest : public TOutsideFixture {
protected:
  TDbfAccessTest() {
    Documents =
        TableWrite(Tmp / "Document.cod", {{"03", "Свидетельство о рождении"},
                                          {"10", "Паспорт иностранного гражданина"},
                                          {"21", "Паспорт гражданина Российской Федерации"},
                                          {"12", "Вид на жительство в Российской Федерации"}});
    Countries = TableWrite(Tmp / "Country.cod",
                           {{"643", "РОССИЯ"}, {"112", "БЕЛАРУСЬ"}, {"398", "КАЗАХСТАН"}});
  }
  void Activate() {
    Bind(Current, "DbfAccess08a.dll");
    ASSERT_EQ(Current.Alarm(), 1);
    Bind(Older, "DbfAccess07a.dll");
    ASSERT_EQ(Older.Alarm(), 1);
  }
  std::string Documents, Countries;
  TDllDbfAccess08a Current;
  TDllDbfAccess07a Older;
};

// The choosers of both generations over both tables: the window opens on the current code,
// shows the live rows in the file's order, and gives the code back only when one was chosen.
TEST_F(TDbfAccessTest, ChoosersGiveTheChosenCode) {
  Activate();
  const std::vector<std::string> documentCodes = {"03", "10", "21", "12"};
  const std::vector<std::string> countryCodes = {"643", "112", "398"};
  const struct {
    bool Document;
    const char *Code;    // going in
    const char *OpensOn; // the selected row when the window opens
    const char *Typed;   // typed into the search; null: cancelled
    bool Chosen;
    const char *CodeOut;
  } cases[] = {
      {true, "21", "21", "свид", true, "03"},
      {true, " 10 ", "10", "вид на", true, "12"},
      {true, "21", "21", nullptr, false, "21"},
      {true, "99", "", nullptr, false, "99"}, // a deleted row is no row
      {false, "643", "643", "каз", true, "398"},
      {false, "", "", "112", true, "112"},
  };
  for (TDllDbfAccessCards *dll :
       {static_cast<TDllDbfAccessCards *>(&Current), static_cast<TDllDbfAccessCards *>(&Older)})
    for (const auto &c : cases) {
      SCOPED_TRACE(dll->FileName() + " " + c.Code);
      std::string openedOn;
      std::vector<std::string> shown;
      User.Then([&](QDialog *d) {
        openedOn = SelectedCode(d);
        shown = GridCodes(d);
        if (c.Typed)
          TypeInto(d, "EditSearch", c.Typed);
        ClickButton(d, c.Typed ? "BitBtnOK" : "BitBtnCancel");
      });
      std::string code = c.Code;
      const bool chosen =
          c.Document ? dll->DocumentCODCard(Documents, code) : dll->CountryCODCard(Countries, code);
      EXPECT_EQ(chosen, c.Chosen);
      EXPECT_EQ(code, c.CodeOut);
      EXPECT_EQ(openedOn, c.OpensOn);
      EXPECT_EQ(shown, c.Document ? documentCodes : countryCodes);
      EXPECT_EQ(User.Captions.back(), c.Document ? "Документы, удостоверяющие личность"
                                                 : "Общероссийский классификатор стран мира");
    }
}

TEST_F(TDbfAccessTest, NamesOfCodes) {
  Activate();
  const struct {
    bool Document;
    const char *Code, *Name;
  } cases[] = {
      {true, "21", "Паспорт гражданина Российской Федерации"},
      {true, "03", "Свидетельство о рождении"},
      {true, "3", "нет"},
      {true, "99", "нет"}, // deleted
      {false, "398", "КАЗАХСТАН"},
      {false, "21", "нет"},
      {false, "", "нет"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    std::string name = "старое";
    if (c.Document)
      Current.DocumentCODFindName(Documents, c.Code, name, "нет");
    else
      Current.CountryCODFindName(Countries, c.Code, name, "нет");
    EXPECT_EQ(name, c.Name);
  }
  // The older module has the choosers only.
  EXPECT_FALSE(Older.ProcExists("DocumentCODFindName"));
  EXPECT_TRUE(Older.ProcExists("CountryCODCard"));
}

// A missing table, a module not activated and a module missing answer false without a window
// and leave the code as it came.
TEST_F(TDbfAccessTest, NothingToChooseFrom) {
  Bind(Current, "DbfAccess08a.dll");
  std::string code = "21", name;
  EXPECT_FALSE(Current.DocumentCODCard(Documents, code));
  Current.DocumentCODFindName(Documents, "21", name, "нет");
  EXPECT_EQ(name, "нет");
  ASSERT_EQ(Current.Alarm(), 1);
  EXPECT_FALSE(Current.DocumentCODCard(Tmp / "Нет.cod", code));
  Current.DocumentCODFindName(Tmp / "Нет.cod", "21", name, "нет");
  EXPECT_EQ(name, "нет");
  EXPECT_EQ(Current.Retreat(), 1);
  EXPECT_FALSE(Current.DocumentCODCard(Documents, code));
  TDllDbfAccess08a unloaded;
  EXPECT_FALSE(unloaded.CountryCODCard(Countries, code));
  EXPECT_EQ(code, "21");
  EXPECT_TRUE(User.Captions.empty());
  // Each wrapper takes only a module of its own generation.
  TDllDbfAccess07a older;
  older.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/", "DbfAccess08a.dll");
  EXPECT_FALSE(older.LoadQuiet());
}

} // namespace
