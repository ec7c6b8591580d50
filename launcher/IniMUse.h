#pragma once
// The machine settings of the launcher: the program that views and prints the RTF files of
// the form plug-ins, and the templates folder of the barcode printer. They live in one card
// of the machine settings file and reach every form plug-in through the documents register.
#include "framework/storage/LxIni.h"

#include <string>
#include <vector>

namespace tolm {

class TIniMUse : public TLxIni {
public:
  // SystemFolder: where the viewer search looks, the root folder in place of the system drive.
  explicit TIniMUse(const std::string &SystemFolder = {});
  ~TIniMUse() override;

  // The full path of the viewer program; empty means the desktop's default opener.
  std::string ViewerProgram;
  // The templates folder; it ends with a separator when it was chosen in the dialog.
  std::string TemplatesFolder;

  void FieldsDefine(TLxIni &sender, TLxBase &record) override;
  void DefaultsSet(TLxIni &sender) override;
  void ValuesRead(TLxIni &sender, TLxBase &record) override;
  void ValuesWrite(TLxIni &sender, TLxBase &record) override;
  // The current card, or else the card of the older layout, which is read but never written.
  bool CardLoad() override;
  // ViewerProgram := the first viewer found, or the desktop's opener by name when none is.
  void ViewerSearch();

  std::string SystemFolder;
};

// The viewers the search tries, in order, relative to the system folder: LibreOffice Writer
// at its usual install paths, then LibreOffice under the other names Debian installs it.
extern const std::vector<std::string> ViewerSearchPaths;
// The program the search gives when none of them is installed: the desktop's own opener.
extern const char *const ViewerOpener;

} // namespace tolm
