#pragma once
// The fixture of a tax report's XML file test: a temporary document folder and program folder
// with a stand-in of the barcode program that notes its arguments, the GUID and the date of
// every file fixed, the file window's globals; a file built and written quietly by the
// report's file window TWindow, its golden file, xmllint on it.
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPushButton>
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
        FData(SourceFolder() + "/" + DataFolder) {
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
  // The barcode hand-off of a built file window W: the file written as Expected and the
  // barcode program started with the templates folder, Between (the tax office's argument of
  // the forms that pass one) and the file, the button enabled again; then a document folder
  // that cannot take the file gives the write error and starts nothing more.
  template <class TW>
  void BarcodeHandOffCheck(TW &W, const std::string &Expected, const std::string &Between = "") {
    W.BitBtnFNTaxDocClick();
    const std::string file = Doc + W.FileId + ".xml";
    const std::string started =
        CpToQt("/S:" + Tmp / "Шаблоны/" + "\n" + Between + "/F:" + file + "\n").toStdString();
    EXPECT_EQ(FileBytes(file), Expected);
    EXPECT_EQ(FileBytes(App + "started"), started);
    EXPECT_TRUE(W.BitBtnFNTaxDoc->isEnabled());
    OsFileDelete(file);
    OsFolderCreate(file);
    TScriptedUser::Get().In("Внимание!").Answer(mrCancel);
    W.BitBtnFNTaxDocClick();
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    EXPECT_EQ(FileBytes(App + "started"), started);
  }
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
