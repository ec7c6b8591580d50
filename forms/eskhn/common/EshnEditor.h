#pragma once
// The editor of an agricultural tax declaration of 2014 or 2015, TFormD060 over the
// declaration window of the sister families: Sections 1, 2 and 2.1 built from the line table
// with their buttons, "Рассчитать все" and Section 3. An edition gives its texts.
#include "forms/common/XmlStyles.h"
#include "forms/eskhn/common/EshnKeys.h"
#include "forms/eskhn/common/EshnLines.h"
#include "forms/fns/common/TaxDeclForm.h"

class TLxBUse;
struct TLxColLiColumn;

namespace eskhn {

inline constexpr char EshnKnd[] = "1151059";

// An edition of the 2014 and 2015 forms. Every rule is decided by the edition's own file.
struct TEshnEdition {
  std::string Module;  // "AgriDecl15a"
  std::string Version; // "20160317"
  // The log's name prefix, the entry points' rules, the print file the document folder names
  // ("" for none).
  std::string LogPrefix;
  kit::THostRules Host;
  std::string PrintFile;
  std::string Program; // "ТОЛМ: AgriDecl15a (2016.03.17)"
  std::string Format;  // "5.04"
  TEshnForms Form;
  TXmlTable Body; // the file's body inside "Документ"
  // The file's name: "NO_ESHN_" A "_" K "_" taxpayer "_" date "_" GUID.
  TFileIdRules FileId;
  // The check's year bounds: below From and above To (0: none) refuse, Warn asks.
  int YearFrom, YearTo, YearWarn;
  std::string YearFromText, YearToText, YearWarnText;
  // Section 2 amounts take only whole numbers and are rewritten as such when left.
  bool WholeAmounts;
  // The sender tab's representative kind above the representative organisation's name, and
  // how the file names that organisation.
  bool AgentKindFirst;
  fns::TTaxAgentOrg AgentOrg;
  // An unticked box of the sender removes its key (else it is stored as "0").
  bool UntickedRemoved;
  // The organisation's card fills a new declaration before its record is loaded, so stored
  // sender values win (else after it).
  fns::TTaxDeclFill CardFill;
  // Section 3: the list's headers, the presence box, the card's help file, its warnings on
  // empty dates and its captions with the form's column numbers, the columns' widths and sort.
  std::vector<std::string> Section3Headers;
  std::string Section3Presence;
  std::string HelpFile;
  bool Section3DateWarnings, Section3CardNumbers;
  fns::TTaxTargetColumns Section3Columns;
  bool HasRate() const { return Form == ef2015; }
};

// The Section 3 columns of the 2014 and 2015 forms: each sorted by a click on its header and
// unsorted by the next, the code sorted as a whole number (the widths are the list's own).
void EshnSection3Column(size_t N, TLxColLiColumn &Column);

// The taxpayer's kind of the organisation's card as its fill reads it: 0 an organisation (also
// for a card that cannot be read), 1 a person, another number otherwise.
int EshnCardKind(kit::THost &Host, const kit::TOrgChoice &Firm);

// The host's window hook of an edition: true when the declaration was saved.
bool EshnRun(kit::THost &Host, const TEshnEdition &Edition, TLxBUse &Record, TDocValues &Values);

// What the file reads of the window.
struct TEshnDecl : fns::TTaxDeclHead {
  TEshnValues Lines;                        // every line by its key, "R3ok" "1" when ticked
  std::vector<std::vector<std::string>> R3; // Section 3 in the list's order
};

// A computed line's field, the one with a button beside it: shown on green.
void EshnComputedPaint(QWidget *Field);

// The control of a line's key: "П2.1_020" -> "EditR21s020k3", its year "EditR21s020k1";
// lines 001 and 003 are editable lists.
std::string EshnControlName(const TEshnRow &Row);

class TFormD060 : public fns::TTaxDeclForm {
public:
  TFormD060(kit::THost &Host, const TEshnEdition &Edition, TD060Use &Use, TDocValues &Values);

  void Load(TLxBase &Record) override;
  bool CheckDeclaration() override;
  TEshnDecl Decl() const;

  // The lines by their keys, as the fields show them.
  TEshnValues LineValues() const;
  void LineValuesPut(const TEshnValues &Values);
  void RuleClick(TEshnRule Rule, const std::vector<std::string> &Focus);
  void CalculateAll();
  // Line 001 takes the organisation's OKTMO when empty; else 003 takes it when it differs.
  void OktmoPut(const std::string &Oktmo);

  const TEshnEdition &Edition;
  QPushButton *BitBtnCalcAll;

protected:
  std::unique_ptr<fns::TTaxDeclFile> FileWindow() override;
  void OktmoFill(const std::string &Oktmo) override;
  void LinesSave(TLxBase &Record) override;

private:
  void SectionBuild(const char *Prefix, QWidget *Tab);
};

} // namespace eskhn
