#pragma once
// The agricultural tax declaration as the tax service's XML file in windows-1251, attributes
// on the tag's line, and its barcode print through TolmTDP: the envelope of every tax file,
// then "ЕСХН" with the tax, the loss lists and Section 3. The body of each format is one
// element table.
#include "forms/eskhn/common/EshnEditor.h"
#include "forms/fns/common/TaxDeclFile.h"

class THeadVar;

namespace eskhn {

// The body inside "Документ": format 5.04 with the rate line, 5.03 without it, 5.02 with the
// budget and OKATO codes and without Section 3.
TXmlTable EshnBody504();
TXmlTable EshnBody503();
TXmlTable EshnBody502();

TXmlTable EshnTable(const TEshnEdition &Edition);
TXmlData EshnData(const TEshnEdition &Edition, const TEshnDecl &Decl, const std::string &FileId);
TFileId EshnFileIdOf(const TEshnEdition &Edition, const TEshnDecl &Decl, const std::string &Guid);

// The declaration's file window.
class TFormD060File : public fns::TTaxDeclFile {
public:
  TFormD060File(QWidget *Owner, const TEshnEdition &Edition, TEshnDecl Decl, std::string Guid,
                const THeadVar &Globals);
};

// The 2013 form's file, format 5.02.
inline constexpr char EshnProgram13[] = "ТОЛМ: AgriDecl13a (2014.12.26)";
inline constexpr char EshnFormat13[] = "5.02";

// What the 2013 file reads of the window: the period, the place and line 001 as their lists'
// texts, the date as shown.
struct TEshnDecl13 : fns::TTaxDecl13Head {
  TEshnValues Lines;
};

extern const TFileIdRules EshnFileId13;
TXmlTable EshnTable13();
TXmlData EshnData13(const TEshnDecl13 &Decl, const std::string &FileId);
TFileId EshnFileId13Of(const TEshnDecl13 &Decl, const std::string &Guid);

class TFormD060File13 : public fns::TTaxDeclFile {
public:
  TFormD060File13(QWidget *Owner, TEshnDecl13 Decl, std::string Guid, const THeadVar &Globals);
};

} // namespace eskhn
