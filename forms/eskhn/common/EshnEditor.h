#pragma once
// The editor of an agricultural tax declaration of 2014 or 2015, TFormD060 over the
// declaration window of the sister families: Sections 1, 2 and 2.1 built from the line table
// with their buttons, "Рассчитать все" and Section 3. An edition gives its texts.
#include "forms/common/XmlStyles.h"
#include "forms/eskhn/common/EshnKeys.h"
#include "forms/eskhn/common/EshnLines.h"
#include "forms/fns/common/TaxDeclForm.h"

class TLxBUse;

namespace eskhn {

inline constexpr char EshnKnd[] = "1151059";

struct TEshnEdition {
  std::string Module = {};  // "AgriDecl15a"
  std::string Version = {}; // "20160317"
  std::string Program = {}; // "ТОЛМ: AgriDecl15a (2016.03.17)"
  std::string Format = {};  // "5.04"
  TEshnForms Form = ef2015;
  std::string HelpFile = {}; // the Section 3 card's help file
  TXmlTable Body = {};       // the file's body inside "Документ"
  // The check's year bounds: below From and above To (0: none) refuse, Warn asks.
  int YearFrom = 2014, YearTo = 0, YearWarn = 2014;
  std::string YearFromText = {}, YearToText = {}, YearWarnText = {};
  // Section 2 amounts take only whole numbers and are rewritten as such when left.
  bool WholeAmounts = true;
  // The sender tab's representative kind above the representative organisation's name, and
  // how the file names that organisation.
  bool AgentKindFirst;
  fns::TTaxAgentOrg AgentOrg;
  bool HasRate() const { return Form == ef2015; }
};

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
  void OktmoFill(const std::string &Oktmo) override { OktmoPut(Oktmo); }
  void LinesSave(TLxBase &Record) override;

private:
  void SectionBuild(const char *Prefix, QWidget *Tab);
};

} // namespace eskhn
