#pragma once
// The fixture of a tax report's XML file test: a temporary document folder and program folder
// with a stand-in of the barcode program that notes its arguments, the GUID and the date of
// every file fixed, the file window's globals; a file built and written quietly by the
// report's file window TWindow, its golden file, xmllint on it.
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace fns {

inline constexpr char TaxFileGuid[] = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";

template <class TGlobals, class TWindow> class TTaxFileFixture : public testing::Test {
protected:
  // DataFolder: the golden files' folder, from the source tree's root, ending in "/"; Today:
  // the date every file is made on, YYYYMMDD; the rest builds the globals.
  template <class... TArgs>
  explicit TTaxFileFixture(const std::string &DataFolder, std::string Today = "20170415",
                           TArgs &&...GlobalsArgs)
      : Globals(std::forward<TArgs>(GlobalsArgs)...),
        FData(std::string(TOLM_SOURCE_DIR) + "/" + DataFolder) {
    LxMsgInstall();
    OsFolderCreate(Doc);
    OsFolderCreate(App);
    StampSourcesFix([] { return std::string(TaxFileGuid); },
                    [Today = std::move(Today)] { return Today; });
    Globals.PathJobSet(Doc);
    Globals.PathApplication = App;
    Globals.PathShabl = Tmp / "Шаблоны/";
    ArgsNoterWrite(App, "TolmTDP");
  }
  ~TTaxFileFixture() override { StampSourcesFix({}, {}); }

  // The file built and written quietly into the document folder; its name. A window made
  // otherwise has its test's own.
  template <class TValues> std::string Written(const TValues &Values) {
    TWindow w(
        nullptr, [&] { return Values; }, TaxFileGuid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId;
  }
  std::string Golden(const std::string &Name) const { return FileBytes(FData + Name); }
  static bool XmlValid(const std::string &File) {
    std::string out;
    return ToolRun({"xmllint", "--noout", File}, out) == 0;
  }

  TTempFolder Tmp;
  const std::string Doc = Tmp / "D1/", App = Tmp / "Tolm/";
  TGlobals Globals;

private:
  const std::string FData;
};

} // namespace fns
