#pragma once
// The XML file of the simplified and agricultural tax declarations: the envelope of every tax
// file with the title's codes, then the family's body, and the file window that writes it
// under the id made of the sender. A family gives its taxpayer codes, its body, its values and
// its id rules.
#include "forms/fns/common/TaxDeclForm.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxFileWindow.h"
#include "forms/fns/common/TaxSender13.h"

#include <functional>
#include <string>
#include <vector>

class THeadVar;

namespace fns {

// The forms since 2014: "Документ" with the title's codes, the taxpayer's codes Payer, the
// reorganisation inside "НПЮЛ", the signer's end tag on a line of its own, the representative
// organisation and the patronymics by the form's rules; then Body.
TXmlTable TaxDeclTable(std::vector<TXmlAttr> Payer, TTaxAgentOrg AgentOrg, bool PatronymicsTrimmed,
                       const TXmlTable &Body);
// The sender's values, the file's id, the versions and the title: the form's code, the date,
// the period, year, correction number and place.
TXmlData TaxDeclData(const TTaxDeclHead &Head, const std::string &FileId,
                     const std::string &Program, const std::string &Format, const std::string &Knd);

// The 2013 forms: "Документ" with the period and place as the first words of their lists'
// texts (with Trimmed without blanks at their ends), no reorganisation; then Body.
TXmlTable TaxDecl13Table(std::vector<TXmlAttr> Payer, bool Trimmed, const TXmlTable &Body);
// With no representative kind the representative organisation's name is written whenever it
// is given.
TXmlData TaxDecl13Data(const TTaxDecl13Head &Head, const std::string &FileId,
                       const std::string &Program, const std::string &Format,
                       const std::string &Knd);

// What a declaration's file window writes: the file's id, the element table and its values.
struct TTaxDeclWrite {
  std::function<TFileId()> Id;
  std::function<TXmlTable()> Table;
  std::function<TXmlData(const std::string &FileId)> Data;
};

// The file window: the id's notice, then the file after its declaration line Declaration; its
// barcode hand-off names no tax office ("/N:" empty).
class TTaxDeclFile : public TTaxFileWindow {
public:
  TTaxDeclFile(QWidget *Owner, const THeadVar &Globals, std::string Declaration,
               TTaxDeclWrite Write, TLineMode Mode = TLineMode::Current);

protected:
  std::string FileWrite() override;

private:
  std::string FDeclaration;
  TTaxDeclWrite FWrite;
};

} // namespace fns
