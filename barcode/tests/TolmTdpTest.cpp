/*
 * Tests the barcode print window from its arguments to the calls on the print object, the error
 * box and the closing. TPrintRecorder writes the calls as text into the fixture's Log, which a
 * test compares with Expected. Tick calls the timer handler directly and so needs no waiting; the
 * last test lets the real timer run and prints through TTaxDocPrint.
 */
#include "barcode/LordTDP.h"
#include "framework/ui/LxMsg.h"
#include "platform/automation/OleAuto.h"
#include "platform/automation/TaxDocPrint.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using tolmtdp::TForm1;

// What the print object was told, in the order of the calls.
struct TPrintLog {
  std::vector<std::string> Calls;
  std::string Raise; // PreviewFile raises this when not empty
};

// Records calls in a log it holds by reference, so the log must outlive the object; here the
// fixture owns it.
class TPrintRecorder : public TOleObject {
public:
  explicit TPrintRecorder(TPrintLog &log) : Log(log) {}
  void PropertySet(const std::string &name, const TOleValue &value) override {
    Log.Calls.push_back(name + "=" + OleText(value));
  }
  TOleValue Invoke(const std::string &name, const std::vector<TOleValue> &args) override {
    std::string call = name + "(";
    // The "w:" prefix marks a UTF-16 argument, so a parameter name passed as a byte string would
    // fail the comparison.
    for (const auto &a : args)
      call += (std::holds_alternative<std::u16string>(a) ? "w:" : "") + OleText(a) + ";";
    // The call is logged before the raise, so a failing PreviewFile still leaves its line.
    Log.Calls.push_back(call + ")");
    if (name == "PreviewFile" && !Log.Raise.empty())
      throw EOleError(Log.Raise);
    return {};
  }
  TPrintLog &Log;
};

class TolmTdpTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    TScriptedUser::Get().Reset();
    OleClassRegister(TaxDocPrintProgId, [this] { return std::make_unique<TPrintRecorder>(Log); });
  }
  void TearDown() override {
    // A dialog step that was queued but not used up fails the test, which catches an expected box
    // that did not appear.
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    // The factory from SetUp captures this fixture, so it has to be replaced before the fixture is
    // destroyed.
    OleClassRegister(TaxDocPrintProgId, [] { return std::make_unique<TTaxDocPrint>(); });
    TaxDocOpenerSet({});
    PromptHandlerSet({});
  }
  // Runs the first timer tick of a shown window, which must close it.
  void Tick(TForm1 &form) {
    form.show();
    form.Timer1Timer();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer1->isActive());
  }
  TPrintLog Log;
};

std::vector<std::string> Expected(const std::string &s, const std::string &n,
                                  const std::string &f) {
  return {"PrintTiffFolder=" + s,
          "SetPrintTiffParam(w:Наименование налогового органа-получателя;" + n + ";)",
          "PreviewFile(" + f + ";0;)"};
}

TEST_F(TolmTdpTest, ArgumentsReachThePrintObject) {
  // The row with five arguments drops each for its own reason: "/F" is too short, "/F:" has an
  // empty value, "/X:1" is an unknown key, "F:a" lacks the slash and the last is empty.
  struct TCase {
    std::vector<std::string> Args;
    std::string S, N, F;
  } cases[] = {
      {{"/S:/opt/Shabl", "/N:ИФНС № 7", "/F:/d/NO_1.xml"}, "/opt/Shabl", "ИФНС № 7", "/d/NO_1.xml"},
      {{"/F:/d/a.xml", "/N:x", "/S:y"}, "y", "x", "/d/a.xml"}, // any order
      {{"-F:x"}, "", "", ""},                                  // only "/" starts a key
      {{"/FILE:x"}, "", "", ""},                               // ":" must be third
      {{"/f:x", "/n:y", "/s:z"}, "z", "y", "x"},               // keys in any case
      {{"/F:\"a b.xml\""}, "", "", "a b.xml"},                 // enclosing quotes removed
      {{"/F:a\"b\""}, "", "", "a\"b\""},                       // quotes not enclosing stay
      {{"/F:a", "/F:b"}, "", "", "b"},                         // the later one replaces
      {{"/F", "/F:", "/X:1", "F:a", ""}, "", "", ""},
      {{}, "", "", ""},
  };
  for (const auto &c : cases) {
    Log.Calls.clear();
    TForm1 form(c.Args);
    Tick(form);
    EXPECT_EQ(Log.Calls, Expected(c.S, c.N, c.F)) << ::testing::PrintToString(c.Args);
  }
}

TEST_F(TolmTdpTest, ErrorShownInLinesOfFortyThenClosed) {
  // 100 characters with blanks: broken after the last blank within each 40.
  Log.Raise = "Ошибка печати файла NO_SRCHIS_7707_7707 в программе печати: "
              "не найден шаблон формы печати листа 0001";
  ASSERT_EQ(Log.Raise.size(), 100u);
  std::string caption, text, button;
  // The reply is queued before the tick, because the box opens and waits for its answer inside
  // Timer1Timer.
  TScriptedUser::Get().Then([&](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    text = LabelText(d, "Label1");
    button = QtToCp(qobject_cast<QAbstractButton *>(ChildNamed(d, "CancelButton"))->text());
    ClickButton(d, "CancelButton");
  });
  TForm1 form({"/F:x"});
  Tick(form);
  EXPECT_EQ(caption, "Системная ошибка!");
  EXPECT_EQ(button, "Отмена");
  // The three lines hold 40, 37 and 23 characters, together the 100 of the message; the blank at a
  // break stays at the end of its line. The outer line breaks are the ones Timer1Timer puts around
  // the wrapped text.
  EXPECT_EQ(text,
            "\nОшибка печати файла NO_SRCHIS_7707_7707 \nв программе печати: не найден шаблон \n"
            "формы печати листа 0001\n");
}

TEST_F(TolmTdpTest, MissingPrintObjectIsReported) {
  // An empty factory takes the class away, so the creation in TaxDocPrint must fail and the box
  // must name the class.
  OleClassRegister(TaxDocPrintProgId, {});
  std::string text;
  TScriptedUser::Get().Then([&](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "CancelButton");
  });
  TForm1 form({"/F:x"});
  Tick(form);
  EXPECT_NE(text.find("TAXDOCPrt.TAXDOCPrint"), std::string::npos) << text;
}

// The program as started by a plug-in: the window waits, prints on its first tick through the
// stand-in and closes by itself.
TEST_F(TolmTdpTest, PrintsThroughTheStandInAndClosesOnItsOwn) {
  OleClassRegister(TaxDocPrintProgId, [] { return std::make_unique<TTaxDocPrint>(); });
  std::vector<std::string> opened;
  TaxDocOpenerSet([&](const std::string &pdf) {
    opened.push_back(pdf);
    return true;
  });
  TTempFolder tmp;
  FileBytesWrite(tmp / "NO_USN.xml", "<Файл/>");
  TForm1 form({"/S:" + tmp.Path(), "/N:ИФНС № 7", "/F:" + tmp / "NO_USN.xml"});
  EXPECT_EQ(form.windowTitle(), CpToQt("ТОЛМ: Печать со штрих-кодом"));
  EXPECT_EQ(form.size(), QSize(232, 37));
  EXPECT_EQ(LabelText(&form, "LabelWait"), "Ожидайте...");
  form.show();
  EXPECT_EQ(CutTexts(&form), std::vector<std::string>());
  // Waiting here runs the event loop, so the window's own one-second timer fires; five seconds
  // leave room for the printing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
  EXPECT_EQ(opened, std::vector<std::string>{tmp / "NO_USN.pdf"});
  EXPECT_TRUE(OsFileExists(tmp / "NO_USN.pdf"));
}

} // namespace
