// The report and import parameters of the 2005 form: the card of Init.LXB with one tax office,
// the import's budget codes by rate letter and the remembered transfers; the window of one
// tax office of four digits with the report format, the sender's and the accountant's names
// from Property.dbf; a document opened through the older organisations module whose year
// never goes back, answering by its save when opened again.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert05a/Tables.h"
#include "forms/ndfl2/IncomeCert05a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/tests/PayerPage.h"
#include "forms/ndfl2/common/tests/PropertyTable.h"
#include "forms/ndfl2/common/tests/QuickSearch.h"
#include "forms/ndfl2/common/tests/ReturnSelection.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace incomecert05a {
namespace {

using ndfl2::TI050Use;

TEST(Params05a, TheSystemRecordAndTheImportDefaults) {
  std::vector<std::string> keys;
  for (const auto &[key, caption] : ParamsTable.Dictionary)
    keys.push_back(key);
  ASSERT_EQ(keys.size(), 70u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
            (std::vector<std::string>{"К", "ГО", "ФО", "ФНС", "НС", "ПТ"}));
  EXPECT_EQ(keys[25], "ХФП");
  EXPECT_EQ(std::vector<std::string>(keys.end() - 6, keys.end()),
            (std::vector<std::string>{"ИО", "ИКП", "ИКД", "ИКВ", "ИКБ", "ИР"}));
  for (const char *gone : {"FNSA", "FNSK", "ПОКАТО", "Priznak", "ХФPr"})
    EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;

  TTempFolder tmp;
  const std::string file = tmp / "Init.LXB";
  TI050Use use{ParamsTable};
  use.FileNameSet(file);
  EXPECT_FALSE(use.ParamsLoad()) << "a new file has no card";
  const std::pair<const char *, const char *> defaults[] = {{"ГО", "2005"},
                                                            {"ФО", "200500"},
                                                            {"НС", "1"},
                                                            {"ИКП", "18210102021011000110"},
                                                            {"ИКД", "18210102010011000110"},
                                                            {"ИКВ", "18210102040011000110"},
                                                            {"ИКБ", "18210102030011000110"}};
  for (const auto &[key, value] : defaults)
    EXPECT_EQ(use.Text(key), value) << key;
  EXPECT_TRUE(use.Flag("ИР"));

  // Switched off, the flag is removed; the remembered transfers keep their own key.
  use.SetFlag("ИР", false);
  use.Set("ИКБ", "18210102030011000999");
  use.Repeats["ХП"] = {"\\П\\45286555000\\18210102021011000110\\130", "|Д|1|2|3"};
  use.Grids = {"\\1\\2"};
  ASSERT_TRUE(use.ParamsSave());
  auto card = FixtureCardRead(file, "Основные");
  EXPECT_EQ(card.count("ИР"), 0u);
  TI050Use again{ParamsTable};
  again.FileNameSet(file);
  ASSERT_TRUE(again.ParamsLoad());
  EXPECT_FALSE(again.Flag("ИР"));
  EXPECT_EQ(again.Text("ИКБ"), "18210102030011000999");
  EXPECT_EQ(again.Repeats["ХП"], use.Repeats["ХП"]);
  EXPECT_EQ(again.Grids, use.Grids);
}

struct ParamsWindow05aTest : ::testing::Test {
  ParamsWindow05aTest() {
    const std::pair<const char *, const char *> typed[] = {{"EditYear", "2005"},
                                                           {"EditFNS", "7701"},
                                                           {"EditFirmName", "ООО Ромашка"},
                                                           {"EditINN", "7707083893"},
                                                           {"EditKPP", "770701001"}};
    for (const auto &[edit, text] : typed)
      Form.Edit(edit)->setText(CpToQt(text));
    Form.RefreshAll();
    Form.show();
  }
  TScriptedPrompt User;
  TI050Use Params{ParamsTable};
  ndfl2::TFormI050Job Form{TestHost(), ParamsWindow, Params, "Параметры отчета: тест"};
};

// One tax office of exactly four digits; no territory, register or sign rows.
TEST_F(ParamsWindow05aTest, OneTaxOfficeOfFourDigits) {
  for (const char *gone :
       {"EditFNSA", "EditFNSK", "EditGUID", "EditReestr", "EditOKTMO", "EditOKATO"})
    EXPECT_EQ(Form.Edit(gone), nullptr) << gone;
  // The year and the format are only shown, their labels as the others.
  for (const auto &[edit, label] :
       {std::pair{"EditYear", "LabelYear"}, {"EditFormat", "LabelFormat"}}) {
    ASSERT_NE(Form.Edit(edit), nullptr) << edit;
    EXPECT_TRUE(Form.Edit(edit)->isReadOnly()) << edit;
    EXPECT_TRUE(ChildNamed(&Form, label)->isEnabled()) << label;
  }
  EXPECT_FALSE(Form.findChild<QWidget *>(QStringLiteral("PanelFirmExt"))->isVisible());
  EXPECT_TRUE(Form.ParamsCheck()) << User.Seen();
  for (const char *office : {"77", "", "77011"}) {
    Form.Edit("EditFNS")->setText(CpToQt(office));
    User.Answer(2);
    EXPECT_FALSE(Form.ParamsCheck()) << office;
    ASSERT_FALSE(User.Calls.empty());
    EXPECT_EQ(User.Calls.back().Text,
              "\rНе указан или указан неверно\rномер инспекции ФНС,\rв которую предоставляются "
              "сведения!\r\rНомер (четырехзначное число)\rдолжен быть указан обязательно.\r");
  }
}

// Without an organisation bar the 2005 INN is typed, digits only; the INN's and the KPP's
// labels count what is typed, the edits without a check's hint, and the KPP takes digits only.
TEST_F(ParamsWindow05aTest, TheINNTypedAndCounted) {
  for (const char *edit : {"EditINN", "EditKPP"}) {
    QLineEdit *e = Form.Edit(edit);
    EXPECT_FALSE(e->isReadOnly()) << edit;
    EXPECT_EQ(QtToCp(e->toolTip()), "") << edit;
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("12ab34"));
    EXPECT_EQ(QtToCp(e->text()), "1234") << edit;
  }
  for (const char *label : {"LabelINNInfo", "LabelKPPInfo"})
    EXPECT_EQ(QtToCp(static_cast<QLabel *>(ChildNamed(&Form, label))->text()), "4") << label;
}

// The name edits of the 2005 payer's page turn what is typed into capitals; the sender's
// position stays as typed.
TEST_F(ParamsWindow05aTest, TheNamesInCapitals) {
  for (const auto &[edit, typed, shown] :
       {std::tuple<const char *, const char *, const char *>{"EditSenderJob", "chief", "chief"},
        {"EditSenderName", "sidorova", "SIDOROVA"},
        {"EditBookName2", "ivanovna", "IVANOVNA"}}) {
    QLineEdit *e = Form.Edit(edit);
    ASSERT_NE(e, nullptr) << edit;
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, CpToQt(typed));
    EXPECT_EQ(QtToCp(e->text()), shown) << edit;
  }
}

// The import parameters window of the 2005 form: its group, captions, length labels, key
// filter, check box and buttons.
TEST(ImportParams05a, TheWindow) {
  TI050Use params{ParamsTable};
  ndfl2::TFormI050Imp w(params);
  EXPECT_EQ(QtToCp(w.windowTitle()), "Параметры");
  EXPECT_EQ(w.size(), QSize(480, 300));
  EXPECT_EQ(QtToCp(w.findChild<QGroupBox *>()->title()), " Параметры для импорта ");
  std::vector<std::string> captions;
  for (const QLabel *l : w.findChildren<QLabel *>())
    if (l->buddy())
      captions.push_back(QtToCp(l->text()));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"&1. ОКАТО", "КБК для ставки 13%", "КБК для ставки 9%",
                                      "КБК для ставки 35%", "КБК для ставки 30%"}));
  auto *kbk = w.findChild<QLineEdit *>(QStringLiteral("EditKBK9"));
  kbk->setFocus();
  QTest::keyClicks(kbk, QStringLiteral("18a2"));
  EXPECT_EQ(QtToCp(kbk->text()), "182");
  EXPECT_EQ(QtToCp(w.findChild<QLabel *>(QStringLiteral("LabelKBK9Info"))->text()), "3");
  EXPECT_EQ(QtToCp(w.findChild<QCheckBox *>(QStringLiteral("CheckBoxARus"))->text()),
            "&2. Отображать адреса для контроля и корректировки в процессе импорта");
  auto *ok = w.findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  auto *cancel = w.findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
  EXPECT_EQ(QtToCp(ok->text()) + "|" + QtToCp(ok->toolTip()),
            "Выполнить|Выполнить импорт с указанными параметрами");
  EXPECT_EQ(QtToCp(cancel->text()) + "|" + QtToCp(cancel->toolTip()), "Отменить|Отменить импорт");
}

// The import parameters window opens on the card as Init.LXB holds it, not on what the document
// kept in memory; accepted, it writes the typed values.
TEST(ImportParams05a, TheWindowOpensOnTheStoredCard) {
  TTempFolder tmp;
  TI050Use params{ParamsTable};
  params.FileNameSet(tmp / "Init.LXB");
  params.Set("ИО", "45286555000");
  params.SetFlag("ИР", false);
  ASSERT_TRUE(params.ParamsSave());
  params.Set("ИО", "11111111111");
  params.SetFlag("ИР", true);
  std::string shown;
  bool checked = true;
  TScriptedUser::Get().Reset();
  TScriptedUser::Get().In("FormI050Imp").Then([&](QDialog *w) {
    shown = TextOf(ChildNamed(w, "EditOKATO"));
    checked = w->findChild<QCheckBox *>(QStringLiteral("CheckBoxARus"))->isChecked();
    TextSet(ChildNamed(w, "EditKBK13"), " 18210102021011000999 ");
    ClickButton(w, "BitBtnOK");
  });
  ndfl2::TFormI050Imp w(params);
  EXPECT_TRUE(w.Execute());
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(shown, "45286555000");
  EXPECT_FALSE(checked);
  TI050Use again{ParamsTable};
  again.FileNameSet(tmp / "Init.LXB");
  ASSERT_TRUE(again.ParamsLoad());
  EXPECT_EQ(again.Text("ИО"), "45286555000");
  EXPECT_EQ(again.Text("ИКП"), "18210102021011000999");
  EXPECT_FALSE(again.Flag("ИР"));
}

class Execute05aTest : public TDocumentFixture {
protected:
  // Property.dbf of the payroll product beside the System folder: one organisation.
  bool PropertyMake() {
    return ndfl2::PropertyTableMake(
        Tmp.Path(), {"Ю", "ООО ЛЮТИК", "771001001", "", "", "", "7710140679", "495-1234567",
                     "Директор", "Лютиков", "Иван", "Петрович", "Сидорова", "Анна", "Ивановна"});
  }
  // The parameters window read by Seen, given its tax office and the requisites of
  // Property.dbf, and accepted.
  TScriptedUser &Accepted(const std::function<void(QDialog *)> &Seen = {}) {
    return User()
        .In("FormI050Job")
        .Then([Seen](QDialog *w) {
          if (Seen)
            Seen(w);
          TypeInto(w, "EditFNS", "7710");
          ClickButton(w, "BitBtnPropertyImport"); // answered by the next step
          ClickButton(w, "BitBtnOK");
        })
        .In("Внимание!")
        .Answer(mrYes);
  }
};

// A new document shows the document's year and the format 0; the requisites come from the
// payroll product, the sender's and accountant's names one field each and kept in capitals; the
// year stays.
TEST_F(Execute05aTest, ANewDocumentImportsTheRequisitesAndKeepsItsYear) {
  ASSERT_TRUE(PropertyMake());
  std::string year, format, start;
  Accepted([&](QDialog *w) {
    year = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditYear")));
    format = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditFormat")));
    start = TextOf(static_cast<QLineEdit *>(ChildNamed(w, "EditSprav")));
  })
      .In("FormP050")
      .Press("BitBtnCancel");
  TDocValues values = NewValues();
  values[dvYear] = "2006";
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(year, "2006");
  EXPECT_EQ(format, "0");
  EXPECT_EQ(start, "1");
  EXPECT_EQ(values[dvYear], "2006");
  const auto card = FixtureCardRead(Job + "Init.LXB", "Основные");
  // The names in capitals, as their edits turn them; the position as the table gives it.
  const std::pair<const char *, const char *> stored[] = {
      {"ФНС", "7710"},       {"ФО", "0"},         {"ПН", "ООО ЛЮТИК"},
      {"ПКПП", "771001001"}, {"ПОД", "Директор"}, {"ПОФ", "ЛЮТИКОВ"},
      {"ПОИ", "ИВАН"},       {"ПОО", "ПЕТРОВИЧ"}, {"ПБФ", "СИДОРОВА"},
      {"ПБИ", "АННА"},       {"ПБО", "ИВАНОВНА"}, {"ИКП", "18210102021011000110"}};
  for (const auto &[key, value] : stored) {
    ASSERT_EQ(card.count(key), 1u) << key;
    EXPECT_EQ(card.at(key), value) << key;
  }
  EXPECT_EQ(card.count("FNSA"), 0u);

  // Opened again, the document answers false whatever is done in its windows: cancelled, or
  // accepted and saved.
  User().In("FormI050Job").Press("BitBtnCancel");
  TDocValues again = NewValues();
  EXPECT_FALSE(TestHost().Execute(again));
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Press("BitBtnCancel");
  again = NewValues();
  again[dvNumber] = "7";
  EXPECT_FALSE(TestHost().Execute(again));
  EXPECT_EQ(User().Pending(), 0u) << "the parameters and the list were shown";
  EXPECT_EQ(FixtureCardRead(Job + "Init.LXB", "Основные").at("ГО"), "2005");
}

// The module exports the entry points of its form and no other: neither the system modules
// folder's setter nor a kind change; its version, and a parameter given back cut to 1023.
TEST_F(Execute05aTest, TheModulesEntryPoints) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("IncomeCert05a"));
  EXPECT_EQ(
      EntriesDiffer(
          {"VersionYYYYMMDD", "ParamSet", "ParamGet", "PathLogSet", "LogLevelSet", "LogDefine",
           "LogEnable", "LogDisable", "ApplicationDefineIcon", "PathApplicationSet",
           "PathSystemSet", "PathARusSet", "FileFirmLxBSet", "PathJobSet", "DllFirmSet",
           "DllFirmParamSet", "PrintSet", "PathShablSet", "Execute"},
          {"PathSysDllSet", "VeveChangePossible", "VeveChange", "LogPathSet", "AppIconDefine"}),
      "");
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20100629");
  Form.ParamSet(std::string(1500, 'x'));
  std::string param;
  Form.ParamGet(param, 1500);
  EXPECT_EQ(param.size(), 1023u);
  Form.LogDisable();
  Form.Unload();
}

// The window opens 353 high inside its frame, as its form, and its payer's page reads whole
// there without scrolling: no scroll bar beside it either.
TEST_F(Execute05aTest, ThePayersPageWholeAtTheWindowsHeight) {
  const ndfl2::TPayerPageSeen seen = ndfl2::PayerPageOpened(TestHost(), NewValues());
  EXPECT_EQ(seen.Size, QSize(592, 353));
  EXPECT_EQ(seen.Outside, std::vector<std::string>{});
  EXPECT_EQ(seen.Scrolls, 0) << "pixels the page scrolls by";
}

// The year and the report format are only shown: read-only edits, their labels not greyed.
TEST_F(Execute05aTest, TheYearAndFormatShownNotTyped) {
  std::string seen;
  User().In("FormI050Job").Then([&](QDialog *w) {
    for (const char *e : {"Year", "Format"})
      seen +=
          std::string(e) + ":" +
          (static_cast<QLineEdit *>(ChildNamed(w, ("Edit" + std::string(e)).c_str()))->isReadOnly()
               ? "read-only"
               : "typed") +
          (ChildNamed(w, ("Label" + std::string(e)).c_str())->isEnabled() ? ",on " : ",off ");
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen, "Year:read-only,on Format:read-only,on ");
}

// The 2005 list: one import on "И&мпорт", no renumbering, month list or print of all
// certificates (the editor prints its own), and the check box "Жирный &шрифт" that turns the
// window's font bold and plain; the window at least 600 by 400, "Да" its default button.
TEST_F(Execute05aTest, TheListsButtons) {
  ASSERT_TRUE(PropertyMake());
  std::map<std::string, std::string> seen;
  Accepted().In("FormP050").Then([&seen](QDialog *l) {
    auto *import = static_cast<QPushButton *>(ChildNamed(l, "BitBtnImport"));
    seen["import"] = QtToCp(import->text()) + "|" + QtToCp(import->toolTip());
    for (const char *name :
         {"BitBtnImpRur", "EditRenum", "BitBtnRenum", "ComboBoxMonthMax", "BitBtnPrint"})
      seen[name] = ChildNamed(l, name)->isVisibleTo(l) ? "shown" : "hidden";
    auto *bold = static_cast<QCheckBox *>(ChildNamed(l, "CheckBoxBold"));
    seen["bold"] = QtToCp(bold->text()) + (bold->isChecked() ? "|on" : "|off") +
                   (l->font().bold() ? "|bold" : "|plain");
    bold->setChecked(false);
    seen["plain"] = l->font().bold() ? "bold" : "plain";
    // The tool bar's import buttons, as shown.
    for (const QAction *a : l->findChild<QToolBar *>()->actions())
      if (a->isVisible() && a->text().startsWith(CpToQt("Импорт")))
        seen["tools"] += QtToCp(a->text()) + "|";
    seen["least size"] = StrOfInt(l->minimumWidth()) + " by " + StrOfInt(l->minimumHeight());
    seen["exit hint"] = QtToCp(ChildNamed(l, "BitBtnCancel")->toolTip());
    auto *ok = static_cast<QPushButton *>(ChildNamed(l, "BitBtnOK"));
    seen["ok"] = QtToCp(ok->text()) + (ok->isDefault() ? "|default" : "|not default") +
                 (ok->isEnabled() ? "|on" : "|off");
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(seen["least size"], "600 by 400");
  EXPECT_EQ(seen["exit hint"], "") << "the form gives \"Выход\" no hint";
  // "Да" is the default button, disabled since the document's list chooses nothing.
  EXPECT_EQ(seen["ok"], "Да|default|off");
  EXPECT_EQ(seen["import"], "И&мпорт|Импорт данных из пакета программ \"Мирван\"");
  for (const char *name :
       {"BitBtnImpRur", "EditRenum", "BitBtnRenum", "ComboBoxMonthMax", "BitBtnPrint"})
    EXPECT_EQ(seen[name], "hidden") << name;
  EXPECT_EQ(seen["bold"], "Жирный &шрифт|on|bold");
  EXPECT_EQ(seen["plain"], "plain");
  EXPECT_EQ(seen["tools"], "Импорт данных|");
}

// "Жирный &шрифт" stands at the right panel's bottom, under "И&мпорт", maximised as the list
// opens and at its own 640 x 440 alike; Tab walks the panel from the top down to it.
TEST_F(Execute05aTest, TheBoldBoxAtThePanelsBottom) {
  ASSERT_TRUE(PropertyMake());
  std::vector<std::string> seen;
  std::string afterAdd, afterImport;
  Accepted().In("FormP050").Then([&](QDialog *l) {
    const auto place = [&seen, l](const char *Size) {
      const QWidget *panel = ChildNamed(l, "PanelEdit"), *box = ChildNamed(l, "CheckBoxBold"),
                    *import = ChildNamed(l, "BitBtnImport");
      seen.push_back(std::string(Size) + ": gap " +
                     StrOfInt(panel->height() - box->geometry().bottom() - 1) +
                     (box->y() > import->geometry().bottom() ? ", under the import" : ", above"));
    };
    place("maximised");
    l->showNormal();
    l->resize(640, 440);
    QApplication::processEvents();
    place("640 x 440");
    const TWindowDump d = WindowDump(l);
    afterAdd = d.TabNext("BitBtnAdd");
    afterImport = d.TabNext("BitBtnImport");
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(seen, (std::vector<std::string>{"maximised: gap 4, under the import",
                                            "640 x 440: gap 4, under the import"}));
  EXPECT_EQ(afterAdd, "BitBtnImport");
  EXPECT_EQ(afterImport, "CheckBoxBold");
}

// Each column the opened list sorts by shows the sort arrows in its heading, "Пол" too.
TEST_F(Execute05aTest, EverySortedHeadingShowsItsArrows) {
  ASSERT_TRUE(PropertyMake());
  std::vector<std::string> without;
  Accepted().In("FormP050").Then([&without](QDialog *l) {
    const TLxColLi &list = *static_cast<ndfl2::TFormP050 *>(l)->View;
    for (int i = 0; const TLxColLiItem *c = list.ColumnGet(i); ++i)
      if (c->SortMode != TLxSortMode::None && (c->ImageAsc < 0 || c->ImageDesc < 0))
        without.push_back(c->HeaderText);
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(without, std::vector<std::string>{});
}

// The 2005 list's tool bar is flat, with text: each tool button shows its caption under its
// picture, whole.
TEST_F(Execute05aTest, TheToolButtonsShowTheirCaptions) {
  ASSERT_TRUE(PropertyMake());
  std::vector<std::string> without;
  int shown = 0;
  Accepted().In("FormP050").Then([&](QDialog *l) {
    for (const QToolButton *b : l->findChild<QToolBar *>()->findChildren<QToolButton *>()) {
      if (!b->isVisible() || b->objectName().isEmpty())
        continue;
      ++shown;
      if (b->toolButtonStyle() != Qt::ToolButtonTextUnderIcon ||
          b->width() < b->fontMetrics().horizontalAdvance(b->text()))
        without.push_back(QtToCp(b->objectName()));
    }
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(shown, 8) << "Выход, Да, Сведения, the four card commands and the import";
  EXPECT_EQ(without, std::vector<std::string>{});
}

// The certificate editor takes the list's font style: bold while the box is ticked, plain
// after it is cleared.
TEST_F(Execute05aTest, TheEditorTakesTheListsFontStyle) {
  ASSERT_TRUE(PropertyMake());
  std::vector<std::string> styles;
  const auto style = [&styles](QDialog *e) {
    styles.push_back(e->font().bold() ? "bold" : "plain");
    ClickButton(e, "BitBtnCancel");
  };
  Accepted()
      .In("FormP050")
      .Then([](QDialog *l) {
        ClickButton(l, "BitBtnAdd");
        static_cast<QCheckBox *>(ChildNamed(l, "CheckBoxBold"))->setChecked(false);
        ClickButton(l, "BitBtnAdd");
        ClickButton(l, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then(style)
      .In("FormP050Job")
      .Then(style);
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(styles, (std::vector<std::string>{"bold", "plain"}));
}

// Back from the editor the list selects the double-clicked card's row, and no row while no
// double click remembered one: an edited card is not remembered.
TEST_F(Execute05aTest, BackFromTheEditorTheRememberedRowSelected) {
  ASSERT_TRUE(BooksWrite());
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "1"}, {"ФФ", "ОРЛОВА"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "ПЕТРОВА"}},
                                     {{"К", "3"}, {"ФН", "3"}, {"ФФ", "СИДОРОВА"}}});
  ndfl2::TReturnSelection seen;
  User().In("FormI050Job").Then(ParamsTyped);
  ndfl2::ReturnSelectionScript(User(), seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  ndfl2::ReturnSelectionExpect(seen);
}

// The 2005 parameters window opens on its first page with the focus on the page control.
TEST_F(Execute05aTest, TheParametersOpenOnTheFirstPageFocused) {
  bool focused = false;
  std::string page;
  User().In("FormI050Job").Then([&](QDialog *w) {
    QApplication::processEvents();
    auto *pages = static_cast<QTabWidget *>(ChildNamed(w, "PageControlMain"));
    // The page control takes the focus on its tabs.
    focused = w->focusWidget() == pages->tabBar();
    page = QtToCp(pages->currentWidget()->objectName());
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_TRUE(focused);
  EXPECT_EQ(page, "TabSheetMain");
}

// The payroll product's folder made while the 2005 parameters window is open is found by the
// requisites import.
TEST_F(Execute05aTest, TheRequisitesImportFindsTheFolderMadeMeanwhile) {
  Accepted([this](QDialog *) { ASSERT_TRUE(PropertyMake()); }).In("FormP050").Press("BitBtnCancel");
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(FixtureCardRead(Job + "Init.LXB", "Основные")["ПН"], "ООО ЛЮТИК");
}

// The 2005 document looks for the payroll product's three folders alone: a missing one is
// logged, another product's folder is not looked for.
TEST_F(Execute05aTest, ThePayrollFoldersAloneLookedFor) {
  ASSERT_TRUE(PropertyMake());
  TestHost().Globals().LogLevel = 1;
  TestHost().LogDefine();
  TestHost().LogEnable();
  Accepted().In("FormP050").Press("BitBtnCancel");
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  TestHost().LogDisable();
  const std::string log = LogText();
  for (const char *missing : {"People", "TaxCard"})
    EXPECT_NE(log.find(std::string("Папка не найдена: ") + missing), std::string::npos)
        << missing << "\n"
        << log;
  // "Mirv" covers "Mirvan" too.
  for (const char *other : {"Main", "Mirv", "Ordel"})
    EXPECT_EQ(log.find(std::string("Папка не найдена: ") + other), std::string::npos)
        << other << "\n"
        << log;
  // The log's enable and disable only count: neither writes a line of its own.
  for (const char *line : {"Версия=", "~~~~~~~~~~~~~~~~~~~~"})
    EXPECT_EQ(log.find(line), std::string::npos) << line << "\n" << log;
}

// The 2005 list keeps its form's command captions, while the framework's messages call a card
// an operation, as the editor's caption shows; the list has no quick search.
TEST_F(Execute05aTest, ACardIsAnOperation) {
  ASSERT_TRUE(PropertyMake());
  std::string menu, caption, search;
  Accepted()
      .In("FormP050")
      .Then([&menu, &search](QDialog *l) {
        search = ndfl2::QuickSearchOpens(l) ? "opens" : "none";
        for (const char *name : {"MenuEditAdd", "MenuEditEdit", "MenuFileOK", "MenuEditImport"}) {
          const auto *a = l->findChild<QAction *>(QString::fromLatin1(name));
          menu += QtToCp(a->text()) + "|" + QtToCp(a->statusTip()) + ";";
        }
        ClickButton(l, "BitBtnAdd");
        ClickButton(l, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([&caption](QDialog *e) {
        caption = QtToCp(e->windowTitle());
        ClickButton(e, "BitBtnCancel");
      });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(menu, "Добавить карточку|;Исправить карточку|;Да|;"
                  "Импорт данных|Импорт данных из пакета программ \"Мирван\";");
  EXPECT_EQ(caption, "Добавление операции");
  EXPECT_EQ(search, "none") << "the 2005 list has no quick search";
}

// A new certificate, opened from the list's "Доба&вить", is a resident's of Russian citizenship,
// a man's, with its sums at "0.00" and its taxes at "0".
TEST_F(Execute05aTest, ANewCertificateIsAResidentsOfRussia) {
  ASSERT_TRUE(PropertyMake());
  std::map<std::string, std::string> seen;
  Accepted()
      .In("FormP050")
      .Then([](QDialog *l) {
        ClickButton(l, "BitBtnAdd");
        ClickButton(l, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([&seen](QDialog *e) {
        for (const char *name : {"ComboBoxStatus", "ComboBoxSex"})
          seen[name] = QtToCp(static_cast<QComboBox *>(ChildNamed(e, name))->currentText());
        for (const char *name :
             {"EditSumFull", "EditSumStd", "EditSumHouse", "EditSum", "EditTaxCount", "EditTax",
              "EditTaxReBack", "EditTaxRePass", "EditTaxRe", "EditTaxToFNS"})
          seen[name] = TextOf(static_cast<QLineEdit *>(ChildNamed(e, name)));
        seen["citizenship"] = static_cast<ndfl2::TFormP050Job *>(e)->CitizenCode;
        ClickButton(e, "BitBtnCancel");
      });
  TDocValues values = NewValues();
  TestHost().Execute(values);
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"ComboBoxStatus", "Резидент"},
                                                      {"ComboBoxSex", "Мужской"},
                                                      {"EditSumFull", "0.00"},
                                                      {"EditSumStd", "0.00"},
                                                      {"EditSumHouse", "0.00"},
                                                      {"EditSum", "0.00"},
                                                      {"EditTaxCount", "0"},
                                                      {"EditTax", "0"},
                                                      {"EditTaxReBack", "0"},
                                                      {"EditTaxRePass", "0"},
                                                      {"EditTaxRe", "0"},
                                                      {"EditTaxToFNS", "0"},
                                                      {"citizenship", "643"}}));
}

} // namespace
} // namespace incomecert05a
