/*
 * Runs tables of check rules against a window, looking its controls up by object name, and shows
 * each finding as it arises. All outcomes pass through Report, which clears the shared FOk flag
 * when a finding is not kept and then navigates to the field concerned. Once cleared, the flag is
 * never set again, so later areas and reports do nothing; a new check needs a new run. TCheckList
 * gathers lines over many items and turns them into one finding for the same Report.
 */
#include "forms/common/CheckRunner.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>

TCheckRun::TCheckRun(QWidget *Window, TCheckStyle Style)
    : Window(Window), Style(std::move(Style)) {}

void TCheckRun::Area(const TCheckTable &Rules) {
  if (!FOk)
    return;
  // The loop does not break when a rule ends the run: the remaining rules without a guard still
  // get their Before, so their fields are normalised, but they are no longer tested.
  for (const auto &rule : Rules)
    Step(rule);
}

void TCheckRun::Step(const TCheckRule &Rule) {
  if (Rule.When && !(FOk && Rule.When(*this)))
    return;
  // Before comes ahead of the test so that the test sees the normalised field: with CheckTrim here
  // and CheckEmpty in Fails, a field holding only blanks counts as empty.
  if (Rule.Before)
    Rule.Before(*this);
  // Checked after Before because an unguarded step gets here even in an ended run, and because
  // Before may itself report a finding.
  if (!FOk)
    return;
  if (Rule.Walk) {
    Rule.Walk(*this);
    return;
  }
  if (!Rule.Fails || !Rule.Fails(*this))
    return;
  TCheckFinding finding;
  finding.Kind = Rule.Kind;
  finding.Text = Rule.TextOf ? Rule.TextOf(*this) : Rule.Text;
  finding.Target = Rule.Target;
  finding.Caption = Rule.Caption;
  Report(finding);
}

bool TCheckRun::Report(const TCheckFinding &Finding) {
  if (!FOk)
    return false;
  // Counted before the box opens, so notices and kept warnings count as well as refusals.
  ++FShown;
  const std::string &caption = Finding.Caption.empty() ? Style.Caption : Finding.Caption;
  const std::string &close = Finding.Kind == TCheckKind::Notice ? Style.Continue : Style.Back;
  int answer = mrOK;
  if (Finding.List) {
    if (Finding.Kind == TCheckKind::Warning)
      answer = InfoSizedTextAsk(caption, Style.Back, Style.Keep, Finding.Width, Finding.Height,
                                Style.ListFont, Finding.Text);
    else
      InfoSizedTextShow(caption, close, Finding.Width, Finding.Height, Style.ListFont,
                        Finding.Text);
  } else {
    // Only box texts are wrapped, "A" becoming "\rA\r". In a list text the first character is the
    // separator, so it is passed on unchanged.
    const std::string text = Style.OuterBreaks ? "\r" + Finding.Text + "\r" : Finding.Text;
    if (Finding.Kind == TCheckKind::Warning)
      answer = MsgOKCancelTextLast(caption, Style.Back, Style.Keep, text);
    else
      MsgOKTextLast(caption, close, text);
  }
  // Only "Вернуться" stops at a warning; a box closed any other way keeps the value.
  if (Finding.Kind == TCheckKind::Notice || (Finding.Kind == TCheckKind::Warning && answer != mrOK))
    return true;
  FOk = false;
  Navigate(Finding.Target);
  return false;
}

QWidget *TCheckRun::Control(const std::string &Name) const {
  if (!Window || Name.empty())
    return nullptr;
  // findChild searches only below the window, so the window's own name is compared first.
  if (QtToCp(Window->objectName()) == Name)
    return Window;
  return Window->findChild<QWidget *>(CpToQt(Name));
}

std::string TCheckRun::Text(const std::string &Name) const {
  QWidget *control = Control(Name);
  if (auto *combo = qobject_cast<QComboBox *>(control))
    return QtToCp(combo->currentText());
  return TextOf(control);
}

int TCheckRun::Index(const std::string &Name) const {
  auto *combo = qobject_cast<QComboBox *>(Control(Name));
  // A missing control, or one that is not a combo box, also gives -1, so CheckNoSelection fails on
  // it just as on an empty selection.
  return combo ? combo->currentIndex() : -1;
}

std::string TCheckRun::Code(const std::string &Name) const {
  std::string code;
  if (auto *combo = qobject_cast<QComboBox *>(Control(Name)))
    ComboCodeGet(combo, "", code);
  return code;
}

bool TCheckRun::Checked(const std::string &Name) const {
  auto *box = qobject_cast<QCheckBox *>(Control(Name));
  return box && box->isChecked();
}

void TCheckRun::Trim(const std::string &Name) {
  QWidget *control = Control(Name);
  auto *combo = qobject_cast<QComboBox *>(control);
  if (!control || (!combo && !qobject_cast<QLineEdit *>(control)))
    return;
  // A field that is already trimmed is not written at all. A combo box that is not editable is
  // left as it is, since its text belongs to its items.
  const std::string trimmed = StrTrim(Text(Name));
  if (trimmed == Text(Name))
    return;
  // Captures locals by reference, so Quietly has to run the change before it returns and must not
  // store it.
  auto change = [&] {
    if (!combo)
      TextSet(control, trimmed);
    else if (combo->isEditable())
      combo->setEditText(CpToQt(trimmed));
  };
  Quietly ? Quietly(change) : change();
}

void TCheckRun::Navigate(const TCheckTarget &Target) {
  for (const auto &name : Target.Pages) {
    QWidget *page = Control(name);
    // Climbs from the page to the nearest tab widget, because Qt puts a page inside an inner stack
    // and not directly under the tab widget. Outer tab widgets are not touched; their pages need
    // entries of their own in Pages.
    for (QWidget *up = page ? page->parentWidget() : nullptr; up; up = up->parentWidget())
      if (auto *tabs = qobject_cast<QTabWidget *>(up)) {
        tabs->setCurrentWidget(page);
        break;
      }
  }
  if (Target.List) {
    if (Target.Line >= 0)
      Target.List->LineSelectInRange(Target.Line);
    if (ControlCanFocus(Target.List->ListBox))
      Target.List->ListBox->setFocus();
    // A list target ends here, even when its list box cannot take the focus; the names in Focus
    // are then not tried.
    return;
  }
  // Has to follow the page switch: a control on a hidden tab page is not visible and would be
  // passed over.
  for (const auto &name : Target.Focus) {
    QWidget *control = Control(name);
    if (ControlCanFocus(control)) {
      control->setFocus();
      return;
    }
  }
}

bool ControlCanFocus(const QWidget *Control) {
  return Control && Control->isVisible() && Control->isEnabled() &&
         Control->focusPolicy() != Qt::NoFocus;
}

TCheckStep CheckTrim(const std::string &Name) {
  // The name is captured by value because the rule outlives this call.
  return [Name](TCheckRun &Run) { Run.Trim(Name); };
}

TCheckTest CheckEmpty(const std::string &Name) {
  return [Name](TCheckRun &Run) { return Run.Text(Name).empty(); };
}

TCheckTest CheckNoSelection(const std::string &Name) {
  return [Name](TCheckRun &Run) { return Run.Index(Name) < 0; };
}

TCheckTarget CheckAt(const std::string &Page, const std::string &Focus) {
  TCheckTarget target;
  if (!Page.empty())
    target.Pages.push_back(Page);
  if (!Focus.empty())
    target.Focus.push_back(Focus);
  return target;
}

void TCheckList::Head(int Level, const std::string &Line) {
  // Cuts the pending headings to the levels above, padding with empty ones where a level was
  // skipped. With A, B, C pending, level 1 and X leave A, X. Level must not be negative, since the
  // cast would make it a huge size.
  FPending.resize(static_cast<size_t>(Level));
  FPending.push_back(Line);
}

void TCheckList::Flush() {
  // Written headings are emptied but keep their slots, so the positions still match the levels and
  // no heading appears twice.
  for (auto &line : FPending)
    if (!line.empty())
      FLines.push_back(std::exchange(line, std::string()));
}

namespace {

// Findings may be recorded at a later item than one already recorded (a duplicate at the
// later card): the first item is the smallest.
void FirstKeep(int &First, bool None, int At) {
  if (None || (At >= 0 && At < First))
    First = At;
}

} // namespace

void TCheckList::Error(const std::string &Line, int At) {
  Note(Line);
  // The postfix increment compares the old count, so the first error sets the item whatever it is.
  // Errors at items 5, 2 and 7 leave 2.
  FirstKeep(FirstError, Errors++ == 0, At);
}

void TCheckList::Warning(const std::string &Line, int At) {
  Note(Line);
  FirstKeep(FirstWarning, Warnings++ == 0, At);
}

void TCheckList::Note(const std::string &Line) {
  Flush();
  FLines.push_back(Line);
}

std::string TCheckList::Text(char Separator) const {
  std::string text;
  // The separator leads each line: a and b give "\ra\rb".
  for (const auto &line : FLines)
    text += Separator + line;
  return text;
}

TCheckFinding TCheckList::Finding(TCheckTarget Target) const {
  TCheckFinding finding;
  // A single error makes the whole list a refusal, however many warnings it holds; a list with
  // notes only becomes a notice and keeps line -1, which selects nothing.
  finding.Kind = Errors ? TCheckKind::Refusal : Warnings ? TCheckKind::Warning : TCheckKind::Notice;
  finding.List = true;
  finding.Text = Text();
  Target.Line = Errors ? FirstError : FirstWarning;
  finding.Target = std::move(Target);
  return finding;
}
