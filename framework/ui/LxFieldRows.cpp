/*
 * Turns tables of row descriptions into the controls, labels and info texts of a form, and carries
 * values between them and a record. Building appends one field per row with a pointer into the
 * caller's table, so the tables must outlive the fields that loading, saving, rules and checks
 * later walk. Loading fills the controls first and applies the rules last. A click on a check box
 * or radio applies the rules again, which show, enable and check the fields. Saving tests the same
 * conditions to decide what is written, kept or removed.
 */
#include "framework/ui/LxFieldRows.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

namespace {

void ColourSet(QWidget *W, QPalette::ColorRole Role, const QColor &Colour) {
  QPalette p = W->palette();
  p.setColor(Role, Colour);
  W->setPalette(p);
}

// A check's colour is the label's while it is enabled; disabled, it is greyed as every
// disabled label is.
void LabelRed(QLabel *Label, bool Red) {
  if (Label)
    LabelRedSet(Label, Red);
}

QString Latin(const char *Name) { return QString::fromLatin1(Name ? Name : ""); }

QButtonGroup *RadiosOf(const QWidget *Control) {
  return Control ? Control->findChild<QButtonGroup *>() : nullptr;
}

} // namespace

// ---- A field ----------------------------------------------------------------------------------

std::string TLxField::Key() const {
  // The suffix is read at each call, so changing KeySuffix points the suffixed rows at other
  // record fields without building them again.
  std::string key = Row->Key ? Row->Key : "";
  return Row->Flags & LxSuffixed ? key + Rows->KeySuffix : key;
}

std::string TLxField::Value(TLxBInfo &Record) const { return StrTrim(Record.FieldGet(Key(), "")); }

std::string TLxField::Text() const {
  if (auto *combo = qobject_cast<const QComboBox *>(Control))
    return combo->currentIndex() < 0 ? std::string() : QtToCp(combo->currentText());
  return TextOf(Control);
}

// Picks the first combo item equal to Text without regard to case. No match leaves nothing
// selected, which Text() then reads back as empty.
void TLxField::TextSet(const std::string &Text) const {
  if (auto *combo = qobject_cast<QComboBox *>(Control)) {
    const std::string wanted = StrToUpper(Text);
    int found = -1;
    for (int i = 0; i < combo->count() && found < 0; ++i)
      if (StrToUpper(QtToCp(combo->itemText(i))) == wanted)
        found = i;
    combo->setCurrentIndex(found);
  } else {
    ::TextSet(Control, Text);
  }
}

// Check boxes give 0, 1 or 2 for unchecked, partly checked and checked, the digits a tristate row
// stores; radios give the item's index in the row. An edit, or a group with nothing checked, gives
// -1.
int TLxField::Index() const {
  if (auto *combo = qobject_cast<const QComboBox *>(Control))
    return combo->currentIndex();
  if (auto *box = qobject_cast<const QCheckBox *>(Control))
    return box->checkState() == Qt::Checked ? 2 : box->checkState() == Qt::PartiallyChecked ? 1 : 0;
  if (QButtonGroup *radios = RadiosOf(Control))
    return radios->checkedId();
  return -1;
}

// Setting a state from code emits neither clicked nor idClicked, so the rules do not run here;
// Load applies them once after all fields. A radio number without a button leaves the choice as it
// was.
void TLxField::IndexSet(int Index) const {
  if (auto *combo = qobject_cast<QComboBox *>(Control)) {
    combo->setCurrentIndex(Index);
  } else if (auto *box = qobject_cast<QCheckBox *>(Control)) {
    box->setCheckState(Index == 2   ? Qt::Checked
                       : Index == 1 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
  } else if (QButtonGroup *radios = RadiosOf(Control)) {
    if (QAbstractButton *b = radios->button(Index))
      b->setChecked(true);
  }
}

// Asks the rule, not the widget: an edit that is switched off may be only read-only and would
// still report itself enabled.
bool TLxField::Enabled() const { return Rows->Holds(Row->Enable); }

// On an error Info shows one short word and the whole message goes to the hints; otherwise Info
// shows the message itself and the control gets back HintChecked, or else Hint. Info is used
// without a null test, so a row whose check ends here needs one; Label may be missing.
void TLxField::Shown(int32_t Code, const std::string &Message) const {
  const bool error = Code != 0;
  HintSet(Info, Message);
  StatusLineShow(Control, Message);
  HintSet(Control, error              ? Message
                   : Row->HintChecked ? Row->HintChecked
                   : Row->Hint        ? Row->Hint
                                      : "");
  Info->setText(CpToQt(error ? "Ошибка" : Message));
  LabelRed(Label, error);
  LabelRed(Info, error);
}

void TLxField::Cleared() const {
  HintSet(Control, Row->Hint ? Row->Hint : "");
  // An untested field's indicator keeps no message of an earlier check in its hint either.
  Info->clear();
  HintSet(Info, "");
  LabelRed(Label, false);
  LabelRed(Info, false);
}

// ---- Building ---------------------------------------------------------------------------------

QGridLayout *TLxFieldRows::Grid(int Host) const {
  QWidget *host = FHosts.at(size_t(Host));
  // The first row on a host creates its grid. A host that already has a layout must have a
  // QGridLayout, as the cast gives null for another kind and the callers use the result at once.
  if (!host->layout())
    return new QGridLayout(host);
  return qobject_cast<QGridLayout *>(host->layout());
}

void TLxFieldRows::Build(std::span<const TLxFieldRow> Rows,
                         std::initializer_list<QWidget *> Hosts) {
  // Each call replaces the hosts but adds to the fields, so Place counts in the hosts of the
  // latest call, while TabOrderSet compares the Host numbers of all calls together.
  FHosts.assign(Hosts.begin(), Hosts.end());
  for (const TLxFieldRow &row : Rows) {
    QWidget *host = FHosts.at(size_t(row.Host));
    QGridLayout *grid = Grid(row.Host);
    const size_t index = FFields.size();
    // Captures the index because the field is appended only at the end of this pass, after the
    // handlers are connected.
    auto check = [this, index] {
      TLxField &f = FFields[index];
      if (f.Row->Check)
        f.Row->Check(f);
    };
    QWidget *control = nullptr;
    switch (row.Kind) {
    case TLxFieldKind::Edit: {
      if (!row.Name)
        break;
      auto *edit = new QLineEdit(host);
      if (row.Keys)
        EditKeyPressSet(edit, row.Keys);
      if (row.Flags & LxUpper)
        EditUpperCaseSet(edit);
      // textChanged also fires for text set by code, so a text that Load changes is checked at
      // once, before the rules are applied.
      QObject::connect(edit, &QLineEdit::textChanged, Owner, check);
      control = edit;
      break;
    }
    case TLxFieldKind::Combo: {
      auto *combo = new QComboBox(host);
      for (const char *item : row.Items)
        combo->addItem(CpToQt(item));
      // Qt selects the first item by itself when it is added to an empty combo; without this line
      // an untouched field would be saved with that item's text.
      combo->setCurrentIndex(-1);
      if (row.Flags & LxYellow) {
        QPalette p = combo->palette();
        p.setColor(QPalette::Base, Qt::yellow);
        p.setColor(QPalette::Button, Qt::yellow);
        combo->setPalette(p);
      }
      control = combo;
      break;
    }
    case TLxFieldKind::Check:
    case TLxFieldKind::Tristate: {
      auto *box = new QCheckBox(CpToQt(row.Caption ? row.Caption : ""), host);
      box->setTristate(row.Kind == TLxFieldKind::Tristate);
      // The handler captures this and is bound to Owner, so the rows object must stay in place as
      // long as Owner lives.
      QObject::connect(box, &QCheckBox::clicked, Owner, [this] { RulesApply(); });
      control = box;
      break;
    }
    case TLxFieldKind::Radios: {
      auto *box = new QGroupBox(CpToQt(row.Caption ? row.Caption : ""), host);
      auto *radios = new QButtonGroup(box);
      auto *line = new QHBoxLayout(box);
      line->setContentsMargins(6, 2, 6, 2);
      for (size_t i = 0; i < row.Items.size(); ++i) {
        auto *radio = new QRadioButton(CpToQt(row.Items[i]), box);
        radio->setObjectName(Latin(i < row.ItemNames.size() ? row.ItemNames[i] : nullptr));
        // The item's index becomes the button's id, the number that Index returns and the record
        // stores, so reordering Items changes what stored values mean.
        radios->addButton(radio, int(i));
        line->addWidget(radio);
      }
      if (QAbstractButton *first = radios->button(0))
        first->setChecked(true);
      QObject::connect(radios, &QButtonGroup::idClicked, Owner, [this] { RulesApply(); });
      control = box;
      break;
    }
    }
    if (control) {
      control->setObjectName(Latin(row.Name));
      if (row.Hint)
        HintSet(control, row.Hint);
      // With Column 1 and Span 2 the label goes to column 0, the control to 1 and 2, the info to
      // 3; a labelled control therefore needs Column 1 or more.
      grid->addWidget(control, row.Line, row.Column, 1, row.Span);
      if (row.Flags & LxCheckOnEnter)
        QObject::connect(qApp, &QApplication::focusChanged, Owner,
                         [control, check](QWidget *, QWidget *Now) {
                           if (Now == control)
                             check();
                         });
    }
    QLabel *label = nullptr;
    if (row.Label) {
      // Check boxes and radio groups carry the caption themselves, so a label beside them stays
      // empty.
      const bool own = row.Kind == TLxFieldKind::Edit || row.Kind == TLxFieldKind::Combo;
      label = new QLabel(CpToQt(row.Caption && own ? row.Caption : ""), host);
      label->setObjectName(Latin(row.Label));
      if (control)
        label->setBuddy(control);
      if (control)
        grid->addWidget(label, row.Line, row.Column - 1);
      else
        grid->addWidget(label, row.Line, row.Column, 1, row.Span);
    }
    QLabel *info = nullptr;
    if (row.Info) {
      info = new QLabel(CpToQt(InfoText), host);
      info->setObjectName(Latin(row.Info));
      // Its column keeps one width whatever the label says, so that nothing beside it moves;
      // a longer text stands whole in the label's hint. The width follows the label's face,
      // which a window may give it after its rows are built.
      const auto fit = [info, first = InfoText, longest = InfoLongest] {
        int wide = 0;
        for (const std::string &t :
             {first, longest, std::string("Ошибок нет"), std::string("Ошибка"),
              std::string("ДД.ММ.ГГГГ"), std::string("Воскресенье")})
          wide = std::max(wide, info->fontMetrics().horizontalAdvance(CpToQt(t)));
        info->setFixedWidth(wide + 2 * info->margin() + 4);
      };
      // A fixed width: a grid gives a column of an ignored hint no room at all when it has
      // room to spare.
      info->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
      fit();
      new TLxEventHook(info, [fit](QEvent *e) {
        if (e->type() == QEvent::FontChange)
          fit();
        return false;
      });
      grid->addWidget(info, row.Line, row.Column + row.Span);
    }
    FFields.push_back({&row, this, control, label, info});
  }
}

void TLxFieldRows::Build(std::initializer_list<std::span<const TLxFieldRow>> Tables,
                         std::initializer_list<QWidget *> Hosts) {
  for (std::span<const TLxFieldRow> rows : Tables)
    Build(rows, Hosts);
}

void TLxFieldRows::Place(QWidget *Widget, int Host, int Line, int Column, int Span) {
  // Needs a Build before it, which sets the hosts. The widget joins the tab order but is no field,
  // so Load, Save and the rules pass it by.
  Grid(Host)->addWidget(Widget, Line, Column, 1, Span);
  FPlaced.push_back({Widget, Host, Line, Column});
}

// Call it after the last Build and Place, as it orders only what exists at that moment: by host,
// then line, then column.
void TLxFieldRows::TabOrderSet() {
  std::vector<TPlaced> order = FPlaced;
  for (const TLxField &f : FFields) {
    if (!f.Control)
      continue;
    if (QButtonGroup *radios = RadiosOf(f.Control))
      for (QAbstractButton *b : radios->buttons())
        order.push_back({b, f.Row->Host, f.Row->Line, f.Row->Column});
    else
      order.push_back({f.Control, f.Row->Host, f.Row->Line, f.Row->Column});
  }
  std::stable_sort(order.begin(), order.end(), [](const TPlaced &a, const TPlaced &b) {
    return std::tie(a.Host, a.Line, a.Column) < std::tie(b.Host, b.Line, b.Column);
  });
  // A caption placed between two fields takes no focus, and Qt ignores a pair with such a widget:
  // chained through it, the fields after it fell out of the order (fault mended).
  std::erase_if(order, [](const TPlaced &p) { return p.Widget->focusPolicy() == Qt::NoFocus; });
  for (size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1].Widget, order[i].Widget);
}

// ---- Finding ----------------------------------------------------------------------------------

TLxField *TLxFieldRows::Find(const std::string &Name) {
  // A row without a control name goes by its label's name; with equal names the first row wins.
  for (TLxField &f : FFields) {
    const char *own = f.Row->Name ? f.Row->Name : f.Row->Label;
    if (own && Name == own)
      return &f;
  }
  return nullptr;
}

QLineEdit *TLxFieldRows::Edit(const std::string &Name) {
  TLxField *f = Find(Name);
  return f ? qobject_cast<QLineEdit *>(f->Control) : nullptr;
}

QComboBox *TLxFieldRows::Combo(const std::string &Name) {
  TLxField *f = Find(Name);
  return f ? qobject_cast<QComboBox *>(f->Control) : nullptr;
}

QCheckBox *TLxFieldRows::Check(const std::string &Name) {
  TLxField *f = Find(Name);
  return f ? qobject_cast<QCheckBox *>(f->Control) : nullptr;
}

// ---- Load, save, rules ------------------------------------------------------------------------

void TLxFieldRows::Load(TLxBInfo &Record) {
  for (TLxField &f : FFields) {
    const TLxFieldRow &row = *f.Row;
    // A row whose condition fails keeps its former content, and Save skips it in the same way.
    if (!Holds(row.Shown))
      continue;
    if (row.Load) {
      row.Load(f, Record);
      continue;
    }
    if (!row.Key || !f.Control)
      continue;
    const std::string value = f.Value(Record);
    switch (row.Kind) {
    case TLxFieldKind::Edit:
    case TLxFieldKind::Combo:
      f.TextSet(value);
      break;
    case TLxFieldKind::Check:
      // Any stored text checks the box, "0" included; Save writes "1" or an empty value.
      f.IndexSet(value.empty() ? 0 : 2);
      break;
    case TLxFieldKind::Tristate:
      // Any other value leaves the box as it is; the value is read trimmed, as a stored " 2"
      // would otherwise be written back as what the box held (the fault this mends).
      if (value == "0" || value == "1" || value == "2")
        f.IndexSet(IntOfStr(value));
      break;
    case TLxFieldKind::Radios: {
      const int i = IntOfStr(value);
      f.IndexSet(i >= 0 && i < int(row.Items.size()) ? i : 0);
      break;
    }
    }
  }
  RulesApply();
}

void TLxFieldRows::Save(TLxBInfo &Record) { Save(Record, {}); }

// Fields named in Order are written first, the rest after them in table order: A, B, C with Order
// C, A gives C, A, B. Order holds full keys, suffix included; fields sharing a key are all taken
// at its place, and unknown keys are passed over.
void TLxFieldRows::Save(TLxBInfo &Record, const std::vector<std::string> &Order) {
  for (const TLxField &f : FFields)
    if (f.Row->Key && (f.Row->Flags & LxUnique) && Holds(f.Row->Shown))
      Record.FieldUnique(f.Key());
  std::vector<TLxField *> fields;
  for (const std::string &key : Order)
    for (TLxField &f : FFields)
      if (f.Row->Key && f.Key() == key)
        fields.push_back(&f);
  for (TLxField &f : FFields)
    if (std::find(fields.begin(), fields.end(), &f) == fields.end())
      fields.push_back(&f);
  for (TLxField *f : fields)
    FieldSave(*f, Record);
}

void TLxFieldRows::FieldSave(TLxField &f, TLxBInfo &Record) {
  const TLxFieldRow &row = *f.Row;
  if (!Holds(row.Shown) || (!row.Key && !row.Save))
    return;
  // Kept and Removed both return before the row's own saver could run; with any other setting a
  // disabled field is saved like an enabled one.
  if (!f.Enabled()) {
    if (row.Off == TLxFieldOff::Kept)
      return;
    if (row.Off == TLxFieldOff::Removed) {
      Record.FieldLimit(f.Key(), 0);
      return;
    }
  }
  if (row.Save) {
    row.Save(f, Record);
    return;
  }
  std::string value;
  switch (row.Kind) {
  case TLxFieldKind::Edit:
  case TLxFieldKind::Combo:
    value = StrTrim(f.Text());
    break;
  case TLxFieldKind::Check:
    // Checked is stored as "1" although Index gives 2; the tristate case below stores the 2
    // itself.
    value = f.Index() == 0 ? "" : "1";
    break;
  case TLxFieldKind::Tristate:
  case TLxFieldKind::Radios:
    value = StrOfInt(f.Index());
    break;
  }
  Record.FieldSet(f.Key(), value);
}

void TLxFieldRows::RulesApply() {
  for (TLxField &f : FFields) {
    const TLxFieldRow &row = *f.Row;
    // With 0 the widgets' visibility is not touched, so what was set elsewhere stays.
    if (row.Shown != 0) {
      const bool shown = Holds(row.Shown);
      for (QWidget *w :
           {static_cast<QWidget *>(f.Label), f.Control, static_cast<QWidget *>(f.Info)})
        if (w)
          w->setHidden(!shown);
    }
    if (row.Enable != 0) {
      const bool enabled = Holds(row.Enable);
      if (f.Control) {
        LxFieldEnable(f.Control, enabled);
        if (row.Flags & LxOffDisabled)
          f.Control->setEnabled(enabled);
      }
      for (QLabel *l : {(row.Flags & LxLabelKept) ? nullptr : f.Label,
                        (row.Flags & LxInfoKept) ? nullptr : f.Info})
        if (l)
          l->setEnabled(enabled);
    }
  }
  ChecksRun();
  if (OnRules)
    OnRules();
}

// A disabled field is still checked, so the check itself must clear an old message, as
// LxFieldInn12 does after asking Enabled().
void TLxFieldRows::ChecksRun() {
  for (TLxField &f : FFields)
    if (f.Row->Check && Holds(f.Row->Shown) && !(CheckedOnChangeOnly && CheckedOnChangeOnly(f)))
      f.Row->Check(f);
}

// The row must have all bits of Flags set, so 0 trims every edit.
void TLxFieldRows::Trim(unsigned Flags) {
  for (TLxField &f : FFields)
    if ((f.Row->Flags & Flags) == Flags && qobject_cast<QLineEdit *>(f.Control))
      TextTrim(f.Control);
}

// ---- Ready-made checks, hooks and enabling ---------------------------------------------------

void LxFieldLength(TLxField &Field) {
  Field.Info->setText(CpToQt(StrOfInt(int32_t(Field.Text().size()))));
}

void LxFieldWeekday(TLxField &Field) {
  Field.Info->setText(CpToQt(WeekdayNameOfDate(Field.Text(), "ДД.ММ.ГГГГ")));
}

// Shown with 0 and an empty message takes away the red and the text left from before the field was
// switched off.
void LxFieldInn12(TLxField &Field) {
  if (!Field.Enabled()) {
    Field.Shown(0, "");
    return;
  }
  const int32_t code = INN12Check(Field.Text());
  Field.Shown(code, INNCheckMessage(Field.Text(), code));
}

void LxFieldSnils(TLxField &Field) {
  if (!Field.Enabled()) {
    Field.Shown(0, "");
    return;
  }
  const int32_t code = SNILSCheck(Field.Text());
  Field.Shown(code, SNILSCheckMessage(Field.Text(), code));
}

// Fields on one line share an info label: whichever changes, the whole list is rebuilt, as "3, 5"
// for texts of 3 and 5. Rows belong together when host, line and this very check function agree;
// the last of them with an info label shows the list.
void LxFieldLengths(TLxField &Field) {
  std::string lengths;
  QLabel *info = nullptr;
  for (const TLxField &f : Field.Rows->Fields())
    if (f.Row->Check == &LxFieldLengths && f.Row->Host == Field.Row->Host &&
        f.Row->Line == Field.Row->Line) {
      lengths += (lengths.empty() ? "" : ", ") + StrOfInt(int32_t(f.Text().size()));
      if (f.Info)
        info = f.Info;
    }
  if (info)
    info->setText(CpToQt(lengths));
}

// A row with this loader needs LxFieldDateSave too, since the default save would write the date as
// shown, unconverted.
void LxFieldDateLoad(TLxField &Field, TLxBInfo &Record) {
  Field.TextSet(YMDToDateTextRaw(Field.Value(Record)));
}

void LxFieldDateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMDRaw(StrTrim(Field.Text())));
}

void LxFieldValidDateLoad(TLxField &Field, TLxBInfo &Record) {
  Field.TextSet(YMDToDateText(Field.Value(Record), ""));
}

void LxFieldValidDateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMD(StrTrim(Field.Text()), ""));
}

// Read-only keeps an edit's text open to selecting and copying, with the colour telling the state.
// A combo has no such mode, so it is disabled and coloured; disabling a group box disables its
// radios too. Control must not be null, which RulesApply tests first.
void LxFieldEnable(QWidget *Control, bool Flag) {
  if (auto *edit = qobject_cast<QLineEdit *>(Control)) {
    edit->setReadOnly(!Flag);
    EditColourSet(edit, Flag ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
  } else if (auto *combo = qobject_cast<QComboBox *>(Control)) {
    combo->setEnabled(Flag);
    const QColor colour = Flag ? QColor(Qt::yellow) : LxStandardColour(Control, QPalette::Button);
    ColourSet(combo, QPalette::Button, colour);
    ColourSet(combo, QPalette::Base, colour);
  } else {
    Control->setEnabled(Flag);
  }
}
