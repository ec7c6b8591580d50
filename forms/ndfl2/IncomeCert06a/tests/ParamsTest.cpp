// The report parameters of the 2006 form: the system record in its order; a new document filled
// from the organisation's card (the one tax office, the OKATO, the sender's three names and the
// chief accountant's, an entrepreneur's accountant being his sender); the tax office refused
// unless it has four digits; what "Далее" stores.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/IncomeCert06a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/tests/FirmClear.h"
#include "forms/ndfl2/common/tests/MoveKeys.h"
#include "forms/ndfl2/common/tests/PayerPage.h"
#include "forms/ndfl2/common/tests/PropertyTable.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

namespace incomecert06a {
namespace {

TEST(Params06a, TheSystemRecordInItsOrder) {
  std::vector<std::string> keys;
  for (const auto &[key, caption] : ParamsTable.Dictionary)
    keys.push_back(key);
  ASSERT_EQ(keys.size(), 62u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 27),
            (std::vector<std::string>{"К",   "ГО",  "ФО",  "ФНС",   "НС",   "ПТ",  "ПН",
                                      "ПФ",  "ПИ",  "ПО",  "ПИНН",  "ПКПП", "Пт",  "ПОКАТО",
                                      "ПОД", "ПОФ", "ПОИ", "ПОО",   "ПБФ",  "ПБИ", "ПБО",
                                      "ХФФ", "ХФИ", "ХФО", "ХФИНН", "ХФС",  "ХФП"}));
  EXPECT_EQ(keys[39], "Х12");
  EXPECT_EQ(keys[40], "РС");
  EXPECT_EQ(keys.back(), "ИР");
  for (const char *gone : {"FNSA", "FNSK", "Priznak", "ПОКТМО", "ШКф", "Reestr"})
    EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
}

// The certificate file's description record: the person, the address, the rate with its lines
// and sums, the notice and the taxes of past years, in the form's order.
TEST(Card06a, TheDescriptionRecordInItsOrder) {
  std::vector<std::string> keys;
  for (const auto &[key, caption] : PeopleDictionary)
    keys.push_back(key);
  std::vector<std::string> expected = {"ФН", "ФФ", "ФИ",  "ФО",  "ФИНН", "ФС",
                                       "ФП", "ФМ", "ФМн", "ФДр", "ФГ"};
  for (const auto &[key, caption] : ndfl2::AddressCaptionRows())
    expected.push_back(key);
  for (const char *key :
       {"ЖС",  "ЖА",    "НСк",  "НС%",  "ДВМ", "ДВК", "ДВУ", "ДВк", "ДВу", "УУ",   "УО",  "СИн",
        "СИд", "СИфнс", "СИУс", "СИУи", "НИ",  "НУ",  "НПв", "НПз", "НПу", "Нфнс", "НД+", "НД-"})
    expected.push_back(key);
  EXPECT_EQ(keys, expected);
  EXPECT_STREQ(PeopleDictionary.front().second, "Номер карточки");
  EXPECT_STREQ(PeopleDictionary[40].second, "Доходы и вычеты (сумма вычета)");
  EXPECT_STREQ(PeopleDictionary.back().second, "Долг по налогу (переплата)");
}

// A document the 2010 form kept (its kind turned back) takes the office it is registered with;
// its own office, once stored, stays.
TEST(Params06a, TheOfficeOfA2010Document) {
  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  ndfl2::TI050Use use{ParamsTable};
  use.FileNameSet(file);
  RecordsAppend(file, {{{"К", "Код"}}, {{"К", "Основные"}, {"FNSA", "7701"}, {"FNSK", "7702"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("ФНС"), "7702");
  use.Set("ФНС", "7703");
  ASSERT_TRUE(use.ParamsSave());
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("ФНС"), "7703");
  EXPECT_EQ(FixtureCardRead(file, "Основные")["FNSK"], "7702") << "the 2010 keys kept";
}

class ParamsWindow06aTest : public TDocumentFixture {
protected:
  // A new document's window: its fields as the card filled them, then Typed and "Далее".
  std::map<std::string, std::string>
  Opened(const std::vector<std::pair<const char *, const char *>> &Typed,
         std::string *Refused = nullptr) {
    std::map<std::string, std::string> seen;
    User().In("FormI050Job").Then([&](QDialog *w) {
      for (const char *e : {"EditYear", "EditSprav", "RadioGroupFace", "EditFirmName",
                            "EditBusymanName1", "EditTel", "EditSenderName1", "EditBookName2"})
        seen[std::string("hint ") + e] = QtToCp(ChildNamed(w, e)->toolTip());
      for (const char *e : {"EditFNS", "EditOKATO", "EditSenderJob", "EditSenderName",
                            "EditSenderName1", "EditSenderName2", "EditBookName", "EditBookName1",
                            "EditBookName2", "EditFirmName", "EditBusymanName", "EditKPP"})
        seen[e] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, e))->text());
      for (const auto &[edit, text] : Typed)
        static_cast<QLineEdit *>(ChildNamed(w, edit))->setText(CpToQt(text));
      ClickButton(w, "BitBtnOK");
      if (w->isVisible())
        ClickButton(w, "BitBtnCancel");
    });
    if (Refused)
      User().In("Внимание!").Then([Refused](QDialog *b) {
        *Refused = BoxText(b);
        b->done(mrOK);
      });
    else
      User().In("FormP050").Press("BitBtnCancel");
    TDocValues values = NewValues();
    EXPECT_EQ(TestHost().Execute(values), Refused == nullptr);
    EXPECT_EQ(User().Pending(), 0u);
    return seen;
  }
};

TEST_F(ParamsWindow06aTest, ANewDocumentFromTheCardOfAnOrganisation) {
  CardFieldsSet(Ref, {{"БФ", "Петрова"}, {"БИ", "Ольга"}, {"БО", "Сергеевна"}});
  const auto seen = Opened({});
  const std::pair<const char *, const char *> expected[] = {{"EditFNS", "7701"},
                                                            {"EditOKATO", "45286555000"},
                                                            {"EditSenderJob", "Главный бухгалтер"},
                                                            {"EditSenderName", "СИДОРОВА"},
                                                            {"EditSenderName1", "АННА"},
                                                            {"EditSenderName2", "ИВАНОВНА"},
                                                            {"EditBookName", "ПЕТРОВА"},
                                                            {"EditBookName1", "ОЛЬГА"},
                                                            {"EditBookName2", "СЕРГЕЕВНА"},
                                                            {"EditFirmName", "ООО РОМАШКА"},
                                                            {"EditBusymanName", ""}};
  for (const auto &[edit, value] : expected)
    EXPECT_EQ(seen.at(edit), value) << edit;
  // The hints of the 2006 window.
  const std::pair<const char *, const char *> hints[] = {
      {"EditYear", "Год, за который предоставляется отчет"},
      {"EditSprav", "Номер, с которого начнется нумерация справок о доходах в отчете"},
      {"RadioGroupFace", "Тип плательщика"},
      {"EditFirmName", "Полное наименование организации"},
      {"EditBusymanName1", "Имя предпринимателя"},
      {"EditTel", "Телефон плательщика"},
      {"EditSenderName1", "Имя отправителя"},
      {"EditBookName2", "Отчество главного бухгалтера"}};
  for (const auto &[edit, hint] : hints)
    EXPECT_EQ(seen.at(std::string("hint ") + edit), hint) << edit;
  auto init = FixtureCardRead(Job + "Init.LXB", "Основные");
  EXPECT_EQ(init["ФНС"], "7701");
  EXPECT_EQ(init["ПОФ"], "СИДОРОВА");
  EXPECT_EQ(init["ПБО"], "СЕРГЕЕВНА");
  EXPECT_EQ(init["ГО"], "2008");
  for (const char *gone : {"FNSA", "FNSK", "ПФ", "ФО"})
    EXPECT_EQ(init.count(gone), 0u) << gone;
}

TEST_F(ParamsWindow06aTest, AnEntrepreneursAccountantIsHisSender) {
  CardFieldsSet(
      Ref,
      {{"Тип", "1"}, {"ИНН", "500100732259"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"БФ", "Петрова"}});
  const auto seen = Opened({});
  EXPECT_EQ(seen.at("EditBookName"), "СИДОРОВА");
  EXPECT_EQ(seen.at("EditBookName1"), "АННА");
}

// A 2006 card of a type neither 0 nor 1 fills none of the names: the organisation's name, the
// entrepreneur's and the chief accountant's stay as they were (empty in a new document); the
// KPP is not the card's; the sender is the card's.
TEST_F(ParamsWindow06aTest, ACardOfAnotherTypeFillsNoneOfTheNames) {
  CardFieldsSet(Ref, {{"Тип", "2"},
                      {"ФФ", "Иванов"},
                      {"ФИ", "Иван"},
                      {"ФО", "Иванович"},
                      {"БФ", "Петрова"},
                      {"БИ", "Ольга"},
                      {"БО", "Сергеевна"}});
  std::string refused;
  const auto seen = Opened({}, &refused);
  EXPECT_EQ(seen.at("EditFirmName"), "");
  EXPECT_EQ(seen.at("EditBusymanName"), "");
  for (const char *book : {"EditBookName", "EditBookName1", "EditBookName2"})
    EXPECT_EQ(seen.at(book), "") << book;
  EXPECT_EQ(seen.at("EditSenderName"), "СИДОРОВА");
  EXPECT_EQ(seen.at("EditKPP"), "");
  EXPECT_EQ(seen.at("EditFNS"), "7701") << "the rest of the card fills as ever";
}

// The requisites of the payroll product on the 2006 window: the sender's and the chief
// accountant's names each in its own edit (EditSenderName the surname alone); the OKATO and
// the tax office as the card gave them.
TEST_F(ParamsWindow06aTest, TheRequisitesImportFillsEachNameApart) {
  ASSERT_TRUE(ndfl2::PropertyTableMake(
      Tmp.Path(), {"Ю", "ООО ЛЮТИК", "771001001", "", "", "", "7710140679", "495-1234567",
                   "Директор", "Лютиков", "Иван", "Петрович", "Козлова", "Анна", "Ивановна"}));
  std::map<std::string, std::string> seen;
  User()
      .In("FormI050Job")
      .Then([&](QDialog *w) {
        ClickButton(w, "BitBtnPropertyImport"); // answered by the next step
        for (const char *e : {"EditFirmName", "EditKPP", "EditSenderJob", "EditSenderName",
                              "EditSenderName1", "EditSenderName2", "EditBookName", "EditBookName1",
                              "EditBookName2", "EditOKATO", "EditFNS"})
          seen[e] = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, e))->text());
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrYes);
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  const std::map<std::string, std::string> expected = {
      {"EditFirmName", "ООО ЛЮТИК"}, {"EditKPP", "771001001"},    {"EditSenderJob", "Директор"},
      {"EditSenderName", "ЛЮТИКОВ"}, {"EditSenderName1", "ИВАН"}, {"EditSenderName2", "ПЕТРОВИЧ"},
      {"EditBookName", "КОЗЛОВА"},   {"EditBookName1", "АННА"},   {"EditBookName2", "ИВАНОВНА"},
      {"EditOKATO", "45286555000"},  {"EditFNS", "7701"}};
  EXPECT_EQ(seen, expected);
}

TEST_F(ParamsWindow06aTest, TheTaxOfficeOfFourDigits) {
  std::string refused;
  Opened({{"EditFNS", "770"}}, &refused);
  EXPECT_EQ(refused, "\rНе указан или указан неверно\rномер инспекции ФНС,\rв которую "
                     "предоставляются сведения!\r\rНомер (четырехзначное число)\rдолжен быть "
                     "указан обязательно.\r");
}

// Each value "Далее" refuses is told in a box of one OK button "Вернуться", which sends the user
// to its page and field.
TEST_F(ParamsWindow06aTest, TheRefusalsInBoxesOfOneOKButton) {
  const struct {
    const char *Edit, *Text; // typed, the entrepreneur chosen for EditBusymanName1
    const char *Page, *Focus;
  } cases[] = {{"EditFNS", "770", "TabSheetMain", "EditFNS"},
               {"EditFirmName", " ", "TabSheetProperty", "EditFirmName"},
               {"EditKPP", "77070100", "TabSheetProperty", "EditKPP"},
               {"EditBusymanName1", "", "TabSheetProperty", "EditBusymanName"}};
  for (const auto &c : cases) {
    std::string kind, page, focus;
    User().In("FormI050Job").Then([&](QDialog *w) {
      if (std::string(c.Edit) == "EditBusymanName1") {
        static_cast<QRadioButton *>(ChildNamed(w, "RadioButtonFL"))->click();
        static_cast<QLineEdit *>(ChildNamed(w, "EditBusymanName"))->setText(CpToQt("ПЕТРОВ"));
      }
      static_cast<QLineEdit *>(ChildNamed(w, c.Edit))->setText(CpToQt(c.Text));
      User().In("Внимание!").Then([&kind](QDialog *b) {
        kind = BoxFacts(b).Kind + " " + BoxFacts(b).Buttons.front();
        b->done(mrOK);
      });
      ClickButton(w, "BitBtnOK");
      page = QtToCp(static_cast<QTabWidget *>(ChildNamed(w, "PageControlMain"))
                        ->currentWidget()
                        ->objectName());
      focus = QtToCp(w->focusWidget()->objectName());
      ClickButton(w, "BitBtnCancel");
    });
    TDocValues values = NewValues();
    EXPECT_FALSE(TestHost().Execute(values)) << c.Edit;
    EXPECT_EQ(User().Pending(), 0u) << c.Edit;
    EXPECT_EQ(kind, "OK Вернуться") << c.Edit;
    EXPECT_EQ(page, c.Page) << c.Edit;
    EXPECT_EQ(focus, c.Focus) << c.Edit;
  }
}

// A 2006 document opened again fills only its empty requisites from the card, but an
// organisation's card empties the entrepreneur's names it still held; clearing the organisation
// afterwards, with no card to read, makes the payer an organisation and empties the
// entrepreneur's names typed meanwhile, the other fields keeping their texts.
TEST_F(ParamsWindow06aTest, AFillOfEmptyFieldsEmptiesTheOtherTypesNames) {
  RecordsAppend(
      Job + "Init.LXB",
      {{{"К", "Код"}},
       {{"К", "Основные"}, {"ФНС", "7702"}, {"ПФ", "Иванов"}, {"ПИ", "Иван"}, {"ПО", "Иванович"}}});
  const auto seen = Opened({});
  EXPECT_EQ(seen.at("EditFNS"), "7702") << "a filled field keeps its text";
  EXPECT_EQ(seen.at("EditFirmName"), "ООО РОМАШКА") << "an empty field takes the card's";
  EXPECT_EQ(seen.at("EditBusymanName"), "");
  const auto init = FixtureCardRead(Job + "Init.LXB", "Основные");
  for (const char *gone : {"ПФ", "ПИ", "ПО"})
    EXPECT_EQ(init.count(gone), 0u) << gone;

  ndfl2::TFirmCleared cleared;
  User().In("FormI050Job").Then([&](QDialog *d) {
    cleared = ndfl2::FirmClearedOver(*static_cast<ndfl2::TFormI050Job *>(d), "Петров");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(cleared.Firm, "");
  EXPECT_EQ(cleared.Face, 0);
  EXPECT_EQ(cleared.Names, "");
  EXPECT_EQ(cleared.Inn, "7707083893");
  EXPECT_EQ(cleared.Fns, "7702");
}

// The payer's notes as the 2006 window tells them: an organisation's KPP beginning with "00" is
// right, a bad character named in the INN check's words; an entrepreneur's KPP is not tested,
// its note empty and its label greyed with its edit, while the status line keeps the INN's
// note.
TEST_F(ParamsWindow06aTest, ThePayersNotesAndTheStatusLine) {
  struct TCase {
    bool Person;
    const char *Kpp, *KppNote, *Status;
  };
  const TCase cases[] = {{false, "001234567", "Ошибок нет", "Ошибок нет"},
                         {false, "7707AB001", "Ошибок нет", "Ошибок нет"},
                         {false, "77070100Z", "Ошибка", "Неверный символ \"Z\" в позиции: 9"},
                         {true, "", "", "Неверная длина"}};
  for (const TCase &c : cases) {
    std::string note, status, label;
    User().In("FormI050Job").Then([&](QDialog *d) {
      if (c.Person)
        static_cast<QRadioButton *>(ChildNamed(d, "RadioButtonFL"))->click();
      else
        TypeInto(d, "EditKPP", c.Kpp);
      QApplication::processEvents();
      note = QtToCp(static_cast<QLabel *>(ChildNamed(d, "LabelKPPInfo"))->text());
      status = QtToCp(d->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"))->currentMessage());
      QWidget *kpp = ChildNamed(d, "LabelKPP");
      const QColor drawn = kpp->palette().color(QPalette::Disabled, QPalette::WindowText);
      label = kpp->isEnabled() ? "on"
              : drawn == QApplication::palette().color(QPalette::Disabled, QPalette::WindowText)
                  ? "greyed"
                  : "off in the text colour";
      ClickButton(d, "BitBtnCancel");
    });
    TDocValues values = NewValues();
    EXPECT_FALSE(TestHost().Execute(values)) << c.Kpp;
    EXPECT_EQ(note, c.KppNote) << c.Kpp;
    EXPECT_EQ(status, c.Status) << c.Kpp;
    EXPECT_EQ(label, c.Person ? "greyed" : "on") << c.Kpp;
  }
}

// The payer's type enables its own name edits and disables the other type's, so that Tab
// passes them by: an organisation's name and KPP for a legal entity, the entrepreneur's three
// names for an individual.
TEST_F(ParamsWindow06aTest, ThePayerTypeDisablesTheOtherTypesEdits) {
  std::map<std::string, std::string> seen;
  User().In("FormI050Job").Then([&](QDialog *d) {
    const auto states = [d](const char *Type) {
      std::string s = Type;
      for (const char *e :
           {"EditFirmName", "EditKPP", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
        s += std::string(" ") + e + "=" + (ChildNamed(d, e)->isEnabled() ? "on" : "off");
      const TWindowDump dump = WindowDump(d);
      s += " tab:" + dump.TabNext("EditFirmName") + "," + dump.TabNext("EditBusymanName2");
      return s;
    };
    seen["legal"] = states("legal");
    static_cast<QRadioButton *>(ChildNamed(d, "RadioButtonFL"))->click();
    seen["person"] = states("person");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen["legal"], "legal EditFirmName=on EditKPP=on EditBusymanName=off "
                           "EditBusymanName1=off EditBusymanName2=off tab:EditINN,");
  EXPECT_EQ(seen["person"], "person EditFirmName=off EditKPP=off EditBusymanName=on "
                            "EditBusymanName1=on EditBusymanName2=on tab:,EditINN");
}

// The report year is only shown: its edit read-only, its label as the others, not greyed.
TEST_F(ParamsWindow06aTest, TheYearShownNotTyped) {
  std::string year;
  User().In("FormI050Job").Then([&](QDialog *d) {
    const auto *edit = static_cast<QLineEdit *>(ChildNamed(d, "EditYear"));
    year = QtToCp(edit->text()) + (edit->isReadOnly() ? " read-only" : " typed") +
           (ChildNamed(d, "LabelYear")->isEnabled() ? ", label on" : ", label off");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(year, "2008 read-only, label on");
}

// The window opens 413 high inside its frame, as its form, and its payer's page reads whole
// there without scrolling: every row, the chief accountant's last, and the requisites import.
TEST_F(ParamsWindow06aTest, ThePayersPageWholeAtTheWindowsHeight) {
  const ndfl2::TPayerPageSeen seen = ndfl2::PayerPageOpened(TestHost(), NewValues());
  EXPECT_EQ(seen.Size, QSize(592, 413));
  EXPECT_EQ(seen.Outside, std::vector<std::string>{});
}

// The 2006 window's move keys go on as Tab does; from the chief accountant's patronymic, the
// last field of the payer's page, back to the tax office on the first page.
TEST_F(ParamsWindow06aTest, TheMoveKeys) {
  User().In("FormI050Job").Then([](QDialog *d) {
    auto &form = *static_cast<ndfl2::TFormI050Job *>(d);
    ndfl2::MoveKeysExpect(form, {{"EditFNS", "EditSprav"}, {"EditBookName2", "EditFNS"}});
    // From the starting number, the last field of the first page, to the payer's page and its
    // chosen type's button.
    QLineEdit *sprav = form.Edit("EditSprav");
    sprav->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt("+"));
    QApplication::sendEvent(sprav, &key);
    EXPECT_EQ(form.focusWidget(), ChildNamed(d, "RadioButtonUL"));
    EXPECT_EQ(static_cast<QTabWidget *>(ChildNamed(d, "PageControlMain"))->currentIndex(), 1);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
}

// The 2006 form names the work on the report in its log with a blank before the dots.
TEST_F(ParamsWindow06aTest, TheWorkOnTheReportLogged) {
  const std::string log = LogOfRun(NewValues(), 0);
  EXPECT_NE(log.find("Работа с отчетом ..."), std::string::npos) << log;
  EXPECT_EQ(log.find("Работа с отчетом..."), std::string::npos) << log;
}

} // namespace
} // namespace incomecert06a
