#pragma once
// The exchange files of format 07.00 of the 2012 and 2013 calculations: the title page, section 1
// and the signer at indent 0 with the address and OGRN, a block per tariff record, section 3 with
// the 3.1 and 3.5 lists, section 4 as its list holds it and section 5. What the two years name or
// lay out otherwise is their TCalcXmlEarlyEdition.
#include "forms/pfr/common/CalcXml.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pfr {

// A block of the additional tariffs of section 2: its box, element, key prefix and the column of
// its row code in the rows' table.
struct TCalcXmlAdditional {
  const char *Ok, *Name, *Prefix;
  int Column;
};

struct TCalcXmlEarlyEdition {
  explicit TCalcXmlEarlyEdition(const TCalcXmlSwitches &Switches) : Xml(Switches) {}

  TCalcXmlEdition Xml;
  // The element and column of each contribution of a section 1 row.
  std::vector<std::pair<const char *, const char *>> Columns1;
  // Section 2: the element around the blocks (empty: none), a tariff record's block and level.
  std::string Section2;
  std::string Block2;
  int Block2Level = 6;
  std::vector<TCalcXmlRowBlock> Pension2, Medical2;
  std::vector<TCalcXmlAdditional> Additional2;
  // Section 3.1: each certificate in a group of its own; false: the one certificate beside the
  // person, the period's total two blanks deeper than its months.
  bool Certificates31 = true;
  // Section 4: the basis element (empty: none), the element around a line's amounts (empty:
  // none) and the amounts by element and key.
  std::string Basis4;
  std::string Sums4;
  std::vector<std::pair<const char *, const char *>> Amounts4;
};

// The section 2 rows of both years: the pension rows 201 to 233 by age group, the medical rows.
const std::vector<TCalcXmlRowBlock> &CalcXmlByAgeEarly();
const std::vector<TCalcXmlRowBlock> &CalcXmlMedicalEarly();
// Section 1 of both years, its elements named after Year ("2012"); Accrued120: row 120 as a
// group of its total and row 121 (2013), else a row of its own.
std::vector<TCalcXmlBlock1> CalcXmlSection1Early(const std::string &Year, bool Accrued120);
// The subsections 3.1 to 3.8 of both years, under the 2013 names.
std::vector<TCalcXmlBlock3> CalcXmlBlocks3Early();
// What both years' files name alike: section 3 with its subsections and the activity's share,
// section 5, section 2's rows by age ahead of the year's own and its medical rows. The year adds
// its document, envelope, section 1 and the rest.
TCalcXmlEarlyEdition CalcXmlEditionEarly(const TCalcXmlSwitches &Switches);

// The writer window: the gauge runs to 8 over seven steps.
class TCalcXmlEarly : public TFormPfrXml {
public:
  TCalcXmlEarly(TCalcForm &Main, const TCalcXmlEarlyEdition &Edition,
                const std::string &DocumentFolder);
  void ProgressReset() override;

protected:
  void BodyBuild() override;

private:
  void Step(const std::string &Label);
  TCalcForm &Main;
  const TCalcXmlEarlyEdition &Edition;
};

// "Ф&айл" of either year: the full check, then the writer window over Edition.
void CalcFileClick(TCalcForm &Main, const TCalcXmlEarlyEdition &Edition);

} // namespace pfr
