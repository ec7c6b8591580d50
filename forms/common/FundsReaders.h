#pragma once
// The yearly files of the maker's extra-budgetary funds product (folder Vesk10): DedUzav.LXB,
// one record a person with the monthly payments and repeated groups of exempt sums, and
// Init.LXB with the organisation's accident insurance rates. The personnel product keeps a
// file of the same name whose monthly totals carry bare month numbers ("ВС1" to "ВС12"); the
// one reader takes either layout.
#include "forms/common/ForeignBase.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A repeated group of a kind with its monthly values (index 0 = January).
struct TMonthGroup {
  std::string Kind;
  std::array<std::string, 12> Months;
};

// One person of a DedUzav.LXB.
class TDedUzavPerson {
public:
  TDedUzavPerson(TMonthKey Form = TMonthKey::TwoDigits) : FForm(Form) {}

  void Take(const TLxBInfo &Items) { FRecord.Take(Items); }
  void Clear() { FRecord.Clear(); }
  bool Empty() const { return FRecord.Empty(); }
  const TForeignRecord &Record() const { return FRecord; }

  // КФ: the person's card code in the personnel product, as stored.
  std::string Code() const { return FRecord.Field("КФ"); }
  // ТРФ: the person's tariff code, Default when the record lacks it.
  std::string Tariff(const std::string &Default = "01") const {
    return FRecord.Field("ТРФ", Default);
  }
  std::string Month(const std::string &Key, int Month) const {
    return FRecord.Month(Key, Month, FForm);
  }
  // The twelve monthly values of a key.
  std::array<std::string, 12> Months(const std::string &Key) const;
  // The groups led by KindKey ("ФССк") with their monthly values (MonthKeyName "ФСС").
  std::vector<TMonthGroup> Groups(const std::string &KindKey,
                                  const std::string &MonthKeyName) const;

private:
  TMonthKey FForm;
  TForeignRecord FRecord;
};

class TDedUzavFile : public TForeignBase {
public:
  explicit TDedUzavFile(const std::string &FileName = "", TMonthKey Form = TMonthKey::TwoDigits)
      : TForeignBase(FileName), FForm(Form) {}

  // Visits every person in file order; Visit answers false to stop. A record that does not
  // load goes to Unread by its number.
  bool ForEachPerson(const std::function<bool(const TDedUzavPerson &)> &Visit,
                     const std::function<void(int Number)> &Unread = {}) const;
  // The first person whose КФ is exactly Code and that Accept (when given) takes; Out is
  // emptied when there is none, so no other person's sums are left in it.
  bool PersonOf(const std::string &Code, TDedUzavPerson &Out,
                const std::function<bool(const TDedUzavPerson &)> &Accept = {}) const;

private:
  TMonthKey FForm;
};

// Which record of Init.LXB holds the rates: the card whose К is "Основные", looked for from
// record 2; record 2; or record 2, record 1 when the file holds only one.
enum class TFundsSettingsRule { MainCard, SecondRecord, SecondOrOnly };

// The rates card of a funds Init.LXB.
class TFundsSettings {
public:
  // Reads the card by the rule; false (and nothing found) when the file is missing, does not
  // open or lacks the card.
  bool Read(const std::string &FileName, TFundsSettingsRule Rule);
  bool Found() const { return FFound; }
  // A value of the card: "Заполни" when the card lacks the key, empty without a card.
  std::string Value(const std::string &Key) const;
  const TForeignRecord &Card() const { return FCard; }

private:
  bool FFound = false;
  TForeignRecord FCard;
};
