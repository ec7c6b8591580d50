#pragma once
// The editor of a simplified tax declaration of 2014 or 2015, TFormD060 over the declaration
// window of the sister families: the section tabs built from the form's rows with their line
// buttons, the object of taxation and Section 3. An edition gives its texts and tables.
#include "forms/fns/common/TaxDeclForm.h"
#include "forms/usn/common/UsnEdition.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QPointer>

#include <map>

class QCheckBox;
class QComboBox;
class TLxBUse;

namespace usn {

// The host's window hook of an edition: true when the declaration was saved.
bool UsnRun(kit::THost &Host, const TUsnEdition &Edition, TLxBUse &Record, TDocValues &Values);

// Sets a field's ground while it can be used; a disabled one keeps the platform's grey.
void UsnGroundSet(QWidget *Field, const QColor &Colour);
// The ground of the lines the buttons compute, apart from the typed ones.
extern const QColor UsnComputedColour;

// What the file and the check read of the window.
struct TUsnDecl : fns::TTaxDeclHead {
  std::string Tel;                          // the telephone as typed
  TUsnValues Lines;                         // every line by its key, presence keys "1"
  std::vector<std::vector<std::string>> R3; // Section 3 in the list's order
};

class TFormD060 : public fns::TTaxDeclForm {
public:
  TFormD060(kit::THost &Host, const TUsnEdition &Edition, TD060Use &Use, TDocValues &Values);

  void Load(TLxBase &Record) override;
  bool CheckDeclaration() override;

  // The line fields by key, and the section presence boxes by section code.
  TUsnValues LineValues() const;
  void LineValuesPut(const TUsnValues &Values);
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

  const TUsnEdition &Edition;
  QComboBox *ComboBoxKodObj;
  QPointer<QPlainTextEdit> MemoR21;

protected:
  std::unique_ptr<fns::TTaxDeclFile> FileWindow() override;
  void OktmoFill(const std::string &Oktmo) override;
  void LinesSave(TLxBase &Record) override;

private:
  void SectionBuild(const TUsnSection &Section, QWidget *Tab);
  void NotesClear();
  std::map<std::string, QCheckBox *> FPresence;
  std::map<std::string, QWidget *> FTabs;
};

} // namespace usn
