#pragma once
// The person list of a pack's person file (pack number + "Spis.LXB"): the commands that work
// on the rows of any edition's list: the check before the print and the file, "Очистить",
// "Нумерация" and the import of persons with their sums from the payroll and personnel
// products. An edition names the keys of its cards.
#include "forms/common/PayrollReaders.h"

#include <functional>
#include <string>
#include <vector>

class TLxBUseIt;
class TPersonnelCards;

namespace pfrrecords {

// A pack holds at most this many documents.
inline constexpr int PackDocumentsMax = 200;

// The keys of an edition's cards.
struct TPersonListEdition {
  std::string NumberKey, SurnameKey, NameKey, PatronymicKey, SnilsKey;
  // "Очистить" removes the cards in which every one of these reads zero (absent or empty
  // included).
  std::vector<std::string> SumKeys;
};

// A row of the list: its card code and the values the check and the commands name.
struct TPersonListRow {
  std::string Code, Number, Surname, Name, Patronymic, Snils;
};
// "(" + number + ") " + surname + " " + name + " " + patronymic.
std::string PersonListRowText(const TPersonListRow &Row);

// The box of a pack with more than PackDocumentsMax rows; LogLine is what the log says of it.
void PackOverfullTell(int Count, const std::string &LogLine);
// Before the print and the file, over the rows in the order they were loaded: every pair with
// the same insurance number (empty ones too) is shown and logged, "Остановить" ends the search;
// then more than PackDocumentsMax rows. True when neither was found.
bool RegisterCheck(const std::vector<TPersonListRow> &Rows);

// "Очистить": every card of the person file whose sum keys all read zero is deleted, the file
// held for the whole walk. Progress gets the record's number among those kept so far and the
// rows left of Total. False when the file does not open or a delete fails (the walk stops).
bool ZeroCardsRemove(const std::string &FileName, const std::vector<std::string> &SumKeys,
                     int Total, const std::function<void(int, int)> &Progress, int &Removed);

// "Нумерация": the cards of Codes, in that order, get the numbers Start, Start + 1 ... Each card
// is read back and logged; a failed update or read goes on with the next. Progress gets the
// lines done and their count. False when any failed.
bool CardsRenumber(TLxBUseIt &Use, const TPersonListEdition &Edition,
                   const std::vector<std::string> &Codes, int Start,
                   const std::function<void(int, int)> &Progress);

// One row the import adds.
struct TPersonImportEntry {
  std::string Code, Sum, Snils, Surname, Name, Patronymic;
};
// The totals records of the accrual Accrual (НАЧ exactly), in file order, each with the names
// and insurance number of the person card of its code; none for a code without a card.
std::vector<TPersonImportEntry> PersonImportEntries(const std::vector<TPayTotal> &Totals,
                                                    const TPersonnelCards &Cards,
                                                    const std::string &Accrual);
// Reads the month's totals of the payroll data folder and the year's cards of the personnel
// data folder. A folder that is missing (empty or not there) is named in a box and nothing is
// read: false.
bool PersonImportRead(const std::string &PayrollData, const std::string &PersonnelData,
                      const std::string &Year, int Month, const std::string &Accrual,
                      std::vector<TPersonImportEntry> &Entries);
// The automatic adds: entry i gets the number Start + i; Add answers whether its card was
// written. A failed add is logged and asked about: "Прервать" ends the loop. The count added.
int PersonImportAdd(
    const std::vector<TPersonImportEntry> &Entries, int Start,
    const std::function<bool(const TPersonImportEntry &Entry, const std::string &Number)> &Add);

} // namespace pfrrecords
