#pragma once
// The contributions calculation's XML file of format 5.01 in windows-1251, attributes on the
// tag's line, and its barcode print through TolmTDP.
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxFileWindow.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class THeadVar;

namespace insurancecontrib17a {

class TFormMain;

// The calculation as the file reads it. Fields are the section controls by name: an edit's
// text, a budget code box's text, a list's code under "code." + its name and a ticked box as
// "1". The lists' rows are by their stored keys, in the order the lists show them.
struct TMainFileValues {
  using TRow = TXmlValues;
  fns::TTaxSenderValues Sender;
  std::string Program, Format, Knd;
  std::string Date; // DD.MM.YYYY as shown
  std::string Correction, Period, Year, Place;
  std::map<std::string, std::string> Fields;
  std::vector<TRow> R1P1, R1P9, R2P1, R3;
};

// The file's rules of name: "NO_RASCHSV_" A "_" K "_" taxpayer "_" date "_" GUID.
extern const TFileIdRules MainFileIdRules;
extern const TXmlTable MainFileTable;

TFileId MainFileIdOf(const TMainFileValues &Values, const std::string &Guid);
// Values' rows become the data's items.
TXmlData MainFileData(TMainFileValues &&Values, const std::string &FileId);
// The calculation window as it stands.
TMainFileValues MainFileValues(const TFormMain &Main);

// The notice of a natural person whose INN fails its check: his file cannot be built yet.
extern const char PersonWithoutInn[];

class TFormMainFile : public fns::TTaxFileWindow {
public:
  TFormMainFile(QWidget *Owner, std::function<TMainFileValues()> Values, std::string Guid,
                const ::THeadVar &Globals);

protected:
  std::string FileWrite() override;

private:
  std::function<TMainFileValues()> Values;
  std::string Guid;
};

} // namespace insurancecontrib17a
