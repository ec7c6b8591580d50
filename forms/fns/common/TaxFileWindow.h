#pragma once
// The file window of a tax declaration: its XML file built into the window's lines, saved in
// the job folder under the file's id, and its barcode handed to TolmTDP. An edition gives only
// the writing of its file.
#include "framework/output/EFFile.h"

#include <optional>
#include <string>

class THeadVar;

namespace fns {

class TTaxFileWindow : public TFormEFFile {
public:
  // TaxOfficeName is the "/N:" of the barcode hand-off; none for a form that passes no name.
  // Mode Own puts every tag, attribute and tag end on a line of its own.
  TTaxFileWindow(QWidget *Owner, const THeadVar &Globals, std::optional<std::string> TaxOfficeName,
                 TLineMode Mode = TLineMode::Current);

  void BitBtnFNTaxDocClick() override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void FileBuild() override;

  std::string FileId;
  std::optional<std::string> TaxOfficeName;

protected:
  // Writes the file into the window's lines; answers its id, the file name without ".xml".
  virtual std::string FileWrite() = 0;

  const THeadVar &Globals;
};

} // namespace fns
