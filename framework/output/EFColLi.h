#pragma once
// The field list of an electronic form: one row per indicator with its number, name, line
// code and value, the value edited in place by the row's kind (text, digits, numbers, a date,
// INN, KPP or a choice of coded values). Under the list a name memo, a comment memo with the
// row's comment or a check of its value, and a notes line with the value's length.
#include "framework/storage/LxDate.h"
#include "framework/ui/LxColLi.h"

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Row kinds.
enum : int {
  rkReadOnly = 0,
  rkText = 1,
  rkDigits = 2,
  rkDecimal = 4,
  rkInteger = 5,
  rkDate = 20,
  rkINN = 21,
  rkKPP = 22,
  rkChoice = 100,
};

struct EFRowInfo {
  int Index = -1;
  int Kind = rkReadOnly;
  std::optional<std::string> Comment;
  std::vector<std::string> Choices; // code + " : " + name
};

class TEFColLi : public TLxColLi {
public:
  explicit TEFColLi(QWidget *Panel);
  ~TEFColLi() override;

  int Busy = 0;     // nesting of the key handlers
  int EditRow = -1; // the row being edited
  TLxDate Date;
  TLxDateName DateName;
  QLabel *NotesPanel;
  QPlainTextEdit *CommentMemo;
  QPlainTextEdit *NameMemo;
  QLineEdit *ValueEdit;
  QComboBox *ValueCombo;
  std::vector<EFRowInfo> RowInfos; // one per row, in row order

  void ColumnsDefine();
  void RowInfosClear();
  int RowInfoAdd(int Kind, const std::string &Comment);
  void ChoiceAdd(int Row, const std::string &Code, const std::string &Name);
  int RowKindGet(int Row) const;
  void RowKindSet(int Row, int Kind);
  void RowCommentGet(int Row, std::string &Comment) const;
  void FieldTextSet(int Row, const std::string &Text);
  void ChoicesToCombo(int Row, QComboBox *Combo) const;
  void ChoiceNameGet(int Row, const std::string &Code, std::string &Name,
                     const std::string &Default) const;

  void ValueEditStart();
  void ValueEditCommit();
  void ValueComboCommit();
  void ValueEditNext();
  void ValueEditPrev();

  // Hooks: before a value is edited, after an edited value was stored (Col is 3).
  virtual void ValueEditBegin(int Col, int Row);
  virtual void ValueEditEnd(int Col, int Row);
  virtual void ValueEditChange(QObject *Sender);
  virtual void ValueKeyPressText(QObject *Sender, char &Key);
  virtual void ValueKeyPressDate(QObject *Sender, char &Key);
  virtual void ValueKeyPressDecimal(QObject *Sender, char &Key);
  virtual void ValueKeyPressInteger(QObject *Sender, char &Key);
  virtual void ValueKeyPressDigits(QObject *Sender, char &Key);
  virtual void ValueKeyPressKPP(QObject *Sender, char &Key);
  virtual void ValueEditKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
  virtual void ValueComboSelect(QObject *Sender);
  virtual void ValueComboKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
  void ValueDateChange(QObject *Sender);

  void CellPaint(int Col, int Row, const QRect &Rect) override;
  void ListBoxDrawItem(int Index, const QRect &Rect, bool Selected) override;
  void ListBoxDblClick() override;
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
  void SelectionChange(TLxColLi *Sender) override;

  // The comment line shown for a row's value when the row is selected.
  std::string ValueCheckText(int Kind, const std::string &Value, int Row) const;

private:
  using TKeyPress = void (TEFColLi::*)(QObject *, char &);
  using TChange = void (TEFColLi::*)(QObject *);
  void EditorPlace(QWidget *Editor, int Line);
  void EditorFollow();
  void EditorCommit(QWidget *Editor, const std::string &Value);
  void CommentShow(int Row);
  void NotesSet(size_t Length);
  bool EditorKey(QObject *Sender, QEvent *Event, bool Combo);
  TKeyPress FKeyPress = &TEFColLi::ValueKeyPressText;
  TChange FChange = &TEFColLi::ValueEditChange;
  bool FCommitting = false;
  int FEditLine = -1; // the list line the editor stands on
};
