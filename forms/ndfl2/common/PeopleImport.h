#pragma once
// The import of the 2005 certificates from the payroll product's own tables: the persons of
// People.dbf marked in a picker, then a protocol window that makes one certificate per person
// and rate letter from his Tax, Profit and Deduct rows, his address named through the address
// classifier.
#include "forms/ndfl2/common/DbfPicker.h"
#include "forms/ndfl2/common/ImpProtocol.h"

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class TLxBInfo;
class TRERuve;

namespace ndfl2 {

class THeadVarNdfl2;
class TDDocUse;

// The persons of People.dbf with a mark column; the row codes are the CODE values.
class TDPplView : public TDBF_View {
public:
  // Documents is Document.cod: the "Документ" column shows the code of DOCUM's kind.
  TDPplView(QWidget *Panel, const std::string &Documents);
  ~TDPplView() override;

  int MarkCount() const;
  bool Marked(int Row) const;
  void MarkToggle();
  void MarkAll(bool On);

  void ColumnsDefine() override;
  void RecordLoad(TRERuve &Record) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  // A chosen row is a mark, not a close.
  void RowChoose() override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  // "+" and "-" mark and unmark all; they never start a quick search.
  void ListBoxKeyPress(char &Key) override;

private:
  std::unique_ptr<TDDocUse> FDocs;
};

class TFormDPpl : public TFormDBF_ {
public:
  TFormDPpl(const std::string &Documents, QWidget *Owner = nullptr);

  QPushButton *BitBtnMark = nullptr, *BitBtnMarkAll = nullptr, *BitBtnUnmarkAll = nullptr;
  // The Номер of every marked row, in row order, once "Импорт" was pressed.
  std::vector<std::string> ChosenCodes;

  // People.dbf of Folder in the picker; the chosen codes, empty when cancelled.
  const std::vector<std::string> &ImportExecute(const std::string &Folder);
  void ButtonsUpdate(int ListTag) override;
  TDPplView &Persons() const { return static_cast<TDPplView &>(*ListView()); }

protected:
  // The first line selected once the list is loaded.
  void FormActivate() override;
};

// The import parameters: ОКАТО, the budget codes by rate letter and the address review.
class TFormI050Imp : public TLxFormMain {
public:
  TFormI050Imp(TI050Use &Params, QWidget *Owner = nullptr);
  // True when accepted and saved.
  bool Execute();

protected:
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;

private:
  TI050Use &Params;
  std::vector<std::pair<QLineEdit *, const char *>> Edits;
  QCheckBox *CheckBoxARus;
};

// A person of People.dbf as the certificate editor's automatic fill reads a personnel card:
// names, INN, birth date, document kind by name, status, citizenship, sex and the address in
// Russia with the classifier's codes.
void PeopleCardOf(const THeadVarNdfl2 &Globals, TRERuve &Person, TLxBInfo &Card);

class TFormPplImp : public TFormImpProtocol {
public:
  TFormPplImp(TFormP050 &ListWindow, const std::vector<std::string> &Codes, TI050Use &Params);
  void FileBuild() override;

private:
  const std::vector<std::string> &Codes;
};

// The list's command "Импорт": the parameters, the picker, the protocol.
void P050PeopleImportRun(TFormP050 &List, TI050Use &Params);

} // namespace ndfl2
