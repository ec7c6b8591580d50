#pragma once
// The calculation file of the farm calculations: the file window over the family's 07.00
// writer window, building its lines from an edition's element table over the calculation
// window. The table reads like the format's description: one row an element, its indent,
// where its value comes from and in which form it is written.
#include "forms/pfr/common/PfrXml.h"
#include "framework/storage/LxStr.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pfrfarm {

class TFarmMain;
class TSpisXml;

// How a value is written; the "IfAny" forms and Name leave an empty value's element out.
enum class TFarmXmlForm {
  Open,
  Close,
  Text,
  AsTyped,      // blanks kept
  AsTypedIfAny, // blanks kept; left out when empty
  TextIfAny,
  Name, // capitals
  Upper,
  Integer,
  IntegerIfAny,
  Sum,       // two decimals
  DateDmy,   // DD.MM.YYYY as YYYY-MM-DD
  DateYmd,   // YYYYMMDD as YYYY-MM-DD
  YmdDotted, // YYYYMMDD as DD.MM.YYYY; empty when it is no valid date
};

// The value of Text in Form; none when the element is left out.
std::optional<std::string> FarmXmlValue(TFarmXmlForm Form, const std::string &Text,
                                        const TLxNumRules &Rules = NumRulesHalfUp);

struct TFarmXmlRow {
  int Indent;
  const char *Element;
  TFarmXmlForm Form = TFarmXmlForm::Text;
  // The control whose text is written, or a value made from the window.
  const char *Control = nullptr;
  std::function<std::string(TFarmMain &)> Value = {};
  // Written only while When holds.
  std::function<bool(TFarmMain &)> When = {};
  // A repeated part (the rows of a section) written in place of the row.
  std::function<void(TSpisXml &)> Block = {};
};
using TFarmXmlTable = std::vector<TFarmXmlRow>;

// Rows appended to a table.
void FarmXmlAppend(TFarmXmlTable &T, const TFarmXmlTable &Rows);
// An element that always holds Text.
TFarmXmlRow FarmXmlFixed(int Indent, const char *Element, const std::string &Text);
// Element at Indent holding "Фамилия", "Имя" and "Отчество" at Inner, from the three Controls
// (list keys in a list's rows; none: filled in later) in Form.
TFarmXmlTable FarmXmlNames(int Indent, int Inner, const char *Element,
                           std::array<const char *, 3> Controls, TFarmXmlForm Form,
                           std::function<bool(TFarmMain &)> When = {});
// A grid row as Element at Indent: "КодСтроки" holding Row at Inner, then each column's sum
// under its element at Inner (a cell that shows "X" written empty); all only while When holds.
TFarmXmlTable FarmXmlCellRow(int Indent, int Inner, const char *Element, const std::string &Row,
                             const std::vector<std::pair<const char *, std::string>> &Sums,
                             const std::function<bool(TFarmMain &)> &When = {});
// The 2010 and 2012 forms' document from its opening to "КалендарныйГод": the pack's one
// document, the registration number, the correction number in three places and the year.
TFarmXmlTable FarmXmlHead07(const char *Document);
// The 2010 and 2012 forms' payer codes, from "ИНН" to "КоличествоЛистовПриложения", the
// registration address among them.
TFarmXmlTable FarmXmlPayerCodes07();
// Those forms' member row before its sums: names, insurance number, birth year and period.
TFarmXmlTable FarmXmlMember07();
// Those forms' signer and, while Representative holds, the representative's organisation
// (Firm) and document, then the date of filling.
TFarmXmlTable FarmXmlSigner07(bool Firm, TFarmXmlForm Document,
                              std::function<bool(TFarmMain &)> Representative);

// The prescribed name of the calculation file of the window's year, number and pack.
std::string FarmXmlFileName(TFarmMain &F);

// The window's address parts as the address rows read them, as stored.
TXmlData FarmAddressData(const TFarmMain &F);

class TSpisXml : public pfr::TFormPfrXml {
public:
  // With an envelope, the table is the document inside the fund's frame; without, the table is
  // the whole file after the declaration.
  TSpisXml(TFarmMain &Main, const TFarmXmlTable &Table,
           const pfr::TPfrEnvelope *Envelope = nullptr);
  TFarmMain &MainForm;
  // Rows of a table written one after another (a block's rows).
  void RowsWrite(const TFarmXmlTable &Rows);
  using TFormEFFile::ElementAdd;
  using TFormEFFile::TagAdd;

protected:
  void BodyBuild() override;

private:
  const TFarmXmlTable &FTable;
  const pfr::TPfrEnvelope *FEnvelope;
};

// The rows of a list in the order it shows them, each as Element at Indent holding its number
// "НомерПП" at NumberIndent, then Rows over the row's keys (each row's Control a list key).
void FarmListXmlWrite(TSpisXml &X, size_t List, int Indent, const char *Element, int NumberIndent,
                      const TFarmXmlTable &Rows);

// "Ф&айл": the check first, then the window.
void FarmXmlRun(TFarmMain &F, const TFarmXmlTable &Table,
                const pfr::TPfrEnvelope *Envelope = nullptr);

} // namespace pfrfarm
