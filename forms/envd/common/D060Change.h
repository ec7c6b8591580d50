#pragma once
// The kind conversions of the imputed income tax declarations on the kit's converter frame:
// each works on the main record "Основные", leaves "~ПЕРЕРАСЧЕТ!" "1" so that the receiving
// editor recalculates, and shows its notice once the record is saved. An edition's table
// lists its pairs with these makers.
#include "forms/common/KindConverter.h"

#include <string>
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
// The cash-register deduction of Section 3 in either year's layout.
TKindStep D060KktRemove();

} // namespace envd
