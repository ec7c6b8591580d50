#pragma once
// What the launcher does to the installation at every start once its catalogue modules are
// loaded: the one-time rename passes that bring the data folder of an older installation into
// the current file naming, and the installation of the update folders waiting in the update
// folder, each with its protocol folder and Log.txt.
#include "framework/modules/KindCard.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

class TDllKinds10a;

namespace tolm {

class TLordUpdate {
public:
  // The splash window's status line; the window disabled while updates are installed; the
  // kinds catalogue that takes the kind cards of an update.
  std::function<void(const std::string &)> OnStatus;
  QWidget *Form = nullptr;
  TDllKinds10a *Kinds = nullptr;

  // True when all three passes are done, before or now. A pass is tried only when every
  // earlier one is done.
  bool RenamePasses();
  // True when every update folder processed was installed completely.
  bool UpdatesInstall();
  // The rename of one file in Folder + Subfolder (a name with its separator) for pass 00;
  // a failure also clears PassResult.
  bool DocFileRename(const std::string &Folder, const std::string &Subfolder,
                     const std::string &OldName, const std::string &NewName, bool &PassResult);

private:
  struct TProtocol;
  void Status(const std::string &text);
  bool Pass00();
  bool Pass01();
  bool Pass02();
  bool CatalogueFileMove(const std::string &NewName, const std::string &OldName);
  void Renamed(const std::string &OldName, const std::string &NewName, bool Ok) const;
  bool UpdateFolderInstall(const std::string &Name);
  void ModuleStep(TProtocol &P, const std::string &Folder, const std::string &Name,
                  const std::string &ProtocolFolder, bool &Installed);
  void KindsStep(TProtocol &P, const std::string &Folder, const std::string &ProtocolFolder,
                 bool &Installed);
  void StarterStep(TProtocol &P, const std::string &Source, const std::string &Target,
                   const std::string &What, bool &Installed);
};

// The name of today's next protocol folder among those in Folder: YYMMDD and a running number
// of at least two digits, one above the highest that today's folders carry.
std::string ProtocolFolderName(const std::string &Folder, const std::string &TodayYMD);

// Whether a file of an update folder is a module file: a bare name with the module ending.
bool UpdateModuleName(const std::string &Name);

// The kind cards of an update's kinds file in file order, record 1 (the dictionary) left out:
// Visit gets each card's name, code and values and answers whether it took the card. True only
// when every record was read and every card taken: a file that does not open, a record that does
// not load and a walk that a damaged link stopped leave the kinds update incomplete.
using TKindCardVisit = std::function<bool(const std::string &Name, const std::string &Code,
                                          const TKindCardValues &Values)>;
bool UpdateKindCardsRead(const std::string &File, const TKindCardVisit &Visit);

} // namespace tolm
