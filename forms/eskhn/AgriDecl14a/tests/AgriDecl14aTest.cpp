// The 2014 edition where it differs from the 2015 one: no rate line and a fixed 6 per cent,
// amounts kept as typed, a rate left by another edition kept through its saves, the check that
// serves the year 2014 only, and its 5.03 file.
#include "forms/eskhn/AgriDecl14a/tests/Fixture.h"
#include "forms/eskhn/common/tests/EshnDecls.h"

#include "framework/storage/LxStr.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace agridecl14a {
namespace {

using eskhn::TFormD060;
const char Window[] = "FormD060";

class AgriDecl14aTest : public TAgri14Fixture {};

TEST_F(AgriDecl14aTest, NoRateLineAndAmountsAsTyped) {
  const std::string ref = Organisation();
  MainWrite({{"Д_Д", "20150320"}, {"П2_045", "7.5"}, {"П2_010", "1025"}, {"П2_020", "0"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    seen["rate field"] = D->findChild<QWidget *>(QStringLiteral("EditR2s045k3")) ? "1" : "";
    // The 2014 form's captions: the tax of line 050 at a fixed 6 per cent, no rate line.
    for (const char *n : {"LabelR2s050", "LabelR2s045", "LabelR21s120", "LabelR2s040"})
      if (auto *l = D->findChild<QLabel *>(QString::fromLatin1(n)))
        seen[n] = QtToCp(l->text());
    D->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentWidget(D->findChild<QWidget *>(QStringLiteral("TabSheetR2")));
    auto *income = static_cast<QLineEdit *>(ChildNamed(D, "EditR2s010k3"));
    income->setFocus();
    income->clear();
    QTest::keyClicks(income, QStringLiteral("1,5a"));
    ChildNamed(D, "EditR2s020k3")->setFocus();
    seen["typed"] = Text(D, "EditR2s010k3");
    // "040" leads to the "050" button: there is no rate field to go to.
    Type(D, "EditR2s030k3", "100");
    Type(D, "EditR21s010k3", "50");
    Click(D, "ButtonR2s040");
    seen["040"] = Text(D, "EditR2s040k3");
    seen["after 040"] = D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : "";
    Type(D, "EditR2s040k3", "200");
    Click(D, "ButtonR2s050");
    seen["050 of 040 above 030"] = Text(D, "EditR2s050k3");
    Type(D, "EditR2s040k3", "");
    Type(D, "EditR21s010k3", "");
    Type(D, "EditR2s010k3", "1025");
    Click(D, "ButtonR2s030");
    seen["050 of 1025"] = Text(D, "EditR2s050k3");
    Type(D, "EditR2s010k3", "1010");
    Click(D, "ButtonR2s030");
    seen["050 of 1010"] = Text(D, "EditR2s050k3");
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(ref, "2014");
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["rate field"], "");
  EXPECT_EQ(seen["LabelR2s050"],
            "Сумма налога, исчисленного за налоговый период ((стр.030 - стр.040) x 6 / 100)");
  EXPECT_EQ(seen.count("LabelR2s045"), 0u);
  EXPECT_EQ(seen["LabelR2s040"], "стр.040 <= стр.030");
  EXPECT_EQ(seen["LabelR21s120"], "Сумма убытка за истекший налоговый период (стр.020 Разд.2 - "
                                  "стр.010 Разд.2, если стр.010 Разд.2 < стр.020 Разд.2)");
  EXPECT_EQ(seen["typed"], "1,5a");
  EXPECT_EQ(seen["040"], "50");
  EXPECT_EQ(seen["after 040"], "ButtonR2s050");
  EXPECT_EQ(seen["050 of 040 above 030"], "0");
  EXPECT_EQ(seen["050 of 1025"], "62");
  EXPECT_EQ(seen["050 of 1010"], "61");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2_045"], "7.5");
  EXPECT_EQ(card["П2_030"], "1010");
  EXPECT_EQ(card["П2_050"], "61");
}

// The year: below 2014 and above it refused, 2014 only after "Оставить так"; no rate step.
TEST_F(AgriDecl14aTest, CheckServesTheYear2014Only) {
  const std::string ref = Organisation();
  const std::string below = "\r\"Отчетный год\" не может быть меньше \"2014\"!\r";
  const std::string above = "\r\"Отчетный год\" не может быть больше 2014!\r\rНачиная с "
                            "отчетности 2015 года,\rприменяется другая форма декларации.\rПриказ "
                            "ФНС России от 01.02.2016 №ММВ-7-3/51@.\r";
  const std::string warn =
      "\rВОЗМОЖНО данная форма не должна применяться\rдаже для отчетности 2014 года!\r\rПриказ "
      "ФНС России от 01.02.2016 №ММВ-7-3/51@\rне содержит информации и сроках "
      "действия,\rпоэтому, ВИДИМО, должны использоваться сроки\rиз Приказа ФНС России от "
      "28.07.2014\r№ММВ-7-3/384@.\rСледовательно нужно использовать новую форму\r\"ЕСХН "
      "Декларация (2015) (5.04)\".\r";
  struct TCase {
    const char *Year;
    std::string Box;
    int Answer; // mrOK "Вернуться", mrCancel "Оставить так"
    const char *Outcome;
  };
  const std::vector<TCase> cases = {
      {"2013", below, mrOK, "2013: stops on TabSheetForm at EditYear"},
      {"2015", above, mrOK, "2015: stops on TabSheetForm at EditYear"},
      {"2014", warn, mrOK, "2014: stops on TabSheetForm at EditYear"},
      {"2014", warn, mrCancel, "2014: passes"},
  };
  std::vector<std::string> outcomes, boxes, expectedOutcomes, expectedBoxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    for (const TCase &c : cases) {
      f.PageControl1->setCurrentIndex(0);
      Type(D, "ComboBoxR1s001k3", "45382000");
      Type(D, "EditR1s004k3", "0");
      Type(D, "EditR2s030k3", "0");
      Type(D, "EditR2s050k3", "0");
      Type(D, "EditYear", c.Year);
      const bool ok = f.CheckDeclaration();
      const QWidget *focus = D->focusWidget();
      outcomes.push_back(std::string(c.Year) +
                         (ok ? ": passes"
                             : ": stops on " +
                                   QtToCp(f.PageControl1->currentWidget()->objectName()) + " at " +
                                   (focus ? QtToCp(focus->objectName()) : "")));
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  for (const TCase &c : cases) {
    User().Then([&boxes, answer = c.Answer](QDialog *B) {
      boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
      B->done(answer);
    });
    expectedBoxes.push_back(c.Box);
    expectedOutcomes.push_back(c.Outcome);
  }
  TDocValues values = NewValues(ref, "2014");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, expectedBoxes);
  EXPECT_EQ(outcomes, expectedOutcomes);
}

// A field is trimmed when the check comes to test it: a refusal of the OKTMO code leaves the
// blanks the 2014 form lets the user type around the later lines.
TEST_F(AgriDecl14aTest, LinesPastARefusalKeepTheirBlanks) {
  const std::string ref = Organisation();
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    Type(D, "ComboBoxR1s001k3", "4538");
    for (const char *n : {"EditR1s004k3", "EditR2s030k3", "EditR2s050k3"})
      Type(D, n, " 5 ");
    Type(D, "EditYear", "2014");
    seen["ok"] = f.CheckDeclaration() ? "1" : "";
    for (const char *n : {"EditR1s004k3", "EditR2s030k3", "EditR2s050k3"})
      seen[n] = Text(D, n);
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  for (int answer : {mrCancel, mrOK})
    User().Then([&boxes, answer](QDialog *B) {
      boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
      B->done(answer);
    });
  TDocValues values = NewValues(ref, "2014");
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "\r\"Код по ОКТМО\" должен состоять из 8 (или 11) цифр!\r\rА указан: "
                      "\"4538\".\r");
  EXPECT_EQ(seen["ok"], "");
  for (const char *n : {"EditR1s004k3", "EditR2s030k3", "EditR2s050k3"})
    EXPECT_EQ(seen[n], " 5 ") << n;
}

// "Ф&айл" over a stored declaration writes the 5.03 golden file (of the year the form serves).
TEST_F(AgriDecl14aTest, TheFileButtonWritesTheWindowsFields) {
  std::string golden = GoldenOf("AgriDecl14a");
  const std::string year = "ОтчетГод=\"2015\"";
  golden.replace(golden.find(year), year.size(), "ОтчетГод=\"2014\"");
  EXPECT_EQ(FileOfStored("2014", 2), golden);
}

// The 2014 form fills a new declaration from the card before its record: stored values win.
TEST_F(AgriDecl14aTest, CardFillsFirstSoStoredSenderValuesWin) { StoredOverCardExpected(); }

// The 2014 form as the 2015 one: every fill from the organisation's card sets the place by the
// card's kind; the representative's box stores "1" or nothing.
TEST_F(AgriDecl14aTest, PlaceByEveryCardFillAndTheBoxStoredAsOneOrRemoved) {
  PlaceAndTickExpected();
}

// The 2014 form as the 2015 one: the kind the user chooses sets the place, not its note.
TEST_F(AgriDecl14aTest, KindChangeSetsThePlaceAndLeavesItsNote) { KindChangeExpected(); }

// The 2014 form as the 2015 one: the card's OKTMO as the card gives it.
TEST_F(AgriDecl14aTest, OktmoTakesTheCardsTextAsGiven) { OktmoAsGivenExpected(); }

// The 2014 form's Section 3 list as the 2015 one's.
TEST_F(AgriDecl14aTest, BarTabGoesAlongTheButtons) { BarTabsExpected(); }

TEST_F(AgriDecl14aTest, BarButtonsCarryTheirCaptionsAlone) { BarHintsExpected(); }

TEST_F(AgriDecl14aTest, Section3SortsByItsHeadersWithTheColumnsOfTheForm) { Section3Expected(); }

// AgriDecl14a: an impossible date refused where it is typed (house decision 11).
TEST_F(AgriDecl14aTest, ImpossibleDateRefusedWhereTypedAndNeverReachesTheFile) {
  ImpossibleDateExpected("2014");
}

// The built AgriDecl14a: its version, its log's prefix, the quoted version line and the closing
// line.
TEST_F(AgriDecl14aTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("AgriDecl14a", "20160317", "AgriDecl14a: ", true);
}

TEST_F(AgriDecl14aTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

class AgriDecl14aFileTest : public eskhn::TEshnFileFixture {};

// The 2015 declaration's values give the 5.04 file but the program, the format and the rate.
TEST_F(AgriDecl14aFileTest, Format503) {
  const std::string id = Written(Declaration(), eskhn::OrganisationDecl());
  EXPECT_EQ(id, std::string("NO_ESHN_7708_7707_7728168971772801001_20160320_") + eskhn::FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl14a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

TEST_F(AgriDecl14aFileTest, RepresentativeOrganisationNamedForKindOneAsTyped) {
  AgentOrgExpected(Declaration());
}

} // namespace
} // namespace agridecl14a
