// The 2016 module's tables: K1 of every year, the tax of a page by its rate, the kinds it
// offers and its conversions from and to the 2015 form, and the XML file of format 5.06 with
// the rate of each page, against its golden file.
#include "forms/envd/ImputedDecl16a/tests/Fixture.h"
#include "forms/envd/common/D060File.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/storage/tests/StoreFiles.h"

namespace imputeddecl16a {
namespace {

using TList = std::vector<std::string>;

TEST(ImputedDecl16aTables, K1OfEveryYear) {
  const THeadVarDecl globals(Declaration.K1);
  for (const char *year : {"2013", "2014", "2016", "2017", ""})
    EXPECT_EQ(globals.K1OfYear(year), "1.798") << year;
}

// Line 110 is line 100 at the page's rate, whole roubles; an empty rate taxes nothing.
TEST(ImputedDecl16aTables, TaxOfAPageByItsRate) {
  struct TCase {
    const char *Base, *Rate, *Tax;
  };
  for (const TCase &c : {TCase{"100000", "7.5", "7500"}, TCase{"12345", "7.5", "926"},
                         TCase{"12345", "", "0"}, TCase{"40455", "15.0", "6068"}}) {
    envd::TPage p;
    p[envd::pvBase] = c.Base;
    p[envd::pvRate] = c.Rate;
    EXPECT_EQ(envd::PageLine110(Declaration.Page, p), c.Tax) << c.Base << " " << c.Rate;
  }
}

class ImputedDecl16aChangeTest : public TDeclFixture {
protected:
  TList Items(const std::string &Key) const {
    return FixtureCardItems(Doc + "Main.LXB", "Основные", Key);
  }
  // Three pages of one declaration; the rates given are items of "П2_%" in page order.
  void ThreePages(const TList &Rates) {
    std::vector<std::pair<std::string, std::string>> items = {{"П3_Пр", "2"}, {"П3_У", "900"}};
    for (const char *code : {"01", "08", "11"})
      items.insert(items.end(), {{"П2_КВ", code}, {"П2_ОКТМО", "45382000"}, {"П2_БУ", "1000"}});
    for (const std::string &r : Rates)
      items.push_back({"П2_%", r});
    MainWrite(items);
  }
};

// The module's own row of the host: its version and its document folder's print file.
TEST_F(ImputedDecl16aChangeTest, VersionAndPrintFile) {
  char version[16] = {};
  TestHost().VersionYYYYMMDD(version);
  EXPECT_STREQ(version, "20161220");
  EXPECT_EQ(TestHost().Globals().FilePrint, Doc + "ENVD.rtf");
}

TEST_F(ImputedDecl16aChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl15a", ",", list));
  EXPECT_EQ(list, "ImputedDecl16a,ImputedDecl13a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl16a", ",", list));
  EXPECT_EQ(list, "ImputedDecl15a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl13a", ",", list));
  EXPECT_EQ(list, "untouched");
}

// 2015 to 2016: a rate kept, a blank or missing one "15.0", one item a page; Section 3 stays.
// Back to 2015 the rates go.
TEST_F(ImputedDecl16aChangeTest, RatesToAndFrom2015) {
  struct TCase {
    TList Before, After;
  };
  for (const TCase &c :
       {TCase{{}, {"15.0", "15.0", "15.0"}}, TCase{{"7.5", " ", " 7.5 "}, {"7.5", "15.0", "7.5"}},
        TCase{{"7.5"}, {"7.5", "15.0", "15.0"}}}) {
    ThreePages(c.Before);
    EXPECT_TRUE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl16a"));
    EXPECT_EQ(Items("П2_%"), c.After);
    EXPECT_EQ(Items("П2_КВ"), (TList{"01", "08", "11"}));
    EXPECT_EQ(MainCard()["П3_У"], "900");
    EXPECT_EQ(MainCard()[D060RecalcKey], "1");
    EXPECT_TRUE(TestHost().VeveChange("ImputedDecl16a", "ImputedDecl15a"));
    EXPECT_EQ(Items("П2_%"), TList{});
    EXPECT_EQ(Items("П2_БУ"), (TList{"1000", "1000", "1000"}));
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The 2015 declaration back to 2013 from this module too, with both notices.
TEST_F(ImputedDecl16aChangeTest, To2013) {
  ThreePages({});
  TList notices;
  User().In("Внимание!").Then(Note(notices, mrOK));
  User().In("Внимание!").Then(Note(notices, mrOK));
  EXPECT_TRUE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl13a"));
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(Items("П2_010"), (TList{"01", "08", "11"}));
  EXPECT_EQ(Items("П2_100"), (TList{"1000", "1000", "1000"}));
  EXPECT_EQ(Items("П2_КВ"), TList{});
  EXPECT_EQ(Items("П3_Пр"), TList{});
  const std::string before = FileBytes(Doc + "Main.LXB");
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl13a", "ImputedDecl15a"));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl16a", "ImputedDecl17a"));
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

// ---- the 5.06 file ------------------------------------------------------------------------------

envd::TPage PageOf(const std::string &Code, const std::string &Oktmo, const std::string &Rate,
                   const std::string &DaysOf2 = "") {
  envd::TPage p =
      envd::PageMade(Declaration.Page, {Code, Oktmo, "1", DaysOf2, Rate}, "2016", "3", "1.798");
  p[envd::pvAddress + 3] = "50";
  return p;
}

// An entrepreneur in the third quarter of 2016: a page at 15 % and one at 7.5 % in one OKTMO,
// a page in another with August worked in part.
envd::TDeclValues Entrepreneur() {
  envd::TDeclValues v;
  fns::TTaxSenderValues &s = v.Sender;
  s.OfficeK = s.OfficeA = "5047";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.INN = "500100732259";
  s.OKVED = "47.11";
  s.Signer = "1";
  v.Date = "14.10.2016";
  v.Period = "23";
  v.Year = "2016";
  v.Num = "0";
  v.Place = "320";
  envd::TPage a = PageOf("01", "46783000", "15.0");
  a[envd::pvAddress + 10] = "Химки";
  a[envd::pvAddress + 11] = "г";
  const envd::TPage b = PageOf("08", "46783000", "7.5");
  const envd::TPage c = PageOf("01", "46000000", "15.0", "20");
  v.Pages = {a, b, c};
  v.R3 = {.Feature = "2", .Person = true, .L030 = "5000", .L030On = true};
  v.R3.L010 = NumStrSum3(a[envd::pvTax], b[envd::pvTax], c[envd::pvTax]);
  envd::Line040Compute(v.R3, v.R3.L040);
  std::vector<envd::TPageTax> taxes;
  for (const envd::TPage &p : v.Pages)
    taxes.push_back({p[envd::pvOktmo], p[envd::pvTax]});
  envd::Section1Split(taxes, v.R3.L010, v.R3.L040, v.Section1);
  return v;
}

class ImputedDecl16aFileTest : public fns::TTaxFileFixture<THeadVarDecl, envd::TFormD060File> {
protected:
  ImputedDecl16aFileTest() : TTaxFileFixture("forms/envd/ImputedDecl16a/tests/data/", "20161014") {}
};

// The 2016 file is the 2015 one with the rate: a short month is found by comparing the days
// as unsigned texts, so a signed count of full months writes the days.
TEST_F(ImputedDecl16aFileTest, SignedDaysMakeAShortMonth) {
  envd::TDeclValues v = Entrepreneur();
  v.Pages = {v.Pages[0]};
  envd::TPage &p = v.Pages[0];
  const auto written = [&] {
    envd::TFormD060File w(
        nullptr, Declaration, [&] { return v; }, fns::TaxFileGuid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return FileBytes(Doc + w.FileId + ".xml");
  };
  for (int m = 0; m < 3; ++m)
    p[size_t(envd::pvDays1 + m)] = p[size_t(envd::pvLen1 + m)];
  EXPECT_EQ(written().find("КолДнейМес"), std::string::npos);
  for (int m = 0; m < 3; ++m)
    p[size_t(envd::pvDays1 + m)] = "+" + p[size_t(envd::pvLen1 + m)];
  EXPECT_NE(written().find("КолДнейМес1=\"+" + p[envd::pvLen1] + "\""), std::string::npos);
}

TEST_F(ImputedDecl16aFileTest, GoldenFileWithRates) {
  const envd::TDeclValues v = Entrepreneur();
  envd::TFormD060File w(
      nullptr, Declaration, [&] { return v; }, fns::TaxFileGuid, Globals);
  w.FileBuild();
  w.SaveDialogInit();
  ASSERT_TRUE(w.FileSaveQuiet());
  const std::string name = w.FileId + ".xml";
  EXPECT_EQ(name,
            std::string("NO_ENVD_5047_5047_500100732259_20161014_") + fns::TaxFileGuid + ".xml");
  EXPECT_EQ(FileBytes(Doc + name), Golden(name));
  EXPECT_TRUE(XmlValid(Doc + name));
  // The rate stands between the base and the tax.
  EXPECT_NE(
      FileBytes(Doc + name)
          .find("НалБаза=\"" + v.Pages[1][envd::pvBase] + "\" Ставка=\"7.5\" СумНалИсчисл=\""),
      std::string::npos);
}

} // namespace
} // namespace imputeddecl16a
