// Sorting and quick search of the column list: the rules without windows, then the list's
// own operations that use them.
#include "framework/ui/LxColLiSort.h"

#include "framework/ui/LxColLi.h"

#include "framework/storage/LxCollate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>

#include <algorithm>

namespace {

bool AllDigits(const std::string &s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1-based piece of a text, shorter or empty past its end.
std::string Part(const std::string &s, size_t from, size_t len) {
  return from - 1 < s.size() ? s.substr(from - 1, len) : std::string();
}

bool Begins(const std::string &text, const std::string &prefix, bool CaseSensitive) {
  if (CaseSensitive)
    return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
  return LxStartsNoCase(text, prefix);
}

void NumKeySplit(const std::string &key, std::string &IntPart, std::string &FracPart) {
  size_t dot = key.find('.');
  IntPart = key.substr(0, dot);
  FracPart = dot == std::string::npos ? std::string() : key.substr(dot + 1);
}

bool IsNumberType(int t) { return t == vtInteger || t == vtDecimal || t == vtAmount; }

} // namespace

std::string SortKeyOfNumber(const std::string &Text) {
  if (AllDigits(Text))
    return Text;
  std::string out;
  bool negative = false, point = false;
  for (char c : Text) {
    if (c == ',' || c == '.') {
      if (!point)
        out += '.';
      point = true;
    } else if (c == '-') {
      if (out.empty()) {
        out += ' ';
        negative = true;
      }
    } else if (c >= '0' && c <= '9') {
      out += negative ? static_cast<char>('9' - (c - '0')) : c;
    }
  }
  return out;
}

std::string NumKeyAlign(std::string IntPart, std::string FracPart, int IntWidth, int FracWidth) {
  if (IntWidth <= 0)
    return {};
  std::string key;
  char fill = '0';
  if (!IntPart.empty() && IntPart[0] == ' ') {
    key = " ";
    IntPart.erase(0, 1);
    --IntWidth;
    fill = '9'; // complemented digits: the fill of a negative number stands for its zeros
  }
  int len = static_cast<int>(IntPart.size());
  if (len < IntWidth)
    key += std::string(IntWidth - len, fill) + IntPart;
  else
    key += IntPart.substr(len - IntWidth);
  if (FracWidth > 0) {
    FracPart.resize(FracWidth, fill);
    key += '.' + FracPart;
  }
  return key;
}

std::string NumKeyText(const std::string &Key) {
  bool negative = !Key.empty() && Key[0] == ' ';
  std::string digits = negative ? Key.substr(1) : Key;
  if (negative)
    for (char &c : digits)
      if (c >= '0' && c <= '9')
        c = static_cast<char>('9' - (c - '0'));
  std::string ip, fp;
  NumKeySplit(digits, ip, fp);
  size_t lead = ip.find_first_not_of('0');
  ip = lead == std::string::npos ? "0" : ip.substr(lead);
  return (negative ? "-" : "") + ip + (digits.find('.') == std::string::npos ? "" : "." + fp);
}

int LxDigitsOf(int n) {
  int d = 1;
  for (; n >= 10; n /= 10)
    ++d;
  return d;
}

std::string TLxSortValues::Raw(const std::string &Value) const {
  switch (ValueType) {
  case vtDate:
    return Part(Value, 7, 4) + Part(Value, 3, 4) + Part(Value, 1, 2);
  case vtInteger:
    return SortKeyOfNumber(StrOfInt(IntOfStr(Value)));
  case vtDecimal:
    return SortKeyOfNumber(Value);
  case vtAmount:
    return SortKeyOfNumber(StrOfMoney(MoneyOfStr(Value)));
  default:
    return Value;
  }
}

std::string TLxSortValues::Normal(const std::string &Value) const { return Align(Raw(Value)); }

std::string TLxSortValues::Align(const std::string &raw) const {
  if (ValueType == vtCode)
    return raw.size() < static_cast<size_t>(FWidth) ? std::string(FWidth - raw.size(), ' ') + raw
                                                    : raw;
  if (!IsNumberType(ValueType))
    return raw;
  std::string ip, fp;
  NumKeySplit(raw, ip, fp);
  return NumKeyAlign(ip, fp, FWidth, FFrac);
}

void TLxSortValues::Add(const std::string &Value) {
  std::string raw = Raw(Value);
  if (ValueType == vtCode) {
    FWidth = std::max(FWidth, static_cast<int>(raw.size()));
  } else if (IsNumberType(ValueType)) {
    std::string ip, fp;
    NumKeySplit(raw, ip, fp);
    // A key needs one integer place even when no value has integer digits (".5").
    FWidth = std::max({FWidth, 1, static_cast<int>(ip.size())});
    FFrac = std::max(FFrac, static_cast<int>(fp.size()));
  }
  FPending.push_back(std::move(raw));
}

void TLxSortValues::Clear() {
  FEntries.clear();
  FPending.clear();
  FWidth = FFrac = FSettledWidth = FSettledFrac = 0;
}

void TLxSortValues::Settle() {
  bool realign = FWidth != FSettledWidth || FFrac != FSettledFrac;
  if (FPending.empty() && !realign)
    return;
  // Aligning an aligned entry again only widens it, which keeps the order of the entries.
  if (realign)
    for (std::string &e : FEntries)
      e = Align(e);
  std::vector<std::string> added;
  added.reserve(FPending.size());
  for (const std::string &raw : FPending)
    added.push_back(Align(raw));
  FPending.clear();
  std::sort(added.begin(), added.end(), TLxCollateLess());
  size_t old = FEntries.size();
  FEntries.insert(FEntries.end(), std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
  std::inplace_merge(FEntries.begin(), FEntries.begin() + old, FEntries.end(), TLxCollateLess());
  FEntries.erase(std::unique(FEntries.begin(), FEntries.end()), FEntries.end());
  FSettledWidth = FWidth;
  FSettledFrac = FFrac;
}

int TLxSortValues::Count() {
  Settle();
  return static_cast<int>(FEntries.size());
}

const std::vector<std::string> &TLxSortValues::Entries() {
  Settle();
  return FEntries;
}

int TLxSortValues::Position(const std::string &NormalValue, bool CaseSensitive) {
  Settle();
  auto it = CaseSensitive
                ? std::lower_bound(FEntries.begin(), FEntries.end(), NormalValue, TLxCollateLess())
                : std::lower_bound(FEntries.begin(), FEntries.end(), NormalValue,
                                   [](const std::string &a, const std::string &b) {
                                     return LxCollateNoCase(a, b) < 0;
                                   });
  return static_cast<int>(it - FEntries.begin());
}

int LxSortOrderNext(int SortMode, int SortOrder, bool &Changed) {
  int next;
  Changed = true;
  switch (SortMode) {
  case 1:
  case -1:
    next = SortMode;
    Changed = SortOrder != next;
    break;
  case 2:
    next = SortOrder == 0 ? 1 : 0;
    break;
  case -2:
    next = SortOrder == 0 ? -1 : 0;
    break;
  case 3:
    next = SortOrder == -1 ? 0 : SortOrder == 1 ? -1 : 1;
    break;
  case 4:
    next = SortOrder == 1 ? -1 : 1;
    break;
  default:
    next = 0;
    Changed = SortOrder != 0;
  }
  return next;
}

bool LxSearchMatches(int ValueType, const std::string &Entry, const std::string &Typed,
                     bool CaseSensitive) {
  switch (ValueType) {
  case vtCode:
    return Begins(StrTrim(Entry), Typed, CaseSensitive);
  case vtDate:
    return Part(Entry, 9, 2).starts_with(Part(Typed, 1, 2)) &&
           Part(Entry, 5, 4).starts_with(Part(Typed, 3, 4)) &&
           Part(Entry, 1, 4).starts_with(Part(Typed, 7, 4));
  case vtInteger:
  case vtDecimal:
  case vtAmount:
    return NumKeyText(Entry).starts_with(Typed);
  default:
    return Begins(Entry, Typed, CaseSensitive);
  }
}

// The column list's sorting.

namespace {

bool SortedColumn(const TLxColLiItem *c) { return c->SortMode != 0 && c->Storage != 0; }

std::string Padded(int n, int width) { return StrPadLeft(StrOfInt(n), '0', width); }

} // namespace

void TLxColLi::SortValueAdd(TLxColLiItem *Column, const std::string &Value) {
  Column->SortValues.Add(Value);
}

void TLxColLi::RowSortKeyGet(int Row, std::string &Key) {
  Key.clear();
  for (TLxColLiItem *c = Columns.Next; c; c = c->Next) {
    if (!SortedColumn(c) || c->SortOrder == 0)
      continue; // an unsorted column adds nothing to the key
    std::string value;
    ItemCellStoredGet(c, Row, std::string(), value);
    const int n = c->SortValues.Count();
    const int p = c->SortValues.Position(c->SortValues.Normal(value), CaseSensitive);
    const int digits = LxDigitsOf(n - 1);
    if (c->SortOrder == 1)
      Key += Padded(p, digits);
    else if (c->SortOrder == -1)
      Key += Padded(n - 1 - p, digits);
    MessagesLet();
  }
}

void TLxColLi::Sort() {
  TLxLines &lines = ListBox->Lines;
  if (lines.Count() == 0)
    return;
  const int last = lines.Count() - 1, width = LxDigitsOf(last);
  const int remembered = RowSelected();
  UpdateBegin();
  FGauge = 0;
  GaugeSort->setRange(0, 3 * last);
  GaugeSort->setValue(0);
  if (UpdateDepth <= 3) {
    PanelSort->setEnabled(true);
    PanelSort->show();
  }
  std::vector<std::string> work = lines.All();
  const unsigned generation = lines.Generation();
  for (size_t i = 0; i < work.size(); ++i)
    GaugeStep();
  std::string key;
  for (std::string &line : work) {
    const char sep = line[0];
    const int row = LxRowOfLineText(line);
    RowSortKeyGet(row, key);
    line = sep + key + sep + Padded(row, width);
    GaugeStep();
  }
  // A reload that ran while the sort let the main loop work has replaced the lines; writing
  // the old ones back would show rows that no longer exist.
  if (lines.Generation() == generation) {
    std::sort(work.begin(), work.end(), TLxCollateLess());
    lines.Assign(std::move(work), true);
    ListBox->Changed();
    for (int i = 0; i <= last; ++i)
      GaugeStep();
    if (remembered >= 0)
      for (int i = 0; i <= last; ++i)
        if (LxRowOfLineText(lines[i]) == remembered) {
          LineSelect(i);
          break;
        }
  }
  PanelSort->hide();
  PanelSort->setEnabled(false);
  UpdateEnd();
  SelectionChangeCall();
}

void TLxColLi::HeaderSectionClick(int Section) {
  if (HeadersOff != 0)
    return;
  UpdateBegin();
  TLxColLiItem *c = ColumnGet(Section);
  bool changed = false;
  if (c)
    c->SortOrder = LxSortOrderNext(c->SortMode, c->SortOrder, changed);
  if (changed) {
    HeaderTop->viewport()->update();
    HeaderDown->viewport()->update();
    Sort();
  }
  UpdateEnd();
  HeaderTop->viewport()->update();
  HeaderDown->viewport()->update();
}

// Quick search.

void TLxColLi::SearchEnable() { ++SearchEnableCount; }

void TLxColLi::SearchDisable() {
  if (SearchEnableCount > 0)
    --SearchEnableCount;
}

void TLxColLi::SearchColumnSet(int Position) {
  TLxColLiItem *c = Columns.Next;
  for (int i = 0; c && i < Position; ++i)
    c = c->Next;
  if (Position < 0 || !c) {
    SearchColumnIndex = -1;
    SearchColumn = nullptr;
    SearchDisable();
    return;
  }
  SearchColumnIndex = Position;
  SearchColumn = c;
}

bool TLxColLi::SearchPossible() const { return SearchEnableCount != 0 && SearchColumn; }

void TLxColLi::SearchOpen(const std::string &Text) {
  if (++SearchOpenCount != 1)
    return;
  PanelSearch->setEnabled(true);
  PanelSearch->show();
  if (Panel && Panel->layout())
    Panel->layout()->activate(); // the panel's width as it will be shown
  LabelSearch->adjustSize();
  const int panel = PanelSearch->width();
  int left = LabelSearch->width() + 16, width = panel - left - 8;
  if (width < 120) {
    LabelSearch->resize(std::max(0, panel - 144), LabelSearch->height());
    left = panel - 128;
    width = 120;
  }
  EditSearch->setGeometry(left, 4, width, EditSearch->height());
  EditSearch->clear();
  EditSearch->setText(CpToQt(Text));
  EditSearch->setFocus();
  EditSearch->end(false);
}

void TLxColLi::SearchClose() {
  if (SearchOpenCount == 0 || --SearchOpenCount != 0)
    return;
  SearchClosedCall();
  PanelSearch->hide();
  PanelSearch->setEnabled(false);
  ListBox->setFocus();
  SelectionChangeCall();
}

void TLxColLi::SearchCaptionsSet(const std::string &PanelHint, const std::string &LabelCaption,
                                 const std::string &EditHint) {
  HintSet(PanelSearch, PanelHint);
  LabelSearch->setText(CpToQt(LabelCaption));
  HintSet(EditSearch, EditHint);
}

void TLxColLi::SearchEditEnterCall() { Raise(OnSearchEditEnter, &TLxColLi::SearchEditEnter); }
void TLxColLi::SearchClosedCall() { Raise(OnSearchClosed, &TLxColLi::SearchClosed); }
void TLxColLi::SearchKeyFilterCall(char &Key) {
  Raise<char &>(OnSearchKeyFilter, &TLxColLi::SearchKeyFilter, Key);
}
void TLxColLi::SearchChangeCall() { Raise(OnSearchChange, &TLxColLi::SearchChange); }

void TLxColLi::SearchEditEnter(TLxColLi *) {}
void TLxColLi::SearchClosed(TLxColLi *) {}

void TLxColLi::ListBoxKeyPress(char &Key) {
  if (!SearchPossible())
    return;
  SearchKeyFilterCall(Key);
  if (Key != 0)
    SearchOpen(std::string(1, Key));
}

void TLxColLi::SearchKeyFilter(TLxColLi *, char &Key) {
  const auto k = static_cast<unsigned char>(Key);
  if (k == 0 || k >= 32) {
    const int type = SearchColumn ? SearchColumn->ValueType : vtText;
    if (type == vtInteger)
      EditKeyInteger(EditSearch, Key);
    else if (type == vtDecimal)
      EditKeyDecimal(EditSearch, Key);
    else if (type == vtAmount)
      EditKeyAmount(EditSearch, Key);
  } else if (k == 8) {
    if (!SearchActive())
      Key = 0;
  } else {
    if (k == 13 || k == 27)
      SearchClose();
    Key = 0;
  }
}

void TLxColLi::SearchChange(TLxColLi *) {
  if (!SearchPossible())
    return;
  const std::string typed = QtToCp(EditSearch->text());
  TLxColLiItem *col = SearchColumn;
  if (typed.empty() || col->SortMode == 0 || col->Storage == 0) {
    LineSelect(-1);
    return;
  }
  TLxLines &lines = ListBox->Lines;
  if (col->SortOrder != 0) {
    const std::vector<std::string> &entries = col->SortValues.Entries();
    const int count = static_cast<int>(entries.size());
    int n = 0;
    while (n < count && !LxSearchMatches(col->ValueType, entries[n], typed, CaseSensitive))
      ++n;
    if (n == count) {
      LineSelect(-1);
      return;
    }
    const std::string rank = Padded(col->SortOrder == 1 ? n : count - 1 - n, LxDigitsOf(count - 1));
    // The rank stands in a line's key after the ranks of the sorted columns before it.
    size_t at = 1;
    for (TLxColLiItem *c = Columns.Next; c != col; c = c->Next)
      if (SortedColumn(c) && c->SortOrder != 0)
        at += LxDigitsOf(c->SortValues.Count() - 1);
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string &line = lines[i];
      if (line.compare(at, rank.size(), rank) == 0 && line.find(line[0], at) >= at + rank.size()) {
        LineSelectInRange(i);
        return;
      }
    }
    LineSelect(-1);
    return;
  }
  std::string value;
  for (int row = 0; row < lines.Count(); ++row) {
    ItemCellStoredGet(col, row, std::string(), value);
    if (LxStartsNoCase(value, typed)) {
      RowSelect(row);
      return;
    }
  }
  LineSelect(-1);
}
