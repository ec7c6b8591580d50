#pragma once
// The 6-NDFL XML file of format 5.01 in windows-1251, attributes on the tag's line, and its
// barcode print through TolmTDP.
#include "forms/fns/IncomeCalc16a/Calc.h"
#include "forms/fns/common/TaxFileWindow.h"
#include "framework/output/EFFile.h"

#include <functional>

class THeadVar;

namespace incomecalc16a {

// The file's rules of name: "NO_NDFL6_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules D060FileId;
// The element table: the envelope, then "НДФЛ6".
extern const TXmlTable D060Table;

TFileId D060FileIdOf(const TCalcValues &Values, const std::string &Guid);
TXmlData D060Data(const TCalcValues &Values, const std::string &FileId);

// The 6-NDFL file window; this form passes no tax office name to the barcode hand-off.
class TFormD060File : public fns::TTaxFileWindow {
public:
  // Values reads the calculation window as it stands; Guid is the window's file GUID.
  TFormD060File(QWidget *Owner, std::function<TCalcValues()> Values, std::string Guid,
                const THeadVar &Globals);

protected:
  std::string FileWrite() override;

private:
  std::function<TCalcValues()> Values;
  std::string Guid;
};

} // namespace incomecalc16a
