#pragma once
// The packs of an SZV-4 report, the document's Pachki.LXB: one card a pack (number, payer
// category, form, information type). The pack's contents live in a file named after its
// number: number + "Spis.LXB" for an SZV-4 pack, number + "Adv.LXB" for the ADV-11 statement.
#include "forms/pfr/common/legacy/KardUse.h"

#include <cstdint>
#include <string>
#include <vector>

namespace persrecords4_06a {

// A code as stored and as a drop-down list shows it; the list's order is the mapping.
struct TPackCode {
  const char *Code, *Shown;
};
extern const std::vector<TPackCode> PackCategories; // КАТ
extern const std::vector<TPackCode> PackForms;      // ФРМ
extern const std::vector<TPackCode> PackInfoTypes;  // СВД (an empty ninth item: no code)
// The item of Code (trimmed; the stored code or, for the category, the shown text too), -1
// for none.
int PackCodeIndex(const std::vector<TPackCode> &Codes, const std::string &Code, bool ByShown);
// The code of an item; empty for none.
std::string PackCodeOf(const std::vector<TPackCode> &Codes, int Index);

inline constexpr const char *FormAdv = "АДВ-11";
inline constexpr const char *FormSzv41 = "СЗВ-4-1";

// The words and titles of the legacy packs over the four keys of these packs.
class TKardUse : public pfrlegacy::TKardUse {
public:
  TKardUse();
};

TKardUse *KardUseAlarm();
void KardUseRetreat();
TKardUse *KardUse();

// The pack's contents file in the document folder.
std::string PackFileName(const std::string &PathJob, const std::string &Number,
                         const std::string &Form);

// Whether every pack of the file has this category (КАТ) / information type (СВД); also true
// for a file without packs, false without a file name or a file that does not open.
bool PackCategoryCheck(TKardUse &Use, const std::string &Category);
bool PackInfoTypeCheck(TKardUse &Use, const std::string &InfoType);

// Appends a pack unless one with the same four values exists; Kind and Code name it. False
// for an empty value, a file that does not open, an equal pack or no free code.
bool PackRecordAdd(TKardUse &Use, int32_t &Kind, std::string &Code, const std::string &Number,
                   const std::string &Category, const std::string &Form,
                   const std::string &InfoType);

// A pack number is part of a file name: one holding "/", "\", ":" or ".." is refused.
bool PackNumberSafe(const std::string &Number);

// The highest pack number (IntOfStr) among Numbers as text, "0" for none.
std::string PackNumberMax(const std::vector<std::string> &Numbers);

} // namespace persrecords4_06a
