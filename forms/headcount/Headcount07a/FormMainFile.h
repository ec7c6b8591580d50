#pragma once
// The return's XML file of format 4.01 in windows-1251, every tag, attribute and tag end on a
// line of its own, and its barcode print through TolmTDP.
#include "forms/common/XmlStyles.h"
#include "framework/output/EFFile.h"

class THeadVar;

namespace headcount07a {

class TLists;

// The file's elements, in the format's order; the keys are the rows of the lists ("S1", "F7",
// "I0") and the choices the window made ("Entrepreneur", "Head", "Agent", "AgentPerson").
extern const TXmlTable SrchisTable;

// The values the table reads: the lists' rows and the taxpayer's parts. With both a head and
// a representative of an organisation, AskAgent tells whether the representative stays.
TXmlData SrchisData(const TLists &Lists, const std::function<bool()> &AskAgent);

class TFormMainFile : public TFormEFFileOwnLines {
public:
  TFormMainFile(QWidget *Owner, const TLists &Lists, const THeadVar &Globals);

  void BitBtnFNTaxDocClick() override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void FileBuild() override;

private:
  const TLists &Lists;
  const THeadVar &Globals;
};

} // namespace headcount07a
