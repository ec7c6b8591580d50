#pragma once
// The agricultural tax declaration as the tax service's XML file in windows-1251, attributes
// on the tag's line, and its barcode print through TolmTDP: the envelope of every tax file,
// then "ЕСХН" with the tax, the loss lists and Section 3. The body of each format is one
// element table.
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/TaxFileWindow.h"

class THeadVar;

namespace eskhn {

// "NO_ESHN_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules EshnFileId;

// The body inside "Документ": format 5.04 with the rate line, 5.03 without it.
TXmlTable EshnBody504();
TXmlTable EshnBody503();

TXmlTable EshnTable(const TEshnEdition &Edition);
TXmlData EshnData(const TEshnEdition &Edition, const TEshnDecl &Decl, const std::string &FileId);
TFileId EshnFileIdOf(const TEshnDecl &Decl, const std::string &Guid);

// The declaration's file window; its barcode hand-off names no tax office ("/N:" empty).
class TFormD060File : public fns::TTaxFileWindow {
public:
  TFormD060File(QWidget *Owner, const TEshnEdition &Edition, TEshnDecl Decl, std::string Guid,
                const THeadVar &Globals);

protected:
  std::string FileWrite() override;

private:
  const TEshnEdition &Edition;
  TEshnDecl Decl;
  std::string Guid;
};

} // namespace eskhn
