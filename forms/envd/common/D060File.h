#pragma once
// The imputed income tax declaration as the tax service's XML file of format 5.05 to 5.09 in
// windows-1251, attributes on the tag's line, and its barcode print through TolmTDP: the
// envelope of every tax file, then "ЕНВД" with Section 1 by OKTMO, each OKTMO's pages with
// the address and the computation, Section 3 and, in 5.09, the cash registers used.
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/D060Values.h"
#include "forms/fns/common/TaxFileWindow.h"
#include "framework/output/EFFile.h"

#include <functional>

class THeadVar;

namespace envd {

// "NO_ENVD_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules D060FileId;
extern const TXmlTable D060Table, D060Table509, D060Table505;
// The table of the edition's format: 5.09 with Section 4, 5.05 for pages without a rate, else
// the 5.06 and 5.07 one.
const TXmlTable &D060TableOf(const TD060Edition &Edition);

TFileId D060FileIdOf(const TDeclValues &Values, const std::string &Guid);
TXmlData D060Data(const TD060Edition &Edition, const TDeclValues &Values,
                  const std::string &FileId);

// The declaration's file window; its barcode hand-off names no tax office ("/N:" empty).
class TFormD060File : public fns::TTaxFileWindow {
public:
  // Values reads the declaration window as it stands; Guid is the window's file GUID.
  TFormD060File(QWidget *Owner, const TD060Edition &Edition, std::function<TDeclValues()> Values,
                std::string Guid, const THeadVar &Globals);

protected:
  std::string FileWrite() override;

private:
  const TD060Edition &Edition;
  std::function<TDeclValues()> Values;
  std::string Guid;
};

} // namespace envd
