#pragma once
// The services of the section-6 registers that work on whole packs and their card files: the
// split into packs of at most 200 cards, the copy into a new pack, the merge of all packs into
// the first, the save of a pack into the shared saved-packs folder and its restore as a new
// pack (of the report's period in the initial register, as a corrective or cancelling pack of
// its own period in the corrective one). New packs take the next number without a card file;
// no service replaces or deletes a card file it did not make.
#include "forms/pfr/common/section6/RegisterUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pfr {

// The pack a service starts from, as its register card holds it.
struct TRegisterPack {
  std::string Code, PackNumber, Year, Period, CorrRegNumber;
  int32_t Type = 0;
};
// The pack card Code of the register; false when it cannot be read.
bool RegisterPackOf(TRegisterUse &Use, const std::string &Code, TRegisterPack &Pack);

// Adds a pack card under the next number without a card file and raises the counter; Number
// and Code name it. False, nothing added, when the card could not be written.
bool RegisterPackAdd(TSection6Edition &Edition, TRegisterUse &Use, int32_t Type,
                     const std::string &Year, const std::string &Period,
                     const std::string &CorrRegNumber, std::string &Number, std::string &Code);

// Splits the pack: the first 200 cards stay, each further 200 go to a new pack ("исходные" in
// the initial register, the pack's own type and corrected number in the corrective one). New
// receives the numbers of the packs made.
bool Section6PackSplit(TSection6Edition &Edition, TRegisterUse &Use, const TRegisterPack &Pack,
                       std::vector<std::string> &New);
// Copies the pack's card file into a new pack after the user's consent; a copy that fails
// keeps its new pack card (NewNumber), whose card file the refresh makes.
bool Section6PackCopy(TSection6Edition &Edition, TRegisterUse &Use, const TRegisterPack &Pack,
                      std::string &NewNumber);

// A register row of the merge: its pack card and number.
struct TMergePack {
  std::string Code, PackNumber;
};
// Appends the cards of every further pack (in list order) to the first under fresh codes,
// after the user's consent; each merged pack is offered for deletion through Delete with its
// register code. False when the user declined or a card file failed.
bool Section6PacksMerge(TSection6Edition &Edition, const std::vector<TMergePack> &Packs,
                        const std::function<void(const std::string &Code)> &Delete);

// Saves the pack's card file and a copy of its register ("IKO.LXB") into the saved-packs
// folder; the initial register's copy gets the report's registration number in the pack's
// card. Nothing happens when the folder cannot be had.
bool Section6PackSave(TSection6Edition &Edition, bool Corrective, const std::string &PackNumber);
// The saved pack of a chosen file: its folder and the stem before "s.LXB" or "IKO.LXB"; a
// legacy person file ("Spis.LXB") and any other name are refused with the box.
bool SavedStemOf(const std::string &Chosen, std::string &Folder, std::string &Stem);
// Restores the saved pack of the chosen file as a new pack of the register; a failed copy of
// its cards, or of their sums, keeps the new pack (NewNumber) as far as it got.
bool Section6PackRestore(TSection6Edition &Edition, TRegisterUse &Use, const std::string &Chosen,
                         std::string &NewNumber);

} // namespace pfr
