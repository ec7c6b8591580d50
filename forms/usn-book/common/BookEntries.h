#pragma once
// The entry sections of the book: Section 1 (income and expense entries, Main.LXB), Section 5
// (trade fee payments, Torg.LXB) and Section 4 (documents of the expenses that reduce the tax,
// Raz4.LXB). One engine serves the three: a card file, the job that moves a card between its
// record and its card form, and the card form with its checks, each driven by the section's
// table below.
#include "forms/usn-book/common/BookEdition.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace usnbook {

// One amount of an entry: its key, its field and label on the card, its list column's header.
struct TEntryAmount {
  const char *Key, *Caption, *Field, *Label, *Header;
};

// How the date messages quote what they name: "…даты \"31.02.2017\"!" or "…даты (…)!".
enum class TQuote { Quotes, Brackets };
// Where "Вернуться" to the zero-amount question puts the focus.
enum class TZeroFocus { Stays, FirstAmount };

struct TEntrySection {
  const char *File; // in the document folder
  const char *FormName; // the card form's name
  // The words naming a card, forms 0 to 5; the plural forms are empty.
  const char *Words[6];
  const char *ContentKey, *ContentCaption;
  // The content field: an editable drop-down of the contents used so far, or a plain edit.
  const char *ContentField, *ContentLabel, *ContentHint;
  bool ContentCombo;
  const char *DocLabel;
  std::vector<TEntryAmount> Amounts;
  // The computed total of the amounts (stored, listed, never typed); none: nullptr.
  const char *Total, *TotalCaption, *TotalHeader;
  bool TitleWithTotal; // the card's title ends with a line break and the total
  TQuote Quote;
  bool NumberSteps; // Shift "+" / "-" step the document number
  // Amounts are cut to two decimals, or rounded as the amount fields do on leaving.
  bool AmountsCut;
  // After a failed check the later checks still trim their fields in place; otherwise the
  // first failure stops them and the fields stay as typed (the amounts are tidied either way).
  bool LaterTidied;
  const char *ContentEmpty, *ZeroText;
  TZeroFocus ZeroFocus;
  // The list: the header of the content column and the weights of the document, content and
  // amount columns.
  const char *ContentHeader;
  int DocWeight, ContentWeight, AmountWeight;
  // The card's hints of its date and document fields and of "Сохранить" and "Отменить"
  // ("": none).
  const char *DateHint, *DocHint, *OKHint, *CancelHint;
  // The card's hint of its read-only "&1. Номер", and whether that field is shown grey.
  const char *NumberHint;
  bool NumberGrey;
  // Captions over groups of amounts on the card: each before the amount of its index.
  std::vector<std::pair<size_t, const char *>> AmountGroups;
  // The list's date moves the stored characters even of an empty date, which shows "..";
  // otherwise an empty date stays empty.
  bool EmptyDateDots;
};

const TEntrySection &BookSection(); // Section 1
const TEntrySection &TorgSection(); // Section 5
const TEntrySection &Raz4Section(); // Section 4

// The stored amounts of the list: the typed ones, then the total.
std::vector<std::string> EntryListKeys(const TEntrySection &Section);

// The card file of an entry section.
class TEntryUse : public TLxBUseIt {
public:
  explicit TEntryUse(const TEntrySection &Section) : Section(Section) {}
  const TEntrySection &Section;

  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  std::string CodeKeyGet(int32_t kind) override;
  // The date as DD.MM.YYYY, ": ", the number, " - ", the content (and the total).
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

class TBookUse : public TEntryUse {
public:
  TBookUse() : TEntryUse(BookSection()) {}
};
class TTorgUse : public TEntryUse {
public:
  TTorgUse() : TEntryUse(TorgSection()) {}
};
class TRaz4Use : public TEntryUse {
public:
  TRaz4Use() : TEntryUse(Raz4Section()) {}
};

// The card forms' "Сохранить" (default; closes with OK when Check passes) and "Отменить".
void CardButtonsAdd(TLxForm *Form, QBoxLayout *Layout, const std::string &OKHint,
                    const std::string &CancelHint, std::function<bool()> Check);

// The year refused with the date messages: the first failure of the date checks, as the box
// text; empty when the date passes. Quote names the section's quoting.
std::string EntryDateRefusal(const std::string &Date, const std::string &Year, TQuote Quote);
// The document number after a Shift "+" or "-": the last run of digits stepped (not below 0),
// kept at least as wide; a number without digits gets one appended. Digits gives the place of
// the stepped digits (0-based start, length).
std::string DocNumberStep(const std::string &Text, char Key,
                          std::pair<size_t, size_t> *Digits = nullptr);

// The card form.
class TFormEntryJob : public TLxFormMain {
  Q_OBJECT
public:
  TFormEntryJob(const TEntrySection &Section, const TBookDoc &Doc);

  const TEntrySection &Section;
  const TBookDoc &Doc;
  QLineEdit *EditNumber, *EditDMY, *EditDoc;
  QLabel *LabelDMYDays;
  QComboBox *ComboBoxName = nullptr; // the content as a drop-down
  QLineEdit *EditContent;            // the content's edit (the drop-down's own)
  std::vector<QLineEdit *> Amounts;

  void ContentsSet(const std::vector<std::string> &Contents);
  bool ValuesCheck();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  bool FMarked = false;
};

// The job of an entry list: the values a new card starts with, set by the list before each
// addition (date as DD.MM.YYYY, number, content, the typed amounts).
class TEntryJob : public TLxBVisItJobIt {
public:
  explicit TEntryJob(const TEntrySection &Section) : Section(Section) {}
  const TEntrySection &Section;
  std::vector<std::string> Defaults;

  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

} // namespace usnbook
