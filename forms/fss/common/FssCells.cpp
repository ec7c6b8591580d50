#include "forms/fss/common/FssCells.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

#include <algorithm>

namespace fss {

std::string CellFieldName(const std::string &Key, int TableShift) {
  size_t at = 1;
  const auto digits = [&Key, &at] {
    const size_t end = std::min(Key.find_first_not_of("0123456789", at), Key.size());
    std::string d = Key.substr(at, end - at);
    at = end;
    return d;
  };
  if (!Key.starts_with("T"))
    return Key;
  std::string table = digits();
  if (at >= Key.size() || Key[at] != 's')
    return Key;
  ++at;
  const std::string row = digits();
  if (at < Key.size() && Key[at] == 'B')
    ++at;
  if (table.empty() || row.empty() || at >= Key.size() || (Key[at] != 'c' && Key[at] != 'k'))
    return Key;
  ++at;
  const std::string column = digits();
  if (column.empty())
    return Key;
  // Sub-tables are written without their point ("T42" is table 4.2).
  if (table.size() == 2 && table != "10")
    table = table.substr(0, 1) + "." + table.substr(1);
  else if (TableShift != 0)
    table = StrOfInt(IntOfStr(table) - TableShift);
  std::string name = "Таблица " + table + " строка " + row + " графа " + column;
  if (Key.compare(at, 2, "pd") == 0)
    name += ", дата платежного поручения " + Key.substr(at + 2);
  return name;
}

bool MonthNameKey(const std::string &Key) {
  return Key.size() == 4 && (Key.starts_with("T1m") || Key.starts_with("T7m")) && Key[3] >= '1' &&
         Key[3] <= '3';
}

std::string CellName(const std::string &Key) {
  if (Key.starts_with("T2NS"))
    return "EditNS" + Key.substr(4);
  // A table's month names are row 2's edits; the other rows show them again.
  if (MonthNameKey(Key))
    return (Key[1] == '1' ? "EditR1T1s2c1m" : "EditR2T7s2c1m") + Key.substr(3);
  // The table's number follows "T"; the sub-tables of table 4 write it with theirs ("T41").
  const size_t end = Key.find_first_not_of("0123456789", 1);
  const int n = Key.starts_with("T") && end > 1 ? IntOfStr(Key.substr(1, end - 1)) : 0;
  const int table = n > 40 && n < 50 ? 4 : n;
  return (table >= 1 && table <= 5 ? "EditR1" : "EditR2") + Key;
}

namespace {

// The text with Decimals by the rules. Rules that write the minus of a negative value rounded
// to zero ("-0.00") keep such a text as it is, so that leaving the field again keeps it too.
std::string Normal(const TLxNumRules &Num, int32_t Decimals, const std::string &Text) {
  const std::string n = Num.StrOfFloat(Decimals, Num.FloatOfStr(Text));
  if (Text.starts_with("-") && Text.substr(1) == n &&
      Num.StrOfFloat(Decimals, -0.001L / 1e30L).starts_with("-"))
    return Text;
  return n;
}

} // namespace

std::string CellNormalized(TCellKind Kind, const std::string &Text, const TLxNumRules &Num) {
  const std::string t = StrTrim(Text);
  switch (Kind) {
  case TCellKind::Amount:
    return Normal(Num, 2, t);
  case TCellKind::Integer:
    return StrOfInt(IntOfStr(t));
  case TCellKind::Tariff1:
    return Normal(Num, 1, t);
  case TCellKind::Tariff:
  case TCellKind::Decimal:
    return Normal(Num, NumStrDecimals(t), t);
  case TCellKind::FixedX:
    return t.empty() ? "X" : t;
  case TCellKind::Dash:
    return "X";
  case TCellKind::Date:
  case TCellKind::Text:
  case TCellKind::Digits:
    break;
  }
  return t;
}

void TariffKeyFilter(const std::string &Text, int Pos, int SelLength, char &Key) {
  if (Key == KeyBackspace || Key == 0)
    return;
  if (Key == ',')
    Key = '.';
  // What stays of the text around the typed key.
  const std::string before = Text.substr(0, size_t(Pos));
  const std::string after = Text.substr(std::min(Text.size(), size_t(Pos + SelLength)));
  const std::string rest = before + after;
  // A minus at the start only, and one (fault mended: "--5" is no number, and leaving the
  // field turned it into 0).
  if (Key == '-') {
    if (Pos != 0 || rest.find('-') != std::string::npos)
      Key = 0;
    return;
  }
  if (Key == '.') {
    if (rest.find('.') != std::string::npos)
      Key = 0;
    return;
  }
  if (Key < '0' || Key > '9') {
    Key = 0;
    return;
  }
  // At most one digit after the point, typed without a selection.
  const size_t point = rest.find('.');
  if (SelLength == 0 && point != std::string::npos && size_t(Pos) > point) {
    const std::string decimals = rest.substr(point + 1);
    if (!decimals.empty())
      Key = 0;
  }
}

TCellTable CellGrid(const std::string &Prefix, const std::vector<std::string> &Rows,
                    const std::string &Middle, const std::vector<std::string> &Columns,
                    TCellKind Kind) {
  TCellTable t;
  for (const std::string &r : Rows)
    for (const std::string &c : Columns)
      t.push_back({Prefix + r + Middle + c, Kind});
  return t;
}

TCellTable CellTables(const std::vector<TCellTable> &Tables) {
  TCellTable t;
  for (const TCellTable &part : Tables)
    t.insert(t.end(), part.begin(), part.end());
  return t;
}

QLineEdit *CellEdit(QWidget *Window, const std::string &Key) {
  if (!Window)
    return nullptr;
  return Window->findChild<QLineEdit *>(CpToQt(CellName(Key)));
}

QLineEdit *CellEditMake(QWidget *Parent, const TCellKey &Cell, const TLxNumRules &Num) {
  auto *edit = new QLineEdit(Parent);
  edit->setObjectName(CpToQt(CellName(Cell.Key)));
  const TCellKind kind = Cell.Kind;
  switch (kind) {
  case TCellKind::Amount:
    EditKeyPressSet(edit, EditKeyAmount);
    EditWidthFit(edit, "-000000000.00");
    break;
  case TCellKind::Integer:
    EditKeyPressSet(edit, EditKeyDigits);
    break;
  case TCellKind::Tariff:
  case TCellKind::Tariff1:
    EditKeyPressSet(edit, [edit](QWidget *, char &Key) {
      const int sel = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
      const int pos = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      TariffKeyFilter(TextOf(edit), pos, sel, Key);
    });
    break;
  case TCellKind::Decimal:
    EditKeyPressSet(edit, EditKeyDecimal);
    break;
  case TCellKind::Date:
    EditKeyPressSet(edit, DateKeyFilter);
    EditWidthFit(edit, "00.00.0000");
    break;
  case TCellKind::FixedX:
  case TCellKind::Dash:
    edit->setReadOnly(true);
    edit->setText(QStringLiteral("X"));
    break;
  case TCellKind::Digits:
    EditKeyPressSet(edit, EditKeyDigits);
    break;
  case TCellKind::Text:
    break;
  }
  // House decision 11: a date the calendar does not have (31.02.2017) is refused as the cell
  // is left, told and cleared, so that it reaches neither the card nor the exchange file.
  // The box names the field, so that the user finds the cell it cleared.
  const std::string field = Cell.Name.empty() ? CellFieldName(Cell.Key) : Cell.Name;
  if (kind == TCellKind::Date)
    EditExitSet(edit, [field](QWidget *Edit) {
      const std::string text = TextTrimmedOf(Edit);
      if (text.empty() || !DateTextToYMD(text, "").empty())
        return;
      TextSet(Edit, "");
      MsgOK("Внимание!", "\rДата указана неверно!\r\"" + field + "\"\r", "OK");
    });
  if (kind != TCellKind::Text && kind != TCellKind::Date && kind != TCellKind::Digits)
    EditExitSet(edit, [kind, Num](QWidget *Edit) {
      const std::string now = CellNormalized(kind, TextOf(Edit), Num);
      if (now != TextOf(Edit))
        TextSet(Edit, now);
    });
  return edit;
}

std::string CellText(QWidget *Window, const std::string &Key) {
  QLineEdit *edit = CellEdit(Window, Key);
  // Trimmed (fault mended: as entered, an amount with a blank beside it compared below its own
  // digits in the check and a date with one read as no date).
  return edit ? TextTrimmedOf(edit) : std::string();
}

TCellKey CellKeyOf(const TCellTable &Table, const std::string &Key) {
  for (const TCellKey &c : Table)
    if (c.Key == Key)
      return c;
  return {Key, TCellKind::Text};
}

TCellKind CellKindOf(const TCellTable &Table, const std::string &Key) {
  return CellKeyOf(Table, Key).Kind;
}

void CellSet(QWidget *Window, const TCellTable &Table, const std::string &Key,
             const std::string &Text, const TLxNumRules &Num) {
  if (QLineEdit *edit = CellEdit(Window, Key))
    TextSet(edit, CellNormalized(CellKindOf(Table, Key), Text, Num));
}

int KeyRank(const std::vector<std::vector<std::string>> &Order, const std::string &Key) {
  for (size_t i = 0; i < Order.size(); ++i)
    for (const std::string &p : Order[i])
      if (p.ends_with('*') ? Key.starts_with(p.substr(0, p.size() - 1)) : Key == p)
        return int(i);
  return -1;
}

void CellsLoad(QWidget *Window, const TCellTable &Table, TLxBInfo &Record) {
  for (const TCellKey &c : Table)
    if (QLineEdit *edit = CellEdit(Window, c.Key); edit && c.Kind != TCellKind::Dash)
      TextSet(edit,
              c.Stored
                  ? StrTrim(Record.FieldGet(c.Key, c.Kind == TCellKind::FixedX ? "X" : c.Default))
                  : c.Default);
}

void CellsSave(QWidget *Window, const TCellTable &Table, TLxBInfo &Record) {
  CellsSave(Window, Table, [&Record](const std::string &Key, const std::string &Value) {
    Record.FieldSet(Key, Value);
  });
}

void CellsSave(QWidget *Window, const TCellTable &Table,
               const std::function<void(const std::string &Key, const std::string &Value)> &Set) {
  for (const TCellKey &c : Table)
    if (QLineEdit *edit = CellEdit(Window, c.Key); edit && c.Kind != TCellKind::Dash && c.Stored)
      Set(c.Key, TextTrimmedOf(edit));
}

void EditsNormalize(QWidget *Window, const TCellTable &Table, const TLxNumRules &Num) {
  for (const TCellKey &c : Table)
    if (c.Kind != TCellKind::Text && c.Kind != TCellKind::Date && c.Kind != TCellKind::Digits)
      if (QLineEdit *edit = CellEdit(Window, c.Key)) {
        const std::string now = CellNormalized(c.Kind, TextOf(edit), Num);
        if (now != TextOf(edit))
          TextSet(edit, now);
      }
}

} // namespace fss
