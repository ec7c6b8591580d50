#pragma once
// Saved representatives: named sets of a representative's details that the card editor
// applies to any organisation, kept in a text file of sections beside the card file, and the
// dialog that saves and deletes them.
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orgs {

// The ten values of a template, in the order of their keys in the file.
enum : int {
  shType,
  shFirm,
  shJob,
  shName0,
  shName1,
  shName2,
  shDoc,
  shINNKPP,
  shINN,
  shKPP,
  ShablValueCount
};
using TShablValues = std::array<std::string, ShablValueCount>;
extern const std::array<const char *, ShablValueCount> ShablKeys;

struct TShablItem {
  std::string Name;
  TShablValues Values;
};

class TFormShabl : public TLxFormMain {
public:
  explicit TFormShabl(QWidget *Owner = nullptr);

  // The folder of the card file (with its separator) and the file's name in it.
  std::string Folder;
  std::string IniName = "Orgs08a.ini";
  std::string FileName;
  // What BitBtnOK saves; the card editor sets it before the dialog is shown.
  TShablValues Pending;
  // The templates in file order; two may share a name.
  std::vector<TShablItem> Items;
  // The file exists but its last read failed: Items is not what it holds.
  bool ReadFailed = false;

  QFrame *Panel1, *PanelDown;
  QLabel *Label1, *Label2;
  QLineEdit *EditName;
  QListWidget *ListBoxName;
  QPushButton *BitBtnOK, *BitBtnDel, *BitBtnCancel;

  // Reads the file (none: no templates) and shows the names.
  void TemplatesLoad();
  // The box naming the file that could not be read.
  void ReadFailTell();
  static std::vector<TShablItem> TemplatesParse(const std::vector<std::string> &Lines);
  static std::vector<std::string> TemplatesFormat(const std::vector<TShablItem> &Items);
  void NamesShow();
  // Every template named as EditName gets the pending values; none: one is appended.
  void TemplateStore();
  // Writes the whole list; false, after the error box, when the file cannot be written or its
  // last read failed.
  bool TemplatesSave();
  int ModalShow();

  void BitBtnOKClick();
  void BitBtnDelClick();
  void ListBoxNameClick();
  void EditNameChange();
};

} // namespace orgs
