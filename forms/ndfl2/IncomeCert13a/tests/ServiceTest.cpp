// The exchange data file of the 2013 form loaded into an open report through the list's
// Сервис menu: the log names each certificate as it came, with its new and its old code.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/tests/ExchangeFileLoad.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

class ServiceTest : public TDocumentFixture {};

// Each piece of a line is trimmed where it meets the next, so a blank a stored name ends with
// stays between it and the next piece; empty names leave no blank behind.
TEST_F(ServiceTest, TheLoadsLineJoinsTheCardAsItHoldsIt) {
  const std::string exchange = Tmp / "NDFL2._nd";
  RecordsAppend(exchange, {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Ставки"}},
                           {{"К", "3"},
                            {"ФН", "1"},
                            {"ФTN", "7"},
                            {"ФФ", "Аксенов "},
                            {"ФИ", "Иван"},
                            {"ФО", "Иванович "}},
                           {{"К", "5"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  const std::string log = LogOfRun(NewValues(), 0, [&exchange](TScriptedUser &U) {
    U.In("FormP050").Then([](QDialog *l) {
      l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
      ClickButton(l, "BitBtnCancel");
    });
    ndfl2::ExchangeFileLoadAnswered(U, exchange);
  });
  for (const char *line : {"    (1) Аксенов  Иван Иванович  (TN=7) К=(0) Старый=(3)",
                           "    (2) Борисов (TN=) К=(1) Старый=(5)"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "0")["ФО"], "Иванович ");
}

// Both dialogs open in the Temp folder beside the log's, on "NDFL2._nd" under the exchange
// file's filter; the save replaces a file without asking. Cancelled, each logs so.
TEST_F(ServiceTest, BothDialogsStartAtTheExchangeFile) {
  std::filesystem::create_directories(Tmp / "Temp");
  struct TSeen {
    std::string Title, Folder, Name, Filter, Suffix;
    QStringList Filters;
    bool Asks = true;
  } save, load;
  const auto seen = [this](TSeen &S) {
    return [this, &S](QDialog *d) {
      auto *dialog = static_cast<QFileDialog *>(d);
      S.Title = QtToCp(dialog->windowTitle());
      S.Folder = QtToCp(dialog->directory().canonicalPath());
      S.Name = QtToCp(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
      S.Filters = dialog->nameFilters();
      S.Filter = QtToCp(dialog->selectedNameFilter());
      S.Suffix = QtToCp(dialog->defaultSuffix());
      S.Asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      d->reject();
    };
  };
  const std::string log = LogOfRun(NewValues(), 0, [&](TScriptedUser &U) {
    U.In("FormP050")
        .Then([](QDialog *l) {
          l->findChild<QAction *>(QStringLiteral("MenuServiceSave"))->trigger();
          l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
          ClickButton(l, "BitBtnCancel");
        })
        .In("SaveDialog1")
        .Then(seen(save))
        .In("OpenDialog1")
        .Then(seen(load));
  });
  EXPECT_EQ(save.Title, "Выгрузить файл данных");
  EXPECT_EQ(load.Title, "Загрузить файл данных");
  EXPECT_FALSE(save.Asks) << "a file of the name is replaced without a question";
  for (const TSeen *s : {&save, &load}) {
    SCOPED_TRACE(s->Title);
    EXPECT_EQ(s->Name, "NDFL2._nd");
    EXPECT_EQ(s->Suffix, "_nd");
    EXPECT_EQ(s->Folder, std::filesystem::canonical(Tmp / "Temp").string());
    ASSERT_EQ(s->Filters.size(), 2);
    EXPECT_EQ(s->Filter.rfind("Выгруженный файл данных", 0), 0u) << "the first entry chosen";
    EXPECT_EQ(QtToCp(s->Filters[0]).rfind("Выгруженный файл данных (*._nd)", 0), 0u);
    EXPECT_EQ(QtToCp(s->Filters[1]).rfind("Все файлы (*.*)", 0), 0u);
  }
  for (const char *line : {"  Выгрузка файла данных...", "  Выгрузка файла данных ОТМЕНЕНА",
                           "  Загрузка файла данных...", "  Загрузка файла данных ОТМЕНЕНА"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

// The open report's own People.LXB chosen as the source cannot be held twice: after the record
// layer's box nothing is added and the failure box names the file; a file of its system record
// alone loads nothing and reports success.
TEST_F(ServiceTest, TheReportsOwnFileFailsAnEmptyOneLoadsNothing) {
  const std::string people = Job + "People.LXB";
  RecordsAppend(people, {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Ставки"}},
                         {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Аксенов"}}});
  const std::string empty = Tmp / "Empty._nd";
  RecordsAppend(empty, {{{"К", "Код"}, {"ФН", "Номер справки"}, {"СтавКол", "Ставки"}}});
  std::string failed, done;
  const auto text = [](std::string &Into) {
    return [&Into](QDialog *d) {
      Into = QtToCp(d->findChild<QLabel *>(QStringLiteral("Label1"))->text());
      std::replace(Into.begin(), Into.end(), '\n', '\r');
      d->done(mrCancel);
    };
  };
  const auto chosen = [](const std::string &File) {
    return [File](QDialog *f) {
      static_cast<QFileDialog *>(f)->selectFile(CpToQt(File));
      f->accept();
    };
  };
  const std::string log = LogOfRun(NewValues(), 0, [&](TScriptedUser &U) {
    U.In("FormP050")
        .Then([](QDialog *l) {
          l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
          l->findChild<QAction *>(QStringLiteral("MenuServiceLoad"))->trigger();
          ClickButton(l, "BitBtnCancel");
        })
        .In("OpenDialog1")
        .Then(chosen(people))
        .In("LxBase - Сообщение") // the record layer's own word on the held file
        .Answer(mrAbort)
        .In("Сообщение")
        .Then(text(failed))
        .In("OpenDialog1")
        .Then(chosen(empty))
        .In("Сообщение")
        .Then(text(done))
        .In("Внимание!")
        .Answer(mrCancel);
  });
  EXPECT_EQ(failed.rfind("\rФайл данных НЕ загружен!\r\r\"", 0), 0u) << failed;
  EXPECT_EQ(done.rfind("\rФайл данных загружен успешно.\r\r\"", 0), 0u) << done;
  for (const std::string &line :
       {"   файл \"" + people + "\" НЕ загружен", "   файл \"" + empty + "\" загружен",
        "   файл \"" + empty + "\" НЕ УДАЛЕН"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(RecordsDump(people).size(), 1u) << "nothing added";
}

// Zeroing clears its progress label before it tells the outcome.
TEST_F(ServiceTest, ZeroingClearsItsProgressBeforeTheOutcome) {
  RecordsAppend(Job + "People.LXB",
                {{{"К", "Код"}},
                 {{"К", "1"}, {"ФН", "1"}, {"СтавКол", "1"}, {"0_УУ", "10.00"}},
                 {{"К", "2"}, {"ФН", "2"}, {"СтавКол", "1"}, {"0_УУ", "20.00"}}});
  std::string atTheOutcome = "none";
  const auto label = [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("FormP050"))
        return w->findChild<QLabel *>(QStringLiteral("LabelProgress"));
    return static_cast<QLabel *>(nullptr);
  };
  LogOfRun(NewValues(), 0, [&](TScriptedUser &U) {
    U.In("FormP050")
        .Then([](QDialog *l) {
          ClickButton(l, "BitBtnZero");
          ClickButton(l, "BitBtnCancel");
        })
        .In("Внимание")
        .Answer(mrOK)
        .In("Сообщение")
        .Then([&](QDialog *d) {
          atTheOutcome = QtToCp(label()->text());
          d->done(mrOK);
        });
  });
  EXPECT_EQ(atTheOutcome, "");
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "2")["0_УУ"], "") << "zeroed";
}

} // namespace
} // namespace incomecert13a
