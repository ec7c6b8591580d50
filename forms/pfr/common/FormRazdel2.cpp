/*
 * Builds the dialog for one block of contribution rows from an edition's tables, calculates its
 * cells and fills them from imported personnel data. The edition's rows become field descriptions
 * handed to the base class; the constructor then finds the cells by name and sets captions,
 * buttons and the rates memo around them. Names tie the parts together: "EditR2s" + row + suffix
 * is a cell, "ButtonR2s" + row + "k2" a calculation. Button clicks and the import's final
 * calculations both go through RowButtonRun, which reads and writes cells as text through Cell and
 * CellSet.
 */
#include "forms/pfr/common/FormRazdel2.h"

#include "forms/common/PersonnelReaders.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrImport21.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

namespace pfr {

namespace {

// The order matters: the total from the start of the period, the previous period, then the three
// months. RowsMake places the first suffix apart from the others as the total, and ImportRun
// writes value number c of a row into the cell of Suffixes[c].
const char *const Suffixes[] = {"k3", "k3b", "k4", "k5", "k6"};

bool Holds(const std::vector<std::string> &List, const std::string &Row) {
  return std::find(List.begin(), List.end(), Row) != List.end();
}

// Stands in for PfrComboCodeSave where the edition sets CodeDefault01. The cast is unchecked, so
// this saver may be attached to a combo row only.
void TariffCodeSave01(TLxField &Field, TLxBInfo &Record) {
  std::string code;
  ComboCodeGet(static_cast<QComboBox *>(Field.Control), "01", code);
  Record.FieldSet(Field.Key(), code);
}

// The first match wins. The pointer leads into the table itself, so it is good only while the
// edition's table stays unchanged.
const std::string *Lookup(const std::vector<std::pair<std::string, std::string>> &Table,
                          const std::string &Row) {
  for (const auto &[row, text] : Table)
    if (row == Row)
      return &text;
  return nullptr;
}

// The first column of the rows' codes: a block with captions shows them before the codes, in
// two columns where a run of rows shares a caption beside the rows' own.
int CodeColumn(const TRazdel2Edition &E) { return E.Groups ? 2 : E.RowCaptions.empty() ? 0 : 1; }
// The columns of a row's total and its "<" after the code; the other cells follow both, and a
// "<" at the row's end stands after the last month.
int TotalColumn(const TRazdel2Edition &E) {
  return CodeColumn(E) + (E.SumPlace == TSumPlace::AfterTotal ? 1 : 2);
}
// With the codes in column 2, BeforeTotal puts "<" in 3 and the total in 4, AfterTotal the total
// in 3 and "<" in 4, and RowEnd the total in 4 and "<" in 9. The previous period and the months
// keep columns 5 to 8 in all three cases.
int SumColumn(const TRazdel2Edition &E) {
  switch (E.SumPlace) {
  case TSumPlace::BeforeTotal:
    return CodeColumn(E) + 1;
  case TSumPlace::AfterTotal:
    return CodeColumn(E) + 2;
  case TSumPlace::RowEnd:
    break;
  }
  return CodeColumn(E) + 7;
}

// The row of the two-level table and its group's index; null for a row it does not word.
const TCalcRow21 *GroupRow(const TRazdel2Edition &E, const std::string &Row, size_t *Group) {
  if (E.Groups)
    for (size_t g = 0; g < E.Groups->size(); ++g)
      for (const TCalcRow21 &r : (*E.Groups)[g].second)
        if (Row == r.Row) {
          // Group is written on a match only, and a caller that needs just the row passes null for
          // it.
          if (Group)
            *Group = g;
          return &r;
        }
  return nullptr;
}

// The head of a group above its first row: its text, and its index in the two-level table.
const char *HeadAbove(const TRazdel2Edition &E, const std::string &Row, size_t &Group) {
  // Group means something only when a text comes back from the two-level table. Without a match
  // there it ends as the number of groups, and for the flat list of heads it is left as the caller
  // set it.
  if (E.Groups) {
    for (Group = 0; Group < E.Groups->size(); ++Group)
      if (!(*E.Groups)[Group].second.empty() && Row == (*E.Groups)[Group].second.front().Row)
        return (*E.Groups)[Group].first;
    return nullptr;
  }
  const std::string *head = Lookup(E.GroupHeads, Row);
  return head ? head->c_str() : nullptr;
}

// The grid line of each shown row; a group head takes the line above its first row.
std::vector<std::pair<std::string, int>> RowLines(const TRazdel2Edition &E) {
  std::vector<std::pair<std::string, int>> lines;
  // The worded block heads its columns on two lines and numbers them on a third.
  int line = CodeColumn(E) ? 4 : 2;
  for (const std::string &row : E.Rows) {
    if (Holds(E.Hidden, row))
      continue;
    size_t group = 0;
    if (HeadAbove(E, row, group))
      ++line;
    lines.emplace_back(row, line++);
  }
  return lines;
}

// The editor's field rows: the code list, then every cell, named and stored as the block
// keeps it ("EditR2s200k3b" as "R2S200K3b").
std::vector<TLxFieldRow> RowsMake(const TRazdel2Edition &E) {
  // The field rows keep bare pointers to these texts, so the strings must outlive them and stay in
  // place. A deque does not move its elements when more are appended; a vector would, and the
  // pointers taken earlier would dangle.
  static std::deque<std::string> names;
  std::vector<TLxFieldRow> rows;
  rows.push_back({.Name = "ComboBoxR2KodTarif",
                  .Label = E.Groups ? "LabelR2KodTarif" : "LabelKodTarif",
                  .Caption = E.CodeCaption,
                  .Line = 0,
                  .Kind = TLxFieldKind::Combo,
                  .Items = E.TariffItems,
                  .Key = "Kod",
                  .Load = PfrComboCodeLoad,
                  .Save = E.CodeDefault01 ? TariffCodeSave01 : PfrComboCodeSave});
  for (const auto &[row, line] : RowLines(E)) {
    int column = CodeColumn(E) + 2;
    for (const char *suffix : Suffixes) {
      // The total goes to its own column, yet the running column is advanced for it too. The
      // previous period therefore lands at the code column + 3 and the months at + 4 to + 6,
      // wherever the total stands.
      const int at = suffix == Suffixes[0] ? TotalColumn(E) : column;
      ++column;
      names.push_back("EditR2s" + row + suffix);
      const char *name = names.back().c_str();
      // Skipping the first character of the suffix drops its small "k", which the key writes as a
      // capital. These keys name the stored values, so a change here would lose the cells of
      // records already saved.
      std::string key = std::string("R2S") + row + "K" + (suffix + 1);
      names.push_back(key);
      rows.push_back({.Name = name,
                      .Line = line,
                      .Column = at,
                      .Keys = Holds(E.Counts, row) ? EditKeyDigits : EditKeyAmount,
                      .Key = names.back().c_str()});
    }
  }
  return rows;
}

// One dialog description per edition, made at its first use.
const TPfrRowEdition &RowEdition(const TRazdel2Edition &E) {
  // The key is the edition's address, not its content: an edition has to stay alive at one address
  // for as long as dialogs are opened with it.
  static std::map<const TRazdel2Edition *, std::unique_ptr<TPfrRowEdition>> made;
  std::unique_ptr<TPfrRowEdition> &e = made[&E];
  if (!e) {
    static std::deque<std::vector<TLxFieldRow>> rows;
    rows.push_back(RowsMake(E));
    e = std::make_unique<TPfrRowEdition>(TPfrRowEdition{E.Caption, 800, 600, rows.back()});
  }
  return *e;
}

// A contribution row from its base at a rate.
void Contribution(TFormRazdel2 &F, const std::string &Base, const std::string &Target,
                  const std::string &Rate) {
  ContributionRun(F, {{[&F, Base](const std::string &C) { return F.Cell(Base, C); }, Rate}},
                  Target);
}

} // namespace

// Fills the target row from the bases, each with its own rate. The total column is worked out from
// the bases' own total cells, not from the target's months, so the bases must be complete before
// this runs.
void ContributionRun(TFormRazdel2 &F, const std::vector<TContributionBase> &Bases,
                     const std::string &Target) {
  // The products of every base are added before the one rounding.
  const TLxNumRules &n = F.Edition.Numbers;
  // Sums and Bases run in parallel: Sums[i] is the amount of base i in one column.
  const auto part = [&Bases, &n](const std::vector<std::string> &Sums) {
    long double v = 0;
    for (size_t i = 0; i < Bases.size(); ++i)
      v += n.FloatOfStr(Sums[i]) * n.FloatOfStr(Bases[i].Rate) / 100;
    return n.StrOfFloat(2, v);
  };
  const auto column = [&Bases](const char *C) {
    std::vector<std::string> v;
    for (const TContributionBase &b : Bases)
      v.push_back(b.Of(C));
    return v;
  };
  F.CellSet(Target, "k3", part(column("k3")));
  F.CellSet(Target, "k3b", part(column("k3b")));
  // A month's contribution is the rounded contribution up to that month less the rounded one
  // before it, so the kopecks add up. With no previous period, 10.02 in each month and a rate of
  // 22, the running contributions are 2.20, 4.41 and 6.61, and the months get 2.20, 2.21 and 2.20.
  // Rounding each month by itself would give 2.20 three times, 6.60 against a total of 6.61.
  std::vector<std::string> running = column("k3b");
  std::string before = part(running);
  for (const char *m : {"k4", "k5", "k6"}) {
    const std::vector<std::string> month = column(m);
    for (size_t i = 0; i < running.size(); ++i)
      running[i] = n.NumStrAdd(running[i], month[i]);
    const std::string now = part(running);
    F.CellSet(Target, m, n.StrOfFloat(2, n.FloatOfStr(n.NumStrSub(now, before))));
    before = now;
  }
}

std::function<bool(const std::string &, std::string &)>
LookupKept(std::function<bool(const std::string &, std::string &)> Lookup) {
  // The answers sit behind a shared pointer, so copies of the returned function share one store.
  // It lasts as long as they do and is not refreshed, which suits a single run over unchanged
  // data.
  auto kept = std::make_shared<std::map<std::string, std::pair<bool, std::string>>>();
  return [kept, Lookup = std::move(Lookup)](const std::string &Code, std::string &Value) {
    auto it = kept->find(Code);
    if (it == kept->end()) {
      std::string v;
      // A miss is stored as well, so an unknown code is not looked up again. On a miss the
      // caller's Value is left untouched.
      const bool found = Lookup(Code, v);
      it = kept->emplace(Code, std::pair{found, v}).first;
    }
    if (it->second.first)
      Value = it->second.second;
    return it->second.first;
  };
}

bool TariffCodeKnownIn(const TRazdel2Edition &Edition, const std::string &Code) {
  // The whole item text must equal the code; an item with wording after its code does not match.
  for (const char *item : Edition.TariffItems)
    if (Code == item)
      return true;
  return false;
}

bool TFormRazdel2::CountRow(const std::string &Row) const { return Holds(Edition.Counts, Row); }

bool TFormRazdel2::Shown(const std::string &Row) const { return !Holds(Edition.Hidden, Row); }

TFormRazdel2::TFormRazdel2(const TRazdel2Edition &Edition, const THeadVarFss *Head)
    : TFormPfrRow("FormRazdel2", RowEdition(Edition)), Edition(Edition), Head(Head) {
  // The base class has been given the field rows by now, so the combo and the cells can be found
  // by name from here on.
  ComboBoxR2KodTarif = Fields.Combo("ComboBoxR2KodTarif");
  ButtonsPlace(Edition.CancelRight);
  QGridLayout *grid = Fields.Grid(0);
  BitBtnImport =
      LxButtonMake(PanelMain, "BitBtnImport", "&Импорт", "Импорт данных из программы \"Страхвес\"");
  const int first = CodeColumn(Edition);
  grid->addWidget(BitBtnImport, 0, first + 3);
  // Each cell shows a block's amount whole, "5400.00" and larger ones.
  for (QLineEdit *e : PanelMain->findChildren<QLineEdit *>())
    if (e->objectName().startsWith(QStringLiteral("EditR2s")))
      e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00")) + 12);
  const char *heads[] = {"Всего с начала расчетного периода", "Предыдущий период", "1 месяц",
                         "2 месяц", "3 месяц"};
  const char *headNames[] = {"LabelR2sA3", "LabelR2sA3b", "LabelR2sB4", "LabelR2sB5", "LabelR2sB6"};
  const auto wrapped = [this](const std::string &Text, const std::string &Name = {}) {
    auto *l = new QLabel(CpToQt(Text), PanelMain);
    l->setWordWrap(true);
    if (!Name.empty())
      l->setObjectName(CpToQt(Name));
    return l;
  };
  if (first) {
    // The form's heads: the months under the last three months' group, then the numbers of the
    // columns (the previous period has none).
    grid->addWidget(wrapped("Наименование показателя", "LabelR2sA1"), 1, 0, 2, first);
    grid->addWidget(wrapped("Код строки", "LabelR2sA2"), 1, first, 2, 1);
    grid->addWidget(wrapped(heads[0], headNames[0]), 1, TotalColumn(Edition), 2, 1);
    grid->addWidget(wrapped(heads[1], headNames[1]), 1, first + 3, 2, 1);
    grid->addWidget(wrapped("В том числе за последние три месяца отчетного периода", "LabelR2sA4"),
                    1, first + 4, 1, 3);
    for (int c = 2; c < 5; ++c)
      grid->addWidget(wrapped(heads[c], headNames[c]), 2, first + c + 2);
    const std::pair<int, const char *> numbers[] = {
        {0, "1"},         {first, "2"},     {TotalColumn(Edition), "3"},
        {first + 4, "4"}, {first + 5, "5"}, {first + 6, "6"}};
    for (const auto &[column, number] : numbers)
      grid->addWidget(wrapped(number, std::string("LabelR2sC") + number), 3, column, 1,
                      column ? 1 : first);
    grid->setColumnStretch(0, 1);
  } else
    for (int c = 0; c < 5; ++c)
      grid->addWidget(new QLabel(CpToQt(heads[c]), PanelMain), 1,
                      c ? first + c + 2 : TotalColumn(Edition));
  // These lines hold shown rows only, so a hidden row between two others does not break the run of
  // a shared caption below.
  const std::vector<std::pair<std::string, int>> lines = RowLines(Edition);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto &[row, line] = lines[i];
    size_t group = 0;
    // The first group's head is named "LabelR2b", the second's "LabelR2c" and so on; a head from
    // the flat list gets no name.
    if (const char *head = HeadAbove(Edition, row, group))
      grid->addWidget(wrapped(head, Edition.Groups ? std::string("LabelR2") + char('b' + group)
                                                   : std::string()),
                      line - 1, 0, 1, first + 7);
    if (const std::string *caption = Lookup(Edition.RowCaptions, row)) {
      QLabel *l = wrapped(*caption);
      l->setObjectName(CpToQt("LabelR2s" + row + "k1"));
      l->setMinimumWidth(360);
      grid->addWidget(l, line, 0);
    }
    if (const TCalcRow21 *r = GroupRow(Edition, row, &group)) {
      // A formula stands under the caption of its row.
      const auto withFormula = [&](QLabel *Caption) -> QWidget * {
        // A row with a formula gets a small box that takes over the caption and puts the formula
        // under it, so the grid still receives one widget for the cell. Without a formula the
        // caption itself is returned.
        for (const auto &[at, name, text] : Edition.Formulas)
          if (row == at) {
            auto *box = new QWidget(PanelMain);
            auto *lay = new QVBoxLayout(box);
            lay->setContentsMargins(0, 0, 0, 0);
            Caption->setParent(box);
            lay->addWidget(Caption);
            lay->addWidget(wrapped(text, name));
            return box;
          }
        return Caption;
      };
      if (r->Part) {
        // The shared caption is made at the first row of a run and spans the rest. If three
        // neighbouring rows have the same Name and a Part each, the first makes a label three
        // lines high in column 0, and all three put their Part in column 1. The span counts rows,
        // not grid lines, so a run must not cross a group head, which takes a line of its own.
        const TCalcRow21 *before = i ? GroupRow(Edition, lines[i - 1].first, nullptr) : nullptr;
        if (!before || !before->Part || std::string(before->Name) != r->Name) {
          int run = 1;
          while (i + run < lines.size()) {
            const TCalcRow21 *next = GroupRow(Edition, lines[i + run].first, nullptr);
            if (!next || !next->Part || std::string(next->Name) != r->Name)
              break;
            ++run;
          }
          QLabel *shared = wrapped(r->Name, "LabelR2s" + row + "k1a");
          shared->setMinimumWidth(240);
          grid->addWidget(shared, line, 0, run, 1);
        }
        QLabel *own = wrapped(r->Part, "LabelR2s" + row + "k1b");
        own->setMinimumWidth(200);
        grid->addWidget(withFormula(own), line, 1);
      } else {
        QLabel *l = wrapped(r->Name, "LabelR2s" + row + "k1");
        l->setMinimumWidth(440);
        grid->addWidget(withFormula(l), line, 0, 1, 2);
      }
    }
    // The printed number replaces the row's code on the screen only; object names, keys and
    // calculations go on using the row's code.
    std::string printed = row;
    for (const auto &[name, number] : Edition.Printed)
      if (name == row)
        printed = number;
    // Without a list of its own, an edition takes 204 to 206 and the codes from 210 up as
    // calculated. The comparison is of text, which orders codes of three digits as numbers: "214"
    // passes, "207" does not.
    const bool computed = Edition.Computed.empty()
                              ? row == "204" || row == "205" || row == "206" || row >= "210"
                              : Holds(Edition.Computed, row);
    if (computed) {
      const std::string name = "ButtonR2s" + row + "k2";
      const char *hint = "";
      for (const auto &[button, text] : Edition.Hints)
        if (name == button)
          hint = text;
      QPushButton *b = LxButtonMake(PanelMain, name.c_str(), printed, hint);
      // The name and the row are captured by value because the loop's variables and the list of
      // lines are gone when the button is clicked.
      connect(b, &QPushButton::clicked, this, [this, name, row] {
        RowButtonRun(name);
        NextRowFocus(row);
      });
      grid->addWidget(b, line, first);
    } else
      grid->addWidget(wrapped(printed, "LabelR2s" + row + "k2"), line, first);
    // Count rows have no "<" button, so their total is not added up from the months here. This
    // name without "k2" is what RowButtonRun recognises as the summing button.
    if (!CountRow(row)) {
      const std::string name = "ButtonR2s" + row;
      QPushButton *b = LxButtonMake(PanelMain, name.c_str(), "<", "");
      connect(b, &QPushButton::clicked, this, [this, name] { RowButtonRun(name); });
      grid->addWidget(b, line, SumColumn(Edition));
    }
    for (const char *s : Suffixes) {
      QLineEdit *e = Edit("EditR2s" + row + s);
      if (CountRow(row))
        EditExitSet(e, EditIntegerNormalize);
      else
        EditExitSet(e, [this](QWidget *W) { AmountNormalize(W); });
      // A cell shows an amount of millions whole.
      e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("99999999.99")) + 12);
      if (std::string(s) == "k3b")
        EditColourSet(e, TLxFieldColour::ButtonFace);
      else if (std::string(s) == "k3" && Edition.TotalGreen && !CountRow(row))
        EditColourSet(e, TLxFieldColour::MoneyGreen);
    }
  }
  auto *footnote = new QLabel(CpToQt(Edition.Footnote), this);
  footnote->setWordWrap(Edition.Heading != nullptr);
  if (Edition.FootnoteInRows && !lines.empty())
    grid->addWidget(footnote, lines.back().second + 1, 0, 1, first + 8);
  // The worded block is taller than a screen: its rows scroll, the buttons stay.
  if (Edition.Heading) {
    // The scroll area must exist before it is looked up by name below.
    RowsScroll(Edition.ScrollBox);
    QLabel *heading = wrapped(Edition.Heading);
    // The earlier forms name their heading as their print reads it.
    heading->setObjectName(QString::fromLatin1(Edition.Groups ? "LabelR2a" : "LabelR2"));
    auto *scroll = findChild<QScrollArea *>(QString::fromLatin1(Edition.ScrollBox));
    if (Edition.HeadingScrolls && scroll) {
      auto *body = new QWidget;
      auto *column = new QVBoxLayout(body);
      column->setContentsMargins(0, 0, 0, 0);
      column->addWidget(heading);
      // The rows are taken out of the scroll area before the new body is set, because setWidget
      // deletes the widget the area still holds.
      column->addWidget(scroll->takeWidget(), 1);
      scroll->setWidget(body);
    } else
      static_cast<QVBoxLayout *>(layout())->insertWidget(0, heading);
  }
  MemoKodTarifInfo = new QPlainTextEdit(this);
  MemoKodTarifInfo->setObjectName(QStringLiteral("MemoKodTarifInfo"));
  MemoKodTarifInfo->setReadOnly(true);
  // The layout position just after the rows: 2 when the heading stands above them as an item of
  // its own, otherwise 1. The rows are thus at below - 1, which the splitter branch relies on when
  // it swaps them for the splitter.
  const int below = Edition.Heading && !Edition.HeadingScrolls ? 2 : 1;
  // Beside worded rows the rates' three lines need no more room than theirs.
  const int memoHeight = 4 * MemoKodTarifInfo->fontMetrics().lineSpacing();
  if (Edition.Heading && !Edition.MemoSplitter)
    MemoKodTarifInfo->setMaximumHeight(memoHeight);
  auto *lay = static_cast<QVBoxLayout *>(layout());
  if (Edition.MemoSplitter) {
    QWidget *rows = lay->itemAt(below - 1)->widget();
    lay->removeWidget(rows);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(rows);
    splitter->addWidget(MemoKodTarifInfo);
    splitter->setStretchFactor(0, 1);
    // The memo opens as tall as its lines; the user drags it taller.
    splitter->setSizes({10 * memoHeight, memoHeight});
    lay->insertWidget(below - 1, splitter, 1);
    if (!Edition.FootnoteInRows)
      lay->insertWidget(below, footnote);
  } else {
    lay->insertWidget(below, MemoKodTarifInfo);
    if (!Edition.FootnoteInRows)
      lay->insertWidget(below + 1, footnote);
  }
  // Tab runs from the code list to the import button, then through each row: calculation button,
  // previous period, three months, "<" and the total. A row lacks some of these (a count row has
  // no "<"), so missing controls are skipped and the chain goes on from the last one found.
  if (Edition.TabTotalLast) {
    QWidget *last = BitBtnImport;
    QWidget::setTabOrder(ComboBoxR2KodTarif, last);
    const auto then = [&last](QWidget *W) {
      if (!W)
        return;
      QWidget::setTabOrder(last, W);
      last = W;
    };
    for (const auto &[row, line] : lines) {
      then(findChild<QPushButton *>(CpToQt("ButtonR2s" + row + "k2")));
      for (const char *s : {"k3b", "k4", "k5", "k6"})
        then(Edit("EditR2s" + row + s));
      then(findChild<QPushButton *>(CpToQt("ButtonR2s" + row)));
      then(Edit("EditR2s" + row + "k3"));
    }
  }
  if (Edition.CodeYellow)
    LxFieldEnable(ComboBoxR2KodTarif, true);
  // The user's choice; a record's code filled in before the dialog shows is taken on activation.
  connect(ComboBoxR2KodTarif, &QComboBox::activated, this, [this] { ComboBoxR2KodTarifChange(); });
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  BitBtnImport->setEnabled(Edition.Import);
  if (!Edition.CellsEmpty)
    CellsClear();
}

// A row or column without a cell, such as a hidden row, reads as empty text. With CellSet ignoring
// such a cell, the calculations can name rows that the edition does not show.
std::string TFormRazdel2::Cell(const std::string &Row, const std::string &Column) {
  QLineEdit *e = Edit("EditR2s" + Row + Column);
  return e ? TextTrimmedOf(e) : std::string();
}

void TFormRazdel2::CellSet(const std::string &Row, const std::string &Column,
                           const std::string &Value) {
  if (QLineEdit *e = Edit("EditR2s" + Row + Column))
    TextSet(e, Value);
}

void TFormRazdel2::CellsClear() {
  // Hidden rows are in this list too, hence the test for a missing cell.
  for (const std::string &row : Edition.Rows)
    for (const char *s : Suffixes)
      if (QLineEdit *e = Edit("EditR2s" + row + s)) {
        TextSet(e, "");
        CountRow(row) ? EditIntegerNormalize(e) : AmountNormalize(e);
      }
}

void TFormRazdel2::AmountNormalize(QWidget *Edit) const {
  TextSet(Edit, Edition.Numbers.StrOfFloat(2, Edition.Numbers.FloatOfStr(TextOf(Edit))));
}

void TFormRazdel2::CellsNormalize() {
  for (const std::string &row : Edition.Rows)
    for (const char *s : Suffixes)
      if (QLineEdit *e = Edit("EditR2s" + row + s))
        CountRow(row) ? EditIntegerNormalize(e) : AmountNormalize(e);
}

// Returns whether the edition has rates for the year and the code. Ask decides only whether a
// failure shows a message: the memo asks silently, the calculation buttons do not.
bool TFormRazdel2::TariffRatesGet(TTariffRates &Rates, bool Ask) {
  std::string code;
  ComboCodeGet(ComboBoxR2KodTarif, "01", code);
  const std::string &rates = YearOfRates();
  const bool ok = Edition.RatesOf(rates, code, Rates);
  if (!ok && Ask) {
    const int32_t year = IntOfStr(rates);
    MsgCancelTextLast("Сообщение", "Отменить",
                      year >= Edition.OtherFormFirst && year <= Edition.OtherFormLast
                          ? "\rДля " + StrOfInt(Edition.OtherFormFirst) + "-" +
                                StrOfInt(Edition.OtherFormLast) +
                                " годов применяется другая форма!\r"
                          : "\rДля " + rates + " года ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  }
  return ok;
}

void TFormRazdel2::ComboBoxR2KodTarifChange() {
  // An edition with its own memo text bypasses the rates altogether.
  if (Edition.RatesMemo) {
    std::string code;
    ComboCodeGet(ComboBoxR2KodTarif, "01", code);
    MemoKodTarifInfo->setPlainText(CpToQt(Edition.RatesMemo(YearOfRates(), code)));
    return;
  }
  TTariffRates r;
  std::string text;
  if (TariffRatesGet(r, false)) {
    const std::string limit = Edition.Limit(YearOfRates());
    if (!r.Category.empty())
      text += r.Category + "\n";
    text += "ПФР (по " + limit + "р.): " + r.Pension + "%, " + r.Pension2 + "%\n";
    text += "ПФР (свыше " + limit + "р.): " + r.Above + "%, " + r.Above2 + "%\n";
    // Without rates the memo shows just what the edition's lookup left in Category.
    text += "ФФОМС: " + r.Medical + "%";
  } else
    text = r.Category;
  MemoKodTarifInfo->setPlainText(CpToQt(text));
}

// Runs the action behind a button name and returns false when the name has none. The edition's own
// handler comes first and can replace any action below; next come the rows that copy another row,
// then the built-in calculations.
bool TFormRazdel2::RowButtonRun(const std::string &Name) {
  if (Edition.RowRun && Edition.RowRun(*this, Name))
    return true;
  for (const auto &[target, source] : Edition.Copies)
    if (Name == "ButtonR2s" + std::string(target) + "k2") {
      for (const char *s : Suffixes)
        CellSet(target, s, Cell(source, s));
      return true;
    }
  // Row 204 is 200 less 201, 202 and 203, column by column: 1000.00 less 100.00, 50.00 and 200.00
  // gives 650.00. Row 214 is 210 less the rows the edition lists in MedicalLess.
  if (Name == "ButtonR2s204k2" || Name == "ButtonR2s214k2") {
    const bool pension = Name == "ButtonR2s204k2";
    const std::vector<const char *> pensionLess = {"201", "202", "203"};
    for (const char *s : Suffixes) {
      std::string v = Cell(pension ? "200" : "210", s);
      for (const char *less : pension ? pensionLess : Edition.MedicalLess)
        v = Edition.Numbers.NumStrSub(v, Cell(less, s));
      CellSet(pension ? "204" : "214", s, v);
    }
    return true;
  }
  // Each contribution reads a base row as it stands: 205 takes 204, 206 takes 203 and 215 takes
  // 214. The bases are not recalculated here, so 204 and 214 have to be brought up to date first.
  if (Name == "ButtonR2s205k2" || Name == "ButtonR2s206k2" || Name == "ButtonR2s215k2") {
    TTariffRates r;
    TariffRatesGet(r, true);
    if (Name == "ButtonR2s205k2")
      Contribution(*this, "204", "205", r.Pension);
    else if (Name == "ButtonR2s206k2")
      Contribution(*this, "203", "206", r.Above);
    else
      Contribution(*this, "214", "215", r.Medical);
    return true;
  }
  // "<": the total of the row from the previous period and the months.
  if (Name.rfind("ButtonR2s", 0) == 0 && Name.size() == 12) {
    const std::string row = Name.substr(9);
    CellSet(row, "k3",
            Edition.Numbers.NumStrAdd(
                Cell(row, "k3b"),
                Edition.Numbers.NumStrSum3(Cell(row, "k4"), Cell(row, "k5"), Cell(row, "k6"))));
    return true;
  }
  return false;
}

bool TFormRazdel2::ValuesCheck() {
  std::string code;
  ComboCodeGet(ComboBoxR2KodTarif, "01", code);
  const std::string warning = Edition.CodeWarning
                                  ? Edition.CodeWarning(IntOfStr(Year), IntOfStr(code), code)
                                  : std::string();
  // The check fails only if the user chooses to go back; otherwise the next check follows. The
  // same holds for the checks of persons below.
  if (!warning.empty() && GoesBack("Внимание!", warning, ComboBoxR2KodTarif))
    return false;
  const TPfrNumbers numbers = {Edition.Numbers, Edition.ZeroRounded};
  for (const auto &[paid, persons, shown] : Edition.PersonsChecks)
    for (const auto &[s, graph] :
         {std::pair{"k4", "4"}, std::pair{"k5", "5"}, std::pair{"k6", "6"}, std::pair{"k3", "3"}})
      if (numbers.IsZero(Cell(persons, s)) && numbers.NonZero(Cell(paid, s)) &&
          GoesBack("Внимание!",
                   std::string("\rЕсли в строке \"") + paid + "\" есть значение,\rто строка \"" +
                       shown + "\" должна быть заполнена.\rОшибка в графе " + graph + "!\r",
                   Edit(std::string("EditR2s") + persons + s)))
        return false;
  return true;
}

void TFormRazdel2::NextRowFocus(const std::string &Row) {
  // An unknown row and the last shown row both end the search without a result, and the focus
  // stays where it is.
  const auto at = std::find(Edition.Rows.begin(), Edition.Rows.end(), Row);
  const auto next = std::find_if(at == Edition.Rows.end() ? at : at + 1, Edition.Rows.end(),
                                 [this](const std::string &R) { return Shown(R); });
  if (next == Edition.Rows.end())
    return;
  // A calculated row is entered at its button, so repeated presses walk through the calculations;
  // another row is entered at its previous period.
  QWidget *to = findChild<QPushButton *>(CpToQt("ButtonR2s" + *next + "k2"));
  if (!to)
    to = Edit("EditR2s" + *next + "k3b");
  if (to && to->isEnabled() && to->focusPolicy() != Qt::NoFocus)
    to->setFocus();
}

void TFormRazdel2::Prepare() {
  if (!Edition.CellsEmpty)
    CellsNormalize();
  // Every edition's dialog opens maximised, its rates shown and its code list focused.
  setWindowState(windowState() | Qt::WindowMaximized);
  // QComboBox does not emit activated when the code is set by the program, so the memo has to be
  // filled here for a loaded record.
  ComboBoxR2KodTarifChange();
  ComboBoxR2KodTarif->setFocus();
}

void TFormRazdel2::BitBtnImportClick() {
  if (!Edition.Import)
    return;
  // The control that has the focus then gets it back when it still can take it.
  if (Edition.ImportFocused)
    BitBtnImport->setFocus();
  // The import may show messages and let events through, so the remembered control could be gone
  // afterwards; QPointer then turns null.
  const QPointer<QWidget> focus = focusWidget();
  // Disabled for the whole run, so that a second click cannot start an import inside the first. It
  // is enabled again before the focus is restored, otherwise the button itself could not get the
  // focus back.
  BitBtnImport->setEnabled(false);
  if (Edition.ImportRun)
    Edition.ImportRun(*this, Head);
  else
    ImportRun();
  BitBtnImport->setEnabled(true);
  if (focus && focus->isEnabled() && focus->isVisible())
    focus->setFocus();
}

void TFormRazdel2::ImportRun() {
  if (Edition.ImportLogFramed)
    LogWrite(0, "Импорт...");
  const std::string year = StrTrim(Year);
  // A year without a limit would count every base as an excess (fault mended: a plainly wrong
  // result); its box said so, nothing is read and the block stays as it was.
  const std::string limit = Edition.Limit(Year);
  if (NumStrIsZero(limit)) {
    LogWrite(0, " Импорт не выполнен: нет предельной базы " + year + " года");
    return;
  }
  // Both sources are read before a cell is cleared, a missing one named (house decision 12).
  TImportSources sources;
  if (!ImportSourcesRead(Head, Year, sources))
    return;
  const TPersonnelCards &cards = *sources.Cards;
  const std::vector<TDedUzavPerson> &persons = sources.Persons;
  TImport21 rules;
  rules.Limit = limit;
  // Rows for which the import yields no sums stay cleared, so nothing of an earlier import or of
  // typed values mixes with the new figures.
  CellsClear();
  std::string tariff;
  ComboCodeGet(ComboBoxR2KodTarif, "01", tariff);
  rules.Months = IntOfStr(Period);
  rules.Year = IntOfStr(Year);
  rules.MedicalExcess = Edition.MedicalExcess;
  rules.Count216 = Edition.Count216;
  // The tariff book is read once per product code, not once per person.
  const auto fits = LookupKept([this, &tariff](const std::string &Kind, std::string &) {
    return Head && Edition.Fits(*Head, Year, Kind, tariff);
  });
  // The rules hold a reference to the local lookup and must not outlive this call.
  rules.Fits = [&fits](const std::string &Kind) {
    std::string unused;
    return fits(Kind, unused);
  };
  rules.MedicalFault = [] { MsgOKTextLast("Ошибка", "OK", "\rЛьгота п.3 статьи 9\r"); };
  TImport21Sums sums;
  for (const TDedUzavPerson &p : persons) {
    const std::string code = StrTrim(p.Code()), kind = StrTrim(p.Tariff("01"));
    std::string name;
    // A missing code or card changes only the name in the log; the person still goes on to the
    // sums.
    if (code.empty())
      LogWrite(0, " Нет кода карточки программы \"Сотрин\"! [?:" + StrToUpper(kind) + "]");
    else if (const TForeignRecord *card = cards.CardOf(code))
      name = PersonnelCardText(*card);
    else
      name = "Кода (" + code + ") нет в БД программы \"Сотрин\"!";
    const std::string line =
        " " + name + (Edition.ImportLogPlain ? "" : " \"" + kind + "\" (К=" + code + ")");
    LogWrite(0, line);
    // Taken or passed over by its tariff, each person read is logged done.
    Import21PersonAdd(p, rules, sums);
    LogWrite(1, line + " завершено");
  }
  // The columns of the sums are in the order of Suffixes, and Import21Columns must not exceed its
  // five entries.
  for (const auto &[row, values] : sums)
    for (int c = 0; c < Import21Columns; ++c)
      CellSet(row, Suffixes[c], values[size_t(c)]);
  // The order is needed: 205 is calculated from 204 and 215 from 214, so each base comes before
  // its contribution. 206 needs only 203, which the sums have already filled.
  for (const char *b :
       {"ButtonR2s204k2", "ButtonR2s205k2", "ButtonR2s206k2", "ButtonR2s214k2", "ButtonR2s215k2"})
    RowButtonRun(b);
  CellsNormalize();
  MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
  if (Edition.ImportLogFramed)
    LogWrite(0, "Импорт завершен");
}

} // namespace pfr
