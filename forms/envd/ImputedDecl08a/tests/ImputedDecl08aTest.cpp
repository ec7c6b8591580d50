// The 2007 and 2008 plug-ins' Section 2 sheets, host rows and kind conversions: the activities
// renumbered between the 2007 and 2008 lists with a review box for each sheet after the record is
// written, K1 of the target year, and the 2006 form reached with the record as it was.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/ImputedDecl08a/Edition.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>
#include <map>

namespace imputeddecl08a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl08a
namespace imputeddecl07a {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl07a

namespace {

using TCard = std::map<std::string, std::string>;
using TList = std::vector<std::string>;
using THostOf = kit::THost &(*)();
const THostOf Hosts[] = {imputeddecl08a::TestHost, imputeddecl07a::TestHost};

class TDecl08Test : public TKitFixture {
protected:
  TDecl08Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "ENVD08/");
    OsFolderCreate(Doc);
    for (THostOf h : Hosts)
      HostGlobalsSet(h().Globals(), Doc, "Orgs07a.dll");
  }
  TCard MainCard() const { return FixtureCardRead(Doc + "Main.LXB", "Основные"); }
  void MainWrite(const TCard &Items) {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] : Items)
      use.MainRecord->FieldSet(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  // The activity codes of the sheets as they are after the conversion.
  TList Converted(kit::THost &(*Host)(), const char *From, const char *To, const TList &Codes) {
    TCard items = {{"П2Ч", StrOfInt(int(Codes.size()))}, {"П3_10", "5"}};
    for (size_t i = 0; i < Codes.size(); ++i)
      items["П2_" + StrOfInt(int(i)) + "_10"] = Codes[i];
    MainWrite(items);
    EXPECT_TRUE(Host().VeveChange(From, To));
    TCard card = MainCard();
    TList codes;
    for (size_t i = 0; i < Codes.size(); ++i)
      codes.push_back(card["П2_" + StrOfInt(int(i)) + "_10"]);
    EXPECT_EQ(card["П3_10"], "5");
    EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
    return codes;
  }
  TScriptedUser::TStep Note(TList &Texts) {
    return [&Texts](QDialog *D) {
      Texts.push_back(BoxText(D));
      D->done(mrOK);
    };
  }

  const std::string Doc = Data + "ENVD08/E1/";
};

TEST_F(TDecl08Test, HostRows) {
  const std::pair<THostOf, const char *> rows[] = {{imputeddecl08a::TestHost, "20111004"},
                                                   {imputeddecl07a::TestHost, "20080903"}};
  for (auto [host, version] : rows) {
    const kit::THostEdition &e = host().Edition();
    EXPECT_EQ(e.Version, version);
    EXPECT_EQ(e.Orgs, kit::TOrgsGeneration::Older);
    EXPECT_EQ(e.VersionLine, kit::TVersionLine::None);
    // The year never goes back to the register.
    EXPECT_EQ(e.SlotsBack, (std::vector<TDocValue>{dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}));
  }
  std::string list = "untouched";
  EXPECT_TRUE(imputeddecl08a::TestHost().VeveChangePossible("ImputedDecl07a", ",", list));
  EXPECT_EQ(list, "ImputedDecl08a,ImputedDecl06a");
  EXPECT_TRUE(imputeddecl07a::TestHost().VeveChangePossible("ImputedDecl07a", ",", list));
  EXPECT_EQ(list, "ImputedDecl06a");
  list = "untouched";
  EXPECT_FALSE(imputeddecl07a::TestHost().VeveChangePossible("ImputedDecl08a", ",", list));
  EXPECT_EQ(list, "untouched");
}

// 2007 to 2008: 6 becomes 7 silently, 5, 7 and 16 ask for a review of sheets 1, 2 and 4; a code
// 0 or empty becomes "01"; K1 "1.081". Back, 20 becomes 16 with its review.
TEST_F(TDecl08Test, ActivitiesRenumbered) {
  TList shown;
  const std::string review = "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: ";
  for (int k = 0; k < 3; ++k)
    User().In("Внимание!").Then(Note(shown));
  EXPECT_EQ(Converted(imputeddecl08a::TestHost, "ImputedDecl07a", "ImputedDecl08a",
                      {"05", "7", "06", "16", "", "0", "15"}),
            (TList{"05", "08", "07", "18", "01", "01", "17"}));
  EXPECT_EQ(shown, (TList{review + "1\r\"Код вида деятельности\", \"Величина показателя\".\r",
                          review + "2\r\"Код вида деятельности\", \"Величина показателя\".\r",
                          review + "4\r\"Код вида деятельности\", \"Величина показателя\".\r"}));
  EXPECT_EQ(MainCard()["П2_6_80"], "1.081");
  shown.clear();
  User().In("Внимание!").Then(Note(shown));
  EXPECT_EQ(
      Converted(imputeddecl08a::TestHost, "ImputedDecl08a", "ImputedDecl07a", {"20", "17", "7"}),
      (TList{"16", "15", "06"}));
  EXPECT_EQ(shown, (TList{review + "1\r\"Величина показателя\".\r"}));
  EXPECT_EQ(MainCard()["П2_0_80"], "1.096");
}

// 2006 to 2007: K1 "1.096" on every sheet, the codes as they were; 2007 to 2006 the record
// written again as it was, without the mark.
TEST_F(TDecl08Test, The2006Form) {
  MainWrite({{"П2Ч", "2"}, {"П2_0_10", "05"}, {"П2_1_10", "09"}, {"П3_10", "5"}});
  EXPECT_TRUE(imputeddecl07a::TestHost().VeveChange("ImputedDecl06a", "ImputedDecl07a"));
  TCard card = MainCard();
  EXPECT_EQ(card["П2_0_80"] + card["П2_1_80"], "1.0961.096");
  EXPECT_EQ(card["П2_0_10"] + card["П2_1_10"] + card["П3_10"], "05095");
  EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"], "1");
  for (THostOf h : Hosts) {
    const TCard before = MainCard();
    EXPECT_TRUE(h().VeveChange("ImputedDecl07a", "ImputedDecl06a"));
    EXPECT_EQ(MainCard(), before);
  }
  // A folder without the record is not converted and gets none.
  OsFileDelete(Doc + "Main.LXB");
  EXPECT_FALSE(imputeddecl08a::TestHost().VeveChange("ImputedDecl07a", "ImputedDecl08a"));
  EXPECT_FALSE(OsFileExists(Doc + "Main.LXB"));
}

// A Section 2 sheet of each year: the activity's base yield and indicator, the monthly bases
// and the tax rounded to even, the six months of a quarter, K1 refilled, OKATO to 11, the
// calculator's values kept unshown.
TEST_F(TDecl08Test, Section2Sheets) {
  using namespace envd;
  const struct {
    const char *Name;
    const TD060Sheet0708Edition &Edition;
    const char *Base07, *Indicator07, *K1, *Beyond;
  } rows[] = {{"ImputedDecl08a", imputeddecl08a::Sheet2, "1800",
               "Площадь торгового зала (в квадратных метрах)", "1.081", "22"},
              {"ImputedDecl07a", imputeddecl07a::Sheet2, "9000", "Торговое место", "1.096", "17"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Name);
    TFormD060Sheet window(nullptr, "");
    TEFColLi_D060_2Of2008 s(window.PanelMain, window, r.Edition);
    TLxBase record;
    record.FieldSet("П2_1_Мес2", "3");
    record.FieldSet("П2_1_К2", "0.8");
    s.RowsLoad(record, 1);
    EXPECT_EQ(s.Value(s8K1) + " " + s.Value(s8K2) + " " + s.Value(2), std::string(r.K1) + " 1 643");
    s.RowSet(s8Activity, "7");
    EXPECT_EQ(s.Value(s8Activity) + " " + s.Value(s8Base), std::string("07 ") + r.Base07);
    std::string comment;
    s.RowCommentGet(s8Value3, comment);
    EXPECT_EQ(comment, r.Indicator07);
    s.RowSet(s8Activity, r.Beyond);
    EXPECT_EQ(s.Value(s8Base), "");
    // 1800 x 1.081 x 30 = 58374 a month, 175122 the quarter, tax 26268 (26268.3).
    s.RowSet(s8Activity, "09");
    s.CellSet(3, s8Base, "1800");
    s.CellSet(3, s8K1, "1.081");
    for (int v : {s8Value1, s8Value2, s8Value3})
      s.RowSet(v, "30");
    EXPECT_EQ(s.Value(s8Base1) + " " + s.Value(s8Base3), "58374 58374");
    EXPECT_EQ(s.Value(s8TaxBase) + " " + s.Value(s8Tax), "175122 26268");
    for (auto [base, tax] : {std::pair{"10", "2"}, {"30", "4"}, {"50", "8"}}) {
      s.RowSet(s8TaxBase, base);
      EXPECT_EQ(s.Value(s8Tax), tax) << base;
    }
    s.RowSet(s8BaseMonth2, "08");
    std::string months;
    for (int m : {s8Month1, s8Month2, s8Month3, s8BaseMonth1, s8BaseMonth2, s8BaseMonth3})
      months += s.Value(m);
    EXPECT_EQ(months, "070809070809");
    s.RowSet(s8K1, "");
    EXPECT_EQ(s.Value(s8K1), r.K1);
    s.RowSet(s8Okato, "45");
    EXPECT_EQ(s.Value(s8Okato), "45000000000");
    s.RowSet(s8Okato, "4538200000012");
    EXPECT_EQ(s.Value(s8Okato), "45382000000");
    TLxBase saved;
    s.RowsSave(saved, 1);
    EXPECT_EQ(saved.FieldGet("П2_1_Мес2", "") + " " + saved.FieldGet("П2_1_К2", ""), "3 0.8");
    EXPECT_EQ(saved.FieldGet("П2_1_1203", "") + " " + saved.FieldGet("П2_1_140", ""),
              s.Value(s8Base2) + " " + s.Value(s8Tax));
    EXPECT_EQ(saved.FieldGet("П2_1_Мес1", "?"), "?");
  }
}

// The form description and the sender of each year: the sender kind's rows, the document
// identifier from the payer's numbers, the correction number, the quarter handed on, the
// offices and telephones copied, and what each year's rows say.
TEST_F(TDecl08Test, DescriptionAndSender) {
  const struct {
    const char *Name;
    const fns::TDesc0708Edition &Description;
    int KppKind;
    const char *FormatFrom, *Program;
  } rows[] = {{"ImputedDecl08a", imputeddecl08a::Description, imputeddecl08a::SenderKppKind,
               "20.09.2007", "ТОЛМ: ImputedDecl08a (2011.10.04)"},
              {"ImputedDecl07a", imputeddecl07a::Description, imputeddecl07a::SenderKppKind,
               "19.12.2006", "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2007) (2008.09.03)"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Name);
    envd::TFormD060Sheet window(nullptr, "");
    fns::TEFColLi_Sender0708 f(window.PanelMain, window, r.KppKind);
    fns::TEFColLi_Desc0708 d(window.PanelMain, window, r.Description, f);
    TLxBase record;
    for (auto [k, v] : {std::pair{"Ф_Л", "2"},
                        {"Ф_ЮН", "ООО"},
                        {"Ф_КПП", "1"},
                        {"Ф_ОД", "x"},
                        {"Ф_РФ", "x"},
                        {"Ф_ФФ", "Иванов"},
                        {"Ф_ФНС", "7707"}})
      record.FieldSet(k, v);
    f.RowsLoad(record);
    EXPECT_EQ(f.Value(fns::f7OrgName) + f.Value(fns::f7KPP) + f.Value(fns::f7SenderJob) +
                  f.Value(fns::f7HeadSurname),
              "");
    EXPECT_EQ(f.Value(fns::f7Surname) + " " + f.Value(fns::f7OfficeTo), "Иванов 7707");
    f.RowSet(fns::f7Type, "1");
    EXPECT_EQ(f.Value(fns::f7Surname), "");
    EXPECT_EQ(f.RowKindGet(fns::f7KPP), r.KppKind);
    int payer = 0;
    f.OnPayerChanged = [&payer] { ++payer; };
    f.RowSet(fns::f7INN, "7707083893");
    f.RowSet(fns::f7KPP, "770701001");
    EXPECT_EQ(payer, 2);
    f.RowSet(fns::f7Name, "Иван");
    EXPECT_EQ(f.Value(fns::f7SenderName), "Иван");
    f.CellSet(3, fns::f7Tel, "1");
    f.RowSet(fns::f7SenderTel, "495-1234567");
    EXPECT_EQ(f.Value(fns::f7Tel), "495-1234567");

    d.Year = "2008";
    TLxBase empty;
    d.RowsLoad(empty);
    EXPECT_EQ(d.Value(fns::d7FormatFrom) + " | " + d.Value(fns::d7Program),
              std::string(r.FormatFrom) + " | " + r.Program);
    EXPECT_EQ(d.Value(fns::d7Quarter) + d.Value(fns::d7Period) + d.Value(fns::d7Kind), "0131");
    d.RowSet(fns::d7Number, "7");
    EXPECT_EQ(d.Value(fns::d7DocId), "7707083893**770701001200800000007");
    d.RowSet(fns::d7Number, "123456789");
    EXPECT_EQ(d.Value(fns::d7DocId).substr(25), "23456789");
    EXPECT_EQ(d.RowKindGet(fns::d7Correction), rkReadOnly);
    d.RowSet(fns::d7Kind, "3");
    EXPECT_EQ(d.RowKindGet(fns::d7Correction), rkDigits);
    d.RowSet(fns::d7Correction, "2");
    d.RowSet(fns::d7Kind, "1");
    EXPECT_EQ(d.Value(fns::d7Correction), "");
    int quarter = 0;
    d.OnQuarter = [&quarter](int Q) { quarter = Q; };
    d.RowSet(fns::d7Quarter, "03");
    EXPECT_EQ(quarter, 3);
    TLxBase saved;
    d.RowsSave(saved);
    EXPECT_EQ(saved.FieldGet("Д_п", "") + saved.FieldGet("Д_Н", ""), "03123456789");
    EXPECT_EQ(saved.FieldGet("Д_В", "") + "|" + saved.FieldGet("Д_в", "?"), "1|?");
  }
}

} // namespace
