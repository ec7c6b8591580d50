/*
 * Builds and runs the declaration window, creating its line controls from one row table filtered
 * by the edition's form. FLines ties each line key to its control, and loading, saving,
 * calculation and export all go through it. Values travel as a map of key to text: it is read from
 * the controls, changed by the line rules and written back where it differs. Loading is bracketed
 * so that handlers can tell it from the user's edits. The sender part must be built before the
 * handlers that use it are connected, and the sections before any record is loaded.
 */
#include "forms/eskhn/common/EshnEditor.h"

#include "forms/common/Host.h"
#include "forms/eskhn/common/EshnXml.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace eskhn {

namespace {

// Each entry begins with its three-digit code. Other code here selects places by the codes "120"
// and "214", so these two have to stay in the list.
const std::vector<const char *> Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "213 - По месту учета в качестве крупнейшего налогоплательщика",
    "214 - По месту нахождения российской организации, не являющейся крупнейшим "
    "налогоплательщиком",
    "215 - По месту нахождения правопреемника, не являющегося крупнейшим налогоплательщиком",
    "216 - По месту нахождения правопреемника, являющегося крупнейшим налогоплательщиком",
    "331 - По месту осуществления деятельности иностранной организации через отделение "
    "иностранной организации"};

struct TSectionTab {
  const char *Prefix, *Tab, *Caption;
};
// The order here is the order of the tabs. The tab names are also used by the declaration check to
// point at a finding, so renaming one means changing it there too.
const TSectionTab Sections[] = {{"П1_", "TabSheetR1", "Раздел &1"},
                                {"П2_", "TabSheetR2", "Раздел &2"},
                                {"П2.1_", "TabSheetR21", "Раздел 2.&1"}};

// The calculated lines' buttons: the rule and where the focus goes afterwards (the first
// control that can take it).
struct TLineButton {
  const char *Key;
  TEshnRule Rule;
  std::vector<std::string> Focus;
};
const std::vector<TLineButton> &LineButtons() {
  using R = TEshnRule;
  static const std::vector<TLineButton> buttons = {
      {"П1_004", R::Split004, {}},
      {"П1_005", R::Split004, {}},
      {"П2_030", R::Base030, {"ButtonR2s040"}},
      {"П2_040", R::Loss040, {"EditR2s045k3", "ButtonR2s050"}},
      {"П2_050", R::Tax050, {}},
      {"П2.1_010", R::Losses010, {}},
      {"П2.1_120", R::Loss120, {}},
      {"П2.1_130", R::Carry130, {}},
  };
  return buttons;
}

// Forms is a bit mask of the editions that have the row.
bool Has(unsigned Forms, TEshnForms Form) { return (Forms & Form) != 0; }

// "П2.1_020" -> "R21s020".
std::string Stem(const std::string &Key) {
  for (const auto &[prefix, stem] : {std::pair{"П2.1_", "R21s"}, {"П1_", "R1s"}, {"П2_", "R2s"}})
    if (Key.starts_with(prefix)) {
      std::string line = Key.substr(std::string(prefix).size());
      // A year key is its amount's key with a closing "Г", which is dropped so that both share one
      // stem. Its length is measured rather than assumed to be one byte.
      if (line.ends_with("Г"))
        line.resize(line.size() - std::string("Г").size());
      return stem + line;
    }
  // A key with none of the three prefixes comes back unchanged.
  return Key;
}

using fns::TaxDeclControlText;

} // namespace

// Changes a copy of the field's own palette, so that its other colours stay as they are. Base is
// the role Qt uses for the background of text entry fields.
void EshnComputedPaint(QWidget *Field) {
  QPalette green = Field->palette();
  green.setColor(QPalette::Base, QColor(192, 220, 192));
  Field->setPalette(green);
}

void EshnSection3Column(size_t N, TLxColLiColumn &C) {
  // A click on a header sorts by it and the next click stops that; the dates start sorted, and
  // the codes sort as numbers.
  C.SortMode = TLxSortMode::AscendingOrOff;
  // Compared as integers, code 9 comes before 10; compared as texts it would come after.
  if (N == 1)
    C.ValueType = vtInteger;
}

// The name carries two decisions: its beginning makes SectionBuild create a combo box or a line
// edit, and its ending tells a year (k1) from an amount (k3). "П1_001" gives "ComboBoxR1s001k3", a
// name the check spells out as well.
std::string EshnControlName(const TEshnRow &Row) {
  const bool list = Row.Key == "П1_001" || Row.Key == "П1_003";
  return (list ? "ComboBox" : "Edit") + Stem(Row.Key) + (Row.Kind == TEshnKind::Year ? "k1" : "k3");
}

bool EshnRun(kit::THost &Host, const TEshnEdition &Edition, TLxBUse &Record, TDocValues &Values) {
  // Qt needs its application object before the first widget is created, so this comes ahead of the
  // form.
  UiAppEnsure();
  // The cast is not checked at run time: the caller must pass a record that really is a TD060Use.
  TFormD060 form(Host, Edition, static_cast<TD060Use &>(Record), Values);
  return form.EditCycle();
}

TFormD060::TFormD060(kit::THost &HostOf, const TEshnEdition &EditionOf, TD060Use &UseOf,
                     TDocValues &ValuesOf)
    : TTaxDeclForm(HostOf, UseOf, ValuesOf, false), Edition(EditionOf) {
  CardFill = Edition.CardFill;
  // The tabs scroll, so the window fits a small screen with its bar.
  PagesScroll = true;
  SenderBuild(
      {.Program = Edition.Program,
       .Format = Edition.Format,
       .Knd = EshnKnd,
       .Places = Places,
       .PlaceDefault = "214",
       .PlaceOrganisation = "",
       .FirmCaption = "Организаци&я",
       .Wording = {{.Name = "ComboBoxReorg", .Caption = "Форма реорганизации (ликвидация) (код)"}},
       .AgentKindFirst = Edition.AgentKindFirst,
       .UntickedRemoved = Edition.UntickedRemoved});
  // The user's change of the taxpayer's kind takes the place code with it, without the place's
  // own handling: the description's note stays as it was (a card's fill runs that handling).
  connect(Sender->Fields.Combo("ComboBoxType"), &QComboBox::currentIndexChanged, this,
          [this](int Index) {
            // Index 1 gives place 120 and index 0 gives 214. The Loading test keeps a place read
            // from the record from being replaced, and an index of -1, meaning no choice, is
            // ignored.
            if (!Loading() && Index >= 0)
              Quietly([&] { Sender->CodeSet("ComboBoxKodPlace", Index == 1 ? "120" : "214"); });
          });
  for (const TSectionTab &s : Sections)
    SectionBuild(s.Prefix, PageAdd(s.Tab, s.Caption));
  Section3 = std::make_unique<fns::TTaxTargetUse>(
      PageAdd("TabSheetR3", "Раздел &3"), Host.Globals(),
      fns::TTaxTargetUseForm{.Headers = Edition.Section3Headers,
                             .HelpFile = Edition.HelpFile,
                             .DateWarnings = Edition.Section3DateWarnings,
                             .Presence = Edition.Section3Presence,
                             .CardNumbers = Edition.Section3CardNumbers,
                             .Columns = Edition.Section3Columns});
  // Section 3 has its own table outside FLines, so its edits need this separate link to mark the
  // declaration as changed.
  Section3->OnChanged = [this] { ModifiedSet(); };

  BitBtnCalcAll = LxButtonMake(this, "BitBtnCalcAll", "Рассчитать все", "");
  connect(BitBtnCalcAll, &QPushButton::clicked, this, [this] { CalculateAll(); });
  BarFinish(PageControl1);
  BarAfterFile(BitBtnCalcAll);
  // The bar's buttons carry their captions alone.
  for (QPushButton *b : {BitBtnFile, BitBtnOK, BitBtnCancel})
    HintSet(b, "");
}

// Lays out one tab in the row table's order. The grid columns are the line number, the caption or
// year, the value, and the button of a calculated line.
void TFormD060::SectionBuild(const char *Prefix, QWidget *Tab) {
  auto *grid = new QGridLayout(Tab);
  int line = 0;
  for (const TEshnRow &r : EshnLineRows()) {
    // Rows the edition lacks get no control and no entry in FLines, so loading and saving pass
    // them by.
    if (!r.Key.starts_with(Prefix) || !Has(r.Forms, Edition.Form) ||
        (std::string(Prefix) == "П2_" && r.Key.starts_with("П2.1_")))
      continue;
    const QString name = CpToQt(EshnControlName(r));
    QWidget *control;
    if (name.startsWith(QStringLiteral("ComboBox"))) {
      auto *c = new QComboBox(Tab);
      c->setEditable(true);
      connect(c, &QComboBox::editTextChanged, this, [this] { ModifiedSet(); });
      control = c;
    } else {
      auto *e = new QLineEdit(Tab);
      switch (r.Kind) {
      case TEshnKind::Whole:
      case TEshnKind::Calc:
        // The integer filter and the reformatting on exit apply to Section 2 alone, and only in
        // editions with whole amounts. Lines of these kinds in the other sections take their text
        // as typed.
        if (r.Key.starts_with("П2_") && Edition.WholeAmounts) {
          EditKeyPressSet(e, EditKeyInteger);
          EditExitSet(e,
                      [](QWidget *E) { TextSet(E, StrOfFloat(0, FloatOfStr(TextTrimmedOf(E)))); });
        }
        break;
      case TEshnKind::Rate:
        EditKeyPressSet(e, EditKeyDecimal);
        EditExitSet(e, [](QWidget *E) { TextSet(E, StrOfFloat(1, FloatOfStr(TextTrimmedOf(E)))); });
        break;
      default:
        break;
      }
      // Every line's change marks the declaration, not the OKTMO lines' alone, so that typed
      // amounts are not closed away without the question (a lost-edit fault).
      connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
      control = e;
    }
    // The check finds controls by this name, so it must match what EshnControlName gives for the
    // key.
    control->setObjectName(name);
    FLines[r.Key] = control;
    if (r.Kind == TEshnKind::Year) {
      // A loss line: its year, then its amount on the same row.
      grid->addWidget(new QLabel(CpToQt(r.Line + " в том числе за:"), Tab), line, 0);
      grid->addWidget(control, line, 1);
      // Skipping the increment leaves the amount on the same grid row: the year takes column 1 and
      // the amount column 2. This relies on each year standing just before its amount in the row
      // table.
      continue;
    }
    // Amounts of Section 2.1 get no label of their own, since the year before them has already
    // labelled the row.
    if (r.Kind != TEshnKind::Amount || !r.Key.starts_with("П2.1_"))
      grid->addWidget(new QLabel(CpToQt(r.Line), Tab), line, 0);
    if (const std::string text = EshnLineCaption(r.Key, Edition.Form); !text.empty()) {
      auto *caption = new QLabel(CpToQt(text), Tab);
      caption->setObjectName(CpToQt("Label" + Stem(r.Key)));
      caption->setWordWrap(true);
      grid->addWidget(caption, line, 1);
    }
    grid->addWidget(control, line, 2);
    const auto b = std::find_if(LineButtons().begin(), LineButtons().end(),
                                [&r](const TLineButton &B) { return r.Key == B.Key; });
    if (b != LineButtons().end()) {
      const std::string buttonName = "Button" + Stem(r.Key);
      QPushButton *button = LxButtonMake(Tab, buttonName.c_str(), r.Line, "");
      // The iterator is captured by value and stays valid because the button table is never
      // changed.
      connect(button, &QPushButton::clicked, this, [this, b] { RuleClick(b->Rule, b->Focus); });
      grid->addWidget(button, line, 3);
      EshnComputedPaint(control);
    }
    ++line;
  }
  // Spare height goes to the empty row below the last line, which keeps the lines together at the
  // top.
  grid->setRowStretch(line, 1);
  grid->setColumnStretch(1, 1);
}

// Gives the texts as they stand in the controls, without trimming; LinesSave trims them on the way
// to the record.
TEshnValues TFormD060::LineValues() const {
  TEshnValues v;
  for (const auto &[key, control] : FLines)
    v[key] = TaxDeclControlText(control);
  return v;
}

void TFormD060::LineValuesPut(const TEshnValues &V) {
  for (const auto &[key, value] : V) {
    QWidget *control = Line(key);
    // Keys without a control are skipped, as a rule may yield lines this edition does not show.
    // Equal values are not rewritten, which avoids needless change signals.
    if (!control || TaxDeclControlText(control) == value)
      continue;
    if (auto *c = qobject_cast<QComboBox *>(control))
      c->setEditText(CpToQt(value));
    else
      TextSet(control, value);
  }
}

void TFormD060::RuleClick(TEshnRule Rule, const std::vector<std::string> &Focus) {
  TEshnValues v = LineValues();
  // This is the overload that applies one rule to the map, not the one that opens the window. The
  // controls change only afterwards, in LineValuesPut.
  EshnRun(Rule, v, Edition.Form);
  LineValuesPut(v);
  FocusFirst(Focus);
}

void TFormD060::CalculateAll() {
  // All rules work on one snapshot, so a later rule can use an earlier one's result before
  // anything is shown.
  TEshnValues v = LineValues();
  EshnRunAll(v, Edition.Form);
  LineValuesPut(v);
}

// Reads the kind from the organisation card as text and turns it into a number; the text stays
// empty if the host has no card module.
int EshnCardKind(kit::THost &Host, const kit::TOrgChoice &Firm) {
  std::string type;
  if (TDllOrgs08a *orgs = Host.Orgs08a())
    orgs->FindTypeOfCard(Firm.Ref(), type);
  return IntOfStr(type);
}

void TFormD060::OktmoFill(const std::string &Oktmo) {
  // Every fill from the card sets the place by the card's kind, whether the kind changed or not,
  // through the place's own handling even where the place already stood on that code.
  if (const int kind = EshnCardKind(Host, Sender->Firm); kind == 0 || kind == 1)
    Sender->CodeChoose("ComboBoxKodPlace", kind == 0 ? "214" : "120");
  // The OKTMO code is filled in for every kind of card, including those that leave the place code
  // alone.
  OktmoPut(Oktmo);
}

void TFormD060::OktmoPut(const std::string &Oktmo) {
  auto *l001 = static_cast<QComboBox *>(Line("П1_001"));
  auto *l003 = static_cast<QComboBox *>(Line("П1_003"));
  // The card's code and line 001 as they stand: the load and the check trim them.
  const QString oktmo = CpToQt(Oktmo);
  if (l001->currentText().isEmpty()) {
    l001->setEditText(oktmo);
    l003->setEditText(QString());
  } else {
    l003->setEditText(l001->currentText() == oktmo ? QString() : oktmo);
  }
}

void TFormD060::Load(TLxBase &Record) {
  LoadingBegin();
  Sender->Load(Record);
  TEshnValues v;
  // The control's present text is passed along as the fallback for each line.
  for (const auto &[key, control] : FLines)
    v[key] = StrTrim(Record.FieldGet(key.c_str(), TaxDeclControlText(control)));
  // The rate is read again with its own default, replacing what the loop put under that key.
  if (Edition.HasRate())
    v[EshnRateKey] = StrTrim(Record.FieldGet(EshnRateKey, EshnRateDefault));
  LineValuesPut(v);
  Section3->Load(Record);
  Sender->MemoForm->clear();
  // A conversion asks for every calculated line anew; the flag leaves with the next save.
  if (Record.ItemFind(D060RecalcKey)) {
    Record.FieldLimit(D060RecalcKey, 0);
    // Must come after LineValuesPut, because the calculation takes its input from the controls,
    // and before LoadingEnd, so that it still counts as part of the load.
    CalculateAll();
  }
  LoadingEnd();
}

// Writes the lines that have controls in this edition; other fields of the record are not touched
// here.
void TFormD060::LinesSave(TLxBase &Record) {
  for (const auto &[key, value] : LineValues())
    Record.FieldSet(key.c_str(), StrTrim(value));
}

// Collects the declaration from the window rather than from the record, so edits not yet saved are
// included.
TEshnDecl TFormD060::Decl() const {
  TEshnDecl d;
  static_cast<fns::TTaxDeclHead &>(d) = Head();
  d.Lines = LineValues();
  // The tick travels among the lines as "1" or an empty text, under a key that has no entry in
  // FLines.
  d.Lines[EshnSection3Presence] = Section3->CheckBoxR3ok->isChecked() ? "1" : "";
  d.R3 = Section3->Rows();
  return d;
}

// The declaration is collected at the moment this window is created, so it holds the values shown
// at that time.
std::unique_ptr<fns::TTaxDeclFile> TFormD060::FileWindow() {
  return std::make_unique<TFormD060File>(this, Edition, Decl(), FileGuid, Host.Globals());
}

} // namespace eskhn
