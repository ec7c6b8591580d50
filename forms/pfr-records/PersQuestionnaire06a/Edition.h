#pragma once
// The plug-in's host edition (the older generation: Orgs07a, no templates folder), the files
// and folders it derives from the globals, the shared wrappers of the two outside modules the
// questionnaire list holds, and what the windows of an open document share.
#include "forms/common/DbfUse.h"
#include "forms/common/Host.h"

#include <string>

class TDllAddrDir07a;
class TDllDbfAccess07a;
class TLxBUse;

namespace pfrrecords {
class TFormRekv;
}

namespace adv1 {

kit::THostEdition Edition(kit::THost &(*HostOf)());

// The system folder's tables of identity documents and countries: the folder's text with the
// name glued on.
std::string FileDocumentCod(const THeadVar &Globals);
std::string FileCountryCod(const THeadVar &Globals);
// The personnel product's data folder, empty when it is not there.
std::string OrdelDataFolder(const THeadVar &Globals);

// The shared wrappers: the first alarm makes one, the last retreat frees it.
TDllAddrDir07a *DllAddrDir07aAlarm();
void DllAddrDir07aRetreat();
TDllAddrDir07a *DllAddrDir07a();
TDllDbfAccess07a *DllDbfAccess07aAlarm();
void DllDbfAccess07aRetreat();
TDllDbfAccess07a *DllDbfAccess07a();

// The country table: a code looked up by a field's value whatever its letters' case.
class TDCznUse : public TDBF_Use {
public:
  void FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                      const std::string &Default) override;
};

// The table of identity document kinds: the plain table, under its own name.
class TDDocUse : public TDBF_Use {};

// An open document: its host, its parameters window (whose edits the prints and files read)
// and its values; the two code tables while the questionnaire list is open.
struct TAdvDoc {
  kit::THost &Host;
  pfrrecords::TFormRekv &Rekv;
  TDocValues &Values;
  TDCznUse Countries;
  TDDocUse Documents;
  THeadVar &G() const { return Host.Globals(); }
};

// The host's window: the parameters, and from them the questionnaire list.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

} // namespace adv1
