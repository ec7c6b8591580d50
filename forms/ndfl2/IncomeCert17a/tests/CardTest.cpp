// A certificate card through the editor and back: the person's items, the rate sections with
// their lines and notifications, and the rules of the birth date, the correction number and
// the passport number. The editor's check finds a number another certificate has.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/IncomeCert17a/tests/TestHost.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/OutsideModules.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace incomecert17a {
namespace {

struct CardTest : ::testing::Test {
  CardTest() {
    TestHost().Globals().Year = "2017";
    Use.FileNameSet(Tmp / "People.LXB");
    Params.ParamsLoad();
  }
  static void CardOf(TLxBase &Card, const TItems &Items) {
    for (const auto &[name, value] : Items)
      Card.ItemAdd(name, value);
  }
  // Petrov's card with one section at the resident rate, and Items after it.
  static void OneRateCardOf(TLxBase &Card, const TItems &Items = {}) {
    CardOf(Card, {{"К", "1"},
                  {"ФН", "3"},
                  {"ФФ", "Петров"},
                  {"СтавКол", "1"},
                  {"0_НСк", "П"},
                  {"0_НС%", "13"}});
    CardOf(Card, Items);
  }
  TTempFolder Tmp;
  TScriptedPrompt User;
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
};

TEST_F(CardTest, CardThroughTheEditorAndBack) {
  TLxBase card;
  CardOf(card, {{"К", "7"},       {"ФН", "12"},           {"ФФ", "Иванов"},     {"ФИ", "Иван"},
                {"ФPr", "1"},     {"ФДр", "19900215"},    {"ФГ", "643"},        {"ЖИНН", "X-1"},
                {"СтавКол", "3"}, {"0_НСк", "п"},         {"0_НС%", "13"},      {"0_УУ", "1000.00"},
                {"0_ДВМ", "1"},   {"0_ДВК", "2000"},      {"0_ДВУ", "1000.00"}, {"0_ДВк", ""},
                {"0_ДВу", ""},    {"0_ДВМ", "13"},        {"0_ДВК", " "},       {"0_ДВУ", " "},
                {"0_ДВк", "311"}, {"0_ДВу", "500.00"},    {"0_УВЕт", "1"},      {"0_УВЕф", "7701"},
                {"0_УВЕн", "15"}, {"0_УВЕд", "20170301"}, {"1_НСк", "Д"},       {"1_НА", "300"},
                {"2_НСк", "В"},   {"2_НА", "100"},        {"2_СИн", "old"},     {"2_ДВМ", "2"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  EXPECT_EQ(editor.CardCode, "7");
  EXPECT_EQ(TextOf(editor.Edit("EditDateBorn")), "15.02.1990");
  EXPECT_EQ(TextOf(editor.Edit("EditKorr")), "00");
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelKorrInfo"))->text()),
            "00-первичная, 99-аннулирующая, NN-корректирующая");
  ASSERT_EQ(editor.Sections.size(), 3u);
  EXPECT_EQ(editor.Sections[0].RateCode, "Н");
  ASSERT_EQ(editor.Sections[0].Lines.size(), 2u);
  EXPECT_EQ(editor.Sections[0].Lines[1], (ndfl2::TSectionLine{"13", "", "", "311", "500.00"}));
  const std::vector<ndfl2::TSectionNotice> notices = {{"1", "7701", "15", "20170301"}};
  EXPECT_EQ(editor.Sections[0].Notices, notices);
  EXPECT_EQ(editor.Sections[1].Value("НА"), "300");
  EXPECT_EQ(editor.Sections[1].Value("УУ"), "0.00");

  // The third section is cut away: nothing of it may stay, its advance payment included.
  editor.Sections.pop_back();
  editor.FormToRecord(card);
  EXPECT_EQ(card.FieldGet("СтавКол", ""), "2");
  EXPECT_EQ(card.FieldGet("0_НСк", ""), "Н");
  EXPECT_EQ(card.FieldGet("ФДр", ""), "19900215");
  EXPECT_EQ(card.FieldGet("ЖИНН", "-"), "-"); // a Russian citizen has no foreign INN
  for (const auto &item : card.Items())
    EXPECT_NE(item.Name.rfind("2_", 0), 0u) << item.Name;
  std::vector<std::string> months, codes;
  for (const auto &item : card.Items()) {
    if (item.Name == "0_ДВМ")
      months.push_back(item.Value);
    if (item.Name == "0_ДВК")
      codes.push_back(item.Value);
  }
  EXPECT_EQ(months, (std::vector<std::string>{"1", "13"}));
  EXPECT_EQ(codes.size(), 2u);
  EXPECT_EQ(card.FieldGet("1_НА", ""), "300");
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(CardTest, SignFollowsTheParameters) {
  Params.SetInt("Priznak", 2);
  TLxBase card;
  CardOf(card, {{"К", "1"}, {"ФН", "3"}, {"ФФ", "Петров"}, {"ФPr", "1"}, {"ФTN", "9"}});
  TFormP050Job editor(TestHost(), Params, Use);
  User.Answer(mrOK);
  editor.RecordToForm(card);
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(User.Calls[0].Button1, "Продолжить");
  EXPECT_EQ(User.Calls[0].Text, "\rДля справки\r(3) Петров (TN=9) \r\rЗначение поля \"Признак\" "
                                "исправлено!\r\rВ параметрах отчета для всех справок\rустановлено "
                                "значение \"Признак=2\"\r");
  editor.FormToRecord(card);
  EXPECT_EQ(card.FieldGet("ФPr", ""), "2");
  EXPECT_EQ(card.FieldGet("СтавКол", ""), "0");

  // The box names the person by each name trimmed, the three joined by single blanks.
  const struct {
    TItems Names;
    const char *Person;
  } cases[] = {
      {{{"ФФ", " Петров "}, {"ФИ", " Иван "}, {"ФО", " Иванович "}}, "Петров Иван Иванович"},
      {{{"ФФ", "Петров"}, {"ФО", "Иванович"}}, "Петров  Иванович"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Person);
    TLxBase named;
    CardOf(named, {{"К", "1"}, {"ФН", "3"}, {"ФPr", "1"}, {"ФTN", "9"}});
    CardOf(named, c.Names);
    User.Calls.clear();
    User.Answer(mrOK);
    editor.RecordToForm(named);
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Text.substr(0, User.Calls[0].Text.find(" (TN=")),
              "\rДля справки\r(3) " + std::string(c.Person));
  }
}

TEST(CardRules, BirthDateCorrectionAndPassport) {
  const std::pair<const char *, const char *> shown[] = {
      {"19900215", "15.02.1990"}, {"19900231", "31.02.1990"}, {"1990021", ""}, {"", ""}};
  for (const auto &[stored, text] : shown)
    EXPECT_EQ(BirthDateShown(stored), text) << stored;
  const std::pair<const char *, const char *> stored[] = {
      {"15.02.1990", "19900215"}, {"31.02.1990", "19900231"}, {"1.2.1990", ""}, {"", ""}};
  for (const auto &[text, value] : stored)
    EXPECT_EQ(BirthDateStored(text), value) << text;
  const std::pair<const char *, const char *> korr[] = {
      {"7", "07"}, {"123", "23"}, {"", "00"}, {"99", "99"}};
  for (const auto &[typed, kept] : korr)
    EXPECT_EQ(CorrectionNormalize(typed), kept) << typed;
  const std::pair<const char *, bool> passports[] = {
      {"45 01 123456", true},   {"4501 123456", false},   {"45 01 12345", false},
      {"45 01  123456", false}, {"45 01 123456 ", false}, {"4a 01 123456", false},
      {"-1 01 123456", false},  {"45 01 -12345", false}};
  for (const auto &[number, valid] : passports)
    EXPECT_EQ(PassportNumberValid(number), valid) << number;
}

// The number of another certificate is refused; the card's own number is not.
// Of the main page's controls the form gives the personnel number a hint, no other.
TEST_F(CardTest, ThePersonnelNumbersHint) {
  TFormP050Job editor(TestHost(), Params, Use);
  EXPECT_EQ(QtToCp(editor.Edit("EditTN")->toolTip()),
            "Номер карточки физического лица (определяется при \"Импорте\")");
  for (const char *other : {"EditNumber", "EditName", "EditINN"})
    EXPECT_EQ(QtToCp(editor.Edit(other)->toolTip()), "") << other;
}

// The labels beside the correction number and the INN as the user sees them: the remark
// stands whole beside the two-digit edit, and the INN's note gives its length and reason in its
// text alone, with no hint of its own.
TEST_F(CardTest, TheCorrectionRemarkAndTheINNReasonReadable) {
  TFormP050Job editor(TestHost(), Params, Use);
  editor.show();
  editor.Edit("EditINN")->setText(QStringLiteral("500100732250"));
  const TWindowDump dump = WindowDump(&editor);
  const TWidgetFacts *remark = dump.Find("LabelKorrInfo");
  ASSERT_NE(remark, nullptr);
  const auto *label = static_cast<QLabel *>(ChildNamed(&editor, "LabelKorrInfo"));
  EXPECT_GE(remark->Geometry.width(), label->fontMetrics().horizontalAdvance(label->text()))
      << "the remark is cut";
  EXPECT_TRUE(dump.Before("EditKorr", "LabelKorrInfo"));
  const TWidgetFacts *korr = dump.Find("EditKorr");
  EXPECT_LT(korr->Geometry.right(), remark->Geometry.left()) << "beside the edit";
  EXPECT_EQ(korr->Geometry.top(), remark->Geometry.top());
  const TWidgetFacts *inn = dump.Find("LabelINNInfo");
  EXPECT_NE(inn->Text.find(" - "), std::string::npos) << inn->Text;
  EXPECT_EQ(inn->Hint, "");
}

// At the window's opening size every page reads whole: the sign's and the status's lists with
// their longest entries, a passport's name beside its button and the INN's note.
TEST_F(CardTest, ThePagesReadWholeAtTheOpeningSize) {
  TFormP050Job editor(TestHost(), Params, Use);
  editor.show();
  editor.Edit("EditINN")->setText(QStringLiteral("500100732250"));
  editor.EditDoc->setText(CpToQt("Паспорт гражданина Российской Федерации"));
  editor.Combo("ComboBoxStatus")->setCurrentIndex(2);
  std::string cuts;
  for (const std::string &cut : CutTextsOfPages(&editor))
    cuts += "\n" + cut;
  EXPECT_EQ(cuts, "");
}

// The main page in its tab order: the foreign INN, under the citizenship, comes last, after the
// button that remembers the main data.
TEST_F(CardTest, MainPageInItsTabOrder) {
  TFormP050Job editor(TestHost(), Params, Use);
  const std::vector<std::string> order = {
      "BitBtnMainLoad", "EditNumber",    "EditTN",         "ComboBoxPr",
      "EditKorr",       "EditName",      "EditName1",      "EditName2",
      "EditINN",        "EditDateBorn",  "ButtonDoc",      "EditDocNum",
      "ComboBoxStatus", "ButtonCitizen", "BitBtnMainSave", "EditINNOther"};
  std::vector<std::string> chain;
  QWidget *w = ChildNamed(&editor, "BitBtnMainLoad");
  for (int step = 0; step < 200 && chain.size() < order.size(); ++step, w = w->nextInFocusChain())
    if (const std::string name = w->objectName().toStdString();
        std::find(order.begin(), order.end(), name) != order.end() &&
        std::find(chain.begin(), chain.end(), name) == chain.end())
      chain.push_back(name);
  EXPECT_EQ(chain, order);
}

TEST_F(CardTest, CheckFindsADuplicateNumber) {
  RecordsAppend(Use.FileName(), {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "5"}}});
  TFormP050Job editor(TestHost(), Params, Use);
  TLxBase card;
  CardOf(card, {{"ФН", "5"}, {"ФФ", "Сидоров"}, {"ФИ", "Петр"}, {"ФО", "Ильич"}});
  editor.RecordToForm(card);
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  EXPECT_FALSE(editor.CertificateCheck(lines, error, warning));
  EXPECT_EQ(error, 3);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "(5) Сидоров Петр Ильич");
  EXPECT_EQ(lines[1], "  Ошибка! Дублируется номер справки");

  editor.CardCode = "1";
  lines.clear();
  editor.CertificateCheck(lines, error, warning);
  EXPECT_EQ(error, 5); // no rate sections
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  Ошибка! Дублируется номер справки"), 0);

  // The heading comes with the first finding, after the number is normalised.
  editor.CardCode.clear();
  TextSet(editor.Edit("EditNumber"), "005");
  lines.clear();
  editor.CertificateCheck(lines, error, warning);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "(5) Сидоров Петр Ильич");
  EXPECT_EQ(lines[1], "  Ошибка! Дублируется номер справки");
}

} // namespace
} // namespace incomecert17a

namespace incomecert17a {
namespace {

// A section against its recount; without the reference books no income code fits its rate.
TEST_F(CardTest, CheckOfASection) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TFormP050Job editor(TestHost(), Params, Use);
  TLxBase card;
  CardOf(card, {{"ФН", "4"},
                {"ФФ", "Орлов"},
                {"ФИ", "Олег"},
                {"ФО", "Олегович"},
                {"СтавКол", "1"},
                {"0_НСк", "П"},
                {"0_НС%", "13"},
                {"0_УУ", "1000.00"},
                {"0_УО", "1000.00"},
                {"0_НИ", "100"},
                {"0_ДВМ", "1"},
                {"0_ДВК", "2000"},
                {"0_ДВУ", "1000.00"},
                {"0_ДВк", ""},
                {"0_ДВу", ""}});
  editor.RecordToForm(card);
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  EXPECT_FALSE(editor.CertificateCheck(lines, error, warning));
  EXPECT_EQ(error, 0);
  const std::vector<std::string> section(std::find(lines.begin(), lines.end(), "  Ставка 13% ()"),
                                         lines.end());
  EXPECT_EQ(section, (std::vector<std::string>{
                         "  Ставка 13% ()",
                         "  Исправить! Месяц (1) Код дохода (2000) не соответствует ставке налога",
                         "  Исправить! Сумма исчисленного налога (100) отличается от расчетного "
                         "значения (130) на (-30)",
                         "  Сообщение. Сумма удержанного налога (0) отличается от расчетного "
                         "значения (100) на (-100)"}));

  // The sign 2 shows no tax withheld and needs the tax not withheld.
  Params.SetInt("Priznak", 2);
  card.FieldSet("ФPr", "2");
  card.FieldSet("0_НУ", "100");
  card.FieldSet("0_НД+", "30");
  editor.RecordToForm(card);
  lines.clear();
  editor.CertificateCheck(lines, error, warning);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "  Исправить! Признак=2. \"Налог удержанный\" НЕ указывается."),
            lines.end());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &l) { return l.find("Признак=2") != l.npos; }),
            1);

  // Its notices are those of the three kinds: one of no kind is not among them.
  const std::string notices = "  Исправить! Признак=2. Реквизиты уведомления о праве на "
                              "имущественные или социальные вычеты или на уменьшение налога НЕ "
                              "указываются.";
  const std::pair<const char *, const char *> notice[] = {
      {"0_УВЕф", "7701"}, {"0_УВЕн", "12"}, {"0_УВЕд", "20170301"}};
  for (const auto &[key, value] : notice)
    card.FieldSet(key, value);
  for (const char *kind : {"", "3"}) {
    SCOPED_TRACE(kind);
    card.FieldSet("0_УВЕт", kind);
    editor.RecordToForm(card);
    lines.clear();
    editor.CertificateCheck(lines, error, warning);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), notices), *kind ? 1 : 0);
  }
}

} // namespace
} // namespace incomecert17a

namespace incomecert17a {
namespace {

// After "Вернуться" the warnings of the person show the main page, those of the sections the
// sections' list, whichever page was shown.
TEST_F(CardTest, WarningsPageOfThe2017Form) {
  TFormP050Job editor(TestHost(), Params, Use);
  for (const auto &[warning, page] : {std::pair{21, "TabSheetMain"},
                                      {19, "TabSheetMain"},
                                      {8, "TabSheetMain"},
                                      {7, "TabSheetMain"},
                                      {12, "TabSheetStav"},
                                      {20, "TabSheetStav"}}) {
    editor.PageControl1->setCurrentIndex(warning < 10 || warning == 19 || warning == 21 ? 1 : 0);
    editor.FindingFocusMove(0, warning);
    EXPECT_EQ(QtToCp(editor.PageControl1->currentWidget()->objectName()), page) << warning;
  }
}

// The first finding sends the user to its field: an error always, a warning unless it is
// kept with "Оставить так"; an error of a section opens the sections' page.
TEST_F(CardTest, CheckSendsToTheFirstFinding) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  const TItems named = {{"ФН", "4"}, {"ФФ", "Орлов"}, {"ФИ", "Олег"}, {"ФО", "Олегович"}};
  const auto with = [&named](TItems More) {
    More.insert(More.begin(), named.begin(), named.end());
    return More;
  };
  const struct {
    TItems Card;
    int Answer; // of the findings window: 1 Вернуться, 2 Оставить так
    bool Saved;
    const char *Page, *Focus;
  } cases[] = {
      {{{"ФН", "4"}, {"ФИ", "Олег"}}, mrOK, false, "TabSheetMain", "EditName"},
      {with({{"ФИНН", "123"}, {"СтавКол", "1"}, {"0_НСк", "П"}}), mrOK, false, "TabSheetStav",
       "ListBox"},
      {{{"ФН", "4"}, {"ФФ", "Орлов"}, {"ФИ", "Олег"}, {"Nk", "99"}},
       mrOK,
       false,
       "TabSheetMain",
       "EditName2"},
      {{{"ФН", "4"}, {"ФФ", "Орлов"}, {"ФИ", "Олег"}, {"Nk", "99"}},
       mrCancel,
       true,
       nullptr,
       nullptr},
  };
  for (const auto &c : cases) {
    TFormP050Job editor(TestHost(), Params, Use);
    TLxBase card;
    CardOf(card, c.Card);
    editor.RecordToForm(card);
    std::string page, focus;
    TScriptedUser &user = TScriptedUser::Get();
    user.In("FormP050Job")
        .Then([&](QDialog *e) {
          ClickButton(e, "BitBtnOK");
          if (e->isVisible()) {
            page = QtToCp(editor.PageControl1->currentWidget()->objectName());
            focus = e->focusWidget() ? QtToCp(e->focusWidget()->objectName()) : "";
            ClickButton(e, "BitBtnCancel");
          }
        })
        .In("Результаты проверки")
        .Answer(c.Answer);
    EXPECT_EQ(UiModalShow(&editor), c.Saved ? 1 : 2) << c.Card[0].second;
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
    if (c.Page) {
      EXPECT_EQ(page, c.Page);
      EXPECT_NE(focus.find(c.Focus), std::string::npos) << focus;
    }
  }
}

// The person's main values remembered in the parameters and put back in another certificate;
// the country and the address of residence too, though this form does not show them.
TEST_F(CardTest, MainValuesRememberedAndRestored) {
  Params.FileNameSet(Tmp / "Init.LXB");
  ASSERT_TRUE(Params.BaseControl(true, true, true));
  ASSERT_TRUE(Params.ParamsSave());
  {
    TFormP050Job editor(TestHost(), Params, Use);
    TLxBase card;
    CardOf(card, {{"ФФ", "Орлов"},
                  {"ФИ", "Олег"},
                  {"ФО", "Олегович"},
                  {"ФИНН", "500100732259"},
                  {"ФДр", "19800115"},
                  {"ФМ", "21"},
                  {"ФМн", "45 01 123456"},
                  {"ФС", "2"},
                  {"ФГ", "643"},
                  {"ЖС", "112"},
                  {"ЖА", "Минск, ул. Ленина, 5"}});
    editor.RecordToForm(card);
    User.Answer(mrOK);
    editor.BitBtnMainSaveClick();
  }
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text, "\rОсновные сведения запомнены!\r");
  const auto init = FixtureCardRead(Params.FileName(), "Основные");
  EXPECT_EQ(init.at("ХФФ") + " " + init.at("ХФДр") + " " + init.at("ХФМн") + " " + init.at("ХФС"),
            "Орлов 15.01.1980 45 01 123456 1");
  EXPECT_EQ(init.at("ХЖС") + " / " + init.at("ХЖА"), "112 / Минск, ул. Ленина, 5");

  TFormP050Job editor(TestHost(), Params, Use);
  User.Answer(mrOK); // Заменить
  editor.BitBtnMainLoadClick();
  TLxBase card;
  editor.FormToRecord(card);
  for (const auto &[key, value] :
       std::initializer_list<std::pair<const char *, const char *>>{{"ФФ", "Орлов"},
                                                                    {"ФО", "Олегович"},
                                                                    {"ФИНН", "500100732259"},
                                                                    {"ФДр", "19800115"},
                                                                    {"ФМ", "21"},
                                                                    {"ФС", "2"},
                                                                    {"ФГ", "643"},
                                                                    {"ЖС", "112"},
                                                                    {"ЖА", "Минск, ул. Ленина, 5"}})
    EXPECT_EQ(card.FieldGet(key, ""), value) << key;

  // A parameters file that cannot be read again keeps its bytes, while the document holds the
  // values just remembered; a file without the parameters card gets one.
  editor.findChild<QLineEdit *>(QStringLiteral("EditName"))->setText(CpToQt("Петров"));
  LockByteSet(Params.FileName(), char(255));
  const std::string before = FileBytes(Params.FileName());
  User.Answer(mrAbort).Answer(mrAbort).Answer(mrCancel);
  editor.BitBtnMainSaveClick();
  EXPECT_EQ(User.Calls.back().Text, "\rОсновные сведения НЕ запомнены!\r");
  EXPECT_EQ(HexOf(FileBytes(Params.FileName())), HexOf(before));
  EXPECT_EQ(Params.Text("ХФФ"), "Петров");

  Params.FileNameSet(Tmp / "Empty.LXB");
  ASSERT_TRUE(Params.BaseControl(true, true, true));
  User.Answer(mrOK);
  editor.BitBtnMainSaveClick();
  EXPECT_EQ(User.Calls.back().Text, "\rОсновные сведения запомнены!\r");
  EXPECT_EQ(FixtureCardRead(Params.FileName(), "Основные").at("ХФФ"), "Петров");
}

// Certificates of the 2015 form after the change of kind (correction number "00"), a Russian
// citizen's with the address in Russia and a foreigner's with the residence abroad, opened in
// this editor and saved once: every value comes back as it was, both rate sections with their
// lines, advances, deductions and notices included.
TEST_F(CardTest, CertificatesOfThe2015FormSavedOnce) {
  const TItems rates = {
      {"СтавКол", "2"},     {"0_НСк", "13"},       {"0_НС%", "13"},    {"0_ДВМ", "1"},
      {"0_ДВК", "2000"},    {"0_ДВУ", "10000.00"}, {"0_ДВк", "103"},   {"0_ДВу", "400.00"},
      {"0_УУ", "10000.00"}, {"0_СИУс", "400.00"},  {"0_СИУи", "0.00"}, {"0_СИУп", "0.00"},
      {"0_СИУц", "0.00"},   {"0_УО", "9600.00"},   {"0_НИ", "1248"},   {"0_НУ", "1248"},
      {"0_НА", "100"},      {"0_НП", "0"},         {"0_НД+", "0"},     {"0_НД-", "0"},
      {"0_УВЕт", "1"},      {"0_УВЕф", "5001"},    {"0_УВЕн", "17"},   {"0_УВЕд", "20160210"},
      {"1_НСк", "30"},      {"1_НС%", "30"},       {"1_ДВМ", "3"},     {"1_ДВК", "2000"},
      {"1_ДВУ", "5000.00"}, {"1_ДВк", " "},        {"1_ДВу", " "},     {"1_УУ", "5000.00"},
      {"1_СИУс", "0.00"},   {"1_СИУи", "0.00"},    {"1_СИУп", "0.00"}, {"1_СИУц", "0.00"},
      {"1_УО", "5000.00"},  {"1_НИ", "1500"},      {"1_НУ", "1500"},   {"1_НА", "0"},
      {"1_НП", "0"},        {"1_НД+", "0"},        {"1_НД-", "0"}};
  const TItems russian = ndfl2::WithKhimkiAddress({{"ФГ", "643"}, {"ФМ", "21"}});
  const TItems foreign = {
      {"ФГ", "398"}, {"ФМ", "10"}, {"ЖИНН", "KZ-77"}, {"ЖС", "398"}, {"ЖА", "АЛМАТЫ"}};
  const struct {
    const char *Name;
    const TItems &Person;
  } certificates[] = {{"a Russian citizen", russian}, {"a foreigner", foreign}};
  for (const auto &c : certificates) {
    SCOPED_TRACE(c.Name);
    TItems items = {{"К", "3"},
                    {"ФН", "4"},
                    {"ФTN", "000417"},
                    {"ФФ", "ОРЛОВ"},
                    {"ФИ", "ОЛЕГ"},
                    {"ФО", "ОЛЕГОВИЧ"},
                    {"ФИНН", "500100732259"},
                    {"ФPr", "1"},
                    {"ФДр", "19800115"},
                    {"ФМн", "45 01 123456"},
                    {"ФС", "1"},
                    {"Nk", "00"}};
    items.insert(items.end(), c.Person.begin(), c.Person.end());
    items.insert(items.end(), rates.begin(), rates.end());
    TLxBase card;
    CardOf(card, items);
    TFormP050Job editor(TestHost(), Params, Use);
    editor.RecordToForm(card);
    editor.FormToRecord(card);
    std::map<std::string, std::vector<std::string>> got, want;
    for (const auto &item : card.Items())
      got[item.Name].push_back(item.Value);
    for (const auto &[key, value] : items)
      want[key].push_back(value);
    for (const auto &[key, values] : want)
      EXPECT_EQ(got.contains(key) ? got[key] : std::vector<std::string>{"(none)"}, values) << key;
    for (const auto &[key, values] : got)
      EXPECT_TRUE(want.contains(key)) << "added: " << key << " " << values[0];
  }
}

// The rate sections draw the card picture in the first column of their rows, and the list's
// Добавить, Исправить and Удалить carry their pictures.
TEST_F(CardTest, RateSectionsCarryTheirRowAndButtonPictures) {
  TLxBase card;
  OneRateCardOf(card);
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  EXPECT_EQ(kit::MasterPicturesSeen(*editor.SectionList), "1111");
}

// The 2017 editor's rate sections: Edit and Delete only with a section selected ("Исправить"
// with none opens nothing), Insert adds, Space edits and Delete deletes.
TEST_F(CardTest, RateSectionsListKeysAndButtons) {
  TLxBase card;
  OneRateCardOf(card);
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  TLxMaster &list = *editor.SectionList;
  list.ColLi->LineSelect(-1);
  EXPECT_TRUE(list.BitBtnAdd->isEnabled());
  EXPECT_FALSE(list.BitBtnEdit->isEnabled());
  EXPECT_FALSE(list.BitBtnDel->isEnabled());
  list.EditCall(); // no window: the scripted user would see it
  EXPECT_EQ(TScriptedUser::Get().Captions.size(), 0u);

  std::vector<std::string> opened;
  const auto seen = [&opened](QDialog *d) {
    opened.push_back(QtToCp(d->windowTitle()));
    d->done(mrCancel);
  };
  TScriptedUser::Get().In("FormStavka").Then(seen).In("FormStavka").Then(seen);
  list.ColLi->LineSelect(0);
  EXPECT_TRUE(list.BitBtnEdit->isEnabled());
  EXPECT_TRUE(list.BitBtnDel->isEnabled());
  QTest::keyClick(list.ColLi->ListBox, Qt::Key_Space);
  QTest::keyClick(list.ColLi->ListBox, Qt::Key_Insert);
  EXPECT_EQ(opened.size(), 2u);
  User.Answer(mrOK); // Удалить
  QTest::keyClick(list.ColLi->ListBox, Qt::Key_Delete);
  EXPECT_TRUE(editor.Sections.empty());
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The line editor of a section opens on the screen's middle, wherever the section window
// stands.
TEST_F(CardTest, TheLineEditorOpensOnTheScreensMiddle) {
  TLxBase card;
  OneRateCardOf(card, {{"0_ДВМ", "1"}, {"0_ДВК", "2000"}, {"0_ДВУ", "100.00"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  QPoint at;
  TScriptedUser::Get()
      .In("FormStavka")
      .Then([](QDialog *d) {
        d->move(0, 0);
        ClickButton(d, "BitBtnPDAdd");
        d->done(mrOK);
      })
      .In("FormP050JPDJ")
      .Then([&at](QDialog *d) {
        at = QRect(d->pos(), d->size()).center();
        d->done(mrCancel);
      });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
  EXPECT_LE((at - middle).manhattanLength(), 2)
      << "centred at " << at.x() << "," << at.y() << ", the screen's middle " << middle.x() << ","
      << middle.y();
}

// A remembered line item that is blank once trimmed holds no line: the 2017 parameters pass it
// over, so remembering a section's lines does not write it back as a line of six empty fields.
TEST_F(CardTest, ABlankRememberedLineIsPassedOver) {
  const std::string file = Tmp / "Init.LXB";
  Params.FileNameSet(file);
  ASSERT_TRUE(Params.BaseControl(false, false, false));
  RecordsAppend(file, {{{"К", "Основные"}, {"ХЫ", "   "}, {"ХЫ", "\\Д\\1\\1010\\5.00\\\\"}}});
  ASSERT_TRUE(Params.ParamsLoad());
  EXPECT_EQ(Params.Lines, (std::vector<ndfl2::TI050Line>{{"Д", "1", "1010", "5.00", "", ""}}));

  TLxBase card;
  OneRateCardOf(card, {{"0_ДВМ", "1"}, {"0_ДВК", "2000"}, {"0_ДВУ", "100.00"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  User.Answer(mrOK); // "Доходы и вычеты запомнены!"
  TScriptedUser::Get().In("FormStavka").Then([](QDialog *d) {
    ClickButton(d, "BitBtnPDSave");
    d->done(mrCancel);
  });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_NE(User.Calls[0].Text.find("Доходы и вычеты запомнены!"), std::string::npos);
  const auto records = RecordsDump(file);
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> lines;
  for (size_t at = records[0].find("ХЫ="); at != std::string::npos;
       at = records[0].find("ХЫ=", at + 1))
    lines.push_back(records[0].substr(at, records[0].find(' ', at) - at));
  EXPECT_EQ(lines,
            (std::vector<std::string>{"ХЫ=\\Д\\1\\1010\\5.00\\\\", "ХЫ=\\П\\1\\2000\\100.00\\\\"}))
      << records[0];
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// A card whose lines are stored out of month order: the list shows them by month and the card
// takes them back so, while the check and the remembered lines walk them as the card holds
// them, also after the section was accepted.
TEST_F(CardTest, TheLinesAsTheCardHoldsThem) {
  const std::string file = Tmp / "Init.LXB";
  Params.FileNameSet(file);
  ASSERT_TRUE(Params.BaseControl(false, false, false));
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TLxBase card;
  OneRateCardOf(card, {{"0_ДВМ", "3"},
                       {"0_ДВК", " "},
                       {"0_ДВУ", "300.00"},
                       {"0_ДВк", " "},
                       {"0_ДВу", " "},
                       {"0_ДВМ", "1"},
                       {"0_ДВК", " "},
                       {"0_ДВУ", "100.00"},
                       {"0_ДВк", " "},
                       {"0_ДВу", " "}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  const auto missing = [&editor] {
    std::vector<std::string> lines, found;
    int error = 0, warning = 0;
    editor.CertificateCheck(lines, error, warning);
    for (const std::string &line : lines)
      if (line.find("Не указан \"Код дохода\"") != std::string::npos)
        found.push_back(line);
    return found;
  };
  const std::vector<std::string> stored = {
      "  Ошибка! Месяц (3) Не указан \"Код дохода\" для суммы 300.00",
      "  Ошибка! Месяц (1) Не указан \"Код дохода\" для суммы 100.00"};
  EXPECT_EQ(missing(), stored);

  User.Answer(mrOK); // "Доходы и вычеты запомнены!"
  std::vector<int> shownRows;
  TScriptedUser::Get().In("FormStavka").Then([&shownRows](QDialog *d) {
    auto *s = static_cast<ndfl2::TFormStavka *>(d);
    for (int i = 0; i < 2; ++i)
      shownRows.push_back(s->Lines->RowOfLine(i));
    ClickButton(d, "BitBtnPDSave");
    ClickButton(d, "BitBtnOK");
  });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(shownRows, (std::vector<int>{1, 0})); // January shown first
  EXPECT_EQ(missing(), stored);
  const auto records = RecordsDump(file);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_LT(records[0].find("ХЫ=\\П\\3\\"), records[0].find("ХЫ=\\П\\1\\")) << records[0];

  // The card takes the lines as the list shows them.
  editor.FormToRecord(card);
  std::vector<std::string> months;
  for (const auto &item : card.Items())
    if (item.Name == "0_ДВМ")
      months.push_back(item.Value);
  EXPECT_EQ(months, (std::vector<std::string>{"1", "3"}));
}

// The card editor of a 2017 document over the reference books module.
struct CardBooksTest : TDocumentFixture {
  CardBooksTest() {
    TestHost().Globals().Year = "2017";
    Use.FileNameSet(Job + "People.LXB");
    Params.ParamsLoad();
  }
  ndfl2::THeadVarNdfl2 &Globals() { return TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(); }
  TScriptedPrompt User;
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
  ndfl2::TOutsideModules Outside{Globals(), SysDll, App};
};

// A rate chosen in the 2017 section window sends the focus to the lines that may no longer fit
// it; a choice given up leaves it where it was.
TEST_F(CardBooksTest, TheSectionsRateChosenFocusesItsLines) {
  TLxBase card;
  CardTest::OneRateCardOf(card, {{"0_ДВМ", "1"}, {"0_ДВК", "2000"}, {"0_ДВУ", "1000.00"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  std::string rate, afterChoice, afterCancel;
  TScriptedUser::Get()
      .In("FormStavka")
      .Then([&](QDialog *d) {
        auto *s = static_cast<ndfl2::TFormStavka *>(d);
        User.Answer(mrOK); // "Ставка налога изменена!"
        ClickButton(d, "ButtonPDTax");
        rate = s->Section().RateCode;
        afterChoice = s->focusWidget() == s->Lines->ListBox ? "lines" : "elsewhere";
        s->ButtonPDTax->setFocus();
        ClickButton(d, "ButtonPDTax");
        afterCancel = QtToCp(s->focusWidget()->objectName());
        d->done(mrCancel);
      })
      .In("Ставки налога...")
      .Then([](QDialog *d) {
        TypeInto(d, "EditSearch", "Д");
        ClickButton(d, "BitBtnOK");
      })
      .In("Ставки налога...")
      .Then([](QDialog *d) { d->done(mrCancel); });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  EXPECT_EQ(rate, "Д");
  EXPECT_EQ(afterChoice, "lines");
  EXPECT_EQ(afterCancel, "ButtonPDTax");
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_NE(User.Calls[0].Text.find("Ставка налога изменена!"), std::string::npos);
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The 2017 section window counts among the other deductions the year's lines of class "Ф" and
// of no class (a code the books lack); the standard one, and the classes of one kind of income
// ("М" material aid, "Г" contracts), go elsewhere or nowhere.
TEST_F(CardBooksTest, TheSectionsOtherDeductionsOfClassFAndOfNoClass) {
  TLxBase card;
  CardTest::OneRateCardOf(card, {{"0_УУ", "100000.00"}});
  for (const auto &[month, income, sum, code, deduction] :
       {std::tuple{"1", "2000", "100000.00", "", ""},
        {"13", "", "", "105", "3000.00"},
        {"13", "", "", "618", "100.00"},
        {"13", "", "", "999", "50.00"},
        {"13", "", "", "503", "200.00"},
        {"13", "", "", "403", "300.00"}})
    CardTest::CardOf(card, {{"0_ДВМ", month},
                            {"0_ДВК", income},
                            {"0_ДВУ", sum},
                            {"0_ДВк", code},
                            {"0_ДВу", deduction}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  std::string other, standard;
  TScriptedUser::Get().In("FormStavka").Then([&](QDialog *d) {
    other = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditSumOtherCalc"))->text());
    standard = QtToCp(static_cast<QLineEdit *>(ChildNamed(d, "EditSumStdCalc"))->text());
    d->done(mrCancel);
  });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  EXPECT_EQ(other, "150.00");
  EXPECT_EQ(standard, "3000.00");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The sign is the document's, its list closed to the user. The foreign INN opens with a foreign
// citizenship chosen through the citizenship button, white and focused, its label and note
// enabled; Russia closes it again, grey, with its text kept.
TEST_F(CardBooksTest, TheForeignINNOpensForAForeignCitizenshipAlone) {
  TLxBase card;
  CardTest::OneRateCardOf(card, {{"ФГ", "643"}, {"ЖИНН", "DE1"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  editor.show();
  QLineEdit *inn = editor.Edit("EditINNOther");
  const auto state = [&] {
    const bool white =
        inn->palette().color(QPalette::Base) == LxStandardColour(inn, QPalette::Base);
    return std::string(inn->isReadOnly() ? "read-only" : "writable") +
           (white ? " white" : " grey") +
           (ChildNamed(&editor, "LabelINNOther")->isEnabled() ? " label" : " -") +
           (ChildNamed(&editor, "LabelINNOtherInfo")->isEnabled() ? " note " : " - ") +
           QtToCp(inn->text());
  };
  EXPECT_FALSE(editor.Combo("ComboBoxPr")->isEnabled());
  EXPECT_EQ(state(), "read-only grey - - DE1");
  const auto choose = [](const char *Country) {
    TScriptedUser::Get().In("Гражданство").Then([Country](QDialog *d) {
      static_cast<QLineEdit *>(ChildNamed(d, "EditSearch"))->setText(CpToQt(Country));
      ClickButton(d, "BitBtnOK");
    });
  };
  choose("276");
  ClickButton(&editor, "ButtonCitizen");
  EXPECT_EQ(editor.CitizenCode, "276");
  EXPECT_EQ(state(), "writable white label note DE1");
  EXPECT_EQ(editor.focusWidget(), inn);
  choose("643");
  ClickButton(&editor, "ButtonCitizen");
  EXPECT_EQ(state(), "read-only grey - - DE1");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The 2017 editor's rate sections list draws the card picture in the first column of every
// row and has the two sort marks for its rate and remark headers.
TEST_F(CardTest, RateSectionsListPictures) {
  TLxBase card;
  CardOf(card, {{"К", "1"}, {"ФФ", "Петров"}, {"СтавКол", "1"}, {"0_НСк", "П"}, {"0_НС%", "13"}});
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  editor.PageControl1->setCurrentWidget(editor.TabSheetStav);
  editor.show();
  QCoreApplication::processEvents();
  TLxColLi &list = *editor.SectionList->ColLi;
  list.LineSelect(-1);
  const QImage shot = list.ListBox->viewport()->grab().toImage();
  const int h = list.ListBox->ItemHeight;
  const auto colours = [&shot](int Top, int Height) {
    std::set<QRgb> seen;
    for (int y = Top + 2; y < Top + Height - 2; ++y)
      for (int x = 2; x < 14; ++x)
        seen.insert(shot.pixel(x, y));
    return seen.size();
  };
  EXPECT_GT(colours(0, h), 2u) << "the row's card picture";
  EXPECT_EQ(colours(h, h), 1u) << "no row, no picture";
  for (int col : {1, 2}) {
    const TLxColLiItem *c = list.ColumnGet(col);
    ASSERT_NE(c, nullptr);
    for (int mark : {c->ImageAsc, c->ImageDesc}) {
      QPixmap *bitmap = nullptr;
      int transparent = 0;
      list.Images.ImageGet(mark, bitmap, transparent);
      EXPECT_TRUE(bitmap && !bitmap->isNull()) << "column " << col << " mark " << mark;
    }
  }
  editor.hide();
}

// The 2017 check walks the sections as their list shows them, by the rate: 13% before 30%
// whatever order they were entered in.
TEST_F(CardTest, CheckWalksTheSectionsInTheListsOrder) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TFormP050Job editor(TestHost(), Params, Use);
  TLxBase card;
  CardOf(card, {{"ФН", "4"},
                {"ФФ", "Орлов"},
                {"ФИ", "Олег"},
                {"ФО", "Олегович"},
                {"СтавКол", "2"},
                {"0_НСк", "Б"},
                {"0_НС%", "30"},
                {"0_НИ", "1"},
                {"1_НСк", "П"},
                {"1_НС%", "13"},
                {"1_НИ", "1"}});
  editor.RecordToForm(card);
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  editor.CertificateCheck(lines, error, warning);
  std::vector<std::string> heads;
  for (const std::string &line : lines)
    if (line.rfind("  Ставка ", 0) == 0)
      heads.push_back(line);
  EXPECT_EQ(heads, (std::vector<std::string>{"  Ставка 13% ()", "  Ставка 30% ()"}));
}

// The 2017 editor's buttons stand in its bottom panel, placed from its edges.
TEST_F(CardTest, TheBottomPanelOfThe2017Editor) {
  TFormP050Job editor(TestHost(), Params, Use);
  ndfl2::EditorButtonsExpect(editor, true);
}

// A field shows its text whole: a one-line edit as wide as its text, a wrapped one without
// lines below its room.
bool ShowsWhole(QWidget *W) {
  if (auto *m = qobject_cast<QPlainTextEdit *>(W))
    return m->verticalScrollBar()->maximum() == 0 && m->horizontalScrollBar()->maximum() == 0;
  auto *e = qobject_cast<QLineEdit *>(W);
  return e && e->fontMetrics().horizontalAdvance(e->text()) <= e->contentsRect().width() - 4;
}

// The names of the two codes of a line editor or grid, a line each, " (cut)" after one that
// does not show whole.
std::string NamesShown(QWidget *Window) {
  std::string names;
  for (const char *name : {"EditProInfo", "EditDedInfo"}) {
    QWidget *info = ChildNamed(Window, name);
    names += TextOf(info) + (ShowsWhole(info) ? "\n" : " (cut)\n");
  }
  return names;
}

// The 2017 line editor as the section window opens it: the names of a line's income and
// deduction codes read whole beside their codes, the longest of the books too, as the memo
// under the lines gives them, and so do a sum of ten digits and the texts.
TEST_F(CardBooksTest, TheLineEditorsCodeNamesReadWhole) {
  for (const auto &[income, deduction] :
       {std::pair{"1400", "105"}, std::pair{"2770", "503"}, std::pair{"2000", "618"}}) {
    TLxBase card;
    CardTest::OneRateCardOf(card, {{"0_ДВМ", "9"},
                                   {"0_ДВК", income},
                                   {"0_ДВУ", "1234567890.00"},
                                   {"0_ДВк", deduction},
                                   {"0_ДВу", "1000.00"}});
    TFormP050Job editor(TestHost(), Params, Use);
    editor.RecordToForm(card);
    TFitWatch watch;
    std::string memo, names;
    TScriptedUser::Get()
        .In("FormStavka")
        .Then([&memo](QDialog *d) {
          auto *stavka = static_cast<ndfl2::TFormStavka *>(d);
          stavka->Lines->LineSelect(0);
          memo = TextOf(stavka->MemoPD);
          ClickButton(d, "BitBtnPDEdit");
          d->done(mrCancel);
        })
        .In("FormP050JPDJ")
        .Then([&names](QDialog *d) {
          names = NamesShown(d);
          d->done(mrCancel);
        });
    editor.SectionList->ColLi->LineSelect(0);
    QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
    // The memo's lines: "Доход: " or "Вычет: ", the code and " - " before each name.
    std::string wanted;
    for (std::string head, rest = memo; StrSplitChar(head, rest, '\n') || !head.empty();)
      wanted += head.substr(head.find(" - ") + 3) + "\n";
    EXPECT_GT(wanted.size(), 20u) << memo;
    EXPECT_EQ(names, wanted) << income << " " << deduction;
    std::string cuts;
    for (const std::string &cut : watch.Cuts)
      cuts += "\n" + cut;
    EXPECT_EQ(cuts, "") << income;
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  }
}

// The 2017 grid of twelve months as the section window opens it: the longest names of the
// books read whole beside the codes typed in.
TEST_F(CardBooksTest, TheGridsCodeNamesReadWhole) {
  TLxBase card;
  CardTest::OneRateCardOf(card);
  TFormP050Job editor(TestHost(), Params, Use);
  editor.RecordToForm(card);
  TFitWatch watch;
  std::string names;
  bool bold = false;
  TScriptedUser::Get()
      .In("FormStavka")
      .Then([](QDialog *d) {
        ClickButton(d, "BitBtnPDAddMonth");
        d->done(mrCancel);
      })
      .In("FormP050JM12")
      .Then([&names, &bold](QDialog *d) {
        // Typed in and left, each code shows its name.
        for (const auto &[code, next, typed] : {std::tuple{"EditPro", "EditDed", "2770"},
                                                std::tuple{"EditDed", "EditProSum1", "503"}}) {
          ChildNamed(d, code)->setFocus();
          TypeInto(d, code, typed);
          ChildNamed(d, next)->setFocus();
        }
        QCoreApplication::processEvents();
        names = NamesShown(d);
        bold = d->font().bold();
        d->done(mrCancel);
      });
  editor.SectionList->ColLi->LineSelect(0);
  QTest::keyClick(editor.SectionList->ColLi->ListBox, Qt::Key_Space);
  EXPECT_TRUE(bold);
  EXPECT_EQ(names, "Возмещение (оплата) работодателями своим работникам, их супругам, родителям и "
                   "детям, бывшим своим работникам (пенсионерам по возрасту), а также инвалидам "
                   "стоимости приобретенных ими (для них) медикаментов, назначенных им лечащим "
                   "врачом\n"
                   "Вычет из суммы материальной помощи, оказываемой работодателями своим "
                   "работникам, а также бывшим своим работникам, уволившимся в связи с выходом "
                   "на пенсию по инвалидности или по возрасту\n");
  std::string cuts;
  for (const std::string &cut : watch.Cuts)
    cuts += "\n" + cut;
  EXPECT_EQ(cuts, "");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

} // namespace
} // namespace incomecert17a
