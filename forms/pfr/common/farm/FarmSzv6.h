#pragma once
// The head's personal-record page of the farm calculations: its commands (the accrued and paid
// sums taken from section 1, the two pack numbers after the calculation's own), and its two
// pack files of the fund's 07.00 format, flush left: the SZV-6-1 pack with its inventory and
// the head's record, and the ADV-6-2 inventory of the information handed over. An edition
// gives the envelope and the section 1 rows its sums come from.
#include "forms/pfr/common/PfrXml.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QWidget;

namespace pfrfarm {

class TFarmMain;

// What each edition's page words otherwise; no defaults, so every edition decides each.
struct TFarmSzv6 {
  pfr::TPfrEnvelope Envelope;
  // Section 1's rows of the accrued and the paid sums, and its columns of the insurance and
  // the funded parts.
  std::string AccruedRow, PaidRow;
  std::vector<std::string> Columns;
  // The list of the head's own periods, written as the record's periods of service (none: the
  // record has none), and its start and end keys.
  std::optional<size_t> PeriodList;
  std::string PeriodStart = "П21_Д1", PeriodEnd = "П21_Д2";
  // The page offers its three printed forms.
  bool Prints;
};

// The record's periods of service in the year Year from the list's rows in the order it shows
// them: a start before the year's first day becomes that day; an empty end, or one outside the
// year, becomes the year's last day, which is logged.
std::vector<std::pair<std::string, std::string>> FarmSzv6Periods(TFarmMain &F, const TFarmSzv6 &S,
                                                                 const std::string &Year);
// The same periods as the printed SZV-6-1 form gives them: an end after the year becomes its last
// day unlogged; only an end before the year's first day, or none, is logged.
std::vector<std::pair<std::string, std::string>>
FarmSzv6PrintPeriods(TFarmMain &F, const TFarmSzv6 &S, const std::string &Year);

// The name of a pack file of the window's year and the pack number given (trimmed, filled with
// "0" to five characters or cut to its last five).
std::string FarmPackFileName(const TFarmMain &F, const std::string &Pack);

// The head's names as typed: the patronymic trimmed, the first name and a blank before it, that
// trimmed, the surname and a blank before that, trimmed; the missing ones leave no blank.
std::string FarmHeadName(const TFarmMain &F);

// "Начислено (110)", ">> Уплачено", "Уплачено (140)".
void FarmSzv6Accrued(TFarmMain &F, const TFarmSzv6 &S);
void FarmSzv6PaidAsAccrued(TFarmMain &F);
void FarmSzv6Paid(TFarmMain &F, const TFarmSzv6 &S);
// A pack number Step after the calculation's pack, five digits.
void FarmSzv6Pack(TFarmMain &F, const std::string &Edit, int Step);

// The page's buttons on Host, beside the fields.
void FarmSzv6ButtonsAdd(TFarmMain &F, QWidget *Host, const TFarmSzv6 &S);

// A pack file of the page: its name and its text are made when it is built.
class TFarmPackXml : public pfr::TFormPfrXml {
public:
  TFarmPackXml(TFarmMain &Main, const TFarmSzv6 &Szv6, const char *Name);
  TFarmMain &MainForm;

protected:
  const TFarmSzv6 &Szv6;
  // One step of the progress bar; where a new label is given, it shows and pending messages run
  // (the inventory's step lets no close in).
  void ProgressStep(const char *Label = nullptr);
};

class TSZV61Xml : public TFarmPackXml {
public:
  TSZV61Xml(TFarmMain &Main, const TFarmSzv6 &Szv6);
  std::string InfoType = "исходная", CategoryCode = "ФЛ", PackNumber;
  // Two steps: the inventory and the head's record.
  void ProgressReset() override;

protected:
  void BodyBuild() override;
};

class TADV62Xml : public TFarmPackXml {
public:
  TADV62Xml(TFarmMain &Main, const TFarmSzv6 &Szv6);
  std::string InitialPacks = "1", CorrectionPacks = "0";

protected:
  void BodyBuild() override;
};

// "Файл (СЗВ-6-1)": the check first; "Файл (АДВ-6-2)": without. The editor and Button are
// disabled while the window is open.
void FarmSzv61XmlRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button);
void FarmAdv62XmlRun(TFarmMain &F, const TFarmSzv6 &S, QPushButton *Button);

} // namespace pfrfarm
