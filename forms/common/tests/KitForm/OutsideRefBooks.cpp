/*
 * Adds a grid to the window with one row per reference book: a button, a read-only code and a
 * read-only name. The Commands table holds what differs between the books, and the rest of the bar
 * works from it alone. A click goes through Run to the row's Choose, then to the record and the
 * edits; showing the window goes the other way, from the record to the edits. The module's pointer
 * is asked of the host at each use and never kept.
 */
#include "forms/common/tests/KitForm/OutsideRefBooks.h"

#include "forms/common/Host.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

namespace kitform {

namespace {

const char *const ModuleFile = "RefBooks10a.dll";
// The residents' rate of 13 %: the income codes offered are those taxed at it.
const char *const RateResident = "П";

// A code and its name as a book gives them; false when the user chose none.
using TChoose = std::function<bool(TDllRefBooks10a &Books, const std::string &Year,
                                   std::string &Code, std::string &Name)>;
using TName = std::function<std::string(TDllRefBooks10a &Books, const std::string &Year,
                                        const std::string &Code)>;

// Button, Edit and Info are Qt object names and must differ within the bar, because Child finds
// the widgets by them. Key is the record's field for the code.
struct TCommand {
  const char *Button, *Caption, *Edit, *Info, *Key;
  TChoose Choose;
  TName NameOf;
};

class TOutsideRefBooksBar : public QWidget {
public:
  TOutsideRefBooksBar(QWidget *Window, kit::THost &Host, TD060Use &Record)
      : QWidget(Window), Window(Window), Host(Host), Record(Record) {
    setObjectName(QStringLiteral("PanelRefBooks"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Must be filled before the loop below, which makes one grid row for each entry.
    Commands = {
        {"ButtonIncomeCode", "Код &дохода", "EditIncomeCode", "EditIncomeInfo", KeyIncomeCode,
         [](TDllRefBooks10a &Books, const std::string &Year, std::string &Code, std::string &Name) {
           // The choice is dated 1 January: year "2024" gives "20240101".
           const std::string date = Year + "0101";
           if (!Books.NDFLProExecuteKod("Виды доходов...", date, RateResident, Code))
             return false;
           Books.NDFLProNameOfKod(date, Code, Name);
           return true;
         },
         [](TDllRefBooks10a &Books, const std::string &Year, const std::string &Code) {
           std::string name;
           Books.NDFLProNameOfKod(Year + "0101", Code, name);
           return name;
         }},
        {"ButtonCategory", "&Категория", "EditCategory", "EditCategoryInfo", KeyCategory,
         [this](TDllRefBooks10a &Books, const std::string &Year, std::string &Code,
                std::string &Name) {
           const std::string date = Year + "0101", book = CategoryBook();
           std::string k;
           // The book works with its own key k, so the present code is turned into k before the
           // list opens. The result is not tested: the list opens even when the code is empty or
           // not found.
           Books.FindKOfPeriodKod(book, date, Code, "", k);
           if (!Books.PFRExecutePeriodK("Категории (" + Year + " год)", book, date, k))
             return false;
           Books.FindKodOf(book, k, "", Code);
           Books.FindNameOf(book, k, "", Name);
           // A chosen entry without a code counts as no choice, so Run stores nothing.
           return !Code.empty();
         },
         [this](TDllRefBooks10a &Books, const std::string &Year, const std::string &Code) {
           const std::string book = CategoryBook();
           std::string k, name;
           // A code not found for that date leaves the name empty.
           if (Books.FindKOfPeriodKod(book, Year + "0101", Code, "", k))
             Books.FindNameOf(book, k, "", name);
           return name;
         }},
    };
    for (int row = 0; row < int(Commands.size()); ++row) {
      const TCommand &c = Commands[size_t(row)];
      auto *button = LxButtonMake(this, c.Button, c.Caption, "");
      auto *edit = new QLineEdit(this);
      edit->setObjectName(QString::fromLatin1(c.Edit));
      edit->setReadOnly(true);
      edit->setMaximumWidth(80);
      auto *info = new QLineEdit(this);
      info->setObjectName(QString::fromLatin1(c.Info));
      info->setReadOnly(true);
      grid->addWidget(button, row, 0);
      grid->addWidget(edit, row, 1);
      grid->addWidget(info, row, 2);
      // The row is captured by value because the click comes long after the loop has ended.
      connect(button, &QPushButton::clicked, this, [this, row] { Run(Commands[size_t(row)]); });
    }
  }

protected:
  // The window shows the record it has just loaded.
  void showEvent(QShowEvent *Event) override {
    QWidget::showEvent(Event);
    TDllRefBooks10a *books = Books();
    // The order matters: Alarm is reached only for a module that is bound and loaded, and a
    // nonzero answer from it is paired with the Retreat below.
    const bool ready = books && !books->NotLoaded() && books->Alarm() != 0;
    for (const TCommand &c : Commands) {
      const std::string code = Record.MainRecord->FieldGet(c.Key, "");
      TextSet(Child(c.Edit), code);
      // Without a ready module the code is still shown, only its name stays blank.
      InfoSet(c, ready && !code.empty() ? c.NameOf(*books, Year(), code) : "");
    }
    if (ready)
      books->Retreat();
  }

private:
  // The cast is unchecked: the host must bind a TDllRefBooks10a under ModuleFile.
  TDllRefBooks10a *Books() const {
    return static_cast<TDllRefBooks10a *>(Host.ModuleBound(ModuleFile));
  }
  // The fund's categories, a book of the system folder.
  std::string CategoryBook() const { return Host.Globals().PathSystem + "Category.LXB"; }
  QWidget *Child(const char *Name) const { return findChild<QWidget *>(QString::fromLatin1(Name)); }
  // A name shown from its start.
  void InfoSet(const TCommand &Command, const std::string &Name) {
    auto *info = static_cast<QLineEdit *>(Child(Command.Info));
    TextSet(info, Name);
    // Setting the text of a QLineEdit puts the cursor at its end, which would show the tail of a
    // long name.
    info->setCursorPosition(0);
  }
  // The window's year, or this year when it has none.
  std::string Year() const {
    const std::string year =
        TextTrimmedOf(Window->findChild<QWidget *>(QStringLiteral("EditYear")));
    // The first four characters of today's date, written year first.
    return year.empty() ? StrLeft(YMDToday(""), 4) : year;
  }

  void Run(const TCommand &Command) {
    TDllRefBooks10a *books = Books();
    LxDllUse(books, [&] {
      std::string code = Record.MainRecord->FieldGet(Command.Key, ""), name;
      // On false both the record and the edits keep what they had.
      if (!Command.Choose(*books, Year(), code, name))
        return;
      Record.MainRecord->FieldSet(Command.Key, code);
      TextSet(Child(Command.Edit), code);
      InfoSet(Command, name);
    });
  }

  QWidget *Window;
  // The host and the record are held by reference and must outlive the bar. MainRecord is followed
  // afresh at each use.
  kit::THost &Host;
  TD060Use &Record;
  // Not changed after the constructor, since the buttons' handlers index it by row.
  std::vector<TCommand> Commands;
};

} // namespace

void OutsideRefBooksAdd(QWidget *Window, QBoxLayout *Layout, kit::THost &Host, TD060Use &Record) {
  // When the module is not bound the window gets no bar at all. Otherwise Window owns the bar as
  // its Qt parent, so nothing here deletes it.
  if (Host.ModuleBound(ModuleFile))
    Layout->addWidget(new TOutsideRefBooksBar(Window, Host, Record));
}

} // namespace kitform
