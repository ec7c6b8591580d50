// The SZV-STAZH plug-in opened through Execute as the register opens it, over the real
// organisations catalogue and the periods module's stand-in: a new report with its manager
// from the card, a person with two periods entered in the module's window, saved and read
// back with the manager typed; without the periods module the window opens silently and
// adding a person only shows the module's box.
#include "forms/pfr-records/common/szv/tests/MonthlyRecordsFixture.h"
#include "testkit/ScrollFocus.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace monthlyrecordstest;

const char *const Editor = "FormSmallRaschet";
const char *const PeriodWindow = "FormPeriod";

// The colours inside the image column of a list's first row: more than the row's own where a
// picture is drawn.
size_t PictureColours(const QImage &Shot) {
  std::set<QRgb> seen;
  for (int y = 3; y < 13; ++y)
    for (int x = 3; x < 13; ++x)
      seen.insert(Shot.pixel(x, y));
  return seen.size();
}

class ServiceRecordsWindowTest : public MonthlyRecordsWindowTest {
protected:
  void PeriodsModuleAdd() {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
  }
  std::string Manager() {
    const std::string ref = Insurer();
    CardFieldsSet(ref, {{"ДД", "Директор"}, {"ДФ", "Сидоров"}, {"ДИ", "Петр"}, {"ДО", "Ильич"}});
    return ref;
  }
};

TEST_F(ServiceRecordsWindowTest, APersonWithTwoPeriodsAndTheTypedManagerSavedAndReadBack) {
  PeriodsModuleAdd();
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    seen["caption"] = QtToCp(f->windowTitle());
    for (const char *name : {"EditBossJob", "EditBossName", "EditBossName1", "EditBossName2"})
      seen[name] = Text(f, name);
    seen["period"] = Item(f, "ComboBoxPeriod");
    seen["form"] = Item(f, "ComboBoxTipForm");
    seen["szvs form"] = Item(f, "ComboBoxR2TipForm");
    TypeInto(f, "EditBossJob", "Генеральный директор");
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    seen["count"] = Text(f, "EditSTJD");
    ClickButton(f, "BitBtnOK");
  });
  User().In(Editor).Then([&](QDialog *e) {
    seen["inn field"] = e->findChild<QWidget *>(QStringLiteral("EditINN")) ? "yes" : "no";
    TypeInto(e, "EditF", "Иванов");
    TypeInto(e, "EditI", "Иван");
    TypeInto(e, "EditO", "Иванович");
    TypeInto(e, "EditSNILS", "112-233-445 95");
    ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
    ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
    ClickButton(e, "BitBtnOK");
  });
  User()
      .In(PeriodWindow)
      .Then([&](QDialog *p) {
        seen["first start"] = Text(p, "EditStart");
        seen["reporting"] = LabelText(p, "LabelPeriod");
        TypeInto(p, "EditFinish", "31.03.2017");
        ClickButton(p, "BitBtnOK");
      })
      .In(PeriodWindow)
      .Then([&](QDialog *p) {
        seen["second start"] = Text(p, "EditStart");
        seen["second finish"] = Text(p, "EditFinish");
        TypeInto(p, "EditStart", "15.03.2017");
        TypeInto(p, "EditTer", "РКС");
        ClickButton(p, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&](QDialog *d) {
        seen["overlap"] = LabelText(d, "Label1");
        d->done(mrCancel); // "Оставить так"
      });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(seen["caption"], "ПФР СЗВ-СТАЖ (2017) (Версия 2018.02.14)");
  EXPECT_EQ(seen["EditBossJob"], "Директор");
  EXPECT_EQ(seen["EditBossName"], "Сидоров");
  EXPECT_EQ(seen["EditBossName2"], "Ильич");
  EXPECT_EQ(seen["period"], "0 - год");
  EXPECT_EQ(seen["form"], "0 - Исходная");
  EXPECT_EQ(seen["szvs form"], "0 - исходная");
  EXPECT_EQ(seen["inn field"], "no");
  EXPECT_EQ(seen["first start"], "01.01.2017");
  EXPECT_EQ(seen["reporting"], "Отчетный период с 01.01.2017");
  EXPECT_EQ(seen["second start"], "01.04.2017");
  EXPECT_EQ(seen["second finish"], "");
  EXPECT_EQ(seen["overlap"], "\nНачальная дата стажа (15.03.2017)\nпринадлежит периоду другого "
                             "стажа\n(01.01.2017-31.03.2017)\n");
  EXPECT_EQ(seen["count"], "1");
  EXPECT_EQ(values[dvStatus], "0");
  EXPECT_EQ(values[dvPeriod], "0");
  auto card = MainCard();
  for (const auto &[key, value] :
       std::map<std::string, std::string>{{"TipForm", "0"},
                                          {"Period", "0"},
                                          {"R2TipForm", "0"},
                                          {"СТЖД", "1"},
                                          {"РДЛЖ", "Генеральный директор"},
                                          {"РФАМ", "Сидоров"},
                                          {"РОТЧ", "Ильич"},
                                          {"R2_СНИЛС", "112-233-445 95"}})
    EXPECT_EQ(card[key], value) << key;
  EXPECT_EQ(card.count("R2_ИНН"), 0u);
  EXPECT_EQ(card["R2_qStag"], "\r\tStart\t20170101\tFinish\t20170331\r\tStart\t20170315\tTer\tРКС");

  // Read back: the typed manager, the count and the periods are the stored ones.
  CardFieldsSet(values[dvFirm], {{"ДД", "Бухгалтер"}});
  User().In(Window).Then([&](QDialog *f) {
    seen["again job"] = Text(f, "EditBossJob");
    seen["again count"] = Text(f, "EditSTJD");
    static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))->setCurrentIndex(2);
    auto *list = static_cast<QAbstractScrollArea *>(
        ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 6));
    ClickButton(f, "PanelPersonsLxMasterBitBtnEdit");
    ClickButton(f, "BitBtnCancel");
  });
  User().In(Editor).Then([&](QDialog *e) {
    seen["again surname"] = Text(e, "EditF");
    ClickButton(e, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(seen["again job"], "Генеральный директор");
  EXPECT_EQ(seen["again count"], "1");
  EXPECT_EQ(seen["again surname"], "Иванов");
}

// The manager as the card gives it at the opening: a legal entity's head, never its sender; a
// person insurer's sender, else the card's own name, with the entrepreneur's position where the
// card has none.
TEST_F(ServiceRecordsWindowTest, TheManagerComesFromTheCardByTheInsurerType) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  using TFields = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::pair<TFields, std::vector<std::string>>> cases = {
      {{{"ДД", "Директор"}, {"ДФ", "Сидоров"}, {"ДИ", "Петр"}, {"ОД", "Отправитель"}},
       {"Директор", "Сидоров", "Петр", ""}},
      {{{"Тип", "1"}, {"ФФ", "Козлов"}, {"ФИ", "Иван"}, {"ФО", "Ильич"}, {"ДД", "Директор"}},
       {"Индивидуальный предприниматель", "Козлов", "Иван", "Ильич"}},
      {{{"Тип", "1"}, {"ОД", "Глава КФХ"}, {"ОИ", "Анна"}, {"ФФ", "Козлов"}},
       {"Глава КФХ", "", "Анна", ""}},
      // A type that no item has leaves the type unchosen: the manager is an organisation's.
      {{{"Тип", "7"}, {"ДД", "Директор"}, {"ДФ", "Сидоров"}, {"ДИ", "Петр"}, {"ФФ", "Козлов"}},
       {"Директор", "Сидоров", "Петр", ""}},
  };
  for (const auto &[fields, manager] : cases) {
    const std::string ref = Insurer();
    CardFieldsSet(ref, fields);
    TDocValues values = {"СЗВ-СТАЖ", ref, "2017", "0", "0", "20180115", ""};
    std::vector<std::string> seen;
    User().In(Window).Then([&](QDialog *f) {
      for (const char *name : {"EditBossJob", "EditBossName", "EditBossName1", "EditBossName2"})
        seen.push_back(Text(f, name));
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(seen, manager) << manager[0];
  }
}

TEST_F(ServiceRecordsWindowTest, WithoutThePeriodsModuleAddAndEditShowItsBoxOnly) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    seen["before"] = Text(f, "EditSTJD");
    // Space with no person to edit takes the module as the edit does, and still sets the
    // count from the list.
    static_cast<QLineEdit *>(ChildNamed(f, "EditSTJD"))->setText(QStringLiteral("7"));
    User().In("Внимание!").Then([&](QDialog *d) {
      seen["space box"] = LabelText(d, "Label1");
      d->done(mrCancel);
    });
    QTest::keyClick(ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"), Qt::Key_Space);
    seen["space"] = Text(f, "EditSTJD");
    User().In("Внимание!").Then([&](QDialog *d) {
      seen["box"] = LabelText(d, "Label1");
      d->done(mrCancel);
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    seen["after"] = Text(f, "EditSTJD");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(seen["before"], "");
  const std::string missing =
      "\nВыполнение невозможно!\nНеобходим модуль "
      "\"ServicePeriods08a.dll\".\n\nОбратитесь к обслуживающему персоналу.\n";
  EXPECT_EQ(seen["space box"], missing);
  EXPECT_EQ(seen["box"], missing);
  EXPECT_EQ(seen["space"], "0");
  EXPECT_EQ(seen["after"], "0");
}

// Typing into a manager field or the ODV-1 count marks the report, so closing asks; the
// pension form type stops the save's check; the next period is not offered.
TEST_F(ServiceRecordsWindowTest, TypingMarksTheReportAndThePensionFormIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<std::string, std::string> seen;
  for (const char *field : {"EditBossName1", "EditSTJD"}) {
    User()
        .In(Window)
        .Then([&, field](QDialog *f) {
          static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))
              ->setCurrentIndex(std::string(field) == "EditSTJD" ? 1 : 0);
          SaveScreenshot(f, std::string("szvs-") + field);
          QTest::keyClicks(ChildNamed(f, field), QStringLiteral("1"));
          ClickButton(f, "BitBtnCancel");
          seen[field] = f->isVisible() ? "stayed" : "closed";
          ClickButton(f, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK) // "Вернуться"
        .In("Внимание!")
        .Answer(mrCancel); // "Отменить"
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(seen[field], "stayed") << field;
  }
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        seen["next"] = ChildNamed(f, "BitBtnNext")->isVisibleTo(f) ? "shown" : "hidden";
        auto *type = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR2TipForm"));
        type->setCurrentIndex(2);
        ClickButton(f, "BitBtnPrint");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        seen["pension"] = LabelText(d, "Label1");
        d->done(mrOK);
      });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(seen["pension"], "\nВ реквизите \"Тип формы\" СЗВ-СТАЖ\nуказано \"Назначение "
                             "пенсии\".\n\nФОРМА НАХОДИТСЯ В РАЗРАБОТКЕ!\n");
  EXPECT_EQ(seen["next"], "hidden");
  EXPECT_FALSE(OsFileExists(Doc + "SZVS.RTF"));

  std::string version, list = "x";
  Form.ProcBufCall("VersionYYYYMMDD", version, 1023);
  EXPECT_EQ(version, "20180214");
  EXPECT_FALSE(Form.VeveChangePossible("ServiceRecords17a", ";", list));
  EXPECT_EQ(list, "x");
  EXPECT_FALSE(Form.VeveChange("ServiceRecords17a", "ServiceRecords17a"));
}

// A check that fails leaves the fields of the later checks as typed: each field is trimmed by
// its own check, which runs only while the earlier ones passed.
TEST_F(ServiceRecordsWindowTest, AFailingCheckLeavesTheLaterFieldsAsTyped) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    static_cast<QLineEdit *>(ChildNamed(f, "EditPFR"))->setText(QString());
    static_cast<QLineEdit *>(ChildNamed(f, "EditNameK"))->setText(QStringLiteral(" Ромашка "));
    static_cast<QLineEdit *>(ChildNamed(f, "EditBossJob"))->setText(QStringLiteral(" Директор "));
    User().In("Внимание").Then([&](QDialog *d) {
      seen["box"] = LabelText(d, "Label1");
      d->done(mrOK);
    });
    ClickButton(f, "BitBtnPrint");
    seen["name"] = Text(f, "EditNameK");
    seen["position"] = Text(f, "EditBossJob");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(seen["box"], "\nНе указан \"Код ПФР\"!\n");
  EXPECT_EQ(seen["name"], " Ромашка ");
  EXPECT_EQ(seen["position"], " Директор ");
  EXPECT_FALSE(OsFileExists(Doc + "SZVS.RTF"));
}

// The three pages and the person editor: every caption has the room of its text at the
// window's opening size.
TEST_F(ServiceRecordsWindowTest, EveryCaptionFitsAtTheOpeningSize) {
  PeriodsModuleAdd();
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<std::string, std::vector<std::string>> cut;
  User().In(Window).Then([&](QDialog *f) {
    auto *pages = static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"));
    for (int k = 0; k < pages->count(); ++k) {
      pages->setCurrentIndex(k);
      QApplication::processEvents();
      cut[QtToCp(pages->tabText(k))] = CutTexts(f);
    }
    TScriptedUser::Get().In(Editor).Then([&cut](QDialog *e) {
      cut["editor"] = CutTexts(e);
      ClickButton(e, "BitBtnCancel");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(cut.size(), 4u);
  for (const auto &[page, texts] : cut)
    EXPECT_EQ(texts, std::vector<std::string>()) << page;
}

TEST_F(ServiceRecordsWindowTest, TheServiceCaptionStandsBesideTheRefreshButton) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  bool seen = false;
  User().In(Window).Then([&](QDialog *f) {
    ServiceCaptionBesideRefresh(f);
    seen = true;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_TRUE(seen);
}

// The person editor's periods list: the heads of its two reason columns read whole, so that
// the two can be told apart.
TEST_F(ServiceRecordsWindowTest, ThePeriodListHeadsBothReasonsWhole) {
  PeriodsModuleAdd();
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::map<int, int> room; // the section: its width less its head's
  User().In(Window).Then([&](QDialog *f) {
    TScriptedUser::Get().In(Editor).Then([&room](QDialog *e) {
      QApplication::processEvents();
      auto *panel = static_cast<QWidget *>(ChildNamed(e, "PanelPeriods"));
      auto *head = panel->findChildren<QHeaderView *>().value(0);
      ASSERT_NE(head, nullptr);
      const std::map<int, const char *> heads = {{5, "Основание исчисления страхового стажа"},
                                                 {7, "Основание досрочного назначения пенсии"}};
      for (const auto &[section, text] : heads)
        room[section] =
            head->sectionSize(section) - head->fontMetrics().horizontalAdvance(CpToQt(text));
      ClickButton(e, "BitBtnCancel");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  ASSERT_EQ(room.size(), 2u);
  for (const auto &[section, left] : room)
    EXPECT_GE(left, 0) << section;
}

// The persons are sorted by surname, first name, patronymic and SNILS, not by what " Стаж "
// shows; both lists draw their rows' card picture, the persons' buttons theirs; Tab goes down
// the person editor from the SNILS to the periods.
TEST_F(ServiceRecordsWindowTest, PersonsSortWithoutTheirPeriodsAndTheListsDrawTheirPictures) {
  PeriodsModuleAdd();
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  size_t personColours = 0, periodColours = 0;
  std::set<std::string> bare;
  std::string tabAfterSnils;
  // A person alike the first but for the periods, added after it.
  auto person = [this](int Periods) {
    User().In(Editor).Then([Periods](QDialog *e) {
      TypeInto(e, "EditF", "Иванов");
      TypeInto(e, "EditI", "Иван");
      TypeInto(e, "EditO", "Иванович");
      TypeInto(e, "EditSNILS", "112-233-445 95");
      for (int k = 0; k < Periods; ++k)
        ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
      ClickButton(e, "BitBtnOK");
    });
  };
  User().In(Window).Then([&](QDialog *f) {
    person(2); // "Несколько записей..."
    User().In(PeriodWindow).Then([](QDialog *p) {
      TypeInto(p, "EditFinish", "31.03.2017");
      ClickButton(p, "BitBtnOK");
    });
    User().In(PeriodWindow).Then([](QDialog *p) { ClickButton(p, "BitBtnOK"); });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    person(1); // "01.03.2017-<Открыт> Особый"
    User().In(PeriodWindow).Then([](QDialog *p) {
      TypeInto(p, "EditStart", "01.03.2017");
      TypeInto(p, "EditTer", "РКС");
      ClickButton(p, "BitBtnOK");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");

    static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))->setCurrentIndex(2);
    QApplication::processEvents();
    auto *list = static_cast<QAbstractScrollArea *>(
        ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"));
    personColours = PictureColours(list->viewport()->grab().toImage());
    for (const char *name : {"PanelPersonsLxMasterBitBtnAdd", "PanelPersonsLxMasterBitBtnEdit",
                             "PanelPersonsLxMasterBitBtnDel"})
      if (static_cast<QPushButton *>(ChildNamed(f, name))->icon().isNull())
        bare.insert(name);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 6));
    User().In(Editor).Then([&](QDialog *e) {
      QApplication::processEvents();
      auto *periods = static_cast<QAbstractScrollArea *>(
          ChildNamed(e, "PanelPeriodsLxMasterPanelMainLxColLiListBox"));
      periodColours = PictureColours(periods->viewport()->grab().toImage());
      tabAfterSnils = WindowDump(e).TabNext("EditSNILS");
      ClickButton(e, "BitBtnCancel");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnEdit");
    User().In("Внимание! Ошибки!").Answer(mrOK); // the repeated SNILS
    User().In("Внимание").Answer(mrCancel);      // "Сохранить" all the same
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R2_qStag"),
            (std::vector<std::string>{"\r\tStart\t20170101\tFinish\t20170331\r\tStart\t20170401",
                                      "\r\tStart\t20170301\tTer\tРКС"}));
  EXPECT_GT(personColours, 2u) << "the person's card picture";
  EXPECT_GT(periodColours, 2u) << "the period's card picture";
  EXPECT_EQ(bare, std::set<std::string>());
  EXPECT_EQ(tabAfterSnils, "PanelPeriodsLxMasterPanelMainLxColLiListBox");
}

// A person without periods keeps an empty periods text (one blank, as every empty row value) in
// step with the others' names, and the report read back pairs each person with his own periods.
// The ODV-1 count as typed is kept and shown again at the opening; deleting a person sets it anew.
TEST_F(ServiceRecordsWindowTest, APersonWithoutPeriodsStoresAnEmptyPeriodsText) {
  PeriodsModuleAdd();
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  auto person = [this](const char *Surname, const char *Snils, int Periods) {
    User().In(Editor).Then([=](QDialog *e) {
      TypeInto(e, "EditF", Surname);
      TypeInto(e, "EditI", "Иван");
      TypeInto(e, "EditO", "Иванович");
      TypeInto(e, "EditSNILS", Snils);
      for (int k = 0; k < Periods; ++k)
        ClickButton(e, "PanelPeriodsLxMasterBitBtnAdd");
      ClickButton(e, "BitBtnOK");
    });
  };
  User().In(Window).Then([&](QDialog *f) {
    person("Борисов", "112-233-445 95", 1);
    User().In(PeriodWindow).Then([](QDialog *p) { ClickButton(p, "BitBtnOK"); });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    person("Агеев", "123-456-789 64", 0);
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    TypeInto(f, "EditSTJD", "12");
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  const std::string card = Doc + "Main.LXB";
  const auto stored = [&card] {
    return std::make_tuple(FixtureCardItems(card, "Основные", "R2_И0"),
                           FixtureCardItems(card, "Основные", "R2_qStag"),
                           FixtureCardItems(card, "Основные", "СТЖД"));
  };
  EXPECT_EQ(stored(), std::make_tuple(std::vector<std::string>{"Агеев", "Борисов"},
                                      std::vector<std::string>{" ", "\r\tStart\t20170101"},
                                      std::vector<std::string>{"12"}));

  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    seen["opened"] = Text(f, "EditSTJD");
    static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))->setCurrentIndex(2);
    auto *list = static_cast<QAbstractScrollArea *>(
        ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 6)); // "Агеев"
    User().In("Внимание!").Answer(mrOK);                                    // "Удалить"
    ClickButton(f, "PanelPersonsLxMasterBitBtnDel");
    seen["deleted"] = Text(f, "EditSTJD");
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(seen["opened"], "12");
  EXPECT_EQ(seen["deleted"], "1");
  EXPECT_EQ(stored(), std::make_tuple(std::vector<std::string>{"Борисов"},
                                      std::vector<std::string>{"\r\tStart\t20170101"},
                                      std::vector<std::string>{"1"}));
}

// The window opens in a control of its own, and Tab never stops on the scroll area around the
// ODV-1 page's fields.
TEST_F(ServiceRecordsWindowTest, NoScrollAreaTakesTheFocus) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  std::vector<std::string> stops = {"not opened"};
  User().In(Window).Then([&](QDialog *f) {
    stops = ScrollFocusStops(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(stops, std::vector<std::string>{});
}

// The plug-in runs the SZV-M road: a record file that cannot be used is framed by the report's
// log lines as there.
TEST_F(ServiceRecordsWindowTest, AnUnusableRecordFileIsLoggedAsInSzvM) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  UnusableRecordFileLogged("ServiceRecords17a",
                           {"СЗВ-СТАЖ", Insurer(), "2017", "0", "0", "20180115", ""});
}

} // namespace

// The window opens at 800 x 580, its bottom bar as SZV-M's ("Отменить" 4 pixels from the right
// edge, "Сохранить" 4 pixels left of it), and shrinks to 600 x 400 although its title page, with
// the manager's rows, is taller: the title's fields scroll, and Tab brings the last one into view.
TEST_F(ServiceRecordsWindowTest, TheWindowOpensAt800By580AndShrinksTo600By400) {
  ASSERT_NO_FATAL_FAILURE(Load("ServiceRecords17a"));
  TDocValues values = {"СЗВ-СТАЖ", Manager(), "2017", "0", "0", "20180115", ""};
  TOpenedSizes sizes;
  User().In(Window).Then([&](QDialog *f) {
    sizes = OpenedSizes(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(sizes.Opened, QSize(800, 580));
  EXPECT_EQ(sizes.Least, QSize(600, 400));
  EXPECT_TRUE(sizes.LastFieldSeen);
  EXPECT_EQ(sizes.CancelFromRight, 4);
  EXPECT_EQ(sizes.OkToCancel, 4);
}
