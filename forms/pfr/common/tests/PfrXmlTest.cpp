// The 07.00 envelope through a small writer of the test's own: its file read by xmllint and
// held byte for byte against the golden file; the prescribed names and the value forms as
// tables; a close asked for during the build.
#include "forms/pfr/common/PfrXml.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace pfr;

// A window whose BodyBuild writes a small file: envelope head, one document, envelope tail. The
// tests steer it through RegNumber, which goes into the file name, and CancelMidway, which closes
// the window in the middle of the build.
class TTestXml : public TFormPfrXml {
public:
  explicit TTestXml(bool CancelMidway = false) : CancelMidway(CancelMidway) {
    // The scripts look the window up by this name, so it must equal the one given to In.
    setObjectName(QStringLiteral("FormTestXml"));
  }
  bool CancelMidway;
  // The blanks are deliberate: the golden name has the number without them, so PfrCalcFileName has
  // to trim it.
  std::string RegNumber = " 087-001-000123 ";

protected:
  void BodyBuild() override {
    // The name must be ready before the envelope begins, because PfrEnvelopeBegin takes it as an
    // argument.
    FileName = PfrCalcFileName(" 2015 ", RegNumber, "12");
    PfrEnvelopeBegin(*this,
                     {.Program = "ТОЛМ: PFRCALC15A",
                      .Version = "2017.02.15",
                      .PackAttrs = PfrPackSingle,
                      .Xmlns = true,
                      .HeaderIndented = true,
                      .Declaration = XmlDeclFunds},
                     FileName);
    TagAdd(2, "ТЕСТОВЫЙ_ДОКУМЕНТ", false);
    ElementAdd(4, "НомерВпачке", "1");
    if (CancelMidway)
      BitBtnCancel->click(); // the user closes while the file is built
    // Quotes, an ampersand and angle brackets have to be escaped for the file to stay well-formed.
    ElementAdd(4, "Наименование", "ООО \"A & B\" <c>");
    ElementAdd(4, "Пусто", "");
    // "000.00" is zero as a number but not as a text; 1234.5 is the counterpart that is not zero.
    // The golden file settles what each call leaves behind.
    PfrMoneyIfNotZero(*this, 4, "Ноль", "000.00");
    PfrMoneyIfNotZero(*this, 4, "Сумма", "1234.5");
    TagAdd(2, "ТЕСТОВЫЙ_ДОКУМЕНТ", true);
    PfrEnvelopeEnd(*this);
  }
};

const char *const Golden = "PFR-700-Y-2015-ORG-087-001-000123-DCK-00012-DPT-000000-DCK-00000.XML";

TEST(PfrXmlTest, EnvelopeFileIsWellFormedAndEqualsItsGoldenFile) {
  TTempFolder tmp;
  TTestXml window;
  window.DocumentFolder = tmp / "";
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormTestXml").Then([](QDialog *d) {
    auto *w = static_cast<TTestXml *>(d);
    // Saving has to wait until the lines are built. SaveDialogInit then fills in the filter and
    // the proposed name before FileSaveQuiet writes the file.
    ASSERT_TRUE(EFFileBuiltWait(w));
    EXPECT_FALSE(w->Building());
    w->SaveDialogInit();
    EXPECT_EQ(w->SaveDialog1.Filter, "(PFR*.*) ПФР отчеты|PFR*.*|(*.*) Все файлы|*.*");
    EXPECT_EQ(w->SaveDialog1.FileName, Golden);
    EXPECT_TRUE(w->FileSaveQuiet());
    ClickButton(d, "BitBtnCancel");
  });
  // The script closes the window with Cancel after saving, so mrCancel is the expected result here
  // and does not mean that saving failed.
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();

  const std::string file = tmp / Golden;
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  // Read as the declared encoding, the escaped value comes back as it was typed.
  EXPECT_EQ(ToolRun({"xmllint", "--xpath", "string(//*[local-name()='Наименование'])", file}, out),
            0);
  // xmllint ends its output with a line break, which is cut off. If the output is empty, npos + 1
  // wraps to 0 and substr gives an empty string. The expected text is converted to UTF-8, the form
  // in which the tool prints.
  EXPECT_EQ(out.substr(0, out.find_last_not_of('\n') + 1),
            CpToQt("ООО \"A & B\" <c>").toStdString());
  // Bytes are compared, so encoding, indents and line ends count too. On a mismatch the hex dump
  // shows differences that a printed text would hide.
  const std::string golden = FileBytes(SourceFolder() + "/forms/pfr/common/tests/data/" + Golden);
  EXPECT_EQ(FileBytes(file), golden) << HexOf(FileBytes(file));
}

// A registration number kept with "/" or "\\" in it: the file is not written, neither in the
// chosen folder nor where the separator would lead.
TEST(PfrXmlTest, ANameWithAFolderSeparatorIsRefused) {
  for (const char *number : {"087/001-000123", "..\\001-000123"}) {
    TTempFolder tmp;
    // The chosen folder lies one level inside the temporary one, so a file led out by ".." would
    // land in tmp, where the last check counts the entries.
    OsFolderCreate(tmp / "in/");
    TTestXml window;
    window.RegNumber = number;
    window.DocumentFolder = tmp / "in/";
    // Starts as true so that the test fails if the script never reaches the save.
    bool saved = true;
    TScriptedUser &user = TScriptedUser::Get();
    user.In("FormTestXml").Then([&saved](QDialog *d) {
      auto *w = static_cast<TTestXml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      w->SaveDialogInit();
      TScriptedPrompt prompt;
      prompt.Answer(mrCancel);
      saved = w->FileSaveQuiet();
      ASSERT_EQ(prompt.Calls.size(), 1u);
      EXPECT_NE(prompt.Calls[0].Text.find("Исправьте регистрационный номер."), std::string::npos);
      ClickButton(d, "BitBtnCancel");
    });
    window.ModalShow();
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
    EXPECT_FALSE(saved) << number;
    EXPECT_TRUE(OsFolderList(tmp / "in/", true, true).empty()) << number;
    EXPECT_EQ(OsFolderList(tmp / "", true, true).size(), 1u) << number; // "in" only
  }
}

TEST(PfrXmlTest, ACloseDuringTheBuildCancelsOnceTheFileIsBuilt) {
  LxMsgInstall();
  // The flag makes BodyBuild click Cancel after the first element. The click must not cut the file
  // short: the remaining elements and the closing tag are still written, and then the box reports
  // the cancelling.
  TTestXml window(true);
  std::string text;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormTestXml")
      .Then([](QDialog *) {}) // the window builds and closes itself
      .In("Внимание")
      .Then([&text](QDialog *b) {
        text = StrCharReplace(LabelText(b, "Label1"), '\n', '\r');
        b->done(mrCancel);
      });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
  EXPECT_EQ(text, "\rФормирование сведений ОТМЕНЕНО!\r");
  // ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(window.Lines.empty());
  EXPECT_EQ(window.Lines.back(), "</ФайлПФР>"); // the calculation's file was finished first
  EXPECT_TRUE(window.CancelRequested());
}

TEST(PfrXmlTest, PrescribedNames) {
  const struct {
    const char *Year, *Reg, *Pack, *Calc, *Pack6;
  } cases[] = {
      {"2015", "123", "12", "PFR-700-Y-2015-ORG-123-DCK-00012-DPT-000000-DCK-00000.XML",
       "PFR-700-Y-2015-ORG-123-DCK-00012-DPT-000000-DCK-00000.XML"},
      {"15", " 123 ", "", "PFR-700-Y-15-ORG-123-DCK-00000-DPT-000000-DCK-00000.XML",
       "PFR-700-Y-0015-ORG- 123 -DCK-00000-DPT-000000-DCK-00000.XML"},
      {" 02015 ", "1", "1234567", "PFR-700-Y-02015-ORG-1-DCK-34567-DPT-000000-DCK-00000.XML",
       "PFR-700-Y-2015-ORG-1-DCK-34567-DPT-000000-DCK-00000.XML"},
      {"2016", "", "7a", "PFR-700-Y-2016-ORG--DCK-00007-DPT-000000-DCK-00000.XML",
       "PFR-700-Y-2016-ORG--DCK-00007-DPT-000000-DCK-00000.XML"},
  };
  // The two functions treat the same input differently. PfrCalcFileName trims the year and the
  // registration number and otherwise keeps them: "15" stays 15 and " 02015 " becomes 02015.
  // PfrPackFileName reads the year as a number of four digits, giving 0015 and 2015, and leaves
  // the blanks around " 123 ". Both take the pack as a number and keep its last five digits:
  // "1234567" gives 34567, "7a" gives 00007 and an empty one 00000.
  for (const auto &c : cases) {
    EXPECT_EQ(PfrCalcFileName(c.Year, c.Reg, c.Pack), c.Calc) << c.Year << c.Reg << c.Pack;
    EXPECT_EQ(PfrPackFileName(c.Year, c.Reg, c.Pack), c.Pack6) << c.Year << c.Reg << c.Pack;
  }
}

TEST(PfrXmlTest, ValueForms) {
  using TForm = std::string (*)(const std::string &);
  // Edge cases worth knowing: a negative amount that rounds to nothing loses its sign (-0.001
  // gives "0.00"), a count stops at the first character that is no digit ("-12x" gives "-12"), a
  // number of three keeps the last digits ("12345" gives "345"), and period "12" gives "0", as an
  // empty one does.
  const struct {
    TForm Form;
    const char *In, *Out;
  } cases[] = {
      {PfrTrimmed, "  а б  ", "а б"},
      {PfrUpper, " ёлка Ab ", " ЁЛКА AB "},
      {PfrMoney, "", "0.00"},
      {PfrMoney, "12.5", "12.50"},
      {PfrMoney, "-0.001", "0.00"},
      {PfrMoney, "-3.456", "-3.46"},
      {PfrMoney, "1e5", "100000.00"},
      {PfrMoney, "12345678.9", "12345678.90"},
      {PfrShare, "", "0.00000"},
      {PfrShare, "0.5", "0.50000"},
      {PfrCount, "", "0"},
      {PfrCount, "007", "7"},
      {PfrCount, "-12x", "-12"},
      {PfrNumberOfThree, "5", "005"},
      {PfrNumberOfThree, "", "000"},
      {PfrNumberOfThree, "12345", "345"},
      {PfrPeriodForm, "03", "3"},
      {PfrPeriodForm, "09", "9"},
      {PfrPeriodForm, "12", "0"},
      {PfrPeriodForm, "", "0"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Form(c.In), c.Out) << c.In;
  // The second argument comes back unchanged when the text is empty or no real day, such as 31
  // February.
  EXPECT_EQ(PfrDate("20150331", "-"), "31.03.2015");
  EXPECT_EQ(PfrDate("20150231", "-"), "-");
  EXPECT_EQ(PfrDate("", "01.01.1900"), "01.01.1900");
}

} // namespace
