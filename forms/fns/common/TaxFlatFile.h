#pragma once
// The tax service's flat text files (formats 3.00002-3.00005) of the 2004-2008 declarations:
// "Name:" + value lines, never escaped, parted by "@@@", "###" and "===", saved in cp866 with
// CR LF under two prescribed names (full, then short). An edition gives its line table and the
// values; the window writes both names, and hands the short-named copy to TolmTDP.
#include "framework/output/EFFile.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class THeadVar;

namespace fns {

// The values of one file: texts by key, and the repeated blocks (a section's sheets) by name.
struct TFlatData {
  std::map<std::string, std::string> Values;
  std::map<std::string, std::vector<TFlatData>> Groups;
  std::string Get(const std::string &Key) const;
};

// One line of an edition's table. A row without Key is a separator or a name written alone;
// Step names the part of the file that begins here (the progress label); Each repeats Rows
// once for every block of that group.
struct TFlatRow {
  std::string Name;
  std::string Key = {};
  std::string When = {}; // written only when this key's value is not empty
  bool Upper = false;    // upper-cased where the edition upper-cases its text values
  std::string Step = {};
  std::string Each = {};
  std::vector<TFlatRow> Rows = {};
};
using TFlatTable = std::vector<TFlatRow>;

// An indicator's line name: "П", the section in 5 digits, the line code / 10 in 4, the
// column in 3 (0: a line of one value), ":".
std::string FlatKey(int Section, int Line, int Column);
// Parts joined by "," without trimming.
std::string FlatJoined(const std::vector<std::string> &Parts);

// The lines of Table over Data; Step is told each part's label as it begins and once more at
// the end (an empty label).
std::vector<std::string> FlatLines(const TFlatTable &Table, const TFlatData &Data, bool Upper,
                                   const std::function<void(const std::string &Step)> &Step = {});

// What the two names are made of.
struct TFlatNameParts {
  bool Organisation = false; // sender kind "1"
  std::string INN, KPP;
  std::string OfficeTo; // AAAA, where the declaration is submitted
  std::string Office;   // KKKK, the administering office ("ИдПол:")
  std::string Year;
  std::string Number;
};
// An organisation's INN to 10 + "_" + KPP to 9, anyone else's INN to 12, "0" on the right.
std::string FlatTaxpayerId(const TFlatNameParts &Parts);
// "O" + id + "_" + AAAA + KKKK + "_" + YY + "_" + number in 8 + ".txt".
std::string FlatFullName(const TFlatNameParts &Parts);
// "O" + id + "_" + YY + "_" + number in 6 + ".txt".
std::string FlatShortName(const TFlatNameParts &Parts);

// What an edition's writer window differs in.
struct TFlatFileEdition {
  enum class TSave { DriveMenu, Floppy };
  TSave Save;
  bool UpperCase;  // text values upper-cased (cp1251 rules)
  bool NameBroken; // the success box breaks the name at 40 characters
  int GaugeSteps;  // the progress gauge's maximum
};

// The content an edition's writer builds: its table, its values and the parts of its names.
struct TFlatContent {
  const TFlatTable *Table = nullptr;
  TFlatData Data;
  TFlatNameParts Names;
};

class TTaxFlatFile : public TFormEFFile {
public:
  TTaxFlatFile(QWidget *Owner, const THeadVar &Globals, const TFlatFileEdition &Edition,
               std::function<TFlatContent()> Content, std::string TaxOfficeName);

  void BitBtnSaveAClick() override;
  void BitBtnFNTaxDocClick() override;
  bool FileSave(const std::vector<std::string> &Strings, bool ShowDone) override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void FileBuild() override;
  int ModalShow() override;
  // The initialisation of the save dialog with the short name.
  void ShortNameSet();

  // A copy: callers hand in tables and temporaries alike.
  const TFlatFileEdition Edition;
  std::string FullName, ShortName;
  std::string TaxOfficeName; // the barcode's "/N:"

protected:
  std::string FileNameShown(const std::string &Name) const override;

private:
  const THeadVar &Globals;
  std::function<TFlatContent()> Content;
  // Set while the barcode saves: its save answers whether the short-named copy it hands on
  // was written.
  bool ShortAnswered = false;
};

} // namespace fns
