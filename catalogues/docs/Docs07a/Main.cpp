/*
 * Fits the shared register window to one register by answering its virtual calls from the
 * module-wide state in HeadVar(). The view filters records, names kinds and defines folders from
 * there, and makes the group or card form for an edit. RegisterWindowShow keeps the catalogues
 * loaded while the form runs over the shared Store. The import button lends the register's files
 * to a separate module and has the view look for changes afterwards.
 */
#include "catalogues/docs/Docs07a/Main.h"

#include "catalogues/common/GroupEditor.h"
#include "catalogues/common/Groups.h"
#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/Docs07a/MainCard.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace docs07a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

} // namespace

TMainView::TMainView(QWidget *Panel, docs::TMainUse *Store)
    : TRegisterView(Panel, Store), MainJob(Store) {
  // The base constructor runs before MainJob exists, so the two are tied together here, in the
  // body, rather than through a base argument.
  MainJob.VisIt = this;
  Job = &MainJob;
}

bool TMainView::CardPasses(TLxBase &Record) {
  return docs::FiltersPass(Record, HeadVar(), &Orgs(), &Kinds());
}

std::string TMainView::KindName(const std::string &Veve) {
  std::string group, name;
  Kinds().FindNamesOfCard(Veve, group, name, 1024);
  return name;
}

bool TMainView::FolderDefine(const std::string &Folder) { return DocFolderDefine(Folder); }

bool TMainView::FolderCreate(const std::string &Folder, std::string &Path, bool Quiet) {
  return DocFolderCreate(Folder, Path, Quiet);
}

bool TMainView::FolderExists(const std::string &Folder, std::string &Path) {
  return DocFolderExists(Folder, Path);
}

std::string TMainView::DocaFile() { return HeadVar().DocaFile; }

void TMainView::EditFormCreate(int32_t Kind, TLxForm *&EditForm) {
  // The job learns the current group before a form is made. Both forms get no Qt parent, so
  // whoever receives EditForm has to see to its deletion.
  MainJob.GroupCurrent = CurrentGroup;
  if (Kind == KindGroup) {
    auto *group = new TFormMainGrp(nullptr);
    group->StoreSet(Store);
    EditForm = group;
  } else {
    EditForm = new TFormMainCard(nullptr, Store);
  }
  EditForm->setWindowIcon(Form ? Form->windowIcon() : QIcon());
}

TFormMain::TFormMain(docs::TMainUse *Store)
    : TRegisterForm(Store, HeadVar().IconPng,
                    [Store](QWidget *Panel) { return new TMainView(Panel, Store); },
                    {.CopyNeedsAdd = false}) {
  // Made as every button of the window, so that Enter on its focus presses it.
  BitBtnImport = LxButtonMake(PanelResult, "BitBtnImport", "Импорт", "");
  BitBtnImport->setFixedSize(120, 25);
  ResultLayout->insertWidget(0, BitBtnImport);
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
}

void TFormMain::BitBtnImportClick() {
  THeadVar &state = HeadVar();
  TDllImporter06a &dll = *state.Importer.Alarm();
  // Guards end in reverse order: changes are checked first, then the module is let go, and Retreat
  // answers Alarm last. After a failed load only Retreat runs.
  struct TRetreat {
    ~TRetreat() { HeadVar().Importer.Retreat(); }
  } retreat;
  dll.CandidatesAppAdd(state.PathApp, "Importer06a.dll");
  // Any module of the family would do.
  dll.MsgText = CR + "Выполнение невозможно!" + CR + "Необходим модуль класса " + Q +
                "Importer*.dll" + Q + "." + CR + CR + "Обратитесь к обслуживающему персоналу." + CR;
  const bool loaded = dll.LoadWarn();
  dll.ParamSet("");
  state.HandOn(dll);
  dll.FileMainLxBSet(state.FileMain);
  dll.PathApplicationSet(state.PathApp);
  dll.PathDataSet(state.PathData);
  dll.FileFirmLxBSet(state.FileFirm);
  dll.FileVeveLxBSet(state.FileVeve);
  if (!loaded)
    return;
  TDllLetGo unload{dll};
  View->TimerDisable();
  View->Store->StampSeen.Clear();
  struct TResume {
    TFormMain &Form;
    ~TResume() {
      // The next check sees the file as changed, whatever the import did.
      Form.View->Store->StampSeen.Clear();
      Form.View->TimerEnable();
      Form.View->ChangesCheck();
    }
  } resume{*this};
  dll.Execute("Импорт документов из старых программ");
}

bool RegisterWindowShow(const std::string &Caption) {
  // Declared before the form, so it is destroyed after it: the form is gone before the catalogues
  // are let go.
  TCataloguesRun run;
  if (!run.Ready())
    return false;
  UiAppEnsure();
  TFormMain form(HeadVar().Use.get());
  form.setWindowTitle(CpToQt(Caption));
  form.Chooser->Path = CardRefPath(CardRefNone);
  form.View->Choose = false;
  form.Kind = -1;
  // Closing the window with Cancel also counts as shown; only mrNone gives false.
  return form.ListShow(true, true, true) != mrNone;
}

} // namespace docs07a
