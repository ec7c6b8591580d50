#pragma once
// The sender tab's fields that its rules close, as a window opens on a new document: where Tab
// goes from the fields before them and which of them are disabled.
#include "forms/common/Host.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/fns/common/tests/DeclScrollStops.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowDump.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fns {

struct TSenderClosed {
  std::vector<std::string> After; // the field Tab lands on from each of the fields asked
  std::string Off;                // the fields asked that are disabled, in the order asked
  bool operator==(const TSenderClosed &) const = default;
};
inline std::ostream &operator<<(std::ostream &S, const TSenderClosed &C) {
  for (const std::string &a : C.After)
    S << a << " ";
  return S << "| " << C.Off;
}

// The window Window that Host opens on Values, left through Leave (which clears its changed
// mark and cancels): Tab from each of Before, and the disabled ones among Names.
inline TSenderClosed SenderClosed(kit::THost &Host, TDocValues Values, const char *Window,
                                  const std::vector<std::string> &Before,
                                  const std::vector<std::string> &Names,
                                  const std::function<void(QDialog *)> &Leave) {
  TSenderClosed seen;
  TScriptedUser::Get().In(Window).Then([&](QDialog *D) {
    const TWindowDump dump = WindowDump(D);
    for (const std::string &b : Before)
      seen.After.push_back(dump.TabNext(b));
    for (const std::string &n : Names)
      if (QWidget *w = ChildNamed(D, n); w && !w->isEnabled())
        seen.Off += (seen.Off.empty() ? "" : " ") + n;
    Leave(D);
  });
  EXPECT_FALSE(Host.Execute(Values));
  return seen;
}

// What a window of the current sender tabs shows opened on an organisation signed by its head,
// on an entrepreneur whose person representative names the file and on an entrepreneur signing
// himself: the fields the kind, the reorganisation, the signer and the representative close are
// disabled, out of Tab's order (a disabled field stands nowhere in it).
struct TSenderCase {
  const char *Card;
  TSenderClosed Expected;
};
inline const TSenderCase SenderOrganisation = {
    "organisation",
    {{"EditNameUL", "EditINN", "ComboBoxPodpisant"},
     "EditName0 EditName1 EditName2 EditReorgINN EditReorgKPP EditAgentDoc EditAgentUL "
     "EditAgentINN EditAgentKPP"}};
inline const TSenderCase SenderEntrepreneurAgent = {
    "entrepreneur",
    {{"EditName0", "", ""},
     "EditNameUL EditKPP EditReorgINN EditReorgKPP EditAgentUL EditAgentKPP"}};
inline const TSenderCase SenderEntrepreneurSelf = {
    "person",
    {{"EditName0", "", ""},
     "EditNameUL EditKPP EditReorgINN EditReorgKPP EditPodpisantName0 EditAgentDoc EditAgentUL "
     "EditAgentINN EditAgentKPP"}};

// Each case's window opened on each of Cards. Values readies the host's globals and gives the
// declaration's values for the card named.
inline void DeclSenderClosedExpect(
    const std::vector<TDeclYear> &Cases, const std::vector<TSenderCase> &Cards,
    const std::function<TDocValues(kit::THost &Host, const char *Year, const std::string &Card)>
        &Values) {
  const std::vector<std::string> before = {"ComboBoxType", "EditNameUL", "ComboBoxReorg"};
  const std::vector<std::string> names = {
      "EditNameUL",   "EditName0",    "EditName1",    "EditName2",
      "EditKPP",      "EditReorgINN", "EditReorgKPP", "EditPodpisantName0",
      "EditAgentDoc", "EditAgentUL",  "EditAgentINN", "EditAgentKPP"};
  const auto leave = [](QDialog *D) {
    static_cast<TTaxDeclEdit *>(D)->Modified = false;
    ClickButton(D, "BitBtnCancel");
  };
  for (const TDeclYear &c : Cases)
    for (const TSenderCase &card : Cards)
      EXPECT_EQ(SenderClosed(c.Host(), Values(c.Host(), c.Year, card.Card), "FormD060", before,
                             names, leave),
                card.Expected)
          << c.Year << " " << card.Card;
}

} // namespace fns
