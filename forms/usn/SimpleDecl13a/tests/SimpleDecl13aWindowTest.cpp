// The 2013 declaration window through the kit's host over the real organisations catalogue: a
// new declaration of an entrepreneur filled from his card, computed by its buttons, checked and
// saved with its lists as positions; a converted declaration recalculated; the check's
// findings.
#include "forms/fns/common/TaxFileWindow.h"
#include "forms/fns/common/tests/TaxDeclFixture.h"
#include "forms/usn/SimpleDecl13a/Edition.h"
#include "forms/usn/SimpleDecl13a/Editor13.h"
#include "forms/usn/common/tests/UsnFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

namespace simpledecl13a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class SimpleDecl13aWindowTest : public usn::TUsnFixture {
protected:
  SimpleDecl13aWindowTest() : TUsnFixture(TestHost, "USN13/") {}
  static TFormD060 &Form13(QDialog *D) { return *static_cast<TFormD060 *>(D); }
  // An organisation's declaration of object 1 complete but for Lines, its budget code among them.
  using TItems = std::vector<std::pair<std::string, std::string>>;
  static TItems Organisation2012(const TItems &Lines) {
    TItems items = {{"Д_Д", "20140301"}, {"Ф_ФНСк", "7707"},      {"Ф_ФНСа", "7707"},
                    {"Ф_ЮН", "ООО"},     {"Ф_ИНН", "7707083893"}, {"Ф_КПП", "770701001"},
                    {"Ф_ОКВЭД", "1"},    {"Ф_Тел", "1"},          {"Ф_ПФ", "П"},
                    {"Ф_ПИ", "П"},       {"Ф_ПО", "П"},           {"Д_М", "1"},
                    {"П1_001", "0"},     {"П2_201", "6"},         {"П2_210", "100"},
                    {"П2_240", "100"},   {"П2_260", "6"},         {"П2_280", "3"}};
    items.insert(items.end(), Lines.begin(), Lines.end());
    return items;
  }
};

TEST_F(SimpleDecl13aWindowTest, NewDeclarationFilledComputedAndSaved) {
  const std::string ref = Entrepreneur();
  TDocValues values = NewValues(ref, "2013");
  values[dvPeriod] = "50";
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    seen["print"] = f.BitBtnPrint->isEnabled() ? "1" : "";
    seen["tick"] = f.Sender->Fields.Check("CheckBoxFileINN12")->isChecked() ? "1" : "";
    seen["010"] = QtToCp(f.ComboBox010->currentText());
    seen["080"] = TextOf(f.Edit080);
    seen["place"] = QtToCp(f.Sender->Fields.Combo("ComboBoxKodPlace")->currentText());
    f.ComboBox001->setCurrentIndex(1);
    seen["020"] = std::to_string(f.ComboBox020->currentIndex());
    seen["201"] = Text(D, "Edit201");
    TextSet(f.Line("П1_010"), "");
    f.ComboBox010->setEditText(CpToQt("46000000"));
    Type(D, "Edit210", "1000000");
    Type(D, "Edit220", "1200000");
    Type(D, "Edit050_", "5000");
    for (const char *b : {"Button030", "Button040", "Button050", "Button240", "Button060"})
      Click(D, b);
    seen["250"] = Text(D, "Edit250");
    seen["070"] = Text(D, "Edit070");
    seen["090"] = Text(D, "Edit090");
    // No patronymic on the form and a person representing him: both kept.
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    TextSet(f.Sender->Fields.Edit("EditName2"), "");
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["print"], "");
  EXPECT_EQ(seen["tick"], "1");
  EXPECT_EQ(seen["010"], "46000000");
  EXPECT_EQ(seen["080"], "182 1 05 01050 01 1000 110");
  EXPECT_EQ(seen["place"], "120 - По месту жительства индивидуального предпринимателя");
  EXPECT_EQ(seen["020"], "2");
  EXPECT_EQ(seen["201"], "15");
  EXPECT_EQ(seen["250"], "200000");
  EXPECT_EQ(seen["070"], "5000");
  EXPECT_EQ(seen["090"], "10000");
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rНе указано \"Отчество физического лица\"!\r",
                       "\rНе указано \"Наименование организации-представителя\"!\r"}));
  EXPECT_EQ(values[dvPeriod], "50");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_Тип"], "1");
  EXPECT_EQ(card["Ф_П"], "1");
  EXPECT_EQ(card["Ф_ПФЛ"], "1");
  EXPECT_EQ(card.count("Ф_ПЮЛ"), 0u);
  EXPECT_EQ(card["Ф_ПИНН"], "772345678901");
  EXPECT_EQ(card["Д_П"], "1");
  EXPECT_EQ(card["Д_М"], "0");
  EXPECT_EQ(card["П1_001"], "1");
  EXPECT_EQ(card["П1_020"], "2");
  EXPECT_EQ(card["П1_050_"], "5000");
  EXPECT_EQ(card["П2_250"], "200000");
}

// The record takes the lines in the form's order: the three lists, the quarters' own amounts,
// then Sections 1 and 2.
TEST_F(SimpleDecl13aWindowTest, LinesSavedInTheFormsOrder) {
  const std::vector<std::string> order = {
      "П1_001", "П1_010", "П1_020", "П1_030_", "П1_040_", "П1_050_", "П1_030",
      "П1_040", "П1_050", "П1_060", "П1_070",  "П1_080",  "П1_090",  "П2_201",
      "П2_210", "П2_220", "П2_230", "П2_240",  "П2_250",  "П2_260",  "П2_270",
      "П2_280а", "П2_280"};
  TDocValues values = NewValues(Entrepreneur(), "2013");
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    f.ComboBox010->setEditText(CpToQt("46000000"));
    for (const std::string &key : order)
      if (qobject_cast<QLineEdit *>(f.Line(key)))
        TextSet(f.Line(key), "7");
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(MainKeys("П"), order);
}

// The sender's and the description's keys in the form's order, the date right after the file's
// KPP and ahead of the period, year, correction and place.
TEST_F(SimpleDecl13aWindowTest, SenderAndDescriptionSavedInTheFormsOrder) {
  const std::vector<std::string> order = {
      "Ф_ФНСа",  "Ф_ФНСк", "Ф_Тип",  "Ф_ЮН", "Ф_Ф",  "Ф_И",  "Ф_О",  "Ф_ИНН", "Ф_КПП",
      "Ф_ОКВЭД", "Ф_Тел",  "Ф_П",    "Ф_ПФ", "Ф_ПИ", "Ф_ПО", "Ф_ПМ", "Ф_ПН",  "Ф_ПЮЛ",
      "Ф_ПФЛ",   "Ф_ПИНН", "Ф_ПКПП", "Д_Д",  "Д_П",  "Д_Г",  "Д_Н",  "Д_М"};
  TDocValues values = NewValues(Entrepreneur(), "2013");
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  std::vector<std::string> saved;
  for (const std::string &key : MainKeys(""))
    if (key.starts_with("Ф_") || key.starts_with("Д_"))
      saved.push_back(key);
  std::vector<std::string> want;
  const std::map<std::string, std::string> card = MainCard();
  for (const std::string &key : order)
    if (card.count(key))
      want.push_back(key);
  EXPECT_EQ(saved, want);
  EXPECT_GE(want.size(), 10u);
}

// A new organisation's declaration opens at the organisation's place "210", the one its check
// asks for, unmarked, the place's entry in the description's note as the card's kind chose it;
// a stored declaration opens with the note empty.
TEST_F(SimpleDecl13aWindowTest, NewOrganisationStartsAtItsPlace) {
  std::vector<std::string> seen;
  const auto open = [&] {
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form13(D);
      seen.push_back(QtToCp(f.Sender->Fields.Combo("ComboBoxKodPlace")->currentText()) + "|" +
                     QtToCp(f.Sender->MemoForm->toPlainText()) + (f.Modified ? "|marked" : ""));
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation(), "2013");
    EXPECT_FALSE(Execute(values));
  };
  open();
  MainWrite(Organisation2012({}));
  open();
  const std::string place = "210 - По месту нахождения российской организации";
  EXPECT_EQ(seen, (std::vector<std::string>{place + "|" + place, place + "|"}));
}

// A new declaration's line 010 takes the card's OKTMO as the card gives it.
TEST_F(SimpleDecl13aWindowTest, Line010TakesTheCardsOktmoAsGiven) {
  const std::string ref = Organisation();
  CardFieldsSet(ref, {{"ОКТМО", " 45382000 "}});
  std::string seen;
  User().In("FormD060").Then([&](QDialog *D) {
    seen = QtToCp(Form13(D).ComboBox010->currentText());
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, " 45382000 ");
}

// Line 080 left empty by its stored value (blanks alone) takes the year's code as the load
// ends; a stored code of its own stays.
TEST_F(SimpleDecl13aWindowTest, EmptyLine080TakesTheYearsCodeAtLoading) {
  std::vector<std::string> seen;
  for (const char *stored : {"  ", "182 1 05 01030 01 1000 110"}) {
    MainWrite(Organisation2012({{"Д_Г", "2013"}, {"П1_080", stored}}));
    User().In("FormD060").Then([&](QDialog *D) {
      seen.push_back(TextOf(Form13(D).Edit080));
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation(), "2013");
    EXPECT_FALSE(Execute(values));
    OsFileDelete(Doc + "Main.LXB");
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"182 1 05 01050 01 1000 110", "182 1 05 01030 01 1000 110"}));
}

// Any stored value of a file tick ticks its box, "0" and blanks alone too; no key leaves it off.
TEST_F(SimpleDecl13aWindowTest, AnyStoredFileTickTicksItsBox) {
  std::string seen;
  for (const char *stored : {"0", " ", static_cast<const char *>(nullptr)}) {
    MainWrite(Organisation2012(stored ? TItems{{"Ф_ПФЛ", stored}} : TItems{}));
    User().In("FormD060").Then([&](QDialog *D) {
      seen += static_cast<QCheckBox *>(ChildNamed(D, "CheckBoxFileINN12"))->isChecked() ? "+" : "-";
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Organisation(), "2013");
    EXPECT_FALSE(Execute(values));
    OsFileDelete(Doc + "Main.LXB");
  }
  EXPECT_EQ(seen, "++-");
}

// A converted declaration opens with Sections 2 and 1 recalculated.
TEST_F(SimpleDecl13aWindowTest, ConvertedDeclarationIsRecalculated) {
  MainWrite({{"Д_Д", "20140301"},
             {"П1_001", "0"},
             {"П2_201", "6"},
             {"П2_210", "1234567"},
             {"П1_050", "1000"},
             {D060RecalcKey, "1"}});
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    for (const char *n : {"Edit240", "Edit260", "Edit060"})
      seen[n] = Text(D, n);
    // Line 080 and the quarter amounts are the user's edits too.
    TFormD060 &f = Form13(D);
    for (const char *n : {"Edit080", "Edit030_"}) {
      f.Modified = false;
      Type(D, n, "1");
      seen[n] = f.Modified ? "marked" : "";
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["Edit240"], "1234567");
  EXPECT_EQ(seen["Edit260"], "74074");
  EXPECT_EQ(seen["Edit060"], "73074");
  EXPECT_EQ(seen["Edit080"], "marked");
  EXPECT_EQ(seen["Edit030_"], "marked");
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

TEST_F(SimpleDecl13aWindowTest, CheckFindings) {
  MainWrite(Organisation2012({{"П1_010", "45382000"}, {"П1_020", "4"}}));
  std::vector<std::string> results, boxes;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    // The budget code of another year: "Вернуться" puts the right one in.
    User().In("Внимание!").Then(Note(boxes, mrOK));
    results.push_back(f.CheckDeclaration() ? "passes" : "stops");
    results.push_back(std::to_string(f.ComboBox020->currentIndex()));
    results.push_back(f.CheckDeclaration() ? "passes" : "stops");
    TextSet(f.Sender->Fields.Edit("EditYear"), "2008");
    User().In("Внимание!").Then(Note(boxes, mrOK));
    results.push_back(f.CheckDeclaration() ? "passes" : "stops");
    TextSet(f.Sender->Fields.Edit("EditYear"), "2013");
    f.ComboBox010->setEditText(CpToQt("45382000123"));
    User().In("Внимание!").Then(Note(boxes, mrOK));
    results.push_back(f.CheckDeclaration() ? "passes" : "stops");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2012");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(results, (std::vector<std::string>{"stops", "0", "passes", "stops", "stops"}));
  EXPECT_EQ(boxes,
            (std::vector<std::string>{"\r\"Код бюджетной классификации\" для 2012 года\rи объекта "
                                      "налогообложения \"1 - Доходы\" должен быть другим!\r",
                                      "\r\"Отчетный год\" не может быть меньше \"2009\"!\r",
                                      "\r\"Код по ОКТМО\" должен состоять из 8 цифр!\r\rА указан: "
                                      "\"45382000123\".\r"}));
}

// "Ф&айл" checks first: a refusal opens no file window; once the check passes, the file is
// built from the window's controls as the check left them (the telephone trimmed, the object's
// code), the button disabled while the file window is open, and nothing is saved.
TEST_F(SimpleDecl13aWindowTest, FileButtonChecksFirstAndSavesNothing) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::vector<std::string> boxes, lines;
  std::string fileId;
  bool disabledWhileOpen = false, enabledAfter = false, marked = true;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    QWidget *file = ChildNamed(D, "BitBtnFile");
    f.ComboBox001->setCurrentIndex(1);
    Type(D, "Edit210", "1000000");
    Type(D, "Edit220", "1200000");
    for (const char *b : {"Button240", "Button060"})
      Click(D, b);
    TextSet(f.Sender->Fields.Edit("EditTel"), "");
    User().In("Внимание!").Then(Note(boxes, mrOK));
    Click(D, "BitBtnFile");
    TextSet(f.Sender->Fields.Edit("EditTel"), "  495  ");
    f.Modified = false;
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    User().In("FormEFFile").Then([&](QDialog *W) {
      auto *w = dynamic_cast<fns::TTaxFileWindow *>(W);
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(
          QTest::qWaitFor([w] { return w->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
      fileId = w->FileId;
      w->LinesGet(lines);
      disabledWhileOpen = !file->isEnabled();
      W->reject();
    });
    Click(D, "BitBtnFile");
    enabledAfter = file->isEnabled();
    marked = f.Modified;
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rНе указан \"Номер контактного телефона\"!\r",
                       "\rНе указано \"Наименование организации-представителя\"!\r"}));
  EXPECT_EQ(fileId.substr(0, 29), "NO_USN_5001_5001_772345678901");
  for (const char *line : {"      Тлф=\"495\"", "      ОбНал=\"2\"", "      НалПУ=\"0\"",
                           "          ИсчислМин=\"10000\""})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  EXPECT_TRUE(disabledWhileOpen);
  EXPECT_TRUE(enabledAfter);
  EXPECT_FALSE(marked);
  EXPECT_TRUE(MainCard().empty());
}

// The check trims the OKTMO code before it counts its digits, and the advances and the lines
// of the object on its way, as the file takes them; the save stores the sender's texts trimmed.
// Line 060 restates its rule beside it.
TEST_F(SimpleDecl13aWindowTest, CheckTrimsTheCodeAndTheLinesSaveTrimsTheSender) {
  MainWrite(Organisation2012({{"П1_020", "0"}}));
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    seen["060 caption"] = CaptionOf(D, "Edit060");
    f.ComboBox010->setEditText(CpToQt(" 45382000 "));
    Type(D, "Edit030", " 100 ");
    Type(D, "Edit280a", " 3 ");
    TextSet(f.Sender->Fields.Edit("EditTel"), " 495-1234567 ");
    seen["check"] = f.CheckDeclaration() ? "passes" : "stops";
    for (const char *n : {"Edit030", "Edit280a"})
      seen[n] = Text(D, n);
    seen["010"] = QtToCp(f.ComboBox010->currentText());
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(Organisation(), "2012");
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["060 caption"], "Сумма налога, подлежащая уплате за налоговый период\n(для "
                                 "стр.001 = \"1\": стр.260 - стр.280 - стр.050,\nдля стр.001 = "
                                 "\"2\": стр.260 - стр.050)");
  EXPECT_EQ(seen["check"], "passes");
  EXPECT_EQ(seen["010"], "45382000");
  EXPECT_EQ(seen["Edit030"], "100");
  EXPECT_EQ(seen["Edit280a"], "3");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П1_010"], "45382000");
  EXPECT_EQ(card["Ф_Тел"], "495-1234567");
}

// After a refusal the check still trims the fields it trims on its way without a condition
// (offices, activity code, telephone, date, year, number, line 010, the advances, 201 and 210)
// and the lines of the object chosen; the taxpayer's and the signer's fields it had not reached
// keep their blanks.
TEST_F(SimpleDecl13aWindowTest, FieldsTrimmedAfterARefusal) {
  MainWrite(Organisation2012({{"П1_020", "0"}}));
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  const std::vector<std::pair<const char *, const char *>> typed = {
      {"EditOKVED", "  "},       {"EditTel", " 1 "},        {"EditPodpisantName0", " П "},
      {"EditDate", " 01.03.2014 "}, {"EditYear", " 2012 "}, {"EditNum", " 0 "},
      {"Edit030", " 5 "},        {"Edit201", " 6 "},        {"Edit210", " 100 "},
      {"Edit240", " 100 "},      {"Edit260", " 6 "},        {"Edit280a", " 3 "},
      {"Edit280", " 3 "}};
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    for (const auto &[name, value] : typed)
      TextSet(ChildNamed(D, name), value);
    f.ComboBox010->setEditText(CpToQt(" 45382000 "));
    f.Modified = false;
    User().In("Внимание!").Then(Note(boxes, mrOK));
    seen["check"] = f.CheckDeclaration() ? "passes" : "stops";
    for (const auto &[name, value] : typed)
      seen[name] = Text(D, name);
    seen["010"] = QtToCp(f.ComboBox010->currentText());
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2012");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"ОКВЭД\"!\r"});
  EXPECT_EQ(seen, (std::map<std::string, std::string>{
                      {"check", "stops"},     {"EditOKVED", ""},    {"EditTel", "1"},
                      {"EditPodpisantName0", " П "}, {"EditDate", "01.03.2014"},
                      {"EditYear", "2012"},   {"EditNum", "0"},     {"Edit030", "5"},
                      {"Edit201", "6"},       {"Edit210", "100"},   {"Edit240", "100"},
                      {"Edit260", "6"},       {"Edit280a", "3"},    {"Edit280", "3"},
                      {"010", "45382000"},    {"mark", ""}}));
}

// The organisation's name is a sender field: forgetting the organisation is a change that the
// close question asks about; the sender's fields keep their values.
TEST_F(SimpleDecl13aWindowTest, ForgettingTheOrganisationBringsTheCloseQuestion) {
  MainWrite(Organisation2012({}));
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  User().In("FormD060").Then([&](QDialog *D) {
    Click(D, "BitBtnFirmClear");
    seen["firm"] = Text(D, "EditFirm");
    seen["name"] = Text(D, "EditNameUL");
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["firm"], "");
  EXPECT_EQ(seen["name"], "ООО");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить "
                                            "их или вернуться для сохранения?\r"});
}

// The taxpayer's kind sets the place as the user's choice of it would: the place's entry in the
// description's note and the change counted, also when the place already stood there.
TEST_F(SimpleDecl13aWindowTest, TheKindChoosesThePlaceWithItsNote) {
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    seen = fns::KindChoosesPlaceSeen(Form13(D));
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2013");
  EXPECT_FALSE(Execute(values));
  const std::string person = "120 - По месту жительства индивидуального предпринимателя marked";
  EXPECT_EQ(seen, (std::vector<std::string>{person, person}));
}

// The hint memos: the load leaves both empty; entering a budget code or the object shows its
// text, entering line 080 the text of the year's code, the user's choice of a code refreshes
// it, leaving clears both memos; the object's change moves the code without replacing the
// object's hint. The quarter label leads to the quarter's amount; the bottom buttons share the
// bar's halves; the reduction buttons and the intermediate tax office carry their hints; only
// Section 2 filters its keys.
TEST_F(SimpleDecl13aWindowTest, HintMemosCaptionsAndBottomButtons) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::vector<std::pair<std::string, std::string>> seen;
  std::pair<int, int> gaps;
  std::string quarter;
  std::vector<std::string> hints, typed;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    QPlainTextEdit *memoForm = f.Sender->MemoForm;
    const auto note = [&](const char *Step) {
      seen.emplace_back(Step,
                        QtToCp(f.Memo1->toPlainText()) + "|" + QtToCp(memoForm->toPlainText()));
    };
    // Focus moves only within the active window.
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxPeriod")->setFocus();
    note("period entered");
    f.PageControl1->setCurrentIndex(2);
    f.Edit080->setFocus();
    note("080 of 2013");
    f.ComboBox020->setCurrentIndex(0);
    f.ComboBox020->setFocus();
    note("020 entered");
    QTest::keyClick(f.ComboBox020, Qt::Key_Down);
    note("020 chosen");
    f.ComboBox001->setFocus();
    f.ComboBox001->setCurrentIndex(1);
    note("object chosen");
    TextSet(f.Sender->Fields.Edit("EditYear"), "2010");
    f.Edit080->setFocus();
    note("080 of 2010");
    f.ComboBox010->setFocus();
    note("080 left");
    quarter = CaptionOf(D, "Edit030_");
    gaps = SaveCancelGaps(D);
    for (const char *b : {"Button280a50", "Button280a100", "EditFNSA"})
      hints.push_back(QtToCp(ChildNamed(D, b)->toolTip()));
    f.ComboBox001->setCurrentIndex(0);
    for (const char *e :
         {"Edit030_", "Edit030", "Edit060", "Edit090", "Edit201", "Edit210", "Edit280a"}) {
      auto *edit = static_cast<QLineEdit *>(ChildNamed(D, e));
      edit->clear();
      QTest::keyClicks(edit, QStringLiteral("1,5x-"));
      typed.push_back(e + std::string(" ") + TextOf(edit));
    }
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  const std::string object2 = "2 - Доходы, уменьшенные на величину расходов";
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"period entered", "|34 - Год"},
      {"080 of 2013", "182 1 05 01050 01 1000 110 - Минимальный налог, зачисляемый в бюджеты "
                      "субъектов РФ.|"},
      {"020 entered", "182 1 05 01011 01 1000 110 - Единый налог, взимаемый с "
                      "налогоплательщиков, выбравших в качестве объекта налогообложения доходы "
                      "(c 01.01.2011)|"},
      {"020 chosen", "182 1 05 01012 01 1000 110 - Единый налог, взимаемый с "
                     "налогоплательщиков, выбравших в качестве объекта налогообложения доходы "
                     "(c 01.01.2011) за периоды до 01.01.2011|"},
      {"object chosen", object2 + "|"},
      {"080 of 2010", "182 1 05 01030 01 1000 110 - Минимальный налог, зачисляемый в бюджеты "
                      "государственных внебюджетных фондов (уплаченный (взысканный) за "
                      "налоговые периоды, истекшие до 01.01.2011 года).|"},
      {"080 left", "|"},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(quarter, "первый &квартал");
  EXPECT_EQ(gaps, std::make_pair(8, 8));
  EXPECT_EQ(hints, (std::vector<std::string>{"Уменьшение налога на 50%",
                                             "Уменьшение налога на 100% (с 2012 года для ИП с "
                                             "объектом налогообложения \"Доходы\")",
                                             "Налоговый орган-получатель на промежуточном этапе"}));
  EXPECT_EQ(typed, (std::vector<std::string>{"Edit030_ 1,5x-", "Edit030 1,5x-", "Edit060 1,5x-",
                                             "Edit090 1,5x-", "Edit201 1.5", "Edit210 15",
                                             "Edit280a 15"}));
}

// The advance buttons mark the declaration only through their lines' changes: a total that
// comes out as it stood marks nothing; the Section buttons mark it whatever they give.
TEST_F(SimpleDecl13aWindowTest, AdvanceButtonsMarkOnlyAChangedTotal) {
  MainWrite(Organisation2012(
      {{"П1_030_", "100"}, {"П1_030", "100"}, {"П1_040_", "50"}, {"П1_040", "150"}}));
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    const auto press = [&](const char *Button) {
      f.Modified = false;
      ClickButton(D, Button);
      seen.push_back(std::string(Button) + (f.Modified ? " marked" : ""));
    };
    press("Button030");
    press("Button040");
    Type(D, "Edit030_", "200");
    press("Button030");
    press("Button240");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2012");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"Button030", "Button040", "Button030 marked",
                                            "Button240 marked"}));
}

// The grounds the fields show under each object: the computed lines apart from the typed ones,
// line 080 grey but editable, the fields the object closes greyed.
TEST_F(SimpleDecl13aWindowTest, ComputedLinesStandApart) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::map<std::string, std::vector<std::string>> grounds;
  bool editable080 = false;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    const QColor typed = f.Line("П2_210")->palette().color(QPalette::Active, QPalette::Base);
    const QColor face = f.Edit080->palette().color(QPalette::Active, QPalette::Button);
    const auto ground = [&](QWidget *W) -> std::string {
      const QColor c = W->palette().color(
          W->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
      if (!W->isEnabled())
        return c == typed ? "off on the typed ground" : "off";
      return c == typed ? "typed" : c == face ? "face" : "computed";
    };
    for (int object : {0, 1}) {
      f.ComboBox001->setCurrentIndex(object);
      for (const char *k : {"П1_030", "П1_060", "П1_070", "П1_080", "П1_090", "П2_201", "П2_220",
                            "П2_230", "П2_240", "П2_250", "П2_260", "П2_270", "П2_280а"})
        grounds[object ? "2" : "1"].push_back(k + std::string(" ") + ground(f.Line(k)));
    }
    editable080 = f.Edit080->isEnabled() && !f.Edit080->isReadOnly();
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(editable080);
  const std::vector<std::string> section1 = {"П1_030 typed", "П1_060 computed", "П1_070 computed",
                                             "П1_080 face", "П1_090 computed", "П2_201 typed"};
  auto object1 = section1, object2 = section1;
  object1.insert(object1.end(), {"П2_220 off", "П2_230 off", "П2_240 computed", "П2_250 off",
                                 "П2_260 computed", "П2_270 off", "П2_280а typed"});
  object2.insert(object2.end(), {"П2_220 typed", "П2_230 typed", "П2_240 computed",
                                 "П2_250 computed", "П2_260 computed", "П2_270 computed",
                                 "П2_280а off"});
  EXPECT_EQ(grounds["1"], object1);
  EXPECT_EQ(grounds["2"], object2);
}

// An entrepreneur's KPP is not tested: its indicator shows nothing, in its hint neither, though
// the new window checked it first as an organisation's.
TEST_F(SimpleDecl13aWindowTest, UntestedKppLeavesNoHint) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::string seen;
  User().In("FormD060").Then([&](QDialog *D) {
    auto *info = static_cast<QLabel *>(ChildNamed(D, "LabelKPPinfo"));
    seen = QtToCp(info->text()) + "|" + QtToCp(info->toolTip()) + "|" +
           QtToCp(ChildNamed(D, "EditKPP")->toolTip());
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, "||Код причины постановки на учет");
}

// The window opens at 800 x 640 (the test screen is 800 wide), its tabs scrolling, the
// authority document's caption whole in two lines; Tab takes the recipient office before the
// intermediate one, as they stand.
TEST_F(SimpleDecl13aWindowTest, WindowKeepsItsSizeAndTabFollowsTheRows) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  QSize size, screen, caption, needed;
  TWindowDump dump;
  User().In("FormD060").Then([&](QDialog *D) {
    size = D->size();
    screen = D->screen()->size();
    auto *label = static_cast<QLabel *>(ChildNamed(D, "LabelAgentDoc"));
    caption = label->size();
    needed = label->sizeHint();
    dump = WindowDump(D);
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(size, QSize(std::min(screen.width(), 800), std::min(screen.height(), 640)));
  EXPECT_GE(caption.width(), needed.width());
  EXPECT_GE(caption.height(), needed.height());
  EXPECT_EQ(dump.Find("LabelAgentDoc")->Text,
            "Наименование документа, подтверждающего\nполномочия представителя налогоплательщика");
  EXPECT_EQ(dump.TabNext("BitBtnFirmClear"), "EditFNSK");
  EXPECT_EQ(dump.TabNext("EditFNSK"), "EditFNSA");
  EXPECT_EQ(dump.TabNext("EditFNSA"), "ComboBoxType");
}

// The sender's fields that the kind, the signer or the file's ticks close are disabled, out of
// Tab's way, as the section lines the object closes are; not only read-only. Their captions and
// indicators stay enabled: the file KPP's untested "Ошибок нет" in the text colour.
TEST_F(SimpleDecl13aWindowTest, ClosedSenderFieldsAreDisabled) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::map<std::string, std::string> off;
  std::string afterKind, afterInn, kppInfo;
  User().In("FormD060").Then([&](QDialog *D) {
    const auto states = [&](const std::string &When) {
      for (const char *n : {"EditNameUL", "EditName0", "EditKPP", "EditPodpisantName0",
                            "EditAgentDoc", "EditAgentUL", "EditPodpisantINN", "EditPodpisantKPP",
                            "LabelNameUL", "LabelKPP", "LabelKPPinfo", "LabelPodpisantName0",
                            "LabelAgentDoc", "LabelPodpisantKPP", "LabelPodpisantKPPinfo"})
        if (!ChildNamed(D, n)->isEnabled())
          off[When] += std::string(off[When].empty() ? "" : " ") + n;
    };
    kppInfo = LabelText(D, "LabelPodpisantKPPinfo");
    states("representative");
    const TWindowDump dump = WindowDump(D);
    afterKind = dump.TabNext("ComboBoxType");
    afterInn = dump.TabNext("EditINN");
    static_cast<QComboBox *>(ChildNamed(D, "ComboBoxPodpisant"))->setCurrentIndex(0);
    states("himself");
    Form13(D).Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(afterKind, "EditName0");
  EXPECT_EQ(afterInn, "EditOKVED");
  EXPECT_EQ(kppInfo, "Ошибок нет");
  EXPECT_EQ(off, (std::map<std::string, std::string>{
                     {"representative", "EditNameUL EditKPP EditPodpisantKPP"},
                     {"himself", "EditNameUL EditKPP EditPodpisantName0 EditAgentDoc "
                                 "EditAgentUL EditPodpisantKPP"}}));
}

// "100%": an entrepreneur taxed on income from 2012 confirms first, "Отменить" leaving line 280
// as it was; any other declaration is refused with its box and nothing changes.
TEST_F(SimpleDecl13aWindowTest, FullReductionAsksOrRefuses) {
  TDocValues values = NewValues(Entrepreneur(), "2013");
  std::vector<std::string> boxes, lines;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.ComboBox001->setCurrentIndex(0);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR2"));
    TextSet(ChildNamed(D, "Edit260"), "500");
    TextSet(ChildNamed(D, "Edit280a"), "300");
    TextSet(ChildNamed(D, "Edit280"), "9");
    const auto press = [&](int Answer) {
      User().In("Внимание!").Then([&boxes, Answer](QDialog *B) {
        boxes.push_back(BoxFacts(B).Line());
        B->done(Answer);
      });
      Click(D, "Button280a100");
      lines.push_back(Text(D, "Edit280") + " " +
                      (D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : ""));
    };
    press(mrCancel);
    press(mrOK);
    TextSet(ChildNamed(D, "Edit280"), "9");
    TextSet(f.Sender->Fields.Edit("EditYear"), "2011");
    press(mrOK);
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(boxes.size(), 3u);
  for (size_t i : {0u, 1u})
    EXPECT_NE(boxes[i].find("buttons=[100%|Отменить]"), std::string::npos) << boxes[i];
  EXPECT_NE(boxes[0].find("\\r100% налога могут сминусовать\\rза счет платежей в ПФР, ФОМС, "
                          "ФСС только \\rИП, не производящие выплаты физическим лицам!"),
            std::string::npos)
      << boxes[0];
  EXPECT_NE(boxes[2].find("\"Внимание!\""), std::string::npos) << boxes[2];
  EXPECT_NE(boxes[2].find("buttons=[Вернуться]"), std::string::npos) << boxes[2];
  EXPECT_NE(boxes[2].find("\\rВычет 100% налога действует только:\\r- для ИП;"), std::string::npos)
      << boxes[2];
  EXPECT_EQ(lines[0].substr(0, 2), "9 ");
  EXPECT_EQ(lines[1], "300 Button1GoPart1");
  EXPECT_EQ(lines[2].substr(0, 2), "9 ");
}

// The built SimpleDecl13a: its version and its log's prefix, without a version or a closing line.
TEST_F(SimpleDecl13aWindowTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("SimpleDecl13a", "20150120", "SimpleDecl13a (20150120): ", false);
}

TEST_F(SimpleDecl13aWindowTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

// The kinds the module offers through its host, and its three changes: true, without a notice
// and without touching the record; any other pair or kind answers false.
TEST_F(SimpleDecl13aWindowTest, KindChanges) {
  std::string list = "kept";
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl10a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl13a\rSimpleDecl09a");
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl13a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl10a");
  list = "kept";
  EXPECT_FALSE(TestHost().VeveChangePossible("SimpleDecl14a", "\r", list));
  EXPECT_EQ(list, "kept");
  MainWrite({{"Д_Д", "20140301"}, {"П2_240", "100"}});
  const std::map<std::string, std::string> stored = MainCard();
  for (const auto &[from, to] :
       std::vector<std::pair<const char *, const char *>>{{"SimpleDecl10a", "SimpleDecl09a"},
                                                          {"SimpleDecl10a", "SimpleDecl13a"},
                                                          {"SimpleDecl13a", "SimpleDecl10a"}})
    EXPECT_TRUE(TestHost().VeveChange(from, to)) << from << " -> " << to;
  EXPECT_FALSE(TestHost().VeveChange("SimpleDecl13a", "SimpleDecl14a"));
  EXPECT_TRUE(User().Seen.empty());
  EXPECT_EQ(MainCard(), stored);
}

} // namespace
} // namespace simpledecl13a
