// The RSV-1 2012 calculation through the real module the register loads: the thirteen pages,
// the card's correction number and period kept while year, pack number and date are the
// document's, the values given back ("0012" as "12", an invalid date as today), the captions of
// the section pages and a 3.1 person added through its row dialog.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace pfrcalc12a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

std::string Text(QDialog *d, const std::string &Name) {
  QWidget *w = ChildNamed(d, Name);
  if (qobject_cast<QLabel *>(w))
    return LabelText(d, Name);
  return TextOf(w);
}

// What the organisation's card does not give and the check asks for.
void Requisites(QDialog *d) {
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditNumPFR", "087-001-000123"},
                                                          {"EditOGRN", "1027700000001"},
                                                          {"EditOKATO", "45286555000"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditFIO1", "Петров"}})
    TypeInto(d, name, text);
}

class PfrCalc12aRunTest : public pfr::test::TCalcRunFixture {
protected:
  PfrCalc12aRunTest() { HostGlobalsSet(TestHost().Globals(), Job); }
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(Job + "Main.LXB", "Основные", Name);
  }
  void CardWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TLxBUse base;
    base.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(base.RecordWrite("К", "Основные", false, [&](TLxBase &r) {
      r.FieldSet("К", "Основные");
      for (const auto &[key, value] : Items)
        r.ItemAdd(key, value);
    }));
  }
};

TEST_F(PfrCalc12aRunTest, ExecuteRoads) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"NumKorrect", "2"},
             {"Period", "06"},
             {"Year", "2011"},
             {"Pach", "9"},
             {"Date", "01.01.2011"},
             {"Page", "008"},
             {"Likvid", " Л"}});
  TreeFormLoad("PfrCalc12a");
  User()
      .In(Window)
      .Then([](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()), "РСВ-1");
        // Restored from maximised, the 2012 window keeps at least 600 by 480.
        EXPECT_EQ(d->minimumSize(), QSize(600, 480));
        auto *pages = qobject_cast<QTabWidget *>(ChildNamed(d, "PageControl1"));
        ASSERT_EQ(pages->count(), 13);
        EXPECT_EQ(QtToCp(pages->tabText(2)), "Раздел &2");
        EXPECT_EQ(pages->widget(3)->objectName(), QStringLiteral("TabSheetR31"));
        // The card's correction number as stored and its period; year, pack number and date
        // the document's, as the register passed them.
        EXPECT_EQ(Text(d, "EditNumKorrect"), "2");
        EXPECT_EQ(QtToCp(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->currentText()),
                  "06");
        EXPECT_EQ(Text(d, "EditYear"), "2012");
        EXPECT_EQ(Text(d, "EditPach"), "0012");
        EXPECT_EQ(Text(d, "EditDate"), DateTextToday(""));
        // A cessation code of no item (read untrimmed) leaves the list without one.
        EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxLikvid"))->currentIndex(), -1);
        // Section 1 has three columns and no row 121.
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("Edit1_110_6")), nullptr);
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("Edit1_121_3")), nullptr);
        EXPECT_NE(d->findChild<QLineEdit *>(QStringLiteral("Edit1_145_5")), nullptr);
        EXPECT_EQ(Text(d, "LabelR5a").rfind("Раздел 5. Седения, необходимые", 0), 0u);
        Requisites(d);
        TypeInto(d, "EditDate", "31.02.2013");
        ClickButton(d, "CheckBoxR31ok");
        ClickButton(d, "PanelR31MasterLxMasterBitBtnAdd");
        ClickButton(d, "BitBtnOK");
      })
      .In("FormSmall")
      .Then([](QDialog *s) {
        EXPECT_EQ(QtToCp(s->windowTitle()), "Раздел 3.1");
        TypeInto(s, "EditName0", "сидоров");
        TypeInto(s, "EditSDate1", "10.01.2012");
        TypeInto(s, "EditMonth1", "5");
        ClickButton(s, "ButtonCalc");
        ClickButton(s, "BitBtnOK");
      })
      // Page count: title, section 1, 3.1.
      .In("Внимание")
      .Then([](QDialog *b) {
        EXPECT_NE(BoxText(b).find("\"003\""), std::string::npos) << BoxText(b);
        b->done(mrOK);
      });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121301", "0012"};
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  // The correction number goes back as its field shows it.
  EXPECT_EQ(v[dvStatus], "2");
  EXPECT_EQ(v[dvPeriod], "06");
  EXPECT_EQ(v[dvYear], "2012");
  EXPECT_EQ(v[dvNumber], "12");
  // The log block of the run: opened with the register's values, closed with the window's.
  const std::string log = LogText();
  const size_t opened = log.rfind("PfrCalc12a: (0) Отчет...");
  ASSERT_NE(opened, std::string::npos);
  EXPECT_NE(log.find("PfrCalc12a: (0) - Период: 12", opened), std::string::npos);
  EXPECT_NE(log.find("PfrCalc12a: (1) PathLxsoft=", opened), std::string::npos);
  const size_t closing = log.find("PfrCalc12a: (0) Отчет закрыт", opened);
  ASSERT_NE(closing, std::string::npos);
  EXPECT_NE(log.find("PfrCalc12a: (0) - Период: 06", closing), std::string::npos);
  EXPECT_EQ(v[dvDate], YMDToday(""));
  EXPECT_EQ(Items("Year"), std::vector<std::string>{"2012"});
  EXPECT_TRUE(Items("Likvid").empty());
  EXPECT_EQ(Items("R31_Ф"), std::vector<std::string>{"СИДОРОВ"});
  EXPECT_EQ(Items("R31_Д1"), std::vector<std::string>{"20120110"});
  EXPECT_EQ(Items("R31_У"), std::vector<std::string>{"5.00"});
  EXPECT_EQ(Items("R31ok"), std::vector<std::string>{"1"});
}

// The 2012 run takes the register's period as passed: a code the list lacks ("6") chooses no
// period and is logged as it came; "06" chooses its item.
// A main file that cannot be used keeps the window shut; the log still tells the document's
// run, opened and closed.
TEST_F(PfrCalc12aRunTest, AMainFileThatCannotBeUsedIsLoggedAsARun) {
  UnusableMainFileLogged("PfrCalc12a",
                         {"РСВ-1", CardAdd("Рога и Копыта"), "2012", "03", "0", "20121001", "7"});
}

TEST_F(PfrCalc12aRunTest, TheRegistersPeriodAsPassed) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  for (const auto &[period, shown] :
       std::vector<std::pair<const char *, int>>{{"6", -1}, {"06", 1}}) {
    SCOPED_TRACE(period);
    User().In(Window).Then([shown](QDialog *d) {
      EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->currentIndex(), shown);
      ClickButton(d, "BitBtnCancel");
    });
    TDocValues v = {"РСВ-1", firm, "2012", period, "0", "20121001", "1"};
    EXPECT_FALSE(Form.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    const std::string log = LogText();
    const size_t opened = log.rfind("PfrCalc12a: (0) Отчет...");
    ASSERT_NE(opened, std::string::npos);
    EXPECT_NE(log.find(std::string("PfrCalc12a: (0) - Период: ") + period + "\r\n", opened),
              std::string::npos);
  }
}

// The file button runs the check and the file window and gives nothing back: the period chosen
// in the window reaches the document values only when the calculation is saved.
TEST_F(PfrCalc12aRunTest, TheFileWindowLeavesTheDocumentsPeriodOf2012) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  bool shown = false;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        Requisites(d);
        qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->setCurrentIndex(2);
        ClickButton(d, "BitBtnFile");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание") // the check's word on the page count it set
      .Answer(mrOK)
      .In("SpisXml")
      .Then([&shown](QDialog *x) {
        shown = true;
        ClickButton(x, "BitBtnCancel");
      });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(shown);
  EXPECT_EQ(v[dvPeriod], "12");
  // The run's closing lines name the document's period as the register passed it.
  const std::string log = LogText();
  const size_t closed = log.rfind("PfrCalc12a: (0) - Период: ");
  ASSERT_NE(closed, std::string::npos);
  EXPECT_EQ(log.substr(closed, log.find("\r\n", closed) - closed), "PfrCalc12a: (0) - Период: 12");
}

// The file window's road through the button: its save dialog's filter, folder and name; a close
// asked for while the file is built lets the build end, tells the cancel and shuts the window;
// the log tells each step in order, the cancel before the build's last line.
TEST_F(PfrCalc12aRunTest, TheFileWindowsRoadAndACancelledBuild) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  std::string filter, folder, name, told;
  bool hidden = false;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        Requisites(d);
        ClickButton(d, "BitBtnFile");
        ClickButton(d, "BitBtnFile");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание")
      .Answer(mrOK)
      .In("SpisXml")
      .Then([&](QDialog *x) {
        auto *w = static_cast<TFormEFFile *>(x);
        // The activation timer's build, run at once.
        w->TimerActivate->stop();
        w->FileBuild();
        hidden = w->findChild<QPushButton *>(QStringLiteral("BitBtnFNTaxDoc"))->isHidden();
        w->SaveDialogInit();
        filter = w->SaveDialog1.Filter;
        folder = w->SaveDialog1.InitialDir;
        name = w->SaveDialog1.FileName;
        ClickButton(x, "BitBtnCancel");
      })
      .In("SpisXml")
      .Then([](QDialog *x) {
        auto *w = static_cast<TFormEFFile *>(x);
        w->TimerActivate->stop();
        QCoreApplication::postEvent(x, new QCloseEvent);
        w->FileBuild();
      })
      .In("Внимание")
      .Then([&told](QDialog *b) {
        told = BoxText(b);
        b->done(mrCancel);
      });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(filter, "(PFR*.*) ПФР отчеты|PFR*.*|(*.*) Все файлы|*.*");
  EXPECT_EQ(folder, Job);
  EXPECT_EQ(name, "PFR-700-Y-2012-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML");
  EXPECT_EQ(StrCharReplace(told, '\n', '\r'), "\rФормирование сведений ОТМЕНЕНО!\r");
  const std::string log = LogText();
  size_t at = log.find("PfrCalc12a: (0) Формирование файла...\r\n");
  ASSERT_NE(at, std::string::npos) << log;
  for (const char *line : {"  Формирование сведений...", "  Формирование сведений завершено",
                           "Формирование файла завершено", "Формирование файла...",
                           "  Формирование сведений...", "  Формирование сведений ОТМЕНЕНО",
                           "  Формирование сведений завершено", "Формирование файла завершено"}) {
    at = log.find(std::string("PfrCalc12a: (0) ") + line + "\r\n", at + 1);
    ASSERT_NE(at, std::string::npos) << line << "\n" << log;
  }
}

// Designed at 800 by 600, at least 600 by 480, shown maximised.
TEST_F(PfrCalc12aRunTest, TheWindowRestoredTakesItsDesignedSize) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  User().In(Window).Then([](QDialog *d) {
    pfr::test::ExpectRestoredAt(d, QSize(800, 600), QSize(600, 480));
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "06", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2012 year field: the year the run puts in after the load and its own padding mark
// nothing, so Отменить closes at once; a year typed by the user marks the window, and Отменить
// asks first.
TEST_F(PfrCalc12aRunTest, ATypedYearMarksTheWindowTheRunsYearDoesNot) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"Year", "2011"}});
  TreeFormLoad("PfrCalc12a");
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed);
    std::vector<std::string> asked;
    User().In(Window).Then([&](QDialog *d) {
      EXPECT_EQ(Text(d, "EditYear"), "12");
      if (typed) {
        auto *year = qobject_cast<QLineEdit *>(ChildNamed(d, "EditYear"));
        year->setFocus();
        year->selectAll();
        QTest::keyClicks(year, QStringLiteral("2013"));
        EXPECT_EQ(Text(d, "EditYear"), "2013");
        User().In("Внимание!").Then([&asked](QDialog *b) {
          asked.push_back(BoxText(b));
          b->done(mrCancel);
        });
      }
      ClickButton(d, "BitBtnCancel");
    });
    TDocValues v = {"РСВ-1", firm, "12", "12", "0", "20121001", "1"};
    EXPECT_FALSE(Form.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    EXPECT_EQ(asked.size(), typed ? 1u : 0u);
  }
}

// The 2012 pack number keeps what was typed and the load leaves the stored values as they are;
// only the correction number and the year are filled to their widths when left. An emptied
// pack is therefore asked for on "Сохранить", and the field being left runs its rule there.
TEST_F(PfrCalc12aRunTest, ThePackAsTypedTheLoadAsStored) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"NumKorrect", "1"}, {"Year", "2011"}, {"Pach", "9"}, {"Page", "002"}});
  TreeFormLoad("PfrCalc12a");
  std::string packBox;
  User().In(Window).Then([&packBox](QDialog *d) {
    EXPECT_EQ(Text(d, "EditNumKorrect"), "1");
    EXPECT_EQ(Text(d, "EditPach"), "0012");
    Requisites(d);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    auto *pach = qobject_cast<QLineEdit *>(ChildNamed(d, "EditPach"));
    auto *korr = qobject_cast<QLineEdit *>(ChildNamed(d, "EditNumKorrect"));
    pach->setFocus();
    pach->clear();
    QTest::keyClicks(pach, QStringLiteral("7"));
    korr->setFocus();
    EXPECT_EQ(Text(d, "EditPach"), "7");
    korr->clear();
    QTest::keyClicks(korr, QStringLiteral("14"));
    pach->setFocus();
    EXPECT_EQ(Text(d, "EditNumKorrect"), "014");
    pach->clear();
    User().In("Внимание!").Then([&packBox](QDialog *b) {
      packBox = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(d, "BitBtnOK");
    EXPECT_TRUE(d->isVisible());
    // Typed and saved straight from the field: its own rule runs, the pack keeps "05".
    korr->setFocus();
    korr->setText(QStringLiteral("5"));
    QTest::keyClicks(pach, QStringLiteral("05"));
    ClickButton(d, "BitBtnOK");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "0012"};
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(packBox, "\rНе указан \"Номер пачки\"!\r");
  EXPECT_EQ(v[dvStatus], "005");
  EXPECT_EQ(v[dvNumber], "5");
  EXPECT_EQ(Items("Pach"), std::vector<std::string>{"05"});
}

// A payer category stored with an index of no item ("-1" of a converted 2010 document) opens
// unchosen, the check names it, and the category then chosen is stored by its index.
TEST_F(PfrCalc12aRunTest, APayerIndexOfNoItemOpensUnchosen) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"Plat", "-1"}});
  TreeFormLoad("PfrCalc12a");
  std::string box;
  User().In(Window).Then([&box](QDialog *d) {
    auto *plat = qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"));
    EXPECT_EQ(plat->currentIndex(), -1);
    Requisites(d);
    // The page count's notice comes first, then the category's refusal.
    User()
        .In("Внимание")
        .Then([](QDialog *b) { b->done(mrOK); })
        .In("Внимание!")
        .Then([&box](QDialog *b) {
          box = BoxText(b);
          b->done(mrOK);
        });
    ClickButton(d, "BitBtnOK");
    EXPECT_TRUE(d->isVisible());
    plat->setCurrentIndex(2);
    ClickButton(d, "BitBtnOK");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20130115", "1"};
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(box, "\rНе указан \"Категория плательщика\"\r");
  EXPECT_EQ(Items("Plat"), std::vector<std::string>{"2"});
}

// A tariff record of a document of another year says on opening that its rates are not the
// form's, as each use of the rates does; one of 2012 opens without a word, the memo showing the
// rates of code 01.
TEST_F(PfrCalc12aRunTest, TheRecordOfAnotherYearSaysSoOnOpening) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  for (const char *year : {"2013", "2012"}) {
    SCOPED_TRACE(year);
    std::vector<std::string> boxes;
    std::string memo;
    const auto box = [&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    };
    User().In(Window).Then([&](QDialog *d) {
      if (std::string(year) == "2013")
        User().In("Сообщение").Then(box);
      User().In("FormRazdel2").Then([&memo](QDialog *r) {
        memo = QtToCp(ChildNamed(r, "MemoKodTarifInfo")->property("plainText").toString());
        r->done(mrCancel);
      });
      ClickButton(d, "PanelR2LxMasterBitBtnAdd");
      ClickButton(d, "BitBtnCancel");
    });
    TDocValues v = {"РСВ-1", firm, year, "12", "0", "20121001", "1"};
    EXPECT_FALSE(Form.Execute(v));
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    if (std::string(year) == "2013") {
      EXPECT_EQ(boxes,
                std::vector<std::string>{"\rДля 2013 и последующих годов временно отключено!\r"});
      EXPECT_EQ(memo.rfind("ПФР для 1966 и старше: 26%, 0%", 0), 0u) << memo;
    } else {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(memo.rfind("ПФР для 1966 и старше: 22%, 0%", 0), 0u) << memo;
    }
  }
}

// The 2012 tariff record takes the run's year for its rates: typing 2013 alone changes nothing,
// but once a check took the typed year over, the record's rates are the fallback ones, with the
// box that says so.
TEST_F(PfrCalc12aRunTest, TheRecordsRatesFollowTheYearACheckTookOver) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  std::vector<std::string> memos, boxes;
  const auto record = [&memos](QDialog *r) {
    memos.push_back(QtToCp(ChildNamed(r, "MemoKodTarifInfo")->property("plainText").toString()));
    r->done(mrCancel);
  };
  User().In(Window).Then([&](QDialog *d) {
    TypeInto(d, "EditYear", "2013");
    User().In("FormRazdel2").Then(record);
    ClickButton(d, "PanelR2LxMasterBitBtnAdd");
    User().In("Внимание!").Then([](QDialog *b) { b->done(mrOK); });
    ClickButton(d, "BitBtnOK");
    User().In("Сообщение").Then([&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrCancel);
    });
    User().In("FormRazdel2").Then(record);
    ClickButton(d, "PanelR2LxMasterBitBtnAdd");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(memos.size(), 2u);
  EXPECT_EQ(memos[0].rfind("ПФР для 1966 и старше: 22%, 0%", 0), 0u) << memos[0];
  EXPECT_EQ(memos[1].rfind("ПФР для 1966 и старше: 26%, 0%", 0), 0u) << memos[1];
  EXPECT_EQ(boxes,
            std::vector<std::string>{"\rДля 2013 и последующих годов временно отключено!\r"});
}

// Enter in a field of the 2012 window is "Сохранить": the check runs and stops at the first
// requisite missing.
TEST_F(PfrCalc12aRunTest, EnterSaves) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  std::string seen;
  User().In(Window).Then([&seen](QDialog *d) {
    User().In("Внимание!").Then([&seen](QDialog *b) {
      seen = BoxText(b);
      b->done(mrOK);
    });
    QTest::keyClick(ChildNamed(d, "EditFirmName"), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(seen, "\rНе указан \"Регистрационный номер в ПФР\"!\r");
}

// The 2012 title page names the fund's number in its hint, the sheets "листах" after their
// count and the confirmation whole; section 1 words its button as the form; the 3.1 import stands
// above the section's panel and stays while the section is absent.
TEST_F(PfrCalc12aRunTest, TheTitleWordsAndTheImportAboveItsSection) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(ChildNamed(d, "EditNumPFR")->toolTip()), "Регистрационный номер в ПФР");
    auto *title = ChildNamed(d, "EditList")->parentWidget()->findChild<QGridLayout *>();
    ASSERT_NE(title, nullptr);
    const auto place = [title](QWidget *W) {
      int row = -1, column = -1, rows = 0, columns = 0;
      title->getItemPosition(title->indexOf(W), &row, &column, &rows, &columns);
      return std::pair(row, column);
    };
    const auto [row, column] = place(ChildNamed(d, "EditList"));
    EXPECT_EQ(Text(d, "LabelList1"), "с приложением подтверждающих документов или их копий на");
    EXPECT_EQ(place(ChildNamed(d, "LabelList1")), std::pair(row, column - 1));
    EXPECT_EQ(Text(d, "LabelList2"), "листах");
    EXPECT_EQ(place(ChildNamed(d, "LabelList2")), std::pair(row, column + 1));
    EXPECT_EQ(Text(d, "LabelPlat"),
              "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю");
    // Section 1's button as the form words it, without a mnemonic.
    EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(ChildNamed(d, "ButtonR1_R2"))->text()),
              "Взять начисления из Разделов 2");
    QWidget *page = ChildNamed(d, "TabSheetR31"), *panel = ChildNamed(d, "PanelR31"),
            *import = ChildNamed(d, "BitBtnR31Import"), *box = ChildNamed(d, "CheckBoxR31ok");
    ASSERT_TRUE(page && panel && import && box);
    EXPECT_FALSE(panel->isAncestorOf(import));
    QWidget *own = ChildNamed(d, "PanelR31Import");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isAncestorOf(import));
    EXPECT_LT(page->layout()->indexOf(own), page->layout()->indexOf(panel));
    // The title's "<*>" note stands under the list, not among the headings.
    QWidget *note = ChildNamed(d, "LabelR31c");
    ASSERT_NE(note, nullptr);
    EXPECT_GT(page->layout()->indexOf(note), page->layout()->indexOf(panel));
    EXPECT_EQ(Text(d, "LabelR31c").rfind("<*> Представляется плательщиками страховых взносов", 0),
              0u);
    for (bool ticked : {true, false}) {
      qobject_cast<QCheckBox *>(box)->setChecked(ticked);
      EXPECT_EQ(panel->isVisibleTo(page), ticked);
      EXPECT_TRUE(import->isVisibleTo(page)) << ticked;
    }
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "1"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The verdicts of the taxpayer number and the KPP are the status line's text too; a person's
// KPP is not checked and leaves the line as it was. The window opens with the line empty: the
// verdicts of the load are not left standing.
TEST_F(PfrCalc12aRunTest, NumberVerdictsInTheStatusLine) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc12a");
  std::vector<std::string> seen;
  User().In(Window).Then([&seen](QDialog *d) {
    auto *bar = d->findChild<QStatusBar *>(QStringLiteral("StatusBarLx"));
    const auto status = [bar] { return QtToCp(bar->currentMessage()); };
    seen.push_back(status());
    ClickButton(d, "RadioButtonUL");
    TypeInto(d, "EditINN", "123");
    seen.push_back(status());
    TypeInto(d, "EditKPP", "12345А789");
    seen.push_back(status());
    TypeInto(d, "EditINN", "7707083893");
    seen.push_back(status());
    ClickButton(d, "RadioButtonFL");
    bar->showMessage(QStringLiteral("-"));
    TypeInto(d, "EditKPP", "12");
    seen.push_back(status());
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrCancel); // the typed values are dropped
  TDocValues v = {"РСВ-1", firm, "2012", "12", "0", "20121001", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"", "Неверная длина", "Неверный символ \"А\" в позиции: 6",
                                      "Ошибок нет", "-"}));
}

// Without the address directory each build of the address line shows its missing-module box
// and the line stays as it was; the address button says the same.
TEST_F(PfrCalc12aRunTest, WithoutTheAddressDirectoryTheAddressLineSaysSo) {
  const std::string firm = CardAdd("Рога и Копыта");
  const TAddressMissing seen = AddressMissingRun(
      "PfrCalc12a", Window, {"РСВ-1", firm, "2012", "12", "0", "20121001", "0012"});
  EXPECT_EQ(seen.Opened, 2); // the organisation's fill and the stored values
  EXPECT_EQ(seen.Missing, 4);
  EXPECT_EQ(seen.Line, "");
}

} // namespace
} // namespace pfrcalc12a
