#pragma once
// The print of a receipt: the bank's two-part payment form, the notice that stays with the
// bank and the receipt the payer keeps, both with the same values.
#include <functional>
#include <string>

class TRtfPage;

namespace receipts09a {

// The trimmed text of a window control by its name ("EditSum").
using TKvitValue = std::function<std::string(const std::string &Control)>;

// The amount as the form prints it: whole roubles followed by "=" ("1500.00" and "1500" give
// "1500="), any other amount as typed.
std::string KvitAmount(const std::string &Sum);

// The whole document into the page's open file.
void KvitRtf(TRtfPage &Page, const TKvitValue &Value);

} // namespace receipts09a
