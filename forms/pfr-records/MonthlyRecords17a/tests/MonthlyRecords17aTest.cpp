// The SZV-M plug-ins opened through Execute as the register opens them, over the real
// organisations catalogue: a new document filled from the card, its card of Main.LXB read
// back, the values given back to the register, the modified mark, a save that fails, the
// kinds each edition converts.
#include "forms/common/tests/ModulesOrder.h"
#include "forms/pfr-records/common/szv/tests/MonthlyRecordsFixture.h"
#include "forms/pfr/common/EdPfr.h"
#include "framework/storage/LxCheck.h"
#include "framework/ui/LxColLi.h"
#include "testkit/WindowFit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <set>

namespace {

using namespace monthlyrecordstest;

// The address directory is bound before the catalogue and let go after it.
TEST_F(MonthlyRecordsWindowTest, AddressDirectoryAroundTheCatalogue) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "2", "20170610", "17"};
  User().In(Window).Then([](QDialog *f) { ClickButton(f, "BitBtnCancel"); });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(kittest::ModuleStepsOf(LogText(), "MonthlyRecords17a: "),
            kittest::OutsideAroundCatalogue({"AddrDir08a.dll"}));
}

TEST_F(MonthlyRecordsWindowTest, ANewDocumentFromTheCardSavedAndGivenBack) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  const std::string ref = Insurer();
  TDocValues values = {"СЗВ-М", ref, "2017", "05", "2", "20170610", "17"};
  std::map<std::string, std::string> shown;
  std::string claim;
  User().In(Window).Then([&](QDialog *f) {
    claim = Counter(ref, "В");
    shown["caption"] = QtToCp(f->windowTitle());
    for (const char *name : {"EditFirm", "EditNumPFR", "EditPFR", "EditNameK", "EditINN", "EditKPP",
                             "EditYear", "EditDate", "EditTime", "EditGUID"})
      shown[name] = Text(f, name);
    for (const char *name : {"ComboBoxType", "ComboBoxPeriod", "ComboBoxTipForm"})
      shown[name] = Item(f, name);
    PersonAdd(f, {"-Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"});
    PersonAdd(f, {"Сидорова", "Анна", "Ивановна", "123-456-789 64", "770123456703"});
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(claim, "1");
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_EQ(shown["caption"], "ПФР СЗВ-М (2016) (Версия 2018.06.20)");
  EXPECT_EQ(shown["EditFirm"], "ООО \"Ромашка\"");
  EXPECT_EQ(shown["EditNumPFR"], "087-001-123456");
  EXPECT_EQ(shown["EditPFR"], "087001");
  EXPECT_EQ(shown["EditINN"], "7707083893");
  EXPECT_EQ(shown["EditKPP"], "770101001");
  EXPECT_EQ(shown["ComboBoxType"], "1 - Юридическое лицо");
  EXPECT_EQ(shown["ComboBoxPeriod"], "05 - май");
  EXPECT_EQ(shown["ComboBoxTipForm"], "2 - Дополняющая");
  EXPECT_EQ(shown["EditYear"], "2017");
  EXPECT_EQ(shown["EditDate"], "10.06.2017");
  EXPECT_EQ(shown["EditTime"].size(), 8u);
  EXPECT_EQ(shown["EditGUID"].size(), 36u);

  // Back to the register: the form type in the status, no number.
  EXPECT_EQ(values[dvStatus], "2");
  EXPECT_EQ(values[dvPeriod], "05");
  EXPECT_EQ(values[dvNumber], "");
  EXPECT_EQ(values[dvDate], "20170610");
  auto card = MainCard();
  for (const auto &[key, value] : std::map<std::string, std::string>{{"NumPFR", "087-001-123456"},
                                                                     {"PFR", "087001"},
                                                                     {"Type", "1"},
                                                                     {"INN", "7707083893"},
                                                                     {"KPP", "770101001"},
                                                                     {"Year", "2017"},
                                                                     {"Period", "05"},
                                                                     {"TipForm", "2"},
                                                                     {"Date", "20170610"}})
    EXPECT_EQ(card[key], value) << key;
  EXPECT_EQ(card["GUID"], shown["EditGUID"]);
  EXPECT_EQ(Items("R2_И0"), (std::set<std::string>{"-Петров", "Сидорова"}))
      << "the list keeps the surname's mark";
  // The other products' folders are only looked up.
  EXPECT_FALSE(OsFolderExists(Tmp / "Ordel"));
  const std::string log = LogText();
  for (const char *line :
       {"MonthlyRecords17a: (0) .................... Версия=20180620",
        "MonthlyRecords17a: (0) Отчет...", "MonthlyRecords17a: (0) - Статус: 2",
        "MonthlyRecords17a: (0) Отчет закрыт", "MonthlyRecords17a: (0) - Номер: "})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

// "Пе&чать" over a print file that cannot be made: the box names the file, and the print's
// log lines close all the same.
TEST_F(MonthlyRecordsWindowTest, The2017PrintWhoseFileCannotBeMadeSaysSoAndClosesItsLog) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  ASSERT_TRUE(OsFolderCreate(Doc + "SZVM.RTF/"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170610", ""};
  std::string box;
  bool enabled = false;
  User().In(Window).Then([&](QDialog *f) {
    PersonAdd(f, {"Сидорова", "Анна", "Ивановна", "123-456-789 64", "770123456703"});
    TScriptedUser::Get().In("Внимание!").Then([&box](QDialog *d) {
      box = BoxText(d);
      d->done(mrCancel);
    });
    ClickButton(f, "BitBtnPrint");
    enabled = ChildNamed(f, "BitBtnPrint")->isEnabled();
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(box, "\rОшибка создания файла:\r" + Doc + "SZVM.RTF\rУказана папка, а не файл.\r");
  EXPECT_TRUE(enabled);
  EXPECT_EQ(TextsMissingInOrder(LogText(), {"MonthlyRecords17a: (0) Печать...",
                                            "MonthlyRecords17a: (0) Печать завершена"}),
            "");
}

// A card that holds the number without dashes, and the number retyped so on the title page.
TEST_F(MonthlyRecordsWindowTest, TheRegistrationNumberTakesTheDashedFormAndGivesTheCode) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer("087101123456"), "2017", "05", "2", "20170610", "17"};
  std::map<std::string, std::string> shown;
  User().In(Window).Then([&](QDialog *f) {
    shown["card"] = Text(f, "EditNumPFR") + " " + Text(f, "EditPFR");
    auto *number = static_cast<QLineEdit *>(ChildNamed(f, "EditNumPFR"));
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("087202123456"));
    shown["typed"] = Text(f, "EditNumPFR") + " " + Text(f, "EditPFR");
    PersonAdd(f, {"Сидорова", "Анна", "Ивановна", "123-456-789 64", "770123456703"});
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(shown["card"], "087-101-123456 087101");
  EXPECT_EQ(shown["typed"], "087202123456 087202");
  auto card = MainCard();
  EXPECT_EQ(card["NumPFR"], "087-202-123456");
  EXPECT_EQ(card["PFR"], "087202");
}

// The insurer's type rules the KPP (emptied and disabled for a person, enabled empty for an
// organisation) and which INN check runs, whose text goes to the INN's label and the status
// line; "След. &период" within the year moves the month only and starts an initial form.
TEST_F(MonthlyRecordsWindowTest, TheTypeRulesKppAndInnAndTheNextMonthKeepsTheYear) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "2", "20170610", ""};
  struct TSeen {
    std::string Kpp, KppInfo, InnInfo, Status;
    bool KppEnabled = false, KppLabelEnabled = false;
  } person, organisation;
  std::string period, year, form;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        auto *type = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxType"));
        auto *status = static_cast<QStatusBar *>(ChildNamed(f, "StatusBarLx"));
        auto seen = [&](TSeen &s) {
          s.Kpp = Text(f, "EditKPP");
          s.KppEnabled = ChildNamed(f, "EditKPP")->isEnabled();
          s.KppLabelEnabled = ChildNamed(f, "LabelKPP")->isEnabled();
          s.KppInfo = LabelText(f, "LabelKPPInfo");
          s.InnInfo = LabelText(f, "LabelINNInfo");
          s.Status = QtToCp(status->currentMessage());
        };
        type->setCurrentIndex(1);
        emit type->activated(1);
        seen(person);
        type->setCurrentIndex(0);
        emit type->activated(0);
        seen(organisation);
        // Typed and not yet left (the button's key pressed from the year field): the step to
        // the next month of the same year leaves the year as it stands.
        TypeInto(f, "EditYear", "17");
        ClickButton(f, "BitBtnNext");
        period = Item(f, "ComboBoxPeriod");
        year = Text(f, "EditYear");
        form = Item(f, "ComboBoxTipForm");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrOK) // "Установить"
      .In("Внимание!")
      .Answer(mrCancel); // the changes go
  EXPECT_FALSE(Form.Execute(values));
  // The organisation's ten-digit INN fails the check of a person's twelve digits.
  EXPECT_EQ(person.Kpp, "");
  EXPECT_FALSE(person.KppEnabled);
  EXPECT_FALSE(person.KppLabelEnabled);
  EXPECT_EQ(person.KppInfo, "");
  EXPECT_EQ(person.InnInfo, "Ошибка");
  EXPECT_EQ(person.Status, INNCheckMessage("7707083893", INN12Check("7707083893")));
  EXPECT_NE(INN12Check("7707083893"), 0);
  EXPECT_EQ(organisation.Kpp, "");
  EXPECT_TRUE(organisation.KppEnabled);
  EXPECT_TRUE(organisation.KppLabelEnabled);
  EXPECT_EQ(organisation.InnInfo, "Ошибок нет");
  EXPECT_EQ(organisation.KppInfo, "Ошибка") << "an organisation's empty KPP";
  EXPECT_EQ(organisation.Status, KPPCheckMessage("", KPPCheck("")));
  EXPECT_EQ(period, "06 - июнь");
  EXPECT_EQ(year, "17");
  EXPECT_EQ(form, "1 - Исходная");
}

// An entrepreneur's card opens as a person: the type is the card's type plus one, the KPP
// that the card holds is emptied and closed, and the INN is checked as twelve digits.
TEST_F(MonthlyRecordsWindowTest, APersonsCardOpensAsAPersonWithoutKpp) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  const std::string ref = CardAdd("ИП Иванов", {"ИВАНОВ", "иван", "иванович"});
  CardFieldsSet(ref, {{"РНР", "087-001-123456"}, {"ИНН", "500100732259"}, {"КПП", "770101001"}});
  TDocValues values = {"СЗВ-М", ref, "2017", "05", "1", "20170610", ""};
  std::map<std::string, std::string> shown;
  bool kppEnabled = true;
  User().In(Window).Then([&](QDialog *f) {
    shown["type"] = Item(f, "ComboBoxType");
    shown["kpp"] = Text(f, "EditKPP");
    shown["name"] = Text(f, "EditNameK");
    shown["inn"] = LabelText(f, "LabelINNInfo");
    kppEnabled = ChildNamed(f, "EditKPP")->isEnabled();
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(shown["type"], "2 - Физическое лицо");
  EXPECT_EQ(shown["kpp"], "");
  EXPECT_FALSE(kppEnabled);
  EXPECT_EQ(shown["name"], "Иванов Иван Иванович");
  EXPECT_EQ(shown["inn"], "Ошибок нет");
}

// A register period or status that no item has selects nothing: the register's values win
// over the stored ones, and the check names the missing period.
TEST_F(MonthlyRecordsWindowTest, RegisterCodesThatNoItemHasSelectNothing) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "13", "4", "20170610", ""};
  int period = 0, form = 0;
  std::string box;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        period = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"))->currentIndex();
        form = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxTipForm"))->currentIndex();
        ClickButton(f, "BitBtnFile");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        box = LabelText(d, "Label1");
        d->done(mrOK);
      });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(period, -1);
  EXPECT_EQ(form, -1);
  EXPECT_EQ(box, "\nНе указан \"Отчетный период\"!\n");
}

// A person without patronymic is a finding, not an error: the question window names the line;
// "Вернуться" brings the persons page with that row selected and files nothing, "Оставить
// так" lets the file window come.
TEST_F(MonthlyRecordsWindowTest, APersonsFindingAsksAndBackSelectsItsRow) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170610", ""};
  std::string asked, buttons;
  int page = -1, row = -1;
  bool filed = false;
  User().In(Window).Then([&](QDialog *f) {
    PersonAdd(f, {"Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"});
    // The editor's own question on the missing patronymic: "Оставить так".
    User().In("FormSmallRaschet").Then([](QDialog *e) {
      TypeInto(e, "EditF", "Сидорова");
      TypeInto(e, "EditI", "Анна");
      TypeInto(e, "EditSNILS", "123-456-789 64");
      TypeInto(e, "EditINN", "770123456703");
      User().In("Внимание!").Answer(mrCancel);
      ClickButton(e, "BitBtnOK");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    auto *pages = static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"));
    pages->setCurrentIndex(0);
    User()
        .In("Внимание!")
        .Then([&](QDialog *d) {
          asked = QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(d, "MemoMain"))->toPlainText());
          buttons = QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnOK"))->text()) + "|" +
                    QtToCp(static_cast<QPushButton *>(ChildNamed(d, "BitBtnCancel"))->text());
          d->done(mrOK); // "Вернуться"
        })
        .In("Внимание!")
        .Answer(mrCancel) // "Оставить так"
        .In("SpisXml")
        .Then([&filed](QDialog *w) {
          filed = true;
          w->done(mrCancel);
        })
        .In("Внимание!")
        .Answer(mrCancel); // the persons go
    ClickButton(f, "BitBtnFile");
    page = pages->currentIndex();
    row = static_cast<TLxListBox *>(ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"))
              ->ItemIndex();
    ClickButton(f, "BitBtnFile");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  // The text's first carriage return separates its lines, so the memo starts with the heading.
  EXPECT_EQ(asked, "Застрахованные лица.\n" + std::string(34, '-') +
                       "\nСтрока 2: \"Сидорова Анна\"\n  \"Отчество\" не указано\n    "
                       "\"Отчество\" указывается при наличии.\n" +
                       std::string(20, '='));
  EXPECT_EQ(buttons, "Вернуться|Оставить так");
  EXPECT_EQ(page, 1);
  EXPECT_EQ(row, 1);
  EXPECT_TRUE(filed);
}

// The check trims each field it reads before its own check, also after an earlier one
// failed: the KPP of an organisation whose INN is missing, and of a person.
TEST_F(MonthlyRecordsWindowTest, TheKppIsTrimmedAlsoWhenAnEarlierCheckFails) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "01", "1", "20170210", ""};
  std::string refused, kpp;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        static_cast<QLineEdit *>(ChildNamed(f, "EditINN"))->clear();
        static_cast<QLineEdit *>(ChildNamed(f, "EditKPP"))->setText(QStringLiteral(" 770701001 "));
        ClickButton(f, "BitBtnPrint");
        kpp = Text(f, "EditKPP");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        refused = BoxText(d);
        d->done(mrOK);
      });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(refused, "\rНе заполнено поле \"ИНН\"!\r");
  EXPECT_EQ(kpp, "770701001");
}

TEST_F(MonthlyRecordsWindowTest, TypingMarksTheDocumentAndClosingAsks) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "01", "1", "20170210", ""};
  bool stayed = false;
  std::string asked;
  User().In(Window).Then([&](QDialog *f) {
    ClickButton(f, "BitBtnCancel"); // unchanged: closes at once
  });
  EXPECT_FALSE(Form.Execute(values));
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        QTest::keyClicks(ChildNamed(f, "EditNameK"), QStringLiteral("X"));
        ClickButton(f, "BitBtnCancel");
        stayed = f->isVisible();
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&asked](QDialog *b) {
        asked = BoxText(b);
        b->done(mrOK); // "Вернуться"
      })
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить"
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_TRUE(stayed);
  // The question keeps its wording of the declaration forms, as the edition has it.
  EXPECT_EQ(asked, "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                   "сохранения?\r");
  EXPECT_TRUE(MainCard().empty()) << "nothing written after Cancel";
}

TEST_F(MonthlyRecordsWindowTest, AFailedSaveKeepsTheWindowAndTheTypedValues) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "01", "1", "20170210", ""};
  const std::string main = Doc + "Main.LXB";
  bool open = false;
  std::string name, told;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TypeInto(f, "EditNameK", "Ромашка плюс");
        std::filesystem::remove(main);
        OsFolderCreate(main);
        ClickButton(f, "BitBtnOK");
        open = f->isVisible();
        name = Text(f, "EditNameK");
        std::filesystem::remove(main);
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание!") // no persons
      .Answer(mrCancel)
      .In("LxBase - Сообщение")
      .Answer(mrCancel)
      .In("Системная ошибка")
      .Answer(mrCancel)
      .In("Внимание!") // the failed write told
      .Then([&](QDialog *d) {
        told = BoxText(d);
        d->done(mrCancel);
      })
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_TRUE(Form.Execute(values));
  EXPECT_TRUE(open);
  EXPECT_NE(told.find("Ошибка записи файла:\r" + main), std::string::npos) << told;
  EXPECT_EQ(name, "Ромашка плюс");
  EXPECT_EQ(MainCard()["NameK"], "Ромашка плюс");
}

TEST_F(MonthlyRecordsWindowTest, KindsConvertedAndTheOrganisationsModuleKept) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    std::string list = "x";
    EXPECT_TRUE(Form.VeveChangePossible("MonthlyRecords16a", ";", list));
    EXPECT_EQ(list, "MonthlyRecords17a");
    EXPECT_TRUE(Form.VeveChangePossible("MonthlyRecords17a", ";", list));
    EXPECT_EQ(list, "MonthlyRecords16a");
    list = "x";
    EXPECT_FALSE(Form.VeveChangePossible("ServiceRecords17a", ";", list));
    EXPECT_EQ(list, "x");
    EXPECT_TRUE(Form.VeveChange("MonthlyRecords17a", "MonthlyRecords16a"));
    EXPECT_FALSE(Form.VeveChange("MonthlyRecords17a", "MonthlyRecords17a"));
    EXPECT_FALSE(OsFileExists(Doc + "Main.LXB")) << "a conversion touches no file";
    Form.Unload();
  }
  // "Orgs07a.dll" handed over: Orgs08a all the same; without the address directory no box.
  Settings.DllFirm = "Orgs07a.dll";
  std::filesystem::remove(std::filesystem::path(SysDll) / "AddrDir08a.so");
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "01", "1", "20170210", ""};
  std::string firm;
  User().In(Window).Then([&](QDialog *f) {
    firm = Text(f, "EditFirm");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(firm, "ООО \"Ромашка\"");
}

TEST_F(MonthlyRecordsWindowTest, NextPeriodDateNoticeMissingCardsAndAnUnreadableFile) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  const std::string ref = Insurer();
  TDocValues values = {"СЗВ-М", ref, "2016", "12", "2", "20170110", ""};
  std::map<std::string, std::string> seen;
  const std::string text = Tmp / "persons.txt";
  FileBytesWrite(text, ";Петров;Пётр\r\n");
  User().In(Window).Then([&](QDialog *f) {
    ClickButton(f, "BitBtnNext");
    seen["period"] = Item(f, "ComboBoxPeriod");
    seen["year"] = Text(f, "EditYear");
    seen["form"] = Item(f, "ComboBoxTipForm");
    ClickButton(f, "BitBtnImport");
    ClickButton(f, "BitBtnLoad");
    seen["after load"] = LabelText(f, "LabelProgress");
    ClickButton(f, "BitBtnOK");
  });
  User()
      .In("Внимание!")
      .Answer(mrOK) // "Установить"
      .In("Внимание!")
      .Answer(mrOK) // the notice before the picker
      .In("Внимание!")
      .Then([&seen](QDialog *d) {
        seen["missing"] = LabelText(d, "Label1");
        d->done(mrCancel);
      })
      .In("OpenDialog1")
      .Then([&text, &seen](QDialog *d) {
        auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; types && i < types->count(); ++i)
          seen["types"] += QtToCp(types->itemText(i)) + "|";
        static_cast<QFileDialog *>(d)->selectFile(QString::fromUtf8(OsNativePath(text)));
        d->accept();
        std::filesystem::remove(OsNativePath(text)); // gone before it is read
      })
      .In("Внимание!")
      .Then([&seen](QDialog *d) {
        seen["unreadable"] = LabelText(d, "Label1");
        d->done(mrCancel);
      })
      .In("Внимание!") // no persons: kept so
      .Answer(mrCancel);
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(seen["period"], "01 - январь");
  EXPECT_EQ(seen["year"], "2017");
  EXPECT_EQ(seen["form"], "1 - Исходная");
  EXPECT_EQ(seen["missing"], "\nНет базы данных программы \"Сотрин\"!\n");
  EXPECT_NE(seen["unreadable"].find("persons.txt"), std::string::npos) << seen["unreadable"];
  EXPECT_EQ(seen["types"], "(*.txt) Текстовый файл|(*.*) Все файлы|");
  EXPECT_EQ(values[dvYear], "2017");
  EXPECT_EQ(values[dvPeriod], "01");
  EXPECT_EQ(values[dvStatus], "1");
  EXPECT_TRUE(Items("R2_И0").empty()) << "the list is untouched";

  // The register's date differs from the stored one: the notice, and new service data.
  const std::string guid = MainCard()["GUID"];
  values[dvDate] = "20170115";
  std::string date, newGuid;
  User()
      .In("Внимание!")
      .Then([](QDialog *d) {
        EXPECT_NE(LabelText(d, "Label1").find("Дата документа изменилась."), std::string::npos);
        d->done(mrOK);
      })
      .In(Window)
      .Then([&](QDialog *f) {
        date = Text(f, "EditDate");
        newGuid = Text(f, "EditGUID");
        ClickButton(f, "BitBtnCancel");
      });
  EXPECT_FALSE(Form.Execute(values));
  // Renewed as "Обновить" renews it: the moment is the fund's, not the machine's local one.
  EXPECT_EQ(date, pfr::EdPfrNow().DateText);
  EXPECT_NE(newGuid, guid);
}

// The text-file load counts the file's lines, the empty one among them, while it adds the
// persons, and clears the count at the end.
TEST_F(MonthlyRecordsWindowTest, TheTextLoadCountsEveryLineOfTheFile) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords17a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2017", "01", "1", "20170210", ""};
  const std::string text = Tmp / "persons.txt";
  FileBytesWrite(text,
                 ";Петров;Пётр;Петрович;112-233-445 "
                 "95;500100732259\r\n\r\n;Сидорова;Анна;Ивановна;123-456-789 64;770123456703\r\n");
  std::vector<std::string> shown;
  std::string after;
  User().In(Window).Then([&](QDialog *f) {
    auto *label = static_cast<QLabel *>(ChildNamed(f, "LabelProgress"));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const std::string t = QtToCp(label->text());
      if (!t.empty() && (shown.empty() || shown.back() != t))
        shown.push_back(t);
    });
    watch.start(0);
    ClickButton(f, "BitBtnLoad");
    watch.stop();
    after = QtToCp(label->text());
    ClickButton(f, "BitBtnOK");
  });
  User().In("OpenDialog1").Then([&text](QDialog *d) {
    static_cast<QFileDialog *>(d)->selectFile(QString::fromUtf8(OsNativePath(text)));
    d->accept();
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(shown, (std::vector<std::string>{"0 / 2", "1 / 2", "2 / 2"}));
  EXPECT_EQ(after, "");
  EXPECT_EQ(Items("R2_И0"), (std::set<std::string>{"Петров", "Сидорова"}));
}

// Both pages, the person editor and both editions: every caption has the room of its text
// at the window's opening size, and the title's three lists are yellow.
TEST_F(MonthlyRecordsWindowTest, EveryCaptionFitsAtTheOpeningSizeAndTheListsAreYellow) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    // A Monday: the widest weekday beside the date.
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    std::map<std::string, std::vector<std::string>> cut;
    std::map<std::string, QColor> colours;
    User().In(Window).Then([&](QDialog *f) {
      for (const char *name : {"ComboBoxType", "ComboBoxPeriod", "ComboBoxTipForm"})
        colours[name] =
            static_cast<QWidget *>(ChildNamed(f, name))->palette().color(QPalette::Base);
      auto *pages = static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"));
      for (int k = 0; k < pages->count(); ++k) {
        pages->setCurrentIndex(k);
        QApplication::processEvents();
        cut[QtToCp(pages->tabText(k))] = CutTexts(f);
      }
      TScriptedUser::Get().In("FormSmallRaschet").Then([&cut](QDialog *e) {
        cut["editor"] = CutTexts(e);
        // The SNILS label's longest texts, wrapped within its room.
        auto *info = static_cast<QLabel *>(ChildNamed(e, "LabelSNILSInfo"));
        for (const char *snils : {"112-233-445 96", "112 233-445 95"}) {
          TypeInto(e, "EditSNILS", snils);
          QApplication::processEvents();
          const bool whole = info->wordWrap()
                                 ? info->heightForWidth(info->width()) <= info->height()
                                 : info->sizeHint().width() <= info->width();
          if (!whole)
            cut["editor"].push_back(snils + (": " + QtToCp(info->text())));
        }
        ClickButton(e, "BitBtnCancel");
      });
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(cut.size(), 3u) << module;
    for (const auto &[name, colour] : colours)
      EXPECT_EQ(colour, QColor(Qt::yellow)) << module << " " << name;
    for (const auto &[page, texts] : cut)
      EXPECT_EQ(texts, std::vector<std::string>()) << module << " " << page;
    Form.Unload();
  }
}

// Both editions: the title's caption of the service lines stands whole left of "Обновить".
TEST_F(MonthlyRecordsWindowTest, TheServiceCaptionStandsBesideTheRefreshButton) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    bool seen = false;
    User().In(Window).Then([&](QDialog *f) {
      ServiceCaptionBesideRefresh(f);
      seen = true;
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_TRUE(seen) << module;
    Form.Unload();
  }
}

// Both editions open at 800 x 580, "Отменить" 4 pixels from the right edge and "Сохранить" 4
// pixels left of it, and shrink to 600 x 400, the title's fields scrolling.
TEST_F(MonthlyRecordsWindowTest, BothEditionsOpenAt800By580AndShrinkTo600By400) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    TOpenedSizes sizes;
    User().In(Window).Then([&](QDialog *f) {
      sizes = OpenedSizes(f);
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(sizes.Opened, QSize(800, 580)) << module;
    EXPECT_EQ(sizes.Least, QSize(600, 400)) << module;
    EXPECT_TRUE(sizes.LastFieldSeen) << module;
    EXPECT_EQ(sizes.CancelFromRight, 4) << module;
    EXPECT_EQ(sizes.OkToCancel, 4) << module;
    Form.Unload();
  }
}

// Both editions' person editor: "Сохранить" 4 pixels from the window's left edge, "Отменить" 4
// pixels from its right edge.
TEST_F(MonthlyRecordsWindowTest, BothEditionsPersonEditorButtonsStand4PixelsFromTheEdges) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    int okFromLeft = -1, cancelFromRight = -1;
    User().In(Window).Then([&](QDialog *f) {
      User().In("FormSmallRaschet").Then([&](QDialog *e) {
        auto *ok = static_cast<QWidget *>(ChildNamed(e, "BitBtnOK"));
        auto *cancel = static_cast<QWidget *>(ChildNamed(e, "BitBtnCancel"));
        okFromLeft = ok->mapTo(e, QPoint()).x();
        cancelFromRight = e->width() - (cancel->mapTo(e, QPoint()).x() + cancel->width());
        ClickButton(e, "BitBtnCancel");
      });
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(okFromLeft, 4) << module;
    EXPECT_EQ(cancelFromRight, 4) << module;
    Form.Unload();
  }
}

// Both editions: the person list draws the card picture in each row's image column, and its
// own add, edit and delete buttons carry their card pictures.
TEST_F(MonthlyRecordsWindowTest, BothEditionsDrawThePersonsCardPicturesAndTheButtonsPictures) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    size_t rowColours = 0, emptyColours = 0;
    std::set<std::string> bare;
    User().In(Window).Then([&](QDialog *f) {
      PersonAdd(f, {"Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"});
      static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"))->setCurrentIndex(1);
      QApplication::processEvents();
      auto *list = static_cast<QAbstractScrollArea *>(
          ChildNamed(f, "PanelPersonsLxMasterPanelMainLxColLiListBox"));
      const QImage shot = list->viewport()->grab().toImage();
      const int h = 16;
      auto colours = [&shot](int Top) {
        std::set<QRgb> seen;
        for (int y = Top + 3; y < Top + 13; ++y)
          for (int x = 3; x < 13; ++x)
            seen.insert(shot.pixel(x, y));
        return seen.size();
      };
      rowColours = colours(0);
      emptyColours = colours(3 * h);
      for (const char *name : {"PanelPersonsLxMasterBitBtnAdd", "PanelPersonsLxMasterBitBtnEdit",
                               "PanelPersonsLxMasterBitBtnDel"})
        if (static_cast<QPushButton *>(ChildNamed(f, name))->icon().isNull())
          bare.insert(name);
      User().In("Внимание!").Answer(mrCancel); // the changes let go
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_GT(rowColours, 2u) << module << ": the row's card picture";
    EXPECT_EQ(emptyColours, 1u) << module << ": no row, no picture";
    EXPECT_EQ(bare, std::set<std::string>()) << module;
    Form.Unload();
  }
}

// Both editions' person editor trims each field as its check comes: a check that stops the
// save leaves the later fields as typed, the INN trimmed all the same.
TEST_F(MonthlyRecordsWindowTest, BothEditionsTrimEachPersonFieldAsItsCheckComes) {
  struct TEdition {
    const char *Module, *Caption;
  };
  for (const TEdition &e : {TEdition{"MonthlyRecords17a", "Внимание! Ошибка!"},
                            TEdition{"MonthlyRecords16a", "Внимание"}}) {
    ASSERT_NO_FATAL_FAILURE(Load(e.Module));
    TDocValues values = {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""};
    std::map<std::string, std::string> shown;
    User().In(Window).Then([&](QDialog *f) {
      TScriptedUser::Get().In("FormSmallRaschet").Then([&](QDialog *d) {
        TypeInto(d, "EditF", "   ");
        TypeInto(d, "EditI", "Иван  ");
        TypeInto(d, "EditSNILS", " 112-233-445 95 ");
        TypeInto(d, "EditINN", " 500100732259 ");
        ClickButton(d, "BitBtnOK");
        for (const char *name : {"EditF", "EditI", "EditSNILS", "EditINN"})
          shown[name] = Text(d, name);
        ClickButton(d, "BitBtnCancel");
      });
      TScriptedUser::Get().In(e.Caption).Answer(mrOK); // "Вернуться"
      ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
      ClickButton(f, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(values));
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"EditF", ""},
                                                         {"EditI", "Иван  "},
                                                         {"EditSNILS", " 112-233-445 95 "},
                                                         {"EditINN", "500100732259"}}))
        << e.Module;
    Form.Unload();
  }
}

// Both editions over a record file that cannot be used: its box, the window stays closed, and
// the log frames the refusal with the report's opening block and its closing line.
TEST_F(MonthlyRecordsWindowTest, BothEditionsLogTheReportAroundAnUnusableRecordFile) {
  for (const char *module : {"MonthlyRecords17a", "MonthlyRecords16a"}) {
    ASSERT_NO_FATAL_FAILURE(Load(module));
    UnusableRecordFileLogged(module, {"СЗВ-М", Insurer(), "2017", "05", "1", "20170612", ""});
    Form.Unload();
  }
}

} // namespace
