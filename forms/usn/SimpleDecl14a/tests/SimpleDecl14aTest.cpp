// The 2014 edition where it differs from the 2015 one: the keys it does not know stay through
// its saves, its fixed rate, the place chosen with the taxpayer's kind, the check's years and
// its silence on reorganisation and correction, the Section 3 card's date warnings and its
// kind changes.
#include "forms/usn/SimpleDecl14a/tests/Fixture.h"
#include "framework/ui/LxMaster.h"

#include <QPalette>
#include <QScreen>
#include <QTabWidget>

namespace simpledecl14a {
namespace {

using usn::TFormD060;
const char Window[] = "FormD060";

class SimpleDecl14aTest : public TDeclFixture {};

TEST_F(SimpleDecl14aTest, KeysOf2015StayAndThePlaceFollowsTheKind) {
  MainWrite({{"Д_Д", "20150301"},
             {"KodObj", "1"},
             {"R12ok", "1"},
             {"R212ok", "1"},
             {"R212s110k3", "1000"},
             {"R21s121k3", "5.5"},
             {"R21s110k3", "100"},
             {"R22s260k3", "15"},
             {"Ф_Птип", "2"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    // An index past the list's end chooses none.
    seen["agent"] = std::to_string(f.Sender->Fields.Combo("ComboBoxAgentType")->currentIndex());
    for (const char *s : {"11", "12", "21", "22"})
      seen[s] = f.Presence(s)->isChecked() ? "1" : "";
    seen["212"] = f.Presence("212") ? "tab" : "";
    seen["120"] = Text(D, "EditR21s120k3");
    seen["121"] = f.Line("R21s121k3") ? "field" : "";
    seen["caption 2.1"] = QtToCp(f.PageControl1->tabText(4));
    seen["260"] = Text(D, "EditR22s260k3");
    f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(1);
    seen["place of a person"] = f.Sender->Code("ComboBoxKodPlace");
    seen["mark"] = f.Modified ? "1" : "";
    f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
    seen["place of an organisation"] = f.Sender->Code("ComboBoxKodPlace");
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(Organisation(), "2014");
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["11"], "1");
  EXPECT_EQ(seen["12"], "");
  EXPECT_EQ(seen["21"], "1");
  EXPECT_EQ(seen["22"], "");
  EXPECT_EQ(seen["212"], "");
  EXPECT_EQ(seen["120"], "6");
  EXPECT_EQ(seen["121"], "");
  EXPECT_EQ(seen["caption 2.1"], "Раздел &2.1");
  EXPECT_EQ(seen["260"], "15");
  EXPECT_EQ(seen["agent"], "-1");
  EXPECT_EQ(seen["place of a person"], "120");
  EXPECT_EQ(seen["mark"], "1");
  EXPECT_EQ(seen["place of an organisation"], "210");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["R212ok"], "1");
  EXPECT_EQ(card["R212s110k3"], "1000");
  EXPECT_EQ(card["R21s121k3"], "5.5");
  EXPECT_EQ(card.count("R21s120k3"), 0u);
  EXPECT_EQ(card["R12ok"], "");
  EXPECT_EQ(card["R21s110k3"], "100");
}

// The taxpayer's kind sets the place as the user's choice of it would: the place's text in the
// note and the change counted, also when the place already stood on that code.
TEST_F(SimpleDecl14aTest, TheKindChoosesThePlaceWithItsNote) {
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    QComboBox *type = f.Sender->Fields.Combo("ComboBoxType");
    for (const char *place : {"210", "120"}) {
      type->setCurrentIndex(0);
      f.Sender->CodeSet("ComboBoxKodPlace", place);
      f.Sender->MemoForm->clear();
      f.Modified = false;
      type->setCurrentIndex(1);
      seen.push_back(QtToCp(f.Sender->MemoForm->toPlainText()) + (f.Modified ? " marked" : ""));
    }
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2014");
  EXPECT_FALSE(Execute(values));
  const std::string person = "120 - По месту жительства индивидуального предпринимателя marked";
  EXPECT_EQ(seen, (std::vector<std::string>{person, person}));
}

// A new declaration's card fill sets the kind as the user's choice would: the kind's place with
// its entry in the description's note at opening; a stored declaration opens with the note
// empty.
TEST_F(SimpleDecl14aTest, NewDeclarationOpensAtTheKindsPlaceWithItsNote) {
  std::vector<std::string> seen;
  const auto open = [&](const std::string &Ref) {
    User().In(Window).Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      seen.push_back(QtToCp(f.Sender->Fields.Combo("ComboBoxKodPlace")->currentText()) + "|" +
                     QtToCp(f.Sender->MemoForm->toPlainText()) + (f.Modified ? "|marked" : ""));
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Ref, "2014");
    EXPECT_FALSE(Execute(values));
  };
  open(Organisation());
  open(Entrepreneur());
  MainWrite({{"Д_Д", "20150301"}, {"Ф_Тип", "0"}, {"Д_М", "210"}});
  open(Organisation());
  const std::string org = "210 - По месту нахождения российской организации";
  const std::string person = "120 - По месту жительства индивидуального предпринимателя";
  EXPECT_EQ(seen, (std::vector<std::string>{org + "|" + org, person + "|" + person, org + "|"}));
}

void Passing(TFormD060 &F) {
  F.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
  F.Sender->Fields.Combo("ComboBoxReorg")->setCurrentIndex(0);
  TextSet(F.Sender->Fields.Edit("EditYear"), "2014");
  TextSet(F.Sender->Fields.Edit("EditNum"), "0");
  F.Sender->CodeSet("ComboBoxKodPlace", "210");
  static_cast<QComboBox *>(F.Line("R21s102k3"))->setCurrentIndex(0);
}

TEST_F(SimpleDecl14aTest, CheckServesTheYear2014Only) {
  const auto year = [](const char *Y) {
    return [Y](TFormD060 &F) { TextSet(F.Sender->Fields.Edit("EditYear"), Y); };
  };
  // clang-format off
  const std::vector<TCheckCase> cases = {
      {"passing", [](TFormD060 &) {}, {}, true},
      {"year 2013", year("2013"),
       {"\r\"Отчетный год\" не может быть меньше \"2014\"!\r\rДанная форма применяется\rТОЛЬКО для отчетности 2014 года!\r"}, false, "EditYear"},
      {"year 2015", year("2015"),
       {"\r\"Отчетный год\" не может быть больше \"2014\"!\r\rНачиная с отчетности 2015 года,\rданная форма декларации НЕ ПРИМЕНЯЕТСЯ.\r\rПриказ ФНС России от 26.02.2016 №ММВ-7-3/99@.\r"}, false, "EditYear"},
      {"a correcting declaration says nothing", [](TFormD060 &F) { TextSet(F.Sender->Fields.Edit("EditNum"), "2"); }, {}, true},
      {"a merger needs no successor's numbers", [](TFormD060 &F) {
         F.Sender->Fields.Combo("ComboBoxReorg")->setCurrentIndex(2);
         F.Sender->CodeSet("ComboBoxKodPlace", "215");
       }, {}, true},
  };
  // clang-format on
  const std::string ref = Organisation();
  std::vector<std::pair<std::string, std::string>> fill = {
      {"Д_Д", "20150301"},    {"R11s010k3", "45382000"}, {"Ф_ФНСк", "7707"},
      {"Ф_ФНСа", "7707"},     {"Ф_ЮН", "ООО Ромашка"},   {"Ф_ИНН", "7707083893"},
      {"Ф_КПП", "770701001"}, {"Ф_ОКВЭД", "47.11"},      {"Ф_Тел", "1"},
      {"Ф_ПФ", "Петров"},     {"Ф_ПИ", "Петр"},          {"Ф_ПО", "Петрович"}};
  MainWrite(fill);
  CheckCasesRun(ref, cases, Passing);
}

// A refusal at the first tax office still trims the later fields: the organisation's name and
// the OKTMO code of Section 1.1, without marking the declaration changed.
TEST_F(SimpleDecl14aTest, LaterFieldsTrimmedAfterARefusal) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    Passing(f);
    TextSet(f.Sender->Fields.Edit("EditFNSK"), "");
    TextSet(f.Sender->Fields.Edit("EditNameUL"), " ООО Ромашка ");
    static_cast<QComboBox *>(f.Line("R11s010k3"))->setEditText(CpToQt(" 45382000 "));
    f.Modified = false;
    seen["passed"] = f.CheckDeclaration() ? "1" : "";
    seen["name"] = Text(D, "EditNameUL");
    seen["010"] = Text(D, "ComboBoxR11s010k3");
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrOK);
  TDocValues values = NewValues(Organisation(), "2014");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{
                      {"passed", ""}, {"name", "ООО Ромашка"}, {"010", "45382000"}, {"mark", ""}}));
}

// An empty date of receipt warns once; "Оставить так" keeps the row without it.
TEST_F(SimpleDecl14aTest, Section3CardWarnsOfEmptyDates) {
  std::vector<std::string> boxes;
  std::string rows;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    User().In("FormRazdel3").Then([&](QDialog *C) {
      TextSet(ChildNamed(C, "EditKodVid"), "5");
      TextSet(ChildNamed(C, "EditDate2"), "31.12.2014");
      TextSet(ChildNamed(C, "EditSumA"), "10");
      ClickButton(C, "BitBtnOK");
    });
    User().In("Внимание").Then(Note(boxes, mrCancel));
    f.Section3->Master->BitBtnAdd->click();
    rows = std::to_string(f.Section3->Store->Count());
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2014");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(rows, "1");
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "\rПоле \"Дата поступления\" не заполнено!\r\rПо утвержденному формату "
                       "поле\r\"Дата поступления\" является обязательным,\rно письмом ФНС "
                       "России\rот 20.02.2015 №ГД-4-3/2700@\rпереведено в разряд "
                       "необязательных!\r"});
}

TEST_F(SimpleDecl14aTest, KindChanges) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl13a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl14a\rSimpleDecl10a");
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl14a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl13a");
  struct TCase {
    const char *From, *To;
    std::vector<std::string> Notices;
  };
  const std::vector<TCase> cases = {
      {"SimpleDecl13a", "SimpleDecl10a", {}},
      {"SimpleDecl13a",
       "SimpleDecl14a",
       {"\rИнформация из декларации предыдущей версии\rНЕ ПЕРЕНОСИТСЯ!\r\rТребуется ручное "
        "заполнение!\r"}},
      {"SimpleDecl14a",
       "SimpleDecl13a",
       {"\rИнформация в декларацию предыдущей версии\rНЕ ПЕРЕНОСИТСЯ!\r\rТребуется ручное "
        "заполнение!\r"}},
  };
  for (const TCase &c : cases) {
    std::vector<std::string> notices;
    for (size_t i = 0; i < c.Notices.size(); ++i)
      User().In("Внимание!").Then(Note(notices, mrOK));
    EXPECT_TRUE(TestHost().VeveChange(c.From, c.To)) << c.To;
    EXPECT_EQ(notices, c.Notices) << c.To;
  }
  EXPECT_FALSE(TestHost().VeveChange("SimpleDecl14a", "SimpleDecl15a"));
}

// The 2014 form's captions: its own formulas where it has no Section 2.1.2 and one rate, and
// no caption names a section the form lacks.
// The lines the buttons compute stand on their own ground; the typed ones on the usual.
TEST_F(SimpleDecl14aTest, ComputedLinesStandApart) {
  TDocValues values = NewValues(Organisation(), "2014");
  std::vector<std::string> grounds;
  User().In(Window).Then([&](QDialog *D) {
    const QColor typed =
        ChildNamed(D, "EditR21s110k1")->palette().color(QPalette::Active, QPalette::Base);
    for (const char *n : {"EditR21s110k1", "EditR21s110k3", "EditR21s130k3", "EditR11s020k3",
                          "EditR22s230k3", "EditR22s240k3"}) {
      const QColor c = ChildNamed(D, n)->palette().color(QPalette::Active, QPalette::Base);
      grounds.push_back(n + std::string(c == typed ? " typed" : " computed"));
    }
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(grounds, (std::vector<std::string>{"EditR21s110k1 typed", "EditR21s110k3 computed",
                                               "EditR21s130k3 computed", "EditR11s020k3 computed",
                                               "EditR22s230k3 typed", "EditR22s240k3 computed"}));
}

TEST_F(SimpleDecl14aTest, LineCaptionsOfTheForm) {
  TDocValues values = NewValues(Organisation(), "2014");
  std::map<std::string, std::string> seen;
  std::vector<std::string> foreign;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *n : {"EditR11s020k3", "EditR21s130k3", "EditR21s120k3"})
      seen[n] = CaptionOf(D, n);
    for (QLabel *l : D->findChildren<QLabel *>())
      if (l->text().contains(QStringLiteral("2.1.1")) ||
          l->text().contains(QStringLiteral("2.1.2")))
        foreign.push_back(QtToCp(l->text()));
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["EditR11s020k3"], "020 Сумма авансового платежа к уплате не позднее двадцать "
                                   "пятого апреля\n(стр.130 - стр.140 Раздела 2.1)");
  EXPECT_NE(seen["EditR21s130k3"].find("(стр.110 .. 113 x стр.120 / 100)"), std::string::npos);
  EXPECT_EQ(seen["EditR21s120k3"], "120 Ставка налога (%)");
  EXPECT_EQ(foreign, std::vector<std::string>{});
}

// SimpleDecl14a's line buttons in its window: one rate for the four periods, "110" on to "130"
// and "140" on to Section 1.1, a negative line 020 written, no message of "240" and the rates of
// Section 2.2 empty until typed.
TEST_F(SimpleDecl14aTest, LineButtonsOfTheForm) {
  TDocValues values = NewValues(Organisation(), "2014");
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    const auto focused = [D] {
      return D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : std::string("(none)");
    };
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    const char *income[] = {"1000", "1000", "1000", "1000.50"};
    for (int i = 0; i < 4; ++i)
      Type(D, "EditR21s11" + std::to_string(i) + "k1", income[i]);
    Click(D, "ButtonR21s110");
    seen["after 110"] = focused();
    Click(D, "ButtonR21s130");
    seen["after 130"] = focused();
    for (int i = 0; i < 4; ++i)
      seen["13" + std::to_string(i)] = Text(D, "EditR21s13" + std::to_string(i) + "k3");
    static_cast<QComboBox *>(f.Line("R21s102k3"))->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i)
      Type(D, "EditR21t" + std::to_string(i) + "k1", "100");
    Click(D, "ButtonR21t");
    Click(D, "ButtonR21s140");
    seen["after 140"] = focused();
    seen["141"] = Text(D, "EditR21s141k3");
    // Contributions above the tax of the first quarter, typed by hand.
    Type(D, "EditR21s140k3", "100");
    Click(D, "ButtonR21to11");
    seen["tab"] = QtToCp(f.PageControl1->currentWidget()->objectName());
    seen["after the move"] = focused();
    Click(D, "ButtonR11s020");
    seen["020"] = Text(D, "EditR11s020k3");
    seen["040"] = Text(D, "EditR11s040k3");

    f.ComboBoxKodObj->setCurrentIndex(1);
    seen["260"] = Text(D, "EditR22s260k3");
    Type(D, "EditR22s213k3", "1000");
    Type(D, "EditR22s223k3", "900");
    Type(D, "EditR22s230k3", "200");
    Click(D, "ButtonR22s240");
    seen["243"] = Text(D, "EditR22s243k3");
    seen["253"] = Text(D, "EditR22s253k3");
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["after 110"], "ButtonR21s130");
  EXPECT_EQ(seen["after 130"], "EditR21t0k1");
  // 1000, 2000, 3000 and 4001 at the one rate of 6 %.
  EXPECT_EQ(seen["130"], "60");
  EXPECT_EQ(seen["131"], "120");
  EXPECT_EQ(seen["132"], "180");
  EXPECT_EQ(seen["133"], "240");
  EXPECT_EQ(seen["after 140"], "ButtonR21to11");
  EXPECT_EQ(seen["141"], "60");
  EXPECT_EQ(seen["tab"], "TabSheetR11");
  EXPECT_EQ(seen["after the move"], "ButtonR11s020");
  EXPECT_EQ(seen["020"], "-40");
  EXPECT_EQ(seen["040"], "100");
  EXPECT_EQ(seen["260"], "");
  EXPECT_EQ(seen["243"], "");
  EXPECT_EQ(seen["253"], "");
}

// SimpleDecl14a: the representative's kind stands above his organisation's name; the 5.04 file
// names that organisation as typed, blanks and all, whatever the representative's kind.
TEST_F(SimpleDecl14aTest, RepresentativeRowsAndItsOrganisationAsTyped) {
  TDocValues values = NewValues(Entrepreneur(), "2014");
  bool above = false;
  std::vector<std::string> file;
  User().In(Window).Then([&](QDialog *D) {
    above = AgentKindAbove(D);
    static_cast<QComboBox *>(ChildNamed(D, "ComboBoxR21s102k3"))->setCurrentIndex(1);
    TextSet(ChildNamed(D, "EditAgentUL"), "  ООО Поверенный ");
    file = FileOfWindow(D);
    Form(D).Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(above);
  EXPECT_EQ(LineWith(file, "<СвПред"),
            "      <СвПред НаимДок=\"Доверенность № 7\" НаимОрг=\"  ООО Поверенный \"/>");
}

// SimpleDecl14a: the window takes the smaller of the screen's width and 1000 pixels, its four
// OKTMO lists a row included.
TEST_F(SimpleDecl14aTest, WindowKeepsToItsWidthWithTheOktmoLists) {
  const TOpenedWidth w = WidthOpened("2014");
  EXPECT_EQ(w.Width, std::min(w.Screen, 1000));
  EXPECT_LE(w.Least, w.Width);
}

// The built SimpleDecl14a: its version, its log's prefix, the quoted version line and the closing
// line.
TEST_F(SimpleDecl14aTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("SimpleDecl14a", "20160408", "SimpleDecl14a: ", true);
}

TEST_F(SimpleDecl14aTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

} // namespace
} // namespace simpledecl14a
