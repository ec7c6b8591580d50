/*
 * Fills in the 07.00 envelope and prepares the save dialogs for the two file formats. The dialog
 * functions set filter, folder and name and return the name, but do not open the dialog; that is
 * left to the caller.
 */
#include "forms/pfr-records/common/older07/OlderFiles.h"

#include "forms/pfr-records/common/older07/Pfr0400.h"
#include "framework/output/EFFile.h"

namespace pfrrecords {

pfr::TPfrEnvelope OlderEnvelope(const std::string &Program, const std::string &Version) {
  return {.Program = Program,
          .Version = Version,
          .PackAttrs = pfr::PfrPackInFile,
          .Xmlns = false,
          .HeaderIndented = false,
          .Declaration = XmlDeclFunds};
}

std::string XmlSaveDialogSet(TLxSaveDialog &Dialog, const std::string &Year,
                             const std::string &RegNumber, const std::string &Pack,
                             const std::string &Folder) {
  return XmlSaveDialogNameSet(Dialog, pfr::PfrPackFileName(Year, RegNumber, Pack), Folder);
}

std::string XmlSaveDialogNameSet(TLxSaveDialog &Dialog, const std::string &FileName,
                                 const std::string &Folder) {
  Dialog.Filter = "(PFR*.*) ПФР отчеты|PFR*.*|(*.*) Все файлы|*.*";
  Dialog.InitialDir = Folder;
  Dialog.FileName = FileName;
  return Dialog.FileName;
}

// The mask and the proposed name start with the same six characters, so files saved under that
// name appear in the filtered list: 087-001-123456 with pack 12 gives the mask "123456*.*" and the
// name 12345600.012.
std::string FlatSaveDialogSet(TLxSaveDialog &Dialog, const std::string &RegNumber,
                              const std::string &Pack, const std::string &Folder) {
  const std::string reg6 = Pfr0400Reg6(RegNumber);
  Dialog.Filter = "(" + reg6 + "*.*) ПФР отчеты|" + reg6 + "*.*|(*.*) Все файлы|*.*";
  Dialog.InitialDir = Folder;
  Dialog.FileName = Pfr0400FileName(RegNumber, Pack);
  return Dialog.FileName;
}

} // namespace pfrrecords
