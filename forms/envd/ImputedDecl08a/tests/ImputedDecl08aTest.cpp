// The 2007 and 2008 plug-ins' Section 2 sheets, host rows and kind conversions: the activities
// renumbered between the 2007 and 2008 lists with a review box for each sheet after the record is
// written, and K1 of the target year.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/ImputedDecl08a/Edition.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/envd/common/FormD060Of2010.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

#include "forms/envd/common/tests/Decl0708Fixture.h"

namespace {

using TDecl08Test = TDecl0708Fixture;

TEST_F(TDecl08Test, HostRows) {
  const std::pair<THostOf, const char *> rows[] = {{imputeddecl08a::TestHost, "20111004"},
                                                   {imputeddecl07a::TestHost, "20080903"}};
  for (auto [host, version] : rows) {
    const kit::THostEdition &e = host().Edition();
    EXPECT_EQ(e.Version, version);
    EXPECT_EQ(e.Rules.Orgs, kit::TOrgsGeneration::Older);
    EXPECT_EQ(e.Rules.VersionLine, kit::TVersionLine::None);
    // The year never goes back to the register.
    EXPECT_EQ(e.Rules.SlotsBack,
              (std::vector<TDocValue>{dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}));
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

// The 2008 module as the register finds it: its kind change, and no setters of the system,
// address data or system modules folders.
TEST_F(TDecl08Test, EntryPointsOfImputedDecl08a) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl08a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  entries.insert(entries.end(), {"VeveChangePossible", "VeveChange"});
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(true)), "");
}

// The 2007 module as the register finds it: its kind change, and no setters of the system,
// address data or system modules folders.
TEST_F(TDecl08Test, EntryPointsOfImputedDecl07a) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl07a"));
  std::vector<const char *> entries = EntriesOrgs07a();
  entries.insert(entries.end(), {"VeveChangePossible", "VeveChange"});
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(true)), "");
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

// Section 3 halves the tax at most, whatever line 040 is typed as; a 3.1 part shares line 050
// by its OKATO code's base (an empty total base counts as 1) and hands the share to Section 1.
TEST_F(TDecl08Test, Section3AndShares) {
  using namespace envd;
  envd::TFormD060Sheet window(nullptr, "");
  TEFColLi_D060_3Of2008 s3(window.PanelMain, window, imputeddecl08a::Declaration.Lists);
  int payable = 0;
  s3.OnPayable = [&payable] { ++payable; };
  TLxBase empty;
  s3.RowsLoad(empty);
  const struct {
    const char *Tax, *Contributions, *Benefits, *Typed, *Reduction, *Payable;
  } rows[] = {{"10001", "3000", "4000", nullptr, "5000", "5001"},
              {"10000", "1000", "2000", nullptr, "3000", "7000"},
              {"10000", "", "", "9999", "5000", "5000"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Tax);
    s3.RowSet(t3Tax, r.Tax);
    s3.RowSet(t3Contributions, r.Contributions);
    s3.RowSet(t3Benefits, r.Benefits);
    if (r.Typed)
      s3.RowSet(t3Reduction, r.Typed);
    EXPECT_EQ(s3.Value(t3Reduction) + " " + s3.Value(t3Payable),
              std::string(r.Reduction) + " " + r.Payable);
  }
  EXPECT_GT(payable, 0);
  TLxBase saved;
  s3.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("П3_40", "") + " " + saved.FieldGet("П3_50", ""), "5000 5000");

  TEFColLi_D060_T1Of2008 t1(window.PanelMain, window, imputeddecl08a::Declaration.Lists);
  TEFColLi_D060_T3 t3(window.PanelMain, window, imputeddecl08a::Declaration.Lists);
  t1.RowsLoad(empty, 2);
  t3.RowsLoad(empty, 2);
  t1.OnOkato = [&t3](const std::string &Okato) { t3.RowSet(t31Okato, D060Okato(Okato)); };
  t3.Payable = [] { return 75; };
  t3.OnTax = [&t1](const std::string &Tax) { t1.RowSet(1, Tax); };
  t1.RowSet(0, "45");
  EXPECT_EQ(t3.Value(t31Okato), "45000000000");
  t3.RowSet(t31Base, "3");
  EXPECT_EQ(t3.Value(t31Tax) + " " + t1.Value(1), "225 225");
  t3.RowSet(t31AllBase, "500");
  t3.RowSet(t31Base, "200");
  EXPECT_EQ(t1.Value(1), "30");
  t3.RowsSave(saved, 2);
  EXPECT_EQ(saved.FieldGet("П31_2_10", "") + " " + saved.FieldGet("П31_2_40", ""),
            "45000000000 30");
}

// Line 050 of Section 3 changed in the editor: every tax sheet's Section 3.1 line 040 and its
// Section 1 tax follow, its line in the list shows the new tax, and the sheet the user had
// selected stays selected.
TEST_F(TDecl08Test, PayableSharedOverEveryTaxSheet) {
  using namespace envd;
  const struct {
    const TD060Of2008Edition &Edition;
    THostOf Host;
    const char *Year;
  } rows[] = {{imputeddecl08a::Declaration, imputeddecl08a::TestHost, "2008"},
              {imputeddecl07a::Declaration, imputeddecl07a::TestHost, "2007"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Year);
    TDocValues values = {"ЕНВД", "", r.Year, "3: 03", "1", "20081015", "1"};
    TD060Use use;
    TFormD060Of2008 w(r.Host(), use, values, r.Edition);
    TLxBase record;
    w.ListsLoad(record);
    w.OnValuesIn(values);
    while (w.Tax->Count() < 3)
      w.Tax->SheetAppend();
    const char *const bases[] = {"200", "300", "500"};
    for (int i = 0; i < 3; ++i) {
      w.SheetT1(i).RowSet(0, StrOfInt(45 + i));
      w.SheetT3(i).RowSet(t31AllBase, "1000");
      w.SheetT3(i).RowSet(t31Base, bases[i]);
    }
    w.Tax->LinesRebuild();
    w.Tax->LineSelect(1);
    w.List3->RowSet(t3Tax, "10000");
    std::vector<std::string> got;
    for (int i = 0; i < 3; ++i) {
      std::string cell;
      w.Tax->CellTextGet(3, i, cell, "");
      got.push_back(w.SheetT3(i).Value(t31Tax) + " " + w.SheetT1(i).Value(1) + " " + cell);
    }
    EXPECT_EQ(got, (TList{"2000 2000 2000", "3000 3000 3000", "5000 5000 5000"}));
    EXPECT_EQ(w.Tax->LineSelected(), 1);
  }
}

// The editor of each year over the host: a new declaration with one sheet of each and 32
// indicators, the card claimed while open, a second Section 2 sheet added through its window
// (the tax sheets rebuilt, one an OKATO code, line 050 shared by base), the check of the year,
// the declaration written and every key read back, the register's values back.
TEST_F(TDecl08Test, EditorOverHost) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ФНС", "7702"}, {"ОКВЭД", "52.11"}});
  const struct {
    THostOf Host;
    const char *Year, *Bases, *Taxes, *Shares;
    bool Checked;
  } rows[] = {{imputeddecl08a::TestHost, "2008", "48645 24324", "10946 9946", "6631 3315", true},
              {imputeddecl07a::TestHost, "2007", "49320 24660", "11097 10097", "6731 3366", false}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Year);
    TDocValues values = {"ЕНВД", ref, r.Year, "3: 02", "3: 1", "20080715", "7"};
    std::vector<std::string> boxes;
    User()
        .In("FormD060")
        .Then([&](QDialog *D) {
          auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
          using namespace envd;
          EXPECT_EQ(Counter(ref, "В"), "1");
          EXPECT_EQ(QtToCp(w.EditFirm->text()), "Иванов Иван Иванович");
          EXPECT_EQ(w.ListF->Value(fns::f7Type) + w.ListF->Value(fns::f7INN), "2500100732259");
          EXPECT_EQ(w.Part2->Count() + w.Tax->Count(), 2);
          EXPECT_EQ(w.List0->Value(fns::d7Count), "32");
          EXPECT_EQ(w.List0->Value(fns::d7Quarter) + w.List0->Value(fns::d7Correction), "021");
          EXPECT_EQ(w.Sheet2(0).Value(s8Month1), "04");
          for (auto [row, v] : {std::pair{s8Activity, "01"}, {s8Okato, "45"}, {s8Value1, "2"}})
            w.Sheet2(0).RowSet(row, v);
          for (int row : {s8Value2, s8Value3})
            w.Sheet2(0).RowSet(row, "2");
          w.List1->RowSet(0, "18210502000021000110");
          ClickButton(D, "BitBtnPart2Add");
          EXPECT_EQ(w.Tax->Count(), 2);
          EXPECT_EQ(w.List0->Value(fns::d7Count), "58");
          w.List3->RowSet(t3Contributions, "1000");
          EXPECT_EQ(w.List3->Value(t3Tax) + " " + w.List3->Value(t3Payable), r.Taxes);
          EXPECT_EQ(w.SheetT1(0).Value(1) + " " + w.SheetT1(1).Value(1), r.Shares);
          EXPECT_FALSE(w.BitBtnTaxDel->isEnabled() && w.Tax->Count() < 2);
          ClickButton(D, "BitBtnOK");
        })
        .In("FormD060Sheet")
        .Then([](QDialog *D) {
          auto &sheet = static_cast<envd::TFormD060Sheet &>(*D);
          EXPECT_EQ(sheet.List->Value(envd::s8Month3), "06");
          for (auto [row, v] : {std::pair{envd::s8Activity, "01"},
                                {envd::s8Okato, "46"},
                                {envd::s8Value1, "1"},
                                {envd::s8Value2, "1"},
                                {envd::s8Value3, "1"}}) {
            sheet.List->ValueEditBegin(3, row);
            sheet.List->RowSet(row, v);
          }
          ClickButton(D, "BitBtnOK");
        });
    if (r.Checked)
      User().In("Внимание!").Then([&boxes](QDialog *B) {
        boxes.push_back(BoxText(B));
        B->done(mrCancel); // "Оставить так"
      });
    ASSERT_TRUE(r.Host().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(Counter(ref, "В"), "");
    if (r.Checked) {
      EXPECT_EQ(boxes, (TList{"\r\"Код бюджетной классификации\" для " + std::string(r.Year) +
                              " года\rдолжен быть \"18210502020021000110\"!\r"}));
    }
    EXPECT_EQ(values[dvPeriod] + "|" + values[dvStatus] + "|" + values[dvDate] + "|" +
                  values[dvNumber],
              "3: 02|3: 1|20080715|7");
    TCard card = MainCard();
    EXPECT_EQ(card["П2Ч"] + card["П31Ч"], "22");
    EXPECT_EQ(card["П2_0_100"] + " " + card["П2_1_100"], r.Bases);
    EXPECT_EQ(card["П1_1_20"] + " " + card["П31_1_10"], "46000000000 46000000000");
    EXPECT_EQ(card["П31_0_30"] + " " + card["П31_1_30"], r.Bases);
    EXPECT_EQ(card["П1_0_30"] + " " + card["П1_1_30"], r.Shares);
    EXPECT_EQ(card["Ф_ИНН"] + card["Д_Н"], "5001007322597");

    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
      EXPECT_EQ(w.SheetT3(1).Value(envd::t31Base), card["П31_1_30"]);
      EXPECT_EQ(w.List0->Value(fns::d7Count), "58");
      ClickButton(D, "BitBtnOK");
    });
    if (r.Checked)
      User().In("Внимание!").Answer(mrCancel);
    ASSERT_TRUE(r.Host().Execute(values));
    TCard again = MainCard();
    again.erase("Д_ИФ");
    card.erase("Д_ИФ");
    EXPECT_EQ(again, card);
    OsFileDelete(Doc + "Main.LXB");
  }
}

// A converted declaration (the mark set) opens with its tax sheets rebuilt from Section 2 in
// place of the stored ones, and loses the mark when saved; an empty budget code fails the 2008
// check, never the 2007 one.
TEST_F(TDecl08Test, ConvertedOpensRebuiltAndCheck) {
  for (THostOf host : Hosts) {
    const bool y08 = host == Hosts[0];
    SCOPED_TRACE(y08 ? "2008" : "2007");
    ASSERT_NO_FATAL_FAILURE(MainWrite({{"~ПЕРЕРАСЧЕТ!", "1"},
                                       {"П2Ч", "1"},
                                       {"П2_0_10", "01"},
                                       {"П2_0_30", "45000000000"},
                                       {"П2_0_503", "1"},
                                       {"П2_0_603", "1"},
                                       {"П2_0_703", "1"},
                                       {"П2_0_80", "1.081"},
                                       {"П31Ч", "3"},
                                       {"П1_2_20", "99"}}));
    TDocValues values = {"ЕНВД", "", "2008", "3: 01", "1", "20080415", "1"};
    std::vector<std::string> boxes;
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
      EXPECT_EQ(w.Tax->Count(), 1);
      EXPECT_EQ(w.SheetT1(0).Value(0), "45000000000");
      // 7500 x 1.081 = 8107.5, to even.
      EXPECT_EQ(w.Sheet2(0).Value(envd::s8Base1), "8108");
      if (y08) {
        User().In("Внимание!").Then(Note(boxes));
        EXPECT_FALSE(w.CheckDeclaration());
        w.List1->RowSet(0, "18210502020021000110");
      }
      EXPECT_TRUE(w.CheckDeclaration());
      ClickButton(D, "BitBtnOK");
    });
    ASSERT_TRUE(host().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(boxes, y08 ? TList{"\rКод бюджетной классификации\rдолжен быть указан обязательно!\r"}
                         : TList{});
    TCard card = MainCard();
    // The stored sheet beyond "П31Ч" stays unread.
    EXPECT_EQ(card["~ПЕРЕРАСЧЕТ!"] + "|" + card["П1_2_20"], "|99");
    EXPECT_EQ(card["П31Ч"] + " " + card["П1_0_20"] + " " + card["П2_0_1103"], "1 45000000000 8108");
    OsFileDelete(Doc + "Main.LXB");
  }
}

// The tax sheets in the window: the only one cannot be deleted; a cancelled edit of both parts
// is undone; the file identifier follows the payer's numbers and the clock.
TEST_F(TDecl08Test, TaxSheetsAndIdentifier) {
  using namespace envd;
  StampNowFix([] { return std::string("20080715103000"); });
  TDocValues values = {"ЕНВД", "", "2008", "3: 01", "1", "20080415", "1"};
  TD060Use use;
  TFormD060Of2008 w(imputeddecl08a::TestHost(), use, values, imputeddecl08a::Declaration);
  TLxBase record;
  w.ListsLoad(record);
  w.Tax->LineSelect(0);
  EXPECT_FALSE(w.Tax->DeleteAllowed());
  int key = Qt::Key_Delete;
  w.Tax->ListBoxKeyDown(key, Qt::NoModifier);
  EXPECT_EQ(w.Tax->Count(), 1);
  w.SheetT1(0).RowSet(0, "45");
  w.SheetT3(0).CellSet(3, t31Base, "7");
  User()
      .In("FormD060Sheet")
      .Then([](QDialog *D) {
        auto &sheet = static_cast<TFormD060Sheet &>(*D);
        ASSERT_TRUE(sheet.PageControl1 && sheet.List2);
        EXPECT_EQ(sheet.PageControl1->count(), 2);
        EXPECT_EQ(QtToCp(sheet.PanelButtons->toolTip()), "Кнопки завершения");
        // Each page's list starts on its first line when the page is shown.
        sheet.List2->RowSelect(2);
        sheet.List->RowSelect(1);
        ASSERT_EQ(sheet.List2->RowSelected() * sheet.List->RowSelected(), 2);
        sheet.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(sheet.List2->RowSelected(), 0);
        sheet.List->RowSelect(1);
        sheet.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(sheet.List->RowSelected(), 0);
        sheet.List->ValueEditBegin(3, 0);
        sheet.List->RowSet(0, "46");
        sheet.List2->RowSet(t31Base, "9");
        ClickButton(D, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrCancel);
  w.Tax->SheetEdit();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(w.SheetT1(0).Value(0) + " " + w.SheetT3(0).Value(t31Okato) + " " +
                w.SheetT3(0).Value(t31Base),
            "45000000000 45000000000 7");

  w.ListF->RowSet(fns::f7INN, "7707083893");
  EXPECT_EQ(w.List0->Value(fns::d7FileId), "7707083893" + std::string(11, '*') + "20080715103000");
  w.ListF->RowSet(fns::f7KPP, "770701001");
  EXPECT_EQ(w.List0->Value(fns::d7FileId), "7707083893**77070100120080715103000");
  StampNowFix({});
}

// The 2006 to 2008 sheet windows open centred on the screen, not over a declaration window
// the user moved off the centre.
TEST_F(TDecl08Test, SheetWindowCentredOnScreen) {
  using namespace envd;
  TDocValues values = {"ЕНВД", "", "2008", "3: 01", "1", "20080415", "1"};
  TD060Use use;
  TFormD060Of2008 w(imputeddecl08a::TestHost(), use, values, imputeddecl08a::Declaration);
  TLxBase record;
  w.ListsLoad(record);
  w.show();
  w.setGeometry(0, 0, 900, 700);
  QPoint at;
  User().In("FormD060Sheet").Then([&at](QDialog *D) {
    at = D->pos();
    ClickButton(D, "BitBtnCancel");
  });
  w.Part2->RowSelect(0);
  ClickButton(&w, "BitBtnPart2Edit");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(at, QPoint(screen.x() + (screen.width() - 600) / 2,
                       screen.y() + (screen.height() - 480) / 2));
}

// The window of an edition over an empty declaration of the quarter, shown.
struct TShownWindow {
  TShownWindow(const envd::TD060Of2008Edition &E, const char *Quarter, const char *Date)
      : Values{"ЕНВД", "", "2008", Quarter, "1", Date, "1"},
        W(imputeddecl08a::TestHost(), Use, Values, E) {
    TLxBase record;
    W.ListsLoad(record);
    W.show();
  }
  TDocValues Values;
  TD060Use Use;
  envd::TFormD060Of2008 W;
};

// A sheet added after the quarter row was emptied starts on the quarter's default "01", as the
// sheets' months do when the row is emptied, not on month "-2".
TEST_F(TDecl08Test, SheetAddedWithQuarterEmptied) {
  using namespace envd;
  for (const TD060Of2008Edition *e : {&imputeddecl08a::Declaration, &imputeddecl07a::Declaration}) {
    SCOPED_TRACE(e == &imputeddecl08a::Declaration ? "2008" : "2007");
    TShownWindow shown(*e, "3: 03", "20081015");
    TFormD060Of2008 &w = shown.W;
    w.List0->ValueEditBegin(3, fns::d7Quarter);
    w.List0->RowSet(fns::d7Quarter, "");
    EXPECT_EQ(w.Sheet2(0).Value(s8Month1), "01");
    std::string months;
    User().In("FormD060Sheet").Then([&months](QDialog *D) {
      auto &sheet = static_cast<TFormD060Sheet &>(*D);
      for (int m : {s8Month1, s8Month2, s8Month3})
        months += sheet.List->Value(m) + " ";
      ClickButton(D, "BitBtnCancel");
    });
    ClickButton(&w, "BitBtnPart2Add");
    EXPECT_EQ(months, "01 02 03 ");
    EXPECT_EQ(User().Pending(), 0u);
  }
}

// A cancelled sheet edit leaves the country code and K2 emptied before it empty: their defaults
// "643" and "1" do not come back, and the tax base is not recomputed from them.
TEST_F(TDecl08Test, CancelledEditKeepsEmptiedValues) {
  using namespace envd;
  for (const TD060Of2008Edition *e : {&imputeddecl08a::Declaration, &imputeddecl07a::Declaration}) {
    SCOPED_TRACE(e == &imputeddecl08a::Declaration ? "2008" : "2007");
    TShownWindow shown(*e, "3: 01", "20080415");
    TFormD060Of2008 &w = shown.W;
    TEFColLi_D060_2Of2008 &s = w.Sheet2(0);
    s.RowSet(s8Activity, "03");
    for (int m : {s8Value1, s8Value2, s8Value3})
      s.RowSet(m, "2");
    s.RowSet(s8K2, "");
    s.RowSet(2, "");
    ASSERT_EQ(s.Value(s8TaxBase), "0");
    User()
        .In("FormD060Sheet")
        .Then([](QDialog *D) {
          auto &sheet = static_cast<TFormD060Sheet &>(*D);
          sheet.List->ValueEditBegin(3, s8Value1);
          sheet.List->RowSet(s8Value1, "5");
          ClickButton(D, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrCancel);
    w.Part2->RowSelect(0);
    ClickButton(&w, "BitBtnPart2Edit");
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(w.Sheet2(0).Value(2), "");
    EXPECT_EQ(w.Sheet2(0).Value(s8K2), "");
    EXPECT_EQ(w.Sheet2(0).Value(s8Value1), "2");
    EXPECT_EQ(w.Sheet2(0).Value(s8TaxBase), "0");
    EXPECT_EQ(w.Sheet2(0).Value(s8Tax), "0");
  }
}

} // namespace

namespace {

// The 2007 and 2008 windows: the organisation's card gives the document number too, the sheet
// lists carry their buttons on a bar right of the list, and a tab shown starts its list on the
// first line.
TEST_F(TDecl08Test, CardNumberAndSheetButtonsBar) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ДН", "15"}});
  const auto rightOf = [](QWidget *Panel, QPushButton *Button) {
    QLayout *page = Panel->parentWidget()->layout();
    QLayout *row = page->itemAt(page->count() - 1)->layout();
    return row && row->itemAt(0)->widget() == Panel && row->itemAt(1)->layout() &&
           row->itemAt(1)->layout()->indexOf(Button) == 0;
  };
  for (THostOf host : {imputeddecl08a::TestHost, imputeddecl07a::TestHost}) {
    TDocValues values = {"ЕНВД", ref, "2008", "3: 02", "1", "20080715", "7"};
    std::string number;
    bool right = false;
    int first = -1;
    QSize least;
    User().In("FormD060").Then([&](QDialog *D) {
      auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
      w.FirmFill(true);
      number = w.List0->Value(fns::d7Number);
      right = rightOf(w.Panel2, w.BitBtnPart2Add) && rightOf(w.PanelT, w.BitBtnTaxAdd);
      w.List3->LineSelect(3);
      w.PageControl1->setCurrentIndex(4);
      first = w.List3->LineSelected();
      least = w.minimumSize();
      w.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(host().Execute(values));
    EXPECT_EQ(number, "15");
    EXPECT_TRUE(right);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(least, QSize(480, 400));
  }
}

// The Section 2 sheet window opens on its list, and Tab runs from the list through its notes to
// the bar as it stands: "Расчет К2", "Сохранить", "Отменить".
TEST_F(TDecl08Test, SheetWindowTabOrder) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  TDocValues values = {"ЕНВД", ref, "2008", "3: 02", "1", "20080715", "7"};
  std::string seen;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
        w.PageControl1->setCurrentIndex(3);
        w.Part2->RowSelect(0);
        ClickButton(D, "BitBtnPart2Edit");
        w.Modified = false;
        ClickButton(D, "BitBtnCancel");
      })
      .In("FormD060Sheet")
      .Then([&](QDialog *D) {
        auto &sheet = static_cast<envd::TFormD060Sheet &>(*D);
        QApplication::processEvents();
        seen = sheet.focusWidget() == sheet.List->ListBox ? "list:" : "other:";
        for (const std::string &name : WindowDump(D).TabOrder)
          seen += " " + name;
        ClickButton(D, "BitBtnCancel");
      });
  EXPECT_FALSE(imputeddecl08a::TestHost().Execute(values));
  EXPECT_EQ(seen, "list: PanelMainLxColLiListBox PanelMainLxEFColLiNameMemo "
                  "PanelMainLxEFColLiCommentMemo BitBtnK2 BitBtnOK BitBtnCancel");
}

// A card is an organisation for the type "0" and a person for "1", as texts: any other answer
// ("", "00", "01", "2") is neither, and a person's sender keeps its kind, its surname and gets
// no organisation's KPP, in both editions.
TEST_F(TDecl08Test, CardTypeTakenAsItsText) {
  const std::string ref = CardAdd("Ромашка");
  const struct {
    const char *Type, *Seen;
  } cases[] = {{"0", "1|770101001|"}, {"1", "2||"},        {"", "2||Иванов"},
               {"00", "2||Иванов"},   {"01", "2||Иванов"}, {"2", "2||Иванов"}};
  for (const auto &c : cases) {
    CardFieldsSet(ref, {{"Тип", c.Type}});
    for (THostOf host : {imputeddecl08a::TestHost, imputeddecl07a::TestHost}) {
      SCOPED_TRACE(std::string(c.Type) + (host == imputeddecl08a::TestHost ? " 08a" : " 07a"));
      TDocValues values = {"ЕНВД", ref, "2008", "3: 02", "1", "20080715", "7"};
      std::string seen;
      User().In("FormD060").Then([&](QDialog *D) {
        auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
        w.ListF->RowSet(fns::f7Type, "2");
        w.ListF->RowSet(fns::f7KPP, "");
        w.ListF->RowSet(fns::f7Surname, "Иванов");
        w.FirmFill(true);
        seen = w.ListF->Value(fns::f7Type) + "|" + w.ListF->Value(fns::f7KPP) + "|" +
               w.ListF->Value(fns::f7Surname);
        EXPECT_EQ(w.ListF->Value(fns::f7INN), "7701234567");
        w.Modified = false;
        ClickButton(D, "BitBtnCancel");
      });
      EXPECT_FALSE(host().Execute(values));
      EXPECT_EQ(seen, c.Seen);
      OsFileDelete(Doc + "Main.LXB");
    }
  }
}

} // namespace

namespace {

// A sheet's window opens centred on the screen, as the editor does, also when the editor stands
// elsewhere: the Section 2 sheet and the tax-calculation sheet of each edition.
TEST_F(TDecl08Test, SheetWindowsCentredOnTheScreen) {
  for (THostOf host : {imputeddecl08a::TestHost, imputeddecl07a::TestHost}) {
    TDocValues values = {"ЕНВД", "", "2008", "3: 02", "1", "20080715", "7"};
    std::vector<QPoint> seen;
    QPoint centre;
    const auto sheetSeen = [&seen, &centre](QDialog *D) {
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      centre = QPoint(screen.x() + (screen.width() - D->width()) / 2,
                      screen.y() + (screen.height() - D->height()) / 2);
      seen.push_back(D->pos());
      ClickButton(D, "BitBtnCancel");
    };
    User().In("FormD060").Then([](QDialog *D) {
      D->move(0, 0);
      auto &w = static_cast<envd::TFormD060Of2008 &>(*D);
      w.Part2->LineSelect(0);
      ClickButton(D, "BitBtnPart2Edit");
      w.Tax->LineSelect(0);
      ClickButton(D, "BitBtnTaxEdit");
      w.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    User().In("FormD060Sheet").Then(sheetSeen).In("FormD060Sheet").Then(sheetSeen);
    EXPECT_FALSE(host().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(seen, (std::vector<QPoint>{centre, centre}));
  }
}

} // namespace
