// The headcount return opened through the kit's host of this test program, over the real
// organisations catalogue and a test card file: the sender list from the card, the check, the
// record Main.LXB, the XML file against its golden files and xmllint, the barcode hand-off and
// the print as LibreOffice reads it. The host runs here, so the kit's GUID and today sources
// are fixed for it.
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/headcount/Headcount07a/Edition.h"
#include "forms/headcount/Headcount07a/FormMain.h"
#include "forms/headcount/Headcount07a/FormMainFile.h"
#include "forms/headcount/Headcount07a/tests/PrintCells.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

namespace headcount07a {
namespace {

// Edition receives the function itself, not a host: the host is still being built at that point,
// and a call of TestHost from inside its own static initialisation would be undefined behaviour.
// The static makes one host, built at the first call and shared by the tests of this program, so
// whatever a test sets on it must be set again or cleared by the next.
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

// The window names and titles by which the scripted user's steps find the window they act on.
const char *const Window = "FormMain";
const char *const FileWindow = "FormEFFile";
const char *const OrgsWindow = "ТОЛМ-Справочник организаций";

// The n-th GUID the fixed source gives.
std::string GuidOf(int N) { return "0F1E2D3C-4B5A-4978-8695-" + StrPadLeft(StrOfInt(N), '0', 12); }

// A test fills a card, scripts the user, then calls Execute, which returns once the report is
// closed. The scripted steps run while Execute is still on the stack: a step that presses a button
// may have a box open over it, and the next step of the script answers that box before the first
// one goes on. What a step sees is therefore copied into locals of the test and compared after
// Execute, when the window is gone.
class HeadcountWindowTest : public TKitFixture {
protected:
  // Doc and Data are ready here, since the base class and the member initialisers run before this
  // body. The folders, the fixed sources and the globals are in place before a test can open the
  // window.
  HeadcountWindowTest() {
    OsFolderCreate(Data + "SRED/");
    OsFolderCreate(Doc);
    // Both lambdas read the members at the time of the call. The counter is raised before use, so
    // the first GUID asked for ends in 000000000001 and the second in 000000000002; a test may
    // change Today up to the moment it calls Execute.
    StampSourcesFix([this] { return GuidOf(++Guids); }, [this] { return Today; });
    HostGlobalsSet(TestHost().Globals(), Doc);
    // A stand-in of the barcode program that notes its arguments, one line a start.
    FileBytesWrite(
        App + "TolmTDP",
        "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >> \"$(dirname \"$0\")/started\"\n");
    ::chmod(OsNativePath(App + "TolmTDP").c_str(), 0755);
  }
  // The sources hold this fixture's address, so they are emptied before it goes; left in place,
  // the next stamp asked for would read a destroyed object.
  ~HeadcountWindowTest() override { StampSourcesFix({}, {}); }

  // True when the document was saved, false when the window was closed without saving; Values is
  // handed on by reference, so the tests can also compare what came back in it.
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  TDocValues NewValues(const std::string &Ref) const {
    // The order is that of the dv indexes: the card's reference is read back as dvFirm and the
    // date as dvDate. The year 2015 gives the headcount date 01.01.2016, and 20160120 is shown as
    // 20.01.2016.
    return {"Сведения за 2015", Ref, "2015", "", "", "20160120", "1"};
  }

  // An organisation with its head and an organisation as representative; a name holding
  // "&", "<" and double quotes.
  std::string Organisation() {
    const std::string ref = CardAdd("Ромашка");
    // The head (ДФ, ДИ) has no patronymic, so that row must stay empty. ПТ "0" on this card stands
    // for an organisation as representative and is shown in the list as 1. With both a head and a
    // representative filled, the making of the file has to ask whose data to give.
    CardFieldsSet(ref, {{"ЮН", "ООО \"Ромашка & <Сын>\""},
                        {"ИНН", "7701234560"},
                        {"ФНС", "5002"},
                        {"ФНСн", "ИФНС России № 2 по г. Москве"},
                        {"ОФ", "Сидоров"},
                        {"ОИ", "Сидор"},
                        {"ОД", "Главный бухгалтер"},
                        {"ОТ", "495-1234567"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ПТ", "0"},
                        {"ПЮ", "ООО \"Агент & Ко\""},
                        {"ПМ", "Доверенность № 5"}});
    return ref;
  }
  // An entrepreneur whose representative is a person and names the file.
  std::string Entrepreneur() {
    const std::string ref = CardAdd("", {"Иванов", "Иван", ""});
    // With ПЪ "1" the file name carries the representative's number 500100732259 instead of the
    // entrepreneur's own 772345678901. ПТ "1" makes the representative a person.
    CardFieldsSet(ref, {{"ИНН", "772345678901"},
                        {"ФНС", "5003"},
                        {"ФНСн", "ИФНС № 3"},
                        {"ПТ", "1"},
                        {"ПФ", "Агентов"},
                        {"ПИ", "Агент"},
                        {"ПО", "Агентович"},
                        {"ПМ", "Доверенность"},
                        {"ПЪ", "1"},
                        {"ПИНН", "500100732259"}});
    return ref;
  }

  // An unchecked cast: valid only for the dialog of a step opened with In(Window).
  static TFormMain &Report(QDialog *f) { return *static_cast<TFormMain *>(f); }
  // A value typed into a list's row as the user types it: the page shown, the row's editor
  // opened, the text typed and stored.
  static void RowType(QDialog *f, int Page, int Row, const std::string &Text) {
    // The failing assertion below leaves only this helper, not the step that called it, so the
    // step's later clicks still run after a row that did not open.
    TFormMain &m = Report(f);
    m.PageControl1->setCurrentIndex(Page);
    // The casts bring the three list types to one base, so that the conditional yields a reference
    // to the list itself. A page other than 0 or 1 means the indicators' list.
    TEFColLi_Main &list = Page == 0   ? static_cast<TEFColLi_Main &>(*m.Lists->F)
                          : Page == 1 ? static_cast<TEFColLi_Main &>(*m.Lists->S)
                                      : static_cast<TEFColLi_Main &>(*m.Lists->I);
    list.RowSelect(Row);
    list.ValueEditStart();
    // The editor has to stand on the asked row before text goes into it; a row that is closed to
    // edits or an editor left elsewhere is caught here and not as a wrong value later.
    ASSERT_EQ(list.EditRow, Row);
    list.ValueEdit->setText(CpToQt(Text));
    list.ValueEditCommit();
  }
  static std::string Sender(QDialog *f, int Row) { return Report(f).Lists->F->Value(Row); }
  // Reads the file anew at each call, so it shows what is on the disk and not what the window
  // holds. Without a saved document the map is empty.
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // The golden file has the name of the built one, GUID and date included, which is why a test
  // that compares files needs the fixed sources and the same order of GUID requests.
  static std::string Golden(const std::string &Name) {
    return FileBytes(SourceFolder() + "/forms/headcount/Headcount07a/tests/data/" + Name);
  }
  // The label's line feeds are turned back into carriage returns, so the expected texts can be
  // written with \r as line separator.
  static std::string BoxText(QDialog *d) {
    return StrCharReplace(LabelText(d, "Label1"), '\n', '\r');
  }
  // The file window's barcode pressed once its file is built, then the window closed.
  static TScriptedUser::TStep BarcodeOnceBuilt() {
    // Pressing the button before the build is over would test a file that is not there yet, hence
    // the wait. If the wait fails, the step ends there and neither button is pressed.
    return [](QDialog *d) {
      auto *w = static_cast<TFormEFFile *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      ClickButton(d, "BitBtnFNTaxDoc");
      ClickButton(d, "BitBtnCancel");
    };
  }
  // Without a schema xmllint checks only that the file is well formed; its contents are held by
  // the comparison with the golden file.
  static bool XmlValid(const std::string &File) {
    std::string out;
    return ToolRun({"xmllint", "--noout", File}, out) == 0;
  }
  static std::string Utf8(const std::string &Cp) { return CpToQt(Cp).toStdString(); }
  std::string Started() const { return FileBytes(App + "started"); }

  const std::string Doc = Data + "SRED/S0000001/";
  // Counted from 0 for each test, because the test framework builds a new fixture for each.
  int Guids = 0;
  std::string Today = "20150120";
};

// "Сохранить" is pressed twice in one step: the first press is refused by the box for the missing
// headcount, the second, after 15 is typed, saves and closes the window.
TEST_F(HeadcountWindowTest, NewDocumentFilledFromTheCardCheckedAndSaved) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  std::string busy;
  bool modified = true;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        // The card carries this mark while the window is open; after Execute the same counter must
        // be empty again.
        busy = Counter(ref, "З");
        // Read before anything is typed: filling the rows from the card must not count as a change
        // by the user.
        modified = Report(f).Modified;
        // Each list has the window's three pictures: the sort marks 0 and 1 and the row's 2.
        for (TLxColLi *list : {static_cast<TLxColLi *>(Report(f).Lists->F.get()),
                               static_cast<TLxColLi *>(Report(f).Lists->S.get()),
                               static_cast<TLxColLi *>(Report(f).Lists->I.get())})
          for (int image : {0, 1, 2}) {
            QPixmap *bitmap = nullptr;
            int transparent = 0;
            list->Images.ImageGet(image, bitmap, transparent);
            EXPECT_TRUE(bitmap && !bitmap->isNull()) << image;
          }
        seen["firm"] = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text());
        for (int row : {fType, fOfficeCode, fOfficeName, fOrgName, fINN, fKPP, fSenderSurname,
                        fSenderJob, fHeadSurname, fHeadPatronymic, fAgentType, fAgentFirm,
                        fAgentDoc, fOfficeTo, fAgentInName})
          seen["F" + StrOfInt(row)] = Sender(f, row);
        seen["date"] = Report(f).Lists->S->Value(sDate);
        seen["caption"] = QtToCp(f->windowTitle());
        // "Сохранить" and "Отменить" at the bar's right, each (width - 24) / 2 wide, at most 110.
        QApplication::processEvents();
        for (const char *name : {"BitBtnOK", "BitBtnCancel"}) {
          const QWidget *b = ChildNamed(f, name);
          // A window 200 wide gives (200 - 24) / 2 = 88; from 244 on the limit of 110 holds.
          seen[std::string(name) + " width"] =
              b->width() == std::min((f->width() - 24) / 2, 110) ? "as the bar gives" : "";
        }
        // "Отменить" must end within the last pixels of the window and "Сохранить" must end before
        // it begins, so the two neither overlap nor change places.
        seen["right"] = ChildNamed(f, "BitBtnCancel")->geometry().right() > f->width() - 16 &&
                                ChildNamed(f, "BitBtnOK")->geometry().right() <
                                    ChildNamed(f, "BitBtnCancel")->x()
                            ? "1"
                            : "";
        // Without a headcount nothing is saved.
        ClickButton(f, "BitBtnOK");
        // The refused save must have brought the user to the place to fill: the indicators' page
        // with its row selected.
        seen["page"] = StrOfInt(Report(f).PageControl1->currentIndex());
        seen["row"] = StrOfInt(Report(f).Lists->I->RowSelected());
        RowType(f, 2, iHeadcount, "15");
        seen["modified"] = Report(f).Modified ? "1" : "";
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        seen["box"] = BoxText(d);
        d->done(mrCancel);
      });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(busy, "1");
  EXPECT_FALSE(modified);
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(seen["BitBtnOK width"], "as the bar gives");
  EXPECT_EQ(seen["BitBtnCancel width"], "as the bar gives");
  EXPECT_EQ(seen["right"], "1");
  EXPECT_EQ(seen["caption"], "Декларация: Сведения за 2015");
  EXPECT_EQ(seen["firm"], "Ромашка");
  // The keys are built from the row constants, so these numbers also hold the constants to their
  // values: a row that moved would be stored under another key and leave this one empty.
  EXPECT_EQ(seen["F0"], "1");
  EXPECT_EQ(seen["F1"], "5002");
  EXPECT_EQ(seen["F2"], "ИФНС России № 2 по г. Москве");
  EXPECT_EQ(seen["F3"], "ООО \"Ромашка & <Сын>\"");
  EXPECT_EQ(seen["F7"], "7701234560");
  EXPECT_EQ(seen["F8"], "770101001");
  EXPECT_EQ(seen["F9"], "Сидоров");
  EXPECT_EQ(seen["F12"], "Главный бухгалтер");
  EXPECT_EQ(seen["F15"], "Петров");
  EXPECT_EQ(seen["F17"], "");
  // The card's ПТ "0" has become 1, the list's own numbering of the kinds.
  EXPECT_EQ(seen["F18"], "1");
  EXPECT_EQ(seen["F19"], "ООО \"Агент & Ко\"");
  EXPECT_EQ(seen["F23"], "Доверенность № 5");
  // The card has one office code, 5002, and it fills both the recipient's row and row 24.
  EXPECT_EQ(seen["F24"], "5002");
  EXPECT_EQ(seen["F25"], "0");
  EXPECT_EQ(seen["date"], "20.01.2016");
  EXPECT_EQ(seen["box"], "\rНе указана \"Среднесписочная численность\"!\r");
  EXPECT_EQ(seen["page"], "2");
  EXPECT_EQ(seen["row"], "1");
  EXPECT_EQ(seen["modified"], "1");
  EXPECT_EQ(values[dvFirm], ref);
  EXPECT_EQ(values[dvDate], "20160120");

  auto card = MainCard();
  EXPECT_EQ(card["П1_Ч"], "15");
  // Nobody typed this date: it is the first of January after the reporting year 2015.
  EXPECT_EQ(card["П1_Д"], "01.01.2016");
  EXPECT_EQ(card["Д_Д"], "20.01.2016");
  EXPECT_EQ(card["Ф_ЮН"], "ООО \"Ромашка & <Сын>\"");
  EXPECT_EQ(card["Ф_ИНН"], "7701234560");
  // The document keeps the list's 1, not the 0 of the organisation's card.
  EXPECT_EQ(card["Ф_ПТ"], "1");
  EXPECT_EQ(card["Ф_пЪ"], "0");
  // A row without a value leaves no key in the record, not an empty one.
  EXPECT_EQ(card.count("Ф_ФФ"), 0u);
  // The other products' folders were only looked up.
  EXPECT_FALSE(OsFolderExists(Tmp / "Ordel"));
  EXPECT_FALSE(OsFolderExists(Tmp / "Pomvar"));
  const std::string log = LogText();
  for (const char *line : {"Headcount07a: (0) Отчет...", "Headcount07a: (0) - Год: 2015",
                           "Headcount07a: (1) Папка не найдена: Ordel/Data"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  // The order matters here and not only the presence: the organisations module is loaded before
  // the report opens and unloaded after it closes. An empty result means that no line was missing.
  EXPECT_EQ(
      TextsMissingInOrder(log, {"Headcount07a: (0) Загрузка модуля \"Организации\"...",
                                "Headcount07a: (0) Загрузка модуля \"Организации\" завершена",
                                "Headcount07a: (0) Отчет...", "Headcount07a: (0) Отчет закрыт",
                                "Headcount07a: (0) Выгрузка модуля \"Организации\"...",
                                "Headcount07a: (0) Выгрузка модуля \"Организации\" завершена"}),
      "");
}

// The names collect three states: on opening, after a refresh that fills only empty rows, and
// after a full refresh. The INN is emptied before each refresh, so its return proves that the
// partial one did work even though the old name stayed.
TEST_F(HeadcountWindowTest, RefreshFullAndPartial) {
  const std::string ref = Organisation();
  // A stored document: its filled rows stay on opening, its empty ones are filled.
  {
    // The inner block ends the life of this object before the window opens the same file.
    TLxIni ini;
    ini.FileNameSet(Doc + "Main.LXB");
    ini.CardCode = "Основные";
    // Set before the card is saved, since the handler supplies the values that go into it. The INN
    // is left out on purpose of the case: it is the empty row to be filled on opening.
    ini.OnValuesWrite = [](TLxIni &, TLxBase &Card) {
      Card.FieldSet("Ф_Л", "1");
      Card.FieldSet("Ф_ЮН", "ООО Старое");
      Card.FieldSet("П1_Ч", "3");
    };
    ASSERT_TRUE(ini.BaseControl(true, true, true));
    ASSERT_TRUE(ini.CardSaveCall());
  }
  TDocValues values = NewValues(ref);
  std::vector<std::string> names;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        names.push_back(Sender(f, fOrgName) + "|" + Sender(f, fINN));
        RowType(f, 0, fINN, "");
        ClickButton(f, "BitBtnFirm");
        names.push_back(Sender(f, fOrgName) + "|" + Sender(f, fINN));
        RowType(f, 0, fINN, "");
        ClickButton(f, "BitBtnFirm");
        names.push_back(Sender(f, fOrgName) + "|" + Sender(f, fINN));
        ClickButton(f, "BitBtnCancel");
      })
      .In(OrgsWindow)
      .Press("BitBtnOK")
      .In("Внимание")
      .Answer(mrCancel) // "Не обновлять"
      .In(OrgsWindow)
      .Press("BitBtnOK")
      .In("Внимание")
      .Answer(mrOK) // "Обновить"
      .In("Внимание!")
      .Answer(mrCancel); // the changes are dropped
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(names, (std::vector<std::string>{"ООО Старое|7701234560", "ООО Старое|7701234560",
                                             "ООО \"Ромашка & <Сын>\"|7701234560"}));
  // Closing without saving leaves the file as it was, although the window already showed the new
  // name.
  EXPECT_EQ(MainCard()["Ф_ЮН"], "ООО Старое");
  EXPECT_EQ(values[dvDate], "20160120");
}

// A date the calendar does not have, typed into the service part's or the indicators' date row,
// is told with the row's name and cleared, and never reaches the card (house decision 11).
TEST_F(HeadcountWindowTest, ImpossibleDatesRefusedWhereTyped) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> boxes;
  std::string service, indicator;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        // Each of the two typed dates brings its box up inside RowType, so the value read on the
        // next line is the one left after the box was answered.
        RowType(f, 1, sDate, "31.02.2016");
        service = Report(f).Lists->S->Value(sDate);
        RowType(f, 2, iDate, "30.02.2016");
        indicator = Report(f).Lists->I->Value(iDate);
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        // One line holds the icon, title, text and buttons, so a change in any of them shows in
        // the comparison.
        boxes.push_back(BoxFacts(d).Line());
        d->done(mrOK);
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        boxes.push_back(BoxFacts(d).Line());
        d->done(mrOK);
      })
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(service, "");
  EXPECT_EQ(indicator, "");
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "OK [none] \"Внимание\" \"\\r\"Дата формирования документа\"\\rуказана "
                       "неверно!\\r\" buttons=[Вернуться]",
                       "OK [none] \"Внимание\" \"\\r\"Дата\"\\rуказана неверно!\\r\" "
                       "buttons=[Вернуться]"}));
}

// Three presses of "Сохранить" run through here. The first goes back at the date question; the
// second keeps the date but meets the held file and its two retry boxes; the third, with the file
// released, asks about the date again and saves. Of the three date boxes only the first is
// recorded.
TEST_F(HeadcountWindowTest, CheckOfTheDateAndAFailedCardWrite) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  const std::string main = Doc + "Main.LXB";
  std::vector<std::string> boxes;
  bool open = false;
  std::string kept;
  // The engine's retry boxes of the held file, given up.
  std::vector<std::string> retries;
  const auto giveUp = [&retries](QDialog *d) {
    retries.push_back(BoxText(d));
    d->done(mrCancel);
  };
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        RowType(f, 2, iHeadcount, "15");
        RowType(f, 2, iDate, "01.02.2016");
        ClickButton(f, "BitBtnOK"); // "Вернуться"
        // Main.LXB held by another opener: the window stays with the values.
        TLxBase holder;
        // The holder is opened only after the first press, so that press ends at the date question
        // alone.
        holder.FileNameSet(main);
        ASSERT_TRUE(holder.BaseOpen());
        ClickButton(f, "BitBtnOK");
        // Read while the file is still held: a write that failed must leave the window open with
        // the typed headcount in it.
        open = f->isVisible();
        kept = Report(f).Lists->I->Value(iHeadcount);
        // Released before the last press; otherwise that save would meet the retry boxes again,
        // for which the script has no answers left.
        holder.BaseClose();
        ClickButton(f, "BitBtnOK");
      })
      .In("Внимание")
      .Then([&](QDialog *d) {
        boxes.push_back(BoxText(d));
        d->done(mrOK);
      })
      .In("Внимание")
      .Answer(mrCancel) // "Оставить так"
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("LxBase - Сообщение")
      .Then(giveUp)
      .In("Внимание")
      .Answer(mrCancel);
  EXPECT_TRUE(Execute(values));
  ASSERT_EQ(boxes.size(), 1u);
  ASSERT_EQ(retries.size(), 2u);
  EXPECT_NE(retries[0].find("Main.LXB"), std::string::npos) << retries[0];
  // The expected date follows from the year: 2015 asks for 01.01.2016.
  EXPECT_EQ(boxes[0], "\rЕсли отчетный год \"2015\", то документ\rдолжен быть составлен на "
                      "дату: \"01.01.2016\",\rа указана дата: \"01.02.2016\".\r");
  EXPECT_TRUE(open);
  EXPECT_EQ(kept, "15");
  // "Оставить так" saves the date as typed, without setting it to the expected one.
  EXPECT_EQ(MainCard()["П1_Д"], "01.02.2016");
}

// An INN with wrong check digits, an organisation's of 10 digits and an entrepreneur's of 12:
// "Вернуться" keeps the window on the sender's INN row, "Оставить так" saves.
TEST_F(HeadcountWindowTest, CheckOfTheINN) {
  struct TCase {
    const char *Name;
    bool Person;
    std::string Inn;
  };
  // 7701234560 has a valid check digit: the weighted sum of its first nine digits is 176, and 176
  // mod 11 is 0. Ending in 7 it is wrong, and for an entrepreneur even the valid one is refused,
  // having 10 digits instead of 12. 772345678901 is valid, so 772345678902 differs only in its
  // last check digit.
  const std::vector<TCase> cases = {{"organisation", false, "7701234567"},
                                    {"entrepreneur of 10 digits", true, "7701234560"},
                                    {"entrepreneur", true, "772345678902"}};
  for (const TCase &c : cases) {
    // Each case a new document.
    std::filesystem::remove_all(OsNativePath(Doc));
    OsFolderCreate(Doc);
    const std::string ref = c.Person ? Entrepreneur() : Organisation();
    TDocValues values = NewValues(ref);
    std::vector<std::string> boxes;
    int page = -1;
    std::string row;
    User()
        .In(Window)
        .Then([&](QDialog *f) {
          RowType(f, 2, iHeadcount, "15");
          RowType(f, 0, fINN, c.Inn);
          // Moves away from the sender's page, so that finding page 0 after the press proves that
          // the check went there.
          Report(f).PageControl1->setCurrentIndex(2);
          ClickButton(f, "BitBtnOK"); // "Вернуться"
          page = Report(f).PageControl1->currentIndex();
          // The selected row is known by its value: it must show the number just typed.
          row = Report(f).Lists->F->Value(Report(f).Lists->F->RowSelected());
          ClickButton(f, "BitBtnOK"); // "Оставить так"
        })
        .In("Внимание")
        .Then([&](QDialog *d) {
          boxes.push_back(BoxText(d));
          d->done(mrOK);
        })
        .In("Внимание")
        .Answer(mrCancel);
    EXPECT_TRUE(Execute(values)) << c.Name;
    EXPECT_EQ(boxes, std::vector<std::string>{"\r\"ИНН\" указан неверно!\r"}) << c.Name;
    EXPECT_EQ(page, 0) << c.Name;
    EXPECT_EQ(row, c.Inn) << c.Name;
    EXPECT_EQ(MainCard()["Ф_ИНН"], c.Inn) << c.Name;
    // A step left over would answer the windows of the next case, so the script has to be used up
    // before the loop goes on.
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << c.Name;
  }
}

// The file of one window run: the headcount typed, "Ф&айл", the barcode pressed once the file
// is built, the file window closed, the report closed without saving. Question answers the
// head-or-representative question when it comes.
TEST_F(HeadcountWindowTest, OrganisationFileWithTheRepresentative) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::string id, question;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        RowType(f, 2, iHeadcount, "15");
        // Taken from the service list before the file is made; the name of the file on the disk is
        // then checked against it.
        id = Report(f).Lists->S->Value(sFileId);
        ClickButton(f, "BitBtnFile");
        ClickButton(f, "BitBtnCancel");
      })
      .In(FileWindow)
      .Then(BarcodeOnceBuilt())
      .In("Внимание")
      .Then([&](QDialog *d) {
        // The question comes up while the file window is already open, which is why its step
        // stands after that window's.
        question = BoxText(d);
        d->done(mrOK); // "Представителя"
      })
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(question, "\rВ сведениях о налогоплательщике указаны\rданные и руководителя и "
                      "представителя.\rКакие данные указывать в отчетном файле?\r");
  // The parts are row 24's office, the recipient's office, the INN and KPP written together (10 +
  // 9 digits), the document's date and the second GUID given out.
  EXPECT_EQ(id, "NO_SRCHIS_5002_5002_7701234560770101001_20160120_" + GuidOf(2));
  const std::string file = Doc + id + ".xml";
  EXPECT_EQ(FileBytes(file), Golden(id + ".xml"));
  EXPECT_TRUE(XmlValid(file));
  // One start with three arguments, one to a line: the templates folder, the office's name from
  // the card and the full path of the file.
  EXPECT_EQ(Started(), Utf8("/S:" + Tmp / "Шаблоны/" +
                            "\n/N:ИФНС России № 2 по г. Москве\n/F:" + file + "\n"));
  EXPECT_TRUE(MainCard().empty()); // the file needs no saved document
}

TEST_F(HeadcountWindowTest, EntrepreneurFileNamedByTheRepresentative) {
  const std::string ref = Entrepreneur();
  TDocValues values = NewValues(ref);
  std::string id, written, xml;
  bool valid = false;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        RowType(f, 2, iHeadcount, "15");
        id = Report(f).Lists->S->Value(sFileId);
        ClickButton(f, "BitBtnFile");
        // Kept now, along with the file's bytes and its validity, because the file is removed
        // below and the record of starts is compared again at the end.
        written = Started();
        xml = FileBytes(Doc + id + ".xml");
        valid = XmlValid(Doc + id + ".xml");
        // A document folder that cannot take the file starts nothing.
        std::filesystem::remove(OsNativePath(Doc + id + ".xml"));
        // A folder under the file's own name makes the writing fail without touching any
        // permissions.
        OsFolderCreate(Doc + id + ".xml");
        ClickButton(f, "BitBtnFile");
        ClickButton(f, "BitBtnCancel");
      })
      .In(FileWindow)
      .Then(BarcodeOnceBuilt())
      .In(FileWindow)
      .Then(BarcodeOnceBuilt())
      .In("Внимание!")
      .Answer(mrCancel) // the write error
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  // The person's 12 digits stand alone, with no KPP after them.
  EXPECT_EQ(id, "NO_SRCHIS_5003_5003_500100732259_20160120_" + GuidOf(2));
  EXPECT_EQ(written, Utf8("/S:" + Tmp / "Шаблоны/" + "\n/N:ИФНС № 3\n/F:" + Doc + id + ".xml\n"));
  EXPECT_EQ(Started(), written);
  EXPECT_EQ(xml, Golden(id + ".xml"));
  EXPECT_TRUE(valid);
}

TEST_F(HeadcountWindowTest, OlderShapeOfTheFileIdentifier) {
  // Set before Execute, as the window chooses the shape of the identifier from today's date when
  // it opens. The date inside the identifier is still the document's 20160120.
  Today = "20080930";
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::vector<std::string> ids;
  User().In(Window).Then([&](QDialog *f) {
    ids.push_back(Report(f).Lists->S->Value(sFileId));
    Report(f).CheckBoxOld->setChecked(false);
    // Called by hand because setChecked does not emit the clicked signal.
    Report(f).CheckBoxOldClick();
    ids.push_back(Report(f).Lists->S->Value(sFileId));
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  // The same GUID in both: changing the shape writes the identifier anew but takes no new GUID.
  const std::string rest = "_7701234560770101001_20160120_" + GuidOf(2);
  EXPECT_EQ(ids, (std::vector<std::string>{"NO_SRCHIS_5002" + rest, "NO_SRCHIS_5002_5002" + rest}));
}

// A print file that cannot be made: one box with its name and "Отмена", nothing opened.
TEST_F(HeadcountWindowTest, PrintFileNotMadeIsToldAndNothingOpened) {
  TOpenerStandIn opener;
  TDocValues values = NewValues(Organisation());
  // A folder stands where the print file should go, so the file cannot be created.
  OsFolderCreate(Doc + "Sred.rtf/");
  TBoxFacts box;
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        RowType(f, 2, iHeadcount, "15");
        ClickButton(f, "BitBtnPrint");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&](QDialog *d) {
        box = BoxFacts(d);
        d->done(mrCancel);
      })
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(box.Text, "\rОшибка создания файла:\r" + Doc + "Sred.rtf\rУказана папка, а не файл.\r");
  EXPECT_EQ(box.Buttons, std::vector<std::string>{"Отмена"});
  EXPECT_TRUE(opener.Opened().empty());
}

TEST_F(HeadcountWindowTest, PrintReadByLibreOffice) {
  const std::string ref = Organisation();
  TOpenerStandIn opener;
  TDocValues values = NewValues(ref);
  User()
      .In(Window)
      .Then([&](QDialog *f) {
        // Without a headcount neither the print nor the file is made.
        ClickButton(f, "BitBtnPrint");
        // Both presses come before the headcount is typed, and each brings its own box, hence the
        // two "Внимание" answers in the script.
        ClickButton(f, "BitBtnFile");
        RowType(f, 2, iHeadcount, "15");
        ClickButton(f, "BitBtnPrint");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(values));
  // Two presses of print, one file opened: the refused one opened nothing.
  EXPECT_EQ(opener.Opened().size(), 1u);
  ASSERT_TRUE(opener.WasOpened(Doc + "Sred.rtf"));
  const TPrintCells print(TOffice::Text(Doc + "Sred.rtf"));
  EXPECT_TRUE(print.Has("!1110!0188!")) << print.Text;
  EXPECT_TRUE(print.Has("Форма по КНД 1110018"));
  EXPECT_EQ(TOffice::Sheets(Doc + "Sred.rtf"), 1);
  // The form has 12 places for the INN, so an organisation's 10 digits get two zeros in front.
  EXPECT_EQ(print.After("ИНН", 12), "007701234560");
  EXPECT_EQ(print.After("КПП", 9), "770101001");
  EXPECT_EQ(print.After("Код", 4), "5002");
  EXPECT_EQ(print.After("Среднесписочная численность по состоянию на", 10), "01.01.2016");
  // Six places for the headcount, the unused ones on the left filled with dashes.
  EXPECT_EQ(print.After("составляет", 6), "----15");
  EXPECT_TRUE(print.Has("ООО \"Ромашка & <Сын>\""));
  // The head and the date in the organisation's block, the entrepreneur's date blank.
  EXPECT_EQ(print.After("Руководитель", 1), "Петров Петр ");
  EXPECT_EQ(print.After("Дата", 10), "20.01.2016");
  // The 2 asks for a later "Дата" on the sheet; ten blanks are the width of a date such as
  // 20.01.2016.
  EXPECT_EQ(print.After("Дата", 10, 2), std::string(10, ' '));
}

// The built module as the register calls it: its version, no kind converted into it, and
// Execute with the organisations module the register names replaced by Orgs08a.
TEST_F(HeadcountWindowTest, TheModuleAsTheRegisterCallsIt) {
  // Here the built library is loaded and called, not the host inside this program that the other
  // tests use.
  Form.Candidates = {TreeFolder() + "Tolm/Dll/Headcount07a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  // The settings are handed over whole, so the folder and the organisations module are set in them
  // first.
  Form.SettingsHand(Settings);
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20141217");
  // Given a value beforehand so that a refusal can be seen to leave the caller's list untouched.
  std::string list = "kept";
  EXPECT_FALSE(Form.VeveChangePossible("Headcount07a", ";", list));
  EXPECT_EQ(list, "kept");
  EXPECT_FALSE(Form.VeveChange("Other", "Headcount07a"));
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::string firm;
  User().In(Window).Then([&](QDialog *f) {
    firm = QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text());
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(firm, "Ромашка");
  // A window closed without saving hands the values back just as they came.
  EXPECT_EQ(values, NewValues(ref));
  EXPECT_FALSE(OsFolderExists(Tmp / "Ordel"));
}

} // namespace
} // namespace headcount07a
