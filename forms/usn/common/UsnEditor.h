#pragma once
// The editor of a simplified tax declaration of 2014 or 2015, TFormD060: the sender and form
// description tabs, the section tabs built from the form's rows with their line buttons, and
// Section 3, over the tax declaration edit cycle. The declaration is the record "Основные" of
// the document folder's Main.LXB, read when the window opens and written by "Сохранить" while
// it is open. An edition gives its texts and tables.
#include "forms/common/HostEdition.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/fns/common/TaxSender.h"
#include "forms/fns/common/TaxTargetUse.h"
#include "forms/usn/common/UsnEdition.h"

#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TD060Use;
class TLxBUse;
class TLxBase;

namespace kit {
class THost;
}

namespace usn {

// The host's window hook of an edition: true when the declaration was saved.
bool UsnRun(kit::THost &Host, const TUsnEdition &Edition, TLxBUse &Record, TDocValues &Values);

// What the file and the check read of the window.
struct TUsnDecl {
  fns::TTaxSenderValues Sender;
  std::string Tel;                            // the telephone as typed
  std::string Date, Period, Year, Num, Place; // the date as shown, DD.MM.YYYY
  TUsnValues Lines;                           // every line by its key, presence keys "1"
  std::vector<std::vector<std::string>> R3;   // Section 3 in the list's order
};

class TFormD060 : public fns::TTaxDeclEdit {
public:
  TFormD060(kit::THost &Host, const TUsnEdition &Edition, TD060Use &Use, TDocValues &Values);
  ~TFormD060() override;

  // Opens, shows and saves the declaration; false when it was not saved.
  bool EditCycle();
  void Load(TLxBase &Record);
  void Save(TLxBase &Record);
  bool CheckDeclaration();
  void BitBtnFileClick();

  // The line fields by key, and the section presence boxes by section code.
  TUsnValues LineValues() const;
  void LineValuesPut(const TUsnValues &Values);
  QWidget *Line(const std::string &Key) const;
  QCheckBox *Presence(const std::string &Section) const;
  QPushButton *Button(const std::string &Name) const;
  // Runs one line button.
  void ButtonClick(const TUsnButton &Button);
  // The object of taxation applied to the sections' presence and the tabs' captions.
  void ObjectApply();
  // Each OKTMO list of a section offers the codes typed in the others.
  void OktmoMerge(const std::string &Section);
  TUsnDecl Decl() const;
  std::string Object() const;

  kit::THost &Host;
  const TUsnEdition &Edition;
  const std::string FileGuid;
  std::unique_ptr<fns::TTaxSender> Sender;
  std::unique_ptr<fns::TTaxTargetUse> Section3;
  QComboBox *ComboBoxKodObj;
  QPlainTextEdit *MemoR21 = nullptr;
  QPushButton *BitBtnFile;

private:
  void SectionBuild(const TUsnSection &Section, QWidget *Tab);
  void NotesClear();
  void ExecuteValuesPut();
  std::map<std::string, QWidget *> FLines;
  std::map<std::string, QCheckBox *> FPresence;
  std::map<std::string, QWidget *> FTabs;
  TD060Use &Use;
  TDocValues &Values;
};

} // namespace usn
