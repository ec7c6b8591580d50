#pragma once
// The exchange files of the ADV-11 statement: the 07.00 XML file (TAdvXml) and the older 04.00
// flat file in code page 866 (TAdvDisk). Both are the older file window ("&На дискету", whole
// lines) over the same input: the requisites of the parameters window and the statement's
// four lists as its window shows them.
#include "forms/pfr-records/PersRecords4_06a/AdvCalc.h"
#include "forms/pfr-records/PersRecords4_06a/SpisFiles.h"

#include <array>
#include <string>

namespace persrecords4_06a {

// A statement list as shown: its rows in shown order and the texts of its totals row, the
// row count under the key column and the sums under the three sum columns.
struct TAdvList {
  TAdvTable Rows;
  std::string Count;
  std::array<std::string, 3> Totals;
};

struct TAdvFileInput {
  TSzv4Requisites Requisites;
  std::string DocumentFolder;
  std::array<TAdvList, AdvTableCount> Lists; // by TAdvTableIndex
};

// The window both statement files share: the fields the statement window sets.
class TAdvFileWindow : public TFormEFFileFloppy {
  Q_OBJECT
public:
  explicit TAdvFileWindow(QWidget *Owner = nullptr);
  TAdvFileInput Input;
  std::string DateYMD, DateText;
  std::string CategoryCode, PackNumber, StatementDate, PackCount, PersonCount;
  std::string FileName; // the prescribed name, set by SaveDialogInit

  void ProgressReset() override;
  void DoSavePrepare(std::vector<std::string> &Strings) override;
};

class TAdvXml : public TAdvFileWindow {
  Q_OBJECT
public:
  explicit TAdvXml(QWidget *Owner = nullptr);
  std::string StatementKind; // "ПОЛНАЯ" or "МЕЖРАСЧЕТНАЯ"

  void SaveDialogInit() override;
  void FileBuild() override;

private:
  void Element(const std::string &Tag, const std::string &Value);
  void SumsWrite(const std::array<std::string, 3> &Sums);
  void SectionWrite(const char *Tag, const TAdvList &List);
};

class TAdvDisk : public TAdvFileWindow {
  Q_OBJECT
public:
  explicit TAdvDisk(QWidget *Owner = nullptr);
  void SaveDialogInit() override;
  void FileBuild() override;
};

// A sum as both files write it: two decimals with a point, "0.00" for an empty or
// non-numeric text.
std::string AdvSumText(const std::string &Text);

} // namespace persrecords4_06a
