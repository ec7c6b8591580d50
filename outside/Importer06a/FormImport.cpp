/*
 * Turns the lines of a text file in the data folder into cards of the register. The window's
 * constructor has ImportSourceRead split the file into arrays of nine texts, keeps them and shows
 * them in a grid; the import button then hands the kept list, not the grid, to ImportDocAdd
 * document by document. A value's position in the array is what links the file, the grid columns
 * and the card keys, so the three orders must change together.
 */
#include "outside/Importer06a/FormImport.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/modules/LxExport.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxBJobIt.h"
#include "framework/ui/LxForm.h"
#include "outside/common/OutsideModule.h"
#include "platform/os/OsFile.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace importer06a {

namespace {

// The card keys of the values of a line, in their order.
const std::array<const std::string *, DocValueCount> DocKeys = {
    &docs::KeyName,   &docs::KeyVeve,   &docs::KeyFirm, &docs::KeyYear,  &docs::KeyPeriod,
    &docs::KeyStatus, &docs::KeyFolder, &docs::KeyDate, &docs::KeyNumber};

// A file that cannot be opened gives "", just as an empty one does.
std::string FileText(const std::string &Name) {
  TOsFile file;
  if (!file.OpenRead(Name, TOsFile::TShare::Read))
    return "";
  // A negative size is taken as 0, since the cast to size_t would make it a huge length.
  std::string text(size_t(file.Size() > 0 ? file.Size() : 0), '\0');
  const int64_t read = file.Read(text.data(), int64_t(text.size()));
  // Cut to the bytes really read, so a short read leaves no zero bytes at the end.
  text.resize(size_t(read > 0 ? read : 0));
  return text;
}

} // namespace

// The file name is joined on as it is, so PathData must end with its separator.
std::vector<TDocValues> ImportSourceRead(const std::string &PathData) {
  std::vector<TDocValues> docs;
  for (std::string line : LxSplit(FileText(PathData + "Importer06a.txt"), '\n')) {
    // Lines ended by "\r\n" still carry the '\r' after the split at '\n'.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (StrTrim(line).empty())
      continue;
    TDocValues values;
    const std::vector<std::string> parts = LxSplit(line, ';');
    // "Act;12" fills the first two values and leaves seven empty; a tenth value would be dropped.
    for (size_t i = 0; i < values.size() && i < parts.size(); ++i)
      values[i] = StrTrim(parts[i]);
    docs.push_back(values);
  }
  return docs;
}

bool ImportDocAdd(const TImportFiles &Files, const TDocValues &Values) {
  docs::TMainUse use;
  use.FileNameSet(Files.MainFile);
  if (Files.MainFile.empty() || !use.BaseControl(true, true, true))
    return false;
  TLxBJobIt job;
  job.Use = &use;
  // Answers mrOK at once in place of a user.
  job.OnFormAuto = [](int32_t, TLxForm *, bool) { return int(mrOK); };
  job.OnFormToRecord = [&](TLxBJobIt *, int32_t, TLxBase &Record, TLxForm *, bool) {
    // The same " " that the claim below names as the group.
    Record.FieldSet(docs::KeyMember, " ");
    for (size_t i = 0; i < DocKeys.size(); ++i)
      Record.FieldSet(*DocKeys[i], Values[i]);
  };
  // The claims move only with the card.
  job.OnClaimsAfter = [&](TLxBJobIt *, int32_t, TLxForm *, int, TLxBCnt &Later, bool, bool) {
    Later.ChangeAdd(Files.FileVeve, docs::KeyCode, CardRefCode(Values[1]), 1, 0);
    Later.ChangeAdd(Files.FileFirm, docs::KeyCode, CardRefCode(Values[2]), 1, 0);
    Later.ChangeAdd(Files.MainFile, docs::KeyGroup, " ", 1, 0);
  };
  std::string code;
  int32_t error = 0;
  // Left before the folder step, so a refused card makes no folder.
  if (!job.ItemAddAuto(KindCard, code, error, nullptr))
    return false;
  std::string path;
  // Values[6] is the folder. The card is in by now, so the answer stays true however this step
  // ends.
  if (!Values[6].empty())
    docs::DocFolderResolve(Files.PathData, Values[6], true, true, path);
  return true;
}

TFormImport::TFormImport(const std::string &Caption, const TImportFiles &Files)
    : FFiles(Files), FDocs(ImportSourceRead(Files.PathData)) {
  setObjectName(QStringLiteral("FormImport"));
  setWindowTitle(CpToQt(Caption));
  outside::WindowSetup(this);
  auto *main = new QVBoxLayout(this);
  auto *source = new QLabel(CpToQt("Источник: " + Files.PathData + "Importer06a.txt"), this);
  source->setObjectName(QStringLiteral("LabelSource"));
  main->addWidget(source);

  GridDocs = new QTableWidget(int(FDocs.size()), DocValueCount, this);
  GridDocs->setObjectName(QStringLiteral("GridDocs"));
  // No editing, because the import takes its values from FDocs and would miss a changed cell.
  GridDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList captions;
  for (const char *caption : {"Наименование", "Вид документа", "Организация", "Год", "Период",
                              "Статус", "Папка", "Дата", "Номер"})
    captions << CpToQt(caption);
  GridDocs->setHorizontalHeaderLabels(captions);
  GridDocs->verticalHeader()->hide();
  for (int row = 0; row < int(FDocs.size()); ++row)
    for (int col = 0; col < DocValueCount; ++col)
      GridDocs->setItem(row, col, new QTableWidgetItem(CpToQt(FDocs[size_t(row)][size_t(col)])));
  main->addWidget(GridDocs, 1);

  main->addLayout(outside::ButtonsRowMake(this, "Импортировать", "Добавить документы в реестр",
                                          "Закрыть без импорта", BitBtnOK, BitBtnCancel));
  // Only now do the button pointers hold something, so enabling and connecting must follow the
  // row's making.
  BitBtnOK->setEnabled(!FDocs.empty());
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  resize(720, 360);
}

// Closes with mrOK even when cards were refused, so Added tells the outcome: three documents with
// one refused give 2.
void TFormImport::BitBtnOKClick() {
  Added = 0;
  for (const TDocValues &doc : FDocs)
    Added += ImportDocAdd(FFiles, doc) ? 1 : 0;
  done(mrOK);
}

} // namespace importer06a
