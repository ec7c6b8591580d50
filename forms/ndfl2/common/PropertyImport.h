#pragma once
// The payer's requisites from the payroll product's Property.dbf (its first live record): the
// kind of payer, the organisation's name and KPP or the person's names, the INN, the phone and
// the sender. The parameters window asks first and then puts every value into its control.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ndfl2 {

// Values by the parameters window's control names: "EditFirmName", "EditKPP",
// "EditBusymanName", "EditBusymanName1", "EditBusymanName2", "EditINN", "EditTel",
// "EditSenderJob", "EditSenderName"; Face 1 an individual, 0 an organisation.
struct TPropertyRequisites {
  int Face = 0;
  std::vector<std::pair<const char *, std::string>> Values;
};

// The requisites of Property.dbf in MainFolder; false, after the table reader's one message,
// when the file is not there. NamesApart adds the sender's and the chief accountant's names
// one field each: "EditSenderName", "EditSenderName1", "EditSenderName2", "EditBookName",
// "EditBookName1", "EditBookName2".
bool PropertyRequisitesRead(const std::string &MainFolder, TPropertyRequisites &Requisites,
                            bool NamesApart = false);

// The window's command: the question "Да"/"Нет", then the requisites through Face and Put.
// A missing table leaves every control as it was.
void PropertyImportRun(const std::string &MainFolder, const std::function<void(int)> &Face,
                       const std::function<void(const char *, const std::string &)> &Put,
                       bool NamesApart = false);

} // namespace ndfl2
