#pragma once
// An installation with an organisation's and an entrepreneur's card and a document folder for
// a simplified tax declaration of one edition, the window run through the test program's own
// host of that edition.
#include "forms/fns/common/tests/TaxDeclFixture.h"
#include "forms/usn/common/UsnEditor.h"
#include "framework/output/EFFile.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <map>

namespace usn {

class TUsnFixture : public fns::TTaxDeclFixture {
protected:
  TUsnFixture(kit::THost &(*HostOf)(), const std::string &Folder)
      : TTaxDeclFixture(HostOf, Folder) {}

  // A legal entity whose name holds "&", "<" and a double quote, signed by its head.
  std::string Organisation() {
    return OrganisationAdd("Рога и копыта", "ООО \"Рога & <Копыта>\"", "47.11");
  }
  static TDocValues NewValues(const std::string &Ref, const std::string &Year = "2015") {
    return {"УСН за " + Year, Ref, Year, "34", "0", "20160320", "7"};
  }
  // The window's width as it opens, the least its layout asks and the screen's, the document
  // left unsaved.
  struct TOpenedWidth {
    int Width = 0, Least = 0, Screen = 0;
  };
  TOpenedWidth WidthOpened(const std::string &Year) {
    TDocValues values = NewValues(Organisation(), Year);
    TOpenedWidth w;
    User().In("FormD060").Then([&w](QDialog *D) {
      w = {D->width(), D->minimumSizeHint().width(), D->screen()->size().width()};
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(values));
    return w;
  }
  void ModuleLogExpected(const std::string &Module, const std::string &Version,
                         const std::string &Prefix, bool Lines) {
    ModuleLogCheck(Module, NewValues(CardAdd("Ромашка")), Version, Prefix, Lines);
  }
  void MainWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TD060Use use;
    MainWriteTo(use, Items);
  }
  static TFormD060 &Form(QDialog *D) { return *static_cast<TFormD060 *>(D); }
  // The caption whose label leads to the named control.
  static std::string CaptionOf(QWidget *W, const std::string &Name) {
    QWidget *control = ChildNamed(W, Name);
    for (QLabel *l : W->findChildren<QLabel *>())
      if (l->buddy() == control)
        return QtToCp(l->text());
    return "(none)";
  }
  // The gap between the bar's "Сохранить" and "Отменить", and from "Отменить" to the bar's
  // right edge (the window's layout margin included).
  static std::pair<int, int> SaveCancelGaps(QWidget *W) {
    const QRect ok = ChildNamed(W, "BitBtnOK")->geometry();
    const QRect cancel = ChildNamed(W, "BitBtnCancel")->geometry();
    const int margin = W->layout()->contentsMargins().right();
    return {cancel.left() - ok.right() - 1, W->width() - margin - cancel.right() - 1};
  }
  static std::string BoxText(QDialog *D) {
    return StrCharReplace(LabelText(D, "Label1"), '\n', '\r');
  }
  TScriptedUser::TStep Note(std::vector<std::string> &Texts, int Answer) {
    return [&Texts, Answer](QDialog *D) {
      Texts.push_back(BoxText(D));
      D->done(Answer);
    };
  }
  // The Section 3 card filled and saved.
  void CardStep(const std::vector<std::string> &Values) {
    User().In("FormRazdel3").Then([Values](QDialog *D) {
      const char *names[] = {"EditKodVid", "EditDate1", "EditDate2", "EditSumA",
                             "EditSumI",   "EditSumT",  "EditSumZ"};
      for (size_t i = 0; i < Values.size(); ++i)
        TextSet(ChildNamed(D, names[i]), Values[i]);
      ClickButton(D, "BitBtnOK");
    });
  }

  // The file that "Ф&айл" of the window D builds, line by line (none when the check stops).
  static std::vector<std::string> FileOfWindow(QDialog *D) {
    std::vector<std::string> lines;
    TScriptedUser::Get().In("FormEFFile").Then([&lines](QDialog *W) {
      auto *file = static_cast<TFormEFFile *>(W);
      ASSERT_TRUE(QTest::qWaitFor(
          [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
      file->LinesGet(lines);
      W->reject();
    });
    Click(D, "BitBtnFile");
    return lines;
  }
  static std::string LineWith(const std::vector<std::string> &Lines, const std::string &Part) {
    for (const std::string &l : Lines)
      if (l.find(Part) != std::string::npos)
        return l;
    return "(none)";
  }
  // The representative's kind above his organisation's name on the sender tab.
  // The representative's kind stands above his organisation's name, and Tab takes it first.
  static bool AgentKindAbove(QWidget *W) {
    const TWindowDump d = WindowDump(W);
    // A person representative's organisation name is disabled: Tab passes it by.
    const QWidget *name = ChildNamed(W, "EditAgentUL");
    return ChildNamed(W, "ComboBoxAgentType")->y() < name->y() &&
           d.TabNext("EditAgentDoc") == "ComboBoxAgentType" &&
           d.TabNext("ComboBoxAgentType") ==
               (name->isEnabled() ? "EditAgentUL" : "CheckBoxAgentINNKPP");
  }

  // A check case over a declaration that passes: the change, the boxes it shows (each answered
  // "Оставить так" but the last, answered LastAnswer), whether it passes and the control
  // focused afterwards (none: not looked at).
  struct TCheckCase {
    const char *Name;
    std::function<void(TFormD060 &)> Change;
    std::vector<std::string> Boxes;
    bool Passes;
    std::string Focus = {};
    int LastAnswer = mrOK;
  };
  void CheckCasesRun(const std::string &Ref, const std::vector<TCheckCase> &Cases,
                     const std::function<void(TFormD060 &)> &Base) {
    std::vector<std::string> results, outcomes;
    User().In("FormD060").Then([&](QDialog *D) {
      TFormD060 &f = Form(D);
      for (const TCheckCase &c : Cases) {
        Base(f);
        c.Change(f);
        std::string r = std::string(c.Name) + (f.CheckDeclaration() ? ": passes" : ": stops");
        if (!c.Focus.empty() && D->focusWidget())
          r += " at " + QtToCp(D->focusWidget()->objectName());
        results.push_back(r);
      }
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    std::vector<std::string> boxes, expected;
    for (const TCheckCase &c : Cases) {
      for (size_t i = 0; i < c.Boxes.size(); ++i)
        User().Then(Note(boxes, i + 1 < c.Boxes.size() ? mrCancel : c.LastAnswer));
      expected.insert(expected.end(), c.Boxes.begin(), c.Boxes.end());
      outcomes.push_back(std::string(c.Name) + (c.Passes ? ": passes" : ": stops") +
                         (c.Focus.empty() ? "" : " at " + c.Focus));
    }
    TDocValues values = NewValues(Ref);
    EXPECT_FALSE(Execute(values));
    EXPECT_EQ(results, outcomes);
    EXPECT_EQ(boxes, expected);
  }
};

} // namespace usn
