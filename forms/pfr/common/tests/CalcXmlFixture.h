#pragma once
// What the tests of the earlier calculations' exchange files share: the calculation window over
// its host, values set as the user types them, the file built in memory, and the file saved
// under its own name against the edition's golden file of that name, checked by xmllint.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxIni.h"
#include "platform/os/OsFile.h"

#include <QCheckBox>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pfr {

template <class TForm, class TXml> class TCalcXmlFixture : public TKitFixture {
protected:
  using TCells = std::map<std::string, std::string>;

  // Module names the folder of the golden files (forms/pfr/<Module>/tests/data).
  TCalcXmlFixture(kit::THost &Host, TDocValues DocValues, std::string Module)
      : Values(std::move(DocValues)), FModule(std::move(Module)) {
    HostGlobalsSet(Host.Globals(), Job);
    Form = std::make_unique<TForm>(Host, Ini, Values);
    Form->CalcDefaultsSet();
  }
  void Set(const TCells &Cells) {
    for (const auto &[key, value] : Cells)
      Form->CellSet(key, value);
  }
  void Tick(const std::vector<std::string> &Boxes) {
    for (const std::string &b : Boxes)
      Form->Box("CheckBox" + b)->setChecked(true);
  }
  void AddressSet(const TCells &Parts) {
    for (size_t i = 0; i < AddressPartKeys.size(); ++i) {
      const auto it = Parts.find(AddressPartKeys[i]);
      Form->Address[i] = it == Parts.end() ? "" : it->second;
    }
  }
  // The line after the first line that is Line; empty when there is none.
  static std::string After(const std::vector<std::string> &Lines, const std::string &Line) {
    const auto it = std::find(Lines.begin(), Lines.end(), Line);
    return it == Lines.end() || it + 1 == Lines.end() ? std::string() : *(it + 1);
  }
  std::vector<std::string> Built() {
    TXml xml(*Form, Job);
    xml.FileBuild();
    return xml.Lines;
  }
  void Compare(const std::string &Name) {
    TXml xml(*Form, Job);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, Name);
    xml.SaveDialogInit();
    ASSERT_TRUE(xml.FileSaveQuiet());
    EXPECT_EQ(FileBytes(Job + Name),
              FileBytes(SourceFolder() + "/forms/pfr/" + FModule + "/tests/data/" + Name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
  }

  TLxIni Ini;
  TDocValues Values;
  std::unique_ptr<TForm> Form;

private:
  std::string FModule;
};

} // namespace pfr
