#pragma once
// What the roads of the earlier RSV-1 calculations share: the document's folder and stored card,
// the funds and personnel products' files of one disabled person of the year, the typing
// helpers of the calculation windows, and the print's viewer and the file window closed midway.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/output/EFFile.h"
#include "framework/ui/LxText.h"
#include "testkit/Office.h"
#include "tests/e2e/RoadFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <sys/stat.h>

#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tolm::e2e {

// A viewer that notes each file it is given, a line each, in its log beside it: made as Path and
// set as the launcher's viewer program.
inline std::string RecordingViewer(const std::string &Path, std::string &ViewerProgram) {
  const std::string viewer = Path;
  FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  ViewerProgram = viewer;
  return viewer;
}
// The printed file as LibreOffice reads it, once the viewer was handed it as its one argument.
inline std::vector<std::string> PrintedLines(const std::string &Viewer, const std::string &Rtf,
                                             std::string &Text) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return OsFileExists(Viewer + ".log"); }, 10000));
  EXPECT_EQ(FileBytes(Viewer + ".log"), OsNativePath(Rtf) + "\n");
  Text = TOffice::Text(Rtf);
  return OfficeLines(Text);
}
// The file window closed while it builds, and the box that tells the build was given up.
inline void FileClosedWhileBuilt(TScriptedUser &User, std::string &Told) {
  User.In("SpisXml")
      .Then([](QDialog *d) {
        auto *w = static_cast<TFormEFFile *>(d);
        w->TimerActivate->stop();
        QCoreApplication::postEvent(d, new QCloseEvent);
        w->FileBuild();
      })
      .In("Внимание")
      .Then([&Told](QDialog *b) {
        Told = BoxText(b);
        b->done(mrCancel);
      });
}

class TPfrCalcRoadTest : public TRoadTest {
protected:
  std::string DocFolder() const { return DocFolderOf("PFR/"); }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(DocFolder() + "Main.LXB", "Основные");
  }
  // One disabled person of tariff 03 born in 1980, paid every month of Year, with a certificate
  // of the year, and the rate book's funded part for the younger persons.
  void ProductsLay(const std::string &Year) {
    const std::string before = std::to_string(std::stoi(Year) - 1);
    for (const std::string &f :
         {std::string("Vesk10/"), std::string("Vesk10/Data/"), "Vesk10/Data/" + Year + "/",
          std::string("Ordel/"), std::string("Ordel/Data/"), "Ordel/Data/" + Year + "/"})
      ASSERT_TRUE(OsFolderCreate(Install + f));
    TFundsPerson p;
    p.Code = "1";
    p.Tariff = "03";
    p.Months["ИТ"] = std::vector<std::string>(12, "10000");
    ASSERT_TRUE(DedUzavMake(Install + "Vesk10/Data/" + Year + "/DedUzav.LXB", {p}));
    ASSERT_TRUE(PersonnelMainMake(Install + "Ordel/Data/" + Year + "/Main.LXB",
                                  {{{"К", "1"},
                                    {"ФН", "1"},
                                    {"ФФ", "ИВАНОВ"},
                                    {"ФИ", "ИВАН"},
                                    {"ФДр", "19800101"},
                                    {"иН", "МСЭ-2011"},
                                    {"иД", before + "1225"},
                                    {"иГ", "2"},
                                    {"иДН", Year + "0101"},
                                    {"иДК", Year + "1231"}}}));
    ASSERT_TRUE(ForeignFileMake(Install + "System/VozPf.LXB", {{{"СТР", Year},
                                                                {"КОН", Year},
                                                                {"МИНС", "0"},
                                                                {"РНЧ", "1967"},
                                                                {"РКН", "2100"},
                                                                {"ПРД", "03"},
                                                                {"НАК", "6"}}}));
  }
  static std::string Text(QDialog *F, const std::string &Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(F, Name))->text());
  }
  static void Choose(QDialog *D, const char *Combo, int Index) {
    qobject_cast<QComboBox *>(ChildNamed(D, Combo))->setCurrentIndex(Index);
  }
  static void Type(QDialog *D, const std::vector<std::pair<const char *, const char *>> &Texts) {
    for (const auto &[name, text] : Texts)
      TypeInto(D, name, text);
  }
};

} // namespace tolm::e2e
