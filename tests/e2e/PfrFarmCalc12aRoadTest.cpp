// The road of the RSV-2 calculation of farm heads, 2012 form: a fresh data folder, the starter
// kind, the head of the household as a person's card, a document opened from the register in
// PfrFarmCalc12a. The user takes an address through the address directory, adds two members
// through "Рас&чет" and a section 3 year, presses the row buttons 110 to 150 and 145 and saves;
// the card is read back with the address parts and the personal-record keys. Opened again, it
// is printed (RSV2.RTF read through LibreOffice) and written as its calculation file (read by
// xmllint). "Изменить вид" to the 2015 kind through PfrFarmCalc15a.dll converts the document,
// and back.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace tolm;
using namespace tolm::e2e;

const char *const CalcWindow = "FormMain";
// The year in this name matches the 2014 typed through DocTyped. The name is the key of every
// DocCardField lookup below, and it goes on finding the document after its kind and its year have
// been changed.
const char *const DocName = "РСВ-2 за 2014 год";

// The helpers fall into two groups: DocFolder, MainCard and Items read what was written to disk,
// while HeadChoose, KindChanged and MemberCalc queue scripted answers for dialogs. Answers are
// queued before the click that opens the dialog, since that click does not return until the dialog
// is closed.
class PfrFarmCalc12aRoadTest : public TRoadTest {
protected:
  // Turns the register's folder value into a path: a value A\B gives Work + "Data/A/B/". A
  // register value of "-" gives an empty string, which callers must rule out, because appending
  // Main.LXB to it would name a file in the current directory.
  std::string DocFolder() const {
    const std::string name = DocCardField(DocName, "ДК");
    return name == "-" ? std::string() : Work + "Data/" + StrCharReplace(name, '\\', '/') + "/";
  }
  // Holds one value per key. The map is returned by value, so a test may index it with []; a key
  // that was not stored then reads as an empty string and fails the comparison with the expected
  // text.
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // Gives the values of one key as a list, for keys that repeat with each table row. An empty list
  // tells that the key is absent, which the check after the kind change relies on.
  std::vector<std::string> Items(const std::string &Key) const {
    return FixtureCardItems(DocFolder() + "Main.LXB", "Основные", Key);
  }
  // The cast is unchecked, so Name must belong to a line edit.
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  // Queues both windows' answers, then presses the button that opens the first. The first step's
  // BitBtnCardAdd click opens the card dialog, which the second step fills and closes; only then
  // does the first step go on to BitBtnOK. ASSERT_TRUE leaves this helper only, so the test wraps
  // the call in ASSERT_NO_FATAL_FAILURE.
  void HeadChoose() {
    SCOPED_TRACE("stage: the head's card added and chosen in the organisations window");
    User()
        .In(OrgsWindow)
        .Then([](QDialog *w) {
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
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // Asks for the change on the document's card, then presses BitBtnDoc to have it carried out, and
  // returns the texts of the two message boxes in the order shown. It works in either direction,
  // as the target kind is not named here.
  std::vector<std::string> KindChanged() {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    std::vector<std::string> told;
    User().In("Внимание").Answer(mrYes);
    for (int i = 0; i < 2; ++i)
      User().In("Сообщение").Then([&told](QDialog *b) {
        told.push_back(BoxText(b));
        b->done(mrOK);
      });
    ClickButton(Lord.get(), "BitBtnDoc");
    // EXPECT is used, as ASSERT cannot return from a function that has a return value.
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return told;
  }
  static void MemberCalc(TScriptedUser &User,
                         const std::vector<std::pair<const char *, const char *>> &Fields) {
    // Fields is captured by value: the step runs long after this function has returned and the
    // caller's temporary list is gone.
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

TEST_F(PfrFarmCalc12aRoadTest, CalculationWithAnAddressSavedAndItsKindChangedBackAndForth) {
  DocTyped = {{"EditYear", "2014"}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose("PfrFarmCalc12a"));
  ASSERT_NO_FATAL_FAILURE(HeadChoose());
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(
      DocName,
      [&](TScriptedUser &User) {
        // This step runs on while the dialogs it opens are answered by the steps queued after it.
        // Those stand in the order of the clicks: the address for ButtonARus, two member
        // calculations for the two Panel3 additions, then FormRazdel3 for the PanelR3 addition.
        // Moving a click means moving its step too.
        User.In(CalcWindow).Then([](QDialog *f) {
          SaveScreenshot(f, "e2e-pfrfarmcalc12a");
          EXPECT_EQ(Text(f, "EditNumPFR"), "087-001-000123");
          EXPECT_EQ(Text(f, "EditYear"), "2014");
          // HeadChoose typed no document type, so this value is the form's own proposal; it is
          // expected in the saved card as well.
          EXPECT_EQ(Text(f, "EditDoc"), "ПАСПОРТ РОССИИ");
          ClickButton(f, "ButtonARus");
          for (const auto &[name, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditOGRNIP", "304500116000157"},
                                                                  {"EditOKATO", "46228501000"},
                                                                  {"EditNumTel", "8-495-1234567"},
                                                                  {"EditPach", "3"},
                                                                  {"EditNumber", "2"},
                                                                  {"EditR1s100k3", "500.00"}})
            TypeInto(f, name, text);
          ClickButton(f, "Panel3LxMasterBitBtnAdd");
          ClickButton(f, "Panel3LxMasterBitBtnAdd");
          ClickButton(f, "CheckBoxR3ok");
          ClickButton(f, "PanelR3LxMasterBitBtnAdd");
          // The order matters, since later rows are computed from earlier ones. Row 130 adds the
          // opening 500.00, the members' 25992.72 and section 3's 100.00, giving 26592.72.
          for (const char *row : {"110", "120", "130", "140"})
            ClickButton(f, std::string("ButtonR1s") + row + "k2");
          // Replaces whatever button 140 put in. It has to be typed before 150 is pressed, for the
          // closing balance is 26592.72 - 26000.00 = 592.72.
          TypeInto(f, "EditR1s140k3", "26000.00");
          ClickButton(f, "ButtonR1s145k2");
          ClickButton(f, "ButtonR1s150k2");
          ClickButton(f, "BitBtnOK");
        });
        User.In("Адрес в России").Then([](QDialog *a) {
          for (const auto &[edit, text] :
               {std::pair<const char *, const char *>{"EditIndex", "141400"},
                {"EditRegionName", "Московская"},
                {"EditRegionAbbr", "обл"},
                {"EditCityName", "Химки"},
                {"EditCityAbbr", "г"},
                {"EditStreetName", "Мира"},
                {"EditStreetAbbr", "ул"},
                {"EditHouse", "3"}})
            TypeInto(a, edit, text);
          ClickButton(a, "BitBtnOK");
        });
        MemberCalc(User, {{"EditName0", "Иванов"},
                          {"EditName1", "Иван"},
                          {"EditName2", "Иванович"},
                          {"EditSNILS", "112-233-445 95"},
                          {"EditYearBorn", "1960"},
                          {"EditDateBegin", "01.01.2014"},
                          {"EditDateEnd", "31.12.2014"}});
        MemberCalc(User, {{"EditName0", "Петрова"},
                          {"EditName1", "Анна"},
                          {"EditName2", "Сергеевна"},
                          {"EditSNILS", "123-456-789 64"},
                          {"EditYearBorn", "1985"},
                          {"EditDateBegin", "01.07.2014"},
                          {"EditDateEnd", "31.12.2014"}});
        // The two amounts typed here come back as row 120: 100.00 in column 3 and 10.00 in column
        // 5. The sum left untyped is printed as 0.00.
        User.In("FormRazdel3").Then([](QDialog *d) {
          TypeInto(d, "EditYear", "2013");
          TypeInto(d, "EditPenS", "100");
          TypeInto(d, "EditMed", "10");
          ClickButton(d, "BitBtnOK");
        });
      },
      true));
  {
    SCOPED_TRACE("stage: the card and the register's values");
    // Stops the test if the document was not registered, before a path is built from an empty
    // folder.
    ASSERT_FALSE(DocFolder().empty());
    auto card = MainCard();
    // Row 110 is the sum over both members, 17328.48 + 8664.24 = 25992.72. Row 145 equals the
    // opening balance of 500.00, not the whole payment of 26000.00.
    const std::pair<const char *, const char *> stored[] = {{"OGRNIP", "304500116000157"},
                                                            {"Doc", "ПАСПОРТ РОССИИ"},
                                                            {"РИ", "141400"},
                                                            {"РРН", "Московская"},
                                                            {"РГС", "г"},
                                                            {"РУН", "Мира"},
                                                            {"РД", "3"},
                                                            {"R1s110k3", "25992.72"},
                                                            {"R1s110k5", "5098.57"},
                                                            {"R1s120k3", "100.00"},
                                                            {"R1s120k5", "10.00"},
                                                            {"R1s130k3", "26592.72"},
                                                            {"R1s145k3", "500.00"},
                                                            {"R1s145k4", "0.00"},
                                                            {"R1s150k3", "592.72"},
                                                            {"R3ok", "1"},
                                                            {"SN", "0.00"},
                                                            {"NU", "0.00"}};
    for (const auto &[key, value] : stored)
      EXPECT_EQ(card[key], value) << key;
    // One value per member, in the order added: twelve months at 1444.04 give 17328.48, and the
    // six months from July give 8664.24.
    EXPECT_EQ(Items("П22_СЧ"), (std::vector<std::string>{"17328.48", "8664.24"}));
    EXPECT_EQ(Items("П22_НЧ"), (std::vector<std::string>{"0.00", "0.00"}));
    EXPECT_EQ(Items("R3_Г"), std::vector<std::string>{"2013"});
    EXPECT_EQ(DocCardField(DocName, "ДН"), "3");
    EXPECT_EQ(DocCardField(DocName, "ДП"), "-");
  }
  // The viewer: a script that notes the file it is given.
  const std::string viewer = Tmp / "viewer.sh";
  // The script appends its first argument to a log named after itself, viewer.sh.log, so each
  // launch leaves one line.
  FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  Lord->IniMUse->ViewerProgram = viewer;
  // Declared outside the callback because the queued step fills it by reference; the path is
  // checked in the next stage.
  std::string xml;
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([&](TScriptedUser &User) {
    User.In(CalcWindow).Then([](QDialog *f) {
      ClickButton(f, "BitBtnPrint");
      ClickButton(f, "BitBtnFile");
      ClickButton(f, "BitBtnCancel");
    });
    PfrFileSave(User, xml);
  }));
  {
    SCOPED_TRACE("stage: the print and the file");
    const std::string rtf = DocFolder() + "RSV2.RTF";
    // The viewer is a separate process that may still be starting when the form has closed, so its
    // log is waited for, up to ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(viewer + ".log"); }, 10000));
    // The whole log is compared, so a second launch recorded by then would fail the check too.
    EXPECT_EQ(FileBytes(viewer + ".log"), OsNativePath(rtf) + "\n");
    const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
    // The page number is printed one digit to a box, hence three boxes are joined after each
    // "Стр.". Four numbers agree with the four sheets expected below.
    EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
              (std::vector<std::string>{"001", "002", "003", "004"}));
    EXPECT_EQ(TOffice::Sheets(rtf), 4);
    EXPECT_EQ(OfficeRunsMissing(lines, {{"почтовый индекс", "141400"},
                                        {"регион", "Московская обл"},
                                        {"Петрова", "Анна", "Сергеевна"},
                                        {"Итого"},
                                        {"2013", "100.00", "0.00", "10.00"}}),
              "");
    // The name is put together from the year, the head's registration number typed in HeadChoose
    // and the pack number, where the typed 3 becomes 00003.
    EXPECT_EQ(xml, DocFolder() + "PFR-700-Y-2014-ORG-087-001-000123-DCK-00003-DPT-000000-DCK-"
                                 "00000.XML");
    const std::string file = FileBytes(xml);
    // The file writes surnames in capitals, unlike the print. The row 145 part spans two lines, so
    // it also fixes the CRLF line end and the lack of indentation.
    for (const char *part :
         {"<НазваниеПрограммы>ТОЛМ: PFRFARMCALC12A</НазваниеПрограммы>",
          "<ГеографическоеНазвание>Химки</ГеографическоеНазвание>", "<Фамилия>ПЕТРОВА</Фамилия>",
          "<КодСтроки>145</КодСтроки>\r\n<ОПСстраховаяЧасть>500.00</ОПСстраховаяЧасть>",
          "<Период>2013</Период>", "<ЛицоПодтверждающееСведения>1</ЛицоПодтверждающееСведения>"})
      EXPECT_NE(file.find(part), std::string::npos) << part;
    std::string out;
    // With --noout xmllint checks only that the file is well-formed; no schema is applied.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", xml}, out), 0) << out;
  }
  {
    SCOPED_TRACE("stage: to the 2015 kind and back");
    // The same two texts are expected in both directions, the warning first and the confirmation
    // second.
    const std::vector<std::string> told = {
        "\r\"Вид документа\" изменен.\rНо сведения могут быть недостоверны!\r\rПроверьте "
        "правильность заполнения документа!\r",
        "\rВид документа изменен!\r"};
    EXPECT_EQ(KindChanged(), told);
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrFarmCalc15a");
    // The 2012 form's closing balance opens the 2015 form; its own keys are gone.
    EXPECT_EQ(Items("R1s100k3"), std::vector<std::string>{"592.72"});
    EXPECT_EQ(Items("Year"), std::vector<std::string>{"2015"});
    for (const char *gone : {"РИ", "OGRNIP", "R1s145k3", "R3_Г", "SN"})
      EXPECT_TRUE(Items(gone).empty()) << gone;
    // The register lists the documents of the kind chosen.
    ASSERT_NO_FATAL_FAILURE(KindListChoose("PfrFarmCalc15a", "ПФР Расчет (РСВ-2 ПФР) (2015)"));
    EXPECT_EQ(KindChanged(), told);
    EXPECT_EQ(DocCardField(DocName, "КВ"), "\\ \\PfrFarmCalc12a");
    // Only the balance survives the round trip: with no contributions or payments carried along,
    // the opening balance, the total and the closing balance are all 592.72.
    for (const char *row : {"100", "130", "150"})
      EXPECT_EQ(Items(std::string("R1s") + row + "k3"), std::vector<std::string>{"592.72"}) << row;
    EXPECT_EQ(Items("Year"), std::vector<std::string>{"2014"});
  }
  ASSERT_NO_FATAL_FAILURE(KindListChoose("PfrFarmCalc12a", "ПФР Расчет (РСВ-2 ПФР) (2012)"));
  // Opened in the 2012 form again: the converted document shows its balance.
  ASSERT_NO_FATAL_FAILURE(DocumentAgain([](TScriptedUser &User) {
    User.In(CalcWindow).Then([](QDialog *f) {
      EXPECT_EQ(Text(f, "EditR1s150k3"), "592.72");
      EXPECT_EQ(Text(f, "EditYear"), "2014");
      ClickButton(f, "BitBtnCancel");
    });
  }));
}

} // namespace
