#pragma once
// The calculation file of the farm calculations: the file window over the family's 07.00
// writer window, building its lines from an edition's element table over the calculation
// window. The table reads like the format's description: one row an element, its indent,
// where its value comes from and in which form it is written.
#include "forms/pfr/common/PfrXml.h"
#include "framework/storage/LxStr.h"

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
  TextIfAny,
  Name, // capitals
  Upper,
  Integer,
  IntegerIfAny,
  Sum,     // two decimals
  DateDmy, // DD.MM.YYYY as YYYY-MM-DD
  DateYmd, // YYYYMMDD as YYYY-MM-DD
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

// The prescribed name of the calculation file of the window's year, number and pack.
std::string FarmXmlFileName(TFarmMain &F);

class TSpisXml : public pfr::TFormPfrXml {
public:
  TSpisXml(TFarmMain &Main, const TFarmXmlTable &Table);
  TFarmMain &MainForm;
  // Rows of a table written one after another (a block's rows).
  void RowsWrite(const TFarmXmlTable &Rows);
  using TFormEFFile::ElementAdd;
  using TFormEFFile::TagAdd;

protected:
  void BodyBuild() override;

private:
  const TFarmXmlTable &FTable;
};

// "Ф&айл": the check first, then the window.
void FarmXmlRun(TFarmMain &F, const TFarmXmlTable &Table);

} // namespace pfrfarm
