// The receipt opened through Execute as the register opens it, over the real organisations
// catalogue: the payer from the card, the kinds from the templates file of the data folder,
// the print, the card of Main.LXB read back through the engine, and a save that fails.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBUse.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

namespace {

const char *const Window = "FormMain";

class Receipts09aWindowTest : public TKitFixture {
protected:
  Receipts09aWindowTest() {
    OsFolderCreate(Data + "KVIT/");
    OsFolderCreate(Doc);
    Settings.PathJob = Doc;
    Form.Candidates = {TreeFolder() + "Tolm/Dll/Receipts09a.dll"};
    EXPECT_TRUE(Form.LoadQuiet());
    Form.SettingsHand(Settings);
  }

  // The document's card "Основные" as Main.LXB holds it; empty when there is none.
  std::map<std::string, std::string> MainCard() {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  static void KindChoose(QDialog *f, int Item) {
    static_cast<QComboBox *>(ChildNamed(f, "ComboBoxType"))->setCurrentIndex(Item);
  }

  const std::string Doc = Data + "KVIT/K0000001/";
  const std::string Templates = Data + "Receipts09a.ini";
};

TEST_F(Receipts09aWindowTest, NewDocumentOfAnOrganisationPrintedAndSaved) {
  const std::string ref = CardAdd("ООО \"Ромашка\"");
  CardFieldsSet(ref, {{"Адр", "г. Москва {офис 1} \\ 2"}, {"ОКТМО", "45382000"}});
  TOpenerStandIn opener;
  TDocValues values = {"Квитанция", ref, "2016", "", "", "20150120", "1"};
  std::map<std::string, std::string> shown, chosen;
  std::string busy;
  User().In(Window).Then([&](QDialog *f) {
    busy = Counter(ref, "З");
    for (const char *name : {"EditFirm", "EditName0", "EditAdress", "EditINN0", "EditOKTMO",
                             "EditStatus", "Edit107", "EditForm", "EditKBK", "EditDate"})
      shown[name] = Text(f, name);
    KindChoose(f, 3);
    for (const char *name : {"EditKBK", "EditSum", "EditStatus", "Edit107", "EditForm", "Edit106"})
      chosen[name] = Text(f, name);
    TypeInto(f, "EditSum", "1500");
    // The payer's ИНН takes what is typed, as the other payer fields do; the amount keeps to
    // its digits.
    auto *inn = static_cast<QLineEdit *>(ChildNamed(f, "EditINN0"));
    inn->setFocus();
    inn->end(false);
    QTest::keyClicks(inn, QStringLiteral("/a"));
    chosen["inn typed"] = Text(f, "EditINN0");
    TypeInto(f, "EditINN0", shown["EditINN0"]);
    auto *sum = static_cast<QLineEdit *>(ChildNamed(f, "EditSum"));
    sum->setFocus();
    sum->end(false);
    QTest::keyClicks(sum, QStringLiteral("/a"));
    chosen["sum typed"] = Text(f, "EditSum");
    ClickButton(f, "BitBtnPrint");
    chosen["printed"] = Text(f, "EditSum");
    TypeInto(f, "EditName1", "  Иванов ");
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(values[dvFirm], ref);
  EXPECT_EQ(values[dvDate], "20150120");

  // The payer from the card; with the built-in templates and no kind chosen, only the status
  // and field 107.
  EXPECT_EQ(busy, "1");
  EXPECT_EQ(shown["EditFirm"], "ООО \"Ромашка\"");
  EXPECT_EQ(shown["EditName0"], "ООО \"Ромашка\"");
  EXPECT_EQ(shown["EditAdress"], "г. Москва {офис 1} \\ 2");
  EXPECT_EQ(shown["EditINN0"], "7701234567");
  EXPECT_EQ(shown["EditOKTMO"], "45382000");
  EXPECT_EQ(shown["EditStatus"], "02");
  EXPECT_EQ(shown["Edit107"], "КВ.04.2014");
  EXPECT_EQ(shown["EditForm"], "");
  EXPECT_EQ(shown["EditKBK"], "");
  EXPECT_EQ(shown["EditDate"], "20.01.2015");
  EXPECT_EQ(chosen["EditKBK"], "18210202030061000160");
  EXPECT_EQ(chosen["EditSum"], "1212.40");
  EXPECT_EQ(chosen["EditStatus"], "02");
  EXPECT_EQ(chosen["Edit107"], "КВ.04.2014");
  EXPECT_EQ(chosen["EditForm"], "ПД (налог)");
  EXPECT_EQ(chosen["Edit106"], "ТП");
  EXPECT_EQ(chosen["printed"], "1500.00");
  EXPECT_EQ(chosen["inn typed"], "7701234567/a");
  EXPECT_EQ(chosen["sum typed"], "1500");
  EXPECT_EQ(Counter(ref, "З"), "");
  // The plug-in's own log writer, before and after the window.
  const std::string log = LogText();
  // The organisation's reference and code at level 1, as the headcount return writes them.
  EXPECT_EQ(TextsMissingInOrder(
                log, {"Receipts09a: (0) Отчет...", "Receipts09a: (1) - Организация (G-код): " + ref,
                      "Receipts09a: (1) - Организация (K-код): ",
                      "Receipts09a: (0) - Дата (ГМД):20150120", "Receipts09a: (0) Отчет закрыт",
                      "Receipts09a: (1) - Организация (G-код): " + ref}),
            "");
  // The organisations module's loading and unloading around the window.
  EXPECT_EQ(
      TextsMissingInOrder(log, {"Receipts09a: (0) Загрузка модуля \"Организации\"...",
                                "Receipts09a: (0) Загрузка модуля \"Организации\" завершена",
                                "Receipts09a: (0) Отчет закрыт",
                                "Receipts09a: (0) Выгрузка модуля \"Организации\"...",
                                "Receipts09a: (0) Выгрузка модуля \"Организации\" завершена"}),
      "");

  // The templates file of the data folder; the other products' folders only looked up.
  EXPECT_EQ(FileBytes(Templates),
            FileBytes(SourceFolder() + "/forms/receipts/Receipts09a/tests/data/builtin.ini"));
  EXPECT_FALSE(OsFolderExists(Tmp / "Ordel"));
  EXPECT_FALSE(OsFolderExists(Tmp / "Pomvar"));

  // The print as LibreOffice reads it, and the card read back.
  EXPECT_TRUE(opener.WasOpened(Doc + "Kvit.rtf"));
  const std::string text = TOffice::Text(Doc + "Kvit.rtf");
  for (const char *value : {"1500=", "г. Москва {офис 1} \\ 2", "20.01.2015", "КВ.04.2014"})
    EXPECT_EQ(text.find(value) != std::string::npos && text.find(value) != text.rfind(value), true)
        << value << "\n"
        << text;
  auto card = MainCard();
  EXPECT_EQ(card["ДТ"], "3");
  EXPECT_EQ(card["ДСум"], "1500.00");
  EXPECT_EQ(card["ДД"], "20150120");
  EXPECT_EQ(card["ДКБК"], "18210202030061000160");
  EXPECT_EQ(card["ДФИО"], "ООО \"Ромашка\"");
  EXPECT_EQ(card["ДОКТМО"], "45382000");
  EXPECT_EQ(card["ДПодп"], "Иванов");
  EXPECT_EQ(card["Д107"], "КВ.04.2014");

  // Reopened: the fields and the kind come back from the card.
  std::string kind, sum;
  User().In(Window).Then([&](QDialog *f) {
    kind = QtToCp(static_cast<QComboBox *>(ChildNamed(f, "ComboBoxType"))->currentText());
    sum = Text(f, "EditSum");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(kind, "ПФР Страховая часть");
  EXPECT_EQ(sum, "1500.00");
}

TEST_F(Receipts09aWindowTest, PersonWithoutTemplatesGetsTheBuiltInKinds) {
  const std::string ref = CardAdd("", {"ИВАНОВ", "иван", "пЕТРОВИЧ"});
  FileBytesWrite(Templates, ""); // the file exists and holds no templates
  // Whatever organisations module the kind names, the plug-in calls Orgs08a.
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  TDocValues values = {"Квитанция", ref, "2016", "", "", "20150415", "1"};
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *f) {
    seen["name"] = Text(f, "EditName0");
    KindChoose(f, 3);
    for (const char *name : {"EditStatus", "EditSum", "EditForm", "Edit107", "Edit110", "EditKBK"})
      seen[name] = Text(f, name);
    // At the opening size every field shows its value whole: the kind's values and the
    // longest account, КПП and ОКТМО typed.
    TypeInto(f, "EditBankAcc", "40101810800000010041");
    TypeInto(f, "EditPrinKPP", "773301001");
    TypeInto(f, "EditOKTMO", "45382000001");
    QApplication::processEvents();
    for (const std::string &cut : CutEdits(f))
      seen["cut"] += cut + ";";
    seen["width"] = std::to_string(f->width());
    KindChoose(f, 0);
    seen["status0"] = Text(f, "EditStatus");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(seen["name"], "Иванов Иван Петрович");
  EXPECT_EQ(seen["EditStatus"], "14");
  EXPECT_EQ(seen["EditSum"], "1212.40");
  EXPECT_EQ(seen["EditForm"], "ПД (налог)");
  EXPECT_EQ(seen["Edit107"], "КВ.01.2015");
  EXPECT_EQ(seen["Edit110"], "НС");
  EXPECT_EQ(seen["EditKBK"], "18210202030061000160");
  EXPECT_EQ(seen["cut"], "");
  EXPECT_LE(std::stoi(seen["width"]), 1366);
  EXPECT_EQ(seen["status0"], "09");
  EXPECT_TRUE(MainCard().empty());
  EXPECT_EQ(FileBytes(Templates), "");
}

TEST_F(Receipts09aWindowTest, FailedCardWriteKeepsTheWindowWithTheValues) {
  const std::string ref = CardAdd("ООО Тест");
  TDocValues values = {"Квитанция", ref, "2016", "", "", "20150120", "1"};
  const std::string main = Doc + "Main.LXB";
  bool open = false;
  std::string sum;
  std::vector<std::string> boxes;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        TypeInto(f, "EditSum", "77");
        std::filesystem::remove(main);
        OsFolderCreate(main);
        ClickButton(f, "BitBtnOK");
        open = f->isVisible();
        sum = Text(f, "EditSum");
        std::filesystem::remove(main);
        ClickButton(f, "BitBtnOK");
      })
      .In("LxBase - Сообщение")
      .Then([&](QDialog *d) {
        boxes.push_back(LabelText(d, "Label1"));
        d->done(mrCancel);
      })
      .In("Системная ошибка")
      .Then([&](QDialog *d) {
        boxes.push_back(LabelText(d, "Label1"));
        d->done(mrCancel);
      });
  EXPECT_TRUE(Form.Execute(values));
  EXPECT_TRUE(open);
  // The engine tells of the file it could not write.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE((boxes[0] + boxes[1]).find("Main.LXB"), std::string::npos) << boxes[0] << boxes[1];
  EXPECT_EQ(sum, "77.00");
  EXPECT_EQ(MainCard()["ДСум"], "77.00");
}

// A date the calendar does not have is refused as "&8. Дата" is left, told and cleared, so the
// print and the card never get it (house decision 11).
TEST_F(Receipts09aWindowTest, ImpossibleDateRefusedWhereTyped) {
  const std::string ref = CardAdd("ООО Тест");
  TDocValues values = {"Квитанция", ref, "2016", "", "", "20150120", "1"};
  TBoxFacts box;
  std::string left, weekday;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        auto *e = static_cast<QLineEdit *>(ChildNamed(f, "EditDate"));
        e->clear();
        QTest::keyClicks(e, QStringLiteral("31.02.2015"));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &leave);
        left = Text(f, "EditDate");
        weekday = LabelText(f, "LabelDateInfo");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&](QDialog *d) {
        box = BoxFacts(d);
        d->done(mrOK);
      });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(box.Text, "\r\"Дата\" указана неверно!\r");
  EXPECT_EQ(left, "");
  EXPECT_EQ(weekday, "ДД.ММ.ГГГГ");
}

// A print file that cannot be made is told in one box with its name, nothing is opened, and
// the button is back for another try.
TEST_F(Receipts09aWindowTest, PrintFileNotMadeIsToldAndNothingOpened) {
  const std::string ref = CardAdd("ООО Тест");
  TDocValues values = {"Квитанция", ref, "2016", "", "", "20150120", "1"};
  OsFolderCreate(Doc + "Kvit.rtf/");
  TOpenerStandIn opener;
  TBoxFacts box;
  bool enabled = false;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        ClickButton(f, "BitBtnPrint");
        enabled = ChildNamed(f, "BitBtnPrint")->isEnabled();
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&](QDialog *d) {
        box = BoxFacts(d);
        d->done(mrCancel);
      });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(box.Text, "\rОшибка создания файла:\r" + Doc + "Kvit.rtf\rУказана папка, а не файл.\r");
  EXPECT_EQ(box.Buttons, std::vector<std::string>{"Отмена"});
  EXPECT_TRUE(opener.Opened().empty());
  EXPECT_TRUE(enabled);
}

} // namespace
