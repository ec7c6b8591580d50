// The import dialog opened by the calculation window's "&Импорт" over the funds and
// personnel products' files made by the kit's fixture makers: a special database chosen from
// the marker file, the run's questions and notices, the window's lists and appendix 2 after
// it, a second run after "Вернуться", and the runs that stop before anything changes.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/ImpKKV.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowFit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace insurancecontrib17a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class ImportWindowTest : public TKitFixture {
protected:
  ImportWindowTest() {
    OsFolderCreate(Data + "RSV/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    EXPECT_TRUE(Installed.Made);
    EXPECT_TRUE(Special.Made);
    EXPECT_TRUE(ForeignFileMake(
        System + "Ktrf.LXB",
        {{{"СТР", "2017"}, {"КОН", "2018"}, {"КОД", "01"}, {"КАТ", "НР"}, {"СВЗ", "01"}},
         {{"СТР", "2017"}, {"КОН", "2018"}, {"КОД", "01ВП"}, {"КАТ", "ВПНР"}, {"СВЗ", "01"}}}));
    Ref = CardAdd("Ромашка");
  }

  // Two persons in the year's files of Root: a employee with two contract groups and a name
  // for the fund, and a temporarily staying foreigner the personnel product does not know.
  static void ProductsMake(const TProductsRoot &Root) {
    ASSERT_TRUE(
        DedUzavMake(Root.YearFolder("Vesk10", "2017") + "DedUzav.LXB",
                    {{"1",
                      "01",
                      {{"ИТ", {"30000", "30000", "30000"}}},
                      {{"ФССк", "9.3.2", "ФСС", {"1000"}}, {"ФССк", "9.3.2", "ФСС", {"500"}}},
                      {}},
                     {"2",
                      "01ВП",
                      {{"ИТ", {"20000", "20000", "20000"}}},
                      {},
                      {{"Прим", std::string(300, 'x')}}}}));
    ASSERT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2017") + "Main.LXB",
                                  {{{"К", "1"},
                                    {"ФФ", "Петров"},
                                    {"ФИ", "Пётр"},
                                    {"ФФп", "Петров-Водкин"},
                                    {"ФПФН", "112-233-445 95"},
                                    {"С1", "20160101"}}}));
  }

  // The boxes of a run over ProductsMake's two persons: the first question (AtQuestion, then
  // "Нет"), the unknown person's notice, the names for the fund and the closing box
  // (AtClosing, then "Вернуться").
  void BoxesOfARun(std::function<void()> AtQuestion, std::function<void()> AtClosing) {
    User()
        .In("Вопрос")
        .Then([AtQuestion](QDialog *q) {
          AtQuestion();
          q->done(mrNo);
        })
        .In("Внимание!")
        .Answer(mrOK)
        .In("Особые ФИО для ПФР...")
        .Answer(mrOK)
        .In("Сообщение")
        .Then([AtClosing](QDialog *m) {
          AtClosing();
          m->done(mrCancel);
        });
  }

  bool Execute(const std::string &Period = "21") {
    TDocValues values = {"РСВ за 1 квартал", Ref, "2017", Period, "0", "20170420", "7"};
    TestHost().LogDefine();
    TestHost().LogEnable();
    const bool saved = TestHost().Execute(values);
    TestHost().LogDisable();
    return saved;
  }
  static TFormMain &Main(QDialog *f) { return *static_cast<TFormMain *>(f); }
  // The products' data folders of the globals, as the import finds them.
  static std::string Folders() {
    const auto &g = TestHost().GlobalsAs<THeadVar>();
    return g.PathVesk10Data + "|" + g.PathOrdelData;
  }
  std::string InstalledFolders() const {
    return Installed.DataOf("Vesk10") + "|" + Installed.DataOf("Ordel");
  }

  const std::string Doc = Data + "RSV/R1/";
  // The installation's products beside its System folder, and a special database.
  TProductsRoot Installed{Tmp.Path(), {"2017"}, {"Ordel", "Vesk10"}};
  TProductsRoot Special{Tmp / "Особая/", {"2017"}, {"Ordel", "Vesk10"}};
  std::string Ref;
};

TEST_F(ImportWindowTest, ARunOverTheChosenDatabaseFillsTheWindowAndASecondRunGivesTheSame) {
  ProductsMake(Special);
  ASSERT_TRUE(ChDirMake(Installed.Tolm + "_ChDir_._OK",
                        {"LxBase=" + Special.Root.substr(0, Special.Root.size() - 1), "Other=X",
                         "LxBase =" + Installed.Root}));
  std::map<std::string, std::string> seen;
  std::vector<std::string> choices, closing;
  TFormImpKKV *import = nullptr;
  // What a list of the import dialog shows, its lines after "|".
  const auto shown = [&](const char *Name) {
    std::string lines;
    for (QListWidget *l : import->findChildren<QListWidget *>(QString::fromLatin1(Name)))
      for (int i = 0; i < l->count(); ++i)
        lines += "|" + QtToCp(l->item(i)->text());
    return lines;
  };
  const auto run = [&](int Closing) {
    User()
        .In("Вопрос")
        .Answer(mrNo) // no step-by-step view after the first person
        .In("Внимание!")
        .Then([&](QDialog *d) {
          seen["missing"] = BoxText(d);
          // Behind it the unknown person's own payments, his empty identity and bases.
          seen["missing lists"] = shown("ListBox1") + ";" + shown("ListBoxOrdel") + ";" +
                                  shown("ListBox4") + ";" + shown("ListBoxOSS");
          // His own codes come after the personnel card: still the first person's.
          seen["missing codes"] = TextOf(import->EditVeskv) + "/" + TextOf(import->EditCtgr) + "/" +
                                  TextOf(import->EditKodTarif);
          d->done(mrOK);
        })
        .In("Особые ФИО для ПФР...")
        .Then([&](QDialog *d) {
          seen["names"] =
              QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(d, "MemoMain"))->toPlainText());
          d->done(mrOK);
        })
        .In("Сообщение")
        .Then([&, Closing](QDialog *d) {
          closing.push_back(BoxText(d));
          d->done(Closing);
        });
  };
  User().In("FormMain").Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    m.ListsR3->Add({"0", "9", "", "", "", "", "", "", "", "", "", "", "", "СТАРЫЙ"});
    User().In("FormImpKKV").Then([&](QDialog *d) {
      auto &dialog = *static_cast<TFormImpKKV *>(d);
      import = &dialog;
      for (int i = 0; i < dialog.ComboBoxChDir->count(); ++i)
        choices.push_back(QtToCp(dialog.ComboBoxChDir->itemText(i)));
      seen["limits"] = QtToCp(dialog.LabelPFRF->text()) + "/" + QtToCp(dialog.LabelFSS->text());
      dialog.ComboBoxChDir->setCurrentIndex(1);
      run(mrCancel); // "Вернуться": the dialog stays for another run
      ClickButton(d, "BitBtnGo");
      seen["R3 first"] = StrOfInt(m.ListsR3->Count()) + m.ListsR3->Value(0, "R3_QSum");
      seen["ordel"] = QtToCp(dialog.ListBoxOrdel->item(0)->text());
      seen["folders"] = Folders();
      run(mrOK);
      User().In("Внимание").Answer(mrOK); // the closing notice on rows 160-180
      ClickButton(d, "BitBtnGo");
    });
    ClickButton(f, "BitBtnImport");
    for (const char *name :
         {"EditR1P2s010y", "EditR1P2s020y", "EditR1P2s030y", "EditR1P2s050y", "EditR1P2s054y",
          "EditR1P2s060y", "EditR1P2s070y", "EditR1s030", "EditR1s050"})
      seen[name] = m.FieldText(name);
    seen["R1P9ok"] = static_cast<QCheckBox *>(m.Field("CheckBoxR1P9ok"))->isChecked() ? "1" : "";
    seen["R1P1"] = StrOfInt(m.ListsR1P1->Count()) + ":" + m.ListsR1P1->Value(0, "R1P1KodTarif") +
                   ":" + m.ListsR1P1->Value(0, "R1P11KAllY") + ":" +
                   m.ListsR1P1->Value(0, "R1P11SAllY");
    seen["R1P9"] = StrOfInt(m.ListsR1P9->Count()) + ":" + m.ListsR1P9->Value(0, "R1P9sY");
    std::string r3;
    for (int i = 0; i < m.ListsR3->Count(); ++i)
      r3 += m.ListsR3->Value(i, "R3_Number") + " " + m.ListsR3->Value(i, "R3_F") + " " +
            m.ListsR3->Value(i, "R3_OPS") + " " + m.ListsR3->Value(i, "R3_QSum") + ";";
    seen["R3"] = r3;
    User().In("Внимание!").Answer(mrCancel); // the changes are given up
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());

  EXPECT_EQ(choices, (std::vector<std::string>{"---=== НЕ ИЗМЕНЯТЬ ===---", Special.Root}));
  EXPECT_EQ(seen["limits"], "876000/755000");
  EXPECT_EQ(seen["folders"], InstalledFolders()); // the special database only for the run
  EXPECT_EQ(seen["missing"], "\rНет информации о сотруднике\rв программе \"Сотрин\"!\r");
  EXPECT_EQ(seen["missing lists"], "|20000|20000|20000;" + std::string(15, '|') + ";|||;|||");
  EXPECT_EQ(seen["missing codes"], "01/НР/01");
  EXPECT_NE(seen["names"].find("Петров Пётр: Фамилия для ПФР=\"Петров-Водкин\""), std::string::npos)
      << seen["names"];
  EXPECT_EQ(closing, (std::vector<std::string>{"\rИмпорт завершен\r", "\rИмпорт завершен\r"}));
  EXPECT_EQ(seen["R3 first"], "290000.00");
  EXPECT_EQ(seen["ordel"], "");
  // The same figures after the second run, not twice them; the earlier person is gone.
  EXPECT_EQ(seen["R3"], "1 Петров-Водкин 1 90000.00;2  1 60000.00;");
  EXPECT_EQ(seen["R1P1"], "1:01:2:150000.00");
  EXPECT_EQ(seen["R1P9"], "1:60000.00");
  EXPECT_EQ(seen["R1P9ok"], "1");
  EXPECT_EQ(seen["EditR1P2s010y"], "2");
  EXPECT_EQ(seen["EditR1P2s020y"], "150000.00");
  EXPECT_EQ(seen["EditR1P2s030y"], "1500.00"); // both contract groups
  EXPECT_EQ(seen["EditR1P2s050y"], "148500.00");
  EXPECT_EQ(seen["EditR1P2s054y"], "60000.00");
  EXPECT_EQ(seen["EditR1P2s070y"], "0.00");
  EXPECT_EQ(seen["EditR1s030"], "33000.00");
  EXPECT_EQ(seen["EditR1s050"], "4590.00"); // the foreigner pays no medical contributions
  const std::string log = LogText();
  EXPECT_NE(log.find(" БД=\"" + Special.Root + "\""), std::string::npos) << log;
  EXPECT_NE(log.find(" Петров Пётр: Фамилия для ПФР=\"Петров-Водкин\""), std::string::npos);
  EXPECT_NE(log.find(" Петров-Водкин Пётр  \"01\" => \"НР\",\"01\""), std::string::npos);
}

// A run that cannot read its sources or serve its year stops before the window changes, with
// the folders given back; a card that does not load is counted in the closing box.
TEST_F(ImportWindowTest, RunsThatStopLeaveTheWindowAndUnreadCardsAreCounted) {
  // The special database the marker names holds no files.
  ASSERT_TRUE(ChDirMake(Installed.Tolm + "_ChDir_._OK", {"LxBase=" + Special.Root}));
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  const auto box = [&](QDialog *d) {
    boxes.push_back(BoxText(d));
    d->done(mrOK);
  };
  const auto unchanged = [](TFormMain &M) {
    return StrOfInt(M.ListsR3->Count()) + M.FieldText("EditR1P2s020y");
  };
  User().In("FormMain").Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    m.ListsR3->Add({"0", "9", "", "", "", "", "", "", "", "", "", "", "", "СТАРЫЙ"});
    m.FieldTextSet("EditR1P2s020y", "5.00");
    User().In("FormImpKKV").Then([&](QDialog *d) {
      auto &dialog = *static_cast<TFormImpKKV *>(d);
      dialog.ComboBoxChDir->setCurrentIndex(1);
      User().In("Внимание!").Then(box);
      ClickButton(d, "BitBtnGo");
      seen["special missing"] = unchanged(m);
      seen["folders"] = Folders();
      dialog.ComboBoxChDir->setCurrentIndex(0);
      // Only the personnel file is missing from the installed products.
      ASSERT_TRUE(DedUzavMake(Installed.YearFolder("Vesk10", "2017") + "DedUzav.LXB", {}));
      User().In("Внимание!").Then(box);
      ClickButton(d, "BitBtnGo");
      seen["personnel missing"] = unchanged(m);
      // A year the form does not serve: its notices, then nothing.
      TextSet(dialog.EditYear, "2019");
      User().In("Внимание!").Then(box).In("Внимание!").Then(box); // both limits unknown
      ClickButton(d, "BitBtnGo");
      seen["after 2019"] = unchanged(m);
      TextSet(dialog.EditYear, "2017");
      ProductsMake(Installed);
      ASSERT_TRUE(ForeignRecordBreak(Installed.YearFolder("Vesk10", "2017") + "DedUzav.LXB", 3));
      User().In("Вопрос").Answer(mrNo).In("Особые ФИО для ПФР...").Answer(mrOK);
      User().In("Сообщение").Then(box).In("Внимание").Answer(mrOK);
      ClickButton(d, "BitBtnGo");
    });
    ClickButton(f, "BitBtnImport");
    seen["after"] = StrOfInt(m.ListsR3->Count()) + m.ListsR3->Value(0, "R3_F");
    User().In("Внимание!").Answer(mrCancel);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());

  EXPECT_EQ(seen["special missing"], "15.00");
  EXPECT_EQ(seen["folders"], InstalledFolders());
  EXPECT_EQ(seen["personnel missing"], "15.00");
  EXPECT_EQ(seen["after 2019"], "15.00");
  EXPECT_EQ(seen["after"], "1Петров-Водкин");
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[0], "\rНе удалось открыть файлы:\r" + Special.YearFolder("Vesk10", "2017") +
                          "DedUzav.lxb\r" + Special.YearFolder("Ordel", "2017") + "Main.lxb\r");
  EXPECT_EQ(boxes[1],
            "\rНе удалось открыть файлы:\r" + Installed.YearFolder("Ordel", "2017") + "Main.lxb\r");
  EXPECT_EQ(boxes[2], "\rДля 2019 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  EXPECT_EQ(boxes[4], "\rИмпорт завершен\r\rНе прочитано записей: 1\r");
  EXPECT_NE(LogText().find(" Не прочитана запись 3 файла "), std::string::npos);
}

// InsuranceContrib17a's "&Импорт": logged at its start and end, disabled while its window runs
// (no second import from here), and the focus back on the control that had it.
TEST_F(ImportWindowTest, ImportButtonLogsHoldsAndGivesTheFocusBack) {
  std::map<std::string, std::string> seen;
  User().In("FormMain").Then([&](QDialog *f) {
    TFormMain &m = Main(f);
    m.Sender->Fields.Edit("EditTel")->setFocus();
    User().In("FormImpKKV").Then([&](QDialog *d) {
      seen["during"] = m.BitBtnImport->isEnabled() ? "enabled" : "disabled";
      m.Sender->Fields.Edit("EditFNSK")->setFocus();
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnImport");
    seen["after"] = m.BitBtnImport->isEnabled() ? "enabled" : "disabled";
    seen["focus"] = m.focusWidget() ? QtToCp(m.focusWidget()->objectName()) : "";
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(seen["during"], "disabled");
  EXPECT_EQ(seen["after"], "enabled");
  EXPECT_EQ(seen["focus"], "EditTel");
  const std::string log = LogText();
  const size_t start = log.find("Импорт...\r\n"), end = log.find("Импорт завершен");
  ASSERT_NE(start, std::string::npos) << log;
  ASSERT_NE(end, std::string::npos) << log;
  EXPECT_LT(start, end);
}

// The dialog opens at its own size in the middle of the screen, the special database's long root
// included, with every caption and month list heading whole.
TEST_F(ImportWindowTest, OpensAtItsSizeWithEveryHeadingWhole) {
  const std::string longRoot = Special.Root + std::string(120, 'x');
  ASSERT_TRUE(ChDirMake(Installed.Tolm + "_ChDir_._OK", {"LxBase=" + longRoot}));
  QSize size;
  QPoint offCentre;
  std::vector<std::string> cut;
  User().In("FormMain").Then([&](QDialog *f) {
    User().In("FormImpKKV").Then([&](QDialog *d) {
      size = d->size();
      const QRect screen = QGuiApplication::primaryScreen()->geometry();
      offCentre = d->pos() - QPoint(screen.x() + (screen.width() - d->width()) / 2,
                                    screen.y() + (screen.height() - d->height()) / 2);
      cut = CutTexts(d);
      // A root longer than the choice's face: its drop-down gives it whole.
      auto *choice = static_cast<TFormImpKKV *>(d)->ComboBoxChDir;
      std::erase_if(cut, [&](const std::string &c) {
        return c.starts_with("ComboBoxChDir: ") &&
               choice->view()->minimumWidth() > choice->view()->sizeHintForColumn(0);
      });
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnImport");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());
  EXPECT_EQ(size, QSize(780, 613));
  // Centred on the screen, not over the calculation window.
  EXPECT_EQ(offCentre, QPoint(0, 0));
  std::string cuts;
  for (const std::string &c : cut)
    cuts += c + "\n";
  EXPECT_EQ(cuts, "");
}

// The gauge stands at 0 when the dialog opens, moves by one a person and, over a year without
// persons, stays at 0; it never turns into a busy bar, which tells of work that is not going on.
TEST_F(ImportWindowTest, TheGaugeCountsThePersons) {
  std::vector<std::string> gauge;
  TFormImpKKV *import = nullptr;
  const auto seen = [&] {
    gauge.push_back(StrOfInt(import->Gauge1->value()) + "/" + StrOfInt(import->Gauge1->maximum()) +
                    " of " + StrOfInt(import->Gauge1->minimum()));
  };
  User().In("FormMain").Then([&](QDialog *f) {
    User().In("FormImpKKV").Then([&](QDialog *d) {
      import = static_cast<TFormImpKKV *>(d);
      seen();
      ASSERT_TRUE(DedUzavMake(Installed.YearFolder("Vesk10", "2017") + "DedUzav.LXB", {}));
      ASSERT_TRUE(PersonnelMainMake(Installed.YearFolder("Ordel", "2017") + "Main.LXB", {}));
      User().In("Сообщение").Answer(mrCancel);
      ClickButton(d, "BitBtnGo");
      seen();
      ProductsMake(Installed);
      BoxesOfARun([&] { seen(); }, [] {});
      ClickButton(d, "BitBtnGo");
      seen();
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnImport");
    User().In("Внимание!").Answer(mrCancel);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(gauge, (std::vector<std::string>{"0/1 of 0", "0/1 of 0", "1/2 of 0", "2/2 of 0"}));
}

// While a run holds "Закрыть" disabled, neither Escape nor the title bar's close ends the
// dialog: it stays over the run's boxes until the run is over, and closes afterwards.
TEST_F(ImportWindowTest, ARunCannotBeClosedHalfway) {
  ProductsMake(Installed);
  std::vector<std::string> shown;
  TFormImpKKV *import = nullptr;
  User().In("FormMain").Then([&](QDialog *f) {
    User().In("FormImpKKV").Then([&](QDialog *d) {
      import = static_cast<TFormImpKKV *>(d);
      BoxesOfARun(
          [&] {
            QTest::keyClick(import, Qt::Key_Escape);
            import->close();
          },
          [&] { shown.push_back(import->isVisible() ? "run: shown" : "run: gone"); });
      ClickButton(d, "BitBtnGo");
      QTest::keyClick(import, Qt::Key_Escape);
      // Read here: the dialog is gone once the import button's click returns.
      shown.push_back(import->isVisible() ? "after: shown" : "after: gone");
    });
    ClickButton(f, "BitBtnImport");
    User().In("Внимание!").Answer(mrCancel);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute());
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"run: shown", "after: gone"}));
}

// Over a year the eleven month lists of a person paid seven-digit sums show each month's value
// whole at the dialog's own width, and the person's fifteen personnel lines show whole too: the
// lists are disabled, so a line below their bottom could not be scrolled to.
TEST_F(ImportWindowTest, MonthListsAndPersonnelLinesShowWhole) {
  ASSERT_TRUE(
      DedUzavMake(Installed.YearFolder("Vesk10", "2017") + "DedUzav.LXB",
                  {{"1", "01", {{"ИТ", std::vector<std::string>(12, "9999999.99")}}, {}, {}}}));
  ASSERT_TRUE(PersonnelMainMake(Installed.YearFolder("Ordel", "2017") + "Main.LXB",
                                {{{"К", "1"}, {"ФФ", "Петров"}, {"С1", "20160101"}}}));
  // The special database's choice takes its room at the top.
  ASSERT_TRUE(ChDirMake(Installed.Tolm + "_ChDir_._OK", {"LxBase=" + Special.Root}));
  std::string cuts;
  int lines = 0;
  TFormImpKKV *import = nullptr;
  User().In("FormMain").Then([&](QDialog *f) {
    User()
        .In("FormImpKKV")
        .Then([&](QDialog *d) {
          import = static_cast<TFormImpKKV *>(d);
          ClickButton(d, "BitBtnGo");
        })
        .In("Вопрос")
        .Then([&](QDialog *q) {
          std::vector<QListWidget *> lists = import->MonthLists;
          lists.push_back(import->ListBoxOrdel);
          for (QListWidget *l : lists) {
            const int margin =
                l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
            for (int i = 0; i < l->count(); ++i, ++lines) {
              const QString text = l->item(i)->text();
              if (l->fontMetrics().horizontalAdvance(text) + 2 * margin > l->viewport()->width() ||
                  l->visualItemRect(l->item(i)).bottom() >= l->viewport()->height() ||
                  l->visualItemRect(l->item(i)).right() >= l->viewport()->width())
                cuts += QtToCp(l->objectName() + QStringLiteral(": ") + text) + "\n";
            }
          }
          q->done(mrNo);
        })
        .In("Сообщение")
        .Answer(mrOK)
        .In("Внимание")
        .Answer(mrOK);
    ClickButton(f, "BitBtnImport");
    User().In("Внимание!").Answer(mrCancel); // the changes are given up
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute("34"));
  EXPECT_EQ(lines, 12 * 11 + 15);
  EXPECT_EQ(cuts, "");
}

// The hidden choice between all cards and one on request: "on request" opens the card's code
// on the window's colour, "all" shuts it off in scroll-bar grey; each empties it.
TEST_F(ImportWindowTest, TheHiddenCardChoiceOpensAndShutsTheCardCode) {
  TFormImpKKV dialog(TestHost().GlobalsAs<THeadVar>());
  const auto base = [&] { return dialog.EditKod->palette().color(QPalette::Base); };
  TextSet(dialog.EditKod, "17");
  emit dialog.RadioButton2->clicked(true);
  EXPECT_TRUE(dialog.EditKod->isEnabled());
  EXPECT_EQ(base(), LxStandardColour(dialog.EditKod, QPalette::Base));
  EXPECT_EQ(TextOf(dialog.EditKod), "");
  TextSet(dialog.EditKod, "17");
  emit dialog.RadioButton1->clicked(true);
  EXPECT_FALSE(dialog.EditKod->isEnabled());
  EXPECT_EQ(base(), QColor(0xC8, 0xC8, 0xC8));
  EXPECT_EQ(TextOf(dialog.EditKod), "");
  // Neither is shown, and every run takes all cards.
  EXPECT_FALSE(dialog.RadioButton1->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.RadioButton2->isVisibleTo(&dialog));
}

} // namespace
} // namespace insurancecontrib17a
