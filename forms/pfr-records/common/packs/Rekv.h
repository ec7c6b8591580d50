#pragma once
// The report parameters and ADV-6-2 inventory window of the personal-records plug-ins that
// keep SZV-6 packs: the payer and its requisites, the reporting period, the inventory's pack
// number and date and the contributions summary of the period, kept as the settings card
// "Реквизиты и параметры" of Rekv.LXB. "Открыть отчет" checks them, hands them to the
// globals and runs the packs register while the window stays alive (the packs' windows read
// its edits); the card is saved after the register.
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr-records/common/packs/PfrRecordsHead.h"
#include "framework/storage/LxStr.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;

namespace pfrpacks {

// One part's payment as "Стр." and "Нак." distribute it: the payment pays the debt at the
// beginning first, then the current accrual; what is left is overpaid, what stays unpaid a
// debt. Payment, DebtAccrued and Accrued come back written with their largest decimals.
struct TSumsMove {
  std::string Payment, DebtAccrued, DebtPaid, Accrued, Paid, Over, Debt;
};
void SumsMove(TSumsMove &Sums, const TLxNumRules &Rules);

// What the editions differ in: the one year they report and the boxes refusing the others,
// the limit of the base the opening warning names, how their sums are read and written.
// Every field is the edition's own choice; each table sets each.
struct TRekvPacksEdition {
  int32_t Year;
  // Empty: no year is too early.
  std::string YearTooEarly, YearTooLate;
  // The ADV-6-2 inventory's part of the window: the self mode, the quarters, the inventory's
  // pack number, the sums and the base limit warning. Without it the window is the year's
  // parameters only and the document's number stays the start of the pack numbering.
  bool Adv62;
  std::function<std::string(const std::string &Year)> BaseLimit;
  TLxNumRules NumRules;
  // The first year the packs take; 0: Year only.
  int32_t YearFirst;
  // The year the limit warning names; empty: the document's.
  std::string LimitYear;
  // The organisation card's counter held while the window shows.
  kit::TOrgCounter Counter;
  // The unpaid debts of the payments (дСп, дНп) beside the remaining overpayment, and their
  // keys in the card's catalogue.
  bool DebtSums;
  // The period's group caption; the sums' groups: one, or three (payments, debt at the
  // beginning, current period) by their captions.
  std::string PeriodCaption;
  std::vector<std::string> SumGroups;
  // Each line of sums opens with its part: "Страховая часть" or "Накопительная часть".
  bool PartCaptions;
  // A "+" stands between the payments' overpayment and paid edits.
  bool PaymentPlus;
  // "ЕГРЮЛ / ЕГРИП" stands above the KPP, not under it.
  bool EgrnAboveKpp;
  // The sums the buttons fill (paid, the payments' sums, the remaining overpayment) money
  // green, the percentages grey.
  bool SumColours;
  // The caption the window takes once the card is loaded (empty: it keeps its own), and the
  // hint of "&След. период".
  std::string ShownCaption, NextHint;
  // "&След. период" stands left of "Открыть отчет" and "Отменить", not right of them.
  bool NextButtonFirst;
  // The requisites' captions and the KPP's keys and check.
  pfrrecords::TRekvRequisiteEdition Requisites;
  // "Открыть отчет" writes the year, the numbers and the inventory's pack number in their
  // normal form whichever check refuses; otherwise only those the checks reach.
  bool NormalisedAlways;
  // The inventory's pack number takes digits only and is rewritten as its padded integer on
  // leaving it, a 0 refused as missing; otherwise it takes any key, stays as typed and only an
  // empty one is refused.
  bool PachNormalised;
  // Tab passes over the current period's percentages as well as over the debt's.
  bool CurrentPercentsSkipped;
  // "&След. период" refuses any year after Year too, not only the year report of Year.
  bool NextRefusesLaterYears;
  // The settings card's values are trimmed as they are read and written; otherwise kept as
  // typed.
  bool ValuesTrimmed;
  // The short name takes the name only when the fill gave the name its text (forced, or the
  // name box empty); otherwise it is filled as every other requisite, when empty.
  bool ShortNameWithName;
  // The settings card's mode is "ФЛ / ИП за себя" only for a stored "1"; otherwise for any
  // mark that is not empty.
  bool SelfModeOnlyOne;
  // "=" of the insurance part moves the focus to "=" of the funded part, that one to "Стр.",
  // "Стр." to "Нак." (each when it can take it); otherwise the clicked button keeps it.
  bool SumsFocusNext;
  int32_t FirstYear() const { return YearFirst ? YearFirst : Year; }
};
// The requisites' parts the editions share: the registration number's hint, the KPP's live
// check, and the short captions of the names and the number with the edits kept in capitals.
extern const char *const RekvRnrHint;
void RekvKppShow(TLxField &Field);
pfrrecords::TRekvRequisiteEdition RekvRequisitesShort(std::span<const char *const> Capitals);

// The card's dictionary, every key with its caption, in the card's order.
std::unique_ptr<TLxBUse> RekvPacksRecordMake(const TRekvPacksEdition &Edition);

class TFormRekv : public pfrrecords::TFormRekvBase {
public:
  TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, TPfrRecordsHead &Head,
            TRekvPacksEdition Edition);
  ~TFormRekv() override;

  // The run: requisites from the organisation's card, the stored card, the limit warning,
  // the window; after "Открыть отчет" the globals, OnListRun (the packs register) and the
  // save. True when the card was saved.
  bool Execute();
  std::function<void(TFormRekv &)> OnListRun;

  TPfrRecordsHead &Head;
  const TRekvPacksEdition Edition;
  QRadioButton *RadioButtonFirm, *RadioButtonFLIP, *RadioButtonU, *RadioButtonF;
  // 1 квартал, 1 полугодие, 9 месяцев, год.
  std::array<QCheckBox *, 4> CheckBoxPeriod;
  QPushButton *BitBtnNext, *ButtonSumS, *ButtonSumN, *BitBtnMoveS, *BitBtnMoveN;

  std::string Text(const char *Name) const;
  void TextPut(const char *Name, const std::string &Value);
  // The ticked box as months (3, 6, 9, 12); 0 for none.
  int32_t PeriodMonths() const;
  // Ticks a box by the boxes' rule: one at a time, the half-years of 2010.
  void PeriodClick(int Index);
  void PeriodTick(int32_t Months);

  void FirmFieldsFill(bool Force);
  // Percent := Paid / Accrued x 100 with 12 decimals (0 when nothing is accrued).
  void PaidPercentSet(const char *Accrued, const char *Paid, const char *Percent);
  // "=": the payment of the part is its overpayment and its payment.
  void PaymentSum(bool Funded);
  // "Стр." and "Нак.".
  void SumsMoveRun(bool Funded);
  // The checks of "Открыть отчет", each with its box and focus.
  bool ParamsCheck();
  // "&След. период".
  void NextPeriod();

protected:
  // The window opens with the focus on "Открыть отчет".
  void showEvent(QShowEvent *Event) override;

private:
  bool Accepted() override { return ParamsCheck(); }
  void ValuesRead(TLxBInfo &Card) override;
  void ValuesWrite(TLxBInfo &Card) override;
  // The period, the sums and the self mode into the globals.
  void GlobalsSet();
  void PercentsAll();
  void PachNormalize();
  void YearNormalize();
  bool DateCheck();
  // Whether the edition reads and writes the card's key.
  bool KeyKept(const std::string &Key) const;
  // The sums' rows spread over the edition's groups.
  std::vector<TLxFieldRow> FRows, FRequisiteRows, FSumRows;
};

} // namespace pfrpacks
