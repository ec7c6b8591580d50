#include "forms/common/BarcodeHandOff.h"
#include "forms/common/XmlStyles.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/Pdf417Read.h"
#include "testkit/TestKit.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(BarcodeHandOff, ArgumentsAndTheirLine) {
  struct TCase {
    TBarcodeHandOff HandOff;
    std::string File;
    std::vector<std::string> Args;
    std::string Line;
  } cases[] = {
      {{"/app", "/opt/Шаблоны", std::string()},
       "/d/NO_USN.xml",
       {"/S:/opt/Шаблоны", "/N:", "/F:/d/NO_USN.xml"},
       "/S:\"/opt/Шаблоны\" /N:\"\" /F:\"/d/NO_USN.xml\""},
      // No tax office name to pass: no "/N:" at all.
      {{"/app", "/opt/Shabl", std::nullopt},
       "/d/a b.xml",
       {"/S:/opt/Shabl", "/F:/d/a b.xml"},
       "/S:\"/opt/Shabl\" /F:\"/d/a b.xml\""},
      // Double quotes leave every value; an empty folder gives empty quotes.
      {{"/app", "", std::string("ИФНС \"№ 7\"")},
       "/d/\"x\".xml",
       {"/S:", "/N:ИФНС № 7", "/F:/d/x.xml"},
       "/S:\"\" /N:\"ИФНС № 7\" /F:\"/d/x.xml\""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(BarcodeArguments(c.HandOff, c.File), c.Args) << c.Line;
    EXPECT_EQ(BarcodeArgumentLine(c.HandOff, c.File), c.Line);
  }
}

// A report window whose file goes into Folder.
class TTaxFile : public TFormEFFile {
public:
  explicit TTaxFile(std::string folder) : Folder(std::move(folder)) {
    BitBtnFNTaxDoc->show();
    BitBtnFNTaxDoc->setEnabled(true);
    TXmlData data;
    data.Values = {{XmlKeyFileId, "NO_USN_0000_7707_7707083893770701001_20180215_A1B2"},
                   {XmlKeyProgram, "ТОЛМ: SimpleDecl15a (2017.04.13)"},
                   {XmlKeyFormat, "5.05"},
                   {"Name", "ООО \"Ёлка & Ко\""}};
    XmlFileWrite(*this, {XmlDeclBlankBefore},
                 {XmlTaxFrame(), {2, "Документ", {{"НаимОрг", "Name"}}}}, data);
  }
  void SaveDialogInit() override {
    TFormEFFile::SaveDialogInit();
    SaveDialog1.InitialDir = Folder;
    SaveDialog1.FileName = Name;
  }
  std::string FileName() const { return PathSlashAdd(Folder) + Name; }
  const std::string Name = "NO_USN_0000_7707_7707083893770701001_20180215_A1B2.xml";
  std::string Folder;
};

// A stand-in of the barcode program that notes each start of it.
std::string FakeProgram(const TTempFolder &dir) {
  const std::string program = dir / "TolmTDP";
  FileBytesWrite(program, "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/started\"\n");
  ::chmod(OsNativePath(program).c_str(), 0755);
  return dir / "started";
}

TEST(BarcodeHandOff, OnlyAWrittenFileStartsTheProgram) {
  TTempFolder app, doc;
  const std::string started = FakeProgram(app);
  const TBarcodeHandOff handOff{app.Path(), "/opt/Shabl", std::nullopt};
  TScriptedPrompt prompt;

  // Folders that cannot take the file: none is handed on, each says why once.
  ASSERT_TRUE(OsFolderCreate(doc / "ro"));
  ::chmod(OsNativePath(doc / "ro").c_str(), 0555);
  FileBytesWrite(doc / "file", "");
  std::vector<std::string> unwritable = {doc / "missing/", doc / "file/"};
  if (::geteuid() != 0) // the superuser writes into a read-only folder
    unwritable.push_back(doc / "ro/");
  for (const auto &folder : unwritable) {
    prompt.Answer(mrCancel);
    TTaxFile w(folder);
    EXPECT_EQ(BarcodePrint(w, handOff), TBarcodeResult::NotWritten) << folder;
    EXPECT_TRUE(w.BitBtnFNTaxDoc->isEnabled());
  }
  ASSERT_EQ(prompt.Calls.size(), unwritable.size());
  for (const auto &call : prompt.Calls)
    EXPECT_EQ(call.Text.rfind("\rПроизошла ошибка записи файла:\r", 0), 0u) << call.Text;

  // A written file is handed on with its full name.
  TTaxFile w(doc.Path());
  EXPECT_EQ(BarcodePrint(w, handOff), TBarcodeResult::Started);
  ASSERT_TRUE(QTest::qWaitFor([&] { return OsFileExists(started); }, 5000));
  QTest::qWait(300); // the refused ones had their chance to start too
  EXPECT_EQ(FileBytes(started), "/S:/opt/Shabl /F:" + w.FileName() + "\n");
  EXPECT_EQ(prompt.Calls.size(), unwritable.size());
  ::chmod(OsNativePath(doc / "ro").c_str(), 0755);
}

TEST(BarcodeHandOff, AFailedStartIsShownWithTheCommand) {
  TTempFolder doc;
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  TTaxFile w(doc.Path());
  const TBarcodeHandOff handOff{doc / "Нет", "/opt/Shabl", std::string()};
  EXPECT_EQ(BarcodePrint(w, handOff), TBarcodeResult::StartFailed);
  EXPECT_TRUE(OsFileExists(w.FileName())); // written all the same
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(prompt.Calls[0].Text, "\rОшибка выполнения команды:\r" + doc / "Нет/TolmTDP.exe" +
                                      " /S:\"/opt/Shabl\" /N:\"\" /F:\"" + w.FileName() +
                                      "\"\r\r(3)\r");
}

// The real program prints the file through the print stand-in; the PDF it makes decodes to
// the file's bytes. The viewer it would open is a stand-in on PATH that notes the PDF.
TEST(BarcodeHandOff, AWrittenFilePrintedThroughTheStandInDecodesToItsBytes) {
  TTempFolder doc, work;
  const TOpenerStandIn opener;

  TScriptedPrompt prompt;
  TTaxFile w(doc.Path());
  const TBarcodeHandOff handOff{TreeFolder() + "Tolm/", doc.Path(), std::string("ИФНС № 7")};
  ASSERT_EQ(BarcodePrint(w, handOff), TBarcodeResult::Started);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Opened().empty(); }, 20000));
  const std::string pdf = doc / "NO_USN_0000_7707_7707083893770701001_20180215_A1B2.pdf";
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{OsNativePath(pdf)});
  const TPdf417Read read = Pdf417Read(work, pdf);
  EXPECT_EQ(read.Pages, 1);
  EXPECT_EQ(read.Joined(), FileBytes(w.FileName()));
  EXPECT_NE(read.Joined().find("НаимОрг=\"ООО Ёлка &amp; Ко\""), std::string::npos);
  EXPECT_TRUE(prompt.Calls.empty());
}

} // namespace
