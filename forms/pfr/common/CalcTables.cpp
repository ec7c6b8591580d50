/*
 * Holds the tables that describe the form and builds its row lists. One part returns data: the
 * window's pages, the title keys with their controls, the order of saving, and the cell keys,
 * which are composed from a prefix, a row, a middle letter and a column. The other part creates
 * TSectionList objects on panels looked up by name and leaves them in the fields of TCalcForm.
 * CalcListsSwitch then goes over the lists that exist, so it has to run after the builders. The
 * same keys are spelt out in pages, groups, columns and storage steps, and a change to one must be
 * carried to the others.
 */
#include "forms/pfr/common/CalcTables.h"

#include "forms/pfr/common/FormRazd501.h"
#include "forms/pfr/common/FormRazdel35.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/FormRazdel5.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

#include "platform/ui/UiText.h"
#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pfr {

// A page without cells, list or box: its three Lines are the whole content.
TCalcPage CalcPageOfSection6() {
  return {.Kind = TCalcPage::Text,
          .Name = "R6",
          .Caption = "Раздел 6",
          .Mid = {},
          .Cells = nullptr,
          .Lines = {"Раздел 6. Сведения о сумме выплат и иных вознаграждений и страховом стаже "
                    "застрахованного лица.",
                    "Разделы 6 формируются в пачки по 200 шт. Пачки исходных сведений отражаются в "
                    "Разделе 2.5.1.",
                    "Пачки корректирующих и отменяющих сведения отражаются в разделе 2.5.2."}};
}

std::vector<TCalcPage> CalcPagesHead() {
  using P = TCalcPage;
  // Shared by 2.2 and 2.3. The same rows and columns are written out again in CalcSections2, where
  // they become keys such as R22s220k3, so a row or column added here belongs there too.
  const std::vector<std::string> columns = {"3", "3b", "4", "5", "6"};
  return {
      {.Kind = P::Title, .Name = "Main", .Caption = "Ти&тульный", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Section1, .Name = "R1", .Caption = "Раздел &1", .Mid = {}, .Cells = nullptr},
      {.Kind = P::List, .Name = "R2", .Caption = "Раздел &2.1", .Mid = {}, .Cells = nullptr},
      // The person counts of rows 225 and 235 whole numbers, the other rows amounts.
      {.Kind = P::Grid,
       .Name = "R22",
       .Caption = "Раздел 2.2",
       .Rows = {"220", "221", "223", "224", "225"},
       .Columns = columns,
       .Mid = "k",
       .Cells = CellAdditional,
       .Totals = true},
      {.Kind = P::Grid,
       .Name = "R23",
       .Caption = "Раздел 2.3",
       .Rows = {"230", "231", "233", "234", "235"},
       .Columns = columns,
       .Mid = "k",
       .Cells = CellAdditional,
       .Totals = true},
      {.Kind = P::List, .Name = "R24", .Caption = "Раздел 2.4", .Mid = {}, .Cells = nullptr},
      {.Kind = P::Packs, .Name = "R25", .Caption = "Раздел 2.5 (+&6)", .Mid = {}, .Cells = nullptr},
  };
}

std::vector<TCalcPage> CalcPagesOf4And5() {
  using P = TCalcPage;
  return {{.Kind = P::List,
           .Name = "R4",
           .Caption = "Раздел &4",
           .Mid = {},
           .Cells = nullptr,
           .Ok = "R4ok"},
          {.Kind = P::List,
           .Name = "R5",
           .Caption = "Раздел &5",
           .Mid = {},
           .Cells = nullptr,
           .Ok = "R5ok",
           .Panels = 2}};
}

std::vector<TCalcPage> CalcPagesOfSection3(const std::array<const char *, 6> &Captions,
                                           const char *Memo36) {
  using P = TCalcPage;
  // The captions are taken by position, from Captions[0] for 3.2 to Captions[5] for 3.7; neither
  // 3.1 nor 3.8 is described here. The two panel names of R35 must match those that CalcList35Make
  // asks for, since its lookup with at() throws when a name is absent.
  return {{.Kind = P::Grid,
           .Name = "R32",
           .Caption = Captions[0],
           .Rows = {"321", "322", "323"},
           .Columns = {"3", "4", "5", "6"},
           .Mid = "k",
           .Cells = CellPersonShares},
          {.Kind = P::Grid,
           .Name = "R33",
           .Caption = Captions[1],
           .Rows = {"331", "332", "333", "334", "335", "336"},
           .Columns = {"3", "3b", "4", "5", "6"},
           .Mid = "k",
           .Cells = CellPersonsAndAmounts,
           .Totals = true},
          {.Kind = P::Grid,
           .Name = "R34",
           .Caption = Captions[2],
           .Rows = {"341", "342", "343", "344", "345"},
           .Columns = {"3", "4"},
           .Mid = "k",
           .Cells = CellIncomeShares},
          {.Kind = P::List,
           .Name = "R35",
           .Caption = Captions[3],
           .Mid = {},
           .Cells = nullptr,
           .Ok = "R35ok",
           .Panels = 2,
           .PanelNames = {"PanelR35Master", "PanelR35Data"}},
          {.Kind = P::Grid,
           .Name = "R36",
           .Caption = Captions[4],
           .Rows = {"361", "362", "363"},
           .Columns = {"3"},
           .Mid = "k",
           .Cells = CellAmountTyped,
           .Memo = Memo36},
          {.Kind = P::Grid,
           .Name = "R37",
           .Caption = Captions[5],
           .Rows = {"371", "372", "373", "374", "375"},
           .Columns = {"3", "4"},
           .Mid = "c",
           .Cells = CellAmountTyped}};
}

namespace {

using K = TTitleKind;

// Gives a group whose keys carry a name and nothing else, in the order of Names. CalcBlockKeys, by
// contrast, puts a second text beside each name.
TRowGroup Plain(const std::vector<std::string> &Names) {
  TRowGroup g;
  for (const std::string &name : Names)
    g.Keys.push_back({name});
  return g;
}

} // namespace

// Ties each title key to its control and to the way its value is moved between the two. The table
// is built on the first call and lives until the program ends, so callers may keep the reference.
const std::vector<TTitleKey> &CalcTitleKeys() {
  static const std::vector<TTitleKey> keys = {
      {"Firm", "EditFirm", K::Text},
      {"FirmName", "EditFirmName", K::Text},
      {"ULFL", "RadioButtonUL", K::PayerUL},
      {"NumPFR", "EditNumPFR", K::Text},
      {"NumKorrect", "EditNumKorrect", K::Text},
      {"Period", "ComboBoxPeriod", K::Period},
      {"Year", "EditYear", K::Text},
      {"Pach", "EditPach", K::Text},
      {"KorrTip", "ComboBoxKorrTip", K::Code},
      {"Likvid", "ComboBoxLikvid", K::Code},
      {"INN", "EditINN", K::Text},
      {"KPP", "EditKPP", K::Text},
      {"Tel", "EditTel", K::Text},
      {"OKVED", "EditOKVED", K::Text},
      {"Z_Face", "EditZ_Face", K::TextClear},
      {"Sr_Chisl", "EditSr_Chisl", K::TextClear},
      {"Page", "EditPage", K::Text},
      {"List", "EditList", K::Text},
      {"Plat", "ComboBoxPlat", K::Index},
      {"FIO1", "EditFIO1", K::Text},
      {"UpolnUL", "EditUpolnUL", K::TextClear},
      {"Doc", "EditDoc", K::TextClear},
      {"Date", "EditDate", K::Text},
  };
  return keys;
}

// Holds the same 23 keys as CalcTitleKeys, with one difference: Date follows FIO1 here, while
// there it comes last, after Doc. The two lists are kept by hand, so a new key has to be entered
// in both.
const std::vector<std::string> &CalcTitleSaveOrder() {
  static const std::vector<std::string> order = {
      "Firm",    "FirmName", "ULFL", "NumPFR", "NumKorrect", "Period",  "Year",   "Pach",
      "KorrTip", "Likvid",   "INN",  "KPP",    "Tel",        "OKVED",   "Z_Face", "Sr_Chisl",
      "Page",    "List",     "Plat", "FIO1",   "Date",       "UpolnUL", "Doc"};
  return order;
}

const std::vector<std::string> &CalcSection25Keys() {
  static const std::vector<std::string> keys = {"NameShort", "Forma",     "BossJob",
                                                "BossName0", "BossName1", "BossName2"};
  return keys;
}

// The order is not that of the numbers or of the characters: 11B stands right after 110 and 14B
// right after 140. Code that walks the section should take the order from here and not sort the
// codes.
const std::vector<std::string> &CalcSection1Rows() {
  static const std::vector<std::string> rows = {"100", "110", "11B", "111", "112", "113",
                                                "114", "120", "121", "130", "140", "14B",
                                                "141", "142", "143", "144", "150"};
  return rows;
}

const std::vector<std::string> &CalcSection1Columns() {
  static const std::vector<std::string> columns = {"2a", "3", "4", "5", "6", "7"};
  return columns;
}

// For row 121 the answer is false in columns 2a and 3 and true in the rest, so 121 with 4 gives
// true. For rows 110, 11B and 111 to 114 it is true in columns 3 and 4 alone, and for the other
// rows it is false throughout.
bool CalcSection1Fixed(const std::string &Row, const std::string &Column) {
  if (Row == "121")
    return Column != "2a" && Column != "3";
  // The range is compared as text. That takes in 111 to 114, but 11B sorts after 114 because a
  // letter follows the digits, and 110 sorts before 111, so both are named separately.
  const bool accrual = Row == "110" || Row == "11B" || (Row >= "111" && Row <= "114");
  return accrual && (Column == "3" || Column == "4");
}

// The 13 keys stand in the same order as the columns that CalcLists4And5Make builds for this list.
const TRowGroup &CalcGroup4() {
  static const TRowGroup g =
      Plain({"R4_Осн", "R4_Код", "R4_Г", "R4_М", "R4_ПФ", "R4_ПФп", "R4_ПФс", "R4_ПФс568000",
             "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ПФч21", "R4_ОМС"});
  return g;
}

// R5_У and R5_у are two different keys that differ in the case of the last letter: the list shows
// the first as the total and the second as the earlier amount. Any comparison of keys must
// therefore respect case.
const TRowGroup &CalcGroup5() {
  static const TRowGroup g = Plain({"R5_Ф", "R5_И", "R5_О", "R5_М1", "R5_Д1", "R5_М2", "R5_Д2",
                                    "R5_У", "R5_у", "R5_1", "R5_2", "R5_3"});
  return g;
}

const TRowGroup &CalcGroup501() {
  static const TRowGroup g = Plain({"R501_Д", "R501_М"});
  return g;
}

const std::vector<std::string> &CalcPeriodItems() {
  static const std::vector<std::string> items = {"03", "06", "09", "12"};
  return items;
}

const std::vector<std::string> &CalcLikvidItems() {
  static const std::vector<std::string> items = {"", "Л"};
  return items;
}

// The title tables handle Plat by index, so the position of an item is what counts: index 0 is the
// item whose text starts with 1. An item inserted in the middle would shift the meaning of the
// indexes after it.
const std::vector<std::string> &CalcPlatItems() {
  static const std::vector<std::string> items = {"1 - плательщик страховых взносов",
                                                 "2 - представитель плательщика страховых взносов",
                                                 "3 - правопреемник"};
  return items;
}

// Goes row by row, with the columns inside. Prefix R34s, rows 341 and 342, middle k and columns 3
// and 4 give R34s341k3, R34s341k4, R34s342k3, R34s342k4. If either list is empty, so is the
// result.
std::vector<std::string> CalcGrid(const std::string &Prefix, const std::vector<std::string> &Rows,
                                  const std::string &Mid, const std::vector<std::string> &Columns) {
  std::vector<std::string> keys;
  for (const std::string &row : Rows)
    for (const std::string &column : Columns)
      keys.push_back(Prefix + row + Mid + column);
  return keys;
}

// Appends the grids in the order given. A name that occurs in two grids stays in the result twice.
std::vector<std::string> CalcGridsJoined(std::initializer_list<std::vector<std::string>> Grids) {
  std::vector<std::string> names;
  for (const std::vector<std::string> &g : Grids)
    names.insert(names.end(), g.begin(), g.end());
  return names;
}

// Builds the keys of a block row by row over the columns of CalcColumns2. The rows named in Counts
// are paired with 0 and the others with 0.00: with prefix R24S, row 245 gives R24S245K3 with 0,
// and row 240 gives R24S240K3 with 0.00.
TRowKeys CalcBlockKeys(const std::string &Prefix, const std::vector<std::string> &Rows,
                       const std::vector<std::string> &Counts) {
  TRowKeys keys;
  for (const std::string &row : Rows) {
    const bool count = std::find(Counts.begin(), Counts.end(), row) != Counts.end();
    for (const std::string &column : CalcColumns2())
      keys.push_back({Prefix + row + column, count ? "0" : "0.00"});
  }
  return keys;
}

// Each section pairs its box with 5 x 5 = 25 cell keys. The middle letter is a small k here,
// unlike the capital K in the keys that CalcBlockKeys makes.
const std::vector<TCellSection> &CalcSections2() {
  static const std::vector<TCellSection> s = {
      {"R22ok",
       CalcGrid("R22s", {"220", "221", "223", "224", "225"}, "k", {"3", "3b", "4", "5", "6"})},
      {"R23ok",
       CalcGrid("R23s", {"230", "231", "233", "234", "235"}, "k", {"3", "3b", "4", "5", "6"})},
  };
  return s;
}

// The middle letter is already part of each name, so these are joined straight to a row code and
// are not meant for CalcGrid, which adds a middle of its own.
const std::vector<std::string> &CalcColumns2() {
  static const std::vector<std::string> c = {"K3", "K3b", "K4", "K5", "K6"};
  return c;
}

// Five blocks of five rows, such as 240, 241, 243, 244, 245. The last row of each block, 245, 251,
// 257, 263 and 269, is one that CalcGroup24 passes as a count.
const std::vector<std::string> &CalcRows24() {
  static const std::vector<std::string> rows = {
      "240", "241", "243", "244", "245", "246", "247", "249", "250", "251", "252", "253", "255",
      "256", "257", "258", "259", "261", "262", "263", "264", "265", "267", "268", "269"};
  return rows;
}

const TRowGroup &CalcGroup24() {
  static const TRowGroup g = [] {
    TRowGroup r;
    // The two codes come first, then 25 rows by 5 columns, which makes 2 + 125 = 127 keys.
    r.Keys = {{"R24Osn", "1"}, {"R24Rez", "1"}};
    // The returned keys live until the loop ends, so they can be moved out one after another.
    for (TRowKey &k : CalcBlockKeys("R24S", CalcRows24(), {"245", "251", "257", "263", "269"}))
      r.Keys.push_back(std::move(k));
    return r;
  }();
  return g;
}

// Works on its own copy of the columns, so the caller's vector is not changed. The setting goes to
// each column, whether it holds an amount or not.
std::vector<TListColumn> CalcColumnsSummed(std::vector<TListColumn> Columns,
                                           const TCalcListSwitches &Lists) {
  for (TListColumn &c : Columns)
    c.SumDecimals = Lists.TotalsDecimal;
  return Columns;
}

// Applies the settings common to the lists once they have been built. A list that is still null is
// passed over without notice, so one created or replaced later goes without these settings until
// this is called again.
void CalcListsSwitch(TCalcForm &F, const TCalcListSwitches &Lists) {
  if (F.List21)
    F.List21->AddEmpty = Lists.AddEmpty21;
  // The loop runs over the addresses of the fields, which leaves the form the owner of its lists
  // and lets List24 be told apart below by its address.
  for (const std::unique_ptr<TSectionList> *l :
       {&F.List21, &F.List24, &F.List31, &F.List34, &F.List4, &F.List5, &F.List501})
    if (*l) {
      // The lists sum their feet with the plug-in's own reading of a decimal text.
      (*l)->NumbersSet(F.Edition.Numbers);
      if (Lists.TotalsShown)
        (*l)->TotalsShow();
      // Section 2.4 is left out of this switch even when it is on for the other lists.
      if (Lists.KeysIdleWithMouseButton && l != &F.List24)
        (*l)->KeysIdleWithMouseButton();
    }
}

// Hands the new list to the caller, who has to store it. Editor is moved in one of two branches
// that exclude each other, so it is used up once.
std::unique_ptr<TSectionList> CalcList24Make(QWidget *Panel, const TRowGroup &Group,
                                             TRowEditor Editor, const TCalcListSwitches &Lists) {
  using C = TListColumn;
  // The narrow form shows the ground code alone. It turns on empty rows and totals itself, while
  // the wide form below leaves the totals to CalcListsSwitch.
  if (Lists.List24CodeOnly) {
    auto list = std::make_unique<TSectionList>(Panel, Group,
                                               std::vector<C>{{.Header = " Код основания ",
                                                               .Key = "R24Osn",
                                                               .Kind = C::Code,
                                                               .Sort = C::Sorted,
                                                               .Counted = true,
                                                               .Weight = 15,
                                                               .Sample = " Код основания ",
                                                               .Missing = "01"}},
                                               std::move(Editor));
    list->AddEmpty = true;
    list->TotalsShow();
    list->FillerOff();
    return list;
  }
  // The two amount keys are those CalcBlockKeys makes for rows 240 and 244 in column K3, and must
  // be spelt the same way, capital S and K included.
  return std::make_unique<TSectionList>(Panel, Group,
                                        CalcColumnsSummed({{"Код основания", "R24Osn", C::Code},
                                                           {"Основание", "R24Rez", C::Code},
                                                           {"240", "R24S240K3", C::Amount},
                                                           {"244", "R24S244K3", C::Amount}},
                                                          Lists),
                                        std::move(Editor));
}

// Three keys feed four columns: CalcList35Make shows R35_У twice, once as an amount and once as a
// share.
const TRowGroup &CalcGroup35() {
  static const TRowGroup g = {.Keys = {{"R35_Н"}, {"R35_Э"}, {"R35_У"}}};
  return g;
}

// The box key is empty, as the two cells of row 351 have no box of their own. Their edits are
// named Edit plus the key, for example EditR35s351k3.
const TCellSection &CalcSection351() {
  static const TCellSection s = {"", {"R35s351k3", "R35s351k4"}};
  return s;
}

// Builds the list of 3.5, which is kept in the field List34, and the two edits of row 351 under
// it. The editor keeps references to F and Dialog, so both must outlive the list. Panels must hold
// both R35 names, because at() throws on an absent one.
void CalcList35Make(TCalcForm &F, const std::map<std::string, QWidget *> &Panels,
                    const TPfrRowEdition &Dialog, int IncomeDecimals,
                    const TCalcListSwitches &Lists) {
  using C = TListColumn;
  // Null selects the simple layout with captions beside the edits; otherwise the words fill the
  // form's own row.
  const TRow351Words *row351 = Lists.List35Row351;
  const bool toggled = Lists.List35Toggled;
  const C::TSort toggle = toggled ? C::Toggle : C::Unsorted;
  F.List34 = std::make_unique<TSectionList>(
      Panels.at("PanelR35Master"), CalcGroup35(),
      CalcColumnsSummed(
          {{.Header = " Наименование ",
            .Key = "R35_Н",
            .Sort = toggle,
            .Counted = toggled,
            .Weight = 60,
            .Sample = " Наименование "},
           {.Header = " ОКВЭД ", .Key = "R35_Э", .Sort = toggle, .Sample = " 00.00.00 "},
           {.Header = "Доходы",
            .Key = "R35_У",
            .Kind = C::Amount,
            .Weight = 20,
            .Sample = " 000000000 "},
           {.Header = "%", .Key = "R35_У", .Kind = C::Share, .Sample = " 000.00000 "}},
          Lists),
      [&F, &Dialog, IncomeDecimals](TLxBInfo &Row) {
        // The dialog is made anew for each row, so F.Numbers() is read when the row is opened and
        // not when the list is built.
        TFormRazdel35 form(F.Numbers(), Dialog, IncomeDecimals);
        return form.Execute(Row);
      });
  QWidget *panel = Panels.at("PanelR35Data");
  // Row 351 keeps its own height: the room of the tab goes to the list, whose rows would
  // otherwise shrink to one or two on a low screen.
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // The panel must have a parent widget. If that parent's layout is not a box layout, the cast
  // gives null and the stretch is left as it is.
  if (auto *holder = qobject_cast<QBoxLayout *>(panel->parentWidget()->layout()))
    holder->setStretchFactor(panel, 0);
  // Constructed on the panel, the grid becomes its layout, so the panel must not have one yet. The
  // labels and edits made below belong to the panel, which deletes them with itself.
  auto *grid = new QGridLayout(panel);
  // The first text is the object name by which the edits are found again at the end, so both
  // layouts must use it. The second is the caption of the simple layout.
  const std::pair<const char *, const char *> cells[] = {
      {"EditR35s351k3", "351 Дата записи в реестре"}, {"EditR35s351k4", "Номер записи в реестре"}};
  if (row351) {
    // The form's row: its name and code beside the two cells, their heads above them.
    const auto label = [panel, grid](const char *Name, const char *Caption, int Line, int Col) {
      auto *l = new QLabel(CpToQt(Caption), panel);
      l->setObjectName(QString::fromLatin1(Name));
      grid->addWidget(l, Line, Col);
    };
    label("LabelR35s351k3", row351->Date, 0, 2);
    label("LabelR35s351k4", row351->Number, 0, 3);
    label("LabelR35s351k1", row351->Name, 1, 0);
    label("LabelR35s351k2", "351", 1, 1);
    for (int c = 0; c < 2; ++c) {
      auto *e = new QLineEdit(panel);
      e->setObjectName(QString::fromLatin1(cells[c].first));
      grid->addWidget(e, 1, 2 + c);
    }
  } else {
    int line = 0;
    for (const auto &[name, caption] : cells) {
      grid->addWidget(new QLabel(CpToQt(caption), panel), line, 0);
      auto *e = new QLineEdit(panel);
      e->setObjectName(QString::fromLatin1(name));
      // The line moves on here, after the edit, so a caption and its edit share one line.
      grid->addWidget(e, line++, 1);
    }
  }
  // Placed after both branches because each has made edits of the same two names; findChild would
  // give null before that.
  CellDate(panel->findChild<QLineEdit *>(QStringLiteral("EditR35s351k3")),
           row351 ? row351->Date : "Дата записи в реестре");
  // Puts the number back without the blanks around it when the edit is left.
  EditExitSet(panel->findChild<QLineEdit *>(QStringLiteral("EditR35s351k4")),
              [](QWidget *W) { TextSet(W, TextTrimmedOf(W)); });
}

namespace {

// Line 501's name over its register entries, where the section 5 tab lays them out.
void Label501Make(const std::map<std::string, QWidget *> &Panels) {
  QWidget *entries = Panels.at("PanelR5Master1");
  // The label is placed only where the entries stand in a vertical layout; with another kind, or
  // none, nothing is added. The label gets an object name here but no text.
  auto *lay = qobject_cast<QVBoxLayout *>(entries->parentWidget()->layout());
  if (!lay)
    return;
  auto *name = new QLabel(entries->parentWidget());
  name->setObjectName(QStringLiteral("LabelR5s501k1"));
  name->setWordWrap(true);
  // Inserting at the index of the entries pushes them down by one, which puts the label directly
  // above them.
  lay->insertWidget(lay->indexOf(entries), name);
}

} // namespace

// Builds the list of section 4, then leaves both lists of section 5 to CalcLists5Make. The editor
// keeps a reference to Razdel4, which must live as long as the list.
void CalcLists4And5Make(TCalcForm &F, const std::map<std::string, QWidget *> &Panels,
                        const TPfrRowEdition &Razdel4, const TCalcListSwitches &Lists) {
  using C = TListColumn;
  const bool sorted = Lists.List4Sorted;
  std::vector<C> columns = {{" Основание ", "R4_Осн", C::Code},
                            {" Код ", "R4_Код", C::Code},
                            {" Год ", "R4_Г", C::Code},
                            {" Месяц ", "R4_М", C::Code},
                            {"ПФР(2014)", "R4_ПФ", C::Amount},
                            {"ПФР(2014) превышение", "R4_ПФп", C::Amount},
                            {"ПФР Страховая часть", "R4_ПФс", C::Amount},
                            {"ПФР превышение", "R4_ПФс568000", C::Amount},
                            {"ПФР Накопительная часть", "R4_ПФн", C::Amount},
                            {"ПФР ч.1 доп.тарифа", "R4_ПФч1", C::Amount},
                            {"ПФР ч.2 доп.тарифа", "R4_ПФч2", C::Amount},
                            {"ПФР ч.2.1 доп.тарифа", "R4_ПФч21", C::Amount},
                            {"ОМС", "R4_ОМС", C::Amount}};
  if (sorted)
    // By year, then month, as integers; ground and code switchable; rows counted under the
    // first three.
    for (size_t i = 0; i < columns.size(); ++i) {
      // Four samples for the first four columns; the continue below keeps the index from running
      // past them into the nine amount columns.
      static const char *const samples[] = {" 00 ", " 000 ", " 0000 ", " Месяц "};
      if (i >= 4) {
        columns[i].Weight = 15;
        columns[i].Sample = " 000000.00 ";
        continue;
      }
      // Traced by column: ground (0) and code (1) get Off and Count with weight 5, year (2) gets
      // Count without Off, and month (3) gets neither, with weight 10. With the first two off,
      // year leads the order and month follows.
      columns[i].Sort = C::Integer;
      columns[i].Off = i < 2;
      columns[i].Count = i < 3;
      columns[i].Centred = true;
      columns[i].Weight = i < 3 ? 5 : 10;
      columns[i].Sample = samples[i];
    }
  F.List4 = std::make_unique<TSectionList>(Panels.at("PanelR4"), CalcGroup4(),
                                           CalcColumnsSummed(columns, Lists),
                                           [&F, &Razdel4](TLxBInfo &Row) {
                                             TFormRazdel4 form(F.Numbers(), true, Razdel4);
                                             return form.Execute(Row);
                                           });
  if (sorted)
    F.List4->TotalsShow();
  CalcLists5Make(F, Panels, Lists);
}

namespace {

// The students' dialog reading its payments as the window does.
TRowEditor Razdel5Dialog(TCalcForm &F) {
  // The lists that keep this editor are themselves fields of F, so F must stay at the same address
  // while they exist.
  return [&F](TLxBInfo &Row) {
    TFormRazdel5 form(F.Numbers());
    return form.Execute(Row);
  };
}

} // namespace

void CalcLists5Make(TCalcForm &F, const std::map<std::string, QWidget *> &Panels,
                    const TCalcListSwitches &Lists) {
  using C = TListColumn;
  const bool sorted = Lists.List5Sorted;
  std::vector<C> columns5 = {{" Фамилия ", "R5_Ф"},
                             {" Имя ", "R5_И"},
                             {" Отчество ", "R5_О"},
                             {"Номер (студ.отряд)", "R5_М1"},
                             {"Дата (студ.отряд)", "R5_Д1", C::Date},
                             {"Номер (очное обучение)", "R5_М2"},
                             {"Дата (очное обучение)", "R5_Д2", C::Date},
                             {"ВСЕГО", "R5_У", C::Amount},
                             {"Предыдущий", "R5_у", C::Amount},
                             {"1 месяц", "R5_1", C::Amount},
                             {"2 месяц", "R5_2", C::Amount},
                             {"3 месяц", "R5_3", C::Amount}};
  std::vector<C> columns501 = {{"Дата записи в реестре", "R501_Д", C::Date},
                               {"Номер записи в реестре", "R501_М"}};
  if (sorted) {
    // By surname, name and patronymic; the certificates switchable; the students counted.
    static const std::string heads[] = {" Номер (студ.отряд) ", " Дата (студ.отряд) ",
                                        " Номер (очное обучение) ", " Дата (очное обучение) "};
    // The index splits the columns into three runs: 0 to 2 the names, 3 to 6 the certificates, 7
    // to 11 the amounts. Inserting a column in columns5 means moving these limits as well.
    for (size_t i = 0; i < columns5.size(); ++i) {
      if (i < 7) {
        // Columns 4 and 6 are of kind Date and get the date order, the other five the text order.
        // Off is set from 3 on, so the three names sort from the start.
        columns5[i].Sort = columns5[i].Kind == C::Date ? C::Dated : C::Sorted;
        columns5[i].Off = i >= 3;
      }
      if (i < 3) {
        columns5[i].Weight = i == 0 ? 15 : 10;
        columns5[i].Sample = i < 2 ? " ШШШШШШШШШ " : " ШШШШ ";
      } else if (i < 7) {
        // A certificate column takes its own heading as the sample: column 3 uses heads[0] and
        // column 6 uses heads[3].
        columns5[i].Weight = -1;
        columns5[i].Sample = heads[i - 3].c_str();
      } else {
        columns5[i].Weight = 10;
        columns5[i].Sample = i == 7 ? " 000000 " : " 00000 ";
      }
    }
    columns5[0].Count = true;
    for (C &c : columns501)
      c.Weight = 50;
    // The register starts out sorted by date, with the order by number switched off.
    columns501[0].Sort = C::Dated;
    columns501[1].Sort = C::Sorted;
    columns501[1].Off = true;
  }
  F.List5 = std::make_unique<TSectionList>(Panels.at("PanelR5Master0"), CalcGroup5(),
                                           CalcColumnsSummed(columns5, Lists), Razdel5Dialog(F));
  F.List501 = std::make_unique<TSectionList>(Panels.at("PanelR5Master1"), CalcGroup501(),
                                             columns501, RowDialog<TFormRazd501>());
  Label501Make(Panels);
  if (sorted)
    F.List5->TotalsShow();
}

// Makes a list with the tariff code as its one column. Whether empty rows may be added and totals
// shown is not decided here; CalcListsSwitch sets both afterwards.
void CalcList21Early(TCalcForm &F, const std::map<std::string, QWidget *> &Panels,
                     const TRowGroup &Group, TRowEditor Editor) {
  F.List21 = std::make_unique<TSectionList>(Panels.at("PanelR2"), Group,
                                            std::vector<TListColumn>{{.Header = " Код тарифа ",
                                                                      .Key = "Kod",
                                                                      .Kind = TListColumn::Code,
                                                                      .Sort = TListColumn::Sorted,
                                                                      .Counted = true,
                                                                      .Weight = 15,
                                                                      .Sample = " ШШШШШШШ "}},
                                            std::move(Editor));
  F.List21->FillerOff();
}

// Builds the same two lists as CalcLists5Make, but the widths come from the caller and the sort
// orders are fixed. It does not turn on the totals, which CalcListsSwitch does if asked.
void CalcLists5Early(TCalcForm &F, const std::map<std::string, QWidget *> &Panels,
                     const TCalcListSwitches &Lists, const std::vector<TListWidth> &Students,
                     const std::vector<TListWidth> &Register) {
  using C = TListColumn;
  const C::TSort name = C::Sorted, other = C::Toggle, date = C::DatedToggle;
  // Sets weight and sample by position, up to the end of the shorter vector. With three widths for
  // twelve columns the last nine keep their defaults, and surplus widths are ignored.
  const auto sized = [](std::vector<C> Columns, const std::vector<TListWidth> &Widths) {
    for (size_t c = 0; c < Widths.size() && c < Columns.size(); ++c) {
      Columns[c].Weight = Widths[c].Weight;
      Columns[c].Sample = Widths[c].Sample;
    }
    return Columns;
  };
  F.List5 = std::make_unique<TSectionList>(
      Panels.at("PanelR5Master0"), CalcGroup5(),
      CalcColumnsSummed(sized({{" Фамилия ", "R5_Ф", C::Text, nullptr, name, true},
                               {" Имя ", "R5_И", C::Text, nullptr, name},
                               {" Отчество ", "R5_О", C::Text, nullptr, name},
                               {"Номер (студ.отряд)", "R5_М1", C::Text, nullptr, other},
                               {"Дата (студ.отряд)", "R5_Д1", C::Date, nullptr, date},
                               {"Номер (очное обучение)", "R5_М2", C::Text, nullptr, other},
                               {"Дата (очное обучение)", "R5_Д2", C::Date, nullptr, date},
                               {"ВСЕГО", "R5_У", C::Amount},
                               {"Предыдущий", "R5_у", C::Amount},
                               {"1 месяц", "R5_1", C::Amount},
                               {"2 месяц", "R5_2", C::Amount},
                               {"3 месяц", "R5_3", C::Amount}},
                              Students),
                        Lists),
      Razdel5Dialog(F));
  F.List501 = std::make_unique<TSectionList>(
      Panels.at("PanelR5Master1"), CalcGroup501(),
      sized({{"Дата записи в реестре", "R501_Д", C::Date, nullptr, C::Dated},
             {"Номер записи в реестре", "R501_М", C::Text, nullptr, other}},
            Register),
      RowDialog<TFormRazd501>());
  Label501Make(Panels);
}

namespace {
using KA = TTitleKind;
} // namespace

// Differs from CalcTitleKeys in its keys: KorrTip is absent, OGRN and OKATO are added, and the
// address parts stand between OKVED and Z_Face. The table is put together once, on the first call.
const std::vector<TTitleKey> &CalcTitleKeysOfAddress() {
  static const std::vector<TTitleKey> keys = [] {
    std::vector<TTitleKey> k = {
        {"Firm", "EditFirm", KA::Text},
        {"FirmName", "EditFirmName", KA::Text},
        {"ULFL", "RadioButtonUL", KA::PayerUL},
        {"NumPFR", "EditNumPFR", KA::Text},
        {"NumKorrect", "EditNumKorrect", KA::Text},
        {"Period", "ComboBoxPeriod", KA::Period},
        {"Year", "EditYear", KA::Text},
        {"Pach", "EditPach", KA::Text},
        // A code of no item leaves the list without one.
        {"Likvid", "ComboBoxLikvid", KA::CodeOrNone},
        {"INN", "EditINN", KA::Text},
        {"KPP", "EditKPP", KA::Text},
        {"OGRN", "EditOGRN", KA::Text},
        {"Tel", "EditTel", KA::Text},
        {"OKATO", "EditOKATO", KA::Text},
        {"OKVED", "EditOKVED", KA::Text},
    };
    // For a part of the address the key and the control have the same name.
    for (const char *part : AddressPartKeys)
      k.push_back({part, part, KA::Address});
    for (const TTitleKey &t : std::vector<TTitleKey>{
             {"Z_Face", "EditZ_Face", KA::TextClear},
             {"Sr_Chisl", "EditSr_Chisl", KA::TextClear},
             {"Page", "EditPage", KA::Text},
             {"List", "EditList", KA::Text},
             // The item of the index as stored: one of no item leaves the category unchosen,
             // which the check then names, and is written back as "-1".
             {"Plat", "ComboBoxPlat", KA::IndexOrNone},
             {"FIO1", "EditFIO1", KA::Text},
             {"UpolnUL", "EditUpolnUL", KA::TextClear},
             {"Doc", "EditDoc", KA::TextClear},
             {"Date", "EditDate", KA::Text},
         })
      k.push_back(t);
    return k;
  }();
  return keys;
}

// Derived from the key table, so a key added there is saved without a change here. The result ends
// in FIO1, Date, UpolnUL, Doc.
const std::vector<std::string> &CalcTitleSaveOrderOfAddress() {
  // As read, the date written after the signer.
  static const std::vector<std::string> order = [] {
    std::vector<std::string> o;
    for (const TTitleKey &t : CalcTitleKeysOfAddress())
      if (std::string(t.Key) != "Date")
        o.push_back(t.Key);
    // FIO1 has to be among the keys: if it were not found, fio + 1 would point beyond the end. The
    // insert makes fio invalid, and it is not used after that.
    const auto fio = std::find(o.begin(), o.end(), "FIO1");
    o.insert(fio + 1, "Date");
    return o;
  }();
  return order;
}

namespace {
using SS = TStoreStep;
} // namespace

// Lists the steps of storing sections 3 to 5 in sequence; rearranging them changes the order of
// what is stored.
std::vector<TStoreStep> CalcStoreOrderOfSection3() {
  // Section 3.2 is stored column by column.
  std::vector<std::string> keys32;
  // CalcGrid goes row by row, so it is called with one column at a time to turn the order round:
  // R32s321k3, R32s322k3, R32s323k3, then R32s321k4 and so on.
  for (const char *column : {"3", "4", "5", "6"})
    for (const std::string &key : CalcGrid("R32s", {"321", "322", "323"}, "k", {column}))
      keys32.push_back(key);
  // A list section takes two steps, first its box with no cells, then the list. Two steps have no
  // box: the cells of row 351, stored after the list of 3.5, and the list R501, stored after that
  // of section 5.
  return {
      {SS::Cells, {"R31ok", {}}},
      {SS::List, {}, "R31"},
      {SS::Cells, {"R32ok", keys32}},
      {SS::Cells,
       {"R33ok", CalcGrid("R33s", {"331", "332", "333", "334", "335", "336"}, "k",
                          std::vector<std::string>{"3", "3b", "4", "5", "6"})}},
      {SS::Cells,
       {"R34ok", CalcGrid("R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"})}},
      {SS::Cells, {"R35ok", {}}},
      {SS::List, {}, "R35"},
      {SS::Cells, {"", {"R35s351k3", "R35s351k4"}}},
      {SS::Cells, {"R36ok", {"R36s361k3", "R36s362k3", "R36s363k3"}}},
      {SS::Cells,
       {"R37ok", CalcGrid("R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"})}},
      {SS::Cells,
       {"R38ok", CalcGrid("R38s", {"381", "382", "383", "384", "385"}, "c", {"3", "4"})}},
      {SS::Cells, {"R4ok", {}}},
      {SS::List, {}, "R4"},
      {SS::Cells, {"R5ok", {}}},
      {SS::List, {}, "R5"},
      {SS::List, {}, "R501"},
  };
}

// A printed line ends at the newline in the text and not at the end of a source literal, since
// adjacent literals are joined. CalcSection3Early splits at these newlines into footnotes, so
// adding or removing one changes the number of notes. The last line has none, so no empty piece
// follows it.
const char *const CalcMemoR36Text =
    "<*> К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального закона "
    "от 24 июля 2009 г. \n"
    "№212-ФЗ относятся организации и индивидуальные предприниматели, применяющие упрощенную "
    "систему \n"
    "налогообложения, основным видом экономической деятельности (классифицируемым в соответствии с "
    "\n"
    "Общероссийским классификатором видов экономической деятельности ОК 029-2001 (КДЕС Ред.1) "
    "которых являются:\n"
    "а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8);\n"
    "б) производство минеральных вод и других безалкогольных напитков (код ОКВЭД 15.98);\n"
    "в) текстильное и швейное производство (код ОКВЭД 17, 18);\n"
    "г) производство кожи, изделий из кожи и производство обуви (код ОКВЭД 19);\n"
    "д) обработка древесины и производство изделий из дерева (код ОКВЭД 20);\n"
    "е) химическое производство (код ОКВЭД 24);\n"
    "ж) производство резиновых и пластмассовых изделий (код ОКВЭД 25);\n"
    "з) производство прочих неметаллических минеральных продуктов (код ОКВЭД 26);\n"
    "и) производство готовых металлических изделий (код ОКВЭД 28);\n"
    "к) производство машин и оборудования (код ОКВЭД 29);\n"
    "л) производство электрооборудования, электронного и оптического оборудования (код ОКВЭД 30 - "
    "33);\n"
    "м) производство транспортных средств и оборудования (код ОКВЭД 34, 35);\n"
    "н) производство мебели (код ОКВЭД 36.1);\n"
    "о) производство спортивных товаров (код ОКВЭД 36.4);\n"
    "п) производство игр и игрушек (код ОКВЭД 36.5);\n"
    "р) научные исследования и разработки (код ОКВЭД 73);\n"
    "с) образование (код ОКВЭД 80);\n"
    "т) здравоохранение и предоставление социальных услуг (код ОКВЭД 85);\n"
    "у) деятельность спортивных объектов (код ОКВЭД 92.61);\n"
    "ф) прочая деятельность в области спорта (код ОКВЭД 92.62);\n"
    "х) обработка вторичного сырья (код ОКВЭД 37);\n"
    "ц) строительство (код ОКВЭД 45);\n"
    "ч) техническое обслуживание и ремонт автотранспортных средств (код ОКВЭД 50.2);\n"
    "ш) удаление сточных вод, отходов и аналогичная деятельность (код ОКВЭД 90);\n"
    "щ) транспорт и связь (код ОКВЭД 60 - 64);\n"
    "ы) предоставление персональных услуг (код ОКВЭД 93);\n"
    "э) производство целлюлозы, древесной массы, бумаги, картона и изделий из них (код ОКВЭД 21);\n"
    "ю) производство музыкальных инструментов (код ОКВЭД 36.3);\n"
    "я) производство различной продукции, не включенной в другие группировки (код ОКВЭД 36.6);\n"
    "я.1) ремонт бытовых изделий и предметов личного пользования (код ОКВЭД 52.7);\n"
    "я.2) управление недвижимым имуществом (код ОКВЭД 70.32);\n"
    "я.3) деятельность, связанная с производством, прокатом и показом фильмов (код ОКВЭД 92.1);\n"
    "я.4) деятельность библиотек, архивов, учреждений клубного типа (за исключением деятельности "
    "клубов) (код ОКВЭД \n"
    "92.51);\n"
    "я.5) деятельность музеев и охрана исторических мест и зданий (код ОКВЭД 92.52);\n"
    "я.6) деятельность ботанических садов, зоопарков и заповедников (код ОКВЭД 92.53);\n"
    "я.7) деятельность, связанная с использованием вычислительной техники и информационных "
    "технологий (код ОКВЭД \n"
    "72), за исключением организаций и индивидуальных предпринимателей, указанных в пунктах 5 и 6 "
    "части 1 статьи 58 \n"
    "Федерального закона от 24 июля 2009 г. № 212-ФЗ;\n"
    "я.8) розничная торговля фармацевтическими и медицинскими товарами, ортопедическими изделиями "
    "(код ОКВЭД \n"
    "52.31, 52.32);\n"
    "я. 9) производство гнутых стальных профилей (код ОКВЭД 27.33);\n"
    "я.10) производство стальной проволоки (код ОКВЭД 27.34).";

} // namespace pfr
