#pragma once
// The globals of the 2-NDFL plug-ins: the document's files, the payroll and personnel
// products' folders (only looked up), and the outside modules the certificate windows share,
// each created by its first Alarm and freed by its last Retreat.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/output/HeadVar.h"

#include <string>
#include <vector>

namespace ndfl2 {

// The payroll and personnel products' folders below the products root, as the kit's globals
// look them up.
extern const std::vector<std::string> ProductFolderNames;

class THeadVarNdfl2 : public THeadVar {
public:
  THeadVarNdfl2();

  // The certificate record file of the document folder; empty while no folder is set.
  std::string FilePeople() const;
  // The prescribed name of the electronic file, without and with ".xml", once the report
  // parameters were accepted.
  std::string FileXmlStem, FileXml;
  // A product folder by its name in ProductFolderNames; empty when it is not there.
  std::string PathMirvMain() const { return ProductFolder("Main"); }
  std::string PathMirvPeople() const { return ProductFolder("People"); }
  std::string PathMirvTaxcard() const { return ProductFolder("TaxCard"); }
  std::string PathMirv() const { return ProductFolder("Mirv"); }
  std::string PathOrdel() const { return ProductFolder("Ordel"); }
  std::string PathOrdelData() const { return ProductFolder("Ordel/Data"); }
  std::string PathMirvan() const { return ProductFolder("Mirvan"); }
  std::string PathMirvanData() const { return ProductFolder("Mirvan/Data"); }
  // The folders looked up at the opening looked up again, as a command that reads them finds
  // them now; true when every one is there.
  bool ProductFoldersAgain();
  // The code books of the System folder (income codes, deduction codes, tax rates) and the
  // address directory's tables of the ARus folder: names only, the files are looked up by
  // their readers and never made.
  std::string FileProfitMod() const { return PathSystem + "Profit.mod"; }
  std::string FileDeductMod() const { return PathSystem + "Deduct.mod"; }
  std::string FileIncomTaxMod() const { return PathSystem + "IncomTax.mod"; }
  std::string FileSocrBase() const { return PathARus + "SocrBase.dbf"; }
  // The prefix of one of the directory's tables: "Rg", "Dt", "Ct", "Tn" or "St".
  std::string ARusTablePrefix(const char *Table) const { return PathARus + Table; }

  void DllAddrDir08aAlarm() { AddrDir08a.Alarm(); }
  void DllAddrDir08aRetreat() { AddrDir08a.Retreat(); }
  TDllAddrDir08a *DllAddrDir08a() const { return AddrDir08a.Dll(); }
  void DllDbfAccess08aAlarm() { DbfAccess08a.Alarm(); }
  void DllDbfAccess08aRetreat() { DbfAccess08a.Retreat(); }
  TDllDbfAccess08a *DllDbfAccess08a() const { return DbfAccess08a.Dll(); }
  void DllRefBooks10aAlarm() { RefBooks10a.Alarm(); }
  void DllRefBooks10aRetreat() { RefBooks10a.Retreat(); }
  TDllRefBooks10a *DllRefBooks10a() const { return RefBooks10a.Dll(); }
  int32_t DllRefBooks10aCount() const { return RefBooks10a.Count(); }

private:
  TLxDllShared<TDllAddrDir08a> AddrDir08a;
  TLxDllShared<TDllDbfAccess08a> DbfAccess08a;
  TLxDllShared<TDllRefBooks10a> RefBooks10a;
};

} // namespace ndfl2
