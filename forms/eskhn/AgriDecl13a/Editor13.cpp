#include "forms/eskhn/AgriDecl13a/Editor13.h"

#include "forms/common/Host.h"
#include "forms/eskhn/common/EshnEditor.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxForm.h"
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

namespace agridecl13a {

namespace {

using eskhn::TEshnRule;

// Positions matter here: OktmoFill chooses 1 or 0 by the kind of taxpayer, and the check takes
// every position but 0 for an organisation's place.
const std::vector<const char *> Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "210 - По месту нахождения российской организации",
    "213 - По месту учета в качестве крупнейшего налогоплательщика",
    "331 - По месту осуществления деятельности иностранной организации через отделение "
    "иностранной организации"};
// Both order and wording are data: LineValues hands on the position, Decl the whole text.
const char *const Budget[] = {
    "182 1 05 03010 01 1000 110 - Единый сельскохозяйственный налог (с 01.01.2011)",
    "182 1 05 03020 01 1000 110 - Единый сельскохозяйственный налог (с 01.01.2011) за периоды "
    "до 01.01.2011",
    "182 1 05 03000 01 1000 110 - Единый сельскохозяйственный налог"};

// A line of a section tab: its key, caption and button with its rule.
struct TLine13 {
  // The key ends in the three digits of the line number, which the tab shows beside the caption.
  const char *Key, *Caption;
  // Null makes a line without a button, typed by hand, and its Rule is then not read.
  const char *Button = nullptr;
  TEshnRule Rule = TEshnRule::Split004;
};
const std::vector<TLine13> Lines1 = {
    {"П1_003", "Сумма авансового платежа по единому сельскохозяйственному налогу, "
               "исчисленная к уплате по итогам отчетного периода"},
    {"П1_004",
     "Сумма единого сельскохозяйственного налога, подлежащая уплате по итогам налогового "
     "периода (стр.050 Разд.2 - стр.003, если стр.050 Разд.2 > стр.003)",
     "Button004", TEshnRule::Split004},
    {"П1_005",
     "Сумма единого сельскохозяйственного налога к уменьшению за налоговый период "
     "(стр.003 - стр.050 Разд.2, если стр.050 Разд.2 < стр.003)",
     "Button005", TEshnRule::Split004},
};
// By the captions, income of 5000 and expenses of 4000 give a base of 1000; with an earlier loss
// of 200 the tax is (1000 - 200) * 6 / 100 = 48.
const std::vector<TLine13> Lines2 = {
    {"П2_010", "Сумма доходов на налоговый период, учитываемых при определении налоговой "
               "базы по единому сельскохозяйственному налогу"},
    {"П2_020", "Сумма расходов на налоговый период, учитываемых при определении налоговой "
               "базы по единому сельскохозяйственному налогу"},
    {"П2_030",
     "Налоговая база по единому сельскохозяйственному налогу за налоговый период "
     "(стр.010 - стр.020, если стр.010 > стр.020)",
     "Button2_030", TEshnRule::Base030},
    {"П2_040", "Сумма убытка, полученного в предыдущем (предыдущих) налоговом (налоговых) "
               "периоде (периодах), уменьшающая налоговую базу за налоговый период"},
    {"П2_050",
     "Сумма единого сельскохозяйственного налога, исчисленного за налоговый период "
     "((стр.030 - стр.040) * 6 / 100)",
     "Button2_050", TEshnRule::Tax050},
};
// Kept apart from Lines120 because the first ten loss years stand between them, on the tab and in
// the record.
const TLine13 Line010 = {"П2.1_010",
                         "Сумма убытков, полученных по итогам предыдущих периодов, которые "
                         "не были перенесены на начало истекшего налогового периода, - всего "
                         "(сумма строк 020 - 110)",
                         "Button010", TEshnRule::Losses010};
const TLine13 Lines120[] = {
    {"П2.1_120",
     "Сумма убытка за истекший налоговый период (стр.020 Разд.2 - стр.010 Разд.2, если "
     "стр.010 Разд.2 < стр.020 Разд.2)",
     "Button120", TEshnRule::Loss120},
    {"П2.1_130",
     "Сумма убытков на начало следующего налогового периода, которые налогоплательщик "
     "вправе перенести на будущие налоговые периоды, всего: (стр.010 - стр.040 Разд.2 + "
     "стр.120)",
     "Button130", TEshnRule::Carry130}};

// The lines as the record takes them: Sections 1 and 2, the amounts of Section 2.1 in line
// order, then its twenty years.
const std::vector<std::string> &SaveOrder() {
  // Built once, on the first call: 53 keys, of which 33 are codes and amounts and 20 are years.
  // Moving a row in the tables above moves its key here as well.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"П1_001", "П1_002"};
    const auto add = [&k](const std::vector<TLine13> &Rows) {
      for (const TLine13 &l : Rows)
        k.push_back(l.Key);
    };
    add(Lines1);
    add(Lines2);
    k.push_back(Line010.Key);
    const std::vector<std::string> in = eskhn::EshnLossKeys(20), out = eskhn::EshnLossKeys(140);
    k.insert(k.end(), in.begin(), in.end());
    for (const TLine13 &l : Lines120)
      k.push_back(l.Key);
    k.insert(k.end(), out.begin(), out.end());
    // The years follow all the amounts, so a loss's year and its amount are not neighbours in the
    // record.
    for (const std::vector<std::string> *losses : {&in, &out})
      for (const std::string &loss : *losses)
        k.push_back(eskhn::EshnYearKey(loss));
    return k;
  }();
  return keys;
}

// The fields whose leaving clears both hint memos.
const char *const MemoClearers[] = {
    "EditApp", "EditFormatVer",    "EditKND",        "EditDate",    "EditYear",
    "EditNum", "ComboBoxKodPlace", "ComboBoxPeriod", "ComboBox001", "ComboBox002"};

} // namespace

std::string ControlName13(const std::string &Key) {
  const size_t prefix = std::string("П1_").size();
  if (Key.starts_with("П1_"))
    return (Key == "П1_001" || Key == "П1_002" ? "ComboBox" : "Edit") + Key.substr(prefix);
  if (Key.starts_with("П2_"))
    return "Edit2_" + Key.substr(prefix);
  // Whatever reaches this point is taken for a Section 2.1 key; one shorter than that prefix makes
  // substr throw.
  const std::string line = Key.substr(std::string("П2.1_").size(), 3);
  return (Key.ends_with("Г") ? "EditYear" : "Edit") + line;
}

// The application object must exist before the first widget, hence the call ahead of the form. The
// cast is unchecked: Record has to be a TD060Use.
bool Run13(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormD060 form(Host, static_cast<TD060Use &>(Record), Values);
  return form.EditCycle();
}

TFormD060::TFormD060(kit::THost &HostOf, TD060Use &UseOf, TDocValues &ValuesOf)
    : TTaxDeclForm(HostOf, UseOf, ValuesOf, true) {
  CardFill = fns::TTaxDeclFill::First;
  PagesScroll = true;
  // Creates the sender part first, since the last step of this constructor already needs its memo.
  SenderBuild({.Program = eskhn::EshnProgram13,
               .Format = eskhn::EshnFormat13,
               .Knd = eskhn::EshnKnd,
               .Places = Places,
               .PlaceDefault = "",
               .PlaceOrganisation = "",
               .FirmCaption = "",
               .Wording = {},
               .AgentKindFirst = false,
               .UntickedRemoved = false});
  QWidget *r1 = PageAdd("TabSheetR1", "Раздел &1");
  QWidget *r2 = PageAdd("TabSheetR2", "Раздел &2");
  QWidget *r21 = PageAdd("TabSheetR21", "Раздел 2.1 (&3)");

  const auto label = [](QWidget *Tab, const std::string &Caption) {
    auto *l = new QLabel(CpToQt(Caption), Tab);
    l->setWordWrap(true);
    return l;
  };
  // An amount field: the user's changes and the buttons' mark the declaration, the load's not,
  // so that typed amounts are not closed away without the question (a lost-edit fault).
  const auto edit = [this](QWidget *Tab, const std::string &Key) {
    auto *e = new QLineEdit(Tab);
    e->setObjectName(CpToQt(ControlName13(Key)));
    connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
    // One control per key: a second field under the same key would push the first out of
    // LineValues.
    FLines[Key] = e;
    return e;
  };
  // The grid's columns: the line's number, its caption, the field (a loss year's year, the word
  // "год" and its amount) and the line's button.
  const auto number = [&label](QWidget *Tab, QGridLayout *G, const std::string &Key, int Row) {
    G->addWidget(label(Tab, Key.substr(Key.size() - 3)), Row, 0);
  };
  // Row comes back pointing past the last line, ready for the next block. The field spans columns
  // 2 to 4, which a loss year divides among its year, the word and the amount.
  const auto lines = [&](QWidget *Tab, QGridLayout *G, const std::vector<TLine13> &Rows, int &Row) {
    for (const TLine13 &l : Rows) {
      number(Tab, G, l.Key, Row);
      G->addWidget(label(Tab, l.Caption), Row, 1);
      G->addWidget(edit(Tab, l.Key), Row, 2, 1, 3);
      if (l.Button) {
        // The button shows the line number. In "П1_004" the third byte is "_" and the number
        // starts at 3; in "П2.1_010" it is a dot and the number starts at 5. This counts "П" as
        // one byte.
        QPushButton *b =
            LxButtonMake(Tab, l.Button, std::string(l.Key).substr(l.Key[2] == '_' ? 3 : 5), "");
        // The rule is copied into the handler because the row may belong to a temporary list, as
        // with Line010 below, that is gone before any click.
        connect(b, &QPushButton::clicked, this, [this, rule = l.Rule] { RuleClick(rule); });
        G->addWidget(b, Row, 5);
        // Finds the field just placed in column 2, so it has to follow that addWidget. Only lines
        // with a button are painted as computed.
        eskhn::EshnComputedPaint(G->itemAtPosition(Row, 2)->widget());
      }
      ++Row;
    }
  };
  // Ten loss years: the year, the word "год" and the amount.
  const auto losses = [&](QWidget *Tab, QGridLayout *G, int First, int &Row) {
    G->addWidget(label(Tab, "в том числе за:"), Row++, 1);
    for (const std::string &k : eskhn::EshnLossKeys(First)) {
      number(Tab, G, k, Row);
      // The year is created before the amount, and Qt's default Tab order follows creation.
      G->addWidget(edit(Tab, eskhn::EshnYearKey(k)), Row, 2);
      G->addWidget(label(Tab, "год"), Row, 3);
      G->addWidget(edit(Tab, k), Row, 4);
      ++Row;
    }
  };

  auto [l1, g1] =
      SectionGrid(r1, "Раздел 1. Сумма единого сельскохозяйственного налога, подлежащая "
                      "уплате в бюджет, по данным налогоплательщика");
  ComboBox001 = new QComboBox(r1);
  ComboBox001->setObjectName(QStringLiteral("ComboBox001"));
  for (const char *b : Budget)
    ComboBox001->addItem(CpToQt(b));
  // Set before the handler below is connected, so the starting choice neither marks the
  // declaration nor fills the memo.
  ComboBox001->setCurrentIndex(0);
  // A sample OKATO code would be refused by the check: the list starts empty.
  ComboBox002 = new QComboBox(r1);
  ComboBox002->setObjectName(QStringLiteral("ComboBox002"));
  ComboBox002->setEditable(true);
  // The two lists are not made by the edit helper, so they are registered by hand.
  FLines["П1_001"] = ComboBox001;
  FLines["П1_002"] = ComboBox002;
  number(r1, g1, "П1_001", 0);
  g1->addWidget(label(r1, "Код бюджетной классификации"), 0, 1);
  g1->addWidget(ComboBox001, 0, 2, 1, 3);
  number(r1, g1, "П1_002", 1);
  g1->addWidget(label(r1, "Код по ОКАТО / ОКТМО (с 01.01.2014)"), 1, 1);
  g1->addWidget(ComboBox002, 1, 2, 1, 3);
  int row = 2;
  lines(r1, g1, Lines1, row);
  g1->setColumnStretch(1, 1);
  Memo1 = new QPlainTextEdit(r1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  l1->addWidget(Memo1, 1);
  connect(ComboBox001, &QComboBox::currentIndexChanged, this, [this] {
    Memo1->setPlainText(ComboBox001->currentText());
    ModifiedSet();
  });
  // Entering the budget code shows its full text.
  fns::TaxMemoShownOnEntering(ComboBox001, Memo1, [this] { return Loading(); });
  connect(ComboBox002, &QComboBox::editTextChanged, this, [this] { ModifiedSet(); });

  auto [l2, g2] = SectionGrid(r2, "Раздел 2. Расчет единого сельскохозяйственного налога");
  row = 0;
  lines(r2, g2, Lines2, row);
  g2->setColumnStretch(1, 1);
  l2->addStretch(1);

  auto [l21, g21] =
      SectionGrid(r21, "Раздел 2.1. Расчет суммы убытка, уменьшающей налоговую базу по "
                       "единому сельскохозяйственному налогу за налогоаый период");
  row = 0;
  lines(r21, g21, {Line010}, row);
  losses(r21, g21, 20, row);
  lines(r21, g21, {Lines120[0], Lines120[1]}, row);
  losses(r21, g21, 140, row);
  g21->setColumnStretch(1, 1);
  l21->addStretch(1);

  PrintButtonAdd();
  ButtonAll = LxButtonMake(this, "ButtonAll", "Рассчитать все", "");
  // No rule given means all of them.
  connect(ButtonAll, &QPushButton::clicked, this, [this] { RuleClick(std::nullopt); });
  BarFinish(PageControl1);
  BarAfterFile(ButtonAll);
  // Both memos must exist by now, and so must the fields listed in MemoClearers.
  fns::TaxMemosClearedOnLeaving(this, MemoClearers, {Memo1, Sender->MemoForm});
}

void TFormD060::OktmoFill(const std::string &Oktmo) {
  // The place once more by the card's kind, also when the kind did not change.
  if (const int kind = eskhn::EshnCardKind(Host, Sender->Firm); kind == 0 || kind == 1)
    Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(kind == 0 ? 1 : 0);
  ComboBox002->setEditText(CpToQt(Oktmo));
}

eskhn::TEshnValues TFormD060::LineValues() const {
  eskhn::TEshnValues v;
  for (const auto &[key, control] : FLines)
    v[key] = fns::TaxDeclControlText(control);
  // Has to follow the loop, which has just stored the control's text under this key. With nothing
  // chosen the position is -1.
  v["П1_001"] = StrOfInt(ComboBox001->currentIndex());
  return v;
}

// The rules work on a copy of what the window shows now, typed but unsaved amounts included; the
// fields change only in EditsPut, once the calculation is over.
void TFormD060::RuleClick(std::optional<TEshnRule> Rule) {
  eskhn::TEshnValues v = LineValues();
  if (Rule)
    eskhn::EshnRun(*Rule, v, eskhn::ef2013);
  else
    eskhn::EshnRunAll(v, eskhn::ef2013);
  EditsPut(v);
}

void TFormD060::LinesSave(TLxBase &Record) { PositionsSave(Record, SaveOrder()); }

void TFormD060::Load(TLxBase &Record) {
  Quietly([&] {
    Sender->Load(Record);
    LinesLoad(Record);
    // Without a stored OKATO code line 002 keeps the card's, trimmed.
    if (!Record.ItemFind("П1_002"))
      ComboBox002->setEditText(CpToQt(StrTrim(QtToCp(ComboBox002->currentText()))));
  });
  Sender->Fields.RulesApply();
  Memo1->clear();
  Sender->MemoForm->clear();
  // A conversion's marker goes without a recalculation.
  Record.FieldLimit(D060RecalcKey, 0);
}

eskhn::TEshnDecl13 TFormD060::Decl() const {
  eskhn::TEshnDecl13 d;
  // Fills only the head part of d; the lines are added next.
  static_cast<fns::TTaxDecl13Head &>(d) = fns::TaxDecl13HeadOf(*Sender);
  d.Lines = LineValues();
  // Replaces the position that LineValues gives with the text of the budget code.
  d.Lines["П1_001"] = QtToCp(ComboBox001->currentText());
  return d;
}

// Decl() is read at this call, so the file window gets the lines as they stand when it is made.
std::unique_ptr<fns::TTaxDeclFile> TFormD060::FileWindow() {
  return std::make_unique<eskhn::TFormD060File13>(this, Decl(), FileGuid, Host.Globals());
}

} // namespace agridecl13a
