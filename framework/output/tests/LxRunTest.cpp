#include "framework/output/LxRun.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The argument echo program copied under a path with blanks, without the ".exe" ending that
// callers write.
std::string EchoCopy(const TTempFolder &dir) {
  const std::string folder = dir / "Папка с пробелом";
  EXPECT_TRUE(OsFolderCreate(folder));
  const std::string program = folder + "/Arg Echo";
  FileBytesWrite(program, FileBytes(TestModuleFolder() + "tolm_argecho"));
  ::chmod(OsNativePath(program).c_str(), 0755);
  return program;
}

std::string WaitForFile(const std::string &name) {
  EXPECT_TRUE(
      QTest::qWaitFor([&name] { return OsFileExists(name) && OsFileSize(name) > 0; }, 5000));
  return FileBytes(name);
}

TEST(LxRun, ProgramWithBlanksIsOneArgumentAndParamsSplitAsOnTheCommandLine) {
  TTempFolder dir;
  TScriptedPrompt prompt;
  const std::string program = EchoCopy(dir);
  const std::string out = dir / "out put.txt";
  EXPECT_EQ(CommandRun(program + ".exe", "\"" + out + "\" /S:\"C:\\Шаблоны\" two\\ \"a \"\"b\"\"\"",
                       true),
            33);
  // Arguments leave the suite as UTF-8.
  EXPECT_EQ(WaitForFile(out), Utf8OfCp1251("/S:C:\\Шаблоны\ntwo\\\na \"b\"\n"));
  EXPECT_TRUE(prompt.Calls.empty());

  // A viewer gets the printed file's name as one argument.
  const std::string printed = dir / "Отчет за год.rtf";
  FileOpenInViewer(program, printed);
  EXPECT_TRUE(QTest::qWaitFor([&printed] { return OsFileExists(printed); }, 5000));
}

TEST(LxRun, AFailedStartIsReportedWithItsCode) {
  TTempFolder dir;
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  const std::string missing = dir / "TolmTDP.exe";
  EXPECT_EQ(CommandRun(missing, "/F:\"x.xml\"", true), 2);
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(prompt.Calls[0].Button1, "OK");
  EXPECT_EQ(prompt.Calls[0].Text,
            "\rОшибка выполнения команды:\r" + missing + " /F:\"x.xml\"\r\r(2)\r");

  // Without ShowError nothing is shown; a missing folder and a file that is no program.
  EXPECT_EQ(CommandRun(dir / "Нет/prog", "", false), 3);
  FileBytesWrite(dir / "data.txt", "text");
  EXPECT_EQ(CommandRunShow(dir / "data.txt", "", false, ShowModeNormal), 11);
  EXPECT_EQ(CommandRun("", "", false), 2);
  EXPECT_EQ(prompt.Calls.size(), 1u);

  // Without a viewer the desktop's opener is asked; when there is none, the box names the file.
  prompt.Answer(mrCancel);
  const std::string path = std::getenv("PATH");
  ASSERT_TRUE(OsFolderCreate(dir / "empty"));
  ::setenv("PATH", OsNativePath(dir / "empty").c_str(), 1);
  const bool opened = FileOpenInViewer("", dir / "data.txt");
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[1].Text,
            "\rОшибка открытия файла:\r" + dir / "data.txt" + "\r" + ViewerWhereSet);
  EXPECT_EQ(prompt.Calls[1].Button1, "Отмена");
  EXPECT_NE(prompt.Calls[1].Text.find("кнопкой \"Настройка\""), std::string::npos);

  // An opener that finds no program for the file says so by its exit code.
  prompt.Answer(mrCancel);
  FileBytesWrite(dir / "empty/xdg-open", "#!/bin/sh\nexit 3\n");
  ::chmod(OsNativePath(dir / "empty/xdg-open").c_str(), 0755);
  ::setenv("PATH", (OsNativePath(dir / "empty") + ":" + path).c_str(), 1);
  const bool refused = FileOpenInViewer("", dir / "data.txt");
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(refused);
  EXPECT_EQ(prompt.Calls.size(), 3u);
}

} // namespace
