#include "platform/automation/OleAuto.h"
#include "platform/automation/TaxDocPrint.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "platform/ui/UiText.h"
#include "testkit/Pdf417Read.h"
#include "testkit/TestKit.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TaxDocPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    TaxDocOpenerSet([this](const std::string &pdf) {
      Opened.push_back(pdf);
      return OpenAnswer;
    });
  }
  void TearDown() override { TaxDocOpenerSet({}); }

  std::unique_ptr<TOleObject> PrintObject() {
    auto obj = OleObjectCreate("TAXDOCPrt.TAXDOCPrint");
    obj->PropertySet("PrintTiffFolder", std::string("/opt/Shabl"));
    obj->Invoke("SetPrintTiffParam", {std::u16string(u"Наименование налогового органа-получателя"),
                                      std::string("ИФНС России № 7 по г. Москве")});
    return obj;
  }

  TTempFolder Tmp;
  std::vector<std::string> Opened;
  bool OpenAnswer = true;
};

TEST_F(TaxDocPrintTest, SymbolsCarryTheFileBytesInOrder) {
  // A report file in cp1251 followed by every byte value, over several symbols and pages.
  std::string bytes = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Файл ИдФайл=\"NO\">";
  for (int k = 0; bytes.size() < 2 * TaxDocSymbolBytes; ++k)
    bytes += "<Сведения Номер=\"" + std::to_string(k) + "\" Наим=\"ООО «Ёлка»\"/>\r\n";
  for (int round = 0; round < 4; ++round)
    for (int b = 0; b < 256; ++b)
      bytes += static_cast<char>(b);
  const std::string file = Tmp / "NO_SRCHIS_7707_7707_7707083893770701001_20180105_A1B2.xml";
  FileBytesWrite(file, bytes);

  PrintObject()->Invoke("PreviewFile", {file, int32_t(0)});

  const std::string pdf = Tmp / "NO_SRCHIS_7707_7707_7707083893770701001_20180105_A1B2.pdf";
  ASSERT_TRUE(OsFileExists(pdf));
  EXPECT_EQ(Opened, std::vector<std::string>{pdf});
  const size_t symbols = (bytes.size() + TaxDocSymbolBytes - 1) / TaxDocSymbolBytes;
  ASSERT_GE(symbols, 4u);
  TPdf417Read read = Pdf417Read(Tmp, pdf);
  EXPECT_EQ(read.Pages,
            static_cast<int>((symbols + TaxDocSymbolsPerPage - 1) / TaxDocSymbolsPerPage));
  ASSERT_EQ(read.Symbols.size(), symbols);
  std::string decoded;
  for (size_t k = 0; k < read.Symbols.size(); ++k) {
    EXPECT_EQ(read.Symbols[k].SequenceIndex, static_cast<int>(k));
    EXPECT_EQ(read.Symbols[k].SequenceSize, static_cast<int>(symbols));
    decoded += read.Symbols[k].Bytes;
  }
  EXPECT_EQ(decoded.size(), bytes.size());
  EXPECT_TRUE(decoded == bytes) << HexOf(decoded.substr(0, 64));
  // Each page is headed by the receiving office.
  const std::string head = Utf8OfCp1251("ИФНС России № 7 по г. Москве");
  size_t heads = 0;
  for (size_t at = read.Text.find(head); at != std::string::npos; at = read.Text.find(head, at + 1))
    ++heads;
  EXPECT_EQ(heads, static_cast<size_t>(read.Pages));
}

TEST_F(TaxDocPrintTest, SmallFileIsOneSymbolWithoutSequence) {
  const std::string file = Tmp / "short";
  FileBytesWrite(file, "Ж");
  PrintObject()->Invoke("PreviewFile", {file, int32_t(0)});
  TPdf417Read read = Pdf417Read(Tmp, Tmp / "short.pdf");
  EXPECT_EQ(read.Pages, 1);
  ASSERT_EQ(read.Symbols.size(), 1u);
  EXPECT_EQ(read.Symbols[0].SequenceIndex, -1);
  EXPECT_EQ(read.Symbols[0].Bytes, "Ж");
}

// The page head of a file name longer than the page is wide stands whole on the page: every
// word of it, as pdftotext places them, lies between the page's left and right edges.
TEST_F(TaxDocPrintTest, HeadOfALongFileNameFitsThePage) {
  // A 6-NDFL file's name, with a further GUID so that no font fits it at the usual size.
  const std::string name = "NO_NDFL6_7707_7707_7707083893770701001_20170420_0F1E2D3C-4B5A-4978-"
                           "8695-A4B3C2D1E0F0_1A2B3C4D-5E6F-4A8B-9C0D-1E2F3A4B5C6D";
  FileBytesWrite(Tmp / (name + ".xml"), "<Файл/>");
  PrintObject()->Invoke("PreviewFile", {Tmp / (name + ".xml"), int32_t(0)});
  ASSERT_EQ(OsProcessRun(
                {"pdftotext", "-bbox", "-enc", "UTF-8", Tmp / (name + ".pdf"), Tmp / "box.html"}),
            0);
  const std::string box = FileBytes(Tmp / "box.html");
  const auto number = [&box](size_t From, const std::string &Attr) {
    const size_t at = box.find(Attr + "=\"", From);
    return at == std::string::npos ? -1.0 : std::stod(box.substr(at + Attr.size() + 2));
  };
  const double width = number(box.find("<page"), "width");
  ASSERT_GT(width, 0);
  std::string words;
  for (size_t at = box.find("<word"); at != std::string::npos; at = box.find("<word", at + 1)) {
    EXPECT_GE(number(at, "xMin"), 0) << box.substr(at, 120);
    EXPECT_LE(number(at, "xMax"), width) << box.substr(at, 120);
    const size_t text = box.find('>', at) + 1;
    words += box.substr(text, box.find('<', text) - text);
  }
  EXPECT_NE(words.find(name + ".xml"), std::string::npos) << words;
  for (const char *word : {"Лист", "из"})
    EXPECT_NE(words.find(Utf8OfCp1251(word)), std::string::npos) << words;
}

TEST_F(TaxDocPrintTest, FailuresRaiseWithoutOpeningAViewer) {
  auto obj = PrintObject();
  // A file that cannot be read.
  try {
    obj->Invoke("PreviewFile", {Tmp / "missing.xml", int32_t(0)});
    ADD_FAILURE() << "no error raised";
  } catch (const EOleError &e) {
    EXPECT_NE(std::string(e.what()).find(Tmp / "missing.xml"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(OsFileExists(Tmp / "missing.pdf"));
  // An empty file gives no symbol.
  FileBytesWrite(Tmp / "empty.xml", "");
  try {
    obj->Invoke("PreviewFile", {Tmp / "empty.xml", int32_t(0)});
    ADD_FAILURE() << "no error raised";
  } catch (const EOleError &e) {
    EXPECT_EQ(std::string(e.what()).rfind("Штрих-код не может быть построен", 0), 0u) << e.what();
  }
  EXPECT_FALSE(OsFileExists(Tmp / "empty.pdf"));
  EXPECT_TRUE(Opened.empty());
  // A viewer that cannot be started is an error too.
  OpenAnswer = false;
  FileBytesWrite(Tmp / "a.xml", "<a/>");
  try {
    obj->Invoke("PreviewFile", {Tmp / "a.xml", int32_t(0)});
    ADD_FAILURE() << "no error";
  } catch (const EOleError &e) {
    // The box names the file and where its viewer is set.
    EXPECT_EQ(std::string(e.what()), "Файл " + Tmp / "a.pdf" +
                                         " не может быть открыт для просмотра.\r" +
                                         TaxDocViewerWhereSet);
    EXPECT_NE(std::string(e.what()).find("по умолчанию (xdg-open)"), std::string::npos);
  }
  EXPECT_EQ(Opened.size(), 1u);
}

// The desktop's viewer first; without one for PDF, the suite's own viewer shows the file;
// without either, the open fails.
TEST(TaxDocViewer, DesktopViewerElseTheOwnViewer) {
  TTempFolder root;
  const std::string pdf = root / "a.pdf";
  FileBytesWrite(pdf, "%PDF-1.4");
  const auto script = [](const std::string &Name, const std::string &Body) {
    FileBytesWrite(Name, "#!/bin/sh\n" + Body);
    ::chmod(OsNativePath(Name).c_str(), 0755);
  };
  ASSERT_TRUE(OsFolderCreate(root / "tools") && OsFolderCreate(root / "program"));
  const std::string viewer = root / "program/TolmPdfView";
  script(viewer, "echo \"$@\" > \"$(dirname \"$0\")/asked\"\n");
  const char *was = std::getenv("PATH");
  const std::string path = was ? was : "/usr/bin:/bin";
  ::setenv("PATH", (OsNativePath(root / "tools") + ":" + path).c_str(), 1);
  const auto waited = [](const std::string &File) {
    for (int k = 0; k < 200 && !OsFileExists(File); ++k)
      ::usleep(10000);
    return OsFileExists(File) ? FileBytes(File) : "";
  };

  // A desktop that has a viewer for it: the own viewer is not started.
  script(root / "tools/xdg-open", "echo \"$1\" > \"$(dirname \"$0\")/opened\"\n");
  EXPECT_TRUE(TaxDocViewerOpen(pdf, viewer));
  EXPECT_EQ(waited(root / "tools/opened"), OsNativePath(pdf) + "\n");
  EXPECT_FALSE(OsFileExists(root / "program/asked"));

  // The desktop answers that it has none: the own viewer shows the PDF.
  script(root / "tools/xdg-open", "exit 3\n");
  EXPECT_TRUE(TaxDocViewerOpen(pdf, viewer));
  EXPECT_EQ(waited(root / "program/asked"), OsNativePath(pdf) + "\n");

  // Neither: the open fails, so the print says so.
  ASSERT_TRUE(OsFileDelete(viewer));
  const bool byNone = TaxDocViewerOpen(pdf, viewer);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(byNone);
  // The running program's own folder is where the suite's viewer is looked for.
  EXPECT_EQ(TaxDocOwnViewer(),
            QtToCp(QCoreApplication::applicationDirPath()) + OsPathSep + "TolmPdfView");
}

TEST(OleAuto, RegistryAndDispatchErrors) {
  EXPECT_THROW(OleObjectCreate("TAXDOCPrt.Missing"), EOleError);
  // ProgIDs and member names are matched whatever their case.
  auto obj = OleObjectCreate("taxdocprt.taxdocprint");
  obj->PropertySet("printtifffolder", std::string("/opt/Shabl"));
  EXPECT_EQ(dynamic_cast<TTaxDocPrint &>(*obj).PrintTiffFolder, "/opt/Shabl");
  EXPECT_THROW(obj->PropertySet("Folder", std::string("x")), EOleError);
  EXPECT_THROW(obj->Invoke("Print", {}), EOleError);
  EXPECT_THROW(obj->Invoke("PreviewFile", {std::string("x")}), EOleError);
  EXPECT_THROW(obj->Invoke("PreviewFile", {std::string("x"), std::string("z")}), EOleError);

  // A class taken away cannot be created; registered again it can.
  OleClassRegister(TaxDocPrintProgId, {});
  EXPECT_THROW(OleObjectCreate(TaxDocPrintProgId), EOleError);
  OleClassRegister(TaxDocPrintProgId, [] { return std::make_unique<TTaxDocPrint>(); });
  EXPECT_NO_THROW(OleObjectCreate(TaxDocPrintProgId));
}

TEST(OleAuto, TextArgumentsCoerce) {
  EXPECT_EQ(OleText(std::u16string(u"Ёж")), "Ёж");
  EXPECT_EQ(OleText(int32_t(-5)), "-5");
  EXPECT_EQ(OleInt(std::string("12")), 12);
  EXPECT_THROW(OleInt(std::string("12x")), EOleError);
  EXPECT_THROW(OleInt(TOleValue{}), EOleError);
}

TEST(TaxDocPdfName, ReplacesTheExtensionOnly) {
  EXPECT_EQ(TaxDocPdfName("/d/NO_1.xml"), "/d/NO_1.pdf");
  EXPECT_EQ(TaxDocPdfName("/d.x/file"), "/d.x/file.pdf");
  EXPECT_EQ(TaxDocPdfName("/d/.hidden"), "/d/.hidden.pdf");
}

} // namespace
