#include "forms/envd/common/D060Form.h"

#include "forms/common/Host.h"
#include "forms/common/NextPeriod.h"
#include "forms/envd/common/D060File.h"
#include "forms/envd/common/KktItem.h"
#include "forms/envd/common/LineDialog.h"
#include "forms/envd/common/Poyasn.h"
#include "forms/envd/common/Section2List.h"
#include "forms/envd/common/SectionLines.h"
#include "forms/envd/common/Small.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace envd {

namespace {

const std::vector<const char *> Features = {
    "1 - Налогоплательщик, производящий выплаты и иные вознаграждения физическим лицам",
    "2 - Индивидуальный предприниматель, не производящий выплаты и иные вознаграждения "
    "физическим лицам"};

// The hints the declaration gives its sender's fields.
const std::vector<fns::TTaxSenderForm::TWording> SenderWording = {
    {.Name = "EditFNSK", .Hint = "Налоговый орган, для которого предназначена информация"},
    {.Name = "EditFNSA", .Hint = "Налоговый орган-получатель на промежуточном этапе"},
    {.Name = "ComboBoxType", .Hint = "Выбрать налогоплательщика"},
    {.Name = "ComboBoxAgentType", .Hint = "Тип представителя"},
    {.Name = "ComboBoxKodPlace", .Hint = "Выбрать код места, по которому представляется документ"}};

// The group starts with one blank cell for the list's marker column, so the key at index n lands
// in column n + 1. Code that tests a column by number counts with that shift.
TRowGroup GroupOf(const TRowKeys &Keys) {
  TRowGroup g{.Keys = Keys, .Cells = {{}}};
  for (const TRowKey &k : Keys)
    g.Cells.push_back({.Key = k.Key});
  return g;
}

// A register list row as the item dialog takes it; the 2017 rows have no used parts.
TKktRow KktRowOf(const TRowStore::TRow &R) {
  // The cells are taken by position, in the order KktCells writes them; the two functions have to
  // change together.
  TKktRow k{R[0], R[1], R[2], R[3], R[4], R[5]};
  // Both used amounts are read or neither: index 7 exists only from a size of eight. A six-cell
  // row leaves Before and Now as TKktRow initialises them.
  if (R.size() > 7) {
    k.Before = R[6];
    k.Now = R[7];
  }
  return k;
}

// The reverse of KktRowOf. Without Section 4 the two used amounts are dropped, so the row has as
// many cells as that form's list has value columns.
TRowStore::TRow KktCells(const TKktRow &R, bool Section4) {
  TRowStore::TRow cells = {R.Model, R.Address, R.NumZ, R.NumR, R.Date, R.Sum};
  if (Section4)
    cells.insert(cells.end(), {R.Before, R.Now});
  return cells;
}

// Each label's own palette is copied and only its text colour replaced, so the other colours stay
// as they were.
void LabelsColour(const std::vector<QLabel *> &Labels, const QColor &Colour) {
  for (QLabel *label : Labels) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Colour);
    label->setPalette(p);
  }
}

} // namespace

bool D060Run(kit::THost &Host, const TD060Edition &Edition, TLxBUse &Record, TDocValues &Values) {
  return D060EditorRun<TFormD060>(Host, Edition, Record, Values);
}

TFormD060::TFormD060(kit::THost &HostOf, const TD060Edition &EditionOf, TD060Use &UseOf,
                     TDocValues &ValuesOf)
    : TD060Editor(HostOf, EditionOf, UseOf, ValuesOf, SmallOktmo) {
  YearIntoRecord = true;
  FrameBuild(Values[dvName], 1000, 800);
  // Restored from its maximised state, the window keeps at least the form's 600 x 440.
  setMinimumSize(600, 440);
  // The edition's notices stand above the tabs.
  auto *layout = static_cast<QVBoxLayout *>(this->layout());
  // Inserting at index n puts the notices in front of whatever the layout already holds, in the
  // order the edition lists them.
  for (size_t n = 0; n < Edition.Notices.size(); ++n) {
    auto *label = new QLabel(CpToQt(Edition.Notices[n]), this);
    label->setObjectName(QStringLiteral("LabelTop%1").arg(n));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    LabelTop.push_back(label);
    layout->insertWidget(int(n), label);
  }
  LabelsColour(LabelTop, Qt::red);
  // The timer is only prepared here, with a tick of 100 ms; the first activation starts it, and
  // only when there are notices to blink.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  HintSet(PageControl1, "Декларируемая информация");
  // The tabs scroll, so the window fits a small screen with its bar.
  PagesScroll = true;
  const auto page = [this](const char *Name, const char *Caption) {
    return PageAdd(Name, Caption);
  };
  QWidget *firm = page("TabSheetFirm", "Отпра&витель");
  QWidget *form = page("TabSheetForm", "Описание &формы");
  QWidget *r1 = page("TabSheetR1", "Раздел &1");
  QWidget *r2 = page("TabSheetPart2", "Раздел &2");
  QWidget *r3 = page("TabSheetR3", "Раздел &3");
  // The pointer stays null in a form without registers, and the later test of kkt then skips the
  // whole tab, leaving Kkt and MasterKKT unmade.
  QWidget *kkt = Edition.Kkt
                     ? page("TabSheetKKT", Edition.Section4 ? "Раздел &4 (ККТ)" : "В&ычет по ККТ")
                     : nullptr;
  // The sender object fills two tabs, the sender's own and the form's description, and starts from
  // Values[dvFirm]. The code below takes its combo boxes by name from Sender->Fields, so it has to
  // be made before those connections.
  Sender = std::make_unique<fns::TTaxSender>(
      Host, this, firm, form,
      fns::TTaxSenderForm{.Program = Edition.Program,
                          .Format = Edition.Format,
                          .Knd = Edition.Knd,
                          .Periods = D060Periods,
                          .Places = D060Places,
                          .PlaceDefault = Edition.PlaceDefault,
                          .Counter = Edition.Counter,
                          .Oktmo = false,
                          .Okved = true,
                          .OkvedHidden = Edition.Section4,
                          .OkvedCommaPoint = true,
                          .Reorganisation = true,
                          .KppEnvdFirst = Edition.KppEnvdFirst,
                          .DateSteps = Edition.DateSteps,
                          .KindsByIndex = false,
                          .AfterFill =
                              [this] {
                                FeatureApply();
                                if (Edition.FeatureMemo != TFeatureMemo::Line005)
                                  FeatureMemoShow();
                              },
                          .Kinds = {},
                          .Signers = {},
                          .Reorgs = {},
                          .SignerNamesApart = false,
                          .AgentKindFirst = Edition.AgentKindFirst,
                          .OktmoEdits = {},
                          .PlaceRule = {},
                          .Wording = SenderWording,
                          .InfoStart = {},
                          .FirmCaption = "Организаци&я",
                          .ColumnHeads = Edition.ColumnHeads,
                          .UntickedRemoved = Edition.UntickedRemoved,
                          // The number checks run on a change and with the rules, not on entering.
                          .NumbersCheckedOnEntering = false,
                          // The stored codes select as they stand; a blank finds no entry.
                          .CodesAsStored = true,
                          .NoKindInnOfPerson = false,
                          .NoKindSignerNames = Edition.NoKindSignerNames},
      Values[dvFirm]);
  Sender->OnChanged = [this] { ModifiedSet(); };
  // Section 3's lines that hang on the taxpayer's kind follow its change at once in every form:
  // left until line 005 is entered again, an organisation's declaration would count a line 030
  // that only an entrepreneur has.
  QComboBox *type = Sender->Fields.Combo("ComboBoxType");
  connect(type, &QComboBox::currentIndexChanged, this, [this] {
    FeatureApply();
    if (Edition.FeatureMemo == TFeatureMemo::KindRule)
      FeatureMemoShow();
  });
  // Entering the kind runs its rule, and with it line 005's.
  if (Edition.FeatureMemo == TFeatureMemo::KindRule)
    new TLxEventHook(type, [this](QEvent *E) {
      if (E->type() == QEvent::FocusIn) {
        FeatureApply();
        FeatureMemoShow();
      }
      return false;
    });
  // The place code follows the taxpayer's kind, also when the organisation's card sets it;
  // a stored declaration's own code wins.
  if (Edition.PlaceByType)
    connect(Sender->Fields.Combo("ComboBoxType"), &QComboBox::currentIndexChanged, this,
            [this](int Index) {
              // Loading is above zero while a record is being read, which keeps the stored code,
              // and an index of -1 means that no kind is chosen and changes nothing. Otherwise
              // index 1 gives "120" and index 0 gives "214".
              if (Sender->Loading == 0 && Index >= 0)
                Sender->CodeSet("ComboBoxKodPlace", Index == 1 ? "120" : "214");
            });

  const auto panelOf = [](QWidget *Tab, const char *Head, const char *Name) {
    QVBoxLayout *l = SectionHeaded(Tab, Head);
    return std::pair{l, SectionPanel(Tab, l, Name)};
  };

  // Section 1.
  auto [r1Layout, panelR1] =
      panelOf(r1, "Раздел 1. Сумма единого налога на вмененный доход, подлежащая уплате в бюджет",
              "PanelR1");
  // The column type is worked out once and captured by value, so the fill callback does not depend
  // on this local still being alive when it runs.
  const int number = ListNumberType(Edition);
  Section1ListMake(panelR1, GroupOf(Section1Keys()), [number](TLxMaster *, TLxColLi *l) {
    TLxColLiColumn oktmo =
        ListColumn(" ОКТМО ", {50, Code11}, TLxAlign::Center, vtText, TLxTotalMode::Rows);
    TLxColLiColumn sum =
        ListColumn(" Сумма ", {50, Amount9}, TLxAlign::Center, number, TLxTotalMode::DecimalSum);
    oktmo.SortMode = sum.SortMode = TLxSortMode::AscendingOrOff;
    oktmo.SortOrder = sum.SortOrder = TLxSortOrder::Ascending;
    // The narrow first column stands over the blank cell that GroupOf puts in front; OKTMO and the
    // sum follow in the order of the section's keys.
    l->ColumnsSet({{.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2}, oktmo, sum});
  });
  // The calculation stands in a strip between the heading and the list.
  BitBtnR1Calc = LxButtonMake(r1, "BitBtnR1Calc", "Рас&чет из Разделов 2 и 3", "");
  r1Layout->insertWidget(1, BitBtnR1Calc, 0, Qt::AlignLeft);
  connect(BitBtnR1Calc, &QPushButton::clicked, this, [this] { BitBtnR1CalcClick(); });

  // Section 2.
  auto [r2Layout, panelR2] =
      panelOf(r2,
              "Раздел 2. Расчет суммы единого налога на вмененный доход по отдельным видам "
              "деятельности",
              "PanelR2");
  R2 = std::make_unique<TSection2List>(panelR2, Edition);
  PageListBind(*R2);
  BitBtnR2Calc =
      LxButtonMake(r2, "BitBtnR2Calc", "Рас&чет всех разделов 2", "Перерасчет всех разделов 2");
  r2Layout->insertWidget(1, BitBtnR2Calc, 0, Qt::AlignLeft);
  // A recalculation that changed a page marks the declaration: Cancel would otherwise drop the
  // new values without its question.
  connect(BitBtnR2Calc, &QPushButton::clicked, this, [this] {
    if (R2->Recalculate())
      ModifiedSet();
  });

  // Section 3.
  QVBoxLayout *r3Layout = SectionHeaded(
      r3, "Раздел 3. Расчет суммы единого налога на вмененный доход за налоговый период");
  // The lines as the form has them: caption, line code, value.
  TSectionLines lines(r3, r3Layout, Edition.ColumnHeads, Edition.ColumnHeads);
  // Each entry starts with its code, "1" or "2", and the code is what is stored and compared.
  ComboBoxR3s005k3 = new QComboBox(r3);
  ComboBoxR3s005k3->setObjectName(QStringLiteral("ComboBoxR3s005k3"));
  for (const char *f : Features)
    ComboBoxR3s005k3->addItem(CpToQt(f));
  ComboBoxR3s005k3->setCurrentIndex(-1);
  lines.Add(ComboBoxR3s005k3, "005 Признак налогоплательщика:");
  // The forms with the heads put the section's calculation right below line 005.
  if (Edition.ColumnHeads) {
    // Made here, the button is no longer null, and the later test does not add a second one under
    // the section.
    BitBtnR3Calc = LxButtonMake(r3, "BitBtnR3Calc", "Рас&чет всего раздела", "");
    lines.Grid->addWidget(BitBtnR3Calc, lines.Grid->rowCount(), 2, Qt::AlignLeft);
  }
  // Free text: a wrong amount is the check's finding. Typing a line, or a button computing one,
  // marks the declaration, so that Cancel does not drop the sums shown without its question.
  const auto line = [this, &lines](const char *Name, const char *Caption, const char *Button,
                                   const char *ButtonCaption, QPushButton **Made) {
    // A null Button gives a plain line; otherwise the line gets a button, whose pointer comes back
    // through Made. The lambda holds the local line table by reference, so it can be used only
    // while the constructor runs.
    QLineEdit *e = Button ? lines.Line(Name, Caption, {{Button, ButtonCaption, Made}})
                          : lines.Line(Name, Caption);
    connect(e, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
    return e;
  };
  EditR3s010k3 = line("EditR3s010k3",
                      "010 Сумма исчисленного за налоговый период единого налога на вмененный "
                      "доход (сумма значений стр.110 всех заполненных разделов 2 декларации)",
                      "ButtonR3s010k2", "010", &ButtonR3s010k2);
  EditR3s020k3 = line("EditR3s020k3",
                      "020 Сумма страховых взносов, платежей и расходов, предусмотренных пунктом "
                      "2 статьи 346.32 Налогового кодекса Российской Федерации, на которые может "
                      "быть уменьшена сумма исчисленного за налоговый период единого налога на "
                      "вмененный доход налогоплательщиком, производящим выплаты работникам, "
                      "занятым в тех сферах деятельности налогоплательщика, по которым "
                      "уплачивается единый налог",
                      nullptr, nullptr, nullptr);
  EditR3s030k3 =
      line("EditR3s030k3",
           Edition.Kkt ? "030 Сумма страховых взносов, уплаченных индивидуальным "
                         "предпринимателем в фиксированном размере на обязательное пенсионное "
                         "страхование и на обязательное медицинское страхование"
                       : "030 Сумма страховых взносов, уплаченных индивидуальным "
                         "предпринимателем в Пенсионный фонд Российской Федерации и в "
                         "Федеральный фонд обязательного медицинского страхования в "
                         "фиксированном размере",
           nullptr, nullptr, nullptr);
  if (Edition.Section4) {
    EditR3Befk3 = line("EditR3Befk3",
                       "Сумма налога, исчисленная с учетом пункта 2.1 статьи 346.32 Налогового "
                       "кодекса Российской Федерации",
                       nullptr, nullptr, nullptr);
    // Nobody types here: EditR3s010k3Change computes the value from the lines above it, and
    // Line050Compute gets it through R3Values.
    EditR3Befk3->setReadOnly(true);
    LabelR3Remark = new QLabel(
        CpToQt(">>> ВНИМАНИЕ! После заполнения строк 005 - 030 рекомендуется заполнить Раздел 4 "
               "(чтобы корректно произвести расчет сумм расходов на ККТ, учитываемых в данной "
               "декларции), а зтем вернуться (в Раздел 3) и заполнить строки 040 - 050."),
        r3);
    LabelR3Remark->setObjectName(QStringLiteral("LabelR3Remark"));
    LabelR3Remark->setWordWrap(true);
    lines.Span(LabelR3Remark);
    EditR3s040k3 = line("EditR3s040k3",
                        "040 Сумма расходов по приобретению контрольно- кассовой техники, "
                        "уменьшающая сумму единого налога на вмененный доход, исчисленную с "
                        "учетом пункта 2.1 статьи 346.32 Налогового кодекса Российской Федерации "
                        "(сумма значений стр. 050 всех разделов 4 декларации)",
                        "ButtonR3s040k2", "040", &ButtonR3s040k2);
    EditR3s050k3 = line("EditR3s050k3",
                        "050 Общая сумма единого налога на вмененный доход, подлежащая уплате в "
                        "бюджет за налоговый период (стр. 050 =>0)",
                        "ButtonR3s050k2", "050", &ButtonR3s050k2);
    // The textChanged signal fires for text set by code as well as for typing. That is how the
    // "010" button also refreshes the tax before expenses, without a call of its own.
    for (QLineEdit *e : {EditR3s010k3, EditR3s020k3, EditR3s030k3})
      connect(e, &QLineEdit::textChanged, this, [this] { EditR3s010k3Change(); });
    // Computed lines are money green; the rest follow the feature rule.
    EditColourSet(EditR3s010k3, TLxFieldColour::MoneyGreen);
    EditColourSet(EditR3s050k3, TLxFieldColour::MoneyGreen);
    EditColourSet(EditR3Befk3, TLxFieldColour::ButtonFace);
  } else if (!Edition.Kkt) {
    EditR3s040k3 = line("EditR3s040k3",
                        "040 Общая сумма единого налога на вмененный доход, подлежащая уплате в "
                        "бюджет за налоговый период для стр.005 = \"1\": стр.040 = стр.010 - "
                        "стр.020 >= 50% стр.010; для стр.005 = \"2\": стр.040 = стр.010 - "
                        "стр.030 >= 0",
                        "ButtonR3s040k2", "040", &ButtonR3s040k2);
  } else {
    EditR3KKT1k3 = line("EditR3KKT1k3", "Вычет по ККТ: Всего (до 18000 за один экз. ККТ)",
                        "ButtonR3KKTk2", "ККТ", &ButtonR3KKTk2);
    EditR3KKT2k3 =
        line("EditR3KKT2k3", "...Использовано в предыдущие периоды", nullptr, nullptr, nullptr);
    EditR3KKT3k3 =
        line("EditR3KKT3k3", "...Используется в отчетном периоде", nullptr, nullptr, nullptr);
    EditR3s040k3 = line("EditR3s040k3",
                        "040 Общая сумма единого налога на вмененный доход, подлежащая уплате в "
                        "бюджет за налоговый период для стр.005 = \"1\": стр.040 = стр.010 - "
                        "(стр.020 + стр.030) >= 50% стр.010; для стр.005 = \"2\": стр.040 = "
                        "стр.010 - стр.030 >= 0",
                        "ButtonR3s040k2", "040", &ButtonR3s040k2);
  }
  if (Edition.Section3Green)
    for (QLineEdit *e : {EditR3s010k3, EditR3s040k3})
      EditColourSet(e, TLxFieldColour::MoneyGreen);
  if (!BitBtnR3Calc)
    BitBtnR3Calc = LxButtonAdd(r3, r3Layout, "BitBtnR3Calc", "Рас&чет всего раздела");
  MemoR3 = new QPlainTextEdit(r3);
  MemoR3->setObjectName(QStringLiteral("MemoR3"));
  MemoR3->setReadOnly(true);
  r3Layout->addWidget(MemoR3);
  // The rule is applied during loading too, since the enabled lines have to match the stored code.
  // The memo is left alone then, because filling it belongs to a choice made by the user.
  connect(ComboBoxR3s005k3, &QComboBox::currentIndexChanged, this, [this] {
    ModifiedSet();
    if (!Loading())
      MemoR3->setPlainText(ComboBoxR3s005k3->currentText());
    FeatureApply();
  });
  connect(ButtonR3s010k2, &QPushButton::clicked, this, [this] { Button010Click(); });
  connect(ButtonR3s040k2, &QPushButton::clicked, this, [this] { Button040Click(); });
  // This button exists only in the form with a deduction but no Section 4, and the "050" button
  // only in the form with Section 4, so each pointer is tested before it is connected.
  if (ButtonR3KKTk2)
    connect(ButtonR3KKTk2, &QPushButton::clicked, this, [this] { ButtonKktClick(); });
  if (ButtonR3s050k2)
    connect(ButtonR3s050k2, &QPushButton::clicked, this, [this] { Button050Click(); });
  connect(BitBtnR3Calc, &QPushButton::clicked, this, [this] { BitBtnR3CalcClick(); });

  // The cash registers of the deduction, in the forms that have it.
  if (kkt) {
    // The registers' tab has no heading of its own: its caption names it.
    auto *kktLayout = new QVBoxLayout(kkt);
    PanelKKT = SectionPanel(kkt, kktLayout, "PanelKKT");
    if (Edition.Section4) {
      LabelKKTtop = new QLabel(
          CpToQt("Раздел 4 доступен для заполнения только индивидуальным предпринимателям!"), kkt);
      LabelKKTtop->setObjectName(QStringLiteral("LabelKKTtop"));
      kktLayout->insertWidget(0, LabelKKTtop);
    }
    // The master comes first because the row store is given its pointer.
    MasterKKT = std::make_unique<TLxMaster>(PanelKKT);
    Kkt = std::make_unique<TRowStore>(GroupOf(KktKeys(Edition.Section4)), MasterKKT.get());
    MasterKKT->OnFill = ListFillWaiting([this](TLxMaster *, TLxColLi *l) {
      const char *wide = " 99999999999 ", *sum = " 9999999.99 ";
      // The date is kept as YYYYMMDD and shown through the cell hook as DD.MM.YYYY.
      TLxColLiColumn date = ListColumn(" Дата ", {0, " 00.00.0000 "}, TLxAlign::Right, vtText);
      date.Storage = TLxStorage::Hooked;
      // The columns follow the keys of KktKeys behind the marker column: 1 model, 2 address, 3 and
      // 4 the two numbers, 5 date, 6 sum. A column added or moved here needs the same change in
      // the keys and in the column test of OnCellText.
      std::vector<TLxColLiColumn> columns = {
          {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
          ListColumn(" Модель ", {10, wide}, TLxAlign::Left, vtText, TLxTotalMode::Rows),
          ListColumn(" Адрес и место ", {75, wide}, TLxAlign::Left, vtText),
          ListColumn(" N заводской ", {0, wide}, TLxAlign::Left, vtText),
          ListColumn(" N регистрационный ", {0, " 9999-9999-9999-9999 "}, TLxAlign::Left, vtText),
          date,
          ListColumn(" Сумма ", {0, sum}, TLxAlign::Right, vtDecimal, TLxTotalMode::DecimalSum)};
      // These two columns match the two extra keys that KktKeys is asked for with Section 4, the
      // amounts used before and used now.
      if (Edition.Section4)
        for (const char *header : {" Ранее использовано ", " Используется "})
          columns.push_back(
              ListColumn(header, {0, sum}, TLxAlign::Right, vtDecimal, TLxTotalMode::DecimalSum));
      columns.push_back({.Width = 10});
      l->ColumnsSet(columns);
    });
    // Only the text shown is changed, the row keeps its stored form: 20180315 appears as
    // 15.03.2018. Column 5 is the date, counted from the marker column at 0.
    MasterKKT->OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
      if (Col == 5)
        Text = YMDToDateTextRaw(Text);
    };
    MasterKKT->OnAdd = [this](TLxMaster *) { KktAdd(); };
    MasterKKT->OnEdit = [this](TLxMaster *) { KktEdit(); };
    MasterKKT->OnDelete = [this](TLxMaster *) { KktDelete(); };
    MasterKKT->Fill();
    ListButtonsFollow(*MasterKKT);
    // The 2018 bottom panel holds the export choice above the note's button.
    QWidget *bottom = kkt;
    QVBoxLayout *bottomLayout = kktLayout;
    if (Edition.Section4) {
      PanelKKTbottom = new QWidget(kkt);
      PanelKKTbottom->setObjectName(QStringLiteral("PanelKKTbottom"));
      bottomLayout = new QVBoxLayout(PanelKKTbottom);
      bottomLayout->setContentsMargins(0, 0, 0, 0);
      // With the list hidden for an organisation, its notice stays under the heading and the
      // export choice at the foot of the page.
      kktLayout->addStretch();
      kktLayout->addWidget(PanelKKTbottom);
      bottom = PanelKKTbottom;
      LabelKKTbottom = new QLabel(CpToQt("Выгружать в Файл строки, в которых используемая в "
                                         "отчетном периоде сумма расходов:"),
                                  bottom);
      LabelKKTbottom->setObjectName(QStringLiteral("LabelKKTbottom"));
      bottomLayout->addWidget(LabelKKTbottom);
      RadioButtonKKTall = new QRadioButton(CpToQt("любая (будут выгружены все строки)"), bottom);
      RadioButtonKKTall->setObjectName(QStringLiteral("RadioButtonKKTall"));
      RadioButtonKKTsum = new QRadioButton(CpToQt("ненулевая"), bottom);
      RadioButtonKKTsum->setObjectName(QStringLiteral("RadioButtonKKTsum"));
      for (QRadioButton *b : {RadioButtonKKTall, RadioButtonKKTsum}) {
        bottomLayout->addWidget(b);
        // Both buttons have the same parent, so Qt lets only one be checked. A switch fires
        // toggled on both of them, and the test lets just the one turned on mark the declaration.
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
          if (On)
            ModifiedSet();
        });
      }
      RadioButtonKKTall->setChecked(true);
      // The handler already in place is kept and called first; a plain assignment would lose what
      // it does on a change of selection. The export choice is then brought up to date with the
      // rows.
      const auto buttons = MasterKKT->ColLi->OnSelectionChange;
      MasterKKT->ColLi->OnSelectionChange = [this, buttons](TLxColLi *L) {
        buttons(L);
        KktChoiceShow();
      };
    }
    BitBtnKKTrtf = LxButtonAdd(bottom, bottomLayout, "BitBtnKKTrtf", "По&яснительная записка",
                               "Формирование \"Пояснительной записки\"");
    connect(BitBtnKKTrtf, &QPushButton::clicked, this, [this] { BitBtnKKTrtfClick(); });
  }

  DeclBarBind([this] { BitBtnFileClick(); });
  OnCheck = [this] { return CheckDeclaration(); };
  FirstActivateSet([this] {
    // The notices blink once; a later activation leaves them still.
    if (!LabelTop.empty())
      Timer1->start();
  });
  // This comes after every control is made: the rule reads all of Section 3 through R3Values and,
  // with Section 4, shows or hides the register panel and its notice.
  FeatureApply();
  if (Edition.Section4)
    KktChoiceShow();
  // Entering line 005 shows its entry in full; leaving a field of the description tab or of
  // Section 3 empties both memos.
  fns::TaxMemoShownOnEntering(ComboBoxR3s005k3, MemoR3, [this] { return Loading(); });
  std::vector<const char *> clearers = {"EditApp",        "EditFormatVer",   "EditKND",
                                        "EditDate",       "EditYear",        "EditNum",
                                        "ComboBoxPeriod", "ComboBoxKodPlace"};
  // The second member of each pair is the control's object name, so the lines of this edition's
  // Section 3 join the list without being named here.
  for (const auto &line : Section3Keys(Edition))
    clearers.push_back(line.second);
  // The tax before the expenses is not stored, but it is a field of Section 3 all the same.
  if (EditR3Befk3)
    clearers.push_back("EditR3Befk3");
  fns::TaxMemosClearedOnLeaving(this, clearers, {Sender->MemoForm, MemoR3});
}

// Every third tick is red and the two between have the normal text colour. Ticks 3, 6 and so on to
// 30 are red; tick 31 gives 31 % 3 = 1, so the timer stops after about three seconds with the
// labels in the normal colour.
void TFormD060::Timer1Timer() {
  ++Timer1Tag;
  const QColor colour =
      Timer1Tag % 3 == 0 ? QColor(Qt::red) : QGuiApplication::palette().color(QPalette::WindowText);
  LabelsColour(LabelTop, colour);
  if (Timer1Tag >= 31)
    Timer1->stop();
}

// Defaulted here, where the types held by the unique_ptr members are complete, as destroying them
// requires.
TFormD060::~TFormD060() = default;

// The work stands between LoadingBegin and LoadingEnd, so handlers that ask Loading() can tell a
// stored value from a user's change. The sender comes first, because the Section 3 rule depends on
// the taxpayer's kind.
void TFormD060::Load(TLxBase &Record) {
  LoadingBegin();
  Sender->Load(Record);
  // An edit takes its stored value, or its own text when the key is absent, trimmed either way:
  // the card's values come in as the organisations module gives them.
  const auto trimmedLoad = [&Record](QLineEdit *Edit, const std::string &Key) {
    TextSet(Edit, StrTrim(Record.FieldGet(Key, TextOf(Edit))));
  };
  // This pass takes only edits that have a key missing from the record. FieldGet then falls back
  // to the edit's own text, so the effect is to trim what the field already shows.
  for (TLxField &f : Sender->Fields.Fields())
    if (auto *edit = qobject_cast<QLineEdit *>(f.Control);
        edit && f.Row->Key && !Record.ItemFind(f.Key()))
      trimmedLoad(edit, f.Key());
  if (Record.ItemFind("П3_Пр"))
    ComboBoxR3s005k3->setCurrentIndex(
        ComboCodeFind(ComboBoxR3s005k3, Record.FieldGet("П3_Пр", "")));
  const auto &keys = Section3Keys(Edition);
  for (size_t k = 1; k < keys.size(); ++k)
    trimmedLoad(findChild<QLineEdit *>(QString::fromLatin1(keys[k].second)), keys[k].first);
  R1->Load(Record);
  R2->Store->Load(Record);
  if (Kkt)
    Kkt->Load(Record);
  if (Edition.Section4) {
    // Only a stored "1" chooses the non-zero rows. A missing key or another value means that all
    // rows are exported.
    const bool stored = Record.ItemFind(KktExportKey);
    (stored && Record.FieldGet(KktExportKey, "") == "1" ? RadioButtonKKTsum : RadioButtonKKTall)
        ->setChecked(true);
    KktChoiceShow();
  }
  FeatureApply();
  MemoR3->clear();
  RecalculatedIfMarked(Record);
  LoadingEnd();
}

void TFormD060::Save(TLxBase &Record) {
  Record.FieldLimit(D060RecalcKey, 0);
  Sender->Save(Record);
  R1->Save(Record);
  R2->Store->Save(Record);
  // The code of the chosen entry is stored, not its text; Load finds the entry again by that code.
  std::string feature;
  ComboCodeGet(ComboBoxR3s005k3, "", feature);
  Record.FieldSet("П3_Пр", feature);
  const auto &keys = Section3Keys(Edition);
  for (size_t k = 1; k < keys.size(); ++k)
    Record.FieldSet(keys[k].first,
                    TextTrimmedOf(findChild<QLineEdit *>(QString::fromLatin1(keys[k].second))));
  if (Kkt)
    Kkt->Save(Record);
  if (Edition.Section4)
    Record.FieldSet(KktExportKey, RadioButtonKKTsum->isChecked() ? "1" : "0");
}

void TFormD060::RecalculateAll() {
  R2->Recalculate();
  BitBtnR3CalcClick();
  BitBtnR1CalcClick();
}

// The lines are read trimmed, though the check leaves them as typed: the decimal-text routines
// do not skip blanks, so a line typed " 500" would compare unequal to 500, a plainly wrong
// result in every sum, ask and file that reads it.
TSection3 TFormD060::R3Values() const {
  TSection3 s;
  ComboCodeGet(ComboBoxR3s005k3, "", s.Feature);
  s.Person = Sender->Code("ComboBoxType") == "2";
  s.L010 = TextTrimmedOf(EditR3s010k3);
  s.L020 = TextTrimmedOf(EditR3s020k3);
  s.L030 = TextTrimmedOf(EditR3s030k3);
  s.L040 = TextTrimmedOf(EditR3s040k3);
  // The enabled state of a line is the only place where it is kept whether the line applies;
  // FeatureApply sets it and this reads it back.
  s.L020On = EditR3s020k3->isEnabled();
  s.L030On = EditR3s030k3->isEnabled();
  s.Less030 = Edition.Line040Less030;
  s.Line040ZeroBelow = Edition.Line040ZeroBelow;
  // With Section 4, KktTotal is the sum of the amounts used now, taken from the register list. In
  // the form with a deduction, further down, it is the text of the deduction's total field.
  if (Edition.Section4) {
    s.L040On = EditR3s040k3->isEnabled();
    s.L050 = TextTrimmedOf(EditR3s050k3);
    s.Before = TextTrimmedOf(EditR3Befk3);
    s.KktTotal = KktTotalNow();
    return s;
  }
  // A form without registers has no deduction fields to read, so the amount used now is given as a
  // plain "0".
  if (!Edition.Kkt) {
    s.KktNow = "0";
    return s;
  }
  s.KktTotal = TextTrimmedOf(EditR3KKT1k3);
  s.KktBefore = TextTrimmedOf(EditR3KKT2k3);
  // A closed field counts as "0" even when it still shows a sum, so a deduction left over from an
  // entrepreneur does not count after the kind is changed.
  s.KktNow = EditR3KKT3k3->isEnabled() ? TextTrimmedOf(EditR3KKT3k3) : std::string("0");
  return s;
}

TDeclValues TFormD060::DeclValues() const {
  TDeclValues v;
  v.Sender = Sender->Values();
  // The field lookup is not const, though nothing is changed through it here; the cast lets this
  // method stay const.
  auto &rows = const_cast<TLxFieldRows &>(Sender->Fields);
  v.Date = TextTrimmedOf(rows.Edit("EditDate"));
  v.Period = Period();
  v.Year = Year();
  v.Num = TextTrimmedOf(rows.Edit("EditNum"));
  v.Place = Sender->Code("ComboBoxKodPlace");
  // The rows are taken in the order given by Order(), not by their storage number. The registers
  // below are read the same way.
  for (int row : R1->Order())
    v.Section1.push_back({R1->Value(row, "П1_020"), R1->Value(row, "П1_030")});
  v.Pages = R2->Shown();
  v.R3 = R3Values();
  // The 2018 form's line 040, the 2017 form's deduction used now.
  if (QLineEdit *total = Edition.Section4 ? EditR3s040k3 : EditR3KKT3k3)
    v.NoteTotal = TextOf(total);
  // The note needs no check, so its year is the field's text as it stands.
  v.NoteYear = TextOf(rows.Edit("EditYear"));
  if (Kkt)
    for (int row : Kkt->Order())
      v.Kkt.push_back(KktRowOf(Kkt->Row(row)));
  v.Section4 = Edition.Section4;
  // The radio buttons exist only with Section 4; elsewhere the null pointer makes this false and
  // no row is left out on that ground.
  v.KktNonZeroOnly = RadioButtonKKTsum && RadioButtonKKTsum->isChecked();
  return v;
}

// ---- Section 1 ----------------------------------------------------------------------------------

void TFormD060::BitBtnR1CalcClick() {
  std::vector<TPageTax> pages;
  for (const TPage &p : R2->Added())
    pages.push_back({p[pvOktmo], p[pvTax]});
  Section1Spread(pages, EditR3s010k3, EditPayable());
}

// ---- Section 3 ----------------------------------------------------------------------------------

void TFormD060::FeatureApply() {
  // The snapshot goes through the rule, which sets its On flags; the flags are then put on the
  // controls, where the next R3Values finds them. The calculations therefore see the rule's result
  // without calling it themselves.
  TSection3 s = R3Values();
  if (Edition.Section4) {
    FeatureRule2018(s);
    EditR3s020k3->setEnabled(s.L020On);
    EditR3s030k3->setEnabled(s.L030On);
    for (QWidget *w : std::initializer_list<QWidget *>{LabelR3Remark, EditR3s040k3, ButtonR3s040k2})
      w->setEnabled(s.L040On);
    const auto open = [](bool On, TLxFieldColour Colour) {
      return On ? Colour : TLxFieldColour::ButtonFace;
    };
    EditColourSet(EditR3s020k3, open(s.L020On, TLxFieldColour::Window));
    EditColourSet(EditR3s030k3, open(s.L030On, TLxFieldColour::Window));
    EditColourSet(EditR3s040k3, open(s.L040On, TLxFieldColour::MoneyGreen));
    // Section 4 is an entrepreneur's; with no type chosen nothing changes.
    const std::string type = Sender->Code("ComboBoxType");
    if (type == "1" || type == "2") {
      PanelKKT->setEnabled(type == "2");
      PanelKKT->setVisible(type == "2");
      LabelKKTtop->setEnabled(type == "1");
      LabelKKTtop->setVisible(type == "1");
    }
    // Closing or opening a line does not fire textChanged, yet it can change which sums count, so
    // the tax before expenses is recomputed here directly.
    EditR3s010k3Change();
    return;
  }
  FeatureRule(s);
  EditR3s020k3->setEnabled(s.L020On);
  EditR3s030k3->setEnabled(s.L030On);
  if (!Edition.Kkt)
    return;
  // The deduction is an entrepreneur's: money green while open, grey when not.
  for (QWidget *w :
       std::initializer_list<QWidget *>{EditR3KKT1k3, EditR3KKT2k3, EditR3KKT3k3, ButtonR3KKTk2})
    w->setEnabled(s.Person);
  for (QWidget *e : std::initializer_list<QWidget *>{EditR3KKT1k3, EditR3KKT2k3, EditR3KKT3k3})
    EditColourSet(e, s.Person ? TLxFieldColour::MoneyGreen : TLxFieldColour::ButtonFace);
}

void TFormD060::FeatureMemoShow() {
  if (MemoR3)
    MemoR3->setPlainText(ComboBoxR3s005k3->currentText());
}

// Only the form with Section 4 has this field; in the others the call does nothing.
void TFormD060::EditR3s010k3Change() {
  if (EditR3Befk3)
    TextSet(EditR3Befk3, TaxBefore2018(R3Values()));
}

void TFormD060::Button050Click() {
  TextSet(EditR3s050k3, Line050Compute(R3Values()));
  if (PageControl1->focusPolicy() != Qt::NoFocus)
    PageControl1->setFocus();
}

std::string TFormD060::KktTotalNow() const { return KktSum("ПККТ_Уи"); }

// Called only in the form with Section 4: the loop passes over missing controls, but the caption
// at the end is set without a test.
void TFormD060::KktChoiceShow() {
  const int n = Kkt->Count();
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtnKKTrtf, LabelKKTbottom,
                                                     RadioButtonKKTall, RadioButtonKKTsum})
    if (w)
      w->setEnabled(n > 0);
  // Counts the rows whose amount used now is not zero. Amounts of 500, 0 and 200 give k = 2, and
  // the caption then names 2 rows. With an empty list or a zero total the count stays 0 and the
  // caption has no number.
  int k = 0;
  if (n > 0 && !NumStrIsZero(KktTotalNow()))
    for (const std::string &s : Kkt->Values("ПККТ_Уи"))
      k += NumStrNonZero(s) ? 1 : 0;
  RadioButtonKKTsum->setText(CpToQt(k == 0 ? std::string("ненулевая")
                                           : "ненулевая (выгружаемых строк: " + StrOfInt(k) + ")"));
}

void TFormD060::Button010Click() {
  TextSet(EditR3s010k3, R2->TaxTotal());
  // The forms without the deduction go on to the "040" button.
  const std::vector<QWidget *> next =
      Edition.Section4
          ? std::vector<QWidget *>{EditR3s020k3, EditR3s030k3, ButtonR3s040k2, ButtonR3s050k2}
      : Edition.Kkt ? std::vector<QWidget *>{EditR3s020k3, EditR3s030k3, EditR3KKT1k3,
                                             EditR3KKT2k3, EditR3KKT3k3, ButtonR3s040k2}
                    : std::vector<QWidget *>{ButtonR3s040k2};
  // Focus goes to the first open control on the list, so lines closed by the rule are passed over.
  for (QWidget *w : next)
    if (w->isEnabled()) {
      w->setFocus();
      break;
    }
}

void TFormD060::Button040Click() {
  if (Edition.Section4) {
    TextSet(EditR3s040k3, KktTotalNow());
    return;
  }
  // The present text is passed in and written back only when Line040Compute returns true;
  // otherwise the field keeps what it shows.
  std::string l040 = TextTrimmedOf(EditR3s040k3);
  if (Line040Compute(R3Values(), l040))
    TextSet(EditR3s040k3, l040);
  PageControl1->setFocus();
}

void TFormD060::BitBtnR3CalcClick() {
  // The single buttons move the focus as they work, so the starting control is remembered and gets
  // it back, unless the focus has ended on the tab control.
  QWidget *focused = focusWidget();
  Button010Click();
  Button040Click();
  if (Edition.Section4)
    Button050Click();
  if (!PageControl1->hasFocus() && focused)
    focused->setFocus();
}

std::string TFormD060::KktSum(const char *Key) const {
  // The total starts as an empty string, so with no registers the result is empty and not "0".
  std::string total;
  for (const std::string &s : Kkt->Values(Key))
    total = NumStrAdd(total, s);
  return total;
}

std::string TFormD060::KktTotal() const { return KktSum("ПККТ_У"); }

void TFormD060::ButtonKktClick() {
  // The snapshot brings in the taxpayer's kind and the part used before; KktCompute gets the
  // registers' total beside it. All three fields are then rewritten, so a total typed by hand is
  // replaced.
  TSection3 s = R3Values();
  KktCompute(s, KktTotal());
  TextSet(EditR3KKT1k3, s.KktTotal);
  TextSet(EditR3KKT2k3, s.KktBefore);
  TextSet(EditR3KKT3k3, s.KktNow);
}

// Others is what the remaining registers use now. Only the dialog of Section 4 is given it, along
// with the tax before expenses; elsewhere the dialog runs without either.
bool TFormD060::KktDialogRun(TFormKKTitem &D, const std::string &Others) {
  return Edition.Section4 ? D.Execute(TextTrimmedOf(EditR3Befk3), Others) : D.Execute();
}

void TFormD060::KktAdd() {
  TFormKKTitem d(this, Edition.Section4);
  // The selected row serves as a pattern for the new one. It is not changed itself, and with
  // nothing selected the dialog starts without a pattern.
  if (const int row = MasterKKT->ColLi->RowSelected(); row >= 0)
    d.RowSet(KktRowOf(Kkt->Row(row)));
  if (!KktDialogRun(d, KktTotalNow()))
    return;
  ModifiedSet();
  Kkt->Add(KktCells(d.Row(), Edition.Section4));
}

void TFormD060::KktEdit() {
  const int row = MasterKKT->ColLi->RowSelected();
  if (row < 0)
    return;
  TFormKKTitem d(this, Edition.Section4);
  const TKktRow was = KktRowOf(Kkt->Row(row));
  d.RowSet(was);
  // The row's own amount is taken out, because the dialog will give it anew. With 18000 used in
  // all and 5000 by this register, Others is 13000; left in, the 5000 would count twice.
  if (!KktDialogRun(d, NumStrSub(KktTotalNow(), was.Now)))
    return;
  ModifiedSet();
  Kkt->Replace(row, KktCells(d.Row(), Edition.Section4));
}

void TFormD060::KktCarryOver() {
  // What each register used moves to its earlier periods, up to its sum; the rest is left to
  // use now.
  for (int row = 0; row < Kkt->Count(); ++row) {
    // A register with a sum of 18000, 10000 used before and 5000 used now gets 15000 as used
    // before and 3000 to use now.
    const std::string sum = Kkt->Value(row, "ПККТ_У");
    std::string used = NumStrAdd(Kkt->Value(row, "ПККТ_Ур"), Kkt->Value(row, "ПККТ_Уи"));
    // The used part cannot pass the register's sum: 12000 before and 8000 now make 20000, which is
    // cut to 18000 and leaves 0.
    if (NumStrCompareSigned(used, sum) > 0)
      used = sum;
    std::string left = NumStrSub(sum, used);
    // A negative remainder is replaced by its difference with itself, which gives a zero written
    // by the number routine.
    if (left.starts_with("-"))
      left = NumStrSub(left, left);
    Kkt->ValueSet(row, "ПККТ_Ур", used);
    Kkt->ValueSet(row, "ПККТ_Уи", left);
  }
  // The rows are changed in the store first and the list is filled once at the end. The export
  // choice follows, since its count depends on the amounts just rewritten.
  Kkt->ListFill();
  KktChoiceShow();
}

void TFormD060::KktDelete() {
  const int row = MasterKKT->ColLi->RowSelected();
  // The question is asked only when a row is selected, and the declaration is marked only after
  // the user agrees.
  if (row < 0 || !RowDeleteAsked())
    return;
  ModifiedSet();
  Kkt->Delete(row);
}

void TFormD060::BitBtnKKTrtfClick() {
  BitBtnKKTrtf->setFocus();
  // The button is closed while the note is made, so it cannot be pressed again meanwhile. Qt takes
  // the focus from a disabled widget, which is why it is set again at the end.
  BitBtnKKTrtf->setEnabled(false);
  PoyasnPrint(Host.Globals(), DeclValues());
  BitBtnKKTrtf->setEnabled(true);
  BitBtnKKTrtf->setFocus();
}

// ---- bottom bar ---------------------------------------------------------------------------------

void TFormD060::BitBtnFileClick() {
  FileRun([this] {
    // The dialog is given a function, not a finished set of values, so it can read the window when
    // it needs them. It lives on the stack, and ModalShow keeps this scope, and with it the
    // captured pointer, alive.
    TFormD060File file(
        this, Edition, [this] { return DeclValues(); }, FileGuid, Host.Globals());
    file.ModalShow();
  });
}

void D060NextPeriodRun(const TD060Edition &Edition, fns::TTaxSender &Sender,
                       std::function<void(const TPeriodMove &Move)> After) {
  const TNextPeriodEdition next = {.Steps = Edition.NextPeriods,
                                   .Wording = TPeriodWording::Named,
                                   .NoPeriodText = "",
                                   .MessageCaption = "Сообщение",
                                   .MessageButton = "OK",
                                   .Rules = NumRulesStandard};
  TNextPeriodHost host =
      NextPeriodHostOf(Sender.Fields.Combo("ComboBoxPeriod"), Sender.Fields.Edit("EditYear"));
  // The original Apply is copied before it is replaced; the new one resets the number field to "0"
  // and then calls the copy. Sender is held by reference, so it has to outlive the run.
  const auto apply = host.Apply;
  host.Apply = [&Sender, apply](const TPeriodMove &Move) {
    TextSet(Sender.Fields.Edit("EditNum"), "0");
    apply(Move);
  };
  // The form's own follow-up is handed over here, so each caller can carry over its sections
  // without this function knowing them.
  host.After = std::move(After);
  NextPeriodRun(next, host);
}

void TFormD060::BitBtnPeriodClick() {
  D060NextPeriodRun(Edition, *Sender, [this](const TPeriodMove &Move) {
    // K1 depends on the year moved to and is the same for all pages, so it is looked up once and
    // written to every row of the store before the list is filled again.
    const std::string k1 = K1Of(Move.To.YearText);
    for (int row = 0; row < R2->Store->Count(); ++row)
      R2->Store->ValueSet(row, PageKeys[pvK1], k1);
    R2->Store->ListFill();
    // With Section 4 the carry-over is done register by register, and the summary fields handled
    // below do not exist in that form.
    if (Edition.Section4) {
      KktCarryOver();
      return;
    }
    if (!Edition.Kkt)
      return;
    // What is used up of the deduction moves to the earlier periods.
    std::string before = NumStrAdd(TextTrimmedOf(EditR3KKT2k3), TextTrimmedOf(EditR3KKT3k3));
    const std::string total = TextTrimmedOf(EditR3KKT1k3);
    // Again the part used before cannot pass the total: 10000 before and 5000 now give 15000, but
    // against a total of 12000 only 12000 is kept.
    if (NumStrCompareSigned(before, total) > 0)
      before = total;
    TextSet(EditR3KKT2k3, NumStrAdd("0", before));
    // ButtonKktClick reads the field just set, so it has to come after it; it then works out the
    // part left to use in the new period.
    ButtonKktClick();
  });
}

} // namespace envd
