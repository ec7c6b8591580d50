#pragma once
// The person import of a section-6 pack: the persons marked in the personnel product's cards
// of the pack's year get their cards made or remade by the card job's automatic fill, with
// their payment records of the funds product's DedUzav.LXB. Packs before 2016 take one
// category the user chooses and each person's first record that fits it; from 2016 on every
// payment record of a marked person is taken, its category following from its tariff code.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class QWidget;
class THeadVar;
class TLxBInfo;
class TLxBVisIt;

namespace pfr {

class TCrimJob;
class TCrimUse;
class TSection6Edition;

// The search key of a person's card: CR "ФАМ" CR surname CR "ИМЯ" CR first name CR "ОТЧ" CR
// patronymic CR "СНИЛС" CR insurance number, each trimmed. The insurance number is always
// part of it, so a person without one finds only cards without one.
std::string CrimSearchKey(const std::string &Fam, const std::string &Im, const std::string &Ot,
                          const std::string &Snils);
// The key without the СНИЛС pair: the names alone find the card, whatever its number.
std::string CrimNamesKey(const std::string &Fam, const std::string &Im, const std::string &Ot);

// The pack's cards by their search keys, read once per command: each key's codes in file
// order, so the first is what a search of the file would find. The import keeps it up to date
// with the cards it deletes and adds. Each card is found by its names' key too.
class TCrimCardKeys {
public:
  // False when the card file cannot be read (the keys are then empty).
  bool Read(const std::string &FileName);
  // The first card of the key; empty when none.
  std::string First(const std::string &Key) const;
  void Added(const std::string &Key, const std::string &Code);
  void Deleted(const std::string &Key, const std::string &Code);

private:
  void KeyAdd(const std::string &Key, const std::string &Code);
  std::unordered_map<std::string, std::vector<std::string>> FCodes;
  // The keys each code is listed under, so that a deletion visits only those.
  std::unordered_map<std::string, std::vector<std::string>> FKeys;
};

// What one import works with: the card list and its job over the pack's card file, the
// globals whose system folder holds the tariff book, the year's DedUzav.LXB, the progress
// label, and the marked persons' cards by code.
struct TCrimImport {
  TLxBVisIt &View;
  TCrimJob &Job;
  TCrimUse &Use;
  const THeadVar &Globals;
  std::string DedUzavFile;
  QLabel *Progress = nullptr;
  std::function<bool(const std::string &Code, TLxBInfo &Card)> CardGet;
};

// The import of the persons Codes (in that order) for the category Category: each gets the
// first record of DedUzav.LXB whose КФ is its code and whose tariff fits the category (none
// when the file is missing), and its card of the same search key is changed or a card added.
// A DedUzav.LXB that exists but does not open stops it before any card with a box naming the
// file; a person whose card cannot be read or written stops it with a box naming the person.
// True when every person was written.
// Where an edition's import differs: the fit of a tariff to the category (the 2015 check when
// unset), and a person card that cannot be read passed over instead of stopping the import.
struct TCrimCategoryRules {
  std::function<bool(const std::string &Year, const std::string &Tariff,
                     const std::string &Category)>
      TariffFits;
  bool UnreadPassed = false;
};
bool CrimCategoryImportRun(const TCrimImport &Import, const std::vector<std::string> &Codes,
                           const std::string &Category, const TCrimCategoryRules &Rules = {});
// The rules of an edition: its tariff check, its table's unread-person row.
TCrimCategoryRules CrimCategoryRulesOf(const TSection6Edition &Edition);

// The import of every payment record of DedUzav.LXB, in file order, whose КФ is one of Codes:
// the record's category by its tariff code, the person's card read; a person's first record
// makes a new card and only then is the old card of the same search key deleted (a card that
// another user has open stops the walk instead), each later record changes the new card. A
// person without records keeps the card. Without a readable
// DedUzav.LXB a box names the file and no card is deleted or made; a record that fails stops
// the walk with the error box naming the person. "Импорт сведений завершен!" only after a
// complete walk. True then.
bool CrimTariffImportRun(const TCrimImport &Import, const std::vector<std::string> &Codes);

// The command "Импорт" of the card list: the category chooser before 2016, the persons picker
// over the edition's personnel folder, then the run; the list reloaded at the end.
void CrimImportCommand(const TCrimImport &Import, TSection6Edition &Edition,
                       QWidget *Owner = nullptr);

} // namespace pfr
