/*
 * Builds and runs the window of the declaration, with two tables of rows giving the fields and
 * buttons of both sections. Each control is registered in FLines under its record key, and
 * loading, saving, the button rules and the file data all reach the lines through those keys. The
 * chosen object and the year steer the rest: ObjectApply opens or closes the lines, ObjectChoose
 * also sets the budget code and the rate. A button takes a map of the line values, lets its rule
 * change it and puts the result back into the fields.
 */
#include "forms/usn/SimpleDecl13a/Editor13.h"

#include "forms/common/Host.h"
#include "forms/usn/SimpleDecl13a/Lines13.h"
#include "forms/usn/common/UsnEditor.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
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
#include <tuple>

namespace simpledecl13a {

namespace {

const std::vector<const char *> Places = {
    "120 - По месту жительства индивидуального предпринимателя",
    "210 - По месту нахождения российской организации"};
// The position is the object's meaning throughout the form: 0 is income, 1 is expenses. The digit
// before the first space is its code, which LineValues cuts out, so an item must keep the digit
// and the space in front.
const char *const Objects[] = {"1 - Доходы", "2 - Доходы, уменьшенные на величину расходов"};
// The budget codes of line 020: by year (2010 and earlier, then from 2011) and object.
const char *const Budget[] = {
    "182 1 05 01011 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы (c 01.01.2011)",
    "182 1 05 01012 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы (c 01.01.2011) за периоды до 01.01.2011",
    "182 1 05 01021 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы, уменьшенные на величину расходов (c 01.01.2011)",
    "182 1 05 01022 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы, уменьшенные на величину расходов (c 01.01.2011) "
    "за периоды до 01.01.2011",
    "182 1 05 01010 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы",
    "182 1 05 01020 01 1000 110 - Единый налог, взимаемый с налогоплательщиков, выбравших в "
    "качестве объекта налогообложения доходы, уменьшенные на величину расходов"};

// One row of a section's grid, from which the constructor makes the label, the value field and,
// where named, the quarter's field and the button.
struct TLine13 {
  // Key is the line's name in the record and in FLines, Name the object name by which the check
  // and the focus find the field, Line the code shown in the first column.
  const char *Key, *Name, *Line, *Caption;
  // A null filter leaves the field open to any key.
  TLxKeyFilter Keys;
  // The name must exist in Buttons2013, as the constructor uses the entry it finds there without
  // testing for a miss.
  const char *Button = nullptr;
  // The quarter's own amount left of the button, with no caption of its own.
  const char *QuarterKey = nullptr, *QuarterName = nullptr;
  const char *ButtonHint = "";
};
// Section 1 after its lists, then Section 2, in the order of the form. Section 1's lines take
// any key; Section 2's a rate with decimals, then whole amounts.
const std::vector<TLine13> Lines1 = {
    {"П1_030", "Edit030", "030", "первый &квартал", nullptr, "Button030", "П1_030_", "Edit030_"},
    {"П1_040", "Edit040", "040", "полугодие", nullptr, "Button040", "П1_040_", "Edit040_"},
    {"П1_050", "Edit050", "050", "девять месяцев", nullptr, "Button050", "П1_050_", "Edit050_"},
    {"П1_060", "Edit060", "060",
     "Сумма налога, подлежащая уплате за налоговый период\n(для стр.001 = \"1\": стр.260 - "
     "стр.280 - стр.050,\nдля стр.001 = \"2\": стр.260 - стр.050)",
     nullptr, "Button060"},
    {"П1_070", "Edit070", "070", "Сумма налога к уменьшению за налоговый период", nullptr},
    {"П1_080", "Edit080", "080", "Код бюджетной классификации", nullptr},
    {"П1_090", "Edit090", "090", "Сумма минимального налога, подлежащая уплате за налоговый период",
     nullptr},
};
const std::vector<TLine13> Lines2 = {
    {"П2_201", "Edit201", "201", "Ставка налога (%)", EditKeyDecimal},
    {"П2_210", "Edit210", "210", "Сумма полученных доходов за налоговый период", EditKeyInteger},
    {"П2_220", "Edit220", "220",
     "Сумма произведенных расходов за налоговый период (для объекта налогообложения \"Доходы, "
     "уменьшенные на величину расходов\")",
     EditKeyInteger},
    {"П2_230", "Edit230", "230",
     "Сумма убытка, полученного в предыдущем (предыдущих) налоговом (налоговых) периоде "
     "(периодах), уменьшающая налоговую базу за налоговый период (для объекта налогообложения "
     "\"Доходы, уменьшенные на величину расходов\")",
     EditKeyInteger},
    {"П2_240", "Edit240", "240", "Налоговая база для исчисления налога за налоговый период",
     EditKeyInteger, "Button240"},
    {"П2_250", "Edit250", "250", "Сумма убытка, полученного за налоговый период", EditKeyInteger},
    {"П2_260", "Edit260", "260",
     "Сумма исчисленного налога за налоговый период\n(стр. 240 x стр. 201 / 100)", EditKeyInteger},
    {"П2_270", "Edit270", "270",
     "Сумма исчисленного минимального налога за налоговый период (ставка налога 1%) (для "
     "объекта налогообложения \"Доходы, уменьшенные на величину расходов\")",
     EditKeyInteger},
    {"П2_280а", "Edit280a", "", "Уплачено страховых взносов и выплачено пособий", EditKeyInteger,
     "Button280a50", nullptr, nullptr, "Уменьшение налога на 50%"},
    {"П2_280", "Edit280", "280",
     "Сумма страховых взносов, выплаченных пособий, уменьшающая сумму исчисленного налога (для "
     "объекта налогообложения \"Доходы\")\n(но не более чем на 50%)",
     EditKeyInteger, "Button280a100", nullptr, nullptr,
     "Уменьшение налога на 100% (с 2012 года для ИП с объектом налогообложения \"Доходы\")"},
};

// Line 080 of the year: the minimum tax's budget code before and from 2011, and what it is.
std::string Code080(const std::string &Year) {
  // The year 2010 still takes the older code and 2011 is the first with the newer one.
  return IntOfStr(Year) <= 2010 ? "182 1 05 01030 01 1000 110" : "182 1 05 01050 01 1000 110";
}
// Draws the same border as Code080, written the other way round. The text starts with the code
// itself, so the two functions must switch at the same year, or the memo would explain a code
// other than the one in the field.
const char *Code080Text(const std::string &Year) {
  return IntOfStr(Year) > 2010
             ? "182 1 05 01050 01 1000 110 - Минимальный налог, зачисляемый в бюджеты субъектов "
               "РФ."
             : "182 1 05 01030 01 1000 110 - Минимальный налог, зачисляемый в бюджеты "
               "государственных внебюджетных фондов (уплаченный (взысканный) за налоговые "
               "периоды, истекшие до 01.01.2011 года).";
}

// The lines as the record takes them: the three lists, the quarters' own amounts, then the
// lines of Sections 1 and 2 in the form's order.
const std::vector<std::string> &SaveOrder() {
  // Built once, at the first call. The list has 23 keys: three lists, three quarter amounts, seven
  // lines of Section 1 and ten of Section 2. It begins П1_001, П1_010, П1_020, П1_030_, П1_040_,
  // П1_050_ and only then comes П1_030. A row added to either table enters the record's order by
  // itself.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"П1_001", "П1_010", "П1_020"};
    for (const TLine13 &l : Lines1)
      if (l.QuarterKey)
        k.push_back(l.QuarterKey);
    for (const std::vector<TLine13> *rows : {&Lines1, &Lines2})
      for (const TLine13 &l : *rows)
        k.push_back(l.Key);
    return k;
  }();
  return keys;
}

// The fields whose leaving clears both hint memos.
const char *const MemoClearers[] = {
    "EditApp",          "EditFormatVer",  "EditKND",     "EditDate",    "EditYear",    "EditNum",
    "ComboBoxKodPlace", "ComboBoxPeriod", "ComboBox020", "ComboBox010", "ComboBox001", "Edit030",
    "Edit040",          "Edit050",        "Edit060",     "Edit070",     "Edit080",     "Edit090"};

} // namespace

// The record must really be a TD060Use: the static_cast does not test it, and another kind of
// record would give undefined behaviour.
bool Run13(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  // Qt needs its application object before the first widget, so this comes ahead of the form.
  UiAppEnsure();
  TFormD060 form(Host, static_cast<TD060Use &>(Record), Values);
  form.ButtonsPlaceSet(fns::DeclButtonsHalves);
  return form.EditCycle();
}

// The order of the building matters. The sender tabs come first because the year field is
// connected right after them; the sections follow, as they fill FLines; ObjectApply and MemosWire
// come last, as they use the finished lines, buttons and memo.
TFormD060::TFormD060(kit::THost &HostOf, TD060Use &UseOf, TDocValues &ValuesOf)
    : TTaxDeclForm(HostOf, UseOf, ValuesOf, true) {
  // The window keeps its 800 pixels: its pages scroll and its long lists are read in their
  // drop-downs and memos.
  PagesScroll = true;
  // A new organisation's declaration starts at its own place, which the check asks for.
  SenderBuild({.Program = Program,
               .Format = Format,
               .Knd = usn::UsnKnd,
               .Places = Places,
               .PlaceDefault = "",
               .PlaceOrganisation = "210",
               .FirmCaption = "",
               .Wording = {},
               .AgentKindFirst = false,
               .UntickedRemoved = false});
  QWidget *r1 = PageAdd("TabSheetR1", "Раздел &1");
  QWidget *r2 = PageAdd("TabSheetR2", "Раздел &2");
  connect(Sender->Fields.Edit("EditYear"), &QLineEdit::textChanged, this,
          [this] { TextSet(Edit080, Code080(TextOf(Sender->Fields.Edit("EditYear")))); });

  const auto combo = [this](QWidget *Tab, const char *Name, std::span<const char *const> Items) {
    auto *c = new QComboBox(Tab);
    c->setObjectName(QString::fromLatin1(Name));
    for (const char *i : Items)
      c->addItem(CpToQt(i));
    // A list without items, as ComboBox010 here, has no valid position and gets -1; the others
    // start on their first item, which makes income the first object.
    c->setCurrentIndex(Items.empty() ? -1 : 0);
    return c;
  };
  // A row: the line's code, its caption, the quarter's amount, the button, the line's value.
  const auto edit = [this](QWidget *Tab, const char *Key, const char *Name, TLxKeyFilter Keys) {
    auto *e = new QLineEdit(Tab);
    e->setObjectName(CpToQt(Name));
    if (Keys)
      EditKeyPressSet(e, Keys);
    // Every change the user makes marks the declaration, the quarter amounts' and line 080's
    // too: the families' change-mark rule, so that "Отменить" does not drop them unasked.
    connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
    // From here on the line is known by its key: LineValues, ObjectApply and the colouring find it
    // through this map.
    FLines[Key] = e;
    return e;
  };
  // Lays the rows from grid row From downwards, in five columns: code, caption, quarter amount,
  // button, value. A missing quarter or button leaves its column empty, so the values stay
  // aligned.
  const auto lines = [this, edit](QWidget *Tab, QGridLayout *G, const std::vector<TLine13> &Rows,
                                  int From) {
    G->setColumnStretch(1, 1);
    for (const TLine13 &l : Rows) {
      G->addWidget(new QLabel(CpToQt(l.Line), Tab), From, 0);
      auto *caption = new QLabel(CpToQt(l.Caption), Tab);
      caption->setWordWrap(true);
      G->addWidget(caption, From, 1);
      QLineEdit *value = edit(Tab, l.Key, l.Name, l.Keys);
      caption->setBuddy(value);
      if (l.QuarterKey) {
        QLineEdit *quarter = edit(Tab, l.QuarterKey, l.QuarterName, l.Keys);
        quarter->setMaximumWidth(120);
        // The caption's shortcut leads to its buddy. In the quarter rows that becomes the
        // quarter's own amount, which stands first in the row, instead of the total.
        caption->setBuddy(quarter);
        G->addWidget(quarter, From, 2);
      }
      if (l.Button) {
        const auto &buttons = Buttons2013();
        const auto b = std::find_if(buttons.begin(), buttons.end(), [&l](const usn::TUsnButton &B) {
          return std::string(B.Name) == l.Button;
        });
        QPushButton *button = LxButtonMake(Tab, b->Name, b->Caption, l.ButtonHint);
        // The slot keeps a pointer to the button's entry, so the table of Buttons2013 must outlive
        // the window and must not be rebuilt while it is open.
        connect(button, &QPushButton::clicked, this, [this, rule = &*b] { ButtonClick(*rule); });
        G->addWidget(button, From, 3);
      }
      G->addWidget(value, From, 4);
      ++From;
    }
  };

  auto [l1, g1] =
      SectionGrid(r1, "Раздел 1. Сумма налога, уплачиваемого в связи с применением упрощенной "
                      "системы налогообложения, и минимального налога, подлежащая уплате в "
                      "бюджет, по данным налогоплательщика");
  ComboBox001 = combo(r1, "ComboBox001", Objects);
  ComboBox010 = combo(r1, "ComboBox010", {});
  // The code is typed or filled in from outside, as the list has no items of its own.
  ComboBox010->setEditable(true);
  ComboBox020 = combo(r1, "ComboBox020", Budget);
  FLines["П1_001"] = ComboBox001;
  FLines["П1_010"] = ComboBox010;
  FLines["П1_020"] = ComboBox020;
  const std::tuple<const char *, const char *, QComboBox *> lists[] = {
      {"001", "Объект налогообложения", ComboBox001},
      {"010", "Код по ОКАТО / ОКТМО (с 01.01.2014)", ComboBox010},
      {"020", "Код бюджетной классификации", ComboBox020}};
  // The three lists take rows 0 to 2, the caption of the advance payments row 3, and the rows of
  // Lines1 start at row 4. Each list spans columns 2 to 4, over the places of quarter, button and
  // value.
  int row = 0;
  for (const auto &[code, caption, list] : lists) {
    // The full texts of the long items are read in the memo.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(20);
    g1->addWidget(new QLabel(CpToQt(code), r1), row, 0);
    g1->addWidget(new QLabel(CpToQt(caption), r1), row, 1);
    g1->addWidget(list, row++, 2, 1, 3);
  }
  g1->addWidget(
      new QLabel(CpToQt("Сумма авансового платежа по налогу, исчисленная к уплате за:"), r1), row++,
      1, 1, 4);
  lines(r1, g1, Lines1, row);
  // The field exists only after the rows of Section 1 are laid, hence the lookup here. The cast
  // holds because the rows create nothing but line edits under their keys.
  Edit080 = static_cast<QLineEdit *>(FLines["П1_080"]);
  // Wide enough for the whole budget code.
  Edit080->setMinimumWidth(
      Edit080->fontMetrics().horizontalAdvance(QStringLiteral("182 1 05 01030 01 1000 110")) + 12);
  // This value lasts only until Load, which writes the year's code before it reads the stored
  // lines.
  TextSet(Edit080, "18210501030011000110");
  Memo1 = new QPlainTextEdit(r1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  l1->addWidget(Memo1, 1);
  static_cast<QLineEdit *>(Line("П1_060"))->setReadOnly(false);
  connect(ComboBox001, &QComboBox::currentIndexChanged, this, [this] {
    // While a record loads, the index changes without the user. ObjectChoose would then replace
    // the stored budget code and rate with the usual ones of the object.
    if (Loading())
      return;
    ObjectChoose();
    ModifiedSet();
  });
  for (QComboBox *c : {ComboBox020, ComboBox010})
    connect(c, &QComboBox::currentTextChanged, this, [this] { ModifiedSet(); });

  auto [l2, g2] = SectionGrid(r2, "Раздел 2. Расчет налога, уплачиваемого в связи с применением "
                                  "упрощенной системы налогообложения, и минимального налога");
  lines(r2, g2, Lines2, 0);
  static_cast<QLineEdit *>(Line("П2_280"))->setReadOnly(true);
  // The lines the buttons compute stand out from the typed ones; line 080 is grey but editable.
  for (const char *k : {"П1_060", "П1_070", "П1_090", "П2_240", "П2_250", "П2_260", "П2_270"})
    usn::UsnGroundSet(FLines[k], usn::UsnComputedColour);
  usn::UsnGroundSet(Edit080, LxStandardColour(Edit080, QPalette::Button));
  QPushButton *go = LxButtonAdd(r2, l2, "Button1GoPart1", "Пере&йти в Раздел 1 >");
  connect(go, &QPushButton::clicked, this, [this] {
    // The sender and the form description take pages 0 and 1, so Section 1 is page 2. A page put
    // in front of it would shift this number.
    PageControl1->setCurrentIndex(2);
    FocusFirst({"Button060", "ComboBox001"});
  });
  l2->addStretch(1);

  PrintButtonAdd();
  BarFinish(PageControl1);
  // The lists were set before their signals were connected, so the lines of the starting object
  // are opened and closed here by hand.
  ObjectApply();
  MemosWire();
}

// setEditText works only on an editable list, as the constructor makes this one. The text change
// marks the declaration through the connected signal.
void TFormD060::OktmoFill(const std::string &Oktmo) { ComboBox010->setEditText(CpToQt(Oktmo)); }

void TFormD060::MemosWire() {
  // Entering a budget code or the object shows its full text; entering line 080 the text of
  // the year's code.
  const auto onEnter = [this](QWidget *W, std::function<void()> Show) {
    new TLxEventHook(W, [this, Show](QEvent *E) {
      // Only the arrival of the focus fills the memo, and not while a record loads, when the focus
      // may move without the user.
      if (E->type() == QEvent::FocusIn && !Loading())
        Show();
      return false;
    });
  };
  for (QComboBox *c : {ComboBox020, ComboBox001})
    onEnter(c, [this, c] { Memo1->setPlainText(c->currentText()); });
  // The year is read at each entry, so the explanation follows a year changed since the last one.
  onEnter(Edit080, [this] { Memo1->setPlainText(CpToQt(Code080Text(Sender->Text("EditYear")))); });
  // Only the user's choice: the object's change moves the code without a new hint.
  connect(ComboBox020, &QComboBox::activated, this,
          [this] { Memo1->setPlainText(ComboBox020->currentText()); });
  fns::TaxMemosClearedOnLeaving(this, MemoClearers, {Memo1, Sender->MemoForm});
}

// Opens and closes fields without touching their contents: an amount in a closed line stays and
// still appears in LineValues. With no object chosen it changes nothing. It also writes the
// object's text into the memo, which is why Load clears the memo after calling it.
void TFormD060::ObjectApply() {
  const int object = ComboBox001->currentIndex();
  if (object < 0)
    return;
  Memo1->setPlainText(ComboBox001->currentText());
  const bool income = object == 0;
  for (const char *k : {"П2_220", "П2_230", "П2_250", "П2_270"})
    Line(k)->setEnabled(!income);
  for (const char *k : {"П2_280", "П2_280а"})
    Line(k)->setEnabled(income);
  for (const char *b : {"Button280a50", "Button280a100"})
    findChild<QPushButton *>(QString::fromLatin1(b))->setEnabled(income);
}

// Overwrites the budget code and the rate, typed ones too, so it is meant for a real change of the
// object, for a declaration with no rate yet and for the correction in CheckDeclaration. Load
// restores the state of the fields through ObjectApply instead.
void TFormD060::ObjectChoose() {
  ObjectApply();
  const int object = ComboBox001->currentIndex();
  if (object < 0)
    return;
  const bool early = IntOfStr(Sender->Text("EditYear")) <= 2010;
  // The first four budget items are ordered by object, and within each the code from 2011 precedes
  // the one for earlier periods. Expenses in 2010 give position 3, in 2011 position 2. The last
  // two items are never chosen here. Reordering the list breaks this choice and the matching test
  // in CheckDeclaration.
  ComboBox020->setCurrentIndex(object == 0 ? (early ? 1 : 0) : (early ? 3 : 2));
  TextSet(Line("П2_201"), object == 0 ? "6" : "15");
}

usn::TUsnValues TFormD060::LineValues() const {
  usn::TUsnValues v;
  // Every registered control is taken, the quarter amounts and closed lines included. The lists
  // give their shown text, the line edits their contents.
  for (const auto &[key, control] : FLines)
    if (auto *c = qobject_cast<QComboBox *>(control))
      v[key] = QtToCp(c->currentText());
    else
      v[key] = TextOf(control);
  // The button rules compare the object by its code: "1 - Доходы" becomes "1". With nothing chosen
  // the text is empty.
  v["П1_001"] = StrBeforeChar(v["П1_001"], ' ');
  return v;
}

// Runs one button's rule over a copy of the line values. The fields change only at EditsPut, so
// both early returns for the 100% reduction leave the form as it was.
void TFormD060::ButtonClick(const usn::TUsnButton &B) {
  if (std::string(B.Name) == "Button280a100") {
    // The taxpayer's type is passed as its position counted from 1, so the first item gives "1"
    // and no choice gives "0".
    const std::string type = StrOfInt(Sender->Fields.Combo("ComboBoxType")->currentIndex() + 1);
    if (!FullReductionAllowed(type, LineValues()["П1_001"], Sender->Text("EditYear"))) {
      MsgOKTextLast("Внимание!", "Вернуться",
                    "\rВычет 100% налога действует только:\r- для ИП;\r- для объекта "
                    "налогообложения \"Доходы\";\r- для периодов, начиная с 2012 года.\r");
      return;
    }
    // Meeting the conditions is not enough: the user must also confirm, and any answer but mrOK
    // ends the click.
    if (MsgOKCancelTextLast("Внимание!", "100%", "Отменить",
                            "\r100% налога могут сминусовать\rза счет платежей в ПФР, ФОМС, ФСС "
                            "только \rИП, не производящие выплаты физическим лицам!\r\rЕсли "
                            "уверены, что нужно сминусовать 100% налога,\rнажмите \"100%\", в "
                            "противном случае - \"Отмена\".\r") != mrOK)
      return;
  }
  usn::TUsnValues v = LineValues();
  B.Rule(v);
  EditsPut(v);
  // The advance totals mark the declaration through their lines' changes alone; the other
  // buttons mark it whatever they give.
  if (const std::string name = B.Name;
      name != "Button030" && name != "Button040" && name != "Button050")
    ModifiedForce();
  FocusFirst(B.Focus);
}

// Does the work of two buttons for a record that asks for it, without the messages, the forced
// change mark and the focus move of ButtonClick.
void TFormD060::Recalculate() {
  for (const char *name : {"Button240", "Button060"}) {
    const auto &buttons = Buttons2013();
    const auto b = std::find_if(buttons.begin(), buttons.end(), [name](const usn::TUsnButton &B) {
      return std::string(B.Name) == name;
    });
    // The values are read anew for each button, so the rule of Button060 works on what the rule of
    // Button240 has just written.
    usn::TUsnValues v = LineValues();
    b->Rule(v);
    // Only line edits are written back. The lists are passed over, since the map holds the object
    // cut down to its code, which is not one of the list's items.
    for (const auto &[key, value] : v)
      if (auto *e = qobject_cast<QLineEdit *>(Line(key)))
        TextSet(e, value);
  }
}

void TFormD060::LinesSave(TLxBase &Record) { PositionsSave(Record, SaveOrder()); }

void TFormD060::Load(TLxBase &Record) {
  // The stored values are set quietly, so that the object's handler does not put its defaults over
  // them.
  Quietly([&] {
    Sender->Load(Record);
    // The year's line 080 first, so that a stored one wins.
    TextSet(Edit080, Code080(Sender->Text("EditYear")));
    LinesLoad(Record);
    // A stored line of blanks alone leaves it empty: the year's code then stands.
    if (TextOf(Edit080).empty())
      TextSet(Edit080, Code080(Sender->Text("EditYear")));
  });
  // An empty rate is taken as a declaration not yet begun and gets the object's budget code and
  // rate. With a rate present, both stay as stored.
  if (TextOf(Line("П2_201")).empty())
    ObjectChoose();
  // The object's handler kept still during the load, so the lines are opened and closed for the
  // loaded object here.
  ObjectApply();
  Sender->Fields.RulesApply();
  // Leaving the lists as the load ends: no hint stays in the memos.
  Memo1->clear();
  Sender->MemoForm->clear();
  // The recalculation comes last because its rules read the fields, not the record, and need all
  // the lines in place.
  if (Record.ItemFind(D060RecalcKey)) {
    Recalculate();
    Record.FieldLimit(D060RecalcKey, 0);
  }
}

TDecl13 TFormD060::Decl() const {
  TDecl13 d;
  // Assigning through the base reference fills only the head part of the declaration; the phone
  // and the lines are added separately.
  static_cast<fns::TTaxDecl13Head &>(d) = fns::TaxDecl13HeadOf(*Sender);
  d.Tel = Sender->Text("EditTel");
  d.Lines = LineValues();
  // LineValues has cut the object down to its code, while the declaration's data carries the full
  // text of the list, so it is put back here.
  d.Lines["П1_001"] = QtToCp(ComboBox001->currentText());
  return d;
}

std::unique_ptr<fns::TTaxDeclFile> TFormD060::FileWindow() {
  // The data is gathered from the fields as they stand when the window is made.
  return std::make_unique<TFormD060File>(this, Decl(), FileGuid, Host.Globals());
}

} // namespace simpledecl13a
