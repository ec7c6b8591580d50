#pragma once
// The declaration window of the simplified and agricultural tax families, TFormD060 of every
// edition: the sender and form-description tabs, the edition's line tabs kept by key, Section 3
// of the forms that have it, the bar and the edit cycle over the tax declaration edit cycle.
// The declaration is the record "Основные" of the document folder's Main.LXB, read when the
// window opens and written by "Сохранить" while it is open. The 2013 forms take the older
// sender (TTaxSender13), a smaller window and their lines stored as list positions; a family
// gives its line tabs, its load and its check.
#include "forms/common/CheckRunner.h"
#include "forms/common/HostEdition.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxSender.h"
#include "forms/fns/common/TaxTargetUse.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QGridLayout;
class QVBoxLayout;
class TD060Use;
class TLxBase;

namespace kit {
class THost;
}

namespace fns {

class TTaxDeclFile;

using TTaxDeclValues = std::map<std::string, std::string>;

// The periods of the forms since 2014.
extern const std::vector<const char *> TaxDeclPeriods;

// What the file and the check read of the title tabs of a form since 2014: the sender, the
// date as shown (DD.MM.YYYY), the period's, year's, correction number's and place's codes.
struct TTaxDeclHead {
  TTaxSenderValues Sender;
  std::string Date, Period, Year, Num, Place;
};

// The family's sender: its texts and places; the place chosen at creation on the forms since
// 2014 (the 2013 forms start at the first place).
struct TTaxDeclSender {
  std::string Program, Format, Knd;
  std::vector<const char *> Places;
  std::string PlaceDefault;
  // Where the default is a person's: the place a new declaration of an organisation starts at.
  std::string PlaceOrganisation;
  // The forms since 2014: the organisation button, the fields the form words otherwise than
  // the sender's rows (none: theirs) and the representative's kind above the representative
  // organisation's name (the 2013 forms have no kind).
  std::string FirmCaption;
  std::vector<TTaxSenderForm::TWording> Wording;
  bool AgentKindFirst;
  // An unticked box removes its key (else it is stored as "0").
  bool UntickedRemoved;
};

// When the organisation's requisites fill a new declaration's sender: after the record is
// loaded under the loading mark (their changes mark nothing), after it without the mark, or
// before it under the mark (the record's stored sender values win over the card's).
enum class TTaxDeclFill { Quiet, Marked, First };

// The line value of a control: a list's text, an edit's.
std::string TaxDeclControlText(QWidget *Control);

class TTaxDeclForm : public TTaxDeclEdit {
public:
  ~TTaxDeclForm() override;

  // Opens, shows and saves the declaration; false when it was not saved.
  bool EditCycle();
  virtual void Load(TLxBase &Record) = 0;
  // The sender's keys, the edition's lines (LinesSave) and Section 3.
  void Save(TLxBase &Record);
  virtual bool CheckDeclaration() = 0;
  // "Ф&айл": the check, then the edition's file window over the declaration as it is.
  void BitBtnFileClick();
  QWidget *Line(const std::string &Key) const;
  // After a button: the first of the controls named Names that can take the focus.
  void FocusFirst(const std::vector<std::string> &Names);

  kit::THost &Host;
  const std::string FileGuid;
  std::unique_ptr<TTaxSender> Sender;
  std::unique_ptr<TTaxTargetUse> Section3; // the forms that have it
  QPushButton *BitBtnPrint = nullptr;      // the 2013 forms: never enabled, they print nothing
  QPushButton *BitBtnFile = nullptr;

protected:
  // Older: the 2013 form, its window at most 800 x 640 and at least 600 x 440; else at most
  // 1000 x 800.
  TTaxDeclForm(kit::THost &Host, TD060Use &Use, TDocValues &Values, bool Older);

  // The sender and form-description tabs (the first two), the sender of the generation on
  // them; answers the description tab.
  QWidget *SenderBuild(const TTaxDeclSender &Family);
  // The organisation's OKTMO code, after its requisites filled the sender.
  virtual void OktmoFill(const std::string &Oktmo) = 0;
  // The edition's lines into the record, between the sender's keys and Section 3.
  virtual void LinesSave(TLxBase &Record) = 0;
  // The edition's file window over the declaration as the window holds it.
  virtual std::unique_ptr<TTaxDeclFile> FileWindow() = 0;
  // The 2013 forms' "Доку&мент", never enabled.
  void PrintButtonAdd();
  // The bar's end ("Ф&айл", "Сохранить", "Отменить") and the cycle's hooks; the first
  // activation shows the first tab and focuses First.
  void BarFinish(QWidget *First);
  // A section tab of the 2013 forms: its heading over a grid.
  std::pair<QVBoxLayout *, QGridLayout *> SectionGrid(QWidget *Tab, const char *Heading);
  // The lines from the record: an editable list takes its text, a list its entry by code (on
  // the 2013 forms by position), an edit its text; keys the record lacks keep the field, and
  // so do the read-only edits of the forms since 2014 (their values are fixed).
  void LinesLoad(TLxBase &Record);
  // The 2013 forms' lines into the record in Order (the keys as the form stores them, any line
  // it leaves out after them): the lists' positions, the editable lists' and the edits'
  // trimmed texts.
  void PositionsSave(TLxBase &Record, const std::vector<std::string> &Order);
  // The computed lines of Values into their edits, where they differ.
  void EditsPut(const TTaxDeclValues &Values);

  // Change runs with the window's and the sender's loading marks.
  void Quietly(const std::function<void()> &Change);
  // The check: Areas run over the window, its quiet changes marking nothing; true when passed.
  bool Checked(const std::function<void(TCheckRun &Run)> &Areas);
  // The title tabs as the file reads them.
  TTaxDeclHead Head() const;

  TTaxDeclFill CardFill = TTaxDeclFill::Quiet;
  std::string PlaceOrganisation;
  // The taxpayer's kind chooses the place, so a new declaration opens with the place's note.
  bool PlaceOfKind = false;
  std::map<std::string, QWidget *> FLines;
  TD060Use &Use;
  TDocValues &Values;

private:
  // The document values over the loaded ones: year, period, date, correction number.
  void DocValuesPut();
  const bool FOlder;
};

} // namespace fns
