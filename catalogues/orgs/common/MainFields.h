/*
 * Ties the keys under which a card stores its fields to captions and to getter names, so that each
 * pairing is written down once. ORGS_KEY_GETTERS applies a macro given by the includer to each
 * pair, which lets one list produce whatever code the getters need. Two getters may share a key,
 * as FindPFNOfCard and FindSNILSOfCard do with ПФН. The numbering functions work in sequence:
 * MainNumberSuffixTake keeps the suffix in the caller's string, and MainNumberKey makes the field
 * key from it, so "-N:2" leads to "2" and then to "ДН2".
 */
#pragma once
// The field dictionary of an organisation card: the captions written into the header card of
// the card file, the keys read by the fixed-key getters, and the numbering field.
#include <span>
#include <string>

namespace orgs {

// One field of the header card: key and caption.
struct TMainCaption {
  // The field's key exactly as the card file holds it. Values already stored are found by this
  // spelling, so a changed key would no longer reach them; Cyrillic and Latin letters are both in
  // use, as in "ПфDoc", and are not interchangeable even where they look alike. The key must not
  // be empty, because a field without a name would end the record early. The pointer owns nothing,
  // so the text has to live as long as the table, as a string literal does.
  const char *Key;
  // The text written as the field's value in the header card, where an ordinary card holds its
  // data under the same key. The store also uses this pair for the contents of the root group, and
  // there the member carries a real value instead of a caption: {"Н", "Организации"} gives the
  // group its name and {"В", "1"} its claim. Like Key, it is a plain pointer without ownership.
  const char *Caption;
};

// The organisation fields of the current generation that have a caption, in their order.
extern const std::span<const TMainCaption> MainCaptions08a;

// The fixed-key getters of the organisations catalogue: X(entry point, field key).
#define ORGS_KEY_GETTERS(X)                                                                        \
  X(FindTypeOfCard, "Тип")                                                                         \
  X(FindUNameOfCard, "ЮН")                                                                         \
  X(FindFNameOfCard, "ФФ")                                                                         \
  X(FindFName1OfCard, "ФИ")                                                                        \
  X(FindFName2OfCard, "ФО")                                                                        \
  X(FindAddressOfCard, "Адр")                                                                      \
  X(FindINNOfCard, "ИНН")                                                                          \
  X(FindKPPOfCard, "КПП")                                                                          \
  X(FindOGRNOfCard, "ОГРН")                                                                        \
  X(FindRNIPOfCard, "РНИП")                                                                        \
  X(FindRNROfCard, "РНР")                                                                          \
  X(FindOKATOOfCard, "ОКАТО")                                                                      \
  X(FindOKVEDOfCard, "ОКВЭД")                                                                      \
  X(FindFOMSOfCard, "ФОМС")                                                                        \
  X(FindPFNOfCard, "ПФН")                                                                          \
  X(FindSNILSOfCard, "ПФН")                                                                        \
  X(FindBornYMDOfCard, "ФДр")                                                                      \
  X(FindDocDovOfCard, "ФМд")                                                                       \
  X(FindFNSCodeOfCard, "ФНС")                                                                      \
  X(FindFNSNameOfCard, "ФНСн")                                                                     \
  X(FindSenderJobOfCard, "ОД")                                                                     \
  X(FindSenderNameOfCard, "ОФ")                                                                    \
  X(FindSenderName1OfCard, "ОИ")                                                                   \
  X(FindSenderName2OfCard, "ОО")                                                                   \
  X(FindSenderTelOfCard, "ОТ")                                                                     \
  X(FindBossJobOfCard, "ДД")                                                                       \
  X(FindBossNameOfCard, "ДФ")                                                                      \
  X(FindBossName1OfCard, "ДИ")                                                                     \
  X(FindBossName2OfCard, "ДО")                                                                     \
  X(FindBookJobOfCard, "БД")                                                                       \
  X(FindBookNameOfCard, "БФ")                                                                      \
  X(FindBookName1OfCard, "БИ")                                                                     \
  X(FindBookName2OfCard, "БО")                                                                     \
  X(FindRodpJobOfCard, "ПрпД")                                                                     \
  X(FindRodpName0OfCard, "ПрпФ")                                                                   \
  X(FindRodpName1OfCard, "ПрпИ")                                                                   \
  X(FindRodpName2OfCard, "ПрпО")                                                                   \
  X(FindAgentTypeOfCard, "ПТ")                                                                     \
  X(FindAgentFirmOfCard, "ПЮ")                                                                     \
  X(FindAgentJobOfCard, "ПД")                                                                      \
  X(FindAgentNameOfCard, "ПФ")                                                                     \
  X(FindAgentName1OfCard, "ПИ")                                                                    \
  X(FindAgentName2OfCard, "ПО")                                                                    \
  X(FindAgentDocOfCard, "ПМ")                                                                      \
  X(FindAgentINNforFileOfCard, "ПЪ")                                                               \
  X(FindAgentINNOfCard, "ПИНН")                                                                    \
  X(FindAgentKPPOfCard, "ПКПП")                                                                    \
  X(FindOKTMOOfCard, "ОКТМО")                                                                      \
  X(FindENVDKPPOfCard, "ЕНВДКПП")                                                                  \
  X(FindAgPFRTypeOfG, "ПфТ")                                                                       \
  X(FindAgPFRFirmOfG, "ПфЮ")                                                                       \
  X(FindAgPFRName0OfG, "ПфФ")                                                                      \
  X(FindAgPFRName1OfG, "ПфИ")                                                                      \
  X(FindAgPFRName2OfG, "ПфО")                                                                      \
  X(FindAgPFRDocOfG, "ПфDoc")                                                                      \
  X(FindAgPFRDoc1OfG, "ПфDoc1")                                                                    \
  X(FindAgPFRDoc2OfG, "ПфDoc2")                                                                    \
  X(FindAgPFRDocNOfG, "ПфDocN")                                                                    \
  X(FindAgPFRDocDOfG, "ПфDocD")                                                                    \
  X(FindAgPFRDocFOfG, "ПфDocF")                                                                    \
  X(FindOKPOOfCard, "OKPO")                                                                        \
  X(FindOKOPFOfCard, "OKOPF")                                                                      \
  X(FindOKFSOfCard, "OKFS")                                                                        \
  X(FindOKOGUOfCard, "OKOGU")                                                                      \
  X(FindOKONHOfCard, "OKONH")                                                                      \
  X(FindFSSNumOfCard, "ФсН")                                                                       \
  X(FindFSSDopOfCard, "ФсД")                                                                       \
  X(FindFSSKodOfCard, "ФсК")                                                                       \
  X(FindFSSshifr1OfCard, "Фс1")                                                                    \
  X(FindFSSshifr2OfCard, "Фс2")                                                                    \
  X(FindFSSshifr3OfCard, "Фс3")

// The numbering field of a clone: ДН followed by its numbering suffix.
std::string MainNumberKey(const std::string &Suffix);

// Takes the numbering suffix from a parameter line: the rest of the last word of the form
// -N:x or /N:x (N in either case, x not empty). An empty line clears the suffix; a line
// without such a word leaves it as it was.
void MainNumberSuffixTake(const std::string &Line, std::string &Suffix);

} // namespace orgs
