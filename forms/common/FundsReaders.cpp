/*
 * Gives the funds files' records a view by person and by settings card, on top of the walks and
 * searches of TForeignBase. A TDedUzavFile hands its month form to the persons it reads, so
 * callers name a key and a month without knowing how the file writes it. TFundsSettings copies one
 * card out and answers from that copy.
 */
#include "forms/common/FundsReaders.h"

#include "framework/storage/LxBase.h"

std::array<std::string, 12> TDedUzavPerson::Months(const std::string &Key) const {
  return FRecord.Months(Key, FForm);
}

std::vector<TMonthGroup> TDedUzavPerson::Groups(const std::string &KindKey,
                                                const std::string &MonthKeyName) const {
  std::vector<TMonthGroup> groups;
  for (const auto &row : FRecord.MonthGroups(KindKey, MonthKeyName, FForm)) {
    TMonthGroup &group = groups.emplace_back();
    group.Kind = row[0];
    for (size_t m = 0; m < 12; ++m)
      group.Months[m] = row[m + 1];
  }
  return groups;
}

bool TDedUzavFile::ForEachPerson(const std::function<bool(const TDedUzavPerson &)> &Visit,
                                 const std::function<void(int Number)> &Unread) const {
  // One person object serves the whole walk, so a visitor has to copy what it wants to keep.
  TDedUzavPerson person(FForm);
  return ForEach(
      [&](TLxBase &base) {
        person.Take(base);
        return Visit(person);
      },
      Unread);
}

bool TDedUzavFile::PersonOf(const std::string &Code, TDedUzavPerson &Out,
                            const std::function<bool(const TDedUzavPerson &)> &Accept) const {
  Out = TDedUzavPerson(FForm);
  bool found = false;
  ForEachPerson([&](const TDedUzavPerson &person) {
    // An empty Code must not match a record that has no КФ at all.
    if (person.Record().Items().FieldCount("КФ") == 0 || person.Code() != Code ||
        (Accept && !Accept(person)))
      return true;
    Out = person;
    found = true;
    return false;
  });
  return found;
}

bool TFundsSettings::Read(const std::string &FileName, TFundsSettingsRule Rule) {
  FCard.Clear();
  const TForeignBase file(FileName);
  switch (Rule) {
  case TFundsSettingsRule::MainCard:
    FFound = file.Find("К", "Основные", FCard);
    break;
  case TFundsSettingsRule::SecondRecord:
    FFound = file.RecordAt(2, FCard);
    break;
  case TFundsSettingsRule::SecondOrOnly:
    // Record 1 is taken only from a file of one record; with two or more, a record 2 that does not
    // load leaves the card missing.
    FFound = file.RecordAt(2, FCard) || (file.RecordCount() == 1 && file.RecordAt(1, FCard));
    break;
  }
  if (!FFound)
    FCard.Clear();
  return FFound;
}

std::string TFundsSettings::Value(const std::string &Key) const {
  return FFound ? FCard.Field(Key, "Заполни") : "";
}
