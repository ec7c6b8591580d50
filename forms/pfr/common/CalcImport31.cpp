#include "forms/pfr/common/CalcImport31.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace pfr {

namespace {

// The import's steps, from the year to the completion box.
void Import31(TCalcForm &F, const TImport31Edition &Edition) {
  F.EditYearExit();
  const std::string year = TextTrimmedOf(F.EditYear), period = F.PeriodCode();
  // The fit test knows the form's year only: another year would empty the list and import
  // nobody, losing the lines entered (lost data).
  if (IntOfStr(year) != Edition.Year) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rИмпорт данных за " + year +
                          " год не выполняется:\rрасчет составляется за " + StrOfInt(Edition.Year) +
                          " год.\r");
    LogWrite(0, " Импорт не выполнен: год " + year);
    return;
  }
  const THeadVarFss &head = F.Host.GlobalsAs<THeadVarFss>();
  // Both sources read before the list changes (house decision 12).
  TImportSources sources;
  if (!ImportSourcesRead(&head, year, sources))
    return;
  const std::vector<TDisabledPerson> persons =
      DisabledPersonsImport(sources, year, period, [&head, &year, &Edition](const std::string &T) {
        return Edition.Fits(head, year, T, "03");
      });
  std::vector<TRowStore::TRow> rows;
  for (const TDisabledPerson &p : persons)
    rows.push_back(Edition.RowOf(p));
  TRowStore &list = F.List31->Store();
  // The old rows go at once: one by one, each would sort the list again.
  list.RowsClear();
  list.Append(rows);
  // The window's list was replaced: unmarked, closing it would drop the import without the save
  // question (lost data).
  F.MarkModified();
  MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
}

} // namespace

void CalcImport31Run(TCalcForm &F, const TImport31Edition &Edition) {
  LogWrite(0, "Импорт Раздела 3.1...");
  Import31(F, Edition);
  // The block closes however the import ended, a refused year and a missing file included.
  LogWrite(0, "Импорт Раздела 3.1 завершен");
}

void CalcImport31ButtonMake(TCalcForm &F, QWidget *Master, const TImport31Button &Place,
                            std::function<void()> Run) {
  QWidget *section = Master->parentWidget();
  QWidget *holder = section;
  if (!Place.WithSection) {
    QWidget *page = section->parentWidget();
    holder = new QWidget(page);
    holder->setObjectName(QStringLiteral("PanelR31Import"));
    new QVBoxLayout(holder);
    holder->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QVBoxLayout *>(page->layout())
        ->insertWidget(page->layout()->indexOf(section), holder);
  }
  QPushButton *import =
      LxButtonMake(holder, "BitBtnR31Import", "&Импорт", "Импорт данных из программы \"Страхвес\"");
  static_cast<QVBoxLayout *>(holder->layout())->insertWidget(0, import);
  QObject::connect(import, &QPushButton::clicked, &F, [import, Run] {
    import->setFocus();
    import->setEnabled(false);
    Run();
    import->setEnabled(true);
    import->setFocus();
  });
}

} // namespace pfr
