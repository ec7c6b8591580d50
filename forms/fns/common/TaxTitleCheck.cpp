#include "forms/fns/common/TaxTitleCheck.h"

#include "framework/storage/LxCheck.h"

#include <QLineEdit>
#include <algorithm>

namespace fns {

TCheckTable TaxTitleCheck(const std::vector<TTaxTitleStep> &Steps) {
  TCheckTable t;
  for (const TTaxTitleStep &s : Steps) {
    TCheckRule r;
    r.Kind = s.Kind;
    r.Text = s.Text;
    r.TextOf = s.TextOf;
    r.When = s.When;
    r.Target.Pages = s.Page.empty() ? std::vector<std::string>{} : std::vector{s.Page};
    r.Target.Focus = {s.Focus.empty() ? s.Field : s.Focus};
    const std::string field = s.Field;
    // Every edit reached is trimmed, also after a finding.
    r.Before = [field](TCheckRun &Run) {
      if (qobject_cast<QLineEdit *>(Run.Control(field)))
        Run.Trim(field);
    };
    switch (s.Cond) {
    case TTaxCond::Empty:
      r.Fails = CheckEmpty(field);
      break;
    case TTaxCond::NoChoice:
      r.Fails = CheckNoSelection(field);
      break;
    case TTaxCond::Test:
      r.Fails = s.Test;
      break;
    }
    t.push_back(std::move(r));
  }
  return t;
}

TCheckTest TaxIfCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) == Code; };
}

TCheckTest TaxIfNotCode(const std::string &Combo, const std::string &Code) {
  return [Combo, Code](TCheckRun &Run) { return Run.Code(Combo) != Code; };
}

TCheckTest TaxInn10Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN10Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxInn12Fails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return INN12Check(Run.Text(Edit)) != 0; };
}

TCheckTest TaxKppFails(const std::string &Edit) {
  return [Edit](TCheckRun &Run) { return KPPCheck(Run.Text(Edit)) != 0; };
}

TCheckTest TaxCodeNotIn(const std::string &Combo, std::vector<std::string> Codes) {
  return [Combo, Codes = std::move(Codes)](TCheckRun &Run) {
    return std::find(Codes.begin(), Codes.end(), Run.Code(Combo)) == Codes.end();
  };
}

} // namespace fns
