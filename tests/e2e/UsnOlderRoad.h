#pragma once
// The outputs of the 2005 to 2007 simplified tax declarations on their roads: opened again,
// "Доку&мент" prints "USN.rtf", which LibreOffice reads back, and "Ф&айл" writes the flat file
// under both names into the document folder, printed through the real TolmTDP, whose PDF417
// decodes to the short-named copy.
#include "framework/storage/LxRecode.h"
#include "testkit/Office.h"
#include "testkit/Pdf417Read.h"
#include "tests/e2e/RoadFixture.h"

#include <QTest>
#include <algorithm>

namespace tolm::e2e {

class TUsnOlderRoad : public TRoadTest {
protected:
  // Window's print and file of the document in Folder: the print's text lines and the file's
  // text in cp1251.
  std::pair<std::vector<std::string>, std::string>
  OutputsWritten(const char *Window, const std::string &Folder,
                 const std::vector<std::string> &Barcodes, const std::string &Full,
                 const std::string &Short) {
    BarcodeProgramLay();
    const TOpenerStandIn opener;
    std::string fileName;
    DocumentAgain([&](TScriptedUser &User) {
      User.In(Window)
          .Then([](QDialog *D) {
            ClickButton(D, "BitBtnPrint");
            ClickButton(D, "BitBtnFile");
            ClickButton(D, "BitBtnCancel");
          })
          .In("FormEFFile")
          .Then(FileBarcodePrint(fileName));
    });
    const std::string doc = DocFolderOf(Folder);
    const std::string rtf = doc + "USN.rtf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(rtf); }, 10000));
    const std::string text = TOffice::Text(rtf);
    std::vector<std::string> codes;
    for (size_t at = text.find("!5201!"); at != std::string::npos; at = text.find("!5201!", at + 1))
      codes.push_back(text.substr(at, 11));
    EXPECT_EQ(codes, Barcodes);
    EXPECT_EQ(fileName, doc + Short);
    EXPECT_EQ(FileBytes(doc + Full), FileBytes(doc + Short));
    const std::string pdf = StrBeforeLastChar(fileName, '.') + ".pdf";
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.WasOpened(pdf); }, 20000));
    TTempFolder work;
    EXPECT_EQ(Pdf417Read(work, pdf).Joined(), FileBytes(fileName));
    return {OfficeLines(text), StrRecode(FileBytes(doc + Full), 1251, 866)};
  }
};

} // namespace tolm::e2e
