#pragma once
// A field list whose rows are a table: each row's caption, line code, record key, default,
// kind, comment and choices. The list loads its rows from a record, saves them back, sets a
// row as code would (the value, then the list's reaction to it) and tells its owner when the
// user begins and ends an edit.
#include "framework/output/EFColLi.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class TLxBInfo;

namespace kit {

// One row: no key, not stored; no comment, the caption.
struct TListRow {
  const char *Caption;
  const char *Code = "";
  const char *Key = nullptr;
  const char *Default = "";
  int Kind = rkText;
  const char *Comment = nullptr;
  std::vector<std::pair<const char *, const char *>> Choices = {};
};
using TListRows = std::vector<TListRow>;

class TEFColLi_Rows : public TEFColLi {
public:
  explicit TEFColLi_Rows(QWidget *Panel);

  // The owner's part of an edit: begun, then ended (also when the reaction of the list fails).
  std::function<void()> OnEditBegun, OnEditEnded;
  void ValueEditBegin(int Col, int Row) override;
  void ValueEditEnd(int Col, int Row) override;

  std::string Value(int Row) const;
  // Several rows' kinds at once, and several rows emptied (without their reactions).
  void KindsSet(std::initializer_list<int> Rows, int Kind);
  void ValuesEmpty(std::initializer_list<int> Rows);
  // The value stored, then this list's reaction to the row.
  void RowSet(int Row, const std::string &Value);
  // The rows of the table, values from Record (defaults where it has none).
  void Load(const TListRows &Rows, TLxBInfo &Record);
  // The rows with a key back into Record (an empty value removes the key).
  void Save(const TListRows &Rows, TLxBInfo &Record) const;
};

// A repaint bracket around a list's reactions.
class TListRepaint {
public:
  explicit TListRepaint(TLxColLi &List) : List(List) { List.RepaintBegin(); }
  ~TListRepaint() { List.RepaintEnd(); }
  TListRepaint(const TListRepaint &) = delete;
  TListRepaint &operator=(const TListRepaint &) = delete;

private:
  TLxColLi &List;
};

} // namespace kit
