// The fund's envelope: its values, its file name, and the file window's build with a close
// asked for while it runs.
#include "forms/pfr/common/EdPfr.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

using namespace pfr;

// Checks the text forms the envelope is built from: date with time, a moment read from the clock,
// a bare date and the program line.
TEST(EdPfrTest, DatesTimesAndTheProgramLine) {
  EXPECT_EQ(EdPfrDateTime("01.02.2018", "09:05:00"), "2018-02-01T09:05:00+03:00");
  // The clock is read at the stated offset: 22:30 UTC on 31.12.2017 is the next day there.
  const struct {
    // Seconds since 1970 in UTC. 1517476500 is 09:15 on 01.02.2018, so three hours later the date
    // stays and only the time moves to 12:15; the other moment crosses midnight, and the year with
    // it.
    int64_t Utc;
    const char *Date, *Time;
  } moments[] = {{1514759400, "01.01.2018", "01:30:00"}, {1517476500, "01.02.2018", "12:15:00"}};
  for (const auto &m : moments) {
    EXPECT_EQ(EdPfrMomentAt(m.Utc).DateText, m.Date) << m.Utc;
    EXPECT_EQ(EdPfrMomentAt(m.Utc).Time, m.Time) << m.Utc;
  }
  // No valid date: the characters moved as they stand.
  EXPECT_EQ(EdPfrDate("31.02.2018"), "2018-02-31");
  // Letters go through like digits: "ab" ends last and "efgh" first. An empty date leaves just the
  // two dashes, so a caller learns of a bad date from the text alone.
  EXPECT_EQ(EdPfrDate("ab.cd.efgh"), "efgh-cd-ab");
  EXPECT_EQ(EdPfrDate(""), "--");
  EXPECT_EQ(EdPfrProgram("MonthlyRecords17a", "20180620"), "ТОЛМ: MonthlyRecords17a (2018.06.20)");
}

TEST(EdPfrTest, RegistrationNumberTakesTheDashedForm) {
  // Two forms are valid: twelve digits, cut 3-3-6, and the dashed form, with blanks around it
  // dropped. The rest come back as typed. "0871-01-123456" has the right length, digits and number
  // of dashes, so it fails on where the dashes stand.
  const struct {
    const char *Typed, *Dashed;
    bool Valid;
  } cases[] = {
      {"087101123456", "087-101-123456", true},
      {" 087-101-123456 ", "087-101-123456", true},
      {"08710112345", "08710112345", false},
      {"0871011234567", "0871011234567", false},
      {"087-101123456", "087-101123456", false},
      {"0871-01-123456", "0871-01-123456", false},
      {"087 101 123456", "087 101 123456", false},
      {"087-10A-123456", "087-10A-123456", false},
      {"", "", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(PfrRegNumDashed(c.Typed), c.Dashed) << c.Typed;
    EXPECT_EQ(PfrRegNumValid(c.Typed), c.Valid) << c.Typed;
  }
}

TEST(EdPfrTest, TheFileNameTakesTheTrimmedFieldsAndTodayForNoDate) {
  // The date turns from 01.02.2018 into 20180201, and the blanks around a field are dropped, since
  // they would otherwise stand inside the file's name.
  EXPECT_EQ(EdPfrFileName(" 087-001-123456 ", "087001", "СЗВ-М", "01.02.2018", " AB-CD "),
            "ПФР_087-001-123456_087001_СЗВ-М_20180201_AB-CD.XML");
  EXPECT_EQ(EdPfrFileName("1", "2", "СЗВ-М", "", "G"), "ПФР_1_2_СЗВ-М_" + YMDToday("") + "_G.XML");
}

TEST(EdPfrTest, TheRootCarriesTheFormsNamespacesOnTheFundsHost) {
  const TXmlRow root = EdPfrRoot({{{"xmlns", "/ВС/X"}, {"xmlns:АФ", "/АФ"}}, "X"});
  // An assertion that stops the test, because the lines below index both attributes. An
  // attribute's value is held in Key, and the host is put before the path given for it.
  ASSERT_EQ(root.Attrs.size(), 2u);
  EXPECT_EQ(root.Name, "ЭДПФР");
  EXPECT_EQ(root.Attrs[0].Name, "xmlns");
  EXPECT_EQ(root.Attrs[0].Key, "http://пф.рф/ВС/X");
  EXPECT_EQ(root.Attrs[1].Key, "http://пф.рф/АФ");
}

// Each test gets a fixture of its own, and so a folder of its own: a file saved by one test can't
// satisfy another.
class SpisXmlTest : public TLxMsgTest {
protected:
  TTempFolder Dir;
};

TEST_F(SpisXmlTest, SavedInUtf8WithTheMarkUnderThePrescribedName) {
  TSpisXml window(nullptr, "ПФР_1_2_СЗВ-М_20180201_G.XML", Dir / "", 0, [](TSpisXml &W) {
    // The row names its value by the key "т", and the value holds an ampersand so that the bytes
    // read back show it escaped.
    XmlFileWrite(W, EdPfrStyle, {{0, "А", {}, {}, {}, "т"}}, {{{"т", "Ж&Я"}}, {}});
  });
  // The steps are queued before ModalShow, which returns only when the window is closed; the last
  // step closes it.
  TScriptedUser::Get().In("SpisXml").Then([&](QDialog *d) {
    EXPECT_TRUE(EFFileBuiltWait(d));
    window.SaveDialogInit();
    EXPECT_EQ(window.SaveDialog1.InitialDir, Dir / "");
    EXPECT_TRUE(window.FileSaveQuiet());
    d->done(mrCancel);
  });
  window.ModalShow();
  // Compared as bytes, so the mark EF BB BF, the CR LF line ends and the encoding all count: D0 90
  // is "А" in UTF-8.
  EXPECT_EQ(FileBytes(Dir / "ПФР_1_2_СЗВ-М_20180201_G.XML"),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<\xD0\x90>\xD0\x96&amp;\xD0\xAF</\xD0\x90>\r\n");
}

TEST_F(SpisXmlTest, ACloseAskedForDuringTheBuildCancelsItOnceItHasEnded) {
  bool closedInside = false;
  TSpisXml window(nullptr, "F.XML", Dir / "", 1, [&](TSpisXml &W) {
    EXPECT_FALSE(W.MayClose());
    W.BitBtnCancel->click(); // the user closes while the lines are built
    // Noted inside the build, since after ModalShow the window is closed in either case and would
    // tell nothing.
    closedInside = !W.isVisible();
    W.LineAdd("<a/>");
  });
  TScriptedUser::Get().In("SpisXml").Wait().In("Внимание").Then([](QDialog *d) {
    EXPECT_EQ(LabelText(d, "Label1"), "\nФормирование сведений ОТМЕНЕНО!\n");
    d->done(mrCancel);
  });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_FALSE(closedInside) << "the build ran to its end";
  EXPECT_TRUE(window.CancelAsked());
  EXPECT_TRUE(window.MayClose());
  // The line was added after the click on cancel, so its presence shows that the request did not
  // break off the build.
  EXPECT_EQ(window.Lines.size(), 1u);
}

} // namespace

namespace {

TEST_F(SpisXmlTest, TheSaveDialogKeepsTheFundsCyrillicName) {
  const std::string name = "ПФР_1_2_СЗВ-М_20180201_G.XML";
  pfr::TSpisXml window(nullptr, name, Dir / "", 0, [](pfr::TSpisXml &W) { W.LineAdd("<a/>"); });
  std::string shown;
  TScriptedUser::Get()
      .In("SpisXml")
      .Then([](QDialog *d) {
        EXPECT_TRUE(EFFileBuiltWait(d));
        ClickButton(d, "BitBtnSave");
        ClickButton(d, "BitBtnCancel");
      })
      .In("SaveDialog1")
      .Then([&shown](QDialog *d) {
        // The name is taken before the dialog is accepted, and serves to explain a failure: if the
        // file is missing, the message shows what the dialog offered.
        shown = QtToCp(static_cast<QFileDialog *>(d)->selectedFiles().value(0));
        d->accept();
      })
      .In("Сообщение")
      .Answer(mrOK);
  window.ModalShow();
  EXPECT_TRUE(OsFileExists(Dir / name)) << shown;
}

} // namespace
