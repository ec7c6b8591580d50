// The DSV-3 register's exchange file through its window, for both editions: read by xmllint and
// held byte for byte against the golden files; a row that cannot be read fails the build.
#include "forms/pfr-records/common/dsv3/Dsv3Xml.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

TDsv3Requisites Requisites() {
  TDsv3Requisites r;
  r.Inn = "7701234560";
  r.Kpp = "770101001";
  r.Forma = "ооо";
  r.Name = "Ромашка & сыновья <торг>";
  r.ShortName = "Ромашка";
  r.RegNumber = "087-001-000123";
  r.Date = "15.03.2016";
  r.OrderNumber = "12";
  r.OrderDate = "10.03.2016";
  r.OrderDone = "11.03.2016";
  r.PaymentYear = "2016";
  return r;
}

// Shown in this order, whatever their numbers; the second without an employer's sum.
const std::vector<TDsv3Row> Rows = {
    {"3", "Иванов", "Иван", "Иванович", "112-233-445 95", "1500", "50"},
    {"1", "Петров&Сидоров", "Пётр", "Петрович", "123-456-789 64", "200.5", ""},
    {"2", "Сидорова", "Анна", "", "987-654-321 83", "20", "100"},
};

const char *const FileName = "PFR-700-Y-2016-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";

// Shows the window over Rows (UnreadLine: the line whose card cannot be read), waits for its
// build and hands it to Check; Boxes scripts the boxes that come while it is open.
void WindowRun(const TDsv3Edition &Edition, const std::string &Folder, int UnreadLine,
               const std::function<void(TSpisXml &)> &Check,
               const std::function<void(TScriptedUser &)> &Boxes = {},
               const std::function<void(TSpisXml &)> &Prepare = {}) {
  TSpisXml window(Edition);
  window.Requisites = Requisites();
  window.PackNumber = " 7";
  window.Year = "2016";
  window.DocumentFolder = Folder;
  window.LineCount = int(Rows.size());
  window.RowRead = [UnreadLine](int Line, TDsv3Row &Row) {
    if (Line == UnreadLine)
      return false;
    Row = Rows[size_t(Line)];
    return true;
  };
  if (Prepare)
    Prepare(window);
  TScriptedUser &user = TScriptedUser::Get();
  user.In("SpisXml").Then([&Check](QDialog *d) {
    auto *w = static_cast<TSpisXml *>(d);
    ASSERT_TRUE(EFFileBuiltWait(w));
    Check(*w);
    ClickButton(d, "BitBtnCancel");
  });
  if (Boxes)
    Boxes(user);
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
}

struct TEditionCase {
  const TDsv3Edition &Edition;
  const char *Folder; // of the golden file
  bool Xmlns;
};

TEST(Dsv3XmlTest, RegisterFileOfEachEditionIsWellFormedAndEqualsItsGoldenFile) {
  const TEditionCase cases[] = {{Dsv3Edition16a, "16a/", true}, {Dsv3Edition13a, "13a/", false}};
  for (const TEditionCase &c : cases) {
    SCOPED_TRACE(c.Edition.Name);
    TTempFolder tmp;
    WindowRun(c.Edition, tmp / "", -1, [](TSpisXml &w) {
      EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
      EXPECT_EQ(w.PackNumber, "00007");
      w.SaveDialogInit();
      EXPECT_EQ(w.SaveDialog1.FileName, FileName);
      EXPECT_TRUE(w.FileSaveQuiet());
    });
    const std::string file = tmp / FileName;
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
    // Read in its declared encoding, the name comes back as typed, in upper case.
    EXPECT_EQ(ToolRun({"xmllint", "--xpath",
                       "string(//*[local-name()='РЕЕСТР_ДСВ_РАБОТОДАТЕЛЬ'][2]/*[local-name()="
                       "'ФИО']/*[local-name()='Фамилия'])",
                       file},
                      out),
              0);
    EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("ПЕТРОВ&СИДОРОВ"));
    EXPECT_EQ(ToolRun({"xmllint", "--xpath", "namespace-uri(/*)", file}, out), 0);
    EXPECT_EQ(QString::fromStdString(out).trimmed().isEmpty(), !c.Xmlns) << out;
    const std::string golden = FileBytes(
        SourceFolder() + "/forms/pfr-records/common/dsv3/tests/data/" + c.Folder + FileName);
    EXPECT_EQ(FileBytes(file), golden);
  }
}

TEST(Dsv3XmlTest, ARowThatCannotBeReadFailsTheBuildAndTheFileIsNotSaved) {
  LxMsgInstall();
  TTempFolder tmp;
  bool saved = true;
  WindowRun(
      Dsv3Edition16a, tmp / "", 1,
      [&saved](TSpisXml &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        w.SaveDialogInit();
        saved = w.FileSaveQuiet();
      },
      [](TScriptedUser &user) {
        user.In("Внимание!").Then([](QDialog *d) {
          EXPECT_NE(LabelText(d, "Label1").find("Строка 2 не прочитана"), std::string::npos);
          ClickButton(d, "OKButton");
        });
        user.In("Внимание!").Press("CancelButton");
      });
  EXPECT_FALSE(saved);
  EXPECT_FALSE(OsFileExists(tmp / FileName));
}

// An employer's name that still holds a control character fails the build, naming it, and the
// file is not saved.
TEST(Dsv3XmlTest, AControlCharacterInAValueFailsTheBuildAndTheFileIsNotSaved) {
  LxMsgInstall();
  TTempFolder tmp;
  bool saved = true;
  std::string told;
  WindowRun(
      Dsv3Edition16a, tmp / "", -1,
      [&saved](TSpisXml &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        w.SaveDialogInit();
        saved = w.FileSaveQuiet();
      },
      [&told](TScriptedUser &user) {
        user.In("Внимание!").Then([&told](QDialog *d) {
          told = BoxText(d);
          ClickButton(d, "OKButton");
        });
        user.In("Внимание!").Press("CancelButton");
      },
      [](TSpisXml &w) { w.Requisites.Name = "Ромашка\x01"; });
  EXPECT_FALSE(saved);
  EXPECT_NE(told.find("Ошибка формирования файла!\rЗначение \""), std::string::npos) << told;
  EXPECT_NE(told.find("\" содержит управляющий символ (код 1):\r\"РОМАШКА?\""), std::string::npos)
      << told;
  EXPECT_FALSE(OsFileExists(tmp / FileName));
}

} // namespace
