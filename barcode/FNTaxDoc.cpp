/*
 * Drives the tax service's print object by late-bound calls, giving it the folder and the receiver
 * parameter before asking for the preview.
 */
#include "barcode/FNTaxDoc.h"

#include "platform/automation/OleAuto.h"
#include "platform/automation/TaxDocPrint.h"

namespace tolmtdp {

void TaxDocPrint(const std::string &Folder, const std::string &Param, const std::string &FileName) {
  auto print = OleObjectCreate(TaxDocPrintProgId);
  print->PropertySet("PrintTiffFolder", Folder);
  print->Invoke("SetPrintTiffParam", {std::u16string(TaxDocReceiverParam), Param});
  print->Invoke("PreviewFile", {FileName, int32_t(0)});
}

} // namespace tolmtdp
