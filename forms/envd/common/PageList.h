#pragma once
// What the Section 2 page lists of every form share: one row per page on the kit's
// repeated-group store, the page editor over a row for adding, editing and recalculating, the
// delete question and the totals of a line. A form gives its store, columns and editor.
#include "forms/common/RowStore.h"
#include "forms/envd/common/Page.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;
class TLxMaster;

namespace envd {

class TPageEditor;

class TPageList {
public:
  explicit TPageList(QWidget *Panel);
  virtual ~TPageList();

  std::unique_ptr<TLxMaster> Master;
  std::unique_ptr<TRowStore> Store;

  // What the page editor is given: the window's year and period code, K1 of a year, the
  // address directory's window.
  std::function<std::string()> YearOf, PeriodOf;
  std::function<std::string(const std::string &Year)> K1Of;
  std::function<bool(TAddressParts &Parts)> OnAddress;
  // A page added, edited or deleted by the user.
  std::function<void()> OnChanged;

  void AddClick();
  void EditClick();
  void DeleteClick();
  // Every page computed anew as its editor's "Расчет" does; true when a value changed.
  bool Recalculate();

protected:
  // The store in place: the list's buttons bound and the list filled.
  void Bind();
  // The sum of a key's values over the pages.
  std::string Total(const std::string &Key) const;
  // An editor given the window's year, period, K1 table and address directory.
  void EditorPrepare(TPageEditor &Editor) const;
  // The editor over a row's page (Row -1: an empty one); Added: the page is to be a new one.
  virtual std::unique_ptr<TPageEditor> Editor(int Row, bool Added) = 0;
  // The editor's page into a row (Row -1: a new row); the page differs from a row's.
  virtual void Put(int Row, TPageEditor &Editor) = 0;
  virtual bool Differs(int Row, TPageEditor &Editor) const = 0;
  // What "Расчет" of the whole list runs on each page's editor.
  virtual void Recompute(TPageEditor &Editor);
};

} // namespace envd
