#pragma once
// The receipt window: the payer from the organisation's card, the payment kind or a saved
// template of payee details, the amount, the print and the document's record Main.LXB.
#include "forms/common/HostEdition.h"

#include <memory>
#include <optional>
#include <string>

namespace kit {
class THost;
}

namespace receipts09a {

// The document's record: the settings card "Основные" of Main.LXB.
std::unique_ptr<TLxBUse> RecordMake();
// The host's window hook: true when the document was saved.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

// The payer's status (field 101) for the card's type as the catalogue answered it (none: the
// status stays as it is): a person "09", an organisation "02"; a person paying one of the
// pension fund kinds of the built-in kind list "14".
std::optional<std::string> StatusOf(const std::optional<std::string> &Type, bool BuiltInKinds,
                                    int Item);
// Field 107 of a document dated YYYYMMDD: the quarter before the document's, "КВ.04.2014" for
// 20150120.
std::string PeriodOf(const std::string &Date);
// A non-empty amount with exactly two decimals, rounded half up, its sign kept.
std::string AmountRewrite(const std::string &Sum);

} // namespace receipts09a
