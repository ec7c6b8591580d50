// The 2004 declaration's window over the host and its lists: the description's defaults, identifier
// and correction row, the budget code's kind; Sections 2 and 2.1 with K1 from the land values, the
// cascade from either list through the monthly bases, the total and the tax into Section 3, the
// codes and months.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/envd/ImputedDecl04c/D043Rtf.h"
#include "forms/envd/ImputedDecl04c/Edition.h"
#include "forms/envd/ImputedDecl04c/FormD043.h"
#include "forms/envd/ImputedDecl04c/Lists.h"
#include "forms/envd/ImputedDecl04c/Section2.h"
#include "forms/envd/common/D060Sheets.h"
#include "forms/fns/common/SenderList05.h"
#include "forms/fns/common/TaxFlatFile.h"
#include "forms/fns/common/tests/ActivationOrder.h"
#include "forms/fns/common/tests/DeclPrintCheck.h"
#include "forms/fns/common/tests/FileIdNotesCheck.h"
#include "forms/fns/common/tests/OlderListsWait.h"
#include "framework/output/EFFile.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace imputeddecl04c {
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}
} // namespace imputeddecl04c

namespace {

using namespace imputeddecl04c;

// The pair of lists of one window, loaded from an empty record, the tax that reaches Section 3.
struct TPair {
  TPair() {
    S2.Section21 = &S21;
    S21.Section2 = &S2;
    S2.OnTax = [this](const std::string &T) { Tax = T; };
    TLxBase record;
    S2.RowsLoad(record);
    S21.RowsLoad(record);
  }
  envd::TFormD060Sheet Window{nullptr, ""};
  TEFColLi_D043_2 S2{Window.PanelMain, Window};
  TEFColLi_D043_21 S21{Window.PanelMain, Window};
  std::string Tax = "-";
};

// Коф and Ком give K1 half up to three decimals, trailing zeros dropped, "1" for nothing; a Ком
// of -1000 divides by nothing and K1 stays.
TEST(ImputedDecl04cSection21, K1FromLand) {
  const struct {
    const char *Land, *LandMax, *K1;
  } rows[] = {{"500", "2000", "0.5"}, {"", "", "1"},          {"1234", "0", "2.234"},
              {"0", "2000", "0.333"}, {"1", "1000", "0.501"}, {"-1000", "5", "1"},
              {"-1500", "0", "-0.5"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.Land) + " " + r.LandMax);
    TPair p;
    p.S21.CellSet(3, s21Land, r.Land);
    p.S21.RowSet(s21LandMax, r.LandMax);
    EXPECT_EQ(p.S21.Value(s21K1), r.K1);
    EXPECT_EQ(p.S2.Value(s2K1), r.K1);
  }
  TPair p;
  p.S21.RowSet(s21K1, "0.7");
  p.S21.CellSet(3, s21Land, "5");
  p.S21.RowSet(s21LandMax, "-1000");
  EXPECT_EQ(p.S21.Value(s21K1) + " " + p.S2.Value(s2K1), "0.7 0.7");
  // A typed K1 is written by the same rule: "0" and empty are "1", "1.2345" half up.
  for (auto [typed, shown] : {std::pair{"0", "1"}, {"", "1"}, {"1.2345", "1.235"}}) {
    p.S21.RowSet(s21K1, typed);
    EXPECT_EQ(p.S21.Value(s21K1), shown) << typed;
  }
}

// An activity chosen in Section 2.1 reaches Section 2 and its base yield; an indicator runs on
// through the monthly base, the total and the tax to even into Section 3.
TEST(ImputedDecl04cSection2, Cascade) {
  TPair p;
  p.S21.RowSet(s21Activity, "5");
  EXPECT_EQ(p.S2.Value(s2Activity) + " " + p.S2.Value(s2Base), "05 9000");
  p.S2.RowSet(s2Activity, "1");
  EXPECT_EQ(p.S2.Value(s2Base) + " " + p.S21.Value(s21Activity), "7500 01");
  p.S2.RowSet(s2Value1, "2");
  EXPECT_EQ(p.S2.Value(s2Base1) + " " + p.S2.Value(s2TaxBase) + " " + p.S2.Value(s2Tax),
            "15000 15000 2250");
  EXPECT_EQ(p.Tax, "2250");
  p.S2.RowSet(s2Value2, "2.5");
  EXPECT_EQ(p.S2.Value(s2Base2) + " " + p.S2.Value(s2TaxBase), "18750 33750");
  // K1 from the land: every month again.
  p.S21.CellSet(3, s21Land, "500");
  p.S21.RowSet(s21LandMax, "2000");
  EXPECT_EQ(p.S2.Value(s2Base1) + " " + p.S2.Value(s2Base2) + " " + p.Tax, "7500 9375 2531");
  // A base yield typed by hand gives way to the activity's.
  p.S2.RowSet(s2Base, "100");
  p.S2.RowSet(s2Activity, "11");
  EXPECT_EQ(p.S2.Value(s2Base), "4000");
  // The tax at 15 % to even; codes from numbers.
  for (auto [base, tax] : {std::pair{"110", "16"}, {"130", "20"}, {"1001", "150"}}) {
    p.S2.RowSet(s2TaxBase, base);
    EXPECT_EQ(p.S2.Value(s2Tax), tax) << base;
  }
  for (auto [typed, code] : {std::pair{"3", "03"}, {"0", ""}, {"123", "23"}}) {
    p.S2.RowSet(s2Number, typed);
    EXPECT_EQ(p.S2.Value(s2Number) + "|" + p.S21.Value(s21Number), std::string(code) + "|" + code);
  }
  // Any month row sets the six to its quarter's months.
  p.S2.RowSet(s2BaseMonth2, "05");
  std::string months;
  for (int r : {s2Month1, s2Month2, s2Month3, s2BaseMonth1, s2BaseMonth2, s2BaseMonth3})
    months += p.S2.Value(r);
  EXPECT_EQ(months, "040506040506");
}

// The keys as the record holds them; a stored result stays on loading; the base yields by code.
TEST(ImputedDecl04cSection2, KeysAndLoading) {
  TPair p;
  TLxBase record;
  record.FieldSet("П2_40", "7500");
  record.FieldSet("П2_503", "2");
  record.FieldSet("П2_1203", "99");
  record.FieldSet("П21_30", "500");
  p.S2.RowsLoad(record);
  p.S21.RowsLoad(record);
  EXPECT_EQ(p.S2.Value(s2Base1) + " " + p.S2.Value(3) + " " + p.S2.Value(s2K3), "99 643 1");
  EXPECT_EQ(p.S21.Value(s21K1), "");
  p.S2.RowSet(7, "Москва");
  p.S21.RowSet(s21LandMax, "1000");
  TLxBase saved;
  p.S2.RowsSave(saved);
  p.S21.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("П2_304", "") + " " + saved.FieldGet("П2_80", "") + " " +
                saved.FieldGet("П21_50", "") + " " + saved.FieldGet("П2_1203", ""),
            "Москва 0.75 0.75 11250");
  EXPECT_EQ(saved.FieldGet("П2_300", ""), "643");
  for (auto [code, yield] :
       {std::pair{0, 7500}, {2, 7500}, {3, 12000}, {5, 9000}, {9, 50}, {11, 4000}, {12, 7500}})
    EXPECT_EQ(D043BaseYield(code), yield) << code;
}

// A new description's defaults and constants; the document identifier from the payer's numbers,
// the year and the number; the correction row by the kind; the format's end date starts as the
// constant at every load whatever is stored, and a date typed over it is saved.
TEST(ImputedDecl04cLists, Description) {
  envd::TFormD060Sheet window(nullptr, "");
  fns::TEFColLi_Sender05 sender(window.PanelMain, window);
  fns::TEFColLi_Desc0708 d(window.PanelMain, window, Description, sender);
  d.Year = "2004";
  TLxBase record;
  sender.RowsLoad(record);
  d.RowsLoad(record);
  std::string shown;
  for (int r : std::initializer_list<int>{fns::d7Kind, fns::d7Period, fns::d7Quarter, d4Place, 10,
                                          11, fns::d7FormatTo, 19})
    shown += d.Value(r) + " ";
  EXPECT_EQ(shown, "1 3 04 310 3.00003 01.11.2004 17.01.2006 35 ");
  EXPECT_EQ(d.Value(fns::d7Correction) + "|" + d.Value(fns::d7DocId),
            "|" + std::string(21, '*') + "200400000000");
  EXPECT_EQ(d.RowKindGet(fns::d7Correction), rkReadOnly);
  sender.RowSet(fns::f5INN, "7707083893");
  sender.RowSet(fns::f5KPP, "770701001");
  d.RowSet(fns::d7Number, "12");
  EXPECT_EQ(d.Value(fns::d7DocId), "7707083893**770701001200400000012");
  sender.RowSet(fns::f5Type, "2");
  sender.RowSet(fns::f5INN, "500100732259");
  d.RowSet(fns::d7Number, "123456789");
  EXPECT_EQ(d.Value(fns::d7DocId), "500100732259*********200423456789");
  d.RowSet(fns::d7Kind, "3");
  EXPECT_EQ(d.RowKindGet(fns::d7Correction), rkDigits);
  d.RowSet(fns::d7Correction, "2");
  d.RowSet(fns::d7Kind, "1");
  EXPECT_EQ(d.Value(fns::d7Correction) + "|" + std::to_string(d.RowKindGet(fns::d7Correction)),
            "|0");

  TLxBase stored;
  stored.FieldSet("Д_ФК", "31.12.2005");
  stored.FieldSet("Д_М", "320");
  d.RowsLoad(stored);
  EXPECT_EQ(d.Value(fns::d7FormatTo) + " " + d.Value(d4Place), "17.01.2006 320");
  EXPECT_EQ(d.RowKindGet(fns::d7FormatTo), rkDate);
  d.RowSet(fns::d7FormatTo, "31.12.2005");
  TLxBase saved;
  d.RowsSave(saved);
  EXPECT_EQ(saved.FieldGet("Д_ФК", "") + " " + saved.FieldGet("Д_М", "") + " " +
                saved.FieldGet("Д_п", ""),
            "31.12.2005 320 04");
}

// The budget code is a choice while empty and typed once given.
TEST(ImputedDecl04cLists, Section1Code) {
  envd::TFormD060Sheet window(nullptr, "");
  TEFColLi_D043_1 s(window.PanelMain, window);
  TLxBase record;
  s.RowsLoad(record);
  EXPECT_EQ(s.RowKindGet(0), rkChoice);
  s.RowSet(0, "18210502000021000110");
  EXPECT_EQ(s.RowKindGet(0), rkDigits);
  s.RowSet(0, "");
  EXPECT_EQ(s.RowKindGet(0), rkChoice);
  record.FieldSet("П1_10", "18210502000011000110");
  s.RowsLoad(record);
  EXPECT_EQ(s.RowKindGet(0), rkDigits);
}

// Section 3: the contributions counted up to half the tax (halves to even), the payable less the
// own benefits, none below zero; a payable above zero reaches Section 1's line 030. The cascade
// from a Section 2 indicator ends there.
TEST(ImputedDecl04cLists, Section3) {
  const struct {
    const char *Tax, *Contributions, *BenefitsOwn, *Counted, *Payable;
  } rows[] = {{"1000", "300", "100", "300", "600"},
              {"1000", "700", "0", "500", "500"},
              {"1001", "700", "", "500", "501"},
              {"1003", "700", "", "502", "501"},
              {"1000", "0", "1200", "0", ""}};
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string(r.Tax) + " " + r.Contributions + " " + r.BenefitsOwn);
    envd::TFormD060Sheet window(nullptr, "");
    TEFColLi_D043_1 s1(window.PanelMain, window);
    TEFColLi_D043_3 s3(window.PanelMain, window);
    s3.Section1 = &s1;
    TLxBase record;
    record.FieldSet("П1_30", "7");
    s1.RowsLoad(record);
    s3.RowsLoad(record);
    s3.CellSet(3, t4BenefitsOwn, r.BenefitsOwn);
    s3.CellSet(3, t4Contributions, r.Contributions);
    s3.RowSet(t4Tax, r.Tax);
    EXPECT_EQ(s3.Value(t4Counted) + "|" + s3.Value(t4Payable),
              std::string(r.Counted) + "|" + r.Payable);
    EXPECT_EQ(s1.Value(2), *r.Payable ? r.Payable : "7");
    // A payable typed by hand reaches Section 1 as its number.
    s3.RowSet(t4Payable, "0450 руб");
    EXPECT_EQ(s1.Value(2), "450");
  }
  TPair p;
  TEFColLi_D043_1 s1(p.Window.PanelMain, p.Window);
  TEFColLi_D043_3 s3(p.Window.PanelMain, p.Window);
  s3.Section1 = &s1;
  TLxBase empty;
  s1.RowsLoad(empty);
  s3.RowsLoad(empty);
  p.S2.OnTax = [&s3](const std::string &Tax) { s3.RowSet(t4Tax, Tax); };
  p.S2.RowSet(s2Activity, "01");
  p.S2.RowSet(s2Value1, "2");
  EXPECT_EQ(s3.Value(t4Tax) + " " + s1.Value(2), "2250 2250");
}

class TImputedDecl04Test : public TKitFixture {
protected:
  TImputedDecl04Test() {
    LxMsgInstall();
    OsFolderCreate(Data + "ENVD04/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs07a.dll");
  }
  const std::string Doc = Data + "ENVD04/E1/";
};

// A new entrepreneur's declaration: the card busy while the window is open, the sender from the
// card, six tabs; the user's Section 2.1 and Section 2 run on into Sections 3 and 1, "Сохранить"
// writes the record of the 2004 key families with nothing checked, and the values go back.
TEST_F(TImputedDecl04Test, EditorOverHost) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ОГРН", "304500135600231"}});
  TDocValues values = {"ЕНВД", ref, "2004", "3: 04", "3: 2", "20050120", "4"};
  User().In("FormD043").Then([&](QDialog *D) {
    auto &w = static_cast<TFormD043 &>(*D);
    EXPECT_EQ(Counter(ref, "З"), "1");
    EXPECT_EQ(Counter(ref, "В"), "");
    EXPECT_EQ(w.PageControl1->count(), 6);
    EXPECT_EQ(StatusLineOver(w.PageControl1), "Декларируемая информация");
    EXPECT_EQ(w.minimumSize(), QSize(480, 400));
    // The organisation's name is shown read-only and grey.
    auto *firm = D->findChild<QLineEdit *>(QStringLiteral("EditFirm"));
    ASSERT_NE(firm, nullptr);
    EXPECT_TRUE(firm->isReadOnly());
    EXPECT_EQ(firm->palette().color(QPalette::Base), firm->palette().color(QPalette::Button));
    EXPECT_EQ(w.ListF->Value(fns::f5Type) + " " + w.ListF->Value(fns::f5INN) + " " +
                  w.ListF->Value(fns::f5OGRNIP),
              "2 500100732259 304500135600231");
    EXPECT_EQ(w.List0->Value(fns::d7Quarter) + " " + w.List0->Value(fns::d7Correction) + " " +
                  w.List0->Value(fns::d7Date) + " " + w.List0->Value(fns::d7DocId),
              "04 2 20.01.2005 500100732259*********200400000004");
    EXPECT_EQ(w.List0->Value(fns::d7FileId).substr(0, 21), "500100732259*********");
    // A tab shown starts its list on the first line.
    w.List0->LineSelect(5);
    w.PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w.List0->LineSelected(), 0);
    w.PageControl1->setCurrentIndex(0);
    w.List21->RowSet(s21Activity, "5");
    w.List21->RowSet(s21Land, "500");
    w.List21->RowSet(s21LandMax, "2000");
    w.List2->RowSet(s2Value1, "10");
    w.List3->RowSet(t4Contributions, "1000");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(values[dvPeriod] + "|" + values[dvStatus] + "|" + values[dvNumber], "3: 04|3: 2|4");
  const auto card = FixtureCardRead(Doc + "Main.LXB", "Основные");
  // 9000 x 0.5 x 10 = 45000, 15 % of it 6750, half of that counted at most.
  EXPECT_EQ(card.at("П2_20") + " " + card.at("П2_40") + " " + card.at("П2_80") + " " +
                card.at("П2_1203") + " " + card.at("П2_150"),
            "05 9000 0.5 45000 6750");
  EXPECT_EQ(card.at("П3_30") + " " + card.at("П3_60") + " " + card.at("П1_30"), "1000 5750 5750");
  EXPECT_EQ(card.at("П21_50") + " " + card.at("Д_М") + " " + card.at("Д_ФК"), "0.5 310 17.01.2006");
  EXPECT_NE(FileBytes(Doc + "Main.LXB").find("П21_*"), std::string::npos);
}

// The file identifier's notes follow the payer's INN and the clock while it is selected.
TEST_F(TImputedDecl04Test, FileIdentifierNotesFollow) {
  TDocValues values = {"ЕНВД", "", "2004", "3: 04", "1", "20050120", "4"};
  User().In("FormD043").Then([](QDialog *D) {
    auto &w = static_cast<TFormD043 &>(*D);
    fns::FileIdNotesFollow(*w.PageControl1, *w.List0, *w.ListF);
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
}

// Loading the declaration writes "Ожидайте..." over each of the six lists of the 2004 editor
// while its columns are built, then shows its rows.
TEST_F(TImputedDecl04Test, ListsWaitWhileTheirColumnsAreBuilt) {
  TDocValues values = {"ЕНВД", "", "2004", "3: 04", "1", "20050120", "4"};
  fns::ListsWaitWhileLoaded<TFormD043>(
      "FormD043",
      [](TFormD043 &w) {
        return std::map<std::string, TLxColLi *>{{"sender", w.ListF.get()},
                                                 {"description", w.List0.get()},
                                                 {"Section 1", w.List1.get()},
                                                 {"Section 2", w.List2.get()},
                                                 {"Section 2.1", w.List21.get()},
                                                 {"Section 3", w.List3.get()}};
      },
      [&] { return TestHost().Execute(values); });
}

// The 2004 editor asks before refilling from the same organisation chosen again: "Не обновлять"
// fills only the rows left empty, "Обновить" every row.
TEST_F(TImputedDecl04Test, SameOrganisationChosenAgainAsks) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"}, {"ОГРН", "304500135600231"}});
  TDocValues values = {"ЕНВД", ref, "2004", "3: 04", "1", "20050120", "4"};
  std::vector<std::string> seen;
  User()
      .In("FormD043")
      .Then([&](QDialog *D) {
        auto &w = static_cast<TFormD043 &>(*D);
        const auto sender = [&w] {
          return w.ListF->Value(fns::f5Surname) + "|" + w.ListF->Value(fns::f5INN);
        };
        for (int pass = 0; pass < 2; ++pass) {
          w.ListF->RowSet(fns::f5Surname, "");
          w.ListF->RowSet(fns::f5INN, "123456789012");
          ClickButton(D, "BitBtnFirm");
          seen.push_back(sender());
        }
        ClickButton(D, "BitBtnOK");
      })
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK")
      .In("Внимание")
      .Answer(mrCancel) // "Не обновлять"
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK")
      .In("Внимание")
      .Answer(mrOK); // "Обновить"
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"Иванов|123456789012", "Иванов|500100732259"}));
  EXPECT_EQ(User().Pending(), 0u);
}

// A new folder's record file names the 2004 key families, in their order, under "К" "Код" and
// nothing else (no recalculation mark). Of two main records the first is the declaration: it
// opens and is rewritten in place, the second stays as it was.
TEST_F(TImputedDecl04Test, RecordOfTheFirstMainRecord) {
  TDocValues values = {"ЕНВД", "", "2004", "3: 04", "1", "20050120", "4"};
  User().In("FormD043").Then([](QDialog *D) { ClickButton(D, "BitBtnCancel"); });
  EXPECT_FALSE(TestHost().Execute(values));
  const std::string file = Doc + "Main.LXB";
  EXPECT_EQ(RecordsDump(file, true),
            std::vector<std::string>{"К=Код Ф_*=Информация об отправителе Д_*=Описание декларации "
                                     "П1_*=Показатели Раздела 1 П2_*=Показатели Раздела 2 "
                                     "П21_*=Показатели Раздела 2.1 П3_*=Показатели Раздела 3"});
  RecordsAppend(file, {{{"К", "Основные"}, {"П2_40", "100"}},
                       {{"К", "Основные"}, {"П2_40", "200"}, {"П2_503", "9"}}});
  User().In("FormD043").Then([](QDialog *D) {
    auto &w = static_cast<TFormD043 &>(*D);
    EXPECT_EQ(w.List2->Value(s2Base) + "|" + w.List2->Value(s2Value1), "100|");
    w.List2->RowSet(s2Value1, "2");
    ClickButton(D, "BitBtnOK");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  const std::vector<std::string> records = RecordsDump(file);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].rfind("К=Основные П2_40=100 ", 0), 0u) << records[0];
  for (const char *item : {" П2_503=2 ", " П2_1203=200 "})
    EXPECT_NE(records[0].find(item), std::string::npos) << item;
  EXPECT_EQ(records[1], "К=Основные П2_40=200 П2_503=9");
}

// The 2004 module as the register finds it: no kind change, and no setters of the system,
// address data or system modules folders.
TEST_F(TImputedDecl04Test, EntryPointsOfImputedDecl04c) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl04c"));
  std::vector<const char *> entries = EntriesOrgs07a();
  EXPECT_EQ(EntriesDiffer(entries, EntriesOrgs07aAbsent(false)), "");
}

// An entrepreneur's declaration of the fourth quarter of 2004 in the window, as the user filled
// it; nothing saved.
class TDecl04Filled : public TImputedDecl04Test {
protected:
  TDecl04Filled() {
    StampNowFix([] { return std::string("20050120093000"); });
    TLxBase record;
    W.ListsLoad(record);
    W.OnValuesIn(Values);
    Rows(*W.ListF, {{fns::f5Type, "2"},
                    {fns::f5Office, "5001"},
                    {fns::f5OfficeName, "ИФНС России по г. Балашихе Московской области"},
                    {fns::f5Surname, "Ёлкин"},
                    {fns::f5Name, "Семён"},
                    {fns::f5Patronymic, "Петрович"},
                    {fns::f5INN, "500100732259"},
                    {fns::f5OGRNIP, "304500135600235"},
                    {fns::f5SenderTel, "495-5211234"}});
    Rows(*W.List0, {{d4Place, "320"}});
    Rows(*W.List1, {{0, "18210502000011000110"}, {1, "46204501000"}});
    Rows(*W.List21, {{s21Number, "1"}, {s21Activity, "5"}, {s21Land, "1234"}, {s21LandMax, "0"}});
    Rows(*W.List2, {{4, "143900"},
                    {5, "50"},
                    {7, "Балашиха"},
                    {9, "Советская"},
                    {10, "5"},
                    {s2Month1, "10"},
                    {s2Value1, "2"},
                    {s2Value2, "2"},
                    {s2Value3, "1.5"}});
    Rows(*W.List3, {{t4Contributions, "3000"}, {t4Benefits, "0"}, {t4BenefitsOwn, "0"}});
    W.OnIdTick();
  }
  ~TDecl04Filled() override { StampNowFix({}); }
  static void Rows(kit::TEFColLi_Rows &List, const std::vector<std::pair<int, std::string>> &R) {
    for (const auto &[row, value] : R)
      List.RowSet(row, value);
  }
  TDocValues Values = {"ЕНВД", "", "2004", "3: 04", "1", "20050120", "3"};
  TD060Use Use;
  TFormD043 W{TestHost(), Use, Values};
};

// Written quietly under both names, each byte for byte the golden file of the full name (cp866,
// CR LF).
TEST_F(TDecl04Filled, GoldenFile) {
  fns::TTaxFlatFile file(
      &W, TestHost().Globals(), imputeddecl04c::FileWindow,
      [this] { return envd::D043FlatContent(W.FileValues()); }, W.ListF->Value(fns::f5OfficeName));
  file.FileBuild();
  const std::string full = "O500100732259_50015001_04_00000003.txt";
  EXPECT_EQ(file.FullName + " " + file.ShortName, full + " O500100732259_04_000003.txt");
  file.SaveDialogInit();
  ASSERT_TRUE(file.FileSaveQuiet());
  const std::string golden = SourceFolder() + "/forms/envd/ImputedDecl04c/tests/data/" + full;
  EXPECT_EQ(FileBytes(Doc + full), FileBytes(golden));
  EXPECT_EQ(FileBytes(Doc + file.ShortName), FileBytes(golden));
}

// The editor's file button for an organisation's corrective declaration: the window's buttons and
// hints, a gauge of nine parts; the sender lines in their order without an empty e-mail, the
// telephone written empty, two payer blocks, the correction number written empty, and the address
// from the country with a comma before every later part.
TEST_F(TDecl04Filled, FileButtonOrganisation) {
  using namespace fns;
  Rows(*W.ListF, {{f5Type, "1"},
                  {f5OrgName, "ООО \"Ёлочка\""},
                  {f5INN, "7707083893"},
                  {f5KPP, "770701001"},
                  {f5OGRN, "1027700132195"},
                  {f5SenderTel, ""},
                  {f5SenderJob, "Бухгалтер"},
                  {f5HeadSurname, "Петров"}});
  Rows(*W.List0, {{d4Place, "310"}, {fns::d7Kind, "3"}});
  for (int r = 4; r <= 12; ++r)
    W.List2->CellSet(3, r, "");
  W.List2->CellSet(3, 7, "Москва");
  std::vector<std::string> lines;
  User().In("FormEFFile").Then([&lines](QDialog *D) {
    auto *file = static_cast<TTaxFlatFile *>(D);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    EXPECT_EQ(QtToCp(D->windowTitle()), "Сформированный файл");
    EXPECT_TRUE(file->MemoFile->isReadOnly());
    EXPECT_EQ(QtToCp(file->MemoFile->toolTip()), "Содержимое сформированного файла");
    EXPECT_EQ(file->GaugeProgress->maximum(), 9);
    const std::vector<std::pair<const char *, const char *>> buttons = {
        {"BitBtnSaveA", "&На дискету"},
        {"BitBtnSave", "&Сохранить"},
        {"BitBtnFNTaxDoc", "Штрих-код"},
        {"BitBtnCancel", "&Закрыть"}};
    for (const auto &[name, text] : buttons) {
      auto *b = D->findChild<QPushButton *>(QString::fromLatin1(name));
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(QtToCp(b->text()), text);
      EXPECT_TRUE(b->isVisibleTo(D) && b->isEnabled()) << name;
    }
    EXPECT_EQ(QtToCp(D->findChild<QPushButton *>(QStringLiteral("BitBtnSaveA"))->toolTip()),
              "Записать сформированный файл на дискету (магнитный носитель)");
    EXPECT_EQ(QtToCp(D->findChild<QPushButton *>(QStringLiteral("BitBtnFNTaxDoc"))->toolTip()),
              "Просмотр и печать документа со штрих-кодом PDF417");
    std::string text = QtToCp(file->MemoFile->toPlainText());
    for (size_t at; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1))
      lines.push_back(text.substr(0, at));
    lines.push_back(text);
    ClickButton(D, "BitBtnCancel");
  });
  ClickButton(&W, "BitBtnFile");
  EXPECT_EQ(User().Pending(), 0u);
  const auto run = [&lines](const std::vector<std::string> &Run) {
    return std::search(lines.begin(), lines.end(), Run.begin(), Run.end()) != lines.end();
  };
  EXPECT_TRUE(run({"КолДок:1", "НаимОтпрЮЛ:ООО \"Ёлочка\"", "ТелОтпр:", "ДолжнОтпр:Бухгалтер",
                   "ФИООтпр:Ёлкин,Семён,Петрович", "@@@"}));
  EXPECT_TRUE(
      run({"ИдДок:7707083893**770701001200400000003", "ДатаДок:20.01.2005", "###",
           "НаимЮЛПол:ООО \"Ёлочка\"", "ИННЮЛ:7707083893", "КППЮЛ:770701001", "ОГРН:1027700132195",
           "###", "ФИОРук:Петров,,", "ФИОБух:,,", "###", "ПризФОтч:1"}));
  EXPECT_TRUE(run({"ПризВидДок:3", "НомерКорр:", "ПризПериодОтч:3", "НомерПериодОтч:04",
                   "ГодПериодОтч:2004", "ДокПредст:310", "ОКЕИ:383", "КолПокФОтч:35", "###"}));
  EXPECT_TRUE(run({"П000020003000:643,,,,Москва,,,,,"}));
  for (const char *absent : {"EmailОтпр:", "ФИО:", "ИННФЛ:", "ОГРНИП:"})
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [absent](const std::string &L) { return L.rfind(absent, 0) == 0; }),
              0)
        << absent;
  W.List2->CellSet(3, 3, "");
  const std::vector<std::string> emptied =
      fns::FlatLines(*envd::D043FlatContent(W.FileValues()).Table,
                     envd::D043FlatContent(W.FileValues()).Data, false);
  EXPECT_NE(std::find(emptied.begin(), emptied.end(), "П000020003000:Москва,,,,,"), emptied.end());
}

// The runs of lines Run in Lines.
size_t RunCount(const std::vector<std::string> &Lines, const std::vector<std::string> &Run) {
  size_t n = 0;
  for (auto at = Lines.begin();
       (at = std::search(at, Lines.end(), Run.begin(), Run.end())) != Lines.end(); ++at)
    ++n;
  return n;
}

std::vector<std::string> Chars(const std::string &Text) {
  std::vector<std::string> chars;
  for (char c : Text)
    chars.push_back(std::string(1, c));
  return chars;
}

// "Доку&мент" prints "USN.rtf" as the lists hold it and shows it; LibreOffice reads six pages,
// each with its barcode line, the INN and KPP boxes and its number. The entrepreneur is named
// and dates the title alone, "V" in the entrepreneur's place box; the sections show the lists'
// values, the month names of the quarter and "---" in empty cells.
TEST_F(TDecl04Filled, PrintedEntrepreneur) {
  TOpenerStandIn opener;
  W.List2->RowSet(s2K3, "");
  ClickButton(&W, "BitBtnPrint");
  const std::string rtf = Doc + "USN.rtf";
  ASSERT_TRUE(opener.WasOpened(rtf));
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  for (const char *barcode : D043PageBarcodes)
    EXPECT_EQ(RunCount(lines, {barcode}), 1u) << barcode;
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
  EXPECT_EQ(OfficeBoxesAfter(lines, "ИНН", 12), std::vector<std::string>(6, "500100732259"));
  EXPECT_EQ(RunCount(lines, {"КПП", "Стр."}), 6u);
  EXPECT_EQ(TOffice::Sheets(rtf), 6);
  const std::string date = W.List0->Value(fns::d7Date);
  ASSERT_EQ(date, "20.01.2005");
  // The entrepreneur's date on the title, the three signers' on Section 1.
  EXPECT_EQ(RunCount(lines, Chars(date)), 4u);
  const std::string b1 = W.List2->Value(s2Base1), tax = W.List2->Value(s2Tax);
  EXPECT_EQ(
      OfficeRunsMissing(
          lines, {{"Приложение № 1 к приказу Министерства финансов Российской Федерации от "
                   "01.11.2004 г. № 96н"},
                  {"N квартала", "0", "4", "Отчетный год", "2", "0", "0", "4"},
                  {"Индивидуального предпринимателя", "V", "По месту осуществления"},
                  {"Ёлкин Семён Петрович"},
                  {"3", "0", "4", "5", "0", "0", "1", "3", "5", "6", "0", "0", "2", "3", "5"},
                  {"Данная декларация составлена на", "0", "0", "6", "страницах",
                   "С приложением подтверждающих документов или их копий на"},
                  {"Раздел 00001"},
                  {"Код по ОКАТО", "020", "4", "6", "2", "0", "4", "5", "0", "1", "0", "0", "0"},
                  {"Раздел 00002"},
                  {"Почтовый индекс", "1", "4", "3", "9", "0", "0"},
                  {"Код", "5", "0", "Район", "---", "Город", "Балашиха"},
                  {"ОКТЯБРЬ месяц.", "050", "2"},
                  {"ДЕКАБРЬ месяц.", "070", "1.5"},
                  {"Значение корректирующего коэффициента К3", "100", "---"},
                  {"Раздел 00002"},
                  {"Октябрь месяц. Налоговая база за месяц (код стр.040", "120", b1},
                  {"Раздел 00021"},
                  {"Значение корректирующего коэффициента К1", "050", "2.234"},
                  {"Раздел 00003"},
                  {"(в рублях)"},
                  {"Сумма исчисленного единого налога на вмененный доход", "010", tax}}),
      "");
  EXPECT_EQ(RunCount(lines, {"Российской организации", "V"}), 0u);
  EXPECT_EQ(User().Pending(), 0u);
}

// An organisation with a ten-digit INN and a short KPP, no budget code and a place code none of
// the three: the head and the chief accountant named and dated on the title (the note under the
// head's name alone), the INN after "00", the KPP on the right, twenty "-" for the code, and no
// place box marked.
TEST_F(TDecl04Filled, PrintedOrganisation) {
  TOpenerStandIn opener;
  Rows(*W.ListF, {{fns::f5Type, "1"},
                  {fns::f5OrgName, "ООО \"Ёлочка\""},
                  {fns::f5INN, "7707083893"},
                  {fns::f5KPP, "7707010"},
                  {fns::f5HeadSurname, "Петров"},
                  {fns::f5HeadName, "Пётр"},
                  {fns::f5HeadPatronymic, "Ильич"},
                  {fns::f5AccountantSurname, "Сидорова"},
                  {fns::f5AccountantName, "Алёна"},
                  {fns::f5AccountantPatronymic, "Петровна"}});
  Rows(*W.List0, {{d4Place, "330"}});
  Rows(*W.List1, {{0, ""}});
  ASSERT_TRUE(W.DocumentPrint());
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Doc + "USN.rtf"));
  EXPECT_EQ(OfficeBoxesAfter(lines, "ИНН", 12), std::vector<std::string>(6, "007707083893"));
  std::vector<std::string> kpp = {"КПП", "7", "7", "0", "7", "0", "1", "0", "Стр."};
  EXPECT_EQ(RunCount(lines, kpp), 6u);
  EXPECT_EQ(TOffice::Sheets(Doc + "USN.rtf"), 6);
  std::vector<std::string> code = {"Код бюджетной классификации", "010"};
  for (int i = 0; i < 20; ++i)
    code.push_back("-");
  EXPECT_EQ(OfficeRunsMissing(lines, {{"ООО \"Ёлочка\""},
                                      {"Руководитель", "Петров Пётр Ильич"},
                                      {"Сидорова Алёна Петровна"},
                                      code}),
            "");
  EXPECT_EQ(RunCount(lines, {"V"}), 0u);
  EXPECT_EQ(RunCount(lines, {"Ёлкин Семён Петрович"}), 0u);
  // The note under the head's name alone, none under the chief accountant's.
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Петров Пётр Ильич",
                                       "Данная декларация представлена (нужное отметить знаком V)",
                                       "Фамилия, Имя, Отчество (полностью)", "Подпись", "Дата"},
                                      {"Сидорова Алёна Петровна", "Подпись", "Дата"}}),
            "");
  EXPECT_EQ(RunCount(lines, {"Фамилия, Имя, Отчество (полностью)"}), 1u);
  // The head's and the accountant's dates on the title, the three signers' on Section 1.
  EXPECT_EQ(RunCount(lines, Chars("20.01.2005")), 5u);
  // Their names are values of the form: bold 10 pt, as the taxpayer's name.
  const std::string raw = FileBytes(Doc + "USN.rtf");
  for (const char *name : {"Петров Пётр Ильич", "Сидорова Алёна Петровна", "ООО \"Ёлочка\""})
    EXPECT_NE(raw.find(std::string("{\\b\\fs20 ") + name + "\\cell }"), std::string::npos) << name;
}

// The 2004 form's page head has three rows, the barcode over the first two beside the INN, no
// marker square; the font table names the script variants of both faces; Section 1's signer blocks
// follow the confirmation and each other with no empty line between, each caption with its two; the
// title's "Фамилия И.О." and "Подпись" are the tax officer's, on the right, its "Главный бухгалтер"
// and the copies' caption one line each.
TEST_F(TDecl04Filled, PrintedHeadAndSignerLines) {
  TOpenerStandIn opener;
  ClickButton(&W, "BitBtnPrint");
  const std::string rtf = Doc + "USN.rtf";
  ASSERT_TRUE(opener.WasOpened(rtf));
  const std::string raw = FileBytes(rtf);
  const std::vector<std::string> rows = RtfRowPlaces(raw);
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{
                "-56 28: 264 1965 2249 7636 9621",
                "-56 28: 264 1965 3383 3666 3950 4233 4517 4800 5084 5367 5651 5934 6218 6501 "
                "6785 7636 9621",
                "-56 28: 264 1965 3383 3666 3950 4233 4517 4800 5084 5367 5651 5934 6785 7068 "
                "7352 7636 9621",
                "-56 28: 6778 9611"}));
  EXPECT_EQ(OfficeCellSpan(TOffice::Flat(rtf), "!5201!6011!", true), "2");
  // The head's labels are 7 pt on each of the six pages, as every label of the form.
  for (const char *label : {"ИНН", "КПП", "Стр."})
    EXPECT_EQ(fns::CellsOfSize(raw, label, 14), 6) << label;
  // The font table: the two faces, the barcode font, then the script variants of both.
  const size_t table = raw.find("{\\fonttbl");
  ASSERT_NE(table, std::string::npos);
  std::string fonts;
  for (size_t at = raw.find("{\\f", table + 1); at < raw.find("{\\colortbl");
       at = raw.find("{\\f", at + 1)) {
    // "{\\fN\\family\\fcharsetC\\fprq2{\\*\\panose ...}Name;}" or "...\\fprq2 Name;}"
    const std::string entry = raw.substr(at, raw.find(";}", at) - at);
    const size_t panose = entry.rfind('}');
    const std::string name =
        entry.substr(panose != std::string::npos ? panose + 1 : entry.find(' ') + 1);
    fonts += entry.substr(3, entry.find('\\', 3) - 3) + " " + name + "|";
  }
  EXPECT_EQ(fonts, "0 Times New Roman|1 Arial|87 EanGnivc|32 Times New Roman CE|"
                   "33 Times New Roman Cyr|35 Times New Roman Greek|36 Times New Roman Tur|"
                   "37 Times New Roman (Hebrew)|38 Times New Roman (Arabic)|"
                   "39 Times New Roman Baltic|40 Arial CE|41 Arial Cyr|43 Arial Greek|"
                   "44 Arial Tur|45 Arial (Hebrew)|46 Arial (Arabic)|47 Arial Baltic|");
  EXPECT_NE(raw.find("\\deff41"), std::string::npos);
  EXPECT_EQ(fns::ShadedCells(raw), 0);
  EXPECT_EQ(fns::EmptyParsBetween(raw, "данной странице, подтверждаю:", "Руководитель организации"),
            0);
  EXPECT_EQ(fns::EmptyParsBetween(raw, "Руководитель организации\\par", "Главный бухгалтер"), 2);
  EXPECT_EQ(fns::EmptyParsBetween(raw, "Главный бухгалтер\\par", "Индивидуальный предприниматель"),
            2);
  EXPECT_EQ(fns::RowEdges(raw, "Фамилия И.О."), (std::vector<int>{4951, 7503, 7667, 9625}));
  // The title's signature space open, no line under it.
  EXPECT_EQ(fns::LinedCells(raw, 2086), 0);
  EXPECT_EQ(fns::CellsAhead(raw, "Фамилия И.О."), 1);
  // The chief accountant's caption on the title on one line, as Section 1's; the tax office's
  // copies in one text beside their boxes, under its pages.
  EXPECT_EQ(fns::RowEdges(raw, "Главный бухгалтер"), (std::vector<int>{937, 4870, 9619}));
  const std::string copies = "с приложением подтверждающих документов или их копий на";
  EXPECT_EQ(fns::CellsAhead(raw, copies), 14);
  EXPECT_EQ(fns::CellsAfter(raw, copies), 4);
}

// The numbers and activity codes of Sections 2 and 2.1 print in two boxes of 284 twips each, as
// every box of the form, at the rows' right edge.
TEST_F(TDecl04Filled, SectionCodesInBoxesOfTheForm) {
  TOpenerStandIn opener;
  ClickButton(&W, "BitBtnPrint");
  ASSERT_TRUE(opener.WasOpened(Doc + "USN.rtf"));
  const std::string raw = FileBytes(Doc + "USN.rtf");
  for (const char *caption :
       {"Порядковый номер раздела 2 (код строки 010)",
        "Код вида предпринимательской деятельности (код строки 020)",
        "Порядковый номер раздела 2.1. декларации (соответствует порядковому номеру, указанному по "
        "коду 010 раздела 2 декларации) (код строки 010)"})
    EXPECT_EQ(fns::RowEdges(raw, caption), (std::vector<int>{9071, 9355, 9639})) << caption;
  // The address heading in a framed cell, the rows under it plain but for their boxes.
  EXPECT_EQ(fns::CellSides(raw, "Адрес места осуществления предпринимательской деятельности (код "
                                "строки 030)"),
            "tlbr");
  for (const char *text : {"Почтовый индекс", "Субъект Российской Федерации", "Район", "Квартира"})
    EXPECT_EQ(fns::CellSides(raw, text), "") << text;
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(Doc + "USN.rtf"));
  EXPECT_EQ(OfficeRunsMissing(
                lines, {{"Код вида предпринимательской деятельности (код строки 020)", "0", "5"}}),
            "");
}

} // namespace

namespace {

// The first activation runs the selection reactions of Section 1, Section 2, Section 2.1,
// Section 3, the sender and the description, in this order; the sender tab's list ends it.
TEST_F(TDecl04Filled, ActivationOrder) {
  Use.FileNameSet(Doc + "Main.LXB");
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  W.Modified = false;
  EXPECT_EQ(fns::ActivationOrder(W, {{W.ListF.get(), 'F'},
                                     {W.List0.get(), '0'},
                                     {W.List1.get(), '1'},
                                     {W.List2.get(), '2'},
                                     {W.List21.get(), 'L'},
                                     {W.List3.get(), '3'}}),
            "12L3F0F");
}

} // namespace
