#pragma once
// The kind card editor of both generations: the name, official name, comment, folder-name
// pattern, internal code, name for documents and period of validity of a kind; the defaults of
// year, period and status and the three-state attributes of year, period, status and number;
// the group membership; the form, organisations and change modules with their parameters. The
// fields are the rows of its field table.
#include "catalogues/common/GroupEditor.h"
#include "framework/ui/LxFieldRows.h"

#include <string>

class QFrame;
class QLineEdit;
class QTabWidget;
class TLxBInfo;

namespace kinds {

class TMainUse;

// A named frame of the module's windows.
QFrame *FrameMake(QWidget *Parent, const char *Name);

// Runs a file dialog through the modal point. Filter is "Description|pattern|..." with
// FilterIndex counted from 1; FileName goes in as the proposed name (a bare name or a full
// one) and is the chosen full name on true.
bool FileDialogRun(QWidget *Parent, bool Save, const std::string &Title, const std::string &Filter,
                   int FilterIndex, const std::string &Folder, std::string &FileName);

class TFormMainCard : public TFormMainJob {
  Q_OBJECT
public:
  // Older: the older generation's editor, without the official name, the name for documents
  // and the period of validity, whose keys it neither shows nor writes.
  TFormMainCard(QWidget *Owner, int32_t Clone, TMainUse *Store, bool Older = false);
  ~TFormMainCard() override;

  TLxFieldRows Fields{this};
  QTabWidget *PageControlMain;

  // The card's own fields into the boxes and back (the job moves the membership).
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);
  // Every box trimmed, as the automatic add leaves them.
  void BoxesTrim();
  // Back to what a load finds in a new editor, for the next automatic add.
  void AutoReset();
  // The code, name and pattern may be saved.
  bool Check() override;
  // Picks a module file for the edit.
  void ButtonDllClick(QLineEdit *Edit, const std::string &Title);

  // The folder the module pickers start in.
  std::string PathApp;
  const bool Older;

protected:
  void showEvent(QShowEvent *event) override;
};

} // namespace kinds
