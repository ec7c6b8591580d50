// The report parameters of the 2010 form: the card of Init.LXB with the OKATO and no sign or
// register, the window that only shows the year, takes the OKATO unchecked and imports the
// requisites from the payroll product's Property.dbf, and a document whose year goes back
// as it came.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/IncomeCert10a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/FirmClear.h"
#include "forms/ndfl2/common/tests/ListMenus.h"
#include "forms/ndfl2/common/tests/MoveKeys.h"
#include "forms/ndfl2/common/tests/PayerPage.h"
#include "forms/ndfl2/common/tests/QuickSearch.h"
#include "forms/ndfl2/common/tests/ToolBarRead.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

namespace incomecert10a {
namespace {

using ndfl2::TI050Use;

TEST(Params10a, TheSystemRecordInItsOrder) {
  std::vector<std::string> keys;
  for (const auto &[key, caption] : ParamsTable.Dictionary)
    keys.push_back(key);
  ASSERT_EQ(keys.size(), 62u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 16),
            (std::vector<std::string>{"К", "ГО", "ФО", "ФНС", "НС", "ПТ", "ПН", "ПФ", "ПИ", "ПО",
                                      "ПИНН", "ПКПП", "Пт", "ПОКАТО", "ПОД", "ПОФ"}));
  EXPECT_EQ(keys[39], "Х12");
  EXPECT_EQ(keys[40], "РС");
  EXPECT_EQ(keys.back(), "ИР");
  for (const char *gone : {"Priznak", "ПОКТМО", "ШКф", "Reestr"})
    EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
}

TEST(Params10a, DefaultsAndWhatAnEmptySetWrites) {
  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  TI050Use use{ParamsTable};
  use.FileNameSet(file);
  EXPECT_FALSE(use.ParamsLoad()) << "a new file has no card";
  EXPECT_EQ(use.Int("ГО"), 2006);
  EXPECT_EQ(use.Int("НС"), 1);
  EXPECT_EQ(use.Int("ПТ"), 0);
  EXPECT_TRUE(use.Flag("ИР"));
  ASSERT_TRUE(use.ParamsSave());
  auto card = FixtureCardRead(file, "Основные");
  std::vector<std::string> keys;
  for (const auto &[key, value] : card)
    keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> expected = {"К", "ГО", "НС", "ПТ", "ХМ", "ИР"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(keys, expected);

  use.SetFlag("ИР", false);
  use.Set("ПОКАТО", " 45286555000 ");
  ASSERT_TRUE(use.ParamsSave());
  card = FixtureCardRead(file, "Основные");
  EXPECT_EQ(card.count("ИР"), 0u);
  EXPECT_EQ(card["ПОКАТО"], "45286555000");
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_FALSE(use.Flag("ИР"));
}

// A document of the 2006 form turned into this one has its one tax office for both offices;
// offices of its own stay.
TEST(Params10a, TheOfficeOfA2006Document) {
  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  TI050Use use{ParamsTable};
  use.FileNameSet(file);
  RecordsAppend(file, {{{"К", "Код"}}, {{"К", "Основные"}, {"ФНС", "7702"}}});
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("FNSA"), "7702");
  EXPECT_EQ(use.Text("FNSK"), "7702");
  use.Set("FNSA", "7701");
  ASSERT_TRUE(use.ParamsSave());
  ASSERT_TRUE(use.ParamsLoad());
  EXPECT_EQ(use.Text("FNSA"), "7701");
  EXPECT_EQ(use.Text("FNSK"), "7702");
}

struct ParamsWindow10aTest : ::testing::Test {
  ParamsWindow10aTest() {
    Typical();
    Form.RefreshAll();
    Form.show();
  }
  // A window that passes as it is.
  void Typical() {
    const std::pair<const char *, const char *> typed[] = {
        {"EditYear", "2010"},      {"EditFNSA", "7701"},
        {"EditFNSK", "7701"},      {"EditFirmName", "ООО Ромашка"},
        {"EditINN", "7707083893"}, {"EditKPP", "770701001"}};
    for (const auto &[edit, text] : typed)
      Form.Edit(edit)->setText(CpToQt(text));
  }
  TScriptedPrompt User;
  TI050Use Params{ParamsTable};
  ndfl2::TFormI050Job Form{TestHost(), ParamsWindow, Params, "Параметры отчета: тест"};
};

// No year rule, no register number and no territory check: the window passes as it is.
TEST_F(ParamsWindow10aTest, TheWindowOfThe2010Form) {
  EXPECT_TRUE(Form.Edit("EditYear")->isReadOnly());
  EXPECT_TRUE(ChildNamed(&Form, "LabelYear")->isEnabled()) << "only the edit is closed";
  for (const char *gone : {"EditGUID", "EditReestr", "EditOKTMO"})
    EXPECT_EQ(Form.Edit(gone), nullptr) << gone;
  EXPECT_EQ(Form.Combo("ComboBoxPriznak"), nullptr);
  ASSERT_NE(Form.Edit("EditOKATO"), nullptr);
  ASSERT_NE(Form.BitBtnPropertyImport, nullptr);
  EXPECT_EQ(QtToCp(Form.BitBtnPropertyImport->text()), "&0. Импорт");
  EXPECT_EQ(Form.BitBtnPropertyImport->focusPolicy(), Qt::ClickFocus);
  const std::pair<const char *, const char *> hints[] = {
      {"EditYear", "Год, за который предоставляется отчет"},
      {"EditFNSA", "Код инспекции ФНС, в которую предоставляется файл"},
      {"EditSprav", "Номер, с которого начнется нумерация справок о доходах в отчете"},
      {"RadioGroupFace", "Тип плательщика"},
      {"EditFirmName", "Полное наименование организации"},
      {"EditBusymanName", "Фамилия предпринимателя"},
      {"EditBusymanName2", "Отчество предпринимателя"},
      {"EditTel", "Телефон плательщика"},
      {"EditSenderName", "Фамилия отправителя"},
      {"BitBtnFirm", "-"}};
  for (const auto &[name, hint] : hints)
    EXPECT_EQ(QtToCp(ChildNamed(&Form, name)->toolTip()), hint) << name;
  // A dialog border: the window keeps the size it opens at.
  const QSize opened = Form.size();
  EXPECT_EQ(Form.minimumSize(), opened);
  EXPECT_EQ(Form.maximumSize(), opened);
  EXPECT_EQ(QtToCp(Form.PageControlMain->tabToolTip(0)), "Параметры отчета");
  EXPECT_EQ(QtToCp(Form.PageControlMain->tabToolTip(1)), "Реквизиты плательщика");
  for (const char *year : {"1999", "2010", "2030"}) {
    Form.Edit("EditYear")->setText(CpToQt(year));
    EXPECT_TRUE(Form.ParamsCheck()) << year << User.Seen();
  }
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

// A letter in the INN's check digit is named by its place, on the note and in the question.
TEST_F(ParamsWindow10aTest, AWrongCheckDigitNamedByItsPlace) {
  for (const auto &[face, inn, place] : {std::tuple{"RadioButtonUL", "770708389Ж", "10"},
                                         std::tuple{"RadioButtonFL", "50010073225Ж", "12"}}) {
    ClickButton(&Form, face);
    Form.Edit("EditBusymanName")->setText(CpToQt("ИВАНОВ"));
    Form.Edit("EditBusymanName1")->setText(CpToQt("ИВАН"));
    Form.Edit("EditINN")->setText(CpToQt(inn));
    const std::string wrong = std::string("Неверный символ \"Ж\" в позиции: ") + place;
    EXPECT_EQ(QtToCp(ChildNamed(&Form, "LabelINNInfo")->toolTip()), wrong) << inn;
    User.Answer(mrOK);
    EXPECT_FALSE(Form.ParamsCheck()) << inn;
    ASSERT_FALSE(User.Calls.empty()) << inn;
    EXPECT_NE(User.Calls.back().Text.find("\r\r" + wrong + "\r"), std::string::npos) << User.Seen();
  }
}

// An entrepreneur without his first name is sent back to the surname.
TEST_F(ParamsWindow10aTest, AnEntrepreneurWithoutHisNameBackToTheSurname) {
  // Chosen as the user chooses it: the entrepreneur's edits open.
  ClickButton(&Form, "RadioButtonFL");
  Form.Edit("EditINN")->setText(CpToQt("500100732259"));
  Form.Edit("EditBusymanName")->setText(CpToQt("ИВАНОВ"));
  User.Answer(mrOK);
  EXPECT_FALSE(Form.ParamsCheck());
  ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
  EXPECT_NE(User.Calls[0].Text.find("Не указаны фамилия, имя, отчество предпринимателя!"),
            std::string::npos);
  EXPECT_EQ(Form.PageControlMain->currentIndex(), 1);
  EXPECT_EQ(Form.focusWidget(), Form.Edit("EditBusymanName"));
}

// After a failed check the later fields keep their blanks; the payer's step, once reached,
// trims all its fields before its first test.
TEST_F(ParamsWindow10aTest, WhatTheCheckTrims) {
  struct TCase {
    const char *Face;
    std::vector<std::pair<const char *, const char *>> Typed;
    std::vector<std::pair<const char *, const char *>> After;
  };
  const TCase cases[] = {
      {"RadioButtonUL",
       {{"EditFNSA", "77"}, {"EditFNSK", " 7702 "}, {"EditINN", " 7707083893 "}},
       {{"EditFNSA", "77"}, {"EditFNSK", " 7702 "}, {"EditINN", " 7707083893 "}}},
      {"RadioButtonUL",
       {{"EditFirmName", "  "}, {"EditINN", " 7707083893 "}, {"EditKPP", " 770701001 "}},
       {{"EditFirmName", ""}, {"EditINN", "7707083893"}, {"EditKPP", "770701001"}}},
      {"RadioButtonFL",
       {{"EditBusymanName", " "},
        {"EditBusymanName2", " ИВАНОВИЧ "},
        {"EditINN", " 500100732259 "}},
       {{"EditBusymanName", ""}, {"EditBusymanName2", "ИВАНОВИЧ"}, {"EditINN", "500100732259"}}},
  };
  for (const TCase &c : cases) {
    Typical();
    ClickButton(&Form, c.Face);
    for (const auto &[edit, text] : c.Typed)
      Form.Edit(edit)->setText(CpToQt(text));
    User.Calls.clear();
    User.Answer(mrOK);
    EXPECT_FALSE(Form.ParamsCheck());
    EXPECT_EQ(User.Calls.size(), 1u) << User.Seen();
    for (const auto &[edit, text] : c.After)
      EXPECT_EQ(QtToCp(Form.Edit(edit)->text()), text) << c.Face << " " << edit;
  }
}

// "+", "~", the back quote, "Ё" and "ё" move on as Tab does and are never typed; from the
// sender's name the focus goes back to the first page.
TEST_F(ParamsWindow10aTest, TheMoveKeys) {
  ndfl2::MoveKeysExpect(Form, {{"EditFNSA", "EditFNSK"}, {"EditSenderName", "EditFNSA"}});
}

class Execute10aTest : public TDocumentFixture {
protected:
  // Property.dbf of the payroll product beside the System folder: one organisation.
  bool PropertyMake() {
    TDbfWriter t;
    for (const char *f : {"FACE", "NAME", "INNCODE", "PRSUR", "PRNAME", "PRNAME2", "INN", "TEL",
                          "PROFJOB", "PROFSUR", "PROFNAME", "PROFNAME2"})
      t.FieldAdd(f, 'C', 40);
    t.RowAdd({"Ю", "ООО ЛЮТИК", "771001001", "", "", "", "7710140679", "495-1234567", "Директор",
              "Лютиков", "Иван", "Петрович"});
    return (OsFolderExists(Tmp / "Main") || OsFolderCreate(Tmp / "Main")) &&
           t.Write(Tmp / "Main/Property.dbf");
  }
};

// The window opens 413 high inside its frame, as its form, and its payer's page reads whole
// there without scrolling.
TEST_F(Execute10aTest, ThePayersPageWholeAtTheWindowsHeight) {
  const ndfl2::TPayerPageSeen seen = ndfl2::PayerPageOpened(TestHost(), NewValues());
  EXPECT_EQ(seen.Size, QSize(592, 413));
  EXPECT_EQ(seen.Outside, std::vector<std::string>{});
}

// A new document takes the OKATO and the sender from the card; the import answered "Да" puts
// the payroll product's requisites over them, the names in capitals as their edits hold them;
// the year goes back as it came.
TEST_F(Execute10aTest, OpensWithTheCardThenImportsTheRequisites) {
  ASSERT_TRUE(PropertyMake());
  std::string okato, sender;
  User()
      .In("FormI050Job")
      .Then([&](QDialog *w) {
        okato = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditOKATO")));
        ClickButton(w, "BitBtnPropertyImport"); // answered by the next step
        sender = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditSenderName")));
        ClickButton(w, "BitBtnOK");
      })
      .In("Внимание!")
      .Answer(mrYes)
      .In("FormP050")
      .Press("BitBtnCancel");
  TDocValues values = NewValues();
  values[dvYear] = "2010";
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(okato, "45286555000");
  EXPECT_EQ(sender, "ЛЮТИКОВ И.П.");
  EXPECT_EQ(values[dvYear], "2010");
  const auto card = FixtureCardRead(Job + "Init.LXB", "Основные");
  EXPECT_EQ(card.at("ПОКАТО"), "45286555000");
  EXPECT_EQ(card.at("ПН"), "ООО ЛЮТИК");
  EXPECT_EQ(card.at("ПИНН"), "7710140679");
  EXPECT_EQ(card.at("ПКПП"), "771001001");
  EXPECT_EQ(card.at("ПОД"), "Директор");
  EXPECT_EQ(card.at("ПОФ"), "ЛЮТИКОВ И.П.");
  EXPECT_EQ(card.at("ГО"), "2010");
  EXPECT_EQ(card.count("Priznak"), 0u);
  EXPECT_EQ(card.count("Reestr"), 0u);
}

// Clearing the organisation in the 2010 window leaves a payer of type 0 without the
// entrepreneur's names; the other requisites keep their texts.
TEST_F(Execute10aTest, ClearingTheOrganisationMakesThePayerAnOrganisation) {
  ndfl2::TFirmCleared cleared;
  User().In("FormI050Job").Then([&](QDialog *d) {
    cleared = ndfl2::FirmClearedOver(*static_cast<ndfl2::TFormI050Job *>(d), "Иванов");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  values[dvYear] = "2010";
  TestHost().Execute(values);
  EXPECT_EQ(cleared.Firm, "");
  EXPECT_EQ(cleared.Face, 0);
  EXPECT_EQ(cleared.Names, "");
  EXPECT_EQ(cleared.Inn, "7707083893");
}

// The 2010 form logs every document value at level 0, then the folders of the document and of
// the products at level 1, and names the work on the report with a blank before its dots.
TEST_F(Execute10aTest, TheLogOfTheDocument) {
  const std::string quiet = LogOfRun(NewValues(), 0);
  for (const char *line :
       {"- Год: 2010", "- Период: ", "- Статус: ", "- Дата (ГМД):20110210", "- Номер: 1",
        "Работа с отчетом ...", "- LXB-Справочники", "Отчет закрыт"})
    EXPECT_NE(quiet.find(line), std::string::npos) << line << "\n" << quiet;
  EXPECT_NE(quiet.find(" Организация: Ромашка"), std::string::npos) << "the card's name\n" << quiet;
  EXPECT_EQ(quiet.find("PathApplication="), std::string::npos) << quiet;
  EXPECT_EQ(quiet.find("Работа с отчетом..."), std::string::npos) << quiet;
  // The log's enable and disable only count: neither writes a line of its own.
  for (const char *line : {"Версия=", "~~~~~~~~~~~~~~~~~~~~"})
    EXPECT_EQ(quiet.find(line), std::string::npos) << line << "\n" << quiet;
  const std::string all = LogOfRun(NewValues(), 20, [](TScriptedUser &U) {
    U.In("FormP050")
        .Then([](QDialog *l) {
          ClickButton(l, "BitBtnFile");
          ClickButton(l, "BitBtnCancel");
        })
        .In("FormP050File")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
  });
  EXPECT_NE(all.find("  Формирование сведений ..."), std::string::npos) << all;
  EXPECT_NE(all.find("  Формирование сведений завершено"), std::string::npos) << all;
  size_t at = 0;
  for (const char *line :
       {"PathApplication=", "PathSystem=", "PathARus=", "PathJob=", "PathLxsoft=", "PathMirvMain=",
        "PathMirvPeople=", "PathMirvTaxcard=", "PathOrdel=", "PathOrdelData="}) {
    at = all.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << all;
  }
}

// The renumbering's question of the 2010 list names its start number without quotes.
TEST_F(Execute10aTest, TheRenumberingQuestion) {
  std::string asked;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *l) {
        ClickButton(l, "BitBtnRenum");
        ClickButton(l, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&asked](QDialog *b) {
        asked = BoxText(b);
        b->done(mrCancel);
      });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(asked, "\rВыполнить перенумерацию справок?\rНомера справок будут начинаться с 1.\r"
                   "Нумерация будет выполняться в том порядке,\rв каком сейчас расположены "
                   "справки\r(с учетом текущей установленной сортировки).\r");
}

// The 2010 list's buttons: both imports, the file, the renumbering without a start number of
// its own (the parameters' first number), each with its hint; the window at least 600 by 400;
// the tool bar's hints, "Выход" in the file menu, and the pop-up menu down to "Да"; no quick
// search.
TEST_F(Execute10aTest, TheListsButtons) {
  std::map<std::string, std::string> seen;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&seen](QDialog *l) {
    for (const char *name : {"BitBtnImport", "BitBtnImpRur", "BitBtnRenum", "BitBtnZero",
                             "BitBtnFile", "BitBtnCancel"}) {
      auto *b = static_cast<QPushButton *>(ChildNamed(l, name));
      seen[name] = QtToCp(b->text()) + "|" + QtToCp(b->toolTip());
    }
    for (const char *name : {"EditRenum", "ComboBoxMonthMax"})
      seen[name] = ChildNamed(l, name)->isVisibleTo(l) ? "shown" : "hidden";
    // The edit panel's buttons shown, top to bottom.
    std::vector<const QPushButton *> panel;
    for (const QPushButton *b : ChildNamed(l, "PanelEdit")->findChildren<QPushButton *>())
      if (b->isVisibleTo(l))
        panel.push_back(b);
    std::sort(panel.begin(), panel.end(),
              [](const QPushButton *A, const QPushButton *B) { return A->y() < B->y(); });
    for (const QPushButton *b : panel)
      seen["panel"] += QtToCp(b->objectName()) + ";";
    // The tool bar's import buttons, as shown.
    for (const QAction *a : l->findChild<QToolBar *>()->actions())
      if (a->isVisible() && a->text().startsWith(CpToQt("Импорт")))
        seen["tools"] += QtToCp(a->text()) + "|";
    seen["least size"] = StrOfInt(l->minimumWidth()) + " by " + StrOfInt(l->minimumHeight());
    // The tool bar's exit, file and imports with their hints; the file menu's and the pop-up
    // menu's items as they stand.
    for (const char *name :
         {"ToolButtonCancel", "ToolButtonFile", "ToolButtonImport", "ToolButtonImpRur"}) {
      const auto *a = l->findChild<QAction *>(QString::fromLatin1(name));
      seen["hints"] += QtToCp(a->text()) + "|" + QtToCp(a->toolTip()) + ";";
    }
    const QAction *cancel = l->findChild<QAction *>(QStringLiteral("MenuFileCancel"));
    seen["file"] = QtToCp(cancel->text());
    seen["search"] = ndfl2::QuickSearchOpens(l) ? "opens" : "none";
    // The pop-up's items by name, a separator as "-".
    for (const QAction *a : l->findChild<QMenu *>(QStringLiteral("PopupMenu"))->actions())
      seen["popup"] += (a->isSeparator() ? std::string("-") : QtToCp(a->objectName())) + ";";
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  const std::pair<const char *, const char *> expected[] = {
      {"BitBtnImport", "И&мпорт|Импорт данных из пакета программ \"Мирван\""},
      {"BitBtnImpRur", "Импорт &новый|Импорт данных из пакета программ \"Мирван\" (Новый)"},
      {"BitBtnRenum", "N справок|Перенумерация справок"},
      {"BitBtnZero", "Обнуление|Обнуление справок"},
      {"BitBtnFile", "Сведени&я|Формирование и запись файла сведений на магнитный носитель"},
      {"BitBtnCancel", "Выход|Закрыть отчет"},
      {"EditRenum", "hidden"},
      {"ComboBoxMonthMax", "hidden"}};
  for (const auto &[name, value] : expected)
    EXPECT_EQ(seen[name], value) << name;
  EXPECT_EQ(seen["tools"], "Импорт данных|Импорт данных (Новый)|");
  EXPECT_EQ(seen["panel"], "BitBtnAdd;BitBtnEdit;BitBtnDel;BitBtnUnlock;BitBtnImport;BitBtnImpRur;"
                           "BitBtnRenum;BitBtnZero;");
  EXPECT_EQ(seen["least size"], "600 by 400");
  EXPECT_EQ(seen["hints"], "Выход|Закрыть отчет;Сведения|Формирование файла сведений;"
                           "Импорт данных|Импорт данных из пакета программ \"Мирван\";"
                           "Импорт данных (Новый)|Импорт данных из пакета программ \"Мирван\" "
                           "(Новый);");
  EXPECT_EQ(seen["file"], "Выход");
  EXPECT_EQ(seen["search"], "none") << "the 2010 list has no quick search";
  EXPECT_EQ(seen["popup"],
            "PopupMenuAdd;PopupMenuEdit;PopupMenuDel;PopupMenuUnlock;-;PopupMenuOK;");
}

// The list's Файл and Правка menus, its pop-up and its tool bar part their groups with
// separators: before Выход, before the imports, before Да, around the card commands.
TEST_F(Execute10aTest, TheListsMenusWithTheirSeparators) {
  std::map<std::string, std::string> seen;
  ndfl2::ListMenusScript(User(), Job + "People.LXB", "FormI050Job", seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  // No row can be chosen here: Да stays hidden in the menus, disabled on the tool bar.
  EXPECT_EQ(seen["file"], "Сведения|-|Выход|");
  EXPECT_EQ(seen["edit"], "Добавить Справку о доходах|Исправить Справку о доходах|Удалить "
                          "Справку о доходах|Разрешить доступ к Справке о доходах|-|Импорт "
                          "данных|Импорт данных (Новый)|");
  EXPECT_EQ(seen["popup"], "Добавить Справку о доходах|Исправить Справку о доходах|Удалить "
                           "Справку о доходах|Разрешить доступ к Справке о доходах|-|");
  EXPECT_EQ(seen["tools"], "ToolButtonCancel|ToolButtonOK|ToolButtonFile|-|ToolButtonAdd|"
                           "ToolButtonEdit|ToolButtonDel|ToolButtonUnlock|-|ToolButtonImport|"
                           "ToolButtonImpRur|");
}

// The list is maximised again each time it is activated: brought to a smaller size, it is back at
// the screen's once a box over it (the renumbering's question, refused) has closed.
TEST_F(Execute10aTest, TheListMaximisedAgainOnItsReturn) {
  bool normal = true, maximised = false;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([&](QDialog *l) {
        l->showNormal();
        QApplication::processEvents();
        normal = !l->isMaximized();
        ClickButton(l, "BitBtnRenum");
        QApplication::processEvents();
        maximised = l->isMaximized();
        ClickButton(l, "BitBtnCancel");
      })
      .In("Внимание")
      .Answer(mrCancel);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(normal);
  EXPECT_TRUE(maximised);
}

// The tool bar's buttons keep their captions ("Да", "Добавить карточку" ...) and take the
// commands' texts as their hints only, with a card selected as with none.
TEST_F(Execute10aTest, TheToolBarKeepsItsCaptions) {
  std::vector<std::string> empty, selected;
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "1"}, {"ФФ", "ИВАНОВ"}}});
  ndfl2::ToolBarReadOnRun(User(), empty, selected);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(empty, ndfl2::ToolBarOlder("Справку о доходах", "Справке о доходах"));
  EXPECT_EQ(selected, ndfl2::ToolBarOlder("Справку о доходах", "Справке о доходах"));
}

// The 2010 form writes the card's word with a capital (the add command, the editor's caption)
// and labels the address abroad as the address of residence.
TEST_F(Execute10aTest, TheCardsWordWithACapital) {
  std::string hint, caption, residence;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([&hint](QDialog *l) {
        hint = QtToCp(ChildNamed(l, "BitBtnAdd")->toolTip());
        ClickButton(l, "BitBtnAdd");
        ClickButton(l, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([&caption, &residence](QDialog *e) {
        caption = QtToCp(e->windowTitle());
        residence = QtToCp(static_cast<QLabel *>(ChildNamed(e, "LabelAOther"))->text());
        ClickButton(e, "BitBtnCancel");
      });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(hint, "Добавить Справку о доходах");
  EXPECT_EQ(caption, "Добавление Справки о доходах");
  EXPECT_EQ(residence, "Адрес про&жив.");
}

// The list shows the birth date's characters moved into their places: none shows "..".
TEST_F(Execute10aTest, TheListsBirthDates) {
  RecordsAppend(Job + "People.LXB",
                {{{"К", "Код"}},
                 {{"К", "1"}, {"ФН", "1"}, {"ФФ", "АКСЕНОВ"}, {"ФДр", "19800115"}},
                 {{"К", "2"}, {"ФН", "2"}, {"ФФ", "БОРИСОВ"}}});
  std::vector<std::string> shown;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&shown](QDialog *l) {
    ndfl2::TP050View &view = *static_cast<ndfl2::TFormP050 *>(l)->View;
    for (int row = 0; row < view.ItemCode.Count(); ++row) {
      std::string text;
      view.CellTextGet(5, row, text, "");
      shown.push_back(text);
    }
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"..", "15.01.1980"}));
}

// The 2010 renumbering gives each line the first number plus its place in the list: a line
// without a card code keeps its number unused.
TEST_F(Execute10aTest, RenumberingByLinePlace) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "9"}, {"ФФ", "АКСЕНОВ"}},
                                     {{"ФН", "8"}, {"ФФ", "БОРИСОВ"}},
                                     {{"К", "2"}, {"ФН", "7"}, {"ФФ", "ВАСИЛЬЕВ"}}});
  std::vector<std::string> codes;
  std::string told;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([&codes](QDialog *l) {
        codes = ndfl2::CertificateLineCodes(*static_cast<ndfl2::TFormP050 *>(l)->View);
        ClickButton(l, "BitBtnRenum");
        ClickButton(l, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([](QDialog *b) { b->done(mrOK); })
      .In("Сообщение")
      .Then([&told](QDialog *b) {
        told = BoxText(b);
        b->done(mrOK);
      });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(told, "\rПеренумерация справок завершена.\r");
  ASSERT_EQ(codes.size(), 3u);
  ASSERT_EQ(std::count(codes.begin(), codes.end(), ""), 1) << "the line without a code";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (!codes[i].empty()) {
      EXPECT_EQ(FixtureCardRead(Job + "People.LXB", codes[i])["ФН"], std::to_string(1 + i))
          << codes[i];
    }
  }
}

} // namespace
} // namespace incomecert10a
