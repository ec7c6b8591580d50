#include "catalogues/orgs/common/Templates.h"

#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orgs {

const std::array<const char *, ShablValueCount> ShablKeys = {
    "Type", "Firm", "Job", "Name0", "Name1", "Name2", "Doc", "INNKPP", "INN", "KPP"};

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

// The file cuts a line at its first ";" and a section name at its first "]", and a text
// that begins with a quote is read as quoted: such texts are written quoted, their own
// quotes doubled, so that they come back as they were.
bool QuotesNeeded(const std::string &Text, bool Name) {
  return StrCharPos(Text, ';') > 0 || StrCharAt(StrTrim(Text), 1, ' ') == '"' ||
         (Name && StrCharPos(Text, ']') > 0);
}

std::string Written(const std::string &Text, bool Name) {
  if (!QuotesNeeded(Text, Name))
    return Text;
  std::string out = Q;
  for (char c : Text)
    out += c == '"' ? std::string(2, c) : std::string(1, c);
  return out + Q;
}

// The quoted text that opens at From; End is the position after its closing quote. False
// when the quote is not closed.
bool QuotedRead(const std::string &Line, size_t From, std::string &Text, size_t &End) {
  Text.clear();
  for (size_t i = From + 1; i < Line.size(); ++i) {
    if (Line[i] != '"') {
      Text += Line[i];
    } else if (i + 1 < Line.size() && Line[i + 1] == '"') {
      Text += '"';
      ++i;
    } else {
      End = i + 1;
      return true;
    }
  }
  return false;
}

// A quoted text that stands alone before Closing (or a comment, or the line's end) and that
// the writer would have quoted; any other text that begins with a quote is read plainly.
// Files written before quoting hold such texts as typed: a firm saved as "Юг" would come
// back without its quotes.
bool QuotedTake(const std::string &Line, size_t From, const std::string &Closing,
                std::string &Text) {
  size_t end = 0;
  if (StrCharAt(Line, int32_t(From) + 1, ' ') != '"' || !QuotedRead(Line, From, Text, end))
    return false;
  const std::string rest = StrTrim(Line.substr(end));
  const bool alone = Closing.empty() ? rest.empty() || rest[0] == ';' : StrLeft(rest, 1) == Closing;
  return alone && QuotesNeeded(Text, !Closing.empty());
}

std::string CommentCut(const std::string &Line) { return StrTrim(StrBeforeChar(Line, ';')); }

void KeyLineTake(const std::string &Trimmed, TShablValues &Values) {
  std::string key, value;
  const size_t eq = Trimmed.find('=');
  const size_t semi = Trimmed.find(';');
  if (eq != std::string::npos && (semi == std::string::npos || eq < semi)) {
    key = StrTrim(Trimmed.substr(0, eq));
    const std::string raw = StrTrim(Trimmed.substr(eq + 1));
    if (!QuotedTake(raw, 0, "", value))
      value = CommentCut(raw);
  } else {
    const std::string line = CommentCut(Trimmed);
    if (line.empty())
      return;
    key = StrTrim(StrBefore(line, "="));
    value = StrTrim(StrAfter(line, "="));
  }
  for (size_t i = 0; i < ShablKeys.size(); ++i)
    if (key == ShablKeys[i])
      Values[i] = value;
}

// The name of a section line; false when the line opens no section.
bool SectionName(const std::string &Trimmed, std::string &Name) {
  if (StrLeft(Trimmed, 1) == "[" && QuotedTake(Trimmed, 1, "]", Name))
    return true;
  const std::string line = CommentCut(Trimmed);
  if (StrLeft(line, 1) != "[")
    return false;
  Name = StrTrim(StrBeforeChar(line.substr(1), ']'));
  return true;
}

int SelectedRow(QListWidget *List) {
  const QList<QListWidgetItem *> selected = List->selectedItems();
  return selected.isEmpty() ? -1 : List->row(selected.first());
}

// Qt makes the first name current as the list takes the focus with none selected, and Down
// then selected the second name, never the first (fault mended): the list keeps no current
// name until one is selected, so that the first key selects from the top.
class TNoCurrentOnFocus : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::FocusIn)
      if (auto *list = qobject_cast<QListWidget *>(Watched))
        QTimer::singleShot(0, list, [list] {
          if (list->selectedItems().isEmpty())
            list->selectionModel()->clearCurrentIndex();
        });
    return false;
  }
};

QLabel *LabelMake(QWidget *Parent, const char *Name, const std::string &Caption) {
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setObjectName(QString::fromLatin1(Name));
  return l;
}

} // namespace

TFormShabl::TFormShabl(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormShabl"));
  setWindowTitle(CpToQt("Сохраненные реквизиты документа"));
  resize(400, 300);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Label1 = LabelMake(Panel1, "Label1", "Наименование шаблона");
  EditName = new QLineEdit(Panel1);
  EditName->setObjectName(QStringLiteral("EditName"));
  Label2 = LabelMake(Panel1, "Label2", "Имеющиеся шаблоны реквизитов");
  auto *top = new QVBoxLayout(Panel1);
  top->setContentsMargins(4, 4, 4, 0);
  top->addWidget(Label1);
  top->addWidget(EditName);
  top->addWidget(Label2);

  ListBoxName = new QListWidget(this);
  ListBoxName->setObjectName(QStringLiteral("ListBoxName"));
  ListBoxName->installEventFilter(new TNoCurrentOnFocus(ListBoxName));

  PanelDown = new QFrame(this);
  PanelDown->setObjectName(QStringLiteral("PanelDown"));
  BitBtnOK = LxButtonMake(PanelDown, "BitBtnOK", "Сохранить", "Сохранить шаблон реквизитов");
  BitBtnOK->setDefault(true);
  BitBtnDel = LxButtonMake(PanelDown, "BitBtnDel", "Удалить", "Удалить шаблон");
  BitBtnDel->setEnabled(false);
  BitBtnCancel =
      LxButtonMake(PanelDown, "BitBtnCancel", "Закрыть", "Заврешить работу с шаблонами реквизитов");
  auto *down = new QHBoxLayout(PanelDown);
  down->setContentsMargins(4, 4, 4, 4);
  down->addWidget(BitBtnOK);
  down->addWidget(BitBtnDel);
  down->addStretch(1);
  down->addWidget(BitBtnCancel);

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(Panel1);
  lay->addWidget(ListBoxName, 1);
  lay->addWidget(PanelDown);

  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnDel, &QPushButton::clicked, this, [this] { BitBtnDelClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(ListBoxName, &QListWidget::itemSelectionChanged, this, [this] { ListBoxNameClick(); });
  // A click on the name already selected takes it into EditName again, over what was typed.
  connect(ListBoxName, &QListWidget::itemClicked, this, [this] { ListBoxNameClick(); });
  // Only a change of the name enables or disables Сохранить: the dialog opens with it enabled,
  // and with no name it saves nothing.
  connect(EditName, &QLineEdit::textChanged, this, [this] { EditNameChange(); });
}

std::vector<TShablItem> TFormShabl::TemplatesParse(const std::vector<std::string> &Lines) {
  std::vector<TShablItem> items;
  for (size_t i = 0; i < Lines.size(); ++i) {
    TShablItem item;
    if (!SectionName(StrTrim(Lines[i]), item.Name))
      continue;
    while (i + 1 < Lines.size()) {
      const std::string line = StrTrim(Lines[++i]);
      if (line.empty())
        break;
      KeyLineTake(line, item.Values);
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> TFormShabl::TemplatesFormat(const std::vector<TShablItem> &Items) {
  std::vector<std::string> lines;
  for (const TShablItem &item : Items) {
    lines.push_back("[" + Written(item.Name, true) + "]");
    for (size_t k = 0; k < ShablKeys.size(); ++k)
      lines.push_back(std::string(ShablKeys[k]) + "=" + Written(item.Values[k], false));
    lines.emplace_back();
  }
  return lines;
}

void TFormShabl::TemplatesLoad() {
  FileName = Folder + IniName;
  std::vector<std::string> lines;
  ReadFailed = OsFileExists(FileName) && !FileLinesRead(FileName, lines);
  Items = TemplatesParse(lines);
  NamesShow();
}

void TFormShabl::NamesShow() {
  ListBoxName->clear();
  for (const TShablItem &item : Items)
    ListBoxName->addItem(CpToQt(item.Name));
  ListBoxNameClick();
}

void TFormShabl::ListBoxNameClick() {
  const int row = SelectedRow(ListBoxName);
  // Disabled while it holds the focus (after a delete), Удалить would hand it on to "Закрыть",
  // and Enter would then close the dialog: the dialog keeps the focus itself, so that Enter
  // goes to the default Сохранить and Space does nothing.
  const bool held = focusWidget() == BitBtnDel;
  BitBtnDel->setEnabled(row >= 0);
  if (held && row < 0)
    setFocus();
  if (row >= 0)
    EditName->setText(ListBoxName->item(row)->text());
}

void TFormShabl::EditNameChange() { BitBtnOK->setEnabled(!EditName->text().isEmpty()); }

void TFormShabl::TemplateStore() {
  const std::string name = QtToCp(EditName->text());
  bool stored = false;
  for (TShablItem &item : Items)
    if (item.Name == name) {
      item.Values = Pending;
      stored = true;
    }
  if (!stored)
    Items.push_back({name, Pending});
}

void TFormShabl::ReadFailTell() {
  MsgOK("Ошибка", CR + "Невозможно прочитать файл" + CR + Q + FileName + Q + CR, "OK");
}

bool TFormShabl::TemplatesSave() {
  // House decisions 7 and 8: a list read from a file that could not be read is not the file's,
  // and written over it would lose every template in it.
  if (ReadFailed) {
    ReadFailTell();
    return false;
  }
  std::string text;
  for (const std::string &line : TemplatesFormat(Items))
    text += line + "\r\n";
  TLxFile file;
  file.FileNameSet(FileName);
  // Written beside it and renamed: a failure leaves the templates as they were.
  file.RewriteAside();
  file.StrWrite(text);
  if (file.CloseReplace())
    return true;
  MsgOK("Ошибка", CR + "Невозможно записать файл" + CR + Q + FileName + Q + CR, "OK");
  return false;
}

void TFormShabl::BitBtnOKClick() {
  const std::string name = StrTrim(QtToCp(EditName->text()));
  EditName->setText(CpToQt(name));
  if (name.empty())
    return;
  for (int i = 0; i < ListBoxName->count(); ++i)
    if (QtToCp(ListBoxName->item(i)->text()) == name) {
      if (MsgOKCancel("Внимание!",
                      CR + "Такое наименование уже есть!" + CR + CR + "Если сохранить реквизиты" +
                          CR + "под существующим именем," + CR + "то ранее сохраненные реквизиты" +
                          CR + "будут заменены новыми." + CR,
                      "Сохранить", "Вернуться") != mrOK)
        return;
      break;
    }
  const TShablValues &v = Pending;
  auto quoted = [](const std::string &t) { return Q + t + Q; };
  const std::string text =
      CR + "Сохраняются следующие реквизиты:" + CR + "Наименование=" + quoted(name) + CR + "Тип (" +
      Q + Q + "-нет, " + quoted("0") + "-ЮЛ, " + quoted("1") + "-ФЛ)=" + quoted(v[shType]) + CR +
      "Организация=" + quoted(v[shFirm]) + CR + "Должность=" + quoted(v[shJob]) + CR +
      "Фамилия=" + quoted(v[shName0]) + CR + "Имя=" + quoted(v[shName1]) + CR +
      "Отчество=" + quoted(v[shName2]) + CR + "Документ=" + quoted(v[shDoc]) + CR +
      "Особый ИНН/КПП (" + Q + Q + "-нет, " + quoted("1") + "-да)=" + quoted(v[shINNKPP]) + CR +
      "ИНН=" + quoted(v[shINN]) + CR + "КПП=" + quoted(v[shKPP]) + CR;
  if (MsgOKCancel("Внимание!", text, "Сохранить", "Вернуться") != mrOK)
    return;
  TemplateStore();
  if (TemplatesSave())
    TemplatesLoad();
}

void TFormShabl::BitBtnDelClick() {
  const int row = SelectedRow(ListBoxName);
  if (row < 0 || row >= int(Items.size()))
    return;
  // The box names the template it removes: after a save that failed, the list still shows the
  // names read last, and the row's position may hold another template by now.
  if (MsgOKCancel("Внимание!",
                  CR + "Действительно удалить шаблон реквизитов" + CR + Q + Items[row].Name + Q +
                      "?" + CR,
                  "Удалить", "Отменить") != mrOK)
    return;
  Items.erase(Items.begin() + row);
  if (TemplatesSave())
    TemplatesLoad();
}

int TFormShabl::ModalShow() {
  TemplatesLoad();
  // House decision 7: an empty list from an unread file would pass for no templates.
  if (ReadFailed)
    ReadFailTell();
  // In the middle of the screen, not over the editor that owns it.
  UiScreenCentre(this);
  return UiModalShow(this);
}

} // namespace orgs
