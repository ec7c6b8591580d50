#include "forms/ndfl2/common/FormP050Job.h"

#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/AddressWindows.h"
#include "forms/ndfl2/common/CodePickers.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/LineRules.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/Recount.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

namespace ndfl2 {

namespace {

// What is typed turns into capitals; a value loaded stays as it is.
void TypedUpperSet(QLineEdit *Edit) {
  QObject::connect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString &Text) {
    const int at = Edit->cursorPosition();
    Edit->setText(Text.toUpper());
    Edit->setCursorPosition(at);
  });
}

// A code of the System folder's Document.cod (else Country.cod) through the DBF access module:
// its name (empty without the module or the code), and its chooser starting on Code.
std::string DbfCodeName(const THeadVarNdfl2 &G, bool Document, const std::string &Code) {
  std::string name;
  TDllDbfAccess08a *d = G.DllDbfAccess08a();
  if (!d || d->NotLoaded() || Code.empty())
    return name;
  const std::string file = G.PathSystem + (Document ? "Document.cod" : "Country.cod");
  if (Document)
    d->DocumentCODFindName(file, Code, name, "");
  else
    d->CountryCODFindName(file, Code, name, "");
  return name;
}
bool DbfCodeChoose(const THeadVarNdfl2 &G, bool Document, std::string &Code) {
  TDllDbfAccess08a *d = G.DllDbfAccess08a();
  if (!d || d->NotLoaded())
    return false;
  const std::string file = G.PathSystem + (Document ? "Document.cod" : "Country.cod");
  return Document ? d->DocumentCODCard(file, Code) : d->CountryCODCard(file, Code);
}

enum TRule : int { rNever = 1, rForeign };

const char *const StatusItems[] = {"1 - Резидент",
                                   "2 - Нерезидент",
                                   "3 - Нерезидент-высококвалифицированный специалист",
                                   "4 - Нерезидент (добровольное переселение / член экипажа)",
                                   "5 - Нерезидент-беженец (временное убежище)",
                                   "6 - Иностранный гражданин (труд по патенту)"};

void INNShow(TLxField &F) {
  const std::string t = F.Text();
  // The certificates' taxpayer-number check names the first character that is no digit by its
  // place, the two check digits' places too (the plain check answers a wrong sum for those).
  const std::string info =
      StrOfInt(int32_t(t.size())) + " - " + INNCheckMessage(t, INN12CheckEveryChar(t));
  F.Info->setText(CpToQt(info));
}
void LengthShow(TLxField &F) { F.Info->setText(CpToQt(StrOfInt(int32_t(F.Text().size())))); }
void WeekdayShow(TLxField &F) {
  F.Info->setText(CpToQt(WeekdayNameOfDate(F.Text(), "ДД.ММ.ГГГГ")));
}

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "Номер", .Line = 1, .Keys = EditKeyDigits},
    {.Name = "EditTN", .Label = "LabelTN", .Caption = "Табельный номер",
     .Hint = "Номер карточки физического лица (определяется при \"Импорте\")", .Line = 2,
     .Keys = EditKeyDigits},
    // The sign is the document's: its list disabled, its label as every other (a sign of the
    // certificate's own is enabled below). The two lists have no note beside them: they take
    // its column too, so their longer entries read whole.
    {.Name = "ComboBoxPr", .Label = "LabelPr", .Caption = "Признак", .Line = 3, .Span = 2,
     .Kind = TLxFieldKind::Combo, .Enable = rNever, .Flags = LxLabelKept},
    {.Name = "EditKorr", .Label = "LabelKorr", .Caption = "Номер корректир.",
     .Info = "LabelKorrInfo", .Line = 4, .Keys = EditKeyDigits},
    {.Name = "EditName", .Label = "LabelName", .Caption = "&2. Фамилия", .Line = 5},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 6},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество", .Line = 7},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Line = 9,
     .Keys = EditKeyDigits, .Check = INNShow},
    {.Name = "EditDateBorn", .Label = "LabelDateBorn", .Caption = "Дата рождения",
     .Info = "LabelDateBornInfo", .Line = 10, .Keys = DateKeyFilter, .Check = WeekdayShow},
    {.Name = "EditDocNum", .Label = "LabelDocNum", .Caption = "Серия, &номер",
     .Info = "LabelDocNumInfo", .Line = 12, .Check = LengthShow},
    {.Name = "ComboBoxStatus", .Label = "LabelStatus", .Caption = "С&татус", .Line = 13, .Span = 2,
     .Kind = TLxFieldKind::Combo, .Items = StatusItems},
    {.Name = "EditINNOther", .Label = "LabelINNOther", .Caption = "ИНН страны граж.",
     .Info = "LabelINNOtherInfo", .Line = 15, .Check = LengthShow, .Enable = rForeign},
};
// clang-format on

// The edits and the card's keys they hold: loaded as the card holds them, saved trimmed.
const std::pair<const char *, const char *> TextKeys[] = {
    {"EditNumber", "ФН"}, {"EditTN", "ФTN"},   {"EditName", "ФФ"},   {"EditName1", "ФИ"},
    {"EditName2", "ФО"},  {"EditINN", "ФИНН"}, {"EditDocNum", "ФМн"}};
bool Foreign(const std::string &Citizen) { return !Citizen.empty() && Citizen != "643"; }

} // namespace

std::string BirthDateShown(const std::string &Stored) {
  TLxDate d;
  if (d.YMDSet(Stored))
    return d.TextGet();
  return Stored.size() == 8 ? YMDToDateTextRaw(Stored) : "";
}

std::string BirthDateStored(const std::string &Shown) {
  TLxDate d;
  if (d.TextSet(Shown))
    return d.YMDGet();
  return Shown.size() == 10 ? Shown.substr(6, 4) + Shown.substr(3, 2) + Shown.substr(0, 2) : "";
}

std::string SexOfPatronymic(const std::string &Patronymic) {
  const auto ends = [&Patronymic](const std::string &End) {
    return Patronymic.size() >= End.size() &&
           Patronymic.compare(Patronymic.size() - End.size(), End.size(), End) == 0;
  };
  if (ends("ИЧ") || ends("ОГЛЫ"))
    return "1";
  if (ends("НА") || ends("КЫЗЫ"))
    return "2";
  return {};
}

bool PassportNumberValid(const std::string &Text) {
  // Series at the first blank, its second half at the next, the number the rest: a blank
  // behind the number leaves it seven characters long.
  std::string series, half, rest = Text;
  StrSplitChar(series, rest, ' ');
  StrSplitChar(half, rest, ' ');
  const std::pair<const std::string &, size_t> parts[] = {{series, 2}, {half, 2}, {rest, 6}};
  // Digits only, where comparing each part with its own integer let a minus through (a wrong
  // series passed as sound): a sign is no digit.
  return std::all_of(std::begin(parts), std::end(parts), [](const auto &P) {
    return P.first.size() == P.second &&
           std::all_of(P.first.begin(), P.first.end(), [](char C) { return C >= '0' && C <= '9'; });
  });
}

std::string CorrectionNormalize(const std::string &Text, bool Cut) {
  const std::string n = StrPadLeft(StrOfInt(IntOfStr(Text)), '0', 2);
  return Cut ? n.substr(n.size() - 2) : n;
}

std::vector<std::pair<const char *, const char *>>
CertEditorHintsOld(std::vector<std::pair<const char *, const char *>> More) {
  const std::pair<const char *, const char *> rows[] = {
      {"BitBtnAOtherCountryClear", "Убрать значение страны проживания"},
      {"BitBtnPrint", "Формирование и просмотр справки о доходах"},
      {"BitBtnOK", "Сохранить изменения и завершить работу с карточкой"},
      {"BitBtnCancel", "Завершить работу с карточкой без сохранения изменений"}};
  More.insert(More.end(), std::begin(rows), std::end(rows));
  return More;
}

std::vector<std::pair<const char *, const char *>>
CertEditorHints(std::vector<std::pair<const char *, const char *>> More) {
  const std::pair<const char *, const char *> rows[] = {
      {"TabSheetMain", "Основные данные физического лица"},
      {"EditNumber", "Номер справки о доходах"},
      {"EditTN", "Номер карточки физического лица (определяется при \"Импорте\")"},
      {"BitBtnMainLoad", "Восстановить ранее запомненные основные сведения"},
      {"BitBtnMainSave", "Запомнить основные сведения для последующего восстановления"}};
  More.insert(More.end(), std::begin(rows), std::end(rows));
  return CertEditorHintsOld(std::move(More));
}

std::vector<TCertFocus> CertErrorFocus(std::vector<TCertFocus> More) {
  std::vector<TCertFocus> rows = {
      {1, TCertPage::Main, "EditName"},   {2, TCertPage::Main, "EditName1"},
      {3, TCertPage::Main, "EditNumber"}, {10, TCertPage::Sections},
      {11, TCertPage::Sections},          {12, TCertPage::Sections}};
  More.insert(More.end(), rows.begin(), rows.end());
  return More;
}

std::vector<TCertFocus> CertWarningFocus(std::vector<TCertFocus> More) {
  std::vector<TCertFocus> rows = {
      {1, TCertPage::Main, "EditName2"},    {2, TCertPage::Main, "EditINN"},
      {3, TCertPage::Main, "EditDateBorn"}, {4, TCertPage::Main, "ButtonDoc"},
      {5, TCertPage::Main, "ButtonDoc"},    {6, TCertPage::Main, "EditDocNum"},
      {7, TCertPage::Main, "ButtonCitizen"}};
  More.insert(More.end(), rows.begin(), rows.end());
  return More;
}

TCertFindings::TCertFindings(std::vector<std::string> &Lines,
                             std::function<std::string()> PersonHead, const TCertCheckRow &Words)
    : Words(Words), FLines(Lines), FHead(std::move(PersonHead)) {}

void CertAddressRule(TFormP050Job &Editor, TCertFindings &F) {
  TDllAddrDir08a *a = Editor.Globals.DllAddrDir08a();
  std::vector<std::string> lines;
  if (!a || a->NotLoaded() || !a->ProcExists("Verify") || a->Verify(lines, Editor.AddressParts))
    return;
  F.Fix(19, "Ошибки реквизита \"Адрес в России\"");
  LogWrite(0, "    Ошибки реквизита \"Адрес в России\"");
  for (const std::string &line : lines) {
    F.Fix(19, "  " + line);
    LogWrite(0, "      " + line);
  }
}

void CertResidenceRule(TFormP050Job &Editor, TCertFindings &F) {
  if (Editor.ResidenceCountry.empty())
    return;
  if (TextOf(Editor.EditAOtherCountry).empty())
    F.Fix(8, F.Words.CountryMissing);
  // Blanks alone count as no address: the save trims them away, and the file would carry an
  // empty address text.
  if (TextTrim(Editor.EditAOther).empty())
    F.Fix(9, F.Words.AddressOtherMissing);
}

void TCertFindings::Head(const std::string &Line) {
  if (!FHeaded)
    FLines.push_back(FHead());
  FHeaded = true;
  FLines.push_back(Line);
}

void TCertFindings::Add(bool IsError, int Code, const std::string &Text) {
  Head(Text);
  int &code = IsError ? ErrorCode : WarningCode;
  if (code == 0)
    code = Code;
}

TFormP050Job::TFormP050Job(kit::THost &Host, const TP050JobEdition &Edition, TI050Use &Params,
                           TP050Use &Use)
    : Fields(this), Globals(Host.GlobalsAs<THeadVarNdfl2>()), Edition(Edition),
      FRows(std::begin(Rows), std::end(Rows)), Host(Host), Params(Params), Use(Use) {
  setObjectName(QStringLiteral("FormP050Job"));
  resize(Edition.Size);
  setMinimumSize(Edition.MinSize);
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  TabSheetMain = new QWidget;
  TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
  PageControl1->addTab(TabSheetMain, CpToQt("О&сновное"));
  TabSheetStav = new QWidget;
  TabSheetStav->setObjectName(QStringLiteral("TabSheetStav"));
  PageControl1->addTab(TabSheetStav, CpToQt("Раздел&ы по ставкам"));

  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    return Rule == rNever ? false : Rule == rForeign ? Foreign(CitizenCode) : true;
  };
  for (TLxFieldRow &row : FRows)
    if (std::string(row.Name) == "ComboBoxStatus" && !Edition.StatusItems.empty())
      row.Items = Edition.StatusItems;
    else if (std::string(row.Name) == "EditINN" && Edition.INNLabelLength)
      row.Check = LengthShow;
    // A sign each certificate keeps as its own is chosen in its list.
    else if (std::string(row.Name) == "ComboBoxPr" && Edition.SignOwn)
      row.Enable = 0;
  static const char *const SexItems[] = {"Мужской", "Женский"};
  if (Edition.Sex)
    FRows.push_back({.Name = "ComboBoxSex",
                     .Label = "LabelSex",
                     .Caption = "По&л",
                     .Line = 8,
                     .Kind = TLxFieldKind::Combo,
                     .Items = SexItems});
  // The notes stand whole: the longest is the INN's length and check text naming a wrong
  // character (a wide letter at a two-digit place); sized to the check sum's text, that one was
  // cut. The correction's remark takes a line of its own beside its edit (below), so it does not
  // widen the column past the page.
  Fields.InfoLongest = "12 - Неверный символ \"Ж\" в позиции: 12";
  Fields.Build(FRows, {TabSheetMain});
  if (Edition.NumberHint)
    HintSet(Edit("EditNumber"), Edition.NumberHint);
  if (Edition.Sex)
    for (QWidget *w : {static_cast<QWidget *>(Combo("ComboBoxPr")),
                       static_cast<QWidget *>(Fields.Find("ComboBoxPr")->Label)})
      if (w)
        w->hide();
  // A sex the card keeps but the form does not show (the 2006 form): the patronymic sets it.
  if (Edition.Sex && Edition.SexHidden)
    for (QWidget *w : {static_cast<QWidget *>(Combo("ComboBoxSex")),
                       static_cast<QWidget *>(Fields.Find("ComboBoxSex")->Label)})
      if (w) {
        w->setEnabled(false);
        w->hide();
      }
  // The edits an edition does not keep stay in place unseen, holding nothing.
  for (const auto &[name, kept] :
       {std::pair{"EditKorr", Edition.Correction}, std::pair{"EditINNOther", Edition.ForeignINN},
        std::pair{"EditTN", Edition.TabNumber}})
    if (TLxField *f = Fields.Find(name); !kept)
      for (QWidget *w :
           {f->Control, static_cast<QWidget *>(f->Label), static_cast<QWidget *>(f->Info)})
        if (w)
          w->hide();
  BitBtnMainLoad = LxButtonMake(TabSheetMain, "BitBtnMainLoad", "&1. Восстановить", "");
  BitBtnMainSave = LxButtonMake(TabSheetMain, "BitBtnMainSave", "&0. Запомнить", "");
  ButtonDoc = LxButtonMake(TabSheetMain, "ButtonDoc", "&3. Документ", "");
  ButtonCitizen = LxButtonMake(TabSheetMain, "ButtonCitizen", "&4. Гражданство", "");
  EditDoc = new QLineEdit(TabSheetMain);
  EditDoc->setObjectName(QStringLiteral("EditDoc"));
  EditCitizen = new QLineEdit(TabSheetMain);
  EditCitizen->setObjectName(QStringLiteral("EditCitizen"));
  for (QLineEdit *e : {EditDoc, EditCitizen})
    LxFieldEnable(e, false);
  if (Edition.MainLoadTop)
    Fields.Place(BitBtnMainLoad, 0, 0, 1);
  // The document's and the country's names take the note column as well: a passport's name
  // is longer than an edit.
  Fields.Place(ButtonDoc, 0, 11, 0);
  Fields.Place(EditDoc, 0, 11, 1, 2);
  Fields.Place(ButtonCitizen, 0, 14, 0);
  Fields.Place(EditCitizen, 0, 14, 1, 2);
  for (const char *item : Edition.SignItems)
    Combo("ComboBoxPr")->addItem(CpToQt(item));
  int line = 16;
  if (Edition.AddressShown) {
    ButtonARus = LxButtonMake(TabSheetMain, "ButtonARus", "&5. Адрес в России", "");
    EditARus = new QLineEdit(TabSheetMain);
    EditARus->setObjectName(QStringLiteral("EditARus"));
    LxFieldEnable(EditARus, false);
    Fields.Place(ButtonARus, 0, line, 0);
    // The address line takes the row's room beside its button: the information labels'
    // column too, which this row leaves empty.
    Fields.Place(EditARus, 0, line++, 1, 2);
    connect(ButtonARus, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
  }
  if (Edition.ResidenceShown) {
    ButtonAOtherCountry =
        LxButtonMake(TabSheetMain, "ButtonAOtherCountry", "&6. Страна прожив.", "");
    EditAOtherCountry = new QLineEdit(TabSheetMain);
    EditAOtherCountry->setObjectName(QStringLiteral("EditAOtherCountry"));
    LxFieldEnable(EditAOtherCountry, false);
    BitBtnAOtherCountryClear = LxButtonMake(TabSheetMain, "BitBtnAOtherCountryClear", "X",
                                            "Убрать значение страны проживания");
    auto *label = new QLabel(CpToQt(Edition.ResidenceCaption), TabSheetMain);
    label->setObjectName(QStringLiteral("LabelAOther"));
    EditAOther = new QLineEdit(TabSheetMain);
    EditAOther->setObjectName(QStringLiteral("EditAOther"));
    label->setBuddy(EditAOther);
    Fields.Place(ButtonAOtherCountry, 0, line, 0);
    Fields.Place(EditAOtherCountry, 0, line, 1);
    Fields.Place(BitBtnAOtherCountryClear, 0, line++, 2);
    // A small square button beside the country's name, not one as wide as the labels' column.
    BitBtnAOtherCountryClear->setFixedWidth(BitBtnAOtherCountryClear->sizeHint().height());
    Fields.Grid(0)->setAlignment(BitBtnAOtherCountryClear, Qt::AlignLeft | Qt::AlignVCenter);
    Fields.Place(label, 0, line, 0);
    Fields.Place(EditAOther, 0, line++, 1);
    connect(ButtonAOtherCountry, &QPushButton::clicked, this,
            [this] { ButtonAOtherCountryClick(); });
    connect(BitBtnAOtherCountryClear, &QPushButton::clicked, this, [this] {
      ResidenceCountry.clear();
      ResidenceCountryShow();
    });
    if (Edition.ResidenceUpper && !Edition.MainTypedUpper)
      TypedUpperSet(EditAOther);
  }
  if (!Edition.MainLoadTop)
    Fields.Place(BitBtnMainLoad, 0, line, 0);
  Fields.Place(BitBtnMainSave, 0, line, 1);
  // Seventeen lines of fields at their full height fit the page of a 540-pixel window only with
  // the lines closer together.
  Fields.Grid(0)->setVerticalSpacing(2);
  Fields.TabOrderSet();
  if (Edition.INNOtherTabLast && Edition.ForeignINN)
    QWidget::setTabOrder(BitBtnMainSave, Edit("EditINNOther"));
  EditExitSet(Edit("EditNumber"), EditIntegerNormalize);
  EditExitSet(Edit("EditTN"), EditIntegerNormalize);
  // House decision 11: a typed 31.02.1980 is refused as the field is left; the check's warning
  // on the date keeps its words for what comes in loaded.
  kit::DateRefusedOnExit(Edit("EditDateBorn"), "Дата рождения");
  EditExitSet(Edit("EditKorr"), [Cut = Edition.CorrectionCut](QWidget *E) {
    TextSet(E, CorrectionNormalize(TextOf(E), Cut));
  });
  if (Edition.NamesUpper)
    for (const char *e : {"EditName", "EditName1", "EditName2"})
      EditUpperCaseSet(Edit(e));
  // Shown in capitals; the values stay as typed or loaded.
  if (Edition.MainUpper)
    for (QLineEdit *e : TabSheetMain->findChildren<QLineEdit *>()) {
      QFont f = e->font();
      f.setCapitalization(QFont::AllUppercase);
      e->setFont(f);
    }
  if (Edition.MainTypedUpper)
    for (QLineEdit *e : TabSheetMain->findChildren<QLineEdit *>())
      TypedUpperSet(e);
  if (Edition.MainTabsShort && Edit("EditTN"))
    EditColourSet(Edit("EditTN"), TLxFieldColour::ButtonFace);
  if (Edition.MainTabsShort)
    for (QWidget *w :
         {static_cast<QWidget *>(Edit("EditTN")), static_cast<QWidget *>(BitBtnMainLoad),
          static_cast<QWidget *>(BitBtnMainSave)})
      if (w)
        w->setFocusPolicy(Qt::ClickFocus);
  if (Edition.CorrectionRemark)
    if (TLxField *f = Fields.Find("EditKorr"); f && f->Info) {
      f->Info->setText(CpToQt(Edition.CorrectionRemark));
      // The narrow info column would cut the remark: the two-digit edit gives it its room.
      QGridLayout *grid = Fields.Grid(0);
      grid->removeWidget(f->Control);
      grid->removeWidget(f->Info);
      f->Control->setFixedWidth(
          f->Control->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
      f->Info->setMinimumWidth(0);
      f->Info->setMaximumWidth(QWIDGETSIZE_MAX);
      // As high as its edit, so that the line takes no more room than the others.
      f->Info->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
      f->Info->setFixedHeight(f->Control->sizeHint().height());
      auto *line = new QHBoxLayout;
      line->setContentsMargins(0, 0, 0, 0);
      line->addWidget(f->Control);
      line->addWidget(f->Info, 1);
      grid->addLayout(line, f->Row->Line, f->Row->Column, 1, f->Row->Span + 1);
    }
  if (Edition.Sex)
    EditExitSet(Edit("EditName2"), [this](QWidget *E) {
      // Leaving the patronymic trims it in place, then its ending tells the sex.
      auto *edit = static_cast<QLineEdit *>(E);
      TextSet(edit, TextTrimmedOf(edit));
      const std::string sex = SexOfPatronymic(TextOf(edit));
      if (!sex.empty())
        Combo("ComboBoxSex")->setCurrentIndex(IntOfStr(sex) - 1);
    });
  for (const char *e : {"EditNumber", "EditTN", "EditKorr", "EditName", "EditName1", "EditName2",
                        "EditINN", "EditDateBorn", "EditDocNum", "EditINNOther"})
    connect(Edit(e), &QLineEdit::textChanged, this, [this] { Fields.ChecksRun(); });

  auto *stav = new QVBoxLayout(TabSheetStav);
  auto *panel = new QWidget(TabSheetStav);
  panel->setObjectName(QStringLiteral("PanelStav"));
  stav->addWidget(panel);
  SectionList = std::make_unique<TLxMaster>(panel);
  SectionList->OnFill = [this](TLxMaster *, TLxColLi *) { SectionsFill(); };
  SectionList->OnDelete = [this](TLxMaster *) { SectionDelete(); };
  SectionList->OnAdd = [this](TLxMaster *) { SectionRun(-1); };
  // Editing wants a selected section; Insert, Space and Delete act as the three buttons.
  SectionList->OnEdit = [this](TLxMaster *) {
    if (const int row = SectionList->ColLi->RowSelected(); row >= 0)
      SectionRun(row);
  };
  MasterKeysBind(*SectionList);
  MasterPicturesSet(*SectionList);
  if (Edition.SectionTotalsShown) {
    SectionList->ColLi->HeaderDown->show();
    SectionList->ColLi->HeaderDown->setEnabled(true);
  }
  SectionList->ColLi->OnSelectionChange = [this](TLxColLi *l) {
    const bool selected = l->RowSelected() >= 0;
    SectionList->BitBtnAdd->setEnabled(true);
    SectionList->BitBtnEdit->setEnabled(selected);
    SectionList->BitBtnDel->setEnabled(selected);
  };

  if (Edition.Transfers) {
    TabSheetBT = new QWidget;
    TabSheetBT->setObjectName(QStringLiteral("TabSheetBT"));
    PageControl1->addTab(TabSheetBT, CpToQt("Пере&числения"));
    // "Восстановить" above the list, the list's own buttons on its right.
    auto *bt = new QVBoxLayout(TabSheetBT);
    auto *btTop = new QHBoxLayout;
    BitBtnBTLoad = LxButtonAdd(TabSheetBT, btTop, "BitBtnBTLoad", "&1. Восстановить");
    btTop->addStretch(1);
    bt->addLayout(btTop);
    auto *btRow = new QHBoxLayout;
    auto *btPanel = new QWidget(TabSheetBT);
    btPanel->setObjectName(QStringLiteral("PanelBT"));
    btRow->addWidget(btPanel, 1);
    auto *btButtons = new QVBoxLayout;
    BitBtnBTAdd = LxButtonAdd(TabSheetBT, btButtons, "BitBtnBTAdd", "Добавить");
    BitBtnBTEdit = LxButtonAdd(TabSheetBT, btButtons, "BitBtnBTEdit", "Исправить");
    BitBtnBTDel = LxButtonAdd(TabSheetBT, btButtons, "BitBtnBTDel", "Удалить");
    BitBtnBTSave = LxButtonAdd(TabSheetBT, btButtons, "BitBtnBTSave", "&0. Запомнить");
    btButtons->addStretch(1);
    btRow->addLayout(btButtons);
    bt->addLayout(btRow, 1);
    TransferList = std::make_unique<TP050JBTColLi>(
        btPanel, this, Params,
        TTransferOwner{.RateLetter = [this] { return RateLetter(); },
                       .TaxWithheld =
                           [this] {
                             if (OneRate)
                               return TextTrimmedOf(OneRate->Entered("НУ"));
                             return Sections.empty() ? "0" : Sections[0].Value("НУ");
                           },
                       .Changed = {}});
    TransferList->ColumnsDefine();
    // Tab runs as the group reads: "Восстановить", the list, then the buttons on its right.
    QWidget *const order[] = {BitBtnBTLoad, TransferList->ListBox, BitBtnBTAdd,
                              BitBtnBTEdit, BitBtnBTDel,           BitBtnBTSave};
    for (size_t i = 1; i < std::size(order); ++i)
      QWidget::setTabOrder(order[i - 1], order[i]);
    connect(BitBtnBTAdd, &QPushButton::clicked, this, [this] { TransferList->EntryAdd(); });
    connect(BitBtnBTEdit, &QPushButton::clicked, this, [this] { TransferList->EntryEdit(); });
    connect(BitBtnBTDel, &QPushButton::clicked, this, [this] { TransferList->EntryDelete(); });
    connect(BitBtnBTSave, &QPushButton::clicked, this, [this] { TransferList->Remember(); });
    connect(BitBtnBTLoad, &QPushButton::clicked, this, [this] { TransferList->Restore(); });
  }

  QWidget *down = this;
  QHBoxLayout *bottom = new QHBoxLayout;
  if (Edition.BottomPanel) {
    // The panel spans the window: the pages keep the window's margins in a layout of their own.
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->removeWidget(PageControl1);
    auto *pages = new QVBoxLayout;
    pages->setContentsMargins(m.left(), m.top(), m.right(), 0);
    pages->addWidget(PageControl1);
    layout->addLayout(pages, 1);
    down = new QWidget(this);
    down->setObjectName(QStringLiteral("PanelDown"));
    delete bottom;
    bottom = new QHBoxLayout(down);
    bottom->setContentsMargins(8, m.bottom(), 8, m.bottom());
    bottom->setSpacing(4);
    layout->addWidget(down);
  } else
    layout->addLayout(bottom);
  BitBtnPrint = LxButtonAdd(down, bottom, "BitBtnPrint", "Пе&чать");
  HintSet(BitBtnPrint, "Формирование и просмотр справки о доходах");
  bottom->addStretch(1);
  BitBtnOK = LxButtonAdd(down, bottom, "BitBtnOK", "Сохранить");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(down, bottom, "BitBtnCancel", "Отменить");
  layout->addWidget(StatusBarLx);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { BitBtnPrintClick(); });
  BitBtnPrint->setVisible(Edition.PrintShown);
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(BitBtnMainSave, &QPushButton::clicked, this, [this] { BitBtnMainSaveClick(); });
  connect(BitBtnMainLoad, &QPushButton::clicked, this, [this] { BitBtnMainLoadClick(); });
  connect(ButtonDoc, &QPushButton::clicked, this, [this] { ButtonDocClick(); });
  connect(ButtonCitizen, &QPushButton::clicked, this, [this] { ButtonCitizenClick(); });
  Combo("ComboBoxStatus")->setCurrentIndex(0);
  if (Edition.StatusYellow)
    LxFieldEnable(Combo("ComboBoxStatus"), true);
  for (const auto &[name, hint] : Edition.Hints)
    if (const int page = PageControl1->indexOf(findChild<QWidget *>(QString::fromLatin1(name)));
        page >= 0) {
      PageControl1->setTabToolTip(page, CpToQt(hint));
      // Over the page itself too, and on the status line, as every other hint of the window.
      HintSet(PageControl1->widget(page), hint);
    } else if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(name)))
      HintSet(w, hint);
  SectionList->Fill();
  // Selecting the first line runs the selection change: with no section there is nothing to
  // edit or delete.
  SectionList->ColLi->LineSelect(0);
  if (Edition.OneRatePages) {
    OneRate = std::make_unique<TOneRatePages>(*this);
    // The codes' rate letters are the residency's.
    connect(Combo("ComboBoxStatus"), &QComboBox::currentIndexChanged, this, [this] {
      OneRate->PD->MemoShow();
      OneRate->Recount();
    });
  }
  if (Edition.SizedToPages) {
    // The form's size is a floor: smaller than its pages need, their fields would overlap and
    // cut their captions.
    const QSize least = minimumSizeHint().expandedTo(Edition.MinSize);
    setMinimumSize(least);
    resize(Edition.Size.expandedTo(least));
  }
  KeyPreviewEnable();
}

TFormP050Job::~TFormP050Job() = default;

std::string TFormP050Job::DocBook() const {
  return Globals.PathSystem.empty() ? std::string()
                                    : PathSlashAdd(Globals.PathSystem) + "DocumFNS.LXB";
}

std::string TFormP050Job::BookDate() const { return Host.Globals().Year + "0101"; }

namespace {
// The section list's pictures.
enum : int { SectionAsc = 0, SectionDesc = 1, SectionCard = 2 };
} // namespace

void TFormP050Job::SectionsFill() {
  TLxColLi *l = SectionList->ColLi;
  l->TextShow("Ожидайте...");
  l->UpdateBegin();
  l->ColumnsSet({
      {.WidthKind = TLxWidthKind::Pixels, .Width = 16, .CellImage = SectionCard},
      {.WidthKind = TLxWidthKind::WeightOverCaption,
       .Width = 20,
       .Caption = " 99% ",
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = SectionAsc,
       .ImageDesc = SectionDesc,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderText = "Ставка",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 80,
       .SortMode = TLxSortMode::AscendingOrOff,
       .ImageAsc = SectionAsc,
       .ImageDesc = SectionDesc,
       .HeaderText = "Примечание",
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.WidthKind = TLxWidthKind::Pixels, .Width = 10},
  });
  l->Clear();
  for (const TSection &s : Sections) {
    l->CellAdd(1, s.Value("НС%"));
    l->CellAdd(2, s.Value("НС%й"));
    l->RowAdd();
  }
  // The list shows the sections by their rate.
  l->Sort();
  l->UpdateEnd();
}

void TFormP050Job::SectionRun(int Row) {
  if (Row >= int(Sections.size()))
    return;
  if (Edition.OneRate && Row < 0 && !Sections.empty())
    Row = 0;
  TFormStavka section(Globals, Params, Host.Globals().Year, Combo("ComboBoxPr")->currentIndex() + 1,
                      this, Edition.Stavka ? *Edition.Stavka : StavkaHead);
  section.LineRulesSet(*Edition.LineRules);
  if (Edition.Recount)
    section.Chain = Edition.Recount;
  // The editor is made anew from the section each time: one kept between showings would
  // bring back what a closing with "Отменить" was to drop, and the card would save it.
  if (Row >= 0)
    section.SectionSet(Sections[size_t(Row)]);
  if (!section.Execute())
    return;
  if (Row >= 0)
    Sections[size_t(Row)] = section.Section();
  else
    Sections.push_back(section.Section());
  SectionList->Fill();
}

void TFormP050Job::SectionDelete() {
  const int row = SectionList->ColLi->RowSelected();
  if (row < 0 || size_t(row) >= Sections.size())
    return;
  if (MsgOKCancel("Внимание!", "\rУдалить запись?\r", "Удалить", "Отменить") != 1)
    return;
  Sections.erase(Sections.begin() + row);
  SectionList->Fill();
}

void TFormP050Job::RecordNew(TLxBase &Record) {
  Record.FieldSet("ФС", "1");
  Record.FieldSet("ФГ", "643");
}

void TFormP050Job::RecordToForm(TLxBase &Record) {
  CardCode = Record.FieldGet("К", "");
  for (const auto &[edit, key] : TextKeys)
    TextSet(Edit(edit), Record.FieldGet(key, ""));
  const int32_t priznak = Edition.SignOwn ? 0 : Params.Int("Priznak");
  const int32_t sign = IntOfStr(Record.FieldGet("ФPr", StrOfInt(Edition.SignOwn ? 1 : priznak)));
  // A card's own sign outside the list takes the nearest item (fault mended: an index outside
  // the list selected none, and the next save stored the sign "0", which the file then carried).
  Combo("ComboBoxPr")
      ->setCurrentIndex(Edition.SignOwn ? std::clamp(sign, 1, int(Edition.SignItems.size())) - 1
                                        : priznak - 1);
  if (!Edition.SignOwn && sign != priznak) {
    // The certificates of a document all carry the sign of its parameters.
    const auto stored = [&Record](const char *Key) { return Record.FieldGet(Key, ""); };
    // Each name joins what follows it trimmed, so a missing one leaves no second blank; the
    // blanks a stored name ends with stay inside. Or each name trimmed, then the three joined.
    const std::string name =
        Edition.SignBoxNamesEachTrimmed
            ? StrTrim(StrTrim(stored("ФФ")) + " " + StrTrim(stored("ФИ")) + " " +
                      StrTrim(stored("ФО")))
            : StrTrim(stored("ФФ") + " " + StrTrim(stored("ФИ") + " " + StrTrim(stored("ФО"))));
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rДля справки\r(" + StrTrim(Record.FieldGet("ФН", "")) + ") " + name +
                      " (TN=" + StrTrim(Record.FieldGet("ФTN", "")) +
                      ") \r\rЗначение поля \"Признак\" исправлено!\r"
                      "\rВ параметрах отчета для всех справок\rустановлено значение \"Признак=" +
                      StrOfInt(priznak) + "\"\r");
  }
  // A sex other than 1 or 2 takes the nearest item (fault mended: an index outside the list
  // selected none, and the next save stored "0").
  if (Edition.Sex)
    Combo("ComboBoxSex")
        ->setCurrentIndex(std::clamp(IntOfStr(Record.FieldGet("ФП", "1")), 1, 2) - 1);
  DocCode = StrTrim(Record.FieldGet("ФМ", ""));
  TextSet(Edit("EditDateBorn"), BirthDateShown(StrTrim(Record.FieldGet("ФДр", ""))));
  const std::string status = StrTrim(Record.FieldGet("ФС", "1"));
  Combo("ComboBoxStatus")
      ->setCurrentIndex(Edition.StatusByNumber ? IntOfStr(status) - 1
                                               : ComboCodeFind(Combo("ComboBoxStatus"), status));
  CitizenCode = StrTrim(Record.FieldGet("ФГ", ""));
  TextSet(Edit("EditKorr"), Record.FieldGet("Nk", "00"));
  for (size_t i = 0; i < AddressParts.size(); ++i)
    AddressParts[i] = Record.FieldGet(AddressPartKeys[i], "");
  ResidenceCountry = StrTrim(Record.FieldGet("ЖС", ""));
  AddressOther = Record.FieldGet("ЖА", "");
  TextSet(Edit("EditINNOther"), Record.FieldGet("ЖИНН", ""));
  DocNameShow();
  CitizenShow();
  ResidenceShow();
  Unshown.clear();
  if (OneRate)
    for (const TSectionKey &k : Edition.Sections->Singles)
      if (std::string(k.Key) != "НС%" && !OneRate->Entered(k.Key) && Record.ItemFind(k.Key))
        Unshown.emplace_back(k.Key, Record.FieldGet(k.Key, ""));
  if (Edition.OneRate) {
    // A card of one rate that holds neither a rate nor a line has no section yet.
    TSection one = SectionLoadUnprefixed(*Edition.Sections, Record);
    Sections.clear();
    if (OneRate)
      OneRate->SectionSet(one);
    if (!one.RateCode.empty() || !one.Lines.empty())
      Sections.push_back(std::move(one));
  } else {
    LoadedSections = std::max<int32_t>(0, IntOfStr(Record.FieldGet("СтавКол", "")));
    Sections = SectionsLoad(*Edition.Sections, Record);
    // Each section's window lists its lines by month and its notices by date; the card takes
    // them back so, while the section holds its lines as the card brought them. The rate's
    // name and remark are the rates book's of 1 January (kept as stored without the book).
    const TDllRefBooks10a *books = Globals.DllRefBooks10a();
    for (TSection &s : Sections) {
      LinesListOrder(s);
      NoticesListOrder(s.Notices);
      if (books && !books->NotLoaded()) {
        std::string name, remark;
        RateBookNames(Globals, Host.Globals().Year + "0101", s.RateCode, name, remark);
        s.ValueSet("НС%", name);
        s.ValueSet("НС%й", remark);
      }
    }
  }
  SectionList->Fill();
  if (TransferList) {
    // The n-th item of each name belongs to the n-th line.
    std::vector<TTransferLine> lines;
    const auto column = [&Record, &lines](const char *Key, std::string TTransferLine::*Cell) {
      size_t n = 0;
      for (const auto &item : Record.Items())
        if (item.Name == Key) {
          if (lines.size() <= n)
            lines.resize(n + 1);
          lines[n++].*Cell = StrTrim(item.Value);
        }
    };
    column("ПБО", &TTransferLine::OKATO);
    column("ПБК", &TTransferLine::KBK);
    column("ПБУ", &TTransferLine::Sum);
    TransferList->LinesSet(lines);
    ButtonsUpdate(1);
  }
}

std::string TFormP050Job::RateLetter() const {
  if (OneRate)
    return OneRate->RateLetter;
  return Sections.empty() ? std::string() : Sections[0].RateCode;
}

void TFormP050Job::ButtonsUpdate(int ListTag) {
  TP050Editor::ButtonsUpdate(ListTag);
  if (!TransferList)
    return;
  BitBtnBTAdd->setEnabled(TransferList->EntryAddAllowed());
  BitBtnBTEdit->setEnabled(TransferList->EntryEditAllowed());
  BitBtnBTDel->setEnabled(TransferList->EntryDeleteAllowed());
}

void TFormP050Job::FormToRecord(TLxBase &Record) {
  for (const auto &[edit, key] : TextKeys)
    Record.FieldSet(key, TextTrimmedOf(Edit(edit)));
  if (Edition.Sex)
    Record.FieldSet("ФП", StrOfInt(Combo("ComboBoxSex")->currentIndex() + 1));
  else
    Record.FieldSet("ФPr", StrOfInt(Combo("ComboBoxPr")->currentIndex() + 1));
  Record.FieldSet("ФМ", StrTrim(DocCode));
  Record.FieldSet("ФДр", BirthDateStored(TextTrimmedOf(Edit("EditDateBorn"))));
  Record.FieldSet("ФС", StatusCode());
  Record.FieldSet("ФГ", StrTrim(CitizenCode));
  if (Edition.Correction)
    Record.FieldSet("Nk", TextTrimmedOf(Edit("EditKorr")));
  for (size_t i = 0; i < AddressParts.size(); ++i)
    Record.FieldSet(AddressPartKeys[i], StrTrim(AddressParts[i]));
  AddressOtherTake();
  Record.FieldSet("ЖС", StrTrim(ResidenceCountry));
  Record.FieldSet("ЖА", StrTrim(AddressOther));
  if (Edition.ForeignINN)
    Record.FieldSet("ЖИНН", Foreign(CitizenCode) ? TextTrimmedOf(Edit("EditINNOther")) : "");
  if (OneRate) {
    SectionSaveUnprefixed(*Edition.Sections, Record, OneRate->Section());
    for (const auto &[key, value] : Unshown)
      Record.FieldSet(key, value);
  } else if (Edition.OneRate)
    SectionSaveUnprefixed(*Edition.Sections, Record, Sections.empty() ? TSection{} : Sections[0]);
  else
    SectionsSave(*Edition.Sections, Record,
                 LoadedSections + (Edition.SectionsClearedOneBeyond ? 1 : 0), Sections);
  if (TransferList) {
    // An empty cell is kept as one blank, so the n-th item of each name stays one line's.
    for (const char *k : {"ПБО", "ПБК", "ПБУ"})
      Record.FieldLimit(k, 0);
    for (const TTransferLine &l : TransferList->Lines())
      for (const auto &[k, v] : {std::pair{"ПБО", &l.OKATO}, {"ПБК", &l.KBK}, {"ПБУ", &l.Sum}})
        Record.ItemAdd(k, v->empty() ? " " : *v);
  }
}

void TFormP050Job::FormAuto(TLxBInfo &Source, const std::vector<TImportSource> &Sources) {
  const auto value = [&Source](const char *Key, const char *Default = "") {
    return StrTrim(Source.FieldGet(Key, Default));
  };
  for (const auto &[edit, key] : TextKeys)
    if (std::string(key) != "ФМн")
      TextSet(Edit(edit), value(key));
  // The personnel card keeps the series apart from the number.
  TextSet(Edit("EditDocNum"), StrTrim(value("ФМс") + " " + value("ФМн")));
  // The sign and the status name their items by number; a number outside the list leaves it
  // unchosen rather than taking the nearest item for it.
  Combo("ComboBoxPr")->setCurrentIndex(IntOfStr(value("ФPr", "1")) - 1);
  const std::string born = value("ФДр");
  TLxDate dbfDate;
  TextSet(Edit("EditDateBorn"),
          !Edition.ImportBornShownKept || dbfDate.YMDSet(born) ? BirthDateShown(born) : born);
  DocCode = value("ФМ");
  Combo("ComboBoxStatus")->setCurrentIndex(IntOfStr(value("ФС", "1")) - 1);
  CitizenCode = value("ФГ");
  TextSet(Edit("EditKorr"), "00");
  for (size_t i = 0; i < AddressParts.size(); ++i)
    AddressParts[i] = Source.FieldGet(AddressPartKeys[i], "");
  ResidenceCountry = value("ЖС");
  AddressOther = value("ЖА");
  TextSet(Edit("EditINNOther"), value("ЖИНН"));
  // A sex other than 1 or 2 takes the nearest item, as on loading a card (fault mended: an
  // index outside the list selected none, and the new card was stored with "0").
  if (Edition.Sex)
    Combo("ComboBoxSex")->setCurrentIndex(std::clamp(IntOfStr(value("ФП", "1")), 1, 2) - 1);
  DocNameShow();
  CitizenShow();
  ResidenceShow();
  if (AddressReview)
    AddressEdit(false);
  if (OneRate) {
    // One certificate a rate: the import's source of it.
    const auto rated = std::find_if(Sources.begin(), Sources.end(),
                                    [](const TImportSource &S) { return !S.RateCode.empty(); });
    OneRate->FormAuto(rated != Sources.end() ? *rated : TImportSource{});
    // The form with transfer lines pays the withheld tax to the import's budget code.
    if (TransferList && rated != Sources.end())
      TransferList->LinesSet({{Params.Text("ИО"), TransferKBKOfRate(Params, rated->RateCode),
                               TextTrimmedOf(OneRate->Entered("НУ"))}});
    return;
  }
  // The personnel card's notifications stand without a section prefix. A section window that
  // keeps its notice in fields has no list of them: it takes none, as the card would store
  // them unseen.
  std::vector<TSectionNotice> notices;
  if (!(Edition.Stavka && Edition.Stavka->NoticeFields)) {
    Source.TabsClear();
    for (const char *key : {"УВЕт", "УВЕф", "УВЕн", "УВЕд"})
      Source.TabAdd(key);
    for (bool more = Source.TabsLink(); more; more = Source.TabsLinkNext())
      notices.push_back({Source.TabFieldGet("УВЕт", ""), Source.TabFieldGet("УВЕф", ""),
                         Source.TabFieldGet("УВЕн", ""), Source.TabFieldGet("УВЕд", "")});
    Source.TabsClear();
  }
  const int pr = Combo("ComboBoxPr")->currentIndex() + 1;
  TRefBooksCodes books(Globals.DllRefBooks10a(), BookDate());
  for (const TImportSource &source : Sources) {
    if (source.RateCode.empty())
      continue;
    std::string name, remark;
    RateBookNames(Globals, BookDate(), source.RateCode, name, remark);
    // A section that cannot be built is left out; the others still come in, and the log names
    // the one left out (house decision 7: the import's certificate lacks it).
    try {
      const TRecountChain &chain = Edition.Recount ? *Edition.Recount : RecountHead;
      TSection s =
          SectionFromImport(source, notices, name, remark, Host.Globals().Year, books, pr, chain);
      // Where the section window only derives the debt and the overpayment, the imported
      // taxes give them as that window would.
      if (Edition.Stavka && Edition.Stavka->BalanceDerived) {
        const TSectionComputed c = SectionRecount(s, books, pr, chain);
        s.ValueSet("НД+", c.TaxPlus);
        s.ValueSet("НД-", c.TaxMinus);
      }
      Sections.push_back(std::move(s));
    } catch (const std::exception &) {
      LogWrite(0, "  Раздел по ставке " + source.RateCode + " не сформирован");
    }
    // The form with transfer lines pays the rate's withheld tax to the import's budget code.
    if (TransferList) {
      std::vector<TTransferLine> lines = TransferList->Lines();
      lines.push_back({Params.Text("ИО"), TransferKBKOfRate(Params, source.RateCode),
                       StrOfInt(IntOfStr(StrTrim(source.Withheld)))});
      TransferList->LinesSet(lines);
    }
  }
  SectionList->Fill();
}

std::string TFormP050Job::StatusCode() {
  if (Edition.StatusByNumber)
    return StrOfInt(Combo("ComboBoxStatus")->currentIndex() + 1);
  std::string status;
  ComboCodeGet(Combo("ComboBoxStatus"), "", status);
  return status;
}

TCertRtfPerson TFormP050Job::PrintPerson() {
  TCertRtfPerson p;
  p.Number = StrOfInt(IntOfStr(TextOf(Edit("EditNumber"))));
  p.Sign = StrOfInt(Combo("ComboBoxPr")->currentIndex() + 1);
  p.Correction = TextOf(Edit("EditKorr"));
  p.Inn = TextOf(Edit("EditINN"));
  p.InnOther = Foreign(CitizenCode) ? TextOf(Edit("EditINNOther")) : "";
  p.Surname = TextOf(Edit("EditName"));
  p.Name = TextOf(Edit("EditName1"));
  p.Patronymic = TextOf(Edit("EditName2"));
  p.Status = StatusCode();
  p.Born = TextOf(Edit("EditDateBorn"));
  p.Citizen = CitizenCode;
  p.DocCode = DocCode;
  p.DocNumber = TextOf(Edit("EditDocNum"));
  p.Address = AddressParts;
  p.ResidenceCountry = ResidenceCountry;
  AddressOtherTake();
  p.AddressOther = AddressOther;
  if (Edition.Sex)
    p.Sex = StrOfInt(Combo("ComboBoxSex")->currentIndex() + 1);
  if (TransferList)
    for (const TTransferLine &l : TransferList->Lines())
      p.Transfers.push_back({l.OKATO, l.KBK, l.Sum});
  if (OneRate)
    p.NoticeDateShown = TextTrimmedOf(OneRate->EditRightDate);
  return p;
}

std::vector<TSection> TFormP050Job::PrintSections() {
  if (OneRate)
    return {OneRate->Section()};
  std::vector<TSection> shown;
  TLxColLi *l = SectionList->ColLi;
  for (int line = 0; line < l->ListBox->Lines.Count(); ++line)
    if (const int row = l->RowOfLine(line); row >= 0 && size_t(row) < Sections.size())
      shown.push_back(Sections[size_t(row)]);
  return shown;
}

void TFormP050Job::BitBtnPrintClick() {
  QWidget *active = focusWidget();
  if (Edition.PrintChecks && !CheckAndConfirm())
    return;
  for (QWidget *w :
       std::initializer_list<QWidget *>{PageControl1, BitBtnPrint, BitBtnOK, BitBtnCancel})
    w->setEnabled(false);
  const TCertRtfReport report = CertRtfReportOf(Params, Host.Globals().Date);
  RtfPrintRun({.FileName = Globals.PathJob + "NDFL2.rtf",
               .Viewer = Globals.Print,
               .NameWrap = Edition.PrintNameWrap},
              [&](TRtfPage &Page) {
                const TCertRtfWriter writer =
                    Edition.Writer
                        ? *Edition.Writer
                        : CertRtfWriterOf(Edition.Print ? *Edition.Print : CertRtfHeadLayout);
                writer.Head(Page);
                writer.Write(Page, report, PrintPerson(), PrintSections());
                Page.EndWrite();
              });
  for (QWidget *w :
       std::initializer_list<QWidget *>{PageControl1, BitBtnPrint, BitBtnOK, BitBtnCancel})
    w->setEnabled(true);
  if (active)
    active->setFocus();
}

void TFormP050Job::DocNameShow() {
  std::string name;
  if (Edition.SystemCodes)
    name = CodeNameOf(Globals.PathSystem + "Document.cod", DocCode);
  else if (Edition.DbfCodes)
    name = DbfCodeName(Globals, true, DocCode);
  else if (TDllRefBooks10a *r = Globals.DllRefBooks10a();
           r && !r->NotLoaded() && !DocCode.empty()) {
    std::string k;
    if (r->FindKOfPeriodKod(DocBook(), BookDate(), DocCode, "", k) && !k.empty())
      r->FindNameOf(DocBook(), k, "", name);
  }
  TextSet(EditDoc, name);
}

void TFormP050Job::CitizenShow() {
  std::string name;
  if (Edition.SystemCodes)
    name = CodeNameOf(Globals.PathSystem + "Country.cod", CitizenCode);
  else if (Edition.DbfCodes)
    name = DbfCodeName(Globals, false, CitizenCode);
  else if (TDllAddrDir08a *a = Globals.DllAddrDir08a();
           a && !a->NotLoaded() && !CitizenCode.empty())
    a->CountryNameOfKod(CitizenCode, "", name);
  TextSet(EditCitizen, name);
  Fields.RulesApply();
}

void TFormP050Job::AddressShow() {
  if (EditARus)
    TextSet(EditARus,
            Edition.SystemCodes ? AddressLine05(AddressParts) : AddressLine(AddressParts));
}

void TFormP050Job::ResidenceCountryShow() {
  if (!EditAOtherCountry)
    return;
  std::string name;
  if (Edition.SystemCodes)
    name = CodeNameOf(Globals.PathSystem + "Country.cod", ResidenceCountry);
  else if (Edition.DbfCodes)
    name = DbfCodeName(Globals, false, ResidenceCountry);
  else if (TDllAddrDir08a *a = Globals.DllAddrDir08a();
           a && !a->NotLoaded() && !ResidenceCountry.empty())
    a->CountryNameOfKod(ResidenceCountry, "", name);
  TextSet(EditAOtherCountry, name);
  BitBtnAOtherCountryClear->setEnabled(IntOfStr(ResidenceCountry) != 0);
}

void TFormP050Job::ResidenceShow() {
  AddressShow();
  ResidenceCountryShow();
  if (EditAOther)
    TextSet(EditAOther, AddressOther);
}

void TFormP050Job::AddressOtherTake() {
  if (EditAOther)
    AddressOther = TextTrimmedOf(EditAOther);
}

void TFormP050Job::ButtonARusClick() { AddressEdit(true); }

void TFormP050Job::AddressEdit(bool FocusNext) {
  if (Edition.SystemCodes) {
    // The plug-in's own classifier.
    TFormP050JAdr window(Globals, Params, this);
    window.PartsSet(AddressParts);
    if (!window.Execute("Адрес физического лица"))
      return;
    AddressParts = window.Parts();
  } else {
    TDllAddrDir08a *a = Globals.DllAddrDir08a();
    if (!a || a->NotLoaded() ||
        !a->Execute("Адрес в России", "Адрес в России", Globals.FileInit, AddressParts))
      return;
  }
  AddressShow();
  if (FocusNext && ButtonAOtherCountry)
    ButtonAOtherCountry->setFocus();
}

bool TFormP050Job::SystemCodeChoose(bool Document, std::string &Code) {
  TFormDCode picker(Document ? TFormDCode::TKind::Document : TFormDCode::TKind::Country,
                    Globals.PathSystem + (Document ? "Document.cod" : "Country.cod"), this);
  picker.Table().ChosenCode = Code;
  if (!picker.Choose())
    return false;
  Code = picker.Table().ChosenCode;
  return true;
}

void TFormP050Job::ButtonAOtherCountryClick() {
  if (Edition.SystemCodes || Edition.DbfCodes) {
    if (Edition.SystemCodes ? SystemCodeChoose(false, ResidenceCountry)
                            : DbfCodeChoose(Globals, false, ResidenceCountry)) {
      ResidenceCountryShow();
      EditAOther->setFocus();
    }
    return;
  }
  TDllAddrDir08a *a = Globals.DllAddrDir08a();
  std::string name;
  if (!a || a->NotLoaded() || !a->CountryExecuteKod("Страна проживания", ResidenceCountry, name))
    return;
  ResidenceCountryShow();
  EditAOther->setFocus();
}

void TFormP050Job::ButtonDocClick() {
  if (Edition.SystemCodes || Edition.DbfCodes) {
    if (Edition.SystemCodes ? SystemCodeChoose(true, DocCode)
                            : DbfCodeChoose(Globals, true, DocCode)) {
      DocNameShow();
      Edit("EditDocNum")->setFocus();
    }
    return;
  }
  TDllRefBooks10a *r = Globals.DllRefBooks10a();
  if (!r || r->NotLoaded())
    return;
  std::string k;
  r->FindKOfPeriodKod(DocBook(), BookDate(), DocCode, "", k);
  if (!r->ExecutePeriodK("Документы...", DocBook(), BookDate(), k))
    return;
  r->FindKodOf(DocBook(), k, "", DocCode);
  DocNameShow();
  Edit("EditDocNum")->setFocus();
}

void TFormP050Job::ButtonCitizenClick() {
  if (Edition.SystemCodes || Edition.DbfCodes) {
    if (Edition.SystemCodes ? SystemCodeChoose(false, CitizenCode)
                            : DbfCodeChoose(Globals, false, CitizenCode)) {
      CitizenShow();
      if (Edition.CitizenToAddress && ButtonARus)
        ButtonARus->setFocus();
    }
    return;
  }
  TDllAddrDir08a *a = Globals.DllAddrDir08a();
  std::string name;
  if (!a || a->NotLoaded() || !a->CountryExecuteKod("Гражданство", CitizenCode, name))
    return;
  CitizenShow();
  if (Edition.CitizenToAddress && ButtonARus)
    ButtonARus->setFocus();
  else if (!Edit("EditINNOther")->isReadOnly())
    Edit("EditINNOther")->setFocus();
}

void TFormP050Job::BitBtnMainSaveClick() {
  const std::pair<const char *, std::string> values[] = {
      {"ХФФ", TextTrimmedOf(Edit("EditName"))},
      {"ХФИ", TextTrimmedOf(Edit("EditName1"))},
      {"ХФО", TextTrimmedOf(Edit("EditName2"))},
      {"ХФPr", StrOfInt(Combo("ComboBoxPr")->currentIndex())},
      {"ХФИНН", TextTrimmedOf(Edit("EditINN"))},
      {"ХФДр", TextTrimmedOf(Edit("EditDateBorn"))},
      {"ХФМ", StrTrim(DocCode)},
      {"ХФМн", TextTrimmedOf(Edit("EditDocNum"))},
      {"ХФС", StrOfInt(Combo("ComboBoxStatus")->currentIndex())},
      {"ХФГ", StrTrim(CitizenCode)},
      {"ХЖС", StrTrim(ResidenceCountry)}};
  AddressOtherTake();
  if (Params.ParamsRemember([&] {
        for (const auto &[key, value] : values)
          Params.Set(key, value);
        // The forms that keep the sex remember it too, as its item's index.
        if (Edition.Sex)
          Params.Set("ХФП", StrOfInt(Combo("ComboBoxSex")->currentIndex()));
        // Also where the address abroad is not shown: the card's own is kept, as the country.
        Params.Set("ХЖА", AddressOther);
      }))
    MsgOK("Сообщение", "\rОсновные сведения запомнены!\r", "OK");
  else
    MsgCancel("Сообщение", "\rОсновные сведения НЕ запомнены!\r", "Отмена");
  if (!EditARus ||
      MsgYesNo("Внимание!",
               "\rЗапомнить указанный \"Адрес в России\"\rдля восстановления в дальнейшем?\r",
               "Запомнить", "Нет") != mrYes)
    return;
  if (Params.ParamsRemember([&] {
        for (size_t i = 0; i < AddressParts.size(); ++i)
          Params.Set(AddressPartKeys[i], AddressParts[i]);
      }))
    MsgOK("Сообщение", "\r\"Адрес в России\" запомнен!\r", "OK");
  else
    MsgCancel("Сообщение", "\r\"Адрес в России\" НЕ запомнен!\r", "Отмена");
}

void TFormP050Job::BitBtnMainLoadClick() {
  if (MsgOKCancel("Внимание!", "\rЗаменить имеющиеся основные сведения\rна ранее запомненные?\r",
                  "Заменить", "Отмена") == 1)
    MainDataRestore();
  if (EditARus &&
      MsgOKCancel("Внимание!", "\rЗаменить указанный адрес в России\rна ранее запомненный?\r",
                  "Заменить", "Отмена") == 1) {
    for (size_t i = 0; i < AddressParts.size(); ++i)
      AddressParts[i] = Params.Text(AddressPartKeys[i]);
    AddressShow();
  }
}

void TFormP050Job::MainDataRestore() {
  // The remembered values come back trimmed, as they were remembered.
  const auto text = [this](const char *Key) { return StrTrim(Params.Text(Key)); };
  TextSet(Edit("EditName"), text("ХФФ"));
  TextSet(Edit("EditName1"), text("ХФИ"));
  TextSet(Edit("EditName2"), text("ХФО"));
  Combo("ComboBoxPr")->setCurrentIndex(Params.Int("ХФPr"));
  if (Edition.Sex)
    Combo("ComboBoxSex")->setCurrentIndex(std::clamp(Params.Int("ХФП"), 0, 1));
  TextSet(Edit("EditINN"), text("ХФИНН"));
  TextSet(Edit("EditDateBorn"), text("ХФДр"));
  DocCode = text("ХФМ");
  TextSet(Edit("EditDocNum"), text("ХФМн"));
  Combo("ComboBoxStatus")->setCurrentIndex(Params.Int("ХФС"));
  CitizenCode = text("ХФГ");
  ResidenceCountry = text("ХЖС");
  AddressOther = text("ХЖА");
  DocNameShow();
  CitizenShow();
  ResidenceShow();
}

bool TFormP050Job::CertificateCheck(std::vector<std::string> &Lines, int &Error, int &Warning) {
  const TCertCheckRow &k = Edition.Check;
  TCertFindings f(
      Lines,
      [this] {
        return "(" + TextOf(Edit("EditNumber")) + ") " + TextOf(Edit("EditName")) + " " +
               TextOf(Edit("EditName1")) + " " + TextOf(Edit("EditName2"));
      },
      k);
  // The three names are trimmed before the first finding names the person with them.
  const std::string surname = TextTrim(Edit("EditName")), name = TextTrim(Edit("EditName1")),
                    patronymic = TextTrim(Edit("EditName2"));
  if (surname.empty())
    f.Fail(1, "Не указана фамилия физического лица");
  if (name.empty())
    f.Fail(2, "Не указано имя физического лица");
  if (patronymic.empty())
    f.Note(1, "Не указано отчество физического лица");
  // The number as its field's exit leaves it, so that the number rules compare it as the cards
  // keep theirs; a form without them leaves the field as it is, so a card without a number
  // keeps none.
  if (k.NumberRequired || k.NumberUnique)
    EditIntegerNormalize(Edit("EditNumber"));
  const std::string number = TextOf(Edit("EditNumber"));
  if (k.NumberRequired && (number.empty() || NumStrIsZero(number)))
    f.Fail(3, "Не указан номер справки");
  else if (k.NumberUnique && !number.empty()) {
    std::string other;
    Use.CodeOfValueDefFindCall(KindCard, "ФН", number, "", other);
    if (!other.empty() && other != CardCode)
      f.Fail(k.NumberTaken, "Дублируется номер справки");
  }
  std::string korr;
  if (Edition.Correction) {
    QLineEdit *edit = Edit("EditKorr");
    TextSet(edit, CorrectionNormalize(TextOf(edit), Edition.CorrectionCut));
    korr = TextOf(edit);
  }
  for (const TCertPersonRule &rule : Edition.CorrectionRules)
    rule(*this, f);
  if (korr == "99")
    f.Note(21, "Если номер корректировки=\"99\", справка считается АННУЛИРУЮЩЕЙ");
  const std::string inn = TextTrim(Edit("EditINN"));
  // The certificates' taxpayer-number check names the first character that is no digit by its
  // place, the two check digits' places too, so the reason names it (the plain check answers a
  // wrong sum for those).
  if (const int32_t c = INN12CheckEveryChar(inn); !inn.empty() && c != 0)
    f.Fix(2, "ИНН указан неверно (" +
                 (c == -2 ? std::string("Неверная контрольная сумма.")
                  : c == -1 ? std::string("Неверная длина (должно быть 12 цифр).")
                            : INNCheckMessage(inn, c)) +
                 ")");
  const std::string born = TextTrim(Edit("EditDateBorn"));
  if (TLxDate d; !d.TextSet(born)) {
    std::string reasons;
    const std::pair<uint8_t, const char *> bits[] = {{8, "неверен формат записи!"},
                                                     {4, "неверно указан день!"},
                                                     {2, "неверно указан месяц!"},
                                                     {1, "неверно указан год!"}};
    for (const auto &[bit, text] : bits)
      if (d.Errors & bit)
        reasons += text;
    f.Fix(3, "Дата рождения (" + born + ") указана неверно (" + reasons + ")");
  }
  const std::string docNum = TextOf(Edit("EditDocNum"));
  if (DocCode.empty())
    f.Fix(4, "Не указан код документа");
  else if (TextOf(EditDoc).empty())
    f.Fix(5, "Нет такого кода документа в справочнике");
  if (DocCode == "21" && !PassportNumberValid(docNum))
    f.Fix(6, "Серия и номер указаны неверно (Формат записи: \"99 99 999999\")");
  if (CitizenCode.empty() || TextOf(EditCitizen).empty())
    f.Fix(7, "Не указано гражданство");
  for (const TCertPersonRule &rule : Edition.PersonRules)
    rule(*this, f);
  if (k.Structure && Sections.empty() && korr != "99")
    f.Fail(5, "Нет разделов по ставкам");
  if (OneRate) {
    OneRate->Check(f);
    Error = f.ErrorCode;
    Warning = f.WarningCode;
    return Lines.empty();
  }
  const TRefBooksCodes books(Globals.DllRefBooks10a(), BookDate());
  const int sign = Combo("ComboBoxPr")->currentIndex() + 1;
  // The sections in the order their list shows them.
  std::vector<TSection> shown = PrintSections();
  if (shown.size() != Sections.size())
    shown = Sections; // a list not filled yet: the order they came in
  for (size_t i = 0; i < shown.size(); ++i) {
    const TSection &s = shown[i];
    bool sectionHeaded = false;
    auto sectionFinding = [&](bool IsError, int Code, const std::string &Lead,
                              const std::string &Text) {
      // The one rate of a card needs no heading of its own.
      if (!sectionHeaded && !Edition.OneRate) {
        f.Head("  Ставка " + s.Value("НС%") + "% (" + s.Value("НС%й") + ")");
        sectionHeaded = true;
      }
      f.Add(IsError, Code, Lead + Text);
    };
    const auto fail = [&](int Code, const std::string &Text) {
      sectionFinding(true, Code, k.ErrorLead, Text);
    };
    const auto fix = [&](int Code, const std::string &Text) {
      sectionFinding(false, Code, k.FixLead, Text);
    };
    const auto note = [&](int Code, const std::string &Text) {
      sectionFinding(false, Code, k.NoteLead, Text);
    };
    if (s.RateCode.empty())
      fail(k.RateMissing, "Ставка налога не указана");
    if (k.Structure && s.RateCode == "Д")
      note(22, "Для \"Дивидендов\" (по ставке 13%) рекомендуется использовать обычную ставку "
               "резидентов!");
    for (size_t j = i + 1; k.Structure && j < shown.size(); ++j)
      if (!s.RateCode.empty() && shown[j].RateCode == s.RateCode)
        fail(10, "Обнаружены разделы с одинаковыми ставками налога");
    std::string incomes = k.TotalsStart, deductions = k.TotalsStart;
    // The lines as the section holds them, not as its list shows them.
    const std::vector<TSectionLine> lines = LinesStoredOrder(s);
    for (size_t r = 0; r < lines.size(); ++r) {
      const TSectionLine &l = lines[r];
      const bool monthly = IntOfStr(l.Month) < 13;
      const std::string place = l.Month != "13" ? "Месяц (" + l.Month + ") " : "";
      if (monthly && l.IncomeCode.empty())
        fail(k.IncomeCodeMissing, place + "Не указан \"Код дохода\" для суммы " + l.IncomeSum);
      if (monthly && !l.IncomeCode.empty() &&
          !StrHasAnyChar(books.IncomeTax(l.IncomeCode), s.RateCode))
        fix(10, place + "Код дохода (" + l.IncomeCode + ") не соответствует ставке налога");
      if (!l.DeductionCode.empty() &&
          !StrHasAnyChar(books.DeductionTax(l.DeductionCode), s.RateCode))
        fix(10, place + "Код вычета (" + l.DeductionCode + ") не соответствует ставке налога");
      if (monthly && !l.IncomeCode.empty() && !l.DeductionCode.empty() &&
          !StrHasAnyChar(books.IncomeReduction(l.IncomeCode),
                         books.DeductionReduction(l.DeductionCode)))
        fix(10, place + "Код вычета (" + l.DeductionCode + ") не соответствует коду дохода (" +
                    l.IncomeCode + ")");
      if (StrLeft(l.IncomeSum, 1) == "-")
        fix(10, place + "Обнаружена отрицательная сумма дохода (" + l.IncomeSum + ")");
      if (StrLeft(l.DeductionSum, 1) == "-")
        fix(10, place + "Обнаружена отрицательная сумма вычета (" + l.DeductionSum + ")");
      if (!l.DeductionCode.empty() && NumStrIsZero(l.DeductionSum))
        fix(10, place + "Обнаружен нулевой вычет");
      if (monthly && NumStrNonZero(l.DeductionSum) && k.Compare(l.IncomeSum, l.DeductionSum) < 0)
        fix(10, place + "Обнаружен вычет, сумма которого (" + l.DeductionSum +
                    ") превышает сумму дохода (" + l.IncomeSum + ")");
      for (size_t q = r + 1; k.Structure && q < lines.size(); ++q) {
        const TSectionLine &o = lines[q];
        if (NumStrCompareSigned(l.Month, o.Month) == 0 &&
            NumStrCompareSigned(l.IncomeCode, o.IncomeCode) == 0 &&
            NumStrCompareSigned(l.DeductionCode, o.DeductionCode) == 0)
          fix(10, place + "Обнаружено дублирование" +
                      (l.IncomeCode.empty() ? "" : " Код дохода (" + l.IncomeCode + ")") +
                      (l.DeductionCode.empty() ? "" : " Код вычета (" + l.DeductionCode + ")") +
                      "!");
      }
      incomes = NumStrAdd(incomes, l.IncomeSum);
      deductions = NumStrAdd(deductions, l.DeductionSum);
    }
    if (k.Structure && s.Lines.empty())
      fail(12, "Не указаны \"Доходы и вычеты\"");
    if (k.IncomeBelowDeductions && k.Compare(incomes, deductions) < 0)
      fix(10, "Общая сумма доходов (" + incomes + ") менше суммы вычетов (" + deductions +
                  ") на (" + NumStrSub(deductions, incomes) + ")");
    // The entered sums against the computed ones; a sum the section does not keep is not
    // compared.
    const TSectionComputed c =
        SectionRecount(s, books, sign, Edition.Recount ? *Edition.Recount : RecountHead);
    const struct {
      const char *Key;
      const std::string &Computed;
      int Code;
      const char *Text;
    } sums[] = {{"УУ", c.Full, 11, "Общая сумма дохода ("},
                {"СИУс", c.Std, 12, "Сумма стандартных вычетов ("},
                {"СИУц", c.Social, 13, "Сумма социальных вычетов ("},
                {"СИУи", c.House, 13, "Сумма имущественных вычетов ("},
                {"СИУп", c.Other, 20, "Сумма прочих вычетов ("}};
    const auto &singles = Edition.Sections->Singles;
    for (const auto &e : sums) {
      if (std::none_of(singles.begin(), singles.end(), [&e](const TSectionKey &Single) {
            return std::string(Single.Key) == e.Key;
          }))
        continue;
      const std::string entered = StrTrim(s.Value(e.Key));
      if (entered != e.Computed)
        fix(e.Code, e.Text + entered + ") отличается от расчетного значения (" + e.Computed + ")");
    }
    const std::string dedSum = NumStrSum3(s.Value("СИУс"), s.Value("СИУи"), s.Value("СИУп"));
    if (k.Compare(c.Free, dedSum) < 0)
      fix(20, "Общая сумма вычетов (" + dedSum + ") превышает сумму дохода (" + c.Free + ")");
    const auto whole = [](const std::string &A, const std::string &B) {
      return StrOfInt(IntOfStr(A) - IntOfStr(B));
    };
    if (const std::string taxable = StrTrim(s.Value("УО")); taxable != c.Taxable)
      fix(14, "Облагаемая сумма (" + taxable + ") отличается от расчетного значения (" + c.Taxable +
                  ") на (" +
                  (k.TaxableWhole ? whole(taxable, c.Taxable) : NumStrSub(taxable, c.Taxable)) +
                  ")");
    if (Edition.NoticeRule)
      Edition.NoticeRule(s, books, fix);
    // The notifications against the deductions they entitle to, before the tax counted.
    const auto notices = [&s](const char *Kind) {
      return std::count_if(s.Notices.begin(), s.Notices.end(),
                           [Kind](const TSectionNotice &n) { return n.Kind == Kind; });
    };
    const struct {
      const char *Letter, *Kind, *Name;
    } rights[] = {{"И", "1", "имущественные"}, {"Ц", "2", "социальные"}};
    for (const auto &r : rights) {
      if (!k.NoticeList)
        break;
      const bool given = NumStrNonZero(NoMonthDedSum(s, books, r.Letter));
      if (given && notices(r.Kind) == 0)
        fix(16, std::string("Предоставлялись ") + r.Name +
                    " вычеты, необходимо указать реквизиты уведомления о праве на эти вычеты.");
      if (!given && notices(r.Kind) > 0)
        fix(15, StrFirstUpper(r.Name) +
                    " вычеты не предоставлялись, нет необходимости указывать реквизиты "
                    "уведомления о праве на эти вычеты.");
    }
    if (const std::string count = StrTrim(s.Value("НИ")); count != c.TaxCount)
      fix(17, "Сумма исчисленного налога (" + count + ") отличается от расчетного значения (" +
                  c.TaxCount + ") на (" + whole(count, c.TaxCount) + ")");
    const auto withheld = [&] {
      if (const std::string tax = StrTrim(s.Value("НУ")); tax != c.Tax)
        note(18, "Сумма удержанного налога (" + tax + ") отличается от расчетного значения (" +
                     c.Tax + ") на (" + whole(tax, c.Tax) + ")");
    };
    if (!k.NoticeList) {
      withheld();
      continue;
    }
    // What a certificate of the tax agent's signs 1 and 3 shows, and what the others do not.
    const std::string pr = StrOfInt(sign);
    if (Edition.WithheldSigns.find(pr) == std::string::npos) {
      const std::string head = "Признак=" + pr + ". ";
      const struct {
        bool Found;
        int Code;
        const char *Text;
      } wrong[] = {
          {NumStrNonZero(s.Value("НА")), 25, "\"Фиксированные авансовые платежи\" НЕ указываются."},
          {NumStrNonZero(s.Value("НУ")), 18, "\"Налог удержанный\" НЕ указывается."},
          {NumStrNonZero(s.Value("НП")), 26, "\"Налог перечисленный\" НЕ указывается."},
          {NumStrNonZero(s.Value("НД-")), 23, "\"Налог, излишне удержанный\" НЕ указывается."},
          {!NumStrNonZero(s.Value("НД+")), 24, "\"Налог, не удержанный\" ДОЛЖЕН быть указан."},
          {notices("1") + notices("2") + notices("3") > 0, 15,
           "Реквизиты уведомления о праве на имущественные или социальные вычеты или на "
           "уменьшение налога НЕ указываются."}};
      for (const auto &w : wrong)
        if (w.Found)
          fix(w.Code, head + w.Text);
      continue;
    }
    withheld();
    const bool advance = NumStrNonZero(s.Value("НА"));
    if (advance && notices("3") == 0)
      fix(16, "Указаны фиксированные авансовые платежи, необходимо указать реквизиты уведомления "
              "о праве на уменьшение налога на эти платежи.");
    if (!advance && notices("3") > 0)
      note(15, "Фиксированные авансовые платежи не указаны, нет необходимости указывать "
               "реквизиты уведомления о праве на уменьшение налога на эти платежи.");
    if (notices("3") > 1)
      fix(15, "Уведомление о праве на уменьшение налога на фиксированные авансовые платежи "
              "должно быть одно.");
    if (NumStrNonZero(s.Value("НД-")))
      note(23, "Указан \"Налог, излишне удержанный\", возможно не требуется.");
    if (NumStrNonZero(s.Value("НД+")))
      note(24, "Указан \"Налог, не удержанный\", возможно не требуется.");
  }
  Error = f.ErrorCode;
  Warning = f.WarningCode;
  return Lines.empty();
}

bool TFormP050Job::CheckAndConfirm() {
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  if (CertificateCheck(lines, error, warning))
    return true;
  const int width = Edition.Check.BoxWidth, height = Edition.Check.BoxHeight;
  if (error != 0)
    InfoSizedShow("Результаты проверки", "Вернуться", width, height, "", lines);
  else if (InfoSizedAsk("Результаты проверки", "Вернуться", "Оставить так", width, height, "",
                        lines) != 1)
    return true;
  FindingFocusMove(error, warning);
  return false;
}

void TFormP050Job::FindingFocusMove(int Error, int Warning) {
  const std::vector<TCertFocus> &table = Error != 0 ? Edition.ErrorFocus : Edition.WarningFocus;
  const int code = Error != 0 ? Error : Warning;
  if (OneRate && OneRate->Focus(Error != 0, code))
    return;
  const auto at = std::find_if(table.begin(), table.end(),
                               [code](const TCertFocus &F) { return F.Code == code; });
  // A warning of the sections that no row names shows the sections.
  const TCertPage page = at != table.end()        ? at->Page
                         : Error == 0 && code > 9 ? TCertPage::Sections
                                                  : TCertPage::Stay;
  if (page == TCertPage::Sections) {
    PageControl1->setCurrentWidget(TabSheetStav);
    SectionList->ColLi->ListBox->setFocus();
  } else if (page == TCertPage::Main) {
    PageControl1->setCurrentWidget(TabSheetMain);
    if (QWidget *w = at->Control ? findChild<QWidget *>(QString::fromLatin1(at->Control)) : nullptr)
      w->setFocus();
  }
}

void TFormP050Job::BitBtnOKClick() {
  BitBtnOK->setFocus();
  if (Edition.CardCheck ? Edition.CardCheck(*this) : CheckAndConfirm())
    done(1);
}

bool TFormP050Job::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  if (OneRate && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const bool star = KeyTyped(Event, '*');
    if (!star && !LineMoveKey(*Edition.LineRules, Event->text()))
      return false;
    const TOneRateKey done = OneRate->Key(Control, star);
    if (done == TOneRateKey::Ignored)
      return false;
    if (done == TOneRateKey::Next)
      FocusNext(Control);
    return true;
  }
  // "+" (and what else the edition names) moves to the next field instead of being typed;
  // from the address abroad, the last field of the person, on to the sections.
  if (Event->text().size() != 1 || !CpToQt(Edition.MoveKeys).contains(Event->text()) ||
      (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  if (EditAOther && Control == EditAOther)
    PageControl1->setCurrentWidget(TabSheetStav);
  else
    FocusNext(Control);
  return true;
}

void TFormP050Job::showEvent(QShowEvent *Event) {
  TP050Editor::showEvent(Event);
  // The first showing starts at the number; a later one keeps where the user was. Run again
  // on each return from a box or a section window, the start would undo the check's sending
  // of the user to the failing field and throw them off the sections page (a fault mended).
  if (Shown)
    return;
  Shown = true;
  PageControl1->setCurrentWidget(TabSheetMain);
  Edit("EditNumber")->setFocus();
}

} // namespace ndfl2
