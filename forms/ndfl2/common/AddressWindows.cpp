/*
 * Lets the user put together a Russian address from country to street, picking levels from the
 * classifier's DBF tables or typing them by hand. The window's shared state is Codes, one
 * zero-padded code for each level; a zero code beside a filled name marks a level typed by hand. A
 * change at one level resets the codes below it, and texts written by the program go under
 * ChangeLock so that they do not count as typing. The base window drives the flow (PartsSet,
 * Execute, checks, Parts) and leaves table access to the overrides in TFormP030ARus; TFormP050JAdr
 * adds remembering and restoring the address.
 */
#include "forms/ndfl2/common/AddressWindows.h"

#include "forms/ndfl2/common/CodePickers.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <tuple>

namespace ndfl2 {

namespace {

// What each level is called and how long its code is.
struct TLevelRow {
  const char *Name;    // of its controls: "Region" gives ButtonRegion, EditRegionShort ...
  const char *Caption; // of its button
  int CodeLength;      // of its own code
  // The running sum of the code lengths from the region down: 2, 2+3=5, 5+3=8, 8+3=11, 11+4=15. A
  // change to a CodeLength has to be carried into the KeyLength of its own row and of the rows
  // below it, since RecordLoad cuts keys by one and Choose splits them by the other.
  int KeyLength;       // of its key: the codes of region to this level
  const char *Manual;  // its hand entry's question
  // Case forms that get built into sentences: the genitive follows "Выбор" in a button's hint and
  // "Наименование" in the question of Check, the accusative follows "выбрать" there.
  const char *Genitive, *Accusative;
  const char *PickerCaption, *ListHint, *CancelHint, *OKHint;
  // Zero for the country, as are its picker texts empty: Choose opens TFormDCzn for that level and
  // does not come to TFormDAdr.
  int Width, Height;
  const char *TablePrefix;
};
// clang-format off
const TLevelRow Levels[AdrLevelCount] = {
    {"Country", "&Страна", 3, 0, "\rСтрана указана вручную!\rНужно выбрать из справочника.\r",
     "страны", "страну", "", "", "", "", 0, 0, ""},
    {"Region", "&7. Регион", 2, 2,
     "\rРегион указан вручную!\rПредпочтительно выбрать его из справочника.\r", "региона", "регион",
     "Регионы", "Список регионов", "Отказаться от выбора региона", "Выбрать регион", 360, 480, "Rg"},
    {"District", "&6. Район", 3, 5,
     "\rРайон указан вручную!\rПредпочтительно выбрать его из справочника.\r", "района", "район",
     "Районы", "Список районов", "Отказаться от выбора района", "Выбрать район", 360, 480, "Dt"},
    {"City", "&5. Город", 3, 8,
     "\rГород указан вручную!\rПредпочтительно выбрать его из справочника.\r", "города", "город",
     "Города", "Список городов", "Отказаться от выбора города", "Выбрать город", 360, 520, "Ct"},
    {"Town", "&4. Нас. пункт", 3, 11,
     "\rНаселенный пункт указан вручную!\rПредпочтительно выбрать его из справочника.\r",
     "населенного пункта", "населенный пункт", "Населенные пункты", "Список населенных пунктов",
     "Отказаться от выбора населенного пункта", "Выбрать населенный пункт", 360, 520, "Tn"},
    {"Street", "&3. Улица", 4, 15,
     "\rУлица указана вручную!\rПредпочтительно выбрать ее из справочника.\r", "улицы", "улицу",
     "Улицы", "Список улиц", "Отказаться от выбора улицы", "Выбрать улицу", 400, 560, "St"},
};
// clang-format on
const char *const ListLines[AdrLevelCount] = {
    "Страна указана вручную", "Регион указан вручную",           "Район указан вручную",
    "Город указан вручную",   "Населенный пункт указан вручную", "Улица указана вручную"};
// A char, so it has to meet a std::string in a concatenation. Put directly beside a literal, Q +
// "text" would move the pointer by the character's value instead of joining the two.
const char Q = '"';

// The clear commands of the menu, region to street, with their Ctrl+digit shortcuts.
const std::pair<const char *, Qt::Key> ClearCommands[AdrLevelCount] = {
    {nullptr, Qt::Key_unknown},
    {"Очистить поле региона", Qt::Key_7},
    {"Очистить поле района", Qt::Key_6},
    {"Очистить поле города", Qt::Key_5},
    {"Очистить поле населенного пункта", Qt::Key_4},
    {"Очистить поле улицы", Qt::Key_3}};

// A classifier picker opens at its own size; the table picker's least width (400) would widen
// the narrower ones.
void PickerSizeSet(QWidget &Form, int Width, int Height) {
  // The minimum is lowered before the resize because Qt holds a resize to the minimum size. A
  // width of 360 brings a minimum of 400 down to 360; the street picker's 400 leaves it as it is.
  Form.setMinimumWidth(std::min(Form.minimumWidth(), Width));
  Form.resize(Width, Height);
}

// Joins the parts into a control's object name: Named("Edit", alRegion, "Short") gives
// "EditRegionShort". The tail "Clear" carries meaning beyond the name, as EnabledSet passes over
// widgets that have it.
std::string Named(const char *Head, int Level, const char *Tail = "") {
  return std::string(Head) + Levels[Level].Name + Tail;
}

// The rows of one level's table within its prefix, or of every region's table.
class TDAdrView : public TDBF_View {
public:
  TDAdrView(QWidget *Panel, int Level) : TDBF_View(Panel), Level(Level) {}
  int Level;
  // Filled by TFormDAdr::Choose before the picker runs. Prefix and Abbr filter the rows in
  // RecordLoad; Region, FilePrefix and Country tell ListLoad which files to read.
  std::string Prefix, Abbr, Region, FilePrefix, Country;

  // The order of the columns here has to match the column numbers that RecordLoad fills, the
  // optional index column included.
  void ColumnsDefine() override {
    TextShow("Ожидайте...");
    UpdateBegin();
    const std::string code = std::string(size_t(Levels[Level].KeyLength), '0') + ":00";
    std::vector<TLxColLiColumn> columns = {
        {.Width = 16, .CellImage = 2},
        DbfTextColumn(Level == alRegion ? 70 : 80, "Наименование", true),
        DbfTextColumn(20, "Сокращение", false)};
    // The postal index has a column from the city down. It moves the code column from 3 to 4,
    // which RecordLoad follows with its running col under the same condition.
    if (Level >= alCity)
      columns.push_back(DbfSampledColumn("000000", "Индекс", false));
    columns.push_back(DbfSampledColumn(code, "Код", true));
    columns.push_back({.Width = 10});
    ColumnsSet(columns);
    SearchColumnSet(1);
    UpdateEnd();
  }
  // The picker's status bar follows the listing: every record of the regions, districts and
  // cities, every 100th locality, every 200th street; below the regions with the table's name.
  void Progress(const TRERuve &Record) {
    const int32_t every = Level == alTown ? 100 : Level == alStreet ? 200 : 1;
    if (!Form || Record.Current % every != 0)
      return;
    std::string text = StrOfInt(Record.Current) + "/" + StrOfInt(Record.RecordCount);
    if (Level != alRegion)
      text = StrAfterLastChar(Table->FileName(), OsPathSep) + ":" + text;
    Form->StatusBarLx->showMessage(CpToQt(text));
  }
  // Turns one table record into a row, or drops it. Both filters come before Codes.push_back, so
  // one key is stored for each row added and the two lists grow in step.
  void RecordLoad(TRERuve &Record) override {
    Progress(Record);
    const std::string code = Record.FieldValue("CODE"), socr = Record.FieldValue("SOCR");
    // An empty Prefix lets every code through, as at the region level. With the prefix "77000001"
    // a record stays when its code begins with these eight digits.
    if (code.compare(0, Prefix.size(), Prefix) != 0)
      return;
    // Only the record's side is put in capitals here, so an Abbr in small letters would match
    // nothing. The windows' abbreviation edits are set to upper case and supply it that way.
    if (!Abbr.empty() && StrToUpper(socr) != Abbr)
      return;
    // The key is the front of the code cut to this level, the last two characters are a separate
    // mark. At the region level "7700000000051" gives the key "77" and the mark "51", shown as
    // "77:51"; with the mark "00" the cell shows just "77". Codes gets the key without the mark in
    // both cases.
    const std::string key = code.substr(0, size_t(Levels[Level].KeyLength));
    const std::string actual = code.size() >= 2 ? code.substr(code.size() - 2) : "";
    Codes.push_back(key);
    CellAdd(0, "");
    CellAdd(1, Record.FieldValue("NAME"));
    CellAdd(2, socr);
    int col = 3;
    if (Level >= alCity)
      CellAdd(col++, Record.FieldValue("INDEX"));
    CellAdd(col, actual == "00" || actual.empty() ? key : key + ":" + actual);
    RowAdd();
  }
  // Normally one file is loaded by the base class. Below the regions, while the region's code is
  // still "00", the lists of the separate regional files are gathered into one, so that a place
  // can be found before its region is known.
  void ListLoad(bool ShowWait) override {
    // Below the regions the list tells its wait at every loading, a reload too.
    if (Level == alRegion || Region != "00") {
      TDBF_View::ListLoad(ShowWait || Level != alRegion);
      return;
    }
    // Every region's table that exists, then the one of region "00" itself.
    TextShow("Ожидайте...");
    UpdateBegin();
    Clear();
    Codes.clear();
    Loading = true;
    const std::string own = Table->FileName();
    // Clears a stop left from an earlier load; with it still set the loop would end before the
    // first file.
    Table->Stop = false;
    // Scan hands its records to OnScanRecord, so the table's handler is swapped for this view's
    // RecordLoad during the gathering and put back after the last scan.
    const auto saved = Table->OnScanRecord;
    Table->OnScanRecord = [this](TRERuve &Record) { RecordLoad(Record); };
    for (int n = 1; n <= 99 && !Table->Stop; ++n) {
      // The region's number is padded to two digits to match the file names: the country "643" and
      // n = 7 give a name ending in "64307.dbf". Numbers without a file are skipped.
      const std::string file = FilePrefix + Country + StrPadLeft(StrOfInt(n), '0', 2) + ".dbf";
      if (OsFileExists(file)) {
        Table->FileNameSet(file);
        Table->Scan();
      }
      // Pending events are handled between the files, so the window goes on repainting during up
      // to 99 scans and Stop can change before the loop tests it again.
      ProcessMessages();
    }
    // Puts back the name the table came with, both for the scan below and so that the table is not
    // left pointing at the last regional file.
    Table->FileNameSet(own);
    // The classifier rarely holds a table of region "00": a missing one is passed over as the
    // per-region ones are, not met with the reader's open failure box at every such choice.
    if (OsFileExists(own))
      Table->Scan();
    Table->OnScanRecord = saved;
    Loading = false;
    if (Form)
      Form->StatusBarLx->clearMessage();
    // Sorted after the last scan, because the rows arrive file by file and are in order within one
    // file at best.
    Sort();
    UpdateEnd();
  }
};

class TDShtView : public TDBF_View {
public:
  using TDBF_View::TDBF_View;
  std::string LevelText;
  void ColumnsDefine() override {
    TextShow("Ожидайте...");
    UpdateBegin();
    ColumnsSet({{.Width = 16, .CellImage = 2},
                DbfTextColumn(70, "Наименование", true),
                DbfTextColumn(20, "Сокращение", false),
                DbfTextColumn(10, "Код", false),
                {.Width = 10}});
    SearchColumnSet(1);
    UpdateEnd();
  }
  // LEVEL is compared as text with the number written by StrOfInt, without padding. The key stored
  // for a row is KOD_T_ST, by which AbbrPick later reads the abbreviation.
  void RecordLoad(TRERuve &Record) override {
    if (Record.FieldValue("LEVEL") != LevelText)
      return;
    Codes.push_back(Record.FieldValue("KOD_T_ST"));
    CellAdd(0, "");
    CellAdd(1, Record.FieldValue("SOCRNAME"));
    CellAdd(2, Record.FieldValue("SCNAME"));
    CellAdd(3, Record.FieldValue("KOD_T_ST"));
    RowAdd();
  }
};

} // namespace

// ---- the pickers ------------------------------------------------------------------------------

TFormDAdr::TFormDAdr(int Level, const std::string &ARusPrefix, QWidget *Owner)
    : TFormDBF_(Owner), FLevel(Level), FPrefix(ARusPrefix) {
  setObjectName(QString::fromLatin1(Named("FormD", Level)));
  // Indexed by level. The country has no classifier table of this kind, so its slot repeats the
  // region's just to keep the indexes in line.
  static const TAdrLevel *const levels[] = {&AdrRegion, &AdrRegion, &AdrDistrict,
                                            &AdrCity,   &AdrTown,   &AdrStreet};
  ListSet(std::make_unique<TDAdrView>(PanelMain, Level),
          std::make_unique<TADR_Use>(*levels[Level]));
  PickerSizeSet(*this, Levels[Level].Width, Levels[Level].Height);
}

// Codes holds the country and then the levels above the one being chosen, not that level's own
// code. The view's fields and the table's file name have to be set before Execute, which shows the
// list built from them. Returns true when the picker was left with its OK result, 1.
bool TFormDAdr::Choose(const std::vector<std::string> &Codes, const std::string &Abbr) {
  auto &view = static_cast<TDAdrView &>(*ListView());
  auto &table = static_cast<TADR_Use &>(Table());
  const std::string country = Codes.empty() ? "643" : Codes[0];
  const std::string region = Codes.size() > 1 ? Codes[1] : "";
  view.Country = country;
  view.Region = region;
  // Compared with the table's abbreviation in capitals, the filter as the caller gives it.
  view.Abbr = Abbr;
  view.FilePrefix = FPrefix;
  // The regions of a country lie in one file, the lower levels in one file per region: with "643"
  // and "77" the name ends in "643.dbf" for regions and in "64377.dbf" below them.
  table.FileNameSet(FPrefix + country + (FLevel == alRegion ? "" : region) + ".dbf");
  // The code prefix: the parts from the lowest level upwards, each put in front when it is
  // not zero or a lower one already is.
  std::string prefix;
  // Index 0, the country, is left out. The codes 77, 000, 000 give "77", since trailing zero
  // levels would shut out the places below them; 77, 000, 001 give "77000001", where the inner
  // zeros must stay to keep the later digits in position. If they are zero throughout, the prefix
  // is empty and nothing is filtered.
  for (size_t l = Codes.size(); l-- > 1;)
    if (!prefix.empty() || IntOfStr(Codes[l]) != 0)
      prefix = Codes[l] + prefix;
  if (FLevel == alRegion)
    prefix.clear();
  view.Prefix = prefix;
  table.PrefixSet(prefix);
  const TLevelRow &r = Levels[FLevel];
  return Execute(r.PickerCaption, r.ListHint, r.OKHint, r.CancelHint) == 1;
}

TFormDSht::TFormDSht(const std::string &SocrBase, QWidget *Owner)
    : TFormDBF_(Owner), FFile(SocrBase) {
  setObjectName(QStringLiteral("FormDSht"));
  ListSet(std::make_unique<TDShtView>(PanelMain), std::make_unique<TDShtUse>());
  PickerSizeSet(*this, 360, 480);
}

// Lists the abbreviations of one classifier level. LevelText must be set before Execute, because
// RecordLoad compares the records with it during the load.
bool TFormDSht::Choose(int Level) {
  static_cast<TDShtView &>(*ListView()).LevelText = StrOfInt(Level);
  Table().FileNameSet(FFile);
  return Execute("Сокращения", "Список сокращений", "Выбрать сокращение",
                 "Отказаться от выбора сокращения") == 1;
}

// ---- TFormLxARus ------------------------------------------------------------------------------

TFormLxARus::TFormLxARus(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormLxARus"));
  setWindowTitle(CpToQt("Адрес в России"));
  setFixedHeight(380);
  setMinimumWidth(480);
  // The layout widens it where the bold captions of the button row need more (a fault mended:
  // at 520 they were cut).
  resize(520, 380);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // The country's code edit is no tab stop; the other levels' codes, read-only and grey, are,
  // as is the country's name, read-only too.
  const auto edit = [this](const std::string &Name, bool ReadOnly, bool TabStop) {
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    e->setReadOnly(ReadOnly);
    // Tab passes over such an edit, yet a click still gives it the focus, so its text can be
    // selected and copied.
    if (!TabStop)
      e->setFocusPolicy(Qt::ClickFocus);
    return e;
  };
  for (int l = 0; l < AdrLevelCount; ++l) {
    ButtonLevel[l] = LxButtonMake(this, Named("Button", l).c_str(), Levels[l].Caption,
                                  std::string("Выбор ") + Levels[l].Genitive + " из справочника");
    EditName[l] = edit(Named("Edit", l), l == alCountry, true);
    EditCode[l] = edit(Named("Edit", l, "Code"), true, l != alCountry);
    BitBtnClear[l] = LxButtonMake(this, Named("BitBtn", l, "Clear").c_str(), "x",
                                  "Убрать значение адресного элемента");
    grid->addWidget(ButtonLevel[l], l == 0 ? 0 : l + 1, 0);
    // The country has no abbreviation, so EditShort and ButtonShort stay null at its index, and
    // code that runs over the levels has to test them before use.
    if (l != alCountry) {
      EditShort[l] = edit(Named("Edit", l, "Short"), false, true);
      ButtonShort[l] = LxButtonMake(this, Named("Button", l, "Short").c_str(), "...",
                                    "Выбор сокращения из справочника");
      grid->addWidget(EditShort[l], l + 1, 1);
      grid->addWidget(ButtonShort[l], l + 1, 2);
      EditUpperCaseSet(EditShort[l]);
      EditUpperCaseSet(EditName[l]);
    }
    grid->addWidget(EditName[l], l == 0 ? 0 : l + 1, 3);
    grid->addWidget(EditCode[l], l == 0 ? 0 : l + 1, 4);
    grid->addWidget(BitBtnClear[l], l == 0 ? 0 : l + 1, 5);
  }
  EditPostind = edit("EditPostind", false, true);
  EditHouse = edit("EditHouse", false, true);
  EditBuilding = edit("EditBuilding", false, true);
  EditFlat = edit("EditFlat", false, true);
  const std::pair<const char *, QLineEdit *> typed[] = {{"&8. Индекс", EditPostind},
                                                        {"&2 Дом", EditHouse},
                                                        {"Корпус", EditBuilding},
                                                        {"Квартира", EditFlat}};
  // The grid's row 0 is the country and row 1 the postal index; the levels from region to street
  // take rows 2 to 6 as l + 1. The typed fields therefore jump from row 1 to 7, then go on to 8
  // and 9.
  int row = 1;
  for (const auto &[caption, e] : typed) {
    auto *info = new QLabel(this);
    // mid(4) cuts off "Edit", so "EditHouse" gives "LabelHouseInfo". Execute looks the label up by
    // the same rule, so the two places must change together.
    info->setObjectName(QStringLiteral("Label") + e->objectName().mid(4) + QStringLiteral("Info"));
    auto *label = new QLabel(CpToQt(caption), this);
    label->setObjectName(QStringLiteral("Label") + e->objectName().mid(4));
    label->setBuddy(e);
    grid->addWidget(label, row, 0);
    grid->addWidget(e, row, 3);
    grid->addWidget(info, row, 4);
    EditUpperCaseSet(e);
    connect(e, &QLineEdit::textChanged, info,
            [info](const QString &Text) { info->setText(QString::number(Text.size())); });
    row = row == 1 ? 7 : row + 1;
  }
  grid->setColumnStretch(3, 1);
  for (int l = 0; l < AdrLevelCount; ++l) {
    EditColourSet(EditCode[l], TLxFieldColour::ButtonFace);
    EditCode[l]->setFixedWidth(48);
    BitBtnClear[l]->setFixedWidth(24);
    if (ButtonShort[l])
      ButtonShort[l]->setFixedWidth(24);
    if (EditShort[l])
      EditShort[l]->setFixedWidth(64);
  }
  auto *down = new QHBoxLayout;
  BitBtnLoad = LxButtonAdd(this, down, "BitBtnLoad", "&1. Восстановить адрес");
  BitBtnCheck = LxButtonAdd(this, down, "BitBtnCheck", "&9. Проверить адрес");
  BitBtnSave = LxButtonAdd(this, down, "BitBtnSave", "&0. Запомнить адрес");
  down->addStretch(1);
  BitBtnOK = LxButtonAdd(this, down, "BitBtnOK", "Принять");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, down, "BitBtnCancel", "Отменить");
  layout->addLayout(down);
  // Tab walks the rows from the top, each from the left.
  std::vector<QWidget *> order = {ButtonLevel[alCountry], EditName[alCountry],
                                  BitBtnClear[alCountry], EditPostind};
  for (int l = alRegion; l < AdrLevelCount; ++l)
    order.insert(order.end(), {ButtonLevel[l], EditShort[l], ButtonShort[l], EditName[l],
                               EditCode[l], BitBtnClear[l]});
  order.insert(order.end(), {EditHouse, EditBuilding, EditFlat, BitBtnLoad, BitBtnCheck, BitBtnSave,
                             BitBtnOK, BitBtnCancel});
  for (size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);

  for (int l = 0; l < AdrLevelCount; ++l) {
    connect(ButtonLevel[l], &QPushButton::clicked, this, [this, l] { LevelButtonClick(l); });
    connect(BitBtnClear[l], &QPushButton::clicked, this, [this, l] { Clear(l); });
    // textChanged is sent for changes made by the program as well as for typing. Code that writes
    // these edits without meaning to drop the level's code has to hold ChangeLock, at which
    // CodeReset returns. The country's name is read-only and is left unconnected.
    for (QLineEdit *e : {EditName[l], EditShort[l]})
      if (e && l != alCountry)
        connect(e, &QLineEdit::textChanged, this, [this, l] { CodeReset(l); });
    if (ButtonShort[l])
      connect(ButtonShort[l], &QPushButton::clicked, this, [this, l] { AbbrButtonClick(l); });
  }
  // The window's menu offers the same clears, each with its shortcut.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  for (int l = alRegion; l < AdrLevelCount; ++l) {
    const auto &[text, key] = ClearCommands[l];
    auto *action = new QAction(CpToQt(text), this);
    action->setObjectName(QString::fromLatin1(Named("Action", l, "Clear")));
    // The digit is the one in the level's button caption: Alt+7 opens the regions, Ctrl+7 clears
    // the region.
    action->setShortcut(QKeySequence(Qt::CTRL | key));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    ActionClear[l] = action;
    connect(action, &QAction::triggered, this, [this, l] { Clear(l); });
  }
  connect(BitBtnSave, &QPushButton::clicked, this, [this] { BitBtnSaveClick(); });
  connect(BitBtnLoad, &QPushButton::clicked, this, [this] { BitBtnLoadClick(); });
  connect(BitBtnCheck, &QPushButton::clicked, this, [this] { BitBtnCheckClick(); });
  // The window closes with 1 when the final check passes and stays open otherwise; Cancel closes
  // it with 2. Execute tells the two apart by this number.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (CheckFinal())
      done(1);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  KeyPreviewEnable();
}

TFormLxARus::~TFormLxARus() { FocusRelease(); }

// Joins the codes from the region to Level without the country, so the country's key is empty.
// With 77, 000, 001 the city's key is "77000001". The codes must be normalised first: a code of ""
// or "1" in the middle would shift the digits after it.
std::string TFormLxARus::Key(int Level) const {
  std::string key;
  for (int l = alRegion; l <= Level; ++l)
    key += Codes[size_t(l)];
  return key;
}

// The parts lie in a fixed order: 0 to 2 are the country's code, its name and the postal index,
// then three for each level at 3 * l (code, name, abbreviation), so the region has 3 to 5 and the
// street 15 to 17; 18 to 20 are house, building and flat. The codes are stored as given and the
// code edits are not updated here, so a normalising has to follow, as in Execute and
// BitBtnLoadClick.
void TFormLxARus::PartsSet(const TAddressParts &P) {
  // Without the lock, setting a level's name would run CodeReset and wipe the code stored just
  // before it, along with those below.
  ChangeLock();
  Codes[alCountry] = P[0];
  TextSet(EditName[alCountry], P[1]);
  TextSet(EditPostind, P[2]);
  for (int l = alRegion; l <= alStreet; ++l) {
    Codes[size_t(l)] = P[size_t(3 * l)];
    TextSet(EditName[l], P[size_t(3 * l + 1)]);
    TextSet(EditShort[l], P[size_t(3 * l + 2)]);
  }
  TextSet(EditHouse, P[18]);
  TextSet(EditBuilding, P[19]);
  TextSet(EditFlat, P[20]);
  ChangeUnlock();
}

// The reverse of PartsSet, by the same indexes, with the texts trimmed.
TAddressParts TFormLxARus::Parts() {
  TAddressParts p;
  p[0] = Codes[alCountry];
  p[1] = TextTrimmedOf(EditName[alCountry]);
  p[2] = TextTrimmedOf(EditPostind);
  for (int l = alRegion; l <= alStreet; ++l) {
    p[size_t(3 * l)] = Codes[size_t(l)];
    p[size_t(3 * l + 1)] = TextTrimmedOf(EditName[l]);
    p[size_t(3 * l + 2)] = TextTrimmedOf(EditShort[l]);
  }
  p[18] = TextTrimmedOf(EditHouse);
  p[19] = TextTrimmedOf(EditBuilding);
  p[20] = TextTrimmedOf(EditFlat);
  return p;
}

// Brings one level's code to its full length, shows it and returns it as a number; 0 means that no
// code is known. For a region "7" becomes "07" and an empty code "00". File names and keys are
// joined from these strings, so their fixed width matters beyond the display.
int TFormLxARus::Normalize(int Level) {
  int n = IntOfStr(StrTrim(Codes[size_t(Level)]));
  // An empty or zero country becomes 643, so after normalising the country's code is not zero.
  if (Level == alCountry && n == 0)
    n = 643;
  Codes[size_t(Level)] = StrPadLeft(StrOfInt(n), '0', Levels[Level].CodeLength);
  // Trimming is no typing: a code chosen from the classifier is not lost because its name came
  // with a blank at an end (a fault mended: the address would read as typed by hand).
  ChangeLock();
  for (QLineEdit *e : {EditName[Level], EditShort[Level]})
    if (e && TextOf(e) != TextTrimmedOf(e))
      TextSet(e, TextTrimmedOf(e));
  TextSet(EditCode[Level], Codes[size_t(Level)]);
  ChangeUnlock();
  // A level can be cleared when it has a code or some text, and the country at all times. This is
  // where the state of the clear button and its menu command is decided.
  const bool filled = Level == alCountry || n != 0 || !TextTrimmedOf(EditName[Level]).empty() ||
                      !TextTrimmedOf(EditShort[Level]).empty();
  BitBtnClear[Level]->setEnabled(filled);
  if (ActionClear[Level])
    ActionClear[Level]->setEnabled(filled);
  return n;
}

void TFormLxARus::AllNormalize() {
  for (int l = 0; l < AdrLevelCount; ++l)
    Normalize(l);
  for (QLineEdit *e : {EditPostind, EditHouse, EditBuilding, EditFlat})
    if (TextOf(e) != TextTrimmedOf(e))
      TextSet(e, TextTrimmedOf(e));
}

// Reads a level's texts from the tables by its code. With a zero code it stops after normalising,
// so a name typed by hand is kept and not overwritten with the empty result of a lookup.
void TFormLxARus::Refresh(int Level) {
  if (Normalize(Level) == 0)
    return;
  ChangeLock();
  TextGet(Level);
  ChangeUnlock();
}

// Drops the codes from Level down to the street, because a lower code has meaning only under the
// upper ones it was chosen with. The names stay in the edits, and those levels then count as typed
// by hand. The recursion ends past the street, so a call with alStreet + 1 does nothing.
void TFormLxARus::CodeReset(int Level) {
  if (FLock > 0 || Level >= AdrLevelCount)
    return;
  Codes[size_t(Level)].clear();
  Refresh(Level);
  CodeReset(Level + 1);
}

// Empties the level's code and texts under the lock, then resets the codes below. For the country,
// Refresh at once puts back 643 and its name, so clearing it means a return to the default.
void TFormLxARus::Clear(int Level) {
  EnabledSet(false);
  ChangeLock();
  Codes[size_t(Level)].clear();
  TextSet(EditName[Level], "");
  if (EditShort[Level])
    TextSet(EditShort[Level], "");
  ChangeUnlock();
  Refresh(Level);
  CodeReset(Level + 1);
  EnabledSet(true);
  ButtonLevel[Level]->setFocus();
}

// Opens the level's picker with the window's controls disabled. After a choice the lower codes are
// dropped and the focus goes to the next level's button, or to the house after the street.
void TFormLxARus::LevelButtonClick(int Level) {
  if (Level != alCountry && IntOfStr(Codes[alCountry]) == 0) {
    MsgOK("Внимание!", "\rСтрана не указана!\r", "OK");
    ButtonLevel[alCountry]->setFocus();
    return;
  }
  // Disabling the panels moves the focus on; nothing chosen puts it back where it was.
  QPointer<QWidget> before = focusWidget();
  EnabledSet(false);
  const bool chosen = Choose(Level);
  if (chosen)
    CodeReset(Level + 1);
  // The controls are enabled before the focus is set, as Qt gives no focus to a disabled widget.
  EnabledSet(true);
  if (chosen)
    (Level == alStreet ? static_cast<QWidget *>(EditHouse) : ButtonLevel[Level + 1])->setFocus();
  else if (before)
    before->setFocus();
}

void TFormLxARus::AbbrButtonClick(int Level) {
  const int element = Level + 2;
  const int abbrLevel = AbbrLevel(element);
  std::string abbr = TextTrimmedOf(EditShort[Level]);
  // The code of the abbreviation already typed is looked up first, so that AbbrPick can hand it to
  // the picker as its starting choice.
  std::string code = AbbrCodeFind(StrOfInt(abbrLevel), abbr, "");
  AbbrPick(abbrLevel, code, abbr);
  TextSet(EditShort[Level], abbr);
  CodeReset(Level);
}

// Switches the window's child widgets on or off around a picker or a search. Those with "Clear" in
// their object name are passed over, because Normalize sets them by whether their level holds
// something; a blanket enable would offer clearing an empty level.
void TFormLxARus::EnabledSet(bool On) {
  for (QWidget *w : findChildren<QWidget *>())
    if (!w->objectName().contains(QStringLiteral("Clear")))
      w->setEnabled(On);
  // Enabled again, each code edit shows the code the window holds (a fault mended: a code found
  // by a typed name before a picker that was left showed zeros until some later normalising).
  for (int l = 0; l < AdrLevelCount; ++l)
    if (On)
      Normalize(l);
}

// Finds the highest level that has text but no code. Region to street return level + 2, so the
// region gives 3, and 0 means none; CheckAsk takes the 2 off again.
int TFormLxARus::ManualLevelFind() {
  if (IntOfStr(Codes[alCountry]) == 0 && !TextTrimmedOf(EditName[alCountry]).empty())
    return 1;
  for (int l = alRegion; l <= alStreet; ++l)
    if (IntOfStr(Codes[size_t(l)]) == 0 &&
        (!TextTrimmedOf(EditName[l]).empty() || !TextTrimmedOf(EditShort[l]).empty()))
      return l + 2;
  return 0;
}

namespace {

// The first character of Text among Bad, npos when none.
size_t BadAt(const std::string &Text, const char *Bad) { return Text.find_first_of(Bad); }
// A blank inside a house number counts as bad, while blanks at its ends are trimmed by
// AllNormalize before the search. For a flat just the comma and the hyphen are refused.
const char *const HouseBad = " \"'(),-;", *const FlatBad = ",-";

} // namespace

// Asks about the address without opening a table. In each box the result 1 is "Вернуться": the
// focus goes to the place in question and the check fails; the other button lets the check go on.
// One level is asked about per call, the highest one typed by hand.
bool TFormLxARus::CheckAsk() {
  AllNormalize();
  if (const int manual = ManualLevelFind(); manual != 0) {
    const int level = manual == 1 ? alCountry : manual - 2;
    if (MsgOKCancel("Внимание!", Levels[level].Manual, "Вернуться", "Оставить так") == 1) {
      ButtonLevel[level]->setFocus();
      return false;
    }
  }
  // The first bad character of a field is reported: in the house "12-3" the position is 2, so the
  // hyphen is named in the question and then selected for overtyping.
  for (const auto &[edit, bad, tail] : {std::tuple{EditHouse, HouseBad, " в номере дома!\r"},
                                        std::tuple{EditFlat, FlatBad, " в номере квартиры!\r"}}) {
    const std::string text = TextOf(edit);
    const size_t at = BadAt(text, bad);
    if (at == std::string::npos)
      continue;
    if (MsgOKCancel("Внимание!", std::string("\rНедопустимый символ ") + Q + text[at] + Q + tail,
                    "Вернуться", "Оставить так") == 1) {
      edit->setFocus();
      edit->setSelection(int(at), 1);
      return false;
    }
  }
  return true;
}

// The findings of CheckAsk gathered as lines, with no boxes and no change of focus. It adds every
// level typed by hand, not just the highest, and returns true when it added nothing; lines already
// in the list are kept and do not count.
bool TFormLxARus::CheckToList(std::vector<std::string> &Lines) {
  const size_t before = Lines.size();
  AllNormalize();
  if (IntOfStr(Codes[alCountry]) == 0 && !TextTrimmedOf(EditName[alCountry]).empty())
    Lines.push_back(ListLines[alCountry]);
  for (int l = alRegion; l <= alStreet; ++l)
    if (IntOfStr(Codes[size_t(l)]) == 0 &&
        (!TextTrimmedOf(EditName[l]).empty() || !TextTrimmedOf(EditShort[l]).empty()))
      Lines.push_back(ListLines[l]);
  for (const auto &[edit, bad, tail] : {std::tuple{EditHouse, HouseBad, " в номере дома"},
                                        std::tuple{EditFlat, FlatBad, " в номере квартиры"}}) {
    const std::string text = TextOf(edit);
    if (const size_t at = BadAt(text, bad); at != std::string::npos)
      Lines.push_back(std::string("Недопустимый символ ") + Q + text[at] + Q + tail);
  }
  return Lines.size() == before;
}

// The check behind the OK button: Check first, then questions about a street without a code and an
// empty house number, which an address may lack for good reason and the user may therefore let
// pass.
bool TFormLxARus::CheckFinal() {
  if (!Check())
    return false;
  const std::string keep = std::string("нажмите кнопку ") + Q + "Оставить так" + Q + ".\r";
  if (IntOfStr(Codes[alStreet]) == 0 &&
      MsgOKCancel("Внимание!",
                  "\rНе указана улица!\rПредпочтительно выбрать ее из справочника.\r\rЕсли в "
                  "справочнике нет улиц,\r" +
                      keep,
                  "Вернуться", "Оставить так") == 1) {
    ButtonLevel[alStreet]->setFocus();
    return false;
  }
  if (TextTrimmedOf(EditHouse).empty() &&
      MsgOKCancel("Внимание!",
                  "\rНе указан дом!\rНомер дома указывается вручную.\r\rЕсли в населенном "
                  "пункте нет нумерации домов,\r" +
                      keep,
                  "Вернуться", "Оставить так") == 1) {
    EditHouse->setFocus();
    return false;
  }
  return true;
}

void TFormLxARus::BitBtnCheckClick() {
  if (Check())
    MsgOK("Сообщение", "\rАдрес проверен. Ошибок нет.\r", "OK");
}

// Runs the window on the parts given before by PartsSet. Only the country's name is read anew from
// its code; the other levels are normalised and keep the names they came with, which the opening
// check compares with the tables. Returns true for OK.
bool TFormLxARus::Execute(const std::string &Caption) {
  setWindowTitle(CpToQt(Caption));
  Refresh(alCountry);
  AllNormalize();
  // The length labels count from the opening, an empty field's too.
  for (QLineEdit *e : {EditPostind, EditHouse, EditBuilding, EditFlat})
    if (auto *info = findChild<QLabel *>(QStringLiteral("Label") + e->objectName().mid(4) +
                                         QStringLiteral("Info")))
      info->setText(QString::number(e->text().size()));
  FShown = false;
  return UiModalShow(this) == 1;
}

void TFormLxARus::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // On the screen's middle at the width its captions gave it, not over the editor owning it.
  if (!Event->spontaneous())
    UiScreenCentre(this);
  // A later show within the same Execute, such as after minimising, stops here. The flag is set
  // before Check runs, since the boxes of the check can bring further events to this window.
  if (FShown)
    return;
  FShown = true;
  // The address's findings are shown at once; the window cannot close meanwhile. Only at the
  // opening, not at every activation: each box of the check gives the activation back, so the
  // check would ask again without end.
  EditHouse->setFocus();
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setEnabled(false);
  Check();
  BitBtnOK->setEnabled(true);
  BitBtnCancel->setEnabled(true);
}

// Acts as the Cancel button does and only while that is enabled. The window therefore stays open
// during the opening check and while EnabledSet has switched its controls off for a picker.
void TFormLxARus::reject() {
  if (BitBtnCancel->isEnabled())
    done(2);
}

// A typed "+" moves to the next control and is reported as handled, so it does not get into the
// field as a character.
bool TFormLxARus::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  if (!KeyTyped(Event, '+'))
    return false;
  FocusNext(Control);
  return true;
}

// ---- TFormP030ARus ----------------------------------------------------------------------------

TFormP030ARus::TFormP030ARus(THeadVarNdfl2 &Globals, QWidget *Owner)
    : TFormLxARus(Owner), Globals(Globals) {
  setObjectName(QStringLiteral("FormP030ARus"));
  Abbrs.FileNameSet(Globals.FileSocrBase());
}

// One table object per level, each pointed at its file with FileNameSet before use. The country's
// slot repeats the regions' to keep the index; the callers deal with the country before they come
// here.
TADR_Use &TFormP030ARus::Use(int Level) {
  TADR_Use *uses[] = {&Regions, &Regions, &Districts, &Cities, &Towns, &Streets};
  return *uses[Level];
}

// Builds the file name by the rule of TFormDAdr::Choose, from the current codes. It must be asked
// for again after a change of country or region, as the name then points at another file.
std::string TFormP030ARus::TableOf(int Level) const {
  return Globals.ARusTablePrefix(Levels[Level].TablePrefix) + Codes[alCountry] +
         (Level == alRegion ? "" : Codes[alRegion]) + ".dbf";
}

std::string TFormP030ARus::AbbrCodeFind(const std::string &Level, const std::string &Abbr,
                                        const std::string &Default) {
  std::string code;
  Abbrs.AbbrCodeFind(Level, Abbr, code, Default);
  return code;
}

// Code goes in as the picker's starting choice. When the picker is left without a choice, Code and
// Abbr stay as they were; otherwise Abbr is read from the table by the new code.
void TFormP030ARus::AbbrPick(int Level, std::string &Code, std::string &Abbr) {
  TFormDSht picker(Globals.FileSocrBase(), this);
  picker.Table().ChosenCode = Code;
  if (!picker.Choose(Level))
    return;
  Code = picker.Table().ChosenCode;
  Abbrs.FindFieldOfKey(Code, "SCNAME", Abbr, "");
}

// Called from Refresh with the lock held, so writing the texts does not reset the code they were
// read by. The country's name comes from a code file instead of a DBF table.
void TFormP030ARus::TextGet(int Level) {
  if (Level == alCountry) {
    TextSet(EditName[alCountry], CodeNameOf(Globals.PathSystem + "Country.cod", Codes[alCountry]));
    return;
  }
  TADR_Use &use = Use(Level);
  use.FileNameSet(TableOf(Level));
  std::string name, abbr, index;
  use.FindFieldOfKey(Key(Level), "NAME", name, "");
  use.FindFieldOfKey(Key(Level), "SOCR", abbr, "");
  use.FindFieldOfKey(Key(Level), "INDEX", index, "");
  TextSet(EditName[Level], name);
  TextSet(EditShort[Level], abbr);
  // An empty index leaves the field alone. When several levels are refreshed from the region down,
  // the lowest one that has an index thus sets it, and a region without one does not erase what
  // was typed.
  if (!index.empty())
    TextSet(EditPostind, index);
}

// Lets the user pick one level, then takes over its code and texts; false means that the picker
// was left without a choice. The caller resets the codes below the level.
bool TFormP030ARus::Choose(int Level) {
  if (Level == alCountry) {
    if (IntOfStr(Codes[alCountry]) == 0)
      Codes[alCountry] = "643";
    TFormDCzn picker(Globals.PathSystem + "Country.cod", this);
    picker.Table().ChosenCode = Codes[alCountry];
    if (!picker.Choose())
      return false;
    Codes[alCountry] = picker.Table().ChosenCode;
    Refresh(alCountry);
    return true;
  }
  // A level typed by hand is looked for by its name first.
  if (IntOfStr(Codes[size_t(Level)]) == 0 &&
      (!TextTrimmedOf(EditName[Level]).empty() || !TextTrimmedOf(EditShort[Level]).empty())) {
    TADR_Use &use = Use(Level);
    use.FileNameSet(TableOf(Level));
    // The search runs among the places under the upper levels' key and writes what it finds
    // straight into Codes, so that Key(Level) below has the picker start at the place typed. For
    // the region the upper key is empty.
    use.CodeOfName(Key(Level - 1), TextTrimmedOf(EditName[Level]), Codes[size_t(Level)], "",
                   TextTrimmedOf(EditShort[Level]));
  }
  TFormDAdr picker(Level, Globals.ARusTablePrefix(Levels[Level].TablePrefix), this);
  picker.Table().ChosenCode = Key(Level);
  // Takes the country and the levels above Level, leaving out Level itself: its own code in the
  // prefix would narrow the list to the place already chosen.
  std::vector<std::string> codes(Codes.begin(), Codes.begin() + Level);
  if (!picker.Choose(codes, TextTrimmedOf(EditShort[Level])))
    return false;
  // The chosen key sets every level it covers, the upper ones too.
  const std::string key = picker.Table().ChosenCode;
  size_t at = 0;
  ChangeLock();
  // Cuts the key by the code lengths: for a town "77000001005" gives 77, 000, 001 and 005. A place
  // picked while the region was "00" brings its region in this way. A key too short for a level
  // leaves that code empty, which Refresh turns into zeros.
  for (int l = alRegion; l <= Level; ++l) {
    const size_t n = size_t(Levels[l].CodeLength);
    Codes[size_t(l)] = key.size() >= at + n ? key.substr(at, n) : "";
    at += n;
  }
  ChangeUnlock();
  // A loop of its own, run after the codes are complete: TextGet builds the file name from the
  // region's code and the key from every level above, so a refresh between the assignments could
  // look up a mix of old and new codes.
  for (int l = alRegion; l <= Level; ++l)
    Refresh(l);
  return true;
}

// Compares the names in the window with those the tables hold for the codes. CheckAsk comes first,
// as it also normalises the codes the keys are built from. For a level that differs the user goes
// back or has the code searched by name. True means that no level was searched anew.
bool TFormP030ARus::Check() {
  if (!CheckAsk())
    return false;
  const auto question = [](const std::string &Head, const std::string &Typed,
                           const std::string &Key, const std::string &Listed,
                           const char *Accusative) {
    return "\rНаименование " + Head + " \r" + Typed +
           "\rне соответствует наименованию по коду \r(" + Key + ") " + Listed +
           "!\r\rЧтобы вернуться и выбрать " + Accusative + "\rиз справочника, нажмите кнопку " +
           Q + "Вернуться" + Q +
           ";\rчтобы по наименованию найти нужный код\rв справочнике, нажмите кнопку " + Q +
           "Найти код" + Q + ".\r";
  };
  // The edit shows the table's name as the table writes it, so both sides are compared in
  // capitals (else a table in small letters would refuse its own name); the question names the
  // country as it stands in the edit.
  const std::string country = TextOf(EditName[alCountry]);
  const std::string listed =
      StrToUpper(CodeNameOf(Globals.PathSystem + "Country.cod", Codes[alCountry]));
  if (StrToUpper(country) != listed) {
    if (MsgOKCancel("Внимание!",
                    question("страны", Q + country + Q, Codes[alCountry], Q + listed + Q, "страну"),
                    "Вернуться", "Найти код") == 1) {
      ButtonLevel[alCountry]->setFocus();
      return false;
    }
    ButtonLevel[alRegion]->setFocus();
  }
  int replaced = 0;
  for (int l = alRegion; l <= alStreet; ++l) {
    const std::string name = TextOf(EditName[l]), abbr = TextOf(EditShort[l]);
    // A level left empty matches the table's empty answer: its table is not opened (a fault
    // mended: a classifier without that level's tables met every check, the opening's too, with
    // the reader's open failure for a level the address does not use).
    if (IntOfStr(Codes[size_t(l)]) == 0 && name.empty() && abbr.empty())
      continue;
    TADR_Use &use = Use(l);
    use.FileNameSet(TableOf(l));
    std::string tableName, tableAbbr;
    use.FindFieldOfKey(Key(l), "NAME", tableName, "");
    use.FindFieldOfKey(Key(l), "SOCR", tableAbbr, "");
    tableName = StrToUpper(tableName);
    tableAbbr = StrToUpper(tableAbbr);
    if (name == tableName && abbr == tableAbbr)
      continue;
    if (MsgOKCancel("Внимание!",
                    question(Levels[l].Genitive, Q + name + Q + " " + Q + abbr + Q, Key(l),
                             Q + tableName + Q + " " + Q + tableAbbr + Q, Levels[l].Accusative),
                    "Вернуться", "Найти код") == 1) {
      ButtonLevel[l]->setFocus();
      return false;
    }
    EnabledSet(false);
    use.FileNameSet(TableOf(l));
    // Searches by the typed name under the upper levels' key. Refresh then shows the table's name
    // for the code found, and the codes below are dropped because they belonged to the old one;
    // the loop meets those levels next and reads their changed codes.
    use.CodeOfName(Key(l - 1), name, Codes[size_t(l)], "", abbr);
    Refresh(l);
    CodeReset(l + 1);
    EnabledSet(true);
    (l == alStreet ? static_cast<QWidget *>(EditHouse) : ButtonLevel[l + 1])->setFocus();
    ++replaced;
  }
  // A replaced code fails the check even if the user went through to the end, so OK does not close
  // the window on codes found in the same pass; the next check compares them again.
  return replaced == 0;
}

// ---- TFormP050JAdr ----------------------------------------------------------------------------

TFormP050JAdr::TFormP050JAdr(THeadVarNdfl2 &Globals, TI050Use &Params, QWidget *Owner)
    : TFormP030ARus(Globals, Owner), Params(Params) {
  setObjectName(QStringLiteral("FormP050JAdr"));
}

// Stores the parts after CheckAsk alone, so the names are not compared with the tables before they
// are remembered. The parts are taken once, before the storing begins, and written under the key
// with the same index.
void TFormP050JAdr::BitBtnSaveClick() {
  if (!CheckAsk())
    return;
  const TAddressParts parts = Parts();
  // An address that could not be remembered says so (house decision 7).
  if (!Params.ParamsRemember([&] {
        for (size_t i = 0; i < parts.size(); ++i)
          Params.Set(AddressPartKeys[i], parts[i]);
      }))
    MsgCancel("Сообщение", "\rАдрес НЕ запомнен!\r", "Отмена");
}

// Reads the parts by the same keys in the same order as they were stored. AllNormalize then pads
// the codes and fills the code edits, which PartsSet leaves alone; the names appear as remembered,
// without a lookup in the tables.
void TFormP050JAdr::BitBtnLoadClick() {
  TAddressParts parts;
  for (size_t i = 0; i < parts.size(); ++i)
    parts[i] = Params.Text(AddressPartKeys[i]);
  PartsSet(parts);
  AllNormalize();
}

// Writes the names and abbreviations in the order of TAddressParts and leaves the codes out: the
// street's "ЛЕНИНА" and "УЛ" give "ЛЕНИНА УЛ". The nine separators and the words for house,
// building and flat are written for empty parts too, so each part keeps its place in the line.
std::string AddressLine05(const TAddressParts &P) {
  return P[1] + ", " + P[2] + ", " + P[4] + " " + P[5] + ", " + P[7] + " " + P[8] + ", " + P[10] +
         " " + P[11] + ", " + P[13] + " " + P[14] + ", " + P[16] + " " + P[17] + ", Дом " + P[18] +
         ", Корп. " + P[19] + ", Кв. " + P[20];
}

} // namespace ndfl2
