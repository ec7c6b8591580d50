// The report parameters of the 2011 form: the 2013 card with the agent's OKATO, and the
// parameters window over the years 2011 to 2013 with the OKATO and the payroll requisites.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/IncomeCert11a/tests/DocumentFixture.h"
#include "forms/ndfl2/IncomeCert11a/tests/TestHost.h"
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/ExchangeFileLoad.h"
#include "forms/ndfl2/common/tests/ListMenus.h"
#include "forms/ndfl2/common/tests/PayerPage.h"
#include "forms/ndfl2/common/tests/QuickSearch.h"
#include "forms/ndfl2/common/tests/ToolBarRead.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"
#include "testkit/WindowDump.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPoint>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace incomecert11a {
namespace {

TEST(ParamsRecord, TheOkatoInPlaceOfTheOktmo) {
  const auto &t = ParamsTable();
  const auto has = [&t](const std::string &Key) {
    return std::any_of(t.Params.begin(), t.Params.end(),
                       [&Key](const ndfl2::TI050Param &P) { return Key == P.Key; });
  };
  EXPECT_TRUE(has("ПОКАТО"));
  EXPECT_FALSE(has("ПОКТМО"));
  EXPECT_TRUE(has("Priznak"));
  EXPECT_TRUE(has("Reestr"));
  const auto caption = [&t](const std::string &Key) {
    const auto at = std::find_if(t.Dictionary.begin(), t.Dictionary.end(),
                                 [&Key](const auto &I) { return Key == I.first; });
    return at == t.Dictionary.end() ? std::string("absent") : std::string(at->second);
  };
  EXPECT_EQ(caption("ПОКАТО"), "ОКАТО");
  EXPECT_EQ(caption("ПОКТМО"), "absent");
}

struct ParamsWindowTest : ::testing::Test {
  ParamsWindowTest() {
    const std::pair<const char *, const char *> typed[] = {
        {"EditFNSA", "7701"},        {"EditFNSK", "7701"},
        {"EditReestr", "1"},         {"EditFirmName", "ООО Ромашка"},
        {"EditINN", "7707083893"},   {"EditKPP", "770701001"},
        {"EditOKATO", "45286555000"}};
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
  ndfl2::TI050Use Params{ParamsTable()};
  ndfl2::TFormI050Job Form{TestHost(), ParamsWindow(), Params, "Параметры отчета: тест"};
};

TEST_F(ParamsWindowTest, TheWindowOfThe2011Form) {
  for (const char *shown : {"EditOKATO", "EditGUID", "EditReestr", "EditYear"})
    EXPECT_NE(Form.Edit(shown), nullptr) << shown;
  EXPECT_EQ(Form.Edit("EditOKTMO"), nullptr);
  EXPECT_FALSE(Form.Edit("EditYear")->isReadOnly());
  EXPECT_NE(Form.findChild<QPushButton *>(QStringLiteral("BitBtnPropertyImport")), nullptr);
  EXPECT_EQ(QtToCp(Form.Combo("ComboBoxPriznak")->itemText(0)),
            "1 - в соответствии с п.2 ст.230 НК РФ");
  EXPECT_EQ(QtToCp(Form.Edit("EditGUID")->toolTip()), "Уникальный идентификатор файла (GUID)");
  EXPECT_EQ(QtToCp(Form.Edit("EditReestr")->toolTip()), "Номер реестра");
  EXPECT_EQ(QtToCp(Form.BitBtnFirm->toolTip()), "-");
  EXPECT_EQ(QtToCp(Form.Edit("EditYear")->toolTip()), "Год, за который предоставляется отчет");
  EXPECT_EQ(QtToCp(Form.PageControlMain->tabToolTip(1)), "Реквизиты плательщика");
  // A dialog border: the window keeps the size it opens at.
  const QSize opened = Form.size();
  EXPECT_EQ(Form.minimumSize(), opened);
  EXPECT_EQ(Form.maximumSize(), opened);
}

TEST_F(ParamsWindowTest, TheYearGate) {
  const std::string newForm = "\rС 01.01.2014 применяется новая форма отчетности!\r";
  struct TCase {
    const char *Year, *Date;
    std::string Message; // empty: passes
  };
  const TCase cases[] = {
      {"2010", "20110210", "\r\"Отчетный год\" не может быть меньше \"2011\"!\r"},
      {"11", "20120210", "\r\"Отчетный год\" не может быть меньше \"2011\"!\r"},
      {"2014", "20150115", "\r\"Отчетный год\" не может быть больше \"2013\"!\r" + newForm},
      {"2013", "20140115", newForm},
      {"2013", "20131231", ""},
      {"2011", "20140115", ""},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.Date);
    TestHost().Globals().Date = c.Date;
    Form.Edit("EditYear")->setText(CpToQt(c.Year));
    User.Calls.clear();
    User.Answer(1);
    EXPECT_EQ(Form.ParamsCheck(), c.Message.empty());
    if (c.Message.empty()) {
      EXPECT_TRUE(User.Calls.empty()) << User.Seen();
      continue;
    }
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    EXPECT_EQ(User.Calls[0].Text, c.Message);
    EXPECT_EQ(Focused(), "EditYear");
  }
  // The year typed short is shown filled to four digits.
  Form.Edit("EditYear")->setText(QStringLiteral("11"));
  User.Answer(1);
  Form.ParamsCheck();
  EXPECT_EQ(QtToCp(Form.Edit("EditYear")->text()), "0011");
}

// A year refused leaves the tax offices as typed; a payer's step reached trims all its fields.
TEST_F(ParamsWindowTest, WhatTheCheckTrims) {
  TestHost().Globals().Date = "20120210";
  using TTexts = std::vector<std::pair<const char *, const char *>>;
  struct TStep {
    TTexts Typed, After;
    const char *Focus;
  };
  const TStep steps[] = {
      {{{"EditYear", "2010"}, {"EditFNSA", " 7701 "}, {"EditFNSK", " 7702 "}},
       {{"EditFNSA", " 7701 "}, {"EditFNSK", " 7702 "}},
       "EditYear"},
      {{{"EditYear", "2012"}, {"EditFirmName", " "}, {"EditKPP", " 770701001 "}},
       {{"EditFNSA", "7701"}, {"EditKPP", "770701001"}},
       "EditFirmName"},
  };
  for (const TStep &s : steps) {
    for (const auto &[edit, text] : s.Typed)
      Form.Edit(edit)->setText(CpToQt(text));
    User.Answer(1);
    EXPECT_FALSE(Form.ParamsCheck());
    for (const auto &[edit, text] : s.After)
      EXPECT_EQ(QtToCp(Form.Edit(edit)->text()), text) << edit;
    EXPECT_EQ(Focused(), s.Focus);
  }
}

using Execute11aTest = TDocumentFixture;

// The window opens 413 high inside its frame, as its form, and its payer's page reads whole
// there without scrolling.
TEST_F(Execute11aTest, ThePayersPageWholeAtTheWindowsHeight) {
  const ndfl2::TPayerPageSeen seen = ndfl2::PayerPageOpened(TestHost(), NewValues());
  EXPECT_EQ(seen.Size, QSize(592, 413));
  EXPECT_EQ(seen.Outside, std::vector<std::string>{});
}

// A new document takes the names from the card into its upper-case edits, which hold them in
// capitals: so they are saved, as typed ones are.
TEST_F(Execute11aTest, TheCardsNamesSavedInCapitals) {
  User().In("FormI050Job").Then([](QDialog *w) {
    TypeInto(w, "EditReestr", "1");
    ClickButton(w, "BitBtnOK");
  });
  User().In("FormP050").Press("BitBtnCancel");
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  const auto card = FixtureCardRead(Job + "Init.LXB", "Основные");
  EXPECT_EQ(card.at("ПН"), "ООО РОМАШКА");
  EXPECT_EQ(card.at("ПОФ"), "СИДОРОВА А. И.");
  EXPECT_EQ(card.at("ПОД"), "Главный бухгалтер") << "the position is no upper-case edit";
}

// The 2011 form logs every document value at level 0 and the folders of the products too.
TEST_F(Execute11aTest, TheLogOfTheDocument) {
  const std::string quiet = LogOfRun(NewValues(), 0);
  for (const char *line : {"- Период: ", "- Статус: ", "- Номер: 1", "Работа с отчетом ..."})
    EXPECT_NE(quiet.find(line), std::string::npos) << line << "\n" << quiet;
  EXPECT_EQ(quiet.find("PathJob="), std::string::npos) << quiet;
  // The log's enable and disable only count: neither writes a line of its own.
  for (const char *line : {"Версия=", "~~~~~~~~~~~~~~~~~~~~"})
    EXPECT_EQ(quiet.find(line), std::string::npos) << line << "\n" << quiet;
  const std::string all = LogOfRun(NewValues(), 20);
  for (const char *line : {"PathLxsoft=", "PathMirvTaxcard=", "PathOrdelData="})
    EXPECT_NE(all.find(line), std::string::npos) << line << "\n" << all;
}

// The 2011 list: the new import beside the older one, the renumbering from its start number,
// 40 wide beside its label under a bevel line; the window at least 600 by 400 and its exit "Выход"
// on the tool bar, as the 2010 one.
TEST_F(Execute11aTest, TheListsButtons) {
  std::map<std::string, std::string> seen;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&seen](QDialog *l) {
    for (const char *name : {"BitBtnImpRur", "BitBtnRenum", "EditRenum"})
      seen[name] = QtToCp(ChildNamed(l, name)->toolTip()) + "|" +
                   (ChildNamed(l, name)->isVisibleTo(l) ? "shown" : "hidden");
    seen["caption"] = QtToCp(static_cast<QPushButton *>(ChildNamed(l, "BitBtnImpRur"))->text());
    seen["least size"] = StrOfInt(l->minimumWidth()) + " by " + StrOfInt(l->minimumHeight());
    const QWidget *renum = ChildNamed(l, "EditRenum"), *label = ChildNamed(l, "LabelRenum");
    const auto *bevel = l->findChild<QFrame *>(QStringLiteral("Bevel1"));
    const QWidget *zero = ChildNamed(l, "BitBtnZero");
    seen["bevel"] = bevel && bevel->frameShape() == QFrame::HLine && bevel->isVisibleTo(l) &&
                            bevel->y() >= zero->y() + zero->height() &&
                            bevel->y() + bevel->height() <= label->y()
                        ? "between the zeroing and the start number"
                        : "missing";
    seen["start number"] =
        StrOfInt(renum->width()) + " wide, " +
        (renum->x() >= label->x() + label->width() && renum->y() < label->y() + label->height() &&
                 label->y() < renum->y() + renum->height()
             ? "beside its label"
             : "elsewhere");
    const auto *exit = l->findChild<QAction *>(QStringLiteral("ToolButtonCancel"));
    seen["exit"] = QtToCp(exit->text()) + "|" + QtToCp(exit->toolTip());
    seen["search"] = ndfl2::QuickSearchOpens(l) ? "opens" : "none";
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen["caption"], "Импорт &новый");
  EXPECT_EQ(seen["BitBtnRenum"], "Перенумерация справок|shown");
  EXPECT_EQ(seen["EditRenum"], "Начальный номер карточек при перенумерации|shown");
  EXPECT_EQ(seen["least size"], "600 by 400");
  EXPECT_EQ(seen["start number"], "40 wide, beside its label");
  EXPECT_EQ(seen["bevel"], "between the zeroing and the start number");
  EXPECT_EQ(seen["exit"], "Выход|Закрыть отчет");
  EXPECT_EQ(seen["search"], "opens") << "the 2011 list searches by surname";
}

// The list's menus, pop-up and tool bar with the 2010 list's separators, the card's word in
// lower case.
TEST_F(Execute11aTest, TheListsMenusWithTheirSeparators) {
  std::map<std::string, std::string> seen;
  ndfl2::ListMenusScript(User(), Job + "People.LXB", "FormI050Job", seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen["file"], "Сведения|-|Выход|");
  EXPECT_EQ(seen["edit"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                          "справку о доходах|Разрешить доступ к справке о доходах|-|Импорт "
                          "данных|Импорт данных (Новый)|");
  EXPECT_EQ(seen["popup"], "Добавить справку о доходах|Исправить справку о доходах|Удалить "
                           "справку о доходах|Разрешить доступ к справке о доходах|-|");
  EXPECT_EQ(seen["tools"], "ToolButtonCancel|ToolButtonOK|ToolButtonFile|-|ToolButtonAdd|"
                           "ToolButtonEdit|ToolButtonDel|ToolButtonUnlock|-|ToolButtonImport|"
                           "ToolButtonImpRur|");
}

// The tool bar as the 2010 list's: the buttons keep their captions and take the commands' texts
// as their hints only, with a card selected as with none.
TEST_F(Execute11aTest, TheToolBarKeepsItsCaptions) {
  std::vector<std::string> empty, selected;
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}}, {{"К", "1"}, {"ФН", "1"}, {"ФФ", "ИВАНОВ"}}});
  ndfl2::ToolBarReadOnRun(User(), empty, selected);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(empty, ndfl2::ToolBarOlder("справку о доходах", "справке о доходах"));
  EXPECT_EQ(selected, ndfl2::ToolBarOlder("справку о доходах", "справке о доходах"));
}

// The service menu of the 2011 list: the exchange file's two items, a separator, then the
// address panel's item, its caption its hint in the status line, over the panel's ten edits under
// their own names. The panel is 105 high and closed to input, its edits on the button face in two
// halves: country, region, city and street on the left; index, district and locality on the right
// over house, block and flat in one row.
TEST_F(Execute11aTest, TheServiceMenuAndTheAddressPanel) {
  std::vector<std::string> items, edits;
  std::map<std::string, QPoint> at;
  int height = 0;
  bool enabled = true, faced = true;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *l) {
    auto *menu = l->findChild<QMenu *>(QStringLiteral("MenuService"));
    ASSERT_NE(menu, nullptr);
    for (QAction *a : menu->actions())
      items.push_back(a->isSeparator() ? "-"
                      : a->statusTip().isEmpty()
                          ? QtToCp(a->objectName())
                          : QtToCp(a->objectName()) + " (" + QtToCp(a->statusTip()) + ")");
    QWidget *panel = ChildNamed(l, "PanelARus");
    height = panel->height();
    enabled = panel->isEnabled();
    for (QLineEdit *e : panel->findChildren<QLineEdit *>()) {
      edits.push_back(QtToCp(e->objectName()));
      at[QtToCp(e->objectName())] = e->mapTo(panel, QPoint(0, 0));
      faced = faced && e->isReadOnly() &&
              e->palette().color(QPalette::Base) == e->palette().color(QPalette::Button);
    }
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(items, (std::vector<std::string>{"MenuServiceSave", "MenuServiceLoad", "-",
                                             "MenuServiceARusEnable (Отображать панель адреса)"}));
  std::sort(edits.begin(), edits.end());
  std::vector<std::string> named = {"EditARusCntr", "EditARusPost", "EditARusRegn", "EditARusDist",
                                    "EditARusCity", "EditARusTown", "EditARusStrt", "EditARusHous",
                                    "EditARusBldn", "EditARusFlat"};
  std::sort(named.begin(), named.end());
  EXPECT_EQ(edits, named);
  EXPECT_EQ(height, 105);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(faced);
  const auto column = [&at](std::vector<const char *> Names) {
    for (size_t i = 1; i < Names.size(); ++i) {
      EXPECT_EQ(at[Names[i]].x(), at[Names[0]].x()) << Names[i];
      EXPECT_GT(at[Names[i]].y(), at[Names[i - 1]].y()) << Names[i];
    }
  };
  column({"EditARusCntr", "EditARusRegn", "EditARusCity", "EditARusStrt"});
  column({"EditARusPost", "EditARusDist", "EditARusTown", "EditARusHous"});
  EXPECT_GT(at["EditARusPost"].x(), at["EditARusCntr"].x());
  EXPECT_EQ(at["EditARusPost"].y(), at["EditARusCntr"].y());
  EXPECT_EQ(at["EditARusHous"].y(), at["EditARusStrt"].y());
  for (const char *name : {"EditARusBldn", "EditARusFlat"}) {
    EXPECT_EQ(at[name].y(), at["EditARusHous"].y()) << name;
    EXPECT_GT(at[name].x(), at["EditARusHous"].x()) << name;
  }
  EXPECT_GT(at["EditARusFlat"].x(), at["EditARusBldn"].x());
}

// The exchange file loaded twice into a document without certificates: its cards, in file
// order, take the smallest free codes from "0" on, whatever codes they had, and come twice.
TEST_F(Execute11aTest, TheExchangeFileTakesTheSmallestFreeCodes) {
  const std::string exchange = Tmp / "NDFL2._nd";
  RecordsAppend(exchange, {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Ставки"}},
                           {{"К", "7"}, {"ФН", "1"}, {"ФФ", "АКСЕНОВ"}, {"СтавКол", "1"}},
                           {{"К", "3"}, {"ФН", "2"}, {"ФФ", "БОРИСОВ"}, {"СтавКол", "1"}}});
  const std::string log = LogOfRun(NewValues(), 0, [&exchange](TScriptedUser &U) {
    U.In("FormP050").Then([](QDialog *l) {
      for (int i = 0; i < 2; ++i)
        l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
      ClickButton(l, "BitBtnCancel");
    });
    for (int i = 0; i < 2; ++i)
      ndfl2::ExchangeFileLoadAnswered(U, exchange);
  });
  const std::vector<std::string> surnames = {"АКСЕНОВ", "БОРИСОВ", "АКСЕНОВ", "БОРИСОВ"};
  for (size_t i = 0; i < surnames.size(); ++i)
    EXPECT_EQ(FixtureCardRead(Job + "People.LXB", StrOfInt(int32_t(i)))["ФФ"], surnames[i]) << i;
  EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "4").empty());
  for (const char *line : {"К=(0) Старый=(7)", "К=(1) Старый=(3)", "К=(3) Старый=(3)"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// Deleting a certificate of two rates asks first, in its own box; "Отменить" keeps the card.
TEST_F(Execute11aTest, DeletingACertificateOfSeveralRatesAsksFirst) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "АКСЕНОВ"},
                                      {"СтавКол", "2"},
                                      {"0_НС%", "13"},
                                      {"1_НС%", "9"}}});
  TBoxFacts box;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *w) {
        auto &list = static_cast<ndfl2::TFormP050 &>(*w);
        list.View->ListBox->ItemIndexSet(0);
        list.ButtonsRefresh(KindCard, true);
        ClickButton(w, "BitBtnDel");
        ClickButton(w, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&box](QDialog *b) {
        box = BoxFacts(b);
        b->done(mrCancel);
      });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(box.Text, "\rВ данной справке о доходах\rотражены несколько ставок налога.\rВСЕ ОНИ "
                      "БУДУТ УДАЛЕНЫ!\r\rЕсли требуется удалить только одну из ставок,\rнужно "
                      "открыть справку и на вкладке\r\"Разделы по ставкам\" удалить ненужную "
                      "ставку.\r");
  EXPECT_EQ(box.Buttons, (std::vector<std::string>{"Продолжить", "Отменить"}));
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1")["ФФ"], "АКСЕНОВ");
}

// The 2011 list's print of a list without certificates: a document of the head and the end
// only, shown in the viewer.
TEST_F(Execute11aTest, ThePrintOfAnEmptyListIsTheHeadAndTheEnd) {
  TOpenerStandIn opener;
  FileBytesWrite(Job + "NDFL2.rtf", "old");
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([](QDialog *l) {
    ClickButton(l, "BitBtnPrint");
    ClickButton(l, "BitBtnCancel");
  });
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_TRUE(opener.WasOpened(Job + "NDFL2.rtf"));
  std::string rtf = FileBytes(Job + "NDFL2.rtf");
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf.substr(0, 40);
  rtf.erase(rtf.find_last_not_of("\r\n") + 1);
  EXPECT_EQ(rtf.back(), '}') << "the document is ended";
  EXPECT_EQ(TOffice::Text(Job + "NDFL2.rtf").find_first_not_of(" \t\r\n\f"), std::string::npos)
      << "no certificate in it";
}

} // namespace
} // namespace incomecert11a
