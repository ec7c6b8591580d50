// The declaration window of the 2015 form through the kit's host over the real organisations
// catalogue: a new declaration filled by its buttons, saved while open and reopened; the
// stored keys read back; a failed save; the marks of edits made in the Section 3 card; the
// check's findings.
#include "forms/fns/common/TaxFileWindow.h"
#include "forms/usn/SimpleDecl15a/tests/Fixture.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <sys/stat.h>
#include <tuple>

namespace simpledecl15a {
namespace {

using usn::TFormD060;
const char Window[] = "FormD060";

class SimpleDeclWindowTest : public TDeclFixture {};

TEST_F(SimpleDeclWindowTest, NewDeclarationFilledByItsButtonsAndSaved) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    seen["mark"] = f.Modified ? "1" : "";
    seen["busy"] = Counter(ref, "З");
    seen["caption"] = QtToCp(D->windowTitle());
    for (const char *n : {"EditNameUL", "EditKPP", "EditPodpisantName0", "ComboBoxR11s010k3",
                          "EditR21s121k3", "EditR22s260k3", "EditNum", "EditDate"})
      seen[n] = Text(D, n);
    // 2.1.1: income, rate, tax, contributions and their cap; then 2.1.2 and 1.1.
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    const std::vector<std::string> q = {"10000", "10000", "10000", "15000.50"};
    for (int i = 0; i < 4; ++i)
      Type(D, "EditR21s11" + std::to_string(i) + "k1", q[size_t(i)]);
    Click(D, "ButtonR21s110");
    if (QWidget *focused = D->focusWidget())
      seen["focus after 110"] = QtToCp(focused->objectName());
    Click(D, "ButtonR21s130");
    static_cast<QComboBox *>(f.Line("R21s102k3"))->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i)
      Type(D, "EditR21t" + std::to_string(i) + "k1", "500");
    Click(D, "ButtonR21t");
    Click(D, "ButtonR21s140");
    Click(D, "ButtonR21to212");
    seen["tab"] = QtToCp(f.PageControl1->currentWidget()->objectName());
    f.Presence("212")->setChecked(true);
    Type(D, "EditR212s110k1", "1000");
    Click(D, "ButtonR212s110");
    Click(D, "ButtonR212s130");
    Type(D, "EditR212s150k1", "50");
    Click(D, "ButtonR212s150");
    Click(D, "ButtonR212s160");
    Click(D, "ButtonR212to11");
    Click(D, "ButtonR11s020");
    seen["020"] = Text(D, "EditR11s020k3");
    seen["100"] = Text(D, "EditR11s100k3");
    // Two Section 3 rows, the later one entered first.
    f.Section3->CheckBoxR3ok->setChecked(true);
    CardStep({"020", "01.06.2015", "", "499.5"});
    f.Section3->Master->BitBtnAdd->click();
    CardStep({"010", "10.01.2015", "31.12.2015", "1000", "800", "", "200"});
    f.Section3->Master->ColLi->RowSelect(-1);
    f.Section3->Master->BitBtnAdd->click();
    TextSet(f.Sender->Fields.Edit("EditNum"), "1");
    f.Sender->CodeSet("ComboBoxKodPlace", "210");
    // The notice of a correcting declaration.
    User().In("Внимание!").Then(Note(boxes, mrOK));
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(seen["busy"], "1");
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(seen["caption"], "Декларация: УСН за 2015");
  EXPECT_EQ(seen["EditNameUL"], "ООО \"Рога & <Копыта>\"");
  EXPECT_EQ(seen["EditKPP"], "770701001");
  EXPECT_EQ(seen["EditPodpisantName0"], "Петров");
  EXPECT_EQ(seen["ComboBoxR11s010k3"], "45382000");
  EXPECT_EQ(seen["EditR21s121k3"], "6.0");
  EXPECT_EQ(seen["EditR22s260k3"], "15.0");
  EXPECT_EQ(seen["EditNum"], "0");
  EXPECT_EQ(seen["EditDate"], "20.03.2016");
  EXPECT_EQ(seen["focus after 110"], "EditR21s120k3");
  EXPECT_EQ(seen["tab"], "TabSheetR212");
  // 130 = 600, 1200, 1800, 2700; 140 = 300 (half), 600, 900, 1350; 160 = 50 of each period.
  EXPECT_EQ(seen["020"], "250");
  EXPECT_EQ(boxes, std::vector<std::string>{
                       "\rУказано, что декларация КОРРЕКТИРУЮЩАЯ!\r\r\"Номер корректировки\" = "
                       "\"1\".\r"});
  EXPECT_EQ(values[dvStatus], "1");
  EXPECT_EQ(values[dvNumber], "7");
  EXPECT_EQ(values[dvDate], "20160320");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_Тип"], "0");
  EXPECT_EQ(card["Ф_П"], "0");
  EXPECT_EQ(card["Ф_Птип"], "-1");
  EXPECT_EQ(card["Ф_ПЪ"], "0");
  EXPECT_EQ(card["KodObj"], "1");
  EXPECT_EQ(card["Д_Д"], "20160320");
  EXPECT_EQ(card["Д_Н"], "1");
  EXPECT_EQ(card["R11ok"], "1");
  EXPECT_EQ(card["R21ok"], "1");
  EXPECT_EQ(card["R212ok"], "1");
  EXPECT_EQ(card["R12ok"], "");
  EXPECT_EQ(card["R21s113k3"], "45001");
  EXPECT_EQ(card["R21s123k3"], "6.0");
  EXPECT_EQ(card["R21s140k3"], "300");
  EXPECT_EQ(card["R212s160k3"], "50");
  EXPECT_EQ(card["R11s100k3"], seen["100"]);
  // The rows stored in the order of their date of receipt, every item of a row written.
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R3_Код"),
            (std::vector<std::string>{"010", "020"}));
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R3_SumA"),
            (std::vector<std::string>{"1000", "500"}));
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R3_ГМД2"),
            (std::vector<std::string>{"20151231", " "}));
}

// A new declaration starts at the place of its taxpayer's kind, so that the check passes it
// as it comes; a stored one keeps the place it holds.
TEST_F(SimpleDeclWindowTest, NewDeclarationsPlaceFollowsTheKind) {
  const std::string organisation = Organisation(), entrepreneur = Entrepreneur();
  for (const auto &[ref, stored, place] :
       std::vector<std::tuple<std::string, std::string, std::string>>{
           {organisation, "", "210"}, {entrepreneur, "", "120"}, {organisation, "120", "120"}}) {
    if (!stored.empty())
      MainWrite({{"Д_Д", "20160101"}, {"Ф_Тип", "0"}, {"Д_М", stored}});
    std::string seen, mark;
    User().In(Window).Then([&](QDialog *D) {
      seen = Form(D).Sender->Code("ComboBoxKodPlace");
      mark = Form(D).Modified ? "1" : "";
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(ref);
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(seen, place) << ref << " " << stored;
    EXPECT_EQ(mark, "") << ref << " " << stored;
  }
}

// A stored declaration: the object's sections replace the stored presence, absent rates show
// their defaults, the recalculation flag goes with the next save, unknown keys stay, nothing
// but the name comes from the card.
TEST_F(SimpleDeclWindowTest, StoredKeysReadBack) {
  const std::string ref = Organisation();
  MainWrite({{"Д_Д", "20160101"},
             {"Ф_ИНН", "7707083893"},
             {"Ф_Тип", "0"},
             {"Ф_Птип", "-1"},
             {"KodObj", "2"},
             {"R11ok", "1"},
             {"R212ok", "1"},
             {"R22s210k3", "100"},
             {"R21s121k3", "5.5"},
             {"Д_П", "95"},
             {D060RecalcKey, "1"},
             {"Чужой", "x"},
             {"R3_Код", "1"},
             {"R3_ГМД1", "20150101"},
             {"R3_Код", "2"}});
  CardFieldsSet(ref, {{"ИНН", "7707083894"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    for (const char *s : {"11", "12", "21", "212", "22"})
      seen[s] = f.Presence(s)->isChecked() ? "1" : "";
    seen["212 on"] = f.Presence("212")->isEnabled() ? "1" : "";
    seen["INN"] = Text(D, "EditINN");
    seen["firm"] = TextOf(f.Sender->EditFirm);
    seen["121"] = Text(D, "EditR21s121k3");
    seen["122"] = Text(D, "EditR21s122k3");
    seen["agent"] = std::to_string(f.Sender->Fields.Combo("ComboBoxAgentType")->currentIndex());
    seen["period"] = Text(D, "ComboBoxPeriod");
    seen["rows"] = std::to_string(f.Section3->Store->Count());
    seen["caption 1.2"] = QtToCp(f.PageControl1->tabText(3));
    f.Section3->CheckBoxR3ok->setChecked(false);
    f.Modified = false;
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(ref);
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["11"], "");
  EXPECT_EQ(seen["12"], "1");
  EXPECT_EQ(seen["21"], "");
  EXPECT_EQ(seen["22"], "1");
  EXPECT_EQ(seen["212"], "");
  EXPECT_EQ(seen["212 on"], "");
  EXPECT_EQ(seen["INN"], "7707083893");
  EXPECT_EQ(seen["firm"], "Рога и копыта");
  EXPECT_EQ(seen["121"], "5.5");
  EXPECT_EQ(seen["122"], "6.0");
  EXPECT_EQ(seen["agent"], "-1");
  EXPECT_EQ(seen["period"], "34 - Год");
  EXPECT_EQ(seen["rows"], "2");
  EXPECT_EQ(seen["caption 1.2"], "Раздел &1.2");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card.count(D060RecalcKey), 0u);
  EXPECT_EQ(card["Чужой"], "x");
  EXPECT_EQ(card["R11ok"], "");
  EXPECT_EQ(card["R12ok"], "1");
  EXPECT_EQ(card["R212ok"], "");
  EXPECT_EQ(card["R21s122k3"], "6.0");
  // The second row lacked its date: it stands first, and a blank item keeps the rows aligned.
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R3_ГМД1"),
            (std::vector<std::string>{" ", "20150101"}));
  EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "R3_Код"),
            (std::vector<std::string>{"2", "1"}));
}

// The kinds stored by index: an index past the list's end opens with no entry chosen (the
// check then asks for it) and is saved back as none.
TEST_F(SimpleDeclWindowTest, StoredIndexPastItsListChoosesNone) {
  MainWrite({{"Д_Д", "20160101"}, {"Ф_Тип", "2"}, {"Ф_П", "7"}, {"Ф_Птип", "2"}});
  std::map<std::string, int> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    for (const char *n : {"ComboBoxType", "ComboBoxPodpisant", "ComboBoxAgentType"})
      seen[n] = f.Sender->Fields.Combo(n)->currentIndex();
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(Organisation());
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, int>{
                      {"ComboBoxType", -1}, {"ComboBoxPodpisant", -1}, {"ComboBoxAgentType", -1}}));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_Тип"], "-1");
  EXPECT_EQ(card["Ф_П"], "-1");
  EXPECT_EQ(card["Ф_Птип"], "-1");
}

// A cancelled declaration keeps the recalculation flag.
TEST_F(SimpleDeclWindowTest, CancelledDeclarationKeepsTheFlag) {
  MainWrite({{"Д_Д", "20160101"}, {D060RecalcKey, "1"}});
  User().In(Window).Then([](QDialog *D) { ClickButton(D, "BitBtnCancel"); });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

TEST_F(SimpleDeclWindowTest, FailedSaveKeepsTheWindow) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    Type(D, "EditR21s110k1", "1000");
    f.OnCheck = [] { return true; };
    const std::string file = f.Host.Globals().FileMain;
    OsFileDelete(file);
    OsFolderCreate(file);
    f.BitBtnOK->click();
    seen["open"] = D->isVisible() ? "1" : "";
    seen["110"] = Text(D, "EditR21s110k1");
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().Then([](QDialog *B) { B->done(mrCancel); });
  User().In("Системная ошибка").Answer(mrCancel);
  User().In("Внимание!").Answer(mrCancel);
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["open"], "1");
  EXPECT_EQ(seen["110"], "1000");
  EXPECT_EQ(seen["mark"], "1");
  EXPECT_EQ(values[dvStatus], "0");
}

// Adding, changing and deleting Section 3 rows marks the declaration: closing then asks.
TEST_F(SimpleDeclWindowTest, Section3EditsBringTheCloseQuestion) {
  std::vector<std::string> marks, boxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    f.Section3->CheckBoxR3ok->setChecked(true);
    f.Modified = false;
    // Sum (3) zero: kept with "Оставить так"; a wrong date refused first.
    User().In("FormRazdel3").Then([&](QDialog *C) {
      TextSet(ChildNamed(C, "EditKodVid"), " 5 ");
      TextSet(ChildNamed(C, "EditDate1"), "31.02.2015");
      ClickButton(C, "BitBtnOK");
      TextSet(ChildNamed(C, "EditDate1"), "");
      TextSet(ChildNamed(C, "EditSumI"), "1234.56");
      ClickButton(C, "BitBtnOK");
    });
    User().In("Внимание").Then(Note(boxes, mrOK));
    User().In("Внимание").Then(Note(boxes, mrCancel));
    f.Section3->Master->BitBtnAdd->click();
    marks.push_back(f.Modified ? "add" : "");
    f.Modified = false;
    f.Section3->Master->ColLi->RowSelect(0);
    User().In("FormRazdel3").Then([](QDialog *C) { ClickButton(C, "BitBtnOK"); });
    User().In("Внимание").Answer(mrCancel);
    f.Section3->Master->BitBtnEdit->click();
    marks.push_back(f.Modified ? "edit" : "");
    f.Modified = false;
    User().In("Внимание!").Answer(mrOK);
    f.Section3->Master->BitBtnDel->click();
    marks.push_back(f.Modified ? "delete" : "");
    User().In("Внимание!").Then(Note(boxes, mrOK));
    ClickButton(D, "BitBtnCancel");
    marks.push_back(D->isVisible() ? "kept open" : "");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(marks, (std::vector<std::string>{"add", "edit", "delete", "kept open"}));
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rОшибка в поле \"Дата поступления\"!\r",
                       "\rНе указана сумма денежных средств!\r\rСумма должна быть ненулевой!\r",
                       "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                       "сохранения?\r"}));
}

// An edit made before a Section 3 card opened keeps its mark and its tab when the card closes:
// closing asks.
TEST_F(SimpleDeclWindowTest, EditBeforeTheCardStillAsks) {
  std::vector<std::string> seen, boxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR3"));
    Type(D, "EditR21s110k1", "10");
    User().In("FormRazdel3").Then([](QDialog *C) { ClickButton(C, "BitBtnCancel"); });
    f.Section3->Master->BitBtnAdd->click();
    seen.push_back(f.Modified ? "marked" : "");
    seen.push_back(QtToCp(f.PageControl1->currentWidget()->objectName()));
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"marked", "TabSheetR3"}));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить их "
                                            "или вернуться для сохранения?\r"});
}

// The card's help file is looked for in the templates folder's "../Dll" (where the installed
// tree has it), also when the templates folder is set without its closing separator, and opened
// with the viewer; a missing one is named in a box.
TEST_F(SimpleDeclWindowTest, Section3HelpFile) {
  const std::string dll = Tmp / "Dll/", viewer = Tmp / "viewer";
  OsFolderCreate(Tmp / "Шаблоны/");
  TestHost().Globals().PathShabl = Tmp / "Шаблоны";
  OsFolderCreate(dll);
  FileBytesWrite(dll + "SimpleDecl15a_R3.rtf",
                 FileBytes(TreeFolder() + "Tolm/Dll/SimpleDecl15a_R3.rtf"));
  FileBytesWrite(viewer, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/viewed\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  TestHost().Globals().Print = viewer;
  std::vector<std::string> boxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    User().In("FormRazdel3").Then([&](QDialog *C) {
      ClickButton(C, "BitBtnHelp");
      OsFileDelete(dll + "SimpleDecl15a_R3.rtf");
      User().In("Внимание").Then(Note(boxes, mrCancel));
      ClickButton(C, "BitBtnHelp");
      ClickButton(C, "BitBtnCancel");
    });
    f.Section3->Master->BitBtnAdd->click();
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Tmp / "viewed"); }, 5000));
  EXPECT_NE(FileBytes(Tmp / "viewed").find("SimpleDecl15a_R3.rtf"), std::string::npos);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, 17), "\rНе найден файл:\r");
  EXPECT_NE(boxes[0].find("R3.rtf"), std::string::npos);
}

// The lines' captions carry their formulas; the bottom buttons stand by the file button's rule;
// the reorganisation field is worded as the form has it.
// The lines the buttons compute stand on their own ground; the typed ones on the usual.
TEST_F(SimpleDeclWindowTest, ComputedLinesStandApart) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> grounds;
  User().In(Window).Then([&](QDialog *D) {
    const QColor typed =
        ChildNamed(D, "EditR21s110k1")->palette().color(QPalette::Active, QPalette::Base);
    for (const char *n :
         {"EditR21s110k1", "EditR21s110k3", "EditR21s120k3", "EditR21s130k3", "EditR212s150k1",
          "EditR212s160k3", "EditR11s020k3", "EditR22s230k3", "EditR22s240k3"}) {
      const QColor c = ChildNamed(D, n)->palette().color(QPalette::Active, QPalette::Base);
      grounds.push_back(n + std::string(c == typed ? " typed" : " computed"));
    }
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(grounds, (std::vector<std::string>{"EditR21s110k1 typed", "EditR21s110k3 computed",
                                               "EditR21s120k3 typed", "EditR21s130k3 computed",
                                               "EditR212s150k1 typed", "EditR212s160k3 computed",
                                               "EditR11s020k3 computed", "EditR22s230k3 typed",
                                               "EditR22s240k3 computed"}));
}

// The lists of a fixed choice stand on yellow while they can be used; the typed OKTMO list and
// a closed list do not.
TEST_F(SimpleDeclWindowTest, FixedListsOnYellow) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> yellow;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *n : {"ComboBoxType", "ComboBoxReorg", "ComboBoxPodpisant", "ComboBoxAgentType",
                          "ComboBoxPeriod", "ComboBoxKodPlace", "ComboBoxKodObj",
                          "ComboBoxR21s102k3", "ComboBoxR11s010k3"})
      if (ChildNamed(D, n)->palette().color(QPalette::Active, QPalette::Base) == QColor(Qt::yellow))
        yellow.push_back(n);
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(yellow, (std::vector<std::string>{"ComboBoxType", "ComboBoxReorg", "ComboBoxPodpisant",
                                              "ComboBoxPeriod", "ComboBoxKodPlace",
                                              "ComboBoxKodObj", "ComboBoxR21s102k3"}));
}

// A person's KPP is closed: its indicator shows nothing, in its hint neither.
TEST_F(SimpleDeclWindowTest, ClosedNumberLeavesNoHint) {
  TDocValues values = NewValues(Entrepreneur());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *n : {"LabelKPPinfo", "LabelReorgINNinfo"})
      seen.push_back(QtToCp(static_cast<QLabel *>(ChildNamed(D, n))->text()) + "|" +
                     QtToCp(ChildNamed(D, n)->toolTip()));
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"|", "|"}));
}

TEST_F(SimpleDeclWindowTest, LineCaptionsAndBottomButtons) {
  TDocValues values = NewValues(Organisation());
  std::map<std::string, std::string> seen;
  std::pair<int, int> gaps;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *n :
         {"EditR11s020k3", "EditR21s130k3", "EditR21s110k1", "EditR212s160k3", "ComboBoxReorg"})
      seen[n] = CaptionOf(D, n);
    gaps = SaveCancelGaps(D);
    if (auto *b = D->findChild<QPushButton *>(QStringLiteral("BitBtnFirm")))
      seen["BitBtnFirm"] = QtToCp(b->text());
    const QSize least = D->minimumSizeHint();
    seen["fits"] = least.width() <= 1366 && least.height() <= 768 ? "1" : "";
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  // The organisation button as the form words it; the tabs scroll, so a 1366 x 768 screen holds
  // the window with its bar.
  EXPECT_EQ(seen["BitBtnFirm"], "Организаци&я");
  EXPECT_EQ(seen["fits"], "1");
  EXPECT_EQ(seen["EditR11s020k3"],
            "020 Сумма авансового платежа к уплате не позднее двадцать пятого апреля\n(стр.130 - "
            "стр.140 Раздела 2.1.1 - стр.160 Раздела 2.1.2 (если не меньше 0))");
  EXPECT_NE(seen["EditR21s130k3"].find("стр.110 .. 113 x стр.120 .. 123 / 100"), std::string::npos);
  EXPECT_EQ(seen["EditR21s110k1"], "Сумма полученных доходов за квартал 1, 2, 3, 4");
  EXPECT_NE(seen["EditR212s160k3"].find("не больше стр.150 .. 153"), std::string::npos);
  EXPECT_EQ(gaps, std::make_pair(4, 8));
  // The simplified tax form words the reorganisation field as its own.
  EXPECT_EQ(seen["ComboBoxReorg"], "Форма реорганизации (ликвидация) (код)");
}

// SimpleDecl15a: the representative's kind stands above his organisation's name; entering the
// object's list or line 102 shows the entry's full text, leaving a field clears both notes; the
// file names the representative organisation, trimmed, whatever the representative's kind.
TEST_F(SimpleDeclWindowTest, RepresentativeRowsNotesAndItsOrganisationInTheFile) {
  TDocValues values = NewValues(Entrepreneur());
  bool above = false;
  std::vector<std::string> notes, file;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    above = AgentKindAbove(D);
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    const auto note = [&](const char *Step) {
      notes.push_back(std::string(Step) + ": " + QtToCp(f.Sender->MemoForm->toPlainText()) + "|" +
                      QtToCp(f.MemoR21->toPlainText()));
    };
    note("loaded");
    f.PageControl1->setCurrentIndex(1);
    f.ComboBoxKodObj->setFocus();
    note("object entered");
    f.Sender->Fields.Edit("EditYear")->setFocus();
    note("object left");
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    auto *sign = static_cast<QComboBox *>(ChildNamed(D, "ComboBoxR21s102k3"));
    sign->setFocus();
    sign->setCurrentIndex(1);
    ChildNamed(D, "EditR21s110k1")->setFocus();
    note("102 left");
    sign->setFocus();
    note("102 entered");
    // A person represents: the name's field is closed, yet what it holds goes to the file.
    TextSet(ChildNamed(D, "EditAgentUL"), "  ООО Поверенный ");
    file = FileOfWindow(D);
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_TRUE(above);
  const std::string sign2 = "2 - Индивидуальный предприниматель, не производящий выплаты и иные "
                            "вознаграждения физическим лицам";
  EXPECT_EQ(notes,
            (std::vector<std::string>{"loaded: |", "object entered: 1 - Доходы|", "object left: |",
                                      "102 left: |", "102 entered: |" + sign2}));
  EXPECT_EQ(LineWith(file, "<СвПред"),
            "      <СвПред НаимДок=\"Доверенность № 7\" НаимОрг=\"ООО Поверенный\"/>");
}

// The sender's texts are stored trimmed: blanks around a name go, a field of blanks leaves no
// key.
TEST_F(SimpleDeclWindowTest, SenderTextsStoredTrimmed) {
  const std::map<std::string, std::string> typed = {{"EditNameUL", "  ООО Ромашка  "},
                                                    {"EditTel", " 495-1234567 "},
                                                    {"EditOKVED", " 47.11"},
                                                    {"EditPodpisantName2", "   "},
                                                    {"EditFNSA", "7707 "}};
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    for (const auto &[name, text] : typed)
      TextSet(f.Sender->Fields.Edit(name), text);
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(Organisation());
  ASSERT_TRUE(Execute(values));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["Ф_ЮН"], "ООО Ромашка");
  EXPECT_EQ(card["Ф_Тел"], "495-1234567");
  EXPECT_EQ(card["Ф_ОКВЭД"], "47.11");
  EXPECT_EQ(card["Ф_ФНСа"], "7707");
  EXPECT_EQ(card.count("Ф_ПО"), 0u);
}

// The Section 3 list sizes its columns by the samples of a code, a date and a sum: the dates
// keep their sample's width, the code and the sums share the rest but never fall below their
// samples.
TEST_F(SimpleDeclWindowTest, Section3ColumnsByTheirSamples) {
  std::vector<std::vector<int>> sizes;
  int sumSample = 0;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    f.Section3->CheckBoxR3ok->setChecked(true);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR3"));
    const TLxColLi &list = *f.Section3->Master->ColLi;
    sumSample = list.ListBox->fontMetrics().horizontalAdvance(QStringLiteral(" 000000.00 "));
    for (int width : {1100, 1300, 500}) {
      D->resize(width, D->height());
      QCoreApplication::processEvents();
      std::vector<int> s;
      for (int i = 0; i < list.HeaderTop->SectionCount(); ++i)
        s.push_back(list.HeaderTop->sectionSize(i));
      sizes.push_back(s);
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation());
  EXPECT_FALSE(Execute(values));
  ASSERT_EQ(sizes.size(), 3u);
  ASSERT_EQ(sizes[0].size(), 9u);
  for (int c : {2, 3}) {
    EXPECT_EQ(sizes[1][size_t(c)], sizes[0][size_t(c)]) << c;
    EXPECT_EQ(sizes[2][size_t(c)], sizes[0][size_t(c)]) << c;
  }
  for (int c : {1, 4, 5, 6, 7})
    EXPECT_GT(sizes[1][size_t(c)], sizes[0][size_t(c)]) << c;
  for (int c : {5, 6, 7})
    EXPECT_EQ(sizes[0][size_t(c)], sizes[0][4]) << c;
  for (int c : {4, 5, 6, 7})
    EXPECT_GE(sizes[2][size_t(c)], sumSample) << c;
}

// A new declaration's line 010 of Sections 1.1 and 1.2 takes the card's OKTMO as the card gives
// it; the check trims it before a save or a file.
TEST_F(SimpleDeclWindowTest, Line010TakesTheCardsOktmoAsGiven) {
  const std::string ref = Organisation();
  CardFieldsSet(ref, {{"ОКТМО", " 45382000 "}});
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    for (const char *n : {"ComboBoxR11s010k3", "ComboBoxR12s010k3"})
      seen.push_back(Text(D, n));
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{" 45382000 ", " 45382000 "}));
}

// Every row of Section 3 carries the card picture in its first column, and Добавить, Исправить
// and Удалить carry theirs.
TEST_F(SimpleDeclWindowTest, Section3RowsAndButtonsCarryTheirPictures) {
  const auto master = [](QDialog *D) -> const TLxMaster & { return *Form(D).Section3->Master; };
  EXPECT_EQ(Section3Pictures(Window, master, NewValues(Organisation())),
            std::tuple(2, true, std::string("111")));
}

// SimpleDecl15a: the window opens on the sender tab with the tabs focused; Tab goes from the
// organisation's buttons to the first field and from the object of taxation to the note below
// it; the representative's kind stands above his organisation's name, and Tab takes them in that
// order; a new organisation's declaration, whose place the program sets to "210", opens with the
// note of the description tab empty.
TEST_F(SimpleDeclWindowTest, TabTakesTheRepresentativesKindFirstAndTheNoteOpensEmpty) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    seen.push_back(QtToCp(f.PageControl1->currentWidget()->objectName()) + " " +
                   (D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : ""));
    seen.push_back(Text(D, "ComboBoxKodPlace"));
    seen.push_back(QtToCp(f.Sender->MemoForm->toPlainText()));
    f.Sender->Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxAgentType")->setCurrentIndex(0);
    const TWindowDump d = WindowDump(D);
    for (const char *n : {"BitBtnFirmClear", "ComboBoxKodPlace", "ComboBoxKodObj", "EditAgentDoc",
                          "ComboBoxAgentType", "EditAgentUL"})
      seen.push_back(d.TabNext(n));
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"TabSheetFirm qt_tabwidget_tabbar",
                                      "210 - По месту нахождения российской организации", "",
                                      "EditFNSK", "ComboBoxKodObj", "MemoForm", "ComboBoxAgentType",
                                      "EditAgentUL", "CheckBoxAgentINNKPP"}));
}

// SimpleDecl15a: the window takes the smaller of the screen's width and 1000 pixels; the four
// OKTMO lists of Section 1.1 no longer ask for more, which left the line captions beside them
// a sliver of the tab.
TEST_F(SimpleDeclWindowTest, WindowKeepsToItsWidthWithTheOktmoLists) {
  const TOpenedWidth w = WidthOpened("2015");
  EXPECT_EQ(w.Width, std::min(w.Screen, 1000));
  EXPECT_LE(w.Least, w.Width);
}

// SimpleDecl15a: the Section 3 tab keeps its title, presence box and footnote together at the
// top while the list is hidden; ticked, the list takes the room.
TEST_F(SimpleDeclWindowTest, Section3TabKeepsItsRowsAtTheTop) {
  TDocValues values = NewValues(Organisation());
  int title = 0, box = 0, note = 0, list = 0, page = 0;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR3"));
    QApplication::processEvents();
    QWidget *tick = ChildNamed(D, "CheckBoxR3ok");
    const QList<QLabel *> labels =
        tick->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 2);
    // Where the title's text ends, however tall its label.
    title = labels[0]->y() + labels[0]->heightForWidth(labels[0]->width());
    box = tick->y();
    note = labels[1]->y() - tick->geometry().bottom();
    f.Section3->CheckBoxR3ok->setChecked(true);
    QApplication::processEvents();
    list = ChildNamed(D, "PanelR3")->height();
    page = tick->parentWidget()->height();
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_LT(box - title, 20);
  EXPECT_LT(note, 20);
  EXPECT_GT(list * 2, page);
}

// SimpleDecl15a's line buttons in its window, in the order the form is filled: where each one
// leaves the focus (a section's move to the next tab landing on its presence box while that
// section is absent), the notice of "240" about line 230 in its box, a rate rewritten with one
// decimal once left, and the keys each kind of line takes.
TEST_F(SimpleDeclWindowTest, LineButtonsLeadThroughTheForm) {
  TDocValues values = NewValues(Organisation());
  std::vector<std::string> steps, boxes;
  User().In(Window).Then([&](QDialog *D) {
    TFormD060 &f = Form(D);
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    const auto press = [&](const std::string &Button) {
      Click(D, Button);
      steps.push_back(Button + " > " + QtToCp(f.PageControl1->currentWidget()->objectName()) + " " +
                      (D->focusWidget() ? QtToCp(D->focusWidget()->objectName()) : ""));
    };
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    Type(D, "EditR21s110k1", "12345");
    press("ButtonR21s110");
    // The rate typed whole, then left for the next field.
    Type(D, "EditR21s121k3", "6");
    ChildNamed(D, "EditR21s121k3")->setFocus();
    ChildNamed(D, "EditR21s122k3")->setFocus();
    steps.push_back("121 = " + Text(D, "EditR21s121k3"));
    press("ButtonR21s130");
    steps.push_back("130 = " + Text(D, "EditR21s130k3"));
    press("ButtonR21t");
    press("ButtonR21s140");
    press("ButtonR21to212");
    f.Presence("212")->setChecked(true);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    press("ButtonR21to212");
    for (const char *b : {"ButtonR212s110", "ButtonR212s130", "ButtonR212t", "ButtonR212s140",
                          "ButtonR212s150", "ButtonR212s160", "ButtonR212to11", "ButtonR11s020"})
      press(b);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR21"));
    press("ButtonR21to11");

    f.ComboBoxKodObj->setCurrentIndex(1);
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR22"));
    press("ButtonR22s210");
    press("ButtonR22s220");
    Type(D, "EditR22s213k3", "100");
    Type(D, "EditR22s223k3", "80");
    Type(D, "EditR22s230k3", "50");
    User().In("Внимание!").Then([&boxes](QDialog *B) {
      boxes.push_back(BoxFacts(B).Line());
      B->done(mrOK);
    });
    press("ButtonR22s240");
    for (const char *b : {"ButtonR22s270", "ButtonR22s280", "ButtonR22to12", "ButtonR12s020"})
      press(b);
    // Typed key by key: a quarter's amount, a rate and a line's whole number.
    f.PageControl1->setCurrentWidget(ChildNamed(D, "TabSheetR22"));
    for (const auto &[name, keys] :
         std::vector<std::pair<std::string, std::string>>{{"EditR22s211k1", "-1,234-"},
                                                          {"EditR22s261k3", "-15,55"},
                                                          {"EditR22s250k3", "-12.5-"}}) {
      TextSet(ChildNamed(D, name), "");
      ChildNamed(D, name)->setFocus();
      QTest::keyClicks(ChildNamed(D, name), CpToQt(keys));
      steps.push_back(name + " = " + Text(D, name));
    }
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "ButtonR21s110 > TabSheetR21 EditR21s120k3",
                       "121 = 6.0",
                       "ButtonR21s130 > TabSheetR21 EditR21t0k1",
                       "130 = 741",
                       "ButtonR21t > TabSheetR21 ButtonR21s140",
                       "ButtonR21s140 > TabSheetR21 ButtonR21to212",
                       "ButtonR21to212 > TabSheetR212 CheckBoxR212ok",
                       "ButtonR21to212 > TabSheetR212 EditR212s110k1",
                       "ButtonR212s110 > TabSheetR212 ButtonR212s130",
                       "ButtonR212s130 > TabSheetR212 EditR212t0k1",
                       "ButtonR212t > TabSheetR212 ButtonR212s140",
                       "ButtonR212s140 > TabSheetR212 EditR212s150k1",
                       "ButtonR212s150 > TabSheetR212 ButtonR212s160",
                       "ButtonR212s160 > TabSheetR212 ButtonR212to11",
                       "ButtonR212to11 > TabSheetR11 ButtonR11s020",
                       "ButtonR11s020 > TabSheetR11 EditR11s110k3",
                       "ButtonR21to11 > TabSheetR11 ButtonR11s020",
                       "ButtonR22s210 > TabSheetR22 EditR22s220k1",
                       "ButtonR22s220 > TabSheetR22 EditR22s230k3",
                       "ButtonR22s240 > TabSheetR22 EditR22s260k3",
                       "ButtonR22s270 > TabSheetR22 ButtonR22s280",
                       "ButtonR22s280 > TabSheetR22 ButtonR22to12",
                       "ButtonR22to12 > TabSheetR12 ButtonR12s020",
                       "ButtonR12s020 > TabSheetR12 EditR12s120k3",
                       "EditR22s211k1 = -1.23",
                       "EditR22s261k3 = 15.5",
                       "EditR22s250k3 = -125",
                   }));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("\"Внимание!\""), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("buttons=[Продолжить]"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("(стр.230)=50"), std::string::npos) << boxes[0];
}

// SimpleDecl15a's file window as "Ф&айл" opens it: the GUID of the editor window names every
// file written while it is open, its braces dropped, and the next opening takes a new one;
// "&Сохранить" proposes the prescribed name in the document folder under the reporting files'
// filter and tells the file saved; the gauge of the built file ends at its seven steps.
TEST_F(SimpleDeclWindowTest, FileWindowNamesAndSavesTheFile) {
  int made = 0;
  StampSourcesFix(
      [&made] { return "{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F" + std::to_string(made++) + "}"; },
      [] { return std::string("20160320"); });
  std::vector<std::string> seen;
  const auto file = [&](QDialog *D, bool Save) {
    User().In("FormEFFile").Then([&, Save](QDialog *W) {
      auto *w = dynamic_cast<fns::TTaxFileWindow *>(W);
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(
          QTest::qWaitFor([w] { return w->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
      seen.push_back(QtToCp(W->windowTitle()) + " " + w->FileId + " gauge of " +
                     std::to_string(w->GaugeProgress->maximum()));
      if (Save) {
        User().In("SaveDialog1").Then([&seen](QDialog *S) {
          auto *d = static_cast<QFileDialog *>(S);
          seen.push_back(QtToCp(d->directory().absolutePath()) + "/ " +
                         (d->selectedFiles().isEmpty() ? "" : QtToCp(d->selectedFiles().front())) +
                         " " + QtToCp(d->nameFilters().join(QStringLiteral("|"))));
          S->accept();
        });
        User().In("Сообщение").Then([&seen](QDialog *B) {
          seen.push_back(BoxFacts(B).Line());
          B->done(mrOK);
        });
        ClickButton(W, "BitBtnSave");
      }
      W->reject();
    });
    Click(D, "BitBtnFile");
  };
  for (int opening = 0; opening < 2; ++opening) {
    User().In(Window).Then([&, opening](QDialog *D) {
      static_cast<QComboBox *>(ChildNamed(D, "ComboBoxR21s102k3"))->setCurrentIndex(1);
      file(D, opening == 0);
      if (opening == 0)
        file(D, false);
      Form(D).Modified = false;
      Click(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Entrepreneur());
    EXPECT_FALSE(Execute(values));
  }
  // The entrepreneur's representative names the file.
  const std::string name =
      "NO_USN_5001_5001_772345678901_20160320_0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F";
  ASSERT_EQ(seen.size(), 5u);
  const auto guidOf = [&name](const std::string &Seen) {
    const size_t at = Seen.find(name);
    return at == std::string::npos ? std::string("(none)") : Seen.substr(at, name.size() + 1);
  };
  const std::string first = guidOf(seen[0]);
  EXPECT_EQ(seen[0], "Сформированный файл " + first + " gauge of 7");
  EXPECT_EQ(seen[1], Doc + " " + Doc + first +
                         ".xml (*.xml) Файлы отчетности (*.xml)|(*.*) Все файлы (*.*)");
  EXPECT_TRUE(seen[2].starts_with("OK [none] \"Сообщение\"")) << seen[2];
  EXPECT_NE(seen[2].find(first.substr(first.size() - 20) + ".xml\"\\rсохранен успешно."),
            std::string::npos)
      << seen[2];
  EXPECT_TRUE(seen[2].ends_with(" buttons=[OK]")) << seen[2];
  EXPECT_EQ(seen[3], "Сформированный файл " + first + " gauge of 7");
  EXPECT_NE(guidOf(seen[4]), "(none)");
  EXPECT_NE(guidOf(seen[4]), first);
  EXPECT_TRUE(OsFileExists(Doc + first + ".xml"));
}

// The built SimpleDecl15a: its version, its log's prefix, the quoted version line and the closing
// line.
TEST_F(SimpleDeclWindowTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("SimpleDecl15a", "20170413", "SimpleDecl15a: ", true);
}

TEST_F(SimpleDeclWindowTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

} // namespace
} // namespace simpledecl15a
