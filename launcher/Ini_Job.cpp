/*
 * Shows the machine settings in a fixed-size dialog and writes them back to their card. Execute
 * loads the card, copies it into the two edit fields and runs the window; the browse buttons
 * change only those fields, and BitBtnOKClick carries the text into Ini and saves it. The window
 * closes with mrOK only after the save succeeded, so a true result from Execute means that the
 * card was written. OpenDialogRun is the file chooser behind both browse buttons and translates
 * the filter strings and paths to and from Qt's forms.
 */
#include "launcher/Ini_Job.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "launcher/IniMUse.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tolm {

namespace {

// Captions and patterns alternate, separated by a bar, and several patterns of one caption are
// separated by semicolons. The FilterIndex of OpenDialogRun counts these pairs from 1.
const char *const PrintFilter =
    "Все файлы (*.*)|*.*|Приложения (*.com)|*.com|Приложения (*.exe)|*.exe|Компоненты "
    "(*.dll)|*.dll|Исполняемые (*.bat)|*.bat|Исполняемые все(*.bat, *.com, *.exe, "
    "*.dll)|*.bat; *.com; *.exe; *.dll";
const char *const TDPFilter = "Все файлы (*.*)|*.*|TIFF-файлы (*.tif)|*.tif";

// The dialog's filters: each text with its patterns in the parentheses Qt reads them from.
// "*.*" is every file, as it was where the patterns come from; here names need no dot.
QStringList FiltersOf(const std::string &filter) {
  QStringList filters;
  std::string rest = filter, text, patterns;
  while (!rest.empty()) {
    // Each round takes one caption and its patterns off the front of rest, so the string must hold
    // complete pairs.
    StrSplitChar(text, rest, '|');
    StrSplitChar(patterns, rest, '|');
    std::string list;
    std::string pieces = patterns, piece;
    while (!pieces.empty()) {
      StrSplitChar(piece, pieces, ';');
      piece = StrTrim(piece);
      // Qt separates patterns by blanks, so "*.bat; *.com" becomes "*.bat *.com"; empty pieces are
      // dropped.
      if (!piece.empty())
        list += (list.empty() ? "" : " ") + (piece == "*.*" ? std::string("*") : piece);
    }
    // The caption's own parentheses are cut off first, because Qt would take its patterns from
    // them: "Все файлы (*.*)" with the pattern *.* becomes "Все файлы (*)". A caption without
    // parentheses gets a blank before the new ones.
    const std::string head = StrCharPos(text, '(') > 0 ? StrBeforeChar(text, '(') : text + " ";
    filters << CpToQt(head + "(" + list + ")");
  }
  return filters;
}

// Paths go to Qt as UTF-8 through OsNativePath, while captions go through CpToQt; OsSuitePath in
// OpenDialogRun is the way back.
QString NativeQt(const std::string &path) { return QString::fromUtf8(OsNativePath(path)); }

QPushButton *ButtonMake(QWidget *owner, const char *name, const char *caption, const char *hint,
                        QStyle::StandardPixmap glyph) {
  auto *b = new QPushButton(CpToQt(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(owner->style()->standardIcon(glyph));
  // Qt makes the push buttons of a dialog auto-default, so Enter on a focused one would press it.
  // Switched off here, and switched on again for BitBtnOK alone.
  b->setAutoDefault(false);
  HintSet(b, hint);
  return b;
}

QLineEdit *EditMake(QWidget *owner, const char *name, const char *hint) {
  auto *e = new QLineEdit(owner);
  e->setObjectName(QString::fromLatin1(name));
  HintSet(e, hint);
  return e;
}

} // namespace

// FileName goes in as the starting choice and is replaced only when a file was accepted; on false
// it is unchanged.
bool OpenDialogRun(QWidget *Owner, const std::string &Title, const std::string &Filter,
                   int FilterIndex, std::string &FileName) {
  QFileDialog dialog(Owner);
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setWindowTitle(CpToQt(Title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QStringList filters = FiltersOf(Filter);
  dialog.setNameFilters(filters);
  // An index outside the list leaves Qt's own choice of filter in place.
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[FilterIndex - 1]);
  // The position counts from 1, and 0 means no separator. For /opt/x/prog it is 7: the first 7
  // characters, /opt/x/, become the directory and the remaining prog the selected name. Without a
  // separator the directory is not set and the whole text is the name.
  const int32_t sep = StrCharPosLast(FileName, OsPathSep);
  if (sep > 0)
    dialog.setDirectory(NativeQt(StrLeft(FileName, sep)));
  dialog.selectFile(CpToQt(StrDelLeft(FileName, sep)));
  if (UiModalShow(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return false;
  FileName = OsSuitePath(dialog.selectedFiles().first().toUtf8().toStdString());
  return true;
}

TFormIni_Job::TFormIni_Job(TIniMUse &Settings, QWidget *Owner) : TLxFormMain(Owner), Ini(Settings) {
  setObjectName(QStringLiteral("FormIni_Job"));
  setWindowTitle(CpToQt("Параметры"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  LabelPrint = new QLabel(CpToQt("Просмотр и &печать"), this);
  LabelPrint->setObjectName(QStringLiteral("LabelPrint"));
  // Qt's Tab key follows the order in which the widgets are created, so moving these blocks
  // changes the keyboard path even though the grid below fixes the places. The widgets belong to
  // the form, which deletes them.
  ButtonPrintRem =
      ButtonMake(this, "ButtonPrintRem", "?", "Подсказка", QStyle::SP_MessageBoxQuestion);
  ButtonPrintWord = ButtonMake(this, "ButtonPrintWord", "Найти", "Найти \"Microsoft Word\"",
                               QStyle::SP_FileDialogContentsView);
  ButtonPrint = ButtonMake(this, "ButtonPrint", "Обзор...", "Выбор программы просмотра и печати",
                           QStyle::SP_DirOpenIcon);
  EditPrint = EditMake(this, "EditPrint", "Путь и имя программы просмотра и печати RTF-документов");
  // The buddy makes the letter marked with & in the label move the focus to this field, so the
  // field has to exist first.
  LabelPrint->setBuddy(EditPrint);

  LabelTDP = new QLabel(CpToQt("Шаблоны TaxDocPrt"), this);
  LabelTDP->setObjectName(QStringLiteral("LabelTDP"));
  ButtonTDP =
      ButtonMake(this, "ButtonTDP", "Обзор...",
                 "Выбор папки с шаблонами документов для TaxDocPrt (печать штрих-кода PDF417)",
                 QStyle::SP_DirOpenIcon);
  EditTDP =
      EditMake(this, "EditTDP",
               "Путь и имя папки с шаблонами документов для TaxDocPrt (печать штрих-кода PDF417)");
  LabelTDP->setBuddy(EditTDP);

  BitBtnOK = ButtonMake(this, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения",
                        QStyle::SP_DialogSaveButton);
  // Enter in an edit field presses this button and so saves.
  BitBtnOK->setDefault(true);
  BitBtnOK->setAutoDefault(true);
  BitBtnCancel = ButtonMake(this, "BitBtnCancel", "Отменить", "Завершить и отменить все изменения",
                            QStyle::SP_DialogCancelButton);

  auto *grid = new QGridLayout(this);
  grid->addWidget(LabelPrint, 0, 0);
  auto *printButtons = new QHBoxLayout;
  printButtons->addStretch(1);
  printButtons->addWidget(ButtonPrintRem);
  printButtons->addWidget(ButtonPrintWord);
  printButtons->addWidget(ButtonPrint);
  grid->addLayout(printButtons, 0, 1);
  grid->addWidget(EditPrint, 1, 0, 1, 2);
  grid->addWidget(LabelTDP, 2, 0);
  grid->addWidget(ButtonTDP, 2, 1, Qt::AlignRight);
  grid->addWidget(EditTDP, 3, 0, 1, 2);
  // Row 4 holds no widget; it takes up the spare height and keeps the bottom buttons at the lower
  // edge.
  grid->setRowStretch(4, 1);
  auto *bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(BitBtnOK);
  bottom->addWidget(BitBtnCancel);
  grid->addLayout(bottom, 5, 0, 1, 2);
  setFixedSize(532, 173 + contentsMargins().bottom());
  UiScreenCentre(this);

  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(ButtonPrint, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });
  connect(ButtonTDP, &QPushButton::clicked, this, [this] { ButtonTDPClick(); });
  connect(ButtonPrintRem, &QPushButton::clicked, this, [this] { ButtonPrintRemClick(); });
  connect(ButtonPrintWord, &QPushButton::clicked, this, [this] { ButtonPrintWordClick(); });
}

bool TFormIni_Job::Execute() {
  // A card that is there but cannot be read is told and the dialog stays shut: its defaults
  // would pass for the machine's settings and, saved, replace them (a failure shown as success).
  if (!CardLoadTold(Ini))
    return false;
  // Filled anew on each run, so text left over from an earlier cancelled run does not come back.
  EditPrint->setText(CpToQt(StrTrim(Ini.ViewerProgram)));
  EditTDP->setText(CpToQt(StrTrim(Ini.TemplatesFolder)));
  return UiModalShow(this) == mrOK;
}

void TFormIni_Job::BitBtnOKClick() {
  // The trimmed text is put back into the fields first, so after a failed save the window shows
  // exactly what was tried.
  EditPrint->setText(CpToQt(StrTrim(QtToCp(EditPrint->text()))));
  EditTDP->setText(CpToQt(StrTrim(QtToCp(EditTDP->text()))));
  // Kept for the failure branch: CardSaveTold writes what Ini holds, so Ini has to take the new
  // values before it is known whether they can be stored.
  const std::string viewer = Ini.ViewerProgram, templates = Ini.TemplatesFolder;
  Ini.ViewerProgram = StrTrim(QtToCp(EditPrint->text()));
  Ini.TemplatesFolder = StrTrim(QtToCp(EditTDP->text()));
  LogWrite(0, "- Папка шаблонов для TaxDocPrt: \"" + Ini.TemplatesFolder + "\"");
  // Written while the window is open (house decision 8): a failed write keeps it with what was
  // typed, and the settings in use stay as they were.
  if (!CardSaveTold(Ini)) {
    Ini.ViewerProgram = viewer;
    Ini.TemplatesFolder = templates;
    return;
  }
  done(mrOK);
}

void TFormIni_Job::ButtonPrintClick() {
  // Programs here carry no ".exe", so the dialog starts on every file.
  std::string file = QtToCp(EditPrint->text());
  if (OpenDialogRun(this, "Программа просмотра и печати", PrintFilter, 1, file))
    EditPrint->setText(CpToQt(file));
}

void TFormIni_Job::ButtonTDPClick() {
  // The underscore stands in for a file name, since OpenDialogRun splits at the last separator:
  // /srv/Shabl/_ opens /srv/Shabl/ with _ as the name. An empty field gives just _, and no
  // directory is set.
  std::string file = QtToCp(EditTDP->text()) + "_";
  if (!OpenDialogRun(this, "Папка шаблонов для TaxDocPrt (печать штрих-кода PDF417)", TDPFilter, 2,
                     file))
    return;
  // The user picks a file, by default among the TIFF files, and only its folder is kept, with the
  // closing separator: /srv/Shabl/a.tif gives /srv/Shabl/. The settings themselves change only
  // when BitBtnOKClick runs.
  const std::string folder = StrLeft(file, StrCharPosLast(file, OsPathSep));
  EditTDP->setText(CpToQt(folder));
  LogWrite(0, "- Папка шаблонов для TaxDocPrt: \"" + folder + "\"");
}

// The text tells the user that an empty program field is a valid choice; BitBtnOKClick accepts it,
// and TIniMUse::ValuesWrite stores it as a blank.
void TFormIni_Job::ButtonPrintRemClick() {
  MsgOKTextLast("Подсказка", "Да",
                "\rДля выбора какой-либо конкретной программы просмотра и печати RTF-документов "
                "нужно воспользоваться кнопкой \"Обзор...\". Если же удовлетворяют стандартные "
                "средства (программа, предусмотренна в Windows \"по умолчанию\"), то поле \"Путь "
                "и имя программы...\" должно оставаться пустым.\r");
}

void TFormIni_Job::ButtonPrintWordClick() {
  Ini.ViewerSearch();
  EditPrint->setText(CpToQt(Ini.ViewerProgram));
}

} // namespace tolm
