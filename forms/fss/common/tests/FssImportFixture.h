#pragma once
// An edition's window ready for its import: the year's folders of the funds, personnel and
// payroll products in the test's folder, the System folder's contribution scale, the product
// folders resolved and the title on the year and period; the import run with every box it shows
// answered and kept as "caption: text".
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/common/tests/FssWindowFixture.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <vector>

namespace fss {

class TFssImportFixture : public TFssWindowFixture {
protected:
  TFssImportFixture(kit::THost &Host, const TFssEdition &Edition, TDocValues DocValues,
                    const std::string &Year, const std::string &Period)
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
    Form->TitleSet("ПЕР", Period);
  }
  std::vector<std::string> Import() {
    std::vector<std::string> boxes;
    const auto keep = [this, &boxes](QDialog *b) {
      boxes.push_back(QtToCp(b->windowTitle()) + ": " + BoxText(b));
      EnabledWhileRunning = EnabledWhileRunning || Form->BitBtnImport->isEnabled();
      b->done(mrOK);
    };
    // A box a month of a year's totals and a few more.
    for (int i = 0; i < 16; ++i)
      User().In("").Then(keep);
    WindowEdition.Import(*Form);
    User().Reset();
    return boxes;
  }
  bool EnabledWhileRunning = false; // the import's button seen enabled by a box of the run
  const std::string Funds, Staff, Payroll;
};

} // namespace fss
