// The reference books stand-in through the organisations catalogue's wrapper, and both
// wrappers without their modules.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>

namespace {

const char *const OKOPFCaption = "Общероссийский классификатор организационно-правовых форм";
const char *const OKFSCaption = "Общероссийский классификатор форм собственности";

class TRefBooksTest : public TOutsideFixture {
protected:
  void Activate() {
    Bind(Books, "RefBooks10a.dll");
    Books.PathSystemSet(Tmp / "System/");
    ASSERT_EQ(Books.Alarm(), 1);
  }
  static bool Has(const std::vector<std::string> &codes, const std::string &code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  }
  TDllRefBooks10a Books;
};

TEST_F(TRefBooksTest, FileGetters) {
  Bind(Books, "RefBooks10a.dll");
  Books.PathSystemSet(Tmp / "System/");
  std::string file = "старое";
  Books.FileOKOPFGet(file); // not activated
  EXPECT_EQ(file, "");
  ASSERT_EQ(Books.Alarm(), 1);
  Books.FileOKOPFGet(file);
  EXPECT_EQ(file, Tmp / "System/OKOPF.RBK");
  Books.FileOKFSGet(file);
  EXPECT_EQ(file, Tmp / "System/OKFS.RBK");
}

// Rows are keyed by period: a code is found at a date on which its row is still in force or
// later; the key leads back to the code.
TEST_F(TRefBooksTest, RowKeysByPeriod) {
  Activate();
  std::string okopf, okfs;
  Books.FileOKOPFGet(okopf);
  Books.FileOKFSGet(okfs);
  const struct {
    std::string File;
    const char *Date, *Code;
    bool Found;
  } cases[] = {
      {okopf, "20000101", "65", true},
      {okopf, "20121231", "65", true},
      {okopf, "20150101", "65", false}, // the 1999 edition ended in 2012
      {okopf, "20000101", "12300", true},
      {okopf, "20180101", "12300", true},
      {okopf, "20000101", "16", false}, // a code of the other book
      {okfs, "20000101", "16", true},
      {"/elsewhere/okfs.rbk", "20000101", "16", true},
      {Tmp / "System/OKATO.RBK", "20000101", "16", false},
      {okfs, "20000101", "", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.File + " " + c.Date + " " + c.Code);
    std::string k = "старое";
    EXPECT_EQ(Books.FindKOfPeriodKod(c.File, c.Date, c.Code, "нет", k), c.Found);
    std::string code = "старое";
    Books.FindKodOf(c.File, k, "нет", code);
    EXPECT_EQ(code, c.Found ? c.Code : "нет");
    if (!c.Found) {
      EXPECT_EQ(k, "нет");
    }
  }
}

// The choosers open on the current code and answer the chosen one; a cancel keeps it.
TEST_F(TRefBooksTest, Choosers) {
  Activate();
  const struct {
    bool OKOPF;
    const char *Code, *OpensOn, *Typed; // Typed null: cancel
    bool Chosen;
    const char *CodeOut, *Screenshot;
  } cases[] = {
      {true, "12300", "12300", "50102", true, "50102", "RefBooks10a-okopf"},
      {true, "65", "65", "общества с", true, "65", nullptr}, // the first match of the name
      {true, "12300", "12300", nullptr, false, "12300", nullptr},
      {true, "999", "", "Муниципальные к", true, "75404", nullptr},
      {false, "", "", "частн", true, "16", "RefBooks10a-okfs"},
      {false, "14", "14", nullptr, false, "14", nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.OKOPF ? "OKOPF " : "OKFS ") + c.Code);
    std::string openedOn;
    std::vector<std::string> codes;
    User.Then([&](QDialog *d) {
      openedOn = SelectedCode(d);
      codes = GridCodes(d);
      if (c.Typed)
        TypeInto(d, "EditSearch", c.Typed);
      if (c.Screenshot)
        SaveScreenshot(d, c.Screenshot);
      ClickButton(d, c.Typed ? "BitBtnOK" : "BitBtnCancel");
    });
    std::string code = c.Code;
    const bool chosen = c.OKOPF ? Books.OKOPFExecuteKod(OKOPFCaption, "20000101", code)
                                : Books.OKFSExecuteKod(OKFSCaption, "20000101", code);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(code, c.CodeOut);
    EXPECT_EQ(openedOn, c.OpensOn);
    EXPECT_EQ(User.Captions.back(), c.OKOPF ? OKOPFCaption : OKFSCaption);
    // The early date offers both editions of the forms.
    EXPECT_TRUE(Has(codes, c.OKOPF ? "47" : "12"));
    EXPECT_TRUE(Has(codes, c.OKOPF ? "12300" : "49"));
    EXPECT_FALSE(Has(codes, c.OKOPF ? "16" : "12300"));
  }
}

TEST_F(TRefBooksTest, ChooserOffersTheRowsOfItsDate) {
  Activate();
  std::string file;
  Books.FileOKOPFGet(file);
  std::vector<std::string> codes;
  User.Then([&](QDialog *d) {
    codes = GridCodes(d);
    ClickButton(d, "BitBtnCancel");
  });
  std::string k = "12300.20130101";
  EXPECT_FALSE(Books.ExecutePeriodK("ОКОПФ", file, "20150101", k));
  EXPECT_EQ(k, "12300.20130101");
  EXPECT_FALSE(Has(codes, "65"));
  EXPECT_TRUE(Has(codes, "12300"));
  // A book the module does not hold shows nothing.
  EXPECT_FALSE(Books.ExecutePeriodK("ОКОПФ", Tmp / "System/OKATO.RBK", "20150101", k));
  EXPECT_EQ(User.Captions.size(), 1u);
}

// Without their modules both wrappers load quietly and answer false or their defaults,
// changing nothing and showing nothing.
TEST_F(TRefBooksTest, MissingModules) {
  TDllAddrDir08a addr;
  addr.CandidatesSysAdd(Tmp / "SysDll/", Tmp / "Tolm/", "AddrDir08a.dll");
  Books.CandidatesSysAdd(Tmp / "SysDll/", Tmp / "Tolm/", "RefBooks10a.dll");
  EXPECT_FALSE(addr.LoadQuiet());
  EXPECT_FALSE(Books.LoadQuiet());
  EXPECT_TRUE(addr.NotLoaded());
  EXPECT_EQ(addr.Alarm(), 0);
  EXPECT_EQ(Books.Alarm(), 0);
  addr.PathSystemSet(Tmp / "System/");
  Books.PathSystemSet(Tmp / "System/");

  TAddressParts parts;
  parts.fill("было");
  EXPECT_FALSE(addr.Execute("Адрес в России", "Адрес в России", "", parts));
  EXPECT_EQ(parts[0], "было");
  EXPECT_EQ(parts[20], "было");
  std::vector<std::string> messages = {"junk"};
  EXPECT_FALSE(addr.Verify(messages, parts));
  EXPECT_TRUE(messages.empty());
  std::string code = "643", name = "РОССИЯ";
  EXPECT_FALSE(addr.CountryExecuteKod("Страны", code, name));
  EXPECT_EQ(code + name, "643РОССИЯ");
  addr.CountryNameOfKod("643", "по умолчанию", name);
  EXPECT_EQ(name, "по умолчанию");

  std::string file = "старое", k = "старое";
  Books.FileOKOPFGet(file);
  EXPECT_EQ(file, "");
  EXPECT_FALSE(Books.FindKOfPeriodKod("OKOPF.RBK", "20000101", "65", "нет", k));
  EXPECT_EQ(k, "нет");
  Books.FindKodOf("OKOPF.RBK", "65.20000101", "нет", code);
  EXPECT_EQ(code, "нет");
  code = "12300";
  EXPECT_FALSE(Books.OKOPFExecuteKod(OKOPFCaption, "20000101", code));
  EXPECT_FALSE(Books.OKFSExecuteKod(OKFSCaption, "20000101", code));
  EXPECT_EQ(code, "12300");
  EXPECT_TRUE(Prompt.Calls.empty());
  EXPECT_TRUE(User.Captions.empty());

  // The catalogue's missing-module box names the file.
  Prompt.Answer(mrCancel);
  Books.MissingMessageShow();
  EXPECT_NE(Prompt.Seen().find("\"RefBooks10a.dll\""), std::string::npos) << Prompt.Seen();
}

} // namespace
