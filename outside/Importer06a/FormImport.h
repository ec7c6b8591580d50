#pragma once
// The import window of the stand-in. What an older program left for the register is a text
// file "Importer06a.txt" in the data folder, one document a line, its values separated by ";":
// name, kind reference, organisation reference, year, period, status, folder, date (YYYYMMDD),
// number. The window lists them; Импортировать adds each as a card of the register.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace importer06a {

// What the register handed over.
struct TImportFiles {
  std::string MainFile, PathApp, PathData, FileFirm, FileVeve;
};

inline constexpr int DocValueCount = 9;
using TDocValues = std::array<std::string, DocValueCount>;

// The documents of the source file; none when there is no such file.
std::vector<TDocValues> ImportSourceRead(const std::string &PathData);
// Adds one document to the register's card file, with a claim on its kind, organisation and
// the root group, and makes its folder below the data folder. False when the card file could
// not take it.
bool ImportDocAdd(const TImportFiles &Files, const TDocValues &Values);

class TFormImport : public QDialog {
public:
  TFormImport(const std::string &Caption, const TImportFiles &Files);

  QTableWidget *GridDocs;
  QPushButton *BitBtnOK, *BitBtnCancel;
  // The documents added by the last Импортировать.
  int Added = 0;

private:
  void BitBtnOKClick();

  TImportFiles FFiles;
  std::vector<TDocValues> FDocs;
};

} // namespace importer06a
