/*
 * Builds the declaration's window from tables of sections, rows and buttons, filtered by the
 * edition's form, and carries the values between the controls, the record and the file.
 * SectionBuild enters each line's control in FLines under its key and each presence box in
 * FPresence; the button rules, saving and the file's data all read the window through these two
 * maps. The object of taxation decides which sections are ticked, so ObjectApply runs after the
 * sections are built, after a load and at each change of the object.
 */
#include "forms/usn/common/UsnEditor.h"

#include "forms/common/Host.h"
#include "forms/usn/common/UsnFamily.h"
#include "forms/usn/common/UsnXml.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace usn {

namespace {

const std::vector<const char *> Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "210 - По месту нахождения российской организации",
    "215 - По месту нахождения правопреемника, не являющегося крупнейшим налогоплательщиком"};
// The position is the code less one: SectionBuild selects item S.Object - 1, so the order must
// stay.
const char *const Objects[] = {"1 - Доходы", "2 - Доходы, уменьшенные на величину расходов"};
const char Sign2[] =
    "2 - Индивидуальный предприниматель, не производящий выплаты и иные вознаграждения "
    "физическим лицам";

// The buttons that lead from one section to the next in the order of filling.
struct TNav {
  const char *Section, *Name, *Caption, *Tab;
  std::vector<std::string> Focus;
};
const std::vector<TNav> Navs = {
    {"21",
     "ButtonR21to212",
     "Перейт&и в Раздел 2.1.2 >",
     "TabSheetR212",
     {"EditR212s110k1", "CheckBoxR212ok"}},
    {"21",
     "ButtonR21to11",
     "Пере&йти в Раздел 1.1 >",
     "TabSheetR11",
     {"ButtonR11s020", "ComboBoxR11s010k3"}},
    {"212",
     "ButtonR212to11",
     "Пере&йти в Раздел 1.1 >",
     "TabSheetR11",
     {"ButtonR11s020", "ComboBoxR11s010k3"}},
    {"22",
     "ButtonR22to12",
     "Пере&йти в Раздел 1.2 >",
     "TabSheetR12",
     {"ButtonR12s020", "ComboBoxR12s010k3"}},
};

bool Has(unsigned Forms, TUsnForms Form) { return (Forms & Form) != 0; }

// The section's caption; with the accelerator when it belongs to the chosen object.
std::string TabCaption(const TUsnSection &S, bool Own, TUsnForms Form) {
  // The heading word is skipped by its length, so "Раздел 2.1.1" gives "2.1.1", which the 2014
  // form shows as "2.1".
  std::string number = S.Caption + std::string("Раздел ").size();
  if (Form == uf2014 && number == "2.1.1")
    number = "2.1";
  if (!Own)
    return "Раздел " + number;
  // Section 2.1.2 takes a letter as its key, because "&2.1.2" would share the digit 2 with the tab
  // of Section 2.1.1.
  return std::string(S.Code) == "212" ? "Разд&ел 2.1.2" : "Раздел &" + number;
}

} // namespace

const QColor UsnComputedColour(192, 220, 192);

void UsnGroundSet(QWidget *Field, const QColor &Colour) {
  QPalette p = Field->palette();
  // The Disabled group is left alone, so a closed field keeps its usual ground.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
    p.setColor(g, QPalette::Base, Colour);
  Field->setPalette(p);
}

// Runs one editing session and returns the result of EditCycle. Record must really be a TD060Use,
// since the static_cast does not test it, and the application object has to exist before the form
// creates its first widget.
bool UsnRun(kit::THost &Host, const TUsnEdition &Edition, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormD060 form(Host, Edition, static_cast<TD060Use &>(Record), Values);
  form.ButtonsPlaceSet(fns::DeclButtonsByFile);
  return form.EditCycle();
}

// The order of building matters: the sender and description tabs come first, as the object's list
// and the hooks attach to them; then the edition's sections; and ObjectApply last, since it needs
// the tabs and boxes of all of them.
TFormD060::TFormD060(kit::THost &HostOf, const TUsnEdition &EditionOf, TD060Use &UseOf,
                     TDocValues &ValuesOf)
    : TTaxDeclForm(HostOf, UseOf, ValuesOf, false), Edition(EditionOf) {
  HintSet(PageControl1, "Декларируемая информация");
  // A tab is known by its sheet: with scrolling tabs what PageAdd hands back for filling lies
  // inside the sheet's scroll box.
  const auto page = [this](const char *Name, const std::string &Caption) {
    QWidget *content = PageAdd(Name, Caption);
    // The sheet just added is the last one, hence count() - 1. ObjectApply and the navigation
    // buttons find their tabs through this map.
    FTabs[Name] = PageControl1->widget(PageControl1->count() - 1);
    return content;
  };
  // The tabs scroll, so the window fits a small screen with its bar.
  PagesScroll = true;
  QWidget *form =
      SenderBuild({.Program = Edition.Program,
                   .Format = Edition.Format,
                   .Knd = UsnKnd,
                   .Places = Places,
                   .PlaceDefault = "120",
                   .PlaceOrganisation = "210",
                   .FirmCaption = "Организаци&я",
                   .Wording = {{"ComboBoxReorg", "Форма реорганизации (ликвидация) (код)"}},
                   .AgentKindFirst = Edition.AgentKindFirst,
                   .UntickedRemoved = false});
  // The object of taxation below the description's fields; its full text goes to the memo.
  auto *objectRow = new QHBoxLayout;
  auto *objectLabel = new QLabel(CpToQt("Объект налогообложения"), form);
  objectRow->addWidget(objectLabel);
  ComboBoxKodObj = new QComboBox(form);
  ComboBoxKodObj->setObjectName(QStringLiteral("ComboBoxKodObj"));
  for (const char *o : Objects)
    ComboBoxKodObj->addItem(CpToQt(o));
  ComboBoxKodObj->setCurrentIndex(0);
  objectRow->addWidget(ComboBoxKodObj, 1);
  // Position 1 puts the row after the first item of the description tab, whose layout has to be a
  // QVBoxLayout for this cast.
  static_cast<QVBoxLayout *>(form->layout())->insertLayout(1, objectRow);
  QWidget::setTabOrder(ComboBoxKodObj, Sender->MemoForm);
  // Connected after the list is filled and set, so that building it does not run ObjectApply while
  // the sections' boxes and tabs are still absent.
  connect(ComboBoxKodObj, &QComboBox::currentIndexChanged, this, [this] {
    Sender->MemoForm->setPlainText(ComboBoxKodObj->currentText());
    ObjectApply();
    ModifiedSet();
  });
  PlaceOfKind = Edition.PlaceByType;
  if (Edition.PlaceByType)
    connect(Sender->Fields.Combo("ComboBoxType"), &QComboBox::currentIndexChanged, this,
            [this](int Index) {
              // While a record is being loaded the kind changes too, and the place code read from
              // the record must not be replaced by the default.
              if (Sender->Loading > 0 || Loading())
                return;
              // The second kind, index 1, gets "120", the entrepreneur's place of residence; any
              // other index gets "210", the organisation's location.
              Sender->CodeChoose("ComboBoxKodPlace", Index == 1 ? "120" : "210");
            });

  // Entering the object's list shows its full text; leaving any field of the description tab
  // clears both notes.
  new TLxEventHook(ComboBoxKodObj, [this](QEvent *E) {
    if (E->type() == QEvent::FocusIn)
      Sender->MemoForm->setPlainText(ComboBoxKodObj->currentText());
    return false;
  });
  // The search goes through all depths and includes ComboBoxKodObj, which thus has two hooks: one
  // shows its text on entering, the other clears it on leaving.
  for (QWidget *w : form->findChildren<QWidget *>())
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w))
      new TLxEventHook(w, [this](QEvent *E) {
        if (E->type() == QEvent::FocusOut)
          NotesClear();
        return false;
      });

  for (const TUsnSection &s : UsnSections())
    if (Has(s.Forms, Edition.Form))
      SectionBuild(s, page(s.Tab, TabCaption(s, false, Edition.Form)));

  // At the first showing the sender tab is current and the tabs take the focus.
  BarFinish(PageControl1);
  // The four OKTMO lists of a row keep to the width of a code, so the line captions beside the
  // sections' values keep theirs.
  for (const auto &[key, control] : FLines)
    if (auto *c = qobject_cast<QComboBox *>(control); c && c->isEditable())
      c->setMinimumContentsLength(11);
  // Building left the tabs without accelerators and the boxes unticked; this first run brings both
  // in line with the object chosen at the start.
  ObjectApply();
  // The lists of a fixed choice that no rule closes stand on yellow like those the rules open.
  for (const char *n : {"ComboBoxType", "ComboBoxPodpisant", "ComboBoxPeriod", "ComboBoxKodPlace",
                        "ComboBoxKodObj", "ComboBoxR21s102k3"})
    if (auto *c = findChild<QComboBox *>(QString::fromLatin1(n)))
      LxFieldEnable(c, true);
}

void TFormD060::OktmoFill(const std::string &Oktmo) {
  for (const char *s : {"11", "12"}) {
    static_cast<QComboBox *>(Line(std::string("R") + s + "s010k3"))->setEditText(CpToQt(Oktmo));
    OktmoMerge(s);
  }
}

// Lays a section out as a grid: the caption in column 0, the row's controls from column 1, its
// button in column 5. Section 3 is a list with a window class of its own and returns early, having
// no grid lines.
void TFormD060::SectionBuild(const TUsnSection &S, QWidget *Tab) {
  if (std::string(S.Code) == "3") {
    Section3 = std::make_unique<fns::TTaxTargetUse>(
        Tab, Host.Globals(),
        fns::TTaxTargetUseForm{.Headers = Edition.Section3Headers,
                               .HelpFile = Edition.HelpFile,
                               .DateWarnings = Edition.Section3DateWarnings,
                               .Presence = Edition.Section3Presence,
                               .CardNumbers = Edition.Section3CardNumbers,
                               .Columns = nullptr});
    Section3->OnChanged = [this] { ModifiedSet(); };
    FPresence["3"] = Section3->CheckBoxR3ok;
    return;
  }
  auto *layout = new QVBoxLayout(Tab);
  auto *top = new QHBoxLayout;
  layout->addLayout(top);
  auto *object = new QComboBox(Tab);
  object->setObjectName(QString::fromLatin1((std::string("ComboBoxObj") + S.Code).c_str()));
  for (const char *o : Objects)
    object->addItem(CpToQt(o));
  // Object 1 selects item 0 and object 2 item 1. The list just tells which object the section
  // serves and stays disabled.
  object->setCurrentIndex(S.Object - 1);
  object->setEnabled(false);
  top->addWidget(object, 1);
  auto *presence = new QCheckBox(CpToQt(Edition.Presence), Tab);
  presence->setObjectName(CpToQt("CheckBox" + S.Presence()));
  top->addWidget(presence);
  FPresence[S.Code] = presence;
  auto *panel = new QWidget(Tab);
  panel->setObjectName(CpToQt(std::string("PanelR") + S.Code));
  layout->addWidget(panel);
  layout->addStretch(1);
  // Unticking hides the lines but does not clear them, so their values are back when the box is
  // ticked again.
  connect(presence, &QCheckBox::toggled, this, [this, panel](bool On) {
    panel->setVisible(On);
    ModifiedSet();
  });
  auto *grid = new QGridLayout(panel);
  grid->setColumnStretch(0, 1);
  int line = 0;
  const auto leave = [this](QWidget *W, std::function<void()> Then = {}) {
    new TLxEventHook(W, [this, Then](QEvent *E) {
      if (E->type() == QEvent::FocusOut) {
        NotesClear();
        if (Then)
          Then();
      }
      return false;
    });
  };
  for (const TUsnRow &r : UsnRows()) {
    if (std::string(r.Section) != S.Code || !Has(r.Forms, Edition.Form))
      continue;
    auto *caption = new QLabel(CpToQt(UsnRowCaption(r, Edition.Form)), panel);
    caption->setWordWrap(true);
    grid->addWidget(caption, line, 0);
    int column = 1;
    for (const std::string &key : r.Keys) {
      const QString name = CpToQt(UsnControlName(r, key));
      QWidget *control = nullptr;
      if (r.Kind == TUsnKind::Oktmo || r.Kind == TUsnKind::Sign) {
        auto *c = new QComboBox(panel);
        c->setObjectName(name);
        if (r.Kind == TUsnKind::Oktmo) {
          c->setEditable(true);
          connect(c, &QComboBox::editTextChanged, this, [this] { ModifiedSet(); });
          const std::string section = S.Code;
          // A code typed in one line is offered in the section's other OKTMO lines as soon as the
          // field is left.
          leave(c, [this, section] { OktmoMerge(section); });
        } else {
          // Its long items are read in the memo; the list keeps the width of a line's value.
          c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
          c->setMinimumContentsLength(12);
          c->addItem(CpToQt(Edition.Sign1));
          c->addItem(CpToQt(Sign2));
          // Qt selects the first item added to an empty list; this undoes it, so that the check
          // can find that no sign was chosen.
          c->setCurrentIndex(-1);
          // Connected after the index is reset: the handler writes to MemoR21, which is made
          // further down, after all the rows.
          connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
            MemoR21->setPlainText(c->currentText());
            ModifiedSet();
          });
          // Entering the list shows the chosen entry's full text too.
          new TLxEventHook(c, [this, c](QEvent *E) {
            if (E->type() == QEvent::FocusIn)
              MemoR21->setPlainText(c->currentText());
            return false;
          });
          leave(c);
        }
        control = c;
      } else {
        auto *e = new QLineEdit(panel);
        e->setObjectName(name);
        // The default is set before textChanged is connected, so it does not mark the declaration
        // as modified.
        TextSet(e, r.Default);
        switch (r.Kind) {
        case TUsnKind::Quarter:
          EditKeyPressSet(e, EditKeyAmount);
          break;
        case TUsnKind::Rate:
          EditKeyPressSet(e, EditKeyRate);
          // On leaving, the rate is read as a number and written back, which gives every typed
          // form one notation.
          EditExitSet(e, [](QWidget *E) { TextSet(E, StrOfFloat(1, FloatOfStr(TextOf(E)))); });
          break;
        case TUsnKind::Fixed:
          e->setReadOnly(true);
          break;
        default:
          EditKeyPressSet(e, EditKeyInteger);
        }
        // The lines the buttons compute stand out from the typed ones.
        const char *formula =
            Edition.Form == uf2014 && r.Formula14 ? r.Formula14 : r.Formula;
        // A 2014 form takes Formula14 where the row has one, else the common formula; an empty
        // formula means a typed line, which keeps the plain ground.
        if (r.Kind == TUsnKind::Value && *formula)
          UsnGroundSet(e, UsnComputedColour);
        connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
        leave(e);
        control = e;
      }
      FLines[key] = control;
      // The caption's buddy is the row's first control; the later ones in the row do not replace
      // it.
      if (!caption->buddy())
        caption->setBuddy(control);
      grid->addWidget(control, line, column++);
    }
    if (*r.Button) {
      const auto &buttons = *Edition.Buttons;
      // A row may name a button that this edition's list lacks; it then gets none.
      const auto b = std::find_if(buttons.begin(), buttons.end(), [&r](const TUsnButton &B) {
        return std::string(B.Name) == r.Button;
      });
      if (b != buttons.end()) {
        QPushButton *button = LxButtonMake(panel, b->Name, b->Caption, "");
        // The click handler keeps a pointer into the edition's button list, so that list must stay
        // unchanged for as long as the form lives.
        const TUsnButton *rule = &*b;
        connect(button, &QPushButton::clicked, this, [this, rule] { ButtonClick(*rule); });
        // The fixed column leaves 1 to 4 for the values, so the buttons stand in line however many
        // controls a row has.
        grid->addWidget(button, line, 5);
      }
    }
    ++line;
  }
  if (std::string(S.Code) == "21") {
    MemoR21 = new QPlainTextEdit(panel);
    MemoR21->setObjectName(QStringLiteral("MemoR21"));
    MemoR21->setReadOnly(true);
    MemoR21->setMaximumHeight(60);
    grid->addWidget(MemoR21, line++, 0, 1, 6);
  }
  auto *navs = new QHBoxLayout;
  grid->addLayout(navs, line, 0, 1, 6);
  navs->addStretch(1);
  for (const TNav &n : Navs) {
    // A button is made when its target section belongs to this form as well; without Section
    // 2.1.2, Section 2.1 offers just the way to 1.1.
    const bool target = std::any_of(UsnSections().begin(), UsnSections().end(), [&](auto &T) {
      return std::string(T.Tab) == n.Tab && Has(T.Forms, Edition.Form);
    });
    if (std::string(n.Section) != S.Code || !target)
      continue;
    QPushButton *b = LxButtonAdd(panel, navs, n.Name, n.Caption);
    // n is captured by reference, which works because it names an entry of Navs, kept for the
    // whole run of the program, and not a copy local to the loop.
    connect(b, &QPushButton::clicked, this, [this, &n] {
      PageControl1->setCurrentWidget(FTabs[n.Tab]);
      FocusFirst(n.Focus);
    });
  }
  // The new box is unticked and toggled fires on a change alone, so the first hiding is done by
  // hand.
  panel->setVisible(false);
}

QCheckBox *TFormD060::Presence(const std::string &Section) const {
  const auto it = FPresence.find(Section);
  return it == FPresence.end() ? nullptr : it->second;
}

QPushButton *TFormD060::Button(const std::string &Name) const {
  return findChild<QPushButton *>(CpToQt(Name));
}

// The code part of the chosen entry, "1" for "1 - Доходы".
std::string TFormD060::Object() const {
  std::string code;
  ComboCodeGet(ComboBoxKodObj, "", code);
  return code;
}

void TFormD060::NotesClear() {
  // The focus may still move while the window is destroyed, after its sender.
  if (!Sender)
    return;
  Sender->MemoForm->clear();
  // The memo is made with Section 2.1 alone.
  if (MemoR21)
    MemoR21->clear();
}

TUsnValues TFormD060::LineValues() const {
  TUsnValues v;
  for (const auto &[key, control] : FLines) {
    auto *c = qobject_cast<QComboBox *>(control);
    // A list of fixed choice gives the code of its entry; the editable OKTMO lists and the line
    // edits give their text.
    if (c && !c->isEditable())
      ComboCodeGet(c, "", v[key]);
    else
      v[key] = fns::TaxDeclControlText(control);
  }
  // The ticks go in beside the lines, as "R21ok" with "1" or an empty text, so a button's rule can
  // see which sections are present.
  for (const auto &[section, box] : FPresence)
    v["R" + section + "ok"] = box->isChecked() ? "1" : "";
  return v;
}

void TFormD060::LineValuesPut(const TUsnValues &V) {
  for (const auto &[key, value] : V) {
    QWidget *control = Line(key);
    // Lists are never written back, so a rule can read a code or sign but not change it. The
    // "R..ok" entries are no lines and have no control here.
    if (!control || qobject_cast<QComboBox *>(control))
      continue;
    // A field whose text did not change is left untouched.
    if (TextOf(control) != value)
      TextSet(control, value);
  }
}

void TFormD060::ButtonClick(const TUsnButton &B) {
  // The rule works on a copy of the values, changes it and returns a notice, empty when there is
  // nothing to say. The results are put in the fields before the notice is shown.
  TUsnValues v = LineValues();
  const std::string notice = B.Rule(v);
  LineValuesPut(v);
  if (!notice.empty())
    MsgOKTextLast("Внимание!", "Продолжить", notice);
  FocusFirst(B.Focus);
}

// Makes each OKTMO code of a section selectable in all its OKTMO lists, including the one it was
// typed in. Lines absent from the form drop out at the cast. Nothing is removed, so a code later
// corrected stays on offer.
void TFormD060::OktmoMerge(const std::string &Section) {
  std::vector<QComboBox *> lists;
  for (const char *l : {"010", "030", "060", "090"})
    if (auto *c = qobject_cast<QComboBox *>(Line("R" + Section + "s" + l + "k3")))
      lists.push_back(c);
  for (QComboBox *from : lists) {
    const QString text = from->currentText();
    if (text.isEmpty())
      continue;
    for (QComboBox *to : lists)
      if (to->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        const QString kept = to->currentText();
        to->addItem(text);
        to->setEditText(kept);
      }
  }
}

void TFormD060::ObjectApply() {
  const bool income = Object() == "1";
  for (const TUsnSection &s : UsnSections()) {
    if (!Has(s.Forms, Edition.Form) || s.Object == 0)
      continue;
    QCheckBox *box = Presence(s.Code);
    // True when the section's object is the chosen one: 1 with income, or 2 with income less
    // expenses. Sections with object 0 were skipped above and keep their boxes as they are.
    const bool own = (s.Object == 1) == income;
    // Section 2.1.2 is optional under income, so the user ticks it, and it is unticked under the
    // other object. The rest have no choice: their boxes are locked and follow the object.
    if (std::string(s.Code) == "212") {
      box->setEnabled(income);
      if (!income)
        box->setChecked(false);
    } else {
      box->setEnabled(false);
      box->setChecked(own);
    }
    PageControl1->setTabText(PageControl1->indexOf(FTabs[s.Tab]),
                             CpToQt(TabCaption(s, own, Edition.Form)));
  }
}

// Fills the window between LoadingBegin and LoadingEnd, which keeps the place code handler quiet.
// A record without the object's key leaves the list as it stands.
void TFormD060::Load(TLxBase &Record) {
  LoadingBegin();
  Sender->Load(Record);
  if (Record.ItemFind(UsnObjectKey))
    ComboBoxKodObj->setCurrentIndex(
        ComboCodeFind(ComboBoxKodObj, StrTrim(Record.FieldGet(UsnObjectKey, ""))));
  LinesLoad(Record);
  // This tick is the user's own, so it comes from the record. ObjectApply below still has the last
  // word: with object 2 a stored "1" ends up unticked.
  if (QCheckBox *fee = Presence("212"))
    fee->setChecked(!StrTrim(Record.FieldGet("R212ok", "")).empty());
  Section3->Load(Record);
  // The merges need the lines already loaded, since they take the codes from the fields.
  OktmoMerge("11");
  OktmoMerge("12");
  // Called outright because the list's signal fires just when the index changes, and a record may
  // hold the object already shown.
  ObjectApply();
  // Choosing entries during the load wrote their full texts to the memos.
  NotesClear();
  LoadingEnd();
  if (Record.ItemFind(D060RecalcKey))
    Record.FieldLimit(D060RecalcKey, 0);
}

void TFormD060::LinesSave(TLxBase &Record) {
  Record.FieldSet(UsnObjectKey, Object());
  const TUsnValues v = LineValues();
  // Lines are saved whether or not their section is ticked; fixed ones are left out. The form test
  // matches the one in SectionBuild, so at() finds each key; a row without a built section would
  // make it throw.
  for (const TUsnRow &r : UsnRows())
    if (Has(r.Forms, Edition.Form) && r.Kind != TUsnKind::Fixed)
      for (const std::string &key : r.Keys)
        Record.FieldSet(key.c_str(), StrTrim(v.at(key)));
  // An unticked box is written as an empty value, which Load takes as unticked for Section 2.1.2.
  for (const auto &[section, box] : FPresence)
    if (section != "3")
      Record.FieldSet(("R" + section + "ok").c_str(), box->isChecked() ? "1" : "");
}

TUsnDecl TFormD060::Decl() const {
  TUsnDecl d;
  // Assigns the common head into the base part of d; the telephone, the lines and the Section 3
  // rows are added below.
  static_cast<fns::TTaxDeclHead &>(d) = Head();
  if (!Edition.EnvelopeTrimmed) {
    // The names, the authority document and the representative organisation as typed.
    fns::TTaxSenderValues &s = d.Sender;
    // The pointers lead into d.Sender, so the loop replaces the texts that Head put there with the
    // fields' own.
    const std::pair<std::string *, const char *> typed[] = {{&s.Name0, "EditName0"},
                                                            {&s.Name1, "EditName1"},
                                                            {&s.Name2, "EditName2"},
                                                            {&s.SignerName0, "EditPodpisantName0"},
                                                            {&s.SignerName1, "EditPodpisantName1"},
                                                            {&s.SignerName2, "EditPodpisantName2"},
                                                            {&s.AgentDoc, "EditAgentDoc"},
                                                            {&s.AgentUL, "EditAgentUL"}};
    for (const auto &[value, name] : typed)
      *value = Sender->Text(name);
  }
  d.Tel = Sender->Text("EditTel");
  d.Lines = LineValues();
  d.R3 = Section3->Rows();
  return d;
}

// The file window is given the values as they stand at this moment, gathered by Decl.
std::unique_ptr<fns::TTaxDeclFile> TFormD060::FileWindow() {
  return std::make_unique<TFormD060File>(this, Edition, Decl(), FileGuid, Host.Globals());
}

} // namespace usn
