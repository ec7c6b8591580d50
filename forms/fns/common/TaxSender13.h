#pragma once
// The sender and form-description tabs of the older tax declarations (the 2013 forms): the
// tax sender in its older generation. Every list is stored as the position of its item (or, by
// the form's choice, its code); there is no reorganisation block and no representative kind: two
// ticks say whether the file's name carries a legal entity's INN and KPP or a person's INN, given
// in fields of their own; the place follows the taxpayer's kind; the period is "34" or "50".
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxSender.h"
#include "forms/fns/common/TaxTitleCheck.h"

#include <functional>
#include <string>
#include <vector>

namespace fns {

struct TTaxSender13Form {
  std::string Program, Format, Knd;
  std::vector<const char *> Periods, Places;
  // Runs after the organisation's requisites filled the fields.
  std::function<void()> AfterFill = {};
  // The lists ("Ф_Тип", "Ф_П", "Д_П", "Д_М") stored as their items' codes, the period and the
  // kinds too, and the file-name ticks open only while the representative signs; else as
  // positions, the period "34" or "50", the ticks always open.
  bool ListsByCode;
  // With ListsByCode: the reorganisation block ("Ф_Рео", "Ф_РеоИНН", "Ф_РеоКПП"), its list of
  // forms without a "none" item and a clear button; the successor's numbers only for a form
  // that has one (liquidation stores none).
  bool Reorganisation;
  // Both tabs head their rows with "Показатели" and "Значения показателей".
  bool ColumnHeads;
  // The intermediate tax office's field carries the hint "Налоговый орган-получатель на
  // промежуточном этапе"; else it has none.
  bool IntermediateHint;
};

// The two periods of the 2013 forms.
extern const std::vector<const char *> TaxPeriods13;

class TTaxSender13 : public TTaxSender {
public:
  TTaxSender13(kit::THost &Host, QWidget *Owner, QWidget *Sender, QWidget *Form,
               TTaxSender13Form Definition, const std::string &FirmRef);

  // "Нет реорганизации": the list and the successor's numbers emptied; not while loading.
  void ReorgClear();
  QPushButton *BitBtnReorgClear = nullptr;
};

// The sender's values with the file-name ticks standing for the representative's numbers in
// the file's name, the legal entity's tick first.
TTaxSenderValues TaxSender13FileNames(TTaxSenderValues Sender, bool FileUL, bool FileFL,
                                      const std::string &FileINN, const std::string &FileKPP);

// What a form's title check adds to or sets in the common one: the taxpayer's numbers checked
// (an organisation's INN and KPP, a person's INN present and checked; each finding one that may
// be kept), the lowest year, and the edits still trimmed once a finding has stopped the check
// (every other edit is trimmed only when its test is reached).
struct TTaxSender13Checks {
  bool Numbers;
  int YearFrom;
  std::vector<std::string> TrimmedAfterFinding;
};

// The title check of the 2013 forms: the organisation, the taxpayer's and the signer's fields,
// the date, the period, the year present and not below Checks.YearFrom; then the form's own
// YearSteps; then the correction number and the place chosen.
std::vector<TTaxTitleStep> TaxSender13Steps(const TTaxSender &Sender,
                                            std::vector<TTaxTitleStep> YearSteps,
                                            const TTaxSender13Checks &Checks);

// What the file of a 2013 declaration takes from its title page: the sender, the date as
// shown, the period and place as their list texts, the year, the correction number and the
// file-name ticks with the representative's numbers.
struct TTaxDecl13Head {
  TTaxSenderValues Sender;
  std::string Date, PeriodText, Year, Num, PlaceText;
  bool FileUL = false, FileFL = false;
  std::string FileINN, FileKPP;
};
TTaxDecl13Head TaxDecl13HeadOf(const TTaxSender &Sender);
// The file's id: the representative's numbers by the ticks, the date.
TFileId TaxDecl13FileId(const TFileIdRules &Rules, const TTaxDecl13Head &Head,
                        const std::string &Guid);

} // namespace fns
