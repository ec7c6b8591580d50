// The certificate of the 2015 form in its editor: the address in Russia and the residence
// abroad shown and written back, the correction number of two digits, the 2015 check with the
// address directory's own check on and off; and a document opened from its kind, its list
// showing the chosen certificate's address while the panel is ticked.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/IncomeCert15a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/OutsideModules.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <map>

namespace incomecert15a {
namespace {

using ndfl2::TFormP050Job;

class CertTest : public TDocumentFixture {
protected:
  CertTest() {
    TestHost().Globals().Year = "2016";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
  }
  ~CertTest() override { AddressModule(false); }
  ndfl2::THeadVarNdfl2 &Globals() { return TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(); }
  // The address directory loaded and activated as the list window has it, or let go.
  void AddressModule(bool On) {
    ndfl2::THeadVarNdfl2 &g = Globals();
    if (On && !Address) {
      g.DllAddrDir08aAlarm();
      TDllAddrDir08a *a = g.DllAddrDir08a();
      a->CandidatesSysAdd(SysDll, App, "AddrDir08a.dll");
      ASSERT_TRUE(a->LoadQuiet());
      a->CloneParamSet("");
      ASSERT_NE(a->Alarm(), 0);
      Address = true;
    } else if (!On && Address) {
      g.DllAddrDir08a()->Retreat();
      g.DllAddrDir08a()->Unload();
      g.DllAddrDir08aRetreat();
      Address = false;
    }
  }
  static void CardOf(TLxBase &Card, const TItems &Items) {
    for (const auto &[name, value] : Items)
      Card.ItemAdd(name, value);
  }
  std::vector<std::string> Findings(TFormP050Job &Editor, int *Error = nullptr,
                                    int *Warning = nullptr) {
    std::vector<std::string> lines;
    int e = 0, w = 0;
    Editor.CertificateCheck(lines, e, w);
    if (Error)
      *Error = e;
    if (Warning)
      *Warning = w;
    return lines;
  }
  static bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{ndfl2::PeopleDictionary};
  bool Address = false;
};

const TItems Person = ndfl2::WithKhimkiAddress({{"К", "3"},
                                                {"ФН", "4"},
                                                {"ФФ", "ОРЛОВ"},
                                                {"ФИ", "ОЛЕГ"},
                                                {"ФО", "ОЛЕГОВИЧ"},
                                                {"ФДр", "19800115"},
                                                {"ФГ", "398"},
                                                {"ЖИНН", "KZ-77"},
                                                {"ЖС", "398"},
                                                {"ЖА", "АЛМАТЫ"}});

// One section at 13% with one line of January's income.
const TItems OneLine = {{"СтавКол", "1"},     {"0_НСк", "П"}, {"0_ДВМ", "1"}, {"0_ДВК", "2000"},
                        {"0_ДВУ", "1000.00"}, {"0_ДВк", ""},  {"0_ДВу", ""}};

// The 2015 form: the retired section keys of earlier layouts disappear from a card the first
// time it is saved; the section's own values stay.
TEST_F(CertTest, RetiredKeysGoAtTheFirstSaveOfThe2015Form) {
  const TItems own = {{"К", "3"},         {"ФН", "4"},           {"ФФ", "ОРЛОВ"},
                      {"ФИ", "ОЛЕГ"},     {"СтавКол", "1"},      {"0_НСк", "13"},
                      {"0_НС%", "13"},    {"0_УУ", "10000.00"},  {"0_УО", "10000.00"},
                      {"0_НИ", "1300"},   {"0_НУ", "1300"}};
  const TItems retired = {{"0_СИн", "125"}, {"0_СИд", "20100203"}, {"0_СИфнс", "7701"},
                          {"0_СЦн", "3"},   {"0_НПв", "5"},        {"0_Нфнс", "3"},
                          {"0_НАн", "7"},   {"0_НАфнс", "7702"}};
  TItems items = own;
  items.insert(items.end(), retired.begin(), retired.end());
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, items);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  for (const auto &[key, value] : retired)
    EXPECT_EQ(card.FieldGet(key, "none"), "none") << key;
  for (const auto &[key, value] : own)
    EXPECT_EQ(card.FieldGet(key, "none"), value) << key;
}

// A certificate of the 2013 form after the change of kind (correction number "00", no foreign
// INN), opened and saved once: every value comes back as it was, the address and both rate
// sections with their lines and notices included.
TEST_F(CertTest, ACertificateOfThe2013FormSavedOnce) {
  const TItems items = {{"К", "3"},
                        {"ФН", "4"},
                        {"ФTN", "000417"},
                        {"ФФ", "ОРЛОВ"},
                        {"ФИ", "ОЛЕГ"},
                        {"ФО", "ОЛЕГОВИЧ"},
                        {"ФИНН", "500100732259"},
                        {"ФPr", "1"},
                        {"ФДр", "19800115"},
                        {"ФМ", "21"},
                        {"ФМн", "45 01 123456"},
                        {"ФС", "1"},
                        {"ФГ", "643"},
                        {"Nk", "00"},
                        {"РС", "643"},
                        {"РИ", "141400"},
                        {"РР", "50"},
                        {"РГН", "Химки"},
                        {"РГС", "г"},
                        {"СтавКол", "2"},
                        {"0_НСк", "13"},
                        {"0_НС%", "13"},
                        {"0_ДВМ", "1"},
                        {"0_ДВК", "2000"},
                        {"0_ДВУ", "10000.00"},
                        {"0_ДВк", "103"},
                        {"0_ДВу", "400.00"},
                        {"0_УУ", "10000.00"},
                        {"0_СИУс", "400.00"},
                        {"0_УО", "9600.00"},
                        {"0_НИ", "1248"},
                        {"0_НУ", "1248"},
                        {"0_УВЕт", "1"},
                        {"0_УВЕф", "5001"},
                        {"0_УВЕн", "17"},
                        {"0_УВЕд", "20150210"},
                        {"1_НСк", "35"},
                        {"1_НС%", "35"},
                        {"1_ДВМ", "3"},
                        {"1_ДВК", "2740"},
                        {"1_ДВУ", "5000.00"},
                        {"1_ДВк", " "},
                        {"1_ДВу", " "},
                        {"1_УУ", "5000.00"},
                        {"1_УО", "5000.00"},
                        {"1_НИ", "1750"},
                        {"1_НУ", "1750"}};
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, items);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  TLxBase want;
  CardOf(want, items);
  std::map<std::string, std::vector<std::string>> got, expected;
  for (const auto &item : card.Items())
    got[item.Name].push_back(item.Value);
  for (const auto &item : want.Items())
    expected[item.Name].push_back(item.Value);
  for (const auto &[key, values] : expected)
    EXPECT_EQ(got[key], values) << key;
}

// The card's number, names, INN, document number, correction number, address abroad and foreign
// INN come into the editor as the card holds them, blanks included; the save stores them trimmed.
TEST_F(CertTest, TheCardsTextsLoadAsStoredAndSaveTrimmed) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  const std::pair<const char *, const char *> stored[] = {
      {"ФН", "4 "},  {"ФФ", " ОРЛОВ"},  {"ФИНН", "500100732259 "}, {"ФМн", " 45 01 123456"},
      {"Nk", "01 "}, {"ЖА", " АЛМАТЫ"}, {"ЖИНН", "KZ-77 "}};
  for (const auto &[key, value] : stored)
    card.FieldSet(key, value);
  editor.RecordToForm(card);
  EXPECT_EQ(TextOf(editor.Edit("EditNumber")), "4 ");
  EXPECT_EQ(TextOf(editor.Edit("EditName")), " ОРЛОВ");
  EXPECT_EQ(TextOf(editor.Edit("EditINN")), "500100732259 ");
  EXPECT_EQ(TextOf(editor.Edit("EditDocNum")), " 45 01 123456");
  EXPECT_EQ(TextOf(editor.Edit("EditKorr")), "01 ");
  EXPECT_EQ(TextOf(editor.EditAOther), " АЛМАТЫ");
  EXPECT_EQ(TextOf(editor.Edit("EditINNOther")), "KZ-77 ");
  TLxBase saved;
  editor.FormToRecord(saved);
  for (const auto &[key, value] : stored)
    EXPECT_EQ(saved.FieldGet(key, ""), StrTrim(value)) << key;
  // The codes the choosers give are texts too: stored trimmed.
  editor.DocCode = " 21 ";
  editor.CitizenCode = " 398 ";
  editor.ResidenceCountry = " 398 ";
  TLxBase chosen;
  editor.FormToRecord(chosen);
  for (const auto &[key, value] : {std::pair{"ФМ", "21"}, {"ФГ", "398"}, {"ЖС", "398"}})
    EXPECT_EQ(chosen.FieldGet(key, ""), value) << key;
}

// Names loaded with their blanks are trimmed, all three, before the first finding names the
// person with them.
TEST_F(CertTest, TheFindingsNameThePersonTrimmed) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  card.FieldSet("ФФ", " ");
  card.FieldSet("ФИ", " ОЛЕГ ");
  card.FieldSet("ФО", "ОЛЕГОВИЧ  ");
  editor.RecordToForm(card);
  const std::vector<std::string> lines = Findings(editor);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "(4)  ОЛЕГ ОЛЕГОВИЧ");
  EXPECT_EQ(lines[1], "  Ошибка! Не указана фамилия физического лица");
  EXPECT_EQ(TextOf(editor.Edit("EditName1")), "ОЛЕГ");
}

TEST_F(CertTest, AddressAndResidenceShownAndWrittenBack) {
  AddressModule(true);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  card.FieldSet("Nk", "123");
  editor.RecordToForm(card);
  EXPECT_EQ(TextOf(editor.EditARus),
            "РОССИЯ, 141400, Московская обл, Химки г, Тверская ул, Д. 1, КВ. 5");
  EXPECT_EQ(TextOf(editor.EditAOtherCountry), "КАЗАХСТАН");
  EXPECT_TRUE(editor.BitBtnAOtherCountryClear->isEnabled());
  EXPECT_EQ(TextOf(editor.EditAOther), "АЛМАТЫ");
  EXPECT_FALSE(editor.Edit("EditINNOther")->isReadOnly());
  EXPECT_EQ(editor.Combo("ComboBoxPr")->count(), 2);

  // The correction number keeps its last two digits, and is no error.
  const std::vector<std::string> lines = Findings(editor);
  EXPECT_EQ(TextOf(editor.Edit("EditKorr")), "23");
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string &L) {
    return L.find("Номер корректировки") != std::string::npos;
  }));

  editor.EditAOther->setText(QStringLiteral(" НУР-СУЛТАН "));
  TLxBase saved;
  editor.FormToRecord(saved);
  for (const auto &[key, value] :
       std::initializer_list<std::pair<const char *, const char *>>{{"ЖА", "НУР-СУЛТАН"},
                                                                    {"ЖС", "398"},
                                                                    {"ЖИНН", "KZ-77"},
                                                                    {"РУН", "Тверская"},
                                                                    {"РК", "5"},
                                                                    {"Nk", "23"}})
    EXPECT_EQ(saved.FieldGet(key, ""), value) << key;

  // "+" in the address abroad, the person's last field, goes on to the sections.
  editor.show();
  EXPECT_EQ(editor.PageControl1->currentWidget(), editor.TabSheetMain);
  EXPECT_EQ(editor.focusWidget(), editor.Edit("EditNumber"));
  editor.EditAOther->setFocus();
  QTest::keyClicks(editor.EditAOther, QStringLiteral("+"));
  EXPECT_EQ(editor.PageControl1->currentWidget(), editor.TabSheetStav);
  EXPECT_EQ(TextOf(editor.EditAOther), " НУР-СУЛТАН "); // no "+" typed
  editor.hide();

  // Cleared, the residence country leaves the card, and its button can clear no more.
  editor.BitBtnAOtherCountryClear->click();
  EXPECT_EQ(TextOf(editor.EditAOtherCountry), "");
  EXPECT_FALSE(editor.BitBtnAOtherCountryClear->isEnabled());
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ЖС", "none"), "none");
}

// The 2015 rules of the address and the residence, the address directory's own check with the
// module there and without it, and the rules the 2017 form makes that this one does not.
TEST_F(CertTest, CheckOfThe2015Form) {
  const std::string addressHead = "  Исправить! Ошибки реквизита \"Адрес в России\"";
  struct TCase {
    const char *Name;
    TItems Changes;
    bool Module;
    std::vector<std::string> Found, Absent;
  };
  const TCase cases[] = {
      {"a sound certificate", {}, true, {}, {addressHead}},
      {"an unknown residence country and no address abroad",
       {{"ЖС", "999"}, {"ЖА", ""}},
       true,
       {"  Исправить! Не указана \"Страна проживания\"",
        "  Исправить! Не указан \"Адрес вне России\""},
       {}},
      {"a wrong address",
       {{"РИ", "1010"}},
       true,
       {addressHead, "  Исправить!   Почтовый индекс \"1010\" должен состоять из 6 цифр."},
       {}},
      {"a wrong address without the module",
       {{"РИ", "1010"}},
       false,
       {"  Исправить! Не указано гражданство"},
       {addressHead}},
      {"a cancelling certificate without sections",
       {{"Nk", "99"}},
       true,
       {"  Сообщение. Если номер корректировки=\"99\", справка считается АННУЛИРУЮЩЕЙ"},
       {"  Ошибка! Нет разделов по ставкам"}},
      {"a foreigner with a Russian passport",
       {{"ФМ", "21"}, {"ФМн", "45 01 123456"}},
       true,
       {},
       {"  Исправить! Иностранное гражданство, а документ гражданина России"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    AddressModule(c.Module);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, Person);
    for (const auto &[key, value] : c.Changes)
      card.FieldSet(key, value);
    editor.RecordToForm(card);
    const std::vector<std::string> lines = Findings(editor);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "(4) ОРЛОВ ОЛЕГ ОЛЕГОВИЧ");
    for (const std::string &line : c.Found)
      EXPECT_TRUE(Has(lines, line)) << line;
    for (const std::string &line : c.Absent)
      EXPECT_FALSE(Has(lines, line)) << line;
  }
}

// A passport's series and number: two, two and six digits at the first two blanks; a blank
// typed behind the number, or a minus, is no passport number.
TEST_F(CertTest, ThePassportNumberOfThe2015Form) {
  const std::string wrong =
      "  Исправить! Серия и номер указаны неверно (Формат записи: \"99 99 999999\")";
  const std::pair<const char *, bool> typed[] = {{"45 01 123456", true},
                                                 {"45 01 123456 ", false},
                                                 {"45 01 123 456", false},
                                                 {"-1 01 123456", false}};
  for (const auto &[number, valid] : typed) {
    SCOPED_TRACE(number);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, Person);
    card.FieldSet("ФМ", "21");
    editor.RecordToForm(card);
    editor.Edit("EditDocNum")->setText(CpToQt(number));
    EXPECT_EQ(Has(Findings(editor), wrong), !valid);
  }
}

// Under sign 2 the agent withheld nothing: the tax withheld is a finding, the tax not
// withheld is required.
TEST_F(CertTest, SignTwoOfThe2015Form) {
  Params.SetInt("Priznak", 2);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  CardOf(card, {{"ФPr", "2"}});
  CardOf(card, OneLine);
  CardOf(card, {{"0_НУ", "130"}});
  editor.RecordToForm(card);
  const std::vector<std::string> lines = Findings(editor);
  EXPECT_TRUE(Has(lines, "  Исправить! Признак=2. \"Налог удержанный\" НЕ указывается."));
  EXPECT_TRUE(Has(lines, "  Исправить! Признак=2. \"Налог, не удержанный\" ДОЛЖЕН быть указан."));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string &L) {
    return L.find("Сумма удержанного налога") != std::string::npos;
  }));
  // Its notices are those of the three kinds: one of no kind or another kind is not among them.
  const std::string notices = "  Исправить! Признак=2. Реквизиты уведомления о праве на "
                              "имущественные или социальные вычеты или на уменьшение налога НЕ "
                              "указываются.";
  for (const auto &[kind, refused] : {std::pair{"", false}, {"4", false}, {"1", true}}) {
    SCOPED_TRACE(kind);
    TLxBase noticed;
    noticed.ItemsCopyFrom(card);
    CardOf(noticed,
           {{"0_УВЕт", kind}, {"0_УВЕф", "7701"}, {"0_УВЕн", "12"}, {"0_УВЕд", "20160301"}});
    editor.RecordToForm(noticed);
    const std::vector<std::string> found = Findings(editor);
    EXPECT_EQ(std::count(found.begin(), found.end(), notices), refused ? 1 : 0);
  }
}

// A card of another sign is shown with the document's, and the box names the person with one
// blank between the names there are; each name joins what follows it, then the two are
// trimmed, so the blanks a stored name ends with stay inside.
TEST_F(CertTest, SignOfTheParametersNamesThePersonOfThe2015Card) {
  const struct {
    TItems Names;
    const char *Person;
  } cases[] = {
      {{{"ФФ", "ПЕТРОВ"}, {"ФО", "ИВАНОВИЧ"}}, "ПЕТРОВ ИВАНОВИЧ"},
      {{{"ФФ", " ПЕТРОВ "}, {"ФИ", " ИВАН "}, {"ФО", " ИВАНОВИЧ "}}, "ПЕТРОВ  ИВАН  ИВАНОВИЧ"}};
  Params.SetInt("Priznak", 2);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Person);
    TScriptedPrompt User;
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, {{"К", "1"}, {"ФН", "3"}, {"ФPr", "1"}, {"ФTN", "9"}});
    CardOf(card, c.Names);
    User.Answer(mrOK);
    editor.RecordToForm(card);
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Caption, "Внимание!");
    EXPECT_EQ(User.Calls[0].Button1, "Продолжить");
    EXPECT_EQ(User.Calls[0].Text, "\rДля справки\r(3) " + std::string(c.Person) +
                                      " (TN=9) \r\rЗначение поля \"Признак\" исправлено!\r\rВ "
                                      "параметрах отчета для всех справок\rустановлено значение "
                                      "\"Признак=2\"\r");
    EXPECT_EQ(editor.Combo("ComboBoxPr")->currentIndex(), 1);
  }
}

// The 2015 check gives the taxable sum's difference with its decimals, and a section's
// notifications come before the tax counted.
TEST_F(CertTest, TaxableSumAndNoticesOfThe2015Form) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  CardOf(card, OneLine);
  for (const auto &[key, value] : TItems{{"0_УУ", "1000.00"},
                                         {"0_УО", "1000.50"},
                                         {"0_НИ", "131"},
                                         {"0_УВЕт", "1"},
                                         {"0_УВЕф", "7701"},
                                         {"0_УВЕн", "12"},
                                         {"0_УВЕд", "01.02.2015"}})
    card.ItemAdd(key, value);
  editor.RecordToForm(card);
  const std::vector<std::string> lines = Findings(editor);
  const auto at = [&lines](const std::string &Start) {
    return std::find_if(lines.begin(), lines.end(),
                        [&Start](const std::string &L) { return L.rfind(Start, 0) == 0; });
  };
  const auto taxable = at("  Исправить! Облагаемая сумма (");
  ASSERT_NE(taxable, lines.end());
  EXPECT_EQ(*taxable,
            "  Исправить! Облагаемая сумма (1000.50) отличается от расчетного значения (1000.00) "
            "на (0.50)");
  const auto notice = at("  Исправить! Имущественные вычеты не предоставлялись");
  const auto count = at("  Исправить! Сумма исчисленного налога (131)");
  ASSERT_NE(notice, lines.end());
  ASSERT_NE(count, lines.end());
  EXPECT_LT(notice, count);
}

// The first error sends the user to its field on the main page; a warning of the residence
// after "Вернуться" to its own.
TEST_F(CertTest, FirstFindingsPageAndFocus) {
  struct TCase {
    TItems Changes;
    int Answer;
    const char *Focus;
  };
  const TCase cases[] = {{{{"ФФ", ""}}, mrOK, "EditName"}, {{{"ФН", ""}}, mrOK, "EditNumber"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Focus);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, Person);
    for (const auto &[key, value] : c.Changes)
      card.FieldSet(key, value);
    editor.RecordToForm(card);
    std::string page, focus;
    User()
        .In("FormP050Job")
        .Then([&](QDialog *e) {
          editor.PageControl1->setCurrentWidget(editor.TabSheetStav);
          ClickButton(e, "BitBtnOK");
          page = QtToCp(editor.PageControl1->currentWidget()->objectName());
          focus = e->focusWidget() ? QtToCp(e->focusWidget()->objectName()) : "";
          ClickButton(e, "BitBtnCancel");
        })
        .In("Результаты проверки")
        .Answer(c.Answer);
    EXPECT_EQ(UiModalShow(&editor), 2);
    EXPECT_EQ(page, "TabSheetMain");
    EXPECT_EQ(focus, c.Focus);
  }
}

// A 2016 document from its kind: the parameters from the organisation's card with its busy
// counter held while they are shown; the list with the address panel following the chosen
// certificate while its menu item is ticked.
TEST_F(CertTest, DocumentOpenedWithItsAddressPanel) {
  RecordsAppend(Job + "People.LXB", {Person});
  TDocValues values = NewValues();
  std::map<std::string, std::string> seen;
  User()
      .In("FormI050Job")
      .Then([&](QDialog *w) {
        seen["busy"] = Counter(Ref, "З");
        seen["claim"] = Counter(Ref, "В");
        seen["inn"] = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditINN")));
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([&](QDialog *w) {
        auto &list = static_cast<ndfl2::TFormP050 &>(*w);
        ASSERT_NE(list.PanelARus, nullptr);
        EXPECT_TRUE(list.MenuServiceARusEnable->isChecked());
        // Read-only, not disabled: its labels and texts are not greyed, nothing can be typed.
        seen["state"] = list.PanelARus->isEnabled() ? "enabled" : "disabled";
        for (QWidget *c : list.PanelARus->findChildren<QWidget *>()) {
          auto *edit = qobject_cast<QLineEdit *>(c);
          if (!c->isEnabled())
            seen["state"] += " greyed";
          else if (edit && !edit->isReadOnly())
            seen["state"] += " typed";
        }
        list.View->ListBox->ItemIndexSet(0);
        list.ButtonsRefresh(KindCard, true);
        auto field = [&](const char *Name) {
          return TextOf(static_cast<QLineEdit *>(ChildNamed(w, Name)));
        };
        seen["region"] = field("EditARusRegn");
        seen["flat"] = field("EditARusFlat");
        seen["district"] = field("EditARusDist");
        list.MenuServiceARusEnable->setChecked(false);
        list.View->ListBox->ItemIndexSet(-1);
        list.ButtonsRefresh(KindNone, true);
        seen["unticked"] = field("EditARusRegn");
        seen["panel"] = list.PanelARus->isVisibleTo(w) ? "shown" : "hidden";
        // Ticked again, the panel is back with the chosen certificate's address.
        list.View->ListBox->ItemIndexSet(0);
        list.MenuServiceARusEnable->setChecked(true);
        seen["panel"] += list.PanelARus->isVisibleTo(w) ? " shown " : " hidden ";
        seen["panel"] += field("EditARusRegn");
        // The 2015 list closes with "Выход", as the 2017 one.
        seen["close"] = QtToCp(static_cast<QPushButton *>(ChildNamed(w, "BitBtnCancel"))->text());
        for (const char *a : {"MenuFileCancel", "ToolButtonCancel"})
          seen["close"] += " " + QtToCp(w->findChild<QAction *>(QString::fromLatin1(a))->text());
        ClickButton(w, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen["busy"], "1");
  EXPECT_EQ(seen["claim"], "");
  EXPECT_EQ(Counter(Ref, "З"), "");
  EXPECT_EQ(seen["inn"], "7707083893");
  EXPECT_EQ(seen["state"], "enabled") << "the address panel is read-only, not disabled";
  EXPECT_EQ(seen["close"], "Выход Выход Выход");
  EXPECT_EQ(seen["region"], "Московская обл");
  EXPECT_EQ(seen["flat"], "5");
  EXPECT_EQ(seen["district"], " ") << "name and abbreviation joined by their blank, untrimmed";
  EXPECT_EQ(seen["unticked"], "Московская обл");
  EXPECT_EQ(seen["panel"], "hidden shown Московская обл")
      << "unticking the item hides the panel, ticking it shows it again, filled";
  EXPECT_EQ(FixtureCardRead(Job + "Init.LXB", "Основные").at("ГО"), "2016");
}

// The list that cannot open for a missing module leaves the accepted parameters standing.
TEST_F(CertTest, ParametersStandWithoutTheList) {
  OsFileDelete(SysDll + "AddrDir08a.so");
  TDocValues values = NewValues();
  values[dvYear] = "2015";
  std::string box;
  User().In("FormI050Job").Press("BitBtnOK").In("Внимание!").Then([&box](QDialog *d) {
    box = BoxText(d);
    d->done(mrCancel);
  });
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(values[dvYear], "2015");
  EXPECT_NE(box.find("Необходим модуль \"AddrDir08a.dll\""), std::string::npos) << box;
}

// Leaving the 2015 editor's correction number pads it to two digits and keeps the last two of
// a longer one, before any check runs.
TEST_F(CertTest, CorrectionNumberOfThe2015EditorOnLeaving) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  QLineEdit *korr = editor.Edit("EditKorr");
  for (const auto &[typed, left] : std::initializer_list<std::pair<const char *, const char *>>{
           {"", "00"}, {"0", "00"}, {"5", "05"}, {"7", "07"}, {"99", "99"}, {"123", "23"}}) {
    korr->setText(CpToQt(typed));
    EditExitRun(korr);
    EXPECT_EQ(TextOf(korr), left) << typed;
  }
}

// The 2015 editor gives its hints, the remark of the correction number and capitals in every
// edit of the main page; the personnel number and the remembering buttons take no tab stop.
TEST_F(CertTest, MainPageOfThe2015Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const auto hint = [&editor](const char *Name) {
    return QtToCp(ChildNamed(&editor, Name)->toolTip());
  };
  EXPECT_EQ(hint("EditKorr"), "Номер корректировки");
  EXPECT_EQ(hint("EditNumber"), "Номер справки о доходах");
  EXPECT_EQ(hint("BitBtnCancel"), "Завершить работу с карточкой без сохранения изменений");
  EXPECT_EQ(QtToCp(editor.PageControl1->tabToolTip(0)), "Основные данные физического лица");
  // A new card's sign list is disabled, its label stands as every other.
  TLxBase fresh;
  editor.RecordNew(fresh);
  editor.RecordToForm(fresh);
  EXPECT_FALSE(editor.Combo("ComboBoxPr")->isEnabled());
  EXPECT_TRUE(ChildNamed(&editor, "LabelPr")->isEnabled());
  // The page's hint stands over the page and on the status line too.
  EXPECT_EQ(QtToCp(editor.TabSheetMain->toolTip()), "Основные данные физического лица");
  EXPECT_EQ(QtToCp(editor.TabSheetMain->statusTip()), "Основные данные физического лица");
  // The INN's note says its length and reason in its text alone; the person's labels and notes
  // carry no hint of their own.
  editor.Edit("EditINN")->setText(QStringLiteral("500100732251"));
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelINNInfo"))->text()),
            "12 - Неверная контрольная сумма");
  for (const char *n : {"LabelINNInfo", "LabelDateBornInfo", "LabelDocNumInfo", "LabelINNOtherInfo",
                        "LabelKorrInfo", "LabelINN"})
    EXPECT_EQ(hint(n), "") << n;
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&editor, "LabelKorrInfo"))->text()),
            "00-первичная, 99-аннулирующая, NN-корректирующая");
  for (const char *n : {"EditName", "EditDocNum", "EditAOther"})
    EXPECT_EQ(ChildNamed(&editor, n)->font().capitalization(), QFont::AllUppercase) << n;
  for (const char *n : {"EditTN", "BitBtnMainLoad", "BitBtnMainSave"})
    EXPECT_EQ(ChildNamed(&editor, n)->focusPolicy(), Qt::ClickFocus) << n;
  EXPECT_NE(ChildNamed(&editor, "EditNumber")->focusPolicy(), Qt::ClickFocus);
  // The status list is drawn yellow.
  EXPECT_EQ(editor.Combo("ComboBoxStatus")->palette().color(QPalette::Button),
            QColor(Qt::yellow));
  // The names are kept in capitals, however they are typed or loaded.
  for (const char *n : {"EditName", "EditName1", "EditName2"}) {
    editor.Edit(n)->setText(CpToQt("Петров"));
    EXPECT_EQ(QtToCp(editor.Edit(n)->text()), "ПЕТРОВ") << n;
  }
  // The personnel number is grey beside the white number, and still takes what is typed.
  QWidget *tn = ChildNamed(&editor, "EditTN");
  EXPECT_EQ(tn->palette().color(QPalette::Base), tn->palette().color(QPalette::Button));
  EXPECT_NE(ChildNamed(&editor, "EditNumber")->palette().color(QPalette::Base),
            tn->palette().color(QPalette::Base));
  EXPECT_TRUE(tn->isEnabled());
  EXPECT_FALSE(static_cast<QLineEdit *>(tn)->isReadOnly());
  // The whole page fits a 1366x768 screen with the window's buttons.
  EXPECT_LE(editor.sizeHint().height(), 768 - 40);
  EXPECT_LE(editor.sizeHint().width(), 1366);
}

// The 2015 editor's buttons stand in its bottom panel, placed from its edges.
TEST_F(CertTest, TheBottomPanelOfThe2015Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::EditorButtonsExpect(editor, true);
}

// The rate sections' "Исправить" and "Удалить" wait for a selected section: a new
// certificate has none; a loaded one's section, once chosen, opens them.
TEST_F(CertTest, TheSectionButtonsOfThe2015EditorWaitForASection) {
  const auto enabled = [](TFormP050Job &Editor) {
    const TLxMaster &list = *Editor.SectionList;
    return std::string(list.BitBtnAdd->isEnabled() ? "1" : "0") +
           (list.BitBtnEdit->isEnabled() ? "1" : "0") + (list.BitBtnDel->isEnabled() ? "1" : "0");
  };
  TFormP050Job fresh(TestHost(), CertEditor, Params, Use);
  EXPECT_EQ(enabled(fresh), "100");
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  TItems items = Person;
  items.insert(items.end(), OneLine.begin(), OneLine.end());
  CardOf(card, items);
  editor.RecordToForm(card);
  EXPECT_EQ(enabled(editor), "100");
  editor.SectionList->ColLi->LineSelect(0);
  EXPECT_EQ(enabled(editor), "111");
}

// A loaded certificate's section opens with its first line selected: its memo names the
// line's income code.
TEST_F(CertTest, ASectionOpensWithItsFirstLineSelected) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  TItems items = Person;
  items.insert(items.end(), OneLine.begin(), OneLine.end());
  CardOf(card, items);
  editor.RecordToForm(card);
  int line = -2;
  std::string memo;
  User().In("FormStavka").Then([&](QDialog *w) {
    const auto &section = *static_cast<ndfl2::TFormStavka *>(w);
    line = section.Lines->LineSelected();
    memo = QtToCp(section.MemoPD->toPlainText());
    ClickButton(w, "BitBtnOK");
  });
  editor.SectionRun(0);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(memo.rfind("Доход: 2000 - ", 0), 0u) << memo;
}

// "Запомнить" keeps the person's codes trimmed as it keeps his texts, and "Восстановить" gives
// every remembered value back trimmed, however the parameters card holds it.
TEST_F(CertTest, TheMainDataRememberedAndRestoredTrimmed) {
  Params.FileNameSet(Job + "Init.LXB");
  ASSERT_TRUE(Params.BaseControl(false, false, false));
  RecordsAppend(Job + "Init.LXB", {{{"К", "Основные"}, {"ГО", "2016"}}});
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  editor.DocCode = " 21 ";
  editor.CitizenCode = " 398 ";
  editor.ResidenceCountry = " 398 ";
  User().In("Сообщение").Answer(mrOK).In("Внимание!").Then([](QDialog *d) {
    ClickButton(d, "NoButton");
  });
  editor.BitBtnMainSaveClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(Params.Text("ХФМ"), "21");
  EXPECT_EQ(Params.Text("ХФГ"), "398");
  EXPECT_EQ(Params.Text("ХЖС"), "398");
  // The address in Russia is remembered as it is, part by part.
  editor.AddressParts[2] = " 141400 ";
  User().In("Сообщение").Answer(mrOK).In("Внимание!").Then([](QDialog *d) {
    ClickButton(d, "YesButton");
  }).In("Сообщение").Answer(mrOK);
  editor.BitBtnMainSaveClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(Params.Text("РИ"), " 141400 ");

  const std::pair<const char *, const char *> typed[] = {
      {"ХФФ", " ОРЛОВ "},  {"ХФИ", " ОЛЕГ "},         {"ХФО", " ОЛЕГОВИЧ "},
      {"ХФИНН", " 500100732259 "}, {"ХФДр", " 15.01.1980 "}, {"ХФМ", " 21 "},
      {"ХФМн", " 45 01 123456 "},  {"ХФГ", " 398 "},         {"ХЖС", " 398 "},
      {"ХЖА", " АЛМАТЫ "}};
  for (const auto &[key, value] : typed)
    Params.Set(key, value);
  TFormP050Job restored(TestHost(), CertEditor, Params, Use);
  User().In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  restored.BitBtnMainLoadClick();
  EXPECT_EQ(User().Pending(), 0u);
  const std::pair<const char *, const char *> shown[] = {
      {"EditName", "ОРЛОВ"},          {"EditName1", "ОЛЕГ"},          {"EditName2", "ОЛЕГОВИЧ"},
      {"EditINN", "500100732259"},    {"EditDateBorn", "15.01.1980"}, {"EditDocNum", "45 01 123456"}};
  for (const auto &[edit, value] : shown)
    EXPECT_EQ(QtToCp(restored.Edit(edit)->text()), value) << edit;
  EXPECT_EQ(QtToCp(restored.EditAOther->text()), "АЛМАТЫ");
  EXPECT_EQ(restored.DocCode, "21");
  EXPECT_EQ(restored.CitizenCode, "398");
  EXPECT_EQ(restored.ResidenceCountry, "398");
  EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&restored, "LabelDateBornInfo"))->text()),
            "Вторник");
}

} // namespace
} // namespace incomecert15a
