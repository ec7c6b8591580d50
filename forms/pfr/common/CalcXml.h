#pragma once
// The calculation's exchange file of format 07.00: the fund's envelope around the calculation
// document, every value read from the calculation window when the file is built. The row shapes
// (contributions, sums, persons, the additional tariff's five groups, the 2.5 pack lists) are
// the family's; what an edition names otherwise or leaves out is its TCalcXmlEdition.
#include "forms/pfr/common/PfrXml.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TRowStore;

namespace pfr {

class TCalcForm;

// Section 1: a block, its level and the row it holds; a block without a row opens (and a row of
// "" closes) a group of blocks. Six: the six contributions, else four.
struct TCalcXmlBlock1 {
  const char *Name;
  int Level;
  const char *Row; // null: a group start; "": the group's end
  bool Six = true;
};

// A block of rows of sections 2: its element, the code it writes, the row whose values it
// writes (they differ in the 2015 medical rows) and whether the row counts persons.
struct TCalcXmlRowBlock {
  const char *Name;
  const char *Code;
  const char *Row;
  bool Persons = false;
};

// Section 3: a subsection under its box, of groups of values; Activities: the 3.4 activity
// list and its register entry in place of groups.
enum class TCalcXmlForm { Money, Share, Count, Trimmed };
struct TCalcXmlGroup3 {
  const char *Name, *Code;
  std::vector<std::pair<const char *, std::string>> Values; // element, key
  TCalcXmlForm Form;
  bool Sums = false; // the values inside "РасчетСумм"
};
struct TCalcXmlBlock3 {
  const char *Name, *Ok;
  std::vector<TCalcXmlGroup3> Groups;
  bool Activities = false;
};

// The rules of the calculation file each edition decides; no defaults, so that an edition which
// leaves one out does not build.
struct TCalcXmlSwitches {
  // Amounts of sections 1 and 4 that read as zero are left out; false: every one is written.
  bool ZeroLeftOut;
  // The element of an activity's share of the income in 3.4, and section 5's element.
  std::string ActivityShare;
  std::string Section5;
};

// What the editions' calculation files differ in.
struct TCalcXmlEdition : TCalcXmlSwitches {
  explicit TCalcXmlEdition(const TCalcXmlSwitches &Switches) : TCalcXmlSwitches(Switches) {}

  std::string Document;
  TPfrEnvelope Envelope;
  std::vector<TCalcXmlBlock1> Section1;
  std::string Pension21;
  std::vector<TCalcXmlRowBlock> Medical21;
  std::string Section3;
  std::vector<TCalcXmlBlock3> Blocks3;
  std::string Section4;
};

// The pension rows of a 2.1 block, the same in every edition; the subsections 3.3 (IT), 3.5
// and 3.6 (simplified taxation) as the 2015 form numbers them 3.1 to 3.3.
const std::vector<TCalcXmlRowBlock> &CalcXmlPension21();
TCalcXmlBlock3 CalcXmlBlockIT();
std::vector<TCalcXmlBlock3> CalcXmlBlocksUSN();

// The registration address of the older calculation files, every line at indent 0, from the
// window's address parts as held.
void CalcAddressWrite(TFormEFFile &W, const TCalcForm &M);

// The body of the calculation document, written with the window's element writers.
class TCalcXmlBody {
public:
  TCalcXmlBody(TFormEFFile &W, TCalcForm &M, const TCalcXmlEdition &E) : W(W), M(M), E(E) {}

  void Leaf(int L, const std::string &Name, const std::string &Value);
  void Open(int L, const std::string &Name);
  void Close(int L, const std::string &Name);
  // A money leaf, left out when zero where the edition leaves zero amounts out.
  void Amount(int L, const std::string &Name, const std::string &Text);
  // A money or share leaf's text as the edition reads and writes its decimal texts.
  std::string Money(const std::string &Text) const;
  std::string Share(const std::string &Text) const;

  // The six or four contributions of a section 1 row.
  void Contributions(int L, const std::string &Row, bool Six);
  // Sums or persons of a row from its four values: the total and the three months.
  void RowValues(int L, const std::string &Code, const std::array<std::string, 4> &V, bool Persons);
  // The five groups of additional tariff rows at L, their values at L + 2.
  void Additional(int L, const std::array<std::string, 5> &Rows,
                  const std::function<std::array<std::string, 4>(const std::string &)> &Of);

  // A group of section 3: its code and values at 10, or its sums inside "РасчетСумм".
  void Group3(const TCalcXmlGroup3 &G);
  // The four values of a row of edits: Prefix + "k3" to "k6".
  std::array<std::string, 4> Edits(const std::string &Prefix) const;

  // The activities of the media subsection with their shares of the list's income total.
  void Activities();

  void Title();
  void Section1();
  void Section21();
  // Section 2.2 (Second false) or 2.3, each when its box is ticked.
  void Section22Or23(bool Second);
  void Section24();
  // The year, period and registration number of the pack names set whether or not it is written.
  void Section25();
  void Section3();
  void Section4();
  void Section5();
  void Closing();

private:
  std::array<std::string, 4> Stored(const TRowStore &S, int Row, const std::string &Prefix) const;

  TFormEFFile &W;
  TCalcForm &M;
  const TCalcXmlEdition &E;
};

// The writer window of the calculation: the gauge runs to 12 over the parts.
class TCalcXml : public TFormPfrXml {
public:
  TCalcXml(TCalcForm &Main, const TCalcXmlEdition &Edition, const std::string &DocumentFolder);
  void ProgressReset() override;

protected:
  void BodyBuild() override;

private:
  // Before each part: the gauge up by one, its name shown, the window's messages let through.
  void PartBegin(const std::string &Name);
  TCalcForm &Main;
  const TCalcXmlEdition &Edition;
};

// The file command: the full check, the year and period kept for the writers, the window.
void CalcFileClick(TCalcForm &Main, const TCalcXmlEdition &Edition);
// The file command with an edition's own writer window, made for the document folder: the full
// check, then the window between its two log lines; the window reads the form, nothing is kept.
void CalcFileClick(TCalcForm &Main,
                   const std::function<std::unique_ptr<TFormPfrXml>(const std::string &)> &Make);

} // namespace pfr
