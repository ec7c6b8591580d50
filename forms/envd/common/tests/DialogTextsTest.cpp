// The line dialogs of the 2017 and 2018 forms read whole at the size they open in: every
// caption, head and button text is shown in full, none cut to "К...".
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/common/KktItem.h"
#include "forms/envd/common/Small.h"
#include "forms/envd/common/Stranica.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace envd {
namespace {

// The texts of Dialog's labels and buttons that do not fit their place, each followed by "|".
std::string CutTexts(QDialog *Dialog) {
  std::string cut;
  for (QLabel *l : Dialog->findChildren<QLabel *>()) {
    if (!l->isVisible() || l->text().isEmpty())
      continue;
    const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                    : l->sizeHint().width() <= l->width();
    if (!fits)
      cut += QtToCp(l->text()) + "|";
  }
  for (QPushButton *b : Dialog->findChildren<QPushButton *>()) {
    if (!b->isVisible() || b->text().isEmpty())
      continue;
    QString shown = b->text();
    shown.remove(QLatin1Char('&'));
    if (b->fontMetrics().horizontalAdvance(shown) > b->contentsRect().width())
      cut += QtToCp(b->text()) + "|";
  }
  return cut;
}

TEST(LineDialogs, ReadWholeAtTheirOpeningSize) {
  LxMsgInstall();
  TScriptedUser &user = TScriptedUser::Get();
  user.Reset();
  std::map<std::string, std::string> cut;
  const auto look = [&](const char *Name) {
    user.In(Name).Then([&cut, Name](QDialog *D) {
      cut[Name] = CutTexts(D);
      D->reject();
    });
  };
  {
    TFormStranica page(nullptr, imputeddecl17a::Declaration.Page);
    TPage p{};
    p[pvCode] = "19";
    page.PageSet(p);
    look("FormStranica");
    page.Execute();
  }
  {
    TFormSmall line(nullptr);
    look("FormSmall");
    line.Execute();
  }
  for (bool section4 : {false, true}) {
    TFormKKTitem kkt(nullptr, section4);
    look("FormKKTitem");
    if (section4)
      kkt.Execute("1000", "0");
    else
      kkt.Execute();
    cut[section4 ? "FormKKTitem 2018" : "FormKKTitem 2017"] = cut["FormKKTitem"];
  }
  cut.erase("FormKKTitem");
  EXPECT_EQ(user.Pending(), 0u);
  EXPECT_EQ(cut, (std::map<std::string, std::string>{{"FormKKTitem 2017", ""},
                                                     {"FormKKTitem 2018", ""},
                                                     {"FormSmall", ""},
                                                     {"FormStranica", ""}}));
  user.Reset();
}

} // namespace
} // namespace envd
