// The road of the RSV-2 calculation of farm heads, 2015 form: a fresh data folder, the starter
// kind, the head of the household as a person's card in the organisations catalogue, a document
// opened from the register in PfrFarmCalc15a. The user fills the title, adds two members
// through "Рас&чет" and a section 3 row, presses the row buttons 110 to 150 and saves; the card
// is read back and the register holds what the document gave back. Opened again, the window
// shows the same; "Изменить вид" to the 2012 kind and back keeps the balance.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using namespace tolm;
using namespace tolm::e2e;

// The plug-in's main window is awaited by this name, while the launcher's own windows in
// RoadFixture.h are awaited by their captions.
const char *const CalcWindow = "FormMain";
// This name is typed into the new document's card and is also the key by which DocCardField finds
// that card later, so both uses must stay the same text.
const char *const DocName = "РСВ-2 за 2016 год";

// Scripts are queued first and run later: the helpers line up steps with User().In(...).Then(...),
// and the click that follows opens the windows which consume them. Steps must therefore be queued
// in the order the windows appear, including windows opened from inside another step.
class PfrFarmCalcRoadTest : public TRoadTest {
protected:
  // The document's folder as its register card names it.
  std::string DocFolder() const {
    // DocCardField answers "-" when the card or the field is absent, which becomes an empty string
    // here. Otherwise the stored backslashes turn into separators: PFR\R2_15_00 gives Work +
    // "Data/PFR/R2_15_00/".
    const std::string name = DocCardField(DocName, "ДК");
    return name == "-" ? std::string() : Work + "Data/" + StrCharReplace(name, '\\', '/') + "/";
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // MainCard returns a map with one value per key, so a field repeated for several rows has to be
  // read through this list. An empty list means the card has no such field.
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(DocFolder() + "Main.LXB", "Основные", Key);
  }
  // The cast is unchecked, so Name must belong to a line edit. The text comes back in the
  // program's own encoding, ready to compare with the literals.
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  // The head of the household: a person's card with his numbers, chosen for the register.
  void HeadChoose() {
    SCOPED_TRACE("stage: the head's card added and chosen in the organisations window");
    User()
        .In(OrgsWindow)
        .Then([](QDialog *w) {
          // This click opens the new card, whose step below runs before the click returns; only
          // then does OK choose the card just added.
          ClickButton(w, "BitBtnCardAdd");
          ClickButton(w, "BitBtnOK");
        })
        .In(OrgAdd)
        .Then([](QDialog *c) {
          ClickButton(c, "RadioGroupFace1");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditName", "Иванов И.И."},
                                                                  {"EditFName", "Иванов"},
                                                                  {"EditFName1", "Иван"},
                                                                  {"EditFName2", "Иванович"},
                                                                  {"EditINN", "500100732259"},
                                                                  {"EditRNIP", "087-001-000123"},
                                                                  {"EditOKVED", "01.11"},
                                                                  {"EditPFN", "112-233-445 95"},
                                                                  {"EditBorn", "15.05.1960"}})
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        });
    ClickButton(Lord.get(), "BitBtnFirm");
    // AsScripted also fails on a failure recorded earlier in the test, so the road stops here even
    // if this window itself went as scripted.
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // "Изменить вид" agreed to: the plug-in's notice, then the register's.
  std::vector<std::string> KindChanged() {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    // The queued steps hold a reference to this vector. That is sound because they run during the
    // click on BitBtnDoc, before the function returns.
    std::vector<std::string> told;
    User().In("Внимание").Answer(mrYes);
    // One "Yes" is followed by two notices, each kept in order of appearance. The fixture's
    // KindChange expects a single notice and would leave the second without a step.
    for (int i = 0; i < 2; ++i)
      User().In("Сообщение").Then([&told](QDialog *b) {
        told.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    // A fatal assertion can't be used in a function that returns a value, so a failure here is
    // recorded and the road goes on.
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return told;
  }
  // A member typed in the row dialog and his sums computed by "Рас&чет".
  static void MemberCalc(TScriptedUser &User,
                         const std::vector<std::pair<const char *, const char *>> &Fields) {
    // Fields is captured by value because the caller's braced list is a temporary, gone by the
    // time the dialog opens.
    User.In("FormSmallRaschet")
        .Then([Fields](QDialog *d) {
          for (const auto &[name, text] : Fields)
            TypeInto(d, name, text);
          ClickButton(d, "BitBtnCalc");
          ClickButton(d, "BitBtnOK");
        })
        .In("Выполнен расчет...")
        .Answer(mrOK);
  }
};

TEST_F(PfrFarmCalcRoadTest, CalculationFilledSavedReopenedAndItsKindChangedBackAndForth) {
  // DocumentOpen copies DocTyped into its step when it queues it, so the year has to be set before
  // that call. It reaches the plug-in as EditYear, checked below.
  DocTyped = {{"EditYear", "2016"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrFarmCalc15a"));
  ASSERT_NO_FATAL_FAILURE(HeadChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(
      DocName,
      [&](TScriptedUser &User) {
        User.In(CalcWindow).Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrfarmcalc15a");
          // These checks come before any typing, so they prove what the form was given: the number
          // and surname from the head's card, 1960 out of the birth date 15.05.1960, and the year
          // from the document's card.
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-000123");
          EXPECT_EQ(Text(f, "EditNamePlatF"), "Иванов");
          EXPECT_EQ(Text(f, "EditYearBorn"), "1960");
          EXPECT_EQ(Text(f, "EditYear"), "2016");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditNumKorrect", "007"},
                                                                  {"EditPach", "3"},
                                                                  {"EditTel", "8-495-1234567"},
                                                                  {"EditNumber", "2"},
                                                                  {"EditDatePlat", "10.02.2017"},
                                                                  {"EditR1s100k3", "500.00"},
                                                                  {"EditR1s100k5", "20.00"},
                                                                  {"EditR1s100k6", "10.00"}})
            TypeInto(f, name, text);
          // Each press takes the next MemberCalc script queued below, so the number and order of
          // presses must match those scripts; the section 3 press then takes FormRazd3.
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "PanelR2LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR3ok");
          ClickButton(f, "PanelR3LxMasterBitBtnAdd");
          // The order matters because later rows use earlier ones: row 130 adds up rows 100, 110
          // and 120, so it has to be pressed after them.
          for (const char *row : {"110", "120", "130", "140"})
            ClickButton(f, std::string("ButtonR1s") + row + "k2");
          // Typed after button 140 and before button 150, since row 150 is row 130 less this sum:
          // 39507.95 - 20000.00 = 19507.95.
          TypeInto(f, "EditR1s140k3", "20000.00");
          ClickButton(f, "ButtonR1s150k2");
          ClickButton(f, "BitBtnOK");
        });
        MemberCalc(User, {{"EditName0", "Иванов"},
                          {"EditName1", "Иван"},
                          {"EditName2", "Иванович"},
                          {"EditSNILS", "112-233-445 95"},
                          {"EditYearBorn", "1960"},
                          {"EditDateBegin", "01.01.2016"},
                          {"EditDateEnd", "31.12.2016"}});
        MemberCalc(User, {{"EditName0", "Петрова"},
                          {"EditName1", "Анна"},
                          {"EditName2", "Сергеевна"},
                          {"EditSNILS", "123-456-789 64"},
                          {"EditYearBorn", "1985"},
                          {"EditDateBegin", "01.07.2016"},
                          {"EditDateEnd", "20.07.2016"}});
        User.In("FormRazd3")
            .Then([](QDialog *d) {
              // Setting the index in code emits currentIndexChanged but not activated, so only
              // handlers of the former react to this choice.
              static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->setCurrentIndex(1);
              for (const auto &[name, text] : std::vector<std::pair<const char *, const char *>>{
                       {"EditName0", "Иванов"},
                       {"EditName1", "Иван"},
                       {"EditName2", "Иванович"},
                       {"EditSNILS", "112-233-445 95"},
                       {"EditYearBorn", "1960"},
                       {"EditDateBegin", "01.01.2015"},
                       {"EditDateEnd", "31.12.2015"}})
                TypeInto(d, name, text);
              ClickButton(d, "BitBtnCalc");
              ClickButton(d, "BitBtnOK");
            })
            .In("Выполнен расчет...")
            .Answer(mrOK);
      },
      true));
  {
    SCOPED_TRACE("stage: the card and the register's values");
    // The kind's pattern leaves room for the document's number.
    EXPECT_EQ(DocCardField(DocName, "ДК"), "PFR\\R2_15_00");
    // With an empty folder the card's path would shrink to a bare "Main.LXB" in the working
    // folder, so the stage stops here.
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    EXPECT_EQ(card["NumPFR"], "087-001-000123");
    EXPECT_EQ(card["NumKorrect"], "007");
    // Typed and never left: the pack is kept as typed, padded when the window opens again.
    EXPECT_EQ(card["Pach"], "3");
    // Row 110 is the sum of the two members: 19356.48 + 1040.67 = 20397.15.
    EXPECT_EQ(card["R1s110k3"], "20397.15");
    EXPECT_EQ(card["R1s110k6"], "4000.98");
    EXPECT_EQ(card["R1s120k3"], "18610.80");
    EXPECT_EQ(card["R1s120k6"], "3650.58");
    // 500.00 + 20397.15 + 18610.80 = 39507.95; likewise in column 6, 10.00 + 4000.98 + 3650.58 =
    // 7661.56.
    EXPECT_EQ(card["R1s130k3"], "39507.95");
    EXPECT_EQ(card["R1s130k6"], "7661.56");
    EXPECT_EQ(card["R1s150k3"], "19507.95");
    EXPECT_EQ(card["R3ok"], "1");
    // The first member has twelve full months, 19356.48 / 12 = 1613.04 a month. The second has 20
    // of July's 31 days: 1613.04 * 20 / 31 = 1040.67.
    EXPECT_EQ(Items("П22_СЧ"), (std::vector<std::string>{"19356.48", "1040.67"}));
    // The correction typed as 007 reaches the register as the plain number 7, and the date
    // 10.02.2017 below as 20170210.
    EXPECT_EQ(DocCardField(DocName, "ДС"), "7");
    EXPECT_EQ(DocCardField(DocName, "ДН"), "3");
    EXPECT_EQ(DocCardField(DocName, "ДД"), "20170210");
    // "-" is the default of DocCardField. The values read just above show that the card itself was
    // found, so this one means the field is absent.
    EXPECT_EQ(DocCardField(DocName, "ДП"), "-");
  }
  // The viewer: a script that notes the file it is given.
  const std::string viewer = Tmp / "viewer.sh";
  // The script appends one line per launch to viewer.sh.log, so a second launch would show up in
  // the exact comparison below.
  FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  // StartFresh cleared the viewer, so it has to be set after the start and before the print.
  Lord->IniMUse->ViewerProgram = viewer;
  std::string xml, cancelled;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow).Then([](QDialog *f) {
      EXPECT_EQ(Text(f, "EditNumKorrect"), "007");
      EXPECT_EQ(Text(f, "EditPach"), "00003");
      EXPECT_EQ(Text(f, "EditR1s150k3"), "19507.95");
      EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(f, "CheckBoxR3ok"))->isChecked());
      ClickButton(f, "BitBtnPrint");
      // The file window is opened twice: the first time for the build that gets cancelled, the
      // second for PfrFileSave.
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnCancel");
    });
    // The file window closed while it builds: the build ends, says so and saves nothing.
    User.In("SpisXml")
        .Then([](QDialog *d) {
          auto *w = static_cast<TFormEFFile *>(d);
          // With the timer stopped it can't fire in the middle of this step, and the build starts
          // from the direct call below.
          w->TimerActivate->stop();
          // A posted event waits in the queue until events are processed, so the close arrives
          // once the build is under way; closing directly would act before it began. Qt takes
          // ownership of the posted event.
          QCoreApplication::postEvent(d, new QCloseEvent);
          w->FileBuild();
        })
        .In("Внимание")
        .Then([&cancelled](QDialog *b) {
          cancelled = BoxText(b);
          b->done(mrCancel);
        });
    PfrFileSave(User, xml);
  }));
  {
    SCOPED_TRACE("stage: the print and the file");
    EXPECT_EQ(cancelled, "\rФормирование сведений ОТМЕНЕНО!\r");
    const std::string rtf = DocFolder() + "RSV2.RTF";
    // The viewer runs as a process of its own, so its log may appear some time after the button
    // press; the wait is limited to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewer + ".log"); }, 10000));
    EXPECT_EQ(FileBytes(viewer + ".log"), OsNativePath(rtf) + "\n");
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004"}));
    EXPECT_EQ(TOffice::Sheets(rtf), 4);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"Петрова", "Анна", "Сергеевна"}, {"Итого"}}), "");
    // The name repeats the form's values: the year 2016, the registration number and the pack in
    // its padded form 00003.
    EXPECT_EQ(xml, DocFolder() + "PFR-700-Y-2016-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-"
                                 "00000.XML");
    const std::string file = FileBytes(xml);
    // The file writes values its own way: the correction 007 as 7 and the surname in capitals.
    for (const char *part : {"<НомерКорр>7</НомерКорр>", "<Фамилия>ПЕТРОВА</Фамилия>", "<Раздел3>",
                             "<СуммаОПС>20397.15</СуммаОПС>"})
      EXPECT_NE(file.find(part), std::string::npos) << part;
    std::string out;
    // With --noout xmllint prints only its complaints, which the failure message then shows. It
    // checks that the XML is well formed, not that it fits a schema.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
    // The cancelled build saved nothing: the one file is the saved one.
    size_t files = 0;
    // Only names starting with PFR- count, because the folder also holds the card and the printed
    // RTF.
    for (const std::string &f : OsFolderList(DocFolder(), false, true))
      files += f.starts_with("PFR-") ? 1 : 0;
    EXPECT_EQ(files, 1u);
  }
  {
    SCOPED_TRACE("stage: to the 2012 kind and back, the balance kept");
    const std::vector<std::string> told = {
        "\r\"Вид документа\" изменен.\rНо сведения могут быть недостоверны!\r\rПроверьте "
        "правильность заполнения документа!\r",
        "\rВид документа изменен!\r"};
    EXPECT_EQ(KindChanged(), told);
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrFarmCalc12a");
    // The 2012 form's rows 100, 130 and 150 hold the balance the 2015 form opened with.
    for (const char *row : {"100", "130", "150"}) {
      const std::string p = std::string("R1s") + row + "k";
      EXPECT_EQ(Items(p + "3"), std::vector<std::string>{"500.00"}) << row;
      EXPECT_EQ(Items(p + "4"), std::vector<std::string>{"20.00"}) << row;
      EXPECT_EQ(Items(p + "5"), std::vector<std::string>{"10.00"}) << row;
    }
    EXPECT_TRUE(Items("R3ok").empty());
    EXPECT_EQ(Items("Year"), std::vector<std::string>{"2014"});
    // The document now belongs to the 2012 kind, so that kind is made the chosen one before the
    // register opens for the way back.
    ASSERT_NO_FATAL_FAILURE(KindListChoose("PfrFarmCalc12a", "ПФР Расчет (РСВ-2 ПФР) (2012)"));
    EXPECT_EQ(KindChanged(), told);
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrFarmCalc15a");
    EXPECT_EQ(Items("R1s100k3"), std::vector<std::string>{"500.00"});
    // An empty list means the field is gone, not blank: a blank field would still give one item.
    EXPECT_TRUE(Items("R1s100k4").empty());
    EXPECT_EQ(Items("R1s100k5"), std::vector<std::string>{"20.00"});
    EXPECT_EQ(Items("R1s100k6"), std::vector<std::string>{"10.00"});
    EXPECT_TRUE(Items("R1s150k3").empty());
    // The year doesn't survive the round trip: 2016 became 2014 in the 2012 kind and is 2015 on
    // return, unlike the balance.
    EXPECT_EQ(Items("Year"), std::vector<std::string>{"2015"});
  }
}

} // namespace
