/*
 * Imports certificates from the personal cards and tax-card tables. P050PeopleImportRun asks for
 * the parameters, checks the folders, lets the user mark persons in TFormDPpl and passes their
 * codes to TFormPplImp. There each code is looked up in the person table, which is read into
 * memory once; PeopleCardOf turns the row into a personnel card with coded document, citizenship
 * and address, and the person's incomes and deductions become import sources. Each source gives
 * one certificate through the view's card job and a shared editor. The parameters must be saved
 * before the run, because the run reads them back from Params.
 */
#include "forms/ndfl2/common/PeopleImport.h"

#include "forms/ndfl2/common/Classifier.h"
#include "forms/ndfl2/common/CodePickers.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/TaxCardImport.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace ndfl2 {

namespace {

const char *const Wait = "Ожидайте...";

// Goes through a number, so old leading zeros are dropped before new ones are added: "7" at width
// 2 gives "07", and "0012" at width 3 gives "012".
std::string Padded(const std::string &Code, int Width) {
  return StrPadLeft(StrOfInt(IntOfStr(Code)), '0', Width);
}

// The live records of People.dbf read once, each code's first one kept: a search of the table
// for every marked person made the import grow with the square of the persons.
class TPeopleRows : public TDBF_Use {
public:
  // Keeps each live record as raw text under its code, together with the field layout needed to
  // read it. If the table does not open, the map stays empty and RowOf answers false for every
  // code.
  explicit TPeopleRows(const std::string &FileName) {
    FileNameSet(FileName);
    TRERuve table;
    if (!TableOpen(table))
      return;
    FFields = table.Fields;
    const int32_t key = table.FieldNumberFind(KeyField);
    LiveRecords(table, [&] {
      std::string code;
      table.FieldValueGet(key, code);
      // emplace does nothing when the key is already there, which is how the first record of a
      // repeated code is the one kept.
      FRows.emplace(code, table.RecordTextGet());
      return true;
    });
    table.DbfClose();
  }
  // Row holds the values of Code's record; false when the table has none.
  bool RowOf(const std::string &Code, TRERuve &Row) const {
    const auto found = FRows.find(Code);
    if (found == FRows.end())
      return false;
    // The stored text has no layout of its own, so Row is given the table's fields before the
    // text.
    Row.Fields = FFields;
    Row.RecordTextSet(found->second);
    return true;
  }

private:
  std::vector<TDbfField> FFields;
  std::map<std::string, std::string> FRows;
};

} // namespace

// ---- TDPplView --------------------------------------------------------------------------------

TDPplView::TDPplView(QWidget *Panel, const std::string &Documents)
    : TDBF_View(Panel), FDocs(std::make_unique<TDDocUse>()) {
  FDocs->FileNameSet(Documents);
}

TDPplView::~TDPplView() = default;

void TDPplView::ColumnsDefine() {
  TextShow(Wait);
  UpdateBegin();
  TLxColLiColumn number = DbfSampledColumn(" Номер ", "Номер", true);
  number.CellAlign = TLxAlign::Right;
  number.ValueType = vtInteger;
  TLxColLiColumn born = DbfSampledColumn(" Дата рождения ", "Дата рождения", false);
  born.CellAlign = TLxAlign::Center;
  TLxColLiColumn doc = DbfSampledColumn("000000", "Документ", false);
  doc.CellAlign = TLxAlign::Center;
  std::vector<TLxColLiColumn> columns = {
      {.Width = 16,
       .TotalMode = TLxTotalMode::IntegerSum,
       .Storage = TLxStorage::Shown,
       .CellImage = p5Normal},
      DbfTextColumn(40, "Фамилия"),
      DbfTextColumn(30, "Имя", false),
      DbfTextColumn(30, "Отчество", false),
      number,
      DbfSampledColumn("00000000000000", "ИНН", false),
      born,
      doc,
      DbfSampledColumn(" Серия и номер ", "Серия и номер", false),
      {.Width = 10}};
  // The names, the number and the INN sort ascending or not at all; the rest do not sort.
  for (size_t i = 1; i < columns.size(); ++i)
    columns[i].SortMode = i <= 5 ? TLxSortMode::AscendingOrOff : TLxSortMode::None;
  ColumnsSet(columns);
  // Column 1 is the surname; column 0 holds the mark.
  SearchColumnSet(1);
  UpdateEnd();
}

// Adds one entry to Codes for each row added, so Codes[Row] is the person of stored row Row.
// Marked, MarkCount and the picker's import button depend on this pairing, and a record must never
// add one without the other.
void TDPplView::RecordLoad(TRERuve &Record) {
  const auto f = [&Record](const char *Name) { return StrTrim(Record.FieldValue(Name)); };
  Codes.push_back(f("CODE"));
  std::string doc;
  // The table names the document in words, while the list shows its code; a name that is not found
  // is looked up with an empty default.
  FDocs->CodeOfNameFind(f("DOCUM"), "", doc);
  // Nine values for ten columns: the first is the empty mark, and the narrow last column gets no
  // cell.
  const std::string cells[] = {"",
                               f("SURNAME"),
                               f("NAME"),
                               f("NAME2"),
                               f("CODE"),
                               f("INN"),
                               f("BORNDATE"),
                               doc,
                               f("DOCSER") + " " + f("DOCNUM")};
  for (int i = 0; i < int(std::size(cells)); ++i)
    CellAdd(i, cells[i]);
  RowAdd();
}

// The mark is the text "1" in column 0 and nothing else. The column is totalled as integers, so
// its total is also the number of marked persons.
bool TDPplView::Marked(int Row) const {
  std::string mark;
  CellGet(0, Row, "", mark);
  return mark == "1";
}

int TDPplView::MarkCount() const {
  int n = 0;
  for (int r = 0; r < int(Codes.size()); ++r)
    n += Marked(r) ? 1 : 0;
  return n;
}

// Flips the selected person's mark and steps down, so that repeated presses mark a run of persons.
// The row is the stored position that Codes goes by, while the line is the place on the screen;
// after sorting they differ, so the step is taken in lines. On the last line the selection stays
// where it is.
void TDPplView::MarkToggle() {
  const int row = RowSelected();
  if (row < 0 || row >= int(Codes.size()))
    return;
  CellSet(0, row, Marked(row) ? "" : "1");
  TotalsRecount();
  const int line = LineSelected();
  if (line + 1 < int(Codes.size()))
    LineSelect(line + 1);
  // Called even when the selection did not move, since the buttons depend on the marks as well as
  // on the selected row.
  SelectionChangeCall();
}

void TDPplView::MarkAll(bool On) {
  for (int r = 0; r < int(Codes.size()); ++r)
    CellSet(0, r, On ? "1" : "");
  TotalsRecount();
  SelectionChangeCall();
}

// Column 0 is drawn from its mark, replacing whatever picture the base class chose.
void TDPplView::CellImageGet(int Col, int Row, int &Image) {
  TLxColLi::CellImageGet(Col, Row, Image);
  if (Col == 0)
    Image = Marked(Row) ? p5Busy : p5Normal;
}

// Choosing a row in this list only flips its mark; the window is not closed by it.
void TDPplView::RowChoose() { MarkToggle(); }

void TDPplView::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  // KeyLock drops keys that arrive while an earlier one is still being handled. It is raised
  // around the marking calls and must come down again before the method returns, or the list would
  // stop taking keys.
  if (KeyLock != 0)
    return;
  const bool pad = Shift & Qt::KeypadModifier;
  // Insert flips one mark; plus and minus mark or unmark everybody, but only from the keypad.
  if (Key == Qt::Key_Insert || (pad && (Key == Qt::Key_Plus || Key == Qt::Key_Minus))) {
    ++KeyLock;
    if (Key == Qt::Key_Insert)
      MarkToggle();
    else
      MarkAll(Key == Qt::Key_Plus);
    --KeyLock;
    // A zero key tells the caller that the key has been used up.
    Key = 0;
    return;
  }
  TDBF_View::ListBoxKeyDown(Key, Shift);
}

// The plus and minus characters are swallowed here, whichever keys they come from, because the
// same keypad press that marked all the rows also arrives as a character and would otherwise go on
// to the base class.
void TDPplView::ListBoxKeyPress(char &Key) {
  if (Key == '+' || Key == '-') {
    Key = 0;
    return;
  }
  TDBF_View::ListBoxKeyPress(Key);
}

// ---- TFormDPpl --------------------------------------------------------------------------------

TFormDPpl::TFormDPpl(const std::string &Documents, QWidget *Owner) : TFormDBF_(Owner) {
  setObjectName(QStringLiteral("FormDPpl"));
  // The list and its table are handed over with their ownership; Persons() and ListView() only
  // reach into them afterwards.
  ListSet(std::make_unique<TDPplView>(PanelMain, Documents), std::make_unique<TDBF_Use>());
  auto *buttons = static_cast<QHBoxLayout *>(PanelResult->layout());
  // The mark buttons carry their captions alone: the list, "Импорт" and "Отмена" have hints.
  const auto button = [&](const char *Name, const char *Caption) {
    auto *b = new QPushButton(CpToQt(Caption), PanelResult);
    b->setObjectName(QString::fromLatin1(Name));
    // Each button goes in at the far left, so they are created in reverse: the last one made,
    // "Отметить", stands first.
    buttons->insertWidget(0, b);
    return b;
  };
  BitBtnUnmarkAll = button("BitBtnUnmarkAll", "Снять отметки");
  BitBtnMarkAll = button("BitBtnMarkAll", "Отметить все");
  BitBtnMark = button("BitBtnMark", "Отметить");
  connect(BitBtnMark, &QPushButton::clicked, this, [this] { Persons().MarkToggle(); });
  connect(BitBtnMarkAll, &QPushButton::clicked, this, [this] { Persons().MarkAll(true); });
  connect(BitBtnUnmarkAll, &QPushButton::clicked, this, [this] { Persons().MarkAll(false); });
  BitBtnOK->setText(CpToQt("Импорт"));
  // "Импорт" takes the marks; the list's own choice only marks.
  disconnect(BitBtnOK, nullptr, nullptr, nullptr);
  // Collects the codes in stored order, not in the order shown after sorting. The result 1 is the
  // value ImportExecute tests for.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    ChosenCodes.clear();
    const TDPplView &v = Persons();
    for (int r = 0; r < int(v.Codes.size()); ++r)
      if (v.Marked(r))
        ChosenCodes.push_back(v.Codes[size_t(r)]);
    done(1);
  });
  resize(640, 400);
}

// Does nothing until both the mark button and the list exist. The first button's caption follows
// the mark of the selected row. With an empty list the count of marks equals the count of persons,
// 0, so "Отметить все" is disabled together with the others.
void TFormDPpl::ButtonsUpdate(int) {
  if (!BitBtnMark || !ListView())
    return;
  TDPplView &v = Persons();
  const int row = v.RowSelected();
  const bool selected = row >= 0 && row < int(v.Codes.size());
  BitBtnMark->setText(CpToQt(selected && v.Marked(row) ? "Снять отметку" : "Отметить"));
  BitBtnMark->setEnabled(selected);
  const int marks = v.MarkCount();
  BitBtnMarkAll->setEnabled(marks != int(v.Codes.size()));
  BitBtnUnmarkAll->setEnabled(marks > 0);
  BitBtnOK->setEnabled(marks > 0);
}

void TFormDPpl::FormActivate() {
  TFormDBF_::FormActivate();
  // An empty table has no line to select, so the selection is left alone.
  if (!Persons().Codes.empty()) {
    Persons().LineSelect(0);
    Persons().SelectionChangeCall();
  }
  // The persons are many: the picker takes the whole screen.
  setWindowState(windowState() | Qt::WindowMaximized);
}

// Returns a reference to the window's own list, which the next call clears and which goes with the
// window; a caller that needs the codes longer must copy them.
const std::vector<std::string> &TFormDPpl::ImportExecute(const std::string &Folder) {
  ChosenCodes.clear();
  // The folder and the file name are joined as they are, so Folder must end with its separator.
  ListView()->Table->FileNameSet(Folder + "People.dbf");
  // Any result but 1 empties the list, so a cancelled choice and an empty one look the same to the
  // caller.
  if (Execute("Импорт из личных и налоговых карточек", "Список личных карточек", "Выполнить импорт",
              "Отмена импорта") != 1)
    ChosenCodes.clear();
  return ChosenCodes;
}

// ---- TFormI050Imp -----------------------------------------------------------------------------

TFormI050Imp::TFormI050Imp(TI050Use &Params, QWidget *Owner) : TLxFormMain(Owner), Params(Params) {
  setObjectName(QStringLiteral("FormI050Imp"));
  setWindowTitle(CpToQt("Параметры"));
  KeyPreviewEnable();
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  auto *lay = new QVBoxLayout(this);
  auto *group = new QGroupBox(CpToQt(" Параметры для импорта "), this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  lay->addWidget(group);
  auto *grid = new QGridLayout(group);
  // The edit, its key, caption and length label.
  const std::tuple<const char *, const char *, const char *, const char *> rows[] = {
      {"EditOKATO", "ИО", "&1. ОКАТО", "LabelOKATOInfo"},
      {"EditKBK13", "ИКП", "КБК для ставки 13%", "LabelKBK13Info"},
      {"EditKBK9", "ИКД", "КБК для ставки 9%", "LabelKBK9Info"},
      {"EditKBK35", "ИКВ", "КБК для ставки 35%", "LabelKBK35Info"},
      {"EditKBK30", "ИКБ", "КБК для ставки 30%", "LabelKBK30Info"}};
  int line = 0;
  for (const auto &[name, key, caption, info] : rows) {
    auto *e = new QLineEdit(group);
    e->setObjectName(QString::fromLatin1(name));
    auto *label = new QLabel(CpToQt(caption), group);
    label->setBuddy(e);
    auto *length = new QLabel(group);
    length->setObjectName(QString::fromLatin1(info));
    EditKeyPressSet(e, EditKeyDigits);
    // The label shows the trimmed length at every change, so a digit missing from a long code
    // shows while it is being typed.
    connect(e, &QLineEdit::textChanged, length,
            [e, length] { length->setText(CpToQt(StrOfInt(int32_t(TextTrimmedOf(e).size())))); });
    grid->addWidget(label, line, 0);
    grid->addWidget(e, line, 1);
    grid->addWidget(length, line, 2);
    ++line;
    // Pairs each edit with its parameter key. Execute fills and saves through these pairs, and it
    // puts the focus on the first, so the order of the rows matters.
    Edits.emplace_back(e, key);
  }
  CheckBoxARus = new QCheckBox(
      CpToQt("&2. Отображать адреса для контроля и корректировки в процессе импорта"), group);
  CheckBoxARus->setObjectName(QStringLiteral("CheckBoxARus"));
  grid->addWidget(CheckBoxARus, line, 0, 1, 3);
  auto *buttons = new QHBoxLayout;
  lay->addLayout(buttons);
  auto *ok =
      LxButtonMake(this, "BitBtnOK", "Выполнить", "Выполнить импорт с указанными параметрами");
  ok->setDefault(true);
  auto *cancel = LxButtonMake(this, "BitBtnCancel", "Отменить", "Отменить импорт");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, [this, ok] {
    // Moving the focus to the button makes the edit being typed in lose it before the window
    // closes, so its leave handling has run by the time Execute reads the texts.
    ok->setFocus();
    done(1);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
  setFixedSize(480, 300);
}

bool TFormI050Imp::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // "~", "+", "Ё", "ё" and the back quote move on as Tab does.
  if (Event->text().size() == 1 && CpToQt("~+Ёё`").contains(Event->text())) {
    FocusNext(Control);
    return true;
  }
  return false;
}

bool TFormI050Imp::Execute() {
  // The window shows the card as the file holds it now.
  Params.ParamsLoad();
  for (const auto &[edit, key] : Edits)
    TextSet(edit, Params.Text(key));
  CheckBoxARus->setChecked(Params.Flag("ИР"));
  Edits.front().first->setFocus();
  // Any result but 1 leaves Params untouched.
  if (UiModalShow(this) != 1)
    return false;
  // Remembered at once: the import reads them as they stand in memory.
  const bool saved = Params.ParamsChange([this] {
    for (const auto &[edit, key] : Edits)
      Params.Set(key, TextTrimmedOf(edit));
    Params.SetFlag("ИР", CheckBoxARus->isChecked());
  });
  // A failed save is told before the import ends, not left silent (house decision 7).
  if (!saved)
    MsgOKTextLast("Внимание!", "Продолжить", "\rПараметры импорта НЕ запомнены!\r");
  // A failed save counts as a refusal: P050PeopleImportRun stops on false, and nothing is imported
  // with parameters that were not kept.
  return saved;
}

// ---- PeopleCardOf -----------------------------------------------------------------------------

void PeopleCardOf(const THeadVarNdfl2 &Globals, TRERuve &Person, TLxBInfo &Card) {
  // Values are trimmed, so the padding of fixed-width fields cannot spoil the comparisons and name
  // searches below.
  const auto f = [&Person](const char *Name) { return StrTrim(Person.FieldValue(Name)); };
  const std::string system = Globals.PathSystem;
  // Turns a name into its code in a reference table. An empty name, or a table that is not
  // available, gives Default without a search.
  const auto codeOf = [](const std::string &File, const std::string &Name,
                         const std::string &Default) {
    TDDocUse table;
    table.FileNameSet(File);
    std::string code = Default;
    if (!Name.empty() && table.Available())
      table.CodeOfNameFind(Name, Default, code);
    return code;
  };
  // Only this exact word makes a resident; an empty or different status gives "2", and the import
  // then takes the 30% path.
  const bool resident = f("STATUS") == "РЕЗИДЕНТ";
  const std::string citizen = codeOf(system + "Country.cod", f("CITIZEN"), "");
  // Sex works as the status does: anything but "МУЖСКОЙ" is stored as "2". ЖС receives the
  // citizenship code for a non-resident only and is emptied for a resident.
  const std::pair<const char *, std::string> person[] = {
      {"ФН", f("CODE")},
      {"ФФ", f("SURNAME")},
      {"ФИ", f("NAME")},
      {"ФО", f("NAME2")},
      {"ФИНН", f("INN")},
      {"ФДр", f("BORNDATE")},
      {"ФМ", codeOf(system + "Document.cod", f("DOCUM"), "")},
      {"ФМс", f("DOCSER")},
      {"ФМн", f("DOCNUM")},
      {"ФС", resident ? "1" : "2"},
      {"ФП", f("SEX") == "МУЖСКОЙ" ? "1" : "2"},
      {"ФГ", citizen},
      {"ЖС", resident ? std::string() : citizen},
      {"ЖА", ""}};
  for (const auto &[key, value] : person)
    Card.FieldSet(key, value);

  // The address in Russia: each level's code found by its name, then named by the classifier.
  TAddressParts a;
  // The fallback "643" serves when COUNTRY is empty or its table is not available. The code also
  // becomes part of the address tables' file names, so it has to be settled before any of them is
  // opened.
  const std::string country = codeOf(system + "Country.cod", f("COUNTRY"), "643");
  a[0] = country;
  a[1] = f("COUNTRY");
  a[2] = f("POSTIND");
  const auto upper = [](const std::string &S) { return StrToUpper(S); };
  // A level without a name is not looked up: its code is zeros and it has no name.
  const auto found = [&](TADR_Use &Use, const std::string &Name, size_t From, size_t Length) {
    std::string code;
    if (!Name.empty())
      Use.FindKeyOfField("NAME", upper(Name), code, "");
    // Cuts one level's digits out of a longer key, counting From from 1. With From 3 and Length 3
    // the key "50012" gives "012", the part behind the two region digits. A key too short for the
    // cut gives an empty string, which Padded then turns into zeros.
    return code.size() >= From - 1 + Length ? code.substr(From - 1, Length) : std::string();
  };
  // A level named but not found keeps its zeros and takes the name its code of zeros has in the
  // table. A level without a name is not looked up (fault mended: its key of zeros is the level
  // above's own record where the table keeps it, whose name would stand, and print, as this
  // level's, a district named as its region).
  const auto named = [](TADR_Use &Use, const std::string &Above, const std::string &Code,
                        const std::string &Given, std::string &Name, std::string &Abbr) {
    if (IntOfStr(Code) == 0 && Given.empty())
      return;
    // The key is the codes of the levels above joined to this level's own code, so those levels
    // must already be filled in and padded to full width.
    Use.FindFieldOfKey(Above + Code, "NAME", Name, "");
    Use.FindFieldOfKey(Above + Code, "SOCR", Abbr, "");
  };
  TADR_Use regions;
  regions.FileNameSet(system + "Region.cod");
  std::string region;
  regions.FindKeyOfField("NAME", upper(f("REGION")), region, "");
  // Two digits are needed because the region code starts every key below and is part of the table
  // names: "5" has to become "05".
  region = Padded(region, 2);
  a[3] = region;
  TDRegUse reg;
  reg.FileNameSet(Globals.ARusTablePrefix("Rg") + country + ".dbf");
  named(reg, "", region, f("REGION"), a[4], a[5]);
  const std::string tables = country + region + ".dbf";
  TDDstUse dst;
  dst.FileNameSet(Globals.ARusTablePrefix("Dt") + tables);
  // The district is characters 3 to 5 of the key found, after the region's two.
  a[6] = Padded(found(dst, f("DISTRICT"), 3, 3), 3);
  named(dst, region, a[6], f("DISTRICT"), a[7], a[8]);
  TDCtyUse cty;
  cty.FileNameSet(Globals.ARusTablePrefix("Ct") + tables);
  // The city is characters 6 to 8 of the key, after two for the region and three for the district.
  a[9] = Padded(found(cty, f("CITY"), 6, 3), 3);
  named(cty, region + a[6], a[9], f("CITY"), a[10], a[11]);
  TDShtUse shorts;
  shorts.FileNameSet(Globals.FileSocrBase());
  // Goes from the full word to its short form in two steps: the word gives a code, and the code
  // gives the abbreviation. An empty word, or one the table does not know, gives an empty string.
  const auto abbr = [&](const std::string &Whole) {
    std::string kod, name;
    if (Whole.empty())
      return name;
    shorts.FindKeyOfField("SOCRNAME", Whole, kod, "");
    if (!kod.empty())
      shorts.FindFieldOfKey(kod, "SCNAME", name, "");
    return upper(StrTrim(name));
  };
  // The abbreviation is worked out before the locality is searched for, because CodeOfName below
  // is given it along with the name.
  a[14] = abbr(f("TOWNC"));
  a[13] = f("TOWNN");
  TDTwnUse twn;
  twn.FileNameSet(Globals.ARusTablePrefix("Tn") + tables);
  std::string town;
  if (!a[13].empty())
    // The locality and the street are looked for by their names as read: the table's names
    // are in capitals.
    twn.CodeOfName(region + a[6] + a[9], a[13], town, "", a[14]);
  // Padded to three digits before the street search, whose key is region, district, city and
  // locality joined. A locality without a name gives "000".
  a[12] = Padded(town, 3);
  a[17] = abbr(f("STREETC"));
  a[16] = f("STREETN");
  TDSttUse stt;
  stt.FileNameSet(Globals.ARusTablePrefix("St") + tables);
  std::string street;
  if (!a[16].empty())
    stt.CodeOfName(region + a[6] + a[9] + a[12], a[16], street, "", a[17]);
  a[15] = Padded(street, 4);
  a[18] = f("HOUSE");
  a[19] = f("BUILDING");
  a[20] = f("FLAT");
  // AddressPartKeys runs parallel to the parts, so index i must mean the same part in both. The
  // capitals are applied here to all parts, after the searches that needed the names as read.
  for (size_t i = 0; i < a.size(); ++i)
    Card.FieldSet(AddressPartKeys[i], upper(a[i]));
}

// ---- TFormPplImp ------------------------------------------------------------------------------

TFormPplImp::TFormPplImp(TFormP050 &ListWindow, const std::vector<std::string> &Codes,
                         TI050Use &Params)
    : TFormImpProtocol(ListWindow, Codes, Params, "FormP050Imp"), Codes(Codes) {}

void TFormPplImp::FileBuild() {
  // The 2005 import runs to its end: its protocol offers no cancel.
  RunBegin(false);
  const auto &g = ListWindow.Globals;
  // Read before the loop and used for every person; a table that did not open leaves it empty, and
  // then each person is passed over.
  const TPeopleRows people(g.PathMirvPeople() + "People.dbf");
  // The document's year is passed in both year places, so this import works with that year alone.
  TTaxCardTables tables(g.PathMirvTaxcard(), g.Year, g.Year, g.FileProfitMod(), g.FileDeductMod());
  // One editor serves the whole run. The address setting is therefore given to it once, and it is
  // released when the method ends.
  std::unique_ptr<TP050Editor> editor(ListWindow.View->EditorNew());
  if (editor)
    editor->AddressReview = Params.Flag("ИР");
  TP050Job &job = ListWindow.View->CardJob();
  const auto say = [this](const std::string &Line) { Show(Line); };
  PersonsRun([&](size_t I) {
    TRERuve row;
    // A person whose code is no longer in the table is passed over without a protocol line, and
    // the run goes on with the next.
    if (!editor || !people.RowOf(Codes[I], row))
      return;
    TLxBInfo card;
    PeopleCardOf(g, row, card);
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    const std::string shown = "(" + v("ФН") + ") " + v("ФФ") + " " + v("ФИ") + " " + v("ФО");
    const bool resident = v("ФС") == "1";
    TTaxCardPerson person = tables.PersonLoad(Codes[I]);
    // A non-resident always gets the single letter "Б", even with no rows. A resident's letters
    // come from his incomes and deductions, and an empty result ends his part of the run only.
    std::string letters = "Б";
    if (resident) {
      Show(shown + " - Резидент");
      letters = TaxCardLetters(person.Incomes, person.Deductions);
      if (letters.empty()) {
        Show("   нет доходов и вычетов");
        return;
      }
    }
    // A column the person does not have gives an empty string; find is used so that asking does
    // not add an entry to the map.
    const auto tax = [&person](const std::string &Column) {
      const auto at = person.Tax.find(Column);
      return at == person.Tax.end() ? std::string() : at->second;
    };
    // A month's sum counts once cut to two decimals.
    std::vector<TImportSource> sources =
        TaxCardSources(letters, resident, person.Incomes, person.Deductions, tax, true);
    for (TImportSource &source : sources) {
      if (resident) {
        // Names the rate for the protocol: "П" gives 13, "Д" 9 and "В" 35. Another letter gives
        // null and no line. This must come before the source is moved into the job below, which
        // may leave its RateCode empty.
        const char *rate = source.RateCode == "П"   ? "13"
                           : source.RateCode == "Д" ? "9"
                           : source.RateCode == "В" ? "35"
                                                    : nullptr;
        if (rate)
          Show(std::string("   по ставке ") + rate + "%");
      }
      // The job keeps its sources between adds, so it is emptied first; each certificate then
      // holds one rate, and a resident with "П" and "Д" gets two certificates. The number is read
      // afresh from ФН each time, so both carry the same one.
      job.ImportSources.clear();
      job.ImportSources.push_back(std::move(source));
      // The certificate takes the person's number.
      int32_t number = IntOfStr(v("ФН"));
      CertificateAdd(card, *editor, number, say);
    }
    // A non-resident's lines follow his certificate, whereas a resident's stand before his.
    if (!resident) {
      Show(shown + " - Нерезидент");
      Show("   по ставке 30%");
    }
  });
  // The 2005 protocol closes with one rule alone, no outcome line.
  Show(std::string(44, '='));
  RunEnd();
}

void P050PeopleImportRun(TFormP050 &List, TI050Use &Params) {
  auto &g = List.Globals;
  {
    // The block destroys the parameters window before the folders are looked up and the picker
    // opens.
    TFormI050Imp params(Params, &List);
    if (!params.Execute())
      return;
  }
  // The payroll product's folders are looked up again, never made, and a missing one is told
  // (house decision 4).
  g.ProductFoldersAgain();
  // Both folders are required, the first for the persons and the second for their sums. The check
  // stands before ListHold, so this return leaves nothing held.
  if (g.PathMirvPeople().empty() || g.PathMirvTaxcard().empty()) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rНе найдены папки личных и налоговых карточек.\rИмпорт невозможен!\r");
    return;
  }
  // From here to ListRelease there is no early return; a new one would have to release the list
  // itself. An empty choice passes through both and imports nothing.
  List.ListHold();
  TFormDPpl picker(g.PathSystem + "Document.cod", &List);
  const std::vector<std::string> codes = picker.ImportExecute(g.PathMirvPeople());
  if (!codes.empty()) {
    // The view's updates are paused while certificates are added and resumed once the protocol
    // window closes, so the two calls must stay paired.
    List.View->UpdateBegin();
    TFormPplImp protocol(List, codes, Params);
    protocol.ModalShow();
    List.View->UpdateEnd();
  }
  List.ListRelease();
}

} // namespace ndfl2
