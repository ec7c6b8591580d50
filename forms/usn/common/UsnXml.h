#pragma once
// The simplified tax declaration as the tax service's XML file in windows-1251, attributes
// on the tag's line, and its barcode print through TolmTDP: the envelope of every tax file,
// then "УСН" with the sections present. The body of each format is one element table.
#include "forms/fns/common/TaxDeclFile.h"
#include "forms/usn/common/UsnEdition.h"
#include "forms/usn/common/UsnEditor.h"

class THeadVar;

namespace usn {

// "NO_USN_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules UsnFileId;

// The bodies inside "Документ" of formats 5.05 and 5.04, the envelope's taxpayer codes
// included.
TXmlTable UsnBody505();
TXmlTable UsnBody504();

// The whole element table of an edition.
TXmlTable UsnTable(const TUsnEdition &Edition);
TXmlData UsnData(const TUsnEdition &Edition, const TUsnDecl &Decl, const std::string &FileId);
TFileId UsnFileIdOf(const TUsnDecl &Decl, const std::string &Guid);

// The declaration's file window.
class TFormD060File : public fns::TTaxDeclFile {
public:
  TFormD060File(QWidget *Owner, const TUsnEdition &Edition, TUsnDecl Decl, std::string Guid,
                const THeadVar &Globals);
};

} // namespace usn
