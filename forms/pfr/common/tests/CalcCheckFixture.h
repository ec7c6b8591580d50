#pragma once
// What the check tests of the earlier calculations share: a table of step cases, each over a
// fresh window of the edition that is not shown, filled so that it passes, then changed; the
// boxes the check must show, in their order, answered as the case says; the check's result and
// what must hold after it.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace pfr {

// A box's text; a listing shows its lines in a memo. Line breaks read as "\r".
inline std::string CalcListingShown(QDialog *D) {
  std::string text = BoxText(D);
  if (auto *memo = D->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain")); text.empty() && memo)
    text = QtToCp(memo->toPlainText());
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

template <class TForm> class TCalcCheckFixture : public TKitFixture {
public:
  struct TBox {
    const char *Caption, *Part;
    int Answer = mrOK; // "Вернуться" ("Исправить"); mrCancel keeps the value and goes on
  };
  struct TStepCase {
    const char *Title;
    std::function<void(TForm &)> Change;
    std::vector<TBox> Boxes;
    bool Result;
    std::function<void(TForm &)> After = {};
    // The page count set to what the window counts before the check (where the edition counts).
    bool PagesRight = true;
  };
  // What differs by edition: the host, the document, the fill that passes, the check with its
  // report, the page count (null: the count is left as filled) and the text a box shows.
  struct TEdition {
    kit::THost &Host;
    TDocValues Values;
    std::function<void(TForm &)> Fill;
    std::function<bool(TForm &)> Check;
    std::function<int(TForm &)> PageCount = {};
    std::function<std::string(QDialog *)> Shown = [](QDialog *D) { return BoxText(D); };
  };

protected:
  explicit TCalcCheckFixture(TEdition Edition) : FEdition(std::move(Edition)) { LxMsgInstall(); }

  void StepCases(const std::vector<TStepCase> &Cases) {
    const auto shown = FEdition.Shown;
    for (const TStepCase &c : Cases) {
      SCOPED_TRACE(c.Title);
      TLxIni ini;
      TDocValues values = FEdition.Values;
      TForm f(FEdition.Host, ini, values);
      FEdition.Fill(f);
      c.Change(f);
      if (c.PagesRight && FEdition.PageCount)
        TextSet(f.EditPage, StrPadLeft(StrOfInt(FEdition.PageCount(f)), '0', 3));
      for (const TBox &b : c.Boxes)
        User().In(b.Caption).Then([b, shown](QDialog *d) {
          EXPECT_NE(shown(d).find(b.Part), std::string::npos) << shown(d);
          d->done(b.Answer);
        });
      EXPECT_EQ(FEdition.Check(f), c.Result);
      EXPECT_EQ(User().Pending(), 0u);
      User().Reset();
      if (c.After)
        c.After(f);
    }
  }

private:
  TEdition FEdition;
};

} // namespace pfr
