// A document opened through the kit's host of this test program over the real organisations
// catalogue and the outside stand-ins: the parameters window filled from the card, checked
// and saved into Init.LXB, then the list of certificates with the modules it needs.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/Edition.h"
#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/IncomeCert17a/tests/TestHost.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/ListMenus.h"
#include "forms/ndfl2/common/tests/ReturnSelection.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

namespace incomecert17a {
namespace {

const char *const Params = "FormI050Job";
const char *const List = "FormP050";

std::string EditText(QWidget *w, const char *Name) {
  return TextOf(static_cast<QLineEdit *>(ChildNamed(w, Name)));
}

class ExecuteTest : public TDocumentFixture {
protected:
  std::map<std::string, std::string> InitCard() const {
    return FixtureCardRead(Job + "Init.LXB", "Основные");
  }
};

TEST_F(ExecuteTest, ParametersFromTheCardAcceptedAndTheListShown) {
  TDocValues values = NewValues();
  std::map<std::string, std::string> seen;
  User()
      .In(Params)
      .Then([&](QDialog *w) {
        seen["caption"] = QtToCp(w->windowTitle());
        for (const char *e : {"EditFirm", "EditFNSA", "EditFNSK", "EditINN", "EditKPP",
                              "EditFirmName", "EditOKTMO", "EditPodpisant1Name0", "EditYear"})
          seen[e] = EditText(w, e);
        seen["claim"] = Counter(Ref, "В");
        ClickButton(w, "BitBtnOK");
      })
      .In(List)
      .Then([&](QDialog *w) {
        SaveScreenshot(w, "ndfl2-list");
        // The list opens maximised; each tool bar button shows its image or its whole caption,
        // and none stands over another.
        seen["maximised"] = w->isMaximized() ? "yes" : "no";
        std::vector<QToolButton *> tools;
        for (QToolButton *b :
             w->findChild<QToolBar *>(QStringLiteral("ToolBar"))->findChildren<QToolButton *>())
          if (b->isVisible() && b->defaultAction())
            tools.push_back(b);
        EXPECT_GE(tools.size(), 8u);
        for (QToolButton *b : tools) {
          EXPECT_TRUE(!b->icon().isNull() ||
                      b->width() >= b->fontMetrics().horizontalAdvance(b->text()))
              << b->objectName().toStdString();
          for (QToolButton *other : tools)
            EXPECT_TRUE(b == other || !b->geometry().intersects(other->geometry()))
                << b->objectName().toStdString() << " " << other->objectName().toStdString();
        }
        seen["list"] = QtToCp(w->windowTitle());
        // "Выход" 8 pixels from the bottom panel's right edge, "Да" 4 pixels left of it.
        const QRect cancel = ChildNamed(w, "BitBtnCancel")->geometry(),
                    ok = ChildNamed(w, "BitBtnOK")->geometry();
        seen["closing"] =
            std::to_string(ChildNamed(w, "PanelResult")->width() - (cancel.x() + cancel.width())) +
            " " + std::to_string(cancel.x() - (ok.x() + ok.width()));
        seen["renum"] = EditText(w, "EditRenum");
        seen["print"] = QtToCp(ChildNamed(w, "BitBtnPrint")->toolTip());
        seen["reestr"] = QtToCp(ChildNamed(w, "BitBtnReestr")->toolTip());
        // The close command is "Выход" on its button, its menu item and its tool button.
        seen["close"] =
            QtToCp(static_cast<QAbstractButton *>(ChildNamed(w, "BitBtnCancel"))->text());
        for (const char *a : {"MenuFileCancel", "ToolButtonCancel"})
          seen["close"] += " " + QtToCp(w->findChild<QAction *>(QString::fromLatin1(a))->text());
        // The service menu: the exchange file's pair, then the tax transferred's between
        // separators ("|"), each item by its name.
        for (QAction *a : w->findChild<QMenu *>(QStringLiteral("MenuService"))->actions())
          if (a->isVisible())
            seen["service"] += a->isSeparator() ? std::string("|") : " " + QtToCp(a->objectName());
        ClickButton(w, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen["caption"], "Параметры отчета: Справки за 2017");
  EXPECT_EQ(seen["EditFirm"], "Ромашка");
  EXPECT_EQ(seen["EditFNSA"], "7701");
  EXPECT_EQ(seen["EditFNSK"], "7701");
  EXPECT_EQ(seen["EditINN"], "7707083893");
  EXPECT_EQ(seen["EditFirmName"], "ООО РОМАШКА");
  EXPECT_EQ(seen["EditPodpisant1Name0"], "Петров");
  EXPECT_EQ(seen["EditYear"], "2017");
  EXPECT_EQ(seen["claim"], "1");
  EXPECT_EQ(Counter(Ref, "В"), "");
  EXPECT_EQ(seen["list"], "Отчет: Справки за 2017");
  EXPECT_EQ(seen["maximised"], "yes");
  EXPECT_EQ(seen["closing"], "8 4");
  EXPECT_EQ(seen["renum"], "1");
  EXPECT_EQ(seen["print"], "Формирование и просмотр справок о доходах");
  EXPECT_EQ(seen["reestr"], "Формирование и просмотр реестра сведений");
  EXPECT_EQ(seen["close"], "Выход Выход Выход");
  EXPECT_EQ(seen["service"], " MenuServiceSave MenuServiceLoad| MenuServiceTaxPerechZero "
                             "MenuServiceTaxPerechStuff|");
  auto card = InitCard();
  EXPECT_EQ(card["ГО"], "2017");
  EXPECT_EQ(card["FNSA"], "7701");
  EXPECT_EQ(card["ПИНН"], "7707083893");
  EXPECT_EQ(card["ПКПП"], "770701001");
  EXPECT_EQ(card["ПОКТМО"], "45382000");
  EXPECT_EQ(card["Priznak"], "0");
  EXPECT_EQ(card["Ф_П"], "1");
  EXPECT_EQ(card["Ф_П1И"], "Петр");
  EXPECT_EQ(values[dvYear], "2017");
  EXPECT_EQ(values[dvFirm], Ref);
  const auto &g = TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>();
  EXPECT_EQ(StrLeft(g.FileXmlStem, 48), "NO_NDFL2_7701_7701_7707083893770701001_20180215_");
  EXPECT_EQ(g.FileXml, g.FileXmlStem + ".xml");
  EXPECT_TRUE(OsFileExists(Job + "People.LXB"));
}

// The notice button of the parameters window: its caption blinks red from the opening, a click
// stops it black and shows the changes of the form in a box of 500 by 300 without a caption,
// closed with "Закрыть".
TEST_F(ExecuteTest, TheNoticeButtonBlinksAndTellsTheChanges) {
  TDocValues values = NewValues();
  // Whether the button, as drawn, shows a red caption.
  const auto red = [](QWidget *Button) {
    const QImage image = Button->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
          return true;
      }
    return false;
  };
  // Whether the button turns red (or away from it) within a few seconds.
  const auto turns = [&red](QWidget *Button, bool Red) {
    for (int waited = 0; waited < 3000; waited += 10) {
      if (red(Button) == Red)
        return true;
      QTest::qWait(10);
    }
    return false;
  };
  std::map<std::string, std::string> seen;
  std::vector<bool> blinks;
  User().In(Params).Then([&](QDialog *w) {
    QWidget *button = ChildNamed(w, "BitBtnRem");
    const auto *timer = w->findChild<QTimer *>(QStringLiteral("TimerRem"));
    seen["caption"] = QtToCp(static_cast<QAbstractButton *>(button)->text());
    blinks = {red(button), timer && timer->isActive(), turns(button, true), turns(button, false)};
    User().In("FormLxInfo").Then([&](QDialog *d) {
      seen["box"] = QtToCp(d->windowTitle()) + "|" + std::to_string(d->width()) + "x" +
                    std::to_string(d->height());
      seen["text"] =
          QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText());
      for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->isVisible())
          seen["buttons"] += "[" + QtToCp(b->text()) + "]";
      d->done(mrCancel);
    });
    ClickButton(w, "BitBtnRem");
    // Stopped black.
    blinks.push_back(red(button) || (timer && timer->isActive()));
    ClickButton(w, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(seen["caption"], ">>> Внимание! Нажмите для ознакомления! <<<");
  EXPECT_EQ(blinks, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(seen["box"], "|500x300");
  EXPECT_EQ(seen["buttons"], "[Закрыть]");
  EXPECT_EQ(seen["text"],
            "СУЩЕСТВЕННЫЕ ИЗМЕНЕНИЯ!\n"
            "1. В \"Параметрах отчета\" реквизит \"Признак справок\" дополнен\n"
            "   кодами \"3\" и \"4\" для представления справок за реорганизованное\n"
            "   юридическое лицо.\n"
            "2. В \"Данных о налоговом агенте\" добавлена информация о реорганизации\n"
            "   юридического лица.\n"
            "3. Из \"Данных о физическом лице - получателе дохода\" удалена\n"
            "   информация об адресе.");
}

// The log names every folder of the document and of the products, and each module as it is
// loaded and again as it is unloaded.
TEST_F(ExecuteTest, LogOfFoldersAndModules) {
  TestHost().LogDefine();
  TestHost().LogEnable();
  TDocValues values = NewValues();
  User()
      .In(Params)
      .Then([](QDialog *w) { ClickButton(w, "BitBtnOK"); })
      .In(List)
      .Then([](QDialog *w) { ClickButton(w, "BitBtnCancel"); });
  ASSERT_TRUE(TestHost().Execute(values));
  TestHost().LogDisable();
  const std::string log = LogText();
  size_t at = 0;
  for (const char *line : {"PathApplication=",
                           "PathSystem=",
                           "PathARus=",
                           "PathJob=",
                           "PathLxsoft=",
                           "PathMirvMain=",
                           "PathMirvPeople=",
                           "PathMirvTaxcard=",
                           "PathOrdel=",
                           "PathOrdelData=",
                           "Загрузка модулей...",
                           "- LxB-Справочники",
                           "- DBF-Справочники",
                           "- Адрес в России",
                           "Загрузка модулей завершена",
                           "Выгрузка модулей...",
                           "- Адрес в России",
                           "- DBF-Справочники",
                           "- LxB-Справочники",
                           "Выгрузка модулей завершена"}) {
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << "\n" << log;
    ++at;
  }
}

// Each road that does not accept the parameters answers false and gives nothing back; a
// missing module the list needs keeps the list shut, but the parameters stand.
TEST_F(ExecuteTest, RefusedRoads) {
  struct TCase {
    const char *Name;
    std::string Missing; // the module left out, as the tree has it

    std::function<void(TScriptedUser &)> Script;
    bool Result;
  };
  const std::string stop = "\rВыполнение невозможно!\rНеобходим модуль ";
  std::vector<std::string> boxes;
  auto box = [&boxes](QDialog *d) {
    boxes.push_back(BoxText(d));
    d->done(mrCancel);
  };
  auto accept = [](TScriptedUser &U) { U.In(Params).Press("BitBtnOK"); };
  const TCase cases[] = {
      {"parameters cancelled", "", [](TScriptedUser &U) { U.In(Params).Press("BitBtnCancel"); },
       false},
      {"year before 2017 refused, then cancelled", "",
       [&](TScriptedUser &U) {
         U.In(Params)
             .Then([](QDialog *w) {
               auto *year = static_cast<QLineEdit *>(ChildNamed(w, "EditYear"));
               year->setText(QStringLiteral("2016"));
               ClickButton(w, "BitBtnOK");
               ClickButton(w, "BitBtnCancel");
             })
             .In("Внимание!")
             .Then(box);
       },
       false},
      {"organisations module missing", "Tolm/Dll/Orgs08a.so",
       [&](TScriptedUser &U) { U.Then(box); }, false},
      {"reference books missing", "SysDll/RefBooks10a.so",
       [&](TScriptedUser &U) {
         accept(U);
         U.Then(box);
       },
       true},
      {"address directory missing", "SysDll/AddrDir08a.so",
       [&](TScriptedUser &U) {
         accept(U);
         U.Then(box);
       },
       true},
      {"DBF access missing", "SysDll/DbfAccess08a.so",
       [&](TScriptedUser &U) {
         accept(U);
         U.Then(box);
       },
       true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    boxes.clear();
    // A module file is only ever removed and made anew: one the process has mapped is never
    // written over.
    const std::string installed = c.Missing.empty()
                                      ? ""
                                      : (c.Missing.rfind("Tolm/", 0) == 0 ? App + "Dll/" : SysDll) +
                                            StrAfterLastChar(c.Missing, '/');
    if (!installed.empty())
      OsFileDelete(installed);
    OsFileDelete(Job + "Init.LXB"); // a new document each time
    TDocValues values = NewValues();
    values[dvYear] = "2018";
    const TDocValues before = values;
    c.Script(User());
    EXPECT_EQ(TestHost().Execute(values), c.Result);
    EXPECT_EQ(User().Pending(), 0u);
    if (!c.Result) {
      EXPECT_EQ(values, before);
    }
    for (const std::string &b : boxes) {
      if (b.find("Необходим") != std::string::npos) {
        EXPECT_EQ(b.rfind(stop, 0), 0u) << b;
      }
    }
    // Each of the list's three modules is required: the one left out is named.
    if (c.Missing.rfind("SysDll/", 0) == 0) {
      const std::string module = StrAfterLastChar(c.Missing, '/');
      EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                          stop + "\"" + module.substr(0, module.find('.')) +
                              ".dll\".\r\rОбратитесь к обслуживающему персоналу.\r"),
                boxes.end());
    }
    if (!installed.empty())
      ModuleCopy(c.Missing, installed);
  }
}

// At the list's opening size every heading, caption and button reads whole.
TEST_F(ExecuteTest, TheListReadsWholeAtTheOpeningSize) {
  TFitWatch watch;
  TDocValues values = NewValues();
  User().In(Params).Press("BitBtnOK").In(List).Press("BitBtnCancel");
  ASSERT_TRUE(TestHost().Execute(values));
  std::string cuts;
  for (const std::string &cut : watch.Cuts)
    cuts += "\n" + cut;
  EXPECT_EQ(cuts, "");
}

// The list's menus, pop-up and tool bar hold their commands in the form's order, one after
// another: the service menu alone parts its groups.
TEST_F(ExecuteTest, TheListsMenusAndToolBarInTheirOrder) {
  std::map<std::string, std::string> seen;
  ndfl2::ListMenusScript(User(), Job + "People.LXB", Params, seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  // No row can be chosen here: Да stays hidden; the card commands are named after the card.
  EXPECT_EQ(seen["file"], "Сведения|Выход|");
  EXPECT_EQ(seen["edit"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                          "справку о доходах|Разрешить доступ к справке о доходах|Импорт данных "
                          "(Новый)|");
  EXPECT_EQ(seen["popup"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                           "справку о доходах|Разрешить доступ к справке о доходах|");
  EXPECT_EQ(seen["tools"], "ToolButtonCancel|ToolButtonOK|ToolButtonFile|ToolButtonAdd|"
                           "ToolButtonEdit|ToolButtonDel|ToolButtonUnlock|ToolButtonImpRur|");
  EXPECT_EQ(seen["service"], "Выгрузить файл данных для последующей загрузки|Загрузить ранее "
                             "выгруженный файл данных (без удаления текущих сведений)|-|Обнулить "
                             "реквизит \"Сумма налога перечисленная\" во всех справках|"
                             "Скопировать значение \"Сумма налога удержанная\" в \"Сумма налога "
                             "перечисленная\" во всех справках|-|");
}

// The list's quick search by surname: a letter typed in the list opens it, and while it is open
// Esc, Space, Delete and Enter go to the search edit, not to the commands.
TEST_F(ExecuteTest, TheQuickSearchTakesTheCommandsKeys) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  std::map<std::string, std::string> seen;
  User().In(Params).Press("BitBtnOK").In(List).Then([&](QDialog *w) {
    auto &view = *static_cast<ndfl2::TFormP050 *>(w)->View;
    const auto keys = [w] {
      std::string k;
      for (const char *a : {"MenuFileCancel", "MenuEditEdit", "MenuEditDel"})
        k += QtToCp(w->findChild<QAction *>(QString::fromLatin1(a))->shortcut().toString()) + "|";
      return k;
    };
    view.ListBox->setFocus();
    view.LineSelect(0);
    seen["before"] = keys();
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt("Б"));
    QApplication::sendEvent(view.ListBox, &letter);
    seen["open"] = view.SearchActive() ? "yes" : "no";
    seen["column"] = std::to_string(view.SearchColumnIndex);
    seen["found"] = std::to_string(view.ListBox->ItemIndex());
    seen["searching"] = keys();
    // Delete and Space edit the search text; Esc closes the search, not the window.
    QTest::keyClick(view.EditSearch, Qt::Key_Delete);
    QTest::keyClick(view.EditSearch, Qt::Key_Space);
    seen["typed"] = QtToCp(view.EditSearch->text());
    QTest::keyClick(view.EditSearch, Qt::Key_Backspace);
    QTest::keyClick(view.EditSearch, Qt::Key_Escape);
    seen["closed"] = view.SearchActive() ? "no" : "yes";
    seen["shown"] = w->isVisible() ? "yes" : "no";
    seen["after"] = keys();
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(seen["open"], "yes");
  EXPECT_EQ(seen["column"], "2");
  EXPECT_EQ(seen["found"], "1");
  EXPECT_EQ(seen["searching"], "|||");
  EXPECT_EQ(seen["typed"], "Б ");
  EXPECT_EQ(seen["closed"], "yes");
  EXPECT_EQ(seen["shown"], "yes");
  EXPECT_EQ(seen["after"], seen["before"]);
  EXPECT_EQ(seen["before"], "Esc|Space|Del|");
  // Both certificates are still there.
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "2")["ФФ"], "Борисов");
}

// Each card of the file is a line of the list, one that lost its code too.
TEST_F(ExecuteTest, ACardWithoutItsCodeIsListed) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}},
                                     {{"ФН", "2"}, {"ФФ", "Борисов"}}});
  std::vector<std::string> surnames;
  User().In(Params).Press("BitBtnOK").In(List).Then([&](QDialog *w) {
    auto &view = *static_cast<ndfl2::TFormP050 *>(w)->View;
    for (int line = 0; line < view.ListBox->Lines.Count(); ++line) {
      std::string surname;
      view.CellGet(2, view.RowOfLine(line), "", surname);
      surnames.push_back(surname);
    }
    ClickButton(w, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(surnames, (std::vector<std::string>{"Аксенов", "Борисов"}));
}

// Back from the editor the list selects the double-clicked card's row, and no row while no
// double click remembered one: an edited card is not remembered.
TEST_F(ExecuteTest, BackFromTheEditorTheRememberedRowSelected) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}},
                                     {{"К", "3"}, {"ФН", "3"}, {"ФФ", "Васильев"}}});
  ndfl2::TReturnSelection seen;
  User().In(Params).Press("BitBtnOK");
  ndfl2::ReturnSelectionScript(User(), seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  ndfl2::ReturnSelectionExpect(seen);
}

} // namespace
} // namespace incomecert17a
