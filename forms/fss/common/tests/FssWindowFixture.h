#pragma once
// An edition's window over a record in the test's job folder, run by the edition's host row:
// the host's globals on the job folder with the organisations catalogue, the application and
// the message box in place.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/common/FssReport.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fss {

class TFssWindowFixture : public TKitFixture {
protected:
  TFssWindowFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues)
      : WindowHost(Host), WindowEdition(Edition), Values(std::move(DocValues)),
        Record(Host.Edition().RecordMake()) {
    HostGlobalsSet(Host.Globals(), Job, "Orgs08a.dll");
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(Job + "Main.LXB");
    Renew();
  }
  // A window of its own over the record, as the host opens one.
  std::unique_ptr<TFssReport> Make() {
    return std::make_unique<TFssReport>(WindowHost, WindowEdition, static_cast<TLxIni &>(*Record),
                                        Values);
  }
  void Renew() { Form = Make(); }
  kit::THost &WindowHost;
  const TFssEdition &WindowEdition;
  TDocValues Values;
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<TFssReport> Form;
};

// The window of an empty card for the half-year of Year, with the three products' folders of
// that year and the scale in the System folder, ready for the import.
class TFssImportFixture : public TFssWindowFixture {
protected:
  TFssImportFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues,
                    const std::string &Year)
      : TFssWindowFixture(Host, Edition, std::move(DocValues)),
        Funds(Tmp / ("Vesk10/Data/" + Year + "/")), Staff(Tmp / ("Ordel/Data/" + Year + "/")),
        Payroll(Tmp / ("Mirvan/Data/" + Year + "/")) {
    for (const std::string &f : {Funds, Staff, Payroll})
      std::filesystem::create_directories(OsNativePath(f));
    ModuleCopy("System/FssTax.LXB", System + "FssTax.LXB");
    Host.Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data", "Mirvan/Data"});
    TLxBase empty;
    Form->LoadFields(empty);
    Form->TitleSet("ГОД", Year);
    Form->TitleSet("ПЕР", "06");
  }
  // The boxes of the run, each as caption ": " text.
  std::vector<std::string> Import() {
    std::vector<std::string> boxes;
    const auto keep = [this, &boxes](QDialog *b) {
      boxes.push_back(QtToCp(b->windowTitle()) + ": " + BoxText(b));
      EnabledWhileRunning = EnabledWhileRunning || Form->BitBtnImport->isEnabled();
      b->done(mrOK);
    };
    for (int i = 0; i < 8; ++i)
      User().In("").Then(keep);
    WindowEdition.Import(*Form);
    User().Reset();
    return boxes;
  }
  bool EnabledWhileRunning = false; // "И&мпорт" seen enabled by a box of the run
  const std::string Funds, Staff, Payroll;
};

} // namespace fss
