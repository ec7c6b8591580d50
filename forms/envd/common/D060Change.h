#pragma once
// The kind conversions of the imputed income tax declarations on the kit's converter frame:
// each works on the main record "Основные", leaves "~ПЕРЕРАСЧЕТ!" "1" so that the receiving
// editor recalculates, and shows its notice once the record is saved. An edition's table
// lists its pairs with these makers.
#include "forms/common/KindConverter.h"

#include <string>
#include <utility>
#include <vector>

namespace envd {

// A pair of the family; an empty notice shows nothing.
TKindPair D060ChangePair(std::string From, std::string To, std::vector<TKindStep> Steps = {},
                         std::string Notice = {});

// The notices of the pairs.
inline constexpr char NoticeOkved[] = "\rПроверьте правильность заполнения ОКВЭД!\r";
inline constexpr char NoticeOkved2[] =
    "\rПроверьте правильность заполнения ОКВЭД!\r\rС 2017 года применяется ОКВЭД2.\r";
inline constexpr char NoticeSection3[] = "\rПроверьте правильность заполнения Раздела 3!\r";

// The rate of every Section 2 page (line 105), which the 2015 form does not have.
TKindStep D060RatesRemove();
// Every page without a rate, or with a blank one, gets "15.0": the 2015 pages taxed at 15 %.
TKindStep D060RateDefault();

// The 2013 and 2015 forms: their own page keys, the 2013 key of each 2015 one, the Section 3
// and Section 1 keys the 2015 form computes anew, and the signer's and reorganisation's keys.
extern const std::vector<std::string> PageKeys13, PageKeys15, PageOwn13, PageOwn15;
extern const std::vector<std::pair<std::string, std::string>> PageKeys13To15;
// The pages of Walk's keys read in step through the record's tabs; each page then appends, for
// each pair in order, the trimmed value of its first key under the second (a blank item where
// the page has none).
TKindStep D060PagesRename(std::vector<std::string> Walk,
                          std::vector<std::pair<std::string, std::string>> OldNew);
// Section 3 and line 010 of Section 1, which the 2015 form and the 2013 one fill otherwise.
TKindStep D060Section3Remove();
// The 2013 signer's file-name boxes become the 2015 representative's kind and box, and back.
TKindStep D060SignerTo15();
TKindStep D060SignerTo13();
// The whole change from the 2013 form to the 2015 one and back: the signer, the reorganisation
// code (the same in both lists) with the successor's numbers under the other form's keys (a
// declaration without a code, or with one neither list has, keeps none), the pages under their
// new keys, and no Section 3 or line 010 of Section 1.
std::vector<TKindStep> D060Steps13To15();
std::vector<TKindStep> D060Steps15To13();

// The 2015 declaration back to the 2013 form, in both plug-ins that know it: the notice of the
// codes to fill by hand, then the one to save before opening.
TKindPair D060Change15To13();

// The 2007-2010 forms keep each Section 2 page under its own keys, "П2_" + page + "_" + line,
// for as many pages as "П2Ч" says (one when it is absent). Every page's K1 := K1, and Section 3
// of those forms removed.
TKindStep D060SheetsK1Set(std::string K1);
TKindStep D060Section3Of10Remove();
// The 2010 declaration to the 2012 form: the taxpayer's type under its 2012 key, every page under
// the 2012 repeated keys with K1 of 2012 (a street or place name split at its last blank into
// name and abbreviation), no page count or Section 3; the notice to save before opening.
TKindPair D060Change10To12();
// The 2012 declaration cannot go back to the 2010 form.
TKindPair D060Refuse12To10();

// The 2012 and 2013 forms store the same keys: the change between them touches no value.
TKindPair D060Change13To12();

inline constexpr char NoticeNoKbk[] = "\rЗначения КБК и ОКУН не заполнены,\rтак как в декларации "
                                      "2015 года их нет.\r\rТребуется ручное заполнение!\r";
inline constexpr char NoticeSave[] =
    "\rДокумент требуется \"Сохранить\"!\rНе нажимайте \"Открыть\" "
    "без\rпредварительного сохранения!\r";
// The cash-register deduction of Section 3 in either year's layout.
TKindStep D060KktRemove();

} // namespace envd
