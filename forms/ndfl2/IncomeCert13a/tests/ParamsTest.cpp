// The report parameters of the 2013 form: the card of Init.LXB shared with the 2015 edition,
// the sender taken from the organisation's card, and the checks of the parameters window.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CodeTables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/ListMenus.h"
#include "forms/ndfl2/common/tests/MoveKeys.h"
#include "forms/ndfl2/common/tests/PayerPage.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace incomecert13a {
namespace {

using ndfl2::TI050Use;

TEST(ParamsRecord, TheSystemRecordOfThe2013Card) {
  const auto &d = ParamsTable.Dictionary;
  EXPECT_EQ(d.size(), 64u);
  auto caption = [&d](const std::string &Key) {
    const auto at =
        std::find_if(d.begin(), d.end(), [&Key](const auto &I) { return Key == I.first; });
    return at == d.end() ? std::string("absent") : std::string(at->second);
  };
  EXPECT_EQ(caption("ХЖА"), "Адрес в стране проживания");
  EXPECT_EQ(caption("ШКф"), "absent");
  EXPECT_EQ(caption("ПОФ"), "Фамилия отправителя");
  std::vector<std::string> keys;
  for (const auto &p : ParamsTable.Params)
    keys.push_back(p.Key);
  const auto at = std::find(keys.begin(), keys.end(), "ПОКТМО");
  ASSERT_NE(at, keys.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 7),
            (std::vector<std::string>{"ПОКТМО", "ПОД", "ПОФ", "ПБФ", "ПБИ", "ПБО", "ХФФ"}));
  EXPECT_TRUE(ParamsTable.Fallbacks.empty());
}

// A card of the 2015 edition keeps its signatory and barcode items through a 2013 save.
TEST(ParamsRecord, A2015CardKeepsItsItems) {
  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  TI050Use use{ParamsTable};
  use.FileNameSet(file);
  ASSERT_TRUE(use.BaseControl(false, false, false));
  RecordsAppend(file, {{{"К", "Основные"},
                        {"ГО", "2015"},
                        {"Ф_П", "2"},
                        {"Ф_П1Ф", "Петров"},
                        {"Ф_ПФ", "Иванов"},
                        {"ШКф", "3"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("ПОФ"), "");
  use.SetInt("ГО", 2014);
  use.Set("ПОФ", "СИДОРОВА А.И.");
  ASSERT_TRUE(use.ParamsSave());
  const auto card = FixtureCardRead(file, "Основные");
  EXPECT_EQ(card.at("ГО"), "2014");
  EXPECT_EQ(card.at("ПОФ"), "СИДОРОВА А.И.");
  EXPECT_EQ(card.at("Ф_П"), "2");
  EXPECT_EQ(card.at("Ф_П1Ф"), "Петров");
  EXPECT_EQ(card.at("Ф_ПФ"), "Иванов");
  EXPECT_EQ(card.at("ШКф"), "3");
}

TEST(ParamsRecord, SenderNameFromInitials) {
  struct TCase {
    const char *Surname, *Name, *Patronymic, *Result;
  };
  const TCase cases[] = {{"Сидорова", "Анна", "Ивановна", "Сидорова А. И."},
                         {"Сидорова", " анна", "", "Сидорова а."},
                         {"Сидорова", "", "Ивановна", "Сидорова И."},
                         {"Сидорова", "", "", "Сидорова"},
                         {"", "", "", ""}};
  for (const TCase &c : cases)
    EXPECT_EQ(SenderName(c.Surname, c.Name, c.Patronymic), c.Result) << c.Surname << c.Name;
}

// The file stem carries the offices and the agent's numbers as held, no representative's.
TEST(ParamsRecord, FileStem) {
  TI050Use p(ParamsTable);
  p.Set("FNSA", "7701");
  p.Set("FNSK", "7702");
  p.Set("ПИНН", "7707083893");
  p.Set("ПКПП", "770701001");
  p.Set("Ф_П", "2");
  p.Set("Ф_ПЪ", "1");
  p.Set("Ф_ПИНН", "7710140679");
  p.Guid = "0C4A2B6E-1F3D-4A5B-8C7D-9E0F1A2B3C4D";
  EXPECT_EQ(ndfl2::BuildReportFileName(ParamsWindow.FileId, p, "20150210"),
            "NO_NDFL2_7701_7702_7707083893770701001_20150210_0C4A2B6E-1F3D-4A5B-8C7D-9E0F1A2B3C4D");
}

struct ParamsWindowTest : ::testing::Test {
  ParamsWindowTest() {
    const std::pair<const char *, const char *> typed[] = {{"EditYear", "2014"},
                                                           {"EditFNSA", "7701"},
                                                           {"EditFNSK", "7701"},
                                                           {"EditReestr", "1"},
                                                           {"EditFirmName", "ООО Ромашка"},
                                                           {"EditINN", "7707083893"},
                                                           {"EditKPP", "770701001"},
                                                           {"EditOKTMO", "45382000"}};
    for (const auto &[edit, text] : typed)
      Form.Edit(edit)->setText(CpToQt(text));
    Form.Combo("ComboBoxPriznak")->setCurrentIndex(0);
    Form.RefreshAll();
    Form.show();
  }
  ~ParamsWindowTest() override { TestHost().Globals().Date = ""; }
  std::string Focused() const {
    QWidget *w = Form.focusWidget();
    return w ? w->objectName().toStdString() : "";
  }
  TScriptedPrompt User;
  TI050Use Params{ParamsTable};
  ndfl2::TFormI050Job Form{TestHost(), ParamsWindow, Params, "Параметры отчета: тест"};
};

TEST_F(ParamsWindowTest, TheWindowOfThe2013Form) {
  EXPECT_EQ(QtToCp(Form.Combo("ComboBoxPriznak")->itemText(1)),
            "2 - в соответствии с п.5 ст.226 НК РФ");
  for (const char *gone : {"ComboBoxScanFont", "ComboBoxPodpisant", "ComboBoxAgentType"})
    EXPECT_EQ(Form.Combo(gone), nullptr) << gone;
  for (const char *gone : {"EditPodpisant1Name0", "EditAgentINN", "EditAgentDoc"})
    EXPECT_EQ(Form.Edit(gone), nullptr) << gone;
  ASSERT_NE(Form.Edit("EditSenderJob"), nullptr);
  ASSERT_NE(Form.Edit("EditSenderName"), nullptr);
  // Fixed in height, never maximised.
  EXPECT_EQ(Form.minimumHeight(), Form.maximumHeight());
  EXPECT_FALSE(Form.isMaximized());
  // The list is drawn yellow, as the 2015 window draws its lists.
  EXPECT_EQ(Form.Combo("ComboBoxPriznak")->palette().color(QPalette::Button), QColor(Qt::yellow));
}

TEST_F(ParamsWindowTest, YearChecksWithTheDocumentDate) {
  struct TCase {
    const char *Year, *Date;
    bool Passes;
    std::string Message;
  };
  const TCase cases[] = {
      {"2012", "20150210", false,
       "\r\"Отчетный год\" не может быть меньше \"2013\"!\r\rДанная форма применяется с "
       "01.01.2014!\r"},
      {"2013", "20131231", false, "\rДанная форма применяется с 01.01.2014!\r"},
      {"2013", "20140115", true, ""},
      {"2014", "20131231", true, ""},
      {"2015", "20160115", false,
       "\r\"Отчетный год\" не может быть больше \"2014\"!\r\rПриказом ФНС России от "
       "30.10.2015\r№ММВ-7-11/485@\rутверждена новая форма\rсправки о доходах физического "
       "лица\r(форма 2-НДФЛ)!\r"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.Date);
    TestHost().Globals().Date = c.Date;
    Form.Edit("EditYear")->setText(CpToQt(c.Year));
    User.Calls.clear();
    User.Answer(1);
    EXPECT_EQ(Form.ParamsCheck(), c.Passes);
    if (c.Passes) {
      EXPECT_TRUE(User.Calls.empty()) << User.Seen();
      continue;
    }
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    EXPECT_EQ(User.Calls[0].Text, c.Message);
    EXPECT_EQ(User.Calls[0].Button1, "Вернуться");
    EXPECT_EQ(Focused(), "EditYear");
  }
}

// The sender is never verified; a passed check clears the other payer type's fields.
TEST_F(ParamsWindowTest, PassesWithoutSenderAndClearsTheOtherType) {
  TestHost().Globals().Date = "20150210";
  Form.Edit("EditBusymanName")->setText(CpToQt("Иванов"));
  EXPECT_TRUE(Form.ParamsCheck()) << User.Seen();
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
  EXPECT_TRUE(Form.Edit("EditBusymanName")->text().isEmpty());
  EXPECT_EQ(QtToCp(Form.Edit("EditFirmName")->text()), "ООО РОМАШКА");
}

// The 2013 form disables the other payer type's names and KPP, as their labels, and leaves
// their colour as it is.
TEST_F(ParamsWindowTest, OtherPayerTypesEditsDisabledOfThe2013Form) {
  const auto closed = [this](const char *Name) {
    QLineEdit *e = Form.Edit(Name);
    EXPECT_FALSE(e->isReadOnly()) << Name;
    EXPECT_NE(e->palette().color(QPalette::Base), e->palette().color(QPalette::Button)) << Name;
    return !e->isEnabled();
  };
  struct TCase {
    int Face;
    std::vector<std::pair<const char *, bool>> Closed;
  };
  const TCase cases[] = {
      {0,
       {{"EditFirmName", false},
        {"EditKPP", false},
        {"EditBusymanName", true},
        {"EditBusymanName1", true},
        {"EditBusymanName2", true}}},
      {1,
       {{"EditFirmName", true},
        {"EditKPP", true},
        {"EditBusymanName", false},
        {"EditBusymanName1", false},
        {"EditBusymanName2", false}}},
  };
  for (const TCase &c : cases) {
    Form.Fields.Find("RadioGroupFace")->IndexSet(c.Face);
    Form.RefreshAll();
    for (const auto &[name, shut] : c.Closed)
      EXPECT_EQ(closed(name), shut) << c.Face << " " << name;
  }
}

const char *const ParamsForm = "FormI050Job";
const char *const ListForm = "FormP050";

// "+", "~", the back quote, "Ё" and "ё" move on as Tab does and are never typed; from the
// sender's name the focus goes back to the first page.
TEST_F(ParamsWindowTest, TheMoveKeys) {
  ndfl2::MoveKeysExpect(Form, {{"EditFNSA", "EditFNSK"}, {"EditSenderName", "EditFNSA"}});
  // From the register number they go on to the payer's page, on the chosen type's button.
  for (const auto &[face, button] : {std::pair{0, "RadioButtonUL"}, {1, "RadioButtonFL"}}) {
    Form.Fields.Find("RadioGroupFace")->IndexSet(face);
    Form.PageControlMain->setCurrentWidget(Form.TabSheetMain);
    QLineEdit *reestr = Form.Edit("EditReestr");
    const QString before = reestr->text();
    reestr->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt("ё"));
    QApplication::sendEvent(reestr, &key);
    EXPECT_EQ(Form.PageControlMain->currentWidget(), Form.TabSheetProperty) << face;
    EXPECT_EQ(Focused(), button);
    EXPECT_EQ(reestr->text(), before);
  }
}

class ExecuteTest : public TDocumentFixture {
protected:
  // The parameters window's sender as the document opens, accepted; the list closed.
  std::pair<std::string, std::string> OpenSender() {
    std::pair<std::string, std::string> seen;
    User()
        .In(ParamsForm)
        .Then([&](QDialog *w) {
          seen = {TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditSenderJob"))),
                  TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditSenderName")))};
          Legal = static_cast<ndfl2::TFormI050Job *>(w)->LegalEntity();
          ClickButton(w, "BitBtnOK");
        })
        .In(ListForm)
        .Press("BitBtnCancel");
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values));
    return seen;
  }
  bool Legal = false;
};

// The list's Файл and Правка menus hold their commands one after another, as the form has them.
TEST_F(ExecuteTest, TheListsMenusWithoutSeparators) {
  std::map<std::string, std::string> seen;
  ndfl2::ListMenusScript(User(), Job + "People.LXB", ParamsForm, seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  // No row can be chosen here: Да stays hidden.
  EXPECT_EQ(seen["file"], "Сведения|Выход|");
  EXPECT_EQ(seen["edit"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                          "справку о доходах|Разрешить доступ к справке о доходах|Импорт "
                          "данных|Импорт данных (Новый)|");
  EXPECT_EQ(seen["popup"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                           "справку о доходах|Разрешить доступ к справке о доходах|");
}

// The window opens 413 high inside its frame, as its form, and its payer's page reads whole
// there without scrolling: the sender's "ФИО" row last.
TEST_F(ExecuteTest, ThePayersPageWholeAtTheWindowsHeight) {
  const ndfl2::TPayerPageSeen seen = ndfl2::PayerPageOpened(TestHost(), NewValues());
  EXPECT_EQ(seen.Size, QSize(592, 413));
  EXPECT_EQ(seen.Outside, std::vector<std::string>{});
}

// A new document takes the sender from the card; opened again, it keeps what it holds and
// fills what is empty, the payer type always the card's.
TEST_F(ExecuteTest, SenderFromTheCardIntoEmptyFields) {
  EXPECT_EQ(OpenSender(),
            (std::pair<std::string, std::string>{"Главный бухгалтер", "СИДОРОВА А. И."}));
  auto card = FixtureCardRead(Job + "Init.LXB", "Основные");
  EXPECT_EQ(card["ПОД"], "Главный бухгалтер");
  EXPECT_EQ(card["ПОФ"], "СИДОРОВА А. И.");
  EXPECT_EQ(card["ГО"], "2014");
  EXPECT_EQ(card.count("Ф_П"), 0u);
  {
    TI050Use use{ParamsTable};
    use.FileNameSet(Job + "Init.LXB");
    ASSERT_TRUE(use.BaseControl(false, false, false));
    ASSERT_TRUE(use.ParamsChange([&use] {
      use.Set("ПОД", "");
      use.Set("ПОФ", "ПЕТРОВ П.П.");
      use.SetInt("ПТ", 1);
    }));
  }
  EXPECT_EQ(OpenSender(),
            (std::pair<std::string, std::string>{"Главный бухгалтер", "ПЕТРОВ П.П."}));
  // The card's payer type stands over the document's.
  EXPECT_TRUE(Legal);
}

// The upper-case fields show the card's names in capitals as the window opens, and the names
// filled from the card are stored in capitals too.
TEST_F(ExecuteTest, UpperCaseFieldsShowTheCardsNamesInCapitals) {
  std::map<std::string, std::string> seen;
  User().In(ParamsForm).Then([&](QDialog *w) {
    for (const char *e : {"EditSenderName", "EditFirmName", "EditKPP", "EditBusymanName",
                          "EditSenderJob", "EditTel"}) {
      const QFont f = static_cast<QLineEdit *>(ChildNamed(w, e))->font();
      seen[e] = f.capitalization() == QFont::AllUppercase ? "capitals" : "as stored";
    }
    ClickButton(w, "BitBtnOK");
  });
  User().In(ListForm).Press("BitBtnCancel");
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"EditSenderName", "capitals"},
                                                      {"EditFirmName", "capitals"},
                                                      {"EditKPP", "capitals"},
                                                      {"EditBusymanName", "capitals"},
                                                      {"EditSenderJob", "as stored"},
                                                      {"EditTel", "as stored"}}));
  auto card = FixtureCardRead(Job + "Init.LXB", "Основные");
  EXPECT_EQ(card["ПОФ"], "СИДОРОВА А. И.");
  EXPECT_EQ(card["ПН"], "ООО РОМАШКА");
}

// A 2013 card of a type neither 0 nor 1 fills none of the names, and not its KPP.
TEST_F(ExecuteTest, ACardOfAnotherTypeFillsNoneOfTheNames) {
  CardFieldsSet(Ref, {{"Тип", "2"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ФО", "Иванович"}});
  std::map<std::string, std::string> seen;
  User().In(ParamsForm).Then([&](QDialog *w) {
    for (const char *e :
         {"EditFirmName", "EditBusymanName", "EditBusymanName1", "EditKPP", "EditINN"})
      seen[e] = TextOf(static_cast<QLineEdit *>(ChildNamed(w, e)));
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  for (const char *e : {"EditFirmName", "EditBusymanName", "EditBusymanName1", "EditKPP"})
    EXPECT_EQ(seen[e], "") << e;
  EXPECT_NE(seen["EditINN"], "") << "the rest of the card fills as ever";
}

// Clearing the organisation of a 2013 document of an entrepreneur sets the payer type to 0 and
// empties the entrepreneur's names, which an empty reference finds on no card.
TEST_F(ExecuteTest, ClearingTheOrganisationLeavesAnOrganisationWithoutNames) {
  CardFieldsSet(Ref, {{"Тип", "1"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ФО", "Иванович"}});
  std::map<std::string, std::string> seen;
  User().In(ParamsForm).Then([&](QDialog *w) {
    auto *form = static_cast<ndfl2::TFormI050Job *>(w);
    const auto look = [&](const std::string &When) {
      seen[When + "legal"] = form->LegalEntity() ? "yes" : "no";
      for (const char *e : {"EditFirm", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
        seen[When + e] = TextOf(static_cast<QLineEdit *>(ChildNamed(w, e)));
    };
    look("");
    ClickButton(w, "BitBtnFirmClear");
    look("cleared ");
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen["legal"], "no");
  EXPECT_EQ(seen["EditBusymanName"], "ИВАНОВ");
  EXPECT_NE(seen["EditFirm"], "");
  EXPECT_EQ(seen["cleared legal"], "yes");
  for (const char *e : {"EditFirm", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
    EXPECT_EQ(seen[std::string("cleared ") + e], "") << e;
}

// A document opened again fills only what is empty, but an organisation's card still empties
// the entrepreneur's names the document held and keeps the organisation's name it has.
TEST_F(ExecuteTest, AnOrganisationsCardEmptiesTheEntrepreneursNamesOnEachOpening) {
  OpenSender();
  {
    TI050Use use{ParamsTable};
    use.FileNameSet(Job + "Init.LXB");
    ASSERT_TRUE(use.BaseControl(false, false, false));
    ASSERT_TRUE(use.ParamsChange([&use] {
      use.Set("ПН", "ООО ЛЮТИК");
      use.Set("ПФ", "ИВАНОВ");
      use.Set("ПИ", "ИВАН");
      use.Set("ПО", "ИВАНОВИЧ");
    }));
  }
  std::map<std::string, std::string> seen;
  User().In(ParamsForm).Then([&](QDialog *w) {
    for (const char *e :
         {"EditFirmName", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
      seen[e] = TextOf(static_cast<QLineEdit *>(ChildNamed(w, e)));
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"EditFirmName", "ООО ЛЮТИК"},
                                                      {"EditBusymanName", ""},
                                                      {"EditBusymanName1", ""},
                                                      {"EditBusymanName2", ""}}));
}

// The list holds the income codes of the System folder valid on 1 January of the report year.
TEST_F(ExecuteTest, TheListHoldsTheCodeBooksOfTheYear) {
  ASSERT_TRUE(DbfTableMake(
      System + "Profit.mod",
      {{"CODE", 'C', 4}, {"NDFLRUS", 'C', 1}, {"START", 'C', 8}, {"FINISH", 'C', 8}},
      {{{"2000", "Д", "20000101", "20131231"}, false}, {{"2000", "П", "20140101", ""}, false}}));
  std::string letter = "none", taxKey = "none";
  User().In(ParamsForm).Press("BitBtnOK").In(ListForm).Then([&](QDialog *w) {
    auto *list = static_cast<ndfl2::TFormP050 *>(w);
    if (list->CodeBooks) {
      list->CodeBooks->Profit.FindFieldOfKey("2000", "NDFLRUS", letter, "");
      taxKey = list->CodeBooks->Tax.KeyField;
    }
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(letter, "П");
  EXPECT_EQ(taxKey, "INFO");
}

// The 2013 list: the new import on "И&мпорт новый", the file on "Сведени&я", "Выход"; the
// tax-card import only in the Правка menu, without a button or tool button, and no month list;
// the window at least 600 by 400.
TEST_F(ExecuteTest, TheButtonsOfThe2013List) {
  std::map<std::string, std::string> seen;
  User().In(ParamsForm).Press("BitBtnOK").In(ListForm).Then([&](QDialog *w) {
    auto *list = static_cast<ndfl2::TFormP050 *>(w);
    for (const char *name : {"BitBtnImpRur", "BitBtnFile", "BitBtnCancel"})
      seen[name] = QtToCp(static_cast<QPushButton *>(ChildNamed(w, name))->text());
    seen["import button"] =
        list->BitBtnImport && list->BitBtnImport->isVisibleTo(w) ? "shown" : "hidden";
    seen["month list"] = list->ComboBoxMonthMax->isVisibleTo(w) ? "shown" : "hidden";
    seen["menu"] =
        w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->isVisible() ? "shown" : "hidden";
    int tools = 0;
    for (QAction *a : w->findChild<QToolBar *>(QStringLiteral("ToolBar"))->actions())
      tools += a->isVisible() && a->objectName() == QStringLiteral("ToolButtonImport");
    seen["tool"] = StrOfInt(tools);
    seen["least size"] = StrOfInt(w->minimumWidth()) + " by " + StrOfInt(w->minimumHeight());
    // The close command reads "Выход" in the menu and on the tool bar as on its button.
    for (const char *name : {"MenuFileCancel", "ToolButtonCancel"})
      seen[name] = QtToCp(w->findChild<QAction *>(QString::fromLatin1(name))->text());
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"BitBtnImpRur", "И&мпорт новый"},
                                                      {"BitBtnFile", "Сведени&я"},
                                                      {"BitBtnCancel", "Выход"},
                                                      {"MenuFileCancel", "Выход"},
                                                      {"ToolButtonCancel", "Выход"},
                                                      {"import button", "hidden"},
                                                      {"month list", "hidden"},
                                                      {"menu", "shown"},
                                                      {"tool", "0"},
                                                      {"least size", "600 by 400"}}));
}

// Each of the three modules the list needs, left out, keeps the list shut with its message;
// the parameters stand.
TEST_F(ExecuteTest, EachListModuleRequired) {
  ListModulesRequiredExpect({"RefBooks10a", "DbfAccess08a", "AddrDir08a"}, NewValues());
}

} // namespace
} // namespace incomecert13a
