#pragma once
// The 2013 simplified tax declaration as the tax service's XML file of format 5.03: every
// tag, attribute and tag end on a line of its own, the values read from the 2013 editor's
// list texts and fields. The body is one element table; the envelope is every tax file's.
#include "forms/fns/common/TaxDeclFile.h"
#include "forms/usn/common/UsnLines.h"

class THeadVar;

namespace simpledecl13a {

inline constexpr char Program[] = "ТОЛМ: SimpleDecl13a (2015.01.20)";
inline constexpr char Format[] = "5.03";

// What the file reads of the window. The sender's Type and Signer are the lists' codes; the
// period, place and object as the lists' texts; the lines by their keys (П1_001 and П1_020
// the texts of their lists).
struct TDecl13 : fns::TTaxDecl13Head {
  std::string Tel;
  usn::TUsnValues Lines;
};

TXmlTable File503Table();
TXmlData File503Data(const TDecl13 &Decl, const std::string &FileId);
TFileId File503IdOf(const TDecl13 &Decl, const std::string &Guid);

class TFormD060File : public fns::TTaxDeclFile {
public:
  TFormD060File(QWidget *Owner, TDecl13 Decl, std::string Guid, const THeadVar &Globals);
};

} // namespace simpledecl13a
