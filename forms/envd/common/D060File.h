#pragma once
// The imputed income tax declaration as the tax service's XML file of format 5.05 to 5.09 in
// windows-1251, attributes on the tag's line, and its barcode print through TolmTDP: the
// envelope of every tax file, then "ЕНВД" with Section 1 by OKTMO, each OKTMO's pages with
// the address and the computation, Section 3 and, in 5.09, the cash registers used.
#include "forms/envd/common/D060Edition.h"
#include "forms/envd/common/D060Values.h"
#include "forms/envd/common/Page13.h"
#include "forms/fns/common/TaxFileWindow.h"
#include "forms/fns/common/TaxSender13.h"
#include "framework/output/EFFile.h"

#include <functional>

class THeadVar;

namespace envd {

// "АдрПредДеят" of every format: the region's code always, the other parts when given.
std::vector<TXmlAttr> D060AddressAttrs();

// "NO_ENVD_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules D060FileId;
// The table of the edition's format: 5.09 with Section 4, 5.05 for pages without a rate, else
// the 5.06 and 5.07 one.
TXmlTable D060TableOf(const TD060Edition &Edition);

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

// The 2012 and 2013 forms (5.03 and 5.04): the budget code, the service codes by OKUN of
// activities 01 to 03, no monthly days or bases, their own Section 3; every value as the
// editor shows it. The file reads the title page, the budget code's list text, the Section 1
// rows and the pages in the order the lists show them and Section 3 lines 010 to 060.
struct TDecl13Values {
  fns::TTaxDecl13Head Head;
  std::string Kbk;
  std::vector<TSection1Line> Section1;
  std::vector<TPage13> Pages;
  std::array<std::string, 6> R3;
};

// The representative's numbers in the name by the legal entity's tick first; the KPP of nine
// characters without the rule against a leading "00".
extern const TFileIdRules D060FileId13;
// 5.04 names the municipal code OKTMO, 5.03 OKATO.
TXmlTable D060Table13Of(const TD060Edition &Edition);
TFileId D060FileId13Of(const TDecl13Values &Values, const std::string &Guid);
TXmlData D060Data13(const TD060Edition &Edition, const TDecl13Values &Values,
                    const std::string &FileId);

class TFormD060File13 : public fns::TTaxFileWindow {
public:
  TFormD060File13(QWidget *Owner, const TD060Edition &Edition,
                  std::function<TDecl13Values()> Values, std::string Guid, const THeadVar &Globals);

protected:
  std::string FileWrite() override;

private:
  const TD060Edition &Edition;
  std::function<TDecl13Values()> Values;
  std::string Guid;
};

} // namespace envd
